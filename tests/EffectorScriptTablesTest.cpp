/*
 * Most tests here copy a script's entries into strings through EntriesOf, split them with
 * SplitJointCommands into named commands, and check the counts, the joint names, the order of the
 * names and whatever trails the last complete command. The three kick scripts are described by
 * Layout records built in SubsetLayouts. The other scripts are compared with fixed name lists
 * built from kCanonical and kRightFirstArmsAndLegs with Join. The last test checks that only entry
 * 0 of each script carries nonzero speeds, and that entry 1 names every joint entry 0 set moving.
 */
#include "EffectorScriptTables.h"

#include "JointCommandText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::string>;

// Copies any script's entries into one vector type, so scripts of different N can sit side by side
// in a Layout list or a vector of Entries.
template <std::size_t N>
Entries EntriesOf(const EffectorScript<N>& script)
{
    return Entries(script.begin(), script.end());
}

// Joint number first, the left side before the right.
const std::vector<std::string> kCanonical
    = {"he2",  "he1",  "lae1", "rae1", "lae2", "rae2", "lae3", "rae3", "lae4", "rae4", "lle1",
       "rle1", "lle2", "rle2", "lle3", "rle3", "lle4", "rle4", "lle5", "rle5", "lle6", "rle6"};
// The order used by rightFootShooting and newGetupFromFront: right arm 1..4, left arm 1..4, right
// leg 1..6, then left leg 1..6. That makes 20 names, with no head joint.
const std::vector<std::string> kRightFirstArmsAndLegs
    = {"rae1", "rae2", "rae3", "rae4", "lae1", "lae2", "lae3", "lae4", "rle1", "rle2",
       "rle3", "rle4", "rle5", "rle6", "lle1", "lle2", "lle3", "lle4", "lle5", "lle6"};

// a is taken by value, so the caller's vector is untouched and the copy is returned with b
// appended. For example, Join({"he1", "he2"}, kRightFirstArmsAndLegs) yields 22 names.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Accepts text only when strtod consumes every character and the value is finite. "-0.0" and "1.5"
// pass, while "", "1.5x" and "inf" fail; strtod skips leading whitespace, so " 1" also passes.
bool IsFiniteNumber(const std::string& text)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

// How one script lays out its entries.
struct Layout
{
    const char* name;
    Entries entries;
    // The expected entry count, asserted against entries.size() before any entry is walked.
    size_t size;
    std::vector<std::string> joints; // the joints the script may name, canonical order
    // fewest and most bound, inclusively, how many commands one entry may hold.
    size_t fewest;
    size_t most;
};

// Filters kCanonical by membership in joints, so the result is in canonical order, holds each name
// at most once and drops any name outside kCanonical. Applied to an entry's own names, it
// therefore equals them only when they are in canonical order, free of repeats and all known.
std::vector<std::string> Canonical(const std::vector<std::string>& joints)
{
    std::vector<std::string> ordered;
    for (const std::string& j : kCanonical)
        if (std::find(joints.begin(), joints.end(), j) != joints.end())
            ordered.push_back(j);
    return ordered;
}

// The arm joints 1, 3 and 4 on both sides; kLegs26 below holds the leg joints 2 through 6 on both
// sides.
const std::vector<std::string> kArms134 = {"lae1", "rae1", "lae3", "rae3", "lae4", "rae4"};
const std::vector<std::string> kLegs26
    = {"lle2", "rle2", "lle3", "rle3", "lle4", "rle4", "lle5", "rle5", "lle6", "rle6"};

// The scripts whose entries name a varying subset of joints in canonical order.
std::vector<Layout> SubsetLayouts()
{
    // rightLegShoot may also name lle1 and leftLegShoot may also name rle1, on top of the shared
    // arm and leg set. rightFootShoot has its own set, which includes he1.
    return {
        {"rightLegShoot", EntriesOf(rightLegShoot), 91, Canonical(Join(Join(kArms134, kLegs26), {"lle1"})), 2, 16},
        {"leftLegShoot", EntriesOf(leftLegShoot), 73, Canonical(Join(Join(kArms134, kLegs26), {"rle1"})), 5, 16},
        {"rightFootShoot", EntriesOf(rightFootShoot), 113,
         Canonical({"he1", "lae1", "rae1", "lae4", "rae4", "lle1", "rle1", "lle2", "rle2", "lle3", "rle3", "lle4",
                    "rle4", "lle5", "rle5", "lle6", "rle6"}),
         1, 15},
    };
}

// Strips exactly one leading space and nothing more; rightLegShoot has entries with one leading
// blank and, as checked below, none with two.
std::string WithoutOneLeadingBlank(const std::string& entry)
{
    return !entry.empty() && entry[0] == ' ' ? entry.substr(1) : entry;
}

// Splits an entry into complete commands with finite values; anything after
// the last complete command is returned in `rest`.
std::vector<JointCommandPiece> Commands(const std::string& entry, std::string* rest)
{
    // rest receives the text after the last complete command, which later lets a test see a
    // trailing "(syn)".
    std::vector<JointCommandPiece> pieces = SplitJointCommands(entry, rest);
    for (const JointCommandPiece& piece : pieces)
        EXPECT_TRUE(IsFiniteNumber(piece.value)) << "(" << piece.name << " " << piece.value << ")";
    return pieces;
}

// Keeps only the names, in order, so a whole entry's sequence can be compared with one EXPECT_EQ.
std::vector<std::string> Names(const std::vector<JointCommandPiece>& pieces)
{
    std::vector<std::string> names;
    for (const JointCommandPiece& piece : pieces)
        names.push_back(piece.name);
    return names;
}

} // namespace

TEST(EffectorScriptTables, EachScriptHasItsFixedNumberOfEntries)
{
    EXPECT_EQ(rightLegShoot.size(), 91u);
    EXPECT_EQ(leftLegShoot.size(), 73u);
    EXPECT_EQ(rightFootShoot.size(), 113u);
    EXPECT_EQ(leftFootShooting.size(), 73u);
    EXPECT_EQ(rightFootShooting.size(), 51u);
    EXPECT_EQ(newGetupFromFront.size(), 111u);
    EXPECT_EQ(newGetupFromBack.size(), 111u);
}

// Comparison is byte for byte, so number spellings matter: "-0.0", "0.0" and "0" are distinct, and
// any reformatting of a recorded value fails here.
TEST(EffectorScriptTables, FirstEntriesAreTheRecordedTextsByteForByte)
{
    EXPECT_EQ(rightLegShoot[0],
              "(lae1 1.197)(rae1 1.1925)(lae3 2.652)(rae3 -2.6515)(lae4 2.1)(rae4 -2.1)(lle3 -0.934)"
              "(rle3 -0.991)(lle4 2.16)(rle4 2.2715)(lle5 -1.2105)(rle5 -1.2485)");
    EXPECT_EQ(leftLegShoot[0],
              "(lae1 1.172)(rae1 1.232)(lae3 2.6235)(rae3 -2.6235)(lae4 2.101)(rae4 -2.1)"
              "(lle3 -0.9975)(rle3 -0.998)(lle4 2.2885)(rle4 2.2885)(lle5 -1.2535)(rle5 -1.2535)");
    EXPECT_EQ(rightFootShoot[0], "(rle3 -0.15)(lle4 0.3)(rle4 0.51)(rle5 -0.13)");
    EXPECT_EQ(leftFootShooting[0],
              "(he2 -0.019)(he1 0)(lae1 -0.0)(rae1 -0.0)(lae2 0.0)(rae2 -0.0)(lae3 -0.0)(rae3 0.0)(lae4 -0.0)(rae4 0.0)"
              "(lle1 0)(rle1 0)(lle2 0.698)(rle2 0.663)(lle3 -1.302)(rle3 -2.057)(lle4 2.521)(rle4 3.239)(lle5 -1.295)"
              "(rle5 -1.706)(lle6 -0.698)(rle6 -0.994)");
    EXPECT_EQ(rightFootShooting[0],
              "(he1 0)(he2 0)(rae1 0)(rae2 0)(rae3 0)(rae4 0)(lae1 0)(lae2 0)(lae3 0)(lae4 0)(rle1 0)(rle2 0)(rle3 0)"
              "(rle4 0)(rle5 0)(rle6 0)(lle1 0)(lle2 0)(lle3 0)(lle4 0)(lle5 0)(lle6 0)(rae1 0.0147477)(rae2 0)(rae3 0)"
              "(rae4 0.00734203)(lae1 -0.0147477)(lae2 0)(lae3 0)(lae4 0.00734203)(rle1 -0.0670499)(rle2 -0.197349)"
              "(rle3 0.193218)(rle4 -0.246112)(rle5 0.00787529)(rle6 0.220727)(lle1 0.0321017)(lle2 -0.292037)"
              "(lle3 0.216611)(lle4 -0.148677)(lle5 0.00776195)(lle6 0.332837)");
    EXPECT_EQ(
        newGetupFromFront[0],
        "(rae1 1.60352)(rae2 0)(rae3 -1.60352)(rae4 0)(lae1 1.60352)(lae2 0)(lae3 1.60352)(lae4 0)(rle1 0)(rle2 0)"
        "(rle3 0)(rle4 0.000181805)(rle5 -0.000181805)(rle6 0)(lle1 0.000181805)(lle2 0)(lle3 0)"
        "(lle4 -0.000181805)(lle5 0)(lle6 0)(he1 0)(he2 0)(syn)");
    EXPECT_EQ(newGetupFromBack[0],
              "(he2 0)(he1 -0.186)(lae1 -0.066)(rae1 -0.08)(lae2 0.076)(rae2 -0.434)(lae3 6.981)(rae3 -6.981)"
              "(lae4 -0.012)(rae4 0.012)(lle1 0)(rle1 0.001)(lle2 0)(rle2 0)(lle3 -0.015)(rle3 -0.017)(lle4 0.057)"
              "(rle4 0.116)(lle5 -0.02)(rle5 -0.04)(lle6 0)(rle6 0)");
}

// The three kick scripts name only the joints their motion moves, each entry a
// subset of them in canonical order.
TEST(EffectorScriptTables, KickScriptEntriesNameASubsetOfTheirJointsInCanonicalOrder)
{
    for (const Layout& layout : SubsetLayouts()) {
        SCOPED_TRACE(layout.name);
        // ASSERT returns from the whole test body on failure, so a count mismatch also skips the
        // layouts that follow.
        ASSERT_EQ(layout.entries.size(), layout.size);
        for (size_t i = 0; i < layout.entries.size(); ++i) {
            SCOPED_TRACE("entry " + std::to_string(i));
            std::string rest;
            const std::vector<std::string> names = Names(Commands(WithoutOneLeadingBlank(layout.entries[i]), &rest));
            // An empty rest means the entry ends exactly at a complete command.
            EXPECT_EQ(rest, "");
            EXPECT_GE(names.size(), layout.fewest);
            EXPECT_LE(names.size(), layout.most);
            for (const std::string& name : names)
                EXPECT_NE(std::find(layout.joints.begin(), layout.joints.end(), name), layout.joints.end()) << name;
            // Canonical(names) equals names only when they are ordered, unrepeated and all in
            // kCanonical.
            EXPECT_EQ(names, Canonical(names)) << "out of canonical order or named twice";
        }
    }
}

TEST(EffectorScriptTables, KickScriptsKeepTheirSpecialEntries)
{
    // Exactly 44 rightLegShoot entries begin with a single blank; this is the case that
    // WithoutOneLeadingBlank exists for.
    const size_t withBlank = std::count_if(rightLegShoot.begin(), rightLegShoot.end(),
                                           [](const std::string& e) { return !e.empty() && e[0] == ' '; });
    EXPECT_EQ(withBlank, 44u);
    // No entry starts with two blanks, so stripping one blank always leaves text that begins at a
    // command. substr on an empty entry gives "", which passes.
    for (const std::string& entry : rightLegShoot)
        EXPECT_NE(entry.substr(0, 2), "  ") << entry;

    // Exactly one leftLegShoot entry names rle1, which is why that layout's joint set adds rle1.
    const size_t withRightHipYaw = std::count_if(leftLegShoot.begin(), leftLegShoot.end(), [](const std::string& e) {
        return e.find("(rle1 ") != std::string::npos;
    });
    EXPECT_EQ(withRightHipYaw, 1u);
}

TEST(EffectorScriptTables, LeftFootShootingNamesEveryJointAndRepeatsTheArmsInEntryTwo)
{
    // arms is kCanonical[2..9], lae1 through rae4 (8 names), and legs is kCanonical[10..21] (12
    // names). Head 2 plus 8 plus 8 plus 12 gives the 30 checked at the end.
    const std::vector<std::string> arms(kCanonical.begin() + 2, kCanonical.begin() + 10);
    const std::vector<std::string> legs(kCanonical.begin() + 10, kCanonical.end());
    const std::vector<std::string> armsTwice = Join(Join(Join({"he2", "he1"}, arms), arms), legs);
    for (size_t i = 0; i < leftFootShooting.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        std::string rest;
        // Only entry 2 repeats the arm block; every other entry is exactly kCanonical.
        EXPECT_EQ(Names(Commands(leftFootShooting[i], &rest)), i == 2 ? armsTwice : kCanonical);
        EXPECT_EQ(rest, "");
    }
    EXPECT_EQ(armsTwice.size(), 30u);
}

TEST(EffectorScriptTables, RightFootShootingStopsEveryJointBeforeItsSpeeds)
{
    // he1 and he2 followed by the 20 arm and leg names makes 22 stops. Each entry is those 22
    // followed by the same 20 arm and leg joints again, 42 commands in all.
    const std::vector<std::string> stopOrder = Join({"he1", "he2"}, kRightFirstArmsAndLegs);
    for (size_t i = 0; i < rightFootShooting.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        std::string rest;
        const std::vector<JointCommandPiece> pieces = Commands(rightFootShooting[i], &rest);
        EXPECT_EQ(rest, "");
        // The assert guarantees pieces[k] exists for k below 22 before values are read.
        ASSERT_EQ(pieces.size(), 42u);
        EXPECT_EQ(Names(pieces), Join(stopOrder, kRightFirstArmsAndLegs));
        // The first 22 values must be spelled exactly "0"; "0.0" or "-0" would fail even though
        // they are numerically zero.
        for (size_t k = 0; k < 22; ++k)
            EXPECT_EQ(pieces[k].value, "0") << pieces[k].name;
    }
}

TEST(EffectorScriptTables, GetUpScriptsNameEveryJointAndOnlyTheFrontOneSynchronises)
{
    // Arms and legs right side first, with the head last. Every front entry ends in "(syn)", which
    // the splitter leaves in rest.
    const std::vector<std::string> frontOrder = Join(kRightFirstArmsAndLegs, {"he1", "he2"});
    for (size_t i = 0; i < newGetupFromFront.size(); ++i) {
        SCOPED_TRACE("front entry " + std::to_string(i));
        std::string rest;
        EXPECT_EQ(Names(Commands(newGetupFromFront[i], &rest)), frontOrder);
        EXPECT_EQ(rest, "(syn)");
    }
    for (size_t i = 0; i < newGetupFromBack.size(); ++i) {
        SCOPED_TRACE("back entry " + std::to_string(i));
        std::string rest;
        EXPECT_EQ(Names(Commands(newGetupFromBack[i], &rest)), kCanonical);
        EXPECT_EQ(rest, "");
    }
}

TEST(EffectorScriptTables, NoScriptButTheFrontGetUpCarriesASynchronisation)
{
    const std::vector<Entries> others
        = {EntriesOf(rightLegShoot),    EntriesOf(leftLegShoot),      EntriesOf(rightFootShoot),
           EntriesOf(leftFootShooting), EntriesOf(rightFootShooting), EntriesOf(newGetupFromBack)};
    // Searches for "syn" anywhere in the text, not only as an item name.
    for (const Entries& entries : others)
        for (const std::string& entry : entries)
            EXPECT_EQ(entry.find("syn"), std::string::npos) << entry;
}

// Only the first entry of each script is recorded motion; the generated rest
// must leave the pose alone: every speed 0, and the joints the first entry set
// moving stopped in the very next cycle.
TEST(EffectorScriptTables, GeneratedEntriesStopTheRecordedCycleAndMoveNothing)
{
    const std::vector<std::pair<const char*, Entries>> scripts
        = {{"rightLegShoot", EntriesOf(rightLegShoot)},         {"leftLegShoot", EntriesOf(leftLegShoot)},
           {"rightFootShoot", EntriesOf(rightFootShoot)},       {"leftFootShooting", EntriesOf(leftFootShooting)},
           {"rightFootShooting", EntriesOf(rightFootShooting)}, {"newGetupFromFront", EntriesOf(newGetupFromFront)},
           {"newGetupFromBack", EntriesOf(newGetupFromBack)}};
    for (const auto& [name, entries] : scripts) {
        SCOPED_TRACE(name);
        // From entry 1 on, every command must compare numerically equal to 0.0, so "-0.0" passes
        // here although it would fail the text check used for rightFootShooting.
        for (size_t i = 1; i < entries.size(); ++i)
            for (const JointCommandPiece& piece : SplitJointCommands(WithoutOneLeadingBlank(entries[i])))
                EXPECT_EQ(piece.Number(), 0.0) << "entry " << i << " (" << piece.name << " " << piece.value << ")";
        // The joints named in entry 1 count as stopped; every joint given a nonzero speed in entry
        // 0 must be among them.
        const std::vector<std::string> stopped = JointNames(WithoutOneLeadingBlank(entries[1]));
        for (const JointCommandPiece& piece : SplitJointCommands(entries[0]))
            if (piece.Number() != 0.0) {
                EXPECT_NE(std::find(stopped.begin(), stopped.end(), piece.name), stopped.end()) << piece.name;
            }
    }
}
