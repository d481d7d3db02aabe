#ifndef TARNWICK_FRPERCEPTOR_H
#define TARNWICK_FRPERCEPTOR_H

#include "GYRSensor.h"

// One foot's force-resistance reading: point of force and force vector.
struct FRPerceptor
{
    GYRSensor c;
    GYRSensor f;
};

#endif
