#include "SexpParser.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> RecordedMessages(bool visionOnly)
{
    std::ifstream in(std::string(TARNWICK_BENCH_DATA) + "/three-alpha1.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && (!visionOnly || line.find("(See ") != std::string::npos))
            lines.push_back(line);
    return lines;
}

// Reads every value of every predicate as a parser user would.
size_t WalkAll(const oxygen::Predicate& predicate, const zeitgeist::ParameterList& list)
{
    size_t values = 0;
    for (auto iter = list.begin(); iter != list.end(); ++iter) {
        oxygen::Predicate::Iterator at(list, iter);
        float number;
        if (predicate.GetValue(at, number))
            ++values;
        if (predicate.DescentList(at))
            values += WalkAll(predicate, *at.list);
    }
    return values;
}

void ParseOnly(benchmark::State& state)
{
    const std::vector<std::string> messages = RecordedMessages(true);
    oxygen::SexpParser parser;
    size_t index = 0;
    for (auto _ : state) {
        boost::shared_ptr<oxygen::PredicateList> list = parser.Parse(messages[index]);
        benchmark::DoNotOptimize(list.get());
        index = (index + 1) % messages.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void ParseAndWalk(benchmark::State& state, bool visionOnly)
{
    const std::vector<std::string> messages = RecordedMessages(visionOnly);
    oxygen::SexpParser parser;
    size_t index = 0;
    for (auto _ : state) {
        boost::shared_ptr<oxygen::PredicateList> list = parser.Parse(messages[index]);
        size_t values = 0;
        for (const oxygen::Predicate& predicate : *list)
            values += WalkAll(predicate, predicate.parameter);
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
