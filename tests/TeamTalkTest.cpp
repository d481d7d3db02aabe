/*
 * Checks the player's team speech against the world model's clock, role and decision. The fixture
 * makes the player number 1, which fixes its speaking turn. SaySomething gives an empty string
 * outside that turn and a framed message in it. During a standing set play, Think adds that
 * message as the last joint-command piece. SaySomeLogicalMsg is checked against the world model's
 * own encoding of role and fall words.
 */
#include "BehaviorFixture.h"

#include <vector>

class TeamTalk : public BehaviorFixture
{
protected:
    void SetUp() override
    {
        BehaviorFixture::SetUp();
        // The number picks the player's time slot, so every time set below is read against number
        // 1's turn.
        Access::MyNumber(wm) = 1;
    }
};

TEST_F(TeamTalk, SpeaksTheTeamFrameOnlyInItsTurn)
{
    Access::CurrentServerTime(wm) = 10.30f; // number 1 speaks at the start of each half second
    EXPECT_EQ(b->SaySomething(), "");

    Access::CurrentServerTime(wm) = 10.0f;
    const std::string said = b->SaySomething();
    // Only the length is fixed: exactly 20 characters sit between "(say " and the closing
    // parenthesis.
    ASSERT_EQ(said.size(), std::string("(say )").size() + 20) << said;
    EXPECT_EQ(said.rfind("(say ", 0), 0u);
    EXPECT_EQ(said.back(), ')');
}

TEST_F(TeamTalk, StandingSetPlayEndsWithTheSayPieceInTheTurn)
{
    StayIn(PM_BEFORE_KICK_OFF);
    b->needBeam = false;
    Access::CurrentServerTime(wm) = 10.0f;
    const std::vector<JointCommandPiece> pieces = SplitJointCommands(b->Think());
    // No beam is wanted, so the say piece is appended after the other pieces, making 23 in all.
    ASSERT_EQ(pieces.size(), 23u);
    EXPECT_EQ(pieces.back().name, "say");
    EXPECT_EQ(pieces.back().value.size(), 20u);
}

TEST_F(TeamTalk, OlderLogicalMessageCarriesRoleAndFallState)
{
    struct Case
    {
        Role role;
        DecisionMotion decision;
        const char* words;
    };
    const Case cases[] = {
        {ROLE_ATTACKER, DM_FALLING, "MAYYY"},
        {ROLE_OFFENSIVE_MIDFIELDER, DM_ROLE_ACTION, "NYY"},
        {ROLE_NULL, DM_STAND_UP, "nlYYY"},
    };
    for (const Case& c : cases) {
        b->myRole = c.role;
        b->decision = c.decision;
        // The expected text comes from the world model's own encapsulation, so only the chosen
        // words are under test here, not the encoding.
        EXPECT_EQ(b->SaySomeLogicalMsg(), wm.GetEncapsulatedLogicalWords(c.words)) << c.words;
    }
}
