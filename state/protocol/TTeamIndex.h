#ifndef TARNWICK_TTEAMINDEX_H
#define TARNWICK_TTEAMINDEX_H

// The own team's side of the field.
enum TTeamIndex : int
{
    TI_NONE = 0, // side not received yet
    TI_LEFT = 1,
    TI_RIGHT = 2
};

#endif
