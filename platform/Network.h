#ifndef TARNWICK_NETWORK_H
#define TARNWICK_NETWORK_H

#include "Leaf.h"

#include <string>
#include <utility>

// The connection settings that scripts may set: the server's name and port.
class Network : public zeitgeist::Leaf
{
public:
    void SetServer(std::string server) { mServer = std::move(server); }
    void SetPort(int port) { mPort = port; }

    const std::string& GetServer() const { return mServer; }
    int GetPort() const { return mPort; }

private:
    std::string mServer = "127.0.0.1";
    int mPort = 3100;
};

#endif
