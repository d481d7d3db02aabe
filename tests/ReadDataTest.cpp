/*
 * Checks the joint command text that ReadData builds from a target Angle frame and from the
 * perceived joint angles in the fixture's messageParser. Each test sets perceived angles, either
 * joint by joint with Perceive or from a recorded server message, then fills the target frame and
 * calls one ReadData operation. It reads each joint's speed back through SplitJointCommands and
 * SpeedOf. The same control object lives through a whole test, so its newSegment flag carries from
 * one ReadData_Count call to the next, and tests that use it set it first.
 */
#include "ReadData.h"
#include "JointCommandText.h"
#include "JointDriveFixture.h"
#include "KeyFrameTables.h"
#include "ParseMessage.h"
#include "TestData.h"
#include "Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Degrees to radians; the expected speeds below are stated in degrees per second and converted
// with this, e.g. 20 gives about 0.349066.
double RadiansPerSecond(double degreesPerSecond) { return degreesPerSecond * kPi / 180; }

double DegreesPerSecond(double radiansPerSecond) { return radiansPerSecond * 180 / kPi; }

// Joint order of the operations that visit each joint pair left before right. The stop operations
// emit it with the head joints in front.
const std::vector<std::string> kLeftRightAlternating
    = {"lae1", "rae1", "lae2", "rae2", "lae3", "rae3", "lae4", "rae4", "lle1", "rle1",
       "lle2", "rle2", "lle3", "rle3", "lle4", "rle4", "lle5", "rle5", "lle6", "rle6"};

// Takes its argument by value, so each call returns a new list with he1 and he2 in front and
// leaves the caller's list alone.
std::vector<std::string> WithHead(std::vector<std::string> names)
{
    names.insert(names.begin(), {"he1", "he2"});
    return names;
}

class ReadDataTest : public JointDriveFixture
{
protected:
    // Takes the joint angles of a recorded server message.
    void PerceiveRecorded(const char* file, size_t lineNumber)
    {
        ParseMessage parser;
        parser.ParseMessageInit();
        // lineNumber counts from 1. at() throws if the recording has fewer lines, so a wrong line
        // number fails the test instead of reading past the end.
        parser.ParseMsg(ReadDataLines(file).at(lineNumber - 1));
        // The whole parsed map replaces whatever Perceive set before, so call this before any
        // Perceive meant to override one joint.
        messageParser.currentJointMap = parser.currentJointMap;
        ASSERT_EQ(messageParser.currentJointMap.size(), 22u);
    }

    // Object under test. It is not rebuilt between calls within a test, so state such as
    // newSegment persists.
    ReadData control;
    // Value-initialised, so every target angle starts at 0 unless a test sets it.
    Angle frame{};
};

TEST_F(ReadDataTest, AllStopSendsZeroToEveryJointHeadFirst)
{
    EXPECT_EQ(control.AllStop(),
              "(he1 0)(he2 0)(lae1 0)(rae1 0)(lae2 0)(rae2 0)(lae3 0)(rae3 0)(lae4 0)(rae4 0)"
              "(lle1 0)(rle1 0)(lle2 0)(rle2 0)(lle3 0)(rle3 0)(lle4 0)(rle4 0)(lle5 0)(rle5 0)"
              "(lle6 0)(rle6 0)");
}

TEST_F(ReadDataTest, EachOperationWritesItsJointsInItsOwnOrder)
{
    // Proportional order: head yaw, then the whole left side, then head pitch and the whole right
    // side.
    const std::vector<std::string> proportional
        = {"he1", "lae1", "lae2", "lae3", "lae4", "lle1", "lle2", "lle3", "lle4", "lle5", "lle6",
           "he2", "rae1", "rae2", "rae3", "rae4", "rle1", "rle2", "rle3", "rle4", "rle5", "rle6"};
    const std::vector<std::string> footForm
        = {"he1",  "he2",  "lae1", "lae2", "lae3", "lae4", "lle1", "lle2", "lle3", "lle4", "lle5",
           "lle6", "rae1", "rae2", "rae3", "rae4", "rle1", "rle2", "rle3", "rle4", "rle5", "rle6"};
    // The max-speed form leaves out the six leg pitch joints lle3-5 and rle3-5. ReadDataMax
    // appends them after the rest, three left then three right.
    const std::vector<std::string> maxSpeed = {"he1",  "he2",  "lae1", "rae1", "lae2", "rae2", "lae3", "rae3",
                                               "lae4", "rae4", "lle1", "rle1", "lle2", "rle2", "lle6", "rle6"};
    std::vector<std::string> maxSpeedThenPitch = maxSpeed;
    maxSpeedThenPitch.insert(maxSpeedThenPitch.end(), {"lle3", "lle4", "lle5", "rle3", "rle4", "rle5"});

    const struct
    {
        const char* operation;
        std::function<std::string()> run;
        std::vector<std::string> names;
    } cases[] = {
        {"ReadDataA(frame, gain)", [&] { return control.ReadDataA(frame, 3); }, proportional},
        {"ReadDataA(frame)", [&] { return control.ReadDataA(frame); }, proportional},
        {"ReadDataA foot form", [&] { return control.ReadDataA(frame, 3, -0.03f, 0.2f, -0.03f, 0.2f, 0); }, footForm},
        {"AllStop", [&] { return control.AllStop(); }, WithHead(kLeftRightAlternating)},
        {"AllStopWithTurnHead", [&] { return control.AllStopWithTurnHead(10, 5); }, WithHead(kLeftRightAlternating)},
        {"ReadData_Count", [&] { return control.ReadData_Count(frame, 5); }, kLeftRightAlternating},
        {"AdjustByMaxSpeed", [&] { return control.AdjustByMaxSpeed(frame); }, maxSpeed},
        {"ReadDataMax", [&] { return control.ReadDataMax(frame); }, maxSpeedThenPitch},
    };
    for (const auto& c : cases) {
        std::string rest;
        const std::string text = c.run();
        // rest receives whatever text lies outside the parsed commands. It must stay empty, so the
        // text is nothing but joint commands.
        SplitJointCommands(text, &rest);
        EXPECT_EQ(JointNames(text), c.names) << c.operation;
        EXPECT_EQ(rest, "") << c.operation;
    }
}

TEST_F(ReadDataTest, ProportionalDriveScalesTheErrorByTheGain)
{
    Perceive(JID_HEAD_1, 12);
    frame.he1.angle = 22;
    // Perceived 12 and target 22 give an error of 10 degrees; times gain 3 this is 30 degrees, or
    // 0.523599 rad/s. The first 14 characters hold exactly the he1 command.
    EXPECT_EQ(control.ReadDataA(frame, 3).substr(0, 14), "(he1 0.523599)");
    frame.he1.angle = 2;
    // Target 2 against perceived 12 gives -10 × 3 = -30 degrees, so the sign follows target minus
    // perceived.
    EXPECT_EQ(control.ReadDataA(frame, 3).substr(0, 15), "(he1 -0.523599)");
    // The form without a gain drives with 2.
    frame.he1.angle = 22;
    EXPECT_NEAR(SpeedOf(control.ReadDataA(frame), "he1"), RadiansPerSecond(20), 1e-6);
}

TEST_F(ReadDataTest, ProportionalDriveIgnoresErrorsInsideTheDeadBand)
{
    const Angle& stance = aStartWalk[0];
    // Zeroes all 22 joints first, so every joint has a known perceived angle before three of them
    // are set near the stance.
    for (int joint = 0; joint < 22; ++joint)
        Perceive(static_cast<JointID>(joint), 0);
    // An error of 0.00009 lies inside the dead band and gives speed 0. The 0.0002 error on lle3
    // lies outside it and still moves, so the band edge falls between the two.
    Perceive(JID_HEAD_2, stance.he2.angle + 0.00009f);
    Perceive(JID_RARM_1, stance.rae1.angle);
    Perceive(JID_LLEG_3, stance.lle3.angle - 0.0002f);
    const std::string text = control.ReadDataA(stance, 3);
    EXPECT_EQ(SpeedOf(text, "he2"), 0);
    EXPECT_EQ(SpeedOf(text, "rae1"), 0);
    EXPECT_NE(SpeedOf(text, "lle3"), 0);
}

TEST_F(ReadDataTest, ProportionalDriveReadsTheRecordedJointAngles)
{
    PerceiveRecorded("fallen-alpha1.txt", 250); // lying face down, legs folded
    const Angle& stance = aStartWalk[0];
    const std::string text = control.ReadDataA(stance, 3);
    // Each pair is the stance target minus the recorded angle, the same sign as in the gain test.
    // It is multiplied by gain 3 before conversion.
    EXPECT_NEAR(SpeedOf(text, "rle3"), RadiansPerSecond((24.45 - 96.20) * 3), 1e-5);
    EXPECT_NEAR(SpeedOf(text, "lle4"), RadiansPerSecond((-55.29 + 114.45) * 3), 1e-5);
    EXPECT_NEAR(SpeedOf(text, "he2"), RadiansPerSecond(-30 * 3), 1e-5);
}

TEST_F(ReadDataTest, FootFormSolvesTheLegPitchFromTheFootPoint)
{
    // Junk in the slots that the foot form replaces must not matter.
    frame.rle3.angle = frame.rle4.angle = frame.rle5.angle = 99;
    frame.lle3.angle = frame.lle4.angle = frame.lle5.angle = -99;
    frame.he1.angle = 50;
    // Gain 1 makes each leg pitch speed, converted back to degrees, equal the angle solved from
    // the foot point less the perceived one. The junk values of 99 and -99 therefore cannot show
    // up.
    const std::string text = control.ReadDataA(frame, 1, -0.03f, 0.2f, -0.03f, 0.2f, 0);
    const struct
    {
        const char* joint;
        double degrees;
    } targets[]
        = {{"rle3", 22.74}, {"rle4", -72.62}, {"rle5", 49.88}, {"lle3", 22.74}, {"lle4", -72.62}, {"lle5", 49.88}};
    for (const auto& t : targets)
        EXPECT_NEAR(DegreesPerSecond(SpeedOf(text, t.joint)), t.degrees, 0.01) << t.joint;
    // The frame's he1 of 50 is not used: the foot form takes the head yaw from its last argument,
    // here 0.
    EXPECT_EQ(SpeedOf(text, "he1"), 0);
}

TEST_F(ReadDataTest, FootFormSteersTheHeadYawWithItsOwnGain)
{
    PerceiveRecorded("three-alpha1.txt", 7); // head yaw 3.67
    const std::string text = control.ReadDataA(aStartWalk[0], 3, -0.03f, 0.2f, -0.03f, 0.2f, 13.67f);
    // Recorded yaw 3.67 against 13.67 is a 10-degree error. The expected 250 degrees per second
    // shows a gain of 25, not the 3 passed in.
    EXPECT_NEAR(SpeedOf(text, "he1"), RadiansPerSecond(25 * 10), 1e-4);
}

TEST_F(ReadDataTest, FootFormNeverWritesANonFiniteValue)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Spans out-of-reach, zero, tiny, huge, infinite and NaN coordinates. Every pair of them is
    // tried, 23 × 23 calls in all.
    const float coordinates[]
        = {-1e30f, -1,   -0.25f,  -0.2f, -0.1f,   -0.03f, -0.01f, 0,     0.001f, 0.03f, 0.0866f, 0.1f,
           0.175f, 0.2f, 0.2499f, 0.25f, 0.2501f, 0.3f,   1,      1e30f, inf,    -inf,  nan};
    for (float x : coordinates) {
        for (float z : coordinates) {
            // x and z are passed as (x, z) for one foot and (z, x) for the other, so each pairing
            // also reaches the solver swapped.
            const std::string text = control.ReadDataA(aStartWalk[0], 3, x, z, z, x, 0);
            // The text search catches printed forms such as "nan" or "-inf". The parse below
            // catches any other non-finite number.
            EXPECT_EQ(text.find("nan"), std::string::npos) << x << " " << z;
            EXPECT_EQ(text.find("inf"), std::string::npos) << x << " " << z;
            for (const JointCommandPiece& piece : SplitJointCommands(text))
                ASSERT_TRUE(std::isfinite(piece.Number())) << piece.name << " " << x << " " << z;
        }
    }
}

TEST_F(ReadDataTest, FootFormStretchesTheLegTowardAPointOutOfReach)
{
    // Straight below, beyond the 0.25 m of thigh and shank.
    const std::string text = control.ReadDataA(frame, 1, 0, 0.4f, 0, 1e9f, 0);
    // With gain 1, near-zero pitch speeds mean the solved angles agree with the perceived ones,
    // even though the point lies out of reach.
    for (const char* joint : {"rle3", "rle4", "rle5", "lle3", "lle4", "lle5"})
        EXPECT_NEAR(SpeedOf(text, joint), 0, 1e-3) << joint;
}

TEST_F(ReadDataTest, CountedDriveSpreadsEachSegmentOverItsCycles)
{
    // rle3 must go from 10 to 30 and lae2 from 40 to 20. Spread over 10 cycles, that is +2 and -2
    // degrees per cycle on every call.
    Perceive(JID_RLEG_3, 10);
    Perceive(JID_LARM_2, 40);
    frame.rle3.angle = 30;
    frame.lae2.angle = 20;
    // Starts a segment. Without it the counted drive sends zeros, as the next test shows.
    control.newSegment = true;
    for (int call = 1; call <= 10; ++call) {
        // The targets are read only at the first call of a segment.
        frame.rle3.angle = call == 1 ? 30 : 90;
        const std::string text = control.ReadData_Count(frame, 10);
        EXPECT_NEAR(DegreesPerCycle(SpeedOf(text, "rle3")), 2, 1e-5) << call;
        EXPECT_NEAR(DegreesPerCycle(SpeedOf(text, "lae2")), -2, 1e-5) << call;
        EXPECT_EQ(SpeedOf(text, "lle3"), 0);
        // The flag comes back on the tenth call only, marking the segment as done so the next call
        // opens a new one.
        EXPECT_EQ(control.newSegment, call == 10) << call;
    }
    // The next segment starts from the angles perceived now.
    Perceive(JID_RLEG_3, 25);
    frame.rle3.angle = 30;
    const std::string text = control.ReadData_Count(frame, 10);
    // The new segment starts from the perceived 25 toward the target 30: 5 degrees over 10 cycles
    // is 0.5 per cycle.
    EXPECT_NEAR(DegreesPerCycle(SpeedOf(text, "rle3")), 0.5, 1e-5);
    EXPECT_FALSE(control.newSegment);
}

TEST_F(ReadDataTest, CountedDriveWaitsForTheFirstSegmentToBeStarted)
{
    Perceive(JID_RLEG_3, 10);
    frame.rle3.angle = 30;
    const std::string text = control.ReadData_Count(frame, 3);
    // A fresh control has not had newSegment set, so every joint gets "0" despite the 20-degree
    // error on rle3.
    for (const JointCommandPiece& piece : SplitJointCommands(text))
        EXPECT_EQ(piece.value, "0") << piece.name;
}

TEST_F(ReadDataTest, CountedDriveRunsOnWhenTheCountDropsBelowTheTick)
{
    Perceive(JID_RLEG_4, -20);
    frame.rle4.angle = -50;
    control.newSegment = true;
    // Five of the ten cycles are used up before the count drops to 3.
    for (int call = 0; call < 5; ++call)
        control.ReadData_Count(frame, 10);
    for (int call = 0; call < 20; ++call) {
        const std::string text = control.ReadData_Count(frame, 3);
        // The segment's full -30 degrees is now split by the new count, -30 / 3 = -10 per call.
        // Five calls have already been made, so a count of 3 is never reached again and newSegment
        // stays false for all 20 calls.
        EXPECT_NEAR(DegreesPerCycle(SpeedOf(text, "rle4")), -10, 1e-5);
        EXPECT_FALSE(control.newSegment);
    }
}

TEST_F(ReadDataTest, CountedDriveTakesFewerThanOneCycleAsOne)
{
    Perceive(JID_LLEG_4, -40);
    frame.lle4.angle = -30;
    for (int cycles : {0, -5}) {
        control.newSegment = true;
        const std::string text = control.ReadData_Count(frame, cycles);
        // A count of 0 or -5 acts as 1: the whole 10-degree error goes in one call and the segment
        // ends at once. No division by zero produces a non-finite number.
        EXPECT_NEAR(DegreesPerCycle(SpeedOf(text, "lle4")), 10, 1e-5) << cycles;
        EXPECT_TRUE(control.newSegment) << cycles;
        for (const JointCommandPiece& piece : SplitJointCommands(text))
            EXPECT_TRUE(std::isfinite(piece.Number())) << piece.name;
    }
}

TEST_F(ReadDataTest, OneCycleMoveLimitsTheLegPitchJoints)
{
    Perceive(JID_RLEG_3, 20);
    Perceive(JID_LLEG_4, -50);
    Perceive(JID_RLEG_5, 10);
    frame.rle3.angle = 27;    // +7: limited
    frame.lle4.angle = -57;   // -7: limited
    frame.rle5.angle = 16.9f; // below the limit: the whole way
    frame.rae1.angle = 30;    // not a pitch joint: the whole way
    const std::string text = control.ReadDataMax(frame);
    // Index 19 is rle3 in the ReadDataMax order: 16 max-speed joints, then lle3, lle4, lle5, rle3.
    // The exact text checks how the number is printed.
    EXPECT_EQ(SplitJointCommands(text)[19].value, "6.10865"); // rle3
    // The -7 on lle4 is cut to the same magnitude as rle3's +7, with its sign kept.
    EXPECT_NEAR(SpeedOf(text, "lle4"), -6.108651, 1e-5);
    EXPECT_NEAR(DegreesPerCycle(SpeedOf(text, "rle5")), 6.9, 1e-4);
    EXPECT_NEAR(DegreesPerCycle(SpeedOf(text, "rae1")), 30, 1e-4);
}

TEST_F(ReadDataTest, AdjustParameterClampsToSevenDegrees)
{
    const struct
    {
        float in;
        float out;
    } cases[] = {{7, 7}, {-7, -7}, {7.5f, 7}, {-8, -7}, {0.5f, 0.5f}, {1000, 7}};
    for (const auto& c : cases) {
        float value = c.in;
        // AdjustParameter changes its argument in place, clamping to ±7. Values already inside,
        // such as 0.5, stay as they are.
        control.AdjustParameter(value);
        EXPECT_EQ(value, c.out) << c.in;
    }
    frame.lae1.angle = 10;
    frame.rle6.angle = -3;
    const std::string text = control.AdjustByMaxSpeed(frame);
    // Target 10 is clamped to 7, then scaled by 100·π/180 to about 12.217. The -3 on rle6 is
    // inside the limit and gives about -5.236.
    EXPECT_NEAR(SpeedOf(text, "lae1"), 100 * kPi * 7 / 180, 1e-5);
    EXPECT_NEAR(SpeedOf(text, "rle6"), 100 * kPi * -3 / 180, 1e-5);
}

TEST_F(ReadDataTest, TurningTheHeadStopsEverythingElse)
{
    PerceiveRecorded("three-alpha1.txt", 7);
    const float headPitch = messageParser.currentJointMap[JID_HEAD_2].angle;
    // The recorded yaw 3.67 against 13.67 gives a 10-degree error and 250 degrees per second. A
    // pitch error of 2 gives 50, so both head joints use gain 25.
    const std::string text = control.AllStopWithTurnHead(13.67f, headPitch + 2);
    const std::vector<JointCommandPiece> pieces = SplitJointCommands(text);
    EXPECT_NEAR(pieces[0].Number(), RadiansPerSecond(250), 1e-4);
    EXPECT_NEAR(pieces[1].Number(), RadiansPerSecond(50), 1e-4);
    for (size_t i = 2; i < pieces.size(); ++i)
        EXPECT_EQ(pieces[i].value, "0") << pieces[i].name;
}

TEST_F(ReadDataTest, ApproximateZeroesOnlyTinyMagnitudes)
{
    const struct
    {
        float in;
        float out;
    } cases[]
        = {{0.00009f, 0},        {-0.00009f, 0}, {0.0001f, 0}, // compared in double, the float lies just below 0.0001
           {0.00011f, 0.00011f}, {-0.5f, -0.5f}, {0, 0}};
    // Magnitudes up to 0.0001 become 0. Because the float 0.0001f compares in double as just below
    // 0.0001, it is zeroed too.
    for (const auto& c : cases)
        EXPECT_EQ(control.approximate(c.in), c.out) << c.in;
    // The Vector3 overload applies the same rule to each component on its own.
    const Vector3 v = control.approximate(Vector3(0.00005, -2, -0.00001));
    EXPECT_EQ(v.x(), 0);
    EXPECT_EQ(v.y(), -2);
    EXPECT_EQ(v.z(), 0);
}

} // namespace
