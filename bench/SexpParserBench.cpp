/*
 * Times the s-expression parser on recorded messages of player 1 of Alpha. One case only parses
 * the vision messages. The others parse and then read every value of every predicate, either over
 * all messages or over the vision messages alone.
 */
#include "BenchData.h"
#include "SexpParser.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Reads every value of every predicate as a parser user would.
size_t WalkAll(const oxygen::Predicate& predicate, const zeitgeist::ParameterList& list)
{
    // The count grows by one for each element that reads as a float, plus whatever the recursion
    // counts inside any nested list, so values at every depth are included.
    size_t values = 0;
    for (auto iter = list.begin(); iter != list.end(); ++iter) {
        oxygen::Predicate::Iterator at(list, iter);
        float number;
        if (predicate.GetValue(at, number))
            ++values;
        // A nested list is walked with the same predicate, so the recursion goes as deep as the
        // message nests.
        if (predicate.DescentList(at))
            values += WalkAll(predicate, *at.list);
    }
    return values;
}

void ParseOnly(benchmark::State& state)
{
    const std::vector<std::string> messages = RecordedMessages({"three-alpha1.txt"}, true);
    oxygen::SexpParser parser;
    size_t index = 0;
    for (auto _ : state) {
        // The parsed list is only kept from the optimiser, so this case times parsing alone.
        boost::shared_ptr<oxygen::PredicateList> list = parser.Parse(messages[index]);
        benchmark::DoNotOptimize(list.get());
        index = (index + 1) % messages.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void ParseAndWalk(benchmark::State& state, bool visionOnly)
{
    const std::vector<std::string> messages = RecordedMessages({"three-alpha1.txt"}, visionOnly);
    oxygen::SexpParser parser;
    size_t index = 0;
    for (auto _ : state) {
        boost::shared_ptr<oxygen::PredicateList> list = parser.Parse(messages[index]);
        size_t values = 0;
        // Each top-level predicate's parameter list is walked in turn.
        for (const oxygen::Predicate& predicate : *list)
            values += WalkAll(predicate, predicate.parameter);
        // Keeping the summed count from the optimiser keeps the walk in the timing.
        benchmark::DoNotOptimize(values);
        index = (index + 1) % messages.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ParseRecordedMessages(benchmark::State& state) { ParseAndWalk(state, false); }
void BM_ParseVisionMessages(benchmark::State& state) { ParseAndWalk(state, true); }
void BM_ParseOnlyVisionMessages(benchmark::State& state) { ParseOnly(state); }

} // namespace

BENCHMARK(BM_ParseRecordedMessages);
BENCHMARK(BM_ParseVisionMessages);
BENCHMARK(BM_ParseOnlyVisionMessages);
BENCHMARK_MAIN();
