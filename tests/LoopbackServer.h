/*
 * Accepts one TCP client on the loopback address at a port picked by the system, then exchanges
 * length-prefixed text frames with it. The constructor binds and listens, and `Accept` must
 * succeed before any read or send reaches a client. Frames carry a 4-byte big-endian length, which
 * `Header` writes and `ReadFrame` decodes. All waits go through `poll`, so a silent client makes
 * calls return false after the timeout instead of blocking.
 */
#ifndef TARNWICK_LOOPBACKSERVER_H
#define TARNWICK_LOOPBACKSERVER_H

#include <cstdint>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// A one-client stand-in for the simulation server on 127.0.0.1 and a free
// port, speaking the server's framing: 4-byte big-endian length, then text.
class LoopbackServer
{
public:
    LoopbackServer()
    {
        mListener = socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, so `bind` takes any free port; `getsockname`
        // then reads back the chosen port.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(mListener, 1);
        socklen_t size = sizeof address;
        getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &size);
        mPort = ntohs(address.sin_port);
    }

    ~LoopbackServer()
    {
        CloseClient();
        close(mListener);
    }

    // A copy would close the same descriptors a second time.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return mPort; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(mPort); }

    bool Accept(int timeoutMs)
    {
        // Polling first lets `Accept` give up after `timeoutMs` rather than block in `accept`.
        if (!WaitReadable(mListener, timeoutMs))
            return false;
        mClient = accept(mListener, nullptr, nullptr);
        return mClient >= 0;
    }

    // The next whole message from the client within timeoutMs.
    bool ReadFrame(std::string& frame, int timeoutMs = 5000)
    {
        unsigned char header[4];
        if (!ReadExactly(reinterpret_cast<char*>(header), 4, timeoutMs))
            return false;
        // For example, header bytes 00 00 01 02 give a size of 258.
        const uint32_t size
            = (uint32_t(header[0]) << 24) | (uint32_t(header[1]) << 16) | (uint32_t(header[2]) << 8) | header[3];
        // A size of 0 leaves an empty frame and succeeds without reading.
        frame.assign(size, '\0');
        return ReadExactly(&frame[0], size, timeoutMs);
    }

    // True when the client sent nothing more within waitMs.
    bool NothingPending(int waitMs) { return !WaitReadable(mClient, waitMs); }

    // True when the client closed its end within timeoutMs.
    bool ClientClosed(int timeoutMs)
    {
        char byte;
        // A `recv` result of 0 means the peer shut down. If data arrives instead, one byte of it
        // is consumed and the result is false.
        return WaitReadable(mClient, timeoutMs) && recv(mClient, &byte, 1, 0) == 0;
    }

    void SendFrame(const std::string& text) { SendRaw(Header(static_cast<uint32_t>(text.size())) + text); }

    void SendRaw(const std::string& bytes)
    {
        size_t sent = 0;
        while (sent < bytes.size()) {
            // `MSG_NOSIGNAL` turns a closed peer into an error instead of `SIGPIPE`; on any error
            // the unsent rest is dropped without notice.
            const ssize_t n = send(mClient, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += static_cast<size_t>(n);
        }
    }

    static std::string Header(uint32_t size)
    {
        std::string header;
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(static_cast<char>((size >> shift) & 0xff));
        return header;
    }

    void CloseClient()
    {
        if (mClient >= 0)
            close(mClient);
        // Resetting to -1 makes a later call, such as the destructor's, do nothing.
        mClient = -1;
    }

private:
    static bool WaitReadable(int fd, int timeoutMs)
    {
        pollfd readable{fd, POLLIN, 0};
        // A timeout (0) and an error (-1) both yield false.
        return poll(&readable, 1, timeoutMs) > 0;
    }

    bool ReadExactly(char* buffer, size_t size, int timeoutMs)
    {
        size_t received = 0;
        while (received < size) {
            // The timeout applies to each wait, not the whole read, so a slowly trickling frame
            // can take longer than `timeoutMs`.
            if (!WaitReadable(mClient, timeoutMs))
                return false;
            const ssize_t n = recv(mClient, buffer + received, size - received, 0);
            if (n <= 0)
                return false;
            received += static_cast<size_t>(n);
        }
        return true;
    }

    int mListener = -1;
    int mClient = -1;
    int mPort = 0;
};

#endif
