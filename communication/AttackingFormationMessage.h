#ifndef TARNWICK_ATTACKINGFORMATIONMESSAGE_H
#define TARNWICK_ATTACKINGFORMATIONMESSAGE_H

#include "SayMessage.h"

// The uniform numbers this agent's formation gave the six attacking roles.
class AttackingFormationMessage : public SayMessage
{
public:
    static std::size_t slength();

    char header() const override;
    std::size_t length() const override;
    bool toStr(std::string& msg) override;
};

#endif
