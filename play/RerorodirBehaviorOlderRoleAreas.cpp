// Where the ball lies relative to the zones of the linebacker and the centre
// forward: their control areas, the linebacker's defending band, and when a
// ball they controlled counts as cleared toward the opponent end.
#include "RerorodirBehavior.h"

#include "Constants.h"
#include "WorldModel.h"

#include <cmath>
#include <vector>

namespace {

// The corner flags and goal posts of the opponent end, in the order they are
// visited; none while the side is not known.
std::vector<VisionObject> OpponentEndLandmarks()
{
    switch (wm.GetMyTeamIndex()) {
    case TI_LEFT: return {VO_F1R, VO_F2R, VO_G1R, VO_G2R};
    case TI_RIGHT: return {VO_F1L, VO_F2L, VO_G1L, VO_G2L};
    default: return {};
    }
}

// The own goal posts, first and second; false while the side is not known.
bool OwnGoalPosts(VisionObject& first, VisionObject& second)
{
    switch (wm.GetMyTeamIndex()) {
    case TI_LEFT:
        first = VO_G1L;
        second = VO_G2L;
        return true;
    case TI_RIGHT:
        first = VO_G1R;
        second = VO_G2R;
        return true;
    default: return false;
    }
}

// Distance from the ball to a landmark in view, from the two sightings. The
// ball's bearing is relative to the body and the landmark's to the head, so
// the head yaw is added to the landmark's to compare them in one frame. A
// rounding error below zero gives NaN, which no comparison accepts.
float BallToLandmark(float ballDistance, VisionObject landmark)
{
    const float landmarkDistance = wm.GetMyDistanceToFlag(landmark);
    const float landmarkBearing = wm.GetMyAngleToFlag(landmark) + wm.GetCurrentJointAngle(JID_HEAD_1);
    const double apart = std::fabs(wm.GetMyAngleToBall() - landmarkBearing) * kPi / 180;
    const float squares = ballDistance * ballDistance + landmarkDistance * landmarkDistance;
    return static_cast<float>(std::sqrt(squares - 2.0 * ballDistance * landmarkDistance * std::cos(apart)));
}

// Whether the ball lies within `limit` of a seen opponent-end landmark.
bool BallNearOpponentEnd(float limit)
{
    const float ballDistance = wm.GetMyDistanceToBall();
    bool near = false;
    for (VisionObject landmark : OpponentEndLandmarks())
        if (wm.CanSeeTheFlag(landmark) && BallToLandmark(ballDistance, landmark) < limit)
            near = true;
    return near;
}

// Near radius of the control areas: larger with the own goal in view, where
// the agent knows it stands near it.
float NearRadius(bool ownGoalInView)
{
    if (ownGoalInView)
        return std::sqrt(wm.GetPenaltyLength() * wm.GetPenaltyLength()
                         + wm.GetFieldWidth() / 2 * (wm.GetFieldWidth() / 2));
    return wm.GetPenaltyWidth() / 2 + 2.0f;
}

float LinebackerFarLimit() { return wm.GetFieldLength() - wm.GetFieldWidth() / 2; }

float CentreForwardFarLimit() { return wm.GetFieldLength() / 2 + 1.0f; }

} // namespace

bool RerorodirBehavior::IsBallInLinebackerDefendingArea()
{
    const Vector3 ball = wm.GetBallCoordinate();
    if (!(ball.x() < 0))
        return false;
    Vector3 spot;
    GetMyDefendingPos(spot);
    const float band = wm.GetPenaltyWidth() / 2;
    if (std::fabs(ball.y()) <= band)
        return std::fabs(spot.y()) <= band;
    if (ball.y() > 0)
        return spot.y() >= band;
    return spot.y() <= -band;
}

bool RerorodirBehavior::IsBallInLinebackerControlArea()
{
    const float ballDistance = wm.GetMyDistanceToBall();
    bool inArea = false;
    if (!wm.CanSeeMyHalfFieldFlag()) {
        // Looking toward the opponent end: both the agent and the ball must
        // stay far from every landmark of it that is in view.
        const float far = LinebackerFarLimit();
        inArea = true;
        for (VisionObject landmark : OpponentEndLandmarks()) {
            if (!wm.CanSeeTheFlag(landmark))
                continue;
            if (wm.GetMyDistanceToFlag(landmark) < far)
                inArea = false;
            if (BallToLandmark(ballDistance, landmark) < far)
                inArea = false;
        }
    } else if (wm.CanSeeMyOwnGoal()) {
        inArea = ballDistance < NearRadius(true);
        VisionObject first = VO_G1L;
        VisionObject second = VO_G2L;
        if (OwnGoalPosts(first, second)) {
            const float postLimit = wm.GetFieldLength() / 4;
            if (wm.CanSeeTheFlag(first)) {
                if (wm.GetMyDistanceToFlag(first) > postLimit)
                    inArea = false;
            } else if (wm.CanSeeTheFlag(second) && wm.GetMyDistanceToFlag(second) > postLimit)
                inArea = false;
        }
    } else
        inArea = ballDistance < NearRadius(false);
    if (!wm.CanSeeMyHalfFieldFlag() && !wm.CanSeeOppHalfFieldFlag())
        inArea = false;
    if (!inArea)
        inArea = IsBallInLinebackerDefendingArea();
    return inArea && wm.CanSeeTheBall();
}

bool RerorodirBehavior::IsBallInCentreForwardControlArea()
{
    bool inArea = false;
    if (!wm.CanSeeMyHalfFieldFlag())
        inArea = !BallNearOpponentEnd(CentreForwardFarLimit());
    else
        inArea = wm.GetMyDistanceToBall() < NearRadius(wm.CanSeeMyOwnGoal());
    return inArea && wm.CanSeeTheBall();
}

bool RerorodirBehavior::IsLinebackerBallCleared()
{
    bool cleared = BallNearOpponentEnd(LinebackerFarLimit());
    if (cleared && IsBallInLinebackerDefendingArea())
        cleared = false;
    return cleared && wm.CanSeeTheBall();
}

bool RerorodirBehavior::IsCentreForwardBallCleared()
{
    return BallNearOpponentEnd(CentreForwardFarLimit()) && wm.CanSeeTheBall();
}
