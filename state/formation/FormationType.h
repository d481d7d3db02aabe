/*
 * Numbers the situations a formation is laid out for: field edges, kick-offs, goal kicks and
 * corners split by side, near our end line, and FT_NONE last.
 */
#ifndef TARNWICK_FORMATIONTYPE_H
#define TARNWICK_FORMATIONTYPE_H

// The situation the team formation is laid out for.
enum FormationType : int
{
    FT_NORMAL = 0,
    FT_LEFT_FIELD_EDGE = 1,
    FT_RIGHT_FIELD_EDGE = 2,
    FT_GOAL_KICK_OPP = 3,
    FT_GOAL_KICK_OUR = 4,
    FT_CORNER_KICK_UP_OPP = 5,
    FT_CORNER_KICK_DOWN_OPP = 6,
    FT_CORNER_KICK_UP_OUR = 7,
    FT_CORNER_KICK_DOWN_OUR = 8,
    FT_BEFORE_KICK_OFF = 9,
    FT_KICK_OFF_OUR = 10,
    FT_KICK_OFF_OPP = 11,
    FT_NEAR_OUR_ENDLINE = 12,
    FT_NONE = 13
};

#endif
