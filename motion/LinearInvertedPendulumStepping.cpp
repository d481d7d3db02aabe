// One tick of the walk, the walk request taken at each step start, and the
// plan of the step: its length, width and turn, the support foot and the ZMP.
#include <algorithm>
#include <cmath>

#include "LinearInvertedPendulum.h"

namespace {

// Length change of one step when speeding up, slowing down or cruising (m).
constexpr double kStepChange = 0.01;
// Overshoot of the step length (after a parameter-set change) that is still
// snapped onto the maximum; a larger one comes down by this much per step.
constexpr double kSnapToMax = 0.02;
// A direction change waits until the step is this short (m).
constexpr double kTurnableStep = 0.01;
// At most this step length the robot turns on the spot.
constexpr double kOnTheSpot = 0.02;
constexpr double kOnTheSpotTurn = 20;
constexpr double kBrakingSpeedFactor = 0.7;

} // namespace

void LinearInvertedPendulum::UpdateWalkingGait(const WalkDirection& wd, const SpeedStrategy& ss,
                                               const TurnDirection& td, const TurnSpeed& ts,
                                               const HorizonMoveDirection& hmd)
{
    if (needInit)
        InitWalkingGait();
    if (needInit)
        return; // the model cannot be walked: stand still
    if (tick == 1) {
        UpdateWalkingCommand(wd, ss, td, ts, hmd);
        UpdateNextWalkingStep();
    }
    stepTurnDirection = td;
    CalculateTurnAngle(stepTheta);
    CalculateSwingArmAngle();
    UpdatePendulumMotion();
    InverseKinematicsAll();
    com = CalcCoM();

    ++tick;
    if (tick > stepTicks) {
        tick = 1;
        std::swap(rightFootSupports, leftFootSupports);
        std::swap(primitiveLeftSupport, primitiveRightSupport);
        firstStep = false;
    }
}

void LinearInvertedPendulum::UpdateWalkingCommand(const WalkDirection& wd, const SpeedStrategy& ss,
                                                  const TurnDirection& td, const TurnSpeed& ts,
                                                  const HorizonMoveDirection& hmd)
{
    if (firstStep) {
        requestedWalkDirection = stepWalkDirection = wd;
        stepSpeedStrategy = ss;
        stepTurnDirection = td;
        stepTurnSpeed = ts;
        stepHorizonMoveDirection = hmd;
        return;
    }
    stepSpeedStrategy = ss;
    requestedWalkDirection = wd;
    if (wd != stepWalkDirection) {
        if (std::fabs(stepX) > kTurnableStep) {
            // Brake first and keep walking the old way.
            stepSpeedStrategy = SS_BRAKE;
            requestedWalkDirection = stepWalkDirection;
        } else {
            stepSpeedStrategy = ss;
            stepWalkDirection = wd;
        }
    }
    stepTurnDirection = td;
    stepTurnSpeed = ts;
    stepHorizonMoveDirection = hmd;

    EnableFastForwardWalkParameters();
    if (hmd == HMD_NONE || forceHorizonWalkParameters) {
        if (forceHorizonWalkParameters) {
            EnableHorizonWalkParameters();
            forceHorizonWalkParameters = false;
            if (std::fabs(stepX) > maxStepLength) {
                EnableFastForwardWalkParameters();
                stepSpeedStrategy = SS_BRAKE;
            }
        }
    } else {
        EnableHorizonWalkParameters();
        if (std::fabs(stepX) > maxStepLength / 2) {
            stepHorizonMoveDirection = HMD_NONE;
            EnableFastForwardWalkParameters();
        }
    }
}

void LinearInvertedPendulum::UpdateNextWalkingStep()
{
    rightFootStart = rightFootTarget;
    leftFootStart = leftFootTarget;
    previousStepX = stepX;
    previousStepY = stepY;
    previousStepTheta = stepTheta;
    previousSupportPoint = supportPoint;
    previousZmpCoeffY = zmpCoeffY;

    UpdateNextStepDistance();
    swingStepLength = 2 * stepX;
    UpdateNextStepWidthNew();

    stepTheta = maxTurnAngle;
    if (std::fabs(stepX) <= kOnTheSpot && stepSpeedStrategy != SS_SPEED_UP)
        stepTheta = kOnTheSpotTurn;
    if (stepHorizonMoveDirection == HMD_LEFT_SMALL || stepHorizonMoveDirection == HMD_RIGHT_SMALL)
        stepTheta = maxTurnAngle;

    speedFactor = stepSpeedStrategy == SS_BRAKE || stepSpeedStrategy == SS_SLOW_DOWN ? kBrakingSpeedFactor : 1.0;
    stepVelocityX = stepX / stepTime;
    stepVelocityY = stepY / stepTime;
    stepVelocityTheta = stepTheta / stepTime;

    // The landing foot sets down one foot distance beside the last support.
    supportPoint.x() = previousSupportPoint.x() + stepTime * stepVelocityX;
    const double lateral = previousSupportPoint.y() + stepTime * stepVelocityY;
    if (rightFootSupports)
        supportPoint.y() = lateral - initialStepWidth;
    else if (leftFootSupports)
        supportPoint.y() = lateral + initialStepWidth;
    supportPoint.z() = 0;

    UpdateZmpEquationCoefficient();
    const geometry& foot = bodyParts[7].geometry;
    UpdateSupportPolygon(foot.length / 2, foot.width / 2);
}

void LinearInvertedPendulum::UpdateNextStepDistance()
{
    stepX = std::fabs(stepX);
    switch (stepSpeedStrategy) {
    case SS_SPEED_UP:
        if (firstStep) {
            stepX = 0;
        } else {
            stepX += kStepChange;
            if (stepX > maxStepLength)
                stepX = stepX - maxStepLength <= kSnapToMax ? maxStepLength : stepX - kSnapToMax;
        }
        break;
    case SS_SLOW_DOWN:
    case SS_BRAKE: {
        // Shrink by the fraction still missing to the maximum, so that long
        // steps shorten slowly and short ones quickly.
        const float f = static_cast<float>(1 - stepX / maxStepLength);
        float d = f > 0 && f < 1 ? static_cast<float>(f * stepX) : static_cast<float>(kStepChange);
        if (stepSpeedStrategy == SS_BRAKE)
            d *= 2;
        stepX = std::max(stepX - d, 0.0);
        break;
    }
    case SS_CRUISE_SLOW:
    case SS_CRUISE_MEDIUM: {
        const double target = maxStepLength / (stepSpeedStrategy == SS_CRUISE_SLOW ? 3 : 2);
        if (stepX > target)
            stepX -= kStepChange;
        else if (stepX < target)
            stepX += kStepChange;
        break;
    }
    default: break;
    }
    const double feetApart = std::fabs(leftFootTarget.worldPosition.x() - rightFootTarget.worldPosition.x());
    if (requestedWalkDirection == WD_BACKWARD) {
        stepX = -std::min(stepX, maxBackwardStepLength);
        swingStepLength = stepX - feetApart;
    } else {
        swingStepLength = feetApart + stepX;
    }
}

void LinearInvertedPendulum::UpdateNextStepWidthNew()
{
    switch (stepHorizonMoveDirection) {
    case HMD_LEFT:
    case HMD_LEFT_SMALL:
        if (firstStep) {
            stepY = 0;
            break;
        }
        stepY = stepY >= kStepChange ? stepY + kStepChange : kStepChange;
        stepY = std::min(stepY, maxStepWidth);
        if (stepHorizonMoveDirection == HMD_LEFT_SMALL && stepY > 0.011)
            stepY = stepY * 3 / 4;
        break;
    case HMD_RIGHT:
    case HMD_RIGHT_SMALL:
        stepY = stepY <= -kStepChange ? stepY - kStepChange : -kStepChange;
        stepY = std::max(stepY, -maxStepWidth);
        if (stepHorizonMoveDirection == HMD_RIGHT_SMALL && stepY < -0.011)
            stepY = stepY * 3 / 4;
        break;
    case HMD_NONE: stepY = 0; break;
    default: break;
    }
}

void LinearInvertedPendulum::UpdateSupportPolygon(double halfLength, double halfWidth)
{
    supportPolygon.xmin = supportPoint.x() - halfLength;
    supportPolygon.xmax = supportPoint.x() + halfLength;
    supportPolygon.ymin = supportPoint.y() - halfWidth;
    supportPolygon.ymax = supportPoint.y() + halfWidth;
}

void LinearInvertedPendulum::UpdateZmpWithPolygonState(polygon p, double t)
{
    const double x = GetZMP(zmpCoeffX, t);
    const double y = GetZMP(zmpCoeffY, t);
    zmpInSupportPolygon = p.xmin <= x && x <= p.xmax && p.ymin <= y && y <= p.ymax;
}
