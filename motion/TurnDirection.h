#ifndef TARNWICK_TURNDIRECTION_H
#define TARNWICK_TURNDIRECTION_H

enum TurnDirection : int
{
    TD_LEFT = 0,  // counter-clockwise, positive turn angle
    TD_RIGHT = 1, // negative turn angle
    TD_NONE = 2
};

#endif
