/*
 * Tests the walking behaviour's drivers `Walk`, `WalkTo` and `OvraWalk` through the flags and gait
 * state they leave behind and the joint speeds they return. The speeds come back as command text,
 * which `SpeedOf` reads and `DegreesPerCycle` turns into degrees per step. The drivers read the
 * global `messageParser` joint map, so the fixture empties that map before each test and puts the
 * old map back afterwards.
 */
#include "JointCommandText.h"
#include "ParseMessage.h"
#include "RerorodirBehavior.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

namespace {

const double kPi = 3.141592;

// Radians per second become degrees per 1/50 s step: -20 degrees per step is -1000 degrees per
// second, about -17.45 rad/s.
double DegreesPerCycle(double radiansPerSecond) { return radiansPerSecond * 180 / kPi / 50; }

// The drivers read the perceived joint angles; each test starts from none.
class LegacyWalkTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // `messageParser` is shared by every test, so its map is kept here and restored in
        // `TearDown`.
        savedAngles = messageParser.currentJointMap;
        messageParser.currentJointMap.clear();
    }

    void TearDown() override { messageParser.currentJointMap = savedAngles; }

    std::map<JointID, HingeJointSense> savedAngles;
    // Each test gets a fresh behaviour, so state such as `firstWalk` starts unset.
    std::unique_ptr<RerorodirBehavior> b = std::make_unique<RerorodirBehavior>();
    Vector3 target{3, 4, 0};
};

TEST_F(LegacyWalkTest, SameDirectionRaisesNoChangeAndTheGaitRuns)
{
    b->Walk(target);
    EXPECT_FALSE(b->legacyWalkFlag);
    EXPECT_FALSE(b->firstWalk);
    b->Walk(target);
    EXPECT_FALSE(b->legacyWalkFlag);
    EXPECT_EQ(b->gaitTick, 2);
    EXPECT_EQ(b->speedStrategy, SS_SPEED_UP);
}

TEST_F(LegacyWalkTest, ANewDirectionSlowsDownFirstAndRestartsOnceStopped)
{
    b->Walk(target);
    // As the later checks show, a step length of 0.005 still counts as moving, while 0.0005 counts
    // as stopped.
    b->gaitStepLength = 0.005f;
    b->walkDirection = WD_BACKWARD;
    b->Walk(target);
    EXPECT_TRUE(b->legacyWalkFlag);
    EXPECT_EQ(b->speedStrategy, SS_SLOW_DOWN);
    // The recorded direction stays at its old value until the gait has slowed to a stop.
    EXPECT_EQ(b->legacyWalkDirection, 0);
    EXPECT_EQ(b->gaitTick, 2);

    // Stopped: the gait restarts in the new direction on this very call.
    b->gaitStepLength = 0.0005f;
    b->Walk(target);
    EXPECT_FALSE(b->legacyWalkFlag);
    EXPECT_EQ(b->legacyWalkDirection, 1);
    EXPECT_EQ(b->speedStrategy, SS_SLOW_DOWN);
    EXPECT_EQ(b->gaitTick, 1);
    EXPECT_FALSE(b->firstWalk);
}

TEST_F(LegacyWalkTest, RestartTakesThePerceivedPoseAgain)
{
    // The head is held at 20 degrees; the driver asks for 0 (no head sweep).
    messageParser.currentJointMap[JID_HEAD_1].angle = 20;
    b->headYawTarget = 50;
    // The first call pulls the head from the perceived 20 degrees to 0 in one step. The second
    // call sends 0 because the pose is only taken once, and setting `firstWalk` makes the next
    // call take it again.
    EXPECT_NEAR(DegreesPerCycle(SpeedOf(b->Walk(target), "he1")), -20, 1e-3);
    EXPECT_NEAR(DegreesPerCycle(SpeedOf(b->Walk(target), "he1")), 0, 1e-3);
    b->firstWalk = true;
    EXPECT_NEAR(DegreesPerCycle(SpeedOf(b->Walk(target), "he1")), -20, 1e-3);
}

TEST_F(LegacyWalkTest, WalkToIgnoresItsTargetAndSpeed)
{
    auto other = std::make_unique<RerorodirBehavior>();
    float turn = 25;
    float otherTurn = 25;
    SpeedStrategy speed = SS_SPEED_UP;
    SpeedStrategy otherSpeed = SS_BRAKE;
    Vector3 otherTarget(-10, 2, 0);
    for (int call = 0; call < 20; ++call)
        EXPECT_EQ(b->WalkTo(target, turn, speed), other->WalkTo(otherTarget, otherTurn, otherSpeed)) << call;
    EXPECT_LT(b->lleg1Target, 0); // the turn of 25 has opened the hip yaw
}

TEST_F(LegacyWalkTest, ParametricWalkPassesResetOnceAfterARestart)
{
    messageParser.currentJointMap[JID_HEAD_1].angle = 20;
    EXPECT_NEAR(DegreesPerCycle(SpeedOf(b->OvraWalk(), "he1")), -20, 1e-3);
    EXPECT_FALSE(b->firstWalk);
    EXPECT_NEAR(DegreesPerCycle(SpeedOf(b->OvraWalk(), "he1")), 0, 1e-3);
    b->firstWalk = true;
    EXPECT_NEAR(DegreesPerCycle(SpeedOf(b->OvraWalk(), "he1")), -20, 1e-3);
}

TEST_F(LegacyWalkTest, DriversNeverSendANonFiniteSpeed)
{
    // This forces the head-search path, so its speeds are also checked for NaN and infinity.
    b->headSearchRequested = true;
    for (int call = 0; call < 60; ++call) {
        for (const std::string& text : {b->Walk(target), b->OvraWalk()}) {
            const std::vector<JointCommandPiece> pieces = SplitJointCommands(text);
            // Each driver's text must split into exactly 22 pieces on every call before their
            // values are checked.
            ASSERT_EQ(pieces.size(), 22u);
            for (const JointCommandPiece& piece : pieces)
                ASSERT_TRUE(std::isfinite(piece.Number())) << piece.name << " " << piece.value;
        }
    }
}

} // namespace
