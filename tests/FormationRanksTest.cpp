#include <gtest/gtest.h>

#include <memory>

#include "FakeFormationWorld.h"
#include "Formation.h"

namespace {

class FormationRanksTest : public testing::Test
{
protected:
    FormationRanksTest()
    {
        world.ball = Vector3(3, 0, 0);
        world.myPos = Vector3(0, 0, 0);
    }

    // The agent table and teammate list of a cycle, without its role assignment.
    void Refresh()
    {
        formation->UpdateFormationType();
        formation->UpdateFormationIncrement();
        formation->UpdateRectFormationNodePos();
        formation->UpdateMyTeammate();
        formation->UpdateAgentPos();
    }

    FakeFormationWorld world;
    std::unique_ptr<Formation> formation = std::make_unique<Formation>(world);
};

TEST_F(FormationRanksTest, AloneEveryRankIsFirst)
{
    Refresh();
    int nearer[11] = {};
    EXPECT_EQ(formation->GetMyDisToBallSortedIndex(), 1);
    EXPECT_EQ(formation->GetMyRawDisToBallSortedIndex(nearer), 1);
    EXPECT_EQ(formation->GetMyDisToPosIndexExcludeing(Vector3(-5, 0, 0), 0, 0), 1);
    EXPECT_TRUE(formation->IamTheClosestTo(Vector3(-5, 0, 0)));
}

TEST_F(FormationRanksTest, RanksCountNearerFreshTeammates)
{
    world.AddTeammate(1, 2.9, 0); // the goalie is never ranked by the teammate lists
    world.AddTeammate(2, 2.5, 0);
    world.AddTeammate(3, 2.0, 1.0);
    world.AddTeammate(4, 2.8, 0.1);
    world.teammates.back().time = world.serverTime - 6; // stale
    world.AddTeammate(6, -2, 0);
    Refresh();
    int nearer[11] = {};
    EXPECT_EQ(formation->GetMyDisToBallSortedIndex(), 3);
    EXPECT_EQ(formation->GetMyRawDisToBallSortedIndex(nearer), 3);
    EXPECT_EQ(nearer[1], 2);
    EXPECT_EQ(nearer[2], 3);
    EXPECT_EQ(formation->GetMyDisToPosIndexExcludeing(world.ball, 2, 0), 2);
    EXPECT_EQ(formation->GetMyDisToPosIndexExcludeing(world.ball, 2, 3), 1);
}

TEST_F(FormationRanksTest, ClosestIgnoresTheFirstTableEntry)
{
    world.AddTeammate(2, -5, 0);
    Refresh();
    ASSERT_EQ(formation->GetAgentPosEntry(1).unum, 2);
    EXPECT_TRUE(formation->IamTheClosestTo(Vector3(-5, 0, 0)));

    world.AddTeammate(3, -4.5, 0);
    Refresh();
    ASSERT_EQ(formation->GetAgentPosEntry(2).unum, 3);
    EXPECT_FALSE(formation->IamTheClosestTo(Vector3(-5, 0, 0)));
}

TEST_F(FormationRanksTest, AttackingRoleByTheSideOfTheBall)
{
    int leftOut[3] = {0, 0, 0};
    Refresh();
    world.myPos = Vector3(0, 0, 0); // level with the ball: the right-hand roles first
    formation->DecideMyAttackingRole(leftOut);
    EXPECT_EQ(formation->GetAgentRole(5), ROLE_RIGHT_ATTACKER);

    world.myPos = Vector3(0, 1, 0);
    world.AddTeammate(2, 2.2, 2.5); // on the left attacker's node (2.2, 2.5)
    Refresh();
    formation->DecideMyAttackingRole(leftOut);
    EXPECT_EQ(formation->GetAgentRole(5), ROLE_LEFT_SIDE_MIDFIELDER);

    leftOut[1] = 2; // left out of the ranks, it no longer blocks the role
    formation->DecideMyAttackingRole(leftOut);
    EXPECT_EQ(formation->GetAgentRole(5), ROLE_LEFT_ATTACKER);
}

TEST_F(FormationRanksTest, OnlyTheOffensiveMidfielderReplacesTheAttacker)
{
    world.AddTeammate(2, 2.9, 0);
    formation->UpdateFormation(); // 2 attacks; this agent is the offensive mid-fielder
    ASSERT_EQ(formation->GetAgentRole(5), ROLE_OFFENSIVE_MIDFIELDER);
    formation->UpdateAgentForEachNode(); // leaves the attacker in entry 0
    formation->UpdateFormation();

    // The attacker is fine: nothing changes.
    formation->EvaluateIfIShouldReplaceOurAttacker();
    EXPECT_EQ(formation->GetAgentRole(5), ROLE_OFFENSIVE_MIDFIELDER);

    // The attacker's last frame says it has fallen.
    world.reports[2].fallDown = true;
    world.reports[2].saidTime = world.serverTime - 0.5;
    formation->EvaluateIfIShouldReplaceOurAttacker();
    EXPECT_EQ(formation->GetAgentRole(5), ROLE_ATTACKER);

    // Not the offensive mid-fielder: the first step changes nothing.
    world.AddTeammate(3, 0.8, 0); // on the offensive mid-fielder's node
    world.myPos = Vector3(2.2, -2.5, 0);
    formation->UpdateFormation();
    ASSERT_NE(formation->GetAgentRole(5), ROLE_OFFENSIVE_MIDFIELDER);
    const Role before = formation->GetAgentRole(5);
    formation->EvaluateIfIShouldReplaceOurAttacker();
    EXPECT_EQ(formation->GetAgentRole(5), before);
}

} // namespace
