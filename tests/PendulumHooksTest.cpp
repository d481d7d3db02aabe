// The behaviour's hooks to the pendulum walking engine: the walk request that
// LIPMWalkTo derives from a target, and the joint targets LIPMWalking takes
// from one engine tick.
#include <cmath>

#include <gtest/gtest.h>

#include "AngleMath.h"
#include "BehaviorWorldFixture.h"
#include "LinearInvertedPendulum.h"
#include "PendulumEngine.h"
#include "ReadData.h"

namespace {

using Engine = LinearInvertedPendulum;

// The global engine mLIPM finds no nao.xml in the tests' working directory;
// these tests give it the shipped model.
class PendulumHooksTest : public BehaviorWorldFixture
{
protected:
    // Copies every body part from id 0 up to kBodyPartCount, and the total mass, of a shipped
    // engine into the global mLIPM. It then marks the model complete, asks for a fresh standing
    // start and clears the lateral-set flag, so each test can see whether a request sets it.
    void SetUp() override
    {
        BehaviorWorldFixture::SetUp();
        const auto shipped = ShippedEngine();
        for (int id = 0; id <= Engine::kBodyPartCount; ++id)
            mLIPM.bodyParts[id] = shipped->bodyParts[id];
        mLIPM.totalMass = shipped->totalMass;
        mLIPM.robotModelComplete = true;
        mLIPM.needInit = true;
        mLIPM.forceHorizonWalkParameters = false;
    }
};

// Each case puts the robot at a position and heading, calls LIPMWalkTo once and checks the request
// it derives and whether obstacle avoidance stays on.
TEST_F(PendulumHooksTest, WalkRequestByDistanceToTheTarget)
{
    // Each row holds the robot's pose, the target, whether avoidance starts on, the expected
    // request fields, the lateral-set flag and the avoidance state afterwards.
    struct Case
    {
        const char* what;
        Vector3 me;
        float heading;
        Vector3 target;
        bool avoiding;
        WalkDirection wd;
        SpeedStrategy ss;
        float turn;
        TurnDirection td;
        HorizonMoveDirection hmd;
        bool lateralSet;
        bool avoidingAfter;
    };
    // In the near and 1.5 m cases without avoidance the expected turn is minus the heading; in the
    // 3 m cases and the one still avoiding it is the target's bearing, with 0.698131 rad being
    // about 40 degrees. Avoidance is off after the first five cases, even the near one that
    // started avoiding, and on after the two 3 m cases and the 1.5 m case that started avoiding.
    const Case cases[] = {
        {"near, facing +x",
         {1, 1, 0},
         3,
         {1.3, 1.2, 0},
         true,
         WD_FORWARD,
         SS_SLOW_DOWN,
         -3,
         TD_NONE,
         HMD_NONE,
         true,
         false},
        {"near, turned away",
         {1, 1, 0},
         40,
         {1.3, 1.2, 0},
         false,
         WD_FORWARD,
         SS_SLOW_DOWN,
         -40,
         TD_RIGHT,
         HMD_NONE,
         true,
         false},
        {"1.5 away, target 1.0 behind and to the left",
         {2, 0, 0},
         5,
         {1, 1.1, 0},
         false,
         WD_BACKWARD,
         SS_SPEED_UP,
         -5,
         TD_NONE,
         HMD_LEFT,
         true,
         false},
        {"1.5 away, level in x, to the right",
         {2, 0, 0},
         -8,
         {2.2, -1.5, 0},
         false,
         WD_FORWARD,
         SS_SPEED_UP,
         8,
         TD_LEFT,
         HMD_RIGHT,
         true,
         false},
        {"1.5 away, turned 25 degrees",
         {2, 0, 0},
         25,
         {1, 1.1, 0},
         false,
         WD_BACKWARD,
         SS_SLOW_DOWN,
         -25,
         TD_RIGHT,
         HMD_NONE,
         false,
         false},
        {"3 away, 40 degrees to the left",
         {0, 0, 0},
         0,
         {3 * std::cos(0.698131), 3 * std::sin(0.698131), 0},
         false,
         WD_FORWARD,
         SS_SLOW_DOWN,
         40,
         TD_LEFT,
         HMD_NONE,
         false,
         true},
        {"3 away, straight ahead",
         {0, 0, 0},
         0,
         {3, 0, 0},
         false,
         WD_FORWARD,
         SS_SPEED_UP,
         0,
         TD_NONE,
         HMD_NONE,
         false,
         true},
        {"1.5 away still avoiding",
         {0, 0, 0},
         0,
         {0, 1.5, 0},
         true,
         WD_FORWARD,
         SS_SLOW_DOWN,
         90,
         TD_LEFT,
         HMD_NONE,
         false,
         true},
    };
    for (const Case& c : cases) {
        // A fresh behaviour per case, with the fixture's pointer moved to it, so no request from
        // an earlier case carries over.
        b = std::make_unique<RerorodirBehavior>();
        behaviour = b.get();
        // A walk under way: the first call would reset the request members
        // after handing them to the engine.
        behaviour->firstWalk = false;
        // Resetting the engine to standing makes every case hit the engine's first step.
        mLIPM.InitWalkingGait();
        SetMe(c.me, c.heading);
        behaviour->avoidObstacleMode = c.avoiding;
        behaviour->LIPMWalkTo(c.target);
        EXPECT_EQ(behaviour->walkDirection, c.wd) << c.what;
        EXPECT_EQ(behaviour->speedStrategy, c.ss) << c.what;
        EXPECT_NEAR(behaviour->turnAngle, c.turn, 0.01) << c.what;
        EXPECT_EQ(behaviour->turnDirection, c.td) << c.what;
        EXPECT_EQ(behaviour->horizonMoveDirection, c.hmd) << c.what;
        EXPECT_EQ(behaviour->avoidObstacleMode, c.avoidingAfter) << c.what;
        // The engine's first step takes the request as it is and leaves the
        // lateral-set request for the next step start; the turn speed 2 is
        // stored and never read.
        EXPECT_EQ(mLIPM.forceHorizonWalkParameters, c.lateralSet) << c.what;
        EXPECT_EQ(mLIPM.stepTurnSpeed, static_cast<TurnSpeed>(2)) << c.what;
        // Walking backward, the engine gets the opposite turn direction; no turn stays no turn,
        // and forward walks pass the turn on unchanged.
        EXPECT_EQ(mLIPM.stepTurnDirection,
                  c.wd == WD_BACKWARD && c.td != TD_NONE ? (c.td == TD_LEFT ? TD_RIGHT : TD_LEFT) : c.td)
            << c.what;
    }
}

TEST_F(PendulumHooksTest, WalkingBackwardMirrorsTheTurn)
{
    struct Case
    {
        WalkDirection wd;
        TurnDirection requested;
        TurnDirection engine;
    };
    // The three backward cases mirror the turn or keep TD_NONE; the two forward cases pass the
    // requested turn through.
    const Case cases[] = {
        {WD_BACKWARD, TD_LEFT, TD_RIGHT}, {WD_BACKWARD, TD_RIGHT, TD_LEFT}, {WD_BACKWARD, TD_NONE, TD_NONE},
        {WD_FORWARD, TD_LEFT, TD_LEFT},   {WD_FORWARD, TD_RIGHT, TD_RIGHT},
    };
    for (const Case& c : cases) {
        behaviour->LIPMWalking(c.wd, SS_SPEED_UP, c.requested, TS_SLOW, HMD_NONE);
        EXPECT_EQ(mLIPM.stepTurnDirection, c.engine) << c.wd << " " << c.requested;
    }
}

TEST_F(PendulumHooksTest, EngineAnglesBecomeJointTargets)
{
    ASSERT_TRUE(behaviour->firstWalk);
    // Thirteen calls carry the behaviour past its first walk and the engine past its standing
    // start, so the fourteenth call returns the command text of a walking tick.
    for (int tick = 0; tick < 13; ++tick)
        behaviour->LIPMWalking(WD_FORWARD, SS_SPEED_UP, TD_LEFT, TS_SLOW, HMD_NONE);
    EXPECT_FALSE(behaviour->firstWalk);
    EXPECT_FALSE(mLIPM.needInit);
    const std::string text = behaviour->LIPMWalking(WD_FORWARD, SS_SPEED_UP, TD_LEFT, TS_SLOW, HMD_NONE);
    // The text carries an rle4 entry and no nan from the engine's angles.
    EXPECT_NE(text.find("(rle4 "), std::string::npos);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    const RerorodirBehavior& walker = *behaviour;
    // Pitch joints change sign, rolls do not, hip yaw and arms come in degrees.
    EXPECT_FLOAT_EQ(walker.rleg3Target, static_cast<float>(Rad2Deg(-mLIPM.GetRightThighAngle())));
    EXPECT_FLOAT_EQ(walker.rleg4Target, static_cast<float>(Rad2Deg(-mLIPM.GetRightShankAngle())));
    EXPECT_FLOAT_EQ(walker.lleg5Target, static_cast<float>(Rad2Deg(-mLIPM.GetLeftAnkleAngle())));
    EXPECT_FLOAT_EQ(walker.rleg2Target, static_cast<float>(Rad2Deg(mLIPM.GetRightHip2Angle())));
    EXPECT_FLOAT_EQ(walker.lleg6Target, static_cast<float>(Rad2Deg(mLIPM.GetLeftFootAngle())));
    EXPECT_FLOAT_EQ(walker.rleg1Target, static_cast<float>(mLIPM.GetDirectRightHip1Angle()));
    EXPECT_FLOAT_EQ(walker.lleg1Target, static_cast<float>(mLIPM.GetDirectLeftHip1Angle()));
    EXPECT_FLOAT_EQ(walker.rarm4Target, static_cast<float>(mLIPM.GetRightElbowAngle()));
    EXPECT_FLOAT_EQ(walker.larm1Target, static_cast<float>(mLIPM.GetLeftArmAngle()));
    // A knee of a walking robot is bent: the robot's knee angle is negative.
    EXPECT_LT(walker.rleg4Target, -30);
    EXPECT_LT(walker.rleg1Target, 0) << "turning left opens the hips";
}

TEST_F(PendulumHooksTest, FallingRelaxesWithoutSteppingTheEngine)
{
    // One walking tick first, so the engine has a tick count to hold.
    behaviour->LIPMWalking(WD_FORWARD, SS_SPEED_UP, TD_NONE, TS_SLOW, HMD_NONE);
    const int tick = mLIPM.tick;
    behaviour->fallingDown = true;
    behaviour->fellDown = false;
    SetMe({0, 0, 0}, 0);
    Access::AverageGYR(wm) = Vector3(100, 0, 0); // still turning: not lying yet
    // While falling, LIPMWalkTo answers with the all-stop command and does not advance the engine.
    const std::string text = behaviour->LIPMWalkTo({3, 0, 0});
    // The gyro reading is cleared right after the call so the turning value does not stay in the
    // world model.
    Access::AverageGYR(wm) = Vector3(0, 0, 0);
    EXPECT_EQ(text, ReadData().AllStop());
    EXPECT_EQ(mLIPM.tick, tick);
    EXPECT_FALSE(behaviour->fellDown);
}

TEST_F(PendulumHooksTest, LearningHooksAreEmpty)
{
    // Both learning hooks return an empty command.
    EXPECT_EQ(behaviour->LIPMLearning(), "");
    EXPECT_EQ(behaviour->GeneralWalkLearning(), "");
}

} // namespace
