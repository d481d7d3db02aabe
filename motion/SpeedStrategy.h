#ifndef TARNWICK_SPEEDSTRATEGY_H
#define TARNWICK_SPEEDSTRATEGY_H

// Step-length policy; each gait applies it once per step.
enum SpeedStrategy : int
{
    SS_NONE = 0,          // stride unchanged
    SS_SPEED_UP = 1,      // grow to the full stride
    SS_SLOW_DOWN = 2,     // shrink to stepping in place
    SS_BRAKE = 3,         // shrink faster
    SS_KEEP = 4,          // keep the stride
    SS_CRUISE_SLOW = 5,   // a reduced stride
    SS_CRUISE_MEDIUM = 6, // a moderately reduced stride
    SS_GOALIE_ADVANCE = 7 // treated like SS_KEEP
};

#endif
