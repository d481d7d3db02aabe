/*
 * Runs the formation roles. Each role strategy passes its own action as a member pointer to a
 * shared dispatcher, which calls it only when the behavior decision allows. Most role actions walk
 * to the formation position for the player's number. The offensive midfielder instead picks a
 * support target and a side point next to the ball, then chooses one support handler by distance
 * and position. The handlers only set the shared walk members (speed, walk direction, side step,
 * turn, head yaw), and the final NaoWalk call turns them into a command, so they must all run
 * before it.
 */
#include "RerorodirBehavior.h"

#include "AngleMath.h"
#include "Circle.h"
#include "Formation.h"
#include "Line.h"
#include "ReadData.h"
#include "WorldModel.h"

#include <cmath>

namespace {

// z of the cross product of two offsets in the x-y plane.
double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

} // namespace

// Returns the point `distance` along the ball-to-goal line, or the midpoint when the goal is no
// farther than that. For example, ball (0,0), goal (-10,0), distance 2 gives (-2,0), while
// distance 12 gives (-5,0). z is kept from the ball.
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

// Projects p onto the infinite line through a and b, so `along` is not clamped to the segment. For
// p (1,1), a (0,0), b (2,0), along is 2/4 = 0.5, which gives (1,0). When a and b coincide, a is
// returned.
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

// Gives 1 when p lies counterclockwise of the direction from→to, and -1 otherwise, including when
// p is exactly on the line.
int RerorodirBehavior::SideOfLine(const Vector3& p, const Vector3& from, const Vector3& to)
{
    return Cross(to.x() - from.x(), to.y() - from.y(), p.x() - from.x(), p.y() - from.y()) > 0 ? 1 : -1;
}

// lineMode is set when the ball is in the own back quarter or within 1.0 of a side line. The
// target then sits radius along the line toward the own goal. Otherwise it sits radius behind the
// ball in x, kept 0.5 inside the own end line.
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

// BehaviorDecision must run first because it sets decision. The role action runs only for
// DM_ROLE_ACTION, and SaySomething's text is appended whichever branch ran.
std::string RerorodirBehavior::FormationRoleStrategy(std::string (RerorodirBehavior::*action)())
{
    BehaviorDecision();
    std::string text;
    if (decision == DM_STAND_UP)
        text = StandUp();
    else if (decision == DM_ROLE_ACTION)
        text = (this->*action)();
    else
        text = readData.AllStop();
    return text + SaySomething();
}

std::string RerorodirBehavior::WalkToFormationPosition()
{
    return NaoWalkTo(mFormation.GetFormationPos(wm.GetMyNumber()));
}

std::string RerorodirBehavior::LeftAttackerStrategy()
{
    return FormationRoleStrategy(&RerorodirBehavior::LeftAttackerAction);
}
std::string RerorodirBehavior::RightAttackerStrategy()
{
    return FormationRoleStrategy(&RerorodirBehavior::RightAttackerAction);
}
std::string RerorodirBehavior::OffensiveMidFielderStrategy()
{
    return FormationRoleStrategy(&RerorodirBehavior::OffensiveMidFielderAction);
}
std::string RerorodirBehavior::LeftSideMidFielderStrategy()
{
    return FormationRoleStrategy(&RerorodirBehavior::LeftSideMidFielderAction);
}
std::string RerorodirBehavior::RightSideMidFielderStrategy()
{
    return FormationRoleStrategy(&RerorodirBehavior::RightSideMidFielderAction);
}
std::string RerorodirBehavior::MiddleDefenderStrategy()
{
    return FormationRoleStrategy(&RerorodirBehavior::MiddleDefenderAction);
}
std::string RerorodirBehavior::LeftDefenderStrategy()
{
    return FormationRoleStrategy(&RerorodirBehavior::LeftDefenderAction);
}
std::string RerorodirBehavior::RightDefenderStrategy()
{
    return FormationRoleStrategy(&RerorodirBehavior::RightDefenderAction);
}
std::string RerorodirBehavior::DefensiveMidFielderStrategy()
{
    return FormationRoleStrategy(&RerorodirBehavior::DefensiveMidFielderAction);
}

std::string RerorodirBehavior::LeftAttackerAction() { return WalkToFormationPosition(); }
std::string RerorodirBehavior::RightAttackerAction() { return WalkToFormationPosition(); }
// This is the only role that does not just walk to its formation position.
std::string RerorodirBehavior::OffensiveMidFielderAction() { return ViceVanguard_2_AdvanceAction(); }
std::string RerorodirBehavior::LeftSideMidFielderAction() { return WalkToFormationPosition(); }
std::string RerorodirBehavior::RightSideMidFielderAction() { return WalkToFormationPosition(); }
std::string RerorodirBehavior::MiddleDefenderAction() { return WalkToFormationPosition(); }
std::string RerorodirBehavior::LeftDefenderAction() { return WalkToFormationPosition(); }
std::string RerorodirBehavior::RightDefenderAction() { return WalkToFormationPosition(); }
std::string RerorodirBehavior::DefensiveMidFielderAction() { return WalkToFormationPosition(); }

std::string RerorodirBehavior::ViceVanguard_2_AdvanceAction()
{
    bool lineMode = false;
    const Vector3 target = OffensiveSupportTarget(lineMode);
    const Vector3 sidePoint = SupportSidePoint();
    const Vector3 me = wm.GetMyCoordinate();
    const Vector3 ball = wm.GetBallCoordinate();
    const double toTarget = me.getDistanceTo(target);

    // The branch order matters: being within 0.3 of the target wins even when the ball is behind
    // me. The behind-the-ball case needs me within 1.2 of the ball in y.
    if (toTarget <= 0.3)
        SupportArrived();
    else if (wm.IsBallXPosLessThanMine() && std::fabs(me.y() - ball.y()) < 1.2)
        SupportAroundBallBehind(sidePoint);
    else if (toTarget <= 1.0)
        SupportNearTarget(target, lineMode);
    else
        SupportFarFromTarget(target, lineMode, sidePoint);

    // Keep clear of the ball while the opponents take a set piece.
    const float toBall = wm.GetMyDistanceToBall();
    if (wm.IsOppTeamKick() && toBall > 1.5f && toBall < 2.5f)
        speedStrategy = SS_SLOW_DOWN;
    return NaoWalk();
}

// The agent faces the ball at low speed. SupportHeadOnBall may then override the motion to search
// when the ball is not seen.
void RerorodirBehavior::SupportArrived()
{
    speedStrategy = SS_SLOW_DOWN;
    walkDirection = WD_FORWARD;
    horizonMoveDirection = HMD_NONE;
    turnAngle = wm.GetMyAngleToBall();
    SupportHeadOnBall();
}

// Speed follows the code's rule: brake when the turn to the side point is under 30 degrees, speed
// up otherwise.
void RerorodirBehavior::SupportAroundBallBehind(const Vector3& sidePoint)
{
    turnAngle = wm.GetTurnToPosAngle(sidePoint);
    speedStrategy = std::fabs(turnAngle) < 30 ? SS_BRAKE : SS_SPEED_UP;
    walkDirection = WD_FORWARD;
    horizonMoveDirection = HMD_NONE;
    if (!wm.CanSeeTheBall())
        headYawTarget = TurnMyHead();
}

void RerorodirBehavior::SupportNearTarget(const Vector3& target, bool lineMode)
{
    SupportNearTarget(target, lineMode, wm.GetCrowdingBallRadius() + 0.8f);
}

// Holds a band of 0.3 around radius. With radius 1.5, a ball distance of 1.3 gives slow forward,
// 2.0 gives fast forward, and 1.0 gives backward with a backward turn angle.
void RerorodirBehavior::SupportNearTarget(const Vector3& target, bool lineMode, float radius)
{
    const Vector3 me = wm.GetMyCoordinate();
    const float toBall = wm.GetMyDistanceToBall();
    const float ballAngle = wm.GetMyAngleToBall();

    // Keep the support radius from the ball.
    turnAngle = ballAngle;
    if (std::fabs(toBall - radius) < 0.3f) {
        speedStrategy = SS_SLOW_DOWN;
        walkDirection = WD_FORWARD;
    } else if (toBall >= radius) {
        speedStrategy = SS_SPEED_UP;
        walkDirection = WD_FORWARD;
    } else {
        speedStrategy = SS_SPEED_UP;
        walkDirection = WD_BACKWARD;
        turnAngle = BackwardTurnAngle(turnAngle);
    }

    // Side step toward the target's line.
    if (lineMode) {
        const Vector3 ball = wm.GetBallCoordinate();
        const Vector3 goal = wm.GetMyMiddleGoalCoordinate();
        const Vector3 foot = FootPointOnLine(me, ball, goal);
        if (std::hypot(me.x() - foot.x(), me.y() - foot.y()) < 0.3)
            horizonMoveDirection = HMD_NONE;
        else
            horizonMoveDirection = SideOfLine(me, goal, ball) < 0 ? HMD_LEFT : HMD_RIGHT;
    } else if (std::fabs(me.y() - target.y()) < 0.3) {
        horizonMoveDirection = HMD_NONE;
    } else {
        horizonMoveDirection = me.y() > target.y() ? HMD_RIGHT : HMD_LEFT;
    }
    // A side step is dropped whenever the agent walks backward.
    if (walkDirection == WD_BACKWARD)
        horizonMoveDirection = HMD_NONE;

    // The ball far behind while the target is ahead: walk to the target.
    walkTargetSet = false;
    // walkTargetSet keeps the head search set here from being reset to 0 further down.
    // SupportTurnRule also rewrites the speed.
    if (std::fabs(ballAngle) > 100 && std::fabs(GetTurnAngle(target)) < 90) {
        walkDirection = WD_FORWARD;
        turnAngle = GetTurnAngle(target);
        SupportTurnRule();
        horizonMoveDirection = HMD_NONE;
        if (!wm.CanSeeTheBall())
            headYawTarget = TurnMyHead();
        walkTargetSet = true;
    }

    // Losing sight of the ball overrides all the above with a slow forward walk and a head search.
    if (wm.CanSeeTheBall()) {
        ClearFindBallData();
        if (!walkTargetSet)
            headYawTarget = 0;
    } else {
        speedStrategy = SS_SLOW_DOWN;
        walkDirection = WD_FORWARD;
        horizonMoveDirection = HMD_NONE;
        headYawTarget = TurnMyHead();
    }
}

// target is taken by value so it can be swapped for a detour point, while wanted keeps the
// original. For example, not in line mode, with me at (1,2) ahead of the ball at (0,0), the detour
// is (0,1).
void RerorodirBehavior::SupportFarFromTarget(Vector3 target, bool lineMode, const Vector3& sidePoint)
{
    const Vector3 me = wm.GetMyCoordinate();
    const Vector3 ball = wm.GetBallCoordinate();
    if (!wm.CanSeeTheBall())
        headYawTarget = TurnMyHead();

    const Vector3 wanted = target;
    bool besideBall = false;
    if (!lineMode && me.x() >= ball.x()) {
        // Level with or ahead of the ball: pass it 1.0 beside, on my side.
        target = ball;
        target.y(me.y() > ball.y() ? ball.y() + 1.0 : ball.y() - 1.0);
        besideBall = true;
    } else if (lineMode) {
        // My foot point on the ball-goal line ahead of the ball: step round it.
        const Vector3 goal = wm.GetMyMiddleGoalCoordinate();
        if (ball.x() < FootPointOnLine(me, ball, goal).x()) {
            target = wm.GetSkewPointAccordingTo(target, ball, 1.0f, SideOfLine(me, goal, ball));
            besideBall = true;
        }
    }
    // Once the detour point is within 0.3, the original target is used again.
    if (me.getDistanceTo(target) < 0.3) {
        target = wanted;
        besideBall = false;
    }
    // The side-point approach further down applies only within 1.0 of the ball.
    if (wm.GetMyDistanceToBall() > 1.0f)
        besideBall = false;

    const float turn = GetTurnAngle(target);
    // A turn of 120 degrees or more is walked backward. SupportTurnRule then sets the speed for
    // either branch.
    if (std::fabs(turn) >= 120) {
        walkDirection = WD_BACKWARD;
        turnAngle = BackwardTurnAngle(turn);
    } else {
        walkDirection = WD_FORWARD;
        Vector3 obstacle(0, 0, 0);
        turnAngle = wm.GetPosForAvoidObstacleWhileHeadingTo(target, obstacle) ? wm.GetTurnToPosAngle(target) : turn;
    }
    SupportTurnRule();
    horizonMoveDirection = HMD_NONE;

    // Close to the ball and roughly facing it, the handler switches to the side point with the
    // same rule as SupportAroundBallBehind.
    if (besideBall && std::fabs(wm.GetMyAngleToBall()) < 50) {
        turnAngle = wm.GetTurnToPosAngle(sidePoint);
        speedStrategy = std::fabs(turnAngle) < 30 ? SS_BRAKE : SS_SPEED_UP;
        walkDirection = WD_FORWARD;
        horizonMoveDirection = HMD_NONE;
    }
}

// Turns under 10 degrees become 0, and speed drops only above 30 degrees. For example, a turn of
// 25 keeps 25 at full speed, and a turn of 8 becomes 0.
void RerorodirBehavior::SupportTurnRule()
{
    if (std::fabs(turnAngle) < 10)
        turnAngle = 0;
    speedStrategy = std::fabs(turnAngle) > 30 ? SS_SLOW_DOWN : SS_SPEED_UP;
}

// Seeing the ball clears the search data and centres the head. Otherwise the agent walks slowly
// forward while the head searches.
void RerorodirBehavior::SupportHeadOnBall()
{
    if (wm.CanSeeTheBall()) {
        ClearFindBallData();
        headYawTarget = 0;
        return;
    }
    speedStrategy = SS_SLOW_DOWN;
    walkDirection = WD_FORWARD;
    horizonMoveDirection = HMD_NONE;
    headYawTarget = TurnMyHead();
}
