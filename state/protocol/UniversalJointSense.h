#ifndef TARNWICK_UNIVERSALJOINTSENSE_H
#define TARNWICK_UNIVERSALJOINTSENSE_H

// One universal joint's two angles, in degrees as received.
struct UniversalJointSense
{
    float angle1 = 0;
    float angle2 = 0;
};

#endif
