// The engine object: construction, the three parameter sets and the walk's
// standing start.
#include "LinearInvertedPendulum.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

#include "AngleMath.h"

namespace {

// A step never lasts less than one tick; the upper bound only keeps a wild
// cycle time from overflowing the tick count.
constexpr double kMinStepTicks = 1;
constexpr double kMaxStepTicks = 1000;

// One walk style's values, applied as a whole by ApplyWalkParameters; the field order matches the
// initialisers below.
struct WalkParameterSet
{
    double stepTime;
    double maxStepLength;
    double backwardShortening; // the backward cap is maxStepLength minus this
    double stepHeight;
    double torsoHeight;
    double maxTurnAngle;
    double maxStepWidth;
    double zmpOffset;
    double comOffset;
};

// This set has no backward shortening, so its backward cap equals its step length.
constexpr WalkParameterSet kHorizonWalk = {0.16, 0.07, 0, 0.03, 0.211026, 10, 0.05, 0.0731076, 0.0521972};
constexpr WalkParameterSet kFastForwardWalk = {0.16, 0.12153, 0.03, 0.0516014, 0.211026, 6, 0.01, 0.0731076, 0.0521972};
constexpr WalkParameterSet kFastBackwardWalk
    = {0.178081, 0.0987814, 0, 0.0625234, 0.225899, 10, 0.01, -0.000466599, 0.0527552};

// The setters run in this order for every set.
void ApplyWalkParameters(LinearInvertedPendulum& engine, const WalkParameterSet& set)
{
    engine.SetWalkingCycle(set.stepTime);
    engine.SetWalkingStepDis(set.maxStepLength);
    // Read after SetWalkingStepDis has run, so the cap follows whatever that setter stored; if the
    // value is stored as given, the fast-forward set caps backward steps at 0.12153 - 0.03 =
    // 0.09153.
    engine.maxBackwardStepLength = engine.maxStepLength - set.backwardShortening;
    engine.SetWalkingStepHeight(set.stepHeight);
    engine.SetTorsoHeight(set.torsoHeight);
    engine.SetTurnBodyAngle(set.maxTurnAngle);
    engine.SetWalkingStepWidth(set.maxStepWidth);
    engine.SetZmpOffset(set.zmpOffset);
    engine.SetComOffset(set.comOffset);
}

} // namespace

LinearInvertedPendulum::LinearInvertedPendulum()
{
    // The model is built before its mass is asked for.
    InitRobotModel();
    totalMass = TotalMass(1);
}

LinearInvertedPendulum::~LinearInvertedPendulum() = default;

void LinearInvertedPendulum::EnableHorizonWalkParameters() { ApplyWalkParameters(*this, kHorizonWalk); }

void LinearInvertedPendulum::EnableFastForwardWalkParameters() { ApplyWalkParameters(*this, kFastForwardWalk); }

void LinearInvertedPendulum::EnableFastBackwardWalkParameters() { ApplyWalkParameters(*this, kFastBackwardWalk); }

// The tick count is the cycle rounded to whole ticks (halves away from zero)
// and at least one, so that a step always has a tick to run.
void LinearInvertedPendulum::SetWalkingCycle(double t)
{
    // A zero tick time or a NaN cycle makes this non-finite, and the step timing is then left
    // unchanged.
    const double ticks = t / tickTime;
    if (!std::isfinite(ticks))
        return;
    // With a 0.02 s tick, 0.16 s gives 8 ticks, and 0.178081 s gives 8.9 ticks, rounded to 9 (0.18
    // s); a zero or negative cycle gets 1 tick.
    stepTicks = static_cast<int>(std::clamp(std::round(ticks), kMinStepTicks, kMaxStepTicks));
    primitiveStepTime = stepTicks * tickTime;
    // The stored cycle is the rounded one, so stepTime is a whole number of ticks.
    stepTime = primitiveStepTime;
}

void LinearInvertedPendulum::SetWalkingGaitParameter(const char* name, double value)
{
    struct Setter
    {
        const char* name;
        void (LinearInvertedPendulum::*set)(double);
    };
    static const Setter setters[] = {
        {"step_cycle", &LinearInvertedPendulum::SetWalkingCycle},
        {"step_len", &LinearInvertedPendulum::SetWalkingStepDis},
        {"step_height", &LinearInvertedPendulum::SetWalkingStepHeight},
        {"torso_height", &LinearInvertedPendulum::SetTorsoHeight},
        {"max_turn_angle", &LinearInvertedPendulum::SetTurnBodyAngle},
        {"initial_step_width", &LinearInvertedPendulum::SetInitialStepWidth},
        {"step_width", &LinearInvertedPendulum::SetWalkingStepWidth},
        {"zmp_offset", &LinearInvertedPendulum::SetZmpOffset},
        {"com_offset", &LinearInvertedPendulum::SetComOffset},
    };
    // Unknown names and a null name are ignored silently, and values are passed on unchecked.
    if (name == nullptr)
        return;
    // There is no break, but the names are distinct, so at most one setter runs.
    for (const Setter& setter : setters)
        if (std::strcmp(name, setter.name) == 0)
            (this->*setter.set)(value);
}

void LinearInvertedPendulum::PrintWalkingGaitParameters()
{
    std::cout << "step cyc:" << stepTime << std::endl;
    std::cout << "step dis:" << maxStepLength << std::endl;
    std::cout << "step hei:" << stepHeight << std::endl;
    std::cout << "step wid:" << maxStepWidth << std::endl;
    std::cout << "turn ang:" << maxTurnAngle << std::endl;
    std::cout << "tors hei:" << torsoHeight << std::endl;
    std::cout << "zmp offs:" << zmpOffset << std::endl;
    std::cout << "com offs:" << comOffset << std::endl;
}

void LinearInvertedPendulum::UpdateMiddleStepPointer()
{
    // halfStepTime is floor(n/2) ticks in both branches: at 0.02 s per tick, 8 ticks give
    // middleTick 4 and 0.08 s, and 9 ticks give middleTick 5 and still 0.08 s.
    if (stepTicks % 2 == 0) {
        middleTick = stepTicks / 2;
        halfStepTime = middleTick * tickTime;
    } else {
        middleTick = (stepTicks + 1) / 2;
        halfStepTime = (middleTick - 1) * tickTime;
    }
}

bool LinearInvertedPendulum::PendulumIsDefined() const
{
    // The pendulum is rejected when the model is incomplete, the time constant is not positive and
    // finite, or the centre of mass has a non-finite component.
    return robotModelComplete && std::isfinite(timeConstant) && timeConstant > 0 && com.allFinite();
}

// Standing start: torso above the origin at torso height, the feet beside it,
// the left foot to carry the first step. An incomplete model cannot stand:
// the walk then stays uninitialised and the engine does not move.
void LinearInvertedPendulum::InitWalkingGait()
{
    if (!robotModelComplete)
        return;
    // Parameters are reset before the body boxes are read and the pose is set.
    ResetParameters();
    // Parts 7 and 13 serve as the right and left foot models for the foot targets below.
    const geometry& torsoBox = bodyParts[1].geometry;
    const geometry& footBox = bodyParts[7].geometry;
    const Eigen::Vector3d torsoSize(torsoBox.length, torsoBox.width, torsoBox.height);
    const Eigen::Vector3d footSize(footBox.length, footBox.width, footBox.height);
    // The foot box hangs below its reference point, while the torso box stands above its own.
    const Eigen::Vector3d footCentre(0, 0, -footBox.height / 2);
    SetupRigidBody(1, torsoSize, Eigen::Vector3d(0, 0, torsoBox.height / 2));
    SetupRigidBody(7, footSize, footCentre);
    SetupRigidBody(13, footSize, footCentre);

    // Offsets 0 and 6 give parts 4 to 6 and parts 10 to 12 the same standing hip, knee and ankle
    // pitch, negated and converted to radians.
    for (int offset : {0, 6}) {
        bodyParts[4 + offset].q = Deg2Rad(-standingHipPitch);
        bodyParts[5 + offset].q = Deg2Rad(-standingKneePitch);
        bodyParts[6 + offset].q = Deg2Rad(-standingAnklePitch);
    }

    bodyPart& torso = bodyParts[1];
    torso.worldPosition = Eigen::Vector3d(0, 0, torsoHeight);
    torso.worldRotation = Rotation::Identity();
    torso.linearVelocity.setZero();
    torso.angularVelocity.setZero();

    // Each target copies the model's foot part, so it keeps that part's geometry and other fields,
    // with pose and velocities reset.
    const auto placeFoot = [](bodyPart& target, const bodyPart& model, const Eigen::Vector3d& position) {
        target = model;
        target.worldPosition = position;
        target.worldRotation = Rotation::Identity();
        target.linearVelocity.setZero();
        target.angularVelocity.setZero();
    };
    placeFoot(rightFootTarget, bodyParts[7], Eigen::Vector3d(initialFootX, -initialStepWidth / 2, 0));
    placeFoot(leftFootTarget, bodyParts[13], Eigen::Vector3d(initialFootX, initialStepWidth / 2, 0));
    // The start poses equal the targets, so the first step begins from standing.
    rightFootStart = rightFootTarget;
    leftFootStart = leftFootTarget;

    sideStepRightHipRoll = sideStepLeftHipRoll = sideStepRightFootRoll = sideStepLeftFootRoll = 0;
    directRightHip1Angle = directLeftHip1Angle = 0;
    rightArmAngle = -120;
    rightElbowAngle = 60;
    leftArmAngle = -120;
    leftElbowAngle = -60;

    primitiveStepParity = 1;
    // The pendulum starts at the right foot's position, and the support point below uses the same
    // lateral offset.
    pendulumOrigin = rightFootTarget.worldPosition;

    // The standing pose is set before the kinematics run, and the centre of mass is taken only
    // after them.
    ForwardKinematics(1);
    InverseKinematicsAll();
    com = CalcCoM();
    // Pendulum time constant sqrt(z/g); e.g. a centre of mass 0.2 high with g = 9.81 gives about
    // 0.143 s. A centre of mass at or below 0 gives 0, which PendulumIsDefined rejects.
    timeConstant = com.z() > 0 ? std::sqrt(com.z() / gravity) : 0;

    stepX = stepY = stepTheta = 0;
    previousStepX = previousStepY = previousStepTheta = 0;
    // These are zero for any positive stepTime, which the at-least-one-tick rule of
    // SetWalkingCycle provides.
    stepVelocityX = stepX / stepTime;
    stepVelocityY = stepY / stepTime;
    stepVelocityTheta = stepTheta / stepTime;

    supportPoint = Eigen::Vector3d(0, -initialStepWidth / 2, 0);
    previousSupportPoint = supportPoint;

    speedFactor = 1.0;
    swingStepLength = 0;
    swingStepWidth = 0;

    zmpCoeffX = cubicCoeff();
    zmpCoeffY = cubicCoeff();
    previousZmpCoeffY = cubicCoeff();

    rightFootSupports = false;
    leftFootSupports = true;
    primitiveLeftSupport = true;
    primitiveRightSupport = false;
    firstStep = true;
    forceHorizonWalkParameters = false;
    tick = 1;
    // Derived from the current stepTicks, so a cycle set before this call decides the middle of
    // the first step.
    UpdateMiddleStepPointer();
    // needInit stays true when the standing pose leaves no usable pendulum, such as a centre of
    // mass at or below the ground.
    needInit = !PendulumIsDefined();
}
