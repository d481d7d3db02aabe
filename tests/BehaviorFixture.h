#ifndef TARNWICK_BEHAVIORFIXTURE_H
#define TARNWICK_BEHAVIORFIXTURE_H

#include "GeneralWalk.h"
#include "JointCommandText.h"
#include "NaoWalkBehavior.h"
#include "ParseMessage.h"
#include "ReadData.h"
#include "RerorodirBehavior.h"
#include "WorldModel.h"
#include "WorldModelTestAccess.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

// A fresh behaviour object beside the global world model, parser and motion
// objects, which the behaviour reads by name. Each test starts from an upright
// robot with the live gait standing, no joint readings and nothing in view.
class BehaviorFixture : public testing::Test
{
protected:
    using Access = WorldModelTestAccess;

    static void SetUpTestSuite()
    {
        testing::internal::CaptureStdout();
        messageParser.ParseMessageInit();
        testing::internal::GetCapturedStdout();
    }

    void SetUp() override
    {
        naowalk = NaoWalkBehavior();
        messageParser.visionSenseMap.clear();
        messageParser.currentJointMap.clear();
        SetGyroX(0);
        SetUpright();
        Access::AverageGYR(wm) = Vector3(0, 0, 0);
    }

    // Play has been in `mode` for more than this cycle: the world model keeps
    // the last cycle's mode beside the current one, and a change between the
    // two starts a set play afresh.
    static void StayIn(TPlayMode mode)
    {
        Access::LastGameMode(wm) = mode;
        Access::CurrentGameMode(wm) = mode;
    }

    static void SetUpright()
    {
        Access::FallDownDetectedByACCFlag(wm) = false;
        Access::MyFallDirection(wm) = 0;
    }

    // The world model sees a fall start now, toward `direction` (1 front, 2 back).
    static void StartFall()
    {
        Access::FallDownDetectedByACCFlag(wm) = true;
        Access::FallDownDetectedTime(wm) = Access::CurrentServerTime(wm);
    }

    // The gyroscope's reading of this cycle, x axis (degrees per second).
    static void SetGyroX(double x) { messageParser.ParseMsg("(GYR (n torso) (rt " + std::to_string(x) + " 0 0))"); }

    // The body turns (gyroscope average of the world model) or lies at rest.
    static void SetTurning(bool turning) { Access::AverageGYR(wm) = Vector3(turning ? 100 : 0, 0, 0); }

    static void SetMeasured(JointID joint, float degrees) { messageParser.currentJointMap[joint].angle = degrees; }

    std::unique_ptr<RerorodirBehavior> b = std::make_unique<RerorodirBehavior>();
};

#endif
