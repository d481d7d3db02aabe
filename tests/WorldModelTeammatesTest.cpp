/*
 * Checks the world model's teammate and opponent proximity queries at the edges of their distance,
 * angle and age limits. Each test places players, writes heard reports with a chosen age or feeds
 * vision frames, then reads one boolean query. The fixture starts every test from an empty frame
 * with players forgotten. Two plain tests at the end check the opponent set-piece modes and the
 * landmark flag test.
 */
#include "SituationFixture.h"

using namespace see;

class WorldModelTeammatesTest : public SituationFixture
{
protected:
    // Runs the fixture's setup, feeds one empty frame and forgets players, so each test builds the
    // players it needs itself.
    void SetUp() override
    {
        SituationFixture::SetUp();
        FeedFrame("");
        ForgetPlayers();
    }

    // A report of teammate unum, age seconds of game time old.
    void Report(int unum, float distToBall, float angle, float age)
    {
        PlayerSayInfo report;
        report.unum = unum;
        report.distToBall = distToBall;
        report.angle = angle;
        // The age is measured back from the game time of the last fed frame: age 0.2 stamps the
        // report 0.2 s before it.
        report.time = model->GetCurrentGameTime() - age;
        // Indexing by the teammate's object replaces any earlier report for that number.
        Access::PlayerSayInfoMap(*model)[WorldModel::TeammateObject(unum)] = report;
    }
};

TEST_F(WorldModelTeammatesTest, TeammateMemoriesCountWhileFresh)
{
    // Own goal centre (-15, 0), ball at (-5, 0).
    SetBall(Vector3(-5, 0, 0), 3.0f);
    const struct
    {
        float age;
        bool counts;
    } cases[] = {{2.0f, true}, {2.01f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        // Teammate 2 is 0.3 from (-10, 0) and 0.3 off the goal-to-ball line, inside both 0.5
        // limits, so only the age decides the result.
        PlaceTeammate(2, Vector3(-10, 0.3, 0), c.age);
        EXPECT_EQ(model->ThereIsTeammateNearTo(Vector3(-10, 0, 0), 0.5f), c.counts);
        EXPECT_EQ(model->ThereIsTeammateOnTheLineOfGoalToBall(), c.counts);
    }
}

TEST_F(WorldModelTeammatesTest, NearToIncludesTheRadius)
{
    // Teammate 4 is exactly 1.0 from (1, 1), so the radius bound is inclusive.
    PlaceTeammate(4, Vector3(2, 1, 0), 0);
    EXPECT_TRUE(model->ThereIsTeammateNearTo(Vector3(1, 1, 0), 1.0f));
    EXPECT_FALSE(model->ThereIsTeammateNearTo(Vector3(1, 1, 0), 0.99f));
    // My own slot never counts.
    ForgetPlayers();
    PlaceTeammate(3, Vector3(1, 1, 0), 0);
    EXPECT_FALSE(model->ThereIsTeammateNearTo(Vector3(1, 1, 0), 1.0f));
}

TEST_F(WorldModelTeammatesTest, LineOfGoalToBallIncludesBothEndsAndHalfAMetre)
{
    SetBall(Vector3(-5.3, 0, 0), 3.0f);
    // With the goal at x = -15 and the ball at x = -5.3, both ends count, a sideways offset of 0.5
    // counts and 0.51 does not, and 0.1 past either end does not.
    const struct
    {
        double x, y;
        bool onLine;
    } cases[] = {{-15, 0, true},     {-5.3, 0.2, true}, {-10, 0.5, true},
                 {-10, 0.51, false}, {-5.2, 0, false},  {-15.1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        PlaceTeammate(6, Vector3(c.x, c.y, 0), 0);
        EXPECT_EQ(model->ThereIsTeammateOnTheLineOfGoalToBall(), c.onLine);
    }
    // A ball on the own goal's x gives no line.
    SetBall(Vector3(-15, 2, 0), 3.0f);
    PlaceTeammate(6, Vector3(-15, 1, 0), 0);
    EXPECT_FALSE(model->ThereIsTeammateOnTheLineOfGoalToBall());
}

TEST_F(WorldModelTeammatesTest, BehindAndCloseToTheBall)
{
    SetBall(Vector3(2, 0, 0), 3.0f);
    // With the ball at (2, 0): (1, 0) is 1.0 away and counts at age 1.5 but not 1.6; (2, 0.5) is
    // 0.5 away but not behind, having the ball's x; (1.5, 0.8) is about 0.94 away and counts;
    // (0.9, 0) is 1.1 away and does not.
    const struct
    {
        double x, y;
        float age;
        bool close;
    } cases[] = {{1, 0, 1.5f, true}, {1, 0, 1.6f, false}, {2, 0.5, 0, false}, {1.5, 0.8, 0, true}, {0.9, 0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " age " << c.age);
        PlaceTeammate(5, Vector3(c.x, c.y, 0), c.age);
        EXPECT_EQ(model->ThereIsTeammateBehindAndCloseToBall(), c.close);
    }
}

TEST_F(WorldModelTeammatesTest, TeammateBesideMeFromVisionThenFromReports)
{
    // My own sighting and my own report never count.
    FeedFrame(Mate(3, Part("head", 0.2, -60) + Part("rfoot", 0.5, -60)));
    Report(3, 1.0f, -90, 0);
    EXPECT_FALSE(model->ThereIsTeammateOnTheRightOfMe());

    FeedFrame(Mate(2, Part("head", 1.2, -55) + Part("rfoot", 1.4, -55)));
    EXPECT_TRUE(model->ThereIsTeammateOnTheRightOfMe());
    EXPECT_FALSE(model->ThereIsTeammateOnTheLeftOfMe());
    FeedFrame(Mate(2, Part("head", 1.2, 55) + Part("rfoot", 1.4, 55)));
    EXPECT_TRUE(model->ThereIsTeammateOnTheLeftOfMe());
    // Only the right foot moves from 1.4 to 1.6 and the answer turns false, so the foot's distance
    // takes part.
    FeedFrame(Mate(2, Part("head", 1.2, 55) + Part("rfoot", 1.6, 55)));
    EXPECT_FALSE(model->ThereIsTeammateOnTheLeftOfMe());

    // Reports at 1.5: -90 is right at age 0.2 but not 0.3; -50 and -120 fall outside the right
    // band; 100 is left and 120 is not.
    const struct
    {
        float angle, age;
        bool right, left;
    } reports[] = {{-90, 0.2f, true, false}, {-90, 0.3f, false, false}, {-120, 0, false, false},
                   {-50, 0, false, false},   {100, 0, false, true},     {120, 0, false, false}};
    for (const auto& r : reports) {
        SCOPED_TRACE(testing::Message() << "report angle " << r.angle << " age " << r.age);
        // The frame comes first, so the report's age is taken against this frame's game time;
        // clearing leaves teammate 7's report alone.
        FeedFrame("");
        Access::PlayerSayInfoMap(*model).clear();
        Report(7, 1.5f, r.angle, r.age);
        EXPECT_EQ(model->ThereIsTeammateOnTheRightOfMe(), r.right);
        EXPECT_EQ(model->ThereIsTeammateOnTheLeftOfMe(), r.left);
    }
}

TEST_F(WorldModelTeammatesTest, TeammateBehindAndNearToMeByReport)
{
    EXPECT_FALSE(model->ThereIsTeammateBehindAndNearToMe());
    // Each report replaces the last; the first two differ only in angle, so -150 is inside the
    // band and 180 is not.
    Report(4, 1.9f, -150, 0.1f);
    EXPECT_TRUE(model->ThereIsTeammateBehindAndNearToMe());
    Report(4, 1.9f, 180, 0.1f);
    EXPECT_FALSE(model->ThereIsTeammateBehindAndNearToMe());
    Report(4, 2.0f, 150, 0.1f);
    EXPECT_FALSE(model->ThereIsTeammateBehindAndNearToMe());
}

TEST_F(WorldModelTeammatesTest, TeammateBetweenMeAndTheBall)
{
    FeedFrame(Object("B", 3, 0) + Mate(2, Part("head", 2, 15)));
    Access::MyDistanceToBall(*model) = 3.0f;
    EXPECT_TRUE(model->ThereIsTeammateBetweenMeAndBall());
    // Teammate 2 at 3.5 is beyond the ball, teammate 4 is 25 degrees off its bearing, and teammate
    // 3 is the agent's own number.
    FeedFrame(Object("B", 3, 0) + Mate(2, Part("head", 3.5, 15)) + Mate(4, Part("head", 2, 25))
              + Mate(3, Part("head", 0.1, 0)));
    EXPECT_FALSE(model->ThereIsTeammateBetweenMeAndBall());
}

TEST_F(WorldModelTeammatesTest, OpponentBlockingTheBallAcrossTheViewCentre)
{
    // Ball at 10 degrees, opponent's feet at -10: 20 degrees apart.
    const struct
    {
        // With the ball 0.75 away, feet 1.0 away at -10 degrees block; the same feet at +10 do
        // not; feet at 0.7, nearer than the ball, do not.
        double feetAngle, feetDistance;
        bool blocking;
    } cases[] = {{-10, 1.0, true}, {10, 1.0, false}, {-10, 0.7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.feetAngle << " " << c.feetDistance);
        FeedFrame(Object("B", 0.75, 10)
                  + Opponent(2, Part("head", c.feetDistance, 0) + Feet(c.feetDistance, c.feetAngle)));
        Access::MyDistanceToBall(*model) = 0.75f;
        EXPECT_EQ(model->IsOppBlockingMyBall(), c.blocking);
    }
}

TEST_F(WorldModelTeammatesTest, OpponentBlockingTheBallSeenByOneFoot)
{
    // Its right foot 1.0 away at the ball's angle: 0.5 beyond the ball.
    FeedFrame(Object("B", 0.5, 10) + Opponent(2, Part("head", 1.0, 10) + Part("rfoot", 1.0, 10)));
    Access::MyDistanceToBall(*model) = 0.5f;
    EXPECT_TRUE(model->IsOppBlockingMyBall());
    // Seen by its head alone it gives no feet to place it by.
    FeedFrame(Object("B", 0.5, 10) + Opponent(2, Part("head", 1.0, 10)));
    EXPECT_FALSE(model->IsOppBlockingMyBall());
}

TEST_F(WorldModelTeammatesTest, DefendingMotionOnlyWhileTheBallIsNotCrowded)
{
    FeedFrame("");
    EXPECT_FALSE(model->CanIdoDefendingMotion());

    // All mates share the ball's bearing, so each is its distance minus 2 from the ball: two at
    // 0.5 and 0.4 crowd it, two at 1.0 and 1.1 do not, a third at 1.2 does; in the last case
    // teammate 3 is the agent itself.
    const struct
    {
        std::string mates;
        bool free;
    } cases[] = {
        {"", true},
        {Mate(2, Part("head", 2.5, 0)), true},
        {Mate(2, Part("head", 2.5, 0)) + Mate(4, Part("head", 2.4, 0)), false},
        {Mate(2, Part("head", 3.0, 0)) + Mate(4, Part("head", 3.1, 0)), true},
        {Mate(2, Part("head", 3.0, 0)) + Mate(4, Part("head", 3.1, 0)) + Mate(5, Part("head", 3.2, 0)), false},
        {Mate(3, Part("head", 2.5, 0)) + Mate(2, Part("head", 2.4, 0)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mates);
        FeedFrame(Object("B", 2, 0) + c.mates);
        Access::MyDistanceToBall(*model) = 2.0f;
        EXPECT_EQ(model->CanIdoDefendingMotion(), c.free);
    }
}

TEST(WorldModelPlayModeTest, OpponentSetPiecesOnly)
{
    WorldModel model;
    // Steps through every value from PM_BEFORE_KICK_OFF to PM_NONE; only the four opponent
    // set-piece modes should give true.
    for (int mode = PM_BEFORE_KICK_OFF; mode <= PM_NONE; ++mode) {
        SCOPED_TRACE(mode);
        WorldModelTestAccess::CurrentGameMode(model) = static_cast<TPlayMode>(mode);
        const bool expected = mode == PM_KICK_IN_OPP || mode == PM_CORNER_KICK_OPP || mode == PM_GOAL_KICK_OPP
            || mode == PM_FREE_KICK_OPP;
        EXPECT_EQ(model.IsOppTeamKick(), expected);
    }
}

TEST(WorldModelFlagTest, OnlyTheEightLandmarksAreFlags)
{
    // The four corner flags and four goal posts are flags; the ball and the first and last players
    // of each team are not.
    for (VisionObject landmark : {VO_F1L, VO_F2L, VO_F1R, VO_F2R, VO_G1L, VO_G2L, VO_G1R, VO_G2R})
        EXPECT_TRUE(WorldModel::IsFlag(landmark)) << landmark;
    for (VisionObject other : {VO_BALL, VO_TEAMMATE_1, VO_TEAMMATE_11, VO_OPPONENT_1, VO_OPPONENT_11})
        EXPECT_FALSE(WorldModel::IsFlag(other)) << other;
}
