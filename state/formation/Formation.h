/*
 * Declares the team formation, which each cycle picks a formation type, places a node for each
 * role around the ball and works out the role of each uniform number. UpdateFormation drives the
 * cycle: the type first, then the increments, node positions, teammate records, greedy assignment
 * and heard role votes. Every world reading goes through a FormationWorld pointer, so any
 * FormationWorld can feed the tables, not only the live one. Results land in tables indexed by
 * uniform number or role. Getters such as GetAgentRole check their index and fall back to
 * ROLE_NULL, a zero vector or 0.
 */
#ifndef TARNWICK_FORMATION_H
#define TARNWICK_FORMATION_H

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <boost/unordered_map.hpp>

#include "Constants.h"
#include "FormationType.h"
#include "Player.h"
#include "Role.h"
#include "Vector3.h"
#include "basic_fnv_1.h"

class FormationWorld;

// The team formation: each cycle it chooses the formation type from the play
// mode and the ball, lays the node (target position) of every formation role
// around the ball and decides which role this agent plays.
class Formation
{
public:
    // Entry of agentPosTable, read through GetAgentPosEntry; an out-of-range index yields this
    // default.
    struct AgentPos
    {
        int unum = 0; // 0: empty entry
        Vector3 pos = Vector3(0, 0, 0);
    };

    // A role with its node position; agentRolePos, previousRolePos and rawRolePos hold one per
    // uniform number, each starting as ROLE_VANGUARD at the origin.
    struct RolePos
    {
        Role role = ROLE_VANGUARD;
        Vector3 pos = Vector3(0, 0, 0);
    };

    // One teammate's formation code, kept per uniform number in formationCodes.
    struct FormationCode
    {
        int unum = 0;
        std::string code; // one character per teammate 2..11
    };

    // One role's node, stored in formationMap.
    struct formationNode
    {
        Vector3 pos = Vector3(0, 0, 0);
        Vector3 altPos = Vector3(0, 0, 0);
        int spare = 0;
    };

    using AgentSet = std::set<int>;
    using Assignment = std::set<std::pair<int, int>>; // (agent index, role slot)
    using CostedAssignment = std::pair<Assignment, double>;
    using BestRoleMap = boost::unordered_map<AgentSet, CostedAssignment, tarnwick::basic_fnv_1<16777619u, 2166136261u>>;

    // Reads the live world model and team memory.
    Formation();
    // Reads the given world, which must outlive the formation.
    explicit Formation(const FormationWorld& world);

    // The per-cycle entry.
    void UpdateFormation();

    // ROLE_NULL for a unum outside 0..kMaxUniformNumber.
    Role GetAgentRole(int unum) const;
    // Zero vector for an out-of-range unum.
    Vector3 GetFormationPos(int unum) const;
    // Lowest uniform number from 1 that holds role, or 0 when none does.
    int GetAgentUnumByRole(const Role& role) const;
    // Same bounds as GetAgentRole, but read from rawRolePos.
    Role GetRawAgentRole(int unum) const;
    float GetFormationRowIncrement() const { return rowIncrement; }
    float GetFormationColIncrement() const { return colIncrement; }
    int GetAttackerUnum() const { return attackerUnum; }
    int GetOffenMidfielderUnum() const { return offenMidfielderUnum; }
    int GetLeftAttackerUnum() const { return leftAttackerUnum; }
    int GetRightAttackerUnum() const { return rightAttackerUnum; }
    int GetLeftMidfielderUnum() const { return leftMidfielderUnum; }
    int GetRightMidfielderUnum() const { return rightMidfielderUnum; }

    void PrintRoleMsg(int unum) const;
    void PrintMyRoleMsg() const;
    void PrintAllRoleMsg() const;
    void PrintMyBelievedRoles() const;

    // Formation type and node layouts.
    void UpdateFormationType();
    // Called by UpdateFormation after UpdateFormationType.
    void UpdateFormationNode();
    void UpdateFormationIncrement();
    void UpdateRectFormationNodePos();
    void UpdateNodePos();
    void UpdateNormalFormationNodePos(Vector3& centre);
    void UpdateNearOurEndlineFormationNodePos(Vector3& centre);
    void UpdateLeftFieldEdgeFormationNodePos(Vector3& centre);
    void UpdateRightFieldEdgeFormationNodePos(Vector3& centre);
    void UpdateGoalKickOppFormationNodePos(Vector3& centre);
    void UpdateGoalKickOurFormationNodePos(Vector3& centre);
    void UpdateCornerKickUpOppFormationNodePos(Vector3& centre);
    void UpdateCornerKickDownOppFormationNodePos(Vector3& centre);
    void UpdateCornerKickUpOurFormationNodePos(Vector3& centre);
    void UpdateCornerKickDownOurFormationNodePos(Vector3& centre);
    void UpdateAllDefenderNodePos();
    void UpdateTriFormationNodePos();
    void UpdateNormalTriFormationNodePos(Vector3& centre);
    void UpdateLeftFieldEdgeTriFormationNodePos(Vector3& centre);
    void UpdateRightFieldEdgeTriFormationNodePos(Vector3& centre);
    void UpdateGoalKickOppTriFormationNodePos(Vector3& centre);
    void UpdateGoalKickOurTriFormationNodePos(Vector3& centre);
    void UpdateCornerKickUpOppTriFormationNodePos(Vector3& centre);
    void UpdateCornerKickDownOppTriFormationNodePos(Vector3& centre);
    void UpdateCornerKickUpOurTriFormationNodePos(Vector3& centre);
    void UpdateCornerKickDownOurTriFormationNodePos(Vector3& centre);

    // Greedy role assignment.
    void UpdateMyTeammate();
    void BruteForceRoleAssignment();
    void UpdateAgentPos();
    float GetClosenessToBallMeasure(Vector3 pos, int unum) const;
    void SortByDistance(int n);
    void SortAllToPos(Vector3& point, int start);
    void ResetMyBelievedRoles();

    // Heard role votes.
    void EvaluateMyRoleByHearing();
    void GetMyRoleSaidByTeammates(Role& role, int& votes) const;
    int GetTeammateUnumWhoSaidTakeRole(Role role) const;
    void UpdateFormationByVotingSystem();
    void QuickSort(FormationCode* codes, int low, int high);
    int GetPivot(FormationCode* codes, int low, int high);

    // Optimal role assignment over subsets of agents, one subset size per cycle.
    void InitCnks();
    void InitCns();
    void UpdateAgentForEachNode();
    void DynamicRoleAssignment();
    void UpdateRoleAssignmentPos();
    void UpdateRolePos();
    void DecideTheAttacker();
    void RoleAssignment();
    void UpdateOptimalRoleMap();
    void UpdateAgentOptimalRole();
    void UpdateBestRoleMap(CostedAssignment& assignment, AgentSet& agents);
    void PrintOptimalRoleMap() const { }
    void PrintBestRoleMap() const { }

    // Rank queries and role overrides.
    int GetMyDisToBallSortedIndex() const;
    int GetMyRawDisToBallSortedIndex(int* nearerUnums) const;
    int GetMyDisToPosIndexExcludeing(Vector3 point, int leftOut1, int leftOut2) const;
    bool IamTheClosestTo(const Vector3& point) const;
    void DecideMyAttackingRole(int* leftOutUnums);
    void DecideMyDefendingRole() { }
    void EvaluateIfIShouldReplaceOurAttacker();

    // Read access to the working tables.
    FormationType GetFormationType() const { return formationType; }
    // Zero vector for a role without a node.
    Vector3 GetFormationNodePos(Role role) const;
    int GetAgentCount() const { return agentCount; }
    // Valid for 0 through maxAgentCount; otherwise an entry with unum 0.
    AgentPos GetAgentPosEntry(int index) const;
    int GetCnk(int n, int k) const;
    // Entry cns[agents][size][agent][i] of the subset table.
    AgentSet GetSubset(int agents, int size, int agent, int i) const;
    int GetRoleAssignmentStage() const { return roleAssignmentStage; }
    const BestRoleMap& GetBestRoleMap() const { return bestRoleMap; }
    const CostedAssignment& GetOptimalRoleMap() const { return optimalRoleMap; }
    // 0 for roles outside ROLE_ATTACKER..ROLE_DEFENSIVE_MIDFIELDER.
    int GetRoleUnum(Role role) const;

private:
    static constexpr int kCnsAgents = 10;
    static constexpr int kCnsSizes = 10;
    static constexpr int kCnsAgentSlots = 11;
    static constexpr int kCnsSubsets = 127;

    // Resets the type and the row, column, x and y increments to the same values as the member
    // initialisers.
    void InitFormationTree();
    void SetupFormationMap();
    void SetNode(Role role, double x, double y);
    static bool IsValidUnum(int unum) { return IsUniformNumber(unum); }
    bool HasMyValidNumber() const;
    bool IsFreshReport(int sender) const;
    bool IsFreshRecord(const Player& teammate) const;
    bool TeammateReportsFall(int sender) const;
    // Unchecked index by own uniform number; callers check HasMyValidNumber first.
    RolePos& MyRolePos();
    // Sets the own role and moves the own position to that role's node, a zero vector if it has
    // none.
    void TakeRole(Role role);
    void SwapAgentEntries(int first, int second);
    static std::size_t CnsIndex(int agents, int size, int agent, int i);
    Vector3 TeammatePosition(int unum) const;
    std::string MyFormationCode() const;
    void AdoptFormationCodeOf(int voter);

    // Non-owning and never null, since it is taken from a reference at construction.
    const FormationWorld* world;

    FormationType formationType = FT_NONE;
    float rowIncrement = 2.5f;
    float colIncrement = 2.2f;
    float xIncrement = 0.8f;
    float yIncrement = 0.0f;
    FormationType previousFormationType = FT_NONE;
    FormationType triFormationType = FT_NORMAL;
    float triXIncrement = 0.0f;
    float triYIncrement = 0.0f;
    // Seeded at construction with a zero node for each role from ROLE_ATTACKER to
    // ROLE_DEFENSIVE_MIDFIELDER.
    std::map<Role, formationNode> formationMap;
    std::vector<Player> myTeammates;
    BestRoleMap bestRoleMap;
    CostedAssignment optimalRoleMap;
    // Number of agentPosTable entries counted from 1; PrintAllRoleMsg prints exactly these.
    int agentCount = 10;
    int maxAgentCount = 10;
    // Eleven entries: slot 0 plus slots 1 to maxAgentCount.
    AgentPos agentPosTable[11];
    RolePos rolePosTable[11];
    // Indexed directly by uniform number, slot 0 included, hence kMaxUniformNumber + 1 entries;
    // the two tables below share this layout.
    RolePos agentRolePos[kMaxUniformNumber + 1];
    RolePos previousRolePos[kMaxUniformNumber + 1];
    RolePos rawRolePos[kMaxUniformNumber + 1];
    // Slot role - ROLE_ATTACKER holds that role's uniform number, read through GetRoleUnum.
    int roleUnum[10] = {};
    FormationCode formationCodes[kMaxUniformNumber + 1];
    int cnk[10][10] = {};
    // Subsets of agents as bit sets (bit a set: agent a belongs), laid out as
    // [agents][size][agent][i]; far cheaper to build and hold than sets.
    std::vector<std::uint16_t> cns;
    int roleAssignmentStage = 1;
    AgentSet currentAgentSet;
    CostedAssignment currentAssignment;
    // Seconds of server time; IsFreshRecord rejects a teammate record whose age, of either sign,
    // reaches this.
    float teammateTimeout = 5.0f;
    // These uniform numbers stay 0 until assigned, the same value GetAgentUnumByRole returns for
    // nobody.
    int attackerUnum = 0;
    int offenMidfielderUnum = 0;
    int leftAttackerUnum = 0;
    int rightAttackerUnum = 0;
    int leftMidfielderUnum = 0;
    int rightMidfielderUnum = 0;
};

// Defined among the globals with the default constructor, so it reads the live world.
extern Formation mFormation;

#endif
