/*
 * Tests each piece parser on its own: it feeds a C string and reads back the decoded fields. Each
 * parse call is expected to return the number of characters it used, or -1 after writing one
 * report line to stderr. ParseCapturingErrors captures that line together with the result. The
 * cases cover the two signatures, time and ball decoding of text from the codec's own encoder, the
 * player state bits and role table, and how the attacking formation treats numbers outside 1 to
 * 11.
 */
#include <gtest/gtest.h>

#include "AttackingFormationMessageParser.h"
#include "AudioCodec.h"
#include "BallMessageParser.h"
#include "FormationMessageParser.h"
#include "GameTimeMessageParser.h"
#include "OnePlayerMessageParser.h"
#include "SignatureMessageParser.h"
#include <string>

namespace {

// One failing input: the parser to give it to and the exact stderr text expected.
struct ErrorCase
{
    const char* name;
    SayMessageParser* parser;
    std::string piece;
    std::string line;
};

// Captures stderr around one parse so that a test can check the report text and the returned count
// together.
std::string ParseCapturingErrors(SayMessageParser& parser, const std::string& piece, int& result)
{
    testing::internal::CaptureStderr();
    result = parser.parse(piece.c_str());
    return testing::internal::GetCapturedStderr();
}

std::string PosText(double x, double y)
{
    std::string text;
    AudioCodec::i().encodePosToStr3(Vector3(x, y, 0), text);
    return text;
}

// Both signatures must be single codec characters and must differ, because heard frames tell them
// apart by that one character.
TEST(SayMessageParserTest, SignaturesAreOneDistinctCharacterThatASayMayCarry)
{
    const std::string plain = SignatureMessageParser::getSignature();
    const std::string withMsg = SignatureMessageParser::getWithMsgSignature();
    ASSERT_EQ(plain.size(), 1u);
    ASSERT_EQ(withMsg.size(), 1u);
    EXPECT_NE(plain, withMsg);
    EXPECT_GE(AudioCodec::digitOfChar(plain[0]), 0);
    EXPECT_GE(AudioCodec::digitOfChar(withMsg[0]), 0);
    EXPECT_EQ(SignatureMessageParser::sheader(), plain[0]);
    EXPECT_EQ(SignatureMessageParser::slength(), 1u);
}

// The parser keeps the kind of the last signature it saw, so parsing the plain one clears the
// flag.
TEST(SayMessageParserTest, SignatureTellsWhetherAnOpponentIsCloseToTheBall)
{
    SignatureMessageParser parser;
    EXPECT_EQ(parser.parse(SignatureMessageParser::withMsgSignature.c_str()), 1);
    EXPECT_TRUE(parser.hasUsedSignatureWithMessage());
    EXPECT_EQ(parser.parse(SignatureMessageParser::signature.c_str()), 1);
    EXPECT_FALSE(parser.hasUsedSignatureWithMessage());
}

TEST(SayMessageParserTest, EveryFailureWritesItsOneLineAndAnswersMinusOne)
{
    SignatureMessageParser signature;
    GameTimeMessageParser gameTime;
    BallMessageParser ball;
    OnePlayerMessageParser player;
    FormationMessageParser formation;
    AttackingFormationMessageParser attacking;
    const std::string bad = std::string("X") == SignatureMessageParser::signature ? "Y" : "X";
    // Besides wrong lengths and characters off the grid, the last case shows that control bytes
    // are echoed as '?', which keeps each report on one line.
    const ErrorCase cases[] = {
        {"unknown signature", &signature, bad,
         "***ERROR*** SignatureMessageParser::parse() Failed to decode signature [" + bad + "]\n"},
        {"empty signature", &signature, "",
         "***ERROR***SignatureMessageParser::parse() Illegal signature message []\n"},
        {"long signature", &signature, "TT",
         "***ERROR***SignatureMessageParser::parse() Illegal signature message [TT]\n"},
        {"short time", &gameTime, "ab", "***ERROR*** GameTimeMessageParser::parse() Illegal game time message [ab]\n"},
        {"short ball", &ball, "ab", "***ERROR*** BallMessageParser::parse() Illegal ball message [ab]\n"},
        {"ball off the grid", &ball, "~~~", "***ERROR*** BallMessageParser::parse() Failed to decode ball [~~~]\n"},
        {"short player", &player, "1fc!!", "OnePlayerMessageParser::parse() Illegal message [1fc!!] len = 5\n"},
        {"player off the grid", &player, "1fc~~~x", "OnePlayerMessageParser::parse() Failed to parse [~~~x]\n"},
        {"short formation", &formation, "123", "FormationMessageParser::parse() Illegal message [123] len = 3\n"},
        {"short attacking formation", &attacking, "12345",
         "AttackingFormationMessageParser::parse() Illegal message [12345] len = 5\n"},
        {"control bytes are not echoed", &ball, "\n\x1b",
         "***ERROR*** BallMessageParser::parse() Illegal ball message [??]\n"},
    };
    // Every failure must answer -1 as well as write its line.
    for (const ErrorCase& c : cases) {
        int result = 0;
        EXPECT_EQ(ParseCapturingErrors(*c.parser, c.piece, result), c.line) << c.name;
        EXPECT_EQ(result, -1) << c.name;
    }
}

TEST(SayMessageParserTest, TimeAndBallDecodeWhatTheCodecEncoded)
{
    GameTimeMessageParser gameTime;
    // Time and ball each use three characters, and the ball parser ignores whatever follows them.
    EXPECT_EQ(gameTime.parse(AudioCodec::i().encodeTimeToStr3(123.46, 1e9).c_str()), 3);
    EXPECT_NEAR(gameTime.getGameTime(), 123.46, 1e-6);

    BallMessageParser ball;
    EXPECT_EQ(ball.parse((PosText(-3.2, 4.75) + "more").c_str()), 3);
    EXPECT_NEAR(ball.getBallPos().x(), -3.2, 1e-9);
    EXPECT_NEAR(ball.getBallPos().y(), 4.75, 1e-9);
}

// 'f' sets all four bits, '6' is 4+2 (right side), 'd' is 8+4+1, and 'z', which is not a hex
// digit, reads as no bits at all.
TEST(SayMessageParserTest, PlayerStateBitsAndRoles)
{
    struct Case
    {
        char state;
        TTeamIndex side;
        bool fallDown, seesBall, trusted;
    };
    const Case states[] = {
        {'0', TI_RIGHT, false, false, false}, {'f', TI_LEFT, true, true, true},     {'6', TI_RIGHT, true, true, false},
        {'d', TI_LEFT, false, true, true},    {'z', TI_RIGHT, false, false, false},
    };
    OnePlayerMessageParser player;
    for (const Case& c : states) {
        // Unum, state, role, then three position characters. The trailing 'x' is not consumed, so
        // parse returns 6.
        const std::string piece = std::string("5") + c.state + "1" + PosText(1, 2) + "x";
        EXPECT_EQ(player.parse(piece.c_str()), 6) << c.state;
        EXPECT_EQ(player.getUnum(), 5);
        EXPECT_EQ(player.getSide(), c.side) << c.state;
        EXPECT_EQ(player.isFallDown(), c.fallDown) << c.state;
        EXPECT_EQ(player.canSeeBall(), c.seesBall) << c.state;
        EXPECT_EQ(player.formationCanBeTrusted(), c.trusted) << c.state;
        EXPECT_NEAR(player.getPos().x(), 1.0, 1e-9);
        EXPECT_NEAR(player.getPos().y(), 2.0, 1e-9);
    }
    // Role characters from '1' to 'b' map to roles, while '0', 'c', 'f' and a non-digit give
    // ROLE_NULL.
    const std::pair<char, Role> roles[]
        = {{'0', ROLE_NULL}, {'1', ROLE_GOALIE}, {'2', ROLE_ATTACKER}, {'b', ROLE_DEFENSIVE_MIDFIELDER},
           {'c', ROLE_NULL}, {'f', ROLE_NULL},   {'#', ROLE_NULL}};
    for (const auto& r : roles) {
        player.getPlayerRole(r.first);
        EXPECT_EQ(player.getRole(), r.second) << r.first;
    }
}

// Fields are written as the parse goes, so a bad position still leaves number 7 and the role from
// '2' set, while the position keeps its default of 0.
TEST(SayMessageParserTest, FailedPlayerParseKeepsWhatItWroteBeforeTheFailure)
{
    OnePlayerMessageParser player;
    int result = 0;
    ParseCapturingErrors(player, "7f2~~~", result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(player.getUnum(), 7);
    EXPECT_EQ(player.getRole(), ROLE_ATTACKER);
    EXPECT_EQ(player.getPos().x(), 0.0);
}

TEST(SayMessageParserTest, AttackingFormationKeepsOnlyUniformNumbers)
{
    AttackingFormationMessageParser attacking;
    // Each of the six characters is one role's number: 9 and 'b' (11) stay, 0 stays nobody, and 12
    // from 'c' or a character outside the digits becomes 0.
    EXPECT_EQ(attacking.parse("9b0c~z"), 6);
    EXPECT_EQ(attacking.getAttackerUnum(), 9);
    EXPECT_EQ(attacking.getOffenMidfielderUnum(), 11);
    EXPECT_EQ(attacking.getLeftAttackerUnum(), 0);
    EXPECT_EQ(attacking.getRightAttackerUnum(), 0);  // 12 is nobody
    EXPECT_EQ(attacking.getLeftMidfielderUnum(), 0); // outside the digits
    EXPECT_EQ(attacking.getRightMidfielderUnum(), 0);
    int negative = -3;
    // AssertUnum changes its argument in place: a negative number becomes 0.
    AttackingFormationMessageParser::AssertUnum(negative);
    EXPECT_EQ(negative, 0);
}

TEST(SayMessageParserTest, FormationPieceKeepsItsWholeText)
{
    FormationMessageParser formation;
    // Keeps the text as given, here eleven characters, and returns 10.
    EXPECT_EQ(formation.parse("0123456789a"), 10);
    EXPECT_EQ(formation.getFormationCode(), "0123456789a");
}

} // namespace
