#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "AgentConnection.h"
#include "LoopbackServer.h"

namespace {

class AgentConnectionTest : public testing::Test
{
protected:
    // An assertion failure in SetUp stops the test before its body runs, so no test body runs
    // against an unconnected socket.
    void SetUp() override
    {
        connection.SetHostIP(server.Address());
        ASSERT_TRUE(connection.ConnectToServer());
        ASSERT_TRUE(server.Accept(2000));
    }

    // GetMessage's result and what it wrote to stderr.
    bool Get(std::string& message, std::string& error)
    {
        // Capturing around a single call means each Get reports only that call's stderr output.
        testing::internal::CaptureStderr();
        const bool got = connection.GetMessage(message);
        error = testing::internal::GetCapturedStderr();
        return got;
    }

    LoopbackServer server;
    AgentConnection connection;
};

TEST_F(AgentConnectionTest, SendsEachMessageWithItsBigEndianLength)
{
    const std::string scene = "(scene rsg/agent/nao/nao.rsg)";
    const std::string joints(300, 'x');
    ASSERT_TRUE(connection.PutMessage(scene));
    ASSERT_TRUE(connection.PutMessage(joints));
    // An empty message still gets a frame of length zero, which the server reads back as an empty
    // text.
    ASSERT_TRUE(connection.PutMessage(""));
    std::string frame;
    ASSERT_TRUE(server.ReadFrame(frame));
    EXPECT_EQ(frame, scene);
    ASSERT_TRUE(server.ReadFrame(frame));
    EXPECT_EQ(frame, joints);
    ASSERT_TRUE(server.ReadFrame(frame));
    EXPECT_EQ(frame, "");
    // 300 is 0x12c, so its header holds the bytes 00 00 01 2c, most significant first.
    EXPECT_EQ(LoopbackServer::Header(300), std::string("\x00\x00\x01\x2c", 4));
}

TEST_F(AgentConnectionTest, ReceivesWholeMessagesHoweverTheyArrive)
{
    // 70000 exceeds 65535, so its length needs the third header byte, and the frame is far larger
    // than one small read.
    const std::string big(70000, 'y');
    // A frame of exactly kMaxMessageSize bytes must be accepted; the failure test shows that one
    // byte more is rejected.
    const std::string limit(AgentConnection::kMaxMessageSize, 'z');
    server.SendFrame("(time (now 0.02))");
    server.SendFrame("");
    server.SendFrame(big);
    // The thread sends header and text one byte every 2 ms, so GetMessage must keep gathering
    // partial headers and bodies until a frame is complete. The first three frames were sent
    // before the thread started, so they still arrive first.
    std::thread trickle([&] {
        const std::string text = "(GS (t 0))";
        const std::string bytes = LoopbackServer::Header(static_cast<uint32_t>(text.size())) + text;
        for (char c : bytes) {
            server.SendRaw(std::string(1, c));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        server.SendFrame(limit);
    });
    std::string message;
    std::string error;
    EXPECT_TRUE(Get(message, error));
    EXPECT_EQ(message, "(time (now 0.02))");
    EXPECT_TRUE(Get(message, error));
    EXPECT_EQ(message, "");
    EXPECT_TRUE(Get(message, error));
    EXPECT_EQ(message, big);
    EXPECT_TRUE(Get(message, error));
    EXPECT_EQ(message, "(GS (t 0))");
    EXPECT_TRUE(Get(message, error));
    EXPECT_EQ(message.size(), limit.size());
    // Only the last Get's output is held in error; empty means the limit-size frame raised no
    // complaint.
    EXPECT_EQ(error, "");
    // Joining before the fixture is destroyed keeps the thread from using a destroyed server.
    trickle.join();
}

struct BrokenServerCase
{
    const char* what;
    std::string bytes; // sent before the server closes or stalls
    // When true, the server keeps the connection open, so GetMessage must give up on its own time
    // limit instead of seeing a close.
    bool stall;
    const char* expectedLine;
};

TEST(AgentConnectionFailureTest, BrokenServersEndTheConnectionWithOneLine)
{
    // The length is read unsigned and big-endian: Header(kMaxMessageSize + 1) gives 1048577 >
    // 1048576, and ff ff ff ff gives 4294967295.
    const BrokenServerCase cases[] = {
        {"closes", "", false, "(AgentConnection) the server closed the connection\n"},
        {"truncated length", std::string("\x00\x00", 2), false,
         "(AgentConnection) the server closed the connection in the middle of a message\n"},
        {"truncated text", LoopbackServer::Header(100) + "(time", false,
         "(AgentConnection) the server closed the connection in the middle of a message\n"},
        {"over 1 MiB", LoopbackServer::Header(AgentConnection::kMaxMessageSize + 1), false,
         "(AgentConnection) message length 1048577 exceeds the limit of 1048576 bytes; closing the connection\n"},
        {"garbage length", "\xff\xff\xff\xffgarbage", false,
         "(AgentConnection) message length 4294967295 exceeds the limit of 1048576 bytes; closing the connection\n"},
        {"stalls in a message", LoopbackServer::Header(100) + "(time", true,
         "(AgentConnection) message incomplete after 2000 ms; closing the connection\n"},
    };
    for (const BrokenServerCase& c : cases) {
        LoopbackServer server;
        AgentConnection connection;
        connection.SetHostIP(server.Address());
        ASSERT_TRUE(connection.ConnectToServer());
        ASSERT_TRUE(server.Accept(2000));
        server.SendRaw(c.bytes);
        if (!c.stall)
            server.CloseClient();
        std::string message;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(connection.GetMessage(message)) << c.what;
        // The connection is over: no further wait, no further line.
        EXPECT_FALSE(connection.GetMessage(message)) << c.what;
        // After the connection has ended, sending also fails, and it writes no line of its own.
        EXPECT_FALSE(connection.PutMessage("(he1 0)")) << c.what;
        // The three calls together must leave exactly the one expected line.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expectedLine) << c.what;
        if (c.stall) {
            // On a stall, the client closes its socket itself, and the server must see that close
            // within 1000 ms.
            EXPECT_TRUE(server.ClientClosed(1000)) << c.what;
        }
    }
}

TEST(AgentConnectionSettingsTest, HostWithOptionalPort)
{
    // A rejected address keeps the one set before and says why in one line.
    struct Case
    {
        const char* text;
        const char* host;
        int port;
        const char* why; // nullptr: accepted
    };
    const Case cases[] = {
        {"10.0.0.5", "10.0.0.5", 3100, nullptr},
        {"10.0.0.5:3150", "10.0.0.5", 3150, nullptr},
        {"localhost:65535", "localhost", 65535, nullptr},
        {"10.0.0.5:1", "10.0.0.5", 1, nullptr},
        {"10.0.0.5:", "127.0.0.1", 3100, "port \"\" is not a number from 1 to 65535"},
        {"10.0.0.5:0", "127.0.0.1", 3100, "port \"0\" is not a number from 1 to 65535"},
        {"10.0.0.5:65536", "127.0.0.1", 3100, "port \"65536\" is not a number from 1 to 65535"},
        {"10.9.9.9:99999", "127.0.0.1", 3100, "port \"99999\" is not a number from 1 to 65535"},
        {"10.0.0.5:31a0", "127.0.0.1", 3100, "port \"31a0\" is not a number from 1 to 65535"},
        {":3100", "127.0.0.1", 3100, "expected HOST or HOST:PORT"},
    };
    for (const Case& c : cases) {
        AgentConnection connection;
        testing::internal::CaptureStderr();
        connection.SetHostIP(c.text);
        const std::string error = testing::internal::GetCapturedStderr();
        EXPECT_EQ(connection.GetHost(), c.host) << c.text;
        EXPECT_EQ(connection.GetPort(), c.port) << c.text;
        const std::string expected =
            c.why ? std::string("(AgentConnection) ignoring server address \"") + c.text + "\": " + c.why +
                        "; keeping 127.0.0.1:3100\n"
                  : "";
        EXPECT_EQ(error, expected) << c.text;
    }
}

TEST(AgentConnectionSettingsTest, NothingListeningFailsWithOneLine)
{
    int port = 0;
    {
        // The server is destroyed at the end of this block, so its port has just been freed and
        // nothing listens on it.
        LoopbackServer closed;
        port = closed.Port();
    }
    AgentConnection connection;
    connection.SetHostIP("127.0.0.1:" + std::to_string(port));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(connection.ConnectToServer());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "(AgentConnection) cannot connect to 127.0.0.1:" + std::to_string(port) + ": Connection refused\n");
    std::string message;
    // After a failed connect, reading also fails.
    EXPECT_FALSE(connection.GetMessage(message));
}

} // namespace
