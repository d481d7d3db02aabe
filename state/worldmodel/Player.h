#ifndef TARNWICK_PLAYER_H
#define TARNWICK_PLAYER_H

#include "Vector3.h"
#include "VisionSense.h"

#include <string>

// The world model's memory of one teammate or opponent; unum 0 marks a slot
// that was never filled.
struct Player
{
    std::string teamName;
    int unum = 0;
    VisionSense sense; // averaged body-part sighting, head yaw included
    Vector3 pos;       // field position in the agent's frame
    float distToBall = 0;
    float distToMe = 0;
    bool spare = false;
    float time = 0; // server time of the last update (opponents: of the sighting)
};

#endif
