#include "BehaviorWorldFixture.h"
#include "RerorodirBehavior.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The behaviour object is large and holds timers; each test gets a fresh one
// with the values of a walk that has just been initialised.
class LegacyGaitTest : public testing::Test
{
protected:
    RerorodirBehavior b;

    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            b.CreateGait();
    }
};

// ---- Step clock, step length and foot points ---------------------------

TEST_F(LegacyGaitTest, StepLengthChangesFirstOnTheFourteenthTick)
{
    Ticks(13);
    EXPECT_EQ(b.gaitTick, 13);
    EXPECT_FLOAT_EQ(b.gaitStepLength, 0);
    b.CreateGait();
    EXPECT_EQ(b.gaitTick, 1);
    EXPECT_FLOAT_EQ(b.gaitStepTime, 0.02f);
    EXPECT_FLOAT_EQ(b.gaitStepLength, 0.001f);
    Ticks(13);
    EXPECT_FLOAT_EQ(b.gaitStepLength, 0.002f);
    Ticks(13);
    EXPECT_FLOAT_EQ(b.gaitStepLength, 0.003f);
}

TEST_F(LegacyGaitTest, StepLengthGrowsNoFurtherThanOneIncrementPastTheMaximum)
{
    Ticks(13 * 30);
    EXPECT_GE(b.gaitStepLength, 0.013f - 1e-6f);
    EXPECT_LE(b.gaitStepLength, 0.014f + 1e-6f);
}

TEST_F(LegacyGaitTest, SlowingAndBrakingShrinkTheStepOncePerStep)
{
    struct Case
    {
        SpeedStrategy strategy;
        float before;
        float after;
    };
    const Case cases[] = {
        {SS_SLOW_DOWN, 0.005f, 0.004f}, {SS_BRAKE, 0.005f, 0.003f},
        {SS_KEEP, 0.005f, 0.005f},      {SS_SLOW_DOWN, 0.001f, 0.001f}, // at the floor nothing is taken away
        {SS_SPEED_UP, 0.012f, 0.013f},
    };
    for (const Case& c : cases) {
        RerorodirBehavior gait;
        gait.speedStrategy = c.strategy;
        gait.gaitStepLength = c.before;
        gait.gaitTick = gait.gaitStepTicks;
        gait.CreateGait();
        EXPECT_NEAR(gait.gaitStepLength, c.after, 1e-6) << "strategy " << c.strategy << " from " << c.before;
    }
}

TEST_F(LegacyGaitTest, AShrunkStepDrawsBothFeetBackAtEveryNewStep)
{
    b.legacyLeftSwing = false; // no swing leg: the feet are left as the clock put them
    b.legacyRightSwing = false;
    b.speedStrategy = SS_SLOW_DOWN;
    b.gaitStepLength = 0.0015f;
    b.gaitTick = 13;
    b.CreateGait();
    EXPECT_FLOAT_EQ(b.leftFootDistance, -0.03f);
    EXPECT_FLOAT_EQ(b.rightFootDistance, -0.03f);
    b.leftFootDistance = b.rightFootDistance = 0;
    Ticks(12);
    EXPECT_FLOAT_EQ(b.leftFootDistance, 0); // only a new step moves them
    b.CreateGait();
    EXPECT_FLOAT_EQ(b.leftFootDistance, -0.03f);
}

TEST_F(LegacyGaitTest, HeightProfileIsATriangleThatEndsWhereItStarts)
{
    // Profile B rises from 0.204 to 0.213 at mid-step: 0.018 m per step time
    // of 0.26 s on the way up and down.
    struct Case
    {
        int ticks;
        float heightB;
    };
    const Case cases[] = {
        {1, 0.204f + 0.018f * 0.02f / 0.26f},
        {6, 0.204f + 0.018f * 0.12f / 0.26f},
        {7, 0.222f - 0.018f * 0.14f / 0.26f},
        {13, 0.204f},
    };
    for (const Case& c : cases) {
        RerorodirBehavior gait;
        for (int i = 0; i < c.ticks; ++i)
            gait.CreateGait();
        EXPECT_NEAR(gait.gaitHeightB, c.heightB, 1e-6) << "tick " << c.ticks;
        EXPECT_NEAR(gait.gaitHeightA, 0.204f, 1e-6) << "profile A has its peak at the base";
    }
}

TEST_F(LegacyGaitTest, SwingLegStepsForwardOrBackwardAndIsLiftedByProfileA)
{
    struct Case
    {
        int direction;
        bool leftSwings;
        float left;
        float right;
    };
    const float s = 0.004f + 0.001f; // step length plus offset
    const Case cases[] = {
        {0, true, s, -s},
        {0, false, -s, s},
        {1, true, -s, s},
        {1, false, s, -s},
    };
    for (const Case& c : cases) {
        RerorodirBehavior gait;
        gait.legacyWalkDirection = c.direction;
        gait.legacyLeftSwing = c.leftSwings;
        gait.legacyRightSwing = !c.leftSwings;
        gait.gaitStepLength = 0.004f;
        gait.gaitStepOffset = 0.001f;
        gait.gaitTick = 5;
        gait.CreateGait();
        EXPECT_FLOAT_EQ(gait.leftFootDistance, c.left) << "direction " << c.direction << " left " << c.leftSwings;
        EXPECT_FLOAT_EQ(gait.rightFootDistance, c.right);
        const float swingHeight = c.leftSwings ? gait.leftFootHeight : gait.rightFootHeight;
        const float supportHeight = c.leftSwings ? gait.rightFootHeight : gait.leftFootHeight;
        EXPECT_FLOAT_EQ(swingHeight, gait.gaitHeightA);
        EXPECT_FLOAT_EQ(supportHeight, gait.gaitHeightB);
    }
}

TEST_F(LegacyGaitTest, UnknownDirectionLeavesTheFeet)
{
    b.legacyWalkDirection = 2;
    b.gaitStepLength = 0.01f;
    b.leftFootDistance = 0.5f;
    b.CreateGait();
    EXPECT_FLOAT_EQ(b.leftFootDistance, 0.5f);
}

TEST_F(LegacyGaitTest, QuickGaitUsesItsOwnStepAndTheHandlingDirection)
{
    b.NewCreateGait();
    EXPECT_EQ(b.gaitStepTicks, 7);
    EXPECT_FLOAT_EQ(b.gaitStepPeriod, 0.14f);
    // Tick 1 of 7: profile A falls toward 0.169, profile B rises toward 0.192.
    EXPECT_NEAR(b.gaitHeightA, 0.19f - 0.042f * 0.02f / 0.14f, 1e-6);
    EXPECT_NEAR(b.gaitHeightB, 0.19f + 0.004f * 0.02f / 0.14f, 1e-6);
    EXPECT_FLOAT_EQ(b.rightFootHeight, b.gaitHeightA); // the right leg swings first
    for (int i = 0; i < 7; ++i)
        b.NewCreateGait();
    EXPECT_EQ(b.gaitTick, 1);
    EXPECT_FLOAT_EQ(b.gaitStepLength, 0.001f);
    EXPECT_FLOAT_EQ(b.rightFootDistance, 0.001f);

    b.forwardHandling = false;
    b.backwardTurnMode = true;
    b.NewCreateGait();
    EXPECT_FLOAT_EQ(b.rightFootDistance, -0.001f);
}

TEST_F(LegacyGaitTest, QuickGaitDrawsTheFeetBackOnlyWhileShrinkingAndKeepsAMinimumStep)
{
    struct Case
    {
        SpeedStrategy strategy;
        float before;
        float after;
        bool feetBack;
    };
    const Case cases[] = {
        {SS_SLOW_DOWN, 0.0025f, 0.0015f, true},
        {SS_SLOW_DOWN, 0.004f, 0.003f, false},
        {SS_BRAKE, 0.0012f, 0.001f, true}, // shrunk below the minimum, raised again
        {SS_SLOW_DOWN, 0.0005f, 0.001f, false},
    };
    for (const Case& c : cases) {
        RerorodirBehavior gait;
        gait.forwardHandling = false; // no direction: the feet stay where the clock put them
        gait.backwardTurnMode = false;
        gait.speedStrategy = c.strategy;
        gait.gaitStepLength = c.before;
        gait.gaitTick = 7;
        gait.NewCreateGait();
        EXPECT_NEAR(gait.gaitStepLength, c.after, 1e-6) << c.before;
        EXPECT_EQ(gait.leftFootDistance == -0.03f, c.feetBack) << c.before;
    }
}

// ---- Turning, side steps, head sweep, leg swap -------------------------

TEST_F(LegacyGaitTest, TurnOpensTheHipYawSlowlyUpToTwentyAndFastBeyond)
{
    struct Case
    {
        float turn;
        bool leftSwings;
        bool rightSwings;
        float yawBefore;
        float yawAfter;
        bool fast;
    };
    const Case cases[] = {
        {5, true, false, -2, 0, false},       // small turn: no yaw
        {-5, false, true, -2, 0, false},      //
        {20, true, false, 0, -1, false},      // slow opening
        {20.5f, true, false, 0, -1.5f, true}, // fast opening
        {-20, true, false, -3, -2, false},    // closing while the left leg swings
        {20, false, true, -3, -2, false},     // closing while the right leg swings
        {-20.5f, false, true, 0, -1.5f, true}, {20, true, false, -5.5f, -5.5f, false}, // past the slow limit
        {25, true, false, -6.5f, -8, true},                                            // within the fast limit
        {-5, false, false, -2, -2, false},                                             // no swing leg: unchanged
    };
    for (const Case& c : cases) {
        RerorodirBehavior gait;
        gait.legacyLeftSwing = c.leftSwings;
        gait.legacyRightSwing = c.rightSwings;
        gait.lleg1Target = gait.rleg1Target = c.yawBefore;
        float turn = c.turn;
        gait.CalculateTurnAngle(turn);
        EXPECT_FLOAT_EQ(gait.lleg1Target, c.yawAfter) << "turn " << c.turn << " from " << c.yawBefore;
        EXPECT_FLOAT_EQ(gait.rleg1Target, c.yawAfter) << "turn " << c.turn << " from " << c.yawBefore;
        EXPECT_EQ(gait.legacyTurnLeft, c.fast);
        EXPECT_EQ(gait.legacyTurnRight, !c.fast);
    }
}

TEST_F(LegacyGaitTest, SideStepSpreadsTheLegsByATickShareAndClosesThemAgain)
{
    const float d = 10.0f / 13;
    struct Case
    {
        bool leftSwings;
        bool moveLeft;
        bool moveRight;
        float hipBefore; // right hip roll; the other three mirror it
        float hipAfter;
    };
    const Case cases[] = {
        {true, true, false, 0, -d},       // opening
        {false, false, true, 0, -d},      // opening with the other leg
        {true, true, false, -9.8f, -10},  // opening stops at the widest roll
        {true, false, true, -0.5f, 0},    // closing stops at 0
        {false, true, false, -2, -2 + d}, // closing
        {true, false, false, -4, 0},      // no request: straight legs
    };
    for (const Case& c : cases) {
        RerorodirBehavior gait;
        gait.legacyLeftSwing = c.leftSwings;
        gait.legacyRightSwing = !c.leftSwings;
        gait.movingLeft = c.moveLeft;
        gait.movingRight = c.moveRight;
        gait.rleg2Target = c.hipBefore;
        gait.lleg2Target = -c.hipBefore;
        gait.rleg6Target = -c.hipBefore;
        gait.lleg6Target = c.hipBefore;
        gait.CalculateHorizontalMoveAngle();
        EXPECT_NEAR(gait.rleg2Target, c.hipAfter, 1e-5) << c.leftSwings << c.moveLeft << c.moveRight << c.hipBefore;
        EXPECT_NEAR(gait.lleg2Target, -c.hipAfter, 1e-5);
        EXPECT_NEAR(gait.rleg6Target, -c.hipAfter, 1e-5);
        EXPECT_NEAR(gait.lleg6Target, c.hipAfter, 1e-5);
    }
}

TEST_F(LegacyGaitTest, SideStepWithoutASwingLegChangesNothing)
{
    b.legacyLeftSwing = b.legacyRightSwing = false;
    b.rleg2Target = -3;
    b.CalculateHorizontalMoveAngle();
    EXPECT_FLOAT_EQ(b.rleg2Target, -3);
}

TEST_F(LegacyGaitTest, HeadSweepRunsOutLeftThenSweepsAndReportsAfterTwoPeriods)
{
    // From step 16 of 34 the first sweep runs 18 ticks of 7 degrees.
    b.headSearchRequested = true;
    for (int i = 0; i < 18; ++i)
        b.CalculateTurnHeadAngle();
    EXPECT_FLOAT_EQ(b.headYawTarget, 126);
    EXPECT_FALSE(b.findBallFirstSweep);
    EXPECT_TRUE(b.headSweepRight);
    b.CalculateTurnHeadAngle();
    EXPECT_FLOAT_EQ(b.headYawTarget, 119);
    // Periods end on calls 53 and 88; half-way through the next one (call
    // 105) the sweep is reported done, for that call only.
    for (int call = 20; call <= 104; ++call) {
        b.CalculateTurnHeadAngle();
        ASSERT_FALSE(b.ballSearchHalfSweepDone) << call;
    }
    b.CalculateTurnHeadAngle();
    EXPECT_TRUE(b.ballSearchHalfSweepDone);
    EXPECT_FALSE(b.headSearchRequested);
    EXPECT_EQ(b.findBallPeriods, 0);
    b.CalculateTurnHeadAngle();
    EXPECT_FALSE(b.ballSearchHalfSweepDone);
}

TEST_F(LegacyGaitTest, LegSwapsOnlyOnTheLastTickOfAStep)
{
    struct Case
    {
        bool leftSwings;
        int tick;
        bool leftAfter;
        bool swapFlag;
    };
    const Case cases[] = {
        {true, 13, false, true},
        {false, 13, true, false},
        {true, 12, true, false},
    };
    for (const Case& c : cases) {
        RerorodirBehavior gait;
        gait.debugLegSwap = false;
        gait.legacyLeftSwing = c.leftSwings;
        gait.legacyRightSwing = !c.leftSwings;
        gait.gaitTick = c.tick;
        gait.ExchangeLeg();
        EXPECT_EQ(gait.legacyLeftSwing, c.leftAfter);
        EXPECT_EQ(gait.legacyRightSwing, !c.leftAfter);
        EXPECT_EQ(gait.debugLegSwap, c.swapFlag);
    }
}

// ---- Leg solution --------------------------------------------------------

TEST_F(LegacyGaitTest, LegSolutionMatchesTheLawOfCosines)
{
    // Foot 0.24 below the hip: cos(hip) = (0.14² + 0.24² - 0.11²) / (2 * 0.14 * 0.24).
    b.GetJiontAngle("rightleg", 0.24f, 0);
    EXPECT_NEAR(b.rleg3Target, 14.3615, 2e-3);
    EXPECT_NEAR(b.rleg4Target, -32.7638, 2e-3);
    EXPECT_NEAR(b.rleg5Target, 18.4022, 2e-3);
    b.GetJiontAngle("leftleg", 0.25f, 0); // stretched
    EXPECT_NEAR(b.lleg3Target, 0, 0.05);
    EXPECT_NEAR(b.lleg4Target, 0, 0.05);
    EXPECT_NEAR(b.lleg5Target, 0, 0.05);
}

TEST_F(LegacyGaitTest, LegSolutionForAnUnknownLegChangesNothing)
{
    b.rleg3Target = b.lleg3Target = 7;
    b.GetJiontAngle("rightarm", 0.24f, 0);
    EXPECT_FLOAT_EQ(b.rleg3Target, 7);
    EXPECT_FLOAT_EQ(b.lleg3Target, 7);
}

TEST_F(LegacyGaitTest, BothLegsAreSolvedFromTheirFootPoints)
{
    b.leftFootHeight = 0.24f;
    b.leftFootDistance = 0;
    b.rightFootHeight = 0.2f;
    b.rightFootDistance = 0.02f;
    b.CalculateWalkAngle();
    EXPECT_NEAR(b.lleg3Target, 14.3615, 2e-3);
    // Right foot 0.02 ahead: the thigh leans atan(0.02 / 0.2) plus the
    // triangle's hip angle forward, the shank the rest back.
    EXPECT_NEAR(b.rleg3Target, 37.3778, 2e-3);
    EXPECT_NEAR(b.rleg4Target, -73.5925, 2e-3);
    EXPECT_NEAR(b.rleg5Target, 36.2147, 2e-3);
}

TEST_F(LegacyGaitTest, LegSolutionStaysFiniteForAnyFootPoint)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::pair<float, float>> points = {
        {0, 0},     {0, 0.25f},  {0, 0.2501f}, {0, 1},     {1, 1},   {-1, -1},  {0.3f, 0},   {-0.3f, 0.01f},
        {0, 0.03f}, {0, 0.029f}, {0, 0.001f},  {0, -0.2f}, {inf, 0}, {0, -inf}, {nan, 0.2f}, {0.1f, nan},
    };
    for (const auto& point : points) {
        RerorodirBehavior gait;
        gait.GetJiontAngle("rightleg", point.second, point.first);
        gait.GetJiontAngle("leftleg", point.second, point.first);
        for (float angle : {gait.rleg3Target, gait.rleg4Target, gait.rleg5Target, gait.lleg3Target, gait.lleg4Target,
                            gait.lleg5Target})
            EXPECT_TRUE(std::isfinite(angle)) << "foot at " << point.first << ", " << point.second;
    }
}

// ---- Approach point behind the ball --------------------------------------

TEST_F(LegacyGaitTest, ApproachPointLiesBehindTheBallOnTheChosenSide)
{
    struct Case
    {
        Vector3 ball;
        Vector3 target;
        float sideOffset;
        float backDistance;
        int side;
        double x;
        double y;
    };
    const Case cases[] = {
        {{0, 0, 0}, {4.5, 0, 0}, 0.1f, 0.2f, 1, -0.2, 0.1},
        {{0, 0, 0}, {4.5, 0, 0}, 0.1f, 0.2f, -1, -0.2, -0.1},
        {{0, 0, 0}, {-4.5, 0, 0}, 0.1f, 0.2f, 1, 0.2, 0.1},
        // Direction (0.6, 0.8): 0.5 back is (-0.3, -0.4); the side moves are
        // 0.1 * (-0.8, 0.6) and its opposite.
        {{0, 0, 0}, {3, 4, 0}, 0.1f, 0.5f, 1, -0.38, -0.34},
        {{0, 0, 0}, {3, 4, 0}, 0.1f, 0.5f, -1, -0.22, -0.46},
        // A line along y: side 1 is to the left of the way to the target.
        {{1, 2, 0.3}, {1, 6, 0}, 0.1f, 0.2f, 1, 0.9, 1.8},
        {{1, 2, 0.3}, {1, 6, 0}, 0.1f, 0.2f, -1, 1.1, 1.8},
        {{1, 2, 0}, {1, -2, 0}, 0.1f, 0.2f, 1, 1.1, 2.2},
    };
    for (const Case& c : cases) {
        const Vector3 point = b.GetWalkToPosByDirectionLine(c.ball, c.target, c.sideOffset, c.backDistance, c.side);
        EXPECT_NEAR(point.x(), c.x, 1e-6) << c.target << " side " << c.side;
        EXPECT_NEAR(point.y(), c.y, 1e-6) << c.target << " side " << c.side;
        EXPECT_EQ(point.z(), 0);
    }
}

// ---- Hip yaw scaled by the progress toward the ball ----------------------

using LegacySampledTurn = BehaviorWorldFixture;

TEST_F(LegacySampledTurn, BoundGrowsWithTheWayWalkedOverTheWayLeft)
{
    struct Case
    {
        double walked;       // since the last sample, along x from the origin
        double ballDistance; // left to the ball
        float bound;
    };
    // The target lies 10 degrees to the left: the bound is -|10 / (ball / walked) / 2|.
    const Case cases[] = {
        {0.1, 1.0, -0.5}, {0.2, 0.5, -2.0}, {0.5, 0.5, -3.5}, // capped
        {0, 1.0, 0},                                          // not moved: no yaw
        {0, 0, 0},                                            // not moved and at the ball
        {0.1, 0, -3.5},                                       // moved onto the ball
    };
    for (const Case& c : cases) {
        RerorodirBehavior& b = *behaviour;
        b.debugLegSwap = true;
        b.debugTurnPosB = Vector3(0, 0, 0);
        b.legacyLeftSwing = true;
        b.legacyRightSwing = false;
        const Vector3 me(c.walked, 0, 0);
        SetMe(me, 0);
        WorldModelTestAccess::MyDistanceToBall(wm) = static_cast<float>(c.ballDistance);
        Vector3 target(c.walked + 1, std::tan(10 * 3.141592 / 180), 0);
        b.CalculateTurnAngleDebug(target);
        EXPECT_NEAR(b.debugTurnC, 10, 1e-3);
        EXPECT_NEAR(b.debugTurnB, c.bound, 1e-5) << c.walked << " " << c.ballDistance;
        EXPECT_NEAR(b.debugTurnA, -c.bound / 13, 1e-5) << c.walked << " " << c.ballDistance;
        EXPECT_NEAR(b.rleg1Target, c.bound < 0 ? c.bound / 13 : 0, 1e-5) << "one tick of opening";
        EXPECT_EQ(b.lleg1Target, b.rleg1Target);
        EXPECT_FALSE(b.debugLegSwap);
        EXPECT_TRUE(std::isfinite(b.debugTurnA) && std::isfinite(b.debugTurnB));
    }
}

TEST_F(LegacySampledTurn, SamplesOnlyAfterTheLeftLegHasSwung)
{
    RerorodirBehavior& b = *behaviour;
    b.debugLegSwap = true;
    SetMe({0.1, 0, 0}, 0);
    WorldModelTestAccess::MyDistanceToBall(wm) = 1;
    Vector3 target(1.1, std::tan(10 * 3.141592 / 180), 0);
    b.CalculateTurnAngleDebug(target);
    SetMe({5, 0, 0}, 0);
    b.CalculateTurnAngleDebug(target);
    EXPECT_NEAR(b.debugTurnB, -0.5, 1e-5);
    EXPECT_EQ(b.debugTurnPosB.x(), 0.1);
}

} // namespace
