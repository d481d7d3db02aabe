/*
 * Tests a call-counting Timer and a file Logger. The Timer measures its limit in IsTimeOut calls,
 * not in clock time, and has no limit until one is set. The Logger writes printf-style formatted
 * text to a file and does nothing when the file cannot be opened.
 */
#include "Logger.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

// Each IsTimeOut call counts one. With limit 3, calls 1 to 3 pass and call 4 times out.
// ClearCounter resets the count but keeps the limit.
TEST(TimerTest, RunsOutAfterLimitCalls)
{
    Timer timer;
    timer.SetLimitTime(3);
    EXPECT_EQ(3, timer.GetLimitTime());
    EXPECT_FALSE(timer.IsTimeOut()); // 1
    EXPECT_FALSE(timer.IsTimeOut()); // 2
    EXPECT_FALSE(timer.IsTimeOut()); // 3
    EXPECT_TRUE(timer.IsTimeOut());  // 4 > 3
    timer.ClearCounter();
    EXPECT_FALSE(timer.IsTimeOut());
}

// A limit of 0 times out on the very first call. ClearLimitTime removes the limit, after which
// GetLimitTime reads 0.
TEST(TimerTest, ZeroLimitAndNoLimit)
{
    Timer unlimited;
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(unlimited.IsTimeOut());

    Timer zero;
    zero.SetLimitTime(0);
    EXPECT_TRUE(zero.IsTimeOut());
    zero.ClearLimitTime();
    EXPECT_FALSE(zero.IsTimeOut());
    EXPECT_EQ(0, zero.GetLimitTime());
}

TEST(LoggerTest, WritesFormattedLines)
{
    const std::string path = testing::TempDir() + "logger_test.log";
    {
        Logger logger(path);
        ASSERT_TRUE(logger.IsOpen());
        logger.DoLogByFormatting(" %f %f %f", 1.0, -2.5, 9.8);
        logger.DoLogByFormatting("\n");
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // %f prints six decimals, so -2.5 appears as -2.500000.
    EXPECT_EQ(" 1.000000 -2.500000 9.800000\n", text.str());
    std::remove(path.c_str());
}

TEST(LoggerTest, UnwritablePathDoesNothing)
{
    // The directory does not exist, so the file cannot open and later logging must be ignored.
    Logger logger("/nonexistent-directory/agentLog.log");
    EXPECT_FALSE(logger.IsOpen());
    logger.DoLogByFormatting(" %f %f %f", 1.0, 2.0, 3.0); // must not crash
}
