#include "WorldModel.h"

#include "ParseMessage.h"

float WorldModel::GetMyDistanceToFlag(VisionObject o) const { return GetObjectPolarCoordinate(o).distance; }

// Relative to the head, without its yaw.
float WorldModel::GetMyAngleToFlag(VisionObject o) const { return GetObjectPolarCoordinate(o).theta; }

// Relative to the body: the ball in view, else the remembered ball while it is
// fresh, else straight ahead.
float WorldModel::GetMyAngleToBall() const
{
    if (InView(VO_BALL))
        return GetObjectPolarCoordinate(VO_BALL).theta + GetCurrentJointAngle(JID_HEAD_1);
    if (GetDT(VO_BALL) < 1.0f)
        return GetTurnToPosAngle(ballCoordinate);
    return 0;
}
