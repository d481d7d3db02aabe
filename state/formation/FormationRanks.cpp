// Rank queries of this agent and the role overrides built on them.
#include "Formation.h"

#include <cmath>

#include "FormationWorld.h"

namespace {

// Distance thresholds for EvaluateIfIShouldReplaceOurAttacker, in the same units as the world's
// coordinates.
const double kAttackerPassedBallMargin = 0.4;
const double kAttackerOffBallDistance = 0.35;
const double kTakeOverBallDistance = 1.5;
const double kMidfielderOutOfPlaceDistance = 5.0;

} // namespace

// Starts at rank 1 and adds one for each other entry in agentPosTable[1..agentCount] that is
// strictly nearer the ball. Ties therefore share the better rank: with two teammates nearer and
// one at exactly my distance, the result is 3.
int Formation::GetMyDisToBallSortedIndex() const
{
    const Vector3 ball = world->GetBallCoordinate();
    const int myNumber = world->GetMyNumber();
    const float myDistance = static_cast<float>(world->GetMyCoordinate().getDistanceTo(ball));
    int rank = 1;
    for (int i = 1; i <= agentCount; ++i) {
        if (agentPosTable[i].unum != myNumber && agentPosTable[i].pos.getDistanceTo(ball) < myDistance)
            ++rank;
    }
    return rank;
}

// Ranks by GetClosenessToBallMeasure rather than by plain distance. Unum 1, this agent and any
// record that IsFreshRecord rejects are skipped. Each nearer teammate's unum is written to
// nearerUnums[rank] before rank grows, so nearerUnums[1..rank-1] lists them in myTeammates order,
// not sorted. The array must be writable up to index maxAgentCount. Once rank passes
// maxAgentCount, further nearer teammates are neither stored nor counted, so the largest possible
// result is maxAgentCount + 1.
int Formation::GetMyRawDisToBallSortedIndex(int* nearerUnums) const
{
    const int myNumber = world->GetMyNumber();
    const float myMeasure = GetClosenessToBallMeasure(world->GetMyCoordinate(), myNumber);
    int rank = 1;
    for (const Player& teammate : myTeammates) {
        if (teammate.unum == 1 || teammate.unum == myNumber || !IsFreshRecord(teammate))
            continue;
        if (GetClosenessToBallMeasure(teammate.pos, teammate.unum) < myMeasure && rank <= maxAgentCount) {
            nearerUnums[rank] = teammate.unum;
            ++rank;
        }
    }
    return rank;
}

// Counts the same way as the ranks above, but to an arbitrary point, and also passes over leftOut1
// and leftOut2. A result of 1 means that no counted teammate is strictly nearer the point.
int Formation::GetMyDisToPosIndexExcludeing(Vector3 point, int leftOut1, int leftOut2) const
{
    const int myNumber = world->GetMyNumber();
    const float myDistance = static_cast<float>(world->GetMyCoordinate().getDistanceTo(point));
    int rank = 1;
    for (const Player& teammate : myTeammates) {
        const int unum = teammate.unum;
        if (unum == 1 || unum == myNumber || unum == leftOut1 || unum == leftOut2 || !IsFreshRecord(teammate))
            continue;
        if (teammate.pos.getDistanceTo(point) < myDistance)
            ++rank;
    }
    return rank;
}

// The scan starts at index 2, so table entries 0 and 1 are not compared. It returns false at the
// first strictly nearer entry; an equal distance still leaves me the closest.
bool Formation::IamTheClosestTo(const Vector3& point) const
{
    const int myNumber = world->GetMyNumber();
    const float myDistance = static_cast<float>(world->GetMyCoordinate().getDistanceTo(point));
    for (int i = 2; i <= agentCount; ++i) {
        const int unum = agentPosTable[i].unum;
        if (unum == myNumber || unum == 0)
            continue;
        if (agentPosTable[i].pos.getDistanceTo(point) < myDistance)
            return false;
    }
    return true;
}

void Formation::DecideMyAttackingRole(int* leftOutUnums)
{
    if (!HasMyValidNumber())
        return;
    const bool rightOfBall = world->GetMyCoordinate().y() <= world->GetBallCoordinate().y();
    const Role attackingRole = rightOfBall ? ROLE_RIGHT_ATTACKER : ROLE_LEFT_ATTACKER;
    const Role midfieldRole = rightOfBall ? ROLE_RIGHT_SIDE_MIDFIELDER : ROLE_LEFT_SIDE_MIDFIELDER;
    for (Role role : {attackingRole, midfieldRole}) {
        if (GetMyDisToPosIndexExcludeing(GetFormationNodePos(role), leftOutUnums[1], leftOutUnums[2]) == 1) {
            TakeRole(role);
            return;
        }
    }
}

void Formation::EvaluateIfIShouldReplaceOurAttacker()
{
    if (!HasMyValidNumber())
        return;
    const Vector3 ball = world->GetBallCoordinate();
    const Vector3 me = world->GetMyCoordinate();
    RolePos& mine = MyRolePos();

    // The current attacker is read from agentPosTable[0]. An invalid number gives position
    // (0,0,0), so the distance and x tests below then compare against the origin. The promotion
    // writes mine.role directly instead of calling TakeRole.
    if (mine.role == ROLE_OFFENSIVE_MIDFIELDER) {
        const int attacker = agentPosTable[0].unum;
        const Vector3 attackerPos = IsValidUnum(attacker) ? world->GetMyTeammatePos(attacker) : Vector3(0, 0, 0);
        const bool attackerFell = TeammateReportsFall(attacker);
        // Example: attacker x 3.0, ball x 2.5, my x 2.0. Then 3.0 - 0.4 = 2.6 is at least 2.5, and
        // 2.5 > 2.0, so the test is true.
        const bool attackerPassedBall = attackerPos.x() - kAttackerPassedBallMargin >= ball.x() && ball.x() > me.x();
        const bool attackerOffBall
            = ball.getDistanceTo(attackerPos) > kAttackerOffBallDistance && attackerPos.x() > ball.x();
        const bool iWasAttackerAtBall = previousRolePos[world->GetMyNumber()].role == ROLE_ATTACKER
            && me.getDistanceTo(ball) < kTakeOverBallDistance && ball.x() > me.x()
            && world->CanAttackOppGoalByAttackZone();
        if (attackerFell || attackerPassedBall || attackerOffBall || iWasAttackerAtBall)
            mine.role = ROLE_ATTACKER;
    }

    // This part runs for every role. The offensive midfielder counts as out of place when it is
    // ahead of the ball in x or more than 5.0 from its formation node.
    const int midfielder = GetAgentUnumByRole(ROLE_OFFENSIVE_MIDFIELDER);
    const Vector3 midfielderPos = IsValidUnum(midfielder) ? world->GetMyTeammatePos(midfielder) : Vector3(0, 0, 0);
    const bool midfielderOutOfPlace = midfielderPos.x() > ball.x()
        || midfielderPos.getDistanceTo(GetFormationNodePos(ROLE_OFFENSIVE_MIDFIELDER)) > kMidfielderOutOfPlaceDistance;
    if (!midfielderOutOfPlace || mine.role == ROLE_OFFENSIVE_MIDFIELDER)
        return;
    // A side attacker takes over only when the midfielder is on the y side of the ball that
    // DecideMyAttackingRole gives that role: greater y for left, smaller y for right. An equal y
    // triggers neither.
    if ((mine.role == ROLE_LEFT_ATTACKER && midfielderPos.y() > ball.y())
        || (mine.role == ROLE_RIGHT_ATTACKER && midfielderPos.y() < ball.y()))
        TakeRole(ROLE_OFFENSIVE_MIDFIELDER);
}
