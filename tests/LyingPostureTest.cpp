#include "LyingPosture.h"

#include "AngleMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The gravity direction of a torso tilted by `tilt` degrees from the vertical
// toward its front (+y reads face up, -y face down), or toward its side.
Vector3 Tilted(double tilt, bool sideways = false, double sign = 1)
{
    const double lean = sign * std::sin(Deg2Rad(tilt));
    const double up = std::cos(Deg2Rad(tilt));
    return sideways ? Vector3(lean, 0, up) : Vector3(0, lean, up);
}

LyingPosture After(int cycles, const Vector3& gravity, LyingPosture posture)
{
    for (int i = 0; i < cycles; ++i)
        posture.Update(gravity);
    return posture;
}

// A posture whose estimate has settled on an upright torso.
LyingPosture Settled() { return After(LyingPosture::kSettlingCycles, Vector3(0, 0, 1), LyingPosture()); }

LyingPosture After(int cycles, const Vector3& gravity) { return After(cycles, gravity, Settled()); }

TEST(LyingPosture, ATorsoLiesOnlyOnceItHasLainForAWhile)
{
    EXPECT_FALSE(LyingPosture().IsLying());
    EXPECT_TRUE(LyingPosture().IsUpright()) << "a robot starts standing";
    const Vector3 onTheBack(0, 1, 0);
    EXPECT_FALSE(After(LyingPosture::kLyingCycles - 1, onTheBack).IsLying());
    EXPECT_TRUE(After(LyingPosture::kLyingCycles, onTheBack).IsLying());
    EXPECT_TRUE(After(10 * LyingPosture::kLyingCycles, onTheBack).IsLying());

    // A stumble that tips the torso for a moment starts the count again.
    LyingPosture stumbled = After(LyingPosture::kLyingCycles - 1, onTheBack);
    stumbled = After(1, Tilted(10), stumbled);
    EXPECT_FALSE(After(LyingPosture::kLyingCycles - 1, onTheBack, stumbled).IsLying());

    // Standing up ends it at once.
    EXPECT_FALSE(After(1, Tilted(0), After(50, onTheBack)).IsLying());
}

TEST(LyingPosture, TiltDecidesLyingAndUpright)
{
    struct Case
    {
        double tilt;
        bool sideways;
        double sign;
        bool lying;
        bool upright;
        LyingPosture::Side side;
    };
    const Case cases[] = {
        {0, false, 1, false, true, LyingPosture::kNotLying},
        {LyingPosture::kUprightTilt - 1, false, 1, false, true, LyingPosture::kNotLying},
        {LyingPosture::kUprightTilt + 1, false, -1, false, false, LyingPosture::kNotLying},
        {LyingPosture::kLyingTilt - 1, false, 1, false, false, LyingPosture::kNotLying},
        {LyingPosture::kLyingTilt + 1, false, 1, true, false, LyingPosture::kBack},
        {LyingPosture::kLyingTilt + 1, false, -1, true, false, LyingPosture::kFront},
        {90, false, 1, true, false, LyingPosture::kBack},
        {90, false, -1, true, false, LyingPosture::kFront},
        // Head down, the torso upside down.
        {150, false, 1, true, false, LyingPosture::kBack},
        {150, false, -1, true, false, LyingPosture::kFront},
        // On either side the side stand-up is the one that brings it up.
        {90, true, 1, true, false, LyingPosture::kSideStandUp},
        {90, true, -1, true, false, LyingPosture::kSideStandUp},
    };
    for (const Case& c : cases) {
        const LyingPosture posture = After(LyingPosture::kLyingCycles, Tilted(c.tilt, c.sideways, c.sign));
        SCOPED_TRACE(testing::Message() << c.tilt << " degrees, sideways " << c.sideways << ", sign " << c.sign);
        EXPECT_EQ(posture.IsLying(), c.lying);
        EXPECT_EQ(posture.IsUpright(), c.upright);
        EXPECT_EQ(posture.LyingSide(), c.side);
    }
}

TEST(LyingPosture, OnItsSideTheSideStandUpIsChosenWhicheverWayItLeans)
{
    for (const Vector3& gravity :
         {Vector3(1, -0.3, 0), Vector3(1, 0.3, 0), Vector3(-1, -0.3, 0), Vector3(-1, 0.3, 0.1)}) {
        SCOPED_TRACE(testing::Message() << gravity.x() << " " << gravity.y() << " " << gravity.z());
        EXPECT_EQ(After(1, gravity).LyingSide(), LyingPosture::kSideStandUp);
    }
    // Past the diagonal the front or the back decides.
    EXPECT_EQ(After(1, Vector3(0.6, -0.8, 0)).LyingSide(), LyingPosture::kFront);
    EXPECT_EQ(After(1, Vector3(-0.6, 0.8, 0)).LyingSide(), LyingPosture::kBack);
}

TEST(LyingPosture, AnEstimateCountsOnlyOnceItHadTimeToSettle)
{
    // From the first reading on, the filter needs time to find the vertical:
    // a robot dropped at its spawn point can start it upside down.
    const Vector3 onTheBack(0, 1, 0);
    const int firstLying = LyingPosture::kSettlingCycles + LyingPosture::kLyingCycles - 1;
    EXPECT_FALSE(After(firstLying - 1, onTheBack, LyingPosture()).IsLying());
    EXPECT_TRUE(After(LyingPosture::kSettlingCycles - 1, onTheBack, LyingPosture()).IsUpright());
    EXPECT_TRUE(After(firstLying, onTheBack, LyingPosture()).IsLying());
    // Cycles without a reading do not count toward settling.
    const LyingPosture unread = After(1000, Vector3(0, 0, 0), LyingPosture());
    EXPECT_FALSE(After(firstLying - 1, onTheBack, unread).IsLying());
}

TEST(LyingPosture, AnEstimateWithoutLengthCountsAsUpright)
{
    const LyingPosture posture = After(LyingPosture::kLyingCycles, Vector3(0, 0, 0), After(50, Vector3(0, 1, 0)));
    EXPECT_FALSE(posture.IsLying());
    EXPECT_TRUE(posture.IsUpright());
    // A longer than unit estimate reads by its direction.
    EXPECT_TRUE(After(LyingPosture::kLyingCycles, Vector3(0, -3, 0)).IsLying());
    EXPECT_EQ(After(1, Vector3(0, -3, 0)).LyingSide(), LyingPosture::kFront);
}

} // namespace
