// What the team formation costs: building its tables at start-up, and one
// cycle's update on a recorded match fed through the parser and the world model.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

#include "../tests/FakeFormationWorld.h"
#include "Agent.h"
#include "Formation.h"
#include "LiveFormationWorld.h"
#include "ParseMessage.h"
#include "Say.h"
#include "WorldModel.h"

namespace {

// Heap bytes in use, as the C library counts them.
std::size_t HeapInUse() { return mallinfo2().uordblks; }

// The recorded match of uniform number 1, optionally played as another number.
std::vector<std::string> RecordedMatch(const std::string& unum)
{
    std::vector<std::string> lines;
    std::ifstream in(std::string(TARNWICK_BENCH_DATA) + "/three-alpha1.txt");
    for (std::string line; std::getline(in, line);) {
        const std::string::size_type at = line.find("(unum 1)");
        if (at != std::string::npos)
            line.replace(at, 8, "(unum " + unum + ")");
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// Sorted per-cycle times reported as counters.
void ReportCycleTimes(benchmark::State& state, std::vector<double>& microseconds)
{
    if (microseconds.empty())
        return;
    std::sort(microseconds.begin(), microseconds.end());
    state.counters["median_us"] = microseconds[microseconds.size() / 2];
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
    state.counters["max_us"] = microseconds.back();
}

template <typename Step>
double TimeMicroseconds(benchmark::State& state, Step step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    return seconds * 1e6;
}

void BM_FormationConstruction(benchmark::State& state)
{
    for (auto _ : state) {
        auto formation = std::make_unique<Formation>();
        benchmark::DoNotOptimize(formation.get());
    }
    const std::size_t before = HeapInUse();
    auto formation = std::make_unique<Formation>();
    state.counters["heap_bytes"] = static_cast<double>(HeapInUse() - before);
    state.counters["object_bytes"] = static_cast<double>(sizeof(Formation));
}

// One iteration is one cycle of the recorded match; only UpdateFormation is
// timed, after that cycle's parse and world-model update.
void BM_UpdateFormationRecordedMatch(benchmark::State& state, const std::string& unum)
{
    const std::vector<std::string> match = RecordedMatch(unum);
    agent.SetTeamName("Alpha");
    messageParser.ParseMessageInit();
    auto model = std::make_unique<WorldModel>();
    LiveFormationWorld view(*model, say);
    auto formation = std::make_unique<Formation>(view);
    std::vector<double> cycles;
    std::size_t index = 0;
    for (auto _ : state) {
        messageParser.ParseMsg(match[index]);
        model->UpdateWorldModel();
        const double microseconds = TimeMicroseconds(state, [&] { formation->UpdateFormation(); });
        if (cycles.size() < match.size())
            cycles.push_back(microseconds);
        index = (index + 1) % match.size();
    }
    ReportCycleTimes(state, cycles);
}

// The most a cycle can ask: ten field players to sort, a heard vote to count.
void BM_UpdateFormationFullTeam(benchmark::State& state)
{
    FakeFormationWorld world;
    world.myNumber = 11;
    for (int unum = 2; unum <= 10; ++unum)
        world.AddTeammate(unum, -12.0 + 2.5 * unum, (unum % 3 - 1) * 3.0);
    world.myPos = Vector3(-13, -2, 0);
    auto formation = std::make_unique<Formation>(world);
    std::vector<double> cycles;
    int cycle = 0;
    for (auto _ : state) {
        world.ball = Vector3(-10.0 + (cycle % 200) * 0.1, (cycle % 40) * 0.2 - 4.0, 0);
        const double microseconds = TimeMicroseconds(state, [&] { formation->UpdateFormation(); });
        if (cycles.size() < 1000)
            cycles.push_back(microseconds);
        ++cycle;
    }
    ReportCycleTimes(state, cycles);
}

} // namespace

BENCHMARK(BM_FormationConstruction)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UpdateFormationRecordedMatch, as_goalie, std::string("1"))
    ->UseManualTime()
    ->Iterations(700)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UpdateFormationRecordedMatch, as_field_player, std::string("7"))
    ->UseManualTime()
    ->Iterations(700)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateFormationFullTeam)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
