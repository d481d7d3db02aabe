#ifndef TARNWICK_OLDERACTIONFIXTURE_H
#define TARNWICK_OLDERACTIONFIXTURE_H

#include "BehaviorWorldFixture.h"

#include <map>

// The older role actions, past the first walk, whose initialisation would undo
// the request under test.
class OlderActionFixture : public BehaviorWorldFixture
{
protected:
    void SetUp() override
    {
        BehaviorWorldFixture::SetUp();
        messageParser.currentJointMap.clear();
        behaviour->NaoWalk();
    }
};

#endif
