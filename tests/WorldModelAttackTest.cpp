/*
 * Checks the world model's attack decisions: turn angle, heading from one landmark, the attack
 * zone, the strict and simpler open-goal checks, shooting, and side and front passes. Most tests
 * call Frame, which feeds a view for a side, places me at the origin facing 0 with the ball at (1,
 * 0) 0.4 m away, and sets the localisation flag. A test then moves me or the ball, or writes model
 * fields through Access, after Frame so that its own values are the ones read. ShootingFrame and
 * PassFrame build their fixed scenes on Frame.
 */
#include "SituationFixture.h"

#include <cmath>

using namespace see;

class WorldModelAttackTest : public SituationFixture
{
protected:
    // A frame of the left team, then my position and heading; the fallback
    // that opens the goal from my own position is switched off unless asked.
    void Frame(const std::string& seen, const char* side = "left", bool localised = false)
    {
        FeedFrame(seen, 0, 3, side);
        ForgetPlayers();
        SetMe(Vector3(0, 0, 0), 0);
        // A ball 0.4 m away is within the side passes' reach, which fails at 0.51 m.
        SetBall(Vector3(1, 0, 0), 0.4f);
        // Only OwnPositionOpensTheGoalAsALastResort passes true.
        Access::CanDoLocalizationDirectly(*model) = localised;
    }

    void RememberPost(VisionObject post, float distance, float angle, float age)
    {
        // The last field is the current game time minus age; in RememberedPostsWhenNoneIsInView an
        // age of 0.5 still opens the goal while 2.0 does not.
        VisionSense s{distance, angle, 0, true, model->GetCurrentGameTime() - age};
        // operator[] replaces any entry already held for that post.
        Access::RememberedVisionMap(*model)[post] = s;
    }
};

TEST_F(WorldModelAttackTest, TurnAngleWrapsAcrossTheRear)
{
    FeedFrame("");
    SetMe(Vector3(0, 0, 0), 170);
    const double rad = -170 * 3.141592653589793 / 180;
    EXPECT_NEAR(model->GetTurnToPosAngle(Vector3(std::cos(rad), std::sin(rad), 0)), 20, 1e-3);
}

// --- Heading from one landmark -----------------------------------------------

TEST_F(WorldModelAttackTest, HeadingFromTheFirstLandmarkInView)
{
    FeedFrame(Object("B", 2, 0));
    Access::MyAngleToXCoordinate(*model) = 12.5f;
    EXPECT_EQ(model->GetMyAngleToXCoordinate(), 12.5f) << "only the ball in view";

    // From (0, 0) facing the given heading, in every quadrant.
    const struct
    {
        const char* landmark;
        double x, y, heading;
    } cases[] = {{"F1L", -15, 10, 170}, {"F2R", 15, -10, -20}, {"G1L", -15, 1.05, -170}, {"F1R", 15, 10, 95}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.landmark);
        // The bearing at which the landmark must appear is its direction minus the heading, folded
        // into -180..180; for G1L, 176.0 - (-170) = 346.0 becomes -14.0.
        double seenAt = std::atan2(c.y, c.x) * 180 / 3.141592653589793 - c.heading;
        seenAt = std::remainder(seenAt, 360.0);
        FeedFrame(Object(c.landmark, 10, seenAt));
        // SetMe gets heading 0, not c.heading, so the check passes only if the getter recovers the
        // heading from the landmark.
        SetMe(Vector3(0, 0, 0), 0);
        // Compared modulo 360, so 170 and -190 count as equal.
        EXPECT_NEAR(std::remainder(model->GetMyAngleToXCoordinate() - c.heading, 360.0), 0, 0.01);
    }
}

TEST_F(WorldModelAttackTest, RecordedHeadingFromTheFirstFlagInView)
{
    // Line 7: the camera at (-3.04, 0.02) facing 11.37 degrees, F1R in view.
    FeedRecordedUpTo(kThreeAlpha, 7);
    SetMe(Vector3(-3.04, 0.02, 0), 0);
    EXPECT_NEAR(model->GetMyAngleToXCoordinate(), 11.37, 0.5);
}

TEST_F(WorldModelAttackTest, HeadingStaysWhenStandingOnTheLandmark)
{
    FeedFrame(Object("G1L", 0.8, 30));
    // Places me on the model's own coordinate for G1L; the stored -40 is expected back unchanged.
    SetMe(Access::FlagGlobalCoordinate(*model).at(VO_G1L), 0);
    Access::MyAngleToXCoordinate(*model) = -40;
    EXPECT_EQ(model->GetMyAngleToXCoordinate(), -40);
}

// --- Attack zone ---------------------------------------------------------------

TEST_F(WorldModelAttackTest, AttackZoneByTheBallsZone)
{
    // The frame is empty, so side and placements decide. The first row and the row with heading 91
    // differ only in heading, and the second is closed.
    const struct
    {
        const char* side;
        double meX, meY, heading, ballX, ballY;
        bool open;
    } cases[] = {
        {"left", 12, 0, 0, 14, 0, true},     // in front of the goal: between the posts
        {"left", 12, 3, 0, 14, 0, false},    // both posts on the same side
        {"left", 12, 0, 0, 14, 1.5, false},  // beside the goal: never
        {"left", 12, 0, 0, 14, -1.5, false}, // beside the goal, other side
        {"left", 3, 0, 0, 5, 0, true},       // between the penalty-area corners
        {"left", 3, 5, 0, 8, 2, true},       // corners on one side, ball between their directions
        {"left", 3, 5, 0, 5, 0, false},      // corners on one side, ball outside their directions
        {"left", -7, 3, 0, -5, 3, true},     // own half, ball at positive y
        {"left", -7, -3, 0, -5, -3, true},   // own half, ball at negative y
        {"right", 12, 0, 0, 14, 0, true},    {"right", 12, 3, 0, 14, 0, false},
        {"none", 3, 5, 0, 5, 0, false},      {"left", 12, 0, 91, 14, 0, false}, // heading beyond 90
        {"left", 3, 0, -91, 5, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " me (" << c.meX << ", " << c.meY << ") heading " << c.heading
                                        << " ball (" << c.ballX << ", " << c.ballY << ")");
        FeedFrame("", 0, 3, c.side);
        SetMe(Vector3(c.meX, c.meY, 0), static_cast<float>(c.heading));
        SetBall(Vector3(c.ballX, c.ballY, 0), 1);
        EXPECT_EQ(model->CanAttackOppGoalByAttackZone(), c.open);
    }
}

// --- Open goal, strict form ----------------------------------------------------

TEST_F(WorldModelAttackTest, OnePostInViewByZone)
{
    // G1R for the left team bounds the open angle by distance: between 39 and 41 at 16 m, and
    // between 19 and 21 at 10 m. At 2 m it must lie beyond 4 degrees, and 2.1 m at 6 fails where 2
    // m passes. With no side set, even the -5 view that is open for the left team is closed.
    const struct
    {
        const char* side;
        const char* post;
        double distance, angle;
        bool open;
    } cases[] = {
        {"left", "G1R", 5, -5, true},    {"left", "G1R", 5, -15, false}, {"left", "G1R", 16, 39, true},
        {"left", "G1R", 16, 41, false},  {"left", "G1R", 10, 19, true},  {"left", "G1R", 10, 21, false},
        {"left", "G1R", 3, 1, true},     {"left", "G1R", 3, -1, false},  {"left", "G1R", 2, 6, true},
        {"left", "G1R", 2, 4, false},    {"left", "G1R", 2.1, 6, false}, {"left", "G2R", 5, 9, true},
        {"left", "G2R", 5, 11, false},   {"left", "G2R", 3, -1, true},   {"left", "G2R", 2, -6, true},
        {"left", "G2R", 2, -4, false},   {"right", "G1L", 5, 9, true},   {"right", "G1L", 5, 11, false},
        {"right", "G1L", 3, -1, true},   {"right", "G1L", 2, -6, true},  {"right", "G2L", 5, -9, true},
        {"right", "G2L", 5, -11, false}, {"right", "G2L", 3, 1, true},   {"right", "G2L", 2, 6, true},
        {"none", "G1R", 5, -5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.post << " at " << c.distance << ", " << c.angle);
        Frame(Object(c.post, c.distance, c.angle), c.side);
        EXPECT_EQ(model->CanAttackOppGoal(), c.open);
    }
}

TEST_F(WorldModelAttackTest, FarPostOpenedByAnotherLandmark)
{
    Frame(Object("G1R", 16, 41));
    EXPECT_FALSE(model->CanAttackOppGoal());
    // G1R at 16 m and 41 degrees fails alone; F1R in view with it opens the goal, as F2L does with
    // G1L for the right team.
    Frame(Object("G1R", 16, 41) + Object("F1R", 20, 50));
    EXPECT_TRUE(model->CanAttackOppGoal());
    Frame(Object("G1L", 16, -41) + Object("F2L", 20, 50), "right");
    EXPECT_TRUE(model->CanAttackOppGoal());
}

TEST_F(WorldModelAttackTest, NearPostClosedByTheOtherPostOnTheWrongSide)
{
    Frame(Object("G1R", 5, 20) + Object("G2R", 3, 5));
    EXPECT_FALSE(model->CanAttackOppGoal());
    // Bringing G1R in from 5 m to 2.5 m, nearer than G2R, reopens the goal.
    Frame(Object("G1R", 2.5, 20) + Object("G2R", 3, 5));
    EXPECT_TRUE(model->CanAttackOppGoal()) << "the other post nearer: no closing";
    Frame(Object("G1L", 5, -20) + Object("G2L", 4, -15), "right");
    EXPECT_FALSE(model->CanAttackOppGoal());
}

TEST_F(WorldModelAttackTest, BothPostsOnEitherSideOfTheView)
{
    Frame(Object("G1R", 5, -15) + Object("G2R", 5, 15));
    EXPECT_TRUE(model->CanAttackOppGoal());
    // Posts at -15 and 15 open, but pulling one in to 10 closes the goal.
    Frame(Object("G1R", 5, -15) + Object("G2R", 5, 10));
    EXPECT_FALSE(model->CanAttackOppGoal());
}

TEST_F(WorldModelAttackTest, BesideTheGoalCloseToItsLineThePostsOverlap)
{
    Frame(Object("G1R", 1.5, 4) + Object("G2R", 3.5, -30));
    EXPECT_TRUE(model->CanAttackOppGoal());
    // Moves me without feeding a new frame; the same view is now closed, so my position counts
    // even with localised false.
    SetMe(Vector3(14, 2, 0), 0);
    EXPECT_FALSE(model->CanAttackOppGoal());
}

TEST_F(WorldModelAttackTest, RememberedPostsWhenNoneIsInView)
{
    const struct
    {
        const char* side;
        float d1, a1, age1, d2, a2;
        bool open;
    } cases[] = {
        {"left", 1.0f, 6, 0.5f, 0, 0, true},   {"left", 1.0f, 6, 2.0f, 0, 0, false},
        {"left", 1.0f, 4, 0.5f, 0, 0, false},  {"left", 0, 0, 0, 1.0f, -6, true},
        {"left", 5, 11, 0.5f, 5, -11, true},   {"left", 5, 11, 0.5f, 5, -9, false},
        {"right", 1.0f, -6, 0.5f, 0, 0, true}, {"right", 5, -11, 0.5f, 5, 11, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.d1 << " " << c.a1 << " " << c.d2 << " " << c.a2);
        Frame("", c.side);
        // Cleared after Frame so the map holds only the posts this row adds.
        Access::RememberedVisionMap(*model).clear();
        const bool left = std::string(c.side) == "left";
        if (c.d1 > 0)
            RememberPost(left ? VO_G1R : VO_G1L, c.d1, c.a1, c.age1);
        if (c.d2 > 0)
            RememberPost(left ? VO_G2R : VO_G2L, c.d2, c.a2, 0.5f);
        EXPECT_EQ(model->CanAttackOppGoal(), c.open);
    }
}

TEST_F(WorldModelAttackTest, FarCornerFlagsOpenWhenNoPostIsInView)
{
    // With only a far corner flag in view, either flag at 8 m and 6 degrees opens, while F2R at 7
    // m does not.
    Frame(Object("F1R", 8, 6));
    EXPECT_TRUE(model->CanAttackOppGoal());
    Frame(Object("F2R", 8, -6));
    EXPECT_TRUE(model->CanAttackOppGoal());
    Frame(Object("F2R", 7, -6));
    EXPECT_FALSE(model->CanAttackOppGoal());
    Frame(Object("F1L", 8, -6), "right");
    EXPECT_TRUE(model->CanAttackOppGoal());
}

TEST_F(WorldModelAttackTest, OwnPositionOpensTheGoalAsALastResort)
{
    // The seen G1R at -15 alone is closed per the one-post table, so the open result comes from my
    // own position.
    Frame(Object("G1R", 5, -15), "left", true);
    SetMe(Vector3(5, 3, 0), 79);
    EXPECT_TRUE(model->CanAttackOppGoal());
    // Writes only the heading, keeping (5, 3); 79 opens and 81 closes.
    Access::MyBodyToXAxisAngle(*model) = 81;
    EXPECT_FALSE(model->CanAttackOppGoal());
    SetMe(Vector3(13.3, 3, 0), 0);
    EXPECT_FALSE(model->CanAttackOppGoal());
    SetMe(Vector3(5, 3, 0), 0);
    // Back at (5, 3) facing 0, a ball at y 9.5 closes the goal.
    SetBall(Vector3(5, 9.5, 0), 1);
    EXPECT_FALSE(model->CanAttackOppGoal());
}

TEST_F(WorldModelAttackTest, SimpleOpenGoalForTheLeftTeamOnly)
{
    const struct
    {
        std::string frame;
        double ballX, ballY;
        bool open;
    } cases[] = {
        {Object("G1R", 3, 6) + Object("G2R", 3, -6), 14, 0, true},
        {Object("G1R", 3, 4) + Object("G2R", 3, -6), 14, 0, false},
        {Object("G1R", 3, 6) + Object("G2R", 3, -6), 14, 9.5, false},
        {Object("F1R", 12, 11) + Object("F2R", 12, -11), 5, 0, true},
        {Object("F1R", 12, 11) + Object("F2R", 12, -9), 5, 0, false},
        {Object("F1R", 12, 11), 5, 0, true},
        {Object("F1R", 12, 9), 5, 0, false},
        {Object("F2R", 12, -11), 5, 0, true},
        {Object("G2R", 12, 30), 5, 0, true},
        {"", 5, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " ball (" << c.ballX << ", " << c.ballY << ")");
        Frame(c.frame);
        SetBall(Vector3(c.ballX, c.ballY, 0), 1);
        EXPECT_EQ(model->CanAttackOppGoalWithLessFreedom(), c.open);
    }
    // The right team's mirror of the first open row is closed.
    Frame(Object("G1L", 3, 6) + Object("G2L", 3, -6), "right");
    SetBall(Vector3(14, 0, 0), 1);
    EXPECT_FALSE(model->CanAttackOppGoalWithLessFreedom());
}

// --- Shot and passes -------------------------------------------------------------

class WorldModelShotTest : public WorldModelAttackTest
{
protected:
    // Ten metres up the field, both opponent posts 4 m away.
    void ShootingFrame(const std::string& more = "", double ballDistance = 0.6)
    {
        Frame(Object("G1R", 4, 20) + Object("G2R", 4, -20) + more);
        SetMe(Vector3(10, 0, 0), 0);
        // The ball distance argument lets callers push the ball just past reach.
        SetBall(Vector3(10.6, 0, 0), static_cast<float>(ballDistance));
    }
};

TEST_F(WorldModelShotTest, ShotWithinReachOfTheBallAndTheGoal)
{
    // 0.6 m is within reach of the ball and 0.61 m is not.
    ShootingFrame("", 0.6);
    EXPECT_TRUE(model->CanShoot());
    ShootingFrame("", 0.61);
    EXPECT_FALSE(model->CanShoot());
}

TEST_F(WorldModelShotTest, NoShotWhenSomethingElseFails)
{
    ShootingFrame();
    SetMe(Vector3(13.9, 0, 0), 0);
    EXPECT_FALSE(model->CanShoot()) << "too close to the goal line";

    // Posts at 4.6 m, just past the 4.5 m longest shooting distance the advisers test reads.
    Frame(Object("G1R", 4.6, 20) + Object("G2R", 4.6, -20));
    SetMe(Vector3(10, 0, 0), 0);
    EXPECT_FALSE(model->CanShoot()) << "posts and goal centre out of reach";
    // The frame is unchanged, so only my new position brings the goal centre within reach.
    SetMe(Vector3(10.6, 0, 0), 0);
    EXPECT_TRUE(model->CanShoot()) << "goal centre within reach";

    ShootingFrame(Opponent(1, Part("head", 0.5, 0)) + Opponent(2, Part("head", 0.6, 2))
                  + Opponent(3, Part("head", 0.7, -2)));
    EXPECT_FALSE(model->CanShoot()) << "three opponents right ahead";

    Frame(Object("G1R", 1.0, 60) + Object("G2R", 4, -20));
    SetMe(Vector3(10, 0, 0), 0);
    EXPECT_FALSE(model->CanShoot()) << "a post nearer than half the goal width";

    Frame(Object("G1R", 4, 20));
    EXPECT_FALSE(model->CanShoot()) << "one post in view";
}

class WorldModelPassTest : public WorldModelAttackTest
{
protected:
    // The ball 0.4 m away at the given angle, an opponent 0.5 m beyond it.
    void PassFrame(double ballAngle, const std::string& more)
    {
        // The opponent's feet follow the ball's angle, so it stands behind the ball whatever
        // ballAngle is.
        Frame(Object("B", 0.4, ballAngle) + Opponent(4, Part("head", 0.9, 0) + Feet(0.9, ballAngle)) + more);
        SetBall(Vector3(1, 0, 0), 0.4f);
    }

    static std::string MateOnTheRight() { return Mate(2, Part("head", 1.2, -60) + Part("rfoot", 1.0, -60)); }
    static std::string MateOnTheLeft() { return Mate(2, Part("head", 1.2, 60) + Part("rfoot", 1.0, 60)); }
};

TEST_F(WorldModelPassTest, BallAngleWindowsOfTheSidePasses)
{
    // The right pass accepts ball angles from -7 to 3 and the left from -3 to 7; a tenth past
    // either limit fails.
    const struct
    {
        double ballAngle;
        bool right, left;
    } cases[] = {{3, true, true},  {3.1, false, true},  {-7, true, false}, {-7.1, false, false},
                 {-3, true, true}, {-3.1, true, false}, {7, false, true},  {7.1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ballAngle);
        PassFrame(c.ballAngle, MateOnTheRight());
        EXPECT_EQ(model->CanPassBallToRight(), c.right);
        PassFrame(c.ballAngle, MateOnTheLeft());
        EXPECT_EQ(model->CanPassBallToLeft(), c.left);
    }
}

TEST_F(WorldModelPassTest, SidePassNeedsABlockedBallAndNoOwnEndNearby)
{
    PassFrame(0, MateOnTheRight());
    EXPECT_TRUE(model->CanPassBallToRight());
    // Pushes the ball just past 0.5 m while leaving the view as it was.
    Access::MyDistanceToBall(*model) = 0.51f;
    EXPECT_FALSE(model->CanPassBallToRight()) << "ball too far";

    Frame(Object("B", 0.4, 0) + MateOnTheRight());
    EXPECT_FALSE(model->CanPassBallToRight()) << "nobody blocks the ball";

    PassFrame(0, MateOnTheRight() + Object("G2L", 9.9, -40));
    EXPECT_FALSE(model->CanPassBallToRight()) << "own post near";
    // An own post at 9.9 m closes the pass and at 10.1 m does not.
    PassFrame(0, MateOnTheRight() + Object("G2L", 10.1, -40));
    EXPECT_TRUE(model->CanPassBallToRight());
    PassFrame(0, MateOnTheRight() + Object("F1L", 9.9, -40));
    EXPECT_FALSE(model->CanPassBallToRight()) << "own corner flag near";

    PassFrame(0, MateOnTheRight() + Opponent(6, Part("head", 3, -30) + Part("rfoot", 1.4, -30)));
    EXPECT_FALSE(model->CanPassBallToRight()) << "more opponents on the right";
    EXPECT_FALSE(model->CanPassBallToLeft()) << "no teammate on the left";

    PassFrame(0, "");
    EXPECT_FALSE(model->CanPassBallToRight()) << "no teammate on the right";
}

TEST_F(WorldModelPassTest, SidePassToATeammateBehindWhenTheShotIsCrowded)
{
    // Two opponents right ahead of me at the ball, the goal in reach, a
    // teammate reporting itself behind me.
    const std::string frame
        = Object("G1R", 4, 20) + Object("G2R", 4, -20) + Opponent(5, Part("head", 0.95, 5) + Feet(0.95, 5));
    PassFrame(3, frame);
    SetMe(Vector3(10, 0, 0), 0);
    // With two opponents at the ball and the goal in reach, no teammate report means no right
    // pass.
    EXPECT_FALSE(model->CanPassBallToRight());
    PlayerSayInfo report;
    report.distToBall = 1.5f;
    report.angle = 150;
    // Stamped with the current time so the report counts; teammate 7, 1.5 m from the ball at 150
    // degrees, then enables the right pass.
    report.time = model->GetCurrentGameTime();
    Access::PlayerSayInfoMap(*model)[VO_TEAMMATE_7] = report;
    EXPECT_TRUE(model->CanPassBallToRight());
}

TEST_F(WorldModelPassTest, PassToTheFront)
{
    const std::string flags = Object("F1R", 10, 30) + Object("F2R", 10, -30);
    const struct
    {
        std::string frame;
        bool open;
    } cases[] = {
        {flags + Mate(2, Part("head", 3, 10)), true},
        {flags + Mate(2, Part("head", 3, 10)) + Mate(4, Part("head", 2, 5)), false},
        {flags + Mate(2, Part("head", 3, 10)) + Mate(4, Part("head", 2, 30)), true},
        {flags + Mate(2, Part("head", 2, 5)) + Mate(4, Part("head", 3, 10)), true},
        {flags + Mate(3, Part("head", 3, 10)), false},
        {flags + Mate(2, Part("head", 3, 10)) + Opponent(1, Part("head", 4, 10)), false},
        {Object("F1R", 10, 30) + Object("F2R", 10, 10) + Mate(2, Part("head", 3, 10)), false},
        {Object("F1R", 4, 30) + Object("F2R", 10, -30) + Mate(2, Part("head", 3, 10)), false},
        {Object("F1R", 10, -5) + Mate(2, Part("head", 3, 10)), false},
        {Object("F1R", 10, 5) + Mate(2, Part("head", 3, 10)), true},
        {Object("F2R", 10, 5) + Mate(2, Part("head", 3, 10)), false},
        {Object("G1R", 4, 5) + Object("G2R", 5, -5) + Mate(2, Part("head", 3, 10)), false},
        {Object("G1R", 6, 5) + Object("G2R", 6, -5) + Mate(2, Part("head", 3, 10)), true},
        {flags + Object("G1L", 20, 0) + Mate(2, Part("head", 3, 10)), false},
        {flags + Object("F2L", 20, 0) + Mate(2, Part("head", 3, 10)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        Frame(Object("B", 0.5, 0) + c.frame);
        // Matches the ball at 0.5 m in the frame, replacing the 0.4 m that Frame set.
        Access::MyDistanceToBall(*model) = 0.5f;
        EXPECT_EQ(model->CanPassBallToFront(), c.open);
    }
    // No B in the frame, so the ball is out of view.
    Frame(flags + Mate(2, Part("head", 3, 10)));
    EXPECT_FALSE(model->CanPassBallToFront()) << "ball out of view";
    Frame(Object("B", 0.9, 0) + flags + Mate(2, Part("head", 3, 10)));
    Access::MyDistanceToBall(*model) = 0.9f;
    EXPECT_FALSE(model->CanPassBallToFront()) << "ball too far";
}
