// The walk-primitive stepping scheme: the ZMP stays on the support foot
// (pendulumOrigin) for the whole step, the torso follows the plain pendulum
// from a start state (the walk primitive), and the next foot placement
// follows from the step length, width and turn. Nothing drives this scheme in
// the agent; it stands beside the cubic-ZMP stepping.
#include <cmath>
#include <iostream>

#include "AngleMath.h"
#include "LinearInvertedPendulum.h"

namespace {

// The lateral speed the primitive adds toward the swing side (m/s).
constexpr double kLateralKick = 0.15;
// Extra foot distance of a side step in this scheme (m).
constexpr double kSideStepWidening = 0.0275;
// Weights of the foot placement: position error counts ten times the velocity error.
constexpr double kPositionWeight = 10;
constexpr double kVelocityWeight = 1;
// Longest step the derived timing may ask for, in ticks.
constexpr int kMaxPrimitiveTicks = 1000;

// Tick k of a primitive step: the torso on the pendulum, the swinging foot
// from its start along the swing curves.
void MovePrimitiveStep(LinearInvertedPendulum& engine, int k, LinearInvertedPendulum::bodyPart& target,
                       const LinearInvertedPendulum::bodyPart& start)
{
    const double t = (k - 1) * engine.tickTime;
    double x = 0, y = 0, vx = 0, vy = 0;
    engine.UpdateLIPM(t, &x, &y, &vx, &vy);
    engine.bodyParts[1].worldPosition = Eigen::Vector3d(x, y, engine.torsoHeight);
    engine.bodyParts[1].linearVelocity = Eigen::Vector3d(vx, vy, 0);
    target.worldPosition = start.worldPosition
        + Eigen::Vector3d(engine.CalcSwingFootDistance(t), engine.CalcSwingFootWidth(t), engine.CalcSwingFootHeight(t));
}

} // namespace

void LinearInvertedPendulum::CalcLIPM(double t, const double* x0, const double* vel0, double* x, double* v)
{
    const double Tc = timeConstant;
    const double C = cosh_fast(t / Tc);
    const double S = sinh_fast(t / Tc);
    *x = *x0 * C + Tc * *vel0 * S;
    *v = (*x0 / Tc) * S + *vel0 * C;
}

void LinearInvertedPendulum::UpdateLIPM(double t, double* x, double* y, double* vx, double* vy)
{
    CalcLIPM(t, &pendulumX0, &pendulumVx0, x, vx);
    CalcLIPM(t, &pendulumY0, &pendulumVy0, y, vy);
    *x += pendulumOrigin.x();
    *y += pendulumOrigin.y();
}

// The pendulum with a ZMP that moves at constant speed from p - h to p + h
// during T.
void LinearInvertedPendulum::CalcHumanoidLIPM(double t, double p, double x0, double tc, double vel0, double h, double T,
                                              double& x, double& v)
{
    const double vp = 2 * h / T;
    const double C = cosh_fast(t / tc);
    const double S = sinh_fast(t / tc);
    x = p - h + vp * t + (x0 - p + h) * C + tc * (vel0 - vp) * S;
    v = vp + ((x0 - p + h) / tc) * S + (vel0 - vp) * C;
}

void LinearInvertedPendulum::SetInitialWalkPrimitive()
{
    pendulumOrigin = primitiveLeftSupport ? leftFootTarget.worldPosition : rightFootTarget.worldPosition;
    pendulumX0 = -std::fabs(primitiveX - pendulumOrigin.x());
    pendulumVx0 = primitiveVx;
    const double dy = std::fabs(primitiveY - pendulumOrigin.y());
    pendulumY0 = primitiveLeftSupport ? -dy : dy;
    pendulumVy0 = primitiveVy;
}

// Derives the step time from the lateral swing: the time the pendulum needs
// to bring the lateral speed to its reverse. A lateral state whose speed does
// not reverse within a step (logarithm of a non-positive number) or that
// gives no whole tick has no step time: it is rejected and the step timing
// stays as it was.
void LinearInvertedPendulum::UpdateWalkPrimitive()
{
    primitiveX = com.x();
    primitiveY = com.y();
    std::cout << "the CoM:";
    PrintVector3(com);

    const double Tc = timeConstant;
    const bodyPart& support = primitiveRightSupport ? rightFootTarget : leftFootTarget;
    const double dy = std::fabs(support.worldPosition.y() - primitiveY);
    const double vy = primitiveRightSupport ? -dy / Tc + kLateralKick : dy / Tc - kLateralKick;
    const double ya = primitiveRightSupport ? dy : -dy;
    const double xa = -std::fabs(support.worldPosition.x() - primitiveX);

    const double ratio = (ya - vy * Tc) / (ya + vy * Tc);
    if (!(Tc > 0) || !std::isfinite(ratio) || !(ratio > 0))
        return;
    const double ticks = std::trunc(Tc * std::log(ratio) / tickTime);
    if (!(ticks >= 1 && ticks <= kMaxPrimitiveTicks))
        return;
    const int n = static_cast<int>(ticks);
    const double tS = n * tickTime;
    const double C = cosh_fast(tS / Tc);
    const double S = sinh_fast(tS / Tc);

    primitiveVy = (1 - C) * ya / (S * Tc);
    stepTicks = n + 1;
    stepTime = primitiveStepTime = tS;
    primitiveVx = firstStep ? 0 : (xa / Tc) * S / (1 - C);

    swingStepLength
        = std::fabs(leftFootTarget.worldPosition.x() - rightFootTarget.worldPosition.x()) / 2 + maxStepLength;
    swingStepWidth = 0;
    rightFootStart = rightFootTarget;
    leftFootStart = leftFootTarget;
    SetInitialWalkPrimitive();

    const Eigen::Vector3d& torso = bodyParts[1].worldPosition;
    std::cout << "X:" << xa << std::endl;
    std::cout << "x0:" << primitiveX << std::endl;
    std::cout << "body x0:" << torso.x() << std::endl;
    std::cout << "vx0:" << primitiveVx << std::endl;
    std::cout << "y0:" << primitiveY << std::endl;
    std::cout << "body y0:" << torso.y() << std::endl;
    std::cout << "vy0:" << primitiveVy << std::endl;
    std::cout << "cycle num:" << stepTicks << std::endl;
    std::cout << "cycleTime:" << stepTime << std::endl;
}

void LinearInvertedPendulum::UpdateNextWalkingPrimitive()
{
    previousStepX = stepX;
    previousStepY = stepY;
    previousStepTheta = stepTheta;
    UpdateNextStepDistance();
    UpdateNextStepWidth();
    UpdateNextStepTheta();

    // The swinging foot lands one step (turned by the last turn) from the
    // foot it leaves.
    pendulumOrigin = primitiveLeftSupport ? rightFootStart.worldPosition : leftFootStart.worldPosition;
    const double s = primitiveStepParity % 2 != 0 ? -1 : 1;
    const double dx = previousStepX;
    const double dy = -s * previousStepY;
    const double theta = Deg2Rad(previousStepTheta);
    pendulumOrigin.x() += std::cos(theta) * dx - std::sin(theta) * dy;
    pendulumOrigin.y() += std::sin(theta) * dx + std::cos(theta) * dy;

    CalcInitialWalkingPrimitive();
    primitiveStepParity = primitiveStepParity % 2 != 0 ? 2 : 1;
}

void LinearInvertedPendulum::UpdateNextStepWidth()
{
    const double feetApart = std::fabs(leftFootTarget.worldPosition.y() - rightFootTarget.worldPosition.y());
    switch (stepHorizonMoveDirection) {
    case HMD_RIGHT:
        stepY = initialStepWidth + (primitiveLeftSupport ? kSideStepWidening : 0);
        swingStepWidth = -std::fabs(feetApart - stepY);
        break;
    case HMD_NONE:
        stepY = initialStepWidth;
        swingStepWidth = 0;
        break;
    case HMD_LEFT:
        stepY = initialStepWidth + (primitiveRightSupport ? kSideStepWidening : 0);
        swingStepWidth = std::fabs(feetApart - stepY);
        break;
    default: break;
    }
}

void LinearInvertedPendulum::UpdateNextStepTheta()
{
    switch (stepTurnDirection) {
    case TD_RIGHT: stepTheta = maxTurnAngle; break;
    case TD_NONE: stepTheta = 0; break;
    case TD_LEFT: stepTheta = -maxTurnAngle; break;
    default: break;
    }
}

void LinearInvertedPendulum::CalcInitialWalkingPrimitive()
{
    CalcInitialPendulumPosition();
    CalcInitialPendulumVelocity();
}

void LinearInvertedPendulum::CalcInitialPendulumPosition()
{
    const double sx = stepX / 2;
    const double sy = primitiveStepParity % 2 == 0 ? stepY : -stepY;
    const double theta = Deg2Rad(stepTheta);
    pendulumX0 = -(std::cos(theta) * sx - std::sin(theta) * sy / 2);
    pendulumY0 = std::sin(theta) * sx + std::cos(theta) * sy / 2;
}

// The start speeds that make the step symmetric: the pendulum ends where it
// started, mirrored about the support foot.
void LinearInvertedPendulum::CalcInitialPendulumVelocity()
{
    const double Tc = timeConstant;
    const double C = cosh_fast(primitiveStepTime / Tc);
    const double S = sinh_fast(primitiveStepTime / Tc);
    if (!(Tc > 0) || !(std::fabs(S) > 0) || !std::isfinite(S))
        return;
    const double vx = ((C + 1) / (Tc * S)) * -pendulumX0;
    const double vy = ((C - 1) / (Tc * S)) * pendulumY0;
    const double theta = Deg2Rad(stepTheta);
    pendulumVx0 = std::cos(theta) * vx - std::sin(theta) * vy;
    pendulumVy0 = -(std::cos(theta) * vy + std::sin(theta) * vx);
}

// The foot placement that brings the pendulum, from the present centre of
// mass and torso speed, closest to the planned end state (position
// pendulumOrigin - pendulumX0, speed pendulumVx0) at the end of the step,
// weighing the position error by 10 and the speed error by 1: the least
// squares minimum of both errors over the foot position.
void LinearInvertedPendulum::AdjustPendulumOrigin()
{
    const double Tc = timeConstant;
    const double C = cosh_fast(primitiveStepTime / Tc);
    const double S = sinh_fast(primitiveStepTime / Tc);
    const double D = kPositionWeight * (C - 1) * (C - 1) + kVelocityWeight * (S / Tc) * (S / Tc);
    if (!(Tc > 0) || !(D > 0) || !std::isfinite(D))
        return;
    const double x = com.x();
    const double vx = bodyParts[1].linearVelocity.x();
    const double positionTarget = pendulumOrigin.x() - pendulumX0;
    const double velocityTarget = pendulumVx0;
    pendulumOrigin.x() = (-kPositionWeight * (C - 1) * (positionTarget - C * x - Tc * S * vx)
                          - kVelocityWeight * (S / Tc) * (velocityTarget - (S / Tc) * x - C * vx))
        / D;
}

void LinearInvertedPendulum::UpdateRightFoot(int k) { MovePrimitiveStep(*this, k, rightFootTarget, rightFootStart); }

void LinearInvertedPendulum::UpdateLeftFoot(int k) { MovePrimitiveStep(*this, k, leftFootTarget, leftFootStart); }
