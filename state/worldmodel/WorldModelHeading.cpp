#include "WorldModel.h"

#include "Agent.h"
#include "AngleMath.h"
#include "ParseMessage.h"

#include <algorithm>
#include <array>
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

// Closer than this (metres) a landmark's bearing says little about the heading.
constexpr double kNearestLandmarkForHeading = 1.0;
// Seen from a wrongly solved place, the landmarks point to different yaws.
// Metres by which the yaw one landmark gives may miss the common one at that
// landmark's distance: a place right to a few decimetres stays well inside.
constexpr double kLandmarksDisagree = 0.5;
// The torso's up axis leans further than this from the vertical (degrees):
// beyond the first the robot is not standing steady, beyond the second it is
// falling or down.
constexpr double kUprightTilt = 30;
constexpr double kDownTilt = 50;
// Faster than this (degrees per second, about the torso's horizontal axes)
// the torso sways, as it does at every step, and the camera's tilt, which the
// bearings do not show, turns them by degrees: on a real server a reading of a
// still robot lay within 0.6 degrees of the truth 95 times in 100, one of a
// swaying robot within 5.4.
constexpr double kQuietSway = 20;

// The horizontal bearing of a sighting in the head's yaw frame (degrees). The
// camera reports its angles in its own frame, which the head's pitch tips
// forward: off the view's centre the seen angle then differs from the bearing
// on the ground by up to several degrees.
double BearingOnGround(const VisionSense& seen, double headPitch)
{
    const double theta = Deg2Rad(seen.theta);
    const double phi = Deg2Rad(seen.phi);
    const double forward = std::cos(phi) * std::cos(theta);
    const double left = std::cos(phi) * std::sin(theta);
    const double up = std::sin(phi);
    const double pitch = Deg2Rad(-headPitch);
    return atan2Deg(left, forward * std::cos(pitch) + up * std::sin(pitch));
}

double YawDegrees(const Eigen::Transform<double, 3, Eigen::Affine>& rotation)
{
    return atan2Deg(rotation(1, 0), rotation(0, 0));
}

double AcosDeg(double cosine) { return Rad2Deg(std::acos(std::clamp(cosine, -1.0, 1.0))); }

} // namespace

void WorldModel::UpdateGlobalRotation()
{
    if (!agent.IsBeamed())
        return;
    const bool reset = GetBeamSignal();
    if (reset) {
        headingFix.NoteReset(YawDegrees(globalRotation), rotationResetLastCycle);
        globalRotation.setIdentity();
        SetBeamSignal(false);
    }
    rotationResetLastCycle = reset;
    IntegrateGyroscope();
    TrackUprightForHeading();
    CorrectYawFromVision();
}

// The gravity estimate is the previous cycle's: it is filtered later in the
// cycle. Before the first accelerometer reading it is zero and says nothing.
void WorldModel::TrackUprightForHeading()
{
    const double length = racc.length();
    if (!(length > 0.5))
        return;
    static const double downCosine = std::cos(Deg2Rad(kDownTilt));
    static const double uprightCosine = std::cos(Deg2Rad(kUprightTilt));
    const double upward = racc.z() / length;
    if (isFallDown || upward < downCosine)
        headingFix.NoteDown();
    if (isFallDown || upward < uprightCosine)
        uprightCycles = 0;
    else if (uprightCycles < kSteadyCyclesForHeading)
        ++uprightCycles;
}

void WorldModel::IntegrateGyroscope()
{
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

// Turning about the field's vertical axis changes the yaw and keeps the tilt.
void WorldModel::CorrectYawFromVision()
{
    double seenYaw = 0;
    if (SeenBodyYaw(seenYaw)) {
        const GYRSensor gyr = GetGYR();
        headingFix.AddOffset(WrapDegrees(seenYaw - YawDegrees(globalRotation)), std::hypot(gyr.x, gyr.y) < kQuietSway);
    }
    if (!headingFix.CorrectionDue())
        return;
    const double correction = Deg2Rad(headingFix.TakeCorrection());
    globalRotation = Eigen::Transform<double, 3, Eigen::Affine>(Eigen::AngleAxisd(correction, Eigen::Vector3d::UnitZ()))
        * globalRotation;
}

bool WorldModel::SeenBodyYaw(double& yaw) const
{
    // A robot that is not standing steady sees the field tilted, and a place
    // solved from one flag and a line rests on a line's few pixels.
    if (!messageParser.ReceivedNewVisionMsg() || !canDoLocalizationDirectly || !localizedFromLandmarkPair
        || uprightCycles < kSteadyCyclesForHeading || !CameraUpright())
        return false;
    // Sightings are taken by the head: its yaw turns them into the torso frame.
    const double headYaw = GetCurrentJointAngle(JID_HEAD_1);
    const double headPitch = GetCurrentJointAngle(JID_HEAD_2);
    struct Reading
    {
        double range;
        double yaw; // radians
    };
    std::array<Reading, 8> readings{};
    std::size_t landmarks = 0;
    // A landmark's bearing suffers from the error of the own position in
    // inverse proportion to its distance: far landmarks weigh more.
    double sumSin = 0;
    double sumCos = 0;
    for (const auto& [object, seen] : localizationVisionMap) {
        const auto landmark = flagGlobalCoordinate.find(object);
        if (!IsFlag(object) || landmark == flagGlobalCoordinate.end() || landmarks == readings.size())
            continue;
        const double dx = landmark->second.x() - myCoordinate.x();
        const double dy = landmark->second.y() - myCoordinate.y();
        const double range = std::hypot(dx, dy);
        if (!(range >= kNearestLandmarkForHeading))
            continue;
        const double yawFromLandmark = Deg2Rad(atan2Deg(dy, dx) - (BearingOnGround(seen, headPitch) + headYaw));
        readings[landmarks++] = {range, yawFromLandmark};
        sumSin += range * std::sin(yawFromLandmark);
        sumCos += range * std::cos(yawFromLandmark);
    }
    if (landmarks < 2 || !std::isfinite(sumSin) || !std::isfinite(sumCos))
        return false;
    const double mean = std::atan2(sumSin, sumCos);
    for (std::size_t i = 0; i < landmarks; ++i)
        if (!(2 * readings[i].range * std::fabs(std::sin((readings[i].yaw - mean) / 2)) <= kLandmarksDisagree))
            return false;
    yaw = Rad2Deg(mean);
    return true;
}

Eigen::Transform<double, 3, Eigen::Affine> WorldModel::MakeRotation(const Eigen::Matrix<double, 3, 1>& v)
{
    const Eigen::Quaterniond rotation = Eigen::AngleAxisd(v.x(), Eigen::Vector3d::UnitX())
        * Eigen::AngleAxisd(v.y(), Eigen::Vector3d::UnitY()) * Eigen::AngleAxisd(v.z(), Eigen::Vector3d::UnitZ());
    return Eigen::Transform<double, 3, Eigen::Affine>(rotation);
}

void WorldModel::UpdateMyBodyToXAxisAngle() { myBodyToXAxisAngle = YawDegrees(globalRotation); }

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
