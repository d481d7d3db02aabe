#include "BehaviorWorldFixture.h"

namespace {

const Vector3 kOwnGoal(-15, 0, 0);

TEST(SupportGeometry, PointTowardTheOwnGoalAtTheSupportRadius)
{
    const struct
    {
        Vector3 ball;
        float distance;
        double x;
        double y;
    } cases[] = {
        // 1.8 of the 5.83 to the goal centre: 0.309 of the way.
        {{-10, 3, 0}, 1.8f, -11.543, 2.074},
        // The goal centre 1.12 away, within 1.8: halfway.
        {{-14, 0.5, 0}, 1.8f, -14.5, 0.25},
        // Level with the goal centre in x: no slope is needed.
        {{-15, 3, 0}, 1.8f, -15, 1.2},
        {{-15, -4, 0}, 2.0f, -15, -2},
        {{-11.8, 0, 0}, 2.0f, -13.8, 0},
    };
    for (const auto& c : cases)
        ExpectNear(RerorodirBehavior::SupportPointTowardGoal(c.ball, kOwnGoal, c.distance), c.x, c.y, 0.002);
}

TEST(SupportGeometry, FootPointOnALineWithoutSlopes)
{
    const struct
    {
        Vector3 p;
        Vector3 a;
        Vector3 b;
        double x;
        double y;
    } cases[] = {
        {{0, 1, 0}, {0, 0, 0}, {2, 0, 0}, 0, 0},
        {{-14, 1, 0}, {-15, 3, 0}, {-15, 0, 0}, -15, 1},
        {{1, -1, 0}, {0, 0, 0}, {1, 1, 0}, 0, 0},
        {{2, 0, 0}, {0, 0, 0}, {1, 1, 0}, 1, 1},
        // Two equal points give no line: the first point answers.
        {{5, 5, 0}, {1, 2, 0}, {1, 2, 0}, 1, 2},
    };
    for (const auto& c : cases)
        ExpectNear(RerorodirBehavior::FootPointOnLine(c.p, c.a, c.b), c.x, c.y, 1e-9);
}

TEST(SupportGeometry, SideOfTheWayBetweenTwoPoints)
{
    // From the own goal toward a ball ahead of it, +y is the left.
    EXPECT_EQ(RerorodirBehavior::SideOfLine({-5, 2, 0}, kOwnGoal, {0, 0, 0}), 1);
    EXPECT_EQ(RerorodirBehavior::SideOfLine({-5, -2, 0}, kOwnGoal, {0, 0, 0}), -1);
    // A line along y: -x is the left of the way up.
    EXPECT_EQ(RerorodirBehavior::SideOfLine({-16, 1, 0}, kOwnGoal, {-15, 3, 0}), 1);
    EXPECT_EQ(RerorodirBehavior::SideOfLine({-14, 1, 0}, kOwnGoal, {-15, 3, 0}), -1);
}

} // namespace

namespace {

using OffensiveSupport = BehaviorWorldFixture;

TEST_F(OffensiveSupport, TargetBehindTheBallOrOnItsWayToTheOwnGoal)
{
    const struct
    {
        Vector3 ball;
        double x;
        double y;
        bool lineMode;
    } cases[] = {
        {{0, 0, 0}, -1.8, 0, false},
        {{-10, 3, 0}, -11.543, 2.074, true},
        {{-14, 0.5, 0}, -14.5, 0.25, true},
        // Near a touch line the way to the goal counts even in the opponent half.
        {{5, 9.5, 0}, 3.3741, 8.7277, true},
        {{5, -9.5, 0}, 3.3741, -8.7277, true},
        {{-10, -3, 0}, -11.543, -2.074, true},
        {{-7.4, 2, 0}, -9.2, 2, false},
    };
    for (const auto& c : cases) {
        SetBall(c.ball);
        bool lineMode = !c.lineMode;
        ExpectNear(behaviour->OffensiveSupportTarget(lineMode), c.x, c.y, 0.002);
        EXPECT_EQ(lineMode, c.lineMode) << c.ball;
    }
}

TEST_F(OffensiveSupport, SidePointTurnsThirtyDegreesTowardMySide)
{
    SetBall({0, 0, 0});
    // From (-3, 1) the nearer circle point is at (-0.949, 0.316); turned by +30.
    SetMe({-3, 1, 0}, 0);
    ExpectNear(behaviour->SupportSidePoint(), -0.980, -0.201, 0.002);
    SetMe({-3, 0, 0}, 0);
    ExpectNear(behaviour->SupportSidePoint(), -0.866, -0.5, 0.002);
    SetMe({-3, -1, 0}, 0);
    ExpectNear(behaviour->SupportSidePoint(), -0.980, 0.201, 0.002);
}

} // namespace
