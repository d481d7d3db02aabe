// What moves every tick of a step: the torso on its pendulum, the two foot
// targets on their swing curves, the arms, and the hip yaw that turns the
// robot; also the alternative turning and side-step schemes.
//
// A step splits at middleTick: in the first half the foot that supports this
// step comes down onto its support point, at middleTick both feet stand, in
// the second half the other foot lifts and swings. halfStepTime shifts the
// second half's time onto the first half of the swing curves.
#include <algorithm>
#include <cmath>

#include "AngleMath.h"
#include "Constants.h"
#include "LinearInvertedPendulum.h"

namespace {

// Closeness below which a swing value counts as having reached its end.
constexpr double kReached = 1e-5;

bool Differs(double value, double end) { return std::fabs(std::fabs(value) - std::fabs(end)) > kReached; }

// Turning a hip yaw open toward -limit or closing it back to 0, by step.
void Open(double& angle, double step, double limit)
{
    if (angle > -limit)
        angle -= step;
    if (angle < -limit)
        angle = -limit;
}

void Close(double& angle, double step)
{
    if (angle < 0)
        angle += step;
    if (angle > 0)
        angle = 0;
}

} // namespace

double LinearInvertedPendulum::CalcSwingFootHeight(double t)
{
    const double T = stepTime;
    const double H = stepHeight;
    return t < T / 2 ? 2 * H * t / T : 2 * H - 2 * H * t / T;
}

double LinearInvertedPendulum::CalcDis(double t, double distance)
{
    const double T = stepTime;
    return distance * t / T - distance * std::sin(kTwoPi * t / T) / kTwoPi;
}

double LinearInvertedPendulum::CalcSwingFootDistance(double t) { return CalcDis(t, swingStepLength); }

double LinearInvertedPendulum::CalcSwingFootWidth(double t) { return CalcDis(t, swingStepWidth); }

void LinearInvertedPendulum::UpdatePendulumMotion()
{
    const int k = tick;
    const double t = k * tickTime;
    if (firstStep && k <= middleTick)
        return; // the first half of the first step only shifts the weight

    double x = 0, vx = 0, y = 0, vy = 0;
    const double w = 1 / timeConstant;
    GetLIP(&comStart.x(), &comStartVelocity.x(), zmpCoeffX, t, w, &x, &vx);
    GetLIP(&comStart.y(), &comStartVelocity.y(), zmpCoeffY, t, w, &y, &vy);
    bodyPart& torso = bodyParts[1];
    torso.worldPosition = Eigen::Vector3d(x, y, torsoHeight);
    torso.linearVelocity = Eigen::Vector3d(vx, vy, 0);

    bothFeetOnGround = k == middleTick;

    // The foot that supports this step, and the one that swings after it.
    bodyPart* landingStart = leftFootSupports ? &leftFootStart : rightFootSupports ? &rightFootStart : nullptr;
    bodyPart* landingTarget = leftFootSupports ? &leftFootTarget : rightFootSupports ? &rightFootTarget : nullptr;
    bodyPart* liftingStart = leftFootSupports ? &rightFootStart : rightFootSupports ? &leftFootStart : nullptr;
    bodyPart* liftingTarget = leftFootSupports ? &rightFootTarget : rightFootSupports ? &leftFootTarget : nullptr;
    if (landingStart == nullptr)
        return;

    if (k == 1) {
        swingStepWidth = supportPoint.y() - landingStart->worldPosition.y();
        double& z = landingStart->worldPosition.z();
        if (std::fabs(z - stepHeight) > kReached)
            z = stepHeight; // the landing foot starts the step in the air
    }

    const double width = swingStepWidth;
    if (k <= middleTick) {
        double dz = CalcSwingFootHeight(t + halfStepTime) - stepHeight;
        double dx = CalcSwingFootDistance(t + halfStepTime) - CalcSwingFootDistance(halfStepTime);
        swingStepWidth = 2 * width;
        double dy = CalcSwingFootWidth(t + halfStepTime) - CalcSwingFootWidth(halfStepTime);
        swingStepWidth = width;
        if (k == middleTick) {
            if (Differs(dz, stepHeight))
                dz = -stepHeight;
            if (Differs(dx, stepX))
                dx = stepX;
            if (Differs(dy, swingStepWidth))
                dy = swingStepWidth;
        }
        const Eigen::Vector3d& start = landingStart->worldPosition;
        Eigen::Vector3d target = start + Eigen::Vector3d(dx, dy, dz);
        if (std::fabs(target.x()) > std::fabs(stepX) + std::fabs(start.x()))
            target.x() = stepX + start.x();
        if (std::fabs(target.y()) > std::fabs(swingStepWidth) + std::fabs(start.y()))
            target.y() = swingStepWidth + start.y();
        if (target.z() < 0 || (k == middleTick && target.z() > 0))
            target.z() = 0;
        landingTarget->worldPosition = target;
    } else {
        double h = CalcSwingFootHeight(t - halfStepTime);
        double d = CalcSwingFootDistance(t - halfStepTime);
        swingStepWidth = 2 * width;
        double w2 = CalcSwingFootWidth(t - halfStepTime);
        swingStepWidth = width;
        if (k == stepTicks) {
            if (Differs(h, stepHeight))
                h = stepHeight;
            if (Differs(d, stepX))
                d = stepX;
            if (Differs(w2, swingStepWidth))
                w2 = swingStepWidth;
        }
        const Eigen::Vector3d& start = liftingStart->worldPosition;
        Eigen::Vector3d target = start + Eigen::Vector3d(d, w2, h);
        if (k == stepTicks) {
            if (std::fabs(target.x()) < std::fabs(stepX) + std::fabs(start.x()))
                target.x() = stepX + start.x();
            if (std::fabs(target.y()) < std::fabs(swingStepWidth) + std::fabs(start.y()))
                target.y() = swingStepWidth + start.y();
            if (target.z() < stepHeight)
                target.z() = stepHeight;
        }
        liftingTarget->worldPosition = target;
    }
}

// The arms swing against the legs: the arm opposite the swinging leg comes
// forward, by an amount that grows with the step length (never less than a
// full step's).
void LinearInvertedPendulum::CalculateSwingArmAngle()
{
    const float f = static_cast<float>(std::max(swingStepLength, maxStepLength) / 0.01);
    const float shoulder = 2 * f / stepTicks;
    const float elbow = 3 * f / (2 * stepTicks);
    const auto rightArmForward = [&] {
        rightArmAngle = std::min(rightArmAngle + shoulder, -60.0);
        rightElbowAngle = std::min(rightElbowAngle + elbow, 30.0);
        leftArmAngle = std::max(leftArmAngle - shoulder, -120.0);
        leftElbowAngle = std::min(leftElbowAngle + elbow, 0.0);
    };
    const auto leftArmForward = [&] {
        rightArmAngle = std::max(rightArmAngle - shoulder, -120.0);
        rightElbowAngle = std::max(rightElbowAngle - elbow, 0.0);
        leftArmAngle = std::min(leftArmAngle + shoulder, -60.0);
        leftElbowAngle = std::max(leftElbowAngle - elbow, -30.0);
    };
    const bool secondHalf = tick > middleTick;
    if (leftFootSupports)
        secondHalf ? leftArmForward() : rightArmForward();
    else if (rightFootSupports)
        secondHalf ? rightArmForward() : leftArmForward();
}

// Both hip yaws always hold the same angle in [-theta, 0]; the sense of the
// turn comes from the half of the step in which the hips open.
void LinearInvertedPendulum::CalculateTurnAngle(const double& theta)
{
    const double step = theta / stepTicks;
    const bool secondHalf = tick > middleTick;
    if (stepTurnDirection == TD_NONE) {
        Close(directLeftHip1Angle, step);
        directRightHip1Angle = directLeftHip1Angle;
    } else if (leftFootSupports) {
        const bool open = stepTurnDirection == TD_RIGHT ? secondHalf : !secondHalf;
        open ? Open(directLeftHip1Angle, step, theta) : Close(directLeftHip1Angle, step);
        directRightHip1Angle = directLeftHip1Angle;
    } else if (rightFootSupports) {
        const bool open = stepTurnDirection == TD_RIGHT ? !secondHalf : secondHalf;
        open ? Open(directRightHip1Angle, step, theta) : Close(directRightHip1Angle, step);
        directLeftHip1Angle = directRightHip1Angle;
    }
}

float LinearInvertedPendulum::GetPercentAngle(float t, float theta)
{
    return static_cast<float>((1 - std::cos(kPi * t / stepTime)) * theta / 2);
}

// The same turn along a raised-cosine profile instead of equal steps.
void LinearInvertedPendulum::CalculatePercentTurnAngle(double theta)
{
    if (stepTurnDirection == TD_NONE) {
        directRightHip1Angle = directLeftHip1Angle = 0;
        return;
    }
    const int k = tick;
    const auto P = [&](int ticks) { return -GetPercentAngle(static_cast<float>(ticks * tickTime), theta); };
    // The profile of the right-supported branch; the left-supported branch
    // runs it with the two requests exchanged.
    const auto turn = [&](double& angle, bool rightRequest) {
        if (rightRequest) {
            if (k > middleTick && angle < 0)
                angle = P(middleTick - k + stepTicks);
            else if (k <= middleTick && angle > -theta)
                angle = P(middleTick + k);
        } else {
            if (k > middleTick && angle > -theta)
                angle = P(k - middleTick);
            else if (k <= middleTick && angle < 0)
                angle = P(middleTick - k);
        }
    };
    if (rightFootSupports) {
        turn(directRightHip1Angle, stepTurnDirection == TD_RIGHT);
        directLeftHip1Angle = directRightHip1Angle;
    } else if (leftFootSupports) {
        turn(directLeftHip1Angle, stepTurnDirection != TD_RIGHT);
        directRightHip1Angle = directLeftHip1Angle;
    }
}

// Turning of the walk-primitive scheme.
void LinearInvertedPendulum::CalculateTurnAngle()
{
    const float step = static_cast<float>(maxTurnAngle / stepTicks);
    if (stepTurnDirection == TD_NONE) {
        directRightHip1Angle = directLeftHip1Angle = 0;
        return;
    }
    const bool right = stepTurnDirection == TD_RIGHT;
    if (primitiveLeftSupport) {
        if (right) {
            if (directLeftHip1Angle >= -maxTurnAngle)
                directLeftHip1Angle -= step;
            directRightHip1Angle = directLeftHip1Angle;
        } else {
            if (directRightHip1Angle <= 0)
                directRightHip1Angle += step;
            directLeftHip1Angle = directRightHip1Angle;
        }
    } else if (primitiveRightSupport) {
        if (right) {
            if (directLeftHip1Angle <= 0)
                directLeftHip1Angle += step;
            directRightHip1Angle = directLeftHip1Angle;
        } else {
            if (directRightHip1Angle >= -maxTurnAngle)
                directRightHip1Angle -= step;
            directLeftHip1Angle = directRightHip1Angle;
        }
    }
}

// Side-step hip and foot rolls: the rolls mirror the one that moved.
void LinearInvertedPendulum::CalculateHorizontalMoveAngle(double angle)
{
    if (stepHorizonMoveDirection == HMD_NONE) {
        sideStepRightHipRoll = sideStepLeftHipRoll = sideStepRightFootRoll = sideStepLeftFootRoll = 0;
        return;
    }
    const double step = angle / stepTicks;
    const bool secondHalf = tick > middleTick;
    const auto followRight = [this] {
        sideStepLeftHipRoll = -sideStepRightHipRoll;
        sideStepRightFootRoll = -sideStepRightHipRoll;
        sideStepLeftFootRoll = -sideStepLeftHipRoll;
    };
    const auto followLeft = [this] {
        sideStepRightHipRoll = -sideStepLeftHipRoll;
        sideStepRightFootRoll = -sideStepRightHipRoll;
        sideStepLeftFootRoll = -sideStepLeftHipRoll;
    };
    if (rightFootSupports) {
        if (stepHorizonMoveDirection == HMD_RIGHT) {
            if (secondHalf) {
                sideStepLeftHipRoll = std::max(sideStepLeftHipRoll - step, 0.0);
                followLeft();
            } else {
                sideStepRightHipRoll = std::max(sideStepRightHipRoll - step, -angle);
                followRight();
            }
        } else if (stepHorizonMoveDirection == HMD_LEFT) {
            if (secondHalf) {
                sideStepLeftHipRoll = std::min(sideStepLeftHipRoll + step, angle);
                followLeft();
            } else {
                sideStepRightHipRoll = std::min(sideStepRightHipRoll + step, 0.0);
                followRight();
            }
        }
    } else if (leftFootSupports && stepHorizonMoveDirection == HMD_LEFT) {
        if (secondHalf) {
            sideStepRightHipRoll = std::min(sideStepRightHipRoll + step, 0.0);
            followRight();
        } else {
            sideStepLeftHipRoll = std::min(sideStepLeftHipRoll + step, angle);
            followLeft();
        }
    }
}

// Side-step rolls of the walk-primitive scheme, five degrees at most.
void LinearInvertedPendulum::CalculateHorizontalMoveAngle()
{
    const double limit = 5;
    const float step = static_cast<float>(limit / stepTicks);
    const auto towardLeft = [&] {
        sideStepRightHipRoll = std::min(sideStepRightHipRoll + step, 0.0);
        sideStepLeftHipRoll = std::max(sideStepLeftHipRoll - step, 0.0);
        sideStepRightFootRoll = std::max(sideStepRightFootRoll - step, 0.0);
        sideStepLeftFootRoll = std::min(sideStepLeftFootRoll + step, 0.0);
    };
    const auto towardRight = [&] {
        sideStepRightHipRoll = std::max(sideStepRightHipRoll - step, -limit);
        sideStepLeftHipRoll = std::min(sideStepLeftHipRoll + step, limit);
        sideStepRightFootRoll = std::min(sideStepRightFootRoll + step, limit);
        sideStepLeftFootRoll = std::max(sideStepLeftFootRoll - step, -limit);
    };
    const bool left = stepHorizonMoveDirection == HMD_LEFT;
    const bool right = stepHorizonMoveDirection == HMD_RIGHT;
    if (!left && !right) {
        sideStepRightHipRoll = sideStepLeftHipRoll = sideStepRightFootRoll = sideStepLeftFootRoll = 0;
        return;
    }
    if (primitiveLeftSupport)
        left ? towardLeft() : towardRight();
    else if (primitiveRightSupport)
        left ? towardRight() : towardLeft();
}

void LinearInvertedPendulum::UpdateTurnBodyAngle()
{
    rightFootTarget.worldRotation = MakeRotation(Eigen::Vector3d(0, 0, Deg2Rad(directRightHip1Angle)));
    leftFootTarget.worldRotation = MakeRotation(Eigen::Vector3d(0, 0, Deg2Rad(directLeftHip1Angle)));
}

void LinearInvertedPendulum::ResetStepToZero(float dx)
{
    if (!(dx > 0))
        return;
    rightFootTarget.worldPosition.x() -= dx;
    leftFootTarget.worldPosition.x() -= dx;
    for (int id = 1; id <= kBodyPartCount; ++id)
        bodyParts[id].worldPosition.x() -= dx;
}
