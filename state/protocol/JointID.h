#ifndef TARNWICK_JOINTID_H
#define TARNWICK_JOINTID_H

// The 22 hinge joints of the robot: the two head joints, then leg joints 1 to 6
// with left before right, then arm joints 1 to 4 with left before right.
enum JointID : int
{
    JID_HEAD_1 = 0,  // head yaw
    JID_HEAD_2 = 1,  // head pitch
    JID_LLEG_1 = 2,  // left hip yaw
    JID_RLEG_1 = 3,  // right hip yaw
    JID_LLEG_2 = 4,  // left hip roll
    JID_RLEG_2 = 5,  // right hip roll
    JID_LLEG_3 = 6,  // left hip pitch
    JID_RLEG_3 = 7,  // right hip pitch
    JID_LLEG_4 = 8,  // left knee
    JID_RLEG_4 = 9,  // right knee
    JID_LLEG_5 = 10, // left ankle pitch
    JID_RLEG_5 = 11, // right ankle pitch
    JID_LLEG_6 = 12, // left ankle roll
    JID_RLEG_6 = 13, // right ankle roll
    JID_LARM_1 = 14, // left shoulder
    JID_RARM_1 = 15, // right shoulder
    JID_LARM_2 = 16,
    JID_RARM_2 = 17,
    JID_LARM_3 = 18,
    JID_RARM_3 = 19,
    JID_LARM_4 = 20, // left elbow
    JID_RARM_4 = 21  // right elbow
};

#endif
