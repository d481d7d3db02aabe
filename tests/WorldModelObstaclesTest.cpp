/*
 * Tests the world model's obstacle avoidance on the way to a target: finding a teammate or the
 * ball on the way, and turning the target into a detour point 1 m from it. It also tests the plane
 * geometry helpers behind that: a point beside a line, a point mirrored in a line, and a ball on a
 * segment. Each test calls Start to reset the agent to the origin facing +x with the ball far off.
 * Detour rebuilds each expected detour point independently of the model.
 */
#include "SituationFixture.h"

#include <cmath>

// Builds on SituationFixture, whose FeedFrame, ForgetPlayers, SetMe, SetBall and PlaceTeammate set
// up each situation.
class WorldModelObstaclesTest : public SituationFixture
{
protected:
    // Agent number unum at the origin facing along x; the ball far away.
    void Start(int unum = 5)
    {
        FeedFrame("", 0, unum);
        // Called again before every table case, so a teammate placed for an earlier case cannot
        // become the obstacle of the next one.
        ForgetPlayers();
        SetMe(Vector3(0, 0, 0), 0);
        // The second argument matches the ball's distance from me: (10, 10) lies about 14.1 m
        // away, far beyond any obstacle tested here.
        SetBall(Vector3(10, 10, 0), 14);
    }

    // The point of the 1 m circle about the obstacle that faces me, turned
    // about the obstacle by degrees (counter-clockwise positive).
    static Vector3 Detour(const Vector3& me, const Vector3& obstacle, double degrees)
    {
        // The unit vector from the obstacle toward me, rotated by a and added to the obstacle,
        // gives a point on its 1 m circle; me and the obstacle must differ or length is zero.
        const double dx = me.x() - obstacle.x();
        const double dy = me.y() - obstacle.y();
        const double length = std::hypot(dx, dy);
        const double x = dx / length;
        const double y = dy / length;
        const double a = degrees * 3.141592653589793 / 180;
        return Vector3(obstacle.x() + x * std::cos(a) - y * std::sin(a),
                       obstacle.y() + x * std::sin(a) + y * std::cos(a), 0);
    }

    // Ignores z, so points at different heights compare by their ground positions only.
    static double PlaneDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }
};

TEST_F(WorldModelObstaclesTest, TeammateOnTheWayIsPassedAtOneMetre)
{
    Start();
    PlaceTeammate(3, Vector3(1.5, 0.3, 0), 1.0f);
    Vector3 target(4, 0, 0);
    Vector3 obstacle;
    // On success the call overwrites target with the detour point and fills obstacle with the
    // position it avoids.
    EXPECT_TRUE(model->GetPosForAvoidObstacleWhileHeadingTo(target, obstacle));
    ExpectVectorNear(obstacle, 1.5, 0.3, 0, 1e-9);
    // I stand within 0.5 of the line from the target through the teammate:
    // the point facing me (about (0.52, 0.10)) is turned 30 degrees clockwise.
    const Vector3 expected = Detour(Vector3(0, 0, 0), obstacle, -30);
    ExpectVectorNear(target, expected.x(), expected.y(), 0, 1e-4);
    // Whatever the turn, the detour point stays on the 1 m circle about the teammate.
    EXPECT_NEAR(PlaneDistance(target, obstacle), 1.0, 1e-5);
}

TEST_F(WorldModelObstaclesTest, WhatDoesNotCountAsAnObstacle)
{
    // Each case changes exactly one thing from the passing situation in the first test; each
    // change alone must make the search fail.
    const struct
    {
        const char* name;
        int myNumber;
        Vector3 teammate;
        float age;
        Vector3 target;
    } cases[] = {
        {"farther than 2 m", 5, Vector3(2.5, 0.3, 0), 1.0f, Vector3(4, 0, 0)},
        {"seen 2.5 s ago", 5, Vector3(1.5, 0.3, 0), 2.5f, Vector3(4, 0, 0)},
        {"my own number", 3, Vector3(1.5, 0.3, 0), 1.0f, Vector3(4, 0, 0)},
        {"beside the way", 5, Vector3(1.5, 0.6, 0), 1.0f, Vector3(4, 0, 0)},
        {"behind me", 5, Vector3(-1, 0, 0), 1.0f, Vector3(4, 0, 0)},
        {"target straight to the side", 5, Vector3(0, 1.5, 0), 1.0f, Vector3(0, 4, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.myNumber);
        PlaceTeammate(3, c.teammate, c.age);
        Vector3 target = c.target;
        Vector3 obstacle;
        EXPECT_FALSE(model->GetPosForAvoidObstacleWhileHeadingTo(target, obstacle));
        // A zero tolerance checks that a failed search leaves target exactly as given.
        ExpectVectorNear(target, c.target.x(), c.target.y(), 0, 0);
    }
}

TEST_F(WorldModelObstaclesTest, NearerBallIsTheObstacle)
{
    Start();
    PlaceTeammate(3, Vector3(1.5, 0.3, 0), 1.0f);
    // The ball, about 1.02 m away, is nearer than the teammate, about 1.53 m away, so the ball is
    // chosen.
    SetBall(Vector3(1.0, 0.2, 0), 1.02f);
    Vector3 target(4, 0, 0);
    Vector3 obstacle;
    EXPECT_TRUE(model->GetPosForAvoidObstacleWhileHeadingTo(target, obstacle));
    ExpectVectorNear(obstacle, 1.0, 0.2, 0, 1e-9);
    EXPECT_NEAR(PlaneDistance(target, obstacle), 1.0, 1e-5);
}

TEST_F(WorldModelObstaclesTest, BallMustLieStrictlyBetweenTeammatesMayStandAtTheEnds)
{
    Start();
    SetBall(Vector3(0, 0.2, 0), 0.2f);
    Vector3 target(4, 0, 0);
    Vector3 obstacle;
    // Here the ball lies at my end of the way, x = 0, which does not count.
    EXPECT_FALSE(model->GetPosForAvoidObstacleWhileHeadingTo(target, obstacle));

    PlaceTeammate(4, Vector3(1.5, 0.3, 0), 0);
    // Teammate 4 stands at the far end, x = 1.5, and is still taken, even with age 0; the ball is
    // still at my end and is not.
    target = Vector3(1.5, 0, 0);
    EXPECT_TRUE(model->GetPosForAvoidObstacleWhileHeadingTo(target, obstacle));
    ExpectVectorNear(obstacle, 1.5, 0.3, 0, 1e-9);
}

TEST_F(WorldModelObstaclesTest, DetourSideFollowsWhereObstacleAndTargetLie)
{
    Start();
    const struct
    {
        Vector3 target, obstacle;
        double turn;
    } cases[] = {
        {Vector3(4, -2, 0), Vector3(1.5, -0.3, 0), 30}, // obstacle left of the target, away from its line
        {Vector3(4, 2, 0), Vector3(1.5, 0.3, 0), -30},  // obstacle right of the target
        {Vector3(4, 2, 0), Vector3(1.5, -0.8, 0), -30}, // on opposite sides, obstacle to the right
        {Vector3(4, -2, 0), Vector3(1.5, 0.8, 0), 30},  // on opposite sides, obstacle to the left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << " " << c.obstacle);
        // Calls the detour step directly, without the search; the expected point is the one facing
        // me turned by the listed degrees.
        const Vector3 detour = model->GetAvoidObstaclePos(c.target, c.obstacle);
        const Vector3 expected = Detour(Vector3(0, 0, 0), c.obstacle, c.turn);
        ExpectVectorNear(detour, expected.x(), expected.y(), 0, 1e-4);
    }
}

TEST_F(WorldModelObstaclesTest, DetourPointIsAlwaysOneMetreFromTheObstacle)
{
    Start();
    // Ten obstacles 2 m out, from -180 to 153 degrees in 37-degree steps, each with a target 5 m
    // out and 0.3 rad further round.
    for (double angle = -180; angle < 180; angle += 37) {
        const double a = angle * 3.141592653589793 / 180;
        const Vector3 obstacle(2 * std::cos(a), 2 * std::sin(a), 0);
        const Vector3 target(5 * std::cos(a + 0.3), 5 * std::sin(a + 0.3), 0);
        EXPECT_NEAR(PlaneDistance(model->GetAvoidObstaclePos(target, obstacle), obstacle), 1.0, 1e-5) << angle;
    }
}

TEST_F(WorldModelObstaclesTest, PointBesideALine)
{
    Start();
    const double root2 = std::sqrt(2.0);
    // For side 1 and -1 each expected point lies d from p2, on the perpendicular to p1-p2 through
    // p2. Expected z is 0, even for the inputs at height 3.
    const struct
    {
        Vector3 p1, p2;
        double d;
        int side;
        double x, y;
    } cases[] = {
        {Vector3(0, 0, 0), Vector3(2, 2, 0), root2, 1, 1, 3},  {Vector3(0, 0, 0), Vector3(2, 2, 0), root2, -1, 3, 1},
        {Vector3(0, 0, 0), Vector3(2, 2, 0), root2, 0, 1, 3},  {Vector3(0, 0, 0), Vector3(0, 5, 0), 1, 1, -1, 5},
        {Vector3(0, 0, 0), Vector3(0, 5, 0), 1, -1, 1, 5},     {Vector3(0, 0, 0), Vector3(0, 5, 0), 1, 0, 0, 0},
        {Vector3(0, 0, 0), Vector3(5, 0, 0), 1, 1, 5, 1},      {Vector3(0, 0, 0), Vector3(5, 0, 0), 1, -1, 5, -1},
        {Vector3(0, 0, 0), Vector3(5, 0, 0), 1, 0, 0, 0},      {Vector3(4, 0, 3), Vector3(2, 2, 3), root2, 1, 3, 3},
        {Vector3(4, 0, 3), Vector3(2, 2, 3), root2, -1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p1 << " " << c.p2 << " side " << c.side);
        ExpectVectorNear(model->GetSkewPointAccordingTo(c.p1, c.p2, static_cast<float>(c.d), c.side), c.x, c.y, 0,
                         1e-5);
    }
}

TEST_F(WorldModelObstaclesTest, MirrorPointInALine)
{
    Start();
    // Each call mirrors the third point in the line through the first two and drops z. For
    // example, (1, 0, 5) mirrored in y = x gives (0, 1, 0).
    ExpectVectorNear(model->GetSymmetricPoint(Vector3(0, 0, 0), Vector3(1, 1, 0), Vector3(1, 0, 5)), 0, 1, 0, 1e-6);
    ExpectVectorNear(model->GetSymmetricPoint(Vector3(2, 0, 0), Vector3(2, 5, 0), Vector3(3, 1, 5)), 1, 1, 0, 1e-9);
    ExpectVectorNear(model->GetSymmetricPoint(Vector3(0, 2, 0), Vector3(5, 2, 0), Vector3(1, 3, 5)), 1, 1, 0, 1e-9);
    // The line through (0, 1) and (2, -1) is y = 1 - x; mirroring the origin in it gives (1, 1).
    ExpectVectorNear(model->GetSymmetricPoint(Vector3(0, 1, 0), Vector3(2, -1, 0), Vector3(0, 0, 0)), 1, 1, 0, 1e-6);
}

TEST_F(WorldModelObstaclesTest, BallOnASegment)
{
    Start();
    const struct
    {
        // The table shows a ball 0.4 m off the line counting as on it and 0.5 m not. Lying at an
        // end counts, but 0.1 m past it does not. The order of the two ends does not matter.
        Vector3 ball, a, b;
        bool on;
    } cases[] = {
        {Vector3(1, 0.4, 0), Vector3(0, 0, 0), Vector3(4, 0, 0), true},
        {Vector3(1, 0.5, 0), Vector3(0, 0, 0), Vector3(4, 0, 0), false},
        {Vector3(4, 0, 0), Vector3(0, 0, 0), Vector3(4, 0, 0), true},
        {Vector3(4.1, 0, 0), Vector3(0, 0, 0), Vector3(4, 0, 0), false},
        {Vector3(2, 2.3, 0), Vector3(4, 4, 0), Vector3(0, 0, 0), true},
        {Vector3(0, 1, 0), Vector3(0, 0, 0), Vector3(0, 4, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ball << " on " << c.a << " - " << c.b);
        SetBall(c.ball, 1);
        EXPECT_EQ(model->TheBallIsOnTheLineSegment(c.a, c.b), c.on);
    }
}
