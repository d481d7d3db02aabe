#ifndef TARNWICK_PLAYERVISIONINFO_H
#define TARNWICK_PLAYERVISIONINFO_H

#include <string>

#include "VisionSense.h"

// One player sighting with its five body parts.
struct PlayerVisionInfo
{
    std::string teamName;
    int unum = 0;
    float time = 0;
    VisionSense head;
    VisionSense rlowerarm;
    VisionSense llowerarm;
    VisionSense rfoot;
    VisionSense lfoot;
};

#endif
