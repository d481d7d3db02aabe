/*
 * Tests how say takes a heard twenty-character frame apart and files it in the team's audio
 * memory. Each frame is built piece by piece with the codec and closed with say's own XOR check
 * character. Become first sets this process's number, side and clock through the real parser, then
 * ParseHeardMsg reads the frame, and the tests read the slots back through say's getters or the
 * audioMemory array. The cases cover the limits on time, side and sender, each piece parser's
 * failure report, overwriting of role votes, readers given numbers outside the team, display
 * texts, dumps and a long run of random input.
 */
#include "SayFixture.h"

#include <cmath>
#include <random>

#include "SignatureMessageParser.h"

namespace {

// Source name that say's report lines begin with, before the line number IsReportLine skips.
const char* const kSay = "communication/say";

// The pieces of one frame as a teammate would send them.
struct TeammateFrame
{
    // The defaults make a frame that left-side teammate number 5 sends at 12.04, and each test
    // changes one field to reach its case.
    std::string signature = SignatureMessageParser::signature;
    double time = 12.04;
    Vector3 ball = Vector3(1.5, -2.25, 0);
    // The sender's number as one character: '5' fills slot 5, while the tests also try '0', 'c'
    // (12) and '#', which the memory must reject.
    char unum = '5';
    // Written as one hex character. The parser tests show its bits: 1 is the left side, 2 fallen,
    // 4 sees the ball and 8 formation trusted, so 13 is 8+4+1.
    int state = 13; // trusted, sees the ball, left
    int role = 2;   // attacker
    Vector3 pos = Vector3(-4.1, 3.35, 0);
    // Six characters, each one uniform number for an attacking role: here attacker 5, offensive
    // midfielder 3, left attacker 9, and 0 for nobody in the other three.
    std::string attackers = "539000";
};

class SayHearTest : public SayFixture
{
protected:
    // Lays the pieces out at fixed offsets: signature 0, time 1-3, ball 4-6, sender 7, state 8,
    // role 9, position 10-12 and attackers 13-18. AddXORCode then appends the check character at
    // 19.
    static std::string Build(const TeammateFrame& f)
    {
        std::string frame = f.signature + Time3(f.time) + Pos3(f.ball.x(), f.ball.y()) + f.unum
            + AudioCodec::getHexChar(f.state) + AudioCodec::getHexChar(f.role) + Pos3(f.pos.x(), f.pos.y())
            + f.attackers;
        say.AddXORCode(frame);
        return frame;
    }

    // Hears text as this cycle's heard message; returns what went to stderr.
    static std::string Hear(const std::string& text)
    {
        // Capturing stderr lets a test assert that an accepted or silently dropped frame writes
        // nothing, and compare the exact lines a rejected one writes.
        testing::internal::CaptureStderr();
        say.ParseHeardMsg(text);
        return testing::internal::GetCapturedStderr();
    }

    // An empty slot answers 0 from GetAgentUnum, so any nonzero number means some frame got
    // through.
    static bool MemoryIsEmpty()
    {
        for (int unum = 1; unum <= 11; ++unum)
            if (say.GetAgentUnum(unum) != 0)
                return false;
        return true;
    }
};

// A fresh slot reports canSeeBall and formationTrusted as true, not false, with every role vote at
// ROLE_NULL.
TEST_F(SayHearTest, EverySlotStartsEmpty)
{
    for (int unum = 1; unum <= 11; ++unum) {
        const Say::AudioMemory& m = say.audioMemory[unum];
        EXPECT_EQ(m.unum, 0);
        EXPECT_EQ(m.saidTime, 0.0);
        EXPECT_FALSE(m.fallDown);
        EXPECT_TRUE(m.canSeeBall);
        EXPECT_TRUE(m.formationTrusted);
        EXPECT_FALSE(m.opponentCloseToBall);
        EXPECT_EQ(m.agentPos.x(), 0.0);
        EXPECT_EQ(m.ballPos.y(), 0.0);
        EXPECT_EQ(m.role, ROLE_NULL);
        EXPECT_EQ(m.formationCode, "");
        for (int k = 1; k <= 11; ++k)
            EXPECT_EQ(m.roles[k], ROLE_NULL);
    }
}

// A frame sent at 12.04 and heard at 12.08 is two 0.02 s cycles late, inside the accepted window.
// Only the sender's slot changes.
TEST_F(SayHearTest, FrameHeardTwoCyclesLaterFillsTheSendersSlot)
{
    Become(2, "left", 12.08);
    EXPECT_EQ(Hear(Build(TeammateFrame())), "");
    EXPECT_EQ(say.GetAgentUnum(5), 5);
    EXPECT_NEAR(say.GetSaidTime(5), 12.04, 1e-9);
    EXPECT_NEAR(say.GetBallPosFromAgent(5).x(), 1.5, 1e-9);
    EXPECT_NEAR(say.GetBallPosFromAgent(5).y(), -2.25, 1e-9);
    EXPECT_NEAR(say.GetAgentPos(5).x(), -4.1, 1e-9);
    EXPECT_NEAR(say.GetAgentPos(5).y(), 3.35, 1e-9);
    EXPECT_FALSE(say.AgentWasFallDown(5));
    EXPECT_TRUE(say.AgentCanSeeBall(5));
    EXPECT_TRUE(say.AgentsFormationIsBelievable(5));
    EXPECT_FALSE(say.ThereIsOpponentCloseToBall(5));
    // The role character '2' maps to the entry right after ROLE_GOALIE, which the parser tests
    // name ROLE_ATTACKER.
    EXPECT_EQ(say.GetAgentRole(5), ROLE_GOALIE + 1);
    EXPECT_EQ(say.GetRole(5, 5), ROLE_ATTACKER);
    EXPECT_EQ(say.GetRole(5, 3), ROLE_OFFENSIVE_MIDFIELDER);
    EXPECT_EQ(say.GetRole(5, 9), ROLE_LEFT_ATTACKER);
    EXPECT_EQ(say.GetRole(5, 4), ROLE_NULL);
    EXPECT_EQ(say.GetFormationCode(5), "");
    for (int other = 1; other <= 11; ++other) {
        if (other != 5) {
            EXPECT_EQ(say.GetAgentUnum(other), 0) << other;
        }
    }
}

// Each case breaks one acceptance rule for number 2 hearing at 12.08: a time four cycles old or
// two cycles ahead, a state whose side bit says right, a listener with no side yet, and senders 0,
// 12 and a non-digit. None of them writes to stderr, unlike the malformed frames tested below.
TEST_F(SayHearTest, FramesThatAreNotBelievedAreDroppedSilently)
{
    struct Case
    {
        const char* name;
        const char* side;
        double now;
        TeammateFrame frame;
    };
    TeammateFrame old;
    old.time = 12.00;
    TeammateFrame right;
    // 12 is 8+4 with the left bit clear, so the sender claims the right side.
    right.state = 12;
    TeammateFrame ahead;
    ahead.time = 12.12;
    TeammateFrame nobody, twelve, notADigit;
    nobody.unum = '0';
    twelve.unum = 'c';
    notADigit.unum = '#';
    const Case cases[] = {
        {"0.08 s old", "left", 12.08, old},
        {"other side", "left", 12.08, right},
        {"no side yet", "none", 12.08, TeammateFrame()},
        {"two cycles ahead", "left", 12.08, ahead},
        {"sender 0", "left", 12.08, nobody},
        {"sender 12", "left", 12.08, twelve},
        {"sender not a digit", "left", 12.08, notADigit},
    };
    for (const Case& c : cases) {
        // Become resets the clock and side before each case, so no case inherits another's
        // setting.
        Become(2, c.side, c.now);
        EXPECT_EQ(Hear(Build(c.frame)), "") << c.name;
        EXPECT_TRUE(MemoryIsEmpty()) << c.name;
    }
}

// The window runs from one cycle ahead (-1) to three cycles behind, and each offset is checked at
// four base times from 12.0 up to 9999.98.
TEST_F(SayHearTest, FramesUpToThreeCyclesOldOrOneAheadAreBelieved)
{
    for (int cycles : {-1, 0, 1, 2, 3})
        for (double base : {12.0, 12.02, 601.5, 9999.98}) {
            // Clears slot 5 so that each pair shows its own result, not one left over from an
            // earlier pair.
            say.InitAudioMemory();
            TeammateFrame frame;
            frame.time = base;
            Become(2, "left", base + cycles * 0.02);
            Hear(Build(frame));
            EXPECT_EQ(say.GetAgentUnum(5), 5) << cycles << " cycles after " << base;
        }
}

TEST_F(SayHearTest, TheRightSideHearsItsOwnTeam)
{
    TeammateFrame frame;
    // With the left bit clear the sender is on the right, which matches a listener playing on the
    // right.
    frame.state = 8 + 4;
    Become(2, "right", 12.08);
    Hear(Build(frame));
    EXPECT_EQ(say.GetAgentUnum(5), 5);
}

// A frame one character short or long fails the length check, and a wrong last character fails the
// XOR check. A broken piece first makes its own parser write a line, then say writes its own. No
// case stores anything.
TEST_F(SayHearTest, EachCheckFailureWritesItsLinesAndKeepsTheMemory)
{
    Become(2, "left", 12.08);
    const std::string good = Build(TeammateFrame());

    const std::string nineteen = good.substr(0, 19);
    EXPECT_TRUE(
        IsReportLine(Hear(nineteen), kSay, " ***ERROR*** ParseHearMessage: Length. length:19 message:" + nineteen));
    EXPECT_TRUE(
        IsReportLine(Hear(good + "x"), kSay, " ***ERROR*** ParseHearMessage: Length. length:21 message:" + good + "x"));
    std::string wrongCheck = good;
    // Swaps the check character for another letter so that the XOR no longer matches.
    wrongCheck[19] = wrongCheck[19] == 'A' ? 'B' : 'A';
    EXPECT_TRUE(IsReportLine(Hear(wrongCheck), kSay, " ***ERROR*** ParseHearMessage: XOR check. "));

    struct Case
    {
        const char* name;
        std::size_t at;
        std::string bytes;
        std::string parserLine;
        std::string sayText;
    };
    // Any character other than the real signature: X, unless X is the signature.
    const std::string badSignature = SignatureMessageParser::signature == "X" ? "Y" : "X";
    const Case cases[] = {
        {"signature", 0, badSignature,
         "***ERROR*** SignatureMessageParser::parse() Failed to decode signature [" + badSignature + "]",
         " ***ERROR*** ParseHearMessage: Signature. "},
        {"empty signature", 0, std::string(1, '\0'),
         "***ERROR***SignatureMessageParser::parse() Illegal signature message []",
         " ***ERROR*** ParseHearMessage: Signature. "},
        {"time cut by a NUL", 2, std::string(1, '\0'),
         "***ERROR*** GameTimeMessageParser::parse() Illegal game time message [" + good.substr(1, 1) + "]",
         " ***ERROR*** ParseHearMessage: GameTime. "},
        {"ball off the grid", 4, "~~~", "***ERROR*** BallMessageParser::parse() Failed to decode ball [~~~]",
         " ***ERROR*** ParseHearMessage: BallPos. "},
        {"player off the grid", 10, "~~~", "OnePlayerMessageParser::parse() Failed to parse [~~~]",
         " ***ERROR*** ParseHearMessage: PlayerMessage. "},
        {"formation cut by a NUL", 15, std::string(1, '\0'),
         "AttackingFormationMessageParser::parse() Illegal message [" + good.substr(13, 2) + "] len = 2",
         " ***ERROR*** ParseHearMessage: AttackingFormationMessage. "},
    };
    for (const Case& c : cases) {
        // Starts from the nineteen data characters so that AddXORCode gives the damaged frame a
        // valid check character. That lets it pass the XOR check and reach the piece parsers.
        std::string frame = good.substr(0, 19);
        // A NUL byte ends the text the parsers see. At offset 2 it leaves the time parser one
        // character; at 15 it leaves the attacking-formation parser only offsets 13 and 14.
        frame.replace(c.at, c.bytes.size(), c.bytes);
        say.AddXORCode(frame);
        const std::string lines = Hear(frame);
        // The first line is the piece parser's own report. The rest must be exactly one report
        // line from say.
        const std::size_t firstEnd = lines.find('\n') + 1;
        EXPECT_EQ(lines.substr(0, firstEnd), c.parserLine + "\n") << c.name;
        EXPECT_TRUE(IsReportLine(lines.substr(firstEnd), kSay, c.sayText)) << c.name;
    }
    EXPECT_TRUE(MemoryIsEmpty());
}

// The first frame uses the signature that flags an opponent near the ball and votes for numbers 2,
// 3 and 4. A right-side copy of the second frame is dropped. Its left-side copy then overwrites
// the flags and votes again, but the votes for 3 and 4, which it does not name, stay.
TEST_F(SayHearTest, LaterFramesOverwriteButNeverClearRoleVotes)
{
    Become(2, "left", 12.08);
    TeammateFrame first;
    first.attackers = "234000";
    first.signature = SignatureMessageParser::withMsgSignature;
    Hear(Build(first));
    EXPECT_TRUE(say.ThereIsOpponentCloseToBall(5));

    TeammateFrame second;
    second.attackers = "660000"; // two roles for one number: the later one wins
    second.state = 2 + 4;        // fallen, sees the ball, right bit clear -> other side
    Hear(Build(second));
    EXPECT_TRUE(say.ThereIsOpponentCloseToBall(5)) << "a frame of the other side changes nothing";

    // Adding the left bit gives 7: fallen, sees the ball, left side. Bit 8 is clear, so the
    // formation is not trusted.
    second.state = 2 + 4 + 1;
    Hear(Build(second));
    EXPECT_FALSE(say.ThereIsOpponentCloseToBall(5));
    EXPECT_TRUE(say.AgentWasFallDown(5));
    EXPECT_FALSE(say.AgentsFormationIsBelievable(5));
    // '660000' names 6 first as attacker and then as offensive midfielder, and the later role is
    // the one stored.
    EXPECT_EQ(say.GetRole(5, 6), ROLE_OFFENSIVE_MIDFIELDER);
    // Number 2 keeps its attacker vote from the first frame, even though the second frame names 6
    // as attacker.
    EXPECT_EQ(say.GetRole(5, 2), ROLE_ATTACKER);
    EXPECT_EQ(say.GetRole(5, 3), ROLE_OFFENSIVE_MIDFIELDER);
    EXPECT_EQ(say.GetRole(5, 4), ROLE_LEFT_ATTACKER);
}

// Indexes outside 1..11 get the same answers as an empty slot, whether given as the sender or as
// the voted number in GetRole.
TEST_F(SayHearTest, ReadersOutsideTheTeamAnswerAnEmptySlot)
{
    Become(2, "left", 12.08);
    Hear(Build(TeammateFrame()));
    for (int i : {-1, 0, 12, 1000}) {
        EXPECT_EQ(say.GetAgentUnum(i), 0) << i;
        EXPECT_EQ(say.GetAgentRole(i), ROLE_NULL) << i;
        EXPECT_TRUE(say.AgentCanSeeBall(i)) << i;
        EXPECT_EQ(say.GetRole(5, i), ROLE_NULL) << i;
        EXPECT_EQ(say.GetRole(i, 5), ROLE_NULL) << i;
    }
}

// ROLE_VANGUARD and ROLE_LINEBACKER share the text of ROLE_NULL.
TEST_F(SayHearTest, RoleDisplayTexts)
{
    const std::pair<Role, const char*> texts[] = {
        {ROLE_GOALIE, "Goalie!"},
        {ROLE_ATTACKER, "Attacker!"},
        {ROLE_LEFT_ATTACKER, "Left Attacker!"},
        {ROLE_RIGHT_ATTACKER, "Right Attacker!"},
        {ROLE_OFFENSIVE_MIDFIELDER, "Offensive Mid-fielder!"},
        {ROLE_LEFT_SIDE_MIDFIELDER, "Left Side Mid-fielder!"},
        {ROLE_RIGHT_SIDE_MIDFIELDER, "Right Side Mid-fielder!"},
        {ROLE_CENTRE_DEFENDER, "Centre Defender!"},
        {ROLE_LEFT_DEFENDER, "Left Defender!"},
        {ROLE_RIGHT_DEFENDER, "Right Defender!"},
        {ROLE_DEFENSIVE_MIDFIELDER, "Defensive Mid-fielder!"},
        {ROLE_NULL, "NULL!"},
        {ROLE_VANGUARD, "NULL!"},
        {ROLE_LINEBACKER, "NULL!"},
    };
    for (const auto& t : texts)
        EXPECT_STREQ(Say::GetRoleString(t.first), t.second) << t.first;
}

// After a failed frame, PrintHeardMsg prints nothing and an empty memory prints only its two rule
// lines. After a good frame, both dumps show the frame and slot 5.
TEST_F(SayHearTest, DumpsOfTheHeardFrameAndTheMemory)
{
    Become(2, "left", 12.08);
    Hear("too short");
    testing::internal::CaptureStdout();
    say.PrintHeardMsg();
    say.PrintAudioMemory();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "--------------------- audio memory ---------------------\n"
              "--------------------------------------------------------\n");

    TeammateFrame frame;
    // These coordinates print as short text that compares exactly.
    frame.pos = Vector3(-4.5, 3.25, 0);
    frame.ball = Vector3(1.5, -2.25, 0);
    frame.attackers = "500000";
    Hear(Build(frame));
    testing::internal::CaptureStdout();
    say.PrintHeardMsg();
    say.PrintAudioMemory();
    std::string expected
        = "new parsed heard message:\ngame time:12.04\nunum:5\npos:(-4.5, 3.25, 0)\nteam side: left\n"
          "not fall down\ncan see the ball\nformation msg can be trusted\n"
          "--------------------- audio memory ---------------------\n"
          "unum:5\nagent role:Attacker!\nsaid time:12.04\nnot fall down\ncan see ball\nformation is trusted\n"
          "no opponent close to ball\nagent pos:(-4.5, 3.25, 0)\nball pos:(1.5, -2.25, 0)\n";
    // The expected dump lists role votes for numbers 2 to 11. Only 5 has one, from the attackers
    // piece '500000'.
    for (int k = 2; k <= 11; ++k)
        expected += "\tagent " + std::to_string(k) + "'s role:" + (k == 5 ? "Attacker!" : "NULL!") + "\n";
    expected += "\n\n--------------------------------------------------------\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
}

// Any text may arrive as a heard message: it must never crash, never touch
// memory outside the team's slots and never leave a value that is not sound.
TEST_F(SayHearTest, RandomTextsLeaveTheMemorySound)
{
    // A fixed seed keeps the 30000 inputs the same on every run.
    Become(2, "left", 300.0);
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 40);
    testing::internal::CaptureStderr();
    for (int round = 0; round < 30000; ++round) {
        // Rounds divisible by 3 get a random length from 0 to 40; the others start at the frame
        // length of 20.
        std::string text(round % 3 == 0 ? length(random) : 20, '\0');
        for (char& c : text)
            c = static_cast<char>(byte(random));
        // These rounds switch signature with round % 2 and use times zero to four cycles before
        // 300.0. Some of those times fall inside the accepted window and some fall outside it.
        if (round % 3 == 2) {
            // Codec characters with a signature, a recent time and a check
            // character, so that many get past the checks.
            for (char& c : text)
                c = AudioCodec::charOfDigit(byte(random) % AudioCodec::CHAR_SIZE);
            text.replace(0, 1,
                         round % 2 ? SignatureMessageParser::signature : SignatureMessageParser::withMsgSignature);
            text.replace(1, 3, Time3(300.0 - 0.02 * (round % 5)));
            // Cuts the text to the nineteen data characters before the check character is
            // appended.
            text.resize(19);
            say.AddXORCode(text);
        }
        say.ParseHeardMsg(text);
    }
    // The reports of rejected frames are discarded, because only the final memory is checked.
    testing::internal::GetCapturedStderr();
    int accepted = 0;
    for (int i = 1; i <= 11; ++i) {
        const Say::AudioMemory& m = say.audioMemory[i];
        EXPECT_TRUE(m.unum == 0 || m.unum == i) << i;
        accepted += m.unum != 0;
        // The test requires every decoded position to stay within these bounds, whatever
        // characters arrived.
        EXPECT_TRUE(std::fabs(m.agentPos.x()) <= 20 && std::fabs(m.agentPos.y()) <= 15) << i;
        EXPECT_TRUE(std::fabs(m.ballPos.x()) <= 20 && std::fabs(m.ballPos.y()) <= 15) << i;
        EXPECT_TRUE(m.role == ROLE_NULL || (m.role >= ROLE_GOALIE && m.role <= ROLE_DEFENSIVE_MIDFIELDER)) << i;
        // Index 0 is scanned too, so a role written there would fail the check.
        for (int k = 0; k < 12; ++k)
            EXPECT_TRUE(m.roles[k] == ROLE_NULL
                        || (m.roles[k] >= ROLE_ATTACKER && m.roles[k] <= ROLE_RIGHT_SIDE_MIDFIELDER));
    }
    // Without this check, a parser that rejected every frame would still pass the soundness
    // checks.
    EXPECT_GT(accepted, 5) << "the well-formed texts should reach the memory";
    EXPECT_EQ(say.audioMemory[0].unum, 0) << "slot 0 is never written";
}

} // namespace
