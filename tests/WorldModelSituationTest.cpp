/*
 * Checks the world model's situation queries on vision frames built with SituationFixture helpers.
 * The queries are my rank by distance to the ball, the nearest teammate, ball-behind tests,
 * opponents near the ball or me, teammates on my line to the ball, and the vanguard choice.
 * FeedFrame parses one frame, optionally with a head yaw, and tests then pin the memory with
 * SetBall, SetMe, PlaceTeammate and PlaceOpponent, re-applying them after each later FeedFrame.
 * ForgetPlayers is called where only the current sighting or the placed memory should decide. The
 * last group writes Say's audio memory directly to test what teammates reported.
 */
#include "Say.h"
#include "SituationFixture.h"

#include <cmath>

using namespace see;

class WorldModelSituationTest : public SituationFixture
{ };

// --- Rank by distance to the ball -------------------------------------------

TEST_F(WorldModelSituationTest, SortedIndexWithTheBallOutOfView)
{
    FeedFrame(Mate(2, Part("head", 0.5, 0)));
    int index = 7;
    // With no ball in view the query fails, yet it still resets the index from 7 to 1.
    EXPECT_FALSE(model->GetMyDistanceToBallSortedIndex(index));
    EXPECT_EQ(index, 1);
}

TEST_F(WorldModelSituationTest, SortedIndexCountsNearerFieldPlayersOnly)
{
    // Ball 2 m ahead. Nearer to it: the goalkeeper (not counted), teammates 2
    // and 4; teammate 5 exactly as near as I am; my own arm sighting.
    FeedFrame(Object("B", 2, 0) + Mate(1, Part("head", 1.0, 0)) + Mate(2, Part("head", 1.5, 10))
              + Mate(4, Part("head", 2.5, 5)) + Mate(5, Part("head", 4.0, 0)) + Mate(3, Part("head", 0.1, 0)));
    SetBall(Vector3(2, 0, 0), 2.0f);
    int index = 0;
    EXPECT_TRUE(model->GetMyDistanceToBallSortedIndex(index));
    EXPECT_EQ(index, 3);
}

TEST_F(WorldModelSituationTest, NearestTeammateToTheBall)
{
    FeedFrame(Object("B", 2, 0) + Mate(4, Part("head", 4.0, 0)));
    SetBall(Vector3(2, 0, 0), 2.0f);
    EXPECT_EQ(model->GetTheMinDistanceToBallTeammateNum(), 3);

    FeedFrame(Object("B", 2, 0) + Mate(4, Part("head", 4.0, 0)) + Mate(2, Part("head", 1.5, 0))
              + Mate(1, Part("head", 2.7, 0)));
    // Teammate 2, 0.5 m from the ball, is nearest; the goalkeeper at 0.7 m is farther.
    EXPECT_EQ(model->GetTheMinDistanceToBallTeammateNum(), 2);
}

TEST_F(WorldModelSituationTest, MostCloseToBallTeammateByTheFeet)
{
    FeedFrame(Object("B", 2, 0));
    EXPECT_EQ(model->GetIndexOfTheMostCloseToBallOfMyTeammate(), VO_TEAMMATE_3);

    // The goalkeeper and a teammate seen by its head only are not candidates.
    FeedFrame(Object("B", 2, 0) + Mate(2, Feet(3.0, 0)) + Mate(4, Feet(2.2, 0)) + Mate(1, Feet(2.0, 0))
              + Mate(5, Part("head", 2.0, 0)));
    SetBall(Vector3(2, 0, 0), 2.0f);
    // Teammate 4's feet are 0.2 m from the ball and teammate 2's are 1.0 m, so teammate 4 wins.
    EXPECT_EQ(model->GetIndexOfTheMostCloseToBallOfMyTeammate(), VO_TEAMMATE_4);
}

TEST_F(WorldModelSituationTest, SortedIndexFromRememberedTeammates)
{
    FeedFrame("");
    SetBall(Vector3(1, 0, 0), 2.0f);
    int index = 0;
    // Without remembered teammates the query fails and leaves rank 1.
    EXPECT_FALSE(model->GetMyDistanceToBallSortedIndexByMomeriedData(index));
    EXPECT_EQ(index, 1);

    auto& remembered = Access::RememberedTeammateMap(*model);
    // Default entries for these numbers go into the remembered map, and three of them are then
    // given positions and ages; 3 is my own number.
    for (int unum : {1, 2, 3, 5})
        remembered[WorldModel::TeammateObject(unum)] = PlayerVisionInfo();
    PlaceTeammate(1, Vector3(1, 0.5, 0), 0.5f); // the goalkeeper: skipped
    PlaceTeammate(2, Vector3(1, 0.5, 0), 2.0f); // 0.5 from the ball, just fresh enough
    PlaceTeammate(5, Vector3(1, 0.5, 0), 2.1f); // too old
    EXPECT_TRUE(model->GetMyDistanceToBallSortedIndexByMomeriedData(index));
    EXPECT_EQ(index, 2);
}

TEST_F(WorldModelSituationTest, TeammatesNearerToTheBallStandingBeyondIt)
{
    FeedFrame(Object("B", 2, 0) + Mate(2, Part("head", 1.0, 0)) + Mate(4, Part("head", 1.0, 20)));
    SetBall(Vector3(2, 0, 0), 2.0f);
    PlaceTeammate(2, Vector3(2.5, 0, 0), 0);
    PlaceTeammate(4, Vector3(1.5, 0, 0), 0);
    // Teammate 4 at x 1.5 is still short of the ball at x 2, so not every nearer teammate is
    // beyond it.
    EXPECT_FALSE(model->MyMatesWhoCloserToBallAreBehindBall());
    PlaceTeammate(4, Vector3(2.0, 1, 0), 0);
    // At x 2.0 and 1 m from the ball, teammate 4 counts as beyond, so x equal to the ball's is
    // enough.
    EXPECT_TRUE(model->MyMatesWhoCloserToBallAreBehindBall());
    FeedFrame(Mate(2, Part("head", 1.0, 0)) + Mate(4, Part("head", 1.0, 20)));
    // Without the ball in view the answer is false, whatever the placement.
    EXPECT_FALSE(model->MyMatesWhoCloserToBallAreBehindBall());
}

TEST_F(WorldModelSituationTest, BallBehindMeBeyondSixtyDegrees)
{
    const struct
    {
        double ballAngle, headYaw;
        bool behind;
    } cases[] = {{60, 0, false}, {61, 0, true}, {-61, 0, true}, {40, 21, true}, {40, 20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ball at " << c.ballAngle << " head " << c.headYaw);
        FeedFrame(Object("B", 2, c.ballAngle), c.headYaw);
        EXPECT_EQ(model->IsBallBehindMe(), c.behind);
    }
    FeedFrame("");
    // An unseen ball counts as behind.
    EXPECT_TRUE(model->IsBallBehindMe());
}

TEST_F(WorldModelSituationTest, TeammateAmountCountsRememberedTeammates)
{
    FeedFrame(Mate(2, Part("head", 3, 0)) + Mate(4, Part("head", 3, 10)) + Mate(3, Part("llowerarm", 0.2, 30)));
    // The sighting under my own number 3 is not counted, leaving 2 and 4, and the same count is
    // stored in the model's field.
    EXPECT_EQ(model->GetMyTeammateAmount(), 2);
    EXPECT_EQ(Access::MyTeammateAmount(*model), 2);
}

// --- Opponents close to the ball --------------------------------------------

TEST_F(WorldModelSituationTest, OpponentMemoryNearTheBallCountsForOnePointFiveSeconds)
{
    const struct
    {
        float age;
        double x;
        bool close;
    } cases[] = {{1.5f, 3.0, true}, {1.6f, 3.0, false}, {1.0f, 1.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << " x " << c.x);
        FeedFrame(Object("B", 2, 0));
        ForgetPlayers();
        SetBall(Vector3(2, 0, 0), 2.0f);
        PlaceOpponent(4, Vector3(c.x, 0, 0), 1.0f, c.age);
        EXPECT_EQ(model->IsThereAnyOpponentCloseToBall(1.0f), c.close);
    }
    // Not without the ball in view.
    FeedFrame("");
    EXPECT_FALSE(model->IsThereAnyOpponentCloseToBall(1.0f));
}

TEST_F(WorldModelSituationTest, OpponentAndBallAreComparedInOneFrameWithATurnedHead)
{
    // Camera frame: ball 2 m straight ahead, opponent's feet 2 m at 20 degrees:
    // 0.695 m apart, whatever the head yaw.
    for (double yaw : {0.0, 30.0, -30.0}) {
        SCOPED_TRACE(testing::Message() << "head yaw " << yaw);
        FeedFrame(Object("B", 2, 0, 0) + Opponent(7, Part("rfoot", 2, 20) + Part("lfoot", 2, 20)), yaw);
        ForgetPlayers();
        // The 0.695 m gap lies between the two thresholds for each yaw.
        EXPECT_TRUE(model->IsThereAnyOpponentCloseToBall(0.70f));
        EXPECT_FALSE(model->IsThereAnyOpponentCloseToBall(0.69f));
    }
    // Beyond 60 degrees of the body's direction the opponent does not count.
    FeedFrame(Object("B", 2, 0, 0) + Opponent(7, Part("rfoot", 2, 20) + Part("lfoot", 2, 20)), 41);
    ForgetPlayers();
    // 20 degrees in the camera frame plus 41 degrees of head yaw is 61 degrees from the body, past
    // the limit.
    EXPECT_FALSE(model->IsThereAnyOpponentCloseToBall(0.70f));
}

TEST_F(WorldModelSituationTest, RecordedOpponentNearTheBallWithTheHeadTurned)
{
    // Line 58: head yaw 50.42; ball and opponent 1 (both feet) 4.44 m apart.
    Feed(Recorded(kThreeAlpha, 58));
    ForgetPlayers();
    // Confirms the head-yaw reading before relying on the frame's geometry.
    ASSERT_NEAR(model->GetCurrentJointAngle(JID_HEAD_1), 50.42, 1e-4);
    // 4.44 m lies between the two thresholds.
    EXPECT_TRUE(model->IsThereAnyOpponentCloseToBall(4.5f));
    EXPECT_FALSE(model->IsThereAnyOpponentCloseToBall(4.4f));
}

TEST_F(WorldModelSituationTest, RecordedOpponentSeenByOneFootIsPlacedAtThatFoot)
{
    // Line 430: opponent 1 shows only its left foot (and an arm), 4.42 m from
    // the ball; half its distance would put it 2.4 m from the ball.
    Feed(Recorded(kThreeAlpha, 430));
    ForgetPlayers();
    EXPECT_FALSE(model->IsThereAnyOpponentCloseToBall(3.0f));
    EXPECT_TRUE(model->IsThereAnyOpponentCloseToBall(4.5f));
}

TEST_F(WorldModelSituationTest, OpponentBeyondTheBallCanMoveItToOurGoal)
{
    FeedFrame("");
    ForgetPlayers();
    SetBall(Vector3(-3, 0, 0), 2.0f);
    PlaceOpponent(2, Vector3(-2, 0, 0), 2.0f, 1.5f);
    // The ball is at x -3 in my half, and the opponent at x -2 stands on its far side from my
    // goal.
    EXPECT_TRUE(model->IsThereAnyOpponentMeansToMoveBallToOurGoal());
    PlaceOpponent(2, Vector3(-2, 0, 0), 2.1f, 1.5f);
    EXPECT_FALSE(model->IsThereAnyOpponentMeansToMoveBallToOurGoal());
    PlaceOpponent(2, Vector3(-4, 0, 0), 1.0f, 1.0f);
    // At x -4 the opponent stands between the ball and my goal and does not count.
    EXPECT_FALSE(model->IsThereAnyOpponentMeansToMoveBallToOurGoal());
}

TEST_F(WorldModelSituationTest, EmptyOpponentSlotsAreNoOpponentsEarlyInTheMatch)
{
    // At server time 1.0 a never-filled slot (time 0, at the origin) would look
    // fresh, beyond a ball in the own half and at distance 0 from everything.
    FeedFrame(Object("B", 2, 0), 0, 3, "left", 1.0);
    ForgetPlayers();
    SetBall(Vector3(-3, 0, 0), 2.0f);
    EXPECT_FALSE(model->IsThereAnyOpponentMeansToMoveBallToOurGoal());
    EXPECT_FALSE(model->IsThereAnyOpponentCloseToMe(1.0f));
    SetBall(Vector3(-0.5, 0, 0), 2.0f);
    EXPECT_FALSE(model->IsThereAnyOpponentCloseToBall(1.0f));
}

TEST_F(WorldModelSituationTest, OpponentTooCloseToBallAndRightAhead)
{
    const struct
    {
        double feetDistance, headAngle;
        bool result;
    } cases[] = {{2.1, 5, true}, {2.1, 25, false}, {2.4, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.feetDistance << " " << c.headAngle);
        FeedFrame(Object("B", 2, 0)
                  + Opponent(3,
                             Part("head", c.feetDistance, c.headAngle) + Part("rfoot", c.feetDistance, 0)
                                 + Part("lfoot", c.feetDistance, 0)));
        // Written after the frame, so the comparison uses exactly 2 m.
        Access::MyDistanceToBall(*model) = 2.0f;
        EXPECT_EQ(model->ThereIsOneOpponentTooCloseToBallAndRightAheadOfMe(), c.result);
    }
}

TEST_F(WorldModelSituationTest, OpponentCloseToMeByItsValidPartsThenByMemory)
{
    FeedFrame(Opponent(5, Part("head", 0.9, 0) + Part("rfoot", 1.2, 0)));
    ForgetPlayers();
    // Neither part alone decides: the head's 0.9 m would pass the 1.05 limit, and the foot's 1.2 m
    // would fail the 1.1 limit.
    EXPECT_TRUE(model->IsThereAnyOpponentCloseToMe(1.1f));
    EXPECT_FALSE(model->IsThereAnyOpponentCloseToMe(1.05f));

    // A sighting without any valid part is passed over; the memory answers.
    FeedFrame("");
    ForgetPlayers();
    SetMe(Vector3(0, 0, 0), 0);
    // A default vision entry has no valid part and is passed over.
    messageParser.opponentVisionMap[VO_OPPONENT_5] = PlayerVisionInfo();
    EXPECT_FALSE(model->IsThereAnyOpponentCloseToMe(1.0f));
    PlaceOpponent(5, Vector3(0.5, 0, 0), 3.0f, 1.5f);
    // A memory 0.5 m away counts at 1.5 s old but not at 1.6 s.
    EXPECT_TRUE(model->IsThereAnyOpponentCloseToMe(1.0f));
    PlaceOpponent(5, Vector3(0.5, 0, 0), 3.0f, 1.6f);
    EXPECT_FALSE(model->IsThereAnyOpponentCloseToMe(1.0f));
}

TEST_F(WorldModelSituationTest, OpponentsAheadAndBesideMe)
{
    FeedFrame(Opponent(1, Part("head", 0.9, 9) + Feet(4.4, 19)) + Opponent(2, Part("head", 1.1, 0))
              + Opponent(3, Part("head", 0.5, 11) + Part("rfoot", 1.4, 11))
              + Opponent(4, Part("head", 3, -5) + Part("rfoot", 1.4, -5))
              + Opponent(5, Part("head", 3, -5) + Part("rfoot", 1.6, -5)));
    EXPECT_EQ(model->GetNumOfOpponentRightAheadOfMe(), 1);
    EXPECT_EQ(model->GetNumOfOpponentOnTheRightOfMe(), 1);
    EXPECT_EQ(model->GetNumOfOpponentOnTheLeftOfMe(), 1);
    EXPECT_TRUE(model->ThereIsOpponentRightAheadOfMe());

    FeedFrame(Opponent(1, Feet(4.6, 0)) + Opponent(2, Feet(1.0, 21)) + Opponent(3, Part("head", 1.0, 0)));
    // No opponent qualifies here: feet at 4.6 m straight ahead, feet at 21 degrees, and a
    // head-only sighting.
    EXPECT_FALSE(model->ThereIsOpponentRightAheadOfMe());
}

// --- Teammates around the ball ----------------------------------------------

TEST_F(WorldModelSituationTest, TeammateOnMyLineToTheBall)
{
    FeedFrame(Object("B", 2, 0) + Mate(3, Feet(0.1, 0)) + Mate(2, Part("head", 1.2, 30) + Feet(1.0, 30)));
    Access::MyDistanceToBall(*model) = 2.0f;
    // Teammate 3 carries my own number and is skipped, and teammate 2 at 30 degrees is off the
    // line.
    EXPECT_TRUE(model->NoTeammateOnTheLineOfMeToBall());
    FeedFrame(Object("B", 2, 0) + Mate(2, Part("head", 1.2, 5) + Feet(1.0, 5)));
    // At 5 degrees and 1 m, short of the ball at 2 m, teammate 2 blocks the line.
    EXPECT_FALSE(model->NoTeammateOnTheLineOfMeToBall());
}

TEST_F(WorldModelSituationTest, TeammatesInTheBallCircleLessThoseAheadTowardTheGoal)
{
    const std::string mates = Mate(2, Feet(2.3, 0)) + Mate(4, Feet(3.5, 0));
    FeedFrame(Object("B", 2, 0, -10) + mates);
    // Both teammates' feet are within 2 m of the ball, at 0.3 and 1.5 m.
    EXPECT_EQ(model->GetNumOfTeammateInBallCircle(2.0f), 2);
    FeedFrame(Object("B", 2, 0, -10) + mates + Object("G1R", 10, 5) + Object("G2R", 10, -5));
    // With opponent posts in view, one teammate is taken out; a single post straight ahead has the
    // same effect.
    EXPECT_EQ(model->GetNumOfTeammateInBallCircle(2.0f), 1);
    FeedFrame(Object("B", 2, 0, -10) + mates + Object("G2R", 10, 0));
    EXPECT_EQ(model->GetNumOfTeammateInBallCircle(2.0f), 1);
    FeedFrame(mates);
    // Without the ball nothing is counted.
    EXPECT_EQ(model->GetNumOfTeammateInBallCircle(2.0f), 0);
}

TEST_F(WorldModelSituationTest, VanguardHandlesTheBallUnlessATeammateIsAtIt)
{
    FeedFrame(Mate(2, Feet(2.4, 0) + Part("head", 2.4, 0)));
    // Without the ball in view, the vanguard may handle it.
    EXPECT_TRUE(model->DoesVanguardCanHandleBall());

    const std::string frame
        = Object("B", 2, 0, -10) + Object("G1R", 10, 5) + Mate(2, Feet(2.4, 0) + Part("head", 2.4, 0));
    FeedFrame(frame);
    SetBall(Vector3(2, 0, 0), 2.0f);
    PlaceTeammate(2, Vector3(2.3, 0, 0), 0);
    // Teammate 2 is 0.3 m from the ball and takes it, while at 0.5 m it leaves the ball to me.
    EXPECT_FALSE(model->DoesVanguardCanHandleBall());
    PlaceTeammate(2, Vector3(2.5, 0, 0), 0);
    EXPECT_TRUE(model->DoesVanguardCanHandleBall());
}

TEST_F(WorldModelSituationTest, VanguardEvaluationReadsEachReportUnderItsOwnKey)
{
    FeedFrame(Object("B", 1, 0));
    SetMe(Vector3(0, 0, 0), 0);
    SetBall(Vector3(1, 0, 0), 1.0f);
    Access::VanguardNumber(*model) = 0;
    PlayerSayInfo report;
    report.distToBall = 1.01f;
    report.pos = Vector3(0.5, 1, 0);
    report.time = model->GetCurrentGameTime() - 0.5f;
    // Teammate 2's report puts it 1.01 m from the ball, just farther than my 1 m; only the
    // report's age changes between the two checks.
    Access::PlayerSayInfoMap(*model)[VO_TEAMMATE_2] = report;
    EXPECT_FALSE(model->EvaluateIfICanBeVanguard());

    Access::PlayerSayInfoMap(*model)[VO_TEAMMATE_2].time = model->GetCurrentGameTime() - 0.1f;
    EXPECT_TRUE(model->EvaluateIfICanBeVanguard());

    // Seeing the opponent end keeps me the vanguard.
    Access::PlayerSayInfoMap(*model)[VO_TEAMMATE_2].time = model->GetCurrentGameTime() - 0.5f;
    // The new frame replaces the ball, so SetBall is applied again.
    FeedFrame(Object("B", 1, 0) + Object("F1R", 15, 20));
    SetBall(Vector3(1, 0, 0), 1.0f);
    EXPECT_TRUE(model->EvaluateIfICanBeVanguard());
}

TEST_F(WorldModelSituationTest, VanguardEvaluationYieldsToATeammateAtTheBallWhenIAmBeyondIt)
{
    FeedFrame(Object("B", 1, 0, -10) + Mate(2, Feet(1.1, 2)));
    SetMe(Vector3(2, 0, 0), 180);
    SetBall(Vector3(1, 0.2, 0), 1.0f);
    EXPECT_FALSE(model->EvaluateIfICanBeVanguard());
    SetMe(Vector3(0, 0, 0), 0);
    EXPECT_TRUE(model->EvaluateIfICanBeVanguard());
}

// --- Opponents at the ball, said by teammates --------------------------------

class WorldModelHeardSituationTest : public SituationFixture
{
protected:
    // Teammate unum said, age seconds ago, that an opponent is at the ball.
    static void Said(int unum, double age, double now)
    {
        // Sets each field the query checks to its accepted value, so every case below flips
        // exactly one of them.
        Say::AudioMemory& memory = say.audioMemory[unum];
        memory.unum = unum;
        memory.saidTime = now - age;
        memory.fallDown = false;
        memory.canSeeBall = true;
        memory.opponentCloseToBall = true;
    }
};

TEST_F(WorldModelHeardSituationTest, FreshReportOfAnUprightTeammateSeeingTheBall)
{
    FeedFrame("");
    // Starts from an empty audio memory, in which no report exists.
    say.InitAudioMemory();
    EXPECT_FALSE(model->IsThereAnyOpponentCloseToBallSaidByTeammate());

    const double now = model->GetCurrentServerTime();
    // 1.4 s old still counts, while 1.5 s is already too old.
    Said(4, 1.4, now);
    EXPECT_TRUE(model->IsThereAnyOpponentCloseToBallSaidByTeammate());
    Said(4, 1.5, now);
    EXPECT_FALSE(model->IsThereAnyOpponentCloseToBallSaidByTeammate()) << "1.5 s old";

    Said(4, 0.1, now);
    say.audioMemory[4].fallDown = true;
    EXPECT_FALSE(model->IsThereAnyOpponentCloseToBallSaidByTeammate()) << "teammate lies fallen";
    Said(4, 0.1, now);
    say.audioMemory[4].canSeeBall = false;
    EXPECT_FALSE(model->IsThereAnyOpponentCloseToBallSaidByTeammate()) << "teammate does not see the ball";
    Said(4, 0.1, now);
    say.audioMemory[4].opponentCloseToBall = false;
    EXPECT_FALSE(model->IsThereAnyOpponentCloseToBallSaidByTeammate()) << "no opponent marked";
    Said(4, 0.1, now);
    say.audioMemory[4].unum = 0;
    EXPECT_FALSE(model->IsThereAnyOpponentCloseToBallSaidByTeammate()) << "nothing accepted from the sender";
}
