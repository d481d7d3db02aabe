/*
 * Tests WorldModel's distance and angle queries after frames fed through SituationFixture:
 * landmarks chosen by team side, teammates in view, the remembered ball bearing, the mean-distance
 * ring, penalty-area counts, goalie and vanguard distances to the ball, the goalie's defending
 * flag and turn angle, flag spacing, and the opponent-goal distance and scores. Each test builds
 * frames with Object, Mate and Part, then sets hidden fields through Access. FeedFrame's optional
 * arguments set head yaw, my unum (3 unless given) and team side, so unum 3 is myself.
 */
#include "SituationFixture.h"

#include <cmath>
#include <functional>

using namespace see;

class WorldModelDistancesTest : public SituationFixture
{
protected:
    // Every landmark in view, each at its own distance (10 + value) and angle (value).
    static std::string AllLandmarks()
    {
        // names[o] is indexed by the VisionObject value itself, so this order must match VO_F1L
        // through VO_G2R starting at 0.
        const char* names[] = {"F1L", "F2L", "F1R", "F2R", "G1L", "G2L", "G1R", "G2R"};
        std::string text;
        for (int o = VO_F1L; o <= VO_G2R; ++o)
            text += Object(names[o], 10 + o, o);
        return text;
    }

    static double LawOfCosines(double a, double b, double gapDegrees)
    {
        // Uses 3.141592 for pi, the value the model's own degree-to-radian conversion uses.
        return std::sqrt(a * a + b * b - 2 * a * b * std::cos(gapDegrees * 3.141592 / 180));
    }
};

TEST_F(WorldModelDistancesTest, SideDependentLandmarksFollowTheTeamIndex)
{
    using Query = std::function<float(const WorldModel&)>;
    const struct
    {
        const char* name;
        Query query;
        VisionObject left, other;
    } rows[] = {
        {"angle opp goal 1", &WorldModel::GetMyAngleToOppGoal_1, VO_G1R, VO_G1L},
        {"angle opp goal 2", &WorldModel::GetMyAngleToOppGoal_2, VO_G2R, VO_G2L},
        {"angle own goal 1", &WorldModel::GetMyAngleToOwnGoal_1, VO_G1L, VO_G1R},
        {"angle own goal 2", &WorldModel::GetMyAngleToOwnGoal_2, VO_G2L, VO_G2R},
        {"distance opp flag 1", &WorldModel::GetMyDistanceToOppFlag_1, VO_F1R, VO_F1L},
        {"distance opp flag 2", &WorldModel::GetMyDistanceToOppFlag_2, VO_F2R, VO_F2L},
        {"distance own flag 1", &WorldModel::GetMyDistanceToOwnFlag_1, VO_F1L, VO_F1R},
        {"distance own flag 2", &WorldModel::GetMyDistanceToOwnFlag_2, VO_F2L, VO_F2R},
        {"distance opp goal 1", &WorldModel::GetMyDistanceToOppGoal_1, VO_G1R, VO_G1L},
        {"distance opp goal 2", &WorldModel::GetMyDistanceToOppGoal_2, VO_G2R, VO_G2L},
        {"distance own goal 1", &WorldModel::GetMyDistanceToOwnGoal_1, VO_G1L, VO_G1R},
        {"distance own goal 2", &WorldModel::GetMyDistanceToOwnGoal_2, VO_G2L, VO_G2R},
    };
    for (const char* side : {"left", "right", "none"}) {
        FeedFrame(AllLandmarks(), 0, 3, side);
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << side << ": " << row.name);
            // On the left team, "opp" means the right-hand objects. On the right team or with no
            // side, the left-hand ones are used.
            const VisionObject chosen = std::string(side) == "left" ? row.left : row.other;
            // rfind from position 0 tests whether the name starts with "angle". Angle rows expect
            // the bearing o, and distance rows expect 10 + o.
            const bool isAngle = std::string(row.name).rfind("angle", 0) == 0;
            EXPECT_FLOAT_EQ(row.query(*model), isAngle ? chosen : 10 + chosen);
        }
    }
    FeedFrame("", 0, 3, "left");
    // With nothing in view, every query reads 0.
    for (const auto& row : rows)
        EXPECT_EQ(row.query(*model), 0) << row.name;
}

TEST_F(WorldModelDistancesTest, RecordedTeammateInView)
{
    // Line 100: teammate 2 with its head at 4.20 m and 38.34 degrees.
    Feed(Recorded(kThreeAlpha, 100));
    EXPECT_FLOAT_EQ(model->GetMyDistanceToTeammate(2), 4.20f);
    EXPECT_FLOAT_EQ(model->GetMyAngleToTeammate(2), 38.34f);
    EXPECT_EQ(model->GetMyDistanceToTeammate(5), 0);
    EXPECT_EQ(model->GetMyAngleToTeammate(5), 0);
}

TEST_F(WorldModelDistancesTest, RememberedBallAngleWithTheHeadYawOfNow)
{
    FeedFrame("", 15);
    // With no ball remembered, the angle is just the head yaw, and nothing is added to the
    // remembered map.
    EXPECT_FLOAT_EQ(model->GetMyMomerizedAngleToBall(), 15.0f);
    EXPECT_TRUE(Access::RememberedVisionMap(*model).empty());
    FeedFrame(Object("B", 2, -20), 10);
    FeedFrame("", -30);
    // The remembered camera bearing -20 plus the head yaw at query time, -30, gives -50. The yaw
    // of 10 at the sighting plays no part.
    EXPECT_FLOAT_EQ(model->GetMyMomerizedAngleToBall(), -50.0f);
}

TEST_F(WorldModelDistancesTest, MeanDistanceRestartsWhenTheTargetJumps)
{
    SetMe(Vector3(0, 0, 0), 0);
    Vector3 target(1, 0, 0);
    EXPECT_FLOAT_EQ(model->GetMyMeanDistanceToPos(target), 1.0f);
    target = Vector3(1.5, 0, 0);
    // The mean of 1 and 1.5 is 1.25.
    EXPECT_FLOAT_EQ(model->GetMyMeanDistanceToPos(target), 1.25f);
    target = Vector3(3, 0, 0);
    // The target moved 1.5 m, so the ring restarts with the single distance 3.
    EXPECT_FLOAT_EQ(model->GetMyMeanDistanceToPos(target), 3.0f);
    // The ring keeps the last 50 distances.
    for (int i = 0; i < 60; ++i) {
        SetMe(Vector3(i < 10 ? 100 : 1, 0, 0), 0);
        model->GetMyMeanDistanceToPos(target);
    }
    // The ten distances of 97 have been pushed out by 50 later ones of 2, so the mean is 2.
    EXPECT_FLOAT_EQ(model->GetMyMeanDistanceToPos(target), 2.0f);
}

TEST_F(WorldModelDistancesTest, TeammatesInMyPenaltyAreaBySlotOrBySightNearAPost)
{
    FeedFrame(Object("G1L", 3, 10) + Object("G2L", 3.5, -20));
    ForgetPlayers();
    // Teammate 2: its slot in the area. Teammate 4: slot outside, but its feet
    // seen 1 m from post G1L. Teammate 5: in the area but recorded 0.21 s ago.
    PlaceTeammate(2, Vector3(-14, 0.5, 0), 0.2f);
    // Post G1L is at 3 m and bearing 10, and the feet are at 2 m on the same bearing, so they
    // stand 1 m from the post.
    PlaceTeammate(4, Vector3(0, 0, 0), 0);
    PlaceTeammate(5, Vector3(-14, 0.5, 0), 0.21f);
    PlayerVisionInfo seen;
    seen.rfoot = VisionSense{2.0f, 10, 0, true, 0};
    seen.lfoot = VisionSense{2.0f, 10, 0, true, 0};
    Access::RememberedTeammateMap(*model)[VO_TEAMMATE_4] = seen;
    // Teammates 2 and 4 count. Teammate 5's slot, 0.21 s old, is too old.
    EXPECT_EQ(model->GetNumOfTeammateInMyPenaltyArea(), 2);

    // I am never counted, even inside the area.
    PlaceTeammate(3, Vector3(-14, 0, 0), 0);
    EXPECT_EQ(model->GetNumOfTeammateInMyPenaltyArea(), 2);
}

TEST_F(WorldModelDistancesTest, PenaltyAreaSightingsNeedAPostInViewAndSeenFeet)
{
    // No own post in view: a teammate seen right beside me is not in the area
    // (a post out of view is no post at my own feet).
    FeedFrame(Object("F1R", 20, 0));
    ForgetPlayers();
    PlaceTeammate(4, Vector3(0, 0, 0), 0);
    PlayerVisionInfo seen;
    seen.rfoot = VisionSense{0.5f, 0, 0, true, 0};
    seen.lfoot = VisionSense{0.5f, 0, 0, true, 0};
    Access::RememberedTeammateMap(*model)[VO_TEAMMATE_4] = seen;
    // Without a post in view, feet 0.5 m away do not count.
    EXPECT_EQ(model->GetNumOfTeammateInMyPenaltyArea(), 0);

    // A post in view but the teammate seen only by its head: no feet, no count.
    FeedFrame(Object("G1L", 0.6, 0));
    PlayerVisionInfo headOnly;
    headOnly.head = VisionSense{0.5f, 0, 0, true, 0};
    Access::RememberedTeammateMap(*model)[VO_TEAMMATE_4] = headOnly;
    EXPECT_EQ(model->GetNumOfTeammateInMyPenaltyArea(), 0);
    Access::RememberedTeammateMap(*model)[VO_TEAMMATE_4] = seen;
    // Feet at 0.5 m and the post at 0.6 m on the same bearing are 0.1 m apart, which counts.
    EXPECT_EQ(model->GetNumOfTeammateInMyPenaltyArea(), 1);
}

TEST_F(WorldModelDistancesTest, TeammatesInTheOpponentPenaltyAreaBySight)
{
    FeedFrame(Object("G1R", 3, 0) + Object("G2R", 3, 40), 0, 3, "left");
    ForgetPlayers();
    PlayerVisionInfo nearPost;
    nearPost.rfoot = VisionSense{2.0f, 0, 0, true, 0};
    PlayerVisionInfo farFromPosts = nearPost;
    farFromPosts.rfoot.distance = 0.5f;
    Access::RememberedTeammateMap(*model)[VO_TEAMMATE_2] = nearPost;
    Access::RememberedTeammateMap(*model)[VO_TEAMMATE_4] = farFromPosts;
    PlaceTeammate(2, Vector3(0, 0, 0), 1.9f);
    PlaceTeammate(4, Vector3(0, 0, 0), 0);
    // Teammate 2's foot is 1 m from G1R and counts. Teammate 4's, at 2.5 m, does not.
    EXPECT_EQ(model->GetNumOfTeammateInOppPenaltyArea(), 1);
    PlaceTeammate(2, Vector3(0, 0, 0), 2.1f);
    // The sighting counts only while the teammate's slot is recent: 1.9 s counts, 2.1 s does not.
    EXPECT_EQ(model->GetNumOfTeammateInOppPenaltyArea(), 0);
}

TEST_F(WorldModelDistancesTest, GoalieDistanceToTheBall)
{
    // As the goalie myself: my own distance, and false.
    FeedFrame(Object("B", 2.5, 0), 0, 1);
    Access::MyDistanceToBall(*model) = 2.5f;
    float d = -1;
    EXPECT_FALSE(model->GetGoalieToBallDistance(d));
    EXPECT_FLOAT_EQ(d, 2.5f);

    // Bearings 30 and -20 are 50 degrees apart, 30 and 20 only 10.
    const struct
    {
        double goalieAngle, gap;
    } cases[] = {{-20, 50}, {20, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goalieAngle);
        FeedFrame(Object("B", 2, 30) + Mate(1, Part("head", 3, c.goalieAngle)));
        Access::MyDistanceToBall(*model) = 2.0f;
        EXPECT_TRUE(model->GetGoalieToBallDistance(d));
        // The goalie's head at 3 m and the ball at 2 m, with the bearing gap as the angle between
        // them.
        EXPECT_NEAR(d, LawOfCosines(3, 2, c.gap), 1e-5);
    }
    FeedFrame(Object("B", 2, 30));
    EXPECT_FALSE(model->GetGoalieToBallDistance(d));
}

TEST_F(WorldModelDistancesTest, GoalieDistanceWithATurnedHead)
{
    // The ball at 30 degrees of the body, the goalie at -20 of the body: with
    // the head turned 25 degrees they appear at 5 and -45 in the camera.
    FeedFrame(Object("B", 2, 5) + Mate(1, Part("head", 3, -45)), 25);
    Access::MyDistanceToBall(*model) = 2.0f;
    float d = 0;
    EXPECT_TRUE(model->GetGoalieToBallDistance(d));
    // A head yaw shifts both bearings equally, so the gap stays 50 degrees.
    EXPECT_NEAR(d, LawOfCosines(3, 2, 50), 1e-5);
}

TEST_F(WorldModelDistancesTest, VanguardDistanceToTheBallByItsSeenFeet)
{
    const std::string ball = Object("B", 2, 0);
    FeedFrame(ball + Mate(5, Part("rfoot", 3, 20) + Part("lfoot", 3, 40)));
    Access::MyDistanceToBall(*model) = 2.0f;
    float d = 0;
    EXPECT_FALSE(model->GetVanguardToBallDistance(d)) << "no vanguard yet";
    Access::VanguardNumber(*model) = 5;
    EXPECT_TRUE(model->GetVanguardToBallDistance(d));
    // Feet at 20 and 40 degrees are averaged to a bearing of 30 at 3 m.
    EXPECT_NEAR(d, LawOfCosines(3, 2, 30), 1e-5);

    // One foot seen: that foot alone, not half of it.
    FeedFrame(ball + Mate(5, Part("head", 3, 40) + Part("lfoot", 3, 40)));
    Access::VanguardNumber(*model) = 5;
    EXPECT_TRUE(model->GetVanguardToBallDistance(d));
    EXPECT_NEAR(d, LawOfCosines(3, 2, 40), 1e-5);

    FeedFrame(Mate(5, Part("rfoot", 3, 20)));
    Access::VanguardNumber(*model) = 5;
    EXPECT_FALSE(model->GetVanguardToBallDistance(d)) << "ball out of view";
}

TEST_F(WorldModelDistancesTest, GoalieDefendingFlag)
{
    const struct
    {
        const char* side;
        std::string frame;
        VisionObject flag;
    } cases[] = {
        {"left", Object("F1R", 10, 20), VO_F1R},
        {"left", Object("F2R", 10, -20), VO_F2R},
        {"right", Object("F1L", 10, 20), VO_F1L},
        {"left", Object("F1R", 10, 20) + Object("F2R", 10, -20) + Object("B", 5, -15), VO_F2R},
        {"left", Object("F1R", 10, 20) + Object("F2R", 10, -20) + Object("B", 5, 15), VO_F1R},
        {"left", Object("F1R", 10, 20) + Object("F2R", 10, -20) + Object("B", 5, 0), VO_F2R},
        {"left", "", VO_F2R},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        FeedFrame(c.frame, 0, 3, c.side);
        EXPECT_EQ(model->GetGoalieDefendingFlag(), c.flag);
    }
    // Both flags in view, the ball only remembered.
    FeedFrame(Object("B", 5, 15));
    FeedFrame(Object("F1R", 10, 20) + Object("F2R", 10, -20));
    // The ball at 15 is only remembered from the earlier frame, yet it still picks F1R.
    EXPECT_EQ(model->GetGoalieDefendingFlag(), VO_F1R);
}

TEST_F(WorldModelDistancesTest, GoalieTurnsTowardTheOwnTouchLineFlags)
{
    const struct
    {
        const char* side;
        const char* flag;
        float angle;
    } cases[] = {{"none", "F1R", 30},   {"left", "F1R", -30},  {"left", "F1L", -30}, {"left", "F2R", 30},
                 {"right", "F2L", -30}, {"right", "F2R", -30}, {"right", "F1L", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.flag);
        FeedFrame(Object(c.flag, 10, 0), 0, 3, c.side);
        EXPECT_EQ(model->GetGoalieTurnbodyAngleForFindingOppGoal(), c.angle);
    }
}

TEST_F(WorldModelDistancesTest, DistanceBetweenFlagsInView)
{
    FeedFrame(Object("F1L", 10, 0));
    // With F2L out of view, the answer is a fixed 30.
    EXPECT_EQ(model->GetDisBetweenFlags(VO_F1L, VO_F2L), 30);
    FeedFrame(Object("F1L", 10, 0) + Object("F2L", 10, 90));
    // Two sightings 10 m away and 90 degrees apart are sqrt(200) apart.
    EXPECT_NEAR(model->GetDisBetweenFlags(VO_F1L, VO_F2L), std::sqrt(200.0), 1e-4);
}

TEST_F(WorldModelDistancesTest, DistanceToTheOpponentGoalAndTheScores)
{
    FeedFrame("");
    SetMe(Vector3(12, 4, 0), 0);
    // From (12, 4) to (15, 0) is a 3-4-5 triangle, so 5 m.
    EXPECT_FLOAT_EQ(model->GetMyDistanceToOppentGoal(), 5.0f);
    Access::MyTeamScore(*model) = 2;
    Access::OpponentTeamScore(*model) = 1;
    EXPECT_EQ(model->GetMyTeamScore(), 2);
    EXPECT_EQ(model->GetOpponentTeamScore(), 1);
}
