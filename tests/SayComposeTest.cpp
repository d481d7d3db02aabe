/*
 * Checks how the agent builds its say frame from pieces (signature, game time, ball, one player,
 * formation, attacking formation) and seals it with an XOR check character. It also checks when
 * each uniform number may speak. Piece tests call toStr directly. It appends to a string and
 * refuses, leaving the string unchanged, when the piece has no room or its data is illegal. Frame
 * tests use SayFixture's Become to set number, side, time and optionally a see message. They edit
 * the world model's coordinates and then call GenerateSayMsg, GetSayMsg or ParseHeardMsg on the
 * fixture's say object. Turn tests set number and clock directly and ask ComesMySayTurn.
 */
#include "SayFixture.h"

#include <cmath>
#include <functional>
#include <limits>

#include "AttackingFormationMessage.h"
#include "BallMessage.h"
#include "FakeFormationWorld.h"
#include "Formation.h"
#include "FormationMessage.h"
#include "GameTimeMessage.h"
#include "OnePlayerMessage.h"
#include "SignatureMessage.h"
#include "SignatureMessageParser.h"

namespace {

const char* const kCompose = "communication/saycompose";
const char* const kSay = "communication/say";

// A character can travel in a say only if AudioCodec gives it a digit.
bool TravelsInSay(char c) { return AudioCodec::digitOfChar(c) >= 0; }

// Redirects stderr only while action runs and returns what it wrote, so tests can require an exact
// report line or none.
std::string CaptureStderrOf(const std::function<void()>& action)
{
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

using SayComposeTest = SayFixture;

TEST_F(SayComposeTest, PiecesAnswerTheirParsersHeaderAndLength)
{
    SignatureMessage signature;
    GameTimeMessage gameTime;
    BallMessage ball;
    OnePlayerMessage player;
    FormationMessage formation;
    AttackingFormationMessage attacking;
    const SayMessage* pieces[] = {&signature, &gameTime, &ball, &player, &formation, &attacking};
    const char headers[] = {SignatureMessageParser::signature[0], 't', 'b', 'P', 'f', 'a'};
    const std::size_t lengths[] = {1, 3, 3, 6, 10, 6};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pieces[i]->header(), headers[i]) << i;
        EXPECT_EQ(pieces[i]->length(), lengths[i]) << i;
    }
    // The frame limit of 20 is signature, time, ball, player, attacking formation and check
    // character. The 10-character formation piece is not part of it.
    EXPECT_EQ(1u + 3 + 3 + 6 + 6 + 1, static_cast<std::size_t>(wm.GetPlayerSayMsgMaxSize()));
    // 88 · 88 · 88 · 0.02 = 13629.44.
    EXPECT_DOUBLE_EQ(GameTimeMessage::M_maxGameTime, 88.0 * 88 * 88 * 0.02);
}

TEST_F(SayComposeTest, APieceThatNoLongerFitsAppendsNothing)
{
    AttackingFormationMessage attacking;
    std::string fifteen(15, 'x');
    // 15 + 6 would exceed 20, so the piece refuses and the string keeps its 15 characters. 14 + 6
    // fits exactly.
    EXPECT_FALSE(attacking.toStr(fifteen));
    EXPECT_EQ(fifteen, std::string(15, 'x'));
    std::string fourteen(14, 'x');
    EXPECT_TRUE(attacking.toStr(fourteen));
    EXPECT_EQ(fourteen.size(), 20u);

    SignatureMessage signature;
    std::string full(20, 'x');
    // A signature that does not fit fails silently, with no stderr line.
    EXPECT_EQ(CaptureStderrOf([&] { EXPECT_FALSE(signature.toStr(full)); }), "");
    EXPECT_EQ(full.size(), 20u);
}

TEST_F(SayComposeTest, SignatureTellsAboutAnOpponentCloseToTheBall)
{
    SignatureMessage signature;
    std::string msg;
    ASSERT_TRUE(signature.toStr(msg));
    signature.enableMsgSignature(true);
    // toStr appends, so msg holds the plain signature followed by the one with the flag on.
    ASSERT_TRUE(signature.toStr(msg));
    EXPECT_EQ(msg, SignatureMessageParser::signature + SignatureMessageParser::withMsgSignature);
}

TEST_F(SayComposeTest, GameTimeCarriesTheServerTime)
{
    Become(3, "left", 123.46);
    GameTimeMessage gameTime;
    std::string msg = "x";
    ASSERT_TRUE(gameTime.toStr(msg));
    ASSERT_EQ(msg.size(), 4u);
    // The time goes into three characters after the existing "x" and decodes back within 1e-6.
    EXPECT_NEAR(AudioCodec::i().decodeStr3ToTime(msg[1], msg[2], msg[3]), 123.46, 1e-6);
}

TEST_F(SayComposeTest, PlayerPieceStateAndRoleCharacters)
{
    struct Case
    {
        bool fallDown, seesBall;
        TTeamIndex side;
        Role role;
        char state, roleChar;
    };
    const Case cases[] = {
        {true, true, TI_RIGHT, ROLE_GOALIE, '6', '1'},               // trust bit clear when fallen
        {false, true, TI_LEFT, ROLE_DEFENSIVE_MIDFIELDER, 'd', 'b'}, // 8 + 4 + 1
        {false, false, TI_NONE, ROLE_NULL, '8', 'c'},                // no side bit without a side
        {false, false, TI_RIGHT, ROLE_VANGUARD, '8', 'c'},
        {false, false, TI_RIGHT, ROLE_LINEBACKER, '8', 'c'},
        {false, false, TI_RIGHT, ROLE_ATTACKER, '8', '2'},
    };
    for (const Case& c : cases) {
        OnePlayerMessage player;
        player.setUnum(11);
        player.setPos(Vector3(-14.5, 9.95, 0.4));
        player.setSide(c.side);
        player.setRole(c.role);
        player.setFallDown(c.fallDown);
        player.setCanSeeBall(c.seesBall);
        player.setTrustness(!c.fallDown);
        std::string msg;
        ASSERT_TRUE(player.toStr(msg));
        // The piece is six characters: the number 11 as hex digit b, state, role and a
        // three-character position.
        EXPECT_EQ(msg, std::string("b") + c.state + c.roleChar + Pos3(-14.5, 9.95)) << c.role;
    }
}

TEST_F(SayComposeTest, PieceFailuresWriteTheirLine)
{
    // Numbers outside 1 to 11 are refused with one report line naming the number, and msg stays
    // empty.
    for (int unum : {0, 12, -1}) {
        OnePlayerMessage player;
        player.setUnum(unum);
        std::string msg;
        bool result = true;
        const std::string line = CaptureStderrOf([&] { result = player.toStr(msg); });
        EXPECT_FALSE(result);
        EXPECT_EQ(msg, "");
        EXPECT_TRUE(
            IsReportLine(line, kCompose, " ***ERROR*** OnePlayerMessage. illegal unum = " + std::to_string(unum)));
    }

    OnePlayerMessage player;
    player.setUnum(4);
    // A NaN position and, below, an infinite ball coordinate are refused the same way.
    player.setPos(Vector3(std::nan(""), 0, 0));
    std::string msg;
    EXPECT_TRUE(IsReportLine(CaptureStderrOf([&] { EXPECT_FALSE(player.toStr(msg)); }), kCompose,
                             " ***ERROR*** OnePlayerMessage. "));

    BallMessage ball;
    ball.setBallPos(Vector3(0, std::numeric_limits<double>::infinity(), 0));
    msg.clear();
    EXPECT_TRUE(
        IsReportLine(CaptureStderrOf([&] { EXPECT_FALSE(ball.toStr(msg)); }), kCompose, " ***ERROR*** BallMessage. "));
    EXPECT_EQ(msg, "");
}

TEST_F(SayComposeTest, FormationPiecesSendNoAgentForRolesNobodyHolds)
{
    // A formation that has not assigned anything yet.
    AttackingFormationMessage attacking;
    std::string msg;
    ASSERT_TRUE(attacking.toStr(msg));
    // With no roles assigned, each of the six slots holds the character for number 0. The
    // formation piece fills its ten slots with hex digit 12.
    EXPECT_EQ(msg, std::string(6, AudioCodec::unum2hex(0)));

    FormationMessage formation;
    msg.clear();
    ASSERT_TRUE(formation.toStr(msg));
    EXPECT_EQ(msg, std::string(10, AudioCodec::getHexChar(12)));
}

TEST_F(SayComposeTest, CheckCharacterTable)
{
    // 0x61 ^ 0x62 ^ 0x63 = 0x60.
    EXPECT_EQ(say.XOR("abc"), 0x60);
    struct Case
    {
        unsigned in, out;
    };
    // RoundCheck maps parentheses, quotes, ';', '\', space and control bytes to '!', and 0x7F and
    // above to '~'. Other printable bytes pass unchanged.
    const Case cases[]
        = {{0x60, '`'}, {0x28, '!'}, {0x29, '!'}, {0x27, '!'}, {0x22, '!'}, {0x3B, '!'},  {0x5C, '!'},  {0x20, '!'},
           {0x00, '!'}, {0x1F, '!'}, {0x7F, '~'}, {0x80, '~'}, {0xFF, '~'}, {0x41, 0x41}, {0x21, 0x21}, {0x7E, 0x7E}};
    for (const Case& c : cases) {
        unsigned char x = static_cast<unsigned char>(c.in);
        say.RoundCheck(x);
        EXPECT_EQ(x, c.out) << std::hex << c.in;
    }
    // All 256 byte values come out as a character that travels in a say.
    for (int byte = 0; byte < 256; ++byte) {
        unsigned char x = static_cast<unsigned char>(byte);
        say.RoundCheck(x);
        EXPECT_TRUE(TravelsInSay(static_cast<char>(x))) << byte;
    }
}

TEST_F(SayComposeTest, CheckCharacterIsAddedAndCheckedOnlyWhereItFits)
{
    std::string abc = "abc";
    ASSERT_TRUE(say.AddXORCode(abc));
    // The check for "abc" is 0x60, which RoundCheck leaves as '`'.
    EXPECT_EQ(abc, "abc`");
    EXPECT_TRUE(say.XORCheck(abc));
    EXPECT_FALSE(say.XORCheck("abca"));
    EXPECT_FALSE(say.XORCheck("ab"));

    std::string one = "a";
    // A single character and a full 20-character string both get no check character and stay
    // unchanged.
    EXPECT_FALSE(say.AddXORCode(one));
    EXPECT_EQ(one, "a");
    std::string twenty(20, 'a');
    EXPECT_FALSE(say.AddXORCode(twenty));
    EXPECT_EQ(twenty, std::string(20, 'a'));
}

TEST_F(SayComposeTest, FrameCarriesThisAgentsWorldModel)
{
    Become(7, "left", 61.24, "(See (B (pol 2.0 0 -10)))");
    ASSERT_TRUE(wm.CanSeeTheBall());
    WorldModelTestAccess::MyCoordinate(wm) = Vector3(-3.3, 2.15, 0.5);
    WorldModelTestAccess::BallCoordinate(wm) = Vector3(-1.42, 2.6, 0.04);
    std::string frame;
    ASSERT_TRUE(say.GenerateSayMsg(frame));
    // Layout: 0 signature, 1-3 time, 4-6 ball, 7-12 this player (number, state, role, position),
    // 13-18 attacking roles, 19 check character.
    ASSERT_EQ(frame.size(), 20u);
    for (char c : frame)
        EXPECT_TRUE(TravelsInSay(c)) << frame;
    EXPECT_TRUE(say.XORCheck(frame));
    EXPECT_EQ(frame[0], SignatureMessageParser::signature[0]); // no opponent in view
    EXPECT_EQ(frame.substr(1, 3), Time3(61.24));
    EXPECT_EQ(frame.substr(4, 3), Pos3(-1.42, 2.6));
    // number 7, trusted + sees the ball + left, no formation role yet
    EXPECT_EQ(frame.substr(7, 3), "7dc");
    EXPECT_EQ(frame.substr(10, 3), Pos3(-3.3, 2.15));
    EXPECT_EQ(frame.substr(13, 6), "000000");

    wm.EnableFallDown(true);
    frame.clear();
    ASSERT_TRUE(say.GenerateSayMsg(frame));
    // Index 8 is the state character, which changes with the fall.
    EXPECT_EQ(frame[8], '7'); // fallen: no trust, sees the ball, left
}

// A right-side player in its own half, an opponent's feet 0.2 beside the ball:
// every character of its frame, and what a teammate keeps of it.
TEST_F(SayComposeTest, RightSideFrameWithAnOpponentAtTheBall)
{
    Become(4, "right", 30.5,
           "(See (B (pol 2.0 0 -10)) (P (team Beta) (id 3) (lfoot (pol 2.0 6 -10)) (rfoot (pol 2.0 5 -10))))");
    ASSERT_TRUE(wm.CanSeeTheBall());
    ASSERT_EQ(wm.GetMyTeamIndex(), TI_RIGHT);
    ASSERT_TRUE(wm.IsThereAnyOpponentCloseToBall(1.0f));
    WorldModelTestAccess::MyCoordinate(wm) = Vector3(-8.45, -3.1, 0.5);
    WorldModelTestAccess::BallCoordinate(wm) = Vector3(-6.2, -4.75, 0.04);
    std::string frame;
    ASSERT_TRUE(say.GenerateSayMsg(frame));
    ASSERT_EQ(frame.size(), 20u);
    EXPECT_EQ(frame[0], SignatureMessageParser::withMsgSignature[0]);
    EXPECT_EQ(frame.substr(1, 3), Time3(30.5));
    EXPECT_EQ(frame.substr(4, 3), Pos3(-6.2, -4.75));
    // number 4, trusted + sees the ball, no side bit on the right
    EXPECT_EQ(frame.substr(7, 2), "4c");
    EXPECT_EQ(frame.substr(10, 3), Pos3(-8.45, -3.1));
    EXPECT_TRUE(say.XORCheck(frame));

    // Parsing the frame back stores what it carries under sender number 4.
    say.ParseHeardMsg(frame);
    EXPECT_EQ(say.GetAgentUnum(4), 4);
    EXPECT_TRUE(say.ThereIsOpponentCloseToBall(4));
    EXPECT_TRUE(say.AgentCanSeeBall(4));
    EXPECT_NEAR(say.GetAgentPos(4).x(), -8.45, 1e-9);
    EXPECT_NEAR(say.GetAgentPos(4).y(), -3.1, 1e-9);
    EXPECT_NEAR(say.GetBallPosFromAgent(4).x(), -6.2, 1e-9);
    EXPECT_NEAR(say.GetBallPosFromAgent(4).y(), -4.75, 1e-9);
}

// The team on the nodes of play on with the ball at (5, 0): agents 2 to 7 take
// the six attacking roles one each, and the frame names them in its order.
TEST_F(SayComposeTest, FrameNamesTheHoldersOfTheAttackingRolesInOrder)
{
    FakeFormationWorld world;
    world.ball = Vector3(5, 0, 0);
    world.myNumber = 9;
    const double nodes[10][2] = {{4.2, 0},    {2.8, 0},  {4.2, 2.5}, {4.2, -2.5},   {2.0, 2.5},
                                 {2.0, -2.5}, {-7.5, 0}, {-13.2, 0}, {-13.2, 1.95}, {-13.2, -1.95}};
    // Node n goes to number n + 2. Number 9's node becomes the agent's own position instead of a
    // teammate.
    for (int n = 0; n < 10; ++n) {
        if (n + 2 == world.myNumber)
            world.myPos = Vector3(nodes[n][0], nodes[n][1], 0);
        else
            world.AddTeammate(n + 2, nodes[n][0], nodes[n][1]);
    }
    Formation formation(world);
    formation.UpdateFormation();
    // Copies the computed formation into the fixture's mFormation, which the frame reads.
    mFormation = formation; // in the place of the agent's own
    ASSERT_EQ(mFormation.GetLeftAttackerUnum(), 4);
    ASSERT_EQ(mFormation.GetRightAttackerUnum(), 5);

    Become(9, "left", 8.0);
    std::string frame;
    ASSERT_TRUE(say.GenerateSayMsg(frame));
    ASSERT_EQ(frame.size(), 20u);
    EXPECT_EQ(frame.substr(13, 6), "234567"); // attacker, offensive, left, right, left side, right side
}

TEST_F(SayComposeTest, CompositionWithoutAUniformNumberFailsWithBothLines)
{
    Become(0, "left", 5.0);
    std::string frame;
    bool result = true;
    const std::string lines = CaptureStderrOf([&] { result = say.GenerateSayMsg(frame); });
    EXPECT_FALSE(result);
    // The first report line comes from the player piece and the second from the frame builder.
    const std::string first = lines.substr(0, lines.find('\n') + 1);
    EXPECT_TRUE(IsReportLine(first, kCompose, " ***ERROR*** OnePlayerMessage. illegal unum = 0"));
    EXPECT_TRUE(IsReportLine(lines.substr(first.size()), kSay, " ***ERROR*** GeneratePlayerMessage. "));
    // Nor is it ever this agent's turn before the server gave it a number.
    std::string turn;
    EXPECT_FALSE(say.GetSayMsg(turn));
    EXPECT_EQ(turn, "");
}

// Who speaks at each hundredth of a second: uniform number -> ranges of d.
bool SpeaksAt(int unum, int d)
{
    // Row u holds two inclusive ranges of hundredths for number u, e.g. number 1 speaks at 0-3 and
    // 44-46. Only rows 1 to 11 are queried.
    static const int ranges[12][4]
        = {{0, 0, 0, 0},     {0, 3, 44, 46},   {3, 6, 47, 50},   {7, 11, 51, 54},  {11, 15, 55, 59}, {15, 19, 60, 63},
           {19, 23, 63, 66}, {23, 27, 67, 71}, {27, 31, 72, 75}, {31, 35, 75, 79}, {35, 39, 79, 82}, {39, 42, 83, 87}};
    const int* r = ranges[unum];
    return (d >= r[0] && d <= r[1]) || (d >= r[2] && d <= r[3]);
}

class SpeakingTurn : public SayFixture
{
protected:
    // Sets number and clock directly: over a thousand cycles would be slow through the parser.
    bool TurnOf(int unum, double time)
    {
        WorldModelTestAccess::MyNumber(wm) = unum;
        // The clock is stored as float, so the large seconds below also test that the hundredths
        // survive the conversion.
        WorldModelTestAccess::CurrentServerTime(wm) = static_cast<float>(time);
        return say.ComesMySayTurn();
    }
};

TEST_F(SpeakingTurn, EveryHundredthOfASecondMatchesTheTurnTable)
{
    for (double second : {12.0, 599.0, 9998.0, 10000.0, 20000.0})
        for (int d = 0; d < 100; ++d)
            for (int unum = 1; unum <= 11; ++unum)
                EXPECT_EQ(TurnOf(unum, second + d / 100.0), SpeaksAt(unum, d))
                    << "unum " << unum << " at " << second << " + 0." << d;
}

TEST_F(SpeakingTurn, OneSpeakerPerCycleTwiceASecond)
{
    // Fifty 0.02-second cycles span one second. Cycles 0 to 43 each have exactly one speaker and
    // 44 to 49 none, which gives every number four turns.
    for (int cycle = 0; cycle < 50; ++cycle) {
        int speakers = 0;
        for (int unum = 1; unum <= 11; ++unum)
            speakers += TurnOf(unum, 42.0 + cycle * 0.02) ? 1 : 0;
        EXPECT_EQ(speakers, cycle < 44 ? 1 : 0) << "cycle " << cycle;
    }
    for (int unum = 1; unum <= 11; ++unum) {
        int turns = 0;
        for (int cycle = 0; cycle < 50; ++cycle)
            turns += TurnOf(unum, 42.0 + cycle * 0.02) ? 1 : 0;
        EXPECT_EQ(turns, 4) << unum;
    }
}

TEST_F(SpeakingTurn, StatedMoments)
{
    EXPECT_TRUE(TurnOf(1, 12.02));
    EXPECT_FALSE(TurnOf(1, 12.04));
    EXPECT_TRUE(TurnOf(2, 12.04));
    for (int unum = 1; unum <= 11; ++unum)
        EXPECT_FALSE(TurnOf(unum, 12.88)) << unum;
    EXPECT_TRUE(TurnOf(1, 12.44));
    EXPECT_TRUE(TurnOf(1, 12.0));
    // Without a number from the server nobody speaks.
    for (double t : {12.0, 12.02, 12.44}) {
        EXPECT_FALSE(TurnOf(0, t));
        EXPECT_FALSE(TurnOf(12, t));
    }
}

TEST_F(SpeakingTurn, TimeSliceIsTheHundredthsOfTheTime)
{
    // The slice is the fractional part of the time in hundredths. NaN and negative times give 0.
    EXPECT_DOUBLE_EQ(say.GetTimeSlice(12.0), 0.0);
    EXPECT_DOUBLE_EQ(say.GetTimeSlice(12.02), 0.02);
    EXPECT_DOUBLE_EQ(say.GetTimeSlice(static_cast<float>(1234.58)), 0.58);
    EXPECT_DOUBLE_EQ(say.GetTimeSlice(10000.06), 0.06);
    EXPECT_DOUBLE_EQ(say.GetTimeSlice(123456.78), 0.78);
    EXPECT_DOUBLE_EQ(say.GetTimeSlice(std::nan("")), 0.0);
    EXPECT_DOUBLE_EQ(say.GetTimeSlice(-3.5), 0.0);
}

TEST_F(SayComposeTest, GetSayMsgOnlyInTheTurn)
{
    Become(2, "right", 30.04);
    std::string frame;
    // At 30.04, hundredth 4 falls in number 2's range 3-6. At 30.08 it does not, and the string
    // stays empty.
    ASSERT_TRUE(say.GetSayMsg(frame));
    EXPECT_EQ(frame.size(), 20u);
    Become(2, "right", 30.08);
    std::string none;
    EXPECT_FALSE(say.GetSayMsg(none));
    EXPECT_EQ(none, "");
}

} // namespace
