// The walking engine object: parameter sets, the step cycle and the standing
// start.
#include <string>

#include <gtest/gtest.h>

#include "AngleMath.h"
#include "PendulumEngine.h"

namespace {

using Engine = LinearInvertedPendulum;

// Builds the fast forward set on the shipped model and compares the printed gait parameters as one
// string, so the order of the eight lines, their labels and their rounding are all pinned.
TEST(PendulumEngineTest, FastForwardParametersAsPrinted)
{
    auto engine = ShippedEngine();
    engine->EnableFastForwardWalkParameters();
    testing::internal::CaptureStdout();
    engine->PrintWalkingGaitParameters();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "step cyc:0.16\n"
              "step dis:0.12153\n"
              "step hei:0.0516014\n"
              "step wid:0.01\n"
              "turn ang:6\n"
              "tors hei:0.211026\n"
              "zmp offs:0.0731076\n"
              "com offs:0.0521972\n");
    // The backward limit of this set is the printed step distance less 0.03, so changing either
    // value breaks this check.
    EXPECT_DOUBLE_EQ(engine->maxBackwardStepLength, 0.12153 - 0.03);
    EXPECT_EQ(engine->stepTicks, 8);
}

TEST(PendulumEngineTest, OtherParameterSets)
{
    auto engine = ShippedEngine();
    // The horizon set fixes all four step limits, with equal forward and backward lengths.
    engine->EnableHorizonWalkParameters();
    EXPECT_DOUBLE_EQ(engine->maxStepLength, 0.07);
    EXPECT_DOUBLE_EQ(engine->maxBackwardStepLength, 0.07);
    EXPECT_DOUBLE_EQ(engine->maxStepWidth, 0.05);
    EXPECT_DOUBLE_EQ(engine->maxTurnAngle, 10);
    engine->EnableFastBackwardWalkParameters();
    // The backward set replaces the cycle: 9 ticks of 0.02 s make the 0.18 s step time checked
    // next.
    EXPECT_EQ(engine->stepTicks, 9);
    EXPECT_DOUBLE_EQ(engine->stepTime, 0.18);
    EXPECT_DOUBLE_EQ(engine->maxBackwardStepLength, 0.0987814);
    EXPECT_DOUBLE_EQ(engine->torsoHeight, 0.225899);
    EXPECT_DOUBLE_EQ(engine->zmpOffset, -0.000466599);
    EXPECT_DOUBLE_EQ(engine->initialStepWidth, 0.11); // no set changes it
}

// Each case builds a fresh engine so no earlier cycle leaks in.
TEST(PendulumEngineTest, WalkingCycleRoundsToWholeTicksAndKeepsOne)
{
    struct Case
    {
        double cycle;
        int ticks;
    };
    // Cycles round to whole 0.02 s ticks with a floor of one: 0.178081 / 0.02 = 8.9 gives 9, while
    // 0.01 (0.5 ticks), 0.009 (0.45), zero and the negative cycle all end at 1.
    const Case cases[] = {{0.16, 8}, {0.178081, 9}, {0.01, 1}, {0.009, 1}, {0, 1}, {-0.4, 1}};
    for (const Case& c : cases) {
        auto engine = ShippedEngine();
        engine->SetWalkingCycle(c.cycle);
        EXPECT_EQ(engine->stepTicks, c.ticks) << c.cycle;
        EXPECT_DOUBLE_EQ(engine->stepTime, c.ticks * 0.02) << c.cycle;
        EXPECT_DOUBLE_EQ(engine->primitiveStepTime, c.ticks * 0.02) << c.cycle;
        EXPECT_EQ(engine->middleTick, 4) << "only the walk initialisation moves the middle tick";
        engine->InitWalkingGait();
        // Integer division sets both values after initialisation: 9 ticks give middle tick 5 and a
        // half step of 4 ticks (0.08 s), and 1 tick gives middle tick 1 and a half step of 0 s.
        EXPECT_EQ(engine->middleTick, (c.ticks + 1) / 2) << c.cycle;
        EXPECT_DOUBLE_EQ(engine->halfStepTime, (c.ticks / 2) * 0.02) << c.cycle;
    }
}

TEST(PendulumEngineTest, GaitParametersByName)
{
    auto engine = ShippedEngine();
    // Names match exactly: the capitalised name is ignored and the step length keeps its initial
    // 0.07.
    engine->SetWalkingGaitParameter("Step_len", 0.5);
    EXPECT_DOUBLE_EQ(engine->maxStepLength, 0.07);
    engine->SetWalkingGaitParameter("step_len", 0.05);
    engine->SetWalkingGaitParameter("step_cycle", 0.2);
    engine->SetWalkingGaitParameter("zmp_offset", 0.01);
    engine->SetWalkingGaitParameter("initial_step_width", 0.1);
    EXPECT_DOUBLE_EQ(engine->maxStepLength, 0.05);
    // A 0.2 s cycle becomes 10 ticks of 0.02 s.
    EXPECT_EQ(engine->stepTicks, 10);
    EXPECT_DOUBLE_EQ(engine->zmpOffset, 0.01);
    EXPECT_DOUBLE_EQ(engine->initialStepWidth, 0.1);
}

TEST(PendulumEngineTest, StandingStart)
{
    auto engine = ShippedEngine();
    // Construction leaves the engine waiting for initialisation, and InitWalkingGait clears the
    // flag.
    EXPECT_TRUE(engine->needInit);
    engine->InitWalkingGait();
    EXPECT_FALSE(engine->needInit);
    // The feet start 0.11 apart and 0.03 behind the origin, with the left foot supporting on the
    // first tick of the first step.
    EXPECT_EQ(engine->rightFootTarget.worldPosition, Eigen::Vector3d(-0.03, -0.055, 0));
    EXPECT_EQ(engine->leftFootTarget.worldPosition, Eigen::Vector3d(-0.03, 0.055, 0));
    EXPECT_EQ(engine->rightFootTarget.name, "right_foot");
    EXPECT_TRUE(engine->leftFootSupports);
    EXPECT_FALSE(engine->rightFootSupports);
    EXPECT_TRUE(engine->firstStep);
    EXPECT_EQ(engine->tick, 1);
    EXPECT_EQ(engine->supportPoint, Eigen::Vector3d(0, -0.055, 0));
    // The leg solution of the standing pose gives back hip 19.42, knee 63.52
    // and ankle 44.1 degrees (with the engine's opposite sign).
    for (int offset : {0, 6}) {
        // Offsets 0 and 6 walk the right chain (ids 2 to 7, foot 7) and the left chain (ids 8 to
        // 13, foot 13); only the three pitch joints bend, and the others stay at zero.
        EXPECT_NEAR(Rad2Deg(engine->bodyParts[4 + offset].q), -19.42, 0.01);
        EXPECT_NEAR(Rad2Deg(engine->bodyParts[5 + offset].q), 63.52, 0.01);
        EXPECT_NEAR(Rad2Deg(engine->bodyParts[6 + offset].q), -44.1, 0.01);
        EXPECT_NEAR(engine->bodyParts[2 + offset].q, 0, 1e-12);
        EXPECT_NEAR(engine->bodyParts[3 + offset].q, 0, 1e-12);
        EXPECT_NEAR(engine->bodyParts[7 + offset].q, 0, 1e-12);
    }
    // The forward chain puts the feet where the targets are (up to the
    // six-place pi of the leg solution).
    EXPECT_NEAR((engine->bodyParts[7].worldPosition - engine->rightFootTarget.worldPosition).norm(), 0, 1e-6);
    EXPECT_NEAR((engine->bodyParts[13].worldPosition - engine->leftFootTarget.worldPosition).norm(), 0, 1e-6);
    // Centre of mass above the hips' midpoint, and a pendulum of it.
    EXPECT_GT(engine->com.z(), 0.15);
    EXPECT_LT(engine->com.z(), 0.25);
    // The pendulum time constant is the square root of the centre-of-mass height over 9.8.
    EXPECT_NEAR(engine->timeConstant, std::sqrt(engine->com.z() / 9.8), 1e-12);
    EXPECT_NEAR(engine->com.y(), 0, 1e-12);
}

} // namespace
