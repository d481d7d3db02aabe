#ifndef TARNWICK_LINEVISIONINFO_H
#define TARNWICK_LINEVISIONINFO_H

#include <string>

#include "VisionSense.h"

// One field-line sighting: its two end points.
struct LineVisionInfo
{
    std::string name;
    VisionSense begin;
    VisionSense end;
    int spare = 0;
};

#endif
