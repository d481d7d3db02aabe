/*
 * Checks the pieces of Formation's role assignment. These are the FNV-1 hash of an int set used as
 * the BestRoleMap key, the binomial table GetCnk, the subset table GetSubset, and
 * UpdateAgentForEachNode. The last places the attacker first and then counts its stage down by one
 * per call while it keeps the cheapest assignment found. Each test sets the agent's number, the
 * ball and the teammates in FakeFormationWorld, and runs UpdateFormation first so the nodes exist
 * before any assignment.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>

#include "FakeFormationWorld.h"
#include "Formation.h"
#include "basic_fnv_1.h"

namespace {

using Fnv = tarnwick::basic_fnv_1<16777619u, 2166136261u>;

TEST(SubsetHashTest, KnownValues)
{
    const Fnv hash;
    // The empty set hashes to the FNV offset basis itself, because no byte is mixed in.
    EXPECT_EQ(hash({}), 2166136261u);
    EXPECT_EQ(hash({1, 2, 3}), 18076907886341392315ull);
    EXPECT_EQ(hash({3, 1, 2}), hash({1, 2, 3}));
    // The text of a negative element carries its minus sign.
    EXPECT_NE(hash({-1}), hash({1}));
    // {1, 23} and {1, 2, 3} share the text "123" and so the hash.
    EXPECT_EQ(hash({1, 23}), hash({1, 2, 3}));
}

TEST(SubsetHashTest, MapTellsSetsWithEqualHashApart)
{
    // Two keys whose hashes collide stay two entries, because the map still compares the sets
    // themselves.
    Formation::BestRoleMap map(11);
    map[{1, 23}].second = 1.0;
    map[{1, 2, 3}].second = 2.0;
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at({1, 23}).second, 1.0);
    EXPECT_EQ(map.at({1, 2, 3}).second, 2.0);
}

class FormationOptimalTest : public testing::Test
{
protected:
    FakeFormationWorld world;
    std::unique_ptr<Formation> formation = std::make_unique<Formation>(world);
};

TEST_F(FormationOptimalTest, BinomialTable)
{
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(formation->GetCnk(0, k), 0) << "row 0 stays empty";
    // From row 1 up the table follows Pascal's rule, so C(5,2) = 10 and C(9,4) = 126. A k above n
    // reads 0.
    EXPECT_EQ(formation->GetCnk(1, 0), 1);
    EXPECT_EQ(formation->GetCnk(1, 1), 1);
    EXPECT_EQ(formation->GetCnk(5, 2), 10);
    EXPECT_EQ(formation->GetCnk(9, 4), 126);
    EXPECT_EQ(formation->GetCnk(9, 9), 1);
    EXPECT_EQ(formation->GetCnk(5, 6), 0);
}

TEST_F(FormationOptimalTest, SubsetExamples)
{
    // GetSubset(n, k, a, i) gives the i-th k-subset, in lexicographic order, of 1..n+1 without a.
    // With n 2 and a 2 the candidates are 1 and 3.
    EXPECT_EQ(formation->GetSubset(2, 1, 2, 1), (std::set<int>{1}));
    EXPECT_EQ(formation->GetSubset(2, 1, 2, 2), (std::set<int>{3}));
    EXPECT_EQ(formation->GetSubset(3, 2, 1, 1), (std::set<int>{2, 3}));
    EXPECT_EQ(formation->GetSubset(3, 2, 1, 2), (std::set<int>{2, 4}));
    EXPECT_EQ(formation->GetSubset(3, 2, 1, 3), (std::set<int>{3, 4}));
    // One past the last subset reads empty.
    EXPECT_TRUE(formation->GetSubset(3, 2, 1, 4).empty());
    EXPECT_TRUE(formation->GetSubset(0, 0, 1, 1).empty());  // one agent: nothing
    EXPECT_TRUE(formation->GetSubset(9, 0, 10, 1).empty()); // size 1: the empty set
}

// For every agent count, size and left-out agent the table lists each subset
// of the other agents once, in lexicographic order, and nothing after them.
TEST_F(FormationOptimalTest, SubsetTableIsCompleteAndOrdered)
{
    // Agent counts run from 2 to 10. Each agent a is left out in turn, and the other n - 1 give
    // C(n-1, k-1) subsets of size k - 1.
    for (int n = 2; n <= 10; ++n) {
        int filled = 0;
        for (int k = 1; k <= n; ++k) {
            // count is built up to C(n-1, k-1) by one factor and one division per step. Each
            // partial result is itself a binomial, so the division stays exact.
            int count = 1;
            for (int j = 1; j <= k - 1; ++j)
                count = count * (n - 1 - (k - 1) + j) / j;
            for (int a = 1; a <= n; ++a) {
                std::set<int> previous;
                for (int i = 1; i <= count; ++i) {
                    const std::set<int> subset = formation->GetSubset(n - 1, k - 1, a, i);
                    ASSERT_EQ(static_cast<int>(subset.size()), k - 1) << n << " " << k << " " << a << " " << i;
                    EXPECT_EQ(subset.count(a), 0u);
                    if (!subset.empty()) {
                        EXPECT_GE(*subset.begin(), 1);
                        EXPECT_LE(*subset.rbegin(), n);
                    }
                    if (i > 1) {
                        EXPECT_LT(previous, subset);
                    }
                    previous = subset;
                    ++filled;
                }
                if (count + 1 < 127) {
                    EXPECT_TRUE(formation->GetSubset(n - 1, k - 1, a, count + 1).empty());
                }
            }
        }
        // Summed over k and a, the count is n·2^(n-1): n left-out agents times every subset of the
        // rest. For n 3 that is 3·4 = 12.
        EXPECT_EQ(filled, n << (n - 1));
    }
}

// Goalie's view, ball at (5, 0): the attacker (2) is taken out and the two
// others share the offensive and the left side mid-fielder, one stage a cycle.
TEST_F(FormationOptimalTest, TwoAgentsAfterTheAttackerTakeTwoCycles)
{
    world.myNumber = 1;
    world.ball = Vector3(5, 0, 0);
    world.AddTeammate(2, 4.2, 0);
    world.AddTeammate(3, 2.0, 2.5); // on the left side mid-fielder's node
    world.AddTeammate(4, 2.8, 0);   // on the offensive mid-fielder's node
    formation->UpdateFormation();   // lays the nodes

    // After the first call the stage reads 2. Only the attacker has been placed, so agent 4 stays
    // a vanguard until the next call.
    formation->UpdateAgentForEachNode();
    EXPECT_EQ(formation->GetAgentRole(2), ROLE_ATTACKER);
    EXPECT_EQ(formation->GetRoleUnum(ROLE_ATTACKER), 2);
    EXPECT_EQ(formation->GetRoleAssignmentStage(), 2);
    EXPECT_EQ(formation->GetBestRoleMap().size(), 2u); // {1} and {2}
    EXPECT_EQ(formation->GetAgentRole(4), ROLE_VANGUARD);

    // The second call pairs the two remaining agents with the two remaining roles. The cost is 0
    // because each stands on its node.
    formation->UpdateAgentForEachNode();
    EXPECT_EQ(formation->GetRoleAssignmentStage(), 1);
    const Formation::CostedAssignment& optimal = formation->GetOptimalRoleMap();
    EXPECT_EQ(optimal.first, (Formation::Assignment{{1, 1}, {2, 2}}));
    EXPECT_NEAR(optimal.second, 0.0, 1e-6);
    EXPECT_EQ(formation->GetAgentRole(4), ROLE_OFFENSIVE_MIDFIELDER);
    EXPECT_EQ(formation->GetAgentRole(3), ROLE_LEFT_SIDE_MIDFIELDER);
    EXPECT_EQ(formation->GetRawAgentRole(3), ROLE_LEFT_SIDE_MIDFIELDER);
    EXPECT_EQ(formation->GetAgentRole(2), ROLE_ATTACKER);
    EXPECT_EQ(formation->GetAgentRole(1), ROLE_GOALIE);
    EXPECT_EQ(formation->GetRoleUnum(ROLE_OFFENSIVE_MIDFIELDER), 4);
    EXPECT_EQ(formation->GetRoleUnum(ROLE_LEFT_SIDE_MIDFIELDER), 3);
    EXPECT_NEAR(formation->GetFormationPos(3).x(), 2.0, 1e-4);
}

TEST_F(FormationOptimalTest, EqualCostsKeepTheFirstAssignmentStored)
{
    world.myNumber = 1;
    world.ball = Vector3(5, 0, 0);
    world.AddTeammate(2, 4.2, 0);
    // Agents 3 and 4 share one spot, so both pairings cost the same. The assignment stored first,
    // {{1,2},{2,1}}, is the one kept.
    world.AddTeammate(3, 1.0, -1.0);
    world.AddTeammate(4, 1.0, -1.0);
    formation->UpdateFormation();
    formation->UpdateAgentForEachNode();
    formation->UpdateAgentForEachNode();
    EXPECT_EQ(formation->GetOptimalRoleMap().first, (Formation::Assignment{{1, 2}, {2, 1}}));
    EXPECT_EQ(formation->GetAgentRole(3), ROLE_LEFT_SIDE_MIDFIELDER);
    EXPECT_EQ(formation->GetAgentRole(4), ROLE_OFFENSIVE_MIDFIELDER);
}

TEST_F(FormationOptimalTest, OneAgentAfterTheAttackerGetsTheFirstSlotEveryCycle)
{
    world.myNumber = 1;
    world.ball = Vector3(5, 0, 0);
    world.AddTeammate(2, 4.2, 0);
    world.AddTeammate(3, -5, 3);
    formation->UpdateFormation();
    // With a single agent after the attacker, the stage stays 1 on every call, and that agent gets
    // the first slot each time.
    for (int cycle = 0; cycle < 3; ++cycle) {
        formation->UpdateAgentForEachNode();
        EXPECT_EQ(formation->GetRoleAssignmentStage(), 1);
        EXPECT_EQ(formation->GetAgentRole(3), ROLE_OFFENSIVE_MIDFIELDER);
        EXPECT_EQ(formation->GetOptimalRoleMap().first, (Formation::Assignment{{1, 1}}));
    }
}

TEST_F(FormationOptimalTest, OnlyTheAttackerLeavesTheResultEmpty)
{
    world.myNumber = 1;
    world.AddTeammate(2, 4.2, 0);
    formation->UpdateFormation();
    formation->UpdateAgentForEachNode();
    // No agent is left after the attacker, so the assignment is empty. Teammate 3 is unknown to
    // the world and stays a vanguard.
    EXPECT_TRUE(formation->GetOptimalRoleMap().first.empty());
    EXPECT_EQ(formation->GetAgentRole(2), ROLE_ATTACKER);
    EXPECT_EQ(formation->GetAgentRole(1), ROLE_GOALIE);
    EXPECT_EQ(formation->GetAgentRole(3), ROLE_VANGUARD);
}

// The goalie alone has nobody to assign: nothing changes, and the table is
// not read below its first entry.
TEST_F(FormationOptimalTest, GoalieWithoutFreshTeammatesAssignsNothing)
{
    world.myNumber = 1;
    world.AddTeammate(2, 4.2, 0);
    // Ten seconds old, teammate 2 no longer counts. The agent count is then 0, and the attacker
    // role keeps unum 0.
    world.teammates.back().time = world.serverTime - 10;
    formation->UpdateFormation();
    formation->UpdateAgentForEachNode();
    EXPECT_EQ(formation->GetAgentCount(), 0);
    EXPECT_EQ(formation->GetRoleUnum(ROLE_ATTACKER), 0);
    for (int unum = 2; unum <= 11; ++unum)
        EXPECT_EQ(formation->GetAgentRole(unum), ROLE_VANGUARD);
}

// A full team over a whole pass: every agent ends on its own node.
TEST_F(FormationOptimalTest, FullTeamPassFindsTheAgentsOnTheirNodes)
{
    world.myNumber = 1;
    world.ball = Vector3(5, 0, 0);
    const struct
    {
        int unum;
        double x, y;
        Role role;
    } team[] = {
        {2, 4.2, 0, ROLE_ATTACKER},
        {3, 2.8, 0, ROLE_OFFENSIVE_MIDFIELDER},
        {4, 2.0, 2.5, ROLE_LEFT_SIDE_MIDFIELDER},
        {5, 2.0, -2.5, ROLE_RIGHT_SIDE_MIDFIELDER},
        {6, 4.2, 2.5, ROLE_LEFT_ATTACKER},
        {7, 4.2, -2.5, ROLE_RIGHT_ATTACKER},
        {8, -7.5, 0, ROLE_CENTRE_DEFENDER},
        {9, -13.2, 1.95, ROLE_LEFT_DEFENDER},
        {10, -13.2, -1.95, ROLE_RIGHT_DEFENDER},
        {11, -13.2, 0, ROLE_DEFENSIVE_MIDFIELDER},
    };
    for (const auto& member : team)
        world.AddTeammate(member.unum, member.x, member.y);
    formation->UpdateFormation();
    // Nine calls take ten field players through the stages down to stage 1.
    for (int cycle = 0; cycle < 9; ++cycle)
        formation->UpdateAgentForEachNode();
    EXPECT_EQ(formation->GetRoleAssignmentStage(), 1);
    // A cost near zero shows that each agent was matched to the node it stands on.
    EXPECT_NEAR(formation->GetOptimalRoleMap().second, 0.0, 1e-5);
    for (const auto& member : team) {
        EXPECT_EQ(formation->GetAgentRole(member.unum), member.role) << "unum " << member.unum;
        EXPECT_EQ(formation->GetRoleUnum(member.role), member.unum);
    }
}

} // namespace
