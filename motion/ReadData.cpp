/*
 * Turns a key frame of target joint angles into one cycle's text of joint speed commands. Each
 * operation reads the perceived angles from the parser's joint map and takes each joint's error as
 * target minus perceived. It turns that error into a speed and builds each command with the
 * MessageProcessing builder that kChannels lists for the joint, appending the commands in the
 * operation's fixed order. ReadData_Count keeps state across calls: segmentDelta holds the error
 * captured at a segment's start and segmentTick counts the segment's calls, so its speeds stay
 * constant for the whole segment. StoreDeltas in ReadDataMax and AdjustByMaxSpeed overwrites the
 * same deltas.
 */
#include "ReadData.h"
#include "Constants.h"

#include "JointID.h"
#include "MessageProcessing.h"
#include "ParseMessage.h"
#include "TwoLinkLeg.h"
#include "Vector3.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace {

const int kJointCount = 22;
// Rounded to the nearest whole count; a 0.02 s cycle would give 1/0.02 + 0.5 = 50.5, truncated to
// 50.
const int kCyclesPerSecond = static_cast<int>(1 / kCycleSeconds + 0.5);
// The one-cycle moves cover at most this many degrees per cycle.
const float kMaxDegreesPerCycle = 7;
// Fixed gain for steering the head, used in place of the caller's gain.
const float kHeadGain = 25;
// The head joints lead kStopOrder; the counted drive leaves them out.
const int kHeadJoints = 2;

using JointAngles = std::array<float, kJointCount>;
using CommandBuilder = std::string (MessageProcessing::*)(float);

// How a joint appears in a key frame and in the effector text.
struct JointChannel
{
    // Selects the joint's slot in an Angle frame; Target reads that slot's angle field.
    AngleSlot Angle::*slot;
    // The radians builder is given radians per second here, and the degrees builder a degree error
    // times a gain.
    CommandBuilder radians;
    CommandBuilder degrees;
};

// Indexed by JointID.
const JointChannel kChannels[kJointCount] = {
    {&Angle::he1, &MessageProcessing::HJHead_1Rad, &MessageProcessing::HJHead_1Deg},
    {&Angle::he2, &MessageProcessing::HJHead_2Rad, &MessageProcessing::HJHead_2Deg},
    {&Angle::lle1, &MessageProcessing::HJLleg_1Rad, &MessageProcessing::HJLleg_1Deg},
    {&Angle::rle1, &MessageProcessing::HJRleg_1Rad, &MessageProcessing::HJRleg_1Deg},
    {&Angle::lle2, &MessageProcessing::HJLleg_2Rad, &MessageProcessing::HJLleg_2Deg},
    {&Angle::rle2, &MessageProcessing::HJRleg_2Rad, &MessageProcessing::HJRleg_2Deg},
    {&Angle::lle3, &MessageProcessing::HJLleg_3Rad, &MessageProcessing::HJLleg_3Deg},
    {&Angle::rle3, &MessageProcessing::HJRleg_3Rad, &MessageProcessing::HJRleg_3Deg},
    {&Angle::lle4, &MessageProcessing::HJLleg_4Rad, &MessageProcessing::HJLleg_4Deg},
    {&Angle::rle4, &MessageProcessing::HJRleg_4Rad, &MessageProcessing::HJRleg_4Deg},
    {&Angle::lle5, &MessageProcessing::HJLleg_5Rad, &MessageProcessing::HJLleg_5Deg},
    {&Angle::rle5, &MessageProcessing::HJRleg_5Rad, &MessageProcessing::HJRleg_5Deg},
    {&Angle::lle6, &MessageProcessing::HJLleg_6Rad, &MessageProcessing::HJLleg_6Deg},
    {&Angle::rle6, &MessageProcessing::HJRleg_6Rad, &MessageProcessing::HJRleg_6Deg},
    {&Angle::lae1, &MessageProcessing::HJLarm_1Rad, &MessageProcessing::HJLarm_1Deg},
    {&Angle::rae1, &MessageProcessing::HJRarm_1Rad, &MessageProcessing::HJRarm_1Deg},
    {&Angle::lae2, &MessageProcessing::HJLarm_2Rad, &MessageProcessing::HJLarm_2Deg},
    {&Angle::rae2, &MessageProcessing::HJRarm_2Rad, &MessageProcessing::HJRarm_2Deg},
    {&Angle::lae3, &MessageProcessing::HJLarm_3Rad, &MessageProcessing::HJLarm_3Deg},
    {&Angle::rae3, &MessageProcessing::HJRarm_3Rad, &MessageProcessing::HJRarm_3Deg},
    {&Angle::lae4, &MessageProcessing::HJLarm_4Rad, &MessageProcessing::HJLarm_4Deg},
    {&Angle::rae4, &MessageProcessing::HJRarm_4Rad, &MessageProcessing::HJRarm_4Deg},
};

// Text orders of the joint commands, one per operation.
const JointID kProportionalOrder[] = {
    JID_HEAD_1, JID_LARM_1, JID_LARM_2, JID_LARM_3, JID_LARM_4, JID_LLEG_1, JID_LLEG_2, JID_LLEG_3,
    JID_LLEG_4, JID_LLEG_5, JID_LLEG_6, JID_HEAD_2, JID_RARM_1, JID_RARM_2, JID_RARM_3, JID_RARM_4,
    JID_RLEG_1, JID_RLEG_2, JID_RLEG_3, JID_RLEG_4, JID_RLEG_5, JID_RLEG_6,
};
const JointID kFootFormOrder[] = {
    JID_HEAD_1, JID_HEAD_2, JID_LARM_1, JID_LARM_2, JID_LARM_3, JID_LARM_4, JID_LLEG_1, JID_LLEG_2,
    JID_LLEG_3, JID_LLEG_4, JID_LLEG_5, JID_LLEG_6, JID_RARM_1, JID_RARM_2, JID_RARM_3, JID_RARM_4,
    JID_RLEG_1, JID_RLEG_2, JID_RLEG_3, JID_RLEG_4, JID_RLEG_5, JID_RLEG_6,
};
// The head, then left and right alternating.
const JointID kStopOrder[] = {
    JID_HEAD_1, JID_HEAD_2, JID_LARM_1, JID_RARM_1, JID_LARM_2, JID_RARM_2, JID_LARM_3, JID_RARM_3,
    JID_LARM_4, JID_RARM_4, JID_LLEG_1, JID_RLEG_1, JID_LLEG_2, JID_RLEG_2, JID_LLEG_3, JID_RLEG_3,
    JID_LLEG_4, JID_RLEG_4, JID_LLEG_5, JID_RLEG_5, JID_LLEG_6, JID_RLEG_6,
};
// Leaves out leg joints 3 to 5; ReadDataMax appends those through kLegPitchOrder, and
// AdjustByMaxSpeed never sends them.
const JointID kMaxSpeedOrder[] = {
    JID_HEAD_1, JID_HEAD_2, JID_LARM_1, JID_RARM_1, JID_LARM_2, JID_RARM_2, JID_LARM_3, JID_RARM_3,
    JID_LARM_4, JID_RARM_4, JID_LLEG_1, JID_RLEG_1, JID_LLEG_2, JID_RLEG_2, JID_LLEG_6, JID_RLEG_6,
};
const JointID kLegPitchOrder[] = {JID_LLEG_3, JID_LLEG_4, JID_LLEG_5, JID_RLEG_3, JID_RLEG_4, JID_RLEG_5};

// Order of segmentDelta.
const JointID kDeltaOrder[kJointCount] = {
    JID_HEAD_1, JID_HEAD_2, JID_LARM_1, JID_LARM_2, JID_LARM_3, JID_LARM_4, JID_RARM_1, JID_RARM_2,
    JID_RARM_3, JID_RARM_4, JID_LLEG_1, JID_LLEG_2, JID_LLEG_3, JID_LLEG_4, JID_LLEG_5, JID_LLEG_6,
    JID_RLEG_1, JID_RLEG_2, JID_RLEG_3, JID_RLEG_4, JID_RLEG_5, JID_RLEG_6,
};

// Position of a joint in kDeltaOrder, found by linear search, used to index segmentDelta.
int DeltaIndex(JointID joint)
{
    return static_cast<int>(std::find(std::begin(kDeltaOrder), std::end(kDeltaOrder), joint) - kDeltaOrder);
}

// kChannels must stay in JointID order, because this function and AppendCommands index it by the
// ID's value.
float Target(const Angle& frame, JointID joint) { return (frame.*kChannels[joint].slot).angle; }

// A joint never received counts as 0 degrees.
JointAngles PerceivedAngles()
{
    // Zero-filled, so joints the parser never reported read as 0.
    JointAngles angles{};
    // Keys outside 0 to 21 are skipped so they cannot index past the array.
    for (const auto& entry : messageParser.currentJointMap)
        if (entry.first >= 0 && entry.first < kJointCount)
            angles[entry.first] = entry.second.angle;
    return angles;
}

// Radians per second that cover `degrees` in one cycle.
float OneCycleSpeed(float degrees) { return static_cast<float>(degrees * kPi * kCyclesPerSecond / 180); }

// Joins the commands of the joints from `first` to `last`, each built by
// `form` from the speed that `speedOf` gives the joint.
template <typename SpeedOf>
void AppendCommands(std::string& text, const JointID* first, const JointID* last, CommandBuilder JointChannel::*form,
                    SpeedOf speedOf)
{
    // Calls the chosen builder on the global mp object, and appends each command directly after
    // the previous one with no separator.
    for (const JointID* joint = first; joint != last; ++joint)
        text += (mp.*(kChannels[*joint].*form))(speedOf(*joint));
}

template <size_t N, typename SpeedOf>
std::string Commands(const JointID (&order)[N], CommandBuilder JointChannel::*form, SpeedOf speedOf)
{
    std::string text;
    // A capacity hint of 16 characters per command; longer commands only make the string grow.
    text.reserve(N * 16);
    AppendCommands(text, std::begin(order), std::end(order), form, speedOf);
    return text;
}

// Hip pitch, knee and ankle pitch targets of one leg, in degrees.
struct LegPitch
{
    float hip;
    float knee;
    float ankle;
};

// The leg as a 0.14 m thigh and a 0.11 m shank; a foot point out of reach is
// moved onto the nearest reachable one, so the angles are always finite.
LegPitch LegPitchForFoot(float footX, float footZ)
{
    // Built once on first use and shared by every later call.
    static const TwoLinkLeg leg(0.14, 0.11);
    double reachableX = footX;
    double reachableZ = footZ;
    // Clamping first keeps the quadratic in ShankSine solvable; a foot 0.3 m straight below
    // becomes 0.25 m.
    leg.ClampToReach(reachableX, reachableZ);
    const float x = static_cast<float>(reachableX);
    const float z = static_cast<float>(reachableZ);
    const float xSquared = x * x;
    const float zSquared = z * z;
    const double shankSine = leg.ShankSine(x, xSquared, zSquared);
    // Example: a foot 0.25 m straight below (x 0, z 0.25) gives shank sine 0 and thigh sine 0.
    const float shank = mp.Rad2Deg(static_cast<float>(std::asin(shankSine)));
    const float thigh = mp.Rad2Deg(static_cast<float>(std::asin(leg.ThighSine(x, shankSine))));
    // For the straight leg above, hip, knee and ankle are all 0; a thigh of 20 and a shank of 15
    // would give knee -35 and ankle 15.
    return {thigh, -(thigh + shank), shank};
}

} // namespace

// segmentDelta starts zeroed and newSegment false, so ReadData_Count called before any segment
// starts sends zero speeds.
ReadData::ReadData() : newSegment(false), segmentTick(0), segmentDelta{} { }

std::string ReadData::ReadDataA(Angle frame, float gain)
{
    const JointAngles perceived = PerceivedAngles();
    // Example: target 30, perceived 25 and gain 2 give a speed of 10; errors under 0.0001 give 0.
    return Commands(kProportionalOrder, &JointChannel::degrees,
                    [&](JointID joint) { return approximate(Target(frame, joint) - perceived[joint]) * gain; });
}

// Default gain of 2.
std::string ReadData::ReadDataA(Angle frame) { return ReadDataA(frame, 2); }

std::string ReadData::ReadDataA(Angle frame, float gain, float rightX, float rightZ, float leftX, float leftZ,
                                float headYaw)
{
    const JointAngles perceived = PerceivedAngles();
    JointAngles target;
    // Starts from the frame's targets for all joints, then replaces the six leg pitch targets with
    // the angles solved from the foot points.
    for (int joint = 0; joint < kJointCount; ++joint)
        target[joint] = Target(frame, static_cast<JointID>(joint));
    const LegPitch right = LegPitchForFoot(rightX, rightZ);
    const LegPitch left = LegPitchForFoot(leftX, leftZ);
    target[JID_RLEG_3] = right.hip;
    target[JID_RLEG_4] = right.knee;
    target[JID_RLEG_5] = right.ankle;
    target[JID_LLEG_3] = left.hip;
    target[JID_LLEG_4] = left.knee;
    target[JID_LLEG_5] = left.ankle;
    // Head yaw ignores both the frame and the caller's gain; head pitch still follows the frame
    // with `gain`.
    return Commands(kFootFormOrder, &JointChannel::degrees, [&](JointID joint) {
        if (joint == JID_HEAD_1)
            return kHeadGain * approximate(headYaw - perceived[joint]);
        return approximate(target[joint] - perceived[joint]) * gain;
    });
}

std::string ReadData::ReadData_Count(Angle frame, int cycles)
{
    // A segment lasts at least one cycle.
    const int segmentCycles = std::max(cycles, 1);
    // The first call after newSegment captures the remaining error once; later calls in the
    // segment reuse it, so the speed per cycle stays constant.
    if (newSegment) {
        segmentTick = 0;
        StoreDeltas(frame);
        newSegment = false;
    }
    ++segmentTick;
    // After the last cycle the flag is raised so that the next call captures a fresh error; with
    // cycles 4 it is set on the fourth call.
    if (segmentTick == segmentCycles)
        newSegment = true;
    std::string text;
    text.reserve(std::size(kStopOrder) * 16);
    // The head is left to whatever else commands it.
    AppendCommands(text, std::begin(kStopOrder) + kHeadJoints, std::end(kStopOrder), &JointChannel::radians,
                   [&](JointID joint) {
                       // Example: a 20 degree error over 4 cycles gives 5 degrees per cycle, sent
                       // as OneCycleSpeed(5) = 5·π·cycles per second/180 rad/s.
                       const float perCycle = segmentDelta[DeltaIndex(joint)] / segmentCycles;
                       return OneCycleSpeed(perCycle);
                   });
    return text;
}

std::string ReadData::AllStop()
{
    // Zero speed for all 22 joints: head first, then left and right alternating.
    return Commands(kStopOrder, &JointChannel::radians, [](JointID) { return 0.0f; });
}

std::string ReadData::AllStopWithTurnHead(float headYaw, float headPitch)
{
    const JointAngles perceived = PerceivedAngles();
    std::string text;
    // The head is steered by gain 25 toward the given yaw and pitch, while every other joint gets
    // zero speed.
    text += mp.HJHead_1Deg(kHeadGain * approximate(headYaw - perceived[JID_HEAD_1]));
    text += mp.HJHead_2Deg(kHeadGain * approximate(headPitch - perceived[JID_HEAD_2]));
    AppendCommands(text, std::begin(kStopOrder) + kHeadJoints, std::end(kStopOrder), &JointChannel::radians,
                   [](JointID) { return 0.0f; });
    return text;
}

void ReadData::StoreDeltas(const Angle& frame)
{
    const JointAngles perceived = PerceivedAngles();
    // Stored by position in kDeltaOrder, not by JointID value; readers go through DeltaIndex.
    for (int i = 0; i < kJointCount; ++i)
        segmentDelta[i] = Target(frame, kDeltaOrder[i]) - perceived[kDeltaOrder[i]];
}

std::string ReadData::ReadDataMax(Angle frame)
{
    // Overwrites the deltas that a running ReadData_Count segment is using.
    StoreDeltas(frame);
    // These 16 joints get the whole error as a one-cycle speed, without the 7 degree clamp.
    std::string text = Commands(kMaxSpeedOrder, &JointChannel::radians,
                                [&](JointID joint) { return OneCycleSpeed(segmentDelta[DeltaIndex(joint)]); });
    AppendCommands(text, std::begin(kLegPitchOrder), std::end(kLegPitchOrder), &JointChannel::radians,
                   [&](JointID joint) {
                       const float delta = segmentDelta[DeltaIndex(joint)];
                       // Leg pitch errors of 7 degrees or more get a fixed speed with the error's
                       // sign; smaller errors get a one-cycle speed.
                       if (std::fabs(delta) >= kMaxDegreesPerCycle)
                           return delta > 0 ? 6.108651f : -6.108651f;
                       return OneCycleSpeed(delta);
                   });
    return text;
}

std::string ReadData::AdjustByMaxSpeed(Angle frame)
{
    StoreDeltas(frame);
    // Clamps every stored delta in place; 12 becomes 7 and -3 stays -3.
    for (float& delta : segmentDelta)
        AdjustParameter(delta);
    return Commands(kMaxSpeedOrder, &JointChannel::radians, [&](JointID joint) {
        // Degrees converted to radians, times 100; a clamped 7 gives about 12.22.
        return static_cast<float>(100 * kPi * segmentDelta[DeltaIndex(joint)] / 180);
    });
}

void ReadData::AdjustParameter(float& value)
{
    if (std::fabs(value) > kMaxDegreesPerCycle)
        value = value > 0 ? kMaxDegreesPerCycle : -kMaxDegreesPerCycle;
}

// Widened to double for the comparison; values of magnitude 0.0001 or more pass unchanged.
float ReadData::approximate(float value) { return std::fabs(static_cast<double>(value)) < 0.0001 ? 0 : value; }

Vector3 ReadData::approximate(Vector3 value)
{
    // The same dead band is applied to each component on its own.
    auto deadBand = [](double component) { return std::fabs(component) < 0.0001 ? 0 : component; };
    return Vector3(deadBand(value.x()), deadBand(value.y()), deadBand(value.z()));
}
