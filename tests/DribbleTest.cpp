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
        behaviour->DecideDribbleSpeed(c.turn, c.tolerance);
        EXPECT_EQ(behaviour->turnAngle, c.turn);
        EXPECT_EQ(behaviour->speedStrategy, c.speed);
        EXPECT_EQ(behaviour->turnDirection, c.direction);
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
        {"penalty zone, in front of goal, turned back left", Vector3(14, 0.5, 0), 135, true, false},
        {"penalty zone, in front of goal, turned back right", Vector3(14, -0.5, 0), -135, true, false},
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

// Agent at the origin facing +x, the ball seen at a distance and a bearing.
TEST_F(DribbleTest, TurnAndToleranceByTheDistanceToTheBall)
{
    struct Case
    {
        const char* what;
        float distance;
        float bearing;
        float turn;
        SpeedStrategy speed;
        double myY = 0; // the agent at (0, myY), still facing +x
    };
    const std::vector<Case> cases = {
        // Far: straight at the ball, tolerance 30 up to 1.5, 40 up to 2.5, 50 beyond.
        {"1.0 is far: turn 30 within 30", 1.0f, 30, 30, SS_SPEED_UP},
        {"1.0: turn 30.5 beyond 30", 1.0f, 30.5f, 30.5f, SS_BRAKE},
        {"1.5: turn 31 beyond 30", 1.5f, 31, 31, SS_BRAKE},
        {"2.5: turn 40 within 40", 2.5f, 40, 40, SS_SPEED_UP},
        {"2.5: turn 41 beyond 40", 2.5f, 41, 41, SS_BRAKE},
        {"2.51: turn 50 within 50", 2.51f, -50, -50, SS_SPEED_UP},
        {"2.51: turn 51 beyond 50", 2.51f, -51, -51, SS_BRAKE},
        // Near: toward the point 0.05 beside the ball, tolerance 30. Straight
        // ahead the turn toward the ball is 0, which is not to the left: the
        // point goes to the larger-y side, atan(0.05 / 0.8) to the left.
        {"0.8 straight ahead", 0.8f, 0, 3.576334f, SS_SPEED_UP},
        // At 20 degrees to the left the point goes to the smaller-y side:
        // (0.768855, 0.226631), 16.42 degrees.
        {"0.8 at 20 degrees", 0.8f, 20, 16.423666f, SS_SPEED_UP},
        {"0.8 at 35 degrees", 0.8f, 35, 31.423666f, SS_BRAKE},
        // Away from the x axis the push line still runs from me through the
        // ball: the same turns on either wing.
        {"0.8 at 20 degrees from y = -2", 0.8f, 20, 16.423666f, SS_SPEED_UP, -2},
        {"0.8 at 20 degrees from y = 3", 0.8f, 20, 16.423666f, SS_SPEED_UP, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handleBall = HandleBallCoordinate();
        SetMe(Vector3(0, c.myY, 0.5), 0);
        SeeBall(c.distance, c.bearing);
        behaviour->NormalDribbleSpeedDecision();
        EXPECT_NEAR(behaviour->turnAngle, c.turn, 1e-3);
        EXPECT_EQ(behaviour->speedStrategy, c.speed);
    }
}

TEST_F(DribbleTest, BallOutOfViewAlwaysBrakes)
{
    SetBall(Vector3(2, 0, 0), false);
    behaviour->NormalDribbleSpeedDecision();
    EXPECT_EQ(behaviour->turnAngle, 0);
    EXPECT_EQ(behaviour->speedStrategy, SS_BRAKE);
    EXPECT_EQ(behaviour->turnDirection, TD_NONE);
}

// The ball 0.7 behind me on my y: circling starts from my own position and
// turns 30 degrees counter-clockwise about the ball; the chord from me to that
// point runs at 105 degrees, and the tolerance is 20.
TEST_F(DribbleTest, BallBehindIsCircledAwayFromThePenaltyZones)
{
    struct Case
    {
        const char* what;
        double ballX;
        float heading;
        float turn;
        SpeedStrategy speed;
    };
    const std::vector<Case> cases = {
        {"midfield, facing 90: turn 15", 0.0, 90, 15, SS_SPEED_UP},
        {"midfield, facing 80: turn 25", 0.0, 80, 25, SS_BRAKE},
        // 0.5 before the penalty-length zone: the near-ball rule instead, to
        // the point 0.05 on the larger-y side of the ball.
        {"near the penalty zone", 12.7, 0, 175.914383f, SS_BRAKE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handleBall = HandleBallCoordinate();
        SetMe(Vector3(c.ballX + 0.7, 0, 0.5), c.heading);
        SetBall(Vector3(c.ballX, 0, 0.04));
        Access::MyDistanceToBall(wm) = 0.7f;
        BallBehindMe(true);
        behaviour->NormalDribbleSpeedDecision();
        EXPECT_NEAR(behaviour->turnAngle, c.turn, 1e-3);
        EXPECT_EQ(behaviour->speedStrategy, c.speed);
    }
}

TEST_F(DribbleTest, OpponentsSetPieceSlowsTheApproachJustOutsideItsDistance)
{
    struct Case
    {
        TPlayMode mode;
        float distance;
        SpeedStrategy speed;
    };
    const std::vector<Case> cases = {
        {PM_FREE_KICK_OPP, 2.5f, SS_SLOW_DOWN},
        {PM_FREE_KICK_OPP, 2.0f, SS_SPEED_UP}, // exactly the free-kick distance
        {PM_FREE_KICK_OPP, 3.0f, SS_SPEED_UP},
        {PM_PLAY_ON, 2.5f, SS_SPEED_UP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " at " << c.distance);
        Access::CurrentGameMode(wm) = c.mode;
        SeeBall(c.distance, 0);
        behaviour->NormalDribble();
        EXPECT_EQ(behaviour->speedStrategy, c.speed);
        EXPECT_EQ(behaviour->horizonMoveDirection, HMD_NONE);
    }
}

// Near the ball, no landmark in view: a direction that may not be kept starts a
// side step toward the goal, which without landmarks goes to the middle of the
// field; an acceptable direction (by the heading, not the ball's bearing) pushes on.
TEST_F(DribbleTest, NearTheBallTheHeadingAndThePressDecideTheSideStep)
{
    struct Case
    {
        const char* what;
        Vector3 me;
        float heading;
        float distance;
        float bearing;
        bool opponentHeard;
        HorizonMoveDirection step;
    };
    const std::vector<Case> cases = {
        {"middle, free, on the +y half", Vector3(0, 2, 0.5), 0, 0.4f, 0, false, HMD_LEFT},
        {"middle, free, on the -y half", Vector3(0, -2, 0.5), 0, 0.4f, 0, false, HMD_RIGHT},
        {"middle, a teammate hears an opponent at the ball", Vector3(0, 2, 0.5), 0, 0.4f, 0, true, HMD_NONE},
        {"back quarter, facing the field, ball to the side", Vector3(-10, 0, 0.5), 0, 0.4f, 95, false, HMD_NONE},
        {"back quarter, facing the own goal", Vector3(-10, -2, 0.5), 180, 0.4f, 0, false, HMD_RIGHT},
        // The walk at rest takes the long-stride zone of 0.7, which grows to
        // 0.75 in the own penalty-length zone.
        {"own penalty zone, 0.72 from the ball", Vector3(-13.5, 2, 0.5), 180, 0.72f, 0, false, HMD_LEFT},
        {"back quarter, 0.72 from the ball", Vector3(-10, 2, 0.5), 180, 0.72f, 0, false, HMD_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RerorodirBehavior fresh;
        say.InitAudioMemory();
        Access::CurrentServerTime(wm) = 50;
        if (c.opponentHeard) {
            Say::AudioMemory& heard = say.audioMemory[3];
            heard.unum = 3;
            heard.saidTime = 50;
            heard.opponentCloseToBall = true;
        }
        SetMe(c.me, c.heading);
        SeeBall(c.distance, c.bearing);
        fresh.NormalDribble();
        EXPECT_EQ(fresh.horizonMoveDirection, c.step);
        EXPECT_EQ(fresh.dribbleAdjusting, c.step != HMD_NONE);
    }
}

// A running side step toward the goal is kept, braking, until the two goal
// posts are seen on opposite sides of the view; one post alone never ends it.
TEST_F(DribbleTest, SideStepTowardTheGoalRunsUntilTheGoalMouthLiesAhead)
{
    SeeBall(0.4f, 0); // midfield, no opponent near: the heading is not acceptable
    behaviour->dribbleAdjusting = true;
    behaviour->dribbleAdjustingToGoal = true;
    behaviour->horizonMoveDirection = HMD_LEFT;

    See(VO_G1R, 15, 10);
    behaviour->NormalDribble();
    EXPECT_EQ(behaviour->horizonMoveDirection, HMD_LEFT);
    EXPECT_EQ(behaviour->speedStrategy, SS_BRAKE);
    EXPECT_TRUE(behaviour->dribbleAdjusting);

    See(VO_G2R, 15, -5);
    behaviour->NormalDribble();
    EXPECT_EQ(behaviour->horizonMoveDirection, HMD_NONE);
    EXPECT_EQ(behaviour->speedStrategy, SS_SPEED_UP); // the speed the turn chose
    EXPECT_FALSE(behaviour->dribbleAdjusting);
    EXPECT_FALSE(behaviour->dribbleAdjustingToGoal);
}

// Near the ball wide of the goal in its penalty-length zone, on either wing:
// the step toward the goal's front, kept with the brake, or dropped when the
// agent stands lined up behind the ball with the goal centre (goal line not
// reached, ball within 0.5 outside the post, goal within 20 degrees).
TEST_F(DribbleTest, WideOfTheGoalTheSideStepLeadsToItsFront)
{
    struct Case
    {
        const char* what;
        Vector3 me;
        float heading;
        Vector3 ball;
        HorizonMoveDirection step;
        SpeedStrategy speed;
    };
    const std::vector<Case> cases = {
        {"+y wing, facing along x", Vector3(13.3, 2.4, 0.5), 0, Vector3(13.7, 2.4, 0), HMD_LEFT, SS_BRAKE},
        {"-y wing, facing along x", Vector3(13.3, -2.4, 0.5), 0, Vector3(13.7, -2.4, 0), HMD_RIGHT, SS_BRAKE},
        {"+y wing, turned past the goal", Vector3(13.3, 2.4, 0.5), -100, Vector3(13.25, 2.0, 0), HMD_RIGHT, SS_BRAKE},
        // Lined up behind the ball, the goal centre 5 degrees off the heading.
        {"+y post, lined up", Vector3(13.2196, 1.5261, 0.5), -35, Vector3(13.6, 1.2, 0), HMD_NONE, SS_SPEED_UP},
        {"-y post, lined up", Vector3(13.2196, -1.5261, 0.5), 35, Vector3(13.6, -1.2, 0), HMD_NONE, SS_SPEED_UP},
        {"+y post, lined up, goal 25 degrees off", Vector3(13.2196, 1.5261, 0.5), -15.6f, Vector3(13.6, 1.2, 0),
         HMD_LEFT, SS_BRAKE},
        {"-y post, lined up, goal 25 degrees off", Vector3(13.2196, -1.5261, 0.5), 15.6f, Vector3(13.6, -1.2, 0),
         HMD_RIGHT, SS_BRAKE},
        // Lined up, but the ball 0.75 outside the post.
        {"+y wing, lined up", Vector3(13.2930, 2.1947, 0.5), -47, Vector3(13.6, 1.8, 0), HMD_LEFT, SS_BRAKE},
        {"-y wing, lined up", Vector3(13.2930, -2.1947, 0.5), 47, Vector3(13.6, -1.8, 0), HMD_RIGHT, SS_BRAKE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RerorodirBehavior fresh;
        SetMe(c.me, c.heading);
        SetBall(c.ball);
        fresh.NormalDribble();
        EXPECT_EQ(fresh.horizonMoveDirection, c.step);
        EXPECT_EQ(fresh.speedStrategy, c.speed);
        EXPECT_FALSE(fresh.dribbleAdjusting);
    }
}

TEST_F(DribbleTest, SideStepEndsAwayFromTheBallAndInFrontOfTheGoal)
{
    struct Case
    {
        const char* what;
        Vector3 me;
        float distance;
    };
    const std::vector<Case> cases = {
        {"the ball out of the near zone", Vector3(0, 0, 0.5), 0.9f},
        {"wide of the goal in its penalty-length zone", Vector3(13.6, 2, 0.5), 0.4f},
        {"wide of the goal on the other wing", Vector3(13.6, -2, 0.5), 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetMe(c.me, 0);
        SeeBall(c.distance, 0);
        behaviour->dribbleAdjusting = true;
        behaviour->dribbleAdjustingToGoal = true;
        behaviour->NormalDribble();
        EXPECT_FALSE(behaviour->dribbleAdjusting);
        EXPECT_FALSE(behaviour->dribbleAdjustingToGoal);
    }
}

// Goal posts at (15, +-1.05), the penalty-length zone from x = 13.2; both teams
// play toward +x in their own frame, so each situation has one answer.
TEST_F(DribbleTest, CanContinueAttackWhileTheLineLeadsIntoTheGoal)
{
    struct Case
    {
        const char* what;
        Vector3 me;
        Vector3 ball;
        float heading;
        bool canContinue;
        TTeamIndex side = TI_LEFT;
        VisionObject post = VO_BALL; // a goal post in view, at postBearing; the ball: none
        float postBearing = 0;
    };
    // The zone's edge as the field measures give it, 15 - 1.8f.
    const double zoneStart = wm.GetFieldLength() / 2.0 - wm.GetPenaltyLength();
    const std::vector<Case> cases = {
        {"short of the zone", Vector3(12, 0, 0.5), Vector3(13.19, 0, 0), 0, false},
        {"on the zone's edge, facing the goal", Vector3(12, 0, 0.5), Vector3(zoneStart, 0, 0), 0, true},
        // Level with the ball in x: the line through me and the ball meets the
        // goal line nowhere; the two posts still lie either side of the heading.
        {"level with the ball, facing the goal", Vector3(13.5, 1, 0.5), Vector3(13.5, 0, 0), 0, true},
        {"level with the ball, facing away", Vector3(13.5, 1, 0.5), Vector3(13.5, 0, 0), 100, false},
        // Beyond the ball in the goal mouth facing back: the posts lie either
        // side of the heading, behind the agent.
        {"in the goal mouth, facing back to the right", Vector3(14.6, 0, 0.5), Vector3(14.3, 0, 0), -170, false},
        {"in the goal mouth, facing back to the left", Vector3(14.6, 0, 0.5), Vector3(14.3, 0, 0), 170, false},
        // Wide on the left: between the near post (15, 1.05) and the far
        // corner (13.2, -1.95), at -35.9 and -87.4 degrees from me.
        {"wide left, facing along x", Vector3(13, 2.5, 0.5), Vector3(14, 2, 0), 0, false},
        {"wide left, facing between post and corner", Vector3(13, 2.5, 0.5), Vector3(14, 2, 0), -60, true},
        // Facing at -80 only the far corner (13.2, -1.95) lies right of the
        // heading, the near one (13.2, 1.95) left of it.
        {"wide left, facing the far corner", Vector3(13, 2.5, 0.5), Vector3(14, 2, 0), -80, true},
        {"wide right, facing along x", Vector3(13, -2.5, 0.5), Vector3(14, -2, 0), 0, false},
        {"wide right, facing the far corner", Vector3(13, -2.5, 0.5), Vector3(14, -2, 0), 80, true},
        {"right team, wide left, facing along x", Vector3(13, 2.5, 0.5), Vector3(14, 2, 0), 0, false, TI_RIGHT},
        {"right team, wide left, facing the far corner", Vector3(13, 2.5, 0.5), Vector3(14, 2, 0), -80, true, TI_RIGHT},
        {"right team, wide right, facing the far corner", Vector3(13, -2.5, 0.5), Vector3(14, -2, 0), 80, true,
         TI_RIGHT},
        // Close to the goal line in front of the goal, the line through the
        // ball leading in but the goal 28 degrees off the heading and the two
        // posts on one side of it: only the post in view decides. The post at
        // +y must be seen to the left, the one at -y to the right.
        {"near the line, no post in view", Vector3(14, 2, 0.5), Vector3(14.6, 0.9, 0), -35, false},
        {"near the line, +y post to the left", Vector3(14, 2, 0.5), Vector3(14.6, 0.9, 0), -35, true, TI_LEFT, VO_G1R,
         5},
        {"near the line, +y post to the right", Vector3(14, 2, 0.5), Vector3(14.6, 0.9, 0), -35, false, TI_LEFT, VO_G1R,
         -5},
        {"near the line, -y post to the right", Vector3(14, 2, 0.5), Vector3(14.6, 0.9, 0), -35, true, TI_LEFT, VO_G2R,
         -5},
        {"near the line, -y post to the left", Vector3(14, 2, 0.5), Vector3(14.6, 0.9, 0), -35, false, TI_LEFT, VO_G2R,
         5},
        {"right team near the line, +y post to the left", Vector3(14, 2, 0.5), Vector3(14.6, 0.9, 0), -35, true,
         TI_RIGHT, VO_G2L, 5},
        {"right team near the line, -y post to the right", Vector3(14, 2, 0.5), Vector3(14.6, 0.9, 0), -35, true,
         TI_RIGHT, VO_G1L, -5},
        {"right team near the line, -y post to the left", Vector3(14, 2, 0.5), Vector3(14.6, 0.9, 0), -35, false,
         TI_RIGHT, VO_G1L, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeeNothing();
        Access::MyTeamIndex(wm) = c.side;
        UseOpponentPostsOf(c.side);
        SetMe(c.me, c.heading);
        SetBall(c.ball);
        if (c.post != VO_BALL)
            See(c.post, 1.5f, c.postBearing);
        EXPECT_EQ(behaviour->CanContinueAttack(), c.canContinue);
    }
}

} // namespace
