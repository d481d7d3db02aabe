// One cycle of joint speed commands with latency compensation: every joint
// covers the way from its previous pose to its target in one cycle, less the
// lag between what was sent two calls ago and what the robot now reports.
#include "HandleBallCoordinate.h"

#include "Constants.h"
#include "MessageProcessing.h"
#include "ParseMessage.h"
#include "TwoLinkLeg.h"
#include "WorldModel.h"

#include <array>
#include <cmath>

namespace {

// The tables below and Targets are indexed directly by JointID, so the joint ids must run 0..21.
constexpr int kJointCount = 22;
constexpr double kThigh = 0.14;
constexpr double kShank = 0.11;
// Turns a per-cycle step in degrees into radians per second. For example, a 1 degree step becomes
// 1·π/180·50 ≈ 0.873 rad/s, so the joint covers the step in one 0.02 s cycle.
constexpr double kCyclesPerSecond = 50;
// The histories hold three calls; the counter runs through five calls, of
// which the fourth shifts and the fifth empties them.
constexpr int kHistoryPeriod = 5;
// Calls after a reset during which no compensation is applied.
constexpr int kHoldCalls = 9;

using Targets = std::array<double, kJointCount>; // indexed by JointID
using RadianCommand = std::string (MessageProcessing::*)(float);

// Indexed by JointID.
const RadianCommand kCommands[kJointCount] = {
    &MessageProcessing::HJHead_1Rad, &MessageProcessing::HJHead_2Rad, &MessageProcessing::HJLleg_1Rad,
    &MessageProcessing::HJRleg_1Rad, &MessageProcessing::HJLleg_2Rad, &MessageProcessing::HJRleg_2Rad,
    &MessageProcessing::HJLleg_3Rad, &MessageProcessing::HJRleg_3Rad, &MessageProcessing::HJLleg_4Rad,
    &MessageProcessing::HJRleg_4Rad, &MessageProcessing::HJLleg_5Rad, &MessageProcessing::HJRleg_5Rad,
    &MessageProcessing::HJLleg_6Rad, &MessageProcessing::HJRleg_6Rad, &MessageProcessing::HJLarm_1Rad,
    &MessageProcessing::HJRarm_1Rad, &MessageProcessing::HJLarm_2Rad, &MessageProcessing::HJRarm_2Rad,
    &MessageProcessing::HJLarm_3Rad, &MessageProcessing::HJRarm_3Rad, &MessageProcessing::HJLarm_4Rad,
    &MessageProcessing::HJRarm_4Rad,
};

// Order of the joints in the effector text.
const JointID kTextOrder[kJointCount] = {
    JID_HEAD_1, JID_LARM_1, JID_LARM_2, JID_LARM_3, JID_LARM_4, JID_LLEG_1, JID_LLEG_2, JID_LLEG_3,
    JID_LLEG_4, JID_LLEG_5, JID_LLEG_6, JID_HEAD_2, JID_RARM_1, JID_RARM_2, JID_RARM_3, JID_RARM_4,
    JID_RLEG_1, JID_RLEG_2, JID_RLEG_3, JID_RLEG_4, JID_RLEG_5, JID_RLEG_6,
};

// Order of the per-joint command steps kept in commandDelta.
const JointID kDeltaOrder[kJointCount] = {
    JID_HEAD_1, JID_HEAD_2, JID_LARM_1, JID_LARM_2, JID_LARM_3, JID_LARM_4, JID_LLEG_1, JID_LLEG_2,
    JID_LLEG_3, JID_LLEG_4, JID_LLEG_5, JID_LLEG_6, JID_RARM_1, JID_RARM_2, JID_RARM_3, JID_RARM_4,
    JID_RLEG_1, JID_RLEG_2, JID_RLEG_3, JID_RLEG_4, JID_RLEG_5, JID_RLEG_6,
};

// A joint absent from the map reads as 0. A cleared compensation map or an emptied history slot
// therefore adds no offset.
float AngleIn(const std::map<JointID, HingeJointSense>& joints, JointID joint)
{
    const auto entry = joints.find(joint);
    return entry == joints.end() ? 0.0f : entry->second.angle;
}

// Stores `now` into the history by the counter's value and advances the
// counter through its period.
void Record(int& counter, HandleBallCoordinate::JointMap (&history)[3], const HandleBallCoordinate::JointMap& now)
{
    // Counter values 0..2 fill the slots in order, and 3 shifts the window, dropping the oldest.
    // Value 4 stores nothing, and the increment to 5 wraps the counter to 0 and empties all three
    // slots.
    if (counter >= 0 && counter <= 2)
        history[counter] = now;
    else if (counter == 3) {
        history[0] = history[1];
        history[1] = history[2];
        history[2] = now;
    }
    if (++counter >= kHistoryPeriod) {
        counter = 0;
        for (HandleBallCoordinate::JointMap& slot : history)
            slot.clear();
    }
}

} // namespace

std::string HandleBallCoordinate::ReadDataD(Angle frame, float rightFootForward, float rightFootHeight,
                                            float leftFootForward, float leftFootHeight, float rightHipYaw,
                                            float leftHipYaw, float rightHipRoll, float leftHipRoll,
                                            float rightHipPitch, float leftHipPitch, float rightKnee, float leftKnee,
                                            float rightAnklePitch, float leftAnklePitch, float rightAnkleRoll,
                                            float leftAnkleRoll, float headYaw, float /*unused*/, float rightShoulder,
                                            float rightElbow, float leftShoulder, float leftElbow, bool reset,
                                            bool useIK)
{
    // Notes when the command was built and clears the spare flag on every call.
    lastTime = wm.GetCurrentServerTime();
    spare = false;

    Targets target{};
    target[JID_HEAD_1] = headYaw;
    target[JID_HEAD_2] = frame.he2.angle;
    target[JID_RARM_1] = rightShoulder;
    target[JID_RARM_2] = frame.rae2.angle;
    target[JID_RARM_3] = frame.rae3.angle;
    target[JID_RARM_4] = rightElbow;
    target[JID_LARM_1] = leftShoulder;
    target[JID_LARM_2] = frame.lae2.angle;
    target[JID_LARM_3] = frame.lae3.angle;
    target[JID_LARM_4] = leftElbow;
    target[JID_RLEG_1] = rightHipYaw;
    target[JID_LLEG_1] = leftHipYaw;
    target[JID_RLEG_2] = rightHipRoll;
    target[JID_LLEG_2] = leftHipRoll;
    target[JID_RLEG_6] = rightAnkleRoll;
    target[JID_LLEG_6] = leftAnkleRoll;
    if (useIK) {
        const LegPitch right = SolveLeg(rightFootForward, rightFootHeight);
        const LegPitch left = SolveLeg(leftFootForward, leftFootHeight);
        target[JID_RLEG_3] = right.hip;
        target[JID_RLEG_4] = right.knee;
        target[JID_RLEG_5] = right.ankle;
        target[JID_LLEG_3] = left.hip;
        target[JID_LLEG_4] = left.knee;
        target[JID_LLEG_5] = left.ankle;
    } else {
        target[JID_RLEG_3] = rightHipPitch;
        target[JID_LLEG_3] = leftHipPitch;
        // Knees are given positive, but the joint bends the other way.
        target[JID_RLEG_4] = -rightKnee;
        target[JID_LLEG_4] = -leftKnee;
        target[JID_RLEG_5] = rightAnklePitch;
        target[JID_LLEG_5] = leftAnklePitch;
    }

    // Restarts both recording periods together and marks that the previous pose must come from
    // perception.
    if (reset) {
        sentCounter = 0;
        receivedCounter = 0;
        resetPending = true;
    }
    // Recorded before the compensation is computed. On the compensating call, receivedHistory[2]
    // therefore holds this call's perceived angles.
    Record_Received_JointSense();

    // The previous pose is last call's targets. On the call after a reset it is the perceived pose
    // instead, and the compensation hold begins.
    JointMap previous = sentNow;
    if (resetPending) {
        resetPending = false;
        compensationHold = true;
        holdCounter = 0;
        previous = messageParser.currentJointMap;
    }

    compensation.clear();
    // With the counters in step, sentCounter is 3 only on the fourth call of a period. At that
    // point sentHistory[1] holds the targets of two calls ago. The robot's lag is taken as
    // perceived now minus sent then.
    if (sentCounter == 3)
        for (int joint = 0; joint < kJointCount; ++joint) {
            const JointID id = static_cast<JointID>(joint);
            compensation[id].angle = AngleIn(receivedHistory[2], id) - AngleIn(sentHistory[1], id);
        }
    // The reset call clears the compensation, and so do the following calls until holdCounter
    // passes 9. That is ten calls in all, with the tenth also ending the hold.
    if (compensationHold) {
        compensation.clear();
        if (++holdCounter > kHoldCalls)
            compensationHold = false;
    }

    for (int slot = 0; slot < kJointCount; ++slot) {
        const JointID id = kDeltaOrder[slot];
        // For example, with a target of 30, a previous pose of 28 and a compensation of −0.5 (the
        // robot lagging), the step is 2.5 degrees.
        commandDelta[slot]
            = static_cast<float>(target[id] - AngleIn(previous, id) - static_cast<double>(AngleIn(compensation, id)));
    }

    // Recorded after the steps are computed, so sentHistory keeps targets rather than steps.
    for (int joint = 0; joint < kJointCount; ++joint)
        sentNow[static_cast<JointID>(joint)].angle = static_cast<float>(target[joint]);
    Record_Sended_JointSense();

    // Re-indexes the steps from kDeltaOrder by JointID so they can be emitted in kTextOrder.
    float deltaOf[kJointCount] = {};
    for (int slot = 0; slot < kJointCount; ++slot)
        deltaOf[kDeltaOrder[slot]] = commandDelta[slot];
    std::string text;
    text.reserve(kJointCount * 16);
    for (JointID joint : kTextOrder)
        text += (mp.*kCommands[joint])(static_cast<float>(deltaOf[joint] * kPi * kCyclesPerSecond / 180));
    return text;
}

HandleBallCoordinate::LegPitch HandleBallCoordinate::SolveLeg(double forward, double height)
{
    // Built once, on the first call.
    static const TwoLinkLeg leg(kThigh, kShank);
    // Per the header, an unreachable, zero or non-number foot point is moved onto the nearest
    // reachable one here, so the arcsines stay finite.
    leg.ClampToReach(forward, height);
    const double shankSine = leg.ShankSine(forward, forward * forward, height * height);
    LegPitch pitch;
    pitch.hip = std::asin(leg.ThighSine(forward, shankSine)) * 180 / kPi;
    pitch.ankle = std::asin(shankSine) * 180 / kPi;
    // The three pitches sum to zero, so the foot keeps the pitch of the hip.
    pitch.knee = -(pitch.hip + pitch.ankle);
    return pitch;
}

void HandleBallCoordinate::Record_Sended_JointSense() { Record(sentCounter, sentHistory, sentNow); }

void HandleBallCoordinate::Record_Received_JointSense()
{
    // Takes a copy of the parser's current perceived joint map before recording it.
    receivedNow = messageParser.currentJointMap;
    Record(receivedCounter, receivedHistory, receivedNow);
}
