#ifndef TARNWICK_DECISIONMOTION_H
#define TARNWICK_DECISIONMOTION_H

// What the behaviour does this cycle (0 to 8) and, in `passMotion`, which kick a
// prepared kick plays (9 to 14). The two ranges are never mixed in one member.
enum DecisionMotion : int
{
    DM_IDLE = 0,
    DM_HANDLE_BALL = 1,
    DM_STAND_UP = 2,
    DM_SHOOT = 3,
    DM_UNUSED_4 = 4,
    DM_ROLE_ACTION = 5,
    DM_FALLING = 6,
    DM_UNUSED_7 = 7,
    DM_KICK = 8,
    DM_PASS_LEFT_BY_LEFT_FOOT = 9,
    DM_PASS_LEFT_BY_RIGHT_FOOT = 10,
    DM_PASS_RIGHT_BY_RIGHT_FOOT = 11,
    DM_PASS_RIGHT_BY_LEFT_FOOT = 12,
    DM_PASS_FRONT_BY_LEFT_FOOT = 13,
    DM_PASS_FRONT_BY_RIGHT_FOOT = 14
};

#endif
