#ifndef TARNWICK_ROLE_H
#define TARNWICK_ROLE_H

// Player roles. 6 to 16 are the formation roles, 17 means no role this cycle;
// 0 to 5 belong to the older ball-centred role scheme.
enum Role : int
{
    ROLE_VANGUARD = 0,
    ROLE_VICE_VANGUARD_1 = 1,
    ROLE_VICE_VANGUARD_2 = 2,
    ROLE_VICE_VANGUARD_3 = 3,
    ROLE_CENTRE_FORWARD = 4,
    ROLE_LINEBACKER = 5,
    ROLE_GOALIE = 6,
    ROLE_ATTACKER = 7,
    ROLE_LEFT_ATTACKER = 8,
    ROLE_RIGHT_ATTACKER = 9,
    ROLE_OFFENSIVE_MIDFIELDER = 10,
    ROLE_LEFT_SIDE_MIDFIELDER = 11,
    ROLE_RIGHT_SIDE_MIDFIELDER = 12,
    ROLE_CENTRE_DEFENDER = 13,
    ROLE_LEFT_DEFENDER = 14,
    ROLE_RIGHT_DEFENDER = 15,
    ROLE_DEFENSIVE_MIDFIELDER = 16,
    ROLE_NULL = 17
};

#endif
