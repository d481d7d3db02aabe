/*
 * Owns one TCP socket to the simulation server and moves length-prefixed messages over it.
 * SetHostIP only changes where ConnectToServer goes, and ConnectToServer drops any old socket
 * first. PutMessage frames and writes a message; GetMessage reads a header and then the body
 * through ReadExactly. Failures go through Fail, which prints one line and closes the socket, so
 * later calls return false at once because mSocket is -1.
 */
#include "AgentConnection.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char* const kPrefix = "(AgentConnection) ";

// Accepting at most five digits means stoi cannot throw or overflow; the range check then rejects
// "0" and "65536".
bool ParsePort(const std::string& text, int& port)
{
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int value = std::stoi(text);
    if (value < 1 || value > 65535)
        return false;
    port = value;
    return true;
}

// Connects to the first address of host that accepts; -1 on failure.
int ConnectTo(const std::string& host, int port, std::string& error)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    // The port is passed as a numeric service string, and AF_INET restricts the lookup to IPv4.
    const int lookup = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses);
    if (lookup != 0) {
        error = gai_strerror(lookup);
        return -1;
    }
    int connected = -1;
    // Addresses are tried in order, and error keeps the reason from the last failure, which the
    // caller prints.
    for (addrinfo* address = addresses; address && connected < 0; address = address->ai_next) {
        const int fd = socket(address->ai_family, address->ai_socktype, address->ai_protocol);
        if (fd < 0) {
            error = std::strerror(errno);
            continue;
        }
        if (connect(fd, address->ai_addr, address->ai_addrlen) == 0) {
            connected = fd;
        } else {
            error = std::strerror(errno);
            close(fd);
        }
    }
    freeaddrinfo(addresses);
    return connected;
}

} // namespace

AgentConnection::~AgentConnection() { Disconnect(); }

void AgentConnection::SetHostIP(const std::string& text)
{
    // rfind splits at the last colon, and text with no colon replaces only the host. ":3200" is
    // refused for its empty host and "server:abc" for its port; both keep host and port as they
    // were.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos) {
        mHost = text;
        return;
    }
    const std::string portText = text.substr(colon + 1);
    int port = 0;
    if (colon == 0 || !ParsePort(portText, port)) {
        std::cerr << kPrefix << "ignoring server address \"" << text << "\": ";
        if (colon == 0)
            std::cerr << "expected HOST or HOST:PORT";
        else
            std::cerr << "port \"" << portText << "\" is not a number from 1 to 65535";
        std::cerr << "; keeping " << mHost << ":" << mPort << std::endl;
        return;
    }
    mHost = text.substr(0, colon);
    mPort = port;
}

bool AgentConnection::ConnectToServer()
{
    // Closing first means a reconnect never leaks the previous socket.
    Disconnect();
    std::string error;
    mSocket = ConnectTo(mHost, mPort, error);
    if (mSocket < 0) {
        std::cerr << kPrefix << "cannot connect to " << mHost << ":" << mPort << ": " << error << std::endl;
        return false;
    }
    // One small message per cycle in lock-step with the server: never wait
    // to fill a segment.
    const int on = 1;
    setsockopt(mSocket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return true;
}

void AgentConnection::Disconnect()
{
    if (mSocket >= 0)
        close(mSocket);
    // -1 is set even when already closed, so "negative means no connection" holds for every method
    // and for the destructor.
    mSocket = -1;
}

bool AgentConnection::Fail(const std::string& why)
{
    std::cerr << kPrefix << why << std::endl;
    Disconnect();
    return false;
}

bool AgentConnection::PutMessage(const std::string& msg)
{
    if (mSocket < 0)
        return false;
    // Checking against kMaxMessageSize (1 MiB) before the cast guarantees the length fits the
    // 32-bit header.
    if (msg.size() > kMaxMessageSize)
        return Fail("refusing to send a message of " + std::to_string(msg.size()) + " bytes");
    const uint32_t size = static_cast<uint32_t>(msg.size());
    std::string frame;
    frame.reserve(4 + msg.size());
    // The header is big-endian, written with shifts 24, 16, 8 and 0. A 300-byte message gets 00 00
    // 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8)
        frame.push_back(static_cast<char>((size >> shift) & 0xff));
    frame += msg;
    return WriteAll(frame);
}

bool AgentConnection::WriteAll(const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL makes writing to a closed peer fail with an error instead of raising
        // SIGPIPE. Partial sends loop for the rest, and EINTR retries.
        const ssize_t n = send(mSocket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        // A send of zero bytes also counts as failure, so the loop cannot spin.
        if (n <= 0)
            return Fail(std::string("send failed: ") + std::strerror(errno));
        sent += static_cast<size_t>(n);
    }
    return true;
}

bool AgentConnection::GetMessage(std::string& msg)
{
    if (mSocket < 0)
        return false;
    unsigned char header[4];
    // With messageStarted false, the wait for the next header has no limit. Failed has already
    // been reported and the socket closed.
    switch (ReadExactly(reinterpret_cast<char*>(header), sizeof header, false)) {
    case ReadResult::Complete: break;
    case ReadResult::Closed: return Fail("the server closed the connection");
    case ReadResult::Failed: return false;
    }
    const uint32_t size
        = (uint32_t(header[0]) << 24) | (uint32_t(header[1]) << 16) | (uint32_t(header[2]) << 8) | uint32_t(header[3]);
    // An oversized length is refused before resize, so a corrupt header cannot force a huge
    // allocation. The stream is then out of step, so the connection ends.
    if (size > kMaxMessageSize)
        return Fail("message length " + std::to_string(size) + " exceeds the limit of "
                    + std::to_string(kMaxMessageSize) + " bytes; closing the connection");
    // A zero-length body gives an empty msg: ReadExactly's loop does not run and it returns
    // Complete.
    msg.resize(size);
    return ReadExactly(&msg[0], size, true) == ReadResult::Complete;
}

// Reads size bytes. Before the first byte of a message it waits as long as
// the server is silent; inside a message a stall ends the connection. Closed
// means the server ended the connection cleanly between two messages; every
// other failure has been reported already.
AgentConnection::ReadResult AgentConnection::ReadExactly(char* buffer, size_t size, bool messageStarted)
{
    size_t received = 0;
    while (received < size) {
        // Waiting is capped only once a byte of the message has arrived. The limit applies to each
        // gap between chunks, not to the whole message.
        if (messageStarted || received > 0) {
            pollfd readable{mSocket, POLLIN, 0};
            const int ready = poll(&readable, 1, kMessageTimeoutMs);
            // Other poll errors fall through to recv, whose own failure is then reported.
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready == 0) {
                Fail("message incomplete after " + std::to_string(kMessageTimeoutMs) + " ms; closing the connection");
                return ReadResult::Failed;
            }
        }
        const ssize_t n = recv(mSocket, buffer + received, size - received, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            Fail(std::string("receive failed: ") + std::strerror(errno));
            return ReadResult::Failed;
        }
        if (n == 0) {
            // A close counts as clean only before the first header byte; after that it is a broken
            // frame.
            if (!messageStarted && received == 0)
                return ReadResult::Closed;
            Fail("the server closed the connection in the middle of a message");
            return ReadResult::Failed;
        }
        received += static_cast<size_t>(n);
    }
    return ReadResult::Complete;
}
