#ifndef FRPERCEPTOR_H
#define FRPERCEPTOR_H

#include "GYRSensor.h"

// One foot's force-resistance reading: point of force and force vector.
struct FRPerceptor
{
    GYRSensor c;
    GYRSensor f;
};

#endif
