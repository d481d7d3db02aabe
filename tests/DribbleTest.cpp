#include "BallHandlingFixture.h"

#include <cmath>
#include <vector>

namespace {

using DribbleTest = BallHandlingFixture;

TEST_F(DribbleTest, FarBallToleranceGrowsWithTheDistance)
{
    struct Case
    {
        float distance;
        float tolerance;
    };
    const std::vector<Case> cases = {
        {1.0f, 30}, {1.5f, 30}, {1.51f, 40}, {2.5f, 40}, {2.51f, 50}, {9.0f, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RerorodirBehavior::FarBallSpeedTolerance(c.distance), c.tolerance) << c.distance;
}

TEST_F(DribbleTest, SpeedBrakesAboveTheToleranceOrWithTheBallOutOfView)
{
    struct Case
    {
        float turn;
        float tolerance;
        bool ballInView;
        SpeedStrategy speed;
        TurnDirection direction;
    };
    const std::vector<Case> cases = {
        {30.0f, 30, true, SS_SPEED_UP, TD_LEFT}, // a turn of exactly the tolerance keeps the speed
        {30.01f, 30, true, SS_BRAKE, TD_LEFT},
        {-50.0f, 50, true, SS_SPEED_UP, TD_RIGHT},
        {-4.9f, 20, true, SS_SPEED_UP, TD_NONE},
        {-5.0f, 20, true, SS_SPEED_UP, TD_RIGHT},
        {5.0f, 20, true, SS_SPEED_UP, TD_LEFT},
        {0.0f, 30, false, SS_BRAKE, TD_NONE}, // the ball out of view: always the brake
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turn << " within " << c.tolerance);
        if (c.ballInView)
            SeeBall(1.2f, 0);
        else
            SeeNothing();
        behaviour.DecideDribbleSpeed(c.turn, c.tolerance);
        EXPECT_EQ(behaviour.turnAngle, c.turn);
        EXPECT_EQ(behaviour.speedStrategy, c.speed);
        EXPECT_EQ(behaviour.turnDirection, c.direction);
    }
}

// The ball at the origin behind the agent; the start point on the agent's line
// at min(d, 0.8) from the ball, turned 30 degrees about it: clockwise when the
// ball lies at larger y than the agent, counter-clockwise otherwise.
TEST_F(DribbleTest, CirclingPointTurnsAboutTheBall)
{
    struct Case
    {
        const char* what;
        Vector3 me;
        float distance;
        double x, y;
    };
    const double c30 = std::sqrt(3.0) / 2;
    const std::vector<Case> cases = {
        {"same y: counter-clockwise from (0.7, 0)", Vector3(0.7, 0, 0.5), 0.7f, 0.7 * c30, 0.35},
        {"ball to the left: clockwise from (0, -0.7)", Vector3(0, -0.7, 0.5), 0.7f, -0.35, -0.7 * c30},
        {"ball to the right: counter-clockwise from (0, 0.7)", Vector3(0, 0.7, 0.5), 0.7f, -0.35, 0.7 * c30},
        {"far: radius 0.8", Vector3(1.5, 0, 0.5), 1.5f, 0.8 * c30, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 p = RerorodirBehavior::CirclingPoint(c.me, Vector3(0, 0, 0.04), c.distance);
        EXPECT_NEAR(p.x(), c.x, 1e-6);
        EXPECT_NEAR(p.y(), c.y, 1e-6);
    }
}

TEST_F(DribbleTest, CirclingPointIsFiniteWhenTheAgentStandsOnTheBall)
{
    const Vector3 spot(1, 1, 0);
    const Vector3 p = RerorodirBehavior::CirclingPoint(spot, spot, 0.7f);
    EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
}

TEST_F(DribbleTest, NearBallRadiusFollowsTheStride)
{
    struct Case
    {
        float stepLength;
        bool widened;
        float radius;
    };
    const float maxStep = 0.075f;
    const std::vector<Case> cases = {
        {0.05f, false, 0.7f}, // exactly two thirds of the largest step
        {0.05f, true, 0.75f}, {0.0499f, false, 0.6f}, {0.0499f, true, 0.65f}, {0.0f, false, 0.6f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RerorodirBehavior::NearBallRadius(c.stepLength, maxStep, c.widened), c.radius)
            << c.stepLength << (c.widened ? " widened" : "");
}

// Field 30 x 20, goal 2.1 wide, penalty area 1.8 deep and 3.9 wide: the back
// quarter ends at x = -7.5, the penalty-length zone starts past x = 13.2.
TEST_F(DribbleTest, DirectionAcceptableByTheBallsZone)
{
    struct Case
    {
        const char* what;
        Vector3 ball;
        float heading;
        bool opponentNear;
        bool acceptable;
    };
    const std::vector<Case> cases = {
        {"back quarter edge, forward", Vector3(-7.5, 0, 0), 89, false, true},
        {"back quarter edge, square", Vector3(-7.5, 0, 0), 90, false, false},
        {"just past the back quarter: middle", Vector3(-7.49, 0, 0), 0, false, false},
        {"back quarter, left line, away from it", Vector3(-10, 9, 0), -45, false, true},
        {"back quarter, left line, toward it", Vector3(-10, 9, 0), 45, false, false},
        {"back quarter, right line, away from it", Vector3(-10, -9, 0), 45, false, true},
        {"back quarter, right line, toward it", Vector3(-10, -9, 0), -45, false, false},
        {"penalty zone, wide left, pressed, back in", Vector3(14, 2, 0), -135, true, true},
        {"penalty zone, wide left, pressed, outward", Vector3(14, 2, 0), 135, true, false},
        {"penalty zone, wide right, pressed, back in", Vector3(14, -2, 0), 135, true, true},
        {"penalty zone, wide left, free", Vector3(14, 2, 0), -135, false, false},
        {"penalty zone, in front of goal", Vector3(14, 0.5, 0), 0, true, false},
        {"middle, free", Vector3(0, 0, 0), 0, false, false},
        {"middle, pressed", Vector3(0, 0, 0), 99, true, true},
        {"middle, pressed, square", Vector3(0, 0, 0), 100, true, false},
        {"middle, left line, pressed, away", Vector3(0, 9, 0), -95, true, true},
        {"middle, left line, pressed, straight", Vector3(0, 9, 0), 5, true, false},
        {"middle, right line, pressed, away", Vector3(0, -9, 0), 95, true, true},
        {"before the penalty zone, within its width", Vector3(12.5, 1, 0), 50, true, true},
        {"before the penalty zone, wide left, outward", Vector3(12.5, 3, 0), 50, true, false},
        {"before the penalty zone, wide left, inward", Vector3(12.5, 3, 0), 5, true, true},
        {"before the penalty zone, wide right, inward", Vector3(12.5, -3, 0), -5, true, true},
        {"before the penalty zone, wide right, outward", Vector3(12.5, -3, 0), -50, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RerorodirBehavior::IsDribbleDirectionAcceptable(c.ball, c.heading, c.opponentNear), c.acceptable);
    }
}

} // namespace
