#include "HeadingFix.h"

#include "AngleMath.h"

#include <gtest/gtest.h>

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
        {"readings beyond 20 degrees are dropped", {-9, 25, -21, -9, -9, -8, -10}, true, -9},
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
