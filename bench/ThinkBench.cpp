#include "Agent.h"
#include "Formation.h"
#include "ParseMessage.h"
#include "RerorodirBehavior.h"
#include "WorldModel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> RecordedMessages()
{
    std::vector<std::string> lines;
    std::ifstream in(std::string(TARNWICK_BENCH_DATA) + "/three-alpha1.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The behaviour's share of a cycle in one play mode: the recorded match of
// player 1 of the left team is replayed up to open play, then each iteration
// runs the world-model update on a message of that play mode and times Think
// alone. Reports the median of the single Think calls in microseconds.
void BM_Think(benchmark::State& state, const std::string& playMode)
{
    const std::vector<std::string> messages = RecordedMessages();
    agent.SetTeamName("Alpha");
    messageParser.ParseMessageInit();
    size_t index = 0;
    for (; index < messages.size() && messages[index].find("(pm PlayOn)") == std::string::npos; ++index)
        agent.RunCycle(messages[index]);

    std::vector<double> thinkMicroseconds;
    thinkMicroseconds.reserve(1 << 18);
    for (auto _ : state) {
        state.PauseTiming();
        std::string message = messages[index];
        const size_t mode = message.find("(pm PlayOn)");
        if (mode != std::string::npos)
            message.replace(mode, 11, "(pm " + playMode + ")");
        messageParser.ParseMsg(message);
        wm.UpdateWorldModel();
        mFormation.UpdateFormation();
        index = index + 1 < messages.size() ? index + 1 : 201;
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        const std::string effectors = behavior.Think();
        const auto stop = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(effectors.data());
        thinkMicroseconds.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    state.counters["median_us"] = Median(thinkMicroseconds);
}

} // namespace

BENCHMARK_CAPTURE(BM_Think, BeforeKickOff, std::string("BeforeKickOff"))->Iterations(20000);
BENCHMARK_CAPTURE(BM_Think, OppKickOff, std::string("KickOff_Right"))->Iterations(20000);
BENCHMARK_CAPTURE(BM_Think, PlayOn, std::string("PlayOn"))->Iterations(20000);
BENCHMARK_CAPTURE(BM_Think, GameOver, std::string("GameOver"))->Iterations(20000);
BENCHMARK_CAPTURE(BM_Think, GoalOur, std::string("Goal_Left"))->Iterations(20000);
BENCHMARK_CAPTURE(BM_Think, GoalOpp, std::string("Goal_Right"))->Iterations(20000);
BENCHMARK_MAIN();
