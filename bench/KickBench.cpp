#include "BenchData.h"
#include "ParseMessage.h"
#include "RerorodirBehavior.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// One cycle of the right-foot cross pass, averaged over the whole pass: gain
// drives, counted drives and the closing stop (the body is at rest, so the
// pass ends after its 27 cycles of motion and starts again).
void BM_CrossPassCycle(benchmark::State& state)
{
    PerceiveRecordedAngles();
    auto behaviour = std::make_unique<RerorodirBehavior>();
    const DecisionMotion kind = DM_PASS_RIGHT_BY_LEFT_FOOT;
    for (auto _ : state) {
        std::string text = behaviour->PassBall(kind);
        benchmark::DoNotOptimize(text);
    }
}

// One cycle of the shot that sends a stored script entry.
void BM_ShotScriptCycle(benchmark::State& state)
{
    auto behaviour = std::make_unique<RerorodirBehavior>();
    behaviour->shootStart = false;
    for (auto _ : state) {
        behaviour->skillCycle = 90;
        std::string text = behaviour->ShootBall();
        benchmark::DoNotOptimize(text);
    }
}

} // namespace

BENCHMARK(BM_CrossPassCycle);
BENCHMARK(BM_ShotScriptCycle);
BENCHMARK_MAIN();
