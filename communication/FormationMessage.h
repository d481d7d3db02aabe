#ifndef TARNWICK_FORMATIONMESSAGE_H
#define TARNWICK_FORMATIONMESSAGE_H

#include "SayMessage.h"

// The roles of teammates 2..11, one character each. No frame carries it.
class FormationMessage : public SayMessage
{
public:
    static std::size_t slength();

    char header() const override;
    std::size_t length() const override;
    bool toStr(std::string& msg) override;
};

#endif
