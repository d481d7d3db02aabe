/*
 * Turn-rate choice, slow or normal, passed to the gait's turning calculation.
 */
#ifndef TARNWICK_TURNSPEED_H
#define TARNWICK_TURNSPEED_H

enum TurnSpeed : int
{
    TS_SLOW = 0,
    TS_NORMAL = 1
};

#endif
