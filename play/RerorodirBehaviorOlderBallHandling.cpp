/*
 * Decides how the older roles line up shots, kicks and passes, approach and dribble the ball, walk
 * backward around it, and pick a ball-handling method. Each method reads positions and bearings
 * from the world model and writes the behaviour's shared walk request (walk direction, speed
 * strategy, turn angle, turn direction, side step, head yaw), or raises shootPrepared or
 * passPrepared together with a passMotion. Flags such as walkBackwardToBall, dribbleAdjusting and
 * the moving flags, and the timers, carry over between calls, so the planners are meant to run
 * once per tick. Within one call, later steps overwrite what earlier steps set.
 */
#include "RerorodirBehavior.h"

#include "AngleMath.h"
#include "Circle.h"
#include "Constants.h"
#include "Line.h"
#include "LinearInvertedPendulum.h"
#include "NaoWalkBehavior.h"
#include "ParseMessage.h"
#include "WorldModel.h"

#include <algorithm>
#include <cmath>

namespace {

// Narrows the wrapped angle to float; every turn built from the difference of two field directions
// passes through it.
float Wrapped(float degrees) { return static_cast<float>(WrapDegrees(degrees)); }

// Inclusive at both ends, so a bearing of exactly 11 or 26 still counts as inside a foot window.
bool Within(float value, float low, float high) { return value >= low && value <= high; }

// The world model's side-step advice (0, 1 or 4) as a walk request.
HorizonMoveDirection SideStep(int advice)
{
    // Any advice other than the left or right enumerator becomes no side step.
    return advice == HMD_LEFT || advice == HMD_RIGHT ? static_cast<HorizonMoveDirection>(advice) : HMD_NONE;
}

// Any other team index means the side is unknown, and the pass line-up then never declares a pass.
bool PlaysOnAKnownSide() { return wm.GetMyTeamIndex() == TI_LEFT || wm.GetMyTeamIndex() == TI_RIGHT; }

// A turn inside the dead band, on either side, gives no turn, and a positive turn is to the left.
// With a band of 5, a turn of 4 gives TD_NONE and a turn of -6 gives TD_RIGHT.
TurnDirection TurnDirectionOf(float turn, float deadBand)
{
    if (std::fabs(turn) < deadBand)
        return TD_NONE;
    return turn > 0 ? TD_LEFT : TD_RIGHT;
}

// The shot and pass line-up: the ball held 0.44 ahead, 4 to 10 degrees left.
constexpr float kHoldDistance = 0.44f;
// The distance test is strict on both sides, so the hold distance spans 0.42 to 0.46 without the
// ends.
constexpr float kHoldTolerance = 0.02f;
// With a band of 3, a bearing strictly between 4 and 10 counts as lined up, and the pass planner
// then asks for no turn.
constexpr float kHoldBearing = 7.0f;
constexpr float kHoldBearingBand = 3.0f;
constexpr float kHoldWindowLow = 4.0f;
constexpr float kHoldWindowHigh = 10.0f;
// 0.5 m: beyond it the hold check asks for no side step, so the agent closes in before it shuffles
// sideways.
constexpr float kHoldSideStepRange = kHoldDistance + 0.06f;

} // namespace

// ---- Shot, kick and pass preparations ---------------------------------------

bool RerorodirBehavior::CanPassBall()
{
    // Every condition must hold: the ball 0.3 to 0.8 away, an opponent within 0.5 of it, my
    // heading within 100 degrees of +x, no kick solution prepared, the ball outside both penalty
    // areas, and the ball farther from each end line than my maximum shot distance. With a field
    // length of 30 and a shot distance of 5, only |x| < 10 passes.
    const Vector3 ball = wm.GetBallCoordinate();
    const double toBall = wm.GetMyCoordinate().getDistanceTo(ball);
    return wm.IsThereAnyOpponentCloseToBall(0.5f) && std::fabs(wm.GetMyAngleToXAxis()) < 100 && !kickSolutionPrepared
        && toBall > 0.3 && toBall < 0.8 && !wm.IsBallInOppPenaltyArea() && !wm.IsBallInMyOwnPenaltyArea()
        && std::fabs(ball.x()) < wm.GetFieldLength() / 2 - wm.GetMyMaxShootBallDistance();
}

bool RerorodirBehavior::CanShootBall()
{
    const Vector3 ball = wm.GetBallCoordinate();
    // No shot while walking backward, or once the ball is within a penalty-area depth of the
    // opponent end line.
    if (walkDirection == WD_BACKWARD || ball.x() >= wm.GetFieldLength() / 2 - wm.GetPenaltyLength())
        return false;
    // Any opponent within 1.0 of the ball or within 1.5 of me rules a shot out.
    if (wm.IsThereAnyOpponentCloseToBall(1.0f) || wm.IsThereAnyOpponentCloseToMe(1.5f))
        return false;
    const float d = wm.GetMyDistanceToBall();
    // The goal must be within shot reach and the ball 0.35 to 0.6 away, both ends excluded.
    return ball.getDistanceTo(wm.GetOpponentMiddleGoalCoordinate()) <= wm.GetMyMaxShootBallDistance() && d > 0.35f
        && d < 0.6f;
}

// The speed falls with distance: above 0.7 cruise medium, above 0.55 cruise slow, else brake. A
// shot is declared only on a tick that ends with brake and no side step.
void RerorodirBehavior::PrepareShootBallSolutions()
{
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 goal = wm.GetOpponentMiddleGoalCoordinate();
    const float d = wm.GetMyDistanceToBall();
    mLIPM.ForceToUseHorizonWalkParameters();
    walkDirection = WD_FORWARD;
    speedStrategy = d > 0.7f ? SS_CRUISE_MEDIUM : d > 0.55f ? SS_CRUISE_SLOW : SS_BRAKE;
    turnAngle = wm.GetMyAngleToBall();

    // The field direction from the ball to the goal, and the turn that faces it.
    float shotDirection = static_cast<float>(Rad2Deg(std::atan2(ball.y() - goal.y(), ball.x() - goal.x())));
    // atan2 of ball minus goal points from the goal to the ball, and both branches turn it by 180
    // to point from the ball to the goal. Ball (10, 2), goal (15, 0): atan2(2, -5) is about 158.2,
    // and -(180 - 158.2) gives -21.8, the bearing of (5, -2). Ball (10, -2): -158.2 + 180 gives
    // 21.8.
    shotDirection = ball.y() <= 0 ? shotDirection + 180 : -(180 - shotDirection);
    shotDirection = Wrapped(shotDirection);
    // The turn from my current heading to the shot direction.
    const float shotTurn = Wrapped(shotDirection - wm.GetMyAngleToXAxis());

    // The side of the ball-to-goal line is fixed on the first call and kept while shootSideChosen
    // stays set, so the kicking foot does not flip from tick to tick.
    if (!shootSideChosen) {
        shootSideChosen = true;
        shootFromTopOfLine = wm.PosIsOnTopOfLine(wm.GetMyCoordinate(), ball, goal);
    }
    // More than 8 degrees off the shot line: follow the world model's advice for stepping around
    // toward the goal.
    if (std::fabs(shotTurn) > 8)
        horizonMoveDirection = SideStep(wm.GetAdjustToGoalDirection());

    // The windows 11 to 26 and -26 to -11 are mirror images; positive bearings lie to the left.
    const float t = GetTurnAngle(ball);
    // The ball in front of the kicking foot: the left foot from below the
    // line, the right foot from above it.
    const bool inLeftFootWindow = Within(t, 11, 26);
    const bool inRightFootWindow = Within(t, -26, -11);
    // With no side step wanted, or the shot line within 15 degrees, the agent faces the shot
    // direction and steps toward the window of its foot. Below the line a bearing of 30 steps left
    // and one of 5 steps right; above the line it is mirrored.
    if (horizonMoveDirection == HMD_NONE || std::fabs(shotTurn) <= 15) {
        turnAngle = shotTurn;
        horizonMoveDirection = HMD_NONE;
        if (!shootFromTopOfLine && !inLeftFootWindow)
            horizonMoveDirection = t >= 11 ? HMD_LEFT : HMD_RIGHT;
        else if (shootFromTopOfLine && !inRightFootWindow)
            horizonMoveDirection = t <= -11 ? HMD_RIGHT : HMD_LEFT;
    }
    // Every side step this planner asks for is turned into its small form.
    if (horizonMoveDirection == HMD_RIGHT)
        horizonMoveDirection = HMD_RIGHT_SMALL;
    else if (horizonMoveDirection == HMD_LEFT)
        horizonMoveDirection = HMD_LEFT_SMALL;
    if (std::fabs(turnAngle) > 20)
        speedStrategy = SS_SLOW_DOWN;
    // The turn is left to turnAngle alone; no separate turn request is made here.
    turnDirection = TD_NONE;

    // Brake is only chosen at 0.55 or closer, so nothing below runs while the agent is still
    // approaching or stepping.
    if (speedStrategy != SS_BRAKE || horizonMoveDirection != HMD_NONE)
        return;
    // Between 0.485 and 0.55 the agent creeps in at cruise slow before the shot.
    if (d >= 0.485f) {
        speedStrategy = SS_CRUISE_SLOW;
    } else if (inRightFootWindow) {
        shootPrepared = true;
        // The shot reuses the front-pass motion of the foot whose window holds the ball.
        passMotion = DM_PASS_FRONT_BY_RIGHT_FOOT;
    } else if (inLeftFootWindow) {
        shootPrepared = true;
        passMotion = DM_PASS_FRONT_BY_LEFT_FOOT;
    }
}

void RerorodirBehavior::PrepareKickBallSolutions(float direction)
{
    // direction is the field heading to kick toward. At 0.42 or closer the agent brakes and faces
    // it; farther out it cruises at medium speed toward the ball.
    const float d = wm.GetMyDistanceToBall();
    const bool atBall = d <= 0.42f;
    // Inside 0.7 the engine is told to use its sideways-walking parameters.
    if (d < 0.7f)
        mLIPM.ForceToUseHorizonWalkParameters();
    speedStrategy = atBall ? SS_BRAKE : SS_CRUISE_MEDIUM;
    walkDirection = WD_FORWARD;

    turnAngle = atBall ? Wrapped(direction - wm.GetMyAngleToXAxis()) : wm.GetMyAngleToBall();
    if (std::fabs(turnAngle) > 20)
        speedStrategy = SS_SLOW_DOWN;
    // A dead band of 5 degrees: the pass is only declared once the turn falls inside it.
    turnDirection = TurnDirectionOf(turnAngle, 5);

    horizonMoveDirection = HMD_NONE;
    if (!atBall)
        return;
    // The ball 10 to 18 degrees to the right lies before the right foot.
    const float t = GetTurnAngle(wm.GetBallCoordinate());
    // The right foot wants the ball at -18 to -10. A bearing of -5 steps left, one of -25 steps
    // right.
    if (!Within(t, -18, -10))
        horizonMoveDirection = t > -10 ? HMD_LEFT : HMD_RIGHT;
    // Declared once the ball lies before the right foot and the agent faces
    // the kick direction.
    if (horizonMoveDirection == HMD_NONE && turnDirection == TD_NONE) {
        passPrepared = true;
        passMotion = DM_PASS_FRONT_BY_RIGHT_FOOT;
    }
}

void RerorodirBehavior::PreparePassBallSolutions()
{
    // The speed comes from the distance: at the hold distance slow down, above 0.7 speed up,
    // otherwise cruise slow.
    const float d = wm.GetMyDistanceToBall();
    const float bearing = wm.GetMyAngleToBall();
    const bool atHoldDistance = std::fabs(d - kHoldDistance) < kHoldTolerance;
    speedStrategy = atHoldDistance ? SS_SLOW_DOWN : d > 0.7f ? SS_SPEED_UP : SS_CRUISE_SLOW;
    // A bearing of 12 turns 12, while one of 6 gives no turn, keeping the ball off the centre
    // line.
    turnAngle = std::fabs(bearing - kHoldBearing) < kHoldBearingBand ? 0 : bearing;

    // With an unknown side the hold check is skipped, so the side step and moving flags keep
    // whatever values they had.
    if (PlaysOnAKnownSide() && HoldBallBeforeLeftFoot(d, bearing)) {
        // A front pass with the foot the ball lies before.
        passPrepared = true;
        passMotion = DM_PASS_FRONT_BY_LEFT_FOOT;
    }
}

bool RerorodirBehavior::HoldBallBeforeLeftFoot(float distance, float bearing)
{
    // The moving flags and side step are cleared on every call, so a step asked for on the last
    // tick lasts only while the check asks for it again.
    movingLeft = false;
    movingRight = false;
    horizonMoveDirection = HMD_NONE;
    // True only with the bearing strictly between 4 and 10 and the distance within 0.02 of 0.44. A
    // bearing of exactly 4 or 10 matches neither side step below, so the call returns false with
    // no step.
    if (bearing > kHoldWindowLow && bearing < kHoldWindowHigh && std::fabs(distance - kHoldDistance) < kHoldTolerance)
        return true;
    if (distance > kHoldSideStepRange)
        return false;
    // Within 0.5 m, a ball too far left gets a small step left and one too far right a small step
    // right; in the window but at the wrong distance, no step is asked for and the speed choice
    // closes the gap.
    if (bearing > kHoldWindowHigh) {
        movingLeft = true;
        horizonMoveDirection = HMD_LEFT_SMALL;
    } else if (bearing < kHoldWindowLow) {
        movingRight = true;
        horizonMoveDirection = HMD_RIGHT_SMALL;
    }
    return false;
}

Vector3 RerorodirBehavior::GetWalkToPosForShoot()
{
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 goal = wm.GetOpponentMiddleGoalCoordinate();
    const Vector3 me = wm.GetMyCoordinate();
    bool above;
    // A line with almost no x span has no usable slope, so it is treated as vertical and my y is
    // compared with the ball's.
    if (std::fabs(ball.x() - goal.x()) >= 0.0001) {
        const double slope = (ball.y() - goal.y()) / (ball.x() - goal.x());
        above = me.y() > slope * me.x() + (ball.y() - slope * ball.x());
    } else {
        above = me.y() > ball.y();
    }
    // Records the side chosen, for use outside this method.
    shootPositionReady = true;
    shootPositionSide = above;
    return GetWalkToPosByDirectionLine(ball, goal, 0.0f, 0.25f, above ? 1 : -1);
}

// ---- Approach planners of the older roles -------------------------------------

void RerorodirBehavior::WalkSolutions()
{
    // Runs each tick in this order: turn to a seen ball, the speed estimate, the side steps, the
    // first-tick overrides, the backward walk, then the slow-downs, each able to overwrite the
    // ones before.
    const Vector3 ball = wm.GetBallCoordinate();
    const float fieldLength = wm.GetFieldLength();
    const float d = wm.GetMyDistanceToBall();
    walkDirection = WD_FORWARD;
    if (wm.CanSeeTheBall())
        turnAngle = wm.GetMyAngleToBall();
    EstimateSpeedStrategy(turnAngle);

    // The near radius grows to 0.8 during our kick-in, with the ball within a penalty-area depth
    // of our end line, or with it within 1 m of the opponent end line.
    float nearRadius = 0.75f;
    if (wm.GetCurrentGameMode() == PM_KICK_IN_OUR || ball.x() < wm.GetPenaltyLength() - fieldLength / 2
        || ball.x() > fieldLength / 2 - 1.0f)
        nearRadius += 0.05f;
    const bool blocked = d < nearRadius && !wm.CanAttackOppGoal();
    // The walker's count is 1 only on the first tick of a step, and side steps change only then.
    const bool firstTick = naowalk.GetNaoWalkCount() == 1;
    WalkSolutionsSideSteps(blocked, firstTick);

    if (firstTick) {
        if (d > 0.3f)
            speedStrategy = SS_SPEED_UP;
        // Beyond 1.0 m any side step is dropped for a straight approach.
        if (d > 1.0f) {
            movingLeft = false;
            movingRight = false;
            horizonMoveDirection = HMD_NONE;
        }
        walkDirection = WD_FORWARD;
    }

    // Runs after the side steps, so walking backward wins over them.
    WalkSolutionsBackward();

    // During an opponent kick the agent slows when 1.5 to 2.0 from the ball.
    if (wm.IsOppTeamKick() && d > 1.5f && d < 2.0f)
        speedStrategy = SS_SLOW_DOWN;
    if (wm.CanSeeTheBall()) {
        ballLostTimer.ClearCounter();
        ClearFindBallData();
        headYawTarget = TurnMyHeadToBall();
    } else if (ballLostTimer.IsTimeOut()) {
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
        horizonMoveDirection = HMD_NONE;
        headYawTarget = TurnMyHead();
        turnAngle = 0;
    }
    float goalieToBall = 0;
    // Checked only on a first tick: with our goalie within 0.8 of the ball and me within 1.0, slow
    // down.
    if (firstTick && wm.GetGoalieToBallDistance(goalieToBall) && goalieToBall < 0.8f && d < 1.0f)
        speedStrategy = SS_SLOW_DOWN;
}

// Side steps near the ball: taken from the landmarks while the way to the goal
// is blocked, then held toward the goal until it opens. They change only at
// the first tick of a step.
void RerorodirBehavior::WalkSolutionsSideSteps(bool blocked, bool firstTick)
{
    if (blocked) {
        // A blocked way always slows the walk, even between first ticks.
        speedStrategy = SS_SLOW_DOWN;
        if (firstTick) {
            const HorizonMoveDirection side = GetDribbleHorizonMoveDirection();
            if (side == HMD_LEFT) {
                horizonMoveDirection = HMD_LEFT;
                movingLeft = true;
                movingRight = false;
            } else if (side == HMD_RIGHT) {
                horizonMoveDirection = HMD_RIGHT;
                movingRight = true;
            }
        }
    } else if (firstTick && !dribbleAdjusting) {
        movingLeft = false;
        movingRight = false;
        horizonMoveDirection = HMD_NONE;
    }

    // The first blocked tick starts an adjustment that will pick the goal side at the next first
    // tick.
    if (blocked && !dribbleAdjusting) {
        dribbleAdjusting = true;
        dribbleAdjustingToGoal = false;
    }
    if (!dribbleAdjusting)
        return;
    // Losing the side step or both moving flags drops the goal-side choice, so the next first tick
    // chooses again.
    if ((!movingLeft && !movingRight) || horizonMoveDirection == HMD_NONE)
        dribbleAdjustingToGoal = false;
    if (firstTick && !dribbleAdjustingToGoal) {
        // A right advice steps right; any other advice steps left.
        if (wm.GetAdjustToGoalDirection() == HMD_RIGHT) {
            horizonMoveDirection = HMD_RIGHT;
            movingRight = true;
        } else {
            horizonMoveDirection = HMD_LEFT;
            movingLeft = true;
        }
        dribbleAdjustingToGoal = true;
    }
    // Being able to attack the goal ends the adjustment at once, even between first ticks.
    if (wm.CanAttackOppGoal()) {
        dribbleAdjusting = false;
        dribbleAdjustingToGoal = false;
        movingLeft = false;
        movingRight = false;
        horizonMoveDirection = HMD_NONE;
    }
}

// With the ball behind, walk backward to a point beside and behind it; the
// goalie never does.
void RerorodirBehavior::WalkSolutionsBackward()
{
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 me = wm.GetMyCoordinate();
    const float d = wm.GetMyDistanceToBall();
    const float bearing = wm.GetMyAngleToBall();
    if (!walkBackwardToBall && me.x() > ball.x()) {
        walkBackwardToBall = true;
        if ((std::fabs(me.x() - ball.x()) < 0.3 && std::fabs(me.y() - ball.y()) > 1.0) || std::fabs(bearing) < 90
            || myRole == ROLE_GOALIE)
            walkBackwardToBall = false;
    }
    if (!walkBackwardToBall) {
        // Not backing, while the walker still walks backward: the turn is negated and the walk
        // slowed so it acts the right way until the walker switches to forward.
        if (naowalk.GetWalkDirection() == WD_BACKWARD) {
            turnAngle = -turnAngle;
            horizonMoveDirection = HMD_NONE;
            speedStrategy = SS_SLOW_DOWN;
        }
        return;
    }

    // 0.3 below the ball in x and 0.3 toward my side in y. Ball (2, 1), me (3, 0.5): the point is
    // (1.7, 0.7).
    const Vector3 behind(ball.x() - 0.3, me.y() <= ball.y() ? ball.y() - 0.3 : ball.y() + 0.3, 0);
    walkDirection = WD_BACKWARD;
    turnAngle = BackwardTurnAngle(GetTurnAngle(behind));
    // Fast only while the turn is within 30 degrees.
    speedStrategy = std::fabs(turnAngle) <= 30 ? SS_SPEED_UP : SS_SLOW_DOWN;
    horizonMoveDirection = HMD_NONE;
    const bool levelWithBall = std::fabs(me.y() - ball.y()) < 0.4;
    // Level with the ball within 0.4 in y and under 0.6 away, the agent side-steps slowly around
    // it instead of backing into it.
    if (levelWithBall && d < 0.6f) {
        speedStrategy = SS_SLOW_DOWN;
        horizonMoveDirection = behind.y() <= ball.y() ? HMD_RIGHT : HMD_LEFT;
    }
    const bool behindReached = me.getDistanceTo(behind) < 0.2 && behind.x() > me.x() && levelWithBall;
    const bool wellBehind = behind.x() > me.x() && std::fabs(me.x() - behind.x()) > 0.5;
    // Backing ends on reaching within 0.2 of the point with the point ahead in x and me level, on
    // the ball bearing under 80, or on being more than 0.5 beyond the point in x; the agent then
    // walks forward toward the ball.
    if (behindReached || std::fabs(bearing) < 80 || wellBehind) {
        walkBackwardToBall = false;
        walkDirection = WD_FORWARD;
        horizonMoveDirection = HMD_NONE;
        speedStrategy = SS_SLOW_DOWN;
        turnAngle = bearing;
    }
}

void RerorodirBehavior::BallInMyPeanltyAreaSolutions()
{
    // Acts only with the ball in our penalty area and that area already holding as many teammates
    // as allowed; otherwise the fields are left untouched.
    if (!wm.IsBallInMyOwnPenaltyArea()
        || wm.GetNumOfTeammateInMyPenaltyArea() < wm.GetMaxNumOfAgentAllowedInPeanltyArea())
        return;
    turnAngle = wm.GetMyAngleToBall();
    headYawTarget = 0;
    horizonMoveDirection = HMD_NONE;
    walkDirection = WD_FORWARD;
    // Beyond 2.5 m the agent speeds straight to the ball; nearer, it slows down and takes the side
    // step GetHorizonMoveDirection gives.
    if (wm.GetMyDistanceToBall() > 2.5f) {
        speedStrategy = SS_SPEED_UP;
    } else {
        horizonMoveDirection = GetHorizonMoveDirection();
        speedStrategy = SS_SLOW_DOWN;
    }
}

// Starts at full speed with the path offset 30 degrees from the ball on my side, heads straight
// for the ball beyond radius + 1, and circles it inside radius.
void RerorodirBehavior::RetrieveMyAttackPositionDecision(float radius)
{
    const float d = wm.GetMyDistanceToBall();
    const float bearing = wm.GetMyAngleToBall();
    horizonMoveDirection = HMD_NONE;
    walkDirection = WD_FORWARD;
    speedStrategy = SS_SPEED_UP;
    headYawTarget = wm.GetMyMomerizedAngleToBall();

    turnAngle = wm.GetMyCoordinate().y() <= wm.GetBallCoordinate().y() ? bearing + 30 : bearing - 30;
    if (d > radius + 1.0f)
        turnAngle = bearing;
    // Bearing 40 gives a turn of -30, bearing -50 a turn of 20, and bearing 65 lies within 10 of
    // 70, giving no turn.
    if (d < radius) {
        // Circle the ball holding it about 70 degrees to the side.
        if (std::fabs(std::fabs(bearing) - 70) < 10)
            turnAngle = 0;
        else
            turnAngle = bearing >= 0 ? bearing - 70 : bearing + 70;
    }
    // Seeing the whole opponent goal ends the retrieval and turns to the ball.
    if (wm.CanSeeAllTheOppGoal()) {
        turnAngle = bearing;
        speedStrategy = SS_SLOW_DOWN;
        headYawTarget = 0;
        retrievingAttackPosition = false;
    }
}

void RerorodirBehavior::DribbleInOppPenaltyArea()
{
    const Vector3 ball = wm.GetBallCoordinate();
    const float halfGoal = wm.GetGoalWidth() / 2;
    // Without the goal in view, the agent brakes and takes the side step the advice gives, none if
    // it is neither left nor right.
    if (!wm.CanSeeTheOppGoal()) {
        horizonMoveDirection = SideStep(wm.GetAdjustToRightAheadOfGoalDirection());
        speedStrategy = SS_BRAKE;
        return;
    }
    // With the ball wider than the goal, the agent brakes only if the advice is left or right;
    // otherwise the walk request is left as it was.
    if (std::fabs(ball.y()) > halfGoal) {
        const HorizonMoveDirection side = SideStep(wm.GetAdjustToRightAheadOfGoalDirection());
        if (side != HMD_NONE) {
            horizonMoveDirection = side;
            speedStrategy = SS_BRAKE;
        }
        return;
    }
    bool adjust;
    // Close: the ball at least 0.5 inside the half goal width and within 1 m of the end line in x.
    // The posts then lie on one side exactly when their turn angles share a sign, so their product
    // is positive.
    if (std::fabs(ball.y()) < halfGoal - 0.5f && std::fabs(wm.GetFieldLength() / 2 - ball.x()) < 1.0)
        // Close to the goal: adjust while both posts lie to one side.
        adjust = GetTurnAngle(wm.GetOppGoal_1_GlobalPos()) * GetTurnAngle(wm.GetOppGoal_2_GlobalPos()) > 0;
    else
        adjust = std::fabs(GetTurnAngle(wm.GetOpponentMiddleGoalCoordinate())) > 10;
    // No adjustment leaves every walk field as the caller set it.
    if (adjust) {
        horizonMoveDirection = SideStep(wm.GetAdjustToGoalDirection());
        speedStrategy = SS_BRAKE;
    }
}

void RerorodirBehavior::DribbleBallByFootEdge()
{
    const Vector3 ball = wm.GetBallCoordinate();
    walkDirection = WD_FORWARD;
    speedStrategy = SS_SPEED_UP;
    horizonMoveDirection = HMD_NONE;
    // 2 ahead of the ball in x and 4 to the side of it away from me in y. Ball (0, 1), me at y 0:
    // the target is (2, 5), which is kept only while 5 does not exceed half the field width.
    Vector3 target(ball.x() + 2.0, wm.GetMyCoordinate().y() <= ball.y() ? ball.y() + 4.0 : ball.y() - 4.0, 0);
    if (std::fabs(target.y()) > wm.GetFieldWidth() / 2)
        target.y(ball.y());
    turnAngle = GetTurnAngle(target);
    // The walk slows while the ball bears more than 30 degrees off.
    if (std::fabs(wm.GetMyAngleToBall()) > 30)
        speedStrategy = SS_SLOW_DOWN;
}

// ---- Walking backward behind the ball ---------------------------------------

void RerorodirBehavior::AnalyseWhetherNeedToWalkBackward()
{
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 me = wm.GetMyCoordinate();
    if (!walkBackwardToBall && me.x() > ball.x()) {
        walkBackwardToBall = true;
        walkBackwardSpare = false;
        const bool levelButWide = std::fabs(me.x() - ball.x()) < 0.3 && std::fabs(me.y() - ball.y()) > 1.0;
        if (levelButWide || std::fabs(wm.GetMyAngleToBall()) < 90 || myRole == ROLE_GOALIE)
            walkBackwardToBall = false;
    } else if (me.x() < ball.x() - 0.2) {
        walkBackwardToBall = false;
    }
}

void RerorodirBehavior::DecideWalkToPosWhileBackwardCatchBall(Vector3& target, Vector3& catchPoint)
{
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 me = wm.GetMyCoordinate();
    // The catch point lies 0.5 below the ball in x.
    catchPoint = Vector3(ball.x() - 0.5, ball.y(), 0);
    if (!(ball.x() > me.x() || target.getDistanceTo(me) < 0.2)) {
        target.x(ball.x());
        target.y(me.y() <= ball.y() ? ball.y() - 0.5 : ball.y() + 0.5);
        return;
    }
    // The point of the circle around the ball nearer to me, turned 45 degrees
    // about the ball away from my side. Standing on the ball gives no line:
    // the target stays.
    Vector3 first(0, 0, 0);
    Vector3 second(0, 0, 0);
    if (Line::makeLineFromTwoPoints(me, ball).getCircleIntersectionPoints(Circle(ball, 0.5), &first, &second) == 0)
        return;
    const Vector3 nearer = me.getDistanceTo(first) < me.getDistanceTo(second) ? first : second;
    const double angle = Deg2Rad((me.y() < ball.y() ? -1 : 1) * 45.0);
    const double x = nearer.x() - ball.x();
    const double y = nearer.y() - ball.y();
    target = Vector3(ball.x() + x * std::cos(angle) - y * std::sin(angle),
                     ball.y() + x * std::sin(angle) + y * std::cos(angle), nearer.z());
}

void RerorodirBehavior::WalkBackwardToCatchBall()
{
    // WalkBackwardToCatchBall passes in the origin as the target, so the distance test in
    // DecideWalkToPosWhileBackwardCatchBall is against the origin.
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 me = wm.GetMyCoordinate();
    const float d = wm.GetMyDistanceToBall();
    const float bearing = wm.GetMyAngleToBall();
    Vector3 target(0, 0, 0);
    Vector3 catchPoint(0, 0, 0);
    DecideWalkToPosWhileBackwardCatchBall(target, catchPoint);

    walkDirection = WD_BACKWARD;
    turnAngle = BackwardTurnAngle(GetTurnAngle(target));
    // Fast only while the turn is within 15 degrees, else brake; a dead band of 7 for the turn
    // request.
    speedStrategy = std::fabs(turnAngle) <= 15 ? SS_SPEED_UP : SS_BRAKE;
    turnDirection = TurnDirectionOf(turnAngle, 7);
    horizonMoveDirection = HMD_NONE;
    if (std::fabs(me.y() - ball.y()) < 0.4 && d < 0.6f && me.x() >= ball.x()) {
        // Beside the ball: face the field and step around it.
        speedStrategy = SS_SLOW_DOWN;
        turnAngle = -wm.GetMyAngleToXAxis();
        horizonMoveDirection = target.y() > ball.y() ? HMD_LEFT : HMD_RIGHT;
    }
    // Backing ends within 0.4 of the catch point with the ball ahead, on the ball bearing under
    // 80, or on being more than 0.5 beyond the target in x.
    const bool caught = me.getDistanceTo(catchPoint) < 0.4 && ball.x() > me.x();
    const bool pastTarget = me.x() < target.x() && std::fabs(me.x() - target.x()) > 0.5;
    if (caught || std::fabs(bearing) < 80 || pastTarget)
        walkBackwardToBall = false;
    // This also runs when backing was already off on entry, so that tick becomes a slow forward
    // walk toward the ball.
    if (!walkBackwardToBall) {
        walkDirection = WD_FORWARD;
        horizonMoveDirection = HMD_NONE;
        speedStrategy = SS_SLOW_DOWN;
        turnAngle = bearing;
    }
}

HorizonMoveDirection RerorodirBehavior::GetDribbleHorizonMoveDirection()
{
    const auto theta = [](VisionObject o) { return wm.GetObjectPolarCoordinate(o).theta; };
    // The opponent end's posts and its corner flags, by the side we play on.
    // Flag 1 of that end is asked first; its step goes toward it: to +y for
    // the left team, to -y for the right team, whose frame is turned.
    VisionObject post1, post2, flag1, flag2;
    HorizonMoveDirection flag1Step, flag2Step;
    // Any team index other than left or right gives no side step.
    switch (wm.GetMyTeamIndex()) {
    case TI_LEFT:
        post1 = VO_G1R;
        post2 = VO_G2R;
        flag1 = VO_F1R;
        flag2 = VO_F2R;
        flag1Step = HMD_LEFT;
        flag2Step = HMD_RIGHT;
        break;
    case TI_RIGHT:
        post1 = VO_G1L;
        post2 = VO_G2L;
        flag1 = VO_F1L;
        flag2 = VO_F2L;
        flag1Step = HMD_RIGHT;
        flag2Step = HMD_LEFT;
        break;
    default: return HMD_NONE;
    }
    if (wm.CanSeeTheOppGoal()) {
        // The posts are tested in order: any post at a negative angle gives left, even when the
        // other is positive; two posts at exactly 0 give no step.
        if (theta(post1) < 0 || theta(post2) < 0)
            return HMD_LEFT;
        if (theta(post1) > 0 || theta(post2) > 0)
            return HMD_RIGHT;
        return HMD_NONE;
    }
    if (wm.CanSeeTheFlag(flag1))
        return flag1Step;
    if (wm.CanSeeTheFlag(flag2))
        return flag2Step;
    return HMD_NONE;
}

bool RerorodirBehavior::IsItNecessaryToWalkBackwardToDribble()
{
    // Never needed while the whole opponent goal or the opponent half-field flag is in view, and
    // only answered for the left team.
    if (wm.CanSeeAllTheOppGoal() || wm.CanSeeOppHalfFieldFlag())
        return false;
    if (wm.GetMyTeamIndex() != TI_LEFT)
        return false;
    const auto theta = [](VisionObject o) { return wm.GetObjectPolarCoordinate(o).theta; };
    // A flag counts as faced when it is seen within 50 degrees of straight ahead.
    const auto facing = [&](VisionObject o) { return wm.CanSeeTheFlag(o) && std::fabs(theta(o)) < 50; };
    // Facing the own end: both own posts in view around straight ahead, or
    // an own corner flag near straight ahead.
    bool facingOwnEnd = false;
    // Both own posts seen, and either on opposite sides of straight ahead or one of them within 50
    // degrees.
    if (wm.CanSeeTheFlag(VO_G1L) && wm.CanSeeTheFlag(VO_G2L)
        && (theta(VO_G1L) * theta(VO_G2L) < 0 || std::fabs(theta(VO_G1L)) < 50 || std::fabs(theta(VO_G2L)) < 50))
        facingOwnEnd = true;
    if (facing(VO_F1L) || facing(VO_F2L))
        facingOwnEnd = true;
    // A direct position fix with me below the ball in x overrides the landmark test.
    if (wm.CanDoLocalizationDirectly() && wm.GetMyCoordinate().x() < wm.GetBallCoordinate().x())
        facingOwnEnd = false;
    return facingOwnEnd;
}

void RerorodirBehavior::AdvanceDribbleSolution()
{
    // Four cases in order: the goal open to attack, the ball within 1 and not behind, the ball
    // beyond 1 and not behind, and everything else, which also takes a distance of exactly 1.0.
    const float d = wm.GetMyDistanceToBall();
    const bool ballSeen = wm.CanSeeTheBall();
    const bool ballBehind = wm.IsBallBehindMe();
    if (wm.CanAttackOppGoal()) {
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SPEED_UP;
        horizonMoveDirection = HMD_NONE;
        if (ballSeen)
            turnAngle = wm.GetMyAngleToBall();
        EstimateSpeedStrategy(turnAngle);
        dribbleAdjustingToGoal = false;
    } else if (d < 1.0f && !ballBehind) {
        walkDirection = WD_FORWARD;
        // Under 0.57 the walk slows so the ball is not overrun.
        speedStrategy = d >= 0.57f ? SS_SPEED_UP : SS_SLOW_DOWN;
        if (!wm.CanSeeOppHalfFieldFlag()) {
            // The goal-side step is chosen once per adjustment, and no advice gives left; with the
            // half-field flag in view the landmark rule is asked each tick instead.
            if (!dribbleAdjustingToGoal) {
                const HorizonMoveDirection side = SideStep(wm.GetAdjustToGoalDirection());
                horizonMoveDirection = side == HMD_NONE ? HMD_LEFT : side;
                dribbleAdjustingToGoal = true;
            }
        } else {
            horizonMoveDirection = GetDribbleHorizonMoveDirection();
        }
        turnAngle = wm.GetMyAngleToBall();
        EstimateSpeedStrategy(turnAngle);
    } else if (d > 1.0f && !ballBehind) {
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SPEED_UP;
        horizonMoveDirection = HMD_NONE;
        if (ballSeen)
            turnAngle = wm.GetMyAngleToBall();
        EstimateSpeedStrategy(turnAngle);
    } else {
        AdvanceDribbleBehindBall();
    }

    // A lost ball overrides every case above with a slow straight walk and a head sweep.
    if (ballSeen) {
        ClearFindBallData();
        if (walkDirection == WD_FORWARD)
            headYawTarget = 0;
    } else {
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
        horizonMoveDirection = HMD_NONE;
        headYawTarget = TurnMyHead();
    }
    // Walking backward mirrors the turn.
    if (walkDirection == WD_BACKWARD)
        turnAngle = -turnAngle;
    float goalieToBall = 0;
    if (wm.IsOppTeamKick() && d > 1.5f && d < 2.0f)
        speedStrategy = SS_SLOW_DOWN;
    if (wm.GetGoalieToBallDistance(goalieToBall) && goalieToBall < 0.8f && d < 1.0f)
        speedStrategy = SS_SLOW_DOWN;
}

// The ball behind me, or exactly 1.0 away: walk backward past it when facing
// my own end, else turn to it.
void RerorodirBehavior::AdvanceDribbleBehindBall()
{
    const float d = wm.GetMyDistanceToBall();
    const float bearing = wm.GetMyAngleToBall();
    const bool ballBehind = wm.IsBallBehindMe();
    // Backing starts only with the ball behind, within 2 m, and me facing my own end.
    if (!walkBackwardToBall && ballBehind && d < 2.0f && IsItNecessaryToWalkBackwardToDribble())
        walkBackwardToBall = true;
    if (!walkBackwardToBall) {
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
        horizonMoveDirection = HMD_NONE;
        if (wm.CanSeeTheBall())
            turnAngle = bearing;
        EstimateSpeedStrategy(turnAngle);
        return;
    }
    walkDirection = WD_BACKWARD;
    speedStrategy = SS_SPEED_UP;
    horizonMoveDirection = HMD_NONE;
    // Without a direct position fix the agent backs straight with the previous turn.
    if (!wm.CanDoLocalizationDirectly())
        return;
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 me = wm.GetMyCoordinate();
    // 0.4 below the ball in x and 0.4 to the side opposite its bearing in y.
    const Vector3 behind(ball.x() - 0.4, bearing >= 0 ? ball.y() - 0.4 : ball.y() + 0.4, 0);
    const double toBehind = me.getDistanceTo(behind);
    const double toBall = me.getDistanceTo(ball);
    const double behindToBall = behind.getDistanceTo(ball);
    // The angle at me between the ball and the point behind it; standing on
    // either leaves it undefined, and the turn keeps its value.
    if (toBehind > 1e-6 && toBall > 1e-6) {
        const double cosine
            = (toBall * toBall + toBehind * toBehind - behindToBall * behindToBall) / (2 * toBehind * toBall);
        // The law of cosines; the clamp keeps rounding from pushing the cosine outside the range
        // acos accepts.
        const float spread = static_cast<float>(std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / kPi);
        turnAngle = bearing >= 0 ? bearing + spread : bearing - spread;
        // The spread is added on the ball's side, then the turn is flipped by 180 for walking
        // backward. Bearing 150 with a spread of 20 gives 170, then -10.
        turnAngle = turnAngle > 0 ? turnAngle - 180 : turnAngle + 180;
    }
    if (me.x() + 0.3 < ball.x())
        walkBackwardToBall = false;
}

// ---- The older estimate of how to handle the ball ----------------------------

namespace {

// A limit of 0 means the timer is not armed; arming sets the limit, then
// restarts the count.
void ArmIfIdle(Timer& timer, int limit)
{
    if (timer.GetLimitTime() != 0)
        return;
    timer.SetLimitTime(limit);
    timer.ClearCounter();
}

} // namespace

void RerorodirBehavior::EstimateHandleBallMethod()
{
    RecoverData();
    notInMethodB = true;
    const Vector3 ball = wm.GetBallCoordinate();
    if (wm.GetMyCoordinate().x() <= ball.x() + 0.08 && canHandleBall) {
        // Keep method: carry the ball forward.
        ArmIfIdle(keepHandlingTimer, 20);
        forwardHandling = true;
        backwardTurnMode = false;
        // Switching into keep from another method restarts the gait.
        if (notInKeepMethod)
            firstWalk = true;
        notInKeepMethod = false;
        notInMethodB = true;
        notInForwardMethod = true;
        notInBackwardMethod = true;
        // The approach timer is disarmed, so the next approach arms it afresh.
        approachMethodTimer.ClearLimitTime();
        handleSpareFlag = false;
        return;
    }

    // Method choice runs only while the approach timer has not run out; after that the last method
    // stays.
    canHandleBall = false;
    ArmIfIdle(approachMethodTimer, 20);
    if (!approachMethodTimer.IsTimeOut()) {
        // The ball's bearing as the vision message reports it, taken as an absolute value. 60
        // picks forward, 85 picks forward and then backward, 120 picks backward.
        const float theta = std::fabs(messageParser.GetVisionPolarCoordinate(VO_BALL).theta);
        ChooseHandlingMethod(theta <= 90);
        // Near the side the backward method wins.
        if (theta >= 80 && theta <= 100)
            ChooseHandlingMethod(false);
    }

    // Disarming the keep timer lets the next keep phase arm it afresh.
    keepHandlingTimer.ClearLimitTime();
    canHandleBall = EstimateWhetherCanHandleBall();
    if (canHandleBall) {
        // A ball that can be handled restarts the gait, arms the forward timer for 50 when moving
        // forward, and brakes.
        firstWalk = true;
        if (forwardHandling) {
            forwardHandlingTimer.SetLimitTime(50);
            forwardHandlingTimer.ClearCounter();
        }
        speedStrategy = SS_BRAKE;
    }
}

void RerorodirBehavior::ChooseHandlingMethod(bool forward)
{
    forwardHandling = forward;
    backwardTurnMode = !forward;
    // The chosen method's flag is taken by reference before all flags are set, so only the chosen
    // method ends marked current; choosing the same method twice in a row does not restart the
    // gait.
    bool& notInThisMethod = forward ? notInForwardMethod : notInBackwardMethod;
    if (notInThisMethod)
        firstWalk = true;
    notInKeepMethod = true;
    notInMethodB = true;
    notInForwardMethod = true;
    notInBackwardMethod = true;
    notInThisMethod = false;
}

bool RerorodirBehavior::EstimateWhetherCanHandleBall()
{
    Vector3 me = wm.GetMyCoordinate();
    // Height is dropped so it does not enter the distances.
    me.z(0);
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 terminal = CalculateTerminalDestination();
    // The terminal point is stored for use elsewhere.
    estimateBallPos = terminal;
    const double toTerminal = terminal.getDistanceTo(me);
    // My distance from the line through the ball and the terminal point; the
    // line form also holds when that line runs parallel to the y axis.
    const double toLine = Line::makeLineFromTwoPoints(ball, terminal).getDistanceWithPoint(me);
    const bool canHandle = toTerminal <= 0.25 || (ball.x() >= me.x() + 0.3 && toLine <= 0.2);
    if (canHandle)
        estimateSpareFlag = false;
    return canHandle;
}
