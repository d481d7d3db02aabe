// Step planning of the walking engine: step length, width and turn taken
// from the walk request at each step start.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PendulumEngine.h"

namespace {

using Engine = LinearInvertedPendulum;

class PendulumSteppingTest : public WalkingEngineFixture
{
protected:
    // Runs whole steps with one request and returns each step's plan
    // (read right after its first tick).
    struct Plan
    {
        double x;
        double y;
        double theta;
    };
    std::vector<Plan> Steps(int count, WalkDirection wd, SpeedStrategy ss, TurnDirection td, HorizonMoveDirection hmd)
    {
        std::vector<Plan> plans;
        for (int step = 0; step < count; ++step) {
            do {
                engine->UpdateWalkingGait(wd, ss, td, TS_SLOW, hmd);
                if (engine->tick == 2)
                    plans.push_back({engine->stepX, engine->stepY, engine->stepTheta});
            } while (engine->tick != 1);
        }
        return plans;
    }
};

TEST_F(PendulumSteppingTest, SpeedingUpGrowsTheStepToTheForwardMaximum)
{
    const auto plans = Steps(16, WD_FORWARD, SS_SPEED_UP, TD_NONE, HMD_NONE);
    EXPECT_EQ(plans[0].x, 0) << "the first step only shifts the weight";
    for (int step = 2; step <= 13; ++step)
        EXPECT_NEAR(plans[step - 1].x, 0.01 * (step - 1), 1e-12) << "step " << step;
    // 0.13 exceeds 0.12153 by less than 0.02 and snaps onto it.
    for (int step = 14; step <= 16; ++step)
        EXPECT_DOUBLE_EQ(plans[step - 1].x, 0.12153) << "step " << step;
}

TEST_F(PendulumSteppingTest, StepLengthBySpeedStrategy)
{
    struct Case
    {
        const char* what;
        SpeedStrategy ss;
        WalkDirection wd;
        double stepX;
        double maxStepLength;
        double expected;
    };
    const Case cases[] = {
        {"slowing down halves at half the maximum", SS_SLOW_DOWN, WD_FORWARD, 0.06, 0.12, 0.03},
        {"braking doubles the cut", SS_BRAKE, WD_FORWARD, 0.06, 0.12, 0},
        {"slowing down from the maximum cuts 0.01", SS_SLOW_DOWN, WD_FORWARD, 0.12, 0.12, 0.11},
        {"slowing down never goes below zero", SS_BRAKE, WD_FORWARD, 0.005, 0.12, 0},
        {"no maximum at all", SS_SLOW_DOWN, WD_FORWARD, 0, 0, 0},
        {"cruising toward half the maximum from below", SS_CRUISE_MEDIUM, WD_FORWARD, 0.06, 0.12153, 0.07},
        {"cruising toward half the maximum from above", SS_CRUISE_MEDIUM, WD_FORWARD, 0.07, 0.12153, 0.06},
        {"cruising toward a third", SS_CRUISE_SLOW, WD_FORWARD, 0.03, 0.12153, 0.04},
        {"far above the maximum comes down by 0.01", SS_SPEED_UP, WD_FORWARD, 0.15, 0.12153, 0.14},
        {"keeping", SS_KEEP, WD_FORWARD, 0.05, 0.12153, 0.05},
        {"backward is capped and negative", SS_SPEED_UP, WD_BACKWARD, 0.12, 0.12153, -0.09153},
        {"backward from a negative step", SS_SLOW_DOWN, WD_BACKWARD, -0.06, 0.12, -0.03},
    };
    for (const Case& c : cases) {
        engine->firstStep = false;
        engine->stepX = c.stepX;
        engine->maxStepLength = c.maxStepLength;
        engine->maxBackwardStepLength = c.maxStepLength - 0.03;
        engine->stepSpeedStrategy = c.ss;
        engine->requestedWalkDirection = c.wd;
        engine->UpdateNextStepDistance();
        EXPECT_NEAR(engine->stepX, c.expected, 1e-8) << c.what;
    }
}

TEST_F(PendulumSteppingTest, TurnPerStep)
{
    // Standing still and asked to turn: 20 degrees a step.
    EXPECT_EQ(Steps(2, WD_FORWARD, SS_SLOW_DOWN, TD_LEFT, HMD_NONE)[1].theta, 20);
    // Speeding up from standing turns by the set's maximum.
    EXPECT_EQ(Steps(1, WD_FORWARD, SS_SPEED_UP, TD_LEFT, HMD_NONE)[0].theta, 6);
    // A small side step keeps the set's maximum even on the spot (lateral set).
    EXPECT_EQ(Steps(1, WD_FORWARD, SS_SLOW_DOWN, TD_LEFT, HMD_LEFT_SMALL)[0].theta, 10);
}

TEST_F(PendulumSteppingTest, SmallSideStepsSettleTowardThreeCentimetres)
{
    const auto plans = Steps(30, WD_FORWARD, SS_NONE, TD_NONE, HMD_LEFT_SMALL);
    const double expected[] = {0, 0.01, 0.015, 0.01875, 0.0215625};
    for (int step = 0; step < 5; ++step)
        EXPECT_NEAR(plans[step].y, expected[step], 1e-12) << "step " << step + 1;
    EXPECT_NEAR(plans.back().y, 0.03, 1e-4);
    EXPECT_LT(plans.back().y, 0.03);
}

TEST_F(PendulumSteppingTest, SideStepsByDirection)
{
    // To the right the first step already moves: no first-step exception.
    EXPECT_DOUBLE_EQ(Steps(1, WD_FORWARD, SS_NONE, TD_NONE, HMD_RIGHT)[0].y, -0.01);
    const auto right = Steps(6, WD_FORWARD, SS_NONE, TD_NONE, HMD_RIGHT);
    EXPECT_NEAR(right[0].y, -0.02, 1e-12);
    EXPECT_NEAR(right.back().y, -0.05, 1e-12) << "capped at the lateral set's width";
    EXPECT_EQ(Steps(1, WD_FORWARD, SS_NONE, TD_NONE, HMD_NONE)[0].y, 0);
}

TEST_F(PendulumSteppingTest, DirectionChangeBrakesFirst)
{
    Steps(6, WD_FORWARD, SS_SPEED_UP, TD_NONE, HMD_NONE); // 0.05 by now
    ASSERT_NEAR(engine->stepX, 0.05, 1e-12);
    const auto plans = Steps(6, WD_BACKWARD, SS_SPEED_UP, TD_NONE, HMD_NONE);
    // The first step brakes forward: f = 1 - 0.05/0.12153, d = 2 f 0.05 > 0.05,
    // so the step stops; the next accepts the new direction and speeds up.
    const double expected[] = {0, -0.01, -0.02, -0.03, -0.04, -0.05};
    for (int step = 0; step < 6; ++step)
        EXPECT_NEAR(plans[step].x, expected[step], 1e-9) << "step " << step + 1;
    EXPECT_EQ(engine->stepWalkDirection, WD_BACKWARD);
}

TEST_F(PendulumSteppingTest, ParameterSetsFollowTheSideStepRequest)
{
    Steps(6, WD_FORWARD, SS_SPEED_UP, TD_NONE, HMD_NONE);
    ASSERT_NEAR(engine->stepX, 0.05, 1e-12);
    // A side step asked for while the step is longer than 0.035 is dropped.
    Steps(1, WD_FORWARD, SS_KEEP, TD_NONE, HMD_LEFT);
    EXPECT_EQ(engine->stepHorizonMoveDirection, HMD_NONE);
    EXPECT_DOUBLE_EQ(engine->maxStepLength, 0.12153);
    EXPECT_EQ(engine->stepY, 0);

    // Forced lateral parameters at 0.1: the forward set stays and the step brakes.
    Steps(5, WD_FORWARD, SS_SPEED_UP, TD_NONE, HMD_NONE);
    ASSERT_NEAR(engine->stepX, 0.1, 1e-12);
    engine->ForceToUseHorizonWalkParameters();
    EXPECT_TRUE(engine->forceHorizonWalkParameters) << "consumed only at the next step start";
    Steps(1, WD_FORWARD, SS_SPEED_UP, TD_NONE, HMD_NONE);
    EXPECT_FALSE(engine->forceHorizonWalkParameters);
    EXPECT_DOUBLE_EQ(engine->maxStepLength, 0.12153);
    EXPECT_EQ(engine->stepSpeedStrategy, SS_BRAKE);
    EXPECT_LT(engine->stepX, 0.1);
}

TEST_F(PendulumSteppingTest, SupportPointAndPolygon)
{
    Steps(3, WD_FORWARD, SS_SPEED_UP, TD_NONE, HMD_NONE);
    // Steps of 0, 0.01, 0.02: the third lands the left foot at x 0.03.
    EXPECT_NEAR(engine->supportPoint.x(), 0.03, 1e-12);
    EXPECT_NEAR(engine->supportPoint.y(), 0.055, 1e-12);
    const Engine::polygon& p = engine->supportPolygon;
    EXPECT_NEAR(p.xmin, 0.03 - 0.08, 1e-12);
    EXPECT_NEAR(p.xmax, 0.03 + 0.08, 1e-12);
    EXPECT_NEAR(p.ymin, 0.055 - 0.04, 1e-12);
    EXPECT_NEAR(p.ymax, 0.055 + 0.04, 1e-12);
    engine->UpdateZmpWithPolygonState(p, engine->stepTime);
    EXPECT_TRUE(engine->IsZmpInSupportPolygon()
                == (Engine::GetZMP(engine->zmpCoeffY, engine->stepTime) >= p.ymin
                    && Engine::GetZMP(engine->zmpCoeffY, engine->stepTime) <= p.ymax));
    engine->UpdateZmpWithPolygonState({100, 101, 100, 101}, 0);
    EXPECT_FALSE(engine->IsZmpInSupportPolygon());
}

TEST_F(PendulumSteppingTest, FirstTickAfterConstructionInitialisesTheWalk)
{
    auto fresh = ShippedEngine();
    ASSERT_TRUE(fresh->needInit);
    fresh->UpdateWalkingGait(WD_FORWARD, SS_SPEED_UP, TD_NONE, TS_SLOW, HMD_NONE);
    EXPECT_FALSE(fresh->needInit);
    EXPECT_EQ(fresh->tick, 2);
    EXPECT_EQ(fresh->rightFootTarget.worldPosition, Eigen::Vector3d(-0.03, -0.055, 0));
    EXPECT_TRUE(fresh->leftFootSupports);
}

} // namespace
