// Who is around the ball: opponents close to it or ahead of me, teammates
// nearer to it than I am, what teammates said about opponents at the ball,
// and the older vanguard scheme.
#include "WorldModel.h"

#include "ParseMessage.h"
#include "Say.h"

#include <cmath>

namespace {
// A teammate's report of an opponent at the ball counts for this long.
const double kSaidOpponentMaxAge = 1.5;
} // namespace

// Uses only the remembered opponent slots. A slot counts when it is fresh, within 2.0 of the ball
// and at a greater x than the ball.
bool WorldModel::IsThereAnyOpponentMeansToMoveBallToOurGoal() const
{
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum) {
        const Player& slot = myOpponent[unum];
        if (OpponentSlotIsFresh(slot) && slot.distToBall <= 2.0f && slot.pos.x() > ballCoordinate.x())
            return true;
    }
    return false;
}

bool WorldModel::IsThereAnyOpponentCloseToBall(float r) const
{
    // With no ball sighting this returns false, even if the remembered slots would have matched.
    if (!CanSeeTheBall())
        return false;
    // Opponent and ball both in the torso frame.
    const float yaw = HeadYaw();
    VisionSense ballSighting = messageParser.GetVisionPolarCoordinate(VO_BALL);
    ballSighting.theta += yaw;
    const Vector3 ball = ConvertPolarCoordinatesIntoDecareCoordinates(ballSighting);
    for (const auto& seen : messageParser.opponentVisionMap) {
        VisionSense feet;
        // An opponent with neither foot valid cannot be placed, so it is skipped.
        if (!MeanOfSeenFeet(seen.second, feet))
            continue;
        feet.theta += yaw;
        const Vector3 opponent = ConvertPolarCoordinatesIntoDecareCoordinates(feet);
        // Besides being within r of the ball, the opponent must lie within 60 degrees either side
        // of the torso's forward direction.
        if (opponent.getDistanceTo(ball) < r && std::fabs(feet.theta) < 60)
            return true;
    }
    // The remembered slots are checked next, with the same test as
    // IsThereAnyOpponentMeansToMoveBallToOurGoal but with radius r.
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum) {
        const Player& slot = myOpponent[unum];
        if (OpponentSlotIsFresh(slot) && slot.distToBall <= r && slot.pos.x() > ballCoordinate.x())
            return true;
    }
    return false;
}

bool WorldModel::ThereIsOneOpponentTooCloseToBallAndRightAheadOfMe() const
{
    const float ballAngle = FrameBallAngle();
    for (const auto& seen : messageParser.opponentVisionMap) {
        VisionSense feet;
        // An opponent counts when its mean foot position is less than 0.3 from the ball and its
        // head bearing is within rightAheadDegrees.
        if (MeanOfSeenFeet(seen.second, feet) && DistanceToBallOfSighting(feet.distance, feet.theta, ballAngle) < 0.3f
            && std::fabs(seen.second.head.theta) < rightAheadDegrees)
            return true;
    }
    return false;
}

bool WorldModel::IsThereAnyOpponentCloseToMe(float r) const
{
    for (const auto& seen : messageParser.opponentVisionMap) {
        const PlayerVisionInfo& opponent = seen.second;
        float sum = 0;
        int count = 0;
        // Averages the distances of whichever parts are valid. An opponent with no valid part is
        // ignored. Example: a valid head at 1.0 and one foot at 2.0 give 1.5.
        for (const VisionSense* part :
             {&opponent.head, &opponent.rlowerarm, &opponent.llowerarm, &opponent.rfoot, &opponent.lfoot}) {
            if (part->valid) {
                sum += part->distance;
                ++count;
            }
        }
        if (count > 0 && sum / count < r)
            return true;
    }
    // The remembered slots are checked as well, using their stored distance to me.
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum)
        if (OpponentSlotIsFresh(myOpponent[unum]) && myOpponent[unum].distToMe < r)
            return true;
    return false;
}

bool WorldModel::ThereIsOpponentRightAheadOfMe() const
{
    for (const auto& seen : messageParser.opponentVisionMap) {
        VisionSense feet;
        // Only opponents within my maximum shooting distance count, measured to the mean of their
        // feet.
        if (MeanOfSeenFeet(seen.second, feet) && feet.distance < GetMyMaxShootBallDistance()
            && std::fabs(feet.theta) < rightAheadDegrees)
            return true;
    }
    return false;
}

int WorldModel::GetNumOfOpponentRightAheadOfMe() const
{
    int count = 0;
    for (const auto& seen : messageParser.opponentVisionMap)
        if (std::fabs(seen.second.head.theta) < 10 && seen.second.head.distance < 1.0f)
            ++count;
    return count;
}

int WorldModel::GetNumOfOpponentBesideMe(Side side) const
{
    int count = 0;
    for (const auto& seen : messageParser.opponentVisionMap) {
        const float headAngle = seen.second.head.theta;
        // A negative head bearing means right and a positive one left, so a bearing of exactly 0
        // belongs to neither side. Only the right foot's distance is tested.
        const bool onThatSide = side == Side::Right ? headAngle < 0 : headAngle > 0;
        if (onThatSide && seen.second.rfoot.distance < 1.5f)
            ++count;
    }
    return count;
}

int WorldModel::GetNumOfOpponentOnTheRightOfMe() const { return GetNumOfOpponentBesideMe(Side::Right); }
int WorldModel::GetNumOfOpponentOnTheLeftOfMe() const { return GetNumOfOpponentBesideMe(Side::Left); }

bool WorldModel::NoTeammateOnTheLineOfMeToBall() const
{
    for (const auto& seen : messageParser.teammateVisionMap) {
        VisionSense feet;
        // A seen teammate other than me blocks the line when the mean of its feet is nearer than
        // the ball and its head bearing is within rightAheadDegrees.
        if (!IsMe(seen.second) && MeanOfSeenFeet(seen.second, feet) && feet.distance < myDistanceToBall
            && std::fabs(seen.second.head.theta) < rightAheadDegrees)
            return false;
    }
    return true;
}

int WorldModel::GetNumOfTeammateInBallCircle(float r) const
{
    if (!CanSeeTheBall())
        return 0;
    const Vector3 ball = LocalPositionInFrame(VO_BALL);
    const VisionSense post1 = messageParser.GetVisionPolarCoordinate(ForMySide(VO_G1R, VO_G1L));
    const VisionSense post2 = messageParser.GetVisionPolarCoordinate(ForMySide(VO_G2R, VO_G2L));
    bool haveGoal = true;
    VisionSense goalSighting;
    // The goal reference is the average of both posts' polar coordinates when both are seen, else
    // whichever post is seen, else nothing.
    if (CanSeeAllTheOppGoal()) {
        goalSighting.distance = (post1.distance + post2.distance) / 2;
        goalSighting.theta = (post1.theta + post2.theta) / 2;
        goalSighting.phi = (post1.phi + post2.phi) / 2;
    } else if (CanSeeTheOppGoal_1())
        goalSighting = post1;
    else if (CanSeeTheOppGoal_2())
        goalSighting = post2;
    else
        haveGoal = false;
    // With no post seen, goalSighting stays at its default. It is still converted, but haveGoal
    // keeps it out of the test below.
    const Vector3 goal = ConvertPolarCoordinatesIntoDecareCoordinates(goalSighting);

    int count = 0;
    for (const auto& seen : messageParser.teammateVisionMap) {
        VisionSense feet;
        if (IsMe(seen.second) || !MeanOfSeenFeet(seen.second, feet))
            continue;
        const Vector3 teammate = ConvertPolarCoordinatesIntoDecareCoordinates(feet);
        if (teammate.getDistanceTo(ball) >= r)
            continue;
        // A teammate well ahead of the ball toward the goal is not crowding it.
        if (haveGoal && teammate.getDistanceTo(goal) + 1.0 < ball.getDistanceTo(goal))
            continue;
        // Reached only by teammates within r of the ball that are not more than 1.0 nearer the
        // goal than the ball. Example: with the ball 3.0 from the goal, a teammate 1.8 from the
        // goal is skipped (2.8 < 3.0), while one at 2.1 counts.
        ++count;
    }
    return count;
}

int WorldModel::GetTheMinDistanceToBallTeammateNum() const
{
    const float ballAngle = FrameBallAngle();
    // Starts with me as the best, so a tie keeps my number and a frame with no teammates returns
    // it. Teammates are measured by their head sighting.
    int nearest = GetMyNumber();
    float best = myDistanceToBall;
    for (const auto& seen : messageParser.teammateVisionMap) {
        if (IsMe(seen.second))
            continue;
        const float distance = DistanceToBallOfSighting(seen.second.head.distance, seen.second.head.theta, ballAngle);
        if (distance < best) {
            best = distance;
            nearest = seen.second.unum;
        }
    }
    return nearest;
}

bool WorldModel::GetMyDistanceToBallSortedIndex(int& index) const
{
    // Rank 1 means nobody is nearer. The index is set to 1 even when false is returned for an
    // unseen ball.
    index = 1;
    if (!CanSeeTheBall())
        return false;
    const float ballAngle = FrameBallAngle();
    for (const auto& seen : messageParser.teammateVisionMap) {
        const PlayerVisionInfo& teammate = seen.second;
        if (IsMe(teammate) || teammate.unum == 1)
            continue;
        if (DistanceToBallOfSighting(teammate.head.distance, teammate.head.theta, ballAngle) < myDistanceToBall)
            ++index;
    }
    return true;
}

bool WorldModel::GetMyDistanceToBallSortedIndexByMomeriedData(int& index) const
{
    index = 1;
    bool anyTeammate = false;
    for (const auto& remembered : rememberedTeammateMap) {
        // Keys map to uniform numbers by their offset from VO_TEAMMATE_1, so VO_TEAMMATE_1 becomes
        // number 1.
        const int unum = remembered.first - VO_TEAMMATE_1 + 1;
        if (!IsUniformNumber(unum) || unum == GetMyNumber() || unum == 1
            || GetDT(remembered.first) > playerMemoryMaxAge)
            continue;
        anyTeammate = true;
        float distance = 0;
        if (CanSeeTheBall()) {
            // The ball's bearing is relative to the body: the camera bearing
            // of the teammate gets the head yaw too.
            const VisionSense& head = remembered.second.head;
            distance = DistanceToBallOfSighting(head.distance, head.theta + HeadYaw(), GetMyAngleToBall());
        } else
            distance = static_cast<float>(myTeammate[unum].pos.getDistanceTo(ballCoordinate));
        if (distance < myDistanceToBall)
            ++index;
    }
    // Returns false when no teammate qualified; index is then still 1.
    return anyTeammate;
}

VisionObject WorldModel::GetIndexOfTheMostCloseToBallOfMyTeammate() const
{
    const float ballAngle = FrameBallAngle();
    float best = 2 * fieldLength;
    VisionObject nearest = kNoVisionObject;
    for (const auto& seen : messageParser.teammateVisionMap) {
        VisionSense feet;
        if (IsMe(seen.second) || seen.second.unum == 1 || !MeanOfSeenFeet(seen.second, feet))
            continue;
        const float distance = DistanceToBallOfSighting(feet.distance, feet.theta, ballAngle);
        if (distance < best) {
            best = distance;
            nearest = seen.first;
        }
    }
    return nearest == kNoVisionObject ? TeammateObject(GetMyNumber()) : nearest;
}

bool WorldModel::MyMatesWhoCloserToBallAreBehindBall() const
{
    if (!CanSeeTheBall())
        return false;
    const float ballAngle = FrameBallAngle();
    int count = 0;
    for (const auto& seen : messageParser.teammateVisionMap) {
        const PlayerVisionInfo& teammate = seen.second;
        if (IsMe(teammate) || !IsUniformNumber(teammate.unum))
            continue;
        // Counts the teammates nearer the ball than me whose remembered x is at or beyond the
        // ball's x. Two or more are required.
        if (DistanceToBallOfSighting(teammate.head.distance, teammate.head.theta, ballAngle) < myDistanceToBall
            && myTeammate[teammate.unum].pos.x() >= ballCoordinate.x())
            ++count;
    }
    return count >= 2;
}

// An unseen ball counts as behind. A seen one counts when it is more than 60 degrees either side
// of my body's forward direction.
bool WorldModel::IsBallBehindMe() const { return !CanSeeTheBall() || std::fabs(GetMyAngleToBall()) > 60; }

int WorldModel::GetMyTeammateAmount()
{
    // Also refreshes the cached myTeammateAmount, which is the size of the remembered teammate
    // map.
    myTeammateAmount = static_cast<int>(rememberedTeammateMap.size());
    return myTeammateAmount;
}

bool WorldModel::DoesVanguardCanHandleBall() const
{
    // Unless both the ball and the opponent goal are in view, the answer defaults to true.
    if (!CanSeeTheBall() || !CanSeeTheOppGoal())
        return true;
    const Vector3 ball = LocalPositionInFrame(VO_BALL);
    for (const auto& seen : messageParser.teammateVisionMap) {
        const PlayerVisionInfo& teammate = seen.second;
        VisionSense feet;
        if (IsMe(teammate) || !IsUniformNumber(teammate.unum) || !MeanOfSeenFeet(teammate, feet))
            continue;
        const Vector3 feetPosition = ConvertPolarCoordinatesIntoDecareCoordinates(feet);
        const Vector3 headPosition = ConvertPolarCoordinatesIntoDecareCoordinates(teammate.head);
        // A teammate's distance to the ball is the mean of its distances from the feet position
        // and from the head position.
        const double distance = (ball.getDistanceTo(feetPosition) + ball.getDistanceTo(headPosition)) / 2;
        // A teammate takes the ball from me when it is nearer than me but not within 0.3 of the
        // ball, and its remembered x is within 0.4 of the ball's.
        if (distance < myDistanceToBall && distance > 0.3
            && std::fabs(myTeammate[teammate.unum].pos.x() - ballCoordinate.x()) < 0.4)
            return false;
    }
    return true;
}

bool WorldModel::EvaluateIfICanBeVanguard() const
{
    const bool seeOppEnd = CanSeeOppHalfFieldFlag() || CanSeeTheOppGoal();
    for (const auto& entry : playerSayInfoMap) {
        if (entry.first < VO_TEAMMATE_1 || entry.first > VO_TEAMMATE_11)
            continue;
        const PlayerSayInfo& report = entry.second;
        if (GetCurrentGameTime() - report.time >= 0.2f && std::fabs(report.distToBall - myDistanceToBall) < 0.05f
            && myDistanceToBall > 0.6f && report.pos.x() < ballCoordinate.x() && !seeOppEnd)
            return false;
    }

    const Vector3 ball = BallLocalPositionSeenOrRemembered();
    const bool iAmBeyondTheBall
        = myCoordinate.x() > ballCoordinate.x() && std::fabs(myCoordinate.y() - ballCoordinate.y()) < 0.5;
    for (const auto& seen : messageParser.teammateVisionMap) {
        VisionSense feet;
        if (IsMe(seen.second) || !MeanOfSeenFeet(seen.second, feet))
            continue;
        if (ConvertPolarCoordinatesIntoDecareCoordinates(feet).getDistanceTo(ball) < 0.3 && iAmBeyondTheBall)
            return false;
    }
    return true;
}

bool WorldModel::IsThereAnyOpponentCloseToBallSaidByTeammate() const
{
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum) {
        // A teammate's claim counts when it was said less than kSaidOpponentMaxAge of server time
        // ago, while the teammate was not fallen, could see the ball and reported a nonzero
        // number.
        if (GetCurrentServerTime() - say.GetSaidTime(unum) < kSaidOpponentMaxAge && !say.AgentWasFallDown(unum)
            && say.AgentCanSeeBall(unum) && say.GetAgentUnum(unum) != 0 && say.ThereIsOpponentCloseToBall(unum))
            return true;
    }
    return false;
}
