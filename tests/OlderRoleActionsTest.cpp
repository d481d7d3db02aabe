#include "Constants.h"
#include "OlderActionFixture.h"
#include "ReadData.h"

#include <cmath>

namespace {

class OlderRoleActions : public OlderActionFixture
{
protected:
    void Place(const Vector3& me, float heading, const Vector3& ball, bool ballInView = true)
    {
        SetMe(me, heading);
        SetBall(ball, ballInView);
    }

    // A point `distance` away in the direction `bearing` from me (heading 0).
    static Vector3 Toward(const Vector3& me, float bearing, double distance)
    {
        const double radians = bearing * kPi / 180;
        return Vector3(me.x() + distance * std::cos(radians), me.y() + distance * std::sin(radians), 0);
    }
};

// ---- Side supporters ----------------------------------------------------------

TEST_F(OlderRoleActions, SideSupporterWalksBackwardOnlyToPointsFarRound)
{
    struct Case
    {
        float bearing; // of the first supporter's point (-2, 1.5) from me
        WalkDirection direction;
        float turnMagnitude;
        SpeedStrategy speed;
    };
    const Case cases[] = {
        {150.5f, WD_BACKWARD, 29.5f, SS_SPEED_UP},
        {100, WD_FORWARD, 100, SS_SLOW_DOWN},
        {-20, WD_FORWARD, 20, SS_SPEED_UP},
    };
    const Vector3 point(-2, 1.5, 0);
    for (const Case& c : cases) {
        // 6 from the point, so far from the ball that nothing is in the way.
        const Vector3 me = Toward(point, c.bearing + 180, 6);
        Place(me, 0, {0, 0, 0});
        behaviour->ViceVanguard_1_AdvanceAction();
        EXPECT_EQ(behaviour->walkDirection, c.direction) << c.bearing;
        EXPECT_NEAR(std::fabs(behaviour->turnAngle), c.turnMagnitude, 0.05) << c.bearing;
        EXPECT_EQ(behaviour->speedStrategy, c.speed) << c.bearing;
        EXPECT_EQ(behaviour->horizonMoveDirection, HMD_NONE);
    }
}

TEST_F(OlderRoleActions, SideSupporterAtItsPointFacesTheBall)
{
    Place({-2.1, 1.5, 0}, 0, {0, 0, 0});
    See(VO_BALL, 2.58f, 25);
    behaviour->ViceVanguard_1_AdvanceAction();
    EXPECT_EQ(behaviour->walkDirection, WD_FORWARD);
    EXPECT_EQ(behaviour->speedStrategy, SS_SLOW_DOWN);
    EXPECT_EQ(behaviour->horizonMoveDirection, HMD_NONE);
    EXPECT_NEAR(behaviour->turnAngle, 25, 1e-4);
}

TEST_F(OlderRoleActions, SideSupporterAheadOfTheBallPassesItOnItsOwnSide)
{
    // From (1, -0.3) the ball lies on the way to (-2, 1.5): the first
    // supporter heads for (0, -1.5) instead, 129.8 degrees round, backward.
    Place({1, -0.3, 0}, 0, {0, 0, 0});
    behaviour->ViceVanguard_1_AdvanceAction();
    EXPECT_EQ(behaviour->walkDirection, WD_BACKWARD);
    EXPECT_NEAR(std::fabs(behaviour->turnAngle), 180 - 129.806, 0.05);
}

TEST_F(OlderRoleActions, SideSupporterHeadFollowsTheBallOrScans)
{
    Place({-6, 0, 0}, 0, {0, 0, 0});
    See(VO_BALL, 6, 12);
    behaviour->ViceVanguard_3_AdvanceAction();
    EXPECT_NEAR(behaviour->headYawTarget, 12, 1e-4);
    Place({-6, 0, 0}, 0, {0, 0, 0}, false);
    behaviour->ViceVanguard_3_AdvanceAction();
    EXPECT_NEAR(behaviour->headYawTarget, 7, 1e-4); // the first scan step
}

// ---- Centre forward -------------------------------------------------------

TEST_F(OlderRoleActions, CentreForwardArrivesThreeMetresBehindTheBall)
{
    Place({-3.4, 0, 0}, 0, {0, 0, 0});
    See(VO_BALL, 3.4f, 4);
    behaviour->AdvanceCentreForwardAction();
    EXPECT_EQ(behaviour->walkDirection, WD_FORWARD);
    EXPECT_EQ(behaviour->speedStrategy, SS_SLOW_DOWN);
    EXPECT_NEAR(behaviour->turnAngle, 4, 1e-4);
}

TEST_F(OlderRoleActions, CentreForwardAheadOfTheBallGoesRoundIt)
{
    // 1.2 ahead of the ball: first to (0, -1.5), beside the ball on its side.
    Place({1.2, 0, 0}, 0, {0, 0, 0});
    behaviour->AdvanceCentreForwardAction();
    EXPECT_EQ(behaviour->walkDirection, WD_FORWARD);
    EXPECT_NEAR(behaviour->turnAngle, -128.66, 0.05);
    EXPECT_EQ(behaviour->speedStrategy, SS_SLOW_DOWN);
}

TEST_F(OlderRoleActions, CentreForwardTooNearTheBallBacksOffWithoutSideStep)
{
    // 0.9 from (-3, 0) and 2.5 from the ball, which lies 15.7 degrees right.
    Place({-2.4067, 0.6766, 0}, 0, {0, 0, 0});
    See(VO_BALL, 2.5f, -15.7f);
    behaviour->AdvanceCentreForwardAction();
    EXPECT_EQ(behaviour->walkDirection, WD_BACKWARD);
    EXPECT_NEAR(std::fabs(behaviour->turnAngle), 180 - 15.7, 0.05);
    EXPECT_EQ(behaviour->horizonMoveDirection, HMD_NONE);
}

// ---- Linebacker -------------------------------------------------------------

TEST_F(OlderRoleActions, LinebackerKeepsToTheWayFromGoalToBallAndOnTheField)
{
    struct Case
    {
        int number;
        Vector3 ball;
        double x;
        double y;
    };
    const Case cases[] = {
        {10, {-5, 0, 0}, -12, 0},   // 4 of 10 toward the ball, then a metre back
        {10, {-13, 0, 0}, -14, 0},  // ball nearer than the spot: half of 2
        {5, {-13, 0, 0}, -14.5, 0}, // -15.04 would be behind the goal line
        {10, {-15, 0, 0}, -15, 0},  // ball on the goal centre: no share of the way
    };
    for (const Case& c : cases) {
        Access::MyNumber(wm) = c.number;
        SetBall(c.ball);
        ExpectNear(behaviour->LinebackerTarget(), c.x, c.y, 0.01);
    }
}

TEST_F(OlderRoleActions, FallingLinebackerSendsAllStopOnly)
{
    // Still turning fast: falling, not yet lying.
    Access::AverageGYR(wm) = Vector3(200, 0, 0);
    behaviour->myRole = ROLE_LINEBACKER;
    behaviour->fallingDown = true;
    behaviour->fellDown = false;
    EXPECT_EQ(behaviour->LinebackerStrategy(), readData.AllStop());
    EXPECT_EQ(behaviour->decision, DM_FALLING);
}

TEST_F(OlderRoleActions, DispatchRunsTheLinebackerWithoutTalk)
{
    behaviour->roleFixed = true;
    behaviour->myRole = ROLE_LINEBACKER;
    behaviour->lastRole = ROLE_LINEBACKER;
    Access::MyNumber(wm) = 10;
    SetBall({-5, 0, 0});
    const std::string text = behaviour->Strategy();
    EXPECT_EQ(text.find("(say "), std::string::npos);
    if (behaviour->decision == DM_ROLE_ACTION) // the walk to the way from goal to ball
        EXPECT_EQ(behaviour->watchBallLostTimer.GetLimitTime(), 20);
    else
        EXPECT_TRUE(behaviour->decision == DM_STAND_UP || behaviour->decision == DM_FALLING);
}

// ---- Walking to a point with the head on the ball ---------------------------

TEST_F(OlderRoleActions, WalkToPointTurnsOrWalksBackward)
{
    struct Case
    {
        float bearing;
        WalkDirection direction;
        float turnMagnitude;
        SpeedStrategy speed;
    };
    const Case cases[] = {
        {175, WD_BACKWARD, 0, SS_SPEED_UP},  // 5 round from the back: no turn
        {170, WD_BACKWARD, 10, SS_SPEED_UP}, // 10 stays
        {-160, WD_BACKWARD, 20, SS_SPEED_UP},    {150.5f, WD_BACKWARD, 29.5f, SS_SPEED_UP},
        {29.9f, WD_FORWARD, 29.9f, SS_SPEED_UP}, {30.5f, WD_FORWARD, 30.5f, SS_SLOW_DOWN},
        {5, WD_FORWARD, 0, SS_SPEED_UP},
    };
    for (const Case& c : cases) {
        Place({0, 0, 0}, 0, {-20, 20, 0});
        behaviour->WalkToPosByWatchingBall(Toward({0, 0, 0}, c.bearing, 3));
        EXPECT_EQ(behaviour->walkDirection, c.direction) << c.bearing;
        EXPECT_NEAR(std::fabs(behaviour->turnAngle), c.turnMagnitude, 0.01) << c.bearing;
        EXPECT_EQ(behaviour->speedStrategy, c.speed) << c.bearing;
        EXPECT_EQ(behaviour->horizonMoveDirection, HMD_NONE);
    }
}

TEST_F(OlderRoleActions, WalkToPointNearTheTargetStopsFacingTheBall)
{
    Place({0, 0, 0}, 0, {2, 0, 0});
    See(VO_BALL, 2, 14);
    behaviour->WalkToPosByWatchingBall({0.4, 0, 0});
    EXPECT_EQ(behaviour->walkDirection, WD_FORWARD);
    EXPECT_EQ(behaviour->speedStrategy, SS_SLOW_DOWN);
    EXPECT_NEAR(behaviour->turnAngle, 14, 1e-4);
    EXPECT_EQ(behaviour->headYawTarget, 0);
}

TEST_F(OlderRoleActions, HeadFollowsTheStoredBallForTwentyCallsThenScans)
{
    const Vector3 target(5, 0, 0);
    Place({0, 0, 0}, 0, {3, 3, 0}, false);
    for (int call = 1; call <= 25; ++call) {
        // The stored ball stays fresh.
        Access::TimeStampMap(wm)[VO_BALL] = Access::CurrentServerTime(wm);
        behaviour->WalkToPosByWatchingBall(target);
        if (call <= 20)
            EXPECT_NEAR(behaviour->headYawTarget, 45, 0.01) << call;
        else
            EXPECT_NE(std::fabs(behaviour->headYawTarget - 45) < 0.01, true) << call << " scans";
    }
    // One call with the ball in view restarts the count.
    See(VO_BALL, 4.24f, 45);
    behaviour->WalkToPosByWatchingBall(target);
    messageParser.visionSenseMap.erase(VO_BALL);
    Access::TimeStampMap(wm)[VO_BALL] = Access::CurrentServerTime(wm);
    behaviour->WalkToPosByWatchingBall(target);
    EXPECT_NEAR(behaviour->headYawTarget, 45, 0.01);
}

// ---- Return walks -----------------------------------------------------------

TEST_F(OlderRoleActions, CoveringTheGoalIsLeftToAgentsBehindTheOthers)
{
    // Nearest to the ball (no teammate seen), or the ball out of view: the
    // request stays as it was.
    for (bool ballInView : {true, false}) {
        Place({-8, 2, 0}, 0, {-3, 0, 0}, ballInView);
        behaviour->walkDirection = WD_BACKWARD;
        behaviour->turnAngle = 77;
        behaviour->horizonMoveDirection = HMD_LEFT_SMALL;
        behaviour->WalkToGoalForDefending();
        EXPECT_EQ(behaviour->walkDirection, WD_BACKWARD) << ballInView;
        EXPECT_EQ(behaviour->turnAngle, 77) << ballInView;
        EXPECT_EQ(behaviour->horizonMoveDirection, HMD_LEFT_SMALL) << ballInView;
    }
}

TEST_F(OlderRoleActions, CentreForwardLevelWithItsPositionTurnsStraightToIt)
{
    // On x = -7.5, 2 to the left of it: the position lies straight to the
    // right, a turn of -90 from heading 0 (+90 would face away from it).
    Access::CanDoLocalizationDirectly(wm) = true;
    Place({-7.5, 2, 0}, 0, {0, 0, 0});
    See(VO_G1L, 8, 170);
    behaviour->CentreForwardBackToPositionSolution();
    EXPECT_NEAR(behaviour->turnAngle, -90, 1e-3);
    EXPECT_EQ(behaviour->walkDirection, WD_FORWARD);
    EXPECT_FALSE(behaviour->atDefendingPos);

    Place({-5, 0, 0}, 170, {0, 0, 0});
    behaviour->CentreForwardBackToPositionSolution();
    EXPECT_NEAR(behaviour->turnAngle, 10, 1e-3); // 180 - 170, wrapped once
}

TEST_F(OlderRoleActions, CentreForwardHoldsItsPositionWithoutTheOwnGoalInView)
{
    Access::CanDoLocalizationDirectly(wm) = true;
    Place({-7.45, 0.1, 0}, 5, {0, 0, 0});
    behaviour->CentreForwardBackToPositionSolution();
    EXPECT_TRUE(behaviour->atDefendingPos);
    EXPECT_EQ(behaviour->walkDirection, WD_FORWARD);
    EXPECT_EQ(behaviour->speedStrategy, SS_SLOW_DOWN);
    EXPECT_EQ(behaviour->turnAngle, 0);
    EXPECT_EQ(behaviour->horizonMoveDirection, HMD_NONE);

    Access::CanDoLocalizationDirectly(wm) = false;
    behaviour->CentreForwardBackToPositionSolution();
    EXPECT_EQ(behaviour->turnAngle, 30); // turns until the own goal shows
}

TEST_F(OlderRoleActions, LinebackerWithoutItsPostInViewKeepsTurningItsWay)
{
    struct Case
    {
        float previousTurn;
        float turn;
    };
    const Case cases[] = {{5, 30}, {0, -30}, {-12, -30}};
    Access::MyNumber(wm) = 10;
    for (const Case& c : cases) {
        behaviour->linebackerToGoalPost = true;
        behaviour->turnAngle = c.previousTurn;
        behaviour->LinebackerBackToPositionSolution();
        EXPECT_EQ(behaviour->turnAngle, c.turn) << c.previousTurn;
        EXPECT_EQ(behaviour->speedStrategy, SS_SLOW_DOWN);
        EXPECT_FALSE(behaviour->atDefendingPos);
    }
}

TEST_F(OlderRoleActions, LinebackerLocalisedAtItsSpotHasArrived)
{
    Access::MyNumber(wm) = 10; // spot (-11, 0)
    Access::CanDoLocalizationDirectly(wm) = true;
    behaviour->linebackerToGoalPost = false;
    Place({-11.2, 0.3, 0}, 0, {0, 0, 0});
    See(VO_G1R, 26, 5);
    See(VO_G2R, 26, -5);
    behaviour->LinebackerBackToPositionSolution();
    EXPECT_TRUE(behaviour->atDefendingPos);
    EXPECT_EQ(behaviour->walkDirection, WD_FORWARD);
    EXPECT_EQ(behaviour->speedStrategy, SS_SLOW_DOWN);
    EXPECT_EQ(behaviour->horizonMoveDirection, HMD_NONE);
}

} // namespace
