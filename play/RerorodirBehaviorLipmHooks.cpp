// The behaviour's bridge to the pendulum walking engine mLIPM: a field target
// turned into the engine's walk request, and one engine tick turned into joint
// targets and commands. Nothing selects these in a match yet.
#include <cmath>
#include <sstream>

#include "AngleMath.h"
#include "LinearInvertedPendulum.h"
#include "ReadData.h"
#include "RerorodirBehavior.h"
#include "WorldModel.h"

namespace {

// Distances to the target (m) that switch the approach.
constexpr double kNearTarget = 0.5;
constexpr double kFarTarget = 2.0;
constexpr double kLevelInX = 0.5;
// Turns (degrees) above which the walk slows down or brakes, below which it
// side-steps, and below which it does not turn at all.
constexpr float kSlowDownTurnAvoiding = 30;
constexpr float kSlowDownTurn = 20;
constexpr float kBrakeTurnDetour = 15;
constexpr float kSideStepTurn = 10;
constexpr float kNoTurn = 6;

// The engine stores the turn speed and never reads it; the request type has a
// fixed int base, so this value beyond its enumerators is a valid one.
const TurnSpeed kUnusedTurnSpeed = static_cast<TurnSpeed>(2);

} // namespace

std::string RerorodirBehavior::LIPMWalkTo(Vector3 target)
{
    const Vector3 me = wm.GetMyCoordinate();
    const double distance = me.getDistanceTo(target);
    if (distance < kNearTarget) {
        // Near the target: slow down and face the opponent side.
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
        turnAngle = -wm.GetMyAngleToXAxis();
        horizonMoveDirection = HMD_NONE;
        mLIPM.ForceToUseHorizonWalkParameters();
        avoidObstacleMode = false;
    } else {
        if (distance > kFarTarget)
            avoidObstacleMode = true;
        horizonMoveDirection = HMD_NONE;
        walkDirection = WD_FORWARD;
        if (avoidObstacleMode) {
            turnAngle = GetTurnAngle(target);
            speedStrategy = std::fabs(turnAngle) > kSlowDownTurnAvoiding ? SS_SLOW_DOWN : SS_SPEED_UP;
        } else {
            // Close by: keep facing +x and walk or side-step onto the target.
            if (std::fabs(me.x() - target.x()) >= kLevelInX && me.x() > target.x())
                walkDirection = WD_BACKWARD;
            turnAngle = -wm.GetMyAngleToXAxis();
            speedStrategy = std::fabs(turnAngle) > kSlowDownTurn ? SS_SLOW_DOWN : SS_SPEED_UP;
            if (std::fabs(turnAngle) < kSideStepTurn) {
                horizonMoveDirection = target.y() > me.y() ? HMD_LEFT : HMD_RIGHT;
                mLIPM.ForceToUseHorizonWalkParameters();
            }
        }
    }

    Vector3 obstacle;
    if (avoidObstacleMode && wm.GetPosForAvoidObstacleWhileHeadingTo(target, obstacle)) {
        walkDirection = WD_FORWARD;
        horizonMoveDirection = HMD_NONE;
        turnAngle = GetTurnAngle(target); // toward the detour point
        speedStrategy = std::fabs(turnAngle) > kBrakeTurnDetour ? SS_BRAKE : SS_SPEED_UP;
    }

    if (std::fabs(turnAngle) < kNoTurn)
        turnDirection = TD_NONE;
    else
        turnDirection = turnAngle > 0 ? TD_LEFT : TD_RIGHT;

    headYawTarget = wm.CanSeeTheBall() ? wm.GetMyAngleToBall() : TurnMyHead();

    if (!fellDown)
        doJudgeFallDown();
    if (fallingDown && !fellDown)
        return readData.AllStop(); // relax while falling
    if (fellDown) {
        fallingDown = false;
        return StandUp();
    }
    return LIPMWalking(walkDirection, speedStrategy, turnDirection, kUnusedTurnSpeed, horizonMoveDirection);
}

std::string RerorodirBehavior::LIPMWalking(WalkDirection direction, SpeedStrategy strategy, TurnDirection turn,
                                           TurnSpeed turnSpeed, HorizonMoveDirection lateral)
{
    if (firstWalk) {
        InitWalkData();
        mLIPM.InitWalkingGait();
        firstWalk = false;
    }
    // Walking backward, a turn of the legs turns the body the other way.
    if (direction == WD_BACKWARD && turn == TD_LEFT)
        turn = TD_RIGHT;
    else if (direction == WD_BACKWARD && turn == TD_RIGHT)
        turn = TD_LEFT;
    mLIPM.UpdateWalkingGait(direction, strategy, turn, turnSpeed, lateral);

    // The engine's pitch joints turn the other way from the robot's; its hip
    // yaw comes from its turning logic, not from the leg solution.
    const auto degrees = [](double radians) { return static_cast<float>(Rad2Deg(radians)); };
    rarm1Target = static_cast<float>(mLIPM.GetRightArmAngle());
    rarm4Target = static_cast<float>(mLIPM.GetRightElbowAngle());
    rleg1Target = static_cast<float>(mLIPM.GetDirectRightHip1Angle());
    rleg2Target = degrees(mLIPM.GetRightHip2Angle());
    rleg3Target = degrees(-mLIPM.GetRightThighAngle());
    rleg4Target = degrees(-mLIPM.GetRightShankAngle());
    rleg5Target = degrees(-mLIPM.GetRightAnkleAngle());
    rleg6Target = degrees(mLIPM.GetRightFootAngle());
    larm1Target = static_cast<float>(mLIPM.GetLeftArmAngle());
    larm4Target = static_cast<float>(mLIPM.GetLeftElbowAngle());
    lleg1Target = static_cast<float>(mLIPM.GetDirectLeftHip1Angle());
    lleg2Target = degrees(mLIPM.GetLeftHip2Angle());
    lleg3Target = degrees(-mLIPM.GetLeftThighAngle());
    lleg4Target = degrees(-mLIPM.GetLeftShankAngle());
    lleg5Target = degrees(-mLIPM.GetLeftAnkleAngle());
    lleg6Target = degrees(mLIPM.GetLeftFootAngle());
    return GaitCommand();
}

std::string RerorodirBehavior::LIPMLearning()
{
    std::stringstream text;
    return text.str();
}

std::string RerorodirBehavior::GeneralWalkLearning()
{
    std::stringstream text;
    return text.str();
}
