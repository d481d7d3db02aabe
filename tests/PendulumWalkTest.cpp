// A simulated walk: the engine driven tick by tick through forward walking,
// turning, side-stepping and braking, checked on what the robot would be
// asked to do.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AngleMath.h"
#include "PendulumEngine.h"

namespace {

using Engine = LinearInvertedPendulum;

struct Phase
{
    const char* what;
    double seconds;
    WalkDirection wd;
    SpeedStrategy ss;
    TurnDirection td;
    HorizonMoveDirection hmd;
};

// The robot's angle of a joint as the behaviour sends it: the pitch joints
// change sign between the engine and the robot.
double RobotAngle(const Engine& engine, int id)
{
    const bool pitch = id == 4 || id == 5 || id == 6 || id == 10 || id == 11 || id == 12;
    return Rad2Deg(pitch ? -engine.bodyParts[id].q : engine.bodyParts[id].q);
}

// Whether the point lies in the convex hull of the two feet's soles (the
// support polygon while both feet stand).
bool InsideBothFeet(const Engine& engine, const Eigen::Vector2d& point)
{
    const Engine::geometry& sole = engine.bodyParts[7].geometry;
    std::vector<Eigen::Vector2d> corners;
    for (const Engine::bodyPart* foot : {&engine.rightFootTarget, &engine.leftFootTarget})
        for (double sx : {-0.5, 0.5})
            for (double sy : {-0.5, 0.5})
                corners.emplace_back(foot->worldPosition.x() + sx * sole.length,
                                     foot->worldPosition.y() + sy * sole.width);
    // Inside a convex hull: no corner pair whose line has every corner on one
    // side and the point strictly on the other.
    for (const Eigen::Vector2d& a : corners) {
        for (const Eigen::Vector2d& b : corners) {
            if ((b - a).norm() < 1e-12)
                continue;
            const auto side = [&](const Eigen::Vector2d& p) {
                return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
            };
            bool edge = true;
            for (const Eigen::Vector2d& c : corners)
                edge = edge && side(c) >= -1e-12;
            if (edge && side(point) < -1e-9)
                return false;
        }
    }
    return true;
}

TEST(PendulumWalkTest, TenSecondsOfWalkingStayWithinTheRobot)
{
    auto engine = ShippedEngine();
    engine->EnableFastForwardWalkParameters();
    engine->InitWalkingGait();
    const Phase phases[] = {
        {"forward", 3, WD_FORWARD, SS_SPEED_UP, TD_NONE, HMD_NONE},
        {"turning", 2, WD_FORWARD, SS_SPEED_UP, TD_LEFT, HMD_NONE},
        {"side-stepping", 2, WD_FORWARD, SS_SLOW_DOWN, TD_NONE, HMD_LEFT},
        {"braking", 3, WD_FORWARD, SS_BRAKE, TD_NONE, HMD_NONE},
    };
    int middles = 0;
    double forwardDistance = 0;
    for (const Phase& phase : phases) {
        for (int i = 0; i < std::lround(phase.seconds / 0.02); ++i) {
            const int tick = engine->tick;
            engine->UpdateWalkingGait(phase.wd, phase.ss, phase.td, TS_SLOW, phase.hmd);
            const std::string at = std::string(phase.what) + " tick " + std::to_string(tick);
            for (int id = 3; id <= Engine::kBodyPartCount; ++id) {
                const Engine::bodyPart& part = engine->bodyParts[id];
                ASSERT_TRUE(std::isfinite(part.q)) << at << " part " << id;
                if (id != 8) { // the hip yaw comes from the turning logic
                    EXPECT_GE(RobotAngle(*engine, id), part.min_angle) << at << " " << part.name;
                    EXPECT_LE(RobotAngle(*engine, id), part.max_angle) << at << " " << part.name;
                }
            }
            for (double yaw : {engine->GetDirectRightHip1Angle(), engine->GetDirectLeftHip1Angle()}) {
                EXPECT_GE(yaw, engine->bodyParts[2].min_angle) << at;
                EXPECT_LE(yaw, engine->bodyParts[2].max_angle) << at;
            }
            EXPECT_GE(engine->rightFootTarget.worldPosition.z(), 0) << at;
            EXPECT_GE(engine->leftFootTarget.worldPosition.z(), 0) << at;
            ASSERT_TRUE(engine->bodyParts[1].worldPosition.allFinite()) << at;
            if (tick == engine->middleTick && !(engine->firstStep)) {
                ++middles;
                EXPECT_TRUE(engine->BothFeetAreOnTheGround()) << at;
                const double t = engine->middleTick * engine->tickTime;
                const Eigen::Vector2d zmp(Engine::GetZMP(engine->zmpCoeffX, t), Engine::GetZMP(engine->zmpCoeffY, t));
                EXPECT_TRUE(InsideBothFeet(*engine, zmp)) << at << " zmp " << zmp.transpose();
            }
        }
        if (std::string(phase.what) == "forward")
            forwardDistance = engine->bodyParts[1].worldPosition.x();
    }
    EXPECT_GT(middles, 50);
    // Speeding up over 3 s: 18 steps growing by 0.01 to 0.12153.
    EXPECT_GT(forwardDistance, 1.0);

    // At rest after braking: no step left, the torso stays put, and at the
    // middle of the step both feet stand on the ground.
    EXPECT_EQ(engine->stepX, 0);
    EXPECT_EQ(engine->stepY, 0);
    const auto untilMiddleTick = [&] {
        while (engine->tick != engine->middleTick)
            engine->UpdateWalkingGait(WD_FORWARD, SS_BRAKE, TD_NONE, TS_SLOW, HMD_NONE);
        engine->UpdateWalkingGait(WD_FORWARD, SS_BRAKE, TD_NONE, TS_SLOW, HMD_NONE);
    };
    untilMiddleTick();
    const double torsoX = engine->bodyParts[1].worldPosition.x();
    untilMiddleTick();
    EXPECT_TRUE(engine->BothFeetAreOnTheGround());
    EXPECT_EQ(engine->rightFootTarget.worldPosition.z(), 0);
    EXPECT_EQ(engine->leftFootTarget.worldPosition.z(), 0);
    EXPECT_NEAR(engine->rightFootTarget.worldPosition.x(), engine->leftFootTarget.worldPosition.x(), 1e-6);
    EXPECT_NEAR(engine->bodyParts[1].worldPosition.x(), torsoX, 1e-3);
}

} // namespace
