#include "BehaviorWorldFixture.h"
#include "JointCommandText.h"
#include "ReadData.h"

#include <cmath>

namespace {

// The 22 joint commands of a walking cycle, every speed a finite number.
void ExpectWholeJointText(const std::string& text)
{
    std::string rest;
    const std::vector<JointCommandPiece> pieces = SplitJointCommands(text, &rest);
    EXPECT_EQ(pieces.size(), 22u) << text;
    for (const JointCommandPiece& piece : pieces)
        EXPECT_TRUE(std::isfinite(piece.Number())) << piece.name << " " << piece.value;
    EXPECT_TRUE(rest.empty() || rest.rfind("(say ", 0) == 0) << rest;
}

class WalkStep : public BehaviorWorldFixture
{
protected:
    // Past the first walk, which replaces the caller's turn by 0.
    void StartWalking()
    {
        SetMe({0, 0, 0}, 0);
        SetBall({5, 0, 0});
        behaviour->NaoWalk();
    }
};

TEST_F(WalkStep, LongStrideOnlyForAStraightWalkFarFromTheBall)
{
    const struct
    {
        float turn;
        double ballX;
        HorizonMoveDirection side;
        bool fast;
    } cases[] = {
        {8.0f, 1.6, HMD_NONE, true}, {-8.0f, 1.6, HMD_NONE, true}, {8.01f, 1.6, HMD_NONE, false},
        {0, 1.5, HMD_NONE, false},   {0, 1.6, HMD_LEFT, false},    {0, 1.6, HMD_RIGHT_SMALL, false},
        {-30, 10, HMD_NONE, false},
    };
    StartWalking();
    for (const auto& c : cases) {
        SetBall({c.ballX, 0, 0});
        behaviour->turnAngle = c.turn;
        behaviour->horizonMoveDirection = c.side;
        behaviour->NaoWalk();
        EXPECT_EQ(behaviour->fastStride, c.fast) << c.turn << " " << c.ballX << " " << c.side;
    }
}

TEST_F(WalkStep, SlowTurnsWhenSlowingDownExceptForTheVanguard)
{
    const struct
    {
        SpeedStrategy speed;
        Role role;
        TurnSpeed expected;
    } cases[] = {
        {SS_SLOW_DOWN, ROLE_VANGUARD, TS_NORMAL},  {SS_SLOW_DOWN, ROLE_RIGHT_SIDE_MIDFIELDER, TS_SLOW},
        {SS_SLOW_DOWN, ROLE_GOALIE, TS_SLOW},      {SS_SPEED_UP, ROLE_RIGHT_SIDE_MIDFIELDER, TS_NORMAL},
        {SS_BRAKE, ROLE_LEFT_DEFENDER, TS_NORMAL},
    };
    StartWalking();
    for (const auto& c : cases) {
        behaviour->speedStrategy = c.speed;
        behaviour->myRole = c.role;
        behaviour->NaoWalk();
        EXPECT_EQ(behaviour->turnSpeed, c.expected) << c.speed << " " << c.role;
    }
}

TEST_F(WalkStep, WalkingBackwardMirrorsTheSideStep)
{
    const struct
    {
        WalkDirection direction;
        HorizonMoveDirection asked;
        HorizonMoveDirection kept;
    } cases[] = {
        {WD_BACKWARD, HMD_LEFT, HMD_RIGHT},
        {WD_BACKWARD, HMD_RIGHT, HMD_LEFT},
        // The gait takes the mirrored small step to the left as a full one.
        {WD_BACKWARD, HMD_NONE, HMD_NONE},
        {WD_BACKWARD, HMD_RIGHT_SMALL, HMD_LEFT},
        {WD_BACKWARD, HMD_LEFT_SMALL, HMD_RIGHT},
        {WD_FORWARD, HMD_LEFT, HMD_LEFT},
        {WD_FORWARD, HMD_RIGHT, HMD_RIGHT},
    };
    StartWalking();
    for (const auto& c : cases) {
        behaviour->walkDirection = c.direction;
        behaviour->horizonMoveDirection = c.asked;
        behaviour->NaoWalk();
        EXPECT_EQ(behaviour->horizonMoveDirection, c.kept) << c.direction << " " << c.asked;
    }
    // Not written again, the member flips back on the next backward call.
    behaviour->walkDirection = WD_BACKWARD;
    behaviour->horizonMoveDirection = HMD_LEFT;
    behaviour->NaoWalk();
    behaviour->NaoWalk();
    EXPECT_EQ(behaviour->horizonMoveDirection, HMD_LEFT);
}

// Each leg's targets come from that leg's outputs of the gait: its hip yaw,
// hip roll and ankle roll, and the pitch angles solved from its own foot.
TEST_F(WalkStep, EachLegTakesItsOwnFootFromTheGait)
{
    StartWalking();
    bool sidesDiffered = false;
    for (int cycle = 0; cycle < 40; ++cycle) {
        behaviour->speedStrategy = SS_SLOW_DOWN;
        behaviour->turnAngle = 30;
        behaviour->horizonMoveDirection = cycle < 20 ? HMD_LEFT : HMD_RIGHT;
        behaviour->NaoWalk();
        struct Leg
        {
            const char* name;
            float height, distance, hipYaw, hipRoll, ankleRoll;
            float targets[6];
        } const legs[] = {
            {"right",
             naowalk.GetRightFootHeight(),
             naowalk.GetRightFootDistance(),
             naowalk.GetRightLegTurnAngle(),
             naowalk.GetRightCoxaAngle(),
             naowalk.GetRightAnkleAngle(),
             {behaviour->rleg1Target, behaviour->rleg2Target, behaviour->rleg3Target, behaviour->rleg4Target,
              behaviour->rleg5Target, behaviour->rleg6Target}},
            {"left",
             naowalk.GetLeftFootHeight(),
             naowalk.GetLeftFootDistance(),
             naowalk.GetLeftLegTurnAngle(),
             naowalk.GetLeftCoxaAngle(),
             naowalk.GetLeftAnkleAngle(),
             {behaviour->lleg1Target, behaviour->lleg2Target, behaviour->lleg3Target, behaviour->lleg4Target,
              behaviour->lleg5Target, behaviour->lleg6Target}},
        };
        for (const Leg& leg : legs) {
            float thigh = 0;
            float shank = 0;
            float ankle = 0;
            RerorodirBehavior::SolveLegAngles(leg.height, leg.distance, thigh, shank, ankle);
            const float expected[6] = {leg.hipYaw, leg.hipRoll, thigh, shank, ankle, leg.ankleRoll};
            for (int joint = 0; joint < 6; ++joint)
                EXPECT_EQ(leg.targets[joint], expected[joint])
                    << leg.name << " joint " << joint + 1 << " cycle " << cycle;
        }
        sidesDiffered = sidesDiffered
            || (legs[0].height != legs[1].height && legs[0].distance != legs[1].distance
                && legs[0].hipRoll != legs[1].hipRoll && legs[0].ankleRoll != legs[1].ankleRoll);
    }
    EXPECT_TRUE(sidesDiffered);
}

TEST_F(WalkStep, FirstWalkStartsStraightWithTheHeadAhead)
{
    SetMe({0, 0, 0}, 0);
    SetBall({5, 0, 0});
    behaviour->turnAngle = 40;
    behaviour->headYawTarget = 30;
    ExpectWholeJointText(behaviour->NaoWalk());
    EXPECT_EQ(behaviour->turnAngle, 0);
    EXPECT_EQ(behaviour->headYawTarget, 0);
    EXPECT_TRUE(behaviour->fastStride);
    EXPECT_FALSE(behaviour->firstWalk);
}

TEST_F(WalkStep, LongWalksOfEveryKindKeepTheJointTextFinite)
{
    SetMe({0, 0, 0}, 0);
    SetBall({5, 0, 0});
    const struct
    {
        WalkDirection direction;
        SpeedStrategy speed;
        float turn;
        HorizonMoveDirection side;
    } phases[] = {
        {WD_FORWARD, SS_SPEED_UP, 0, HMD_NONE},        {WD_FORWARD, SS_SPEED_UP, 60, HMD_NONE},
        {WD_FORWARD, SS_CRUISE_MEDIUM, -90, HMD_NONE}, {WD_BACKWARD, SS_SPEED_UP, 30, HMD_NONE},
        {WD_BACKWARD, SS_BRAKE, 0, HMD_LEFT},          {WD_FORWARD, SS_SLOW_DOWN, 0, HMD_RIGHT_SMALL},
    };
    for (const auto& phase : phases) {
        for (int cycle = 0; cycle < 80; ++cycle) {
            behaviour->walkDirection = phase.direction;
            behaviour->speedStrategy = phase.speed;
            behaviour->turnAngle = phase.turn;
            behaviour->horizonMoveDirection = phase.side;
            const std::string text = behaviour->NaoWalk();
            ASSERT_EQ(text.find("nan"), std::string::npos) << text;
            ASSERT_EQ(text.find("inf"), std::string::npos) << text;
        }
        ExpectWholeJointText(behaviour->NaoWalk());
    }
}

// Past the first walk, whose initialisation would undo the request.
class WalkTo : public BehaviorWorldFixture
{
protected:
    void SetUp() override
    {
        BehaviorWorldFixture::SetUp();
        behaviour->NaoWalk();
    }
};

TEST_F(WalkTo, WalksBackwardToAPointStraightBehind)
{
    // The target (-2, 0) lies at t = 170 with heading 10 and at t = -150 with
    // heading -30; the ball is ahead, in view.
    const struct
    {
        float heading;
        float turn;
        SpeedStrategy speed;
    } cases[] = {
        {10, 10, SS_BRAKE},
        {-30, -30, SS_SPEED_UP},
    };
    for (const auto& c : cases) {
        SetMe({0, 0.3, 0}, c.heading);
        SetBall({3, 0.3, 0});
        // Level in y with me, so the heading alone sets the turn.
        behaviour->NaoWalkTo({-2, 0.3, 0});
        EXPECT_EQ(behaviour->walkDirection, WD_BACKWARD) << c.heading;
        EXPECT_NEAR(behaviour->turnAngle, c.turn, 0.01) << c.heading;
        EXPECT_EQ(behaviour->speedStrategy, c.speed) << c.heading;
        EXPECT_FALSE(behaviour->avoidObstacleMode);
    }
}

// Only a point behind me and within 0.5 of my y, on either side, is walked to
// backward; any other far point starts the obstacle-avoiding walk.
TEST_F(WalkTo, OnlyAPointStraightBehindIsWalkedToBackward)
{
    const struct
    {
        Vector3 target;
        bool backward;
    } cases[] = {
        {{-2, 0.7, 0}, true},   {{-2, -0.1, 0}, true}, {{-2, 0.9, 0}, false},
        {{-2, -0.3, 0}, false}, {{2, 0.3, 0}, false},
    };
    for (const auto& c : cases) {
        SetMe({0, 0.3, 0}, 0);
        SetBall({3, 0.3, 0});
        behaviour->avoidObstacleMode = false;
        // A far point first, so that the mean distance starts afresh at the target.
        Vector3 far(100, 100, 0);
        wm.GetMyMeanDistanceToPos(far);
        behaviour->NaoWalkTo(c.target);
        EXPECT_EQ(behaviour->walkDirection, c.backward ? WD_BACKWARD : WD_FORWARD) << c.target;
        EXPECT_EQ(behaviour->avoidObstacleMode, !c.backward) << c.target;
    }
}

// A teammate on the way to the target: the obstacle-avoiding walk turns toward
// the detour point beside it, to the side that the world model picks, and
// slows down for a sharp turn only.
TEST_F(WalkTo, ObstacleWalkTurnsTowardTheDetourOnEitherSide)
{
    Player* teammates = Access::MyTeammate(wm);
    const VisionObject mate = WorldModel::TeammateObject(3);
    for (int unum = 0; unum <= WorldModel::maxUniformNumber; ++unum)
        teammates[unum].unum = 0;
    Access::MyNumber(wm) = 5;

    // The target at (4, +-2) lies 26.57 degrees to the side; the detour point
    // beside the teammate at (1.5, +-0.3), (0.553, +-0.620), lies 48.30 degrees
    // to the same side.
    const struct
    {
        double side;
        float heading;
        float turn;
        SpeedStrategy speed;
    } cases[] = {
        {1, 0, 48.30f, SS_SLOW_DOWN},
        {-1, 0, -48.30f, SS_SLOW_DOWN},
        {1, 45, 3.30f, SS_SPEED_UP},
        {-1, -45, -3.30f, SS_SPEED_UP},
    };
    for (const auto& c : cases) {
        SetMe({0, 0, 0}, c.heading);
        SetBall({-3, 5, 0});
        teammates[3].unum = 3;
        teammates[3].pos = Vector3(1.5, 0.3 * c.side, 0);
        Access::TimeStampMap(wm)[mate] = wm.GetCurrentServerTime();
        behaviour->avoidObstacleMode = true;
        behaviour->NaoWalkTo({4, 2 * c.side, 0});
        EXPECT_EQ(behaviour->walkDirection, WD_FORWARD);
        EXPECT_NEAR(behaviour->turnAngle, c.turn, 0.01) << c.side << " " << c.heading;
        EXPECT_EQ(behaviour->speedStrategy, c.speed) << c.side << " " << c.heading;
        EXPECT_TRUE(behaviour->avoidObstacleMode);
    }
}

TEST_F(WalkTo, FacesTheBallOnceTheCirclePointIsNear)
{
    SetMe({0, 0, 0}, 0);
    SetBall({3, 0.5, 0});
    // The me-ball line meets the circle round (1.5, 0) about 0.5 from me.
    behaviour->NaoWalkTo({1.5, 0, 0});
    EXPECT_EQ(behaviour->walkDirection, WD_FORWARD);
    EXPECT_NEAR(behaviour->turnAngle, wm.GetMyAngleToBall(), 1e-4);
    EXPECT_EQ(behaviour->speedStrategy, SS_SLOW_DOWN);
    EXPECT_EQ(behaviour->horizonMoveDirection, HMD_NONE);
    EXPECT_EQ(behaviour->turnDirection, TD_NONE);
    // 1.5 away and not behind: from now on the obstacle-avoiding walk.
    EXPECT_TRUE(behaviour->avoidObstacleMode);
}

TEST_F(WalkTo, ALineThatMissesTheCircleCountsAsFar)
{
    SetMe({0, 0, 0}, 0);
    SetBall({3, 0, 0});
    // The line y = 0 passes 3 from the circle round (5, 3): turn to the target.
    behaviour->NaoWalkTo({5, 3, 0});
    EXPECT_NEAR(behaviour->turnAngle, 30.96, 0.01);
    EXPECT_EQ(behaviour->speedStrategy, SS_CRUISE_MEDIUM);
}

TEST_F(WalkTo, ObstacleWalkEndsCloseToTheTarget)
{
    SetMe({0, 0, 0}, 0);
    SetBall({-3, 5, 0});
    behaviour->avoidObstacleMode = true;
    behaviour->NaoWalkTo({0.5, 0.5, 0});
    EXPECT_TRUE(behaviour->avoidObstacleMode);
    EXPECT_NEAR(behaviour->turnAngle, 45, 0.01);
    EXPECT_EQ(behaviour->speedStrategy, SS_SLOW_DOWN);
    // A target in line and within 1.0 on average: a moderate stride.
    SetMe({0.4, 0.5, 0}, 0);
    behaviour->NaoWalkTo({0.5, 0.5, 0});
    EXPECT_EQ(behaviour->speedStrategy, SS_CRUISE_MEDIUM);
    SetMe({0.5, 0.5, 0}, 0);
    for (int i = 0; i < 10; ++i)
        behaviour->NaoWalkTo({0.5, 0.5, 0});
    EXPECT_FALSE(behaviour->avoidObstacleMode);
}

TEST_F(WalkTo, HeadFollowsTheBallOrScans)
{
    SetMe({0, 0, 0}, 0);
    SetBall({2, 2, 0});
    behaviour->NaoWalkTo({-3, 3, 0});
    EXPECT_NEAR(behaviour->headYawTarget, 45, 0.01);
    SetBall({2, 2, 0}, false);
    Access::TimeStampMap(wm)[VO_BALL] = Access::CurrentServerTime(wm) - 1.0f;
    behaviour->NaoWalkTo({-3, 3, 0});
    // No ball for a second or more: the scan's first step to the left.
    EXPECT_NEAR(behaviour->headYawTarget, 7, 0.01);
}

// Once fallen the walk gets up instead, from the side the robot lies on.
TEST_F(WalkTo, GetsUpOnceFallen)
{
    for (int direction : {1, 2}) {
        SetMe({0, 0, 0}, 0);
        SetBall({2, 0, 0});
        behaviour->fallingDown = true;
        behaviour->fellDown = true;
        behaviour->fellForward = false;
        behaviour->fellBackward = false;
        behaviour->standUpStart = true;
        Access::MyFallDirection(wm) = direction;
        const std::string text = behaviour->NaoWalkTo({3, 3, 0});
        EXPECT_FALSE(behaviour->fallingDown) << direction;
        EXPECT_EQ(behaviour->skillCycle, 1) << direction;
        EXPECT_EQ(behaviour->fellForward, direction == 1);
        EXPECT_EQ(behaviour->fellBackward, direction == 2);
        // The first key frame drives the 20 joints below the head.
        EXPECT_EQ(SplitJointCommands(text).size(), 20u) << text;
    }
}

TEST_F(WalkTo, RelaxesEveryJointWhileFalling)
{
    SetMe({0, 0, 0}, 0);
    SetBall({2, 0, 0});
    StartFall();
    const std::string text = behaviour->NaoWalkTo({3, 3, 0});
    EXPECT_TRUE(behaviour->fallingDown);
    EXPECT_EQ(text, readData.AllStop());
}

} // namespace
