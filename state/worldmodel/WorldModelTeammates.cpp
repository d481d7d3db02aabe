// Where the other players stand relative to me, the ball and the own goal.
#include "WorldModel.h"

#include "ParseMessage.h"
#include "SlopedLine.h"

#include <cmath>

bool WorldModel::ThereIsTeammateOnTheLineOfGoalToBall() const
{
    const Vector3 goal = GetMyMiddleGoalCoordinate();
    const Vector3 ball = GetBallCoordinate();
    // A ball on the goal's x gives no line with a slope: no teammate is on it.
    const SlopedLine goalToBall(ball, goal);
    if (goalToBall.vertical)
        return false;
    const float goalX = static_cast<float>(goal.x());
    const float ballX = static_cast<float>(ball.x());
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum) {
        if (!TeammateSlotIsFresh(unum, playerMemoryMaxAge))
            continue;
        const Vector3& t = myTeammate[unum].pos;
        const float teammateX = static_cast<float>(t.x());
        // Requires goalX <= teammateX <= ballX, so a ball at a smaller x than the goal matches
        // nobody. The teammate must also be within 0.5 of the goal-to-ball line.
        if (goalX <= teammateX && teammateX <= ballX && goalToBall.UnroundedDistanceTo(t) <= 0.5)
            return true;
    }
    return false;
}

bool WorldModel::ThereIsTeammateNearTo(Vector3 pos, float r) const
{
    // Counts only fresh remembered teammates. A teammate exactly at distance r counts as near.
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum)
        if (TeammateSlotIsFresh(unum, playerMemoryMaxAge) && myTeammate[unum].pos.getDistanceTo(pos) <= r)
            return true;
    return false;
}

bool WorldModel::ThereIsTeammateBesideMe(Side side) const
{
    // The sign folds both sides into one test: positive bearings are left and negative bearings
    // are right.
    const float sign = side == Side::Right ? -1.0f : 1.0f;
    for (const auto& seen : messageParser.teammateVisionMap) {
        const PlayerVisionInfo& teammate = seen.second;
        // A seen teammate counts when it is more than 50 degrees off toward that side and its
        // right foot is within 1.5.
        if (!IsMe(teammate) && sign * teammate.head.theta > 50 && teammate.rfoot.distance < 1.5f)
            return true;
    }
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum) {
        const PlayerSayInfo* report = FreshReportOf(unum);
        // Otherwise a fresh said report counts when its ball distance is under 2.0 and its angle
        // lies between 50 and 120 degrees toward that side.
        if (report && report->distToBall < 2.0f && sign * report->angle > 50 && sign * report->angle < 120)
            return true;
    }
    return false;
}

bool WorldModel::ThereIsTeammateOnTheRightOfMe() const { return ThereIsTeammateBesideMe(Side::Right); }
bool WorldModel::ThereIsTeammateOnTheLeftOfMe() const { return ThereIsTeammateBesideMe(Side::Left); }

bool WorldModel::ThereIsTeammateBetweenMeAndBall() const
{
    for (const auto& seen : messageParser.teammateVisionMap) {
        const PlayerVisionInfo& teammate = seen.second;
        // Uses the head sighting: nearer than the ball and within rightAheadDegrees of straight
        // ahead.
        if (!IsMe(teammate) && teammate.head.distance < GetMyDistanceToBall()
            && std::fabs(teammate.head.theta) < rightAheadDegrees)
            return true;
    }
    return false;
}

bool WorldModel::ThereIsTeammateBehindAndCloseToBall() const
{
    const Vector3 ball = GetBallCoordinate();
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum) {
        // Uses an age limit of 1.5 here rather than playerMemoryMaxAge. The teammate must be
        // within crowdingBallRadius of the ball, at a smaller x, and within 1.5 of it in y.
        if (!TeammateSlotIsFresh(unum, 1.5f))
            continue;
        const Vector3& t = myTeammate[unum].pos;
        if (t.getDistanceTo(ball) <= crowdingBallRadius && t.x() < ball.x() && std::fabs(t.y() - ball.y()) < 1.5)
            return true;
    }
    return false;
}

bool WorldModel::ThereIsTeammateBehindAndNearToMe() const
{
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum) {
        const PlayerSayInfo* report = FreshReportOf(unum);
        // Uses said reports only: an angle between 120 and 180 degrees on either side and a ball
        // distance under 2.0.
        if (report && report->distToBall < 2.0f && std::fabs(report->angle) > 120 && std::fabs(report->angle) < 180)
            return true;
    }
    return false;
}

bool WorldModel::IsOppBlockingMyBall() const
{
    const float ballAngle = FrameBallAngle();
    for (const auto& seen : messageParser.opponentVisionMap) {
        VisionSense feet;
        if (!MeanOfSeenFeet(seen.second, feet))
            continue;
        const float opponentToBall = DistanceToBallOfSighting(feet.distance, feet.theta, ballAngle);
        // An opponent blocks when it is between 0.3 and 0.8 from the ball, farther from me than
        // the ball, and its head is within rightAheadDegrees.
        if (opponentToBall > 0.3f && opponentToBall < 0.8f && feet.distance > GetMyDistanceToBall()
            && std::fabs(seen.second.head.theta) < rightAheadDegrees)
            return true;
    }
    return false;
}

bool WorldModel::CanIdoDefendingMotion() const
{
    if (!CanSeeTheBall())
        return false;
    const float ballAngle = FrameBallAngle();
    int veryNear = 0;
    int near = 0;
    for (const auto& seen : messageParser.teammateVisionMap) {
        const PlayerVisionInfo& teammate = seen.second;
        if (IsMe(teammate))
            continue;
        const float distance = DistanceToBallOfSighting(teammate.head.distance, teammate.head.theta, ballAngle);
        if (distance <= 0.6f)
            ++veryNear;
        if (distance <= 1.2f)
            ++near;
    }
    // Every teammate within 0.6 is also counted within 1.2. The motion is allowed with at most one
    // teammate very near the ball and at most two near it.
    return veryNear <= 1 && near <= 2;
}

bool WorldModel::IsOppTeamKick() const
{
    // Returns true only for the four opponent set-piece modes listed.
    switch (GetCurrentGameMode()) {
    case PM_KICK_IN_OPP:
    case PM_CORNER_KICK_OPP:
    case PM_GOAL_KICK_OPP:
    case PM_FREE_KICK_OPP: return true;
    default: return false;
    }
}

// Depends on the corner flags and goal posts lying contiguously from VO_F1L to VO_G2R in the
// enumeration.
bool WorldModel::IsFlag(VisionObject o) { return o >= VO_F1L && o <= VO_G2R; }
