#ifndef TARNWICK_JOINTDRIVEFIXTURE_H
#define TARNWICK_JOINTDRIVEFIXTURE_H

#include "Constants.h"
#include "ParseMessage.h"

#include <gtest/gtest.h>

#include <map>

// Degrees that a joint speed command (radians per second) covers in one
// 0.02 s cycle.
inline double DegreesPerCycle(double radiansPerSecond) { return radiansPerSecond * 180 / kPi / 50; }

// The joint drives read the perceived joint angles of the global parser: each
// test starts from none.
class JointDriveFixture : public testing::Test
{
protected:
    void SetUp() override { messageParser.currentJointMap.clear(); }

    static void Perceive(JointID joint, float angle) { messageParser.currentJointMap[joint].angle = angle; }
};

#endif
