#include "HandleBallCoordinate.h"
#include "WorldModel.h"
#include "WorldModelTestAccess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kTolerance = 1e-5;

// Puts the agent of the global world model, which the approach geometry reads,
// at a position and heading.
class HandleBallCoordinateTest : public testing::Test
{
protected:
    static void PlaceMe(const Vector3& me, float heading)
    {
        WorldModelTestAccess::MyCoordinate(wm) = me;
        WorldModelTestAccess::MyBodyToXAxisAngle(wm) = heading;
    }

    // The point beyond the ball on the agent's line through it, as the dribble
    // passes it.
    static Vector3 Beyond(const Vector3& ball)
    {
        const Vector3 me = wm.GetMyCoordinate();
        return Vector3(2 * ball.x() - me.x(), 2 * ball.y() - me.y(), 0);
    }

    HandleBallCoordinate approach;
};

void ExpectPoint(const Vector3& actual, double x, double y, double z = 0)
{
    EXPECT_NEAR(actual.x(), x, kTolerance) << "x";
    EXPECT_NEAR(actual.y(), y, kTolerance) << "y";
    EXPECT_NEAR(actual.z(), z, kTolerance) << "z";
}

// Agent at the origin facing +x; the ball on a slanted line. The offset is
// 0.05 along the normal of slope -2 (resp. 2): e = 0.05 / sqrt(5).
TEST_F(HandleBallCoordinateTest, FirstCallPutsThePointOnTheSideTheBallLiesOn)
{
    struct Case
    {
        Vector3 ball;
        double x, y;
    };
    const std::vector<Case> cases = {
        {Vector3(2, 1, 0.04), 2.02236, 0.955279},   // ball to the left: the right side (smaller y)
        {Vector3(2, -1, 0.04), 2.02236, -0.955279}, // ball to the right: the left side (larger y)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ball.y());
        HandleBallCoordinate fresh;
        PlaceMe(Vector3(0, 0, 0), 0);
        ExpectPoint(fresh.FinallyPos(c.ball, Beyond(c.ball), 0.05f, false), c.x, c.y, 0.04);
    }
}

// The ball straight ahead along +x: the agent-ball line lies along x, the
// normal along y, so the point moves by 0.05 in y. The turn toward the ball is
// exactly minus the heading.
TEST_F(HandleBallCoordinateTest, SideKeepsUntilTheBallLiesFiveDegreesTheOtherWay)
{
    struct Step
    {
        float heading;
        double y; // -0.05 right side, +0.05 left side
    };
    const std::vector<Step> steps = {
        {-2.0f, -0.05}, // ball 2 degrees to the left: right side
        {4.0f, -0.05},  // 4 to the right: still right
        {5.0f, 0.05},   // exactly 5 to the right: left
        {-4.0f, 0.05},  // 4 to the left: still left
        {-5.0f, -0.05}, // exactly 5 to the left: right again
        {0.0f, -0.05},  // straight ahead: stays right
    };
    const Vector3 ball(1, 0, 0);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.heading);
        PlaceMe(Vector3(0, 0, 0), s.heading);
        ExpectPoint(approach.FinallyPos(ball, Beyond(ball), 0.05f, false), 1.0, s.y);
    }
}

// Agent and ball on one x: the line lies along y and the point moves in x,
// +d on the right side and -d on the left.
TEST_F(HandleBallCoordinateTest, LineAlongYMovesThePointInX)
{
    struct Case
    {
        float heading; // the turn toward the ball is 90 - heading
        double x;
    };
    const std::vector<Case> cases = {{80.0f, 1.05}, {100.0f, 0.95}};
    const Vector3 ball(1, 1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        HandleBallCoordinate fresh;
        PlaceMe(Vector3(1, 0, 0), c.heading);
        ExpectPoint(fresh.FinallyPos(ball, Beyond(ball), 0.05f, false), c.x, 1.0);
    }
}

TEST_F(HandleBallCoordinateTest, EqualPointsStayWhereTheyAre)
{
    Vector3 a(2, 3, 0.1);
    Vector3 b = a;
    HandleBallCoordinate::KickGoalRight(a, b, 0.05f);
    ExpectPoint(a, 2, 3, 0.1);
    HandleBallCoordinate::KickGoalLeft(a, b, 0.05f);
    ExpectPoint(b, 2, 3, 0.1);

    // The agent standing on the ball: the point beyond it is the ball itself.
    PlaceMe(Vector3(2, 3, 0), 30);
    ExpectPoint(approach.FinallyPos(a, Beyond(a), 0.05f, false), 2, 3, 0.1);
}

// All round the ball, including the lines along the axes: the point is always
// finite, 0.05 from the ball and square to the agent's line through it.
TEST_F(HandleBallCoordinateTest, ApproachPointIsFiniteAndAtTheOffsetAllRound)
{
    const Vector3 ball(3, -2, 0);
    for (int degrees = 0; degrees < 360; degrees += 15) {
        SCOPED_TRACE(degrees);
        const double angle = degrees * M_PI / 180.0;
        const Vector3 me(ball.x() - std::cos(angle), ball.y() - std::sin(angle), 0);
        PlaceMe(me, 0);
        HandleBallCoordinate fresh;
        const Vector3 p = fresh.FinallyPos(ball, Beyond(ball), 0.05f, false);
        ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
        const double offsetX = p.x() - ball.x();
        const double offsetY = p.y() - ball.y();
        EXPECT_NEAR(std::hypot(offsetX, offsetY), 0.05, kTolerance);
        EXPECT_NEAR(offsetX * std::cos(angle) + offsetY * std::sin(angle), 0, kTolerance);
    }
}

TEST_F(HandleBallCoordinateTest, NeedturnThetaFacesThePoint)
{
    struct Case
    {
        Vector3 p;
        float heading;
        double turn;
    };
    const std::vector<Case> cases = {
        {Vector3(1, 1, 0), 0, 45},      {Vector3(1, -1, 0), 10, -55},
        {Vector3(-1, 0, 0), 0, -180},   // straight behind on the agent's y
        {Vector3(0, -1, 0), 0, 90},     // on the agent's x: taken as 90 whichever side
        {Vector3(-1, -1, 0), 170, 55},  // -135 - 170 wraps to 55
        {Vector3(-1, 1, 0), -170, -55}, // 135 + 170 wraps to -55
        {Vector3(-1, -1, 0), -170, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << " heading " << c.heading);
        PlaceMe(Vector3(0, 0, 0), c.heading);
        EXPECT_NEAR(approach.NeedturnTheta(c.p), c.turn, kTolerance);
    }
}

// Agent at the origin. Each case: the bisector of the agent and p1, the line
// p1-p2, and where they meet, worked out by hand.
TEST_F(HandleBallCoordinateTest, PerpendicularPosMeetsTheLine)
{
    struct Case
    {
        const char* what;
        Vector3 p1, p2;
        double x, y;
    };
    const std::vector<Case> cases = {
        {"slanted lines: y = -x + 2 and y = 2x - 2", Vector3(2, 2, 0), Vector3(3, 4, 0), 4.0 / 3, 2.0 / 3},
        {"bisector along y: x = 1 and y = x - 2", Vector3(2, 0, 0), Vector3(3, 1, 0), 1, -1},
        {"line along y: y = -x + 2 and x = 2", Vector3(2, 2, 0), Vector3(2, 5, 0), 2, 0},
        {"parallel lines: p1", Vector3(2, 2, 0), Vector3(4, 0, 0), 2, 2},
        {"agent on p1: p1", Vector3(0, 0, 0), Vector3(1, 1, 0), 0, 0},
        {"p1 on p2: p1", Vector3(2, 2, 0.3), Vector3(2, 2, 0), 2, 2},
    };
    PlaceMe(Vector3(0, 0, 0), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectPoint(approach.PerpendicularPos(c.p1, c.p2), c.x, c.y);
    }
}

} // namespace
