#include "Agent.h"
#include "BenchData.h"
#include "ParseMessage.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// One whole cycle per iteration (parse, world model, formation, think), over
// the recorded matches in order; reports the median and the 99.9th
// percentile of the single cycles in microseconds.
void BM_AgentCycle(benchmark::State& state)
{
    const std::vector<std::string> messages = RecordedMessages({"three-alpha1.txt", "fallen-alpha1.txt"});
    agent.SetTeamName("Alpha");
    messageParser.ParseMessageInit();
    std::vector<double> cycleMicroseconds;
    cycleMicroseconds.reserve(1 << 20);
    size_t index = 0;
    for (auto _ : state) {
        cycleMicroseconds.push_back(CallMicroseconds([&] { return agent.RunCycle(messages[index]); }));
        index = (index + 1) % messages.size();
    }
    state.counters["median_us"] = Percentile(cycleMicroseconds, 0.5);
    state.counters["p99.9_us"] = Percentile(cycleMicroseconds, 0.999);
}

} // namespace

BENCHMARK(BM_AgentCycle)->Iterations(200000);
BENCHMARK_MAIN();
