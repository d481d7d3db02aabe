/*
 * Checks how GaitCommand turns joint targets into speed text. A joint's speed is its angle change
 * over one cycle, times 50 and converted to radians, and every joint appears in one fixed order.
 * The first call measures from the pose the parser reports. Later calls measure from the targets
 * remembered in lastJiontAngle. From the fifth call on, every odd call also adds back the lag
 * measured two cycles earlier. InitWalkData starts the count over from the measured pose.
 */
#include "BehaviorFixture.h"

#include <cmath>
#include <vector>

namespace {

// 50 per second over one cycle, degrees to radians with pi = 3.141592.
double SpeedFor(double degrees) { return 50.0 * 3.141592 * degrees / 180.0; }

// The text carries six significant digits.
testing::AssertionResult SameSpeed(double written, double expected)
{
    // A relative bound covers the six printed digits, and the absolute 1e-6 lets an expected 0
    // pass. For the expected 0.872664, the bound is about 9.7e-6.
    if (std::fabs(written - expected) <= 1e-5 * std::fabs(expected) + 1e-6)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << written << " written, " << expected << " expected";
}

// The order the names must take in the command text, whatever values the targets hold.
const std::vector<std::string> kOutputOrder
    = {"he1", "lae1", "lae2", "lae3", "lae4", "lle1", "lle2", "lle3", "lle4", "lle5", "lle6",
       "he2", "rae1", "rae2", "rae3", "rae4", "rle1", "rle2", "rle3", "rle4", "rle5", "rle6"};

} // namespace

using GaitCommand = BehaviorFixture;

// One degree in one cycle gives 50 × 3.141592 / 180 = 0.8726644, which is printed as 0.872664.
TEST_F(GaitCommand, OneDegreeOfHeadYawFromTheMeasuredPoseIsItsSpeedOverOneCycle)
{
    b->headYawTarget = 1;
    const std::string text = b->GaitCommand();
    EXPECT_NE(text.find("(he1 0.872664)"), std::string::npos) << text;
    EXPECT_EQ(JointNames(text), kOutputOrder);
    // The head pitch and the arms head for the standing pose from a measured 0.
    EXPECT_TRUE(SameSpeed(SpeedOf(text, "he2"), SpeedFor(-30)));
    EXPECT_TRUE(SameSpeed(SpeedOf(text, "rae3"), SpeedFor(89.2)));
    EXPECT_TRUE(SameSpeed(SpeedOf(text, "lae1"), SpeedFor(-105)));
}

// Every walk target drives its own joint, under its own name in the text;
// the joints that do not swing hold the standing pose.
TEST_F(GaitCommand, EveryTargetDrivesItsOwnJoint)
{
    const struct
    {
        // Pointers to members let one loop set each target and then find its speed under the
        // paired name.
        float RerorodirBehavior::*member;
        const char* joint;
    } targets[] = {
        {&RerorodirBehavior::headYawTarget, "he1"}, {&RerorodirBehavior::rarm1Target, "rae1"},
        {&RerorodirBehavior::rarm4Target, "rae4"},  {&RerorodirBehavior::larm1Target, "lae1"},
        {&RerorodirBehavior::larm4Target, "lae4"},  {&RerorodirBehavior::rleg1Target, "rle1"},
        {&RerorodirBehavior::rleg2Target, "rle2"},  {&RerorodirBehavior::rleg3Target, "rle3"},
        {&RerorodirBehavior::rleg4Target, "rle4"},  {&RerorodirBehavior::rleg5Target, "rle5"},
        {&RerorodirBehavior::rleg6Target, "rle6"},  {&RerorodirBehavior::lleg1Target, "lle1"},
        {&RerorodirBehavior::lleg2Target, "lle2"},  {&RerorodirBehavior::lleg3Target, "lle3"},
        {&RerorodirBehavior::lleg4Target, "lle4"},  {&RerorodirBehavior::lleg5Target, "lle5"},
        {&RerorodirBehavior::lleg6Target, "lle6"},
    };
    const struct
    {
        const char* joint;
        float degrees;
    } standing[] = {{"he2", -30}, {"rae2", -10}, {"rae3", 89.2f}, {"lae2", 10}, {"lae3", -89.2f}};
    // The values 1 to 17 differ, so a joint that read another joint's target would show the wrong
    // speed.
    float value = 1;
    for (const auto& t : targets)
        (*b).*t.member = value++;
    const std::string text = b->GaitCommand();
    EXPECT_EQ(JointNames(text), kOutputOrder);
    value = 1;
    for (const auto& t : targets)
        EXPECT_TRUE(SameSpeed(SpeedOf(text, t.joint), SpeedFor(value++))) << t.joint;
    for (const auto& s : standing)
        EXPECT_TRUE(SameSpeed(SpeedOf(text, s.joint), SpeedFor(s.degrees))) << s.joint;
}

TEST_F(GaitCommand, FirstCallStartsFromTheMeasuredKneeAndRemembersItsTarget)
{
    // The target -30 from the measured -20 gives -10 degrees. The target, not the reading, is
    // stored as the base for the next call.
    SetMeasured(JID_RLEG_4, -20);
    b->rleg4Target = -30;
    const std::string text = b->GaitCommand();
    EXPECT_TRUE(SameSpeed(SpeedOf(text, "rle4"), SpeedFor(-10)));
    EXPECT_EQ(b->lastJiontAngle[JID_RLEG_4].angle, -30.0f);
    EXPECT_FALSE(b->useMeasuredAngle);
}

TEST_F(GaitCommand, UnchangedTargetsWithoutCorrectionGiveZeroSpeeds)
{
    // On the second call, with nothing moved and no correction due, every speed must be exactly 0.
    b->GaitCommand();
    const std::string second = b->GaitCommand();
    for (const JointCommandPiece& piece : SplitJointCommands(second))
        EXPECT_EQ(piece.Number(), 0.0) << piece.name;
}

TEST_F(GaitCommand, EveryOddCallFromTheFifthMakesUpTheLagOfTwoCyclesAgo)
{
    // The head lags at 2 degrees while its target moves 10 degrees a call.
    SetMeasured(JID_HEAD_1, 2);
    std::vector<double> he1;
    // The head yaw target rises 10 degrees a call, to 10, 20, ... 70, while the reading stays at
    // 2.
    for (int call = 1; call <= 7; ++call) {
        b->headYawTarget = 10.0f * call;
        he1.push_back(SpeedOf(b->GaitCommand(), "he1"));
    }
    EXPECT_TRUE(SameSpeed(he1[0], SpeedFor(10 - 2))); // from the measured pose
    for (int call : {2, 3, 4, 6})
        EXPECT_TRUE(SameSpeed(he1[call - 1], SpeedFor(10))) << "call " << call;
    // Call 5: target of call 3 (30) minus the measured 2, plus the step of 10.
    EXPECT_TRUE(SameSpeed(he1[4], SpeedFor(30 - 2 + 10)));
    // Call 7: target of call 5 (50) minus 2, plus 10.
    EXPECT_TRUE(SameSpeed(he1[6], SpeedFor(50 - 2 + 10)));
}

TEST_F(GaitCommand, ReadsTheJointReadingsWithoutAddingToThem)
{
    // SetMeasured adds one entry. After six calls the map still holds only that one, so looking up
    // the other joints must not insert them.
    SetMeasured(JID_HEAD_1, 5);
    for (int call = 0; call < 6; ++call)
        b->GaitCommand();
    EXPECT_EQ(messageParser.currentJointMap.size(), 1u);
}

TEST_F(GaitCommand, WalkInitialisationStartsOverFromTheMeasuredPose)
{
    b->headYawTarget = 20;
    b->GaitCommand();
    b->GaitCommand();
    SetMeasured(JID_HEAD_1, 15);
    // InitWalkData drops the remembered target 20, so the next call measures from 15 and gives 5.
    // gaitCommandCount restarts at 1.
    b->InitWalkData();
    b->headYawTarget = 20;
    EXPECT_TRUE(SameSpeed(SpeedOf(b->GaitCommand(), "he1"), SpeedFor(5)));
    EXPECT_EQ(b->gaitCommandCount, 1);
}
