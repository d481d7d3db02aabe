#ifndef TARNWICK_WORLDMODELFIXTURE_H
#define TARNWICK_WORLDMODELFIXTURE_H

#include "Agent.h"
#include "ParseMessage.h"
#include "TestData.h"
#include "WorldModel.h"
#include "WorldModelTestAccess.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A fresh world model fed through the real parser, as the agent's loop feeds wm.
// The parser is the global one (the world model reads it by name); each test
// starts it from a frame without a side, a number or anything in view.
class WorldModelFixture : public testing::Test
{
protected:
    using Access = WorldModelTestAccess;

    static void SetUpTestSuite() { messageParser.ParseMessageInit(); }

    void SetUp() override
    {
        agent.SetTeamName("Alpha");
        testing::internal::CaptureStdout();
        messageParser.ParseMsg("(time (now 0))(GS (unum 0) (team none) (t 0) (pm BeforeKickOff))"
                               "(HJ (n hj1) (ax 0))(See)");
        testing::internal::GetCapturedStdout();
    }

    // One cycle: parse msg, then update the model; keeps the console output.
    void Feed(const std::string& msg)
    {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        messageParser.ParseMsg(msg);
        model->UpdateWorldModel();
        out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
    }

    // Line n (from 1) of a recording in tests/data.
    static std::string Recorded(const char* file, size_t n) { return ReadDataLines(file).at(n - 1); }

    // Feeds lines 1 to n of a recording.
    void FeedRecordedUpTo(const char* file, size_t n)
    {
        const std::vector<std::string> lines = ReadDataLines(file);
        for (size_t i = 0; i < n && i < lines.size(); ++i)
            Feed(lines[i]);
    }

    std::unique_ptr<WorldModel> model = std::make_unique<WorldModel>();
    std::string out;
    std::string err;
};

inline constexpr const char* kThreeAlpha = "three-alpha1.txt";
inline constexpr const char* kFallenAlpha = "fallen-alpha1.txt";

// Component-wise comparison; a failure names the component.
inline void ExpectVectorNear(const Vector3& actual, double x, double y, double z, double tolerance)
{
    EXPECT_NEAR(actual.x(), x, tolerance) << "x";
    EXPECT_NEAR(actual.y(), y, tolerance) << "y";
    EXPECT_NEAR(actual.z(), z, tolerance) << "z";
}

#endif
