/*
 * Tests Formation's role assignment against FakeFormationWorld. The fixture puts the ball at (5,
 * 0) and builds a Formation over the world; each test sets world fields, runs UpdateFormation or
 * single steps, then reads roles, believed role holders and targets. FormationVoteTest feeds heard
 * votes and role claims through world.reports to test when hearing overrides the greedy role.
 * Several tests rebuild the formation so no state carries over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeFormationWorld.h"
#include "Formation.h"

namespace {

const double kTolerance = 1e-4;

// Nodes of play on with the ball at (5, 0).
struct NodeSpot
{
    Role role;
    double x;
    double y;
};
// The listed order is the order PlaceTeamOnNodes hands to uniform numbers 2 to 11.
const NodeSpot kNodesBallAt5[] = {
    {ROLE_ATTACKER, 4.2, 0},
    {ROLE_OFFENSIVE_MIDFIELDER, 2.8, 0},
    {ROLE_LEFT_ATTACKER, 4.2, 2.5},
    {ROLE_RIGHT_ATTACKER, 4.2, -2.5},
    {ROLE_LEFT_SIDE_MIDFIELDER, 2.0, 2.5},
    {ROLE_RIGHT_SIDE_MIDFIELDER, 2.0, -2.5},
    {ROLE_CENTRE_DEFENDER, -7.5, 0},
    {ROLE_DEFENSIVE_MIDFIELDER, -13.2, 0},
    {ROLE_LEFT_DEFENDER, -13.2, 1.95},
    {ROLE_RIGHT_DEFENDER, -13.2, -1.95},
};

class FormationAssignmentTest : public testing::Test
{
protected:
    // formation is built during member initialisation, before this body moves the ball; the ball
    // is read by the later update calls.
    FormationAssignmentTest() { world.ball = Vector3(5, 0, 0); }

    // Uniform numbers 2..11 each on the node of the greedy order above, so
    // the greedy rule hands agent n + 2 the n-th role of the list.
    void PlaceTeamOnNodes()
    {
        world.teammates.clear();
        for (int n = 0; n < 10; ++n) {
            const int unum = n + 2;
            // The own number is placed through myPos, because the teammate vector leaves it out
            // anyway.
            if (unum == world.myNumber)
                world.myPos = Vector3(kNodesBallAt5[n].x, kNodesBallAt5[n].y, 0);
            else
                world.AddTeammate(unum, kNodesBallAt5[n].x, kNodesBallAt5[n].y);
        }
    }

    Role MyRole() const { return formation->GetAgentRole(world.myNumber); }

    FakeFormationWorld world;
    std::unique_ptr<Formation> formation = std::make_unique<Formation>(world);
};

TEST(FormationStartTest, StartValues)
{
    FakeFormationWorld world;
    auto formation = std::make_unique<Formation>(world);
    for (int unum = 0; unum <= 11; ++unum) {
        EXPECT_EQ(formation->GetAgentRole(unum), ROLE_VANGUARD);
        EXPECT_EQ(formation->GetRawAgentRole(unum), ROLE_VANGUARD);
        const Vector3 pos = formation->GetFormationPos(unum);
        EXPECT_EQ(pos.x(), 0);
        EXPECT_EQ(pos.y(), 0);
        EXPECT_EQ(pos.z(), 0);
    }
    EXPECT_EQ(formation->GetFormationRowIncrement(), 2.5f);
    EXPECT_EQ(formation->GetFormationColIncrement(), 2.2f);
    EXPECT_EQ(formation->GetFormationType(), FT_NONE);
    EXPECT_EQ(formation->GetAgentCount(), 10);
    EXPECT_EQ(formation->GetRoleAssignmentStage(), 1);
    EXPECT_EQ(formation->GetAgentUnumByRole(ROLE_ATTACKER), 0);
    const int believed[]
        = {formation->GetAttackerUnum(),      formation->GetOffenMidfielderUnum(), formation->GetLeftAttackerUnum(),
           formation->GetRightAttackerUnum(), formation->GetLeftMidfielderUnum(),  formation->GetRightMidfielderUnum()};
    for (int unum : believed)
        EXPECT_EQ(unum, 0);
    // Numbers outside the team read as no role instead of reading past the table.
    EXPECT_EQ(formation->GetAgentRole(12), ROLE_NULL);
    EXPECT_EQ(formation->GetAgentRole(-1), ROLE_NULL);
}

TEST(FormationStartTest, FitsOnTheStack)
{
    // The large tables live on the heap, so a formation is cheap to put anywhere.
    EXPECT_LT(sizeof(Formation), 16u * 1024u);
    FakeFormationWorld world;
    Formation onStack(world);
    // 9 choose 4 is 126.
    EXPECT_EQ(onStack.GetCnk(9, 4), 126);
}

// Each agent standing on its node takes that node's role, and prints it.
TEST_F(FormationAssignmentTest, EveryAgentTakesTheRoleOfItsNode)
{
    const struct
    {
        int unum;
        Role role;
        const char* text;
    } cases[] = {
        {1, ROLE_GOALIE, "unum:1\trole is Goalie!\n"},
        {2, ROLE_ATTACKER, "unum:2\trole is Attacker!\n"},
        {3, ROLE_OFFENSIVE_MIDFIELDER, "unum:3\trole is Offensive Mid-fielder!\n"},
        {4, ROLE_LEFT_ATTACKER, "unum:4\trole is Left Attacker!\n"},
        {5, ROLE_RIGHT_ATTACKER, "unum:5\trole is Right Attacker!\n"},
        {6, ROLE_LEFT_SIDE_MIDFIELDER, "unum:6\trole is Left Side Mid-fielder!\n"},
        {7, ROLE_RIGHT_SIDE_MIDFIELDER, "unum:7\trole is Right Side Mid-fielder!\n"},
        {8, ROLE_CENTRE_DEFENDER, "unum:8\trole is Centre Defender!\n"},
        {9, ROLE_DEFENSIVE_MIDFIELDER, "unum:9\trole is Defensive Mid-fielder!\n"},
        {10, ROLE_LEFT_DEFENDER, "unum:10\trole is Left Defender!\n"},
        {11, ROLE_RIGHT_DEFENDER, "unum:11\trole is Right Defender!\n"},
    };
    // The formation is rebuilt for each number so roles from the previous case cannot carry over.
    for (const auto& c : cases) {
        world.myNumber = c.unum;
        PlaceTeamOnNodes();
        formation = std::make_unique<Formation>(world);
        formation->UpdateFormation();
        EXPECT_EQ(MyRole(), c.role) << "unum " << c.unum;
        testing::internal::CaptureStdout();
        formation->PrintMyRoleMsg();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("my ") + c.text);
        // The goalie is skipped because its formation position stays at the origin.
        if (c.unum > 1) {
            const Vector3 target = formation->GetFormationPos(c.unum);
            const Vector3 node = formation->GetFormationNodePos(c.role);
            EXPECT_NEAR(target.x(), node.x(), 1e-9);
            EXPECT_NEAR(target.y(), node.y(), 1e-9);
        }
    }
}

TEST_F(FormationAssignmentTest, PrintRoleMsgOfRolesWithoutDisplayText)
{
    // Before the first cycle every role is 0.
    testing::internal::CaptureStdout();
    // A role of 0 prints as NULL.
    formation->PrintRoleMsg(3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "unum:3\trole is NULL!\n");
}

TEST_F(FormationAssignmentTest, BelievedHoldersOfTheAttackingRoles)
{
    // Agent 9 stands on the defensive midfielder node, so the six attacking roles fall to
    // teammates 2 through 7.
    world.myNumber = 9;
    PlaceTeamOnNodes();
    formation->UpdateFormation();
    EXPECT_EQ(formation->GetAttackerUnum(), 2);
    EXPECT_EQ(formation->GetOffenMidfielderUnum(), 3);
    EXPECT_EQ(formation->GetLeftAttackerUnum(), 4);
    EXPECT_EQ(formation->GetRightAttackerUnum(), 5);
    EXPECT_EQ(formation->GetLeftMidfielderUnum(), 6);
    EXPECT_EQ(formation->GetRightMidfielderUnum(), 7);
    testing::internal::CaptureStdout();
    formation->PrintMyBelievedRoles();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "attacker: 2\noffensive mid-fielder: 3\nleft attacker: 4\nright attacker: 5\n"
              "left mid-fielder: 6\nright mid-fielder: 7\n");
}

TEST_F(FormationAssignmentTest, GoalieTakesNoPartInTheGreedyRule)
{
    world.myNumber = 1;
    PlaceTeamOnNodes();
    formation->UpdateFormation();
    EXPECT_EQ(MyRole(), ROLE_GOALIE);
    EXPECT_EQ(formation->GetAttackerUnum(), 0);
    EXPECT_EQ(formation->GetRightMidfielderUnum(), 0);
    EXPECT_EQ(formation->GetFormationPos(1).x(), 0);
    EXPECT_EQ(formation->GetFormationPos(1).y(), 0);
}

TEST_F(FormationAssignmentTest, AloneThisAgentAttacks)
{
    // Alone, the count is 1 and the target x 4.2 is the attacker node for a ball at 5.
    world.myPos = Vector3(-10, 5, 0);
    formation->UpdateFormation();
    EXPECT_EQ(MyRole(), ROLE_ATTACKER);
    EXPECT_EQ(formation->GetAgentCount(), 1);
    EXPECT_EQ(formation->GetAttackerUnum(), 5);
    EXPECT_EQ(formation->GetOffenMidfielderUnum(), 0);
    EXPECT_EQ(formation->GetLeftAttackerUnum(), 0);
    EXPECT_EQ(formation->GetRightAttackerUnum(), 0);
    EXPECT_EQ(formation->GetLeftMidfielderUnum(), 0);
    EXPECT_EQ(formation->GetRightMidfielderUnum(), 0);
    EXPECT_NEAR(formation->GetFormationPos(5).x(), 4.2, kTolerance);
}

TEST_F(FormationAssignmentTest, StaleTeammateRecordsTakeNoPart)
{
    world.AddTeammate(2, 4.9, 0);
    // The record is 5 s old at the current server time and is left out of the count.
    world.teammates.back().time = world.serverTime - 5.0f;
    world.myPos = Vector3(-10, 5, 0);
    formation->UpdateFormation();
    EXPECT_EQ(formation->GetAgentCount(), 1);
    EXPECT_EQ(MyRole(), ROLE_ATTACKER);
}

TEST_F(FormationAssignmentTest, RankedFirstByVisionThisAgentAttacks)
{
    // Teammate 2 is 0.5 m from the ball and this agent 4 m away, so the greedy rule makes 2 the
    // attacker. With the ball in view and vision rank 1, this agent takes the attacker role.
    world.AddTeammate(2, 4.5, 0);
    world.myPos = Vector3(1, 0, 0);
    formation->UpdateFormation();
    EXPECT_EQ(MyRole(), ROLE_OFFENSIVE_MIDFIELDER);
    EXPECT_EQ(formation->GetAttackerUnum(), 2);

    world.ballInView = true;
    world.visionRank = 1;
    formation->UpdateFormation();
    EXPECT_EQ(MyRole(), ROLE_ATTACKER);
    EXPECT_EQ(formation->GetAttackerUnum(), 5);
}

TEST_F(FormationAssignmentTest, FiveAgentsAndAStaleEntryAboveThem)
{
    // First ten agents, this one last in the table: right defender, without a final sort.
    world.myNumber = 11;
    PlaceTeamOnNodes();
    formation->UpdateFormation();
    EXPECT_EQ(MyRole(), ROLE_RIGHT_DEFENDER);
    // Number 11 sits at entry 10, the last of the table.
    EXPECT_EQ(formation->GetAgentPosEntry(10).unum, 11);

    // Then only five: this agent ends at entry 4; entry 10 still holds its number.
    world.teammates.clear();
    world.AddTeammate(2, 4.2, 0);
    world.AddTeammate(3, 2.8, 0);
    world.AddTeammate(4, 4.2, 2.5);
    world.AddTeammate(6, 2.0, 2.5);
    world.myPos = Vector3(4.2, -2.5, 0);
    formation->UpdateFormation();
    EXPECT_EQ(formation->GetAgentCount(), 5);
    // With five agents this one lands at entry 4, while entry 10 keeps the 11 from the earlier
    // cycle. Only five roles are filled, so the right midfielder reads 0.
    EXPECT_EQ(formation->GetAgentPosEntry(4).unum, 11);
    EXPECT_EQ(formation->GetAgentPosEntry(10).unum, 11);
    EXPECT_EQ(MyRole(), ROLE_RIGHT_ATTACKER);
    EXPECT_EQ(formation->GetRightAttackerUnum(), 11);
    EXPECT_EQ(formation->GetLeftMidfielderUnum(), 6);
    EXPECT_EQ(formation->GetRightMidfielderUnum(), 0);
}

TEST_F(FormationAssignmentTest, UnknownOwnNumberAssignsNothing)
{
    // Own number 0 leaves every role at its start value.
    world.myNumber = 0;
    world.AddTeammate(2, 4.2, 0);
    formation->UpdateFormation();
    for (int unum = 0; unum <= 11; ++unum)
        EXPECT_EQ(formation->GetAgentRole(unum), ROLE_VANGUARD);
    EXPECT_EQ(formation->GetAttackerUnum(), 0);
}

TEST_F(FormationAssignmentTest, AgentUnumByRoleFindsTheSmallestHolder)
{
    // Each update runs alone, so 5 then 3 are each given attacker; 5's entry remains, and the
    // lookup returns the smaller number. A role nobody holds gives 0.
    world.myNumber = 5;
    formation->UpdateFormation();
    world.myNumber = 3;
    formation->UpdateFormation();
    EXPECT_EQ(formation->GetAgentRole(5), ROLE_ATTACKER);
    EXPECT_EQ(formation->GetAgentUnumByRole(ROLE_ATTACKER), 3);
    EXPECT_EQ(formation->GetAgentUnumByRole(ROLE_LEFT_DEFENDER), 0);
}

struct MeasureCase
{
    const char* name;
    double ballX, ballY;
    double x, y;
    int unum;
    bool iHaveFallen;
    bool reportsFall;
    // Seconds between the sender's report and the current server time.
    float reportAge;
    double expected;
};

TEST_F(FormationAssignmentTest, ClosenessToBallMeasure)
{
    // Worked values: at (1, 0.5) the distance 1.118 plus 1.0 gives 2.118; directly behind at 1 m
    // gives 1.0. The fallen cases add 1.5 to the 2 m distance, except within 0.65 m or with a 1.5
    // s old report.
    const MeasureCase cases[] = {
        {"ahead of the ball and level with it", 0, 0, 1, 0.5, 3, false, false, 0, 2.118034},
        {"behind the ball", 0, 0, -1, 0, 3, false, false, 0, 1.0},
        {"fallen teammate 2 m behind", 0, 0, -2, 0, 3, false, true, 0.5f, 3.5},
        {"fallen teammate within 0.65 m", 0, 0, -0.6, 0, 3, false, true, 0.5f, 0.6},
        {"old fall report", 0, 0, -2, 0, 3, false, true, 1.5f, 2.0},
        {"this agent fallen", 0, 0, -2, 0, 5, true, false, 0, 3.5},
        {"between ball and their post", 14, 1, 14.8, 1.05, 3, false, false, 0,
         (std::hypot(1.0, 0.05) - 0.2) + std::hypot(0.8, 0.05)},
        {"ball between agent and own post", -14, -1, -12, -1, 3, false, false, 0,
         (std::hypot(3.0, 0.05) - std::hypot(1.0, 0.05)) + 2.0},
        {"behind the ball near own post", -14, -1, -14.5, -0.9, 3, false, false, 0, std::hypot(0.5, 0.1)},
    };
    for (const MeasureCase& c : cases) {
        world.ball = Vector3(c.ballX, c.ballY, 0);
        world.fallen = c.iHaveFallen;
        world.reports[c.unum].fallDown = c.reportsFall;
        world.reports[c.unum].saidTime = world.serverTime - c.reportAge;
        EXPECT_NEAR(formation->GetClosenessToBallMeasure(Vector3(c.x, c.y, 0), c.unum), c.expected, 1e-5) << c.name;
        // The report is reset so one case's fall flag or age cannot leak into the next.
        world.reports[c.unum] = FakeFormationWorld::Report();
    }
}

// The heard votes: six teammates name this agent left attacker.
class FormationVoteTest : public FormationAssignmentTest
{
protected:
    FormationVoteTest()
    {
        world.ball = Vector3(0, 0, 0);
        world.myPos = Vector3(-0.8, 2.5 + 0.8, 0); // 0.8 m from the left attacker's node (-0.8, 2.5)
    }

    // Writes role into reports[t].roles[myNumber] for voters senders from firstVoter up, skipping
    // this agent and stopping at 11. Vote(role, 2, 10) uses senders 10 and 11.
    void Vote(Role role, int voters, int firstVoter = 2)
    {
        for (int t = firstVoter; voters > 0 && t <= 11; ++t) {
            if (t == world.myNumber)
                continue;
            world.reports[t].roles[world.myNumber] = role;
            --voters;
        }
    }

    // The claimant reports holding left attacker from distanceFromNode to the left of the node
    // (-0.8, 2.5), with a report of the given age.
    void Claim(int unum, double distanceFromNode, double age = 0.2)
    {
        world.reports[unum].role = ROLE_LEFT_ATTACKER;
        world.reports[unum].saidTime = world.serverTime - age;
        world.reports[unum].agentPos = Vector3(-0.8 - distanceFromNode, 2.5, 0);
    }

    // The layout of the cycle and the vote, on a role the greedy rule did not give.
    void LayAndHear()
    {
        // Runs the layout and hearing steps without the greedy assignment, so the role stays
        // ROLE_VANGUARD unless hearing changes it.
        formation->UpdateFormationType();
        formation->UpdateFormationIncrement();
        formation->UpdateRectFormationNodePos();
        formation->EvaluateMyRoleByHearing();
    }
};

TEST_F(FormationVoteTest, SixVotesNearTheNodeOverruleTheGreedyRole)
{
    // Teammate 2 is nearer the ball, so the greedy rule gives this agent offensive midfielder.
    world.AddTeammate(2, -0.5, 0);
    formation->UpdateFormation();
    EXPECT_EQ(MyRole(), ROLE_OFFENSIVE_MIDFIELDER);

    Vote(ROLE_LEFT_ATTACKER, 6);
    formation->UpdateFormation();
    EXPECT_EQ(MyRole(), ROLE_LEFT_ATTACKER);
    EXPECT_NEAR(formation->GetFormationPos(5).y(), 2.5, kTolerance);
    EXPECT_EQ(formation->GetLeftAttackerUnum(), 0); // the believed numbers stay the greedy rule's
}

TEST_F(FormationVoteTest, TooFewVotesOrTooFarFromTheNode)
{
    // Five votes are one too few.
    Vote(ROLE_LEFT_ATTACKER, 5);
    LayAndHear();
    EXPECT_EQ(MyRole(), ROLE_VANGUARD);

    Vote(ROLE_LEFT_ATTACKER, 6);
    // Six votes but 1.0 m from the node, 0.2 m farther than the accepted 0.8 m, is also refused.
    world.myPos = Vector3(-0.8, 3.5, 0);
    LayAndHear();
    EXPECT_EQ(MyRole(), ROLE_VANGUARD);
}

TEST_F(FormationVoteTest, MajorityRoleIsTheCandidate)
{
    // Seven senders (2, 3, 4, 6, 7, 8, 9) vote right attacker and senders 10 and 11 vote left
    // attacker, so the candidate is right attacker with 7 votes.
    Vote(ROLE_RIGHT_ATTACKER, 7);
    Vote(ROLE_LEFT_ATTACKER, 2, 10);
    Role role = ROLE_NULL;
    int votes = 0;
    formation->GetMyRoleSaidByTeammates(role, votes);
    EXPECT_EQ(role, ROLE_RIGHT_ATTACKER);
    EXPECT_EQ(votes, 7);
}

TEST_F(FormationVoteTest, AttackerIgnoresVotes)
{
    Vote(ROLE_LEFT_ATTACKER, 9);
    formation->UpdateFormation(); // alone, so the attacker
    EXPECT_EQ(MyRole(), ROLE_ATTACKER);
}

TEST_F(FormationVoteTest, ClaimantNearerToTheNodeKeepsTheRole)
{
    const struct
    {
        const char* name;
        double claimantDistance;
        double age;
        bool fallen;
        Role expected;
    } cases[] = {
        {"claimant nearer", 0.3, 0.2, false, ROLE_VANGUARD},
        {"claimant farther", 0.9, 0.2, false, ROLE_LEFT_ATTACKER},
        {"claimant's report too old", 0.3, 1.5, false, ROLE_LEFT_ATTACKER},
        {"claimant fallen", 0.3, 0.2, true, ROLE_LEFT_ATTACKER},
    };
    for (const auto& c : cases) {
        // A fresh world and formation per case keep each claimant's report separate.
        world = FakeFormationWorld();
        world.myPos = Vector3(-0.8, 3.3, 0);
        formation = std::make_unique<Formation>(world);
        Vote(ROLE_LEFT_ATTACKER, 6);
        Claim(9, c.claimantDistance, c.age);
        world.reports[9].fallDown = c.fallen;
        LayAndHear();
        EXPECT_EQ(MyRole(), c.expected) << c.name;
    }
}

TEST_F(FormationVoteTest, ClaimantInViewIsPlacedByVision)
{
    Vote(ROLE_LEFT_ATTACKER, 6);
    Claim(9, 3.0);                   // its own report puts it far away
    world.AddTeammate(9, -0.8, 2.7); // but it is seen 0.2 m from the node
    world.seenTeammates.insert(9);
    LayAndHear();
    EXPECT_EQ(MyRole(), ROLE_VANGUARD);
    // The claimant is identified as sender 9.
    EXPECT_EQ(formation->GetTeammateUnumWhoSaidTakeRole(ROLE_LEFT_ATTACKER), 9);
}

} // namespace
