#include "HeadingFix.h"

#include "AngleMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

void AddAll(HeadingFix& fix, std::initializer_list<double> offsets)
{
    for (double offset : offsets)
        fix.AddOffset(offset);
}

TEST(HeadingFixTest, MedianOfFiveReadingsIsHandedOutOnce)
{
    const struct
    {
        const char* name;
        std::initializer_list<double> offsets;
        bool due;
        double correction;
    } cases[] = {
        {"four readings are not enough", {7, 7, 7, 7}, false, 0},
        {"five agreeing readings", {7.5, 7.7, 7.6, 7.8, 7.4}, true, 7.6},
        // The vision of the place before the beam and a misread landmark.
        {"two outliers do not move it", {0, 7.6, 19, 7.5, 7.7}, true, 7.6},
        // Kept, the three readings beyond 20 degrees would be the median of
        // the latest five.
        {"readings beyond +20 degrees are dropped", {-9, -9, -9, 25, 26, -8, 27, -10}, true, -9},
        {"readings beyond -20 degrees are dropped", {9, 9, 9, -25, -21, 8, -30, 10}, true, 9},
        {"only the latest five count", {3, 3, 3, -6, -6, -6, -6, -6}, true, -6},
        {"not a number is dropped", {std::nan(""), 2, 2, 2, 2}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadingFix fix;
        fix.NoteReset(0, false);
        AddAll(fix, c.offsets);
        ASSERT_EQ(fix.CorrectionDue(), c.due);
        EXPECT_DOUBLE_EQ(fix.TakeCorrection(), c.correction);
        EXPECT_FALSE(fix.CorrectionDue()) << "once only";
        EXPECT_DOUBLE_EQ(fix.TakeCorrection(), 0);
    }
}

TEST(HeadingFixTest, NothingIsCollectedBeforeAReset)
{
    HeadingFix fix;
    AddAll(fix, {5, 5, 5, 5, 5});
    EXPECT_FALSE(fix.CorrectionDue());
    EXPECT_EQ(fix.Readings(), 0u);
}

// What the readings taken after the robot was down, or while it stands after
// a first correction, make of the heading. A correction of 0 means none.
TEST(HeadingFixTest, AfterAFallOrWhileStandingOnlyAgreeingReadingsCorrect)
{
    enum Phase
    {
        kAfterFall,
        kStanding,
    };
    const struct
    {
        const char* name;
        Phase phase;
        std::initializer_list<double> offsets;
        double correction;
        bool lastSwaying = false; // the last reading was taken while the body swayed
    } cases[] = {
        {"after a fall: a small error", kAfterFall, {1.2, 1.0, 1.4, 0.9, 1.1}, 1.1},
        {"after a fall: beyond the beam's 20 degrees", kAfterFall, {-31, -32, -30.5, -31.5, -31}, -31},
        {"after a fall: beyond 45 degrees is a misreading", kAfterFall, {50, 50, 50, 50, 50}, 0},
        {"after a fall: one reading off is outvoted", kAfterFall, {-25, -24, 3, -25, -26}, -25},
        {"after a fall: two readings off are not", kAfterFall, {-25, -24, 3, -25, 4}, 0},
        {"after a fall: spread wider than the agreement", kAfterFall, {10, 13, 16, 19, 22}, 0},
        {"after a fall: four readings are not enough", kAfterFall, {12, 12, 12, 12}, 0},
        {"standing: a gap within 2 degrees is kept", kStanding, {1.5, 1.9, 1.7, 1.8, 1.6}, 0},
        {"standing: a lasting gap beyond 2 degrees", kStanding, {2.6, 2.4, 2.5, 2.3, 2.9}, 2.5},
        {"standing: the same gap the other way", kStanding, {-2.6, -2.4, -2.5, -2.3, -2.9}, -2.5},
        {"standing: readings spread by more than a degree", kStanding, {4, 6.5, 5, 3.6, 6.3}, 0},
        {"standing: one misread landmark is outvoted", kStanding, {8, 8.5, -12, 8.2, 7.9}, 8},
        {"standing: readings that do not agree", kStanding, {2, 8, 14, 5, 11}, 0},
        {"standing: a turn by a stumble", kStanding, {-30, -31, -29.5, -30.5, -30}, -30},
        {"standing: beyond 45 degrees is a misreading", kStanding, {50, 50, 50, 50, 50}, 0},
        // With one reading taken while the body swayed, the robot was not
        // standing still: the heading under its steps moves only a small step
        // toward readings that agree as loosely as a swaying body's do; after
        // a fall they make one whole correction.
        {"swaying: a gap within 2 degrees is kept", kStanding, {1.5, 1.9, 1.7, 1.8, 1.6}, 0, true},
        {"swaying: 2.5 degrees, one step", kStanding, {2.6, 2.4, 2.5, 2.3, 2.9}, HeadingFix::kWalkingStep, true},
        {"swaying: 9 degrees, one step", kStanding, {9, 9.5, 10.5, 10.8, 9.2}, HeadingFix::kWalkingStep, true},
        {"swaying: the other way", kStanding, {-9, -9.5, -10.5, -10.8, -9.2}, -HeadingFix::kWalkingStep, true},
        {"swaying: agreeing within 3 degrees", kStanding, {4, 5.8, 2.9, 5, 4.2}, HeadingFix::kWalkingStep, true},
        {"swaying: spread wider than 3 degrees", kStanding, {4, 8.5, 2.9, 5, 0.8}, 0, true},
        {"swaying after a fall: agreeing within 3 degrees", kAfterFall, {4, 5.8, 2.9, 5, 4.2}, 4.2, true},
        {"still after a fall: not agreeing within 1 degree", kAfterFall, {4, 5.8, 2.9, 5, 4.2}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadingFix fix;
        fix.NoteReset(0, false);
        if (c.phase == kAfterFall) {
            AddAll(fix, {9, 9, 9}); // taken before the fall: void
            fix.NoteDown();
            EXPECT_TRUE(fix.Armed());
            EXPECT_EQ(fix.Readings(), 0u);
        } else {
            AddAll(fix, {0, 0, 0, 0, 0});
            ASSERT_DOUBLE_EQ(fix.TakeCorrection(), 0) << "the correction after the beam";
            EXPECT_FALSE(fix.Armed());
        }
        for (auto offset = c.offsets.begin(); offset != c.offsets.end(); ++offset)
            fix.AddOffset(*offset, !(c.lastSwaying && offset + 1 == c.offsets.end()));
        EXPECT_EQ(fix.CorrectionDue(), c.correction != 0);
        EXPECT_DOUBLE_EQ(fix.TakeCorrection(), c.correction);
        EXPECT_EQ(fix.Armed(), c.phase == kAfterFall && c.correction == 0) << "still waiting after a fall";
        EXPECT_FALSE(fix.CorrectionDue()) << "the readings now stand relative to the corrected heading";
    }
}

TEST(HeadingFixTest, StandingCorrectionsFollowADrift)
{
    // A heading that drifts by 0.1 degrees a vision cycle (a robot stepping in
    // place): each time the readings stay beyond 2 degrees it is pulled back.
    HeadingFix fix;
    fix.NoteReset(0, false);
    AddAll(fix, {0, 0, 0, 0, 0});
    fix.TakeCorrection();
    double heading = 0; // error of the heading, degrees
    double largest = 0;
    int corrections = 0;
    for (int cycle = 0; cycle < 1000; ++cycle) {
        heading += 0.1;
        fix.AddOffset(-heading);
        if (fix.CorrectionDue()) {
            heading += fix.TakeCorrection();
            ++corrections;
        }
        largest = std::max(largest, std::fabs(heading));
    }
    EXPECT_LE(largest, 2.6);
    EXPECT_GE(corrections, 35);
    EXPECT_LE(corrections, 50);
}

TEST(HeadingFixTest, WalkingCorrectionsTakeAnErrorOutAStepAtATime)
{
    // A walking robot's heading 8 degrees off and drifting on by 0.05 degrees
    // a reading (about 1 degree a second), its readings swaying by up to a
    // degree and a half round the truth.
    HeadingFix fix;
    fix.NoteReset(0, false);
    AddAll(fix, {0, 0, 0, 0, 0});
    fix.TakeCorrection();
    const double sway[] = {1.5, -1.2, 0.4, -0.8, 1.1, -1.5, 0.2};
    double heading = 8; // error of the heading, degrees
    int steps = 0;
    int withinTwoAt = -1;
    for (int reading = 0; reading < 400; ++reading) {
        heading += 0.05;
        fix.AddOffset(-heading + sway[reading % 7], false);
        if (fix.CorrectionDue()) {
            const double step = fix.TakeCorrection();
            EXPECT_LE(std::fabs(step), HeadingFix::kWalkingStep) << "reading " << reading;
            heading += step;
            ++steps;
            EXPECT_FALSE(fix.CorrectionDue()) << "one step a reading";
        }
        if (withinTwoAt < 0 && std::fabs(heading) <= 2.5)
            withinTwoAt = reading;
    }
    // About 6 degrees at 0.15 net a reading: 40 readings; then it keeps up.
    EXPECT_GE(withinTwoAt, 35);
    EXPECT_LE(withinTwoAt, 50);
    EXPECT_LE(std::fabs(heading), 3.0);
    EXPECT_GE(steps, 100) << "the drift goes on being taken out";
}

TEST(HeadingFixTest, ResetsOfOneRunCarryTheReadingsOver)
{
    HeadingFix fix;
    fix.NoteReset(0, false);
    AddAll(fix, {8, 8, 8, 8, 8});
    ASSERT_DOUBLE_EQ(fix.TakeCorrection(), 8);
    EXPECT_FALSE(fix.Armed());

    // The next cycle resets again, dropping the corrected 8 degrees (and 0.1
    // of drift): the readings, now relative to straight ahead, give it back
    // at once.
    fix.NoteReset(8.1, true);
    ASSERT_TRUE(fix.CorrectionDue());
    EXPECT_DOUBLE_EQ(fix.TakeCorrection(), 8.1);

    // A reset after a cycle without one follows a new beam: start afresh.
    fix.NoteReset(8.1, false);
    EXPECT_TRUE(fix.Armed());
    EXPECT_EQ(fix.Readings(), 0u);
    EXPECT_FALSE(fix.CorrectionDue());
}

TEST(HeadingFixTest, WrapDegreesKeepsAnglesInOneTurn)
{
    const struct
    {
        double in;
        double out;
    } cases[] = {{0, 0}, {180, 180}, {-180, 180}, {190, -170}, {-190, 170}, {725, 5}, {-360, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(WrapDegrees(c.in), c.out) << c.in;
    EXPECT_EQ(WrapDegrees(std::numeric_limits<double>::infinity()), 0);
}

} // namespace
