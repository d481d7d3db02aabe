#include "SubtractiveRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

// All generators share one table; every test starts from fresh objects, whose
// negative seed rebuilds it at their first draw.

namespace {

std::vector<double> Draws(SubtractiveRandom& random, int count)
{
    std::vector<double> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(random.choose_random_value());
    return draws;
}

} // namespace

TEST(SubtractiveRandomTest, DefaultSeedGivesKnownSequence)
{
    SubtractiveRandom random;
    const std::vector<double> expected = {0.693489015, 0.253081471, 0.483270705};
    const std::vector<double> draws = Draws(random, 3);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(expected[i], draws[i], 1e-7) << "draw " << i;
}

TEST(SubtractiveRandomTest, FreshGeneratorsShareOneSequence)
{
    SubtractiveRandom reference;
    const std::vector<double> sequence = Draws(reference, 4);

    SubtractiveRandom first;
    SubtractiveRandom second;
    EXPECT_EQ(sequence[0], first.choose_random_value());
    // The second object's own seed is still negative: it restarts the table.
    EXPECT_EQ(sequence[0], second.choose_random_value());
    // From then on both draw from the one sequence in turn.
    EXPECT_EQ(sequence[1], first.choose_random_value());
    EXPECT_EQ(sequence[2], second.choose_random_value());
    EXPECT_EQ(sequence[3], first.choose_random_value());
}

TEST(SubtractiveRandomTest, PositiveSeedLeavesSequenceNegativeSeedRestarts)
{
    SubtractiveRandom reference;
    const std::vector<double> sequence = Draws(reference, 4);

    SubtractiveRandom random;
    random.choose_random_value();
    random.set_seed(5);
    EXPECT_EQ(sequence[1], random.choose_random_value());

    random.set_seed(-5);
    const std::vector<double> restarted = Draws(random, 3);
    EXPECT_NE(sequence[2], restarted[0]);
    random.set_seed(-5);
    EXPECT_EQ(restarted, Draws(random, 3));
}

TEST(SubtractiveRandomTest, DrawsStayInUnitIntervalForEverySeed)
{
    // Seeds whose magnitude passes the generator's constant included.
    for (int seed : {-1, -161803398, -161803399, -999999999, -INT_MAX, INT_MIN}) {
        SubtractiveRandom random;
        random.set_seed(seed);
        for (int i = 0; i < 2000; ++i) {
            const double value = random.choose_random_value();
            ASSERT_GE(value, 0.0) << "seed " << seed << " draw " << i;
            ASSERT_LE(value, 1.0) << "seed " << seed << " draw " << i;
        }
    }
}

TEST(SubtractiveRandomTest, RanThreeMarksSeedAsUsed)
{
    int seed = -23432;
    SubtractiveRandom random;
    random.ran3(&seed);
    EXPECT_EQ(1, seed);
}

TEST(SubtractiveRandomTest, DrawRoundedUpToOneStillGivesIndexBelowBound)
{
    // With this seed the 137th draw is close enough to 1 to round to 1.0f.
    const int seedWithTopDraw = -175674;
    const int drawsBeforeTop = 136;
    SubtractiveRandom random;

    random.set_seed(seedWithTopDraw);
    Draws(random, drawsBeforeTop);
    EXPECT_EQ(1.0, random.choose_random_value());

    random.set_seed(seedWithTopDraw);
    Draws(random, drawsBeforeTop);
    EXPECT_EQ(9, random.choose_random_int_value(10));
}

TEST(SubtractiveRandomTest, IntegerDrawsStayBelowBound)
{
    SubtractiveRandom random;
    std::vector<int> counts(10, 0);
    for (int i = 0; i < 20000; ++i) {
        const int value = random.choose_random_int_value(10);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 10);
        ++counts[value];
    }
    for (int count : counts)
        EXPECT_GT(count, 1500);
    EXPECT_EQ(0, random.choose_random_int_value(0));
    EXPECT_EQ(0, random.choose_random_int_value(1));
}
