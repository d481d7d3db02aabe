#ifndef TARNWICK_GYRSENSOR_H
#define TARNWICK_GYRSENSOR_H

// A three-component reading stamped with the server time it was stored at:
// the gyroscope rates, and each half of a foot-force reading.
struct GYRSensor
{
    float x = 0;
    float y = 0;
    float z = 0;
    float time = 0;
};

#endif
