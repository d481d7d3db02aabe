#include "WorldModel.h"

#include "AngleMath.h"
#include "Circle.h"
#include "Line.h"
#include "ParseMessage.h"
#include "SlopedLine.h"

#include <cmath>

namespace {
// Below this, a coordinate is taken as 0 and two x values as equal.
constexpr double negligible = 0.0001;
} // namespace

void WorldModel::ConvertVisionInformation()
{
    for (const auto& [object, sighting] : messageParser.visionSenseMap)
        objectLocalCoordinate[object] = ConvertPolarCoordinatesIntoDecareCoordinates(sighting);
}

// In single precision, as the sightings come.
Vector3 WorldModel::ConvertPolarCoordinatesIntoDecareCoordinates(const VisionSense& s) const
{
    const float horizontal = ConvertAngleIntoRadian(s.theta);
    const float vertical = ConvertAngleIntoRadian(s.phi);
    const float flatDistance = s.distance * std::cos(vertical);
    const float x = std::cos(horizontal) * flatDistance;
    const float y = std::sin(horizontal) * flatDistance;
    const float z = std::sin(vertical) * s.distance;
    return GetApproximateValue(Vector3(x, y, z));
}

VisionSense WorldModel::ConvertDecareIntoPolarPos(const Vector3& v) const
{
    const double x = v.x();
    const double y = v.y();
    const double z = v.z();
    const double flatDistance = std::sqrt(x * x + y * y);
    VisionSense polar;
    polar.distance = static_cast<float>(std::sqrt(z * z + x * x + y * y));
    polar.theta = static_cast<float>(Rad2Deg(std::atan2(y, x)));
    // The origin has no direction; it is given the level one.
    const bool origin = flatDistance == 0.0 && z == 0.0;
    polar.phi = origin ? 0.0f : static_cast<float>(Rad2Deg(std::atan(z / flatDistance)));
    polar.valid = false;
    polar.time = 0;
    return polar;
}

float WorldModel::ConvertAngleIntoRadian(float degrees) const
{
    return static_cast<float>(static_cast<double>(degrees) * kPi / 180.0);
}

Vector3 WorldModel::GetApproximateValue(const Vector3& v) const
{
    auto approximate = [](double value) { return std::fabs(value) < negligible ? 0.0 : value; };
    return Vector3(approximate(v.x()), approximate(v.y()), approximate(v.z()));
}

// "On top" means at larger y; for a vertical line, at smaller x.
bool WorldModel::PosIsOnTopOfLine(const Vector3& p, const Vector3& a, const Vector3& b) const
{
    if (std::fabs(a.x() - b.x()) < negligible)
        return p.x() < a.x();
    return p.y() > SlopedLine(a, b).YAt(p.x());
}

float WorldModel::GetDistanceToLine(const Vector3& p, const Vector3& a, const Vector3& b) const
{
    if (std::fabs(a.x() - b.x()) < negligible)
        return std::fabs(static_cast<float>(p.x()) - static_cast<float>(a.x()));
    return SlopedLine(a, b).DistanceTo(p);
}

// Of the two points where the goal-to-ball line cuts the circle about the own
// goal, the one further up the field.
Vector3 WorldModel::GetPosOnBallToMyGoalLineWithRadius(float r) const
{
    const Vector3 goal = GetMyMiddleGoalCoordinate();
    const Line goalToBall = Line::makeLineFromTwoPoints(goal, GetBallCoordinate());
    Vector3 first(0, 0, 0);
    Vector3 second(0, 0, 0);
    goalToBall.getCircleIntersectionPoints(Circle(goal, static_cast<double>(r)), &first, &second);
    return first.x() > second.x() ? first : second;
}

VisionSense WorldModel::GetObjectPolarCoordinate(VisionObject o) const
{
    const auto sighting = messageParser.visionSenseMap.find(o);
    return sighting == messageParser.visionSenseMap.end() ? VisionSense() : sighting->second;
}

Vector3 WorldModel::GetObjectCoordinate(VisionObject o) const
{
    if (!IsCornerFlag(o) && !IsGoalFlag(o))
        return Vector3(0, 0, 0);
    const auto position = flagGlobalCoordinate.find(o);
    return position == flagGlobalCoordinate.end() ? Vector3(0, 0, 0) : position->second;
}

Vector3 WorldModel::GetObjectLocalCoordinate(VisionObject o) const
{
    const auto position = objectLocalCoordinate.find(o);
    return position == objectLocalCoordinate.end() ? Vector3(0, 0, 0) : position->second;
}

// The height at which pos would lie for the distances sighted to the corner
// flags, averaged over the flags that allow one.
double WorldModel::CalculateZPos(const Vector3& pos) const
{
    double heightSum = 0;
    int heightCount = 0;
    double lastSquare = 0;
    for (VisionObject flag : {VO_F1L, VO_F2L, VO_F1R, VO_F2R}) {
        const auto sighting = localizationVisionMap.find(flag);
        if (sighting == localizationVisionMap.end())
            continue;
        const double distance = sighting->second.distance;
        const Vector3 apart = GetObjectCoordinate(flag) - pos;
        lastSquare = distance * distance - (apart.x() * apart.x() + apart.y() * apart.y() + apart.z() * apart.z());
        if (lastSquare > 0) {
            heightSum += std::sqrt(lastSquare);
            ++heightCount;
        }
    }
    if (heightSum == 0)
        return std::fabs(lastSquare);
    return heightSum / heightCount;
}

// A point at exactly my x counts as straight to the left, whichever its y.
float WorldModel::GetTurnToPosAngle(const Vector3& pos) const
{
    const Vector3 me = GetMyCoordinate();
    float direction = 90;
    if (me.x() != pos.x()) {
        const float slope = static_cast<float>((me.y() - pos.y()) / (me.x() - pos.x()));
        direction = static_cast<float>(std::atan(slope) * 180 / kPi);
        const bool behind = pos.x() < me.x();
        if (direction > 0 && behind)
            direction -= 180;
        else if (direction < 0 && behind)
            direction += 180;
        else if (direction == 0)
            direction = behind ? -180 : 0;
    }

    float turn = direction - GetMyAngleToXAxis();
    if (turn > 180)
        turn -= 360;
    else if (turn < -180)
        turn += 360;
    // A position or heading that is not a number gives no turn.
    return std::isfinite(turn) ? turn : 0.0f;
}
