#ifndef TARNWICK_VISIONSENSE_H
#define TARNWICK_VISIONSENSE_H

// One polar sighting: metres and degrees (theta horizontal, positive to the
// left; phi vertical, positive upward).
struct VisionSense
{
    float distance = 0;
    float theta = 0;
    float phi = 0;
    bool valid = false; // read from a complete "pol" of the current report
    float time = 0;
};

#endif
