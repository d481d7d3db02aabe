#ifndef TURNDIRECTION_H
#define TURNDIRECTION_H

enum TurnDirection : int
{
    TD_LEFT = 0,  // counter-clockwise, positive turn angle
    TD_RIGHT = 1, // negative turn angle
    TD_NONE = 2
};

#endif
