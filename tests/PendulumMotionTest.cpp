// Per-tick motions of the walking engine: swing curves, the first step,
// the arm swing and the hip-yaw turn.
#include <cmath>

#include <gtest/gtest.h>

#include "PendulumEngine.h"

namespace {

class PendulumMotionTest : public WalkingEngineFixture
{
protected:
    void Tick(TurnDirection td = TD_NONE, SpeedStrategy ss = SS_SPEED_UP)
    {
        engine->UpdateWalkingGait(WD_FORWARD, ss, td, TS_SLOW, HMD_NONE);
    }
};

TEST_F(PendulumMotionTest, SwingCurves)
{
    const double T = engine->stepTime;
    const double H = engine->stepHeight;
    EXPECT_DOUBLE_EQ(engine->CalcSwingFootHeight(0), 0);
    EXPECT_DOUBLE_EQ(engine->CalcSwingFootHeight(T / 4), H / 2);
    EXPECT_DOUBLE_EQ(engine->CalcSwingFootHeight(T / 2), H);
    EXPECT_NEAR(engine->CalcSwingFootHeight(T), 0, 1e-15);
    const double D = 0.1;
    EXPECT_DOUBLE_EQ(engine->CalcDis(0, D), 0);
    EXPECT_NEAR(engine->CalcDis(T / 2, D), D / 2, 1e-7);
    EXPECT_NEAR(engine->CalcDis(T, D), D, 1e-7);
    // Zero speed at both ends of the cycloid.
    EXPECT_NEAR(engine->CalcDis(1e-4, D), 0, 1e-9);
    engine->swingStepLength = 0.2;
    engine->swingStepWidth = -0.04;
    EXPECT_NEAR(engine->CalcSwingFootDistance(T / 2), 0.1, 1e-7);
    EXPECT_NEAR(engine->CalcSwingFootWidth(T / 2), -0.02, 1e-7);
}

TEST_F(PendulumMotionTest, FirstStepShiftsWeightThenLiftsTheRightFoot)
{
    const Eigen::Vector3d torso = engine->bodyParts[1].worldPosition;
    const Eigen::Vector3d right = engine->rightFootTarget.worldPosition;
    const Eigen::Vector3d left = engine->leftFootTarget.worldPosition;
    for (int tick = 1; tick <= 4; ++tick) {
        Tick();
        EXPECT_EQ(engine->bodyParts[1].worldPosition, torso) << tick;
        EXPECT_EQ(engine->rightFootTarget.worldPosition, right) << tick;
        EXPECT_EQ(engine->leftFootTarget.worldPosition, left) << tick;
        EXPECT_FALSE(engine->BothFeetAreOnTheGround()) << "keeps its last value in the first half";
    }
    double lastHeight = 0;
    for (int tick = 5; tick <= 8; ++tick) {
        Tick();
        EXPECT_EQ(engine->leftFootTarget.worldPosition, left) << tick;
        EXPECT_GT(engine->rightFootTarget.worldPosition.z(), lastHeight) << tick;
        lastHeight = engine->rightFootTarget.worldPosition.z();
    }
    EXPECT_DOUBLE_EQ(lastHeight, engine->stepHeight) << "lifted to the full height at the last tick";
    // Second step: the right foot lands at the middle tick, on the ground.
    for (int tick = 1; tick <= 4; ++tick) {
        Tick();
        EXPECT_EQ(engine->BothFeetAreOnTheGround(), tick == 4) << tick;
    }
    EXPECT_EQ(engine->rightFootTarget.worldPosition.z(), 0);
    EXPECT_NEAR(engine->rightFootTarget.worldPosition.x(), -0.03 + 0.01, 1e-7);
}

TEST_F(PendulumMotionTest, ArmsSwingAgainstTheLegs)
{
    // First tick: right arm forward; its elbow goes from 60 to at most 30.
    Tick();
    // The swing uses the larger of the step (0) and the maximum (0.12153):
    // shoulder 2 * 12.153 / 8 per tick, elbow 3 * 12.153 / 16.
    EXPECT_NEAR(engine->rightArmAngle, -120 + 2 * 12.153 / 8, 1e-4);
    EXPECT_EQ(engine->rightElbowAngle, 30);
    EXPECT_EQ(engine->leftArmAngle, -120);
    EXPECT_NEAR(engine->leftElbowAngle, -60 + 3 * 12.153 / 16, 1e-4);
    for (int tick = 2; tick <= 8; ++tick)
        Tick();
    // Four ticks each way, within the limits.
    EXPECT_GE(engine->rightArmAngle, -120);
    EXPECT_LE(engine->rightArmAngle, -60);
    EXPECT_GE(engine->leftElbowAngle, -30);
    EXPECT_LE(engine->leftElbowAngle, 0);
}

TEST_F(PendulumMotionTest, HipYawClosesByTheTurnPerTick)
{
    engine->directLeftHip1Angle = engine->directRightHip1Angle = -6;
    engine->stepTurnDirection = TD_NONE;
    for (int tick = 1; tick <= 3; ++tick) {
        engine->CalculateTurnAngle(6);
        EXPECT_NEAR(engine->directLeftHip1Angle, -6 + 0.75 * tick, 1e-12);
        EXPECT_EQ(engine->directRightHip1Angle, engine->directLeftHip1Angle);
    }
    engine->directLeftHip1Angle = 3;
    engine->CalculateTurnAngle(6);
    EXPECT_EQ(engine->directLeftHip1Angle, 0);
    EXPECT_EQ(engine->directRightHip1Angle, 0);
}

TEST_F(PendulumMotionTest, TurningRightOpensInAlternateHalves)
{
    // Stand still so that every step turns by 20 degrees.
    for (int tick = 1; tick <= 8; ++tick)
        Tick(TD_NONE, SS_SLOW_DOWN);
    // Second step, right foot supports: opens in the first half.
    struct Expect
    {
        bool leftSupports;
        bool opensFirst;
    };
    for (const Expect& step : {Expect{false, true}, Expect{true, false}}) {
        ASSERT_EQ(engine->leftFootSupports, step.leftSupports);
        double previous = engine->directRightHip1Angle;
        for (int tick = 1; tick <= 8; ++tick) {
            Tick(TD_RIGHT, SS_SLOW_DOWN);
            const bool opening = (tick <= 4) == step.opensFirst;
            if (opening)
                EXPECT_LE(engine->directRightHip1Angle, previous) << tick;
            else
                EXPECT_GE(engine->directRightHip1Angle, previous) << tick;
            EXPECT_GE(engine->directRightHip1Angle, -20);
            EXPECT_LE(engine->directRightHip1Angle, 0);
            EXPECT_EQ(engine->directLeftHip1Angle, engine->directRightHip1Angle);
            // 20 / 8 per tick: four ticks open the hips to -10, four close them.
            if (tick == 4 || tick == 8) {
                EXPECT_NEAR(engine->directRightHip1Angle, (tick == 4) == step.opensFirst ? -10 : 0, 1e-12) << tick;
            }
            previous = engine->directRightHip1Angle;
        }
    }
    EXPECT_EQ(engine->stepTheta, 20);
}

TEST_F(PendulumMotionTest, AlternativeTurnAndSideStepSchemes)
{
    // Raised-cosine turn, right foot supporting, left turn in the second half.
    engine->rightFootSupports = true;
    engine->leftFootSupports = false;
    engine->stepTurnDirection = TD_LEFT;
    engine->tick = 6;
    engine->CalculatePercentTurnAngle(10);
    // P(2 ticks) = (1 - cos(pi * 0.04 / 0.16)) * 10 / 2.
    EXPECT_NEAR(engine->directRightHip1Angle, -(1 - std::cos(3.141592 / 4)) * 5, 1e-5);
    EXPECT_EQ(engine->directLeftHip1Angle, engine->directRightHip1Angle);

    // Side-step rolls: right foot supports, leftward, first half.
    engine->stepHorizonMoveDirection = HMD_LEFT;
    engine->tick = 2;
    engine->sideStepRightHipRoll = -4;
    engine->CalculateHorizontalMoveAngle(8);
    EXPECT_DOUBLE_EQ(engine->sideStepRightHipRoll, -3);
    EXPECT_DOUBLE_EQ(engine->sideStepLeftHipRoll, 3);
    EXPECT_DOUBLE_EQ(engine->sideStepRightFootRoll, 3);
    EXPECT_DOUBLE_EQ(engine->sideStepLeftFootRoll, -3);
    engine->stepHorizonMoveDirection = HMD_NONE;
    engine->CalculateHorizontalMoveAngle(8);
    EXPECT_EQ(engine->sideStepLeftFootRoll, 0);

    // The walk-primitive side step: five degrees at most.
    engine->stepHorizonMoveDirection = HMD_RIGHT;
    for (int i = 0; i < 20; ++i)
        engine->CalculateHorizontalMoveAngle();
    EXPECT_EQ(engine->sideStepRightHipRoll, -5);
    EXPECT_EQ(engine->sideStepLeftFootRoll, -5);

    engine->directRightHip1Angle = -6;
    engine->UpdateTurnBodyAngle();
    EXPECT_NEAR(engine->rightFootTarget.worldRotation.linear()(1, 0), std::sin(-6 * M_PI / 180), 1e-6);

    const double x = engine->bodyParts[5].worldPosition.x();
    engine->ResetStepToZero(0.25f);
    EXPECT_NEAR(engine->bodyParts[5].worldPosition.x(), x - 0.25, 1e-9);
    engine->ResetStepToZero(-1);
    EXPECT_NEAR(engine->bodyParts[5].worldPosition.x(), x - 0.25, 1e-9);
}

} // namespace
