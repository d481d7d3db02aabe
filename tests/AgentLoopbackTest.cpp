/*
 * Runs the built agent program as a child process against a LoopbackServer and replays recorded
 * server messages. Each message must get exactly one answer frame. The agent's stdout must be just
 * the greeting, and its stderr may hold only the expected lines. The agent must exit with 0 when
 * the server closes and with 1 when nothing listens. In the fixture tests, StartAgent must run
 * first, because its handshake uses messages[0] and so Replay starts at index 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "AgentProcess.h"
#include "CommandLine.h"
#include "LoopbackServer.h"
#include "TestData.h"

namespace {

std::string Greeting()
{
    // Capturing this process's own stdout yields the greeting text that the agent is expected to
    // print.
    testing::internal::CaptureStdout();
    PrintGreeting();
    return testing::internal::GetCapturedStdout();
}

// The recorded teammates talk plain text, not team frames: the hearing
// reports each such text. What remains must be the agent's own lines.
std::string WithoutTeamTalkReports(const std::string& text)
{
    // Being static, the regex is compiled once; each removed report includes its newline, so the
    // remaining text still counts whole lines.
    static const std::regex report(
        "communication/say:[0-9]+ \\*\\*\\*ERROR\\*\\*\\* ParseHearMessage: XOR check\\. \n");
    return std::regex_replace(text, report, "");
}

// Only newline characters are counted, so a final line without one is not counted.
size_t LineCount(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

// The agent connected to a loopback server, past the handshake.
class AgentLoopbackTest : public testing::Test
{
protected:
    void StartAgent(bool logFileBlocked = false)
    {
        // reset ends any previous agent before the new one is started.
        process.reset(
            new AgentProcess({"--host=" + server.Address(), "--Unum=1", "--team=Alpha"}, true, logFileBlocked));
        ASSERT_TRUE(server.Accept(5000));
        std::string frame;
        ASSERT_TRUE(server.ReadFrame(frame));
        EXPECT_EQ(frame, "(scene rsg/agent/nao/nao_hetero.rsg 0)");
        // The init comes as a message of its own, after the server's first message.
        EXPECT_TRUE(server.NothingPending(100));
        server.SendFrame(messages.front());
        ASSERT_TRUE(server.ReadFrame(frame));
        EXPECT_EQ(frame, "(init (unum 1)(teamname Alpha))");
    }

    // Sends each message and expects exactly one answer to it.
    void Replay(size_t first, size_t count)
    {
        std::string frame;
        for (size_t i = first; i < first + count; ++i) {
            server.SendFrame(messages[i]);
            ASSERT_TRUE(server.ReadFrame(frame, 2000)) << "no answer to message " << i + 1;
        }
        // No further frame within 200 ms after the last answer means exactly one answer per
        // message.
        EXPECT_TRUE(server.NothingPending(200));
    }

    const std::vector<std::string> messages = ReadDataLines("three-alpha1.txt");
    LoopbackServer server;
    std::unique_ptr<AgentProcess> process;
};

TEST_F(AgentLoopbackTest, AnswersEveryRecordedMessageOnceThenEndsWithTheServer)
{
    StartAgent();
    // Replays every line after the first, so the data file must hold at least one line.
    Replay(1, messages.size() - 1);
    server.CloseClient();
    EXPECT_EQ(process->Wait(5000), 0);
    EXPECT_EQ(process->Stdout(), Greeting());
    EXPECT_EQ(WithoutTeamTalkReports(process->Stderr()), "(AgentConnection) the server closed the connection\n");
}

TEST_F(AgentLoopbackTest, PlaysWhenTheLogFileCannotBeCreated)
{
    // A folder is placed where agentLog.log would go, so the log file cannot be created; play must
    // go on with no extra stderr line.
    StartAgent(true);
    Replay(1, 30);
    server.CloseClient();
    EXPECT_EQ(process->Wait(5000), 0);
    EXPECT_EQ(process->Stdout(), Greeting());
    EXPECT_EQ(WithoutTeamTalkReports(process->Stderr()), "(AgentConnection) the server closed the connection\n");
}

TEST_F(AgentLoopbackTest, MessagesSentAheadAreAnsweredInTurn)
{
    StartAgent();
    const std::vector<std::string> fallen = ReadDataLines("fallen-alpha1.txt");
    // All 100 frames are queued before any answer is read, so the agent must answer a backlog one
    // by one, in turn; the data file must hold at least 100 lines.
    for (size_t i = 0; i < 100; ++i)
        server.SendFrame(fallen[i]);
    std::string frame;
    for (size_t i = 0; i < 100; ++i)
        ASSERT_TRUE(server.ReadFrame(frame, 2000)) << "answer " << i + 1;
    EXPECT_TRUE(server.NothingPending(200));
    server.CloseClient();
    EXPECT_EQ(process->Wait(5000), 0);
}

TEST_F(AgentLoopbackTest, GarbageTextIsDroppedAndTheCycleGoesOn)
{
    StartAgent();
    std::string frame;
    // Garbage is a message too: it gets its answer like any other.
    server.SendFrame("\x01garbage((( )");
    ASSERT_TRUE(server.ReadFrame(frame, 2000));
    Replay(1, 3);
    // 5000 opening parentheses that never close.
    server.SendFrame(std::string(5000, '('));
    ASSERT_TRUE(server.ReadFrame(frame, 2000));
    Replay(4, 1);
    server.CloseClient();
    EXPECT_EQ(process->Wait(5000), 0);
    const std::string errors = process->Stderr();
    EXPECT_EQ(LineCount(errors), 3u) << errors;
    EXPECT_NE(errors.find("(SexpParser) message dropped"), std::string::npos);
}

struct BrokenServer
{
    const char* what;
    std::function<void(LoopbackServer&)> misbehave;
    const char* expectedLine;
};

TEST_F(AgentLoopbackTest, BrokenServerEndsTheAgentCleanly)
{
    // 0xfffffff0 is 4294967280, far above the 1 MiB limit.
    const BrokenServer cases[] = {
        {"closes at once", [](LoopbackServer&) {}, "(AgentConnection) the server closed the connection\n"},
        {"huge length", [](LoopbackServer& s) { s.SendRaw(LoopbackServer::Header(0xfffffff0u)); },
         "(AgentConnection) message length 4294967280 exceeds the limit of 1048576 bytes; closing the connection\n"},
        {"truncated length", [](LoopbackServer& s) { s.SendRaw(std::string("\x00\x00", 2)); },
         "(AgentConnection) the server closed the connection in the middle of a message\n"},
        {"disconnects mid-message",
         [](LoopbackServer& s) { s.SendRaw(LoopbackServer::Header(500) + "(time (now 1.0"); },
         "(AgentConnection) the server closed the connection in the middle of a message\n"},
    };
    for (const BrokenServer& c : cases) {
        LoopbackServer broken;
        // Each case gets a fresh server and agent, and only the host is given on the command line.
        AgentProcess agentProcess({"--host=" + broken.Address()}, true);
        ASSERT_TRUE(broken.Accept(5000)) << c.what;
        std::string frame;
        // Reading the scene frame first makes the misbehaviour happen after the agent has started
        // talking.
        ASSERT_TRUE(broken.ReadFrame(frame)) << c.what;
        c.misbehave(broken);
        broken.CloseClient();
        // Exit code 0 even here: a failing server ends the agent normally.
        EXPECT_EQ(agentProcess.Wait(5000), 0) << c.what;
        // No recorded messages were sent, so stderr is compared raw without removing team-talk
        // reports.
        EXPECT_EQ(agentProcess.Stderr(), c.expectedLine) << c.what;
    }
}

TEST(AgentStartTest, NothingListeningExitsWithOne)
{
    int port = 0;
    {
        LoopbackServer closed;
        port = closed.Port();
    }
    const auto start = std::chrono::steady_clock::now();
    // Without the robot model the loader prints its complaint; the check below expects the agent
    // to spend at least the 300 ms of --delay before exiting.
    AgentProcess agentProcess({"--host=127.0.0.1:" + std::to_string(port), "--delay=300"}, false);
    EXPECT_EQ(agentProcess.Wait(5000), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    // The model loader runs before main, so its line stands before the greeting.
    EXPECT_EQ(agentProcess.Stdout(), "can not load xml file: nao.xml\n" + Greeting());
    EXPECT_EQ(agentProcess.Stderr(),
              "(AgentConnection) cannot connect to 127.0.0.1:" + std::to_string(port) + ": Connection refused\n");
}

} // namespace
