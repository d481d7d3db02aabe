#ifndef TARNWICK_FUZZAGENTSETUP_H
#define TARNWICK_FUZZAGENTSETUP_H

#include "Agent.h"
#include "ParseMessage.h"

#include <iostream>
#include <sstream>

// Sends the console to a sink (the error lines would slow a run down a
// hundredfold) and readies the parser as the agent runtime does.
inline std::ostringstream& StartFuzzedAgent()
{
    static std::ostringstream sink;
    std::cout.rdbuf(sink.rdbuf());
    std::cerr.rdbuf(sink.rdbuf());
    agent.SetTeamName("Alpha");
    messageParser.ParseMessageInit();
    return sink;
}

#endif
