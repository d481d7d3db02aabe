#include "SayFixture.h"

#include <string>

// The hearing step of the update on the global wm: what the parser heard from
// another player reaches the team memory, and the same cycle's player step
// reads it.
namespace {

class WorldModelHearingTest : public SayFixture
{
protected:
    // The frame that player 5, standing at (-4, 3), says at server time 12.00.
    std::string FrameOfPlayerFive()
    {
        Become(5, "left", 12.00, "(See)");
        WorldModelTestAccess::MyCoordinate(wm) = Vector3(-4, 3, 0);
        std::string frame;
        EXPECT_TRUE(say.GenerateSayMsg(frame));
        return frame;
    }

    static std::string HeardItem(const std::string& sender, const std::string& frame)
    {
        return "(hear Alpha 12.00 " + sender + " " + frame + ")";
    }
};

TEST_F(WorldModelHearingTest, OnlyAMessageFromAnotherPlayerReachesTheTeamMemory)
{
    const std::string frame = FrameOfPlayerFive();

    Become(2, "left", 12.02, "(See)" + HeardItem("self", frame));
    EXPECT_EQ(messageParser.hearingSense.message, frame);
    EXPECT_EQ(say.GetAgentUnum(5), 0) << "the agent's own message is never passed on";

    Become(2, "left", 12.04, "(See)");
    EXPECT_EQ(say.GetAgentUnum(5), 0) << "no new message, nothing passed on";

    Become(2, "left", 12.04, "(See)" + HeardItem("-31.5", frame));
    EXPECT_EQ(err, "");
    EXPECT_EQ(say.GetAgentUnum(5), 5);

    // Read in the same cycle: the unseen teammate stands where it said it was.
    const Vector3 reported = wm.GetMyTeammatePos(5);
    EXPECT_NEAR(reported.x(), -4, 0.05);
    EXPECT_NEAR(reported.y(), 3, 0.05);
    EXPECT_EQ(wm.GetDT(VO_TEAMMATE_5), 0);
}

TEST_F(WorldModelHearingTest, RecordedTalkThatIsNoTeamFrameChangesNothing)
{
    // A teammate's free text reaches the team memory's checks and is refused
    // there; the other team's talk is not even kept by the parser.
    Become(2, "left", 12.02, "(See)(hear Alpha 12.00 134.92 Alpha2talks0001.....)");
    EXPECT_TRUE(messageParser.HeardNewMsg());
    EXPECT_NE(err, "");
    Become(2, "left", 12.04, "(See)(hear Beta 12.02 15.52 Beta1speaks0001.....)");
    EXPECT_FALSE(messageParser.HeardNewMsg());
    for (int unum = 1; unum <= WorldModel::maxUniformNumber; ++unum)
        EXPECT_EQ(say.GetAgentUnum(unum), 0) << unum;
}

} // namespace
