/*
 * Answers visibility and heading questions about landmarks, the ball and teammates from the
 * parser's per-cycle vision maps. Landmarks are named as the left team sees them, and ForMySide
 * mirrors them when the agent plays on the right. AnyInView, AllInView and FacingBetweenAnyPair
 * return false until the side is known, and the CanSee and IsMyFaceDirection wrappers pass them
 * fixed lists. UpdateBallXPosLessThanMineArray writes one slot of a ring buffer per call, and
 * IsBallXPosLessThanMine counts the slots. Other checks compare stored game modes, server times
 * and the heading angle.
 */
#include "WorldModel.h"

#include "ParseMessage.h"

#include <cmath>

namespace {
// The landmark of the same number at the other end of the field, by
// VisionObject value 0 to 7.
const VisionObject otherEnd[] = {VO_F1R, VO_F2R, VO_F1L, VO_F2L, VO_G1R, VO_G2R, VO_G1L, VO_G2L};
// I am beyond the ball when my x exceeds the ball's by this margin (m); the
// ball lies behind me when I was beyond it in more of the remembered cycles
// than this.
const double kBeyondBallMargin = 0.35;
const int kMostOfBallHistory = 40;
// Server time (s) after the first message by which the robot has landed.
const float kLandingTime = 5.0f;
// Heading (degrees either side of +x) that still faces the opponent half.
const float kFacingFieldDegrees = 60;
} // namespace

VisionObject WorldModel::ForMySide(VisionObject leftTeamName) const
{
    // otherEnd is indexed by the enum value, so only the eight landmarks with values 0 to 7 may be
    // passed here; any other object would index outside the table.
    return IsLeftTeam() ? leftTeamName : otherEnd[leftTeamName];
}

// An object counts as in view when the parser holds a sighting for it this cycle, that is, a
// nonzero count in visionSenseMap.
bool WorldModel::InView(VisionObject o) const { return messageParser.visionSenseMap.count(o) > 0; }

bool WorldModel::AnyInView(std::initializer_list<VisionObject> leftTeamNames) const
{
    // Mirroring needs the side, so an unknown side answers false rather than guessing which end is
    // meant.
    if (!IsSideKnown())
        return false;
    for (VisionObject name : leftTeamNames)
        if (InView(ForMySide(name)))
            return true;
    // An empty list gives false here, while AllInView gives true for an empty list once the side
    // is known.
    return false;
}

bool WorldModel::AllInView(std::initializer_list<VisionObject> leftTeamNames) const
{
    if (!IsSideKnown())
        return false;
    for (VisionObject name : leftTeamNames)
        if (!InView(ForMySide(name)))
            return false;
    return true;
}

bool WorldModel::FacingBetweenAnyPair(std::initializer_list<std::pair<VisionObject, VisionObject>> leftTeamPairs) const
{
    if (!IsSideKnown())
        return false;
    for (const auto& [firstName, secondName] : leftTeamPairs) {
        const VisionObject first = ForMySide(firstName);
        const VisionObject second = ForMySide(secondName);
        // Bearings of opposite sign put one landmark left and one right of the heading, so the
        // agent faces between them; a bearing of exactly zero makes the product zero and does not
        // count.
        if (InView(first) && InView(second)
            && GetObjectPolarCoordinate(first).theta * GetObjectPolarCoordinate(second).theta < 0)
            return true;
    }
    return false;
}

bool WorldModel::CanSeeTheOppGoal() const { return AnyInView({VO_G1R, VO_G2R}); }
bool WorldModel::CanSeeAllTheOppGoal() const { return AllInView({VO_G1R, VO_G2R}); }
bool WorldModel::CanSeeTheOppGoal_1() const { return AnyInView({VO_G1R}); }
bool WorldModel::CanSeeTheOppGoal_2() const { return AnyInView({VO_G2R}); }
bool WorldModel::CanSeeOwnGoal_1() const { return AnyInView({VO_G1L}); }
bool WorldModel::CanSeeOwnGoal_2() const { return AnyInView({VO_G2L}); }
bool WorldModel::CanSeeMyOwnGoal() const { return AnyInView({VO_G1L, VO_G2L}); }
bool WorldModel::CanSeeMyHalfFieldFlag() const { return AnyInView({VO_G1L, VO_G2L, VO_F1L, VO_F2L}); }
bool WorldModel::CanSeeOppHalfFieldFlag() const { return AnyInView({VO_G1R, VO_G2R, VO_F1R, VO_F2R}); }
bool WorldModel::CanSeeAllTheOppGoalAndFlag() const { return AllInView({VO_G1R, VO_G2R, VO_F1R, VO_F2R}); }
bool WorldModel::CanSeeTheOppFlag_1() const { return AnyInView({VO_F1R}); }
bool WorldModel::CanSeeTheOppFlag_2() const { return AnyInView({VO_F2R}); }
bool WorldModel::CanSeeOwnFlag_1() const { return AnyInView({VO_F1L}); }
bool WorldModel::CanSeeOwnFlag_2() const { return AnyInView({VO_F2L}); }

bool WorldModel::IsMyFaceDirectionBetweenOppoentGoal() const { return FacingBetweenAnyPair({{VO_G1R, VO_G2R}}); }

bool WorldModel::IsMyFaceDirectionBetweenOwnGoal() const { return FacingBetweenAnyPair({{VO_G1L, VO_G2L}}); }

bool WorldModel::IsMyFaceDirectionBetweenOppoentFlag() const
{
    // Any one of the four pairs is enough, so facing between a corner flag and its near post also
    // counts as facing the opponent end.
    return FacingBetweenAnyPair({{VO_F1R, VO_F2R}, {VO_G1R, VO_F1R}, {VO_G2R, VO_F2R}, {VO_G1R, VO_G2R}});
}

bool WorldModel::CanSeeTheBall() const { return InView(VO_BALL); }

// The object is used as given, not mirrored through ForMySide, so the caller must already name it
// for its own side.
bool WorldModel::CanSeeTheFlag(VisionObject o) const { return InView(o); }

bool WorldModel::CanSeeAtLeastOneFlag() const
{
    // Both ends are listed, so the answer does not depend on the side and needs no IsSideKnown
    // check.
    for (VisionObject o : {VO_F1L, VO_F2L, VO_F1R, VO_F2R, VO_G1L, VO_G2L, VO_G1R, VO_G2R})
        if (InView(o))
            return true;
    return false;
}

bool WorldModel::CanSeeMyTeammate(int unum) const
{
    // Returns at the first sighting with this uniform number; an empty map gives false.
    for (const auto& entry : messageParser.teammateVisionMap)
        if (entry.second.unum == unum)
            return true;
    return false;
}

// The ball position is kept as valid while GetDT for the ball stays below one second.
bool WorldModel::IsBallPosStillValid() const { return GetDT(VO_BALL) < 1.0f; }

// Most of the last 50 cycles: at least 41.
bool WorldModel::IsBallXPosLessThanMine() const
{
    int cyclesBeyondBall = 0;
    for (bool beyond : ballXPosLessThanMine)
        cyclesBeyondBall += beyond ? 1 : 0;
    return cyclesBeyondBall > kMostOfBallHistory;
}

void WorldModel::UpdateBallXPosLessThanMineArray()
{
    // Wrapping before the write keeps the index in range even after the previous call left it at
    // ballXHistorySize; the oldest slot is then overwritten.
    ballXPosLessThanMineIndex %= ballXHistorySize;
    // With the margin of 0.35 m, my x of 1.0 and a ball x of 0.6 give 1.0 > 0.95, true; a ball x
    // of 0.7 gives 1.0 > 1.05, false.
    ballXPosLessThanMine[ballXPosLessThanMineIndex] = myCoordinate.x() > ballCoordinate.x() + kBeyondBallMargin;
    ++ballXPosLessThanMineIndex;
}

bool WorldModel::IsGameModeChanged() const { return currentGameMode != lastGameMode; }

// firstServerTime is the time of the first message, so this turns true only once more than 5 s of
// server time have passed since then.
bool WorldModel::HaveLandOnTheGround() const { return currentServerTime - firstServerTime > kLandingTime; }

// The heading is in degrees and the bound is strict, so exactly 60 either side of +x does not
// count.
bool WorldModel::WhetherFaceToOpponentField() const { return std::fabs(myAngleToXCoordinate) < kFacingFieldDegrees; }

// Whether the heading line through my position meets the opponent goal line
// strictly between the posts.
bool WorldModel::WhetherFaceToOpponentGoal() const
{
    const double heading = myAngleToXCoordinate;
    const double headingSize = std::fabs(heading);
    // At exactly 90 the tangent below is undefined, and 180 points at the own half; both are exact
    // comparisons.
    if (headingSize == 90 || headingSize == 180)
        return false;
    // A heading of exactly zero is decided by symmetry instead: the two opponent posts must have
    // equal absolute bearings, and both must lie in front (below 90 degrees).
    if (heading == 0) {
        if (!IsSideKnown())
            return false;
        const float post1 = std::fabs(GetObjectPolarCoordinate(ForMySide(VO_G1R)).theta);
        const float post2 = std::fabs(GetObjectPolarCoordinate(ForMySide(VO_G2R)).theta);
        return post1 == post2 && post1 < 90;
    }
    if (headingSize > 90)
        return false;
    // Adding 180 to a negative heading leaves its tangent unchanged, so slope is tan(heading); for
    // example, 45 degrees gives a slope of 1.
    const double slope = std::tan((heading > 0 ? heading : heading + 180) * kPi / 180);
    // The heading line y = myY + slope * (X - myX) is evaluated at X = fieldLength / 2; for
    // example, at (0, 0) with a heading of 10 degrees and fieldLength 30, y is about 0.176 * 15 =
    // 2.64.
    const double y = fieldLength * slope / 2 + (myCoordinate.y() - myCoordinate.x() * slope);
    // The bounds are strict, so a line that meets a post exactly is not counted as facing the
    // goal.
    return -goalWidth / 2 < y && y < goalWidth / 2;
}
