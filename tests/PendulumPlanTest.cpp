// The cubic ZMP plan and the pendulum solution of the walking engine.
#include <cmath>

#include <gtest/gtest.h>

#include "PendulumEngine.h"

namespace {

using Engine = LinearInvertedPendulum;

TEST(PendulumSeriesTest, SeriesHyperbolics)
{
    struct Case
    {
        double x;
        double sinh;
        double cosh;
    };
    // Hand sums of the series to the seventh power.
    const Case cases[] = {
        {0, 0, 1},
        {1, 1 + 1.0 / 6 + 1.0 / 120 + 1.0 / 5040, 1 + 0.5 + 1.0 / 24 + 1.0 / 720},
        {-1, -(1 + 1.0 / 6 + 1.0 / 120 + 1.0 / 5040), 1 + 0.5 + 1.0 / 24 + 1.0 / 720},
        {0.5, 0.5 + 0.125 / 6 + 0.03125 / 120 + 0.0078125 / 5040, 1 + 0.125 + 0.0625 / 24 + 0.015625 / 720},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Engine::sinh_fast(c.x), c.sinh, 1e-15) << c.x;
        EXPECT_NEAR(Engine::cosh_fast(c.x), c.cosh, 1e-15) << c.x;
    }
    EXPECT_NEAR(Engine::cosh_fast(1), 1.5430555, 1e-7);
    EXPECT_GT(std::cosh(1.0) - Engine::cosh_fast(1), 2e-5) << "the series, not the library";
}

class PendulumPlanTest : public testing::Test
{
protected:
    std::unique_ptr<Engine> engine = ShippedEngine();

    void SetUp() override
    {
        engine->timeConstant = 0.15;
        engine->stepTime = 0.16;
    }
};

TEST_F(PendulumPlanTest, SolvedPlanIsReproducedByThePendulum)
{
    struct Case
    {
        double x0, vel0, x1, vel1, p0, p1;
    };
    const Case cases[] = {
        {0, 0, 0.05, 0.3, 0, 0.02},              // a step forward
        {0.01, 0.1, -0.045, 0, 0.018, -0.073},   // a lateral swing
        {-0.2, -0.4, -0.25, -0.2, -0.21, -0.26}, // walking backward
        {0.3, 0, 0.3, 0, 0.3, 0.3},              // standing on the ZMP
    };
    const double w = 1 / engine->timeConstant;
    const double T = engine->stepTime;
    for (const Case& c : cases) {
        Engine::cubicCoeff plan;
        ASSERT_TRUE(engine->CalcZmpEquationCoeff(c.x0, c.vel0, c.x1, c.vel1, c.p0, c.p1, plan));
        EXPECT_NEAR(Engine::GetZMP(plan, 0), c.p0, 1e-12);
        EXPECT_NEAR(Engine::GetZMP(plan, T), c.p1, 1e-12);
        double x = 0, v = 0;
        Engine::GetLIP(&c.x0, &c.vel0, plan, T, w, &x, &v);
        EXPECT_NEAR(x, c.x1, 1e-9);
        EXPECT_NEAR(v, c.vel1, 1e-8);
        Engine::GetLIP(&c.x0, &c.vel0, plan, 0, w, &x, &v);
        EXPECT_NEAR(x, c.x0, 1e-12);
        EXPECT_NEAR(v, c.vel0, 1e-12);
        // The matrix form gives the same plan.
        const Engine::cubicCoeff matrixPlan = engine->CalcZmpEquationCoeff(c.x0, c.vel0, c.x1, c.vel1, c.p0, c.p1);
        EXPECT_NEAR(matrixPlan.a1, plan.a1, 1e-6 * (1 + std::fabs(plan.a1)));
        EXPECT_NEAR(matrixPlan.a2, plan.a2, 1e-6 * (1 + std::fabs(plan.a2)));
        EXPECT_NEAR(matrixPlan.a3, plan.a3, 1e-6 * (1 + std::fabs(plan.a3)));
    }
    // Standing on the ZMP: only the constant remains.
    Engine::cubicCoeff still;
    ASSERT_TRUE(engine->CalcZmpEquationCoeff(0.3, 0, 0.3, 0, 0.3, 0.3, still));
    EXPECT_DOUBLE_EQ(still.a0, 0.3);
    EXPECT_NEAR(still.a1, 0, 1e-12);
    EXPECT_NEAR(still.a2, 0, 1e-10);
    EXPECT_NEAR(still.a3, 0, 1e-9);
}

TEST_F(PendulumPlanTest, NoPendulumNoPlan)
{
    const Engine::cubicCoeff previous{1, 2, 3, 4};
    Engine::cubicCoeff plan = previous;
    engine->timeConstant = 0;
    EXPECT_FALSE(engine->CalcZmpEquationCoeff(0, 0, 0.05, 0.3, 0, 0.02, plan));
    EXPECT_EQ(plan.a3, previous.a3);
    engine->timeConstant = std::nan("");
    EXPECT_FALSE(engine->CalcZmpEquationCoeff(0, 0, 0.05, 0.3, 0, 0.02, plan));
    EXPECT_EQ(plan.a1, previous.a1);

    // The step plan refuses a non-finite centre of mass and keeps the
    // previous polynomials.
    engine->InitWalkingGait();
    engine->zmpCoeffY = previous;
    engine->com.x() = std::nan("");
    engine->UpdateZmpEquationCoefficient();
    EXPECT_EQ(engine->zmpCoeffY.a2, previous.a2);
    EXPECT_TRUE(engine->zmpStart.allFinite());
}

TEST_F(PendulumPlanTest, FirstStepShiftsTheZmpOntoTheLeftFoot)
{
    engine->InitWalkingGait();
    engine->com.x() = 0;
    engine->supportPoint = Eigen::Vector3d(0, 0.055, 0);
    engine->UpdateZmpEquationCoefficient();
    const double T = engine->stepTime;
    EXPECT_NEAR(Engine::GetZMP(engine->zmpCoeffY, 0), 0, 1e-12);
    EXPECT_NEAR(Engine::GetZMP(engine->zmpCoeffY, T), 0.055 - engine->zmpOffset, 1e-12);
    EXPECT_NEAR(std::fabs(engine->zmpCoeffX.a0) + std::fabs(engine->zmpCoeffX.a1) + std::fabs(engine->zmpCoeffX.a2)
                    + std::fabs(engine->zmpCoeffX.a3),
                0, 1e-9);
}

TEST_F(PendulumPlanTest, TimeOutsideIntervalsAndOffsetSearch)
{
    const Engine::cubicCoeff ramp{0, 1, 0, 0}; // p(t) = t
    // Covered everywhere: about no time outside.
    EXPECT_NEAR(engine->EvaluateZmpTrajectory(ramp, -1, 1, 5, 6), 0, 0.0021);
    // Covered nowhere: the whole step.
    EXPECT_NEAR(engine->EvaluateZmpTrajectory(ramp, 5, 6, 7, 8), 0.16, 1e-12);
    // Half covered (t <= 0.08, or t in [0.12, 1]): about 0.04 outside.
    EXPECT_NEAR(engine->EvaluateZmpTrajectory(ramp, -1, 0.08, 0.12, 1), 0.04, 0.0041);

    engine->InitWalkingGait();
    // Intervals that hold every y: the first offset pair qualifies.
    EXPECT_NEAR(engine->SearchTwoOffset(-1, 1, -1, 1), 0, 0.0021);
    EXPECT_DOUBLE_EQ(engine->zmpOffset, -0.08);
    EXPECT_DOUBLE_EQ(engine->comOffset, 0);
}

} // namespace
