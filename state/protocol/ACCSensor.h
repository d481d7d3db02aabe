#ifndef TARNWICK_ACCSENSOR_H
#define TARNWICK_ACCSENSOR_H

// The accelerometer reading, stamped with the server time it was stored at.
struct ACCSensor
{
    float x = 0;
    float y = 0;
    float z = 0;
    float time = 0;
};

#endif
