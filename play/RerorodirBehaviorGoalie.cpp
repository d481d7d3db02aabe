#include "RerorodirBehavior.h"

#include "Circle.h"
#include "Constants.h"
#include "GoalieConstants.h"
#include "Line.h"

#include <cmath>

namespace {

using K = GoalieConstants;

bool IsFinite(const Vector3& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

} // namespace

bool RerorodirBehavior::GoalieGuardPoint(const Vector3& goal, const Vector3& ball, float fieldLength, Vector3& guard)
{
    Vector3 first(0, 0, 0);
    Vector3 second(0, 0, 0);
    const Line goalToBall = Line::makeLineFromTwoPoints(goal, ball);
    if (goalToBall.getCircleIntersectionPoints(Circle(goal, K::guardCircleRadius), &first, &second) == 0)
        return false;
    // The second point lies toward the ball. In front of the goal it is also
    // the one further up the field; level with the goal line or behind it, it
    // is the one beside the post on the ball's side.
    Vector3 point = first.x() > second.x() && ball.x() > goal.x() ? first : second;
    if (!IsFinite(point))
        return false;
    const double floorX = K::guardLineGap - fieldLength / 2;
    if (point.x() <= floorX)
        point.x(floorX);
    guard = point;
    return true;
}

bool RerorodirBehavior::GoalieCanBlockShot(float ballAngle, bool ballAhead, float guardDistance)
{
    return std::fabs(ballAngle) < K::shotAngle && ballAhead && guardDistance < K::blockDistance;
}

bool RerorodirBehavior::GoalieStepTowardLine(const Vector3& goal, const Vector3& ball, const Vector3& me, float heading,
                                             HorizonMoveDirection& side, float& turn)
{
    const Line goalToBall = Line::makeLineFromTwoPoints(goal, ball);
    const double a = goalToBall.getACoefficient();
    const double b = goalToBall.getBCoefficient();
    const double c = goalToBall.getCCoefficient();
    const double lineY = (-b / a) * me.x() + (-c / a);
    const float slope = static_cast<float>((goal.y() - ball.y()) / (goal.x() - ball.x()));
    if (!std::isfinite(lineY) || !std::isfinite(slope))
        return false;
    side = me.y() > lineY ? HMD_RIGHT : HMD_LEFT;
    turn = static_cast<float>(std::atan(slope) * 180.0 / kPi) - heading;
    return true;
}

TurnDirection RerorodirBehavior::GoalieTurnDirection(float turn)
{
    if (std::fabs(turn) < K::turnDirectionThreshold)
        return TD_NONE;
    return turn > 0 ? TD_LEFT : TD_RIGHT;
}
