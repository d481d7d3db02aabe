#include "RerorodirBehavior.h"

#include "Constants.h"
#include "KeyFrameTables.h"
#include "MessageProcessing.h"
#include "ParseMessage.h"

#include <array>

namespace {

constexpr int kJointCount = 22;

// The order in which the targets are visited (and the correction is built).
constexpr std::array<JointID, kJointCount> kTargetOrder
    = {JID_HEAD_1, JID_HEAD_2, JID_RARM_1, JID_RARM_2, JID_RARM_3, JID_RARM_4, JID_LARM_1, JID_LARM_2,
       JID_LARM_3, JID_LARM_4, JID_RLEG_1, JID_RLEG_2, JID_RLEG_3, JID_RLEG_4, JID_RLEG_5, JID_RLEG_6,
       JID_LLEG_1, JID_LLEG_2, JID_LLEG_3, JID_LLEG_4, JID_LLEG_5, JID_LLEG_6};

using SpeedCommand = std::string (MessageProcessing::*)(float);

struct OutputJoint
{
    JointID joint;
    SpeedCommand command;
};

// The order of the commands in the text.
const std::array<OutputJoint, kJointCount> kOutputOrder = {{
    {JID_HEAD_1, &MessageProcessing::HJHead_1Rad}, {JID_LARM_1, &MessageProcessing::HJLarm_1Rad},
    {JID_LARM_2, &MessageProcessing::HJLarm_2Rad}, {JID_LARM_3, &MessageProcessing::HJLarm_3Rad},
    {JID_LARM_4, &MessageProcessing::HJLarm_4Rad}, {JID_LLEG_1, &MessageProcessing::HJLleg_1Rad},
    {JID_LLEG_2, &MessageProcessing::HJLleg_2Rad}, {JID_LLEG_3, &MessageProcessing::HJLleg_3Rad},
    {JID_LLEG_4, &MessageProcessing::HJLleg_4Rad}, {JID_LLEG_5, &MessageProcessing::HJLleg_5Rad},
    {JID_LLEG_6, &MessageProcessing::HJLleg_6Rad}, {JID_HEAD_2, &MessageProcessing::HJHead_2Rad},
    {JID_RARM_1, &MessageProcessing::HJRarm_1Rad}, {JID_RARM_2, &MessageProcessing::HJRarm_2Rad},
    {JID_RARM_3, &MessageProcessing::HJRarm_3Rad}, {JID_RARM_4, &MessageProcessing::HJRarm_4Rad},
    {JID_RLEG_1, &MessageProcessing::HJRleg_1Rad}, {JID_RLEG_2, &MessageProcessing::HJRleg_2Rad},
    {JID_RLEG_3, &MessageProcessing::HJRleg_3Rad}, {JID_RLEG_4, &MessageProcessing::HJRleg_4Rad},
    {JID_RLEG_5, &MessageProcessing::HJRleg_5Rad}, {JID_RLEG_6, &MessageProcessing::HJRleg_6Rad},
}};

// The measured angle of a joint; a joint the server never reported reads 0.
// Only looks the joint up: the parser's map is not ours to add to.
float MeasuredAngle(JointID joint)
{
    const auto found = messageParser.currentJointMap.find(joint);
    return found == messageParser.currentJointMap.end() ? 0.0f : found->second.angle;
}

using JointTargets = std::array<float, kJointCount>;

// The targets of the walk, indexed by joint: the leg and arm targets the walk
// step left in the members, the head yaw request, and the standing pose for
// the arm and head joints that do not swing.
JointTargets WalkTargets(const RerorodirBehavior& b)
{
    const Angle& stand = aStartWalk[0];
    JointTargets t{};
    t[JID_HEAD_1] = b.headYawTarget;
    t[JID_HEAD_2] = stand.he2.angle;
    t[JID_RARM_1] = b.rarm1Target;
    t[JID_RARM_2] = stand.rae2.angle;
    t[JID_RARM_3] = stand.rae3.angle;
    t[JID_RARM_4] = b.rarm4Target;
    t[JID_LARM_1] = b.larm1Target;
    t[JID_LARM_2] = stand.lae2.angle;
    t[JID_LARM_3] = stand.lae3.angle;
    t[JID_LARM_4] = b.larm4Target;
    t[JID_RLEG_1] = b.rleg1Target;
    t[JID_RLEG_2] = b.rleg2Target;
    t[JID_RLEG_3] = b.rleg3Target;
    t[JID_RLEG_4] = b.rleg4Target;
    t[JID_RLEG_5] = b.rleg5Target;
    t[JID_RLEG_6] = b.rleg6Target;
    t[JID_LLEG_1] = b.lleg1Target;
    t[JID_LLEG_2] = b.lleg2Target;
    t[JID_LLEG_3] = b.lleg3Target;
    t[JID_LLEG_4] = b.lleg4Target;
    t[JID_LLEG_5] = b.lleg5Target;
    t[JID_LLEG_6] = b.lleg6Target;
    return t;
}

} // namespace

std::string RerorodirBehavior::GaitCommand()
{
    const bool fromMeasured = useMeasuredAngle;
    useMeasuredAngle = false;

    ++gaitCommandCount;
    // Every second cycle from the fifth on makes up for the lag of each joint
    // behind the target it was given two cycles ago.
    if (gaitCommandCount > 3 && gaitCommandCount % 2 == 1)
        CalculateRedeemJiontAngle();
    else
        for (JointID joint : kTargetOrder)
            redeemJiontAngle[joint].angle = 0;

    const JointTargets targets = WalkTargets(*this);
    JointTargets change{};
    for (JointID joint : kTargetOrder) {
        const float previous = fromMeasured ? MeasuredAngle(joint) : lastJiontAngle[joint].angle;
        const float toTarget = targets[joint] - previous;
        change[joint] = redeemJiontAngle[joint].angle + toTarget;
    }

    RecordTheoryJiontAngle();
    for (JointID joint : kTargetOrder)
        lastJiontAngle[joint].angle = targets[joint];

    std::string text;
    for (const OutputJoint& out : kOutputOrder) {
        const double speed = 50.0 * kPi * change[out.joint] / 180.0;
        text += (mp.*out.command)(static_cast<float>(speed));
    }
    return text;
}

void RerorodirBehavior::RecordTheoryJiontAngle()
{
    if (theoryRingIndex > 1)
        theoryRingIndex = 0;
    const JointTargets targets = WalkTargets(*this);
    for (JointID joint : kTargetOrder)
        theoryJiontAngle[theoryRingIndex][joint].angle = targets[joint];
    ++theoryRingIndex;
}

void RerorodirBehavior::CalculateRedeemJiontAngle()
{
    // The slot written two calls ago: slot 0 when slot 1 was written last.
    int slot = -1;
    if (theoryRingIndex == 2)
        slot = 0;
    else if (theoryRingIndex == 1)
        slot = 1;
    for (JointID joint : kTargetOrder)
        redeemJiontAngle[joint].angle = slot < 0 ? 0.0f : theoryJiontAngle[slot][joint].angle - MeasuredAngle(joint);
}
