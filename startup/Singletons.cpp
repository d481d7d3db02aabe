// The global objects of the agent, constructed in this order before main and
// destroyed in reverse order after it. Tests and benchmarks compile this file too.
#include "Agent.h"
#include "Logger.h"
#include "Vector3.h"

namespace {
const Vector3 UnknownPosition(-1000, -1000, -1000);
}

Agent agent;
Logger myLogger("agentLog.log");
