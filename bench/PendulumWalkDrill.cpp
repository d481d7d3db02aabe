// A drill on the real server, not a benchmark: one player that stands still
// until two seconds after the game has left BeforeKickOff (time for the
// monitor to place it), then walks with the pendulum engine (LIPMWalkTo)
// toward a field point. Start it like the agent (--host=, --Unum=1, --team=, with
// nao.xml in its working folder) as the only player of a server, kick off for its
// team, and place it with the monitor command
//   (agent (unum 1)(team Left)(move -5 0 0.39 -90))
// then read the walked distance and the falls from the server's ground truth; once a second
// the player's belief (position, heading, turn) goes to its stderr. The target is
// x y from the environment variable PENDULUM_DRILL_TARGET (default "0 0").
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "Agent.h"
#include "AgentConnection.h"
#include "CommandLine.h"
#include "Formation.h"
#include "ParseMessage.h"
#include "ReadData.h"
#include "RerorodirBehavior.h"
#include "Vector3.h"
#include "WorldModel.h"

namespace {

Vector3 DrillTarget()
{
    double x = 0;
    double y = 0;
    if (const char* text = std::getenv("PENDULUM_DRILL_TARGET"))
        std::istringstream(text) >> x >> y;
    return Vector3(x, y, 0);
}

} // namespace

int main(int argc, char** argv)
{
    ReadOptions(argc, argv);
    if (!agentConnection.ConnectToServer())
        return 1;
    agentConnection.PutMessage(agent.CreateAgent());
    messageParser.ParseMessageInit();
    std::string message;
    if (!agentConnection.GetMessage(message) || !agentConnection.PutMessage(agent.CreateInitMessage()))
        return 1;
    const Vector3 target = DrillTarget();
    const int settleCycles = 100;
    int cyclesInPlay = 0;
    while (agentConnection.GetMessage(message)) {
        // The agent's own cycle, with the pendulum walk in place of Think.
        messageParser.ParseMsg(message);
        agent.NoteUniformNumber(messageParser.GetMyNumber());
        wm.UpdateWorldModel();
        mFormation.UpdateFormation();
        if (wm.GetCurrentGameMode() != PM_BEFORE_KICK_OFF)
            ++cyclesInPlay;
        const std::string effectors = cyclesInPlay <= settleCycles ? readData.AllStop() : behavior.LIPMWalkTo(target);
        if (cyclesInPlay % 25 == 1)
            std::cerr << "cycle " << cyclesInPlay << " believed at " << wm.GetMyCoordinate() << " heading "
                      << wm.GetMyAngleToXAxis() << " turn " << behavior.turnAngle << " request "
                      << behavior.turnDirection << std::endl;
        if (!agentConnection.PutMessage(effectors))
            break;
        agent.NoteSentMessage(effectors);
    }
    agent.Done();
    return 0;
}
