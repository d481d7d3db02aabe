/*
 * Starts the agent: reads options, sleeps for the delay they set, connects (exit status 1 on
 * failure), sends the creation message, then runs until done.
 */
#include <chrono>
#include <thread>

#include "Agent.h"
#include "AgentConnection.h"
#include "CommandLine.h"

int main(int argc, char** argv)
{
    PrintGreeting();
    ReadOptions(argc, argv);
    std::this_thread::sleep_for(std::chrono::milliseconds(agent.GetDelayTime()));
    if (!agentConnection.ConnectToServer())
        return 1;
    agentConnection.PutMessage(agent.CreateAgent());
    agent.Run();
    agent.Done();
    return 0;
}
