#include "BallHandlingFixture.h"

#include <vector>

namespace {

using KickOffPassTest = BallHandlingFixture;

struct PassCase
{
    const char* what;
    DecisionMotion kick;
    float distance;
    float bearing;    // ball bearing
    float turnToBall; // the turn that faces the ball's position
    SpeedStrategy speed;
    float turn;
    HorizonMoveDirection step;
    TurnDirection turnDirection;
    bool prepared;
};

TEST_F(KickOffPassTest, ApproachStepsAndDeclaresThePass)
{
    const DecisionMotion left = DM_PASS_LEFT_BY_RIGHT_FOOT;
    const DecisionMotion right = DM_PASS_RIGHT_BY_LEFT_FOOT;
    const std::vector<PassCase> cases = {
        // Distance bands: cruise beyond 1.0, slow to 0.51, brake within; the
        // foot offset applies within 0.55, the pass only within 0.51.
        {"far", left, 1.5f, 10, 0, SS_CRUISE_MEDIUM, 10, HMD_NONE, TD_LEFT, false},
        {"one metre", left, 1.0f, 10, 0, SS_CRUISE_SLOW, 10, HMD_NONE, TD_LEFT, false},
        {"0.6: outside the close zone", left, 0.6f, 10, 20, SS_CRUISE_SLOW, 10, HMD_NONE, TD_LEFT, false},
        {"0.52: aligned, not declared", left, 0.52f, 10, 10, SS_CRUISE_SLOW, 4, HMD_NONE, TD_NONE, false},
        {"0.51: declared left", left, 0.51f, 10, 10, SS_BRAKE, 4, HMD_NONE, TD_NONE, true},
        {"0.51: declared right", right, 0.51f, -8, -8.5f, SS_BRAKE, 0, HMD_NONE, TD_NONE, true},
        // The left pass's window 6..14.
        {"left 5.9", left, 0.4f, 10, 5.9f, SS_BRAKE, 4, HMD_RIGHT_SMALL, TD_NONE, false},
        {"left 6.0", left, 0.4f, 10, 6.0f, SS_BRAKE, 4, HMD_NONE, TD_NONE, true},
        {"left 14.0", left, 0.4f, 10, 14.0f, SS_BRAKE, 4, HMD_NONE, TD_NONE, true},
        {"left 14.1", left, 0.4f, 10, 14.1f, SS_BRAKE, 4, HMD_LEFT_SMALL, TD_NONE, false},
        // The right pass's window -12..-4, split at -8.
        {"right -12.5", right, 0.4f, -8, -12.5f, SS_BRAKE, 0, HMD_RIGHT_SMALL, TD_NONE, false},
        {"right -8.5", right, 0.4f, -8, -8.5f, SS_BRAKE, 0, HMD_NONE, TD_NONE, true},
        {"right -3.5", right, 0.4f, -8, -3.5f, SS_BRAKE, 0, HMD_LEFT_SMALL, TD_NONE, false},
        // A wide turn slows the walk down; the turn direction follows the turn.
        {"bearing 30 at 0.4", left, 0.4f, 30, 10, SS_SLOW_DOWN, 24, HMD_NONE, TD_LEFT, true},
        {"bearing -25 far", right, 1.5f, -25, 0, SS_SLOW_DOWN, -25, HMD_NONE, TD_RIGHT, false},
        {"right pass, bearing 0 at 0.4", right, 0.4f, 0, -8, SS_BRAKE, 8, HMD_NONE, TD_LEFT, true},
    };
    SetMe(Vector3(-0.5, 0, 0.5), 0);
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.what);
        RerorodirBehavior fresh;
        SeeBall(c.distance, c.bearing);
        fresh.PreparePassBall(c.kick, c.turnToBall);
        EXPECT_EQ(fresh.speedStrategy, c.speed);
        EXPECT_EQ(fresh.walkDirection, WD_FORWARD);
        EXPECT_NEAR(fresh.turnAngle, c.turn, 1e-4);
        EXPECT_EQ(fresh.horizonMoveDirection, c.step);
        EXPECT_EQ(fresh.turnDirection, c.turnDirection);
        EXPECT_EQ(fresh.passPrepared, c.prepared);
        EXPECT_EQ(fresh.passMotion, c.prepared ? c.kick : DM_IDLE);
    }
}

TEST_F(KickOffPassTest, DeclaredPassStaysDeclaredWhileTheApproachGoesOn)
{
    SeeBall(0.5f, 10);
    behaviour->PreparePassBall(DM_PASS_LEFT_BY_RIGHT_FOOT, 10);
    ASSERT_TRUE(behaviour->passPrepared);
    SeeBall(0.8f, 40); // the ball rolled away
    behaviour->PreparePassBall(DM_PASS_LEFT_BY_RIGHT_FOOT, 40);
    EXPECT_TRUE(behaviour->passPrepared);
    EXPECT_EQ(behaviour->passMotion, DM_PASS_LEFT_BY_RIGHT_FOOT);
    EXPECT_EQ(behaviour->speedStrategy, SS_SLOW_DOWN);
}

// The foot's window is judged on the turn toward the ball's position, the turn
// of the walk on the ball's bearing: here the ball lies at 20 degrees while its
// last sighting says 10.
TEST_F(KickOffPassTest, WindowIsJudgedOnTheBallsPosition)
{
    SeeBall(0.4f, 20);
    See(VO_BALL, 0.4f, 10);
    behaviour->PreparePassBallToLeftByRightFoot();
    EXPECT_NEAR(behaviour->turnAngle, 4, 1e-4);
    EXPECT_EQ(behaviour->horizonMoveDirection, HMD_LEFT_SMALL);
    EXPECT_FALSE(behaviour->passPrepared);

    behaviour->PreparePassBallToRightByLeftFoot();
    EXPECT_NEAR(behaviour->turnAngle, 18, 1e-4);
    EXPECT_EQ(behaviour->horizonMoveDirection, HMD_LEFT_SMALL);
    EXPECT_FALSE(behaviour->passPrepared);

    // The ball's position inside each foot's window, its sighting outside:
    // both passes are declared.
    struct Case
    {
        float position;
        float sighting;
        DecisionMotion kick;
    };
    const Case cases[] = {{10, 2, DM_PASS_LEFT_BY_RIGHT_FOOT}, {-10, -2, DM_PASS_RIGHT_BY_LEFT_FOOT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kick);
        RerorodirBehavior fresh;
        SeeBall(0.4f, c.position);
        See(VO_BALL, 0.4f, c.sighting);
        if (c.kick == DM_PASS_LEFT_BY_RIGHT_FOOT)
            fresh.PreparePassBallToLeftByRightFoot();
        else
            fresh.PreparePassBallToRightByLeftFoot();
        EXPECT_EQ(fresh.horizonMoveDirection, HMD_NONE);
        EXPECT_TRUE(fresh.passPrepared);
        EXPECT_EQ(fresh.passMotion, c.kick);
    }
}

} // namespace
