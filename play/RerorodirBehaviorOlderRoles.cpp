// The older role scheme: three supporting attackers and a centre forward
// around the ball handler, and a linebacker between the own goal and the ball.
// The formation never hands out these roles; the dispatch still runs them.
#include "RerorodirBehavior.h"

#include "NaoWalkBehavior.h"
#include "ReadData.h"
#include "WorldModel.h"

#include <cmath>

namespace {

// Within this of its point a supporter counts as arrived (side supporters,
// centre forward).
constexpr float kSideArrived = 0.4f;
constexpr float kCentreArrived = 0.5f;
// Beyond this from its point the centre forward walks straight to it.
constexpr float kCentreFar = 1.0f;
// A detour around the ball that ends this near the agent is not worth it.
constexpr float kDetourTooShort = 0.3f;
// A target this far round (degrees) is reached walking backward.
constexpr float kSideBackwardTurn = 120.0f;

// +1 when p lies at a greater y than the line through a and b, else -1. A line
// along y has no above; the side to the left of the way up is taken.
int SideAboveLine(const Vector3& p, const Vector3& a, const Vector3& b)
{
    double ux = b.x() - a.x();
    double uy = b.y() - a.y();
    if (ux < 0 || (ux == 0 && uy < 0)) {
        ux = -ux;
        uy = -uy;
    }
    return ux * (p.y() - a.y()) - uy * (p.x() - a.x()) > 0 ? 1 : -1;
}

} // namespace

// ---- Strategies -----------------------------------------------------------

std::string RerorodirBehavior::ViceVanguard_1_Strategy()
{
    return FormationRoleStrategy(&RerorodirBehavior::ViceVanguard_1_AdvanceAction);
}

std::string RerorodirBehavior::ViceVanguard_2_Strategy()
{
    return FormationRoleStrategy(&RerorodirBehavior::ViceVanguard_2_AdvanceAction);
}

std::string RerorodirBehavior::ViceVanguard_3_Strategy()
{
    return FormationRoleStrategy(&RerorodirBehavior::ViceVanguard_3_AdvanceAction);
}

std::string RerorodirBehavior::CentreForwardStrategy()
{
    return FormationRoleStrategy(&RerorodirBehavior::AdvanceCentreForwardAction);
}

std::string RerorodirBehavior::MiddleAttackerStrategy()
{
    return FormationRoleStrategy(&RerorodirBehavior::MiddleAttackerAction);
}

std::string RerorodirBehavior::LinebackerStrategy()
{
    // The linebacker does not talk.
    BehaviorDecision();
    if (decision == DM_STAND_UP)
        return StandUp();
    if (decision == DM_ROLE_ACTION)
        return LinebackerAdvanceAction();
    return readData.AllStop();
}

// ---- Supporting attackers and centre forward --------------------------------

Vector3 RerorodirBehavior::StepAroundBall(Vector3 target, float aside, bool lineMode)
{
    const Vector3 me = wm.GetMyCoordinate();
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 original = target;
    if (!lineMode) {
        // Ahead of the ball: pass it on the agent's side. Behind it the way
        // to a point behind the ball does not cross it.
        if (me.x() > ball.x()) {
            target = ball;
            target.y(me.y() > ball.y() ? ball.y() + aside : ball.y() - aside);
        }
    } else {
        // The ball lies on the own-goal side of the agent's foot point on
        // the ball-goal line: go round it on the agent's side of the line.
        const Vector3 goal = wm.GetMyMiddleGoalCoordinate();
        const Vector3 foot = FootPointOnLine(me, ball, goal);
        if (ball.x() < foot.x())
            target = wm.GetSkewPointAccordingTo(target, ball, aside, SideAboveLine(me, ball, goal));
    }
    if (me.getDistanceTo(target) < kDetourTooShort)
        return original;
    return target;
}

void RerorodirBehavior::MoveOutOfCrowdedPenaltyArea(Vector3& target, const Vector3& ball)
{
    int crowd = wm.GetNumOfTeammateInMyPenaltyAreaSaidByGoalie();
    if (crowd == 0)
        crowd = wm.GetNumOfTeammateInMyPenaltyArea();
    if (crowd < 3 || !wm.InMyPenaltyArea(target) || !wm.InMyPenaltyArea(ball))
        return;
    // Whole metres forward until it lies beyond the penalty line.
    const double shortfall = (wm.GetPenaltyLength() - wm.GetFieldLength() / 2) - target.x();
    if (std::isfinite(shortfall) && shortfall >= 0)
        target.x(target.x() + std::floor(shortfall) + 1.0);
}

std::string RerorodirBehavior::SideSupportAction(bool firstSupporter)
{
    const float stepAround = firstSupporter ? 1.5f : 1.0f;
    const Vector3 me = wm.GetMyCoordinate();
    const Vector3 ball = wm.GetBallCoordinate();
    const float toBall = wm.GetMyDistanceToBall();
    const bool lineMode = ball.x() < -wm.GetFieldLength() / 4;
    Vector3 target = firstSupporter ? GetViceVanguard_1_DefendingPos() : GetViceVanguard_3_DefendingPos();
    if (lineMode)
        MoveOutOfCrowdedPenaltyArea(target, ball);

    const bool arrived = me.getDistanceTo(target) < kSideArrived && toBall > ball.getDistanceTo(target) - 0.2;
    if (arrived) {
        speedStrategy = SS_SLOW_DOWN;
        walkDirection = WD_FORWARD;
        horizonMoveDirection = HMD_NONE;
        turnAngle = wm.GetMyAngleToBall();
    } else {
        if (toBall < 2.0f && wm.TheBallIsOnTheLineSegment(me, target))
            target = StepAroundBall(target, stepAround, lineMode);
        horizonMoveDirection = HMD_NONE;
        speedStrategy = SS_SPEED_UP;
        const float turn = GetTurnAngle(target);
        if (target.x() < me.x() && std::fabs(turn) > kSideBackwardTurn) {
            walkDirection = WD_BACKWARD;
            turnAngle = BackwardTurnAngle(turn);
        } else {
            walkDirection = WD_FORWARD;
            turnAngle = turn;
        }
        if (std::fabs(turnAngle) > 30)
            speedStrategy = SS_SLOW_DOWN;
    }
    headYawTarget = wm.CanSeeTheBall() ? TurnMyHeadToBall() : TurnMyHead();
    return NaoWalk();
}

std::string RerorodirBehavior::ViceVanguard_1_AdvanceAction() { return SideSupportAction(true); }

std::string RerorodirBehavior::ViceVanguard_3_AdvanceAction() { return SideSupportAction(false); }

std::string RerorodirBehavior::AdvanceCentreForwardAction()
{
    const Vector3 me = wm.GetMyCoordinate();
    const Vector3 ball = wm.GetBallCoordinate();
    const bool lineMode = ball.x() < -wm.GetFieldLength() / 4 || std::fabs(ball.y()) > wm.GetFieldWidth() / 2 - 1.0f;
    Vector3 target = GetCentreForwardDefendingPos();
    const double toTarget = me.getDistanceTo(target);
    if (toTarget <= kCentreArrived)
        SupportArrived();
    else if (toTarget > kCentreFar) {
        if (!wm.CanSeeTheBall())
            headYawTarget = TurnMyHead();
        if (wm.GetMyDistanceToBall() < 1.5f)
            target = StepAroundBall(target, 1.5f, lineMode);
        walkDirection = WD_FORWARD;
        turnAngle = GetTurnAngle(target);
        SupportTurnRule();
        horizonMoveDirection = HMD_NONE;
    } else
        SupportNearTarget(target, lineMode, 3 * wm.GetCrowdingBallRadius());
    return NaoWalk();
}

std::string RerorodirBehavior::MiddleAttackerAction()
{
    walkDirection = WD_FORWARD;
    turnAngle = GetTurnAngle(wm.GetBallCoordinate());
    speedStrategy = SS_SLOW_DOWN;
    horizonMoveDirection = HMD_NONE;
    headYawTarget = TurnMyHead();
    return NaoWalk();
}

// ---- Linebacker --------------------------------------------------------------

Vector3 RerorodirBehavior::LinebackerTarget()
{
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 goal = wm.GetMyMiddleGoalCoordinate();
    const float halfLength = wm.GetFieldLength() / 2;
    Vector3 spot;
    GetMyDefendingPos(spot);
    float reach = static_cast<float>(goal.getDistanceTo(spot));
    if (spot.y() > 0)
        reach += 1.0f;
    const float toBall = static_cast<float>(goal.getDistanceTo(ball));
    // The share of the way from the goal to the ball; a ball nearer than the
    // reach takes the inverse share.
    float share = reach / toBall;
    if (share > 1.0f)
        share = toBall / reach;
    Vector3 target(share * std::fabs(ball.x() + halfLength) - halfLength, share * ball.y(), 0);
    if (ball.x() > target.x() + 1.0)
        target.x(target.x() - 1.0);
    // Never behind the own goal line.
    if (target.x() < -halfLength)
        target.x(-halfLength + 0.5);
    return target;
}

std::string RerorodirBehavior::LinebackerAdvanceAction()
{
    const Vector3 target = LinebackerTarget();
    WalkToPosByWatchingBall(target);
    if (wm.GetMyCoordinate().getDistanceTo(target) <= 0.4) {
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
        turnAngle = wm.GetMyAngleToBall();
        horizonMoveDirection = HMD_NONE;
        if (!wm.CanSeeTheBall())
            headYawTarget = TurnMyHead();
        else {
            ClearFindBallData();
            headYawTarget = TurnMyHeadToBall();
        }
    }
    return NaoWalk();
}

// ---- Older actions with latched ball control --------------------------------

std::string RerorodirBehavior::CentreForwardAction()
{
    if (IsBallInCentreForwardControlArea())
        centreForwardBallControl = true;
    if (IsCentreForwardBallCleared())
        centreForwardBallControl = false;
    if (centreForwardBallControl) {
        atDefendingPos = false;
        walkDirection = WD_FORWARD;
        WalkSolutions();
        return NaoWalk();
    }
    // The request changes only at the first tick of a step.
    if (naowalk.GetNaoWalkCount() != 1)
        return NaoWalk();

    if (!atDefendingPos)
        CentreForwardBackToPositionSolution();
    else
        HoldPositionFacingForward(true);
    if (std::fabs(turnAngle) > 15)
        speedStrategy = SS_SLOW_DOWN;
    return NaoWalk();
}

void RerorodirBehavior::HoldPositionFacingForward(bool stepTowardBall)
{
    const bool seen = wm.CanSeeTheBall();
    const float ballAngle = wm.GetMyAngleToBall();
    SetSideStep(HMD_NONE);
    walkDirection = WD_FORWARD;
    speedStrategy = SS_SLOW_DOWN;
    if (wm.CanDoLocalizationDirectly() && seen) {
        if (stepTowardBall) {
            // Side-step until the ball is straight ahead.
            if (std::fabs(ballAngle) < 10)
                SetSideStep(HMD_NONE);
            else
                SetSideStep(ballAngle > 0 ? HMD_LEFT : HMD_RIGHT);
        } else {
            // Side-step level with the ball; the flags stay clear.
            const Vector3 me = wm.GetMyCoordinate();
            const Vector3 ball = wm.GetBallCoordinate();
            if (std::fabs(me.y() - ball.y()) < 0.5)
                horizonMoveDirection = HMD_NONE;
            else
                horizonMoveDirection = me.y() > ball.y() ? HMD_RIGHT : HMD_LEFT;
        }
        headSearchRequested = false;
        float heading = 0;
        if (wm.GetMyAngleToXAxis(heading) || !stepTowardBall)
            turnAngle = std::fabs(heading) > 10 ? -heading : 0;
    } else if (seen) {
        turnAngle = ballAngle;
        headSearchRequested = false;
    } else
        headSearchRequested = true;
    if (seen) {
        ClearFindBallData();
        headYawTarget = 0;
    } else {
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
        horizonMoveDirection = HMD_NONE;
        headYawTarget = TurnMyHead();
    }
}

Vector3 RerorodirBehavior::LinebackerCoverPoint(const Vector3& spot)
{
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 goal = wm.GetMyMiddleGoalCoordinate();
    const Vector3 cover((ball.x() + goal.x()) / 2, (ball.y() + goal.y()) / 2, 0);
    const bool crowded = wm.GetNumOfTeammateInMyPenaltyArea() > 2;
    if (cover.x() < wm.GetPenaltyLength() - wm.GetFieldLength() / 2 && crowded)
        return spot;
    return cover;
}

std::string RerorodirBehavior::LinebackerAction()
{
    if (IsBallInLinebackerControlArea())
        linebackerBallControl = true;
    if (IsLinebackerBallCleared())
        linebackerBallControl = false;

    Vector3 spot;
    GetMyDefendingPos(spot);
    const Vector3 me = wm.GetMyCoordinate();
    const bool seen = wm.CanSeeTheBall();
    // Later walks in one cycle replace the request of earlier ones.
    auto walkTo = [this](const Vector3& target) {
        WalkToPosByWatchingBall(target);
        walkTargetSet = true;
    };

    if (linebackerBallControl) {
        walkTargetSet = false;
        if (IsBallInLinebackerDefendingArea()) {
            roleFixed = false;
            atDefendingPos = false;
            linebackerToGoalPost = true;
            if (wm.GetMyDistanceToBall() < 1.5f && !wm.ThereIsTeammateBetweenMeAndBall())
                WalkSolutions();
            else
                walkTo(LinebackerCoverPoint(spot));
            if (wm.GetNumOfTeammateInBallCircle(1.5f) > 1)
                walkTo(LinebackerCoverPoint(spot));
            if (wm.IsBallInMyOwnPenaltyArea()
                && wm.GetNumOfTeammateInMyPenaltyArea() >= wm.GetMaxNumOfAgentAllowedInPeanltyArea())
                walkTo(spot);
        } else {
            walkTo(spot);
            if (me.getDistanceTo(spot) < 0.5) {
                horizonMoveDirection = HMD_NONE;
                walkDirection = WD_FORWARD;
                speedStrategy = SS_SLOW_DOWN;
                turnAngle = wm.GetMyAngleToBall();
                walkTargetSet = false;
            }
            if (!wm.ThereIsTeammateOnTheLineOfGoalToBall())
                walkTo(LinebackerCoverPoint(spot));
        }
        if (!walkTargetSet) {
            if (seen) {
                ClearFindBallData();
                headYawTarget = 0;
            } else {
                walkDirection = WD_FORWARD;
                speedStrategy = SS_SLOW_DOWN;
                horizonMoveDirection = HMD_NONE;
                headYawTarget = TurnMyHead();
            }
        }
        return NaoWalk();
    }

    if (!atDefendingPos) {
        // Walking back: keep the role until the ball comes right at the agent.
        WalkToPosByWatchingBall(spot);
        atDefendingPos = me.getDistanceTo(spot) < 0.5;
        roleFixed = true;
        int rank = 1;
        wm.GetMyDistanceToBallSortedIndex(rank); // a failed ranking reads 1
        if (rank == 1 && wm.GetMyDistanceToBall() < 1.0f)
            roleFixed = false;
    } else {
        linebackerToGoalPost = true;
        turnAngle = wm.GetMyAngleToBall();
        if (seen)
            roleFixed = false;
        HoldPositionFacingForward(false);
    }
    if (std::fabs(turnAngle) > 15)
        speedStrategy = SS_SLOW_DOWN;
    return NaoWalk();
}
