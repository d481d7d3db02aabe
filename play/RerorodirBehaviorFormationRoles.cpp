#include "RerorodirBehavior.h"

#include "AngleMath.h"
#include "Circle.h"
#include "Line.h"
#include "WorldModel.h"

#include <cmath>

namespace {

// z of the cross product of two offsets in the x-y plane.
double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

} // namespace

Vector3 RerorodirBehavior::SupportPointTowardGoal(const Vector3& ball, const Vector3& goal, float distance)
{
    const double dx = goal.x() - ball.x();
    const double dy = goal.y() - ball.y();
    const double apart = std::hypot(dx, dy);
    Vector3 point = ball;
    if (distance < apart) {
        const double share = distance / apart;
        point.x(ball.x() + dx * share);
        point.y(ball.y() + dy * share);
    } else {
        point.x((ball.x() + goal.x()) / 2);
        point.y((ball.y() + goal.y()) / 2);
    }
    return point;
}

Vector3 RerorodirBehavior::FootPointOnLine(const Vector3& p, const Vector3& a, const Vector3& b)
{
    const double ux = b.x() - a.x();
    const double uy = b.y() - a.y();
    const double lengthSquared = ux * ux + uy * uy;
    if (!(lengthSquared > 0))
        return a;
    const double along = ((p.x() - a.x()) * ux + (p.y() - a.y()) * uy) / lengthSquared;
    return Vector3(a.x() + ux * along, a.y() + uy * along, 0);
}

int RerorodirBehavior::SideOfLine(const Vector3& p, const Vector3& from, const Vector3& to)
{
    return Cross(to.x() - from.x(), to.y() - from.y(), p.x() - from.x(), p.y() - from.y()) > 0 ? 1 : -1;
}

Vector3 RerorodirBehavior::OffensiveSupportTarget(bool& lineMode)
{
    const Vector3 ball = wm.GetBallCoordinate();
    const float radius = wm.GetCrowdingBallRadius() + 0.8f;
    const float fieldLength = wm.GetFieldLength();
    lineMode = ball.x() < -fieldLength / 4 || std::fabs(ball.y()) > wm.GetFieldWidth() / 2 - 1.0f;
    if (lineMode)
        return SupportPointTowardGoal(ball, wm.GetMyMiddleGoalCoordinate(), radius);
    Vector3 target = ball;
    target.x(ball.x() - radius);
    if (target.x() < -fieldLength / 2)
        target.x(-fieldLength / 2 + 0.5);
    return target;
}

Vector3 RerorodirBehavior::SupportSidePoint()
{
    const Vector3 me = wm.GetMyCoordinate();
    const Vector3 ball = wm.GetBallCoordinate();
    // Standing on the ball gives no line: the ball itself stands in.
    Vector3 first = ball;
    Vector3 second = ball;
    Line::makeLineFromTwoPoints(me, ball).getCircleIntersectionPoints(Circle(ball, 1.0), &first, &second);
    const Vector3& nearer = me.getDistanceTo(first) < me.getDistanceTo(second) ? first : second;

    const float angle = static_cast<float>(Deg2Rad(me.y() < ball.y() ? -30.0 : 30.0));
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    const double u = nearer.x() - ball.x();
    const double v = nearer.y() - ball.y();
    return Vector3(ball.x() + u * cosine - v * sine, ball.y() + u * sine + v * cosine, nearer.z());
}
