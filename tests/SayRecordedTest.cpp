/*
 * Runs say end to end on a recorded game. The recording is fed line by line until player 1 of team
 * Alpha sees the ball in play, and then say composes a frame from that world model. The frame is
 * spliced into a later recorded line as a hear item for number 2. The shared wm and say decode it
 * through the real message parser, and the test compares the stored slot with what the sender
 * knew. A second test sends every codec character through the parser's hear handling.
 */
#include "SayFixture.h"

#include <regex>
#include <vector>

#include "TestData.h"

namespace {

// Two agents of team Alpha in one process: the recording makes wm the world
// model of player 1, which composes its frame; the same wm then plays number
// 2 two cycles later and hears that frame as the real server delivers it.
class SayRecordedTest : public SayFixture
{
protected:
    // A recorded message with its hear items replaced by one that carries
    // frame, and the uniform number given as unum.
    static std::string AsHeardBy(int unum, std::string recorded, const std::string& frame)
    {
        // Drops the recording's own hear items, so the inserted one is the only message heard.
        recorded = std::regex_replace(recorded, std::regex(R"(\(hear [^()]*\))"), "");
        const std::size_t gameState = recorded.find("(GS ");
        // The first ')(' after '(pm ' is the closing parenthesis of the GS item followed by the
        // next item; +1 points just past that parenthesis.
        const std::size_t afterGameState = recorded.find(")(", recorded.find("(pm ", gameState)) + 1;
        recorded.insert(afterGameState, "(hear Alpha 12.34 -53.10 " + frame + ")");
        // Runs after the hear insertion, which lies further right, so gameState still points at
        // the same place.
        recorded.insert(gameState + 4, "(unum " + std::to_string(unum) + ") ");
        return recorded;
    }
};

TEST_F(SayRecordedTest, TeammateRemembersWhatTheRecordedAgentSaid)
{
    const std::vector<std::string> lines = ReadDataLines("three-alpha1.txt");
    ASSERT_GT(lines.size(), 400u);
    std::size_t next = 0;
    while (next < lines.size() - 2
           && !(next > 300 && wm.CanSeeTheBall() && lines[next - 1].find("PlayOn") != std::string::npos))
        Feed(lines[next++]);
    ASSERT_LT(next, lines.size() - 2) << "no message in play with the ball in view";
    ASSERT_EQ(wm.GetMyNumber(), 1);
    ASSERT_EQ(wm.GetMyTeamIndex(), TI_LEFT);

    const double sentAt = wm.GetCurrentServerTime();
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 me = wm.GetMyCoordinate();
    ASSERT_GT(ball.getDistanceTo(me), 0.1) << "the recording should place the agent and the ball";
    std::string frame;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(say.GenerateSayMsg(frame));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // lines[next + 1] is two cycles after the last line fed, so the frame is heard 0.04 s after it
    // was sent, inside say's window.
    const std::string heardMessage = AsHeardBy(2, lines[next + 1], frame);
    Feed(heardMessage);
    ASSERT_EQ(messageParser.hearingSense.message, frame) << heardMessage.substr(0, 200);
    ASSERT_EQ(wm.GetMyNumber(), 2);
    ASSERT_NEAR(wm.GetCurrentServerTime() - sentAt, 0.04, 1e-3);
    EXPECT_EQ(err, "");

    EXPECT_EQ(say.GetAgentUnum(1), 1);
    EXPECT_NEAR(say.GetSaidTime(1), sentAt, 0.01);
    // The loose tolerances allow for the rounding of the three-character position encoding.
    EXPECT_NEAR(say.GetBallPosFromAgent(1).x(), ball.x(), 0.025);
    EXPECT_NEAR(say.GetBallPosFromAgent(1).y(), ball.y(), 0.025);
    EXPECT_NEAR(say.GetAgentPos(1).x(), me.x(), 0.025);
    EXPECT_NEAR(say.GetAgentPos(1).y(), me.y(), 0.025);
    EXPECT_TRUE(say.AgentCanSeeBall(1));
    EXPECT_FALSE(say.AgentWasFallDown(1));
    EXPECT_TRUE(say.AgentsFormationIsBelievable(1));
    for (int other = 2; other <= 11; ++other) {
        EXPECT_EQ(say.GetAgentUnum(other), 0) << other;
    }
}

TEST_F(SayRecordedTest, EveryCodecCharacterCrossesTheRealParser)
{
    std::string alphabet;
    for (int digit = 0; digit < AudioCodec::CHAR_SIZE; ++digit)
        alphabet += AudioCodec::charOfDigit(digit);
    const std::string recorded = ReadDataLines("three-alpha1.txt").at(24);
    // Takes windows of 20 over the alphabet written twice, so the last window wraps to the start
    // and every character appears at least once.
    for (std::size_t start = 0; start < alphabet.size(); start += 20) {
        const std::string text = (alphabet + alphabet).substr(start, 20);
        Feed(AsHeardBy(3, recorded, text));
        EXPECT_EQ(messageParser.hearingSense.message, text);
        EXPECT_TRUE(messageParser.HeardNewMsg());
    }
}

} // namespace
