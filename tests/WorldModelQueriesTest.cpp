/*
 * Checks the world model's read-only queries against hand-written perceptor messages, recorded
 * messages and state written straight into private fields through Access. The queries covered are
 * time stamps and ages, landmark distances and bearings, the side-dependent visibility and facing
 * tests, penalty-area and field regions, and player lists. A test either feeds text through the
 * fixture's Feed, which also advances the server clock, or writes fields directly and then
 * compares one query's answer. Table-driven tests tag each case with SCOPED_TRACE or a streamed
 * name, so a failure points at its row.
 */
#include "WorldModelFixture.h"

#include <functional>

class WorldModelQueriesTest : public WorldModelFixture
{
protected:
    // Sets the server clock and when the ball was last recorded.
    void BallRecordedAgo(float now, float stamp)
    {
        // Writing both fields directly makes GetDT(VO_BALL) equal to now minus stamp; for example,
        // 10.98 and 10.0 give 0.98 s without parsing any message.
        Access::CurrentServerTime(*model) = now;
        Access::TimeStampMap(*model)[VO_BALL] = stamp;
    }
};

// --- Time stamps and state getters ------------------------------------------

TEST_F(WorldModelQueriesTest, AnObjectNeverSeenIsAsOldAsTheServerClock)
{
    // Nothing has been stamped yet, so each object's stamp is 0 and its age equals the clock
    // itself.
    Feed("(time (now 12.5))");
    EXPECT_FLOAT_EQ(model->GetDT(VO_G1L), 12.5f);
    EXPECT_FLOAT_EQ(model->GetDT(VO_OPPONENT_11), 12.5f);
    // Recording stamps the object with the current server time, so its age drops to exactly zero.
    model->RecordTimeStamp(VO_G1L);
    EXPECT_EQ(model->GetDT(VO_G1L), 0);
    EXPECT_FLOAT_EQ(model->GetTimeStamp(VO_G1L), 12.5f);

    // Values beyond the table are neither stamped nor added.
    const VisionObject beyond = static_cast<VisionObject>(40);
    model->RecordTimeStamp(beyond);
    EXPECT_FLOAT_EQ(model->GetDT(beyond), 12.5f);
    EXPECT_EQ(Access::TimeStampMap(*model).size(), 32u);
}

TEST_F(WorldModelQueriesTest, OpponentPostsAndPenaltyCornersInMyFrame)
{
    // Expected y of the first post and first corner for each side. The right side and an unknown
    // side share the mirrored values, and the x stays positive in every row, so the opponent end
    // is at +x in my frame.
    const struct
    {
        const char* team;
        double postY, cornerY;
    } sides[] = {{"left", 1.05, 1.95}, {"right", -1.05, -1.95}, {"none", -1.05, -1.95}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.team);
        // Each pass feeds a new game state, so the side learned in one pass is replaced by the
        // next.
        Feed(std::string("(time (now 1.0))(GS (team ") + side.team + ") (t 0) (pm BeforeKickOff))");
        // Posts come as a y and -y pair at height 0.8, and corners as a y and -y pair at x 13.2 on
        // the ground.
        ExpectVectorNear(model->GetOppGoal_1_GlobalPos(), 15, side.postY, 0.8, 1e-6);
        ExpectVectorNear(model->GetOppGoal_2_GlobalPos(), 15, -side.postY, 0.8, 1e-6);
        ExpectVectorNear(model->GetOppPenaltyCorner_1_GlobalPos(), 13.2, side.cornerY, 0, 1e-6);
        ExpectVectorNear(model->GetOppPenaltyCorner_2_GlobalPos(), 13.2, -side.cornerY, 0, 1e-6);
    }
}

TEST_F(WorldModelQueriesTest, AngleToTheRightHandGoalForEverySide)
{
    // Only G2R is in view, so its horizontal angle is the answer even though the team is right.
    Feed("(time (now 1.0))(GS (team right) (t 0) (pm PlayOn))(See (G2R (pol 10 12.5 1)))");
    EXPECT_FLOAT_EQ(model->GetMyAngleToOppGoal(), 12.5f);
    // With both right-hand posts in view, G1R's angle is taken over G2R's.
    Feed("(time (now 1.02))(See (G1R (pol 10 -3 1)) (G2R (pol 10 12.5 1)))");
    EXPECT_FLOAT_EQ(model->GetMyAngleToOppGoal(), -3.0f);
    // A left-hand post alone gives 0, the answer when no right-hand post is seen.
    Feed("(time (now 1.04))(See (G1L (pol 10 -3 1)))");
    EXPECT_EQ(model->GetMyAngleToOppGoal(), 0);
}

TEST_F(WorldModelQueriesTest, HeadingIsHandedOutWithTheLocalisationResult)
{
    // The heading is written directly, so only the localisation flag differs between the two
    // calls.
    Access::MyBodyToXAxisAngle(*model) = 37.5f;
    Access::CanDoLocalizationDirectly(*model) = false;
    float heading = 0;
    // The return value only reports whether localisation was possible; the out parameter gets the
    // stored heading even when it is false.
    EXPECT_FALSE(model->GetMyAngleToXAxis(heading));
    EXPECT_EQ(heading, 37.5f);
    EXPECT_EQ(model->GetMyAngleToXAxis(), 37.5f);
    Access::CanDoLocalizationDirectly(*model) = true;
    EXPECT_TRUE(model->GetMyAngleToXAxis(heading));
}

TEST_F(WorldModelQueriesTest, JointAnglesAndGyroscopeComeFromTheParser)
{
    // hj1 fills JID_HEAD_1 and rlj4 fills JID_RLEG_4. The gyro keeps the second rate component as
    // y and the message's server time as its time.
    Feed("(time (now 1.0))(GYR (n torso) (rt 1.5 -2 3))(HJ (n hj1) (ax -25))(HJ (n rlj4) (ax 40.5))");
    EXPECT_EQ(model->GetCurrentJointAngle(JID_HEAD_1), -25);
    EXPECT_EQ(model->GetCurrentJointAngle(JID_RLEG_4), 40.5f);
    EXPECT_EQ(model->GetGYR().y, -2);
    EXPECT_EQ(model->GetGYR().time, 1.0f);
}

// --- Distance and bearing -----------------------------------------------------

TEST_F(WorldModelQueriesTest, DistanceAndAngleOfLandmarksInView)
{
    Feed(Recorded(kThreeAlpha, 1));
    EXPECT_FLOAT_EQ(model->GetMyDistanceToFlag(VO_F1L), 18.69f);
    EXPECT_FLOAT_EQ(model->GetMyAngleToFlag(VO_F1L), 53.30f);
    EXPECT_FLOAT_EQ(model->GetMyAngleToFlag(VO_F1R), -53.87f);
    // G1L is not in this message, as the last check confirms, so both distance and angle come back
    // as 0 rather than failing.
    EXPECT_EQ(model->GetMyDistanceToFlag(VO_G1L), 0);
    EXPECT_EQ(model->GetMyAngleToFlag(VO_G1L), 0);
    EXPECT_EQ(messageParser.visionSenseMap.count(VO_G1L), 0u);
}

TEST_F(WorldModelQueriesTest, AngleToTheBallAddsTheHeadYaw)
{
    // The ball's horizontal angle of 10 plus the head yaw of -25 gives -15.
    Feed("(time (now 5.0))(HJ (n hj1) (ax -25))(See (B (pol 2 10 -20)))");
    EXPECT_FLOAT_EQ(model->GetMyAngleToBall(), -15.0f);

    // Recorded: the ball's horizontal angle plus the perceived head yaw.
    FeedRecordedUpTo(kThreeAlpha, 250);
    // The expectation uses the parser's own head-yaw reading of the same message, so no recorded
    // number is hard-coded.
    const float headYaw = static_cast<float>(messageParser.GetCurrentJiontAngle(JID_HEAD_1));
    // A non-zero yaw keeps the sum distinguishable from the bare ball angle.
    EXPECT_NE(headYaw, 0);
    EXPECT_FLOAT_EQ(model->GetMyAngleToBall(), messageParser.visionSenseMap.at(VO_BALL).theta + headYaw);
}

TEST_F(WorldModelQueriesTest, AngleToARememberedBallWhileItIsFresh)
{
    // An empty See leaves the ball unseen, so the answer must come from the remembered
    // coordinates.
    Feed("(time (now 10.0))(See)");
    Access::MyCoordinate(*model) = Vector3(0, 0, 0);
    Access::BallCoordinate(*model) = Vector3(1, 1, 0);
    // The ball is 0.99 s old and still fresh; its bearing from the origin to (1, 1) is 45 degrees.
    BallRecordedAgo(10.0f, 9.01f);
    EXPECT_NEAR(model->GetMyAngleToBall(), 45, 1e-4);
    // At exactly 1.0 s old the memory is stale and the query falls back to 0.
    BallRecordedAgo(10.0f, 9.0f);
    EXPECT_EQ(model->GetMyAngleToBall(), 0);
}

// --- Visibility and facing ----------------------------------------------------

namespace {
using Predicate = bool (WorldModel::*)() const;

// Pairs a side-dependent query with its name, so a loop failure can report which query failed.
struct SideView
{
    const char* name;
    Predicate query;
};

// Every landmark test that depends on the side.
const SideView sideViews[] = {
    {"CanSeeTheOppGoal", &WorldModel::CanSeeTheOppGoal},
    {"CanSeeAllTheOppGoal", &WorldModel::CanSeeAllTheOppGoal},
    {"CanSeeTheOppGoal_1", &WorldModel::CanSeeTheOppGoal_1},
    {"CanSeeTheOppGoal_2", &WorldModel::CanSeeTheOppGoal_2},
    {"CanSeeOwnGoal_1", &WorldModel::CanSeeOwnGoal_1},
    {"CanSeeOwnGoal_2", &WorldModel::CanSeeOwnGoal_2},
    {"CanSeeMyOwnGoal", &WorldModel::CanSeeMyOwnGoal},
    {"CanSeeMyHalfFieldFlag", &WorldModel::CanSeeMyHalfFieldFlag},
    {"CanSeeOppHalfFieldFlag", &WorldModel::CanSeeOppHalfFieldFlag},
    {"CanSeeAllTheOppGoalAndFlag", &WorldModel::CanSeeAllTheOppGoalAndFlag},
    {"CanSeeTheOppFlag_1", &WorldModel::CanSeeTheOppFlag_1},
    {"CanSeeTheOppFlag_2", &WorldModel::CanSeeTheOppFlag_2},
    {"CanSeeOwnFlag_1", &WorldModel::CanSeeOwnFlag_1},
    {"CanSeeOwnFlag_2", &WorldModel::CanSeeOwnFlag_2},
    {"IsMyFaceDirectionBetweenOppoentGoal", &WorldModel::IsMyFaceDirectionBetweenOppoentGoal},
    {"IsMyFaceDirectionBetweenOwnGoal", &WorldModel::IsMyFaceDirectionBetweenOwnGoal},
    {"IsMyFaceDirectionBetweenOppoentFlag", &WorldModel::IsMyFaceDirectionBetweenOppoentFlag},
};

// All eight landmarks in view, each pair of a goal or goal line on both sides of the view.
const char* const everyLandmark
    = "(See (F1L (pol 20 30 0)) (F2L (pol 20 -30 0)) (F1R (pol 20 40 0)) (F2R (pol 20 -40 0))"
      " (G1L (pol 15 5 0)) (G2L (pol 15 -5 0)) (G1R (pol 15 6 0)) (G2R (pol 15 -6 0)) (B (pol 3 0 -20)))";
} // namespace

TEST_F(WorldModelQueriesTest, NothingOfEitherEndCountsBeforeTheSideIsKnown)
{
    // No game state is fed, so the team index stays TI_NONE although every landmark and the ball
    // are in view.
    Feed(std::string("(time (now 1.0))") + everyLandmark);
    ASSERT_EQ(model->GetMyTeamIndex(), TI_NONE);
    // Each table entry is called through its member pointer, and every side-dependent test must
    // answer false.
    for (const SideView& view : sideViews)
        EXPECT_FALSE((model.get()->*view.query)()) << view.name;
    // Tests that do not depend on the side still see the ball and the flags.
    EXPECT_TRUE(model->CanSeeTheBall());
    EXPECT_TRUE(model->CanSeeAtLeastOneFlag());
    EXPECT_TRUE(model->CanSeeTheFlag(VO_G2R));
}

TEST_F(WorldModelQueriesTest, RecordedFrameSeenFromEitherSide)
{
    // Message 4 shows G2R, G1R, F1R, F2R and the ball; F1R lies to the left
    // of the view, F2R and both posts to the right.
    FeedRecordedUpTo(kThreeAlpha, 4);
    // The recording's game state puts the agent on the left, which the asLeft column assumes.
    ASSERT_EQ(model->GetMyTeamIndex(), TI_LEFT);
    const struct
    {
        const char* name;
        bool asLeft, asRight;
    } expected[] = {
        {"CanSeeTheOppGoal", true, false},
        {"CanSeeAllTheOppGoal", true, false},
        {"CanSeeTheOppGoal_1", true, false},
        {"CanSeeTheOppGoal_2", true, false},
        {"CanSeeOwnGoal_1", false, true},
        {"CanSeeOwnGoal_2", false, true},
        {"CanSeeMyOwnGoal", false, true},
        {"CanSeeMyHalfFieldFlag", false, true},
        {"CanSeeOppHalfFieldFlag", true, false},
        {"CanSeeAllTheOppGoalAndFlag", true, false},
        {"CanSeeTheOppFlag_1", true, false},
        {"CanSeeTheOppFlag_2", true, false},
        {"CanSeeOwnFlag_1", false, true},
        {"CanSeeOwnFlag_2", false, true},
        {"IsMyFaceDirectionBetweenOppoentGoal", false, false},
        {"IsMyFaceDirectionBetweenOwnGoal", false, false},
        {"IsMyFaceDirectionBetweenOppoentFlag", true, false},
    };
    // The expectation table must list the same queries in the same order as sideViews: the
    // static_assert checks the count and the STREQ below checks each name.
    static_assert(std::size(expected) == std::size(sideViews));
    for (size_t i = 0; i < std::size(sideViews); ++i) {
        ASSERT_STREQ(expected[i].name, sideViews[i].name);
        EXPECT_EQ((model.get()->*sideViews[i].query)(), expected[i].asLeft) << sideViews[i].name;
    }

    // The frame stays while the parser learns another side.
    Feed("(time (now 1.0))(GS (team right) (t 0) (pm BeforeKickOff))");
    ASSERT_EQ(model->GetMyTeamIndex(), TI_RIGHT);
    // Swapping sides flips every see test between own and opponent end, the face-between-goal
    // tests stay false, and the flag one turns false.
    for (size_t i = 0; i < std::size(sideViews); ++i)
        EXPECT_EQ((model.get()->*sideViews[i].query)(), expected[i].asRight) << sideViews[i].name;
    EXPECT_TRUE(model->CanSeeAtLeastOneFlag());
}

TEST_F(WorldModelQueriesTest, FacingBetweenThePostsNeedsThemOnOppositeSides)
{
    FeedRecordedUpTo(kThreeAlpha, 250); // G1R at 0.03 and G2R at -6.51 degrees
    EXPECT_TRUE(model->IsMyFaceDirectionBetweenOppoentGoal());
    EXPECT_TRUE(model->IsMyFaceDirectionBetweenOppoentFlag());

    Feed("(time (now 9.0))(See (G1R (pol 10 0 0)) (G2R (pol 10 15 0)))");
    EXPECT_FALSE(model->IsMyFaceDirectionBetweenOppoentGoal()); // the product is 0, not negative
    Feed("(time (now 9.02))(See (G1R (pol 10 -1 0)) (G2R (pol 10 15 0)))");
    // -1 times 15 is -15, which is negative: the posts lie on opposite sides of the view.
    EXPECT_TRUE(model->IsMyFaceDirectionBetweenOppoentGoal());
    Feed("(time (now 9.04))(See (G1R (pol 10 -1 0)))");
    // A single post cannot lie on both sides, so the answer is false.
    EXPECT_FALSE(model->IsMyFaceDirectionBetweenOppoentGoal());
}

TEST_F(WorldModelQueriesTest, TeammatesInViewByUniformNumber)
{
    FeedRecordedUpTo(kThreeAlpha, 76);
    // Of these numbers only teammate 2 is reported as seen in message 76, and uniform number 0
    // never matches.
    EXPECT_TRUE(model->CanSeeMyTeammate(2));
    EXPECT_FALSE(model->CanSeeMyTeammate(3));
    EXPECT_FALSE(model->CanSeeMyTeammate(0));
}

TEST_F(WorldModelQueriesTest, BallStaysValidForLessThanOneSecond)
{
    BallRecordedAgo(10.98f, 10.0f);
    // 0.98 s since the stamp is still valid.
    EXPECT_TRUE(model->IsBallPosStillValid());
    BallRecordedAgo(11.0f, 10.0f);
    // At 1.0 s the ball is invalid, so the bound is exclusive, as in the bearing test above.
    EXPECT_FALSE(model->IsBallPosStillValid());
}

TEST_F(WorldModelQueriesTest, BallCountsAsBehindAfterFortyOneOfFiftyCycles)
{
    // The ball is 0.4 m behind me in x, beyond the 0.35 m margin, so each update records a behind
    // cycle.
    Access::MyCoordinate(*model) = Vector3(5, 0, 0);
    Access::BallCoordinate(*model) = Vector3(4.6, 0, 0);
    // The verdict needs more than 40 behind entries in the 50-slot ring, so the first 40 updates
    // are not enough.
    for (int cycle = 0; cycle < 40; ++cycle) {
        model->UpdateBallXPosLessThanMineArray();
        EXPECT_FALSE(model->IsBallXPosLessThanMine()) << cycle;
    }
    // The 41st behind entry tips the verdict.
    model->UpdateBallXPosLessThanMineArray();
    EXPECT_TRUE(model->IsBallXPosLessThanMine());

    // Within 0.35 m of the ball does not count; the ring forgets after 50 cycles.
    Access::BallCoordinate(*model) = Vector3(4.65, 0, 0);
    // The ball is now exactly 0.35 m behind, which adds a not-behind entry.
    model->UpdateBallXPosLessThanMineArray();
    EXPECT_TRUE(model->IsBallXPosLessThanMine()); // 41 of 50 behind
    // Eight more not-behind entries fill the ring to 50 slots: 41 behind and 9 not.
    for (int cycle = 0; cycle < 8; ++cycle)
        model->UpdateBallXPosLessThanMineArray();
    EXPECT_TRUE(model->IsBallXPosLessThanMine()); // the ring is full, the first 41 still in it
    // The 51st entry overwrites the oldest behind one, leaving 40 of 50, which is too few.
    model->UpdateBallXPosLessThanMineArray();
    EXPECT_FALSE(model->IsBallXPosLessThanMine()); // the oldest overwritten: 40 of 50
}

TEST_F(WorldModelQueriesTest, FacingTheOpponentFieldAndGoal)
{
    // As the left team, the opponent field lies toward +x, so headings are measured from that
    // direction.
    Feed("(time (now 1.0))(GS (team left) (t 0) (pm PlayOn))(See)");
    Access::MyCoordinate(*model) = Vector3(0, 0, 0);
    // Headings in degrees from the x axis. The field test holds strictly under 60 degrees either
    // way, while the goal test holds at 1 degree but not at 10.
    const struct
    {
        float heading;
        bool field, goal;
    } cases[] = {
        {1, true, true},    {-1, true, true},    {10, true, false},  {59.9f, true, false}, {60, false, false},
        {90, false, false}, {-90, false, false}, {95, false, false}, {180, false, false},
    };
    for (const auto& c : cases) {
        Access::MyAngleToXCoordinate(*model) = c.heading;
        EXPECT_EQ(model->WhetherFaceToOpponentField(), c.field) << c.heading;
        EXPECT_EQ(model->WhetherFaceToOpponentGoal(), c.goal) << c.heading;
    }

    // Straight along the x axis the posts in view decide.
    Access::MyAngleToXCoordinate(*model) = 0;
    // The posts at +5 and -5 lie symmetrically about the view axis.
    Feed("(time (now 1.02))(See (G1R (pol 15 5 0)) (G2R (pol 15 -5 0)))");
    EXPECT_TRUE(model->WhetherFaceToOpponentGoal());
    // Changing only G2R to -6 turns the answer false.
    Feed("(time (now 1.04))(See (G1R (pol 15 5 0)) (G2R (pol 15 -6 0)))");
    EXPECT_FALSE(model->WhetherFaceToOpponentGoal());
    // With no known side, the same posts no longer count as the opponent goal.
    Feed("(time (now 1.06))(GS (team none) (t 0) (pm PlayOn))(See (G1R (pol 15 5 0)) (G2R (pol 15 -5 0)))");
    EXPECT_FALSE(model->WhetherFaceToOpponentGoal());
}

// --- Field regions and player lists -------------------------------------------

TEST_F(WorldModelQueriesTest, PenaltyAreaBordersKeepTheirOwnRules)
{
    // The corner at x -13.2, y 1.95 counts for InMyPenaltyArea but not for IsInMyOwnPenaltyArea,
    // which keeps its bounds strict.
    const Vector3 corner(-13.2, 1.95, 0);
    EXPECT_TRUE(model->InMyPenaltyArea(corner));
    EXPECT_FALSE(model->IsInMyOwnPenaltyArea(corner));
    EXPECT_TRUE(model->InMyPenaltyArea(Vector3(-15, -1.95, 0)));
    // x -13.19 lies just in front of the area's front line.
    EXPECT_FALSE(model->InMyPenaltyArea(Vector3(-13.19, 0, 0)));
    // The strict test accepts points just inside both bounds.
    EXPECT_TRUE(model->IsInMyOwnPenaltyArea(Vector3(-13.21, 1.94, 0)));

    const struct
    {
        Vector3 me;
        bool inside;
    } myselfCases[] = {
        {{-13.2, 0, 0}, false},
        {{-14, 1.95, 0}, false},
        {{-13.3, 1.9, 0}, true},
        {{-14, -1.94, 0}, true},
    };
    for (const auto& c : myselfCases) {
        Access::MyCoordinate(*model) = c.me;
        EXPECT_EQ(model->IsMyselfInMyOwnPenaltyArea(), c.inside) << c.me;
    }
}

TEST_F(WorldModelQueriesTest, BallInAPenaltyAreaOnlyWhileRecentlySeen)
{
    const struct
    {
        Vector3 ball;
        float age;
        bool inMine, inTheirs;
    } cases[] = {
        {{-13.2, 0, 0}, 1.0f, true, false},   // own area includes its front line
        {{-14, 1.95, 0}, 1.0f, false, false}, // but not its side lines
        {{-14, 0, 0}, 1.5f, true, false},     {{-14, 0, 0}, 1.6f, false, false},  {{14, 0, 0}, 1.0f, false, true},
        {{14, 0, 0}, 1.6f, false, false},     {{13.2, 0, 0}, 1.0f, false, false}, // the opponent area includes neither
        {{14, -1.95, 0}, 1.0f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ball " << c.ball << " recorded " << c.age << " s ago");
        Access::BallCoordinate(*model) = c.ball;
        // Fakes a ball last recorded c.age seconds before the clock. In both areas 1.5 s still
        // counts and 1.6 s does not.
        BallRecordedAgo(10.0f + c.age, 10.0f);
        EXPECT_EQ(model->IsBallInMyOwnPenaltyArea(), c.inMine);
        EXPECT_EQ(model->IsBallInOppPenaltyArea(), c.inTheirs);
    }
}

TEST_F(WorldModelQueriesTest, HalfFieldAndFieldTests)
{
    Access::MyCoordinate(*model) = Vector3(-5, 0, 0);
    // The position lies in my half, but it only counts once localisation is marked possible.
    Access::CanDoLocalizationDirectly(*model) = false;
    EXPECT_FALSE(model->InMyHalfField());
    Access::CanDoLocalizationDirectly(*model) = true;
    EXPECT_TRUE(model->InMyHalfField());

    Access::MyCoordinate(*model) = Vector3(15, -10, 0);
    // (15, -10) sits on the field's corner and counts as inside, while x 15.01 is outside.
    EXPECT_TRUE(model->IsInTheField());
    EXPECT_FALSE(model->InMyHalfField());
    Access::MyCoordinate(*model) = Vector3(15.01, 0, 0);
    EXPECT_FALSE(model->IsInTheField());
}

TEST_F(WorldModelQueriesTest, BallDistancesToTheGoalLines)
{
    // A ball past the opponent line at x 15 gives -1.
    Access::BallCoordinate(*model) = Vector3(16, 0, 0);
    EXPECT_FLOAT_EQ(model->DistanceOfBallToOpponentBottomLine(), -1);
    // 15 - (-12) gives 27 m to the opponent line. From (-15, 0) the horizontal offsets 3 and 4
    // give 5 m, so the height of 0.5 is ignored.
    Access::BallCoordinate(*model) = Vector3(-12, 4, 0.5);
    EXPECT_FLOAT_EQ(model->DistanceOfBallToOpponentBottomLine(), 27);
    EXPECT_FLOAT_EQ(model->DistanceOfBallToMyGoal(), 5);
}

TEST_F(WorldModelQueriesTest, PlayerListsInUniformNumberOrderWithoutMyself)
{
    // Three default entries are passed in and must be cleared: the call replaces the vector's
    // contents rather than appending.
    std::vector<Player> listed(3);
    model->GetMyTeammateVector(listed);
    EXPECT_TRUE(listed.empty());

    Access::MyNumber(*model) = 3;
    Player* teammates = Access::MyTeammate(*model);
    // The slots are filled out of order, yet the result comes back by ascending uniform number.
    for (int unum : {7, 3, 2}) {
        teammates[unum].unum = unum;
        teammates[unum].teamName = "Alpha";
    }
    model->GetMyTeammateVector(listed);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].unum, 2);
    EXPECT_EQ(listed[1].unum, 7);
    EXPECT_EQ(listed[1].teamName, "Alpha");

    Player* opponents = Access::MyOpponent(*model);
    // Opponent 3 is listed although it shares my number: only the teammate list skips myself.
    opponents[3].unum = 3;
    opponents[11].unum = 11;
    model->GeyMyOpponentPlayerVector(listed);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].unum, 3);
    EXPECT_EQ(listed[1].unum, 11);
}
