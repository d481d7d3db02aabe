#ifndef TARNWICK_HANDLEBALLCOORDINATE_H
#define TARNWICK_HANDLEBALLCOORDINATE_H

#include <map>
#include <string>

#include "Angle.h"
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
    // (HandleBallCoordinateJointDrive.cpp)

    // The 22 speed commands that move every hinge joint from its previous pose
    // to its target (degrees) within one cycle, less the lag the robot showed
    // two calls ago. The previous pose is the target of the previous call, or
    // the perceived pose after a reset. Head pitch and arm joints 2 and 3 come
    // from the key frame; with useIK the hip pitch, knee and ankle pitch of each
    // leg come from its foot point (forward distance, height below the hip, m),
    // otherwise from the six pitch arguments (knees given positive).
    std::string ReadDataD(Angle frame, float rightFootForward, float rightFootHeight, float leftFootForward,
                          float leftFootHeight, float rightHipYaw, float leftHipYaw, float rightHipRoll,
                          float leftHipRoll, float rightHipPitch, float leftHipPitch, float rightKnee, float leftKnee,
                          float rightAnklePitch, float leftAnklePitch, float rightAnkleRoll, float leftAnkleRoll,
                          float headYaw, float unused, float rightShoulder, float rightElbow, float leftShoulder,
                          float leftElbow, bool reset, bool useIK);

    // Hip pitch, knee and ankle pitch (degrees) that put the foot of a leg
    // with a 0.14 m thigh and a 0.11 m shank at the point `forward` of the hip
    // and `height` below it. A point out of reach, at the hip or not a number
    // is first moved onto the nearest reachable one, so the angles are finite.
    struct LegPitch
    {
        double hip = 0;
        double knee = 0;
        double ankle = 0;
    };
    static LegPitch SolveLeg(double forward, double height);

    // Keep the last three of every five calls' sent targets and perceived
    // angles; the fifth call of a period empties them.
    void Record_Sended_JointSense();
    void Record_Received_JointSense();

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
