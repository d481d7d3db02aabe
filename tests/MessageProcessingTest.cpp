/*
 * Tests the joint command builders, the angle conversions and the say command of the shared `mp`
 * object. Each joint has a radians builder and a degrees builder. Both write "(effector value)",
 * with the value in six significant digits and any NaN or infinity written as 0. The degree
 * builders convert to radians first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "MessageProcessing.h"

namespace {

using Builder = std::string (MessageProcessing::*)(float);

// Pairs the radians and degrees builders of one joint with the effector name both must write, so a
// single loop can cover every joint.
struct JointBuilders
{
    Builder fromRadians;
    Builder fromDegrees;
    const char* effectorName;
};

// Twenty-two joints: two head, six per leg and four per arm, with left and right alternating.
const JointBuilders kJoints[] = {
    {&MessageProcessing::HJHead_1Rad, &MessageProcessing::HJHead_1Deg, "he1"},
    {&MessageProcessing::HJHead_2Rad, &MessageProcessing::HJHead_2Deg, "he2"},
    {&MessageProcessing::HJLleg_1Rad, &MessageProcessing::HJLleg_1Deg, "lle1"},
    {&MessageProcessing::HJRleg_1Rad, &MessageProcessing::HJRleg_1Deg, "rle1"},
    {&MessageProcessing::HJLleg_2Rad, &MessageProcessing::HJLleg_2Deg, "lle2"},
    {&MessageProcessing::HJRleg_2Rad, &MessageProcessing::HJRleg_2Deg, "rle2"},
    {&MessageProcessing::HJLleg_3Rad, &MessageProcessing::HJLleg_3Deg, "lle3"},
    {&MessageProcessing::HJRleg_3Rad, &MessageProcessing::HJRleg_3Deg, "rle3"},
    {&MessageProcessing::HJLleg_4Rad, &MessageProcessing::HJLleg_4Deg, "lle4"},
    {&MessageProcessing::HJRleg_4Rad, &MessageProcessing::HJRleg_4Deg, "rle4"},
    {&MessageProcessing::HJLleg_5Rad, &MessageProcessing::HJLleg_5Deg, "lle5"},
    {&MessageProcessing::HJRleg_5Rad, &MessageProcessing::HJRleg_5Deg, "rle5"},
    {&MessageProcessing::HJLleg_6Rad, &MessageProcessing::HJLleg_6Deg, "lle6"},
    {&MessageProcessing::HJRleg_6Rad, &MessageProcessing::HJRleg_6Deg, "rle6"},
    {&MessageProcessing::HJLarm_1Rad, &MessageProcessing::HJLarm_1Deg, "lae1"},
    {&MessageProcessing::HJRarm_1Rad, &MessageProcessing::HJRarm_1Deg, "rae1"},
    {&MessageProcessing::HJLarm_2Rad, &MessageProcessing::HJLarm_2Deg, "lae2"},
    {&MessageProcessing::HJRarm_2Rad, &MessageProcessing::HJRarm_2Deg, "rae2"},
    {&MessageProcessing::HJLarm_3Rad, &MessageProcessing::HJLarm_3Deg, "lae3"},
    {&MessageProcessing::HJRarm_3Rad, &MessageProcessing::HJRarm_3Deg, "rae3"},
    {&MessageProcessing::HJLarm_4Rad, &MessageProcessing::HJLarm_4Deg, "lae4"},
    {&MessageProcessing::HJRarm_4Rad, &MessageProcessing::HJRarm_4Deg, "rae4"},
};

TEST(MessageProcessingTest, EveryJointWritesItsEffectorName)
{
    for (const JointBuilders& joint : kJoints) {
        const std::string name = joint.effectorName;
        // 90 degrees is 1.570796 radians, which six significant digits round to 1.5708; -45
        // degrees gives -0.785398.
        EXPECT_EQ((mp.*joint.fromRadians)(0.5f), "(" + name + " 0.5)");
        EXPECT_EQ((mp.*joint.fromDegrees)(90), "(" + name + " 1.5708)");
        EXPECT_EQ((mp.*joint.fromDegrees)(-45), "(" + name + " -0.785398)");
    }
}

TEST(MessageProcessingTest, ValuesInSixSignificantDigits)
{
    struct Case
    {
        float value;
        const char* text;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // These cases follow the shortest-form rule. Below 1e-4 or from 1e6 up, the value is written
    // in exponent form (1e-05, 1e+06), while 999999 still fits in six digits.
    const Case cases[] = {
        {0.5f, "(he1 0.5)"},
        {0.0f, "(he1 0)"},
        {-0.0f, "(he1 -0)"},
        {0.00001f, "(he1 1e-05)"},
        {0.0001f, "(he1 0.0001)"},
        {1000000.0f, "(he1 1e+06)"},
        {1234567.0f, "(he1 1.23457e+06)"},
        {999999.0f, "(he1 999999)"},
        {3.14159265f, "(he1 3.14159)"},
        {-7.25f, "(he1 -7.25)"},
        // The server would drop the whole message for these.
        {std::nanf(""), "(he1 0)"},
        {inf, "(he1 0)"},
        {-inf, "(he1 0)"},
    };
    // Each case uses he1; the two checks after the loop show that other joints and a degree
    // builder format the same way.
    for (const Case& c : cases)
        EXPECT_EQ(mp.HJHead_1Rad(c.value), c.text) << c.value;
    EXPECT_EQ(mp.HJRarm_4Rad(-1.25f), "(rae4 -1.25)");
    EXPECT_EQ(mp.HJLleg_3Deg(std::nanf("")), "(lle3 0)");
}

TEST(MessageProcessingTest, ConversionsTakePiAsGiven)
{
    // The conversions use pi as 3.141592, so Rad2Deg(1) is about 57.29580 rather than 57.29578,
    // and as a float it differs from 180 / M_PI.
    const double pi = 3.141592;
    EXPECT_EQ(mp.Deg2Rad(90), static_cast<float>(90.0 * pi / 180));
    EXPECT_EQ(mp.Rad2Deg(1.0f), static_cast<float>(180.0 / pi));
    EXPECT_NE(mp.Rad2Deg(1.0f), static_cast<float>(180.0 / M_PI));
    EXPECT_EQ(mp.Deg2Rad(0), 0.0f);
}

TEST(MessageProcessingTest, SayAndPassThrough)
{
    // Say wraps its text unchanged, so empty text still yields "(say )".
    EXPECT_EQ(mp.Say(""), "(say )");
    EXPECT_EQ(mp.Say("Alpha1says0001......"), "(say Alpha1says0001......)");
    // InterceptData returns the data string as given.
    EXPECT_EQ(mp.InterceptData("1.25", 3), "1.25");
}

} // namespace
