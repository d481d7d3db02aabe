// The walk-primitive scheme, the numeric leg solution, the momentum ZMP and
// the torso feedback of the walking engine.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Constants.h"
#include "PendulumEngine.h"

namespace {

using Engine = LinearInvertedPendulum;

class PendulumDynamicsTest : public testing::Test
{
protected:
    std::unique_ptr<Engine> engine = ShippedEngine();

    void SetUp() override { engine->InitWalkingGait(); }
};

TEST_F(PendulumDynamicsTest, PlainAndMovingZmpPendulums)
{
    const double x0 = 0.02;
    const double v0 = -0.1;
    double x = 0, v = 0;
    engine->CalcLIPM(0, &x0, &v0, &x, &v);
    EXPECT_DOUBLE_EQ(x, x0);
    EXPECT_DOUBLE_EQ(v, v0);
    const double Tc = engine->timeConstant;
    for (double t : {0.04, 0.16}) {
        const double rel = x0 - 0.3;
        engine->CalcLIPM(t, &rel, &v0, &x, &v);
        double hx = 0, hv = 0;
        Engine::CalcHumanoidLIPM(t, 0.3, x0, Tc, v0, 0, 0.16, hx, hv);
        EXPECT_NEAR(hx, x + 0.3, 1e-12) << t;
        EXPECT_NEAR(hv, v, 1e-12) << t;
    }
}

TEST_F(PendulumDynamicsTest, PrimitivePlacementAlternatesWithTheStepParity)
{
    engine->stepHorizonMoveDirection = HMD_NONE;
    engine->stepTurnDirection = TD_LEFT;
    engine->stepSpeedStrategy = SS_KEEP;
    engine->stepX = 0.04;
    engine->stepY = 0.11;
    ASSERT_EQ(engine->primitiveStepParity, 1);
    // Parity 1: the lateral offset is +previousStepY (here 0.11) from the right foot.
    engine->UpdateNextWalkingPrimitive();
    EXPECT_EQ(engine->primitiveStepParity, 2);
    EXPECT_DOUBLE_EQ(engine->stepTheta, -5) << "a left turn is negative in this scheme";
    EXPECT_NEAR(engine->pendulumOrigin.x(), -0.03 + 0.04, 1e-12);
    EXPECT_NEAR(engine->pendulumOrigin.y(), -0.055 + 0.11, 1e-12);
    engine->stepTheta = 0;
    engine->UpdateNextWalkingPrimitive();
    EXPECT_EQ(engine->primitiveStepParity, 1);
    // Parity 2: -previousStepY (no turn this time).
    EXPECT_NEAR(engine->pendulumOrigin.x(), -0.03 + 0.04, 1e-12);
    EXPECT_NEAR(engine->pendulumOrigin.y(), -0.055 - 0.11, 1e-12);
    // A turn of the previous step rotates the offset.
    engine->stepTheta = 90;
    engine->UpdateNextWalkingPrimitive();
    EXPECT_NEAR(engine->pendulumOrigin.x(), -0.03 - 0.11, 1e-6);
    EXPECT_NEAR(engine->pendulumOrigin.y(), -0.055 + 0.04, 1e-6);
}

TEST_F(PendulumDynamicsTest, PrimitiveTimingRejectsALateralStateWithoutReversal)
{
    testing::internal::CaptureStdout();
    engine->UpdateWalkPrimitive();
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.rfind("the CoM:( ", 0), 0u);
    EXPECT_NE(printed.find("cycle num:"), std::string::npos);
    EXPECT_GE(engine->stepTicks, 2);
    EXPECT_TRUE(std::isfinite(engine->primitiveVy));
    EXPECT_DOUBLE_EQ(engine->stepTime, (engine->stepTicks - 1) * 0.02);

    // The centre of mass right above the supporting left foot: the lateral
    // speed never reverses, the logarithm has a negative argument.
    const int ticks = engine->stepTicks;
    engine->com.y() = engine->leftFootTarget.worldPosition.y();
    testing::internal::CaptureStdout();
    engine->UpdateWalkPrimitive();
    printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.find("cycle num:"), std::string::npos);
    EXPECT_EQ(engine->stepTicks, ticks);
    engine->timeConstant = 0;
    testing::internal::CaptureStdout();
    engine->UpdateWalkPrimitive();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(engine->stepTicks, ticks);
}

TEST_F(PendulumDynamicsTest, FootPlacementMinimisesTheWeightedEndError)
{
    engine->primitiveStepTime = 0.16;
    engine->pendulumOrigin.x() = 0.1;
    engine->pendulumX0 = -0.02;
    engine->pendulumVx0 = 0.3;
    engine->com.x() = 0.05;
    engine->bodyParts[1].linearVelocity.x() = 0.2;
    const double Tc = engine->timeConstant;
    const double C = std::cosh(0.16 / Tc);
    const double S = std::sinh(0.16 / Tc);
    const auto cost = [&](double p) {
        const double x = (0.05 - p) * C + Tc * 0.2 * S + p;
        const double v = (0.05 - p) * S / Tc + 0.2 * C;
        return 10 * std::pow(x - (0.1 + 0.02), 2) + std::pow(v - 0.3, 2);
    };
    engine->AdjustPendulumOrigin();
    const double chosen = engine->pendulumOrigin.x();
    EXPECT_LT(cost(chosen), cost(chosen + 1e-3));
    EXPECT_LT(cost(chosen), cost(chosen - 1e-3));
}

TEST_F(PendulumDynamicsTest, RoutesFollowTheMotherChain)
{
    std::vector<int> route;
    engine->FindRoute(7, route);
    EXPECT_EQ(route, (std::vector<int>{7, 6, 5, 4, 3, 2}));
    Engine::ReverseTheRoute(route);
    EXPECT_EQ(route, (std::vector<int>{2, 3, 4, 5, 6, 7}));
    route.clear();
    engine->FindRoute(10, route);
    EXPECT_EQ(route, (std::vector<int>{10, 9, 8}));
    route.clear();
    engine->FindRoute(1, route);
    EXPECT_TRUE(route.empty());

    // Malformed chains end: a cycle after the model's length, a wild id at once.
    engine->bodyParts[3].mother = 4;
    route.clear();
    engine->FindRoute(7, route);
    EXPECT_EQ(route.size(), 13u);
    engine->bodyParts[3].mother = 99;
    route.clear();
    engine->FindRoute(7, route);
    EXPECT_EQ(route, (std::vector<int>{7, 6, 5, 4, 3}));
}

TEST_F(PendulumDynamicsTest, RotationVectors)
{
    EXPECT_EQ(Engine::Rot2Omega(Eigen::Matrix3d::Identity()), Eigen::Vector3d::Zero());
    const Eigen::Matrix3d half = Eigen::AngleAxisd(0.5, Eigen::Vector3d::UnitZ()).toRotationMatrix();
    EXPECT_TRUE(Engine::Rot2Omega(half).isApprox(Eigen::Vector3d(0, 0, 0.5), 1e-9));
    struct Case
    {
        double angle;
        Eigen::Vector3d axis;
    };
    const Case turns[] = {
        {M_PI, Eigen::Vector3d::UnitX()},
        {M_PI, Eigen::Vector3d(1, 1, 0).normalized()},
        {M_PI - 1e-5, Eigen::Vector3d(0, 1, 1).normalized()},
        {3.0, Eigen::Vector3d(1, 2, 3).normalized()},
    };
    for (const Case& c : turns) {
        const Eigen::Vector3d w = Engine::Rot2Omega(Eigen::AngleAxisd(c.angle, c.axis).toRotationMatrix());
        ASSERT_TRUE(w.allFinite()) << c.angle;
        EXPECT_NEAR(w.norm(), c.angle, 1e-6) << c.angle;
        EXPECT_NEAR(std::fabs(w.normalized().dot(c.axis)), 1, 1e-6) << c.angle;
    }
}

TEST_F(PendulumDynamicsTest, NumericLegSolution)
{
    // The present pose as target: nothing moves.
    const Engine::bodyPart foot = engine->bodyParts[7];
    std::vector<double> before;
    for (int id = 2; id <= 7; ++id)
        before.push_back(engine->bodyParts[id].q);
    engine->InverseKinematics(7, foot);
    for (int id = 2; id <= 7; ++id)
        EXPECT_EQ(engine->bodyParts[id].q, before[id - 2]) << id;

    // A foot target 2 cm forward and 1 cm up: ten damped steps close most of it.
    Engine::bodyPart target = foot;
    target.worldPosition += Eigen::Vector3d(0.02, 0, 0.01);
    engine->InverseKinematics(7, target);
    const double left = (engine->bodyParts[7].worldPosition - target.worldPosition).norm();
    EXPECT_LT(left, 0.1 * std::sqrt(0.0005));

    // A chain of three joints (hip to thigh): non-square Jacobian, no abort, no NaN.
    Engine::bodyPart thigh = engine->bodyParts[4];
    thigh.worldRotation = Engine::MakeRotation({0, 0.2, 0});
    thigh.linearVelocity = Eigen::Vector3d(0.1, 0, 0);
    engine->InverseKinematics(4, thigh);
    for (int id = 2; id <= 4; ++id) {
        EXPECT_TRUE(std::isfinite(engine->bodyParts[id].q)) << id;
        EXPECT_TRUE(std::isfinite(engine->bodyParts[id].dq)) << id;
    }
}

TEST_F(PendulumDynamicsTest, MomentumAndItsZmp)
{
    engine->UpdateDynamics();
    EXPECT_EQ(engine->momentum, Eigen::Vector3d::Zero());
    EXPECT_TRUE(engine->momentumZmp.isApprox(Eigen::Vector3d(engine->com.x(), engine->com.y(), 0)));

    // The whole robot carried along at 0.1 m/s without joint motion.
    engine->bodyParts[1].linearVelocity = Eigen::Vector3d(0.1, 0, 0);
    engine->ForwardVelocity(1);
    for (int id = 1; id <= Engine::kBodyPartCount; ++id)
        EXPECT_TRUE(engine->bodyParts[id].linearVelocity.isApprox(Eigen::Vector3d(0.1, 0, 0))) << id;
    EXPECT_TRUE(engine->CalcP(1).isApprox(Eigen::Vector3d(0.1 * 3.2971, 0, 0)));

    // A spinning foot (a leaf of the tree): its centre-of-mass point moves by
    // w x c, (0, 0, 1) x (0.1, 0, 0) = (0, 0.1, 0), times the foot's 0.2 kg.
    Engine::bodyPart& foot = engine->bodyParts[13];
    foot.linearVelocity.setZero();
    foot.angularVelocity = Eigen::Vector3d(0, 0, 1);
    foot.worldRotation = Engine::Rotation::Identity();
    foot.centreOfMass = Eigen::Vector3d(0.1, 0, 0);
    EXPECT_TRUE(engine->CalcP(13).isApprox(Eigen::Vector3d(0, 0.02, 0)));

    const Eigen::Vector3d c(0.1, -0.2, 0.18);
    const double Mg = 3.2971 * 9.8;
    EXPECT_TRUE(engine->CalcZMP(c, Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero(), 0.02)
                    .isApprox(Eigen::Vector3d(0.1, -0.2, 0.02)));
    // Standard signs: a rate of angular momentum about y pulls the ZMP back,
    // one about x pushes it left.
    const Eigen::Vector3d tipping = engine->CalcZMP(c, Eigen::Vector3d::Zero(), Eigen::Vector3d(0.5, 0.5, 0), 0);
    EXPECT_NEAR(tipping.x(), 0.1 - 0.5 / Mg, 1e-12);
    EXPECT_NEAR(tipping.y(), -0.2 + 0.5 / Mg, 1e-12);
    // Weightless: the point below the centre of mass.
    EXPECT_TRUE(engine->CalcZMP(c, Eigen::Vector3d(1, 1, -Mg), Eigen::Vector3d(1, 1, 0), 0).allFinite());
}

TEST_F(PendulumDynamicsTest, TorsoFeedbackStaysFinite)
{
    double a = 1, b = 1, c = 1, d = 1;
    engine->com = Eigen::Vector3d(0.5, 0.5, 0.2); // far beyond the torso height
    engine->CalcTorsoFeedbackControlValues(a, b, c, d);
    for (double value : {a, b, c, d})
        EXPECT_TRUE(std::isfinite(value));
}

} // namespace
