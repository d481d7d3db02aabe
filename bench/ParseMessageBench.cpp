/*
 * Measures the agent's message parser on the recorded messages of player 1 of Alpha, either over
 * every message or over only those with a vision report.
 */
#include "Agent.h"
#include "BenchData.h"
#include "ParseMessage.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// One ParseMsg per iteration, cycling through the recorded messages.
void ParseRecorded(benchmark::State& state, bool visionOnly)
{
    const std::vector<std::string> messages = RecordedMessages({"three-alpha1.txt", "fallen-alpha1.txt"}, visionOnly);
    agent.SetTeamName("Alpha");
    messageParser.ParseMessageInit();
    size_t index = 0;
    for (auto _ : state) {
        messageParser.ParseMsg(messages[index]);
        benchmark::DoNotOptimize(messageParser.lineVisionList.data());
        // The index wraps, so runs longer than the recording start again from its first message.
        index = (index + 1) % messages.size();
    }
    // Counting one item per iteration makes the reported rate messages per second.
    state.SetItemsProcessed(state.iterations());
}

void BM_ParseMsgAllRecorded(benchmark::State& state) { ParseRecorded(state, false); }
void BM_ParseMsgWithVision(benchmark::State& state) { ParseRecorded(state, true); }

} // namespace

BENCHMARK(BM_ParseMsgAllRecorded);
BENCHMARK(BM_ParseMsgWithVision);
BENCHMARK_MAIN();
