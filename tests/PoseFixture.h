#ifndef TARNWICK_POSEFIXTURE_H
#define TARNWICK_POSEFIXTURE_H

#include "PerceptorText.h"
#include "WorldModelFixture.h"

// A world-model fixture whose parser also starts with still inertial sensors,
// unloaded feet and an empty vision frame.
class PoseFixture : public WorldModelFixture
{
protected:
    void SetUp() override
    {
        WorldModelFixture::SetUp();
        messageParser.ParseMsg(GyrText(0, 0, 0) + GyrText(0, 0, 0) + AccText(0, 0, 0) + FrpText("lf", 0, 0)
                               + FrpText("rf", 0, 0) + "(See)");
    }

    // Feeds the same sensor text for n cycles, the server time running on by
    // 0.02 s a cycle from now.
    void FeedCycles(int n, const std::string& sensors)
    {
        for (int i = 0; i < n; ++i) {
            now += 0.02;
            Feed(TimeText(now) + sensors);
        }
    }

    double now = 1.0;
};

#endif
