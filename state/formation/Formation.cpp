/*
 * Implements the formation's construction, its cycle entry and its table reads. Construction sets
 * the type and increments, builds the cnk and cns tables and seeds the role node map before any
 * cycle runs. The read methods check their index and return a neutral value (ROLE_NULL, a zero
 * vector, 0 or an empty entry) instead of reading outside the tables. The freshness helpers judge
 * teammate reports and records by server time.
 */
#include "Formation.h"

#include <cmath>
#include <iostream>

#include "FormationWorld.h"
#include "LiveFormationWorld.h"

namespace {

const char* RoleDisplayText(Role role)
{
    switch (role) {
    case ROLE_GOALIE: return "\trole is Goalie!";
    case ROLE_ATTACKER: return "\trole is Attacker!";
    case ROLE_LEFT_ATTACKER: return "\trole is Left Attacker!";
    case ROLE_RIGHT_ATTACKER: return "\trole is Right Attacker!";
    case ROLE_OFFENSIVE_MIDFIELDER: return "\trole is Offensive Mid-fielder!";
    case ROLE_LEFT_SIDE_MIDFIELDER: return "\trole is Left Side Mid-fielder!";
    case ROLE_RIGHT_SIDE_MIDFIELDER: return "\trole is Right Side Mid-fielder!";
    case ROLE_CENTRE_DEFENDER: return "\trole is Centre Defender!";
    case ROLE_LEFT_DEFENDER: return "\trole is Left Defender!";
    case ROLE_RIGHT_DEFENDER: return "\trole is Right Defender!";
    case ROLE_DEFENSIVE_MIDFIELDER: return "\trole is Defensive Mid-fielder!";
    default: return "\trole is NULL!";
    }
}

} // namespace

// Delegates to the world constructor, so the default-built global reads the running agent's state.
Formation::Formation() : Formation(LiveFormationWorld::Instance()) { }

// Only a pointer to world is kept, so ownership stays with the caller; bestRoleMap starts with at
// least 11 buckets.
Formation::Formation(const FormationWorld& world) : world(&world), bestRoleMap(11)
{
    InitFormationTree();
    InitCnks();
    InitCns();
    SetupFormationMap();
    agentCount = 10;
    roleAssignmentStage = 1;
    maxAgentCount = 10;
    teammateTimeout = 5.0f;
}

void Formation::InitFormationTree()
{
    formationType = FT_NONE;
    previousFormationType = FT_NONE;
    rowIncrement = 2.5f;
    colIncrement = 2.2f;
    xIncrement = 0.8f;
    yIncrement = 0.0f;
}

void Formation::SetupFormationMap()
{
    // Every Role value from ROLE_ATTACKER to ROLE_DEFENSIVE_MIDFIELDER gets a zero node;
    // GetFormationNodePos yields a zero vector for roles outside that range.
    for (int role = ROLE_ATTACKER; role <= ROLE_DEFENSIVE_MIDFIELDER; ++role)
        formationMap.emplace(static_cast<Role>(role), formationNode());
}

void Formation::UpdateFormation()
{
    UpdateFormationType();
    UpdateFormationNode();
}

void Formation::UpdateFormationNode()
{
    UpdateFormationIncrement();
    UpdateRectFormationNodePos();
    UpdateMyTeammate();
    BruteForceRoleAssignment();
    EvaluateMyRoleByHearing();
}

Role Formation::GetAgentRole(int unum) const
{
    // agentRolePos has kMaxUniformNumber + 1 slots, so 0 through kMaxUniformNumber are readable;
    // anything else is ROLE_NULL.
    if (unum < 0 || unum > kMaxUniformNumber)
        return ROLE_NULL;
    return agentRolePos[unum].role;
}

Vector3 Formation::GetFormationPos(int unum) const
{
    if (unum < 0 || unum > kMaxUniformNumber)
        return Vector3(0, 0, 0);
    return agentRolePos[unum].pos;
}

int Formation::GetAgentUnumByRole(const Role& role) const
{
    // The scan starts at 1, so slot 0 is never reported; the lowest uniform number holding the
    // role wins, and 0 means nobody holds it.
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum) {
        if (agentRolePos[unum].role == role)
            return unum;
    }
    return 0;
}

Role Formation::GetRawAgentRole(int unum) const
{
    if (unum < 0 || unum > kMaxUniformNumber)
        return ROLE_NULL;
    return rawRolePos[unum].role;
}

Vector3 Formation::GetFormationNodePos(Role role) const
{
    auto node = formationMap.find(role);
    // Using find rather than operator[] keeps this const read from inserting a node for an unknown
    // role.
    return node == formationMap.end() ? Vector3(0, 0, 0) : node->second.pos;
}

Formation::AgentPos Formation::GetAgentPosEntry(int index) const
{
    // Accepts 0 through maxAgentCount; with maxAgentCount at 10, that stays inside the 11-entry
    // table.
    if (index < 0 || index > maxAgentCount)
        return AgentPos();
    return agentPosTable[index];
}

int Formation::GetRoleUnum(Role role) const
{
    if (role < ROLE_ATTACKER || role > ROLE_DEFENSIVE_MIDFIELDER)
        return 0;
    // roleUnum has one slot per role from ROLE_ATTACKER on, e.g. ROLE_ATTACKER + 3 reads slot 3.
    return roleUnum[role - ROLE_ATTACKER];
}

void Formation::PrintRoleMsg(int unum) const
{
    std::cout << "unum:" << unum << RoleDisplayText(GetAgentRole(unum)) << std::endl;
}

void Formation::PrintMyRoleMsg() const
{
    std::cout << "my ";
    PrintRoleMsg(world->GetMyNumber());
}

void Formation::PrintAllRoleMsg() const
{
    // Entry 0 is skipped; entries 1 to agentCount are printed under their stored unum.
    for (int i = 1; i <= agentCount; ++i)
        PrintRoleMsg(agentPosTable[i].unum);
}

bool Formation::HasMyValidNumber() const { return IsValidUnum(world->GetMyNumber()); }

// Indexes by the own uniform number without a check, so HasMyValidNumber must hold before this is
// called.
Formation::RolePos& Formation::MyRolePos() { return agentRolePos[world->GetMyNumber()]; }

void Formation::TakeRole(Role role)
{
    RolePos& mine = MyRolePos();
    mine.role = role;
    mine.pos = GetFormationNodePos(role);
}

bool Formation::IsFreshReport(int sender) const
{
    // A report is fresh while it is under 1.5 s of server time old: said at 98.8 with the clock at
    // 100.0 gives 1.2, fresh; said at 98.4 gives 1.6, stale.
    return static_cast<double>(world->GetCurrentServerTime()) - world->GetSaidTime(sender) < 1.5;
}

bool Formation::TeammateReportsFall(int sender) const
{
    // The short-circuit order validates sender before the world is asked about it.
    return IsValidUnum(sender) && world->AgentWasFallDown(sender) && IsFreshReport(sender);
}

bool Formation::IsFreshRecord(const Player& teammate) const
{
    // fabs lets a record stamped ahead of the clock count as fresh too: an age of -2 passes with
    // the 5 s timeout.
    const float age = world->GetCurrentServerTime() - teammate.time;
    return std::fabs(age) < teammateTimeout;
}
