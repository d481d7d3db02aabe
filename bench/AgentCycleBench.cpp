#include "Agent.h"
#include "BenchData.h"
#include "ParseMessage.h"
#include "WorldModel.h"

#include <benchmark/benchmark.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// Every message the server sent Home 2 in a recorded 11 against 11 match.
std::vector<std::string> RecordedMatchMessages() { return RecordedMessages({"match-home2.txt.gz"}); }

// The recorded messages with every play mode replaced by `mode`, as the
// server names it.
std::vector<std::string> MessagesInPlayMode(const std::string& mode)
{
    static const std::regex playMode("\\(pm [A-Za-z_]+\\)");
    std::vector<std::string> messages = RecordedMatchMessages();
    for (std::string& message : messages)
        message = std::regex_replace(message, playMode, "(pm " + mode + ")");
    return messages;
}

// The agent as Home 2 of the recorded matches, before its first message.
void StartAsHome2()
{
    agent.SetTeamName("Home");
    agent.SetPlayerID("2");
    messageParser.ParseMessageInit();
}

void ReportPercentiles(benchmark::State& state, const std::vector<double>& microseconds, const std::string& prefix = "")
{
    state.counters[prefix + "median_us"] = Percentile(microseconds, 0.5);
    state.counters[prefix + "p99.9_us"] = Percentile(microseconds, 0.999);
}

// One whole cycle per iteration (parse, world model, formation, think), over
// the messages in order; reports the median and the 99.9th percentile of the
// single cycles in microseconds.
void TimeCycles(benchmark::State& state, const std::vector<std::string>& messages)
{
    StartAsHome2();
    std::vector<double> cycleMicroseconds;
    cycleMicroseconds.reserve(1 << 20);
    size_t index = 0;
    for (auto _ : state) {
        cycleMicroseconds.push_back(CallMicroseconds([&] { return agent.RunCycle(messages[index]); }));
        index = (index + 1) % messages.size();
    }
    ReportPercentiles(state, cycleMicroseconds);
}

// The recorded matches as they were played.
void BM_AgentCycle(benchmark::State& state) { TimeCycles(state, RecordedMatchMessages()); }

// The recorded matches with the server held in one play mode throughout, so
// that each set play and its strategy is timed on its own.
void BM_AgentCycleInPlayMode(benchmark::State& state, const std::string& mode)
{
    TimeCycles(state, MessagesInPlayMode(mode));
}

// One step of the world model, run once more after each recorded cycle and
// timed alone: reported over all cycles, and apart over the vision cycles.
void TimeStepAfterEachCycle(benchmark::State& state, const std::vector<std::string>& messages, void (*step)())
{
    StartAsHome2();
    std::vector<double> all;
    std::vector<double> vision;
    all.reserve(1 << 20);
    vision.reserve(1 << 19);
    size_t index = 0;
    for (auto _ : state) {
        state.PauseTiming();
        agent.RunCycle(messages[index]);
        index = (index + 1) % messages.size();
        state.ResumeTiming();
        const double microseconds = CallMicroseconds([step] {
            step();
            return std::string();
        });
        all.push_back(microseconds);
        if (messageParser.ReceivedNewVisionMsg())
            vision.push_back(microseconds);
    }
    ReportPercentiles(state, all);
    ReportPercentiles(state, vision, "vision_");
}

// The heading step (the gyroscope, whether the robot stands, the landmark
// check and any correction); the landmarks are read in the vision cycles.
void BM_HeadingStep(benchmark::State& state)
{
    TimeStepAfterEachCycle(state, RecordedMatchMessages(), [] { wm.UpdateGlobalRotation(); });
}

// Whether the torso lies, over a recorded match and a robot that lies on its
// back for seconds.
void BM_LyingPostureStep(benchmark::State& state)
{
    TimeStepAfterEachCycle(state, RecordedMessages({"match-home2.txt.gz", "lying-on-back-away4.txt.gz"}),
                           [] { wm.UpdateLyingPosture(); });
}

} // namespace

BENCHMARK(BM_AgentCycle)->Iterations(200000);
BENCHMARK(BM_HeadingStep)->Iterations(100000);
BENCHMARK(BM_LyingPostureStep)->Iterations(100000);

int main(int argc, char** argv)
{
    for (const char* mode : {"BeforeKickOff", "KickOff_Left", "KickOff_Right", "PlayOn", "KickIn_Left", "KickIn_Right",
                             "corner_kick_left", "corner_kick_right", "goal_kick_left", "goal_kick_right",
                             "free_kick_left", "free_kick_right", "Goal_Left", "Goal_Right", "GameOver"})
        benchmark::RegisterBenchmark(("BM_AgentCycleInPlayMode/" + std::string(mode)).c_str(), BM_AgentCycleInPlayMode,
                                     std::string(mode))
            ->Iterations(50000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
