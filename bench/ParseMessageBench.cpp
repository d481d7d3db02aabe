#include "Agent.h"
#include "ParseMessage.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> RecordedMessages(bool visionOnly)
{
    std::vector<std::string> lines;
    for (const char* file : {"/three-alpha1.txt", "/fallen-alpha1.txt"}) {
        std::ifstream in(std::string(TARNWICK_BENCH_DATA) + file);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && (!visionOnly || line.find("(See ") != std::string::npos))
                lines.push_back(line);
    }
    return lines;
}

// One ParseMsg per iteration, cycling through the recorded messages.
void ParseRecorded(benchmark::State& state, bool visionOnly)
{
    const std::vector<std::string> messages = RecordedMessages(visionOnly);
    agent.SetTeamName("Alpha");
    messageParser.ParseMessageInit();
    size_t index = 0;
    for (auto _ : state) {
        messageParser.ParseMsg(messages[index]);
        benchmark::DoNotOptimize(messageParser.lineVisionList.data());
        index = (index + 1) % messages.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ParseMsgAllRecorded(benchmark::State& state) { ParseRecorded(state, false); }
void BM_ParseMsgWithVision(benchmark::State& state) { ParseRecorded(state, true); }

} // namespace

BENCHMARK(BM_ParseMsgAllRecorded);
BENCHMARK(BM_ParseMsgWithVision);
BENCHMARK_MAIN();
