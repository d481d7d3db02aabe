#include "Agent.h"
#include "Formation.h"
#include "ParseMessage.h"
#include "RerorodirBehavior.h"
#include "WorldModel.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// A world model in play: the recorded match of player 1 of "Alpha" fed up
// to its last message, in which it sees the ball and the landmarks.
void PerceiveRecordedMatch()
{
    agent.SetTeamName("Alpha");
    messageParser.ParseMessageInit();
    std::ifstream in(std::string(TARNWICK_BENCH_DATA) + "/three-alpha1.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty())
            continue;
        messageParser.ParseMsg(line);
        wm.UpdateWorldModel();
        mFormation.UpdateFormation();
    }
}

// One walk toward a point 4 m off, the whole road to the joint text.
void BM_NaoWalkTo(benchmark::State& state)
{
    PerceiveRecordedMatch();
    RerorodirBehavior walker;
    const Vector3 target = wm.GetMyCoordinate() + Vector3(3, 2.6, 0);
    for (auto _ : state) {
        std::string text = walker.NaoWalkTo(target);
        benchmark::DoNotOptimize(text);
    }
}

// One cycle of a formation role that walks to its position: decision, walk
// and team talk.
void BM_FormationRoleCycle(benchmark::State& state)
{
    PerceiveRecordedMatch();
    RerorodirBehavior player;
    player.myRole = ROLE_RIGHT_SIDE_MIDFIELDER;
    for (auto _ : state) {
        std::string text = player.RightSideMidFielderStrategy();
        benchmark::DoNotOptimize(text);
    }
}

// One cycle of the offensive mid-fielder's support movement.
void BM_SupportMovementCycle(benchmark::State& state)
{
    PerceiveRecordedMatch();
    RerorodirBehavior player;
    player.myRole = ROLE_OFFENSIVE_MIDFIELDER;
    for (auto _ : state) {
        std::string text = player.OffensiveMidFielderStrategy();
        benchmark::DoNotOptimize(text);
    }
}

} // namespace

BENCHMARK(BM_NaoWalkTo)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_FormationRoleCycle)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SupportMovementCycle)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
