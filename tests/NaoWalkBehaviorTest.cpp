#include "NaoWalkBehavior.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const float kUp = 0.200361f;   // hip-to-foot distance of the lifted foot
const float kDown = 0.209346f; // of the supporting foot

// The walk request that the behaviour passes on every tick.
struct WalkRequest
{
    WalkDirection direction = WD_FORWARD;
    SpeedStrategy strategy = SS_NONE;
    float turnAngle = 0;
    TurnSpeed turnSpeed = TS_NORMAL;
    HorizonMoveDirection sideStep = HMD_NONE;
    bool fast = false;

    void Tick(NaoWalkBehavior& gait) { gait.NaoWalk(direction, strategy, turnAngle, turnSpeed, sideStep, fast); }
    void Ticks(NaoWalkBehavior& gait, int count)
    {
        for (int i = 0; i < count; ++i)
            Tick(gait);
    }
};

class NaoWalkBehaviorTest : public testing::Test
{
protected:
    void SetUp() override { gait.BegintoWalk(); }

    // Ticks until the gait has just finished a step.
    void FinishStep()
    {
        do
            request.Tick(gait);
        while (gait.GetNaoWalkCount() != 1);
    }

    NaoWalkBehavior gait;
    WalkRequest request;
};

TEST_F(NaoWalkBehaviorTest, FirstTickStandsOnTheLeftFootWithASmallStride)
{
    request.Tick(gait);
    EXPECT_FLOAT_EQ(gait.GetRightFootDistance(), -0.005f);
    EXPECT_FLOAT_EQ(gait.GetLeftFootDistance(), -0.005f);
    EXPECT_FLOAT_EQ(gait.GetRightFootHeight(), kUp);
    EXPECT_FLOAT_EQ(gait.GetLeftFootHeight(), kDown);
    EXPECT_EQ(gait.GetNaoWalkCount(), 2);
    EXPECT_FALSE(gait.SpeedIsNearlyZero()); // a 0.01 m stride counts as moving
}

TEST(NaoWalkBehaviorFreshTest, TickBeforeAnyRestartStartsAWalk)
{
    NaoWalkBehavior fresh;
    EXPECT_EQ(fresh.GetCycle(), 8);
    NaoWalkBehavior started;
    started.BegintoWalk();
    WalkRequest request;
    for (int tick = 0; tick < 20; ++tick) {
        request.Tick(fresh);
        request.Tick(started);
        EXPECT_EQ(fresh.GetRightFootHeight(), started.GetRightFootHeight()) << tick;
        EXPECT_EQ(fresh.GetLeftFootDistance(), started.GetLeftFootDistance()) << tick;
        EXPECT_EQ(fresh.GetLeftCoxaAngle(), started.GetLeftCoxaAngle()) << tick;
        EXPECT_TRUE(std::isfinite(fresh.GetLeftCoxaAngle())) << tick;
    }
}

TEST_F(NaoWalkBehaviorTest, FeetFollowTheFirstStepThenTheRegularStep)
{
    // Stride from -0.01 to 0: D(i) = -0.01 + (i - 1) * 0.0025.
    auto D = [](int i) { return -0.01f + (i - 1) * 0.0025f; };
    const struct
    {
        bool rightUp;
        int rightPoint;
        int leftPoint;
    } ticks[] = {
        // First step, six ticks.
        {true, 3, 3},
        {true, 4, 2},
        {false, 5, 1},
        {false, 4, 2},
        {false, 3, 3},
        {false, 2, 4},
        // Regular step, eight ticks.
        {true, 1, 5},
        {true, 2, 4},
        {true, 3, 3},
        {true, 4, 2},
        {false, 5, 1},
        {false, 4, 2},
        {false, 3, 3},
        {false, 2, 4},
    };
    int n = 0;
    for (const auto& t : ticks) {
        ++n;
        request.Tick(gait);
        EXPECT_EQ(gait.IsFirstStep(), n < 6) << n;
        EXPECT_FLOAT_EQ(gait.GetRightFootHeight(), t.rightUp ? kUp : kDown) << n;
        EXPECT_FLOAT_EQ(gait.GetLeftFootHeight(), t.rightUp ? kDown : kUp) << n;
        EXPECT_NEAR(gait.GetRightFootDistance(), D(t.rightPoint), 1e-7) << n;
        EXPECT_NEAR(gait.GetLeftFootDistance(), D(t.leftPoint), 1e-7) << n;
        EXPECT_EQ(gait.IsWhichStep(), n <= 6 ? (n == 6 ? 2 : 1) : (n == 14 ? 3 : 2)) << n;
    }
}

TEST_F(NaoWalkBehaviorTest, SpeedingUpWaitsForTheFirstRegularStep)
{
    request.strategy = SS_SPEED_UP;
    request.Ticks(gait, 6);
    EXPECT_FLOAT_EQ(gait.Getdismax(), 0);
    EXPECT_FLOAT_EQ(gait.Getdismin(), -0.01f);
    const struct
    {
        float dismax;
        float dismin;
    } afterStep[] = {{-0.007f, -0.017f}, {-0.014f, -0.024f}, {-0.021f, -0.031f}, {-0.025f, -0.038f}};
    for (const auto& expected : afterStep) {
        FinishStep();
        EXPECT_NEAR(gait.Getdismax(), expected.dismax, 1e-6);
        EXPECT_NEAR(gait.Getdismin(), expected.dismin, 1e-6);
    }
    for (int step = 0; step < 12; ++step)
        FinishStep();
    EXPECT_FLOAT_EQ(gait.Getdismax(), -0.025f);
    EXPECT_FLOAT_EQ(gait.Getdismin(), -0.095f);
    EXPECT_NEAR(gait.GetStepLength(), 0.07, 1e-6);
    request.fast = true;
    FinishStep();
    FinishStep();
    EXPECT_FLOAT_EQ(gait.Getdismin(), -0.1f);
    EXPECT_NEAR(gait.GetStepLength(), gait.GetMaxStepLength(), 1e-6);
    EXPECT_NEAR(gait.GetMaxStepLength(), 0.075, 1e-6);
}

TEST_F(NaoWalkBehaviorTest, DirectionChangesOnlyOnceTheStrideHasCollapsed)
{
    request.strategy = SS_SPEED_UP;
    for (int step = 0; step < 16; ++step)
        FinishStep();
    ASSERT_FALSE(gait.SpeedIsNearlyZero());

    request.direction = WD_BACKWARD;
    float stride = gait.GetStepLength();
    int ticks = 0;
    while (gait.GetWalkDirection() == WD_FORWARD && ticks < 400) {
        request.Tick(gait);
        ++ticks;
        EXPECT_LE(gait.GetStepLength(), stride + 1e-7) << ticks;
        stride = gait.GetStepLength();
    }
    ASSERT_EQ(gait.GetWalkDirection(), WD_BACKWARD);
    EXPECT_LT(stride, 0.005f);
    EXPECT_FLOAT_EQ(gait.GetdismaxConstant(), 0.065f);
    EXPECT_FLOAT_EQ(gait.GetdisminConstant(), -0.01f);

    // Backward walking exchanges the heights of the regular step.
    while (gait.GetNaoWalkCount() != 2)
        request.Tick(gait);
    request.Tick(gait);
    EXPECT_FLOAT_EQ(gait.GetRightFootHeight(), kDown);
    EXPECT_FLOAT_EQ(gait.GetLeftFootHeight(), kUp);
}

// Slowing down from the full stride ends in place either way; forward the
// upper limit waits until the lower one has come up to -0.04, backward the
// lower limit waits until the upper one has come down to 0.
TEST_F(NaoWalkBehaviorTest, SlowingDownEndsInPlace)
{
    for (WalkDirection direction : {WD_FORWARD, WD_BACKWARD}) {
        SCOPED_TRACE(testing::Message() << "direction " << direction);
        NaoWalkBehavior walker;
        WalkRequest walk;
        walker.BegintoWalk();
        walk.strategy = SS_SPEED_UP;
        walk.direction = direction;
        walk.Ticks(walker, 40 * 8);
        ASSERT_EQ(walker.GetWalkDirection(), direction);
        ASSERT_FLOAT_EQ(walker.Getdismax(), direction == WD_FORWARD ? -0.025f : 0.065f);
        ASSERT_FLOAT_EQ(walker.Getdismin(), direction == WD_FORWARD ? -0.095f : -0.01f);
        walk.strategy = SS_SLOW_DOWN;
        for (int step = 0; step < 20; ++step) {
            const float dismin = walker.Getdismin();
            walk.Ticks(walker, 8);
            if (direction == WD_FORWARD && dismin < -0.04f) {
                EXPECT_FLOAT_EQ(walker.Getdismax(), -0.025f) << "step " << step;
            }
            if (direction == WD_BACKWARD && walker.Getdismax() > 0) {
                EXPECT_FLOAT_EQ(walker.Getdismin(), -0.01f) << "step " << step;
            }
        }
        EXPECT_TRUE(walker.SpeedIsNearlyZero());
        EXPECT_FLOAT_EQ(walker.Getdismax(), -0.03f);
        EXPECT_FLOAT_EQ(walker.Getdismin(), -0.03f);
    }
}

// Where the stride limits settle under each shortening strategy, coming from
// the full stride (from below) and from the short stride of a restart (from above).
TEST_F(NaoWalkBehaviorTest, ShorteningStrategiesSettleTheStrideLimits)
{
    const struct
    {
        SpeedStrategy strategy;
        bool fromFullStride;
        float dismax;
        float dismin;
    } cases[] = {
        {SS_CRUISE_SLOW, true, -0.025f, -0.055f},   // 0.005 above the half-span point
        {SS_CRUISE_SLOW, false, -0.025f, -0.0425f}, // the three-quarter point
        {SS_CRUISE_MEDIUM, true, -0.025f, -0.075f}, {SS_CRUISE_MEDIUM, false, -0.025f, -0.075f},
        {SS_BRAKE, true, -0.03f, -0.03f},           {SS_KEEP, true, -0.025f, -0.095f},
        {SS_GOALIE_ADVANCE, false, -0.0f, -0.01f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "strategy " << c.strategy
                                        << (c.fromFullStride ? " from below" : " from above"));
        NaoWalkBehavior walker;
        WalkRequest walk;
        walker.BegintoWalk();
        walk.strategy = c.fromFullStride ? SS_SPEED_UP : SS_NONE;
        walk.Ticks(walker, 16 * 8);
        walk.strategy = c.strategy;
        walk.Ticks(walker, 20 * 8);
        EXPECT_NEAR(walker.Getdismax(), c.dismax, 1e-6);
        EXPECT_NEAR(walker.Getdismin(), c.dismin, 1e-6);
    }
}

TEST_F(NaoWalkBehaviorTest, SmallSideStepIsRewrittenAndUsesHalfTheRange)
{
    NaoWalkBehavior fullRange;
    fullRange.BegintoWalk();
    WalkRequest full = request;
    for (int tick = 1; tick <= 6; ++tick) {
        request.sideStep = HMD_LEFT_SMALL;
        full.sideStep = HMD_LEFT;
        request.Tick(gait);
        full.Tick(fullRange);
        EXPECT_EQ(request.sideStep, HMD_LEFT);
    }
    // Tick 6 opened once: 10 / 2 / 8 against 10 / 8.
    EXPECT_FLOAT_EQ(gait.GetLeftCoxaAngle(), 0.625f);
    EXPECT_FLOAT_EQ(gait.GetRightCoxaAngle(), -0.625f);
    EXPECT_FLOAT_EQ(fullRange.GetLeftCoxaAngle(), 1.25f);
    EXPECT_FLOAT_EQ(fullRange.GetLeftAnkleAngle(), -1.25f);
}

// Stepping in place (side steps up to 22 degrees, 2.75 a tick), a side step
// asked for one regular step: a left step spreads the legs while the left foot
// swings (ticks 6-8), a right step while the right foot swings (ticks 2-4) and
// closes them while the left foot swings; the small steps go half as far.
TEST_F(NaoWalkBehaviorTest, SideStepsSpreadTheLegsWhileTheirFootSwings)
{
    const struct
    {
        HorizonMoveDirection asked;
        HorizonMoveDirection passedOn;
        float leftHipRoll[8]; // after each tick of the step
    } cases[] = {
        {HMD_LEFT, HMD_LEFT, {0, 0, 0, 0, 0, 2.75f, 5.5f, 8.25f}},
        {HMD_RIGHT, HMD_RIGHT, {0, 2.75f, 5.5f, 8.25f, 5.5f, 2.75f, 0, 0}},
        {HMD_LEFT_SMALL, HMD_LEFT, {0, 0, 0, 0, 0, 1.375f, 2.75f, 4.125f}},
        {HMD_RIGHT_SMALL, HMD_RIGHT, {0, 1.375f, 2.75f, 4.125f, 2.75f, 1.375f, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "side step " << c.asked);
        NaoWalkBehavior walker;
        WalkRequest walk;
        walker.BegintoWalk();
        walk.strategy = SS_SLOW_DOWN;
        walk.Ticks(walker, 6 + 10 * 8);
        ASSERT_TRUE(walker.SpeedIsNearlyZero());
        ASSERT_EQ(walker.GetNaoWalkCount(), 1);
        ASSERT_EQ(walker.GetLeftCoxaAngle(), 0);
        for (int tick = 0; tick < 8; ++tick) {
            walk.sideStep = c.asked;
            walk.Tick(walker);
            EXPECT_EQ(walk.sideStep, c.passedOn);
            const float left = c.leftHipRoll[tick];
            EXPECT_FLOAT_EQ(walker.GetLeftCoxaAngle(), left) << "tick " << tick + 1;
            EXPECT_FLOAT_EQ(walker.GetRightCoxaAngle(), -left) << "tick " << tick + 1;
            EXPECT_FLOAT_EQ(walker.GetLeftAnkleAngle(), -left) << "tick " << tick + 1;
            EXPECT_FLOAT_EQ(walker.GetRightAnkleAngle(), left) << "tick " << tick + 1;
        }
    }
}

TEST_F(NaoWalkBehaviorTest, WithoutASideStepTheHipRollsReturnToZero)
{
    // Stepping in place allows the widest side steps.
    request.sideStep = HMD_LEFT;
    request.Tick(gait);
    gait.Setdismax(-0.03f);
    gait.Setdismin(-0.03f);
    request.Ticks(gait, 5 + 8);
    ASSERT_GT(gait.GetLeftCoxaAngle(), 5);

    request.sideStep = HMD_NONE;
    for (int tick = 0; tick < 12; ++tick) {
        const float right = gait.GetRightCoxaAngle();
        const float left = gait.GetLeftCoxaAngle();
        request.Tick(gait);
        for (auto [before, after] : {std::pair{right, gait.GetRightCoxaAngle()}, {left, gait.GetLeftCoxaAngle()}}) {
            if (std::fabs(before) < 1)
                EXPECT_EQ(after, 0) << tick;
            else
                EXPECT_FLOAT_EQ(after, before > 0 ? before - 1.375f : before + 1.375f) << tick;
        }
        EXPECT_EQ(gait.GetRightAnkleAngle(), -gait.GetRightCoxaAngle());
        EXPECT_EQ(gait.GetLeftAnkleAngle(), -gait.GetLeftCoxaAngle());
    }
    EXPECT_EQ(gait.GetLeftCoxaAngle(), 0);
}

TEST_F(NaoWalkBehaviorTest, TurningOpensTheHipYawInOneHalfOfTheStep)
{
    const struct
    {
        float request;
        std::vector<float> angles; // after each of the six first-step ticks
    } cases[] = {
        {10, {0, 0, 0, 0, -0.5f, -1}},            // left: open while the left foot swings
        {-10, {-0.5f, -1, -1.5f, -2, -1.5f, -1}}, // right: open while the right foot swings
        {9.9f, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        NaoWalkBehavior turning;
        turning.BegintoWalk();
        WalkRequest turn;
        turn.turnAngle = c.request;
        for (size_t tick = 0; tick < c.angles.size(); ++tick) {
            turn.Tick(turning);
            EXPECT_FLOAT_EQ(turning.GetLeftLegTurnAngle(), c.angles[tick]) << c.request << " tick " << tick + 1;
            EXPECT_EQ(turning.GetRightLegTurnAngle(), turning.GetLeftLegTurnAngle());
        }
    }
}

// The stride decides, once per step, how far the hip yaw may turn in a step
// (cycle x turnStep / 2) and how far a side step may spread the hip rolls.
TEST_F(NaoWalkBehaviorTest, StrideSetsTheTurnAndSideStepRanges)
{
    const struct
    {
        const char* stride;
        SpeedStrategy strategy;
        bool fast;
        WalkDirection direction;
        float deepestTurn;   // -4 x turnStep
        float widestHipRoll; // 3 ticks of moveMaxAngle / 8
    } cases[] = {
        {"short stride of a restart", SS_NONE, false, WD_FORWARD, -12, 3.75f},
        {"full stride", SS_SPEED_UP, false, WD_FORWARD, -8, 0},
        {"full fast stride", SS_SPEED_UP, true, WD_FORWARD, -4, 0},
        {"in place", SS_SLOW_DOWN, false, WD_FORWARD, -17, 8.25f},
        {"full backward stride", SS_SPEED_UP, false, WD_BACKWARD, -2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stride);
        NaoWalkBehavior walker;
        WalkRequest walk;
        walker.BegintoWalk();
        // Every case but the short stride first grows to the full stride.
        walk.strategy = c.strategy == SS_NONE ? SS_NONE : SS_SPEED_UP;
        walk.Ticks(walker, 16 * 8);
        walk.strategy = c.strategy;
        walk.fast = c.fast;
        walk.direction = c.direction;
        walk.turnAngle = 30;
        walk.sideStep = HMD_LEFT;
        walk.Ticks(walker, 40 * 8);
        ASSERT_EQ(walker.GetWalkDirection(), c.direction);
        float deepestTurn = 0;
        float widestHipRoll = 0;
        for (int tick = 0; tick < 8; ++tick) {
            walk.Tick(walker);
            deepestTurn = std::min(deepestTurn, walker.GetLeftLegTurnAngle());
            widestHipRoll = std::max(widestHipRoll, walker.GetLeftCoxaAngle());
        }
        EXPECT_FLOAT_EQ(deepestTurn, c.deepestTurn);
        EXPECT_FLOAT_EQ(widestHipRoll, c.widestHipRoll);
    }
}

TEST_F(NaoWalkBehaviorTest, SmallTurnRequestLetsTheHipYawReturn)
{
    request.turnAngle = -10;
    request.Ticks(gait, 4);
    ASSERT_FLOAT_EQ(gait.GetLeftLegTurnAngle(), -2);
    request.turnAngle = 9.9f;
    const float expected[] = {-1.5f, -1, -0.5f, 0, 0};
    for (float angle : expected) {
        request.Tick(gait);
        EXPECT_FLOAT_EQ(gait.GetLeftLegTurnAngle(), angle);
    }
}

} // namespace
