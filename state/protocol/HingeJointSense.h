#ifndef TARNWICK_HINGEJOINTSENSE_H
#define TARNWICK_HINGEJOINTSENSE_H

// One hinge joint's perceived angle, in degrees as received.
struct HingeJointSense
{
    float angle = 0;
};

#endif
