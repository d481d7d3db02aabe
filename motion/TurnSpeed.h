#ifndef TURNSPEED_H
#define TURNSPEED_H

enum TurnSpeed : int
{
    TS_SLOW = 0,
    TS_NORMAL = 1
};

#endif
