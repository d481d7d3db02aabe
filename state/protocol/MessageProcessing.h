/*
 * Declares a stateless command builder. It has one radian and one degree entry per hinge joint, in
 * JointID order (head, then legs, then arms, left before right), plus Say, the two angle
 * conversions and InterceptData. Each builder returns one parenthesised command that can be
 * appended directly to an outgoing message. No data members are held, so the shared instance mp
 * carries nothing between calls.
 */
#ifndef TARNWICK_MESSAGEPROCESSING_H
#define TARNWICK_MESSAGEPROCESSING_H

#include <string>

// Builds single effector commands; callers concatenate them without separators.
class MessageProcessing
{
public:
    // Radian entries send the value as given, except that a non-finite value is sent as 0.
    std::string HJHead_1Rad(float value);
    std::string HJHead_2Rad(float value);
    std::string HJLleg_1Rad(float value);
    std::string HJRleg_1Rad(float value);
    std::string HJLleg_2Rad(float value);
    std::string HJRleg_2Rad(float value);
    std::string HJLleg_3Rad(float value);
    std::string HJRleg_3Rad(float value);
    std::string HJLleg_4Rad(float value);
    std::string HJRleg_4Rad(float value);
    std::string HJLleg_5Rad(float value);
    std::string HJRleg_5Rad(float value);
    std::string HJLleg_6Rad(float value);
    std::string HJRleg_6Rad(float value);
    std::string HJLarm_1Rad(float value);
    std::string HJRarm_1Rad(float value);
    std::string HJLarm_2Rad(float value);
    std::string HJRarm_2Rad(float value);
    std::string HJLarm_3Rad(float value);
    std::string HJRarm_3Rad(float value);
    std::string HJLarm_4Rad(float value);
    std::string HJRarm_4Rad(float value);

    // Degree entries convert with Deg2Rad, then go through the radian entry.
    std::string HJHead_1Deg(float degrees);
    std::string HJHead_2Deg(float degrees);
    std::string HJLleg_1Deg(float degrees);
    std::string HJRleg_1Deg(float degrees);
    std::string HJLleg_2Deg(float degrees);
    std::string HJRleg_2Deg(float degrees);
    std::string HJLleg_3Deg(float degrees);
    std::string HJRleg_3Deg(float degrees);
    std::string HJLleg_4Deg(float degrees);
    std::string HJRleg_4Deg(float degrees);
    std::string HJLleg_5Deg(float degrees);
    std::string HJRleg_5Deg(float degrees);
    std::string HJLleg_6Deg(float degrees);
    std::string HJRleg_6Deg(float degrees);
    std::string HJLarm_1Deg(float degrees);
    std::string HJRarm_1Deg(float degrees);
    std::string HJLarm_2Deg(float degrees);
    std::string HJRarm_2Deg(float degrees);
    std::string HJLarm_3Deg(float degrees);
    std::string HJRarm_3Deg(float degrees);
    std::string HJLarm_4Deg(float degrees);
    std::string HJRarm_4Deg(float degrees);

    // msg is placed into the command without quoting.
    std::string Say(std::string msg);

    // Both take pi as 3.141592.
    float Deg2Rad(float degrees);
    float Rad2Deg(float radians);

    std::string InterceptData(std::string text, int n);

private:
    // The shared formatter behind every joint entry.
    std::string HingeJointCommand(const char* effectorName, float radians);
};

// Declared extern so that every including file uses the same single instance.
extern MessageProcessing mp;

#endif
