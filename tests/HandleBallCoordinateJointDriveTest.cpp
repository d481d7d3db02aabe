/*
 * Tests that ReadDataD turns 22 positional targets plus a key frame into one text of per-joint
 * speed commands for a cycle of 0.02 s. The fixture saves and empties the global parser's
 * perceived joint map, so every joint reads as unperceived unless Perceive sets it, and it
 * restores the map afterwards. Drive spreads the argument array into the positional call. Degrees
 * reads a joint's speed back as degrees per cycle. The tests cover the start from the perceived
 * pose, the lag compensation and its timing, resets, leg angles from foot points through SolveLeg,
 * and finite results for any foot point.
 */
#include "HandleBallCoordinate.h"
#include "JointCommandText.h"
#include "ParseMessage.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

// Truncated pi; the 1e-4 tolerances below are met by converting with this same value.
const double kPi = 3.141592;

// Degrees that a speed command covers in one cycle of 0.02 s.
double DegreesPerCycle(double radiansPerSecond) { return radiansPerSecond * 180 / kPi / 50; }

// The 22 float arguments by position 1..22 (index 0 unused).
using Arguments = std::array<float, 23>;

class JointDriveTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The parser's map is global state shared by all tests, so it is kept here and put back in
        // TearDown, leaving no perceived angles behind for other tests.
        savedAngles = messageParser.currentJointMap;
        messageParser.currentJointMap.clear();
    }

    void TearDown() override { messageParser.currentJointMap = savedAngles; }

    // operator[] adds the joint to the map if it is absent.
    void Perceive(JointID joint, float angle) { messageParser.currentJointMap[joint].angle = angle; }

    std::string Drive(const Arguments& a, bool reset, bool useIK)
    {
        return drive.ReadDataD(frame, a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
                               a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], reset, useIK);
    }

    double Degrees(const std::string& text, const std::string& joint) { return DegreesPerCycle(SpeedOf(text, joint)); }

    std::map<JointID, HingeJointSense> savedAngles;
    HandleBallCoordinate drive;
    Angle frame{};
    Arguments args{};
};

// Only the head yaw has no perceived angle yet, so it moves from 0 to 10 in one cycle (8.72664, 13
// characters of text). The hip roll already reads 5, so it gets no speed.
TEST_F(JointDriveTest, FirstCallStartsFromThePerceivedPose)
{
    args[17] = 10; // head yaw
    args[7] = 5;   // right hip roll
    Perceive(JID_RLEG_2, 5);
    const std::string text = Drive(args, false, false);
    EXPECT_EQ(text.substr(0, 13), "(he1 8.72664)");
    EXPECT_EQ(SpeedOf(text, "rle2"), 0);
}

// After the reset call the drive keeps its own pose at the targets. Repeating the same targets
// therefore gives zero for every joint even though nothing is perceived, and the expected text
// also fixes the joint order.
TEST_F(JointDriveTest, SecondCallWithTheSameTargetsAndNoLagSendsZeroInTextOrder)
{
    args[17] = 10;
    args[19] = -105;
    args[11] = 30;
    Drive(args, true, false);
    EXPECT_EQ(Drive(args, false, false),
              "(he1 0)(lae1 0)(lae2 0)(lae3 0)(lae4 0)(lle1 0)(lle2 0)(lle3 0)(lle4 0)(lle5 0)(lle6 0)"
              "(he2 0)(rae1 0)(rae2 0)(rae3 0)(rae4 0)(rle1 0)(rle2 0)(rle3 0)(rle4 0)(rle5 0)(rle6 0)");
}

TEST_F(JointDriveTest, EachArgumentDrivesItsJoint)
{
    struct Case
    {
        int position;
        const char* joint; // nullptr: no joint moves
        double degrees;
    };
    // Positions 11 and 12 drive the knees with the sign flipped. Position 18 moves no joint.
    const Case cases[] = {
        {1, nullptr, 0},   {2, nullptr, 0},   {3, nullptr, 0},  {4, nullptr, 0}, // foot points: only with useIK
        {5, "rle1", 10},   {6, "lle1", 10},   {7, "rle2", 10},  {8, "lle2", 10},  {9, "rle3", 10},  {10, "lle3", 10},
        {11, "rle4", -10}, {12, "lle4", -10}, {13, "rle5", 10}, {14, "lle5", 10}, {15, "rle6", 10}, {16, "lle6", 10},
        {17, "he1", 10},   {18, nullptr, 0},  {19, "rae1", 10}, {20, "rae4", 10}, {21, "lae1", 10}, {22, "lae4", 10},
    };
    for (const Case& c : cases) {
        // A fresh instance per case, so the pose kept by one case cannot leak into the next.
        HandleBallCoordinate fresh;
        Arguments a{};
        a[c.position] = 10;
        const std::string text
            = fresh.ReadDataD(frame, a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
                              a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], true, false);
        const std::vector<JointCommandPiece> pieces = SplitJointCommands(text);
        ASSERT_EQ(pieces.size(), 22u);
        for (const JointCommandPiece& piece : pieces) {
            const bool moved = c.joint && piece.name == c.joint;
            EXPECT_NEAR(DegreesPerCycle(piece.Number()), moved ? c.degrees : 0, 1e-4)
                << "argument " << c.position << " joint " << piece.name;
        }
    }
}

// A zero argument array, so every speed seen here comes from the key frame or from nothing.
TEST_F(JointDriveTest, KeyFrameGivesHeadPitchAndTheMiddleArmJointsOnly)
{
    frame.he2.angle = 10;
    frame.rae2.angle = 20;
    frame.rae3.angle = 30;
    frame.lae2.angle = 40;
    frame.lae3.angle = 50;
    frame.he1.angle = 60; // taken from the arguments instead
    frame.rle3.angle = 70;
    frame.rae1.angle = 80;
    const std::string text = Drive(args, true, false);
    EXPECT_NEAR(Degrees(text, "he2"), 10, 1e-4);
    EXPECT_NEAR(Degrees(text, "rae2"), 20, 1e-4);
    EXPECT_NEAR(Degrees(text, "rae3"), 30, 1e-4);
    EXPECT_NEAR(Degrees(text, "lae2"), 40, 1e-4);
    EXPECT_NEAR(Degrees(text, "lae3"), 50, 1e-4);
    EXPECT_EQ(SpeedOf(text, "he1"), 0);
    EXPECT_EQ(SpeedOf(text, "rle3"), 0);
    EXPECT_EQ(SpeedOf(text, "rae1"), 0);
}

// Arguments 1 to 4 are the forward and height offsets of each foot. With useIK the solved pitches
// replace the 30s given at positions 9 to 14, which is why none of the expectations is 30.
TEST_F(JointDriveTest, FootPointsGiveTheLegPitchTargets)
{
    struct Case
    {
        float height;
        double hip;
        double knee;
        double ankle;
        double tolerance;
    };
    const Case cases[] = {
        {0.24f, 14.3615, -32.7638, 18.4022, 2e-4},
        {0.25f, 0, 0, 0, 1e-5}, // stretched
    };
    for (const Case& c : cases) {
        HandleBallCoordinate fresh;
        const std::string text = fresh.ReadDataD(frame, 0, c.height, 0, c.height, 0, 0, 0, 0, 30, 30, 30, 30, 30, 30, 0,
                                                 0, 0, 0, 0, 0, 0, 0, true, true);
        for (const char* side : {"r", "l"}) {
            const std::string leg = std::string(side) + "le";
            EXPECT_NEAR(Degrees(text, leg + "3"), c.hip, c.tolerance) << c.height << leg;
            EXPECT_NEAR(Degrees(text, leg + "4"), c.knee, c.tolerance) << c.height << leg;
            EXPECT_NEAR(Degrees(text, leg + "5"), c.ankle, c.tolerance) << c.height << leg;
        }
    }
}

// Call 1 resets and moves from the perceived 7 to 10, a 3-degree step. Calls 2 to 13 hold at zero,
// then every fifth call from 14 on re-sends the lag.
TEST_F(JointDriveTest, CompensationTakesEffectFromTheFourteenthCallEveryFifthCall)
{
    // The robot's head lags 3 degrees behind the target of 10: every
    // compensated call asks for the missing 3 degrees again.
    args[17] = 10;
    Perceive(JID_HEAD_1, 7);
    for (int call = 1; call <= 30; ++call) {
        const bool compensated = call == 14 || call == 19 || call == 24 || call == 29;
        const double expected = call == 1 || compensated ? 3 : 0;
        EXPECT_NEAR(Degrees(Drive(args, call == 1, false), "he1"), expected, 1e-4) << "call " << call;
    }
}

TEST_F(JointDriveTest, AResetRestartsThePoseAndTheHold)
{
    args[17] = 10;
    Perceive(JID_HEAD_1, 7);
    // Sixteen calls take the hold past its first compensation, at call 14, before the reset.
    for (int call = 1; call <= 16; ++call)
        Drive(args, call == 1, false);
    Perceive(JID_HEAD_1, 4);
    EXPECT_NEAR(Degrees(Drive(args, true, false), "he1"), 6, 1e-4); // from the perceived pose
    // The reset restarts the hold count, so the next compensation falls on call 14 again and asks
    // for the whole 6 degrees from 4 to 10.
    for (int call = 2; call <= 14; ++call) {
        const double expected = call == 14 ? 6 : 0;
        EXPECT_NEAR(Degrees(Drive(args, false, false), "he1"), expected, 1e-4) << "call " << call << " after reset";
    }
}

TEST_F(JointDriveTest, LegSolutionIsFiniteForPointsAllOverAndBeyondReach)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Infinite and NaN coordinates, plus a grid from -0.6 to 0.6 that reaches well beyond the
    // leg's range.
    std::vector<std::pair<double, double>> points = {{0, 0}, {inf, 0}, {0, -inf}, {nan, 0.2}, {0.1, nan}, {inf, inf}};
    for (double x = -0.6; x <= 0.6; x += 0.05)
        for (double z = -0.6; z <= 0.6; z += 0.05)
            points.push_back({x, z});
    for (const auto& point : points) {
        const HandleBallCoordinate::LegPitch pitch = HandleBallCoordinate::SolveLeg(point.first, point.second);
        EXPECT_TRUE(std::isfinite(pitch.hip) && std::isfinite(pitch.knee) && std::isfinite(pitch.ankle))
            << "foot at " << point.first << ", " << point.second;
    }
}

TEST_F(JointDriveTest, FootBeyondReachIsSolvedAsTheNearestReachablePoint)
{
    struct Case
    {
        double forward;
        double height;
        double reachForward;
        double reachHeight;
    };
    // Reach runs from 0.03 to 0.25 along the foot's direction. The point (0.3, 0.4) lies 0.5 away
    // and is scaled by 0.5 to (0.15, 0.2). The point (0.01, 0.01) lies about 0.014 away and is
    // pushed out to 0.03 along the diagonal. The point (0, 0) has no direction and is taken as
    // straight below.
    const Case cases[] = {
        {0, 1, 0, 0.25},       // straight down, too far: stretched
        {0.3, 0.4, 0.15, 0.2}, // 0.5 away, along the same direction
        {0, 0, 0, 0.03},       // at the hip: straight below, as close as the leg folds
        {0.01, 0.01, 0.03 / std::sqrt(2.0), 0.03 / std::sqrt(2.0)},
    };
    for (const Case& c : cases) {
        const HandleBallCoordinate::LegPitch got = HandleBallCoordinate::SolveLeg(c.forward, c.height);
        const HandleBallCoordinate::LegPitch want = HandleBallCoordinate::SolveLeg(c.reachForward, c.reachHeight);
        EXPECT_NEAR(got.hip, want.hip, 1e-4) << c.forward << ", " << c.height;
        EXPECT_NEAR(got.knee, want.knee, 1e-4) << c.forward << ", " << c.height;
        EXPECT_NEAR(got.ankle, want.ankle, 1e-4) << c.forward << ", " << c.height;
    }
    const HandleBallCoordinate::LegPitch stretched = HandleBallCoordinate::SolveLeg(0, 1);
    EXPECT_NEAR(stretched.hip, 0, 1e-5);
}

} // namespace
