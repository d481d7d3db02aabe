/*
 * Checks the key-frame tables: the binary layout of an Angle record, the record count of each
 * table, record values read from a data file, mirror symmetry between left and right tables, and
 * records that repeat. kTables ties each table name to its array and length. kColumns gives the 22
 * slots in record order as member pointers, so Value can read any slot by column index.
 * MirrorColumn turns a column into its mirror partner and sign, which the symmetry test uses to
 * compare two tables slot by slot.
 */
#include "KeyFrameTables.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Table
{
    const char* name;
    const Angle* records;
    size_t count;
};

// Stringizing the argument and taking std::size of it keeps each entry's name, pointer and count
// tied to the same array.
#define KEY_FRAME_TABLE(table)                                                                                         \
    {                                                                                                                  \
#table, table, std::size(table)                                                                                \
    }
// Entry order matters: EveryTableHoldsItsNumberOfRecords compares this list position by position
// with its counts.
const Table kTables[] = {
    KEY_FRAME_TABLE(aStartWalk),
    KEY_FRAME_TABLE(aStandUpForward),
    KEY_FRAME_TABLE(aStandUpBackward),
    KEY_FRAME_TABLE(keepBall),
    KEY_FRAME_TABLE(rightShoot),
    KEY_FRAME_TABLE(leftFootPassToFront),
    KEY_FRAME_TABLE(rightFootPassToFront),
    KEY_FRAME_TABLE(rightFootFastPassToFront),
    KEY_FRAME_TABLE(leftFootFastPassToFront),
    KEY_FRAME_TABLE(rightFootPassToRight),
    KEY_FRAME_TABLE(leftFootPassToLeft),
    KEY_FRAME_TABLE(rightLegPassToLeft),
    KEY_FRAME_TABLE(rightLegPass2),
    KEY_FRAME_TABLE(leftLegPassToRight),
    KEY_FRAME_TABLE(rightLegPrepare),
    KEY_FRAME_TABLE(leftLegPrepare),
    KEY_FRAME_TABLE(rightFootShootPrepare),
    KEY_FRAME_TABLE(leftFootShootPreparing),
    KEY_FRAME_TABLE(rightFootShootPreparing),
    KEY_FRAME_TABLE(newGetupFromFrontPreparing),
    KEY_FRAME_TABLE(newGetupFromBackPreparing),
};
#undef KEY_FRAME_TABLE

// Exact-name linear search; an unknown name throws std::invalid_argument, which gtest reports as a
// failed test.
const Table& TableNamed(const std::string& name)
{
    for (const Table& table : kTables)
        if (name == table.name)
            return table;
    throw std::invalid_argument("no key-frame table " + name);
}

struct Column
{
    const char* name;
    // Member pointer into Angle, so a column index selects a slot without naming it.
    AngleSlot Angle::*slot;
};

// Slot order of a key frame.
const Column kColumns[22] = {
    {"he1", &Angle::he1},   {"rae1", &Angle::rae1}, {"rae2", &Angle::rae2}, {"rae3", &Angle::rae3},
    {"rae4", &Angle::rae4}, {"rle1", &Angle::rle1}, {"rle2", &Angle::rle2}, {"rle3", &Angle::rle3},
    {"rle4", &Angle::rle4}, {"rle5", &Angle::rle5}, {"rle6", &Angle::rle6}, {"he2", &Angle::he2},
    {"lae1", &Angle::lae1}, {"lae2", &Angle::lae2}, {"lae3", &Angle::lae3}, {"lae4", &Angle::lae4},
    {"lle1", &Angle::lle1}, {"lle2", &Angle::lle2}, {"lle3", &Angle::lle3}, {"lle4", &Angle::lle4},
    {"lle5", &Angle::lle5}, {"lle6", &Angle::lle6},
};

// column must lie in 0..21; only the slot's angle member is read.
float Value(const Angle& record, int column) { return (record.*kColumns[column].slot).angle; }

// The column that a joint maps to in the mirror image, and the sign it takes:
// sides exchanged, arm joints 2-4 and leg joints 2 and 6 negated.
int MirrorColumn(int column, float* sign)
{
    // Example: "rle6" is a leg joint 6, so the sign becomes -1 and the partner is "lle6"; "rae1"
    // keeps sign 1 and maps to "lae1"; "he1" and "he2" map to themselves.
    const std::string name = kColumns[column].name;
    *sign = 1;
    if (name[0] == 'h')
        return column;
    const char joint = name.back();
    const bool arm = name[1] == 'a';
    if ((arm && joint != '1') || (!arm && (joint == '2' || joint == '6')))
        *sign = -1;
    const std::string partner = std::string(1, name[0] == 'r' ? 'l' : 'r') + name.substr(1);
    for (int other = 0; other < 22; ++other)
        if (partner == kColumns[other].name)
            return other;
    // Not reached for kColumns, since every r/l name there has its partner.
    return -1;
}

// The static_asserts fail the build on a layout change; the offsetof checks pin he2 to slot 11 and
// lle6 to slot 21, matching kColumns order.
TEST(KeyFrameTablesTest, AKeyFrameIsTwentyTwoSlotsOfTwoFloats)
{
    static_assert(sizeof(AngleSlot) == 2 * sizeof(float), "slot layout");
    static_assert(sizeof(Angle) == 22 * sizeof(AngleSlot), "key-frame layout");
    EXPECT_EQ(offsetof(Angle, he2), 11 * sizeof(AngleSlot));
    EXPECT_EQ(offsetof(Angle, lle6), 21 * sizeof(AngleSlot));
}

TEST(KeyFrameTablesTest, EveryTableHoldsItsNumberOfRecords)
{
    // Listed in kTables order; the ASSERT stops the loop if the two lists differ in length.
    const size_t counts[] = {9, 10, 4, 2, 4, 5, 5, 5, 5, 3, 3, 12, 4, 12, 1, 1, 1, 1, 1, 1, 1};
    ASSERT_EQ(std::size(counts), std::size(kTables));
    for (size_t i = 0; i < std::size(kTables); ++i)
        EXPECT_EQ(kTables[i].count, counts[i]) << kTables[i].name;
}

TEST(KeyFrameTablesTest, FixedRecordsHoldTheirValues)
{
    int checked = 0;
    // Each data line is a table name, a record index and 22 floats in kColumns order; lines
    // starting with '#' are skipped.
    for (const std::string& line : ReadDataLines("keyframe-records.txt")) {
        if (line[0] == '#')
            continue;
        std::istringstream in(line);
        std::string name;
        size_t record;
        in >> name >> record;
        const Table& table = TableNamed(name);
        // ASSERT, not EXPECT, so an out-of-range index never reads past the table.
        ASSERT_LT(record, table.count) << name;
        for (int column = 0; column < 22; ++column) {
            float expected;
            // A short line fails here instead of comparing an unread value.
            ASSERT_TRUE(in >> expected) << line;
            EXPECT_FLOAT_EQ(Value(table.records[record], column), expected)
                << name << " " << record << " " << kColumns[column].name;
        }
        ++checked;
    }
    // Guards against the data file silently losing lines.
    EXPECT_EQ(checked, 40);
}

TEST(KeyFrameTablesTest, MirrorPairsAgreeExceptInTheTunedEntries)
{
    const struct
    {
        const char* left;
        const char* right;
    } pairs[] = {{"leftFootPassToFront", "rightFootPassToFront"},
                 {"leftFootFastPassToFront", "rightFootFastPassToFront"},
                 {"leftFootPassToLeft", "rightFootPassToRight"},
                 {"leftLegPassToRight", "rightLegPassToLeft"}};
    // Entries of the first table of a pair that are tuned away from the mirror.
    const struct
    {
        const char* table;
        size_t record;
        const char* column;
        float value;
        float mirrored;
    } tuned[] = {{"leftFootPassToFront", 3, "lle3", 70.16f, 76.16f},
                 {"leftLegPassToRight", 8, "rle6", 1.01f, -1.01f},
                 {"leftLegPassToRight", 10, "rae1", -104.91f, -75.06f},
                 {"leftLegPassToRight", 11, "rle5", 22.89f, 23.02f}};
    int tunedSeen = 0;
    for (const auto& pair : pairs) {
        const Table& left = TableNamed(pair.left);
        const Table& right = TableNamed(pair.right);
        ASSERT_EQ(left.count, right.count);
        for (size_t record = 0; record < left.count; ++record) {
            for (int column = 0; column < 22; ++column) {
                float sign;
                const int partner = MirrorColumn(column, &sign);
                const float value = Value(left.records[record], column);
                // Example: for left column lle2 the partner is rle2 with sign -1, so a right value
                // of 5 must be near -5 in the left table.
                const float mirrored = sign * Value(right.records[record], partner);
                bool isTuned = false;
                // Tuned entries are checked exactly, for both the value and its mirror, in place
                // of the 0.03 tolerance.
                for (const auto& t : tuned) {
                    if (std::strcmp(t.table, pair.left) == 0 && t.record == record
                        && std::strcmp(t.column, kColumns[column].name) == 0) {
                        isTuned = true;
                        EXPECT_FLOAT_EQ(value, t.value);
                        EXPECT_FLOAT_EQ(mirrored, t.mirrored);
                        ++tunedSeen;
                    }
                }
                if (!isTuned) {
                    EXPECT_NEAR(value, mirrored, 0.03) << pair.left << " " << record << " " << kColumns[column].name;
                }
            }
        }
    }
    // Proves each of the four tuned entries was reached exactly once.
    EXPECT_EQ(tunedSeen, 4);
}

void ExpectSameRecords(const Angle& a, const Angle& b, const std::string& what)
{
    // Exact float equality, since repeated records are meant to be identical.
    for (int column = 0; column < 22; ++column)
        EXPECT_EQ(Value(a, column), Value(b, column)) << what << " " << kColumns[column].name;
}

TEST(KeyFrameTablesTest, RepeatedRecordsAreEqual)
{
    // Loops over rightShoot's length, so only that many leading records of rightLegPass2 are
    // compared; both tables hold four.
    for (size_t record = 0; record < std::size(rightShoot); ++record)
        ExpectSameRecords(rightShoot[record], rightLegPass2[record], "rightShoot " + std::to_string(record));
    ExpectSameRecords(aStandUpForward[4], aStandUpForward[5], "aStandUpForward 4/5");
    ExpectSameRecords(aStandUpForward[7], aStandUpForward[8], "aStandUpForward 7/8");
}

} // namespace
