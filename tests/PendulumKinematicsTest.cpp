// The walking engine's kinematics on the shipped robot model: forward chains,
// the analytic leg solution and its clamps, the standing start.
#include <cmath>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "AngleMath.h"
#include "Constants.h"
#include "PendulumEngine.h"

namespace {

using Engine = LinearInvertedPendulum;

constexpr double kThigh = 0.14;
constexpr double kShank = 0.11;

class PendulumKinematicsTest : public testing::Test
{
protected:
    std::unique_ptr<Engine> engine = ShippedEngine();

    // The torso upright at the given height above the origin.
    Engine::bodyPart& TorsoAt(double height)
    {
        Engine::bodyPart& torso = engine->bodyParts[1];
        torso.worldPosition = Eigen::Vector3d(0, 0, height);
        torso.worldRotation = Engine::Rotation::Identity();
        return torso;
    }

    // Solves the right leg for a right-foot target at position and returns
    // the six joint angles (hip yaw to ankle roll).
    Eigen::Matrix<double, 6, 1> SolveRightLeg(const Eigen::Vector3d& position)
    {
        Engine::bodyPart foot = engine->bodyParts[7];
        foot.worldPosition = position;
        foot.worldRotation = Engine::Rotation::Identity();
        double hip = -0.055;
        engine->InverseKinematicsByAnalyticMethod(TorsoAt(0.3), hip, foot);
        Eigen::Matrix<double, 6, 1> q;
        for (int i = 0; i < 6; ++i)
            q[i] = engine->bodyParts[2 + i].q;
        return q;
    }
};

TEST_F(PendulumKinematicsTest, ZeroAnglesStackTheOffsetsAndAHipYawTurnsTheWholeLeg)
{
    TorsoAt(0.3);
    engine->ForwardKinematics(1);
    // Right ankle: hip 0.055 to the right, thigh and shank straight down.
    EXPECT_TRUE(engine->bodyParts[6].worldPosition.isApprox(Eigen::Vector3d(0, -0.055, 0.3 - kThigh - kShank)));
    EXPECT_TRUE(engine->bodyParts[12].worldPosition.isApprox(Eigen::Vector3d(0, 0.055, 0.3 - kThigh - kShank)));
    for (int id = 1; id <= Engine::kBodyPartCount; ++id)
        EXPECT_TRUE(engine->bodyParts[id].worldRotation.linear().isIdentity(1e-15)) << id;

    engine->bodyParts[2].q = kHalfPi;
    engine->bodyParts[4].q = 0.3; // thigh pitched: the turned hip carries it round
    engine->ForwardKinematics(1);
    const Eigen::Matrix3d yaw = Eigen::AngleAxisd(kHalfPi, Eigen::Vector3d::UnitZ()).toRotationMatrix();
    const Eigen::Matrix3d pitch = Eigen::AngleAxisd(0.3, Eigen::Vector3d::UnitY()).toRotationMatrix();
    for (int id = 2; id <= 7; ++id)
        EXPECT_TRUE(engine->bodyParts[id].worldRotation.linear().isApprox(id < 4 ? yaw : yaw * pitch)) << id;
    // The knee lies 0.14 from the hip, swung sideways by the yaw.
    const Eigen::Vector3d knee = Eigen::Vector3d(0, -0.055, 0.3) + yaw * pitch * Eigen::Vector3d(0, 0, -kThigh);
    EXPECT_TRUE(engine->bodyParts[5].worldPosition.isApprox(knee));
    EXPECT_NEAR(knee.y(), -0.055 - kThigh * std::sin(0.3), 1e-12);
}

TEST_F(PendulumKinematicsTest, StretchedAndOutOfReachLegsHaveAStraightKnee)
{
    const double hipHeight = 0.3;
    struct Case
    {
        const char* what;
        Eigen::Vector3d foot;
    };
    const Case cases[] = {
        {"exactly thigh plus shank below the hip", {0, -0.055, hipHeight - kThigh - kShank}},
        {"farther than the leg reaches", {0, -0.055, hipHeight - 0.4}},
        {"far ahead and below", {0.5, -0.055, -0.5}},
    };
    for (const Case& c : cases) {
        const auto q = SolveRightLeg(c.foot);
        EXPECT_TRUE(q.allFinite()) << c.what;
        EXPECT_NEAR(q[3], 0, 1e-6) << c.what;
    }
    // Straight below: nothing else turns either (up to the six-place pi).
    EXPECT_NEAR(SolveRightLeg({0, -0.055, hipHeight - 0.4}).norm(), 0, 1e-6);
}

TEST_F(PendulumKinematicsTest, DegenerateTargetsGiveClampedFiniteAngles)
{
    // The foot on the hip point: the knee folds completely, nothing is NaN.
    const auto folded = SolveRightLeg({0, -0.055, 0.3});
    EXPECT_TRUE(folded.allFinite());
    EXPECT_DOUBLE_EQ(folded[3], kPi);
    // Hip straight beside the ankle (r.z = 0, r.y > 0): atan2 gives pi/2,
    // which lies above 1.570796 and is brought back by 3.141592.
    const auto sideways = SolveRightLeg({0, -0.255, 0.3});
    EXPECT_TRUE(sideways.allFinite());
    EXPECT_DOUBLE_EQ(sideways[5], std::atan2(1.0, 0.0) - kPi);
    // A target that is not a number leaves the angles as they were.
    const auto before = SolveRightLeg({0.02, -0.055, 0.1});
    const auto after = SolveRightLeg({std::nan(""), -0.055, 0.1});
    EXPECT_EQ(before, after);
}

TEST_F(PendulumKinematicsTest, AFootRecordNotNamedRightFootDrivesTheLeftLeg)
{
    Engine::bodyPart foot = engine->bodyParts[7];
    foot.name = "";
    foot.worldPosition = Eigen::Vector3d(0.05, -0.055, 0.1);
    double hip = -0.055;
    engine->InverseKinematicsByAnalyticMethod(TorsoAt(0.3), hip, foot);
    EXPECT_NE(engine->bodyParts[11].q, 0);
    EXPECT_EQ(engine->bodyParts[5].q, 0);
}

TEST_F(PendulumKinematicsTest, RotationHelpers)
{
    const double a = 0.4;
    const double b = -0.7;
    const Eigen::Matrix3d rx = Eigen::AngleAxisd(a, Eigen::Vector3d::UnitX()).toRotationMatrix();
    const Eigen::Matrix3d ry = Eigen::AngleAxisd(b, Eigen::Vector3d::UnitY()).toRotationMatrix();
    const Eigen::Matrix3d rz = Eigen::AngleAxisd(a, Eigen::Vector3d::UnitZ()).toRotationMatrix();
    EXPECT_TRUE(Engine::MakeRotation({0, 0, a}).linear().isApprox(rz));
    EXPECT_TRUE(Engine::MakeRotation({a, b, 0}).linear().isApprox(rx * ry));
    EXPECT_TRUE(Engine::Rodrigues({0, 0, 2}, a / 2).linear().isApprox(rz));
    EXPECT_TRUE(Engine::Rodrigues({0, 0, 0}, 1).linear().isIdentity());
    Engine::Rotation t = Engine::MakeRotation({a, b, a});
    const Eigen::Matrix3d m = t.linear();
    Engine::MatrixTranspose(t);
    EXPECT_TRUE(t.linear().isApprox(m.transpose()));
    EXPECT_TRUE(Engine::MatrixMultiplication(t, Engine::MakeRotation({a, b, a})).linear().isIdentity(1e-12));
    EXPECT_TRUE(Engine::MatrixMultiplication(t, t).translation().isZero());
}

TEST_F(PendulumKinematicsTest, BoxInertiaAndCentreOfMass)
{
    engine->SetupRigidBody(1, Eigen::Vector3d(0.1, 0.1, 0.18), Eigen::Vector3d(0, 0, 0.09));
    const double m = 1.2171;
    EXPECT_TRUE(engine->bodyParts[1].inertia.isApprox(
        Eigen::Vector3d(m * (0.01 + 0.0324) / 12, m * (0.01 + 0.0324) / 12, m * 0.02 / 12)
            .asDiagonal()
            .toDenseMatrix()));
    // The argument of the mass moment is not a root: every part counts.
    TorsoAt(0.3);
    engine->ForwardKinematics(1);
    EXPECT_EQ(engine->CalcMC(5), engine->CalcMC(1));
    const std::string empty;
    std::string output;
    auto emptyEngine = EngineWithModel(nullptr, &output);
    EXPECT_EQ(emptyEngine->CalcCoM(), Eigen::Vector3d::Zero());
}

} // namespace
