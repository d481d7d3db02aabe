#ifndef TARNWICK_READDATA_H
#define TARNWICK_READDATA_H

#include "Angle.h"

#include <string>

class Vector3;

// Drives the 22 hinge joints toward a key frame by speed commands, reading
// the perceived angles from the parser. Each operation returns the cycle's
// joint commands joined without separators, in an order fixed per operation.
class ReadData
{
public:
    ReadData();

    // Proportional drive: each joint's speed is its remaining error times the
    // gain, in degrees per second.
    std::string ReadDataA(Angle frame, float gain);
    std::string ReadDataA(Angle frame);
    // As above, but the hip pitch, knee and ankle pitch of each leg come from
    // a foot point (x forward, z below the hip, metres) and the head yaw is
    // steered to `headYaw` with a fixed gain.
    std::string ReadDataA(Angle frame, float gain, float rightX, float rightZ, float leftX, float leftZ, float headYaw);

    // Counted drive of the 20 joints below the head: each segment spreads the
    // way from the angles perceived at its first call evenly over `cycles`.
    std::string ReadData_Count(Angle frame, int cycles);

    std::string AllStop();
    std::string AllStopWithTurnHead(float headYaw, float headPitch);

    // One-cycle moves, clamped to 7 degrees per cycle.
    std::string ReadDataMax(Angle frame);
    std::string AdjustByMaxSpeed(Angle frame);
    void AdjustParameter(float& value);

    // Dead band: magnitudes below 0.0001 become 0.
    float approximate(float value);
    Vector3 approximate(Vector3 value);

    // Set by a skill that starts a key-frame sequence: the next
    // ReadData_Count call starts a new segment.
    bool newSegment;

private:
    void StoreDeltas(const Angle& frame);

    int segmentTick;
    // Target minus perceived angle per joint, in the order he1, he2, lae1-4,
    // rae1-4, lle1-6, rle1-6.
    float segmentDelta[22];
};

extern ReadData readData;

#endif
