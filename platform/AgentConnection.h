#ifndef TARNWICK_AGENTCONNECTION_H
#define TARNWICK_AGENTCONNECTION_H

#include <cstddef>
#include <string>

// The TCP connection to the simulation server. Every message in both
// directions is a 4-byte big-endian length followed by that many bytes.
class AgentConnection
{
public:
    static const size_t kMaxMessageSize = 1 << 20;
    // Once a message has begun, the rest must follow within this time.
    static const int kMessageTimeoutMs = 2000;

    AgentConnection() = default;
    ~AgentConnection();
    AgentConnection(const AgentConnection&) = delete;
    AgentConnection& operator=(const AgentConnection&) = delete;

    // "HOST" or "HOST:PORT"; a port that is not a number from 1 to 65535
    // leaves the settings as they were.
    void SetHostIP(const std::string& text);
    const std::string& GetHost() const { return mHost; }
    int GetPort() const { return mPort; }

    bool ConnectToServer();
    void Disconnect();

    // Sends one framed message; false (with one line on stderr) when the
    // connection is gone.
    bool PutMessage(const std::string& msg);
    // Waits for the next whole message; false (with one line on stderr) when
    // the server closed the connection or broke the framing, which ends it.
    bool GetMessage(std::string& msg);

private:
    enum class ReadResult
    {
        Complete,
        Closed,
        Failed
    };
    ReadResult ReadExactly(char* buffer, size_t size, bool messageStarted);
    bool WriteAll(const std::string& bytes);
    bool Fail(const std::string& why);

    std::string mHost = "127.0.0.1";
    int mPort = 3100;
    int mSocket = -1;
};

extern AgentConnection agentConnection;

#endif
