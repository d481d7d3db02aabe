/*
 * Replays gzipped recordings of real server messages to a spawned agent process over a loopback
 * connection. Each reply must pass EffectorTextCheck for the play mode in force at that message.
 * The handshake runs in a fixed order: the agent's scene frame, the first recorded message, then
 * its init frame. After that, every further message must draw exactly one answer, and closing the
 * connection must end the agent cleanly with one known stderr line. A second test feeds
 * EffectorTextCheck hand-made texts that cover each kind of fault.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "AgentProcess.h"
#include "EffectorTextCheck.h"
#include "LoopbackServer.h"
#include "TestData.h"

namespace {

// Real server messages to one player, one per line, gzipped to keep the
// repository small: a whole match, and a drill through every play mode (kick-ins,
// corners, goal and free kicks for both sides, a goal and the kick-off after it).
struct Recording
{
    const char* file;
    const char* team;
    const char* unum;
    // The fewest lines a recording must have; fewer means the file is absent or cut short.
    size_t leastMessages;
};
const Recording kRecordings[] = {
    {"match-home2.txt.gz", "Home", "2", 7000},
    {"drill-home2.txt.gz", "Home", "2", 3500},
};

// The play mode a server message carries, or the one before it.
std::string PlayModeOf(const std::string& message, const std::string& previous)
{
    // Captures the mode name inside "(pm ...)". Messages without one keep the previous mode. The
    // regex is static, so it is built once.
    static const std::regex playMode("\\(pm ([A-Za-z_]+)\\)");
    std::smatch match;
    return std::regex_search(message, match, playMode) ? match[1].str() : previous;
}

void ReplayAndCheckEveryAnswer(const Recording& recording)
{
    const std::vector<std::string> messages = ReadGzippedDataLines(recording.file);
    ASSERT_GE(messages.size(), recording.leastMessages) << recording.file << " is missing";

    LoopbackServer server;
    AgentProcess agent({"--host=" + server.Address(), std::string("--Unum=") + recording.unum,
                        std::string("--team=") + recording.team},
                       true);
    ASSERT_TRUE(server.Accept(5000));
    std::string frame;
    ASSERT_TRUE(server.ReadFrame(frame));
    // rfind with position 0 only matches at the start, so this tests that the frame begins with
    // "(scene ".
    EXPECT_EQ(frame.rfind("(scene ", 0), 0u) << frame;
    server.SendFrame(messages.front());
    ASSERT_TRUE(server.ReadFrame(frame));
    EXPECT_EQ(frame, std::string("(init (unum ") + recording.unum + ")(teamname " + recording.team + "))");

    // BeforeKickOff is assumed if the first message carries no play mode.
    std::string playMode = PlayModeOf(messages.front(), "BeforeKickOff");
    size_t beams = 0, says = 0, faults = 0;
    for (size_t i = 1; i < messages.size(); ++i) {
        playMode = PlayModeOf(messages[i], playMode);
        server.SendFrame(messages[i]);
        // Each message must draw a frame within the 2000 limit; a missing answer ends the replay
        // at that message.
        ASSERT_TRUE(server.ReadFrame(frame, 2000)) << "no answer to message " << i + 1;
        const std::string fault = EffectorTextCheck::Check(frame, playMode);
        // Every fault is counted, but only the first five are printed, with their text, to keep
        // the output readable.
        if (!fault.empty() && ++faults <= 5)
            ADD_FAILURE() << "answer to message " << i + 1 << " (" << playMode << "): " << fault << "\n" << frame;
        // The bool from the comparison adds 0 or 1.
        beams += frame.find("(beam ") != std::string::npos;
        says += frame.find("(say ") != std::string::npos;
    }
    EXPECT_EQ(faults, 0u);
    // No extra frame may follow the last answer.
    EXPECT_TRUE(server.NothingPending(200));
    server.CloseClient();
    EXPECT_EQ(agent.Wait(5000), 0);
    EXPECT_EQ(agent.Stderr(), "(AgentConnection) the server closed the connection\n");
    // A player that beams at the start and talks in its turn.
    EXPECT_GE(beams, 1u);
    // At least one say per 40 messages, e.g. 175 in a 7000-message recording.
    EXPECT_GE(says, messages.size() / 40);
}

TEST(RecordedMatchTest, EveryAnswerIsOneSoundEffectorMessage)
{
    for (const Recording& recording : kRecordings) {
        SCOPED_TRACE(recording.file);
        ReplayAndCheckEveryAnswer(recording);
    }
}

TEST(EffectorTextCheckTest, FindsTheFaultsTheServerWouldTrip)
{
    struct Case
    {
        const char* text;
        const char* playMode;
        bool sound;
    };
    // A beam passes only in BeforeKickOff and Goal_Right and needs three numbers. Non-finite
    // values, a repeated joint, unknown joint names, unbalanced or stray text, a 21-character say,
    // a ';' in a say and an empty say all fail.
    const Case cases[] = {
        {"", "PlayOn", true},
        {"(he1 0.5)(he2 -1.25)(syn)", "PlayOn", true},
        {"(beam -12 -1.05 0)", "BeforeKickOff", true},
        {"(beam -1 2 0)", "Goal_Right", true},
        {"(say abc+-~`!)", "PlayOn", true},
        {"(beam -12 -1.05 0)", "PlayOn", false},
        {"(beam -12 0)", "BeforeKickOff", false},
        {"(he1 nan)", "PlayOn", false},
        {"(he1 inf)", "PlayOn", false},
        {"(he1 0.1)(he1 0.2)", "PlayOn", false},
        {"(lle7 0.1)", "PlayOn", false},
        {"(he1 0.1", "PlayOn", false},
        {"x(he1 0.1)", "PlayOn", false},
        {"(say 123456789012345678901)", "PlayOn", false},
        {"(say a;b)", "PlayOn", false},
        {"(say )", "PlayOn", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EffectorTextCheck::Check(c.text, c.playMode).empty(), c.sound) << c.text << " in " << c.playMode;
}

} // namespace
