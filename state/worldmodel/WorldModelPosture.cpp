// Posture and falls: torso angles from the accelerometer, the inertial and
// foot-force averages over the last cycles, and the fall judgements.
#include "WorldModel.h"

#include "FootID.h"
#include "Logger.h"
#include "ParseMessage.h"

#include <cmath>

namespace {

// Accelerometer (m/s^2): a blow this hard only comes from hitting the ground.
constexpr float kSpikeSideways = 50;
constexpr float kSpikeForward = 60;
constexpr float kSpikeMean = 40;
// Lying on the face: most of the recent samples point the torso's y axis down,
// and one of them hit hard.
constexpr int kFaceDownSamples = 150;
constexpr float kFaceDownBlow = -30;
// How long a detection counts as falling (s of server time).
constexpr float kFallingTime = 2.0f;
// Both feet carry less than this (N): the robot is not standing on them.
constexpr float kUnloadedFeet = 18.0f;
// Centres of pressure (m along the foot) near the toes or the heels.
constexpr float kPressureAtEnd = 0.075f;
constexpr float kPressureForward = 0.08f;
constexpr float kPressureBackward = -0.075f;
// The gravity direction's component along the torso's forward axis beyond
// which the torso clearly leans (30 degrees from upright) to the front or back.
constexpr double kClearLean = 0.5;
// Body pitch (degrees) from which the robot counts as lying, and as fallen
// to the front (negative) or the back (positive).
constexpr float kLyingPitch = 75;
constexpr float kFallenPitch = 50;
// The body is at rest when the gyro average is slower than this (deg/s).
constexpr double kRestingTurnRate = 30;

constexpr int kFellForward = 1;
constexpr int kFellBackward = 2;

bool IsAccelerationSpike(const ACCSensor& acc)
{
    const float sideways = std::fabs(acc.x);
    const float forward = std::fabs(acc.y);
    return forward > kSpikeForward || sideways > kSpikeSideways || (forward + sideways) / 2 > kSpikeMean;
}

int FallDirectionFromCentresOfPressure(float left, float right)
{
    if (left >= kPressureForward || right >= kPressureForward)
        return kFellForward;
    if (left <= kPressureBackward || right <= kPressureBackward)
        return kFellBackward;
    if (left >= 0 || right >= 0)
        return kFellForward;
    return kFellBackward;
}

// The torso's own lean, once clear, says where the robot goes down; the foot
// averages lag behind a fall by up to 30 cycles, and a robot tipping over its
// heels falls forward with its pressure still at the heels.
int FallDirection(const Vector3& gravityInTorso, float leftPressure, float rightPressure)
{
    if (gravityInTorso.y() <= -kClearLean)
        return kFellForward;
    if (gravityInTorso.y() >= kClearLean)
        return kFellBackward;
    return FallDirectionFromCentresOfPressure(leftPressure, rightPressure);
}

// Mean of one three-component part of every record of a ring; unwritten slots
// count as zero.
template <typename Record, typename Part>
Vector3 AverageOfRing(const Record* ring, int size, Part part)
{
    Vector3 sum(0, 0, 0);
    for (int i = 0; i < size; ++i) {
        const GYRSensor& reading = part(ring[i]);
        sum += Vector3(reading.x, reading.y, reading.z);
    }
    return sum / size;
}

const GYRSensor& Whole(const GYRSensor& reading) { return reading; }
const GYRSensor& Force(const FRPerceptor& reading) { return reading.f; }
const GYRSensor& CentreOfPressure(const FRPerceptor& reading) { return reading.c; }

} // namespace

void WorldModel::NoteFallDetected()
{
    fallDownDetectedByACC = true;
    fallDownDetectedTime = GetCurrentServerTime();
}

void WorldModel::DetectFallDownByACC()
{
    const ACCSensor acc = messageParser.GetACC();
    if (IsAccelerationSpike(acc))
        NoteFallDetected();
    // While a detection stands, the ring starts afresh every cycle.
    if (fallDownDetectedByACC) {
        accRingIndex = 0;
        accRingCount = 0;
    }
    RecordAccelerationSample();

    int facingDown = 0;
    bool hardBlow = false;
    for (int i = 0; i < accRingCount; ++i) {
        if (accRing[i].y < 0)
            ++facingDown;
        if (accRing[i].y < kFaceDownBlow)
            hardBlow = true;
    }
    if (facingDown > kFaceDownSamples && hardBlow)
        NoteFallDetected();
}

void WorldModel::RecordAccelerationSample()
{
    accRingIndex %= accRingSize;
    accRing[accRingIndex++] = messageParser.GetACC();
    if (accRingCount < accRingSize)
        ++accRingCount;
}

bool WorldModel::IsFallingDown_test()
{
    bool falling = fallDownDetectedByACC && GetCurrentServerTime() - fallDownDetectedTime < kFallingTime;
    const float leftPressure = getAverageOfLastCyclesFRP_Lc().y();
    const float rightPressure = getAverageOfLastCyclesFRP_Rc().y();
    if (getAverageOfLastCyclesFRP_Lf().z() + getAverageOfLastCyclesFRP_Rf().z() < kUnloadedFeet) {
        if (leftPressure >= kPressureAtEnd && rightPressure >= kPressureAtEnd)
            falling = true;
        if (leftPressure <= -kPressureAtEnd && rightPressure <= -kPressureAtEnd)
            falling = true;
    }
    if (!falling) {
        myFallDirection = 0;
        return false;
    }
    myFallDirection = FallDirection(racc, leftPressure, rightPressure);
    return true;
}

bool WorldModel::IsFallDown_test() const { return getAverageOfLastCyclesGYR().length() < kRestingTurnRate; }

bool WorldModel::IsFallDown()
{
    if (std::fabs(myBodyRollAngle) > 70 || std::fabs(myBodyToGroundAngle) > 60) {
        myFallDirection = myBodyRollAngle > 0 ? kFellBackward : kFellForward;
        return true;
    }
    return false;
}

void WorldModel::PrintAverageFRPAndGYR() const
{
    const ACCSensor acc = messageParser.GetACC();
    myLogger.DoLogByFormatting(" %f %f %f\n", static_cast<double>(acc.x), static_cast<double>(acc.y),
                               static_cast<double>(acc.z));
}

Vector3 WorldModel::PolarToCartesian(Vector3& polar) const
{
    polar.y(polar.y() * kPi / 180);
    polar.z(polar.z() * kPi / 180);
    const double distance = polar.x();
    const double theta = polar.y();
    const double phi = polar.z();
    return Vector3(distance * std::cos(phi) * std::cos(theta), distance * std::cos(phi) * std::sin(theta),
                   distance * std::sin(phi));
}

void WorldModel::UpdateMyFieldNormal()
{
    const auto cartesian = [this](VisionObject flag) {
        const VisionSense seen = messageParser.GetVisionPolarCoordinate(flag);
        Vector3 polar(seen.distance, seen.theta, seen.phi);
        return PolarToCartesian(polar);
    };
    const Vector3 corner = cartesian(VO_F1L);
    Vector3 normal = (cartesian(VO_F2L) - corner).crossProduct(cartesian(VO_F1R) - corner);
    normal.normalizeCalculation();
    myFieldNormal = normal;
}

Vector3 WorldModel::ToFieldCoords(const Vector3& a, const Vector3& n) const
{
    const double nn = n.x() * n.x() + n.y() * n.y() + n.z() * n.z();
    // Without a normal there is no plane: the point stays where it is, at height 0.
    const double t = nn > 0 ? -(n.x() * a.x() + n.y() * a.y() + n.z() * a.z()) / nn : 0;
    return Vector3(a.x() + t * n.x(), a.y() + t * n.y(), -t * n.length());
}

void WorldModel::UpdateLastCyclesAverageGYR()
{
    lastCyclesGYR[gyrRingWriteCount] = messageParser.GetGYR();
    gyrRingWriteCount = (gyrRingWriteCount + 1) % gyrRingSize;
    averageGYR = AverageOfRing(lastCyclesGYR, gyrRingSize, Whole);
}

void WorldModel::UpdateLastCyclesAverageFRP()
{
    // The cycle right after a beam: the feet are still landing.
    if (IsBeaming()) {
        SetBeamAction(false);
        return;
    }
    lastCyclesFRP_L[frpRingWriteCount] = messageParser.GetFRP(FID_LEFT);
    lastCyclesFRP_R[frpRingWriteCount] = messageParser.GetFRP(FID_RIGHT);
    frpRingWriteCount = (frpRingWriteCount + 1) % frpRingSize;
    averageFRP_Lf = AverageOfRing(lastCyclesFRP_L, frpRingSize, Force);
    averageFRP_Rf = AverageOfRing(lastCyclesFRP_R, frpRingSize, Force);
    averageFRP_Lc = AverageOfRing(lastCyclesFRP_L, frpRingSize, CentreOfPressure);
    averageFRP_Rc = AverageOfRing(lastCyclesFRP_R, frpRingSize, CentreOfPressure);
}

void WorldModel::EstimateWhetherFallDown() { estimatedFallDown = std::fabs(myBodyToGroundAngle) >= kLyingPitch; }

void WorldModel::EstimateFallDirection()
{
    if (myBodyToGroundAngle >= kFallenPitch)
        myFallDirection = 2;
    else if (myBodyToGroundAngle <= -kFallenPitch)
        myFallDirection = 1;
}
