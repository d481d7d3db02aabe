// Numeric inverse kinematics over a chain of the model (Jacobian and damped
// Newton steps), link velocities, the robot's momentum and the ZMP that its
// rates give, and the torso feedback from the world model's tilt. Nothing in
// the stepping road uses these; momentumZmp stays zero until UpdateDynamics
// runs.
#include <algorithm>
#include <cmath>
#include <iostream>

#include <Eigen/LU>

#include "AngleMath.h"
#include "Constants.h"
#include "LinearInvertedPendulum.h"
#include "WorldModel.h"

namespace {

constexpr double kStepDamping = 0.3;
constexpr int kMaxIterations = 10;
constexpr double kPoseTolerance = 1e-6;
// Closer than this to no rotation, the rotation vector is zero.
constexpr double kNoRotation = 0.0001;
// Closer than this to a half turn, the axis is taken from the quaternion:
// the textbook formula divides by sin(theta), which vanishes there.
constexpr double kNearHalfTurn = 1e-3;

} // namespace

// The chain from the tip up to the part just below the torso. A mother chain
// that leaves the legs (ids outside 2..13) or runs longer than the model ends
// the route, so that a malformed model cannot make it endless.
void LinearInvertedPendulum::FindRoute(int to, std::vector<int>& route)
{
    int id = to;
    for (int appended = 0; appended < kBodyPartCount && id >= 2 && id <= kBodyPartCount; ++appended) {
        route.push_back(id);
        id = bodyParts[id].mother;
        if (id == 1)
            break;
    }
}

void LinearInvertedPendulum::ReverseTheRoute(std::vector<int>& route) { std::reverse(route.begin(), route.end()); }

void LinearInvertedPendulum::CalcJacobian(std::vector<int>& route, Eigen::MatrixXd* J)
{
    J->setZero(6, static_cast<Eigen::Index>(route.size()));
    if (route.empty())
        return;
    const Eigen::Vector3d tip = bodyParts[route.back()].worldPosition;
    for (std::size_t i = 0; i < route.size(); ++i) {
        const bodyPart& part = bodyParts[route[i]];
        const Eigen::Vector3d a = part.worldRotation.linear() * part.jointAxis;
        J->block<3, 1>(0, static_cast<Eigen::Index>(i)) = a.cross(tip - part.worldPosition);
        J->block<3, 1>(3, static_cast<Eigen::Index>(i)) = a;
    }
}

void LinearInvertedPendulum::CalcVWerr(bodyPart& target, bodyPart& now, Eigen::VectorXd* err)
{
    const Eigen::Vector3d positionError = target.worldPosition - now.worldPosition;
    const Eigen::Matrix3d nowR = now.worldRotation.linear();
    const Eigen::Matrix3d rotationError = nowR.transpose() * target.worldRotation.linear();
    const Eigen::Vector3d orientationError = nowR * Rot2Omega(rotationError);
    err->resize(6);
    *err << positionError, orientationError;
}

void LinearInvertedPendulum::MoveJoints(std::vector<int> route, Eigen::VectorXd* dq)
{
    const std::size_t n = std::min(route.size(), static_cast<std::size_t>(dq->size()));
    for (std::size_t i = 0; i < n; ++i)
        bodyParts[route[i]].q += (*dq)[static_cast<Eigen::Index>(i)];
}

Eigen::Vector3d LinearInvertedPendulum::Rot2Omega(Eigen::Matrix3d R)
{
    const double el = (R.trace() - 1) / 2;
    if (!std::isfinite(el) || std::fabs(el - 1) < kNoRotation)
        return Eigen::Vector3d::Zero();
    const double theta = std::acos(std::clamp(el, -1.0, 1.0));
    if (kPi - theta < kNearHalfTurn) {
        const Eigen::AngleAxisd turn{Eigen::Quaterniond(R).normalized()};
        return turn.angle() * turn.axis();
    }
    return Eigen::Vector3d(R(2, 1) - R(1, 2), R(0, 2) - R(2, 0), R(1, 0) - R(0, 1)) * theta / (2 * std::sin(theta));
}

// Damped Newton steps on the chain that ends at part `to`, then the joint
// rates that give the target's velocities. A route shorter than six joints
// makes the Jacobian non-square: the full-pivot LU still answers (the
// best it can) where a partial-pivot one would abort.
void LinearInvertedPendulum::InverseKinematics(int to, bodyPart target)
{
    ForwardKinematics(1);
    std::vector<int> route;
    FindRoute(to, route);
    ReverseTheRoute(route);
    if (route.empty() || !IsValid(to))
        return;
    Eigen::MatrixXd J;
    Eigen::VectorXd err;
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        CalcJacobian(route, &J);
        CalcVWerr(target, bodyParts[to], &err);
        if (err.norm() < kPoseTolerance)
            break;
        Eigen::VectorXd dq = kStepDamping * J.fullPivLu().solve(err);
        if (!dq.allFinite())
            break;
        MoveJoints(route, &dq);
        ForwardKinematics(1);
    }

    const bodyPart& torso = bodyParts[1];
    const Eigen::Vector3d vd = (target.linearVelocity - torso.linearVelocity)
        - torso.angularVelocity.cross(target.worldPosition - torso.worldPosition);
    const Eigen::Vector3d wd = target.angularVelocity - torso.angularVelocity;
    CalcJacobian(route, &J);
    Eigen::VectorXd wanted(6);
    wanted << vd, wd;
    const Eigen::VectorXd rates = J.fullPivLu().solve(wanted);
    if (!rates.allFinite())
        return;
    for (std::size_t i = 0; i < route.size(); ++i)
        bodyParts[route[i]].dq = rates[static_cast<Eigen::Index>(i)];
}

void LinearInvertedPendulum::ForwardVelocity(int id)
{
    for (int part : LinkedParts(id)) {
        const int m = bodyParts[part].mother;
        if (part == 1 || !IsValid(m))
            continue;
        bodyPart& link = bodyParts[part];
        const bodyPart& mother = bodyParts[m];
        link.linearVelocity = mother.linearVelocity
            + mother.angularVelocity.cross(mother.worldRotation.linear() * link.relativePosition);
        link.angularVelocity = mother.angularVelocity + link.worldRotation.linear() * (link.jointAxis * link.dq);
    }
}

// Momentum of a subtree: each part's mass times the velocity of its centre of
// mass, v + w x c.
Eigen::Vector3d LinearInvertedPendulum::CalcP(int id)
{
    Eigen::Vector3d P = Eigen::Vector3d::Zero();
    for (int part : LinkedParts(id)) {
        const bodyPart& link = bodyParts[part];
        const Eigen::Vector3d c1 = link.worldRotation.linear() * link.centreOfMass;
        P += link.mass * (link.linearVelocity + link.angularVelocity.cross(c1));
    }
    return P;
}

// Angular momentum about the origin: c x P of each part plus its spin.
Eigen::Vector3d LinearInvertedPendulum::CalcL(int id)
{
    Eigen::Vector3d L = Eigen::Vector3d::Zero();
    for (int part : LinkedParts(id)) {
        const bodyPart& link = bodyParts[part];
        const Eigen::Matrix3d R = link.worldRotation.linear();
        const Eigen::Vector3d c1 = R * link.centreOfMass;
        const Eigen::Vector3d c = c1 + link.worldPosition;
        const Eigen::Vector3d P = link.mass * (link.linearVelocity + link.angularVelocity.cross(c1));
        const Eigen::Matrix3d Iw = R * link.inertia * R.transpose();
        L += c.cross(P) + Iw * link.angularVelocity;
    }
    return L;
}

// The ZMP on the plane z = pz from the momentum rates:
// x = (Mg cx + pz dPx - dLy) / (Mg + dPz), y = (Mg cy + pz dPy + dLx) / (Mg + dPz).
// Without weight (no mass, or a fall as fast as gravity) it is the point
// below the centre of mass.
Eigen::Vector3d LinearInvertedPendulum::CalcZMP(Eigen::Vector3d c, Eigen::Vector3d dP, Eigen::Vector3d dL, double pz)
{
    const double Mg = totalMass * gravity;
    const double weight = Mg + dP.z();
    if (!(std::fabs(weight) > 1e-9))
        return Eigen::Vector3d(c.x(), c.y(), pz);
    return Eigen::Vector3d((Mg * c.x() + pz * dP.x() - dL.y()) / weight, (Mg * c.y() + pz * dP.y() + dL.x()) / weight,
                           pz);
}

void LinearInvertedPendulum::UpdateDynamics()
{
    ForwardVelocity(1);
    com = CalcCoM();
    momentum = CalcP(1);
    angularMomentum = CalcL(1);
    const Eigen::Vector3d dP = (momentum - previousMomentum) / tickTime;
    const Eigen::Vector3d dL = (angularMomentum - previousAngularMomentum) / tickTime;
    momentumZmp = CalcZMP(com, dP, dL, 0);
    previousMomentum = momentum;
    previousAngularMomentum = angularMomentum;
}

// The torso tilt turned into horizontal offsets of the torso over the
// support point (a, b) and their rates (c, d). A centre of mass farther from
// the support point than the torso height leaves no vertical leg: the lever
// is then zero rather than the square root of a negative number.
void LinearInvertedPendulum::CalcTorsoFeedbackControlValues(double& a, double& b, double& c, double& d)
{
    const auto lever
        = [this](double offset) { return std::sqrt(std::max(0.0, torsoHeight * torsoHeight - offset * offset)); };
    const double ly = lever(com.y() - supportPoint.y());
    const double lx = lever(com.x() - supportPoint.x());
    a = -ly * Deg2Rad(wm.GetMyTorsoToYAxisProjectedAngle());
    b = lx * Deg2Rad(wm.GetMyTorsoToXAxisProjectedAngle());
    c = (a - (-ly * Deg2Rad(wm.GetMyTorsoToYAxisPreProjectedAngle()))) / tickTime;
    d = (b - lx * Deg2Rad(wm.GetMyTorsoToXAxisPreProjectedAngle())) / tickTime;
}

Eigen::Vector3d LinearInvertedPendulum::CalcTorsoAngle()
{
    const Vector3 acceleration = wm.GetRacc();
    const Eigen::Vector3d g
        = wm.GetGlobalRotation().linear() * Eigen::Vector3d(acceleration.x(), acceleration.y(), acceleration.z())
        + Eigen::Vector3d(0, 0, torsoHeight);
    const Eigen::Vector3d angles(Rad2Deg(std::atan2(g.x(), g.z())), Rad2Deg(std::atan2(g.y(), g.z())), g.z());
    std::cout << "torso x angle:" << angles.x() << std::endl;
    std::cout << "torso y angle:" << angles.y() << std::endl;
    return angles;
}
