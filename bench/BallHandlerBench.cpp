#include "Agent.h"
#include "BenchData.h"
#include "ParseMessage.h"
#include "RerorodirBehavior.h"
#include "WorldModel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The attacker's cycle: the ball handler's strategy (decision, dribble or
// kick-off pass approach, the walk and the team talk) on the world model of
// each recorded message in turn, the model updated outside the timing.
// Reports the median and the 99th percentile of single cycles in microseconds.
void BM_AttackerCycle(benchmark::State& state)
{
    const std::vector<std::string> messages = RecordedMessages({"three-alpha1.txt"});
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
        cycleMicroseconds.push_back(CallMicroseconds([&] { return attacker->VanguardStrategy(); }));
    }
    state.counters["median_us"] = Percentile(cycleMicroseconds, 0.5);
    state.counters["p99_us"] = Percentile(cycleMicroseconds, 0.99);
}

} // namespace

BENCHMARK(BM_AttackerCycle)->Iterations(50000);
BENCHMARK_MAIN();
