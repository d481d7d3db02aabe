#ifndef TARNWICK_PENDULUMENGINE_H
#define TARNWICK_PENDULUMENGINE_H

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "LinearInvertedPendulum.h"

// The robot model the agent ships.
inline std::string ShippedRobotModel()
{
    std::ifstream in(TARNWICK_ROBOT_MODEL);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A walking engine built, as the agent builds it, in a working directory that
// holds the given nao.xml text (no file at all when modelText is null); what
// the construction wrote to standard output goes to *output.
inline std::unique_ptr<LinearInvertedPendulum> EngineWithModel(const std::string* modelText,
                                                               std::string* output = nullptr)
{
    char folder[] = "/tmp/tarnwick-lipm-XXXXXX";
    const std::string directory = mkdtemp(folder);
    if (modelText != nullptr)
        std::ofstream(directory + "/nao.xml") << *modelText;
    char* previous = getcwd(nullptr, 0);
    EXPECT_EQ(chdir(directory.c_str()), 0);
    testing::internal::CaptureStdout();
    auto engine = std::make_unique<LinearInvertedPendulum>();
    const std::string written = testing::internal::GetCapturedStdout();
    EXPECT_EQ(chdir(previous), 0);
    free(previous);
    std::remove((directory + "/nao.xml").c_str());
    rmdir(directory.c_str());
    if (output != nullptr)
        *output = written;
    return engine;
}

inline std::unique_ptr<LinearInvertedPendulum> EngineWithModel(const std::string& modelText,
                                                               std::string* output = nullptr)
{
    return EngineWithModel(&modelText, output);
}

inline std::unique_ptr<LinearInvertedPendulum> ShippedEngine()
{
    std::string output;
    auto engine = EngineWithModel(ShippedRobotModel(), &output);
    EXPECT_EQ(output, "");
    return engine;
}

// The shipped engine, set to the fast forward walk and standing at the start
// of its gait.
class WalkingEngineFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        engine->EnableFastForwardWalkParameters();
        engine->InitWalkingGait();
    }

    std::unique_ptr<LinearInvertedPendulum> engine = ShippedEngine();
};

#endif
