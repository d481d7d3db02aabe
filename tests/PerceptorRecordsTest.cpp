/*
 * Checks that each perceptor record starts with defined values when built by default, and that a
 * line sighting's copy constructor and copy assignment carry every field, nested sightings
 * included.
 */
#include <gtest/gtest.h>

#include "ACCSensor.h"
#include "FRPerceptor.h"
#include "FootTouchSensor.h"
#include "HearingSense.h"
#include "HingeJointSense.h"
#include "LineVisionInfo.h"
#include "PlayerVisionInfo.h"
#include "UniversalJointSense.h"

namespace {

// A body part or line end never sighted reads all zero and not valid, so a reader can tell
// "unseen" from a sighting at the origin.
void ExpectUnseen(const VisionSense& s)
{
    EXPECT_EQ(s.distance, 0.0f);
    EXPECT_EQ(s.theta, 0.0f);
    EXPECT_EQ(s.phi, 0.0f);
    EXPECT_FALSE(s.valid);
    EXPECT_EQ(s.time, 0.0f);
}

// Each field on its own: a sum would let two swapped or opposite fields pass.
template <typename Reading>
void ExpectZeroReading(const Reading& r)
{
    EXPECT_EQ(r.x, 0.0f);
    EXPECT_EQ(r.y, 0.0f);
    EXPECT_EQ(r.z, 0.0f);
    EXPECT_EQ(r.time, 0.0f);
}

TEST(PerceptorRecordsTest, EveryFieldStartsDefined)
{
    // The foot touch value starts at -1 rather than 0, so a fresh record is not mistaken for a
    // reading of zero.
    EXPECT_EQ(FootTouchSensor().val, -1);
    EXPECT_EQ(HingeJointSense().angle, 0.0f);
    EXPECT_EQ(UniversalJointSense().angle2, 0.0f);
    ExpectZeroReading(ACCSensor());
    const FRPerceptor frp;
    ExpectZeroReading(frp.c);
    ExpectZeroReading(frp.f);

    const PlayerVisionInfo player;
    EXPECT_EQ(player.teamName, "");
    EXPECT_EQ(player.unum, 0);
    EXPECT_EQ(player.time, 0.0f);
    for (const VisionSense* part : {&player.head, &player.rlowerarm, &player.llowerarm, &player.rfoot, &player.lfoot})
        ExpectUnseen(*part);

    const LineVisionInfo line;
    EXPECT_EQ(line.spare, 0);
    ExpectUnseen(line.begin);
    ExpectUnseen(line.end);

    const HearingSense heard;
    EXPECT_EQ(heard.time, 0.0f);
    EXPECT_EQ(heard.sender, "");
}

TEST(PerceptorRecordsTest, LineCopiesCarryEveryField)
{
    LineVisionInfo line;
    line.name = "centre";
    line.begin.distance = 3;
    line.end.theta = -20;
    line.end.valid = true;
    line.spare = 7;
    LineVisionInfo assigned;
    assigned = line;
    // Both copy paths run through the same checks; the fields set lie in the name, in both nested
    // sightings and in spare, so a partial copy fails.
    for (const LineVisionInfo& copy : {LineVisionInfo(line), assigned}) {
        EXPECT_EQ(copy.name, "centre");
        EXPECT_EQ(copy.begin.distance, 3.0f);
        EXPECT_EQ(copy.end.theta, -20.0f);
        EXPECT_TRUE(copy.end.valid);
        EXPECT_EQ(copy.spare, 7);
    }
}

} // namespace
