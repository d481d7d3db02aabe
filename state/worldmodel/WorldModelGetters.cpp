#include "WorldModel.h"

#include "ParseMessage.h"

GYRSensor WorldModel::GetGYR() const { return messageParser.GetGYR(); }

namespace {
Vector3 PositionOr0(const std::map<VisionObject, Vector3>& positions, VisionObject o)
{
    const auto entry = positions.find(o);
    return entry == positions.end() ? Vector3(0, 0, 0) : entry->second;
}
} // namespace

// The landmark table is mirrored for every side but the left, so the
// opponent goal always lies at positive x.
Vector3 WorldModel::GetOppGoal_1_GlobalPos() const
{
    return PositionOr0(flagGlobalCoordinate, IsLeftTeam() ? VO_G1R : VO_G1L);
}

Vector3 WorldModel::GetOppGoal_2_GlobalPos() const
{
    return PositionOr0(flagGlobalCoordinate, IsLeftTeam() ? VO_G2R : VO_G2L);
}

// Corner 1 lies on the side of post 1, corner 2 on the side of post 2.
Vector3 WorldModel::GetOppPenaltyCorner_1_GlobalPos() const
{
    const float y = IsLeftTeam() ? penaltyWidth / 2 : -penaltyWidth / 2;
    return Vector3(fieldLength / 2 - penaltyLength, y, 0);
}

Vector3 WorldModel::GetOppPenaltyCorner_2_GlobalPos() const
{
    const float y = IsLeftTeam() ? -penaltyWidth / 2 : penaltyWidth / 2;
    return Vector3(fieldLength / 2 - penaltyLength, y, 0);
}

// An object never recorded is as old as the server clock.
float WorldModel::GetDT(VisionObject o) const { return GetCurrentServerTime() - GetTimeStamp(o); }

float WorldModel::GetTimeStamp(VisionObject o) const
{
    const auto stamp = timeStampMap.find(o);
    return stamp == timeStampMap.end() ? 0.0f : stamp->second;
}

// Only the keys made at construction are stamped; the map never grows.
void WorldModel::RecordTimeStamp(VisionObject o)
{
    const auto stamp = timeStampMap.find(o);
    if (stamp != timeStampMap.end())
        stamp->second = GetCurrentServerTime();
}

// The right-hand posts for every side: nothing depends on this answer.
float WorldModel::GetMyAngleToOppGoal() const
{
    if (InView(VO_G1R))
        return GetObjectPolarCoordinate(VO_G1R).theta;
    if (InView(VO_G2R))
        return GetObjectPolarCoordinate(VO_G2R).theta;
    return 0;
}

bool WorldModel::GetMyAngleToXAxis(float& angle) const
{
    angle = myBodyToXAxisAngle;
    return canDoLocalizationDirectly;
}

float WorldModel::GetCurrentJointAngle(JointID j) const
{
    const auto joint = messageParser.currentJointMap.find(j);
    return joint == messageParser.currentJointMap.end() ? 0.0f : joint->second.angle;
}
