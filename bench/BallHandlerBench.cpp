#include "Agent.h"
#include "ParseMessage.h"
#include "RerorodirBehavior.h"
#include "WorldModel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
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

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()));
    return values[index];
}

// The attacker's cycle: the ball handler's strategy (decision, dribble or
// kick-off pass approach, the walk and the team talk) on the world model of
// each recorded message in turn, the model updated outside the timing.
// Reports the median and the 99th percentile of single cycles in microseconds.
void BM_AttackerCycle(benchmark::State& state)
{
    const std::vector<std::string> messages = RecordedMessages();
    agent.SetTeamName("Alpha");
    messageParser.ParseMessageInit();
    auto attacker = std::make_unique<RerorodirBehavior>();
    attacker->roleFixed = true;
    attacker->myRole = ROLE_ATTACKER;
    std::vector<double> cycleMicroseconds;
    cycleMicroseconds.reserve(1 << 20);
    size_t index = 0;
    for (auto _ : state) {
        state.PauseTiming();
        messageParser.ParseMsg(messages[index]);
        wm.UpdateWorldModel();
        index = (index + 1) % messages.size();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const std::string effectors = attacker->VanguardStrategy();
        const auto stop = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(effectors.data());
        cycleMicroseconds.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    state.counters["median_us"] = Percentile(cycleMicroseconds, 0.5);
    state.counters["p99_us"] = Percentile(cycleMicroseconds, 0.99);
}

} // namespace

BENCHMARK(BM_AttackerCycle)->Iterations(50000);
BENCHMARK_MAIN();
