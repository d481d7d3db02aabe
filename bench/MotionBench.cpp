/*
 * Times three motion steps, one call per iteration: a tick of the walking gait, and the joint
 * command built from one key frame, both plain and with foot-point arguments.
 */
#include "BenchData.h"
#include "KeyFrameTables.h"
#include "NaoWalkBehavior.h"
#include "ParseMessage.h"
#include "ReadData.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_GaitTick(benchmark::State& state)
{
    NaoWalkBehavior gait;
    // The walk is started once, so each iteration goes on from the state the previous tick left
    // rather than starting a new walk.
    gait.BegintoWalk();
    WalkDirection direction = WD_FORWARD;
    SpeedStrategy strategy = SS_SPEED_UP;
    float turnAngle = 15;
    TurnSpeed turnSpeed = TS_NORMAL;
    HorizonMoveDirection sideStep = HMD_LEFT;
    bool fast = false;
    for (auto _ : state) {
        gait.NaoWalk(direction, strategy, turnAngle, turnSpeed, sideStep, fast);
        // Reading the right-foot distance keeps the tick's work from being optimised away.
        benchmark::DoNotOptimize(gait.GetRightFootDistance());
    }
}

void BM_KeyFrameCommand(benchmark::State& state)
{
    // The parser's joint angles are filled from a recording before timing, so the command is built
    // from perceived angles rather than empty ones.
    PerceiveRecordedAngles();
    ReadData control;
    for (auto _ : state) {
        std::string text = control.ReadDataA(rightLegPassToLeft[4], 3);
        benchmark::DoNotOptimize(text);
    }
}

void BM_KeyFrameCommandWithFootPoints(benchmark::State& state)
{
    PerceiveRecordedAngles();
    ReadData control;
    for (auto _ : state) {
        std::string text = control.ReadDataA(aStartWalk[0], 3, -0.03f, 0.2f, -0.03f, 0.2f, 10);
        benchmark::DoNotOptimize(text);
    }
}

} // namespace

BENCHMARK(BM_GaitTick);
BENCHMARK(BM_KeyFrameCommand);
BENCHMARK(BM_KeyFrameCommandWithFootPoints);
BENCHMARK_MAIN();
