// Role votes heard from teammates.
#include "Formation.h"

#include "FormationWorld.h"

namespace {

const int kFirstFieldPlayer = 2;
const int kVotesToTakeRole = 6;
const float kMaxDistanceToVotedNode = 1.0f;

} // namespace

// Counts, over the field players other than this agent, which role each reports for this agent,
// and returns the most named role with its count. counter is indexed by role minus ROLE_GOALIE; on
// a tie the smaller index wins because only a larger count replaces it, and no votes leaves
// ROLE_NULL and 0.
void Formation::GetMyRoleSaidByTeammates(Role& role, int& votes) const
{
    role = ROLE_NULL;
    votes = 0;
    const int myNumber = world->GetMyNumber();
    if (!IsValidUnum(myNumber))
        return;
    int counter[11] = {};
    for (int teammate = kFirstFieldPlayer; teammate <= kMaxUniformNumber; ++teammate) {
        if (teammate == myNumber)
            continue;
        const Role said = world->GetRole(teammate, myNumber);
        // Roles outside ROLE_ATTACKER..ROLE_DEFENSIVE_MIDFIELDER are not counted.
        if (said >= ROLE_ATTACKER && said <= ROLE_DEFENSIVE_MIDFIELDER)
            ++counter[said - ROLE_GOALIE];
    }
    for (int k = 1; k <= 10; ++k) {
        if (counter[k] > votes) {
            votes = counter[k];
            role = static_cast<Role>(k + ROLE_GOALIE);
        }
    }
}

// Returns the lowest-numbered fresh, standing teammate other than this agent that reports holding
// role itself, or 0 when there is none.
int Formation::GetTeammateUnumWhoSaidTakeRole(Role role) const
{
    const int myNumber = world->GetMyNumber();
    for (int teammate = kFirstFieldPlayer; teammate <= kMaxUniformNumber; ++teammate) {
        if (teammate == myNumber)
            continue;
        if (IsFreshReport(teammate) && !world->AgentWasFallDown(teammate) && world->GetAgentRole(teammate) == role)
            return teammate;
    }
    return 0;
}

// A teammate this agent can see is placed where it is seen; otherwise its reported position is
// used.
Vector3 Formation::TeammatePosition(int unum) const
{
    return world->CanSeeMyTeammate(unum) ? world->GetMyTeammatePos(unum) : world->GetAgentPos(unum);
}

void Formation::EvaluateMyRoleByHearing()
{
    // The attacker is chosen by closeness to the ball and is not overruled by votes.
    if (!HasMyValidNumber() || MyRolePos().role == ROLE_ATTACKER)
        return;

    Role votedRole = ROLE_NULL;
    int votes = 0;
    GetMyRoleSaidByTeammates(votedRole, votes);
    // The node and distance are computed before ROLE_NULL is ruled out on the next line.
    const Vector3 node = GetFormationNodePos(votedRole);
    const float myDistance = static_cast<float>(node.getDistanceTo(world->GetMyCoordinate()));
    // The switch needs at least 6 votes for a role other than the current one and this agent
    // already within 1.0 of its node: 6 votes with the node 0.8 away goes on, 5 votes at the same
    // distance does not.
    if (votes < kVotesToTakeRole || votedRole == ROLE_NULL || votedRole == MyRolePos().role
        || myDistance >= kMaxDistanceToVotedNode)
        return;

    const int claimant = GetTeammateUnumWhoSaidTakeRole(votedRole);
    // A teammate already claiming the role keeps it only when strictly closer to its node; a tie
    // goes to this agent.
    if (claimant != 0 && node.getDistanceTo(TeammatePosition(claimant)) < myDistance)
        return;
    TakeRole(votedRole);
}
