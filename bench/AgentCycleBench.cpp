#include "Agent.h"
#include "ParseMessage.h"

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
    for (const char* file : {"/three-alpha1.txt", "/fallen-alpha1.txt"}) {
        std::ifstream in(std::string(TARNWICK_BENCH_DATA) + file);
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                lines.push_back(line);
    }
    return lines;
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()));
    return values[index];
}

// One whole cycle per iteration (parse, world model, formation, think), over
// the recorded matches in order; reports the median and the 99.9th
// percentile of the single cycles in microseconds.
void BM_AgentCycle(benchmark::State& state)
{
    const std::vector<std::string> messages = RecordedMessages();
    agent.SetTeamName("Alpha");
    messageParser.ParseMessageInit();
    std::vector<double> cycleMicroseconds;
    cycleMicroseconds.reserve(1 << 20);
    size_t index = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::string effectors = agent.RunCycle(messages[index]);
        const auto stop = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(effectors.data());
        cycleMicroseconds.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        index = (index + 1) % messages.size();
    }
    state.counters["median_us"] = Percentile(cycleMicroseconds, 0.5);
    state.counters["p99.9_us"] = Percentile(cycleMicroseconds, 0.999);
}

} // namespace

BENCHMARK(BM_AgentCycle)->Iterations(200000);
BENCHMARK_MAIN();
