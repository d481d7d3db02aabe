#ifndef TARNWICK_WALKDIRECTION_H
#define TARNWICK_WALKDIRECTION_H

// Walking direction asked of the gaits. A change takes effect only once the
// stride has shrunk to almost nothing.
enum WalkDirection : int
{
    WD_FORWARD = 0,
    WD_BACKWARD = 1
};

#endif
