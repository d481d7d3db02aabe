// A drill on the real server, not a benchmark: one player that stands still
// until two seconds after the game has left BeforeKickOff (time for the
// monitor to place it), then walks with the pendulum engine (LIPMWalkTo)
// toward a field point. Run it through the match script like the agent, for example
//   match.sh --left build-release/bench/PendulumWalkDrill --left-count 1 --seconds 30 --kickoff Left
//            --monitor "(agent (unum 1)(team Left)(move -5 0 0.39 -90))"
// and read the walked distance and the falls from the summary. The target is
// x y from the environment variable PENDULUM_DRILL_TARGET (default "0 0").
#include <cstdlib>
#include <sstream>
#include <string>

#include "Agent.h"
#include "AgentConnection.h"
#include "CommandLine.h"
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
    while (agentConnection.GetMessage(message)) {
        messageParser.ParseMsg(message);
        wm.UpdateWorldModel();
        const std::string effectors
            = wm.GetCurrentGameMode() == PM_BEFORE_KICK_OFF ? readData.AllStop() : behavior.LIPMWalkTo(target);
        if (!agentConnection.PutMessage(effectors))
            break;
        agent.NoteSentMessage(effectors);
    }
    agent.Done();
    return 0;
}
