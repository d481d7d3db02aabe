#include "AngleMath.h"
#include "JointCommandText.h"
#include "PlannerWorldFixture.h"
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

namespace {

// The goalie on the standard field.
class GoalieWorld : public PlannerWorldFixture
{
protected:
    void SetUp() override
    {
        PlannerWorldFixture::SetUp();
        behaviour->myRole = ROLE_GOALIE;
    }

    void ExpectFiniteGuard() const
    {
        ExpectFiniteRequest();
        EXPECT_TRUE(std::isfinite(behaviour->goalieGuardPoint.x()) && std::isfinite(behaviour->goalieGuardPoint.y()));
    }
};

using GoalieAction = GoalieWorld;

TEST_F(GoalieAction, HomeWhileTheBallIsFarOrTheGoalieIsOutOfItsArea)
{
    struct Case
    {
        const char* what;
        Vector3 me;
        float heading;
        Vector3 ball;
        float turn;
        SpeedStrategy speed;
    };
    // Home is (-14, 0). From (-13.6, 0), 0.4 away, the goalie faces the field.
    const Case cases[] = {
        {"ball just above -L/4", Vector3(-13.6, 0, 0), 10.0f, Vector3(-7.4, 0, 0), -10.0f, SS_SLOW_DOWN},
        {"goalie out of its area", Vector3(-12.0, 0, 0), 0.0f, Vector3(-13.0, 1.0, 0), 180.0f, SS_SLOW_DOWN},
        // (-12, 2) to (-14, 0): 45 degrees to the right of facing -x
        {"out of the area, wide", Vector3(-12.0, 2.0, 0), -135.0f, Vector3(-13.0, 1.0, 0), 0.0f, SS_SPEED_UP},
    };
    for (const Case& c : cases) {
        Place(c.me, c.heading, c.ball);
        behaviour->horizonMoveDirection = HMD_LEFT;
        behaviour->walkDirection = WD_BACKWARD;
        behaviour->GoalieWalkRequest();
        EXPECT_EQ(WD_FORWARD, behaviour->walkDirection) << c.what;
        EXPECT_EQ(HMD_NONE, behaviour->horizonMoveDirection) << c.what;
        EXPECT_NEAR(c.turn, std::fabs(c.turn) == 180.0f ? std::fabs(behaviour->turnAngle) : behaviour->turnAngle, 1e-3)
            << c.what;
        EXPECT_EQ(c.speed, behaviour->speedStrategy) << c.what;
    }

    // The same goalie with the ball just inside the own quarter guards: the
    // guard point (-14, 0) lies 0.4 behind it.
    Place(Vector3(-13.6, 0, 0), 10.0f, Vector3(-7.6, 0, 0));
    behaviour->GoalieWalkRequest();
    EXPECT_NEAR(170.0f, behaviour->turnAngle, 1e-3);
}

TEST_F(GoalieAction, GuardsOnTheCircleAndFacesTheBallThere)
{
    // Ball straight ahead 3 m from the goal centre: guard point (-14, 0).
    Place(Vector3(-13.85, 0.1, 0), 0.0f, Vector3(-12, 0, 0));
    behaviour->GoalieWalkRequest();
    ExpectNear(behaviour->goalieGuardPoint, -14.0, 0.0, 1e-6);
    EXPECT_EQ(WD_FORWARD, behaviour->walkDirection);
    EXPECT_EQ(SS_SLOW_DOWN, behaviour->speedStrategy);
    EXPECT_EQ(HMD_NONE, behaviour->horizonMoveDirection);
    EXPECT_NEAR(wm.GetMyAngleToBall(), behaviour->turnAngle, 1e-4);
    EXPECT_NEAR(behaviour->turnAngle, behaviour->headYawTarget, 1e-4);
}

// The goalie's head stays on the ball while it is in view and for a second
// after it left the view (on the remembered place, to either side); only a
// ball older than that starts the head scan, whose first step turns 7 degrees
// left of the measured head.
TEST_F(GoalieAction, HeadHoldsTheRememberedBallForASecondThenScans)
{
    struct Case
    {
        const char* what;
        Vector3 ball;
        bool inView;
        float age;
        float head;
    };
    // From (-14, 0) facing +x: the ball at (-12, +-2) lies 45 degrees aside.
    const Case cases[] = {
        {"in view, left", Vector3(-12, 2, 0), true, 0.0f, 45.0f},
        {"in view, right", Vector3(-12, -2, 0), true, 0.0f, -45.0f},
        {"just left the view, left", Vector3(-12, 2, 0), false, 0.5f, 45.0f},
        {"just left the view, right", Vector3(-12, -2, 0), false, 0.5f, -45.0f},
        {"out of view for two seconds", Vector3(-12, -2, 0), false, 2.0f, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RerorodirBehavior fresh;
        fresh.myRole = ROLE_GOALIE;
        Place(Vector3(-14, 0, 0), 0.0f, c.ball);
        if (!c.inView)
            messageParser.visionSenseMap.erase(VO_BALL);
        Access::TimeStampMap(wm)[VO_BALL] = wm.GetCurrentServerTime() - c.age;
        fresh.GoalieWalkRequest();
        EXPECT_NEAR(fresh.headYawTarget, c.head, 1e-3);
    }
}

TEST_F(GoalieAction, WalksBackwardWhenBeyondItsPointOnTheBallSide)
{
    // Ball wide at (-12, 4): guard point (-14.4, 0.8). From (-13.5, 1.5) the
    // goalie stands beyond it toward +x and +y; the point lies at
    // atan2(-0.7, -0.9) = -142.13 degrees, 1.14 m away. The ball on the -y
    // side mirrors all of it.
    for (const double side : {1.0, -1.0}) {
        SCOPED_TRACE(side);
        Place(Vector3(-13.5, 1.5 * side, 0), 0.0f, Vector3(-12, 4 * side, 0));
        behaviour->GoalieWalkRequest();
        ExpectNear(behaviour->goalieGuardPoint, -14.4, 0.8 * side, 1e-6);
        EXPECT_EQ(WD_BACKWARD, behaviour->walkDirection);
        // Backward toward a point at t = -142.125 the request is -(180 - 142.125).
        EXPECT_NEAR(-37.875f * side, behaviour->turnAngle, 1e-2);
        EXPECT_EQ(HMD_NONE, behaviour->horizonMoveDirection);
        EXPECT_EQ(SS_SLOW_DOWN, behaviour->speedStrategy);

        // On the near side of the point it walks forward to it.
        Place(Vector3(-14.6, 0.7 * side, 0), 0.0f, Vector3(-12, 4 * side, 0));
        behaviour->GoalieWalkRequest();
        EXPECT_EQ(WD_FORWARD, behaviour->walkDirection);
    }
}

TEST_F(GoalieAction, StepsTowardTheGoalBallLineNearItsPoint)
{
    // Ball (-12, 3): the line y = x + 15, guard point (-14.293, 0.707). From
    // (-14.4, 1.1), 0.41 from the point and 0.5 / sqrt(2) = 0.35 from the
    // line, above it, the goalie steps right facing along the line (45
    // degrees).
    Place(Vector3(-14.4, 1.1, 0), 20.0f, Vector3(-12, 3, 0));
    behaviour->GoalieWalkRequest();
    EXPECT_EQ(HMD_RIGHT, behaviour->horizonMoveDirection);
    EXPECT_NEAR(25.0f, behaviour->turnAngle, 1e-3);
    EXPECT_EQ(SS_SLOW_DOWN, behaviour->speedStrategy);
    EXPECT_EQ(TD_LEFT, behaviour->turnDirection);

    // From (-14.35, 1.05), only 0.4 / sqrt(2) = 0.28 from the line: no step.
    Place(Vector3(-14.35, 1.05, 0), 20.0f, Vector3(-12, 3, 0));
    behaviour->GoalieWalkRequest();
    EXPECT_EQ(HMD_NONE, behaviour->horizonMoveDirection);
}

TEST_F(GoalieAction, BallAtOrLevelWithTheGoalCentreLeavesNothingUndefined)
{
    // A first guard point from a ball ahead and to the left.
    Place(Vector3(-14.5, 0.5, 0), 0.0f, Vector3(-12, 4, 0));
    behaviour->GoalieWalkRequest();
    ExpectNear(behaviour->goalieGuardPoint, -14.4, 0.8, 1e-6);

    // The ball at the goal centre: the last guard point stays.
    Place(Vector3(-14.5, 0.5, 0), 0.0f, Vector3(-15, 0, 0));
    behaviour->GoalieWalkRequest();
    ExpectNear(behaviour->goalieGuardPoint, -14.4, 0.8, 1e-6);
    ExpectFiniteGuard();

    // Level with the goal centre in x: the point beside the post on the
    // ball's side; no side step toward a line with no height.
    for (const Vector3& ball : {Vector3(-15, 1.5, 0), Vector3(-15, -1.5, 0)}) {
        Place(Vector3(-14.35, 0.4 * sign(ball.y()), 0), 0.0f, ball);
        behaviour->GoalieWalkRequest();
        ExpectNear(behaviour->goalieGuardPoint, -14.7, sign(ball.y()), 1e-6);
        EXPECT_EQ(HMD_NONE, behaviour->horizonMoveDirection) << ball;
        ExpectFiniteGuard();
    }
}

TEST_F(GoalieAction, FlagsAShotOnlyFromItsPointAndNotWhileClearing)
{
    // The ball rolls from (-9, 0) to (-10, 0) at 5 m/s straight at the goal;
    // the goalie stands at its guard point (-14, 0).
    struct Case
    {
        const char* what;
        Vector3 me;
        bool clearing;
        bool blocked;
    };
    const Case cases[] = {
        {"at the guard point", Vector3(-14, 0, 0), false, true},
        {"0.39 from it", Vector3(-14, 0.39, 0), false, true},
        {"0.4 from it", Vector3(-14, 0.4, 0), false, false},
        {"while clearing", Vector3(-14, 0, 0), true, false},
    };
    for (const Case& c : cases) {
        Place(c.me, 0.0f, Vector3(-10, 0, 0));
        RollBall(Vector3(-9, 0, 0), 5.0);
        behaviour->goalieBlockShot = false;
        behaviour->goalieClearing = c.clearing;
        behaviour->keepBallStart = false;
        behaviour->GoalieWalkRequest();
        EXPECT_EQ(c.blocked, behaviour->goalieBlockShot) << c.what;
        EXPECT_EQ(c.blocked, behaviour->keepBallStart) << c.what;
    }

    // Farther than 6.0 from the goal centre the clearing ends.
    Place(Vector3(-14, 0, 0), 0.0f, Vector3(-8.9, 0, 0));
    behaviour->goalieClearing = true;
    behaviour->GoalieWalkRequest();
    EXPECT_FALSE(behaviour->goalieClearing);
}

TEST_F(GoalieAction, ClearsTheBallInItsAreaUnlessATeammateIsBehindIt)
{
    Place(Vector3(-14, 0, 0), 0.0f, Vector3(-13.5, 0.5, 0));
    behaviour->goalieBlockShot = true;
    behaviour->GoalieWalkRequest();
    EXPECT_TRUE(behaviour->goalieClearing);
    EXPECT_FALSE(behaviour->goalieBlockShot);

    // A teammate just behind the ball: the goalie keeps guarding.
    Player& mate = Access::MyTeammate(wm)[4];
    mate.unum = 4;
    mate.pos = Vector3(-13.8, 0.5, 0);
    Access::TimeStampMap(wm)[WorldModel::TeammateObject(4)] = wm.GetCurrentServerTime();
    behaviour->goalieClearing = false;
    behaviour->goalieBlockShot = true;
    behaviour->GoalieWalkRequest();
    EXPECT_FALSE(behaviour->goalieClearing);
    EXPECT_TRUE(behaviour->goalieBlockShot);
}

// Clearing from the own area, the goalie passes across its body toward the
// field, never back toward its own goal: turned toward +y it passes to its
// right with the left foot, turned toward -y to its left with the right foot.
// The pass is lined up only with the ball between 0.4 and 0.8 away, and
// declared with the ball at the foot; nearer or farther the goalie dribbles,
// at the dribble's own pace.
TEST_F(GoalieAction, ClearingPassGoesAcrossTheBodyTowardTheField)
{
    struct Case
    {
        float heading;
        float bearing; // of the ball: inside the pass's window
        double distance;
        bool prepared;
        DecisionMotion pass;
        SpeedStrategy speed;
    };
    const Case cases[] = {
        // At the foot the pass's approach brakes and declares the pass.
        {5.0f, -8.0f, 0.45, true, DM_PASS_RIGHT_BY_LEFT_FOOT, SS_BRAKE},
        {-5.0f, 10.0f, 0.45, true, DM_PASS_LEFT_BY_RIGHT_FOOT, SS_BRAKE},
        // Nearer than the window the dribble walks on at full stride.
        {5.0f, -8.0f, 0.35, false, DM_IDLE, SS_SPEED_UP},
        {-5.0f, 10.0f, 0.35, false, DM_IDLE, SS_SPEED_UP},
        // So it does beyond the window, where the pass's approach would
        // cruise slowly toward the ball.
        {5.0f, -8.0f, 0.85, false, DM_IDLE, SS_SPEED_UP},
        {-5.0f, 10.0f, 0.85, false, DM_IDLE, SS_SPEED_UP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heading << " " << c.distance);
        // Deep enough in its area that the ball, 0.85 ahead, is still inside.
        const Vector3 me(-14.4, 0, 0);
        const double direction = (c.heading + c.bearing) * kPi / 180;
        Place(me, c.heading,
              Vector3(me.x() + c.distance * std::cos(direction), me.y() + c.distance * std::sin(direction), 0));
        ASSERT_TRUE(wm.CanAttackOppGoalByAttackZone());
        behaviour->goalieClearing = false;
        behaviour->passPrepared = false;
        behaviour->passMotion = DM_IDLE;
        behaviour->GoalieWalkRequest();
        EXPECT_TRUE(behaviour->goalieClearing);
        EXPECT_EQ(c.prepared, behaviour->passPrepared);
        EXPECT_EQ(c.pass, behaviour->passMotion);
        EXPECT_EQ(c.speed, behaviour->speedStrategy);
    }
}

} // namespace

namespace {

using GoalieAlternatives = GoalieWorld;

TEST_F(GoalieAlternatives, ShotLineUpDeclaresOnlyInTheWindowAndStepsOnlyWhenClose)
{
    struct Case
    {
        float distance, bearing, heading;
        TTeamIndex side;
        SpeedStrategy speed;
        float turn;
        bool prepared;
        HorizonMoveDirection step;
        bool movingLeft;
    };
    const Case cases[] = {
        {0.45f, 7.5f, 0.0f, TI_LEFT, SS_SLOW_DOWN, 0.0f, true, HMD_NONE, false},
        {0.45f, 7.5f, 30.0f, TI_RIGHT, SS_SLOW_DOWN, 0.0f, true, HMD_NONE, false},
        {0.49f, 12.0f, 0.0f, TI_LEFT, SS_CRUISE_SLOW, 12.0f, false, HMD_LEFT_SMALL, true},
        {0.51f, 12.0f, 0.0f, TI_LEFT, SS_CRUISE_SLOW, 12.0f, false, HMD_NONE, false},
        {0.45f, 7.5f, 0.0f, TI_NONE, SS_SLOW_DOWN, 0.0f, false, HMD_RIGHT, true},
    };
    for (const Case& c : cases) {
        RerorodirBehavior goalie;
        Access::MyTeamIndex(wm) = c.side;
        Place(Vector3(-12, 0, 0), c.heading, Vector3(-11, 0, 0));
        SeeBallAt(c.distance, c.bearing);
        goalie.horizonMoveDirection = HMD_RIGHT;
        goalie.movingLeft = true;
        goalie.GoalieTryToPassBall();
        EXPECT_EQ(c.speed, goalie.speedStrategy) << c.distance << " " << c.bearing;
        EXPECT_NEAR(c.turn, goalie.turnAngle, 1e-5) << c.distance << " " << c.bearing;
        EXPECT_EQ(c.prepared, goalie.shootPrepared) << c.distance << " " << c.bearing;
        EXPECT_EQ(c.prepared ? DM_PASS_FRONT_BY_LEFT_FOOT : DM_IDLE, goalie.passMotion);
        EXPECT_EQ(c.step, goalie.horizonMoveDirection) << c.distance << " " << c.bearing;
        EXPECT_EQ(c.movingLeft, goalie.movingLeft) << c.distance << " " << c.bearing;
    }
}

TEST_F(GoalieAlternatives, BackToPositionStopsAtHomeFacingTheField)
{
    Access::CanDoLocalizationDirectly(wm) = true;
    SetMe(Vector3(-14.9, 0.1, 0), 5.0f);
    behaviour->headSearchRequested = true;
    behaviour->GoalieBackToPositionSolution();
    EXPECT_EQ(HMD_NONE, behaviour->horizonMoveDirection);
    EXPECT_EQ(WD_FORWARD, behaviour->walkDirection);
    EXPECT_EQ(SS_SLOW_DOWN, behaviour->speedStrategy);
    EXPECT_EQ(0.0f, behaviour->turnAngle);
    EXPECT_TRUE(behaviour->goalieAtHome);
    EXPECT_FALSE(behaviour->headSearchRequested);

    // Out at (-13, -1) facing 30 degrees: turn back to +x before anything else.
    SetMe(Vector3(-13, -1, 0), 30.0f);
    behaviour->GoalieBackToPositionSolution();
    EXPECT_EQ(-30.0f, behaviour->turnAngle);
    EXPECT_EQ(HMD_NONE, behaviour->horizonMoveDirection);
    EXPECT_FALSE(behaviour->movingLeft);
    EXPECT_FALSE(behaviour->goalieAtHome);

    // Without a direct localisation it only asks for a search.
    Access::CanDoLocalizationDirectly(wm) = false;
    behaviour->headSearchRequested = false;
    behaviour->turnAngle = 3.0f;
    behaviour->GoalieBackToPositionSolution();
    EXPECT_TRUE(behaviour->headSearchRequested);
    EXPECT_EQ(3.0f, behaviour->turnAngle);
}

TEST_F(GoalieAlternatives, ReturningGoalieArrivesInFrontOfItsGoal)
{
    // The ball seen out of the area and too far to pass; the whole opponent
    // goal in view from x = PL/3 - L/2 - 0.1 = -14.5, |y| = 0.3.
    Place(Vector3(-14.5, 0.3, 0), 0.0f, Vector3(-10, 2, 0));
    See(VO_G1R, 25.0f, 3.0f);
    See(VO_G2R, 25.0f, -3.0f);
    behaviour->goalieReturning = true;
    behaviour->GoalieAdvancedOutsideArea();
    EXPECT_EQ(WD_FORWARD, behaviour->walkDirection);
    EXPECT_EQ(SS_SLOW_DOWN, behaviour->speedStrategy);
    EXPECT_NEAR(wm.GetMyAngleToBall(), behaviour->turnAngle, 1e-5);
    EXPECT_FALSE(behaviour->goalieReturning);
    EXPECT_EQ(0.0f, behaviour->headYawTarget);
}

TEST_F(GoalieAlternatives, TeammateBetweenWithTheBallOnTheGoalLineStaysDefined)
{
    // A teammate seen right between me and the ball; the ball level with
    // the goal centre in x, where the goal-ball line has no slope.
    PlayerVisionInfo mate;
    mate.unum = 4;
    mate.head.distance = 0.3f;
    mate.head.theta = 5.0f;
    mate.head.valid = true;
    struct Case
    {
        Vector3 me;
        HorizonMoveDirection step;
    };
    // The line x = -15: 0.1 from it no step, 0.5 from it a step.
    for (const Case& c : {Case{Vector3(-14.9, 0.3, 0), HMD_NONE}, Case{Vector3(-14.5, 0.3, 0), HMD_LEFT}}) {
        Place(c.me, 0.0f, Vector3(-15, 1.0, 0));
        messageParser.teammateVisionMap[VO_TEAMMATE_4] = mate;
        behaviour->GoalieAdvancedInArea();
        ExpectFiniteRequest();
        EXPECT_EQ(c.step, behaviour->horizonMoveDirection) << c.me;
    }
}

} // namespace

namespace {

using GoalieRole = GoalieWorld;

TEST_F(GoalieRole, TheGoaliesRoleRunsTheGoalieAndWalks)
{
    // The goalie in front of its goal, the ball 3 m out: the guard point's
    // walk, 22 finite joint commands and no "nan" anywhere.
    behaviour->roleFixed = true;
    behaviour->myRole = ROLE_GOALIE;
    behaviour->lastRole = ROLE_GOALIE;
    for (const Vector3& ball : {Vector3(-12, 0.5, 0), Vector3(-15, 0, 0), Vector3(-15, 1.5, 0)}) {
        Place(Vector3(-14.3, 0.4, 0), 10.0f, ball);
        const std::string text = behaviour->Strategy();
        EXPECT_EQ(DM_ROLE_ACTION, behaviour->decision) << ball;
        const std::vector<JointCommandPiece> joints = SplitJointCommands(text);
        EXPECT_EQ(22u, joints.size()) << text;
        for (const JointCommandPiece& joint : joints)
            EXPECT_TRUE(std::isfinite(joint.Number())) << joint.name << " " << joint.value;
        EXPECT_EQ(std::string::npos, text.find("nan")) << text;
    }
}

} // namespace

namespace {

// A prepared clearing pass starts as that pass once the walk has stopped:
// the pass's first key frame, not the shot's.
TEST_F(GoalieRole, PreparedPassStartsAsThatPass)
{
    for (const DecisionMotion pass : {DM_PASS_RIGHT_BY_LEFT_FOOT, DM_PASS_LEFT_BY_RIGHT_FOOT}) {
        SCOPED_TRACE(pass);
        const ReadData read = readData;
        RerorodirBehavior goalie;
        goalie.myRole = ROLE_GOALIE;
        goalie.passPrepared = true;
        goalie.passMotion = pass;
        Place(Vector3(-14, 0, 0), 0.0f, Vector3(-13.6, 0, 0));
        const std::string text = goalie.GoalieStrategy();
        EXPECT_EQ(DM_KICK, goalie.decision);
        EXPECT_EQ(1, goalie.passCycle);
        EXPECT_EQ(0, goalie.skillCycle);

        readData = read;
        RerorodirBehavior twin;
        EXPECT_EQ(twin.PassBall(pass), text.substr(0, text.find("(say ")));
        readData = read;
    }
}

} // namespace
