// Walks of the two defending roles: to a point with the head on the ball,
// back onto the linebacker's and the centre forward's positions, and toward
// the own goal to cover it.
#include "RerorodirBehavior.h"

#include "Constants.h"
#include "WorldModel.h"

#include <cmath>

namespace {

// Calls without the ball after which the head stops following its stored
// direction and scans.
constexpr int kWatchBallPatience = 20;
// Turns toward the target at or beyond this many degrees make WalkToPosByWatchingBall walk
// backward instead of turning all the way round.
constexpr float kWatchBallBackwardTurn = 150.0f;
// Near enough to a position (m) and facing straight enough (degrees).
constexpr float kAtPosition = 0.5f;
constexpr float kAtCentrePosition = 0.2f;
// Heading tolerance in degrees: the defending walks side-step only when already facing within it,
// and turn back toward the x axis beyond it.
constexpr float kFacing = 10.0f;

// Brings an angle back into -180..180 with a single 360-degree step, which suffices for a
// difference of two in-range angles: 180 - (-170) = 350 becomes -10.
float Wrapped(float angle)
{
    if (angle > 180)
        return angle - 360;
    if (angle < -180)
        return angle + 360;
    return angle;
}

} // namespace

// Keeps the movingLeft and movingRight flags in step with the side step; the small steps and
// HMD_NONE clear both.
void RerorodirBehavior::SetSideStep(HorizonMoveDirection step)
{
    horizonMoveDirection = step;
    movingLeft = step == HMD_LEFT;
    movingRight = step == HMD_RIGHT;
}

void RerorodirBehavior::WalkToPosByWatchingBall(Vector3 target)
{
    // The limit is set on every call, before the timer is read below.
    watchBallLostTimer.SetLimitTime(kWatchBallPatience);
    if (wm.CanSeeTheBall()) {
        watchBallLostTimer.ClearCounter();
        headYawTarget = TurnMyHeadToBall();
    } else
        headYawTarget = watchBallLostTimer.IsTimeOut() ? TurnMyHead() : TurnMyHeadToBall();

    // Within 0.5 m of the target: stand, face the ball, centre the head and skip the path planning
    // below.
    if (wm.GetMyCoordinate().getDistanceTo(target) < kAtPosition) {
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
        turnAngle = wm.GetMyAngleToBall();
        horizonMoveDirection = HMD_NONE;
        headYawTarget = 0;
        return;
    }
    Vector3 obstacle(0, 0, 0);
    wm.GetPosForAvoidObstacleWhileHeadingTo(target, obstacle);
    const float turn = GetTurnAngle(target);
    // For example, a turn of 170 degrees walks backward with BackwardTurnAngle(170) instead of
    // turning forward.
    if (std::fabs(turn) < kWatchBallBackwardTurn) {
        walkDirection = WD_FORWARD;
        turnAngle = turn;
    } else {
        walkDirection = WD_BACKWARD;
        turnAngle = BackwardTurnAngle(turn);
    }
    // Turns under 10 degrees are zeroed; turns over 30 degrees slow the walk.
    if (std::fabs(turnAngle) < 10)
        turnAngle = 0;
    speedStrategy = std::fabs(turnAngle) > 30 ? SS_SLOW_DOWN : SS_SPEED_UP;
    horizonMoveDirection = HMD_NONE;
}

void RerorodirBehavior::LinebackerBackToPositionSolution()
{
    // Cleared on every call and set again only when the spot is reached at the end.
    atDefendingPos = false;
    Vector3 spot;
    GetMyDefendingPos(spot);
    const Vector3 me = wm.GetMyCoordinate();

    // First phase: walk to the own goal post until within goal width plus 1 m of it, or until the
    // whole opponent goal is seen within 2 m of the spot.
    if (linebackerToGoalPost) {
        // First to the own goal post on the spot's side; before the side is
        // known there is no such post to see.
        const TTeamIndex team = wm.GetMyTeamIndex();
        const bool sideKnown = team == TI_LEFT || team == TI_RIGHT;
        VisionObject post = VO_G2L;
        if (team == TI_LEFT)
            post = spot.y() > 0 ? VO_G1L : VO_G2L;
        else if (team == TI_RIGHT)
            post = spot.y() > 0 ? VO_G2R : VO_G1R;
        if (sideKnown && wm.CanSeeTheFlag(post)) {
            if (wm.GetMyDistanceToFlag(post) > wm.GetGoalWidth() + 1.0f) {
                turnAngle = wm.GetMyAngleToFlag(post);
                SetSideStep(HMD_NONE);
                walkDirection = WD_FORWARD;
                speedStrategy = SS_SPEED_UP;
            } else
                linebackerToGoalPost = false;
        } else {
            // With the post out of view, keep turning 30 degrees in the sign of the last turn; a
            // zero turn gives -30.
            turnAngle = turnAngle > 0 ? 30.0f : -30.0f;
            SetSideStep(HMD_NONE);
            walkDirection = WD_FORWARD;
            speedStrategy = SS_SLOW_DOWN;
        }
        if (wm.CanSeeAllTheOppGoal() && me.getDistanceTo(spot) < 2.0)
            linebackerToGoalPost = false;
        return;
    }

    // Without the whole opponent goal and direct localisation, turn to find the goals and go no
    // further.
    if (!wm.CanSeeAllTheOppGoal() || !wm.CanDoLocalizationDirectly()) {
        turnAngle = GetTurnBodyAngleOfFindOppGoals();
        SetSideStep(HMD_NONE);
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
        return;
    }
    const float heading = wm.GetMyAngleToXAxis();
    const double alongX = me.x() - spot.x();
    const double acrossY = me.y() - spot.y();
    // Cancels the current heading so the body faces along the x axis; when walking backward the
    // sign is flipped instead.
    turnAngle = -heading;
    if (std::fabs(alongX) < kAtPosition) {
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
    } else if (spot.x() > me.x()) {
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SPEED_UP;
    } else {
        walkDirection = WD_BACKWARD;
        speedStrategy = SS_SPEED_UP;
        turnAngle = heading;
    }
    // Side-step only once facing within kFacing and more than 0.5 m off across; being at greater y
    // than the spot steps right.
    if (std::fabs(acrossY) < kAtPosition || std::fabs(turnAngle) >= kFacing)
        SetSideStep(HMD_NONE);
    else
        SetSideStep(acrossY > 0 ? HMD_RIGHT : HMD_LEFT);
    const bool there = std::fabs(alongX) < kAtPosition && std::fabs(acrossY) < kAtPosition;
    // Within 1 m overall counts as arrived even if the per-axis check fails.
    if (there || me.getDistanceTo(spot) < 1.0) {
        SetSideStep(HMD_NONE);
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
        atDefendingPos = true;
    }
}

void RerorodirBehavior::CentreForwardBackToPositionSolution()
{
    // The target point is (-quarter, 0): a 30 m field puts it at (-7.5, 0).
    const float quarter = wm.GetFieldLength() / 4;
    const Vector3 me = wm.GetMyCoordinate();
    const bool localised = wm.CanDoLocalizationDirectly();
    const bool onX = std::fabs(me.x() + quarter) < kAtCentrePosition;
    // At position needs both axes within 0.2 m, or being on x with the ball seen closer than a
    // quarter of the field.
    auto updateAtPosition = [&] {
        atDefendingPos = std::fabs(me.y()) < kAtCentrePosition && onX;
        if (onX && wm.CanSeeTheBall() && wm.GetMyDistanceToBall() < quarter)
            atDefendingPos = true;
    };

    if (wm.CanSeeMyOwnGoal()) {
        if (localised) {
            const float heading = wm.GetMyAngleToXAxis();
            // Bearing of the target point in degrees; from (0, 0) on a 30 m field it is atan2(0,
            // -7.5) = 180, so a heading of -170 gives 350, wrapped to -10.
            const float toPosition = static_cast<float>(std::atan2(-me.y(), -quarter - me.x()) * 180 / kPi);
            turnAngle = Wrapped(toPosition - heading);
            updateAtPosition();
        } else {
            const bool left = wm.GetMyTeamIndex() == TI_LEFT;
            const bool right = wm.GetMyTeamIndex() == TI_RIGHT;
            const VisionObject first = left ? VO_G1L : VO_G1R;
            const VisionObject second = left ? VO_G2L : VO_G2R;
            // Without localisation, aim at whichever own goal flag is seen first; seeing neither
            // leaves turnAngle as it was.
            if ((left || right) && wm.CanSeeTheFlag(first))
                turnAngle = wm.GetMyAngleToFlag(first);
            else if ((left || right) && wm.CanSeeTheFlag(second))
                turnAngle = wm.GetMyAngleToFlag(second);
        }
        SetSideStep(HMD_NONE);
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SPEED_UP;
        return;
    }
    // When x is at or beyond -quarter and |y| is at least 1 m, only the turn is set; every other
    // field keeps its previous value.
    if (!localised || !(me.x() < -quarter || std::fabs(me.y()) < 1.0)) {
        turnAngle = 30.0f; // turn until the own goal comes into view
        return;
    }
    if (std::fabs(me.y()) < kAtCentrePosition)
        SetSideStep(HMD_NONE);
    else
        SetSideStep(me.y() > 0 ? HMD_RIGHT : HMD_LEFT);
    if (onX) {
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
    } else if (me.x() > -quarter) {
        walkDirection = WD_BACKWARD;
        speedStrategy = SS_SPEED_UP;
    } else {
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SPEED_UP;
    }
    const float heading = wm.GetMyAngleToXAxis();
    // A heading beyond kFacing overrides the walk: stop side-stepping and turn back onto the x
    // axis first.
    if (std::fabs(heading) > kFacing) {
        turnAngle = -heading;
        SetSideStep(HMD_NONE);
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
    } else
        turnAngle = 0;
    updateAtPosition();
}

void RerorodirBehavior::WalkToGoalForDefending()
{
    // Old localisation or an unseen ball leaves every field untouched.
    if (wm.GetLoczlizationDT() > 2.0f || !wm.CanSeeTheBall())
        return;
    int rank = 1;
    // Only the third-nearest player to the ball or farther covers, and only with a teammate
    // between it and the ball; a failed rank query also returns.
    if (!wm.GetMyDistanceToBallSortedIndex(rank) || rank == 1 || rank == 2)
        return;
    if (!wm.ThereIsTeammateBetweenMeAndBall())
        return;

    const Vector3 me = wm.GetMyCoordinate();
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 goal = wm.GetMyMiddleGoalCoordinate();
    // Cover point halfway between the own goal centre and the ball: goal (-15, 0) and ball (-5, 4)
    // give (-10, 2).
    const Vector3 cover((goal.x() + ball.x()) / 2, (goal.y() + ball.y()) / 2, 0);
    const float ballAngle = wm.GetMyAngleToBall();
    const float toCover = static_cast<float>(me.getDistanceTo(cover));
    if (!(toCover > kAtPosition)) {
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
        turnAngle = ballAngle;
        horizonMoveDirection = HMD_NONE;
        return;
    }
    headYawTarget = wm.GetMyMomerizedAngleToBall();
    if (toCover < 1.5f) {
        // Close: face the ball, keep half the goal-ball distance from it and
        // side-step onto the cover point.
        const float toBall = wm.GetMyDistanceToBall();
        const float half = static_cast<float>(goal.getDistanceTo(ball) / 2);
        speedStrategy = SS_SPEED_UP;
        // Within 0.3 m of half the goal-ball distance the walk is slowed; the direction below is
        // still chosen.
        if (std::fabs(toBall - half) < 0.3f) {
            walkDirection = WD_FORWARD;
            turnAngle = ballAngle;
            speedStrategy = SS_SLOW_DOWN;
        }
        // Closer to the ball than half the distance: back away with the turn negated.
        if (half > toBall) {
            walkDirection = WD_BACKWARD;
            turnAngle = -ballAngle;
        } else {
            walkDirection = WD_FORWARD;
            turnAngle = ballAngle;
        }
        if (std::fabs(turnAngle) > 15)
            speedStrategy = SS_SLOW_DOWN;
        // A left-team player small-steps left toward a cover point at greater y; the right team
        // mirrors this.
        const bool coverLeft = cover.y() > me.y();
        const bool leftTeam = wm.GetMyTeamIndex() == TI_LEFT;
        horizonMoveDirection = coverLeft == leftTeam ? HMD_LEFT_SMALL : HMD_RIGHT_SMALL;
        return;
    }
    // Far from the cover point: walk straight to it, slowing for turns over 15 degrees.
    turnAngle = GetTurnAngle(cover);
    walkDirection = WD_FORWARD;
    speedStrategy = std::fabs(turnAngle) > 15 ? SS_SLOW_DOWN : SS_SPEED_UP;
    horizonMoveDirection = HMD_NONE;
}
