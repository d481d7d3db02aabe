// The match loop. It drives the global objects of the agent, so it is built
// into the programs that define them, not into the platform library.
#include "Agent.h"
#include "AgentConnection.h"
#include "Formation.h"
#include "ParseMessage.h"
#include "RerorodirBehavior.h"
#include "WorldModel.h"

void Agent::Run()
{
    messageParser.ParseMessageInit();
    std::string message;
    // The server's first message answers the scene; the init follows it as a
    // message of its own.
    if (!agentConnection.GetMessage(message) || !agentConnection.PutMessage(CreateInitMessage()))
        return;
    while (agentConnection.GetMessage(message)) {
        const std::string effectors = RunCycle(message);
        if (!agentConnection.PutMessage(effectors))
            return;
        NoteSentMessage(effectors);
    }
}

std::string Agent::RunCycle(const std::string& message)
{
    messageParser.ParseMsg(message);
    NoteUniformNumber(messageParser.GetMyNumber());
    wm.UpdateWorldModel();
    mFormation.UpdateFormation();
    return behavior.Think();
}

void Agent::Done() { agentConnection.Disconnect(); }
