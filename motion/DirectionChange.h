#ifndef TARNWICK_DIRECTIONCHANGE_H
#define TARNWICK_DIRECTIONCHANGE_H

#include "WalkDirection.h"

// A gait's pending change of walking direction. A direction asked for that
// differs from the last one asked for starts a change; the gait slows down
// while it waits and switches once its stride has shrunk to almost nothing.
class DirectionChange
{
public:
    // Notes the direction asked for this cycle; true while a change waits.
    bool Request(WalkDirection direction)
    {
        if (direction != requested)
            pending = true;
        requested = direction;
        return pending;
    }
    // The gait has switched to the requested direction.
    void Done() { pending = false; }
    void Clear() { *this = DirectionChange(); }

private:
    WalkDirection requested = WD_FORWARD;
    bool pending = false;
};

#endif
