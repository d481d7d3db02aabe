/*
 * Tests where I, a given point or the ball stand relative to the field's areas, and collects the
 * filled teammate and opponent slots into lists. The areas are measured from the field centre,
 * with my own goal on the negative x side at -fieldLength/2. The area bounds come from the field
 * constants. The two ball tests also require the ball's GetDT age to be at most 1.5.
 */
#include "WorldModel.h"

#include <cmath>

// The area tests compare in single precision, the precision of the field
// constants, so that a point given on a border lies exactly on it.
namespace {
float Single(double value) { return static_cast<float>(value); }
} // namespace

bool WorldModel::IsMyselfInMyOwnPenaltyArea() const
{
    // The bounds are strict, so standing exactly on the area's front or side line counts as
    // outside.
    return Single(myCoordinate.x()) < penaltyLength - fieldLength / 2
        && std::fabs(Single(myCoordinate.y())) < penaltyWidth / 2;
}

// The bounds include the border: a point exactly on the front or side line counts as inside,
// whereas IsInMyOwnPenaltyArea counts it as outside.
bool WorldModel::InMyPenaltyArea(const Vector3& pos) const
{
    return Single(pos.x()) <= penaltyLength - fieldLength / 2 && std::fabs(Single(pos.y())) <= penaltyWidth / 2;
}

bool WorldModel::IsInMyOwnPenaltyArea(const Vector3& pos) const
{
    return Single(pos.x()) < penaltyLength - fieldLength / 2 && std::fabs(Single(pos.y())) < penaltyWidth / 2;
}

bool WorldModel::IsBallInMyOwnPenaltyArea() const
{
    // The x bound includes the front line but the y bound is strict. A ball on the front line
    // counts as inside; one on a side line does not.
    return GetDT(VO_BALL) <= 1.5f && Single(ballCoordinate.x()) <= penaltyLength - fieldLength / 2
        && std::fabs(Single(ballCoordinate.y())) < penaltyWidth / 2;
}

bool WorldModel::IsBallInOppPenaltyArea() const
{
    // This mirrors the own-area ball test at the opponent's end. Here the x bound is strict, so a
    // ball exactly on the opponent's front line is outside.
    return GetDT(VO_BALL) <= 1.5f && Single(ballCoordinate.x()) > fieldLength / 2 - penaltyLength
        && std::fabs(Single(ballCoordinate.y())) < penaltyWidth / 2;
}

// Returns false while direct localization is unavailable, whatever the stored coordinate says. The
// centre line x = 0 counts as the other half.
bool WorldModel::InMyHalfField() const { return canDoLocalizationDirectly && myCoordinate.x() < 0; }

bool WorldModel::IsInTheField() const
{
    return std::fabs(Single(myCoordinate.x())) <= fieldLength / 2
        && std::fabs(Single(myCoordinate.y())) <= fieldWidth / 2;
}

// Positive while the ball is short of the end line at +fieldLength/2, negative once it is past it.
float WorldModel::DistanceOfBallToOpponentBottomLine() const { return Single(fieldLength / 2 - ballCoordinate.x()); }

float WorldModel::DistanceOfBallToMyGoal() const
{
    // The ball's height is dropped, so a ball in the air measures like one on the ground below it.
    const Vector3 ballOnGround(ballCoordinate.x(), ballCoordinate.y(), 0);
    return Single(ballOnGround.getDistanceTo(Vector3(-fieldLength / 2, 0, 0)));
}

void WorldModel::GetMyTeammateVector(std::vector<Player>& v) const
{
    v.clear();
    // Walks slots 1..kMaxUniformNumber. A unum of 0 marks an empty slot, and my own number is left
    // out.
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum)
        if (myTeammate[unum].unum != 0 && myTeammate[unum].unum != myNumber)
            v.push_back(myTeammate[unum]);
}

void WorldModel::GeyMyOpponentPlayerVector(std::vector<Player>& v) const
{
    v.clear();
    // Empty slots are skipped. Every filled slot is copied, however old.
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum)
        if (myOpponent[unum].unum != 0)
            v.push_back(myOpponent[unum]);
}
