/*
 * Tests the GeneralWalk gait, which the fixture drives one tick at a time through
 * CreateWalkingGait with a direction, speed strategy, turn request and side step. The tests cover
 * how step_cycle sets the ticks per step, how bad names and values are refused, and how the step
 * amplitude grows. They also check hip heights, turning, side steps, arm swing, the switch to
 * walking backward, the leg angles for a foot point, and that every output stays finite.
 */
#include "GeneralWalk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

class GeneralWalkTest : public testing::Test
{
protected:
    // swingIsLeft names the leg that swings in the current step. It flips on the tick that ends a
    // step, and the left leg swings first.
    void Tick()
    {
        gait.CreateWalkingGait(direction, strategy, turn, sideStep);
        swingIsLeft = gait.IsChangeSwingLeg() ? !swingIsLeft : swingIsLeft;
    }

    // Ticks until the swing leg changes; returns the number of ticks taken.
    int TicksToNextStep()
    {
        int ticks = 0;
        do {
            Tick();
            ++ticks;
        } while (!gait.IsChangeSwingLeg() && ticks < 1000);
        return ticks;
    }

    // Captures what the parameter setter prints. An empty string means the value was accepted, and
    // a refusal prints a fixed message.
    std::string SetParameter(const char* name, double value)
    {
        testing::internal::CaptureStdout();
        gait.SetWalkingGaitParameter(name, value);
        return testing::internal::GetCapturedStdout();
    }

    void ExpectFiniteOutputs(const std::string& when)
    {
        // All sixteen angle outputs. One NaN or infinity in any of them fails the check.
        const float outputs[] = {
            gait.GetRightThighAngle(), gait.GetRightShankAngle(), gait.GetRightFootAngle(),   gait.GetLeftThighAngle(),
            gait.GetLeftShankAngle(),  gait.GetLeftFootAngle(),   gait.GetTurnToRightAngle(), gait.GetTurnToLeftAngle(),
            gait.GetRightCoxaAngle(),  gait.GetLeftCoxaAngle(),   gait.GetRightAnkleAngle(),  gait.GetLeftAnkleAngle(),
            gait.GetRightArmAngle(),   gait.GetLeftArmAngle(),    gait.GetRightElbowAngle(),  gait.GetLeftElbowAngle()};
        for (float value : outputs)
            ASSERT_TRUE(std::isfinite(value)) << when;
    }

    GeneralWalk gait;
    WalkDirection direction = WD_FORWARD;
    SpeedStrategy strategy = SS_SPEED_UP;
    float turn = 0;
    HorizonMoveDirection sideStep = HMD_NONE;
    bool swingIsLeft = true;
};

TEST_F(GeneralWalkTest, StepCycleSetsTheTicksPerStep)
{
    // The default period gives 5 ticks. At 0.02 s a tick, a step_cycle of 0.13 fits 6 whole ticks,
    // and this holds for each step that follows.
    EXPECT_EQ(TicksToNextStep(), 5);
    EXPECT_EQ(SetParameter("step_cycle", 0.13), "");
    EXPECT_EQ(TicksToNextStep(), 6);
    EXPECT_EQ(TicksToNextStep(), 6);
}

TEST_F(GeneralWalkTest, UnknownParameterNameChangesNothing)
{
    // The names include near-misses, an empty string and a null pointer. Each gets the "can not
    // find" message and leaves the period at 5 ticks.
    for (const char* name : {"step_cycles", "Step_cycle", "step_cyclf", "stepcycle", "", (const char*)nullptr}) {
        EXPECT_EQ(SetParameter(name, 0.13), "can not find the corresponding gait parameter!\n")
            << (name ? name : "null");
        EXPECT_EQ(TicksToNextStep(), 5) << (name ? name : "null");
    }
}

TEST_F(GeneralWalkTest, ValuesTheGaitCannotRunWithAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* name;
        double value;
    } refused[] = {{"step_cycle", 0},         {"step_cycle", 0.01},        {"step_cycle", -0.1},
                   {"step_cycle", nan},       {"step_cycle", inf},         {"step_cycle", 1e300},
                   {"step_len_increment", 0}, {"stand_hip_height", -0.19}, {"max_horizon_move_angle", nan}};
    // Each refused value must leave the period at 5 ticks and every output finite, so a refusal
    // may not half-apply a value.
    for (const auto& r : refused) {
        EXPECT_EQ(SetParameter(r.name, r.value), "can not accept this value for the gait parameter!\n")
            << r.name << " " << r.value;
        EXPECT_EQ(TicksToNextStep(), 5) << r.name << " " << r.value;
        ExpectFiniteOutputs(r.name);
    }
    // The shortest period holds one tick.
    EXPECT_EQ(SetParameter("step_cycle", 0.02), "");
    EXPECT_EQ(TicksToNextStep(), 1);
}

TEST_F(GeneralWalkTest, AmplitudeGrowsStepByStepToItsLargest)
{
    // On the last tick of a step the swing leg moves forward by the whole
    // amplitude of that step.
    for (int step = 1; step <= 30; ++step) {
        // Four ticks bring the step to its last tick. The difference across the fifth tick is the
        // amplitude of the whole step.
        for (int tick = 1; tick < 5; ++tick)
            Tick();
        const bool left = swingIsLeft;
        const float before = left ? gait.GetLeftStepLength() : gait.GetRightStepLength();
        Tick();
        ASSERT_TRUE(gait.IsChangeSwingLeg());
        const float after = left ? gait.GetLeftStepLength() : gait.GetRightStepLength();
        // Steps 1 to 19 grow by 0.001 m each, for example 0.007 at step 7. From step 20 on the
        // amplitude stays at 0.02.
        const double amplitude = step < 20 ? 0.001 * step : 0.02;
        EXPECT_NEAR(after - before, amplitude, 2e-6) << "step " << step;
    }
}

TEST_F(GeneralWalkTest, HipHeightsPeakInTheMiddleOfTheStep)
{
    // A step_cycle of 0.08 gives 4 ticks per step, so two ticks reach the middle of the step at
    // 0.04 s.
    SetParameter("step_cycle", 0.08);
    Tick();
    Tick(); // time 0.04 of a 0.08 s step; the left leg swings
    EXPECT_NEAR(gait.GetLeftStepHeight(), 0.17, 1e-6);
    EXPECT_NEAR(gait.GetRightStepHeight(), 0.196, 1e-6);
}

TEST_F(GeneralWalkTest, TurnIncrementFollowsTheRequest)
{
    const struct
    {
        float request;
        float angle;
    } cases[] = {{5, 0}, {-5, 0}, {20, -1}, {20.5f, -2}, {-20, 1}};
    for (const auto& c : cases) {
        GeneralWalk turning;
        HorizonMoveDirection none = HMD_NONE;
        float request = c.request;
        turning.CreateWalkingGait(direction, strategy, request, none);
        EXPECT_FLOAT_EQ(turning.GetTurnToRightAngle(), c.angle) << c.request;
        EXPECT_FLOAT_EQ(turning.GetTurnToLeftAngle(), c.angle) << c.request;
    }
    turn = 30;
    Tick();
    // A small request after a turn of 30 brings both angles back to 0 at once.
    turn = 5;
    Tick();
    EXPECT_EQ(gait.GetTurnToLeftAngle(), 0);
    EXPECT_EQ(gait.GetTurnToRightAngle(), 0);
}

TEST_F(GeneralWalkTest, SideStepOpensWhileItsLegSwings)
{
    sideStep = HMD_LEFT;
    Tick();
    // A left side step opens each coxa and ankle by 3 degrees, with opposite signs on the two
    // legs.
    EXPECT_FLOAT_EQ(gait.GetRightCoxaAngle(), -3);
    EXPECT_FLOAT_EQ(gait.GetLeftCoxaAngle(), 3);
    EXPECT_FLOAT_EQ(gait.GetRightAnkleAngle(), 3);
    EXPECT_FLOAT_EQ(gait.GetLeftAnkleAngle(), -3);
    // Changing to HMD_LEFT_SMALL or HMD_NONE on the next tick closes all four angles to 0.
    for (HorizonMoveDirection other : {HMD_LEFT_SMALL, HMD_NONE}) {
        sideStep = HMD_LEFT;
        Tick();
        sideStep = other;
        Tick();
        EXPECT_EQ(gait.GetRightCoxaAngle(), 0);
        EXPECT_EQ(gait.GetLeftCoxaAngle(), 0);
        EXPECT_EQ(gait.GetRightAnkleAngle(), 0);
        EXPECT_EQ(gait.GetLeftAnkleAngle(), 0);
    }
}

TEST_F(GeneralWalkTest, ArmsSwingAgainstTheLegs)
{
    gait.SetWalkingGaitData();
    // In the first step the amplitude is one increment. The right arm moves 0.4 from -120, and the
    // left elbow moves 0.3 from -60.
    Tick(); // the left leg swings; amplitude over increment is 1
    EXPECT_FLOAT_EQ(gait.GetRightArmAngle(), -119.6f);
    EXPECT_FLOAT_EQ(gait.GetRightElbowAngle(), 30);
    EXPECT_FLOAT_EQ(gait.GetLeftArmAngle(), -120);
    EXPECT_FLOAT_EQ(gait.GetLeftElbowAngle(), -59.7f);
    for (int tick = 0; tick < 4; ++tick)
        Tick();
    // With two increments the offsets double, to 0.8 on the arm and 0.6 on the elbow, and the
    // sides swap.
    Tick(); // the right leg swings, amplitude 2 increments
    EXPECT_FLOAT_EQ(gait.GetRightArmAngle(), -118.8f);
    EXPECT_FLOAT_EQ(gait.GetRightElbowAngle(), 30 - 0.6f);
    EXPECT_FLOAT_EQ(gait.GetLeftArmAngle(), -120 + 0.8f);
    EXPECT_FLOAT_EQ(gait.GetLeftElbowAngle(), -30);
}

TEST_F(GeneralWalkTest, BackwardRequestWaitsForTheStepToShrink)
{
    // Ten steps bring the amplitude to 0.011 m.
    for (int step = 0; step < 10; ++step)
        TicksToNextStep();
    // The amplitude is 0.011 m now; from the request on each step is one
    // increment shorter, still forward, until the gait stands.
    direction = WD_BACKWARD;
    for (int step = 0; step < 10; ++step) {
        for (int tick = 1; tick < 5; ++tick)
            Tick();
        const bool left = swingIsLeft;
        const float before = left ? gait.GetLeftStepLength() : gait.GetRightStepLength();
        Tick();
        const float after = left ? gait.GetLeftStepLength() : gait.GetRightStepLength();
        // Each forward step after the request is 0.001 m shorter: 0.011, then 0.010, and so on.
        EXPECT_NEAR(after - before, 0.011 - 0.001 * step, 2e-6) << "step " << step;
    }
    TicksToNextStep(); // the last forward step, 0.001 m, ends standing
    // Standing, both legs are back at -0.03.
    EXPECT_FLOAT_EQ(gait.GetLeftStepLength(), -0.03f);
    EXPECT_FLOAT_EQ(gait.GetRightStepLength(), -0.03f);
    // Standing, the new direction is taken: the gait data restart with the
    // left leg to swing, so the right leg swings in the step after.
    TicksToNextStep();
    // Backward the swing leg moves behind the stance point and the other leg
    // ahead of it by the same step displacement.
    for (int tick = 0; tick < 5; ++tick) {
        Tick();
        // The two legs stay symmetric about -0.03, so their sum is -0.06 on every tick, and the
        // right leg stays behind.
        EXPECT_NEAR(gait.GetRightStepLength() + gait.GetLeftStepLength(), -0.06, 1e-6) << "tick " << tick;
        EXPECT_LT(gait.GetRightStepLength(), -0.03f) << "tick " << tick;
    }
    EXPECT_NEAR(gait.GetRightStepLength(), -0.031, 1e-6);
    EXPECT_NEAR(gait.GetLeftStepLength(), -0.029, 1e-6);
}

TEST_F(GeneralWalkTest, LegAnglesFromAFootPoint)
{
    // For the foot point (0.2, -0.03), the thigh, shank and foot angles sum to 0 (22.74 - 72.62 +
    // 49.88). The left leg is left untouched.
    gait.GetJiontAngle("rightleg", 0.2, -0.03);
    EXPECT_NEAR(gait.GetRightThighAngle(), 22.74, 0.01);
    EXPECT_NEAR(gait.GetRightShankAngle(), -72.62, 0.01);
    EXPECT_NEAR(gait.GetRightFootAngle(), 49.88, 0.01);
    EXPECT_EQ(gait.GetLeftThighAngle(), 0);
    // "middleleg" matches neither leg, so no angle changes.
    gait.GetJiontAngle("middleleg", 0.2, -0.03);
    EXPECT_EQ(gait.GetLeftThighAngle(), 0);
}

TEST_F(GeneralWalkTest, FootPointsOutOfReachGiveFiniteAngles)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The points include ones beyond reach, the hip point itself, a far negative x, a NaN and a y
    // of 1e308.
    const double points[][2] = {{0.5, 0}, {0, 0}, {0.3, 0.3}, {-1e9, 0.2}, {nan, 0.2}, {0.2, 1e308}};
    for (const auto& p : points) {
        gait.GetJiontAngle("leftleg", p[0], p[1]);
        ExpectFiniteOutputs(std::to_string(p[0]) + " " + std::to_string(p[1]));
    }
    // A point beyond reach straight below gives a straight leg, with the thigh and shank both at
    // 0.
    gait.GetJiontAngle("leftleg", 0.4, 0); // straight below, beyond reach
    EXPECT_NEAR(gait.GetLeftThighAngle(), 0, 1e-3);
    EXPECT_NEAR(gait.GetLeftShankAngle(), 0, 1e-3);
}

TEST_F(GeneralWalkTest, LongWalkKeepsEveryOutputFinite)
{
    // Forward steps accumulate and soon lie beyond the leg's reach.
    const struct
    {
        float turn;
        HorizonMoveDirection side;
    } phases[] = {{0, HMD_NONE}, {30, HMD_LEFT}, {-10, HMD_RIGHT}, {0, HMD_LEFT}};
    for (int tick = 0; tick < 2000; ++tick) {
        // The phase changes every 100 ticks and cycles through all four, so the 2000 ticks cover
        // each of them five times.
        turn = phases[(tick / 100) % 4].turn;
        sideStep = phases[(tick / 100) % 4].side;
        Tick();
        ExpectFiniteOutputs("tick " + std::to_string(tick));
    }
}

} // namespace
