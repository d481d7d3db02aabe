#ifndef TARNWICK_OLDERACTIONFIXTURE_H
#define TARNWICK_OLDERACTIONFIXTURE_H

#include "BehaviorWorldFixture.h"

#include <map>

// The older role actions, past the first walk, whose initialisation would undo
// the request under test. Own number and joints come back through the base
// fixtures; the ball time stamps and the direct-localisation flag here.
class OlderActionFixture : public BehaviorWorldFixture
{
protected:
    void SetUp() override
    {
        BehaviorWorldFixture::SetUp();
        savedStamps = Access::TimeStampMap(wm);
        savedLocalised = Access::CanDoLocalizationDirectly(wm);
        messageParser.currentJointMap.clear();
        behaviour->NaoWalk();
    }

    void TearDown() override
    {
        Access::TimeStampMap(wm) = savedStamps;
        Access::CanDoLocalizationDirectly(wm) = savedLocalised;
        BehaviorWorldFixture::TearDown();
    }

private:
    bool savedLocalised = false;
    std::map<VisionObject, float> savedStamps;
};

#endif
