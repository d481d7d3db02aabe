#include "RerorodirBehavior.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr float kField = 30.0f;
const Vector3 kOwnGoal(-15, 0, 0);

} // namespace

TEST(GoalieGeometryTest, GuardPointOnTheCircleTowardTheBall)
{
    struct Case
    {
        const char* what;
        Vector3 ball;
        double x, y;
    };
    const Case cases[] = {
        {"straight ahead at 3 m", Vector3(-12, 0, 0), -14.0, 0.0},
        {"ahead on a 3-4-5 diagonal", Vector3(-12, 4, 0), -14.4, 0.8},
        {"level with the goal line, left", Vector3(-15, 3, 0), -14.7, 1.0},
        {"level with the goal line, right", Vector3(-15, -3, 0), -14.7, -1.0},
        // (-1, 2)/sqrt(5) from the goal: raised to the floor, y on the ball's side
        {"behind the goal line", Vector3(-16, 2, 0), -14.7, 2 / std::sqrt(5.0)},
        {"behind the goal line, right", Vector3(-16, -2, 0), -14.7, -2 / std::sqrt(5.0)},
        // (0.1, 2)/|(0.1, 2)|: x -14.95 is below the floor
        {"close beside the post", Vector3(-14.9, 2, 0), -14.7, 2 / std::sqrt(4.01)},
    };
    for (const Case& c : cases) {
        Vector3 guard(99, 99, 0);
        EXPECT_TRUE(RerorodirBehavior::GoalieGuardPoint(kOwnGoal, c.ball, kField, guard)) << c.what;
        EXPECT_NEAR(c.x, guard.x(), 1e-6) << c.what;
        EXPECT_NEAR(c.y, guard.y(), 1e-6) << c.what;
    }
}

TEST(GoalieGeometryTest, NoGuardPointWithoutAGoalBallLine)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Vector3& ball : {kOwnGoal, Vector3(nan, 1, 0), Vector3(-12, nan, 0)}) {
        Vector3 guard(-14.2, 0.5, 0);
        EXPECT_FALSE(RerorodirBehavior::GoalieGuardPoint(kOwnGoal, ball, kField, guard)) << ball;
        EXPECT_EQ(-14.2, guard.x());
        EXPECT_EQ(0.5, guard.y());
    }
}

TEST(GoalieGeometryTest, ShotBlockedOnlyCloseToTheGuardPointAndStraightAhead)
{
    struct Case
    {
        float ballAngle;
        bool ballAhead;
        float guardDistance;
        bool blocked;
    };
    const Case cases[] = {
        {14.0f, true, 0.39f, true},  {-14.0f, true, 0.39f, true}, {14.0f, true, 0.4f, false},
        {15.0f, true, 0.39f, false}, {-15.0f, true, 0.0f, false}, {0.0f, false, 0.1f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.blocked, RerorodirBehavior::GoalieCanBlockShot(c.ballAngle, c.ballAhead, c.guardDistance))
            << c.ballAngle << " " << c.ballAhead << " " << c.guardDistance;
}

TEST(GoalieGeometryTest, SideStepTowardTheGoalBallLine)
{
    // Goal (-15, 0) to ball (-12, 3): the line y = x + 15, at 45 degrees.
    struct Case
    {
        Vector3 me;
        float heading;
        HorizonMoveDirection side;
        float turn;
    };
    const Case cases[] = {
        {Vector3(-14, 0.5, 0), 10.0f, HMD_LEFT, 35.0f},   // below the line: step to +y
        {Vector3(-14, 1.5, 0), -20.0f, HMD_RIGHT, 65.0f}, // above it: step to -y
    };
    for (const Case& c : cases) {
        HorizonMoveDirection side = HMD_NONE;
        float turn = 0;
        ASSERT_TRUE(RerorodirBehavior::GoalieStepTowardLine(kOwnGoal, Vector3(-12, 3, 0), c.me, c.heading, side, turn));
        EXPECT_EQ(c.side, side);
        EXPECT_NEAR(c.turn, turn, 1e-3);
    }

    // Ball level with the goal centre: the line has no height at the goalie's x.
    HorizonMoveDirection side = HMD_NONE;
    float turn = 7.0f;
    EXPECT_FALSE(
        RerorodirBehavior::GoalieStepTowardLine(kOwnGoal, Vector3(-15, 3, 0), Vector3(-14.5, 0.2, 0), 0, side, turn));
    EXPECT_EQ(HMD_NONE, side);
    EXPECT_EQ(7.0f, turn);
}

TEST(GoalieGeometryTest, TurnDirectionFromSixDegrees)
{
    EXPECT_EQ(TD_LEFT, RerorodirBehavior::GoalieTurnDirection(6.0f));
    EXPECT_EQ(TD_RIGHT, RerorodirBehavior::GoalieTurnDirection(-6.0f));
    EXPECT_EQ(TD_NONE, RerorodirBehavior::GoalieTurnDirection(5.99f));
    EXPECT_EQ(TD_NONE, RerorodirBehavior::GoalieTurnDirection(-5.99f));
}
