#ifndef TARNWICK_TPLAYMODE_H
#define TARNWICK_TPLAYMODE_H

// The play mode as seen by the own team: each pair of side-dependent server
// modes becomes our mode and the opponent's mode.
enum TPlayMode : int
{
    PM_BEFORE_KICK_OFF = 0,
    PM_KICK_OFF_OUR = 1,
    PM_KICK_OFF_OPP = 2,
    PM_PLAY_ON = 3,
    PM_KICK_IN_OUR = 4,
    PM_KICK_IN_OPP = 5,
    PM_CORNER_KICK_OUR = 6,
    PM_CORNER_KICK_OPP = 7,
    PM_GOAL_KICK_OUR = 8,
    PM_GOAL_KICK_OPP = 9,
    PM_UNUSED_10 = 10, // no server name leads here
    PM_UNUSED_11 = 11, // no server name leads here
    PM_GAME_OVER = 12,
    PM_GOAL_OUR = 13,
    PM_GOAL_OPP = 14,
    PM_FREE_KICK_OUR = 15,
    PM_FREE_KICK_OPP = 16,
    PM_NONE = 17 // no play mode received yet
};

#endif
