#ifndef TARNWICK_WORLDOBJECT_H
#define TARNWICK_WORLDOBJECT_H

#include "Vector3.h"
#include "VisionObject.h"
#include "VisionSense.h"

// The world model's record of one object the vision perceptor can report.
struct WorldObject
{
    VisionObject id = VO_F1L;
    VisionSense sense;    // the sighting in the torso frame
    Vector3 globalPos;    // field position
    bool visible = false; // in this cycle's vision frame
    float time = 0;       // server time of the last sighting
};

#endif
