#ifndef TARNWICK_RERORODIRBEHAVIOR_H
#define TARNWICK_RERORODIRBEHAVIOR_H

#include <string>

// The agent's behaviour: once per cycle it decides what to do and returns the
// cycle's effector text.
class RerorodirBehavior
{
public:
    std::string Think();
};

extern RerorodirBehavior behavior;

#endif
