// Distances and bearings: of the landmarks and the ball in view, of teammates
// in view, of the side-dependent landmarks; running means, penalty-area
// counts, the goalie's and the vanguard's distance to the ball.
#include "WorldModel.h"

#include "ParseMessage.h"

#include <algorithm>
#include <iterator>

float WorldModel::GetMyMomerizedAngleToBall() const
{
    const auto remembered = rememberedVisionMap.find(VO_BALL);
    const float ballAngle = remembered == rememberedVisionMap.end() ? 0.0f : remembered->second.theta;
    return ballAngle + HeadYaw();
}

float WorldModel::GetMyDistanceToTeammate(int unum) const
{
    const PlayerVisionInfo* teammate = FindSeenTeammate(unum);
    return teammate ? teammate->head.distance : 0.0f;
}

float WorldModel::GetMyAngleToTeammate(int unum) const
{
    const PlayerVisionInfo* teammate = FindSeenTeammate(unum);
    return teammate ? teammate->head.theta : 0.0f;
}

float WorldModel::GetMyAngleToOppGoal_1() const { return GetMyAngleToFlag(ForMySide(VO_G1R, VO_G1L)); }
float WorldModel::GetMyAngleToOppGoal_2() const { return GetMyAngleToFlag(ForMySide(VO_G2R, VO_G2L)); }
float WorldModel::GetMyAngleToOwnGoal_1() const { return GetMyAngleToFlag(ForMySide(VO_G1L, VO_G1R)); }
float WorldModel::GetMyAngleToOwnGoal_2() const { return GetMyAngleToFlag(ForMySide(VO_G2L, VO_G2R)); }
float WorldModel::GetMyDistanceToOppFlag_1() const { return GetMyDistanceToFlag(ForMySide(VO_F1R, VO_F1L)); }
float WorldModel::GetMyDistanceToOppFlag_2() const { return GetMyDistanceToFlag(ForMySide(VO_F2R, VO_F2L)); }
float WorldModel::GetMyDistanceToOwnFlag_1() const { return GetMyDistanceToFlag(ForMySide(VO_F1L, VO_F1R)); }
float WorldModel::GetMyDistanceToOwnFlag_2() const { return GetMyDistanceToFlag(ForMySide(VO_F2L, VO_F2R)); }
float WorldModel::GetMyDistanceToOppGoal_1() const { return GetMyDistanceToFlag(ForMySide(VO_G1R, VO_G1L)); }
float WorldModel::GetMyDistanceToOppGoal_2() const { return GetMyDistanceToFlag(ForMySide(VO_G2R, VO_G2L)); }
float WorldModel::GetMyDistanceToOwnGoal_1() const { return GetMyDistanceToFlag(ForMySide(VO_G1L, VO_G1R)); }
float WorldModel::GetMyDistanceToOwnGoal_2() const { return GetMyDistanceToFlag(ForMySide(VO_G2L, VO_G2R)); }

float WorldModel::GetMyMeanDistanceToPos(Vector3& pos)
{
    // A target that jumps by more than this starts a new mean.
    const double sameTargetReach = 0.7;
    if (meanDistanceTargetPos.getDistanceTo(pos) > sameTargetReach) {
        std::fill(std::begin(myDistanceToPosHistory), std::end(myDistanceToPosHistory), 0.0f);
        myDistanceToPosCount = 0;
        myDistanceToPosIndex = 0;
    }
    myDistanceToPosIndex %= distanceToPosRingSize;
    myDistanceToPosHistory[myDistanceToPosIndex] = static_cast<float>(myCoordinate.getDistanceTo(pos));
    ++myDistanceToPosIndex;
    meanDistanceTargetPos = pos;
    if (myDistanceToPosCount < distanceToPosRingSize)
        ++myDistanceToPosCount;
    float sum = 0;
    for (int i = 0; i < myDistanceToPosCount; ++i)
        sum += myDistanceToPosHistory[i];
    return sum / myDistanceToPosCount;
}

int WorldModel::CountTeammatesInPenaltyArea(const VisionObject posts[2], float reach, float maxAge, bool useSlots) const
{
    int count = 0;
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum) {
        const VisionObject object = TeammateObject(unum);
        if (unum == GetMyNumber() || GetDT(object) > maxAge)
            continue;
        if (useSlots && myTeammate[unum].unum != 0 && InMyPenaltyArea(myTeammate[unum].pos)) {
            ++count;
            continue;
        }
        // By vision: only a real sighting of the teammate's feet, and only
        // against a post that is in view, can place it near the goal.
        const auto remembered = rememberedTeammateMap.find(object);
        VisionSense feet;
        if (remembered == rememberedTeammateMap.end() || !MeanOfSeenFeet(remembered->second, feet))
            continue;
        const Vector3 teammate = ConvertPolarCoordinatesIntoDecareCoordinates(feet);
        for (int i = 0; i < 2; ++i) {
            if (CanSeeTheFlag(posts[i]) && teammate.getDistanceTo(LocalPositionInFrame(posts[i])) < reach) {
                ++count;
                break;
            }
        }
    }
    return count;
}

int WorldModel::GetNumOfTeammateInMyPenaltyArea() const
{
    const VisionObject ownPosts[2] = {ForMySide(VO_G1L, VO_G1R), ForMySide(VO_G2L, VO_G2R)};
    return CountTeammatesInPenaltyArea(ownPosts, goalWidth + 1.0f, 0.2f, true);
}

// Counts teammates recorded in the last 2.0 s whose feet were seen nearer than
// a goal width to an opponent post in view.
int WorldModel::GetNumOfTeammateInOppPenaltyArea() const
{
    const VisionObject oppPosts[2] = {ForMySide(VO_G1R, VO_G1L), ForMySide(VO_G2R, VO_G2L)};
    return CountTeammatesInPenaltyArea(oppPosts, goalWidth, 2.0f, false);
}

float WorldModel::GetMyDistanceToOppentGoal() const
{
    return static_cast<float>(myCoordinate.getDistanceTo(opponentMiddleGoalCoordinate));
}

bool WorldModel::GetGoalieToBallDistance(float& d) const
{
    if (GetMyNumber() == 1) {
        d = GetMyDistanceToBall();
        return false;
    }
    const PlayerVisionInfo* goalie = FindSeenTeammate(1);
    if (!goalie)
        return false;
    // The ball's bearing is taken relative to the body, so the goalie's
    // camera bearing gets the head yaw too.
    d = DistanceToBallOfSighting(goalie->head.distance, goalie->head.theta + HeadYaw(), GetMyAngleToBall());
    return true;
}

bool WorldModel::GetVanguardToBallDistance(float& d) const
{
    if (!CanSeeTheBall() || !CanSeeMyTeammate(GetVanguardNumber()))
        return false;
    const PlayerVisionInfo* vanguard = FindSeenTeammate(GetVanguardNumber());
    VisionSense feet;
    if (!vanguard || !MeanOfSeenFeet(*vanguard, feet))
        return false;
    d = DistanceToBallOfSighting(feet.distance, feet.theta + HeadYaw(), GetMyAngleToBall());
    return true;
}

VisionObject WorldModel::GetGoalieDefendingFlag() const
{
    const VisionObject first = ForMySide(VO_F1R, VO_F1L);
    const VisionObject second = ForMySide(VO_F2R, VO_F2L);
    const bool firstInView = CanSeeTheFlag(first);
    const bool secondInView = CanSeeTheFlag(second);
    if (firstInView != secondInView)
        return firstInView ? first : second;
    const Vector3 ball = BallLocalPositionSeenOrRemembered();
    const double firstToBall = LocalPositionInFrame(first).getDistanceTo(ball);
    const double secondToBall = LocalPositionInFrame(second).getDistanceTo(ball);
    return firstToBall < secondToBall ? first : second;
}

float WorldModel::GetGoalieTurnbodyAngleForFindingOppGoal() const
{
    // The corner flags on the own +y touch line: flag 1 for the left team,
    // flag 2 for the right team, whichever end they are at.
    const bool touchLineFlagInView = (myTeamIndex == TI_LEFT && (CanSeeTheFlag(VO_F1R) || CanSeeTheFlag(VO_F1L)))
        || (myTeamIndex == TI_RIGHT && (CanSeeTheFlag(VO_F2R) || CanSeeTheFlag(VO_F2L)));
    return touchLineFlagInView ? -30.0f : 30.0f;
}

float WorldModel::GetDisBetweenFlags(VisionObject a, VisionObject b) const
{
    if (!CanSeeTheFlag(a) || !CanSeeTheFlag(b))
        return fieldLength;
    return static_cast<float>(LocalPositionInFrame(a).getDistanceTo(LocalPositionInFrame(b)));
}

float WorldModel::GetMyDistanceToFlag(VisionObject o) const { return GetObjectPolarCoordinate(o).distance; }

// Relative to the head, without its yaw.
float WorldModel::GetMyAngleToFlag(VisionObject o) const { return GetObjectPolarCoordinate(o).theta; }

// Relative to the body: the ball in view, else the remembered ball while it is
// fresh, else straight ahead.
float WorldModel::GetMyAngleToBall() const
{
    if (InView(VO_BALL))
        return GetObjectPolarCoordinate(VO_BALL).theta + GetCurrentJointAngle(JID_HEAD_1);
    if (GetDT(VO_BALL) < 1.0f)
        return GetTurnToPosAngle(ballCoordinate);
    return 0;
}
