#include "BallHandlingFixture.h"
#include "ReadData.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using BallHandlingTest = BallHandlingFixture;

// The ball neither in view nor placed within the last second: the dribble's
// request (the brake, as the ball is out of view) stands for the timer's 20
// cycles, then the walk slows down and the head scans until the ball is back.
TEST_F(BallHandlingTest, LostBallStopsTheDribbleAfterTwentyCycles)
{
    SetBall(Vector3(2, 2, 0), false);
    BallPlacedAgo(5);
    for (int cycle = 1; cycle <= 20; ++cycle) {
        behaviour->DriveBallToGoal();
        ASSERT_EQ(behaviour->speedStrategy, SS_BRAKE) << "cycle " << cycle;
    }
    for (int cycle = 21; cycle <= 23; ++cycle) {
        behaviour->DriveBallToGoal();
        EXPECT_EQ(behaviour->speedStrategy, SS_SLOW_DOWN) << "cycle " << cycle;
        EXPECT_EQ(behaviour->turnAngle, 0) << "cycle " << cycle;
        EXPECT_EQ(behaviour->horizonMoveDirection, HMD_NONE) << "cycle " << cycle;
        // The head scans: each step 7 degrees left of the measured head at 0.
        EXPECT_EQ(behaviour->headYawTarget, 7.0f) << "cycle " << cycle;
    }

    // Placed again: the head turns to the ball, at 45 degrees, and the count
    // starts afresh.
    BallPlacedAgo(0.5f);
    behaviour->DriveBallToGoal();
    EXPECT_EQ(behaviour->speedStrategy, SS_BRAKE);
    EXPECT_NEAR(behaviour->headYawTarget, 45, 1e-3);
    BallPlacedAgo(5);
    for (int cycle = 1; cycle <= 20; ++cycle) {
        behaviour->DriveBallToGoal();
        ASSERT_EQ(behaviour->speedStrategy, SS_BRAKE) << "cycle " << cycle << " after the ball came back";
    }
}

// At the own kick-off the side of the pass is the sign of kickOffPassSide:
// above 0 the right foot passes to the left, otherwise the left foot to the
// right. At 0.5 with the ball in the foot's window the pass is declared.
TEST_F(BallHandlingTest, OwnKickOffPreparesThePassOfTheChosenSide)
{
    struct Case
    {
        TPlayMode mode;
        float side;
        float bearing;
        bool prepared;
        DecisionMotion kick;
    };
    const std::vector<Case> cases = {
        {PM_KICK_OFF_OUR, 40, 10, true, DM_PASS_LEFT_BY_RIGHT_FOOT},
        {PM_KICK_OFF_OUR, -40, -8, true, DM_PASS_RIGHT_BY_LEFT_FOOT},
        {PM_KICK_OFF_OUR, 0, -8, true, DM_PASS_RIGHT_BY_LEFT_FOOT}, // 0 is not above 0
        {PM_KICK_OFF_OUR, 40, -8, false, DM_IDLE},                  // the ball outside the right foot's window
        {PM_PLAY_ON, 40, 10, false, DM_IDLE},                       // no pass outside the kick-off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", side " << c.side << ", bearing " << c.bearing);
        RerorodirBehavior fresh;
        fresh.newKickOffSide = false;
        fresh.kickOffPassSide = c.side;
        Access::CurrentGameMode(wm) = c.mode;
        SeeBall(0.5f, c.bearing);
        const std::string text = fresh.HandleBall();
        EXPECT_EQ(fresh.passPrepared, c.prepared);
        EXPECT_EQ(fresh.passMotion, c.kick);
        EXPECT_EQ(fresh.kickOffPassSide, c.side);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find("nan"), std::string::npos);
    }
}

// A side step toward the goal that the dribble started in an earlier cycle is
// carried through the whole ball-handling cycle, to either side: nothing ahead
// of the dribble may clear the walk request, or the agent would brake at the
// ball without stepping and never line up with the goal. Once both posts are
// on opposite sides of the view the step ends.
TEST_F(BallHandlingTest, HandlingKeepsTheRunningSideStepUntilTheGoalMouthIsAhead)
{
    struct Case
    {
        TTeamIndex team;
        HorizonMoveDirection step;
        VisionObject postInView;
        float postBearing;
        VisionObject otherPost;
        float otherBearing;
    };
    const std::vector<Case> cases = {
        {TI_LEFT, HMD_LEFT, VO_G1R, 10, VO_G2R, -5},
        {TI_LEFT, HMD_RIGHT, VO_G2R, -10, VO_G1R, 5},
        {TI_RIGHT, HMD_LEFT, VO_G2L, 10, VO_G1L, -5},
        {TI_RIGHT, HMD_RIGHT, VO_G1L, -10, VO_G2L, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "team " << c.team << ", step " << c.step);
        RerorodirBehavior fresh;
        Access::MyTeamIndex(wm) = c.team;
        SeeNothing();
        SeeBall(0.4f, 0); // midfield, no opponent near: the heading is not acceptable
        See(c.postInView, 15, c.postBearing);
        fresh.HandleBall(); // the first walk cycle starts the gait and clears the walk state
        fresh.dribbleAdjusting = true;
        fresh.dribbleAdjustingToGoal = true;
        fresh.horizonMoveDirection = c.step;
        for (int cycle = 1; cycle <= 3; ++cycle) {
            const std::string text = fresh.HandleBall();
            EXPECT_EQ(fresh.horizonMoveDirection, c.step) << "cycle " << cycle;
            EXPECT_EQ(fresh.speedStrategy, SS_BRAKE) << "cycle " << cycle;
            EXPECT_EQ(fresh.walkDirection, WD_FORWARD) << "cycle " << cycle;
            EXPECT_TRUE(fresh.dribbleAdjusting) << "cycle " << cycle;
            EXPECT_EQ(text.find("nan"), std::string::npos);
        }
        See(c.otherPost, 15, c.otherBearing);
        fresh.HandleBall();
        EXPECT_EQ(fresh.horizonMoveDirection, HMD_NONE);
        EXPECT_FALSE(fresh.dribbleAdjusting);
    }
}

TEST_F(BallHandlingTest, KickOffSideIsDrawnOncePerKick)
{
    Access::CurrentGameMode(wm) = PM_KICK_OFF_OUR;
    SeeBall(2.0f, 0);
    behaviour->HandleBall();
    EXPECT_FALSE(behaviour->newKickOffSide);
    const float side = behaviour->kickOffPassSide;
    EXPECT_EQ(std::fabs(side), 40);
    for (int cycle = 0; cycle < 5; ++cycle) {
        behaviour->HandleBall();
        EXPECT_EQ(behaviour->kickOffPassSide, side);
    }
}

// Draws in quick succession (all within one second) are independent: some
// flip the side and some keep it. A generator seeded from the clock at every
// draw would give one outcome throughout.
TEST_F(BallHandlingTest, KickOffSideDrawsDifferWithinOneSecond)
{
    Access::CurrentGameMode(wm) = PM_KICK_OFF_OUR;
    SeeBall(2.0f, 0);
    int flips = 0;
    const int draws = 200;
    for (int draw = 0; draw < draws; ++draw) {
        behaviour->newKickOffSide = true;
        const float before = behaviour->kickOffPassSide;
        behaviour->HandleBall();
        flips += behaviour->kickOffPassSide != before ? 1 : 0;
    }
    EXPECT_GT(flips, 0);
    EXPECT_LT(flips, draws);
}

// The ball seen 2 m away at 60 degrees: the dribble turns 60 and brakes
// (beyond the tolerance of 40). The ball handler runs for the vanguard, the
// attacker, no role and any role value without a strategy of its own. (The
// first walk cycle starts the gait from its defaults; the second carries the
// request.)
TEST_F(BallHandlingTest, BallHandlerRunsForItsRoles)
{
    for (int role : {0, 7, 17, 18}) {
        SCOPED_TRACE(role);
        RerorodirBehavior fresh;
        fresh.roleFixed = true;
        fresh.myRole = static_cast<Role>(role);
        SeeBall(2.0f, 60);
        fresh.Strategy();
        const std::string text = fresh.Strategy();
        EXPECT_NEAR(fresh.turnAngle, 60, 1e-4);
        EXPECT_EQ(fresh.speedStrategy, SS_BRAKE);
        EXPECT_NE(text.find("(he1 "), std::string::npos);
        EXPECT_EQ(text.find("nan"), std::string::npos);
    }
}

TEST_F(BallHandlingTest, DecisionChoosesTheCyclesAction)
{
    SeeBall(2.0f, 60);
    behaviour->myRole = ROLE_VANGUARD;

    // A prepared kick of a kind no skill plays, with the walk at rest: no
    // joint text at all.
    ASSERT_TRUE(naowalk.SpeedIsNearlyZero());
    behaviour->passPrepared = true;
    behaviour->passMotion = DM_IDLE;
    std::string text = behaviour->VanguardStrategy();
    EXPECT_EQ(behaviour->decision, DM_KICK);
    EXPECT_EQ(text.find("(he1 "), std::string::npos);
    EXPECT_TRUE(text.empty() || text.rfind("(say ", 0) == 0) << text;
    behaviour->passPrepared = false;

    // Falling, the body still turning: all joints relaxed, then the say text.
    behaviour->fallingDown = true;
    Access::AverageGYR(wm) = Vector3(100, 0, 0);
    text = behaviour->VanguardStrategy();
    EXPECT_EQ(behaviour->decision, DM_FALLING);
    EXPECT_EQ(text.rfind(readData.AllStop(), 0), 0u);
    behaviour->fallingDown = false;
    Access::AverageGYR(wm) = Vector3(0, 0, 0);

    // Otherwise the ball is handled: the dribble's walk.
    behaviour->VanguardStrategy();
    text = behaviour->VanguardStrategy();
    EXPECT_EQ(behaviour->decision, DM_HANDLE_BALL);
    EXPECT_NEAR(behaviour->turnAngle, 60, 1e-4);
    EXPECT_NE(text.find("(he1 "), std::string::npos);
}

} // namespace
