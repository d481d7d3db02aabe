// The dribble: the agent walks into the ball, turning toward a point beside it
// when near, circling it when it lies behind, and side-stepping to line the
// ball up with the opponent goal where the heading would not carry it there.
#include "RerorodirBehavior.h"

#include "AngleMath.h"
#include "Circle.h"
#include "HandleBallCoordinate.h"
#include "Line.h"
#include "NaoWalkBehavior.h"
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

// Near the ball the agent aims this far beside it.
constexpr float kApproachOffset = 0.05f;
// Within this distance the agent aims beside the ball; beyond, at it.
constexpr double kNearBall = 1.0;
// Behind the agent the ball is circled only from farther than this.
constexpr double kCircleBeyond = 0.6;
constexpr float kCirclingTolerance = 20.0f;
constexpr float kNearBallTolerance = 30.0f;

// True when a < value < b.
bool Between(float value, float low, float high) { return low < value && value < high; }

bool OppositeSigns(float a, float b) { return a * b < 0; }

// The opponent goal posts and penalty-area corners by the side of the x axis
// they lie on; they are numbered by the team's side.
struct GoalMouth
{
    Vector3 postPlusY;
    Vector3 postMinusY;
    Vector3 cornerPlusY;
    Vector3 cornerMinusY;
};

GoalMouth OpponentGoalMouth()
{
    const bool left = wm.GetMyTeamIndex() == TI_LEFT;
    const Vector3 post1 = wm.GetOppGoal_1_GlobalPos();
    const Vector3 post2 = wm.GetOppGoal_2_GlobalPos();
    const Vector3 corner1 = wm.GetOppPenaltyCorner_1_GlobalPos();
    const Vector3 corner2 = wm.GetOppPenaltyCorner_2_GlobalPos();
    return {left ? post1 : post2, left ? post2 : post1, left ? corner1 : corner2, left ? corner2 : corner1};
}

// The goal posts in view frame the heading: each seen post lies on its own
// side of the view (the post at larger y to the left).
bool SeenPostsFrameHeading()
{
    const TTeamIndex side = wm.GetMyTeamIndex();
    if (side != TI_LEFT && side != TI_RIGHT)
        return false;
    const bool left = side == TI_LEFT;
    const bool seePlusY = left ? wm.CanSeeTheOppGoal_1() : wm.CanSeeTheOppGoal_2();
    const bool seeMinusY = left ? wm.CanSeeTheOppGoal_2() : wm.CanSeeTheOppGoal_1();
    const float bearingPlusY = left ? wm.GetMyAngleToOppGoal_1() : wm.GetMyAngleToOppGoal_2();
    const float bearingMinusY = left ? wm.GetMyAngleToOppGoal_2() : wm.GetMyAngleToOppGoal_1();
    if (!seePlusY && !seeMinusY)
        return false;
    return (!seePlusY || bearingPlusY > 0) && (!seeMinusY || bearingMinusY < 0);
}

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

void RerorodirBehavior::NormalDribbleSpeedDecision()
{
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 me = wm.GetMyCoordinate();
    const float ballDistance = wm.GetMyDistanceToBall();
    const double clearOfPenaltyZones = wm.GetFieldLength() / 2.0 - wm.GetPenaltyLength() - 1.0;

    if (wm.IsBallXPosLessThanMine() && ballDistance > kCircleBeyond && std::fabs(ball.x()) < clearOfPenaltyZones) {
        DecideDribbleSpeed(wm.GetTurnToPosAngle(CirclingPoint(me, ball, ballDistance)), kCirclingTolerance);
    } else if (ballDistance < kNearBall) {
        // Aim beside the ball for a push along my line through it.
        const Vector3 beyond(2 * ball.x() - me.x(), 2 * ball.y() - me.y(), 0);
        const Vector3 approach = handleBall.FinallyPos(ball, beyond, kApproachOffset, false);
        DecideDribbleSpeed(GetTurnAngle(approach), kNearBallTolerance);
    } else {
        DecideDribbleSpeed(wm.GetMyAngleToBall(), FarBallSpeedTolerance(ballDistance));
    }
}

void RerorodirBehavior::NormalDribble()
{
    walkDirection = WD_FORWARD;
    NormalDribbleSpeedDecision();
    const SpeedStrategy chosenSpeed = speedStrategy;

    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 me = wm.GetMyCoordinate();
    const float ballDistance = wm.GetMyDistanceToBall();
    const float fieldLength = wm.GetFieldLength();
    const double halfLength = fieldLength / 2.0;
    const double halfGoal = wm.GetGoalWidth() / 2.0;

    const bool widened = wm.GetCurrentGameMode() == PM_KICK_IN_OUR || ball.x() < wm.GetPenaltyLength() - halfLength
        || ball.x() > halfLength - 2.0;
    const float radius = NearBallRadius(naowalk.GetStepLength(), naowalk.GetMaxStepLength(), widened);
    const bool opponentNear
        = wm.IsThereAnyOpponentCloseToBall(1.5f) || wm.IsThereAnyOpponentCloseToBallSaidByTeammate();
    const bool acceptable = IsDribbleDirectionAcceptable(ball, wm.GetMyAngleToXAxis(), opponentNear);

    if (ballDistance < radius && !acceptable) {
        const float penaltyZoneStart = fieldLength / 2 - wm.GetPenaltyLength();
        if (ball.x() >= penaltyZoneStart && std::fabs(ball.y()) >= halfGoal) {
            // Wide of the goal in its penalty-length zone: step toward its front.
            horizonMoveDirection = static_cast<HorizonMoveDirection>(wm.GetAdjustToFrontOfGoalDirection());
            if (horizonMoveDirection != HMD_NONE) {
                const Vector3 goal = wm.GetOpponentMiddleGoalCoordinate();
                const float goalTurn = GetTurnAngle(goal);
                const bool facingGoal = std::fabs(goalTurn) < 10 && wm.CanAttackOppGoalByAttackZone()
                    && ball.x() > me.x() && ball.x() < halfLength - 1.0;
                const bool onGoalLine = ball.x() < halfLength - 0.5 && std::fabs(ball.y()) < halfGoal + 0.5
                    && wm.GetDistanceToLine(me, ball, goal) <= 0.3 && std::fabs(goalTurn) < 20;
                if (facingGoal || onGoalLine)
                    horizonMoveDirection = HMD_NONE;
                else
                    speedStrategy = SS_BRAKE;
            }
            dribbleAdjusting = false;
            dribbleAdjustingToGoal = false;
        } else if (!wm.CanAttackOppGoalByAttackZone() && !dribbleAdjustingToGoal) {
            horizonMoveDirection = HMD_NONE;
            if (!CanContinueAttack())
                horizonMoveDirection = static_cast<HorizonMoveDirection>(wm.GetAdjustToGoalDirection());
            dribbleAdjusting = horizonMoveDirection != HMD_NONE;
            dribbleAdjustingToGoal = dribbleAdjusting;
            if (dribbleAdjusting)
                speedStrategy = SS_BRAKE;
        } else if (!dribbleAdjusting) {
            horizonMoveDirection = HMD_NONE;
            dribbleAdjustingToGoal = false;
        }
        // A running adjustment keeps the side step it started with until the
        // goal mouth lies ahead: the two posts on opposite sides of the view.
        if (dribbleAdjusting) {
            if (OppositeSigns(wm.GetMyAngleToOppGoal_1(), wm.GetMyAngleToOppGoal_2())) {
                horizonMoveDirection = HMD_NONE;
                speedStrategy = chosenSpeed;
                dribbleAdjusting = false;
                dribbleAdjustingToGoal = false;
            } else {
                speedStrategy = SS_BRAKE;
            }
        }
    } else {
        horizonMoveDirection = HMD_NONE;
        dribbleAdjusting = false;
        dribbleAdjustingToGoal = false;
    }

    // Keep out of the opponents' set piece until it is taken.
    const float freeKickDistance = wm.GetFreeKickDistance();
    if (wm.IsOppTeamKick() && freeKickDistance < ballDistance && ballDistance < freeKickDistance + 1.0)
        speedStrategy = SS_SLOW_DOWN;
}

bool RerorodirBehavior::CanContinueAttack()
{
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 me = wm.GetMyCoordinate();
    const float fieldLength = wm.GetFieldLength();
    const double halfLength = fieldLength / 2.0;
    const double goalWidth = wm.GetGoalWidth();
    const double halfGoal = goalWidth / 2.0;
    const float heading = wm.GetMyAngleToXAxis();
    if (ball.x() < halfLength - wm.GetPenaltyLength())
        return false;

    const float goalTurn = GetTurnAngle(wm.GetOpponentMiddleGoalCoordinate());
    // Where my line through the ball meets the goal line; standing level with
    // the ball in x, the line runs along the goal line and meets it nowhere.
    if (ball.x() != me.x()) {
        const float slope = static_cast<float>((ball.y() - me.y()) / (ball.x() - me.x()));
        const float goalLineY = slope * fieldLength / 2 + static_cast<float>(me.y() - slope * me.x());
        if (std::isfinite(goalLineY) && std::fabs(goalLineY) < 3 * goalWidth / 8) {
            if (ball.x() >= halfLength - 1.0 && std::fabs(ball.y()) < halfGoal && std::fabs(goalTurn) < 10)
                return true;
            if (std::fabs(ball.y()) < halfGoal) {
                const bool mouthAhead
                    = wm.CanSeeAllTheOppGoal() && OppositeSigns(wm.GetMyAngleToOppGoal_1(), wm.GetMyAngleToOppGoal_2());
                if (mouthAhead || std::fabs(goalTurn) < 25 || (ball.x() > halfLength - 0.8 && SeenPostsFrameHeading()))
                    return true;
            }
        }
    }

    const GoalMouth mouth = OpponentGoalMouth();
    const bool postsAround = OppositeSigns(GetTurnAngle(mouth.postPlusY), GetTurnAngle(mouth.postMinusY));
    if (std::fabs(ball.y()) <= halfGoal + 0.5 && ball.x() <= halfLength - 0.5 && postsAround && std::fabs(heading) < 90)
        return true;
    if (std::fabs(ball.y()) < halfGoal - 0.2 && ball.x() > halfLength - 0.5 && std::fabs(heading) < 70)
        return true;

    // Wide of the goal: between the near post and the far penalty-area corner.
    Vector3 first = mouth.postPlusY;
    Vector3 second = mouth.postMinusY;
    if (std::fabs(ball.y()) > halfGoal) {
        first = ball.y() > 0 ? mouth.postPlusY : mouth.postMinusY;
        second = ball.y() > 0 ? mouth.cornerMinusY : mouth.cornerPlusY;
    }
    return OppositeSigns(GetTurnAngle(first), GetTurnAngle(second)) && std::fabs(heading) < 90;
}
