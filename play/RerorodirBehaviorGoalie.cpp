/*
 * Builds the goalie's walk request each cycle and turns it into motion text. GoalieStrategy asks
 * for a decision and hands the guarding role to GoalieAction, which fills the shared walk fields
 * (walkDirection, turnAngle, speedStrategy, horizonMoveDirection, headYawTarget) before NaoWalk
 * reads them. The goalie either walks home or guards a point on a circle about its goal, on the
 * line toward the ball, side-stepping onto that line and clearing a ball in its area. The flags
 * goalieBlockShot, goalieClearing and goalieGuardPoint carry state between cycles. The advanced
 * routines below are a second set that fills the same fields.
 */
#include "RerorodirBehavior.h"

#include "Circle.h"
#include "Constants.h"
#include "GoalieConstants.h"
#include "Line.h"
#include "LinearInvertedPendulum.h"
#include "ReadData.h"
#include "WorldModel.h"

#include <cmath>

namespace {

using K = GoalieConstants;

bool IsFinite(const Vector3& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

} // namespace

// Leaves guard untouched and answers false when the goal–ball line misses the circle or the chosen
// point is not finite, so callers keep their previous point.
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
    // Keeps the guard point at least guardLineGap in front of the own goal line, which lies at x =
    // -fieldLength/2; with a field length of 30 the floor is guardLineGap - 15.
    const double floorX = K::guardLineGap - fieldLength / 2;
    if (point.x() <= floorX)
        point.x(floorX);
    guard = point;
    return true;
}

bool RerorodirBehavior::GoalieCanBlockShot(float ballAngle, bool ballAhead, float guardDistance)
{
    // All three must hold: the ball within shotAngle either side of the goalie's facing, ahead of
    // it in x, and the goalie within blockDistance of its guard point.
    return std::fabs(ballAngle) < K::shotAngle && ballAhead && guardDistance < K::blockDistance;
}

bool RerorodirBehavior::GoalieStepTowardLine(const Vector3& goal, const Vector3& ball, const Vector3& me, float heading,
                                             HorizonMoveDirection& side, float& turn)
{
    const Line goalToBall = Line::makeLineFromTwoPoints(goal, ball);
    const double a = goalToBall.getACoefficient();
    const double b = goalToBall.getBCoefficient();
    const double c = goalToBall.getCCoefficient();
    // Solves the goal–ball line for y at the goalie's x, reading a as the y coefficient; a ball
    // level with the goal in x makes a zero and this, or the slope, non-finite.
    const double lineY = (-b / a) * me.x() + (-c / a);
    const float slope = static_cast<float>((goal.y() - ball.y()) / (goal.x() - ball.x()));
    // On false neither side nor turn is written, so the caller's values stand.
    if (!std::isfinite(lineY) || !std::isfinite(slope))
        return false;
    // A goalie above the line steps right, one below it steps left, both toward the line.
    side = me.y() > lineY ? HMD_RIGHT : HMD_LEFT;
    // The line's angle in degrees less the heading: a slope of 1 gives 45, so with a heading of 30
    // the turn is 15. atan keeps the angle within ±90, whichever way the line runs.
    turn = static_cast<float>(std::atan(slope) * 180.0 / kPi) - heading;
    return true;
}

TurnDirection RerorodirBehavior::GoalieTurnDirection(float turn)
{
    if (std::fabs(turn) < K::turnDirectionThreshold)
        return TD_NONE;
    // A positive turn is to the left.
    return turn > 0 ? TD_LEFT : TD_RIGHT;
}

bool RerorodirBehavior::GoalieWalksBackward(const Vector3& ball, const Vector3& me, const Vector3& guard,
                                            float goalWidth)
{
    // With the ball in front of the goal the goalie backs up only when well
    // ahead of its point; with the ball wide it backs up when it stands
    // beyond the point on the ball's side.
    if (std::fabs(ball.y()) < goalWidth)
        return me.x() >= guard.x() + K::backwardMargin;
    if (ball.y() > 0)
        return me.x() > guard.x() && me.y() > guard.y();
    return me.x() > guard.x() && me.y() < guard.y();
}

std::string RerorodirBehavior::GoalieStrategy()
{
    std::string text;
    // The decision must be refreshed first, because the switch reads the decision it sets; any
    // decision not listed stops all motion.
    BehaviorDecision();
    switch (decision) {
    case DM_STAND_UP: text += StandUp(); break;
    case DM_SHOOT: text += ShootBall(); break;
    case DM_ROLE_ACTION: text += GoalieAction(); break;
    case DM_KICK: text += PassBall(passMotion); break;
    default: text += readData.AllStop(); break;
    }
    text += SaySomething();
    return text;
}

std::string RerorodirBehavior::GoalieAction()
{
    // The request must fill the walk fields before NaoWalk reads them.
    GoalieWalkRequest();
    return NaoWalk();
}

void RerorodirBehavior::GoalieWalkRequest()
{
    // The ball counts as far once its x passes -fieldLength × farBallShare, measured from the
    // centre toward the opponent.
    const bool ballFar = wm.GetBallCoordinate().x() > -wm.GetFieldLength() * K::farBallShare;
    if (ballFar || !wm.IsMyselfInMyOwnPenaltyArea())
        GoalieGoHome();
    else
        GoalieGuard();
    // Runs after either branch, since both set turnAngle.
    turnDirection = GoalieTurnDirection(turnAngle);
    // The head follows the ball while it is seen or its position still holds; otherwise it scans.
    headYawTarget = wm.CanSeeTheBall() || wm.IsBallPosStillValid() ? wm.GetMyAngleToBall() : TurnMyHead();
}

void RerorodirBehavior::GoalieGoHome()
{
    // Home is homeOffset in front of the own goal line, on the centre line.
    const Vector3 home(K::homeOffset - wm.GetFieldLength() / 2, 0, 0);
    walkDirection = WD_FORWARD;
    turnAngle = GetTurnAngle(home);
    speedStrategy = std::fabs(turnAngle) > K::slowTurn ? SS_SLOW_DOWN : SS_SPEED_UP;
    if (wm.GetMyCoordinate().getDistanceTo(home) < K::homeArrivalRadius) {
        // At home: face the field.
        turnAngle = -wm.GetMyAngleToXAxis();
        speedStrategy = SS_SLOW_DOWN;
        mLIPM.ForceToUseHorizonWalkParameters();
    }
    horizonMoveDirection = HMD_NONE;
}

void RerorodirBehavior::GoalieGuard()
{
    const Vector3 goal = wm.GetMyMiddleGoalCoordinate();
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 me = wm.GetMyCoordinate();
    // Without a goal-ball line the last guard point stays.
    GoalieGuardPoint(goal, ball, wm.GetFieldLength(), goalieGuardPoint);
    const float guardDistance = static_cast<float>(me.getDistanceTo(goalieGuardPoint));

    // Shot watching runs before the clearing check so the block and clearing flags are updated
    // even in a cycle that clears the ball.
    GoalieWatchForShot(goal, ball, me, guardDistance);
    // A teammate behind and close to the ball is left to play it; the goalie keeps guarding.
    if (wm.IsBallInMyOwnPenaltyArea() && !wm.ThereIsTeammateBehindAndCloseToBall()) {
        GoalieClearBall();
        return;
    }
    // At its point the goalie stands and faces the ball without side steps.
    if (guardDistance < K::guardArrivalRadius) {
        walkDirection = WD_FORWARD;
        turnAngle = wm.GetMyAngleToBall();
        speedStrategy = SS_SLOW_DOWN;
        horizonMoveDirection = HMD_NONE;
        mLIPM.ForceToUseHorizonWalkParameters();
        return;
    }
    GoalieWalkToGuardPoint(goal, ball, me, guardDistance);
}

void RerorodirBehavior::GoalieWatchForShot(const Vector3& goal, const Vector3& ball, const Vector3& me,
                                           float guardDistance)
{
    // A ball beyond nearBallRadius from the goal ends any clearing run.
    if (ball.getDistanceTo(goal) > K::nearBallRadius) {
        goalieClearing = false;
        return;
    }
    // A block or clearing already under way, or no detected shot, leaves the flags as they are.
    if (goalieBlockShot || goalieClearing || !wm.DetectShoot())
        return;
    if (GoalieCanBlockShot(wm.GetMyAngleToBall(), ball.x() > me.x(), guardDistance)) {
        goalieBlockShot = true;
        // Restarts the block's cycle count in GoalieKeepBall.
        keepBallStart = true;
    }
}

void RerorodirBehavior::GoalieClearBall()
{
    // Clearing cancels any pending block and restarts the clearing timer.
    goalieClearing = true;
    goalieBlockShot = false;
    goalieClearTimer.ClearCounter();
    NormalDribble();
    const float ballDistance = wm.GetMyDistanceToBall();
    // A pass is prepared only with the ball between clearingPassNear and clearingPassFar away;
    // otherwise the dribble alone stands.
    if (wm.CanAttackOppGoalByAttackZone() && ballDistance > K::clearingPassNear && ballDistance < K::clearingPassFar) {
        // A positive heading passes to the right with the left foot, otherwise to the left with
        // the right foot.
        if (wm.GetMyAngleToXAxis() > 0)
            PreparePassBallToRightByLeftFoot();
        else
            PreparePassBallToLeftByRightFoot();
    }
}

void RerorodirBehavior::GoalieWalkToGuardPoint(const Vector3& goal, const Vector3& ball, const Vector3& me,
                                               float guardDistance)
{
    const Vector3& guard = goalieGuardPoint;
    walkDirection = GoalieWalksBackward(ball, me, guard, wm.GetGoalWidth()) ? WD_BACKWARD : WD_FORWARD;
    speedStrategy = SS_SPEED_UP;
    const float faceTurn = GetTurnAngle(guard);
    // Walking backward, the turn is converted so the back leads toward the point.
    turnAngle = walkDirection == WD_BACKWARD ? BackwardTurnAngle(faceTurn) : faceTurn;
    horizonMoveDirection = HMD_NONE;
    const double lineDistance = Line::makeLineFromTwoPoints(goal, ball).getDistanceWithPoint(me);
    // The side step only applies off the line by sideStepLineOffset and near the point; on success
    // GoalieStepTowardLine has already overwritten horizonMoveDirection and turnAngle.
    if (lineDistance > K::sideStepLineOffset && guardDistance < K::sideStepRange
        && GoalieStepTowardLine(goal, ball, me, wm.GetMyAngleToXAxis(), horizonMoveDirection, turnAngle))
        mLIPM.ForceToUseHorizonWalkParameters();
    // Checked last because the side step may have changed turnAngle.
    if (std::fabs(turnAngle) > K::slowTurn)
        speedStrategy = SS_SLOW_DOWN;
}

// ---- Alternative goalie routines ---------------------------------------------

namespace {

bool PlaysOnAKnownSide() { return wm.GetMyTeamIndex() == TI_LEFT || wm.GetMyTeamIndex() == TI_RIGHT; }

// The shot line-up: the ball 0.44 ahead and 7 degrees to the left.
constexpr float kShotDistance = 0.44f;
constexpr float kShotDistanceTolerance = 0.02f;
constexpr float kShotBearing = 7.0f;
constexpr float kShotBearingBand = 3.0f;

// Within this of the own goal centre in x and y the goalie is home.
constexpr float kHomeTolerance = 0.2f;

} // namespace

void RerorodirBehavior::GoalieLineUpShot()
{
    const float d = wm.GetMyDistanceToBall();
    const float bearing = wm.GetMyAngleToBall();
    // At 0.45 away, |0.45 - 0.44| = 0.01 is within the tolerance, so the goalie slows down;
    // elsewhere it cruises slowly.
    speedStrategy = std::fabs(d - kShotDistance) < kShotDistanceTolerance ? SS_SLOW_DOWN : SS_CRUISE_SLOW;
    // A bearing of 8 lies within 3 of 7, so the turn is 0; a bearing of 12 is turned toward in
    // full.
    turnAngle = std::fabs(bearing - kShotBearing) < kShotBearingBand ? 0 : bearing;
}

void RerorodirBehavior::GoalieTryToPassBall()
{
    GoalieLineUpShot();
    if (!PlaysOnAKnownSide())
        return;
    // Facing more than 100 degrees from +x, the goalie only side-steps as GetAdjustToGoalDirection
    // says, with no kick prepared.
    if (std::fabs(wm.GetMyAngleToXAxis()) >= 100.0f) {
        horizonMoveDirection = static_cast<HorizonMoveDirection>(wm.GetAdjustToGoalDirection());
        return;
    }
    if (HoldBallBeforeLeftFoot(wm.GetMyDistanceToBall(), wm.GetMyAngleToBall())) {
        // The ball lies before the left foot: the shot is its front kick.
        shootPrepared = true;
        passMotion = DM_PASS_FRONT_BY_LEFT_FOOT;
    }
}

std::string RerorodirBehavior::GoalieAdvancedAction()
{
    if (wm.IsBallInMyOwnPenaltyArea())
        GoalieAdvancedInArea();
    else
        GoalieAdvancedOutsideArea();
    return NaoWalk();
}

void RerorodirBehavior::GoalieAdvancedInArea()
{
    const float d = wm.GetMyDistanceToBall();
    const float bearing = wm.GetMyAngleToBall();
    walkDirection = WD_FORWARD;
    if (wm.ThereIsTeammateBetweenMeAndBall()) {
        const Vector3 goal = wm.GetMyMiddleGoalCoordinate();
        const Vector3 ball = wm.GetBallCoordinate();
        const Vector3 me = wm.GetMyCoordinate();
        // Close to the ball and in front of its goal line, it backs away from the teammate's play
        // while turning away.
        if (d < 0.8f && me.x() > -wm.GetFieldLength() / 2) {
            walkDirection = WD_BACKWARD;
            speedStrategy = SS_GOALIE_ADVANCE;
            turnAngle = -bearing;
        } else {
            speedStrategy = d > 1.2f ? SS_SPEED_UP : SS_SLOW_DOWN;
            turnAngle = bearing;
        }
        // Step toward the ball-goal line. Measured with vectors, so a ball
        // level with the goal centre (a line parallel to the y axis) is no
        // division by zero.
        const double cross = (ball.x() - goal.x()) * (me.y() - goal.y()) - (ball.y() - goal.y()) * (me.x() - goal.x());
        // The sign of the cross product, taken with the ball's x offset from the goal, says which
        // side of the line the goalie stands on. For goal (-15,0), ball (-12,0), me (-13,1): cross
        // = 3 × 1 = 3, times 3 is positive, so it steps right.
        const bool aboveLine = cross * (ball.x() - goal.x()) > 0;
        if (Line::makeLineFromTwoPoints(ball, goal).getDistanceWithPoint(me) < 0.2)
            horizonMoveDirection = HMD_NONE;
        else
            horizonMoveDirection = aboveLine ? HMD_RIGHT : HMD_LEFT;
        return;
    }

    // WalkSolutions fills the walk first; the branches below only override it.
    WalkSolutions();
    const bool ballSeen = wm.CanSeeTheBall();
    const bool clearAhead = !wm.ThereIsOpponentRightAheadOfMe();
    if (wm.GetCurrentGameMode() == PM_GOAL_KICK_OUR && ballSeen && d < 0.7f && wm.CanSeeAllTheOppGoal() && clearAhead) {
        // Our goal kick: line up a shot.
        GoalieLineUpShot();
        if (PlaysOnAKnownSide() && HoldBallBeforeLeftFoot(d, bearing)) {
            shootPrepared = true;
            passMotion = DM_PASS_FRONT_BY_LEFT_FOOT;
        }
    } else if (wm.CanAttackOppGoal() && clearAhead && wm.CanSeeOppHalfFieldFlag() && ballSeen && d < 0.7f
               && std::fabs(wm.GetMyAngleToXAxis()) < 100.0f) {
        // A forward pass with the foot on the ball's side.
        const bool atBall = d <= 0.46f;
        speedStrategy = atBall ? SS_SLOW_DOWN : SS_CRUISE_MEDIUM;
        // The turn holds the ball 8 degrees off centre, toward the kicking foot: a bearing of 10
        // turns 2 with no side step, and a pass with the left foot once within 0.46; a bearing of
        // 20 turns 12 and side-steps left.
        turnAngle = bearing > 0 ? bearing - 8.0f : bearing + 8.0f;
        horizonMoveDirection = bearing > 13.0f ? HMD_LEFT_SMALL : bearing < -13.0f ? HMD_RIGHT_SMALL : HMD_NONE;
        if (atBall && std::fabs(bearing) < 13.0f) {
            passPrepared = true;
            passMotion = bearing > 0 ? DM_PASS_FRONT_BY_LEFT_FOOT : DM_PASS_FRONT_BY_RIGHT_FOOT;
        }
    }
}

void RerorodirBehavior::GoalieAdvancedOutsideArea()
{
    const bool ballSeen = wm.CanSeeTheBall();
    if (ballSeen && wm.GetMyDistanceToBall() < 0.7f && wm.CanSeeAllTheOppGoal() && !wm.ThereIsOpponentRightAheadOfMe())
        GoalieTryToPassBall();
    else
        GoalieWalkBackToArea();

    // GoalieWalkBackToArea sets goalieReturning, so this branch runs only after a pass attempt or
    // in the cycle the goalie reaches its area.
    if (!ballSeen && !goalieReturning) {
        speedStrategy = SS_SLOW_DOWN;
        walkDirection = WD_FORWARD;
        horizonMoveDirection = HMD_NONE;
        headYawTarget = TurnMyHead();
        turnAngle = 0;
    } else {
        ClearFindBallData();
        headYawTarget = 0;
    }
}

void RerorodirBehavior::GoalieWalkBackToArea()
{
    const float halfField = wm.GetFieldLength() / 2;
    // With a field length of 30 and a penalty length of 3, the arrival line is x = 1 - 15 = -14.
    const float arrivalX = wm.GetPenaltyLength() / 3 - halfField;
    const Vector3 me = wm.GetMyCoordinate();
    goalieReturning = true;
    if (!wm.CanSeeAllTheOppGoal()) {
        turnAngle = wm.GetGoalieTurnbodyAngleForFindingOppGoal();
        speedStrategy = SS_SLOW_DOWN;
        walkDirection = WD_FORWARD;
        horizonMoveDirection = HMD_NONE;
    } else {
        // The heading is written into turnAngle, and headings under 10 degrees are not corrected.
        wm.GetMyAngleToXAxis(turnAngle);
        if (std::fabs(turnAngle) < 10.0f)
            turnAngle = 0;
        speedStrategy = SS_GOALIE_ADVANCE;
        // Between the arrival line and 0.2 in front of the goal line, walkDirection keeps its
        // previous value.
        if (me.x() > arrivalX)
            walkDirection = WD_BACKWARD;
        else if (me.x() < -(halfField - 0.2f))
            walkDirection = WD_FORWARD;
        // A goalie more than 0.5 off the centre line side-steps toward y = 0.
        horizonMoveDirection = std::fabs(me.y()) < 0.5 ? HMD_NONE : me.y() > 0 ? HMD_RIGHT : HMD_LEFT;
    }
    // Checked after both branches, so arriving overrides them and ends the return.
    if (me.x() < arrivalX && std::fabs(me.y()) < 0.5) {
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
        turnAngle = wm.GetMyAngleToBall();
        goalieReturning = false;
    }
}

void RerorodirBehavior::GoalieBackToPositionSolution()
{
    // Without direct localization only a head search is requested and the walk fields are left
    // untouched.
    if (!wm.CanDoLocalizationDirectly()) {
        headSearchRequested = true;
        return;
    }
    const Vector3 me = wm.GetMyCoordinate();
    const float halfField = wm.GetFieldLength() / 2;
    const bool levelWithGoal = std::fabs(me.y()) < kHomeTolerance;
    const bool onGoalLine = std::fabs(me.x() + halfField) < kHomeTolerance;
    horizonMoveDirection = levelWithGoal ? HMD_NONE : me.y() > 0 ? HMD_RIGHT : HMD_LEFT;
    movingLeft = horizonMoveDirection == HMD_LEFT;
    movingRight = horizonMoveDirection == HMD_RIGHT;
    // Past the end line in x the goalie walks forward; short of the goal line it walks backward.
    walkDirection = onGoalLine || std::fabs(me.x()) > halfField ? WD_FORWARD : WD_BACKWARD;
    speedStrategy = onGoalLine ? SS_SLOW_DOWN : SS_SPEED_UP;

    float heading = 0;
    if (wm.GetMyAngleToXAxis(heading)) {
        // A heading over 10 degrees is corrected first, turning in place without side steps;
        // without a heading turnAngle is left as it was.
        if (std::fabs(heading) > 10.0f) {
            turnAngle = -heading;
            horizonMoveDirection = HMD_NONE;
            walkDirection = WD_FORWARD;
            speedStrategy = SS_SLOW_DOWN;
            movingLeft = false;
            movingRight = false;
        } else {
            turnAngle = 0;
        }
    }
    // For a field of 30, standing at (-14.9, 0.1) is home; at (-13, 0.5) the goalie steps right
    // and walks backward at speed.
    goalieAtHome = levelWithGoal && onGoalLine;
    headSearchRequested = false;
}
