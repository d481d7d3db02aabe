// The older walking drivers: the in-class gait sent through the joint drive or
// the gait command, and the parametric gait sent through the joint drive.
#include "RerorodirBehavior.h"

#include "GeneralWalk.h"
#include "HandleBallCoordinate.h"
#include "KeyFrameTables.h"

namespace {

// Below this step length (m) the gait counts as stopped.
constexpr float kStoppedStepLength = 0.001f;

} // namespace

std::string RerorodirBehavior::DriveLegacyTargets(bool reset)
{
    // The six leg pitch angles are left to the drive's own leg solution.
    return handleBall.ReadDataD(aStartWalk[0], rightFootDistance, rightFootHeight, leftFootDistance, leftFootHeight,
                                rleg1Target, lleg1Target, rleg2Target, lleg2Target, 0, 0, 0, 0, 0, 0, rleg6Target,
                                lleg6Target, headYawTarget, 0, rarm1Target, rarm4Target, larm1Target, larm4Target,
                                reset, true);
}

std::string RerorodirBehavior::Walk(Vector3& /*target*/)
{
    bool reset = false;
    if (walkDirection != legacyWalkMode)
        legacyWalkFlag = true;
    legacyWalkMode = walkDirection;
    // A new direction waits until the gait has slowed to a stop, then the
    // gait starts afresh walking that way.
    if (legacyWalkFlag) {
        speedStrategy = SS_SLOW_DOWN;
        if (gaitStepLength < kStoppedStepLength) {
            legacyWalkFlag = false;
            firstWalk = true;
            legacyWalkDirection = walkDirection;
        }
    }
    if (firstWalk) {
        InitWalkData();
        firstWalk = false;
        reset = true;
    }
    CreateGait();
    CalculateHorizontalMoveAngle();
    if (headSearchRequested)
        CalculateTurnHeadAngle();
    else
        headYawTarget = 0;
    CalculateTurnAngle(turnAngle);
    CalculateWalkAngle();
    ExchangeLeg();
    return DriveLegacyTargets(reset);
}

std::string RerorodirBehavior::WalkTo(Vector3& /*target*/, float& turn, SpeedStrategy& /*speed*/)
{
    if (firstWalk) {
        InitWalkData();
        firstWalk = false;
    }
    CreateGait();
    CalculateTurnAngle(turn);
    CalculateWalkAngle();
    ExchangeLeg();
    return GaitCommand();
}

std::string RerorodirBehavior::OvraWalk()
{
    bool reset = false;
    if (firstWalk) {
        InitWalkData();
        generalWalker.SetWalkingGaitData();
        firstWalk = false;
        reset = true;
    }
    generalWalker.CreateWalkingGait(walkDirection, speedStrategy, turnAngle, horizonMoveDirection);
    rleg3Target = generalWalker.GetRightThighAngle();
    rleg4Target = generalWalker.GetRightShankAngle();
    rleg5Target = generalWalker.GetRightFootAngle();
    rleg1Target = generalWalker.GetTurnToRightAngle();
    lleg3Target = generalWalker.GetLeftThighAngle();
    lleg4Target = generalWalker.GetLeftShankAngle();
    lleg5Target = generalWalker.GetLeftFootAngle();
    lleg1Target = generalWalker.GetTurnToLeftAngle();
    rleg2Target = generalWalker.GetRightCoxaAngle();
    lleg2Target = generalWalker.GetLeftCoxaAngle();
    rleg6Target = generalWalker.GetRightAnkleAngle();
    lleg6Target = generalWalker.GetLeftAnkleAngle();
    rightFootHeight = generalWalker.GetRightStepHeight();
    rightFootDistance = generalWalker.GetRightStepLength();
    leftFootHeight = generalWalker.GetLeftStepHeight();
    leftFootDistance = generalWalker.GetLeftStepLength();
    return DriveLegacyTargets(reset);
}
