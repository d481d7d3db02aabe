#ifndef TARNWICK_PLAYERSAYINFO_H
#define TARNWICK_PLAYERSAYINFO_H

#include "Role.h"
#include "Vector3.h"

// One teammate report of the world model's own text codec.
struct PlayerSayInfo
{
    // A report whose fields were never filled carries no role and is far too
    // old to count as fresh.
    static constexpr float neverSaidTime = -1.0e6f;

    Role role = ROLE_NULL;      // 100 marks an invalid report
    float time = neverSaidTime; // game time of the report
    float angle = 0;            // bearing of the teammate, degrees
    int unum = 0;
    bool fallDown = false;
    bool logicFlagA = false;
    int logicDigitA = 0;
    int logicDigitB = 0;
    bool logicFlagB = false;
    float distToBall = 0;
    Vector3 pos;     // the sender's own position
    Vector3 ballPos; // the ball position the sender reports
};

#endif
