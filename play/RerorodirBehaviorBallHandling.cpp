// The ball handler's cycle: the decision's action, the dribble toward the goal
// with the lost-ball rule, and at the own kick-off the approach for a side pass.
#include "RerorodirBehavior.h"

#include "ReadData.h"
#include "WorldModel.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

// How the approach for one side pass lines the ball up with the kicking foot.
struct PassApproach
{
    DecisionMotion kick;
    float footOffset; // subtracted from the ball bearing once close
    float windowLow;  // the turn toward the ball at which the foot meets it
    float windowHigh;
    float rightStepBelow; // outside the window: step right below this turn
};

// The windows are not mirror images: the left pass's starts at its offset,
// the right pass's is centred on it.
constexpr PassApproach kPassApproaches[] = {
    {DM_PASS_LEFT_BY_RIGHT_FOOT, 6.0f, 6.0f, 14.0f, 6.0f},
    {DM_PASS_RIGHT_BY_LEFT_FOOT, -8.0f, -12.0f, -4.0f, -8.0f},
};

const PassApproach* FindPassApproach(DecisionMotion kick)
{
    for (const PassApproach& approach : kPassApproaches)
        if (approach.kick == kick)
            return &approach;
    return nullptr;
}

// Distances in metres: slow down within a metre, brake at the ball, line the
// foot up within the close zone and declare the pass only at the ball.
constexpr float kCruiseMediumBeyond = 1.0f;
constexpr float kBrakeWithin = 0.51f;
constexpr double kCloseZone = 0.55;
constexpr float kSlowDownTurn = 20.0f;

// The kick-off pass side flips on a draw of 6 to 9 out of 0 to 9. The generator
// is seeded once, at the first draw: seeding from the clock at every draw
// would repeat the draw for every kick-off within the same second.
bool KickOffSideFlips()
{
    static const bool seeded = (std::srand(static_cast<unsigned>(std::time(nullptr))), true);
    (void)seeded;
    return std::rand() % 10 > 5;
}

HorizonMoveDirection SmallStep(HorizonMoveDirection step)
{
    if (step == HMD_RIGHT)
        return HMD_RIGHT_SMALL;
    if (step == HMD_LEFT)
        return HMD_LEFT_SMALL;
    return step;
}

} // namespace

void RerorodirBehavior::PreparePassBall(DecisionMotion kick, float turnToBall)
{
    const PassApproach* approach = FindPassApproach(kick);
    if (approach == nullptr)
        return; // no approach for kicks that are never prepared here
    const float ballDistance = wm.GetMyDistanceToBall();
    if (ballDistance > kCruiseMediumBeyond)
        speedStrategy = SS_CRUISE_MEDIUM;
    else if (ballDistance > kBrakeWithin)
        speedStrategy = SS_CRUISE_SLOW;
    else
        speedStrategy = SS_BRAKE;

    walkDirection = WD_FORWARD;
    turnAngle = wm.GetMyAngleToBall();
    horizonMoveDirection = HMD_NONE;
    if (ballDistance <= kCloseZone) {
        turnAngle -= approach->footOffset;
        const bool inWindow = approach->windowLow <= turnToBall && turnToBall <= approach->windowHigh;
        if (!inWindow)
            horizonMoveDirection = turnToBall < approach->rightStepBelow ? HMD_RIGHT : HMD_LEFT;
    }
    horizonMoveDirection = SmallStep(horizonMoveDirection);

    if (std::fabs(turnAngle) > kSlowDownTurn)
        speedStrategy = SS_SLOW_DOWN;
    turnDirection = TurnDirectionFor(turnAngle);

    if (ballDistance <= kBrakeWithin && horizonMoveDirection == HMD_NONE) {
        passPrepared = true;
        passMotion = kick;
    }
}

void RerorodirBehavior::PreparePassBallToLeftByRightFoot()
{
    PreparePassBall(DM_PASS_LEFT_BY_RIGHT_FOOT, GetTurnAngle(wm.GetBallCoordinate()));
}

void RerorodirBehavior::PreparePassBallToRightByLeftFoot()
{
    PreparePassBall(DM_PASS_RIGHT_BY_LEFT_FOOT, GetTurnAngle(wm.GetBallCoordinate()));
}

void RerorodirBehavior::KeepConsistency()
{
    if (kickSolutionPrepared == consistencySpareFlag)
        return;
    movingLeft = false;
    movingRight = false;
    horizonMoveDirection = HMD_NONE;
    walkDirection = WD_FORWARD;
    turnAngle = 0.0f;
    speedStrategy = SS_SPEED_UP;
}

std::string RerorodirBehavior::VanguardStrategy()
{
    BehaviorDecision();
    std::string text;
    switch (decision) {
    case DM_IDLE:
    case DM_FALLING: text = readData.AllStop(); break;
    case DM_STAND_UP: text = StandUp(); break;
    case DM_SHOOT: text = ShootBall(); break;
    case DM_KICK: text = PassBall(passMotion); break;
    default: text = HandleBall(); break; // the ball handler's own decision and any code without an action
    }
    return text + SaySomething();
}

std::string RerorodirBehavior::HandleBall()
{
    KeepConsistency();
    DriveBallToGoal();
    if (wm.GetCurrentGameMode() == PM_KICK_OFF_OUR) {
        // One side per kick-off: drawn again only after a finished kick.
        if (newKickOffSide) {
            if (KickOffSideFlips())
                kickOffPassSide = -kickOffPassSide;
            newKickOffSide = false;
        }
        if (kickOffPassSide > 0)
            PreparePassBallToLeftByRightFoot();
        else
            PreparePassBallToRightByLeftFoot();
    }
    return NaoWalk();
}

void RerorodirBehavior::DriveBallToGoal()
{
    NormalDribble();
    if (!wm.CanSeeTheBall() && !wm.IsBallPosStillValid()) {
        // Lost: stop pushing on a guess and look for the ball.
        if (ballLostTimer.IsTimeOut()) {
            walkDirection = WD_FORWARD;
            speedStrategy = SS_SLOW_DOWN;
            horizonMoveDirection = HMD_NONE;
            headYawTarget = TurnMyHead();
            turnAngle = 0.0f;
        }
    } else {
        ballLostTimer.ClearCounter();
        ClearFindBallData();
        headYawTarget = TurnMyHeadToBall();
    }
}
