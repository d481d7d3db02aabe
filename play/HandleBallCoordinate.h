#ifndef TARNWICK_HANDLEBALLCOORDINATE_H
#define TARNWICK_HANDLEBALLCOORDINATE_H

#include <map>

#include "HingeJointSense.h"
#include "JointID.h"
#include "Vector3.h"

// The point beside the ball that the dribble walks to, so that the ball meets
// one foot and rolls on in the walking direction. The side of the ball is kept
// with a hysteresis so that it does not flicker from cycle to cycle.
//
// The class also holds the one-cycle joint drive with latency compensation;
// its operations and state have their own block below.
//
// All geometry works in the field plane of the agent's frame in single
// precision; z of the inputs is kept where a point is only moved.
class HandleBallCoordinate
{
public:
    using JointMap = std::map<JointID, HingeJointSense>;

    HandleBallCoordinate() = default;

    // ---- Ball approach point ---------------------------------------------

    // The approach point: a moved by d to the side of the line a-b chosen by
    // the hysteresis; with perpendicular set, the meeting point of the moved
    // line with the perpendicular bisector of the agent and the moved a.
    Vector3 FinallyPos(Vector3 a, Vector3 b, float d, bool perpendicular);

    // The body turn in degrees (-180..180, positive to the left) that faces p.
    float NeedturnTheta(Vector3 p) const;

    // Move a and b by d across the line a-b, to the side of smaller y (right)
    // or larger y (left). Two equal points give no line and stay where they are.
    static void KickGoalRight(Vector3& a, Vector3& b, float d);
    static void KickGoalLeft(Vector3& a, Vector3& b, float d);

    // Where the perpendicular bisector of the agent and p1 meets the line
    // p1-p2; p1 itself when the two lines do not meet in one point.
    Vector3 PerpendicularPos(Vector3 p1, Vector3 p2) const;

    // ---- One-cycle joint drive ---------------------------------------------
    // (its operations join here)

private:
    // The side of the last approach point; at most one is set.
    bool rightSide = false;
    bool leftSide = false;

    // State of the one-cycle joint drive.
    int sentCounter = 0;
    JointMap sentHistory[3];
    int receivedCounter = 0;
    JointMap receivedHistory[3];
    JointMap compensation;
    JointMap sentNow;
    JointMap receivedNow;
    float lastTime = 0;
    bool spare = false;
    bool resetPending = true;
    bool compensationHold = false;
    int holdCounter = 0;
    float commandDelta[22] = {};
};

extern HandleBallCoordinate handleBall;

#endif
