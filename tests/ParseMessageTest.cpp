/*
 * Tests ParseMessage, which reads the server's S-expression messages into sensor, vision, hearing
 * and game-state values that persist from message to message. Recorded server lines check normal
 * parsing, and hand-written messages check the play-mode table, which heard text is kept,
 * timestamps, and how each malformed item is reported. Parse captures stdout and stderr, so tests
 * can require exact console lines. Describe turns everything the parser holds into text, which
 * lets a test show that a bad message changed nothing. ParseMessageInit has to run before
 * ParseMsg; without it, one error line is printed and nothing is parsed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Agent.h"
#include "ParseMessage.h"
#include "TestData.h"

namespace {

// Recordings read line by line with ReadDataLines; in each, the agent ends up as number 1 on the
// left.
const char* const kThree = "three-alpha1.txt";
const char* const kFallen = "fallen-alpha1.txt";

// Line lineNumber (counted from 1) of a recording.
std::string RecordedMessage(const char* file, size_t lineNumber) { return ReadDataLines(file).at(lineNumber - 1); }

// Lets gtest failure messages and Describe print a sighting as "(distance theta phi valid|invalid
// tTIME)".
std::ostream& operator<<(std::ostream& out, const VisionSense& s)
{
    return out << "(" << s.distance << " " << s.theta << " " << s.phi << (s.valid ? " valid" : " invalid") << " t"
               << s.time << ")";
}

// Everything the parser keeps across messages, as text, so that a test can
// show that a bad message left it alone.
std::string Describe(const ParseMessage& p)
{
    std::ostringstream out;
    // Nine significant digits is enough to round-trip a float, so two different stored values
    // cannot print the same.
    out.precision(9);
    // The two got-flags are printed next to each other as 0 or 1.
    out << "time " << p.GetServerTime() << " game " << p.GetGameTime() << " mode " << p.GetCurrentGameMode() << " side "
        << p.GetMyTeamIndex() << " unum " << p.GetMyNumber() << " got " << p.gotUniformNumber << p.gotTeamSide
        << " opp " << p.GetOpponetTeamName() << "\n";
    const GYRSensor gyr = p.GetGYR();
    const ACCSensor acc = p.GetACC();
    out << "gyr " << gyr.x << " " << gyr.y << " " << gyr.z << " t" << gyr.time << "\n";
    out << "acc " << acc.x << " " << acc.y << " " << acc.z << " t" << acc.time << "\n";
    // The force vector is left out and only its time is kept. A later test shows that each parse
    // clears the force, so it would differ even after a message that is otherwise ignored.
    for (FootID foot : {FID_LEFT, FID_RIGHT}) {
        const FRPerceptor frp = p.GetFRP(foot);
        out << "frp " << foot << " c " << frp.c.x << " " << frp.c.y << " " << frp.c.z << " t" << frp.c.time << " f t"
            << frp.f.time << "\n";
    }
    for (const auto& joint : p.currentJointMap)
        out << "joint " << joint.first << " " << joint.second.angle << "\n";
    for (const auto& seen : p.visionSenseMap)
        out << "object " << seen.first << " " << seen.second << "\n";
    // Teammates and opponents use one format, with each body part printed through the VisionSense
    // operator above.
    for (const auto* players : {&p.teammateVisionMap, &p.opponentVisionMap})
        for (const auto& player : *players)
            out << "player " << player.first << " " << player.second.teamName << " " << player.second.unum << " t"
                << player.second.time << " " << player.second.head << player.second.rlowerarm << player.second.llowerarm
                << player.second.rfoot << player.second.lfoot << "\n";
    for (const LineVisionInfo& line : p.lineVisionList)
        out << "line " << line.begin << line.end << "\n";
    out << "hear " << p.hearingSense.time << " " << p.hearingSense.sender << " " << p.hearingSense.message << "\n";
    return out.str();
}

// EXPECT_FLOAT_EQ allows only a few ULPs of difference, so the parsed text must give the float
// nearest to the written literal.
void ExpectPolar(const VisionSense& seen, float distance, float theta, float phi)
{
    EXPECT_FLOAT_EQ(seen.distance, distance);
    EXPECT_FLOAT_EQ(seen.theta, theta);
    EXPECT_FLOAT_EQ(seen.phi, phi);
}

class ParseMessageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The agent's team name is what sorts players: in these tests "Alpha" players land in the
        // teammate map and "Beta" players in the opponent map.
        agent.SetTeamName("Alpha");
        parser.ParseMessageInit();
    }

    // Parses msg and keeps what it wrote to the console.
    void Parse(const std::string& msg)
    {
        // Both captures start before the parse and are read right after it, so out and err hold
        // only this message's console lines.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        parser.ParseMsg(msg);
        out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
    }

    void ParseRecorded(const char* file, size_t line) { Parse(RecordedMessage(file, line)); }

    ParseMessage parser;
    std::string out;
    std::string err;
};

// Every line of both recordings parses with no console output, and the final state has side left,
// number 1 and 22 joints.
TEST_F(ParseMessageTest, EveryRecordedMessageParsesWithoutAConsoleLine)
{
    for (const char* file : {kThree, kFallen}) {
        // A fresh parser per file, so the second recording does not start from the first one's
        // state.
        ParseMessage fresh;
        fresh.ParseMessageInit();
        const std::vector<std::string> messages = ReadDataLines(file);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        for (const std::string& message : messages)
            fresh.ParseMsg(message);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << file;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << file;
        EXPECT_EQ(fresh.GetMyTeamIndex(), TI_LEFT) << file;
        EXPECT_EQ(fresh.GetMyNumber(), 1) << file;
        EXPECT_EQ(fresh.currentJointMap.size(), 22u) << file;
    }
}

// The first recorded line arrives before kick-off and before any side is known. Flags and the ball
// come out valid with time 0, while both endpoints of every field line come out invalid.
TEST_F(ParseMessageTest, RecordedBeforeKickOffMessageWithFlagsBallAndLines)
{
    ParseRecorded(kThree, 1);
    EXPECT_FLOAT_EQ(parser.GetServerTime(), 0.56f);
    EXPECT_FLOAT_EQ(parser.GetGameTime(), 0.0f);
    EXPECT_EQ(parser.GetCurrentGameMode(), PM_BEFORE_KICK_OFF);
    EXPECT_EQ(parser.GetMyTeamIndex(), TI_NONE);
    EXPECT_FALSE(parser.gotTeamSide);
    EXPECT_FALSE(parser.gotUniformNumber);
    EXPECT_TRUE(parser.ReceivedNewVisionMsg());
    EXPECT_FALSE(parser.HeardNewMsg());

    // Flags and the ball are valid and keep time 0 for the world model to stamp.
    ASSERT_EQ(parser.visionSenseMap.size(), 3u);
    const VisionSense flag = parser.GetVisionPolarCoordinate(VO_F1L);
    ExpectPolar(flag, 18.69f, 53.30f, -4.85f);
    EXPECT_TRUE(flag.valid);
    EXPECT_EQ(flag.time, 0.0f);
    ExpectPolar(parser.GetVisionPolarCoordinate(VO_F1R), 18.67f, -53.87f, -4.91f);
    ExpectPolar(parser.GetVisionPolarCoordinate(VO_BALL), 1.88f, 0.09f, -58.15f);
    // An object not in the frame comes back invalid.
    EXPECT_FALSE(parser.GetVisionPolarCoordinate(VO_G1L).valid);

    ASSERT_EQ(parser.lineVisionList.size(), 9u);
    const LineVisionInfo& first = parser.lineVisionList.front();
    ExpectPolar(first.begin, 1.90f, 0.08f, -60.01f);
    ExpectPolar(first.end, 11.13f, 0.11f, -8.65f);
    EXPECT_FALSE(first.begin.valid);
    EXPECT_FALSE(first.end.valid);
    ExpectPolar(parser.lineVisionList.back().end, 2.79f, 59.94f, -35.98f);
    EXPECT_TRUE(parser.teammateVisionMap.empty());
    EXPECT_TRUE(parser.opponentVisionMap.empty());
    EXPECT_EQ(parser.currentJointMap.size(), 22u);
}

TEST_F(ParseMessageTest, RecordedGameStateWithUniformNumberAndSide)
{
    ParseRecorded(kThree, 3);
    EXPECT_EQ(parser.GetMyNumber(), 1);
    EXPECT_TRUE(parser.gotUniformNumber);
    EXPECT_EQ(parser.GetMyTeamIndex(), TI_LEFT);
    EXPECT_TRUE(parser.gotTeamSide);
    const ACCSensor acc = parser.GetACC();
    EXPECT_FLOAT_EQ(acc.z, 29.42f);
    EXPECT_FLOAT_EQ(acc.time, 0.60f);
    EXPECT_FLOAT_EQ(parser.GetGYR().time, 0.60f);
    EXPECT_FALSE(parser.ReceivedNewVisionMsg());
}

TEST_F(ParseMessageTest, RecordedVisionWithOwnArmsAnOpponentAndFootForces)
{
    ParseRecorded(kThree, 3);
    ParseRecorded(kThree, 13);
    // Joining the two streams checks that neither one printed anything.
    EXPECT_EQ(out + err, "");

    // The agent sees its own lower arms as teammate 1.
    ASSERT_EQ(parser.teammateVisionMap.count(VO_TEAMMATE_1), 1u);
    const PlayerVisionInfo& self = parser.teammateVisionMap.at(VO_TEAMMATE_1);
    EXPECT_EQ(self.teamName, "Alpha");
    EXPECT_EQ(self.unum, 1);
    EXPECT_FLOAT_EQ(self.time, 0.80f);
    EXPECT_FALSE(self.head.valid);
    EXPECT_TRUE(self.rlowerarm.valid);
    EXPECT_FLOAT_EQ(self.rlowerarm.time, 0.80f);
    ExpectPolar(self.llowerarm, 0.18f, 27.07f, -22.11f);
    EXPECT_FALSE(self.rfoot.valid);

    // The single opponent, team "Beta", has all five body parts valid.
    ASSERT_EQ(parser.opponentVisionMap.size(), 1u);
    const PlayerVisionInfo& opponent = parser.opponentVisionMap.at(VO_OPPONENT_1);
    EXPECT_EQ(opponent.teamName, "Beta");
    EXPECT_EQ(opponent.unum, 1);
    ExpectPolar(opponent.head, 19.50f, 11.33f, -0.16f);
    ExpectPolar(opponent.lfoot, 19.49f, 11.07f, -1.50f);
    for (const VisionSense* part :
         {&opponent.head, &opponent.rlowerarm, &opponent.llowerarm, &opponent.rfoot, &opponent.lfoot})
        EXPECT_TRUE(part->valid);
    // The opponent team name comes from the seen player.
    EXPECT_EQ(parser.GetOpponetTeamName(), "Beta");
    EXPECT_EQ(parser.visionSenseMap.size(), 5u);
    EXPECT_EQ(parser.lineVisionList.size(), 17u);

    const FRPerceptor right = parser.GetFRP(FID_RIGHT);
    EXPECT_FLOAT_EQ(right.c.y, -0.01f);
    EXPECT_FLOAT_EQ(right.f.z, 21.10f);
    EXPECT_FLOAT_EQ(right.f.time, 0.80f);
    EXPECT_FLOAT_EQ(parser.GetFRP(FID_LEFT).f.z, 21.07f);
    // Comparing with the float literal 9.17f shows the angle is kept at float precision.
    EXPECT_DOUBLE_EQ(parser.GetCurrentJiontAngle(JID_HEAD_1), 9.17f);
}

TEST_F(ParseMessageTest, RecordedHearingKeepsTheTeammateOverOwnAndOpponentText)
{
    // Heard in this order: the agent itself, teammate 2, an opponent.
    ParseRecorded(kThree, 25);
    EXPECT_EQ(out + err, "");
    EXPECT_TRUE(parser.HeardNewMsg());
    // The sender is kept as the text it was received as.
    EXPECT_EQ(parser.hearingSense.sender, "134.92");
    EXPECT_EQ(parser.hearingSense.message, "Alpha2talks0002.....");
    EXPECT_FLOAT_EQ(parser.hearingSense.time, 0.0f);

    // The next message hears nothing: the flag drops, the text stays.
    ParseRecorded(kThree, 26);
    EXPECT_FALSE(parser.HeardNewMsg());
    EXPECT_EQ(parser.hearingSense.message, "Alpha2talks0002.....");
}

// One heard message: whether it sets HeardNewMsg, and the sender, text and time that stay
// afterwards.
struct HearingCase
{
    const char* message;
    bool heardNew;
    const char* keptSender;
    const char* keptText;
    float keptTime;
};

// From the cases: "self" text is stored but never sets the heard flag. A teammate's message wins
// over the agent's own in either order, and a later teammate message replaces an earlier one. A
// message from the other team replaces nothing. The older form without a team counts any sender
// that is not "self" as new.
TEST_F(ParseMessageTest, HearingFormsAndWhichTextIsKept)
{
    const HearingCase cases[] = {
        // older servers: time, sender, text
        {"(hear 12.5 self mine)", false, "self", "mine", 12.5f},
        {"(hear 12.5 -30.2 theirs)", true, "-30.2", "theirs", 12.5f},
        // current servers: team, time, sender, text
        {"(hear Alpha 3.5 self mine)", false, "self", "mine", 3.5f},
        {"(hear Alpha 3.5 40 mate)(hear Alpha 3.5 self mine)", true, "40", "mate", 3.5f},
        {"(hear Alpha 3.5 self mine)(hear Alpha 3.5 40 mate)", true, "40", "mate", 3.5f},
        {"(hear Alpha 1 10 first)(hear Alpha 2 20 second)", true, "20", "second", 2.0f},
        {"(hear Alpha 3.5 40 mate)(hear Beta 3.5 -15 rival)", true, "40", "mate", 3.5f},
        {"(hear Alpha 3.5 self mine)(hear Beta 3.5 -15 rival)", false, "self", "mine", 3.5f},
    };
    for (const HearingCase& c : cases) {
        // A fresh parser per case, so one case's kept text cannot affect the next.
        ParseMessage fresh;
        fresh.ParseMessageInit();
        fresh.ParseMsg(c.message);
        EXPECT_EQ(fresh.HeardNewMsg(), c.heardNew) << c.message;
        EXPECT_EQ(fresh.hearingSense.sender, c.keptSender) << c.message;
        EXPECT_EQ(fresh.hearingSense.message, c.keptText) << c.message;
        EXPECT_FLOAT_EQ(fresh.hearingSense.time, c.keptTime) << c.message;
    }
}

// Before the side is known, KickOff_Left maps to the opponent's kick-off, the same as for the
// right team.
TEST_F(ParseMessageTest, PlayModeFollowsTheSide)
{
    Parse("(GS (t 0) (pm KickOff_Left))");
    EXPECT_EQ(parser.GetCurrentGameMode(), PM_KICK_OFF_OPP);
    Parse("(GS (t 0) (pm KickOff_Right))");
    EXPECT_EQ(parser.GetCurrentGameMode(), PM_KICK_OFF_OUR);

    // The side and the mode of one game state: the table switches first.
    Parse("(GS (unum 3) (team left) (t 1.5) (pm KickOff_Left))");
    EXPECT_EQ(parser.GetMyTeamIndex(), TI_LEFT);
    EXPECT_EQ(parser.GetCurrentGameMode(), PM_KICK_OFF_OUR);
    EXPECT_FLOAT_EQ(parser.GetGameTime(), 1.5f);
    EXPECT_EQ(out + err, "");

    // "middle" prints a notice, sets the side to TI_NONE and still marks the side as received; the
    // mode then maps as it does before a side is known.
    Parse("(GS (team middle) (pm KickOff_Left))");
    EXPECT_EQ(out, "(WorldModel) received TeamIndex TI_NONE\n");
    EXPECT_EQ(parser.GetMyTeamIndex(), TI_NONE);
    EXPECT_TRUE(parser.gotTeamSide);
    EXPECT_EQ(parser.GetCurrentGameMode(), PM_KICK_OFF_OPP);

    Parse("(GS (team right) (pm corner_kick_right))");
    EXPECT_EQ(parser.GetCurrentGameMode(), PM_CORNER_KICK_OUR);
}

TEST_F(ParseMessageTest, PlayModeNamesOnBothSides)
{
    struct Case
    {
        const char* name;
        TPlayMode whenLeft;
        TPlayMode whenRight;
    };
    const Case cases[] = {
        {"BeforeKickOff", PM_BEFORE_KICK_OFF, PM_BEFORE_KICK_OFF},
        {"PlayOn", PM_PLAY_ON, PM_PLAY_ON},
        {"GameOver", PM_GAME_OVER, PM_GAME_OVER},
        {"KickIn_Left", PM_KICK_IN_OUR, PM_KICK_IN_OPP},
        {"goal_kick_right", PM_GOAL_KICK_OPP, PM_GOAL_KICK_OUR},
        {"Goal_Left", PM_GOAL_OUR, PM_GOAL_OPP},
        {"free_kick_right", PM_FREE_KICK_OPP, PM_FREE_KICK_OUR},
    };
    for (const Case& c : cases) {
        for (const char* side : {"left", "right"}) {
            ParseMessage fresh;
            fresh.ParseMessageInit();
            fresh.ParseMsg(std::string("(GS (team ") + side + ") (pm " + c.name + "))");
            // The first letter of the side picks which expected mode applies.
            EXPECT_EQ(fresh.GetCurrentGameMode(), side[0] == 'l' ? c.whenLeft : c.whenRight) << c.name << side;
        }
    }
}

// Mode names are matched case-sensitively. "kickoff_left" prints an error and leaves PM_NONE.
// "PLAYON" is rejected silently here and leaves the PlayOn just set.
TEST_F(ParseMessageTest, UnknownPlayModeKeepsTheMode)
{
    Parse("(GS (pm kickoff_left))");
    EXPECT_EQ(err, "RerorodirBehavior::PlayMode Parse ERROR!\n");
    EXPECT_EQ(parser.GetCurrentGameMode(), PM_NONE);
    Parse("(GS (pm PlayOn))(GS (pm PLAYON))");
    EXPECT_EQ(parser.GetCurrentGameMode(), PM_PLAY_ON);
}

struct BadInputCase
{
    std::string message;
    const char* expectedStderr;
    const char* expectedStdout;
};

// After good real data, each bad message prints at most its error line and
// leaves everything the parser holds as it was.
TEST_F(ParseMessageTest, BadInputKeepsEarlierGoodData)
{
    // A 100000-digit atom checks that a very large number or name is dropped without output and
    // without changing state.
    const std::string hugeAtom(100000, '7');
    // The cases cover: short or non-numeric sensor vectors and missing parts, each with its own
    // error line; unnamed gyroscopes, unknown foot and joint names, and unreadable joint angles,
    // which are ignored silently; uniform numbers outside 1 to 11, which get a notice; tags the
    // parser does not handle; malformed hearing; and unbalanced parentheses, which drop the whole
    // message.
    const BadInputCase cases[] = {
        {"(GYR (n torso) (rt 1 2))", "**Get gyrSensor ERROR!**\n", ""},
        {"(GYR (n torso) (rt 1 x 3))", "**Get gyrSensor ERROR!**\n", ""},
        {"(GYR (n torso))", "Cannot Get rt Part !!!\n", ""},
        {"(GYR (rt 1 2 3))", "", ""},
        {"(ACC (n torso) (a 1 2))", "**Get accSensor ERROR!**\n", ""},
        {"(ACC (n torso) (b 1 2 3))", "Cannot Get a Part !!!\n", ""},
        {"(FRP (n rf) (c 1 2 3) (f 1 2))", "**Get fRPerceptor ERROR!**\n", ""},
        {"(FRP (n rf) (c 1 2) (f 1 2 3))", "**Get fRPerceptor ERROR!**\n", ""},
        {"(FRP (n rf) (c 1 2 3))", "Cannot Get f Part !!!\n", ""},
        {"(FRP (n lf) (f 1 2 3))", "Cannot Get c Part !!!\n", ""},
        {"(FRP (n xf) (c 1 2 3) (f 1 2 3))", "(RerorodirBehavior) unknown FootID id!\n", ""},
        {"(FRP (n lf1) (c 1 2 3) (f 1 2 3))(FRP (n rf1) (c 1 2 3) (f 1 2 3))", "", ""},
        {"(FRP (c 1 2 3) (f 1 2 3))", "RerorodirBehavior::ParseFRP  Get name ERROR!\n", ""},
        {"(HJ (n hj9) (ax 5))(HJ (n HJ1) (ax 5))", "", ""},
        {"(HJ (n hj1) (ax abc))(HJ (n hj1))(HJ (n hj1) (ax nan))(HJ (n hj1) (ax 1e60))", "", ""},
        {"(GS (unum x) (t y) (pm PlayOff))", "RerorodirBehavior::PlayMode Parse ERROR!\n", ""},
        {"(GS (unum 12))", "(ParseMessage) ignoring uniform number 12\n", ""},
        {"(GS (unum -2147483648))", "(ParseMessage) ignoring uniform number -2147483648\n", ""},
        {"(GS (unum -1))", "(ParseMessage) ignoring uniform number -1\n", ""},
        {"(time (now abc))(time)(time now)", "", ""},
        {"(time (now " + hugeAtom + "))", "", ""},
        {"(HJ (n " + hugeAtom + ") (ax 1))", "", ""},
        {"(UJ (n hj1) (ax1 3) (ax2 4))(TCH (n lf) (val 1))(Z 1)(G 1)(GA (n x))", "", ""},
        {"(hear Alpha 0.00 self)", "could not get message \n", ""},
        {"(hear 1.5)", "could not get sender \n", ""},
        {"(hear)", "could not get hear time \n", ""},
        {"(hear Alpha zero 10 text)", "could not get hear time \n", ""},
        {"(time (now 9.99)", "(SexpParser) message dropped: truncated message (unclosed parenthesis)\n", ""},
        {"(GYR (n torso) (rt 1 2 3)))", "(SexpParser) message dropped: unbalanced closing parenthesis\n", ""},
        {"", "", ""},
    };
    ParseRecorded(kThree, 3);
    ParseRecorded(kThree, 13);
    ParseRecorded(kThree, 25);
    ParseRecorded(kThree, 26);
    const std::string before = Describe(parser);
    for (const BadInputCase& c : cases) {
        Parse(c.message);
        EXPECT_EQ(err, c.expectedStderr) << c.message.substr(0, 80);
        EXPECT_EQ(out, c.expectedStdout) << c.message.substr(0, 80);
        EXPECT_EQ(Describe(parser), before) << c.message.substr(0, 80);
        // No bad message may raise the heard flag.
        EXPECT_FALSE(parser.HeardNewMsg());
    }
    // The next good message parses normally.
    ParseRecorded(kThree, 27);
    EXPECT_EQ(out + err, "");
    EXPECT_FLOAT_EQ(parser.GetServerTime(), 1.08f);
}

// A gyroscope reading with only two values prints an error and keeps the values and time of the
// 2.02 reading, even though time 2.04 was read in the same message.
TEST_F(ParseMessageTest, PartialGyroscopeKeepsTheOldReading)
{
    Parse("(time (now 2.0))(GYR (n torso) (rt 1 2 3))");
    Parse("(time (now 2.02))(GYR (n torso) (rt 4 5 6))");
    Parse("(time (now 2.04))(GYR (n torso) (rt 7 8))");
    EXPECT_EQ(err, "**Get gyrSensor ERROR!**\n");
    const GYRSensor gyr = parser.GetGYR();
    EXPECT_EQ(gyr.x, 4.0f);
    EXPECT_EQ(gyr.z, 6.0f);
    EXPECT_FLOAT_EQ(gyr.time, 2.02f);
    // The previous reading has already moved on, as for a complete one.
    const GYRSensor previous = parser.GetPreGYR();
    EXPECT_EQ(previous.x, 4.0f);
    EXPECT_FLOAT_EQ(previous.time, 2.02f);
}

// A sensor is stamped with the last time read before it, even if that time came from an earlier
// message. So the ACC placed before the 4.02 time keeps 4.0, and the order inside a message
// matters.
TEST_F(ParseMessageTest, SensorTimeStampsUseTheTimeReadSoFar)
{
    Parse("(time (now 4.0))");
    Parse("(ACC (n torso) (a 1 2 3))(time (now 4.02))(GYR (n torso) (rt 1 2 3))");
    EXPECT_FLOAT_EQ(parser.GetACC().time, 4.0f);
    EXPECT_FLOAT_EQ(parser.GetGYR().time, 4.02f);
}

// A message without FRP zeroes the force but keeps the point of force and both times. The right
// foot, never reported, keeps time 0.
TEST_F(ParseMessageTest, FootForcesClearEveryMessageWhilePointsOfForceStay)
{
    Parse("(time (now 3))(FRP (n lf) (c 0.1 0.2 0.3) (f 1 2 3))");
    EXPECT_EQ(parser.GetFRP(FID_LEFT).f.z, 3.0f);
    Parse("(time (now 3.02))");
    const FRPerceptor left = parser.GetFRP(FID_LEFT);
    EXPECT_EQ(left.f.x, 0.0f);
    EXPECT_EQ(left.f.z, 0.0f);
    EXPECT_FLOAT_EQ(left.c.z, 0.3f);
    EXPECT_FLOAT_EQ(left.c.time, 3.0f);
    EXPECT_FLOAT_EQ(left.f.time, 3.0f);
    EXPECT_EQ(parser.GetFRP(FID_RIGHT).c.time, 0.0f);
}

TEST_F(ParseMessageTest, MessageWithoutVisionKeepsTheLastFrame)
{
    ParseRecorded(kThree, 1);
    ParseRecorded(kThree, 2);
    EXPECT_FALSE(parser.ReceivedNewVisionMsg());
    EXPECT_EQ(parser.visionSenseMap.size(), 3u);
    EXPECT_EQ(parser.lineVisionList.size(), 9u);
    // An empty report replaces the frame.
    Parse("(See)");
    EXPECT_TRUE(parser.ReceivedNewVisionMsg());
    EXPECT_TRUE(parser.visionSenseMap.empty());
    EXPECT_TRUE(parser.lineVisionList.empty());
}

// A vision report and its expected console lines and counts.
struct VisionCase
{
    std::string report;
    const char* expectedStderr;
    const char* expectedStdout;
    size_t objects;
    size_t teammates;
    size_t opponents;
    size_t lines;
};

// Each report is wrapped in one See and replaces the frame, so the counts describe that report
// alone. Player-lookup failures go to stdout and part-read failures to stderr. Unknown tags and a
// pole without pol are skipped silently, and a line needs at least two pol items to count.
TEST_F(ParseMessageTest, VisionItemsAndTheirFailures)
{
    const VisionCase cases[] = {
        {"(B (pol 1 2))", "**Get VisionObject Pol ERROR!**\n", "", 0, 0, 0, 0},
        {"(B (pol 1 2 3)) (F1L) (G2R (pole 1 2 3)) (F9L (pol 1 2 3))", "", "", 1, 0, 0, 0},
        {"(mypos 1 2 3) (myorien 4) (ballpos 1 2 3) (x) 17", "", "", 0, 0, 0, 0},
        {"(P (team Alpha) (id 12) (head (pol 1 2 3)))", "", "Find Player Error!\n", 0, 0, 0, 0},
        {"(P (team Alpha) (head (pol 1 2 3)))", "", "Find Player Error!\n", 0, 0, 0, 0},
        // Without an id the marker alone must not find a player of either side.
        {"(Pop1 (team Alpha) (head (pol 7.15 -4.40 -0.47)))", "", "Find Player Error!\n", 0, 0, 0, 0},
        {"(Ptm1 (team Beta) (head (pol 7.15 -4.40 -0.47)))", "", "Find Player Error!\n", 0, 0, 0, 0},
        {"(Pop1 (team Beta) (head (pol 7.15 -4.40 -0.47)))", "", "Find Player Error!\n", 0, 0, 0, 0},
        {"(Q (team Beta) (id 2) (head (pol 1 2 3)))", "", "Find Player Error!\n", 0, 0, 0, 0},
        {"(P (team Alpha) (id 2) (head))", "Cannot Get pol of head Part !!!\n", "", 0, 0, 0, 0},
        {"(P (team Alpha) (id 2) (lfoot (pol 1 2)))", "**Get lfoot ERROR!**\n", "", 0, 0, 0, 0},
        {"(P (team Alpha) (id 2) (arm (pol 1 2 3)))", "", "", 0, 0, 0, 0},
        {"(P (team) (id 2) (head (pol 1 2 3)))", "", "", 0, 0, 0, 0},
        {"(P (team Beta) (id 11) (head (pol 1 2 3))) (P (team Alpha) (id 11) (head (pol 1 2 3)))", "", "", 0, 1, 1, 0},
        {"(L (pol 1 2 3))", "", "", 0, 0, 0, 0},
        {"(L (pol 1 2 3) x)", "", "", 0, 0, 0, 0},
        {"(L (pol 1 2 3) (pol))", "", "", 0, 0, 0, 0},
        {"(L (pol 1 2 3) (pol 4 5))", "**Get the Ending Pol of Line ERROR!**\n", "", 0, 0, 0, 0},
        {"(L (pol 1 2))", "**Get the Start Pol of Line ERROR!**\n", "", 0, 0, 0, 0},
        {"(L (pol 1 2 3) (pol 4 5 6) (pol 7 8 9))", "", "", 0, 0, 0, 1},
    };
    for (const VisionCase& c : cases) {
        Parse("(See " + c.report + ")");
        EXPECT_EQ(err, c.expectedStderr) << c.report;
        EXPECT_EQ(out, c.expectedStdout) << c.report;
        EXPECT_EQ(parser.visionSenseMap.size(), c.objects) << c.report;
        EXPECT_EQ(parser.teammateVisionMap.size(), c.teammates) << c.report;
        EXPECT_EQ(parser.opponentVisionMap.size(), c.opponents) << c.report;
        EXPECT_EQ(parser.lineVisionList.size(), c.lines) << c.report;
    }
}

// An id that is not an integer from 1 to 11 prints a lookup error, adds no player, and leaves both
// the vanguard number and the agent's own number at 0.
TEST_F(ParseMessageTest, PlayerIdsOutsideTheTeamTouchNothing)
{
    const char* const ids[] = {"0", "-1", "-2147483648", "12", "99999999999", "abc", "1.5", "+0", ""};
    for (const char* id : ids) {
        for (const char* team : {"Alpha", "Beta"}) {
            Parse(std::string("(time (now 5))(See (P (team ") + team + ") (id " + id + ") (head (pol 1 2 3))))");
            EXPECT_EQ(out, "Find Player Error!\n") << team << " " << id;
            EXPECT_TRUE(parser.teammateVisionMap.empty()) << id;
            EXPECT_TRUE(parser.opponentVisionMap.empty()) << id;
            EXPECT_EQ(parser.GetVanguardNumber(), 0) << id;
            EXPECT_EQ(parser.GetMyNumber(), 0) << id;
        }
    }
}

TEST_F(ParseMessageTest, PlayerWithOnlyOneReadableFoot)
{
    // The head with two values errors, but the player is still stored with its readable foot,
    // stamped 7.5 by the time in the same message.
    Parse("(time (now 7.5))(See (P (team Beta) (id 4) (rfoot (pol 2 -10 -3)) (head (pol 1 2))))");
    EXPECT_EQ(err, "**Get head ERROR!**\n");
    ASSERT_EQ(parser.opponentVisionMap.count(VO_OPPONENT_4), 1u);
    const PlayerVisionInfo& seen = parser.opponentVisionMap.at(VO_OPPONENT_4);
    EXPECT_TRUE(seen.rfoot.valid);
    EXPECT_FLOAT_EQ(seen.rfoot.time, 7.5f);
    ExpectPolar(seen.rfoot, 2, -10, -3);
    for (const VisionSense* part : {&seen.head, &seen.rlowerarm, &seen.llowerarm, &seen.lfoot})
        EXPECT_FALSE(part->valid);
    EXPECT_EQ(seen.unum, 4);
    EXPECT_EQ(parser.GetOpponetTeamName(), "Beta");
}

// Odd items are balls and even items are lines, 5000 of each. All 5000 balls fall into one map
// entry, while every line is kept.
TEST_F(ParseMessageTest, TenThousandVisionItems)
{
    std::string report = "(See";
    for (int i = 0; i < 10000; ++i)
        report += i % 2 ? " (B (pol 1 2 3))" : " (L (pol 1 2 3) (pol 4 5 6))";
    report += ")";
    Parse(report);
    EXPECT_EQ(out + err, "");
    EXPECT_EQ(parser.visionSenseMap.size(), 1u);
    EXPECT_EQ(parser.lineVisionList.size(), 5000u);
}

// Reading a joint, object or foot that was never received gives a default value (0.0, invalid,
// time 0) without adding an entry to any map.
TEST_F(ParseMessageTest, GettersNeverAddEntries)
{
    EXPECT_EQ(parser.GetCurrentJiontAngle(JID_RARM_4), 0.0);
    EXPECT_TRUE(parser.currentJointMap.empty());
    EXPECT_FALSE(parser.GetVisionPolarCoordinate(VO_BALL).valid);
    EXPECT_TRUE(parser.visionSenseMap.empty());
    EXPECT_EQ(parser.GetFRP(FID_LEFT).c.time, 0.0f);
    // The listing is captured only to keep the console quiet; its text is discarded.
    testing::internal::CaptureStdout();
    parser.PrintAllCurrentJointAngle();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(parser.currentJointMap.empty());
}

TEST_F(ParseMessageTest, WithoutParserNothingIsParsed)
{
    // ParseMessageInit is not called, so the parser has nothing to parse with.
    ParseMessage uninitialised;
    testing::internal::CaptureStderr();
    uninitialised.ParseMsg("(time (now 1.0))(GS (unum 1) (team left))");
    const std::string error = testing::internal::GetCapturedStderr();
    // Exactly one error line for the whole message, not one per item.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1);
    EXPECT_EQ(uninitialised.GetServerTime(), 0.0f);
    EXPECT_EQ(uninitialised.GetMyTeamIndex(), TI_NONE);
}

TEST_F(ParseMessageTest, InitialValues)
{
    // These defaults hold even before ParseMessageInit.
    ParseMessage fresh;
    EXPECT_EQ(fresh.GetCurrentGameMode(), PM_NONE);
    EXPECT_EQ(fresh.GetMyTeamIndex(), TI_NONE);
    EXPECT_EQ(fresh.GetMyNumber(), 0);
    EXPECT_EQ(fresh.GetServerTime(), 0.0f);
    EXPECT_EQ(fresh.GetGameTime(), 0.0f);
    EXPECT_FALSE(fresh.HeardNewMsg());
    EXPECT_FALSE(fresh.ReceivedNewVisionMsg());
    EXPECT_FALSE(fresh.gotUniformNumber);
    EXPECT_FALSE(fresh.gotTeamSide);
    EXPECT_EQ(fresh.hearingSense.time, 0.0f);
    EXPECT_EQ(fresh.GetOpponetTeamName(), "");
}

TEST_F(ParseMessageTest, Diagnostics)
{
    // The joint names hj2, rlj3 and laj4 appear in the listing as head 2, rleg 3 and larm 4.
    Parse("(ACC (n torso) (a 0.5 -1 9.81))(HJ (n hj2) (ax -12.5))(HJ (n rlj3) (ax 30))(HJ (n laj4) (ax 7))");
    testing::internal::CaptureStdout();
    parser.OutputParseResult();
    // OutputParseResult prints only the ACC values here, followed by a blank line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ACC: x:0.5 y: -1 z: 9.81\n\n");

    testing::internal::CaptureStdout();
    parser.PrintAllCurrentJointAngle();
    const std::string listing = testing::internal::GetCapturedStdout();
    // All 22 joints are listed, including those never received, which show as 0.
    EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 22);
    // The 22 characters are "head 1:0\n" (9) plus "head 2:-12.5\n" (13), so the list starts with
    // the two head joints in order.
    EXPECT_EQ(listing.substr(0, 22), "head 1:0\nhead 2:-12.5\n");
    EXPECT_NE(listing.find("\nrleg 3:30\n"), std::string::npos);
    // In the listing, right arm joint 1 comes right after left arm joint 4.
    EXPECT_NE(listing.find("\nlarm 4:7\nrarm 1:0\n"), std::string::npos);
}

} // namespace
