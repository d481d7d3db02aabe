#include "HandleBallCoordinate.h"

#include "AngleMath.h"
#include "WorldModel.h"

#include <cmath>

namespace {

// The half-width of the side hysteresis, in degrees of turn toward the ball.
constexpr float kSideHysteresis = 5.0f;

struct PlanePoint
{
    float x;
    float y;
};

PlanePoint ToPlane(const Vector3& v) { return {static_cast<float>(v.x()), static_cast<float>(v.y())}; }

// Moves a and b by d along the normal of the line a-b, to the candidate with the
// smaller y (toRight) or the larger y. When the normal lies along x the two
// candidates share their y: the right side then takes the one at larger x, the
// left side the one at smaller x. Working with the normal vector rather than
// the slope of the line keeps a line along x (infinite normal slope) finite.
void MoveAcrossLine(Vector3& a, Vector3& b, float d, bool toRight)
{
    const PlanePoint pa = ToPlane(a);
    const PlanePoint pb = ToPlane(b);
    const float dx = pb.x - pa.x;
    const float dy = pb.y - pa.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0.0f) || !std::isfinite(length))
        return; // no line through the two points: no side to move to
    // Unit normal (nx, ny), oriented toward larger x so that "plus" is the
    // candidate at larger x.
    float nx = dy / length;
    float ny = -dx / length;
    if (nx < 0.0f || (nx == 0.0f && ny < 0.0f)) {
        nx = -nx;
        ny = -ny;
    }
    auto move = [&](Vector3& v, const PlanePoint& p) {
        const PlanePoint plus{p.x + d * nx, p.y + d * ny};
        const PlanePoint minus{p.x - d * nx, p.y - d * ny};
        const bool takePlus = toRight ? plus.y <= minus.y : plus.y > minus.y;
        const PlanePoint& chosen = takePlus ? plus : minus;
        v.x(chosen.x);
        v.y(chosen.y);
    };
    move(a, pa);
    move(b, pb);
}

} // namespace

float HandleBallCoordinate::NeedturnTheta(Vector3 p) const
{
    const Vector3 me = wm.GetMyCoordinate();
    float heading = 90.0f;
    if (me.x() != p.x()) {
        heading = static_cast<float>(Rad2Deg(std::atan((p.y() - me.y()) / (p.x() - me.x()))));
        if (me.x() > p.x()) {
            if (heading > 0)
                heading -= 180.0f;
            else if (heading < 0)
                heading += 180.0f;
            else
                heading = -180.0f;
        }
    }
    float turn = heading - wm.GetMyAngleToXAxis();
    if (turn > 180.0f)
        turn -= 360.0f;
    else if (turn < -180.0f)
        turn += 360.0f;
    return turn;
}

Vector3 HandleBallCoordinate::FinallyPos(Vector3 a, Vector3 b, float d, bool perpendicular)
{
    if (rightSide && NeedturnTheta(a) > -kSideHysteresis) {
        KickGoalRight(a, b, d);
    } else if (leftSide && NeedturnTheta(a) < kSideHysteresis) {
        KickGoalLeft(a, b, d);
    } else if (NeedturnTheta(a) > 0) {
        rightSide = true;
        leftSide = false;
        KickGoalRight(a, b, d);
    } else {
        leftSide = true;
        rightSide = false;
        KickGoalLeft(a, b, d);
    }
    return perpendicular ? PerpendicularPos(a, b) : a;
}

void HandleBallCoordinate::KickGoalRight(Vector3& a, Vector3& b, float d) { MoveAcrossLine(a, b, d, true); }

void HandleBallCoordinate::KickGoalLeft(Vector3& a, Vector3& b, float d) { MoveAcrossLine(a, b, d, false); }

Vector3 HandleBallCoordinate::PerpendicularPos(Vector3 p1, Vector3 p2) const
{
    const PlanePoint me = ToPlane(wm.GetMyCoordinate());
    const PlanePoint q1 = ToPlane(p1);
    const PlanePoint q2 = ToPlane(p2);
    // Both lines as u*x + v*y = w: the bisector has the normal me->p1 and
    // passes through the midpoint, the line p1-p2 has the normal of p1->p2.
    // Written this way neither line needs a slope, so lines along x or y are
    // ordinary cases.
    const float u1 = q1.x - me.x;
    const float v1 = q1.y - me.y;
    const float w1 = u1 * (me.x + q1.x) / 2 + v1 * (me.y + q1.y) / 2;
    const float u2 = -(q2.y - q1.y);
    const float v2 = q2.x - q1.x;
    const float w2 = u2 * q1.x + v2 * q1.y;
    const float det = u1 * v2 - u2 * v1;
    const Vector3 noMeetingPoint(q1.x, q1.y, 0);
    // The agent on p1, p1 on p2, or parallel lines: no single meeting point.
    if (det == 0.0f)
        return noMeetingPoint;
    const float x = (w1 * v2 - w2 * v1) / det;
    const float y = (u1 * w2 - u2 * w1) / det;
    if (!std::isfinite(x) || !std::isfinite(y))
        return noMeetingPoint;
    return Vector3(x, y, 0);
}
