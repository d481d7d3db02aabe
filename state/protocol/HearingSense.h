#ifndef TARNWICK_HEARINGSENSE_H
#define TARNWICK_HEARINGSENSE_H

#include <string>

// The last heard message; sender is "self" for the agent's own.
struct HearingSense
{
    float time = 0;
    std::string sender;
    std::string message;
};

#endif
