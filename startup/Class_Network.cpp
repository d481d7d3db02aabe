/*
 * Registers the Network script class: each instance is a new Network that derives from
 * zeitgeist/Leaf. The commands setServer and setPort each take exactly one argument, a string and
 * an int. They pass it to the Network and return true, or return false and change nothing when the
 * count or type does not fit.
 */
#include "Class_Network.h"

#include "Network.h"

#include <string>

using zeitgeist::GCValue;
using zeitgeist::ParameterList;

namespace {

// True when in holds exactly one argument and it reads as a T.
template <typename T>
bool ReadOnlyArgument(const ParameterList& in, T& value)
{
    return in.GetSize() == 1 && in.GetValue(in.begin(), value);
}

GCValue setServer(Network* network, const ParameterList& in)
{
    std::string server;
    if (!ReadOnlyArgument(in, server))
        return GCValue(false);
    network->SetServer(server);
    return GCValue(true);
}

GCValue setPort(Network* network, const ParameterList& in)
{
    int port = 0;
    if (!ReadOnlyArgument(in, port))
        return GCValue(false);
    network->SetPort(port);
    return GCValue(true);
}

} // namespace

zeitgeist::Object* Class_Network::CreateInstance() const { return new Network; }

void Class_Network::DefineClass()
{
    mBaseClasses.push_back("zeitgeist/Leaf");
    BindCommand("setServer", setServer);
    BindCommand("setPort", setPort);
}
