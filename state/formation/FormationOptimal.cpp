// Optimal role assignment: dynamic programming over subsets of agents, one
// subset size per cycle, with the subsets precomputed at start-up.
#include "Formation.h"

#include "FormationWorld.h"

namespace {

// Role slots of the optimal assignment; slot 0 goes to the attacker.
const Role kSlotRoles[] = {
    ROLE_ATTACKER,       ROLE_OFFENSIVE_MIDFIELDER, ROLE_LEFT_SIDE_MIDFIELDER, ROLE_RIGHT_SIDE_MIDFIELDER,
    ROLE_LEFT_ATTACKER,  ROLE_RIGHT_ATTACKER,       ROLE_CENTRE_DEFENDER,      ROLE_LEFT_DEFENDER,
    ROLE_RIGHT_DEFENDER, ROLE_DEFENSIVE_MIDFIELDER,
};

} // namespace

// Fills the binomial table by Pascal's rule, row n from row n - 1 for n up to kCnsAgents - 1;
// entries with k above n stay 0, so for n of at least 1 cnk[n][k] is C(n, k).
void Formation::InitCnks()
{
    for (auto& row : cnk)
        for (int& entry : row)
            entry = 0;
    for (int n = 1; n < kCnsAgents; ++n) {
        cnk[n][0] = 1;
        cnk[n][n] = 1;
        for (int k = 1; k < n; ++k)
            cnk[n][k] = cnk[n - 1][k - 1] + cnk[n - 1][k];
    }
}

// Bounds-checked lookup; anything outside the table reads as 0.
int Formation::GetCnk(int n, int k) const
{
    if (n < 0 || n >= kCnsAgents || k < 0 || k >= kCnsSizes)
        return 0;
    return cnk[n][k];
}

// Flattens the four indices into cns, with i varying fastest, then agent, then size, then agents.
std::size_t Formation::CnsIndex(int agents, int size, int agent, int i)
{
    return ((static_cast<std::size_t>(agents) * kCnsSizes + size) * kCnsAgentSlots + agent) * kCnsSubsets + i;
}

// Precomputes, for n agents numbered 1..n, subset size k and agent a, every (k - 1)-subset of the
// other n - 1 agents in lexicographic order, stored as a bitmask with bit m set for agent m at
// CnsIndex(n - 1, k - 1, a, i), with i counting from 1.
void Formation::InitCns()
{
    cns.assign(static_cast<std::size_t>(kCnsAgents) * kCnsSizes * kCnsAgentSlots * kCnsSubsets, 0);
    int combination[kCnsSizes + 1] = {};
    for (int n = 2; n <= kCnsAgents; ++n) {
        const int chosenFrom = n - 1;
        for (int k = 1; k <= n; ++k) {
            const int chosen = k - 1;
            // C(n - 1, k - 1) by the same rule as the binomial table, which stops at row 9.
            int count = 1;
            for (int j = 1; j <= chosen; ++j)
                count = count * (chosenFrom - chosen + j) / j;
            for (int a = 1; a <= n; ++a) {
                for (int j = 1; j <= chosen; ++j)
                    combination[j] = j;
                for (int i = 1; i <= count; ++i) {
                    std::uint16_t subset = 0;
                    for (int j = 1; j <= chosen; ++j) {
                        // Combinations range over 1..n - 1, and values from a upward shift by one
                        // to skip agent a: with n 4 and a 2, {1,2} becomes {1,3} and {2,3} becomes
                        // {3,4}.
                        const int member = combination[j] >= a ? combination[j] + 1 : combination[j];
                        subset |= static_cast<std::uint16_t>(1u << member);
                    }
                    cns[CnsIndex(n - 1, k - 1, a, i)] = subset;
                    if (i == count)
                        break; // the last combination has no successor
                    int t = chosen;
                    // Finds the rightmost position that can still grow, whose limit is its place
                    // plus chosenFrom - chosen, and resets the positions after it to consecutive
                    // values: with chosenFrom 3 and chosen 2, {1,2} goes to {1,3}, then to {2,3}.
                    while (t >= 1 && ++combination[t] > t - chosen + chosenFrom)
                        --t;
                    for (int j = t + 1; j <= chosen; ++j)
                        combination[j] = combination[j - 1] + 1;
                }
            }
        }
    }
}

// Decodes one stored bitmask into the set of agent numbers; members come out ascending, so each is
// inserted at the end, and any index out of range yields an empty set.
Formation::AgentSet Formation::GetSubset(int agents, int size, int agent, int i) const
{
    AgentSet subset;
    if (agents < 0 || agents >= kCnsAgents || size < 0 || size >= kCnsSizes || agent < 0 || agent >= kCnsAgentSlots
        || i < 0 || i >= kCnsSubsets)
        return subset;
    const std::uint16_t bits = cns[CnsIndex(agents, size, agent, i)];
    for (int member = 1; member <= kCnsAgents; ++member) {
        if (bits & (1u << member))
            subset.insert(subset.end(), member);
    }
    return subset;
}

void Formation::UpdateAgentForEachNode()
{
    UpdateMyTeammate();
    DynamicRoleAssignment();
}

// Runs one stage of the assignment per call. Stage 1 starts from an empty bestRoleMap, each call
// adds one more slot, and once RoleAssignment wraps the stage back to 1 the finished table is read
// into the optimal map; with one agent left after the attacker, RoleAssignment is skipped and
// UpdateOptimalRoleMap places it directly.
void Formation::DynamicRoleAssignment()
{
    UpdateRoleAssignmentPos();
    if (agentCount < 1)
        return; // nobody to be the attacker
    DecideTheAttacker();
    if (roleAssignmentStage == 1)
        bestRoleMap.clear();
    if (agentCount > 1)
        RoleAssignment();
    if (roleAssignmentStage == 1)
        UpdateOptimalRoleMap();
}

void Formation::UpdateRoleAssignmentPos()
{
    UpdateAgentPos();
    UpdateRolePos();
}

void Formation::UpdateRolePos()
{
    for (int slot = 0; slot < static_cast<int>(sizeof(kSlotRoles) / sizeof(kSlotRoles[0])); ++slot) {
        rolePosTable[slot].role = kSlotRoles[slot];
        rolePosTable[slot].pos = GetFormationNodePos(kSlotRoles[slot]);
    }
}

// Moves the agent closest to the ball by GetClosenessToBallMeasure into entry 0 as the attacker
// and shifts the others down, so after the decrement the rest fill entries 1..agentCount. Entry 0
// is also the scratch entry of SwapAgentEntries, so no sort may run before UpdateAgentOptimalRole
// reads it.
void Formation::DecideTheAttacker()
{
    if (agentCount < 1)
        return;
    SortByDistance(agentCount);
    for (int k = 1; k <= agentCount; ++k)
        agentPosTable[k - 1] = agentPosTable[k];
    --agentCount;

    const int attacker = agentPosTable[0].unum;
    roleUnum[0] = attacker;
    if (!IsValidUnum(attacker))
        return;
    previousRolePos[attacker] = agentRolePos[attacker];
    agentRolePos[attacker].role = ROLE_ATTACKER;
    agentRolePos[attacker].pos = rolePosTable[0].pos;
    rawRolePos[attacker] = agentRolePos[attacker];
}

// Keeps, for each agent set, the cheapest assignment offered; a tie keeps the earlier one.
void Formation::UpdateBestRoleMap(CostedAssignment& assignment, AgentSet& agents)
{
    auto best = bestRoleMap.find(agents);
    if (best == bestRoleMap.end())
        bestRoleMap.emplace(agents, assignment);
    else if (assignment.second < best->second.second)
        best->second = assignment;
}

// Stage k fills role slot k: for each agent a and each (k - 1)-subset S of the others, the best
// cost of S plus a's distance to slot k is offered for S with a added. After stage k the map
// holds, for every k-agent set, the cheapest way to give it slots 1..k; at stage 1 S is empty and
// the cost is the plain distance to slot 1.
void Formation::RoleAssignment()
{
    const int k = roleAssignmentStage;
    const int n = agentCount;
    if (k <= n && n < kCnsAgents) {
        // C(n - 1, k - 1) subsets of the other agents, matching how InitCns stored them.
        const int subsets = cnk[n - 1][k - 1];
        for (int a = 1; a <= n; ++a) {
            for (int i = 1; i <= subsets; ++i) {
                currentAgentSet = GetSubset(n - 1, k - 1, a, i);
                currentAssignment = CostedAssignment();
                // An empty S starts from zero cost; otherwise operator[] reads its best
                // assignment, adding a default entry if S was never stored.
                if (!currentAgentSet.empty())
                    currentAssignment = bestRoleMap[currentAgentSet];
                currentAssignment.second += agentPosTable[a].pos.getDistanceTo(rolePosTable[k].pos);
                currentAssignment.first.insert(std::make_pair(a, k));
                currentAgentSet.insert(a);
                UpdateBestRoleMap(currentAssignment, currentAgentSet);
            }
        }
        roleAssignmentStage = k + 1;
    }
    // A stage beyond the agent count, including one left over from a cycle with more agents,
    // starts over at 1.
    if (roleAssignmentStage > n)
        roleAssignmentStage = 1;
}

// With one agent it takes slot 1 directly; otherwise the best assignment for the full set
// 1..agentCount is read.
void Formation::UpdateOptimalRoleMap()
{
    optimalRoleMap = CostedAssignment();
    if (agentCount == 1) {
        optimalRoleMap.first.insert(std::make_pair(1, 1));
        optimalRoleMap.second = agentPosTable[1].pos.getDistanceTo(rolePosTable[1].pos);
    } else {
        AgentSet everyone;
        for (int a = 1; a <= agentCount; ++a)
            everyone.insert(everyone.end(), a);
        optimalRoleMap = bestRoleMap[everyone];
    }
    UpdateAgentOptimalRole();
}

// Saves the previous roles, gives each agent's uniform number the slot the assignment chose,
// records holders in roleUnum, reapplies the attacker from entry 0 and finally forces number 1 to
// goalie.
void Formation::UpdateAgentOptimalRole()
{
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum)
        previousRolePos[unum] = agentRolePos[unum];

    for (const auto& [agent, slot] : optimalRoleMap.first) {
        const int unum = agentPosTable[agent].unum;
        if (!IsValidUnum(unum))
            continue;
        agentRolePos[unum] = rolePosTable[slot];
        const Role role = rolePosTable[slot].role;
        // roleUnum is indexed by role minus ROLE_ATTACKER, so entry 0 belongs to the attacker.
        if (role >= ROLE_ATTACKER && role <= ROLE_DEFENSIVE_MIDFIELDER)
            roleUnum[role - ROLE_ATTACKER] = unum;
    }

    const int attacker = agentPosTable[0].unum;
    if (IsValidUnum(attacker)) {
        agentRolePos[attacker].role = ROLE_ATTACKER;
        agentRolePos[attacker].pos = rolePosTable[0].pos;
    }
    roleUnum[0] = attacker;
    agentRolePos[1].role = ROLE_GOALIE;

    // rawRolePos ends as a copy of the final roles.
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum)
        rawRolePos[unum] = agentRolePos[unum];
}
