// Small helpers over the current vision frame and the player memories that
// the situation, attack and obstacle queries share.
#include "WorldModel.h"

#include "ParseMessage.h"

#include <algorithm>
#include <cmath>

// Picks the first object when my team plays on the left, and the second for any other side.
VisionObject WorldModel::ForMySide(VisionObject whenLeft, VisionObject otherwise) const
{
    return IsLeftTeam() ? whenLeft : otherwise;
}

float WorldModel::HeadYaw() const { return GetCurrentJointAngle(JID_HEAD_1); }

// The bearing is taken as the parser gives it, with no head yaw added.
float WorldModel::FrameBallAngle() const { return messageParser.GetVisionPolarCoordinate(VO_BALL).theta; }

Vector3 WorldModel::LocalPositionInFrame(VisionObject o) const
{
    return ConvertPolarCoordinatesIntoDecareCoordinates(messageParser.GetVisionPolarCoordinate(o));
}

// Falls back to the remembered ball sighting, and then to a default VisionSense, so a position is
// always returned.
Vector3 WorldModel::BallLocalPositionSeenOrRemembered() const
{
    if (CanSeeTheBall())
        return LocalPositionInFrame(VO_BALL);
    const auto remembered = rememberedVisionMap.find(VO_BALL);
    return ConvertPolarCoordinatesIntoDecareCoordinates(remembered == rememberedVisionMap.end() ? VisionSense()
                                                                                                : remembered->second);
}

bool WorldModel::IsMe(const PlayerVisionInfo& player) const { return player.unum == GetMyNumber(); }

const PlayerVisionInfo* WorldModel::FindSeenTeammate(int unum) const
{
    for (const auto& seen : messageParser.teammateVisionMap)
        if (seen.second.unum == unum)
            return &seen.second;
    return nullptr;
}

// Averages distance, theta and phi over the valid feet only. When neither foot is valid it returns
// false and leaves mean at its default. Example: with one valid foot at 2.0, the mean distance is
// 2.0.
bool WorldModel::MeanOfSeenFeet(const PlayerVisionInfo& player, VisionSense& mean)
{
    mean = VisionSense();
    int count = 0;
    for (const VisionSense* foot : {&player.rfoot, &player.lfoot}) {
        if (!foot->valid)
            continue;
        mean.distance += foot->distance;
        mean.theta += foot->theta;
        mean.phi += foot->phi;
        ++count;
    }
    if (count == 0)
        return false;
    mean.distance /= count;
    mean.theta /= count;
    mean.phi /= count;
    mean.valid = true;
    return true;
}

// When both bearings have the same sign (or one is zero), the gap is their difference; otherwise
// it is the sum of their magnitudes. Example: 30 and -20 give 50.
float WorldModel::BearingGap(float first, float second)
{
    return first * second >= 0 ? std::fabs(first - second) : std::fabs(first) + std::fabs(second);
}

// Returns the third side of a triangle from two sides and the included angle in degrees. Example:
// sides 3 and 4 at 90 degrees give 5.
float WorldModel::LawOfCosines(float a, float b, float gapDegrees)
{
    const double squared
        = static_cast<double>(a) * a + static_cast<double>(b) * b - 2.0 * a * b * std::cos(gapDegrees * kPi / 180);
    // Rounding can leave a hair below zero when the two sides coincide.
    return static_cast<float>(std::sqrt(std::max(0.0, squared)));
}

// Forms the triangle with me at its apex: the object's distance and my distance to the ball are
// the two sides, and the gap between their bearings is the angle.
float WorldModel::DistanceToBallOfSighting(float distance, float angle, float ballAngle) const
{
    return LawOfCosines(distance, myDistanceToBall, BearingGap(ballAngle, angle));
}

// My own slot, empty slots and slots whose GetDT exceeds maxAge never count.
bool WorldModel::TeammateSlotIsFresh(int unum, float maxAge) const
{
    return unum != GetMyNumber() && myTeammate[unum].unum != 0 && GetDT(TeammateObject(unum)) <= maxAge;
}

bool WorldModel::OpponentSlotIsFresh(const Player& slot) const
{
    // Opponent slots count for 1.5 s of server time; an empty slot never does.
    return slot.unum != 0 && GetCurrentServerTime() - slot.time <= 1.5f;
}

// Returns a teammate's said report only when it is at most 0.2 of game time old. It returns null
// for my own number or for a teammate with no report.
const PlayerSayInfo* WorldModel::FreshReportOf(int unum) const
{
    if (unum == GetMyNumber())
        return nullptr;
    const auto report = playerSayInfoMap.find(TeammateObject(unum));
    if (report == playerSayInfoMap.end() || GetCurrentGameTime() - report->second.time > 0.2f)
        return nullptr;
    return &report->second;
}
