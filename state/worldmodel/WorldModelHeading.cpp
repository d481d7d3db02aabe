#include "WorldModel.h"

#include "Agent.h"
#include "AngleMath.h"
#include "ParseMessage.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this (m/s^2) the accelerometer has no reading to offer: the first
// message of a match, or free fall.
constexpr double kSmallestAcceleration = 0.1;
// Weight of the gyro-propagated estimate against 1 for the accelerometer.
constexpr double kGyroWeight = 12.5;

bool IsFinite(const Vector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

// One horizontal component of the gravity estimate from the tilt angles in the
// two vertical planes: |g| for that axis, from the tangent of its own plane and
// the cosine of the other.
double GravityComponent(double tanOwnPlane, double cosOtherPlane)
{
    const double product = cosOtherPlane * cosOtherPlane * tanOwnPlane * tanOwnPlane;
    return product > 0 ? 1 / std::sqrt(1 + 1 / product) : 0;
}

double AcosDeg(double cosine) { return Rad2Deg(std::acos(std::clamp(cosine, -1.0, 1.0))); }

} // namespace

void WorldModel::UpdateGlobalRotation()
{
    if (!agent.IsBeamed())
        return;
    if (GetBeamSignal()) {
        globalRotation.setIdentity();
        SetBeamSignal(false);
    }
    const GYRSensor gyr = GetGYR();
    Eigen::Vector3d turn(ConvertAngleIntoRadian(gyr.x), ConvertAngleIntoRadian(gyr.y), ConvertAngleIntoRadian(gyr.z));
    turn *= dt;
    // A reading that is not a number would spoil the rotation for the rest of
    // the match.
    if (!turn.allFinite())
        return;
    turn = globalRotation * turn; // this cycle's body-frame turn, in the field frame
    globalRotation = MakeRotation(turn) * globalRotation;
}

Eigen::Transform<double, 3, Eigen::Affine> WorldModel::MakeRotation(const Eigen::Matrix<double, 3, 1>& v)
{
    const Eigen::Quaterniond rotation = Eigen::AngleAxisd(v.x(), Eigen::Vector3d::UnitX())
        * Eigen::AngleAxisd(v.y(), Eigen::Vector3d::UnitY()) * Eigen::AngleAxisd(v.z(), Eigen::Vector3d::UnitZ());
    return Eigen::Transform<double, 3, Eigen::Affine>(rotation);
}

void WorldModel::UpdateMyBodyToXAxisAngle()
{
    myBodyToXAxisAngle = atan2Deg(globalRotation(1, 0), globalRotation(0, 0));
}

void WorldModel::UpdateMyBodyToGroundAngle()
{
    myBodyPreToGroundAngle = myBodyToGroundAngle;
    myBodyToGroundAngle = asinDeg(globalRotation(2, 0));
}

void WorldModel::UpdateMyBodyRollAngle()
{
    myBodyPreRollAngle = myBodyRollAngle;
    myBodyRollAngle = atan2Deg(globalRotation(2, 1), globalRotation(2, 2));
}

void WorldModel::UpdateTorsoInclinedAngle()
{
    const ACCSensor reading = messageParser.GetACC();
    Vector3 acc(reading.x, reading.y, reading.z);
    // Without a reading the estimate stays; the angles still move on a cycle.
    if (IsFinite(acc) && acc.length() >= kSmallestAcceleration) {
        acc = acc / 9.8;
        acc.normalizeCalculation();
        if (firstTorsoUpdate || !IsFinite(lastRacc)) {
            racc = acc;
            firstTorsoUpdate = false;
        } else {
            racc = GetAccByCombineGYR(acc);
        }
        if (!IsFinite(racc))
            racc = acc;
        lastRacc = racc;
    }
    UpdateTorsoAngles();
}

void WorldModel::UpdateTorsoAngles()
{
    const double length = racc.length();
    if (!std::isnormal(length))
        return;
    torsoToXAxisPreInclinedAngle = torsoToXAxisInclinedAngle;
    torsoToYAxisPreInclinedAngle = torsoToYAxisInclinedAngle;
    torsoToZAxisPreInclinedAngle = torsoToZAxisInclinedAngle;
    torsoToXAxisInclinedAngle = AcosDeg(racc.x() / length);
    torsoToYAxisInclinedAngle = AcosDeg(racc.y() / length);
    torsoToZAxisInclinedAngle = AcosDeg(racc.z() / length);
    torsoToXAxisPreProjectedAngle = torsoToXAxisProjectedAngle;
    torsoToYAxisPreProjectedAngle = torsoToYAxisProjectedAngle;
    torsoToXAxisProjectedAngle = Rad2Deg(std::atan2(racc.x(), racc.z()));
    torsoToYAxisProjectedAngle = Rad2Deg(std::atan2(racc.y(), racc.z()));
}

Vector3 WorldModel::GetAccByCombineGYR(Vector3 acc)
{
    const Vector3 previous = lastRacc;
    Vector3 propagated = previous;
    if (std::fabs(previous.z()) >= 0.0001) {
        const GYRSensor gyr = messageParser.GetGYR();
        const GYRSensor preGyr = messageParser.GetPreGYR();
        const double rateY = (gyr.y + preGyr.y) / 2;
        const double rateX = (gyr.x + preGyr.x) / 2;
        // The tilt in the x-z and y-z planes, turned by this cycle's rates.
        const double angleXZ = std::atan2(previous.x(), previous.z()) + Deg2Rad(rateY * kCycleSeconds);
        const double angleYZ = std::atan2(previous.y(), previous.z()) + Deg2Rad(rateX * kCycleSeconds);
        const double gx = std::copysign(GravityComponent(std::tan(angleXZ), std::cos(angleYZ)), std::sin(angleXZ));
        const double gy = std::copysign(GravityComponent(std::tan(angleYZ), std::cos(angleXZ)), std::sin(angleYZ));
        const double gz = sign(previous.z()) * std::sqrt(std::max(0.0, 1 - gx * gx - gy * gy));
        propagated = Vector3(gx, gy, gz);
    }
    Vector3 combined = (acc + propagated * kGyroWeight) / (kGyroWeight + 1);
    combined.normalizeCalculation();
    return combined;
}

void WorldModel::UpdateMyAngleToBallMean()
{
    angleToBallBuffer[angleToBallCount % angleToBallLen] = GetMyAngleToBall();
    angleToBallCount = (angleToBallCount + 1) % angleToBallLen;
    float sum = 0;
    for (int i = 0; i < angleToBallLen; ++i)
        sum += angleToBallBuffer[i];
    myAngleToBallMean = sum / angleToBallLen;
}
