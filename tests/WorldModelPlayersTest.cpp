/*
 * Tests how the world model keeps players and other seen objects from each vision report. Perceive
 * feeds a built perceptor message, and the test then runs only the update step it checks, mostly
 * UpdatePlayerInformation. The tests cover which body parts place a player, the head yaw, heard
 * teammate reports, the agent's own slot, opponents and numbers outside the slots. They also cover
 * goal counting, world object visibility, the torso frame and field lines. The string helpers at
 * the top build the items; ExpectAtBearing turns a sighting into the expected flat position.
 */
#include <gtest/gtest.h>

#include "Agent.h"
#include "WorldModelScenario.h"
#include "WorldModelTestAccess.h"

#include <cmath>
#include <string>

namespace {

std::string Part(const std::string& name, float distance, float theta, float phi)
{
    // A polar item: name, then distance, horizontal angle theta and vertical angle phi, all in the
    // same units as the perceptor.
    return Polar(name, distance, theta, phi);
}

// A player item of a vision report with the given body-part items.
std::string PlayerItem(const std::string& team, int unum, const std::string& parts)
{
    return "(P (team " + team + ") (id " + std::to_string(unum) + ") " + parts + ")";
}

// Uses the agent's own team name, so the parser files the item as a teammate rather than an
// opponent.
std::string Teammate(int unum, const std::string& parts) { return PlayerItem(agent.GetTeamName(), unum, parts); }

// Where a sighting at the given horizontal angle lands for an agent at the
// origin facing +x: polar sightings with phi 0 lie flat.
void ExpectAtBearing(const Vector3& pos, float distance, float degrees)
{
    // With phi 0 the sighting is flat: x = d cos theta, y = d sin theta, z exactly 0.
    EXPECT_NEAR(pos.x(), distance * std::cos(degrees * M_PI / 180), 1e-3);
    EXPECT_NEAR(pos.y(), distance * std::sin(degrees * M_PI / 180), 1e-3);
    EXPECT_EQ(pos.z(), 0);
}

class PlayerMemoryTest : public SteppedWorldModelFixture
{
protected:
    void See(float time, float headYaw, const std::string& items, int myNumber = 1)
    {
        // Runs only the player step after parsing, so other parts of the model keep whatever the
        // test set beforehand.
        Perceive(PerceptorMessage(time, myNumber, "PlayOn", headYaw, items));
        model->UpdatePlayerInformation();
    }
};

struct AveragingCase
{
    const char* name;
    std::string parts;
    float expectedDistance;
    float expectedTheta;
};

TEST_F(PlayerMemoryTest, PlacesPlayersFromTheLowestBodyPartsSeen)
{
    // The expectations give foot sightings precedence over arms and arms over the head; two parts
    // of the same kind are averaged. For example, arms at (2, 10) and (4, 20) give (3, 15).
    const AveragingCase cases[] = {
        {"both lower arms are averaged", Part("rlowerarm", 2, 10, 0) + Part("llowerarm", 4, 20, 0), 3, 15},
        {"right foot wins over the head", Part("head", 9, 40, 0) + Part("rfoot", 3, -10, 0), 3, -10},
        {"feet win over the arms", Part("rlowerarm", 9, 40, 0) + Part("lfoot", 5, 30, 0), 5, 30},
        {"both feet are averaged", Part("rfoot", 4, 0, 0) + Part("lfoot", 6, 10, 0), 5, 5},
        {"head alone", Part("head", 7, -20, 0), 7, -20},
    };
    // Each case is 0.06 s later, so every sighting is newer than the last and the stored time can
    // be checked.
    float time = 10;
    for (const AveragingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same parts go to teammate 4 and opponent 6, so both memories must match one
        // expectation.
        See(time, 0, Teammate(4, c.parts) + PlayerItem("Rivals", 6, c.parts));
        for (const Player& slot : {Access::MyTeammate(*model)[4], Access::MyOpponent(*model)[6]}) {
            ExpectAtBearing(slot.pos, c.expectedDistance, c.expectedTheta);
            EXPECT_FLOAT_EQ(slot.sense.distance, c.expectedDistance);
            EXPECT_FLOAT_EQ(slot.sense.theta, c.expectedTheta);
        }
        EXPECT_EQ(Access::MyTeammate(*model)[4].unum, 4);
        EXPECT_EQ(Access::MyTeammate(*model)[4].teamName, agent.GetTeamName());
        EXPECT_EQ(Access::MyOpponent(*model)[6].teamName, "Rivals");
        EXPECT_FLOAT_EQ(Access::MyTeammate(*model)[4].time, time);
        // GetDT is zero for a player seen in this very cycle.
        EXPECT_EQ(model->GetDT(VO_TEAMMATE_4), 0);
        EXPECT_EQ(model->GetDT(VO_OPPONENT_6), 0);
        time += 0.06f;
    }
}

TEST_F(PlayerMemoryTest, AddsTheHeadYawToTheSighting)
{
    // A head yaw of 30 plus a sighting angle of 10 gives 40 in the torso frame.
    See(10, 30, Teammate(3, Part("rfoot", 4, 10, 0)));
    EXPECT_FLOAT_EQ(Access::MyTeammate(*model)[3].sense.theta, 40);
    ExpectAtBearing(Access::MyTeammate(*model)[3].pos, 4, 40);
}

TEST_F(PlayerMemoryTest, DistancesAreTakenToTheBallAndToMe)
{
    Access::MyCoordinate(*model) = Vector3(-1, 0, 0);
    Access::BallCoordinate(*model) = Vector3(2, 3, 0);
    See(10, 0, Teammate(2, Part("rfoot", 3, 0, 0)));
    const Player& slot = Access::MyTeammate(*model)[2];
    EXPECT_NEAR(slot.pos.x(), 2, 1e-4);
    EXPECT_NEAR(slot.pos.y(), 0, 1e-4);
    EXPECT_NEAR(slot.distToMe, 3, 1e-4);
    EXPECT_NEAR(slot.distToBall, 3, 1e-4);
}

TEST_F(PlayerMemoryTest, AnUnseenTeammateIsPlacedFromAFreshReportOnly)
{
    // At time 20, a report sent 1.49 s earlier is used, 1.5 s earlier is not, and a fresh report
    // of a fallen player is not.
    HearReport(6, 20 - 1.49, Vector3(4, -2, 0), Vector3(0, 0, 0));
    HearReport(7, 20 - 1.5, Vector3(5, 5, 0), Vector3(0, 0, 0));
    HearReport(8, 19.9, Vector3(6, 6, 0), Vector3(0, 0, 0), /*fallDown=*/true);
    // Only a flag is in view, so no teammate is seen and heard reports are the only source.
    See(20, 0, Part("F1L", 10, 0, 0));
    EXPECT_EQ(Access::MyTeammate(*model)[6].pos.x(), 4);
    EXPECT_EQ(Access::MyTeammate(*model)[6].pos.y(), -2);
    EXPECT_FLOAT_EQ(Access::MyTeammate(*model)[6].time, 20);
    for (int unum : {7, 8}) {
        EXPECT_EQ(Access::MyTeammate(*model)[unum].unum, 0) << unum;
        // The unfilled slots keep time 0, so GetDT is the whole 20 s.
        EXPECT_EQ(model->GetDT(static_cast<VisionObject>(VO_TEAMMATE_1 + unum - 1)), 20) << unum;
    }
}

TEST_F(PlayerMemoryTest, ASeenTeammateIsTakenFromVisionEvenWithAFreshReport)
{
    HearReport(6, 20, Vector3(4, -2, 0), Vector3(0, 0, 0));
    // Player 6 is both seen and freshly reported; the vision sighting, 2 m ahead, wins over the
    // reported (4, -2).
    See(20, 0, Teammate(6, Part("rfoot", 2, 0, 0)));
    ExpectAtBearing(Access::MyTeammate(*model)[6].pos, 2, 0);
}

TEST_F(PlayerMemoryTest, NeverWritesTheAgentsOwnSlot)
{
    // The agent sees its own lower arms, reported under its own number.
    HearReport(5, 20, Vector3(4, -2, 0), Vector3(0, 0, 0));
    See(20, 0, Teammate(5, Part("rlowerarm", 0.18f, -35, -22) + Part("llowerarm", 0.18f, 35, -22)), 5);
    // A second frame without the arms; after it the own slot is still empty and its GetDT counts
    // from time 0.
    See(20.06, 0, Part("F1L", 10, 0, 0), 5);
    EXPECT_EQ(Access::MyTeammate(*model)[5].unum, 0);
    EXPECT_EQ(model->GetMyTeammatePos(5).x(), 0);
    EXPECT_EQ(model->GetDT(VO_TEAMMATE_5), 20.06f);
}

TEST_F(PlayerMemoryTest, OpponentsAreKeptUnderTheirOwnNumberWhateverMine)
{
    // The opponent shares my number 1 but fills only the opponent slot; the teammate slot 1 stays
    // empty.
    See(20, 0, PlayerItem("Rivals", 1, Part("head", 5, 0, 0)), 1);
    EXPECT_EQ(Access::MyOpponent(*model)[1].unum, 1);
    ExpectAtBearing(Access::MyOpponent(*model)[1].pos, 5, 0);
    EXPECT_EQ(messageParser.opponentVisionMap.size(), 1u);
    EXPECT_TRUE(messageParser.teammateVisionMap.empty());
    EXPECT_EQ(Access::MyTeammate(*model)[1].unum, 0);
}

TEST_F(PlayerMemoryTest, TeammatePositionOutsideTheSlotsIsTheOrigin)
{
    See(10, 0, Teammate(11, Part("rfoot", 2, 0, 0)));
    ExpectAtBearing(model->GetMyTeammatePos(11), 2, 0);
    // Negative, too large and near-minimum ints all give the origin.
    for (int unum : {-1, 12, 1000, -2147483647}) {
        const Vector3 pos = model->GetMyTeammatePos(unum);
        EXPECT_EQ(pos.x(), 0) << unum;
        EXPECT_EQ(pos.y(), 0) << unum;
        EXPECT_EQ(pos.z(), 0) << unum;
    }
}

struct ScoreCase
{
    const char* name;
    std::vector<std::string> modes;
    std::vector<int> ours; // score after each cycle
    std::vector<int> theirs;
};

TEST_F(PlayerMemoryTest, CountsAGoalWhenItsPlayModeEnds)
{
    // A goal is counted only in the cycle after its Goal mode ends. Right then Left scores theirs
    // in cycle two and ours in cycle three.
    const ScoreCase cases[] = {
        {"our goal counted in the third cycle", {"Goal_Left", "Goal_Left", "PlayOn"}, {0, 0, 1}, {0, 0, 0}},
        {"their goal, then ours", {"Goal_Right", "Goal_Left", "KickOff_Right"}, {0, 0, 1}, {0, 1, 1}},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case, so both scores start at 0.
        model = std::make_unique<WorldModel>();
        for (std::size_t i = 0; i < c.modes.size(); ++i) {
            Perceive(PerceptorMessage(10 + i * 0.02f, 1, c.modes[i], 0));
            model->UpdateMyTeamScore();
            model->UpdateOpponentTeamScore();
            EXPECT_EQ(Access::MyTeamScore(*model), c.ours[i]) << i;
            EXPECT_EQ(Access::OpponentTeamScore(*model), c.theirs[i]) << i;
        }
    }
}

TEST_F(PlayerMemoryTest, WorldObjectsKeepTheirLastSightingWhenOutOfView)
{
    Access::BallCoordinate(*model) = Vector3(2, 1, 0);
    // The ball is seen, but its global position stays the (2, 1) set beforehand.
    See(10, 0, Part("B", 3, 20, -5) + Teammate(2, Part("rfoot", 2, 0, 0)));
    model->UpdateWorldObject();
    const WorldObject ball = Access::Objects(*model)[VO_BALL];
    EXPECT_TRUE(ball.visible);
    EXPECT_NEAR(ball.sense.theta, 20, 1e-3);
    EXPECT_NEAR(ball.sense.distance, 3, 1e-3);
    EXPECT_EQ(ball.globalPos.x(), 2);
    EXPECT_TRUE(Access::Objects(*model)[VO_TEAMMATE_2].visible);

    // Only a flag is seen now: the ball keeps its last sighting, position and time but is marked
    // not visible, and so is teammate 2.
    See(10.06, 0, Part("F1L", 10, 0, 0));
    model->UpdateWorldObject();
    const WorldObject later = Access::Objects(*model)[VO_BALL];
    EXPECT_FALSE(later.visible);
    EXPECT_EQ(later.sense.theta, ball.sense.theta);
    EXPECT_EQ(later.globalPos.x(), 2);
    EXPECT_EQ(later.time, ball.time);
    EXPECT_FALSE(Access::Objects(*model)[VO_TEAMMATE_2].visible);
    EXPECT_TRUE(Access::Objects(*model)[VO_F1L].visible);
}

TEST_F(PlayerMemoryTest, TorsoFrameTurnsByTheHeadYaw)
{
    Perceive(PerceptorMessage(10, 1, "PlayOn", 30));
    VisionSense sighting;
    sighting.distance = 2;
    sighting.theta = 10;
    const VisionSense turned = model->TransformToTorsoReferenceFrame(sighting);
    EXPECT_NEAR(turned.theta, 40, 1e-3);
    EXPECT_NEAR(turned.distance, 2, 1e-5);

    // A default sighting, zero everywhere, stays zero after the turn.
    const VisionSense nothing = model->TransformToTorsoReferenceFrame(VisionSense());
    EXPECT_EQ(nothing.distance, 0);
    EXPECT_EQ(nothing.theta, 0);
    EXPECT_EQ(nothing.phi, 0);
}

} // namespace

namespace {

TEST_F(PlayerMemoryTest, FieldLinesChangeNothing)
{
    const std::string line = "(L (pol 3 -20 -10) (pol 5 30 -8))";
    See(10, 0, line + Teammate(3, Part("rfoot", 2, 10, 0)) + Part("B", 1, 0, -20));
    // Set after the vision step, so the check below shows that UpdateFieldLine leaves the ball
    // coordinate as it is.
    Access::BallCoordinate(*model) = Vector3(1, 2, 0);
    const Vector3 teammateBefore = model->GetMyTeammatePos(3);
    const Vector3 meBefore = model->GetMyCoordinate();
    ASSERT_FALSE(messageParser.lineVisionList.empty());

    model->UpdateFieldLine();
    EXPECT_EQ(model->GetMyTeammatePos(3).x(), teammateBefore.x());
    EXPECT_EQ(model->GetMyTeammatePos(3).y(), teammateBefore.y());
    EXPECT_EQ(model->GetMyCoordinate().x(), meBefore.x());
    EXPECT_EQ(model->GetBallCoordinate().x(), 1);
    EXPECT_EQ(model->GetBallCoordinate().y(), 2);
}

} // namespace
