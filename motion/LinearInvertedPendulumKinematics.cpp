// Forward kinematics down both legs, the robot's centre of mass, the rigid
// bodies of torso and feet, and the closed-form six-joint leg solution.
#include <algorithm>
#include <cmath>
#include <iostream>

#include "AngleMath.h"
#include "Constants.h"
#include "LinearInvertedPendulum.h"

namespace {

// Each leg as (part, mother) pairs from the hip yaw down to the foot.
constexpr int kRightLeg[6][2] = {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}};
constexpr int kLeftLeg[6][2] = {{8, 1}, {9, 8}, {10, 9}, {11, 10}, {12, 11}, {13, 12}};

// Below this an axis or a distance counts as zero length.
constexpr double kTinyLength = 1e-12;

LinearInvertedPendulum::Rotation FromMatrix(const Eigen::Matrix3d& m)
{
    LinearInvertedPendulum::Rotation t = LinearInvertedPendulum::Rotation::Identity();
    t.linear() = m;
    return t;
}

Eigen::Matrix3d CrossMatrix(const Eigen::Vector3d& u)
{
    Eigen::Matrix3d k;
    k << 0, -u.z(), u.y(), u.z(), 0, -u.x(), -u.y(), u.x(), 0;
    return k;
}

// Rotation by angle about the unit vector u: I + sin K + (1 - cos) K K.
Eigen::Matrix3d AxisRotation(const Eigen::Vector3d& u, double angle)
{
    const LinearInvertedPendulum::Rotation k = FromMatrix(CrossMatrix(u));
    const Eigen::Matrix3d kk = LinearInvertedPendulum::MatrixMultiplication(k, k).linear();
    return Eigen::Matrix3d::Identity() + std::sin(angle) * k.linear() + (1 - std::cos(angle)) * kk;
}

} // namespace

void LinearInvertedPendulum::ForwardKinematics(const int& /*id*/)
{
    for (const auto* leg : {kRightLeg, kLeftLeg}) {
        for (int i = 0; i < 6; ++i) {
            bodyPart& part = bodyParts[leg[i][0]];
            bodyPart& mother = bodyParts[leg[i][1]];
            CalcForwardsP(mother.worldRotation, part.relativePosition, mother.worldPosition, part.worldPosition);
            CalcForwardsR(mother.worldRotation, part.jointAxis, part.q, part.worldRotation);
        }
    }
}

void LinearInvertedPendulum::CalcForwardsP(Rotation& motherRotation, Eigen::Vector3d& offset,
                                           Eigen::Vector3d& motherPosition, Eigen::Vector3d& position)
{
    position = motherRotation.linear() * offset + motherPosition;
}

// A joint without an axis does not turn.
void LinearInvertedPendulum::CalcForwardsR(Rotation& motherRotation, Eigen::Vector3d& axis, double& angle,
                                           Rotation& rotation)
{
    const double n = axis.norm();
    if (n < kTinyLength) {
        rotation = FromMatrix(motherRotation.linear());
        return;
    }
    rotation = FromMatrix(motherRotation.linear() * AxisRotation(axis / n, angle * n));
}

LinearInvertedPendulum::Rotation LinearInvertedPendulum::Rodrigues(const Eigen::Vector3d& w, double dt)
{
    const double n = w.norm();
    if (n < kTinyLength)
        return Rotation::Identity();
    return FromMatrix(AxisRotation(w / n, n * dt));
}

LinearInvertedPendulum::Rotation LinearInvertedPendulum::MakeRotation(const Eigen::Vector3d& angles)
{
    const Eigen::Quaterniond q = Eigen::AngleAxisd(angles.x(), Eigen::Vector3d::UnitX())
        * Eigen::AngleAxisd(angles.y(), Eigen::Vector3d::UnitY())
        * Eigen::AngleAxisd(angles.z(), Eigen::Vector3d::UnitZ());
    return FromMatrix(q.toRotationMatrix());
}

LinearInvertedPendulum::Rotation LinearInvertedPendulum::MatrixMultiplication(const Rotation& a, const Rotation& b)
{
    return FromMatrix(a.linear() * b.linear());
}

void LinearInvertedPendulum::MatrixMultipleVector(const Rotation& a, const Eigen::Vector3d& v, Eigen::Vector3d& out)
{
    out = a.linear() * v;
}

void LinearInvertedPendulum::MatrixTranspose(Rotation& a) { a.linear().transposeInPlace(); }

Eigen::Matrix3d LinearInvertedPendulum::Transform3dToMatrix3d(const Rotation& a) { return a.linear(); }

// An empty model has no mass: its centre of mass is taken as the origin
// rather than a division by zero.
Eigen::Vector3d LinearInvertedPendulum::CalcCoM()
{
    if (!(totalMass > 0))
        return Eigen::Vector3d::Zero();
    return CalcMC(1) / totalMass;
}

Eigen::Vector3d LinearInvertedPendulum::CalcMC(int /*id*/)
{
    Eigen::Vector3d moment = Eigen::Vector3d::Zero();
    for (int id = 1; id <= kBodyPartCount; ++id) {
        const bodyPart& part = bodyParts[id];
        moment += part.mass * (part.worldPosition + part.worldRotation.linear() * part.centreOfMass);
    }
    return moment;
}

// The inertia of a solid box of the part's mass about its centre.
void LinearInvertedPendulum::SetupRigidBody(const int& id, const Eigen::Vector3d& size, const Eigen::Vector3d& centre)
{
    if (!IsValid(id))
        return;
    bodyPart& part = bodyParts[id];
    part.centreOfMass = centre;
    const Eigen::Vector3d s2 = size.cwiseProduct(size);
    part.inertia = (part.mass / 12.0) * Eigen::Vector3d(s2.y() + s2.z(), s2.x() + s2.z(), s2.x() + s2.y()).asDiagonal();
}

void LinearInvertedPendulum::ResetParameters()
{
    for (int id = 1; id <= kBodyPartCount; ++id) {
        bodyPart& part = bodyParts[id];
        part.q = part.dq = part.ddq = 0;
        part.worldPosition.setZero();
        part.linearVelocity.setZero();
        part.angularVelocity.setZero();
        part.spare.setZero();
        part.centreOfMass.setZero();
        part.worldRotation = Rotation::Identity();
        part.inertia.setZero();
    }
}

// Hip point seen from the ankle gives the knee by the law of cosines, the
// ankle from the leg's direction, and the hip joints from what rotation is
// left between torso and thigh. Out-of-reach targets stretch or fold the
// leg fully; the trigonometric arguments are clamped so that rounding never
// gives NaN.
void LinearInvertedPendulum::InverseKinematicsByAnalyticMethod(bodyPart& body, double& D, bodyPart& foot)
{
    const double A = bodyParts[4].geometry.height;
    const double B = bodyParts[5].geometry.height;
    const Eigen::Matrix3d bodyR = body.worldRotation.linear();
    const Eigen::Matrix3d footR = foot.worldRotation.linear();
    const Eigen::Vector3d r
        = footR.transpose() * (body.worldPosition + bodyR * Eigen::Vector3d(0, D, 0) - foot.worldPosition);
    if (!r.allFinite() || !bodyR.allFinite() || !footR.allFinite())
        return;

    const double C = r.norm();
    const double c5 = A * B > 0 ? (C * C - A * A - B * B) / (2 * A * B) : 1.0;
    double q5 = 0;
    if (c5 <= -1)
        q5 = kPi;
    else if (c5 < 1)
        q5 = std::acos(c5);

    double q7 = std::atan2(r.y(), r.z());
    if (q7 > kHalfPi)
        q7 -= kPi;
    else if (q7 < -kHalfPi)
        q7 += kPi;

    const double q6a = C > kTinyLength ? std::asin(std::clamp((A / C) * std::sin(kPi - q5), -1.0, 1.0)) : 0.0;
    const double q6 = -std::atan2(r.x(), sign(r.z()) * std::sqrt(r.y() * r.y() + r.z() * r.z())) - q6a;

    const Rotation R = MatrixMultiplication(
        MatrixMultiplication(MatrixMultiplication(FromMatrix(bodyR.transpose()), FromMatrix(footR)),
                             MakeRotation(Eigen::Vector3d(-q7, 0, 0))),
        MakeRotation(Eigen::Vector3d(0, -q6 - q5, 0)));
    const Eigen::Matrix3d& m = R.linear();
    const double q2 = std::atan2(-m(0, 1), m(1, 1));
    const double cz = std::cos(q2);
    const double sz = std::sin(q2);
    const double q3 = std::atan2(m(2, 1), -m(0, 1) * sz + m(1, 1) * cz);
    const double q4 = std::atan2(-m(2, 0), m(2, 2));

    Eigen::VectorXd q(6);
    q << q2, q3, q4, q5, q6, q7;
    UpdateJointAngle(foot, &q);
}

void LinearInvertedPendulum::UpdateJointAngle(bodyPart& foot, Eigen::VectorXd* q)
{
    if (q == nullptr || q->size() < 6)
        return;
    const int first = foot.name == "right_foot" ? 2 : 8;
    for (int i = 0; i < 6; ++i)
        bodyParts[first + i].q = (*q)[i];
}

void LinearInvertedPendulum::InverseKinematicsAll()
{
    double rightHip = bodyParts[2].translation.y();
    double leftHip = bodyParts[8].translation.y();
    InverseKinematicsByAnalyticMethod(bodyParts[1], rightHip, rightFootTarget);
    InverseKinematicsByAnalyticMethod(bodyParts[1], leftHip, leftFootTarget);
    ForwardKinematics(1);
}

void LinearInvertedPendulum::PrintMatrix(const Rotation& T)
{
    const Eigen::Matrix3d& m = T.linear();
    for (int row = 0; row < 3; ++row)
        std::cout << m(row, 0) << "  " << m(row, 1) << "  " << m(row, 2) << std::endl;
}

void LinearInvertedPendulum::PrintVector3(const Eigen::Vector3d& v)
{
    std::cout << "( " << v.x() << " , " << v.y() << " , " << v.z() << " )" << std::endl;
}
