// The global objects of the agent, constructed in this order before main and
// destroyed in reverse order after it. Tests and benchmarks compile this file too.
#include "Agent.h"
#include "AgentConnection.h"
#include "Formation.h"
#include "LinearInvertedPendulum.h"
#include "Logger.h"
#include "MessageProcessing.h"
#include "ParseMessage.h"
#include "RerorodirBehavior.h"
#include "Say.h"
#include "Vector3.h"
#include "WorldModel.h"

namespace {
const Vector3 UnknownPosition(-1000, -1000, -1000);
}

RerorodirBehavior behavior;
AgentConnection agentConnection;
Agent agent;
ParseMessage messageParser;
WorldModel wm;
Logger myLogger("agentLog.log");
LinearInvertedPendulum mLIPM;
Formation mFormation;
Say say;

// Holds no state, so its place in the order does not matter.
MessageProcessing mp;
