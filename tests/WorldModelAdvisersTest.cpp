/*
 * Checks the world model's sidestep advisers, which return an int step code, and its longest
 * shooting distance. Each table-driven test feeds a frame first, either empty or holding
 * landmarks. It then sets my position and heading and the ball on top of it before asking one
 * adviser, so every case carries its own placement. SCOPED_TRACE tags each iteration so a failing
 * row shows its name or values.
 */
#include "SituationFixture.h"

using namespace see;

namespace {
// Adviser results are compared with these ints directly; no other codes occur in the tables here.
const int kLeft = 0;  // step to the robot's left
const int kRight = 1; // step to its right
const int kNone = 4;  // no step
} // namespace

class WorldModelAdvisersTest : public SituationFixture
{ };

TEST_F(WorldModelAdvisersTest, FrontOfGoalAimPoints)
{
    // Headings are in degrees and reach SetMe as float; step is the code the adviser must return
    // for that placement.
    const struct
    {
        const char* name;
        double meX, meY, heading, ballX, ballY;
        int step;
    } cases[] = {
        // Ball beyond 14.5: aim A is (14.5, 0), which lies right of my heading.
        {"ball at the goal line", 14.7, 0.5, -80, 14.6, 0.2, kLeft},
        // Ball wide: aim B is (11.4, 0), straight behind me.
        {"ball wide", 12.3, 0, 0, 10, -5, kLeft},
        {"both aims straight ahead, ball left", 5, 0, 0, 10, 1, kNone},
        {"both aims straight ahead, ball right", 5, 0, 0, 10, -1, kNone},
        {"goal to my left, ball right", 5, -2, 0, 10, -1, kRight},
        {"goal to my right, ball left", 5, 2, 0, 10, 1, kLeft},
        {"ball right, near aim to my right", 12.3, 0.5, 0, 10, -1, kLeft},
        {"ball left, near aim to my left", 12.3, -0.5, 0, 10, 1, kRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty frame puts nothing in view, so the placements set next are what each case
        // varies.
        FeedFrame("");
        SetMe(Vector3(c.meX, c.meY, 0), static_cast<float>(c.heading));
        SetBall(Vector3(c.ballX, c.ballY, 0), 1);
        EXPECT_EQ(model->GetAdjustToFrontOfGoalDirection(), c.step);
    }
}

TEST_F(WorldModelAdvisersTest, GoalDirectionFromTheLandmarksInViewForBothSides)
{
    // With the left team, R posts straddling zero angle expect kNone, both at negative angles
    // kLeft and both at positive angles kRight, and the right team gets the same from the L posts.
    // Every other landmark row advises the opposite step on the right team to the left team's.
    // With nothing in view, my y of 0 expects kLeft and -1 expects kRight on both sides.
    const struct
    {
        const char* side;
        std::string frame;
        double myY;
        int step;
    } cases[] = {
        // Left team: opponent end is the R landmarks.
        {"left", Object("G1R", 10, -5) + Object("G2R", 10, 8), 0, kNone},
        {"left", Object("G1R", 10, -5) + Object("G2R", 10, -8), 0, kLeft},
        {"left", Object("G1R", 10, 5) + Object("G2R", 10, 8), 0, kRight},
        {"left", Object("G1R", 10, 5) + Object("F2R", 10, -30), 0, kLeft},
        {"left", Object("G2R", 10, 5) + Object("F1R", 10, 30), 0, kRight},
        {"left", Object("F1R", 10, 5) + Object("G1L", 10, 30), 0, kLeft},
        {"left", Object("F2R", 10, 5), 0, kRight},
        {"left", Object("G1L", 10, 20) + Object("G2L", 10, -5), 0, kRight},
        {"left", Object("G1L", 10, 5) + Object("G2L", 10, -20), 0, kLeft},
        {"left", Object("G1L", 10, 5) + Object("F2L", 10, 20), 0, kLeft},
        {"left", Object("G2L", 10, 5) + Object("F1L", 10, 20), 0, kRight},
        {"left", Object("F1L", 10, 20) + Object("F2L", 10, -5), 0, kRight},
        {"left", Object("F1L", 10, 5) + Object("F2L", 10, -20), 0, kLeft},
        {"left", Object("F1L", 10, 5), 0, kLeft},
        {"left", Object("F2L", 10, 5), 0, kRight},
        {"left", "", 0, kLeft},
        {"left", "", -1, kRight},
        // Right team: opponent end is the L landmarks, single landmarks advise the other way.
        {"right", Object("G1L", 10, -5) + Object("G2L", 10, 8), 0, kNone},
        {"right", Object("G1L", 10, -5) + Object("G2L", 10, -8), 0, kLeft},
        {"right", Object("G1L", 10, 5) + Object("G2L", 10, 8), 0, kRight},
        {"right", Object("G1L", 10, 5) + Object("F2L", 10, -30), 0, kRight},
        {"right", Object("G2L", 10, 5) + Object("F1L", 10, 30), 0, kLeft},
        {"right", Object("F1L", 10, 5) + Object("G1R", 10, 30), 0, kRight},
        {"right", Object("F2L", 10, 5), 0, kLeft},
        {"right", Object("G1R", 10, 20) + Object("G2R", 10, -5), 0, kLeft},
        {"right", Object("G1R", 10, 5) + Object("G2R", 10, -20), 0, kRight},
        {"right", Object("G1R", 10, 5) + Object("F2R", 10, 20), 0, kRight},
        {"right", Object("G2R", 10, 5) + Object("F1R", 10, 20), 0, kLeft},
        {"right", Object("F1R", 10, 20) + Object("F2R", 10, -5), 0, kLeft},
        {"right", Object("F1R", 10, 5) + Object("F2R", 10, -20), 0, kRight},
        {"right", Object("F1R", 10, 5), 0, kRight},
        {"right", Object("F2R", 10, 5), 0, kLeft},
        {"right", "", 0, kLeft},
        {"right", "", -1, kRight},
        // Side not known yet.
        {"none", Object("G1R", 10, 5), 0, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << ": " << c.frame << " my y " << c.myY);
        FeedFrame(c.frame, 0, 3, c.side);
        // Only the empty-frame rows vary my y; x and heading stay 0.
        SetMe(Vector3(0, c.myY, 0), 0);
        EXPECT_EQ(model->GetAdjustToGoalDirection(), c.step);
    }
}

TEST_F(WorldModelAdvisersTest, RightAheadOfGoalByHeading)
{
    const struct
    {
        double ballY, heading;
        int step;
    } cases[] = {{-1, 70, kNone},  {-1, 130, kNone}, {-1, 0, kRight},   {-1, 69, kRight}, {-1, -89, kRight},
                 {-1, 131, kLeft}, {-1, -90, kLeft}, {0, -70, kNone},   {0, -130, kNone}, {0, -69, kLeft},
                 {0, 89, kLeft},   {0, 90, kRight},  {0, -131, kRight}, {2, 180, kRight}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ball y " << c.ballY << " heading " << c.heading);
        FeedFrame("");
        SetMe(Vector3(0, 0, 0), static_cast<float>(c.heading));
        SetBall(Vector3(5, c.ballY, 0), 5);
        EXPECT_EQ(model->GetAdjustToRightAheadOfGoalDirection(), c.step);
    }
}

TEST_F(WorldModelAdvisersTest, MoveDirectionByTheLineFromTheBallToTheGoal)
{
    const struct
    {
        double ballX, ballY, meX, meY;
        // With the ball at (10, 0) and me at x 5, 0.39 m off the x axis gives no step, while 0.41
        // m gives kRight and -0.41 m kLeft. With the ball at (10, 5) the no-step row is y 10.2,
        // while 10.6 and 9.4 step right and left.
        int step;
    } cases[] = {
        {10, 0, 5, 0.39, kNone},
        {10, 0, 5, 0.41, kRight},
        {10, 0, 5, -0.41, kLeft},
        {10, 5, 5, 10.6, kRight},
        {10, 5, 5, 9.4, kLeft},
        {10, 5, 5, 10.2, kNone},
        // Ball on the goal line's x: the line to the goal centre runs along it.
        {15, 3, 14.7, 0, kNone},
        {15, 3, 12, 0, kRight},
        {15, 3, 15.5, 0, kLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ball (" << c.ballX << ", " << c.ballY << ") me (" << c.meX << ", " << c.meY
                                        << ")");
        FeedFrame("");
        SetMe(Vector3(c.meX, c.meY, 0), 0);
        SetBall(Vector3(c.ballX, c.ballY, 0), 1);
        EXPECT_EQ(model->GetMoveDirectionForAttack(), c.step);
    }
}

// Read from the fixture's model without feeding any frame.
TEST_F(WorldModelAdvisersTest, LongestShootingDistance) { EXPECT_FLOAT_EQ(model->GetMyMaxShootBallDistance(), 4.5f); }
