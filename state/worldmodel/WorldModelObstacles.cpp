// Detours around a teammate or the ball on the way to a target, and points
// placed relative to lines.
#include "WorldModel.h"

#include "AngleMath.h"
#include "Circle.h"
#include "Line.h"
#include "SlopedLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Inclusive range test that accepts the two ends in either order, so a path running toward smaller
// x works the same as one running toward larger x.
bool Between(double value, double end1, double end2)
{
    return std::min(end1, end2) <= value && value <= std::max(end1, end2);
}

// Same as Between but excludes both ends. A value equal to either end fails.
bool StrictlyBetween(double value, double end1, double end2)
{
    return std::min(end1, end2) < value && value < std::max(end1, end2);
}

// Two x coordinates closer than this count as one (a vertical line), the same
// for y (a horizontal line).
const double kSameCoordinate = 0.0001;

} // namespace

// Looks for the nearest teammate or ball lying on the way from my position to target. An object
// counts when its x falls between mine and the target's and it is within wayHalfWidth of the line
// through both. When one is found within ignoredBeyond of me, target is overwritten with a detour
// point and true is returned. obstacle can be written even when false is returned, namely when the
// nearest candidate lies beyond ignoredBeyond.
bool WorldModel::GetPosForAvoidObstacleWhileHeadingTo(Vector3& target, Vector3& obstacle) const
{
    // Only what stands this close to the way counts as on it.
    const float wayHalfWidth = 0.5f;
    const double ignoredBeyond = 2.0;
    const Vector3 me = GetMyCoordinate();
    const SlopedLine way(target, me);
    // Twice the field length is larger than any real distance, so the first qualifying teammate
    // always replaces it. nearest stays 0 when none qualifies, since uniform numbers start at 1.
    double best = 2.0 * fieldLength;
    int nearest = 0;
    bool found = false;
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum) {
        if (!TeammateSlotIsFresh(unum, 2.0f))
            continue;
        const Vector3& teammate = myTeammate[unum].pos;
        const double distance = teammate.getDistanceTo(me);
        if (Between(teammate.x(), me.x(), target.x()) && way.DistanceTo(teammate) < wayHalfWidth && distance < best) {
            best = distance;
            nearest = unum;
        }
    }
    const Vector3 ball = GetBallCoordinate();
    // The ball wins only when it is closer than the nearest qualifying teammate. Otherwise that
    // teammate, if any, becomes the obstacle.
    if (way.DistanceTo(ball) < wayHalfWidth && ball.getDistanceTo(me) < best
        && StrictlyBetween(ball.x(), me.x(), target.x())) {
        best = ball.getDistanceTo(me);
        obstacle = ball;
        found = true;
    } else if (nearest != 0) {
        obstacle = myTeammate[nearest].pos;
        found = true;
    }
    // For example, a single teammate on the way 3 m from me leaves found false and target
    // untouched.
    if (best > ignoredBeyond)
        found = false;
    if (found)
        target = GetAvoidObstaclePos(target, obstacle);
    return found;
}

Vector3 WorldModel::GetAvoidObstaclePos(const Vector3& target, const Vector3& obstacle) const
{
    const double detourRadius = 1.0;
    const float detourAngle = 30;
    const Vector3 me = GetMyCoordinate();
    Vector3 first(0, 0, 0);
    Vector3 second(0, 0, 0);
    Line::makeLineFromTwoPoints(me, obstacle)
        .getCircleIntersectionPoints(Circle(obstacle, detourRadius), &first, &second);
    // Of the two points where the line from me through the obstacle meets the detour circle, the
    // nearer one faces me. With me at (0,0) and the obstacle at (3,0), the points are (2,0) and
    // (4,0), and p is (2,0).
    Vector3 p = me.getDistanceTo(first) < me.getDistanceTo(second) ? first : second;

    const float toObstacle = GetTurnToPosAngle(obstacle);
    const float toTarget = GetTurnToPosAngle(target);
    const bool clockwise = (toObstacle * toTarget < 0 && toObstacle < 0)
        || GetDistanceToLine(me, target, obstacle) < 0.5f || toObstacle < toTarget;
    const float omega = static_cast<float>(Deg2Rad((clockwise ? -1 : 1) * detourAngle));
    // Rotates p about the obstacle by omega. For p (2,0), obstacle (3,0) and clockwise (-30
    // degrees): x=-1, y=0, which gives about (2.134, 0.5).
    const double x = p.x() - obstacle.x();
    const double y = p.y() - obstacle.y();
    p.x(obstacle.x() + x * std::cos(omega) - y * std::sin(omega));
    p.y(obstacle.y() + x * std::sin(omega) + y * std::cos(omega));
    return p;
}

// Gives the point at distance d from p2 on the perpendicular to p1-p2 through p2, on the side
// chosen by the sign of side. For an axis-aligned line, side 0 returns the origin. For a sloped
// line, side 0 keeps the first candidate.
Vector3 WorldModel::GetSkewPointAccordingTo(Vector3 p1, Vector3 p2, float d, int side) const
{
    if (std::fabs(p1.x() - p2.x()) < kSameCoordinate) {
        if (side == 0)
            return Vector3(0, 0, 0);
        // The line is vertical, so the perpendicular is horizontal. A negative side moves toward
        // larger x.
        return Vector3(side < 0 ? p2.x() + d : p2.x() - d, p2.y(), 0);
    }
    if (std::fabs(p1.y() - p2.y()) < kSameCoordinate) {
        if (side == 0)
            return Vector3(0, 0, 0);
        return Vector3(p2.x(), side < 0 ? p2.y() - d : p2.y() + d, 0);
    }
    const SlopedLine line(p1, p2);
    const float k = line.slope;
    // The perpendicular has slope -1/k, so moving step in x covers distance d. For k=1 and d=2:
    // step is about 1.414, and both x and y change by that amount, giving a distance of 2.
    const float step = d / std::sqrt(1.0f / (k * k) + 1.0f);
    // The point on the perpendicular through p2 at a given x.
    auto pointAt = [&](double x) { return Vector3(x, p2.y() + (p2.x() - x) / k, 0); };
    Vector3 point = pointAt(p2.x() - step);
    const double lineY = line.offset + k * point.x();
    // lineY is the line's height at the candidate's x. A negative side wants the point on or below
    // the line and a positive side wants it on or above. Otherwise the mirror candidate on the
    // other side of p2 is taken.
    if ((side < 0 && point.y() > lineY) || (side > 0 && point.y() < lineY))
        point = pointAt(p2.x() + step);
    return point;
}

// Reflects p across the line through a and b. The result always has z 0.
Vector3 WorldModel::GetSymmetricPoint(Vector3 a, Vector3 b, Vector3 p) const
{
    if (std::fabs(a.x() - b.x()) < kSameCoordinate)
        return Vector3(2 * a.x() - p.x(), p.y(), 0);
    if (std::fabs(a.y() - b.y()) < kSameCoordinate)
        return Vector3(p.x(), 2 * a.y() - p.y(), 0);
    const SlopedLine line(a, b);
    const double k = line.slope;
    const double c = line.offset;
    // Foot of the perpendicular from p to y = kx + c. For k=1, c=0 and p=(2,0) the foot is (1,1),
    // so the mirror is (0,2).
    const double footX = (p.y() * k + p.x() - k * c) / (k * k + 1);
    const double footY = (c + k * p.x() + p.y() * k * k) / (k * k + 1);
    return Vector3(2 * footX - p.x(), 2 * footY - p.y(), 0);
}

bool WorldModel::TheBallIsOnTheLineSegment(Vector3 a, Vector3 b) const
{
    const Vector3 ball = GetBallCoordinate();
    // The x test is inclusive and only the ball's distance to the infinite line through a and b is
    // checked.
    return Between(ball.x(), a.x(), b.x()) && SlopedLine(a, b).DistanceTo(ball) < 0.5f;
}
