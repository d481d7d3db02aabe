#ifndef TARNWICK_VISIONOBJECT_H
#define TARNWICK_VISIONOBJECT_H

// Everything a vision report can name. Flag and goal-post names are the
// server's absolute ones; players are keyed by their uniform number.
enum VisionObject : int
{
    VO_F1L = 0,
    VO_F2L = 1,
    VO_F1R = 2,
    VO_F2R = 3,
    VO_G1L = 4,
    VO_G2L = 5,
    VO_G1R = 6,
    VO_G2R = 7,
    VO_BALL = 8,
    VO_TEAMMATE_1 = 9, // teammate n is VO_TEAMMATE_1 + n - 1
    VO_TEAMMATE_2,
    VO_TEAMMATE_3,
    VO_TEAMMATE_4,
    VO_TEAMMATE_5,
    VO_TEAMMATE_6,
    VO_TEAMMATE_7,
    VO_TEAMMATE_8,
    VO_TEAMMATE_9,
    VO_TEAMMATE_10,
    VO_TEAMMATE_11,
    VO_OPPONENT_1 = 20, // opponent n is VO_OPPONENT_1 + n - 1
    VO_OPPONENT_2,
    VO_OPPONENT_3,
    VO_OPPONENT_4,
    VO_OPPONENT_5,
    VO_OPPONENT_6,
    VO_OPPONENT_7,
    VO_OPPONENT_8,
    VO_OPPONENT_9,
    VO_OPPONENT_10,
    VO_OPPONENT_11
};

// How many objects a vision report can name, and the value that names none of them.
constexpr int kVisionObjectCount = VO_OPPONENT_11 + 1;
constexpr VisionObject kNoVisionObject = static_cast<VisionObject>(kVisionObjectCount);

#endif
