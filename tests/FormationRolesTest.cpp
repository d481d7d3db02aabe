#include "BehaviorWorldFixture.h"
#include "Formation.h"
#include "JointCommandText.h"
#include "ReadData.h"

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The joint part of a strategy's text, without the say command that may follow.
std::string JointPart(const std::string& text) { return text.substr(0, text.find("(say ")); }

// Past the first walk, whose initialisation would undo the request.
class SupportMovement : public BehaviorWorldFixture
{
protected:
    void SetUp() override
    {
        BehaviorWorldFixture::SetUp();
        behaviour->NaoWalk();
    }

    void Place(const Vector3& me, float heading, const Vector3& ball, bool ballInView = true)
    {
        SetMe(me, heading);
        SetBall(ball, ballInView);
    }

    void ExpectRequest(WalkDirection direction, float turn, SpeedStrategy speed, HorizonMoveDirection side)
    {
        EXPECT_EQ(behaviour->walkDirection, direction);
        EXPECT_NEAR(behaviour->turnAngle, turn, 0.05);
        EXPECT_EQ(behaviour->speedStrategy, speed);
        EXPECT_EQ(behaviour->horizonMoveDirection, side);
    }
};

TEST_F(SupportMovement, ArrivedItStepsInPlaceFacingTheBall)
{
    Place({-1.8, 0.1, 0}, 20, {0, 0, 0});
    behaviour->ViceVanguard_2_AdvanceAction();
    ExpectRequest(WD_FORWARD, wm.GetMyAngleToBall(), SS_SLOW_DOWN, HMD_NONE);
    EXPECT_EQ(behaviour->headYawTarget, 0);

    Place({-1.8, 0.1, 0}, 20, {0, 0, 0}, false);
    behaviour->ViceVanguard_2_AdvanceAction();
    EXPECT_EQ(behaviour->speedStrategy, SS_SLOW_DOWN);
    EXPECT_NEAR(behaviour->headYawTarget, 7, 0.01);
}

TEST_F(SupportMovement, TooCloseToTheBallItBacksOffWithoutSideStep)
{
    // 0.9 from the support point (-1.8, 0) and 1.2 from the ball, which is 20
    // degrees to the left.
    Place({-1.075, 0.5333, 0}, -46.39f, {0, 0, 0});
    behaviour->ViceVanguard_2_AdvanceAction();
    ExpectRequest(WD_BACKWARD, RerorodirBehavior::BackwardTurnAngle(20), SS_SPEED_UP, HMD_NONE);

    // Out of view the ball is searched for, walking forward slowly.
    Place({-1.075, 0.5333, 0}, -46.39f, {0, 0, 0}, false);
    behaviour->ViceVanguard_2_AdvanceAction();
    EXPECT_EQ(behaviour->walkDirection, WD_FORWARD);
    EXPECT_EQ(behaviour->speedStrategy, SS_SLOW_DOWN);
    EXPECT_EQ(behaviour->horizonMoveDirection, HMD_NONE);
}

TEST_F(SupportMovement, NearTheSupportPointItSideStepsTowardIt)
{
    // 0.57 from (-3.8, 0), 2.24 from the ball: on, with a step to the right.
    Place({-4.2, 0.4, 0}, 0, {-2, 0, 0});
    behaviour->ViceVanguard_2_AdvanceAction();
    ExpectRequest(WD_FORWARD, wm.GetMyAngleToBall(), SS_SPEED_UP, HMD_RIGHT);
}

TEST_F(SupportMovement, NearItsPointOnTheWayToTheGoalItSideStepsOntoThatWay)
{
    // The ball in the own quarter: the support point lies on the line from the
    // ball to the own goal centre. 0.6 from that point, at the support radius
    // from the ball and 0.6 off the line, the agent steps toward the line: to
    // its right (-y) from above it, to its left from below; the ball on the -y
    // side mirrors it.
    struct Case
    {
        Vector3 me;
        Vector3 ball;
        HorizonMoveDirection step;
    };
    const Case cases[] = {
        {{-11.8, 2.6, 0}, {-10, 3, 0}, HMD_RIGHT},
        {{-11.3, 1.5, 0}, {-10, 3, 0}, HMD_LEFT},
        {{-11.8, -2.6, 0}, {-10, -3, 0}, HMD_LEFT},
        {{-11.3, -1.5, 0}, {-10, -3, 0}, HMD_RIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.me);
        Place(c.me, 0, c.ball);
        behaviour->ViceVanguard_2_AdvanceAction();
        ExpectRequest(WD_FORWARD, wm.GetMyAngleToBall(), SS_SLOW_DOWN, c.step);
    }
}

TEST_F(SupportMovement, SlowsDownNearTheBallAtTheOpponentsSetPiece)
{
    Place({-4.2, 0.4, 0}, 0, {-2, 0, 0});
    const struct
    {
        TPlayMode mode;
        float toBall;
        SpeedStrategy speed;
    } cases[] = {
        {PM_FREE_KICK_OPP, 2.2f, SS_SLOW_DOWN}, {PM_PLAY_ON, 2.2f, SS_SPEED_UP},
        {PM_FREE_KICK_OPP, 2.5f, SS_SPEED_UP},  {PM_FREE_KICK_OPP, 1.45f, SS_SPEED_UP},
        {PM_KICK_IN_OPP, 2.0f, SS_SLOW_DOWN},
    };
    for (const auto& c : cases) {
        Access::CurrentGameMode(wm) = c.mode;
        Access::MyDistanceToBall(wm) = c.toBall;
        behaviour->ViceVanguard_2_AdvanceAction();
        EXPECT_EQ(behaviour->speedStrategy, c.speed) << c.mode << " " << c.toBall;
    }
}

TEST_F(SupportMovement, AheadOfTheBallItPassesItOnItsOwnSide)
{
    // 2.0 from the ball, ahead of it: the way leads to (0, 1), behind me; on
    // the -y side to (0, -1).
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        Place({1, 1.732 * side, 0}, 0, {0, 0, 0});
        behaviour->ViceVanguard_2_AdvanceAction();
        ExpectRequest(WD_BACKWARD, RerorodirBehavior::BackwardTurnAngle(-143.8f * side), SS_SLOW_DOWN, HMD_NONE);
    }
}

TEST_F(SupportMovement, AheadOfItsFootPointItStepsRoundTheBall)
{
    // The ball in the own quarter: my foot point on the ball-goal line lies
    // ahead of the ball, so the way leads to (-9.49, 2.14), 1.0 off the line.
    Place({-8, 3.5, 0}, 180, {-10, 3, 0});
    behaviour->ViceVanguard_2_AdvanceAction();
    ExpectRequest(WD_FORWARD, 42.4f, SS_SLOW_DOWN, HMD_NONE);
}

// Ahead of the ball for most of the last cycles and beside it by less than 1.2
// in y, on either side, the agent turns toward the side point on its side of
// the ball; farther aside it takes the way round the ball.
TEST_F(SupportMovement, BallBehindAndCloseAsideItTurnsToTheSidePoint)
{
    const Vector3 ball(0, 0, 0);
    SetMe({1, 0, 0}, 180);
    SetBall(ball);
    for (int cycle = 0; cycle < 50; ++cycle)
        wm.UpdateBallXPosLessThanMineArray();
    ASSERT_TRUE(wm.IsBallXPosLessThanMine());

    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        // The side point (0.551, 0.834) lies 36.7 degrees to the right of
        // facing -x from (1, 0.5).
        Place({1, 0.5 * side, 0}, 180, ball);
        behaviour->ViceVanguard_2_AdvanceAction();
        ExpectRequest(WD_FORWARD, -36.69f * side, SS_SPEED_UP, HMD_NONE);

        Place({1, 1.732 * side, 0}, 0, ball);
        behaviour->ViceVanguard_2_AdvanceAction();
        EXPECT_EQ(behaviour->walkDirection, WD_BACKWARD);
    }
}

TEST_F(SupportMovement, BehindTheBallItWalksStraightToTheSupportPoint)
{
    Place({-5, 3, 0}, 0, {0, 0, 0});
    behaviour->ViceVanguard_2_AdvanceAction();
    ExpectRequest(WD_FORWARD, -43.15f, SS_SLOW_DOWN, HMD_NONE);
}

// Whatever way the supporter walks, a ball out of view starts the head scan
// (its first step turns the head 7 degrees left of the measured 0), and a ball
// in view never does: near its point the head looks ahead, elsewhere it stays
// where the ball had it.
TEST_F(SupportMovement, HeadScansOnlyWhileTheBallIsOutOfViewInEveryPhase)
{
    struct Case
    {
        const char* what;
        Vector3 me;
        float heading;
        Vector3 ball;
        bool ballBehind;
        float headInView;
    };
    const float kept = 33; // where the head was
    const Case cases[] = {
        {"near its point", {-4.2, 0.4, 0}, 0, {-2, 0, 0}, false, 0},
        {"far from its point", {-5, 3, 0}, 0, {0, 0, 0}, false, kept},
        {"round the ball behind it", {1, 0.5, 0}, 180, {0, 0, 0}, true, kept},
    };
    auto ballBehindMe = [](bool behind) {
        const Vector3 ball = wm.GetBallCoordinate();
        Access::BallCoordinate(wm) = wm.GetMyCoordinate() + Vector3(behind ? -1 : 1, 0, 0);
        for (int i = 0; i < WorldModel::ballXHistorySize; ++i)
            wm.UpdateBallXPosLessThanMineArray();
        Access::BallCoordinate(wm) = ball;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool inView : {true, false}) {
            Place(c.me, c.heading, c.ball, inView);
            ballBehindMe(c.ballBehind);
            behaviour->headYawTarget = kept;
            behaviour->ViceVanguard_2_AdvanceAction();
            EXPECT_NEAR(behaviour->headYawTarget, inView ? c.headInView : 7.0f, 0.01) << "in view " << inView;
        }
    }
    ballBehindMe(false);
}

TEST_F(SupportMovement, ABallLevelWithTheGoalCentreGivesAFiniteWalk)
{
    for (const Vector3& me : {Vector3(-14, 2, 0), Vector3(-16, 4, 0), Vector3(-15, 5, 0)}) {
        Place(me, 0, {-15, 3, 0});
        const std::string text = behaviour->ViceVanguard_2_AdvanceAction();
        EXPECT_TRUE(std::isfinite(behaviour->turnAngle)) << me;
        EXPECT_EQ(text.find("nan"), std::string::npos) << me;
    }
}

class FormationRoles : public BehaviorWorldFixture
{
protected:
    void SetUp() override
    {
        BehaviorWorldFixture::SetUp();
        SetMe({-5, 0, 0}, 0);
        SetBall({3, 4, 0});
        behaviour->NaoWalk();
        twin.NaoWalk();
    }

    void ExpectSameRequest()
    {
        EXPECT_EQ(behaviour->walkDirection, twin.walkDirection);
        EXPECT_EQ(behaviour->turnAngle, twin.turnAngle);
        EXPECT_EQ(behaviour->speedStrategy, twin.speedStrategy);
        EXPECT_EQ(behaviour->avoidObstacleMode, twin.avoidObstacleMode);
    }

    // A second behaviour object that runs the action by itself.
    std::unique_ptr<RerorodirBehavior> twinObject = std::make_unique<RerorodirBehavior>();
    RerorodirBehavior& twin = *twinObject;
};

TEST_F(FormationRoles, WalkingRolesWalkToTheirFormationPosition)
{
    using Strategy = std::function<std::string(RerorodirBehavior&)>;
    const struct
    {
        Role role;
        Strategy strategy;
    } roles[] = {
        {ROLE_LEFT_ATTACKER, &RerorodirBehavior::LeftAttackerStrategy},
        {ROLE_RIGHT_ATTACKER, &RerorodirBehavior::RightAttackerStrategy},
        {ROLE_LEFT_SIDE_MIDFIELDER, &RerorodirBehavior::LeftSideMidFielderStrategy},
        {ROLE_RIGHT_SIDE_MIDFIELDER, &RerorodirBehavior::RightSideMidFielderStrategy},
        {ROLE_CENTRE_DEFENDER, &RerorodirBehavior::MiddleDefenderStrategy},
        {ROLE_LEFT_DEFENDER, &RerorodirBehavior::LeftDefenderStrategy},
        {ROLE_RIGHT_DEFENDER, &RerorodirBehavior::RightDefenderStrategy},
        {ROLE_DEFENSIVE_MIDFIELDER, &RerorodirBehavior::DefensiveMidFielderStrategy},
    };
    for (const auto& r : roles) {
        behaviour->myRole = r.role;
        behaviour->avoidObstacleMode = false;
        twin.avoidObstacleMode = false;
        const std::string text = r.strategy(*behaviour);
        EXPECT_EQ(behaviour->decision, DM_ROLE_ACTION);
        EXPECT_EQ(SplitJointCommands(JointPart(text)).size(), 22u) << r.role;
        twin.NaoWalkTo(mFormation.GetFormationPos(wm.GetMyNumber()));
        ExpectSameRequest();
    }
}

TEST_F(FormationRoles, TheOffensiveMidFielderSupportsTheBallInstead)
{
    behaviour->myRole = ROLE_OFFENSIVE_MIDFIELDER;
    const std::string text = behaviour->OffensiveMidFielderStrategy();
    EXPECT_EQ(SplitJointCommands(JointPart(text)).size(), 22u);
    twin.ViceVanguard_2_AdvanceAction();
    ExpectSameRequest();
    // The way to (1.2, 4) behind the ball, not to a formation position.
    EXPECT_NEAR(behaviour->turnAngle, 32.83, 0.01);
}

TEST_F(FormationRoles, FallingRelaxesAndLyingStandsUp)
{
    behaviour->myRole = ROLE_LEFT_DEFENDER;
    StartFall();
    EXPECT_EQ(JointPart(behaviour->LeftDefenderStrategy()), readData.AllStop());
    EXPECT_EQ(behaviour->decision, DM_FALLING);

    behaviour->fellDown = true;
    const std::string text = behaviour->LeftDefenderStrategy();
    EXPECT_EQ(behaviour->decision, DM_STAND_UP);
    EXPECT_FALSE(behaviour->fallingDown);
    EXPECT_NE(JointPart(text), readData.AllStop());
}

TEST_F(FormationRoles, ADecisionForTheBallHandlerKeepsEveryJointStill)
{
    // The decision step gives a ball handler's role the ball-handling code.
    behaviour->myRole = ROLE_ATTACKER;
    EXPECT_EQ(JointPart(behaviour->LeftAttackerStrategy()), readData.AllStop());
    EXPECT_EQ(behaviour->decision, DM_HANDLE_BALL);
}

} // namespace
