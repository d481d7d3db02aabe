// The dribble: the agent walks into the ball, turning toward a point beside it
// when near, circling it when it lies behind, and side-stepping to line the
// ball up with the opponent goal where the heading would not carry it there.
#include "RerorodirBehavior.h"

#include "AngleMath.h"
#include "Circle.h"
#include "Line.h"
#include "WorldModel.h"

#include <cmath>

namespace {

// Past this distance the circling point stops following the agent.
constexpr float kCirclingRadius = 0.8f;
constexpr double kCirclingTurn = 30.0;
// Below this turn the gait is told not to turn at all.
constexpr float kNoTurnBelow = 5.0f;
// Where the field's side lines count as near for the dribble.
constexpr double kNearSideLine = 1.5;

// True when a < value < b.
bool Between(float value, float low, float high) { return low < value && value < high; }

} // namespace

float RerorodirBehavior::FarBallSpeedTolerance(float ballDistance)
{
    if (ballDistance > 2.5f)
        return 50.0f;
    if (ballDistance > 1.5f)
        return 40.0f;
    return 30.0f;
}

TurnDirection RerorodirBehavior::TurnDirectionFor(float turn)
{
    if (std::fabs(turn) < kNoTurnBelow)
        return TD_NONE;
    return turn > 0 ? TD_LEFT : TD_RIGHT;
}

void RerorodirBehavior::DecideDribbleSpeed(float turn, float tolerance)
{
    turnAngle = turn;
    speedStrategy = std::fabs(turnAngle) > tolerance ? SS_BRAKE : SS_SPEED_UP;
    // Walking fast on a ball estimate that is not in view loses it for good.
    if (!wm.CanSeeTheBall())
        speedStrategy = SS_BRAKE;
    turnDirection = TurnDirectionFor(turnAngle);
}

Vector3 RerorodirBehavior::CirclingPoint(const Vector3& me, const Vector3& ball, float ballDistance)
{
    // Turn clockwise round the ball when it lies to the left (larger y).
    const double side = ball.y() > me.y() ? -1.0 : 1.0;
    const float radius = ballDistance < kCirclingRadius ? ballDistance : kCirclingRadius;
    // The line writes nothing when it misses the circle, or when me and the
    // ball coincide and there is no line: both points then stay at the origin.
    Vector3 first;
    Vector3 second;
    Line::makeLineFromTwoPoints(me, ball).getCircleIntersectionPoints(Circle(ball, radius), &first, &second);
    const Vector3 start = me.getDistanceTo(first) < me.getDistanceTo(second) ? first : second;
    const double angle = Deg2Rad(side * kCirclingTurn);
    const double x = start.x() - ball.x();
    const double y = start.y() - ball.y();
    return Vector3(ball.x() + x * std::cos(angle) - y * std::sin(angle),
                   ball.y() + x * std::sin(angle) + y * std::cos(angle), 0);
}

float RerorodirBehavior::NearBallRadius(float stepLength, float maxStepLength, bool widened)
{
    float radius = stepLength >= maxStepLength * 2 / 3 ? 0.7f : 0.6f;
    if (widened)
        radius = static_cast<float>(radius + 0.05);
    return radius;
}

bool RerorodirBehavior::IsDribbleDirectionAcceptable(const Vector3& ball, float heading, bool opponentNearBall)
{
    const double fieldLength = wm.GetFieldLength();
    const double halfWidth = wm.GetFieldWidth() / 2.0;
    const double halfGoal = wm.GetGoalWidth() / 2.0;
    const double penaltyLength = wm.GetPenaltyLength();
    const double penaltyZoneStart = fieldLength / 2 - penaltyLength;

    if (ball.x() <= -fieldLength / 4) {
        // Own back quarter: anything that does not carry the ball toward the
        // own goal, and away from a near side line.
        if (ball.y() > halfWidth - kNearSideLine)
            return Between(heading, -90, 0);
        if (ball.y() < -(halfWidth - kNearSideLine))
            return Between(heading, 0, 90);
        return std::fabs(heading) < 90;
    }
    if (ball.x() > penaltyZoneStart) {
        // Opponent penalty-length zone: only when pressed, and only back
        // toward the middle from wide of the goal.
        if (opponentNearBall && ball.y() > halfGoal)
            return Between(heading, -180, -90);
        if (opponentNearBall && ball.y() < -halfGoal)
            return Between(heading, 90, 180);
        return false;
    }
    // The middle of the field: only when an opponent is near the ball.
    if (!opponentNearBall)
        return false;
    if (ball.y() > halfWidth - kNearSideLine)
        return Between(heading, -100, 0);
    if (ball.y() < -(halfWidth - kNearSideLine))
        return Between(heading, 0, 100);
    if (ball.x() <= penaltyZoneStart - 1.0)
        return std::fabs(heading) < 100;
    const bool insidePenaltyWidth = std::fabs(ball.y()) < wm.GetPenaltyWidth() / 2.0;
    return std::fabs(heading) < 100
        && (insidePenaltyWidth || (ball.y() > 0 && heading < 10) || (ball.y() < 0 && heading > -10));
}
