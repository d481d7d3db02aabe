/*
 * Checks how Formation adopts a role code that teammates agree on. The fixture lays the nodes with
 * the ball at (5, 0, 0). Speak fills a teammate's report in FakeFormationWorld with a code and two
 * roles, and UpdateFormationByVotingSystem is then called to see whether roles and node positions
 * change. A last test checks that QuickSort orders code records by their text and moves each
 * record whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FakeFormationWorld.h"
#include "Formation.h"

namespace {

// Ten characters long. The short-code case shows that a nine-character code is not counted.
const char* const kTheirCode = "123456789a";

class FormationCodeVoteTest : public testing::Test
{
protected:
    FormationCodeVoteTest()
    {
        world.ball = Vector3(5, 0, 0);
        formation->UpdateFormation(); // lays the nodes; this agent (5) attacks alone
    }

    // A fresh, standing, believable teammate whose code gives 2 the attack,
    // 3 the offensive mid-field and leaves everyone else without a role.
    void Speak(int teammate, const char* code = kTheirCode)
    {
        FakeFormationWorld::Report& report = world.reports[teammate];
        // 0.3 s before the server time counts as fresh. The old-frame case moves it 1.5 s further
        // back, to 1.8 s, and that voter then no longer counts.
        report.saidTime = world.serverTime - 0.3;
        report.formationCode = code;
        report.roles[2] = ROLE_ATTACKER;
        report.roles[3] = ROLE_OFFENSIVE_MIDFIELDER;
    }

    FakeFormationWorld world;
    std::unique_ptr<Formation> formation = std::make_unique<Formation>(world);
};

TEST_F(FormationCodeVoteTest, ThreeEqualCodesAreAdopted)
{
    Speak(2);
    Speak(3);
    Speak(4);
    formation->UpdateFormationByVotingSystem();
    EXPECT_EQ(formation->GetAgentRole(2), ROLE_ATTACKER);
    EXPECT_EQ(formation->GetAgentRole(3), ROLE_OFFENSIVE_MIDFIELDER);
    EXPECT_EQ(formation->GetAgentRole(5), ROLE_NULL); // this agent's own entry too
    EXPECT_NEAR(formation->GetFormationPos(2).x(), 4.2, 1e-4);
    EXPECT_NEAR(formation->GetFormationPos(3).x(), 2.8, 1e-4);
    EXPECT_EQ(formation->GetFormationPos(5).x(), 0); // no node for no role
    EXPECT_EQ(formation->GetRoleUnum(ROLE_ATTACKER), 2);
    EXPECT_EQ(formation->GetRoleUnum(ROLE_OFFENSIVE_MIDFIELDER), 3);
}

TEST_F(FormationCodeVoteTest, VotersThatDoNotCountChangeNothing)
{
    // Each case spoils the third voter's report in one way. With only two good voters left, the
    // vote must keep the roles from UpdateFormation: agent 2 as vanguard and this agent as
    // attacker.
    const struct
    {
        const char* name;
        void (*spoil)(FakeFormationWorld::Report&);
    } cases[] = {
        {"only two voters", [](FakeFormationWorld::Report& r) { r = FakeFormationWorld::Report(); }},
        {"fallen", [](FakeFormationWorld::Report& r) { r.fallDown = true; }},
        {"not believable", [](FakeFormationWorld::Report& r) { r.believable = false; }},
        {"old frame", [](FakeFormationWorld::Report& r) { r.saidTime -= 1.5; }},
        {"short code", [](FakeFormationWorld::Report& r) { r.formationCode = "123456789"; }},
    };
    for (const auto& c : cases) {
        world.reports[2] = FakeFormationWorld::Report();
        Speak(2);
        Speak(3);
        Speak(4);
        c.spoil(world.reports[4]);
        formation->UpdateFormationByVotingSystem();
        EXPECT_EQ(formation->GetAgentRole(2), ROLE_VANGUARD) << c.name;
        EXPECT_EQ(formation->GetAgentRole(5), ROLE_ATTACKER) << c.name;
    }
}

TEST_F(FormationCodeVoteTest, OwnCodeWinningChangesNothing)
{
    // This agent (5) attacks and the others read role 0, coded as 12.
    Speak(2, "ccc1cccccc");
    Speak(3, "ccc1cccccc");
    Speak(4, "ccc1cccccc");
    formation->UpdateFormationByVotingSystem();
    EXPECT_EQ(formation->GetAgentRole(2), ROLE_VANGUARD);
    EXPECT_EQ(formation->GetAgentRole(5), ROLE_ATTACKER);
}

TEST_F(FormationCodeVoteTest, QuickSortOrdersCodesAndKeepsTheirNumbers)
{
    // Duplicates and empty strings are included, so ties and the shortest key get ordered too.
    const char* codes[] = {"b", "", "a", "c", "a", "", "ba", "b", "a1", "0", "z"};
    // Slot 0 is unused. Entries 1 to 11 are filled, and QuickSort gets those inclusive bounds.
    Formation::FormationCode table[12];
    for (int i = 1; i <= 11; ++i) {
        table[i].unum = i;
        table[i].code = codes[i - 1];
    }
    formation->QuickSort(table, 1, 11);
    std::vector<std::string> expected(std::begin(codes), std::end(codes));
    std::sort(expected.begin(), expected.end());
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(table[i].code, expected[i - 1]) << i;
        // The code is looked up again through the stored unum, which shows that each code and its
        // number moved together.
        EXPECT_EQ(table[i].code, codes[table[i].unum - 1]) << "record moved whole";
    }
}

} // namespace
