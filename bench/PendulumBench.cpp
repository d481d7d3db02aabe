// One tick of the pendulum walking engine, walking forward at full stride
// while turning, so that every per-tick motion runs.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "LinearInvertedPendulum.h"

namespace {

// The engine reads nao.xml from the working directory: build one in the
// project's root, where the shipped model lies.
std::unique_ptr<LinearInvertedPendulum> ShippedEngine()
{
    char* previous = getcwd(nullptr, 0);
    const std::string root = std::string(TARNWICK_BENCH_DATA) + "/../..";
    std::unique_ptr<LinearInvertedPendulum> engine;
    if (chdir(root.c_str()) == 0)
        engine = std::make_unique<LinearInvertedPendulum>();
    if (previous != nullptr && chdir(previous) != 0)
        engine.reset();
    free(previous);
    return engine;
}

void BM_PendulumGaitTick(benchmark::State& state)
{
    auto engine = ShippedEngine();
    if (!engine || !engine->RobotModelIsComplete()) {
        state.SkipWithError("nao.xml not found or incomplete");
        return;
    }
    engine->EnableFastForwardWalkParameters();
    engine->InitWalkingGait();
    const WalkDirection direction = WD_FORWARD;
    const SpeedStrategy strategy = SS_SPEED_UP;
    const TurnDirection turn = TD_LEFT;
    const TurnSpeed turnSpeed = TS_SLOW;
    const HorizonMoveDirection sideStep = HMD_NONE;
    for (auto _ : state) {
        engine->UpdateWalkingGait(direction, strategy, turn, turnSpeed, sideStep);
        benchmark::DoNotOptimize(engine->GetRightShankAngle());
    }
}
BENCHMARK(BM_PendulumGaitTick)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
