// Spots of the older role scheme: where each supporting role stands for the
// current ball, the fixed defending spots near the own goal, and the older
// role choice by rank of distance to the ball.
#include "RerorodirBehavior.h"

#include "WorldModel.h"

#include <cmath>

namespace {

// How one supporting role places itself relative to the ball.
struct SpotRule
{
    float radius;       // distance from the ball toward the own goal
    bool nearTouchLine; // a ball near a touch line also uses the goal line
    bool snap;          // a goal about `radius` away gives the midpoint
    float sideOffset;   // y offset of the spot behind the ball
    int skewSide;       // on the goal line: 0 on it, else beside it (+1 larger y)
};

// Distance of the side spots from the ball-goal line.
constexpr float kSideDistance = 1.5f;
// The goal counts as about `radius` away within this much.
constexpr float kSnapBand = 0.5f;

Vector3 SpotFor(const SpotRule& rule)
{
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 goal = wm.GetMyMiddleGoalCoordinate();
    const float fieldLength = wm.GetFieldLength();
    const float halfWidth = wm.GetFieldWidth() / 2;
    const bool goalLine = ball.x() < -fieldLength / 4 || (rule.nearTouchLine && std::fabs(ball.y()) > halfWidth - 1.0f);
    if (goalLine) {
        const float apart = static_cast<float>(goal.getDistanceTo(ball));
        Vector3 onLine = RerorodirBehavior::SupportPointTowardGoal(ball, goal, rule.radius);
        if (rule.snap && std::fabs(apart - rule.radius) < kSnapBand) {
            onLine.x((ball.x() + goal.x()) / 2);
            onLine.y((ball.y() + goal.y()) / 2);
        }
        if (rule.skewSide == 0)
            return onLine;
        return wm.GetSkewPointAccordingTo(goal, onLine, kSideDistance, rule.skewSide);
    }
    Vector3 spot = ball;
    spot.x(ball.x() - rule.radius);
    spot.y(ball.y() + rule.sideOffset);
    if (spot.x() < -fieldLength / 2)
        spot.x(-fieldLength / 2 + 0.5);
    if (spot.y() > halfWidth)
        spot.y(halfWidth);
    else if (spot.y() < -halfWidth)
        spot.y(-halfWidth);
    return spot;
}

} // namespace

Vector3 RerorodirBehavior::GetViceVanguard_1_DefendingPos() { return SpotFor({2.0f, false, true, 1.5f, 1}); }

Vector3 RerorodirBehavior::GetViceVanguard_2_DefendingPos()
{
    return SpotFor({wm.GetCrowdingBallRadius() + 0.5f, true, false, 0, 0});
}

Vector3 RerorodirBehavior::GetViceVanguard_3_DefendingPos() { return SpotFor({2.0f, false, true, -1.5f, -1}); }

Vector3 RerorodirBehavior::GetCentreForwardDefendingPos()
{
    return SpotFor({3 * wm.GetCrowdingBallRadius(), true, true, 0, 0});
}

void RerorodirBehavior::GetMyDefendingPos(Vector3& pos)
{
    const float half = wm.GetFieldLength() / 2;
    const float penalty = wm.GetPenaltyLength() - half;
    const float goalWidth = wm.GetGoalWidth();
    const float penaltyWidth = wm.GetPenaltyWidth();
    struct Spot
    {
        float x;
        float y;
    };
    // By uniform number 3 to 11; every other number takes the first row.
    const Spot spots[] = {
        {penalty, 0},                        // 2 and the rest
        {3.0f - half, -goalWidth / 2},       // 3
        {penalty, -1.0f - penaltyWidth / 2}, // 4
        {3.0f - half, goalWidth / 2},        // 5
        {penalty, penaltyWidth / 2 + 1.0f},  // 6
        {3.0f - half, 0},                    // 7
        {4.0f - half, goalWidth / 2},        // 8
        {4.0f - half, -goalWidth / 2},       // 9
        {4.0f - half, 0},                    // 10
        {3.0f - half, goalWidth / 3},        // 11
    };
    const int number = wm.GetMyNumber();
    const Spot& spot = number >= 3 && number <= 11 ? spots[number - 2] : spots[0];
    pos = Vector3(spot.x, spot.y, 0);
}

Vector3 RerorodirBehavior::CalculateMyDestinationPoint()
{
    // Along the line from the goal through the ball; a ball level with the
    // goal in x gives no such point behind it, so the ball's own y is kept.
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 goal = wm.GetOpponentMiddleGoalCoordinate();
    const float x = static_cast<float>(ball.x() - 0.4);
    const float dx = static_cast<float>(goal.x() - ball.x());
    if (dx == 0)
        return Vector3(x, ball.y(), 0);
    const float slope = static_cast<float>(goal.y() - ball.y()) / dx;
    const float offset = static_cast<float>(goal.y()) - slope * static_cast<float>(goal.x());
    return Vector3(x, slope * x + offset, 0);
}

bool RerorodirBehavior::MiddleAttackerEvaluate() { return true; }

Role RerorodirBehavior::GetMyPlayRole()
{
    if (wm.GetMyNumber() == 1)
        return ROLE_GOALIE;
    int rank = 1;
    wm.GetMyDistanceToBallSortedIndex(rank); // answers rank 1 when it cannot tell
    const Vector3 me = wm.GetMyCoordinate();
    const Vector3 ball = wm.GetBallCoordinate();
    const bool leftOfBall = me.y() > ball.y();
    Role role = ROLE_NULL;
    if (rank == 1)
        role = ROLE_VANGUARD;
    else if (rank == 2)
        role = ROLE_VICE_VANGUARD_2;
    else if (rank <= 5) {
        const Role sideRole = leftOfBall ? ROLE_VICE_VANGUARD_1 : ROLE_VICE_VANGUARD_3;
        const Vector3 centre = GetCentreForwardDefendingPos();
        if (me.x() > ball.x())
            role = sideRole;
        else if (std::fabs(me.y() - centre.y()) < 1.0 && centre.getDistanceTo(me) < 2.0) {
            role = ROLE_CENTRE_FORWARD;
            if (!wm.EvaluateMyRoleByHeardMsgFromMate(ROLE_CENTRE_FORWARD, centre))
                role = sideRole;
        } else {
            const Vector3 sideSpot = leftOfBall ? GetViceVanguard_1_DefendingPos() : GetViceVanguard_3_DefendingPos();
            role = wm.EvaluateMyRoleByHeardMsgFromMate(sideRole, sideSpot) ? sideRole : ROLE_CENTRE_FORWARD;
        }
        if ((role == ROLE_VICE_VANGUARD_1 || role == ROLE_VICE_VANGUARD_3) && wm.MyMatesWhoCloserToBallAreBehindBall())
            role = ROLE_VICE_VANGUARD_2;
    }
    if (role == ROLE_CENTRE_FORWARD) {
        auto isFree = [](const Vector3& spot, Role sideRole) {
            return !wm.ThereIsTeammateNearTo(spot, 1.0f) && !wm.ThereIsTeammateActAs(sideRole);
        };
        if (isFree(GetViceVanguard_1_DefendingPos(), ROLE_VICE_VANGUARD_1))
            role = ROLE_VICE_VANGUARD_1;
        else if (isFree(GetViceVanguard_3_DefendingPos(), ROLE_VICE_VANGUARD_3))
            role = ROLE_VICE_VANGUARD_3;
    }
    if (rank > 5)
        role = ROLE_LINEBACKER;
    const bool keepsLastRole
        = lastRole == ROLE_VANGUARD || lastRole == ROLE_VICE_VANGUARD_2 || lastRole == ROLE_VICE_VANGUARD_1;
    if (keepsLastRole && !wm.CanSeeTheBall())
        role = lastRole;

    if (role == ROLE_VICE_VANGUARD_2 && ShouldTakeOverTheBall(me, ball))
        role = ROLE_VANGUARD;
    else if (role == ROLE_VANGUARD && !wm.EvaluateIfICanBeVanguard())
        role = ROLE_VICE_VANGUARD_2;
    return role;
}

bool RerorodirBehavior::ShouldTakeOverTheBall(const Vector3& me, const Vector3& ball)
{
    const float myDistanceToBall = static_cast<float>(me.getDistanceTo(ball));
    // Whatever the ball handler's distance to the ball is when it cannot be
    // measured, it is not compared.
    float vanguardToBall = 0;
    const bool measured = wm.GetVanguardToBallDistance(vanguardToBall);
    if (measured && wm.GetMyDistanceToTeammate(wm.GetVanguardNumber()) > myDistanceToBall && vanguardToBall > 0.6f)
        return true;
    if (measured && wm.IsVanguardLostBall() && vanguardToBall > 0.4f)
        return true;
    if (!wm.DoesVanguardCanHandleBall())
        return true;
    const int closest = wm.GetTheMinDistanceToBallTeammateNum();
    const float toClosest = closest == 0 || closest == wm.GetMyNumber() ? 0.0f : wm.GetMyDistanceToTeammate(closest);
    return toClosest > 0.4f && !wm.ThereIsTeammateBetweenMeAndBall() && ball.x() > me.x();
}

float RerorodirBehavior::GetTurnBodyAngleOfFindOppGoals()
{
    // The landmarks by team side: both own posts, then the +y landmarks of
    // the own end and of the opponent end in the agent's frame.
    struct SideLandmarks
    {
        VisionObject ownPostA;
        VisionObject ownPostB;
        VisionObject ownEnd[2];
        VisionObject oppositeEnd[2];
    };
    const TTeamIndex team = wm.GetMyTeamIndex();
    if (team != TI_LEFT && team != TI_RIGHT)
        return 30.0f;
    const SideLandmarks marks = team == TI_LEFT ? SideLandmarks{VO_G1L, VO_G2L, {VO_G1L, VO_F1L}, {VO_F1R, VO_G1R}}
                                                : SideLandmarks{VO_G1R, VO_G2R, {VO_G2R, VO_F2R}, {VO_F2L, VO_G2L}};
    if (wm.CanSeeTheFlag(marks.ownPostA) && wm.CanSeeTheFlag(marks.ownPostB))
        return wm.GetMyAngleToFlag(marks.ownPostA) > 0 && wm.GetMyAngleToFlag(marks.ownPostB) > 0 ? -30.0f : 30.0f;
    for (VisionObject mark : {marks.ownEnd[0], marks.ownEnd[1], marks.oppositeEnd[0], marks.oppositeEnd[1]})
        if (wm.CanSeeTheFlag(mark))
            return -30.0f;
    return 30.0f;
}
