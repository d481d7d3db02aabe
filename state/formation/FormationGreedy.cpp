// Greedy role assignment: the attacker by closeness to the ball, then each
// role in a fixed order to the nearest remaining agent.
#include "Formation.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "FormationWorld.h"

namespace {

// One row of the greedy order in BruteForceRoleAssignment: which role is handed out and which
// table entry receives it.
struct GreedyStep
{
    Role role;
    int entry;                // agent table entry that gets the role
    bool sortTowardNode;      // sort the entries from `entry` on toward the node first
    int Formation::*believed; // believed holder of the role, or none
};

} // namespace

// Refreshes myTeammates from the world and drops the first entry with uniform number 1, so the
// goalie never enters the role tables.
void Formation::UpdateMyTeammate()
{
    world->GetMyTeammateVector(myTeammates);
    auto goalie = std::find_if(myTeammates.begin(), myTeammates.end(),
                               [](const Player& teammate) { return teammate.unum == 1; });
    if (goalie != myTeammates.end())
        myTeammates.erase(goalie);
}

// Fills agentPosTable from entry 1 with fresh teammates of valid number, at most maxAgentCount of
// them, then appends this agent's own position unless it is number 1 or the table is already full;
// entry 0 stays free for SwapAgentEntries and DecideTheAttacker.
void Formation::UpdateAgentPos()
{
    int k = 1;
    for (const Player& teammate : myTeammates) {
        if (k > maxAgentCount)
            break;
        if (!IsValidUnum(teammate.unum) || !IsFreshRecord(teammate))
            continue;
        agentPosTable[k].unum = teammate.unum;
        agentPosTable[k].pos = teammate.pos;
        ++k;
    }
    // k points one past the last filled entry, so k - 1 entries were filled.
    agentCount = k - 1;
    if (agentCount < maxAgentCount) {
        if (world->GetMyNumber() != 1) {
            agentPosTable[k].unum = world->GetMyNumber();
            agentPosTable[k].pos = world->GetMyCoordinate();
            ++agentCount;
        }
    } else {
        agentCount = maxAgentCount;
    }
}

// Scores how well placed an agent is to go for the ball, lower being better: the distance to the
// ball plus penalties for lying down or standing on the wrong side of it.
float Formation::GetClosenessToBallMeasure(Vector3 pos, int unum) const
{
    const Vector3 ball = world->GetBallCoordinate();
    const double distanceToBall = pos.getDistanceTo(ball);
    float penalty = 0.0f;

    // A fall only costs when the agent is more than 0.65 from the ball: a fallen agent 2.0 away
    // scores 3.5, while one 0.5 away scores just 0.5.
    if (distanceToBall > 0.65) {
        if (unum == world->GetMyNumber() && world->IHaveFallDown())
            penalty += 1.5f;
        else if (TeammateReportsFall(unum))
            penalty += 1.5f;
    }

    const float halfLength = world->GetFieldLength() / 2;
    // The ball lies within a penalty-area length of either end line.
    if (std::fabs(ball.x()) > halfLength - world->GetPenaltyLength()) {
        // Near an end line: being on the wrong side of the ball as seen from
        // the goal post on the ball's side costs the difference.
        const Vector3 post(ball.x() > 0 ? halfLength : -halfLength,
                           ball.y() > 0 ? world->GetGoalWidth() / 2 : -world->GetGoalWidth() / 2, 0);
        const float agentToPost = static_cast<float>(pos.getDistanceTo(post));
        const float ballToPost = static_cast<float>(ball.getDistanceTo(post));
        // At the positive end an agent nearer the post than the ball by more than 0.5 pays the
        // gap; at the negative end one farther from the post than the ball by more than 0.5 pays
        // it. Ball 3.0 from the post, agent 2.0 from it, positive end: penalty 1.0.
        if (ball.x() > 0) {
            if (ballToPost > agentToPost && ballToPost - agentToPost > 0.5f)
                penalty += ballToPost - agentToPost;
        } else if (agentToPost > ballToPost && agentToPost - ballToPost > 0.5f) {
            penalty += agentToPost - ballToPost;
        }
    } else if (pos.x() >= ball.x() && std::fabs(pos.y() - ball.y()) < 1.5) {
        // In open play an agent level with or ahead of the ball in x and within 1.5 of its line
        // pays the x gap: 1.0 ahead and 0.5 aside gives about 1.12 + 1.0 = 2.12.
        penalty += static_cast<float>(std::fabs(pos.x() - ball.x()));
    }

    return static_cast<float>(penalty + distanceToBall);
}

// Entry 0 is the temporary, so whatever it held is lost.
void Formation::SwapAgentEntries(int first, int second)
{
    agentPosTable[0] = agentPosTable[first];
    agentPosTable[first] = agentPosTable[second];
    agentPosTable[second] = agentPosTable[0];
}

// Selection sort of entries 1..n by GetClosenessToBallMeasure, nearest to the ball first; the
// measure is recomputed for every comparison, and n is capped at maxAgentCount.
void Formation::SortByDistance(int n)
{
    n = std::min(n, maxAgentCount);
    for (int i = 1; i <= n; ++i) {
        int nearest = i;
        for (int j = i + 1; j <= n; ++j) {
            if (GetClosenessToBallMeasure(agentPosTable[j].pos, agentPosTable[j].unum)
                < GetClosenessToBallMeasure(agentPosTable[nearest].pos, agentPosTable[nearest].unum))
                nearest = j;
        }
        if (nearest != i)
            SwapAgentEntries(i, nearest);
    }
}

// Selection sort of entries start..agentCount by straight distance to point, nearest first;
// entries before start stay where they are, and a start below 1 is raised to 1.
void Formation::SortAllToPos(Vector3& point, int start)
{
    for (int i = std::max(start, 1); i <= agentCount; ++i) {
        int nearest = i;
        for (int j = i + 1; j <= agentCount; ++j) {
            if (agentPosTable[j].pos.getDistanceTo(point) < agentPosTable[nearest].pos.getDistanceTo(point))
                nearest = j;
        }
        if (nearest != i)
            SwapAgentEntries(i, nearest);
    }
}

// Zeroes every holder that BruteForceRoleAssignment records.
void Formation::ResetMyBelievedRoles()
{
    attackerUnum = 0;
    offenMidfielderUnum = 0;
    leftAttackerUnum = 0;
    rightAttackerUnum = 0;
    leftMidfielderUnum = 0;
    rightMidfielderUnum = 0;
}

void Formation::PrintMyBelievedRoles() const
{
    std::cout << "attacker: " << attackerUnum << std::endl;
    std::cout << "offensive mid-fielder: " << offenMidfielderUnum << std::endl;
    std::cout << "left attacker: " << leftAttackerUnum << std::endl;
    std::cout << "right attacker: " << rightAttackerUnum << std::endl;
    std::cout << "left mid-fielder: " << leftMidfielderUnum << std::endl;
    std::cout << "right mid-fielder: " << rightMidfielderUnum << std::endl;
}

void Formation::BruteForceRoleAssignment()
{
    // Row order is priority order: each role goes to the agent nearest its node among those not
    // yet given a role, so earlier roles get the first pick.
    static const GreedyStep steps[] = {
        {ROLE_OFFENSIVE_MIDFIELDER, 2, true, &Formation::offenMidfielderUnum},
        {ROLE_LEFT_ATTACKER, 3, true, &Formation::leftAttackerUnum},
        {ROLE_RIGHT_ATTACKER, 4, true, &Formation::rightAttackerUnum},
        {ROLE_LEFT_SIDE_MIDFIELDER, 5, true, &Formation::leftMidfielderUnum},
        {ROLE_RIGHT_SIDE_MIDFIELDER, 6, true, &Formation::rightMidfielderUnum},
        {ROLE_CENTRE_DEFENDER, 7, true, nullptr},
        {ROLE_DEFENSIVE_MIDFIELDER, 8, true, nullptr},
        {ROLE_LEFT_DEFENDER, 9, true, nullptr},
        {ROLE_RIGHT_DEFENDER, 10, false, nullptr},
    };

    // Cleared before the early returns, so no holder from an earlier call survives them.
    ResetMyBelievedRoles();
    // Before the server has told the uniform number there is no entry to fill.
    if (!HasMyValidNumber())
        return;
    const int myNumber = world->GetMyNumber();
    // Number 1 is always the goalie and takes no part in the table.
    if (myNumber == 1) {
        MyRolePos().role = ROLE_GOALIE;
        return;
    }

    UpdateAgentPos();
    SortByDistance(agentCount);
    int rank = 0;
    // When the world gives no sorted index, rank 0 leaves the decision to the closeness table
    // alone.
    if (!world->GetMyDistanceToBallSortedIndex(rank))
        rank = 0;

    MyRolePos().role = ROLE_NULL;
    // This agent attacks if it heads the closeness table or the world ranks it first; every other
    // believed holder then stays 0.
    if (agentPosTable[1].unum == myNumber || rank == 1) {
        TakeRole(ROLE_ATTACKER);
        attackerUnum = myNumber;
        return;
    }
    // Otherwise entry 1 is the believed attacker; the steps start at entry 2, so it is never
    // sorted away.
    attackerUnum = agentPosTable[1].unum;

    // Each step first pulls the agent nearest the role's node into its entry from among that entry
    // and later ones, so earlier winners never move. With five agents only entries 2 to 5 exist:
    // the offensive mid-fielder, both attackers and the left side mid-fielder are handed out and
    // the other steps are skipped.
    for (const GreedyStep& step : steps) {
        if (step.entry > agentCount)
            continue;
        // The last row does not sort: whoever sits at entry 10 takes the right defender role.
        if (step.sortTowardNode) {
            Vector3 node = GetFormationNodePos(step.role);
            SortAllToPos(node, step.entry);
        }
        const int holder = agentPosTable[step.entry].unum;
        if (step.believed != nullptr)
            this->*step.believed = holder;
        // On a step with a believed member this agent keeps going, so later believed holders are
        // still recorded; on the other steps its role is settled and the call ends.
        if (holder == myNumber) {
            TakeRole(step.role);
            if (step.believed == nullptr)
                return;
        }
    }
}
