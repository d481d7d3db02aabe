#include "PlannerWorldFixture.h"

#include <cmath>

namespace {

using ShotPreparation = PlannerWorldFixture;

// The point `distance` from me at `bearing` degrees off my heading.
Vector3 Ahead(const Vector3& me, float heading, float bearing, double distance)
{
    const double a = (heading + bearing) * M_PI / 180.0;
    return Vector3(me.x() + distance * std::cos(a), me.y() + distance * std::sin(a), 0);
}

TEST_F(ShotPreparation, CanShootBallStopsAtTheAreaLineAndAtSixtyCentimetres)
{
    struct Case
    {
        const char* what;
        Vector3 ball;
        double distance;
        WalkDirection walk;
        bool canShoot;
    };
    // FL/2 - PL = 13.2; the opponent goal centre (15, 0) lies within 4.5 m.
    const Case cases[] = {
        {"ball before the area, 0.5 away", Vector3(12, 0, 0), 0.5, WD_FORWARD, true},
        {"ball on the area line", Vector3(13.2, 0, 0), 0.5, WD_FORWARD, false},
        {"ball 0.6 away", Vector3(12, 0, 0), 0.6, WD_FORWARD, false},
        {"ball 0.35 away", Vector3(12, 0, 0), 0.35, WD_FORWARD, false},
        {"walking backward", Vector3(12, 0, 0), 0.5, WD_BACKWARD, false},
        {"too far from the goal", Vector3(10, 0, 0), 0.5, WD_FORWARD, false},
    };
    for (const Case& c : cases) {
        Place(Vector3(c.ball.x() - c.distance, 0, 0), 0.0f, c.ball);
        behaviour->walkDirection = c.walk;
        EXPECT_EQ(c.canShoot, behaviour->CanShootBall()) << c.what;
    }
}

TEST_F(ShotPreparation, ShotDeclaredWithTheRightFootBelowFortyEightAndAHalfCentimetres)
{
    // From (10, 0.3) facing +x the ball lies 20 degrees to the right; the
    // ball-to-goal direction is within 2 degrees of my heading.
    struct Case
    {
        double distance;
        SpeedStrategy speed;
        bool prepared;
    };
    for (const Case& c : {Case{0.48, SS_BRAKE, true}, Case{0.49, SS_CRUISE_SLOW, false}}) {
        const Vector3 me(10, 0.3, 0);
        Place(me, 0.0f, Ahead(me, 0.0f, -20.0f, c.distance));
        behaviour->shootSideChosen = true;
        behaviour->shootFromTopOfLine = true;
        behaviour->shootPrepared = false;
        behaviour->passMotion = DM_IDLE;
        behaviour->horizonMoveDirection = HMD_NONE;
        behaviour->PrepareShootBallSolutions();
        EXPECT_EQ(HMD_NONE, behaviour->horizonMoveDirection) << c.distance;
        EXPECT_EQ(c.speed, behaviour->speedStrategy) << c.distance;
        EXPECT_EQ(c.prepared, behaviour->shootPrepared) << c.distance;
        EXPECT_EQ(c.prepared ? DM_PASS_FRONT_BY_RIGHT_FOOT : DM_IDLE, behaviour->passMotion) << c.distance;
    }
}

TEST_F(ShotPreparation, ShotTurnStaysWithinHalfATurn)
{
    // The ball on the x axis: the direction to the goal is 0, not 360.
    for (float heading : {0.0f, 170.0f, -170.0f}) {
        const Vector3 me(12, 0, 0);
        Place(me, heading, Vector3(12.44, 0, 0));
        behaviour->shootSideChosen = true;
        behaviour->PrepareShootBallSolutions();
        EXPECT_GE(behaviour->turnAngle, -180.0f) << heading;
        EXPECT_LE(behaviour->turnAngle, 180.0f) << heading;
        if (heading == 0.0f) {
            EXPECT_NEAR(0.0f, behaviour->turnAngle, 1e-3);
        }
    }
}

TEST_F(ShotPreparation, PassPreparationWithNoSideWritesOnlySpeedAndTurn)
{
    Access::MyTeamIndex(wm) = TI_NONE;
    Place(Vector3(0, 0, 0), 0.0f, Vector3(1, 0, 0));
    SeeBallAt(0.44f, 7.5f);
    behaviour->movingLeft = true;
    behaviour->movingRight = true;
    behaviour->horizonMoveDirection = HMD_RIGHT;
    behaviour->PreparePassBallSolutions();
    EXPECT_EQ(SS_SLOW_DOWN, behaviour->speedStrategy);
    EXPECT_EQ(0.0f, behaviour->turnAngle);
    EXPECT_TRUE(behaviour->movingLeft);
    EXPECT_TRUE(behaviour->movingRight);
    EXPECT_EQ(HMD_RIGHT, behaviour->horizonMoveDirection);
    EXPECT_FALSE(behaviour->passPrepared);
}

TEST_F(ShotPreparation, PassesAreDeclaredWithTheKickThatPlaysThem)
{
    // The ball 0.44 ahead, 7.5 degrees left: before the left foot.
    Place(Vector3(0, 0, 0), 0.0f, Vector3(1, 0, 0));
    SeeBallAt(0.44f, 7.5f);
    behaviour->PreparePassBallSolutions();
    EXPECT_TRUE(behaviour->passPrepared);
    EXPECT_EQ(DM_PASS_FRONT_BY_LEFT_FOOT, behaviour->passMotion);

    // The kick toward +x: at the ball, 14 degrees to the right, facing +x.
    RerorodirBehavior kicker;
    const Vector3 me(5, 0, 0);
    Place(me, 0.0f, Ahead(me, 0.0f, -14.0f, 0.4));
    kicker.PrepareKickBallSolutions(0.0f);
    EXPECT_EQ(HMD_NONE, kicker.horizonMoveDirection);
    EXPECT_TRUE(kicker.passPrepared);
    EXPECT_EQ(DM_PASS_FRONT_BY_RIGHT_FOOT, kicker.passMotion);

    // Facing 10 degrees off the kick direction: turn first, no kick yet.
    RerorodirBehavior turning;
    Place(me, 10.0f, Ahead(me, 10.0f, -14.0f, 0.4));
    turning.PrepareKickBallSolutions(0.0f);
    EXPECT_FALSE(turning.passPrepared);
}

// A prepared kick, as the ball handler's strategy plays it: the pass skill of
// its kind runs until it clears the flags, sending joint commands each cycle.
TEST_F(ShotPreparation, EveryDeclaredKickEndsAndTheAgentMovesAgain)
{
    for (DecisionMotion kind : {DM_PASS_FRONT_BY_LEFT_FOOT, DM_PASS_FRONT_BY_RIGHT_FOOT}) {
        for (bool shot : {false, true}) {
            RerorodirBehavior kicker;
            kicker.passPrepared = !shot;
            kicker.shootPrepared = shot;
            kicker.passMotion = kind;
            int cycles = 0;
            while ((kicker.passPrepared || kicker.shootPrepared) && cycles < 1000) {
                EXPECT_NE(std::string::npos, kicker.PassBall(kicker.passMotion).find("(lae1 ")) << kind;
                ++cycles;
            }
            EXPECT_LT(cycles, 1000) << "kind " << kind << (shot ? " shot" : " pass");
            // With the flags cleared the ball handler handles the ball again.
            kicker.myRole = ROLE_VANGUARD;
            kicker.BehaviorDecision();
            EXPECT_EQ(DM_HANDLE_BALL, kicker.decision) << kind;
        }
    }
}

TEST_F(ShotPreparation, ShotPositionLiesBehindTheBallOnTheGoalLine)
{
    Place(Vector3(9, 1, 0), 0.0f, Vector3(10, 0, 0));
    const Vector3 p = behaviour->GetWalkToPosForShoot();
    ExpectNear(p, 9.75, 0.0);
    EXPECT_TRUE(behaviour->shootPositionReady);
    EXPECT_TRUE(behaviour->shootPositionSide);
}

using ApproachPlanner = PlannerWorldFixture;

TEST_F(ApproachPlanner, RetrievingTheAttackPositionHoldsTheBallSeventyDegreesAside)
{
    struct Case
    {
        float bearing;
        float turn;
    };
    for (const Case& c : {Case{65, 0}, Case{50, -20}, Case{-50, 20}, Case{-75, 0}, Case{100, 30}}) {
        Place(Vector3(0, 0, 0), 0.0f, Vector3(1, 0, 0));
        SeeBallAt(0.8f, c.bearing);
        behaviour->RetrieveMyAttackPositionDecision(1.0f);
        EXPECT_NEAR(c.turn, behaviour->turnAngle, 1e-4) << c.bearing;
        EXPECT_EQ(SS_SPEED_UP, behaviour->speedStrategy);
    }
}

TEST_F(ApproachPlanner, TheGoalieNeverStartsWalkingBackward)
{
    // The ball behind me: another role walks backward to get behind it.
    struct Case
    {
        Role role;
        WalkDirection walk;
    };
    for (const Case& c : {Case{ROLE_GOALIE, WD_FORWARD}, Case{ROLE_LINEBACKER, WD_BACKWARD}}) {
        RerorodirBehavior planner;
        planner.myRole = c.role;
        Place(Vector3(-10, 0, 0), 0.0f, Vector3(-12, 0.5, 0));
        planner.WalkSolutions();
        EXPECT_EQ(c.walk, planner.walkDirection) << c.role;
        EXPECT_EQ(c.walk == WD_BACKWARD, planner.walkBackwardToBall) << c.role;
        EXPECT_TRUE(std::isfinite(planner.turnAngle));
    }
}

TEST_F(ApproachPlanner, BlockedNearTheBallBetweenFirstTicksKeepsTheSideStep)
{
    // The ball 0.5 ahead with the way to the goal not open; the gait is in the
    // middle of a step, so the side step of the step's first tick stays.
    naowalk.ClearNaoWalkCount();
    naowalk.AddNaoWalkCount();
    naowalk.AddNaoWalkCount();
    ASSERT_NE(1, naowalk.GetNaoWalkCount());
    Place(Vector3(0, 0, 0), 0.0f, Vector3(0.5, 0, 0));
    behaviour->horizonMoveDirection = HMD_RIGHT;
    behaviour->movingRight = true;
    behaviour->WalkSolutions();
    EXPECT_EQ(SS_SLOW_DOWN, behaviour->speedStrategy);
    EXPECT_EQ(HMD_RIGHT, behaviour->horizonMoveDirection);
    EXPECT_TRUE(behaviour->movingRight);
    EXPECT_TRUE(behaviour->dribbleAdjusting);
    EXPECT_EQ(WD_FORWARD, behaviour->walkDirection);
}

TEST_F(ApproachPlanner, FootEdgeDribbleStaysOnTheField)
{
    // Beside the ball on the near side, the target lies 2 ahead and 4 across;
    // near the touch line it falls back to the ball's y.
    struct Case
    {
        Vector3 ball;
        Vector3 target;
    };
    for (const Case& c : {Case{Vector3(0, 1, 0), Vector3(2, 5, 0)}, Case{Vector3(0, 8, 0), Vector3(2, 8, 0)}}) {
        Place(Vector3(-0.5, c.ball.y() - 0.2, 0), 0.0f, c.ball);
        behaviour->DribbleBallByFootEdge();
        EXPECT_NEAR(behaviour->GetTurnAngle(c.target), behaviour->turnAngle, 1e-4) << c.ball;
        EXPECT_EQ(WD_FORWARD, behaviour->walkDirection);
    }
}

using WalkingBackward = PlannerWorldFixture;

TEST_F(WalkingBackward, DribbleAtExactlyOneMetreTakesTheBehindTheBallBranch)
{
    // Ball ahead; the backward walk has started. At 0.99 the near branch walks
    // forward; at exactly 1.0 neither the near nor the far branch holds.
    struct Case
    {
        double distance;
        WalkDirection walk;
    };
    for (const Case& c : {Case{0.99, WD_FORWARD}, Case{1.0, WD_BACKWARD}, Case{1.01, WD_FORWARD}}) {
        Place(Vector3(0, 0, 0), 0.0f, Vector3(c.distance, 0, 0));
        behaviour->walkBackwardToBall = true;
        behaviour->AdvanceDribbleSolution();
        EXPECT_EQ(c.walk, behaviour->walkDirection) << c.distance;
    }
}

TEST_F(WalkingBackward, BehindTheBallTurnIsFiniteEvenStandingOnTheBall)
{
    Access::CanDoLocalizationDirectly(wm) = true;
    // The turn from the triangle me, ball and the point behind the ball:
    // beside the triangle, on the ball, on the point behind it, and in line
    // with both (the cosine rounds to about 1).
    for (const Vector3& me : {Vector3(0.5, 0.2, 0), Vector3(0, 0, 0), Vector3(-0.4, -0.4, 0), Vector3(0.3, 0.3, 0),
                              Vector3(0.7, 0.7, 0), Vector3(-0.004, -0.004, 0)}) {
        // Facing the own goal, so the way to the opponent goal is not open.
        Place(me, 180.0f, Vector3(0, 0, 0));
        SeeBallAt(static_cast<float>(me.getDistanceTo(Vector3(0, 0, 0))), 170.0f);
        behaviour->walkBackwardToBall = true;
        behaviour->turnAngle = 12.0f;
        behaviour->AdvanceDribbleSolution();
        EXPECT_EQ(WD_BACKWARD, behaviour->walkDirection) << me;
        ExpectFiniteRequest();
    }
}

TEST_F(WalkingBackward, OnlyTheLeftSideFacesItsOwnEnd)
{
    // Both own posts in view around straight ahead.
    for (TTeamIndex side : {TI_LEFT, TI_RIGHT}) {
        Access::MyTeamIndex(wm) = side;
        messageParser.visionSenseMap.clear();
        See(side == TI_LEFT ? VO_G1L : VO_G1R, 5.0f, 10.0f);
        See(side == TI_LEFT ? VO_G2L : VO_G2R, 5.0f, -10.0f);
        EXPECT_EQ(side == TI_LEFT, behaviour->IsItNecessaryToWalkBackwardToDribble()) << side;
    }
}

TEST_F(WalkingBackward, LevelWithTheBallTurnsToFaceTheField)
{
    // Me at (1, 0) facing 30 degrees, the ball 0.41 behind: beside it, the
    // turn is minus the heading and the step goes to the target's side.
    Place(Vector3(1, 0, 0), 30.0f, Vector3(0.6, 0.1, 0));
    behaviour->walkBackwardToBall = true;
    behaviour->WalkBackwardToCatchBall();
    EXPECT_EQ(WD_BACKWARD, behaviour->walkDirection);
    EXPECT_NEAR(-30.0f, behaviour->turnAngle, 1e-4);
    EXPECT_EQ(SS_SLOW_DOWN, behaviour->speedStrategy);
    EXPECT_EQ(HMD_RIGHT, behaviour->horizonMoveDirection);
}

TEST_F(WalkingBackward, SideStepFromTheOpponentEndsLandmarks)
{
    struct Case
    {
        TTeamIndex side;
        VisionObject seen;
        float theta;
        HorizonMoveDirection step;
        VisionObject alsoSeen = VO_BALL; // a second sighting; the ball changes nothing here
    };
    const Case cases[] = {
        {TI_LEFT, VO_G1R, -5, HMD_LEFT},
        {TI_LEFT, VO_G2R, 5, HMD_RIGHT},
        {TI_LEFT, VO_F1R, 30, HMD_LEFT},
        {TI_LEFT, VO_F2R, 30, HMD_RIGHT},
        {TI_RIGHT, VO_G1L, -5, HMD_LEFT},
        {TI_RIGHT, VO_G2L, 5, HMD_RIGHT},
        {TI_RIGHT, VO_F1L, 30, HMD_RIGHT},
        {TI_RIGHT, VO_F2L, 30, HMD_LEFT},
        {TI_LEFT, VO_F1L, 30, HMD_NONE},
        {TI_NONE, VO_G1R, -5, HMD_NONE},
        // Both corner flags of the opponent end in view: flag 1 of that end decides.
        {TI_LEFT, VO_F2R, 30, HMD_LEFT, VO_F1R},
        {TI_RIGHT, VO_F2L, 30, HMD_RIGHT, VO_F1L},
    };
    for (const Case& c : cases) {
        Access::MyTeamIndex(wm) = c.side;
        messageParser.visionSenseMap.clear();
        See(c.seen, 8.0f, c.theta);
        See(c.alsoSeen, 8.0f, c.theta);
        EXPECT_EQ(c.step, behaviour->GetDribbleHorizonMoveDirection())
            << c.side << " " << c.seen << " and " << c.alsoSeen;
    }
}

using HandlingEstimate = PlannerWorldFixture;

TEST_F(HandlingEstimate, BallNearTheSideEndsInTheBackwardMethod)
{
    // Ball seen 85 degrees to the left, me ahead of it and far from the point
    // behind it.
    Place(Vector3(0, 0, 0), 0.0f, Vector3(-1, 1, 0));
    messageParser.visionSenseMap[VO_BALL].theta = 85.0f;
    behaviour->firstWalk = false;
    behaviour->EstimateHandleBallMethod();
    EXPECT_FALSE(behaviour->forwardHandling);
    EXPECT_TRUE(behaviour->backwardTurnMode);
    EXPECT_TRUE(behaviour->firstWalk);
    EXPECT_FALSE(behaviour->notInBackwardMethod);
    EXPECT_TRUE(behaviour->notInForwardMethod);
    EXPECT_FALSE(behaviour->canHandleBall);
}

TEST_F(HandlingEstimate, KeepMethodUpToEightCentimetresPastTheBall)
{
    Place(Vector3(5.08, 0, 0), 0.0f, Vector3(5, 0, 0));
    behaviour->approachMethodTimer.SetLimitTime(20);
    behaviour->EstimateHandleBallMethod();
    EXPECT_TRUE(behaviour->forwardHandling);
    EXPECT_FALSE(behaviour->backwardTurnMode);
    EXPECT_FALSE(behaviour->notInKeepMethod);
    EXPECT_EQ(20, behaviour->keepHandlingTimer.GetLimitTime());
    EXPECT_EQ(0, behaviour->approachMethodTimer.GetLimitTime());
}

TEST_F(HandlingEstimate, AnIdleTimerIsArmedWithAFreshCountAnArmedOneRunsOn)
{
    Place(Vector3(1, 0, 0), 0.0f, Vector3(0, 0, 0));
    messageParser.visionSenseMap[VO_BALL].theta = 180.0f;
    behaviour->recoverBallPos = Vector3(0, 0, 0);
    // An idle timer whose count has run on: arming restarts it, so the method
    // is chosen in each of the next 20 estimates.
    for (int i = 0; i < 30; ++i)
        behaviour->approachMethodTimer.IsTimeOut();
    behaviour->EstimateHandleBallMethod();
    EXPECT_EQ(20, behaviour->approachMethodTimer.GetLimitTime());
    EXPECT_TRUE(behaviour->backwardTurnMode);
    for (int i = 0; i < 19; ++i)
        EXPECT_FALSE(behaviour->approachMethodTimer.IsTimeOut()) << i;

    // Armed and run out: the ball now ahead changes nothing.
    behaviour->approachMethodTimer.IsTimeOut();
    messageParser.visionSenseMap[VO_BALL].theta = 0.0f;
    behaviour->EstimateHandleBallMethod();
    EXPECT_TRUE(behaviour->backwardTurnMode);
    EXPECT_FALSE(behaviour->forwardHandling);
}

TEST_F(HandlingEstimate, CanHandleWithinAQuarterMetreOfThePointBehindTheBall)
{
    // Ball (10, 0): the point behind it is (9.5, 0). At (9.5, 0.25) the line
    // test fails (0.25 > 0.2) but the distance is exactly 0.25.
    struct Case
    {
        Vector3 me;
        bool canHandle;
    };
    for (const Case& c : {Case{Vector3(9.5, 0.25, 0), true}, Case{Vector3(9.5, 0.26, 0), false},
                          Case{Vector3(8, 0.15, 0), true}, Case{Vector3(8, 0.25, 0), false}}) {
        Place(c.me, 0.0f, Vector3(10, 0, 0));
        EXPECT_EQ(c.canHandle, behaviour->EstimateWhetherCanHandleBall()) << c.me;
        ExpectNear(behaviour->estimateBallPos, 9.5, 0.0, 1e-9);
    }
}

} // namespace
