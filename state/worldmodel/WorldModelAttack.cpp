// Whether the way to the opponent goal is open, whether to shoot, and whether
// a pass to the front or to a side is open.
#include "WorldModel.h"

#include "AngleMath.h"
#include "ParseMessage.h"

#include <cmath>

namespace {

// One comparison of a seen angle with a limit.
struct AngleTest
{
    // How the limit is compared: AbsBelow bounds the magnitude, Above and Below bound the signed
    // angle from one side. Each is strict, so an angle equal to the limit never passes.
    enum Kind
    {
        AbsBelow,
        Above,
        Below
    };
    Kind kind;
    float limit;

    bool Holds(float angle) const
    {
        switch (kind) {
        case AbsBelow: return std::fabs(angle) < limit;
        case Above: return angle > limit;
        case Below: return angle < limit;
        }
        // Reached only for a kind outside the three enumerators, which then never passes.
        return false;
    }
};

// Shorthands so each table entry reads as a test; for example, Above(-10) passes any angle greater
// than -10.
constexpr AngleTest AbsBelow(float limit) { return {AngleTest::AbsBelow, limit}; }
constexpr AngleTest Above(float limit) { return {AngleTest::Above, limit}; }
constexpr AngleTest Below(float limit) { return {AngleTest::Below, limit}; }

// Far from the goal: another landmark in view on the right side of this post
// opens the way too.
struct OpeningCheck
{
    // Landmark whose angle must pass otherAngle while the post's own angle passes postAngle. Both
    // must hold for the check to open the way.
    VisionObject other;
    AngleTest otherAngle;
    AngleTest postAngle;
};

// Near the goal: the other post seen on the wrong side and farther away closes it.
struct ClosingCheck
{
    VisionObject otherPost;
    AngleTest otherAngle;
    // Lowest zone where this check applies. It is 3 in the left-team table and 2 in the right-team
    // table, so the right team can be closed off farther from the goal.
    int firstZone;
};

// What one opponent post in view says about the way to the goal, by the zone
// its distance falls in (0 farthest .. 4 nearest).
struct PostBlock
{
    VisionObject post;
    // One test per distance zone, indexed by the zone AttackOpenByPostBlocks computes. The tests
    // narrow toward the goal; for VO_G1R they run from |angle| < 40 far away to angle > 5 nearest.
    AngleTest openInZone[5];
    // Consulted only in zones 0 and 1, where any one passing check opens the way.
    OpeningCheck farChecks[3];
    ClosingCheck closing;
};

// Left-team entries for VO_G1R then VO_G2R. In the near zones VO_G1R wants a positive angle and
// VO_G2R a negative one.
const PostBlock kLeftTeamPosts[2] = {
    {VO_G1R,
     {AbsBelow(40), AbsBelow(20), Above(-10), Above(0), Above(5)},
     {{VO_F2R, Below(0), Above(0)}, {VO_G2R, Below(40), Above(0)}, {VO_F1R, Above(0), Above(0)}},
     {VO_G2R, Below(0), 3}},
    {VO_G2R,
     {AbsBelow(40), AbsBelow(20), AbsBelow(10), Below(0), Below(-5)},
     {{VO_F2R, Below(0), Above(0)}, {VO_G1R, Above(-40), Below(0)}, {VO_F1R, Above(0), Below(0)}},
     {VO_G1R, Above(0), 3}},
};

// Right-team entries, read the same way. Compared with the left team's matching post, the signs in
// zones 3 and 4 are reversed.
const PostBlock kRightTeamPosts[2] = {
    {VO_G1L,
     {AbsBelow(40), AbsBelow(20), Below(10), Below(0), Below(-5)},
     {{VO_F2L, Above(0), Below(0)}, {VO_G2L, Above(-40), Below(0)}, {VO_F1L, Below(0), Above(0)}},
     {VO_G2L, Above(0), 2}},
    {VO_G2L,
     {AbsBelow(40), AbsBelow(20), Above(-10), Above(0), Above(5)},
     {{VO_F2L, Above(0), Below(0)}, {VO_G1L, Below(40), Above(0)}, {VO_F1L, Below(0), Above(0)}},
     {VO_G1L, Below(0), 2}},
};

} // namespace

// Estimates my heading from the first entry in visionSenseMap's iteration order that is a flag;
// later flags are never used. The result is stored in myAngleToXCoordinate and returned. With no
// flag seen, or a flag with no known field position, the previous value comes back unchanged.
float WorldModel::GetMyAngleToXCoordinate()
{
    for (const auto& seen : messageParser.visionSenseMap) {
        if (!IsFlag(seen.first))
            continue;
        const auto landmark = flagGlobalCoordinate.find(seen.first);
        if (landmark == flagGlobalCoordinate.end())
            return myAngleToXCoordinate;
        const double dx = landmark->second.x() - myCoordinate.x();
        const double dy = landmark->second.y() - myCoordinate.y();
        // Standing on the landmark gives no bearing: keep the last estimate.
        if (dx == 0 && dy == 0)
            return myAngleToXCoordinate;
        // The landmark's field bearing minus where it appears in the view.
        float heading = static_cast<float>(atan2Deg(dy, dx)) - seen.second.theta;
        // Wraps into (-180, 180]. For example, a bearing of 170 seen at theta -30 gives 200, which
        // is stored as -160.
        if (heading > 180)
            heading -= 360;
        else if (heading <= -180)
            heading += 360;
        myAngleToXCoordinate = heading;
        return myAngleToXCoordinate;
    }
    return myAngleToXCoordinate;
}

// Works from field coordinates: asks whether my heading, or failing that the ball's direction,
// lies between two aim points P1 and P2 chosen by where the ball is. Facing more than 90 degrees
// off the x axis rules it out at once.
bool WorldModel::CanAttackOppGoalByAttackZone() const
{
    if (std::fabs(GetMyAngleToXAxis()) > 90)
        return false;
    const Vector3 ball = GetBallCoordinate();
    const double nearGoalX = static_cast<double>(fieldLength) / 2 - penaltyLength;
    const bool ballNearGoal = ball.x() >= nearGoalX;

    // Both points stay at the origin when the side is unknown, so the tests below then compare
    // against the field centre.
    Vector3 p1(0, 0, 0);
    Vector3 p2(0, 0, 0);
    if (IsSideKnown()) {
        const bool left = IsLeftTeam();
        const Vector3 postPlus = left ? GetOppGoal_1_GlobalPos() : GetOppGoal_2_GlobalPos();
        const Vector3 postMinus = left ? GetOppGoal_2_GlobalPos() : GetOppGoal_1_GlobalPos();
        const Vector3 cornerPlus = left ? GetOppPenaltyCorner_1_GlobalPos() : GetOppPenaltyCorner_2_GlobalPos();
        const Vector3 cornerMinus = left ? GetOppPenaltyCorner_2_GlobalPos() : GetOppPenaltyCorner_1_GlobalPos();
        const double wingY = fieldWidth / 2 - 1.5;
        // Near the goal and inside its width, both posts are the aim. Near the goal but wider, one
        // post is paired with the penalty corner of the other sign, chosen by ball.y. Farther out
        // in the opponent half, both corners are used. In my own half, a point on the goal line's
        // x, 1.5 inside the sideline on the ball's y sign, is paired with a corner.
        if (ballNearGoal && std::fabs(ball.y()) <= goalWidth / 2)
            p1 = postPlus, p2 = postMinus;
        else if (ballNearGoal && ball.y() >= 0)
            p1 = postPlus, p2 = cornerMinus;
        else if (ballNearGoal)
            p1 = postMinus, p2 = cornerPlus;
        else if (ball.x() >= 0)
            p1 = cornerPlus, p2 = cornerMinus;
        else if (ball.y() >= 0)
            p1 = Vector3(fieldLength / 2, wingY, 0), p2 = cornerMinus;
        else
            p1 = Vector3(fieldLength / 2, -wingY, 0), p2 = cornerPlus;
    }

    // Turn angles of opposite sign put P1 and P2 on either side of my heading. This shortcut is
    // skipped when the ball is near the goal and at or beyond half the goal width.
    if (!(ballNearGoal && std::fabs(ball.y()) >= goalWidth / 2) && GetTurnToPosAngle(p1) * GetTurnToPosAngle(p2) < 0)
        return true;
    if (!ballNearGoal) {
        // The direction to the ball lies between the directions to P1 and P2.
        const Vector3 me = GetMyCoordinate();
        const Vector3 u1 = p1 - me;
        const Vector3 ub = ball - me;
        const Vector3 u2 = p2 - me;
        // Two 2-D cross products with the ball direction in the middle; equal signs mean ub lies
        // between u1 and u2. Example: u1 (1,1), ub (1,0), u2 (1,-1) give c1 = -1 and c2 = -1, so
        // the product 1 passes. A zero product also passes.
        const double c1 = u1.x() * ub.y() - ub.x() * u1.y();
        const double c2 = ub.x() * u2.y() - u2.x() * ub.y();
        return c1 * c2 >= 0;
    }
    return false;
}

// Each visible opponent post, first then second, may raise or lower the incoming result, so the
// second post's verdict can overwrite the first's. The table is picked by IsLeftTeam alone;
// CanAttackOppGoal checks the side is known first.
bool WorldModel::AttackOpenByPostBlocks(bool result) const
{
    const PostBlock* blocks = IsLeftTeam() ? kLeftTeamPosts : kRightTeamPosts;
    for (int i = 0; i < 2; ++i) {
        const PostBlock& block = blocks[i];
        if (!CanSeeTheFlag(block.post))
            continue;
        const float d = GetMyDistanceToFlag(block.post);
        const float t = GetMyAngleToFlag(block.post);
        // Distance zones: for example, d above penaltyWidth and at most fieldLength/4 gives zone
        // 2. A distance exactly equal to goalWidth matches no branch, keeps -1, and the post is
        // skipped.
        int zone = -1;
        if (d > fieldLength / 2)
            zone = 0;
        else if (d > fieldLength / 4)
            zone = 1;
        else if (d > penaltyWidth)
            zone = 2;
        else if (d > goalWidth)
            zone = 3;
        else if (d < goalWidth)
            zone = 4;
        if (zone < 0)
            continue;
        const bool opensHere = block.openInZone[zone].Holds(t);
        // Far zones can only open the way: the zone test or any far check passing sets true, and
        // nothing here sets false.
        if (zone <= 1) {
            if (opensHere)
                result = true;
            for (const OpeningCheck& check : block.farChecks)
                if (CanSeeTheFlag(check.other) && check.otherAngle.Holds(GetMyAngleToFlag(check.other))
                    && check.postAngle.Holds(t))
                    result = true;
            continue;
        }
        if (opensHere) {
            result = true;
            continue;
        }
        // A failed near test closes the way only when the zone reaches firstZone, the other post
        // is seen at an angle passing otherAngle, and it is farther than this post.
        const ClosingCheck& closing = block.closing;
        if (zone >= closing.firstZone && CanSeeTheFlag(closing.otherPost)
            && closing.otherAngle.Holds(GetMyAngleToFlag(closing.otherPost))
            && GetMyDistanceToFlag(closing.otherPost) > d)
            result = false;
    }
    return result;
}

// Called when both posts are in view. The posts straddling my view centre by more than 10 degrees
// each opens the way, e.g. t1 15 and t2 -12. The closed test below runs afterwards and wins.
bool WorldModel::AttackOpenByBothPosts(bool result) const
{
    const VisionObject post1 = IsLeftTeam() ? VO_G1R : VO_G1L;
    const VisionObject post2 = IsLeftTeam() ? VO_G2R : VO_G2L;
    const float t1 = GetMyAngleToFlag(post1);
    const float t2 = GetMyAngleToFlag(post2);
    // Posts on both sides of the view, neither close to its centre line.
    if (t1 * t2 < 0 && std::fabs(t1) > 10 && std::fabs(t2) > 10)
        result = true;
    const Vector3 me = GetMyCoordinate();
    // Applies within two thirds of penaltyLength of the goal line and outside the goal width. The
    // closing angles depend on the team and on the sign of my y.
    if (me.x() > fieldLength / 2 - 2 * penaltyLength / 3 && std::fabs(me.y()) > goalWidth / 2) {
        // Beside the goal close to its line: the posts overlap in the view.
        const bool closed = IsLeftTeam() ? (me.y() >= 0 ? t1 < 5 && t2 < 0 : t2 > -5 && t1 > 0)
                                         : (me.y() >= 0 ? t1 < 0 && t2 < -5 : t1 > 5 && t2 > 0);
        if (closed)
            result = false;
    }
    return result;
}

// Called with one post in view. A post closer than penaltyWidth, more than 10 degrees to the side
// its table entry forbids, vetoes. The variable side flips signs for the right team, so VO_G1L at
// 12 degrees becomes -12 and returns false. Otherwise result passes through.
bool WorldModel::AttackOpenByOnePost(bool result) const
{
    const float side = IsLeftTeam() ? 1.0f : -1.0f;
    const VisionObject post1 = IsLeftTeam() ? VO_G1R : VO_G1L;
    const VisionObject post2 = IsLeftTeam() ? VO_G2R : VO_G2L;
    if (CanSeeTheFlag(post1) && GetMyDistanceToFlag(post1) < penaltyWidth && side * GetMyAngleToFlag(post1) < -10)
        return false;
    if (CanSeeTheFlag(post2) && GetMyDistanceToFlag(post2) < penaltyWidth && side * GetMyAngleToFlag(post2) > 10)
        return false;
    return result;
}

// Called with no post in view. Uses remembered posts younger than playerMemoryMaxAge and corner
// flags in view; every test can only set true. A missing or stale post keeps angle 0, which makes
// the straddle test fail.
bool WorldModel::AttackOpenByRememberedPosts(bool result) const
{
    const float side = IsLeftTeam() ? 1.0f : -1.0f;
    const VisionObject posts[2] = {IsLeftTeam() ? VO_G1R : VO_G1L, IsLeftTeam() ? VO_G2R : VO_G2L};
    float angles[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const auto remembered = rememberedVisionMap.find(posts[i]);
        if (remembered == rememberedVisionMap.end()
            || GetCurrentGameTime() - remembered->second.time >= playerMemoryMaxAge)
            continue;
        angles[i] = remembered->second.theta;
        const bool close = remembered->second.distance < goalWidth / 2;
        // With signs mirrored by side, a close remembered post 1 above 5 degrees or post 2 below
        // -5 opens the way.
        if (close && (i == 0 ? side * angles[0] > 5 : side * angles[1] < -5))
            result = true;
    }
    if (angles[0] * angles[1] < 0 && side * angles[0] > 10 && side * angles[1] < -10)
        result = true;
    const VisionObject flag1 = IsLeftTeam() ? VO_F1R : VO_F1L;
    const VisionObject flag2 = IsLeftTeam() ? VO_F2R : VO_F2L;
    // A corner flag farther than a quarter field length opens the way when F1 is above 5 degrees
    // or F2 below -5, with signs mirrored by side.
    if (CanSeeTheFlag(flag1) && GetMyDistanceToFlag(flag1) > fieldLength / 4 && side * GetMyAngleToFlag(flag1) > 5)
        result = true;
    if (CanSeeTheFlag(flag2) && GetMyDistanceToFlag(flag2) > fieldLength / 4 && side * GetMyAngleToFlag(flag2) < -5)
        result = true;
    return result;
}

// False whenever the side is unknown. The post tables give a first answer, which the both-post,
// one-post or remembered-post rule then refines, by how many opponent posts are in view.
bool WorldModel::CanAttackOppGoal() const
{
    if (!IsSideKnown())
        return false;
    bool result = AttackOpenByPostBlocks(false);
    const bool post1InView = CanSeeTheFlag(IsLeftTeam() ? VO_G1R : VO_G1L);
    const bool post2InView = CanSeeTheFlag(IsLeftTeam() ? VO_G2R : VO_G2L);
    if (post1InView && post2InView)
        result = AttackOpenByBothPosts(result);
    else if (post1InView || post2InView)
        result = AttackOpenByOnePost(result);
    else
        result = AttackOpenByRememberedPosts(result);

    const Vector3 me = GetMyCoordinate();
    // Fallback that can only turn false into true. It requires direct localisation, me short of
    // the penalty area, more than 1 from the sidelines, facing within 80 degrees of the x axis,
    // and the ball also more than 1 from the sidelines.
    if (!result && CanDoLocalizationDirectly() && me.x() < fieldLength / 2 - penaltyLength
        && std::fabs(me.y()) < fieldWidth / 2 - 1.0 && std::fabs(GetMyAngleToXAxis()) < 80
        && std::fabs(GetBallCoordinate().y()) < fieldWidth / 2 - 1.0)
        result = true;
    return result;
}

bool WorldModel::CanAttackOppGoalWithLessFreedom() const
{
    // Only TI_LEFT gets an answer; every other team index returns false. The checks below use the
    // right-end landmarks only.
    if (myTeamIndex != TI_LEFT)
        return false;
    const Vector3 ball = GetBallCoordinate();
    if (std::fabs(ball.y()) > fieldWidth / 2 - 1.0)
        return false;
    // Ball within penaltyLength of the goal line: both posts must be seen, VO_G1R above 5 degrees
    // and VO_G2R below -5; 8 and -7 pass.
    if (ball.x() >= static_cast<double>(fieldLength) / 2 - penaltyLength)
        return CanSeeTheFlag(VO_G1R) && CanSeeTheFlag(VO_G2R) && GetMyAngleToFlag(VO_G1R) > 5
            && GetMyAngleToFlag(VO_G2R) < -5;
    const bool flag1InView = CanSeeTheFlag(VO_F1R);
    const bool flag2InView = CanSeeTheFlag(VO_F2R);
    // Each corner flag in view must be more than 10 degrees to its own side; a flag out of view
    // sets no limit. With neither flag in view, seeing either post suffices.
    if (flag1InView || flag2InView)
        return (!flag2InView || GetMyAngleToFlag(VO_F2R) < -10) && (!flag1InView || GetMyAngleToFlag(VO_F1R) > 10);
    return CanSeeTheFlag(VO_G1R) || CanSeeTheFlag(VO_G2R);
}

// A chain of vetoes, with the costlier CanAttackOppGoal last. The final line needs the goal in
// reach, by both post distances or by the goal distance.
bool WorldModel::CanShoot() const
{
    if (!CanSeeAllTheOppGoal())
        return false;
    if (GetMyCoordinate().x() > fieldLength / 2 - 2 * penaltyLength / 3)
        return false;
    if (GetNumOfOpponentRightAheadOfMe() >= 3 || ThereIsOneOpponentTooCloseToBallAndRightAheadOfMe())
        return false;
    const float post1 = GetMyDistanceToFlag(IsLeftTeam() ? VO_G1R : VO_G1L);
    const float post2 = GetMyDistanceToFlag(IsLeftTeam() ? VO_G2R : VO_G2L);
    if (post1 < goalWidth / 2 || post2 < goalWidth / 2)
        return false;
    if (GetMyDistanceToBall() > 0.6f || !CanAttackOppGoal())
        return false;
    return (post1 < myMaxShootBallDistance && post2 < myMaxShootBallDistance)
        || GetMyDistanceToOppentGoal() < myMaxShootBallDistance;
}

bool WorldModel::CanPassBallToFront() const
{
    if (!CanSeeTheBall() || GetMyDistanceToBall() > 0.8f || CanSeeMyOwnGoal() || CanSeeMyHalfFieldFlag())
        return false;
    const float reach = GetMyMaxShootBallDistance();
    if (IsSideKnown()) {
        // The opponent end's corner flags, on my left and my right when I face that goal.
        const VisionObject flagLeft = IsLeftTeam() ? VO_F1R : VO_F2L;
        const VisionObject flagRight = IsLeftTeam() ? VO_F2R : VO_F1L;
        const VisionObject post1 = IsLeftTeam() ? VO_G1R : VO_G1L;
        const VisionObject post2 = IsLeftTeam() ? VO_G2R : VO_G2L;
        const bool leftInView = CanSeeTheFlag(flagLeft);
        const bool rightInView = CanSeeTheFlag(flagRight);
        const float aLeft = GetMyAngleToFlag(flagLeft);
        const float aRight = GetMyAngleToFlag(flagRight);
        const float dLeft = GetMyDistanceToFlag(flagLeft);
        const float dRight = GetMyDistanceToFlag(flagRight);
        // Vetoes: both corner flags on one side of the view, a lone left flag at a negative angle,
        // a lone right flag at a positive one, or any seen corner flag within reach. With neither
        // flag seen, a post within reach vetoes.
        if (leftInView && rightInView && (aLeft * aRight > 0 || dLeft < reach || dRight < reach))
            return false;
        if (leftInView && !rightInView && (aLeft < 0 || dLeft < reach))
            return false;
        if (!leftInView && rightInView && (aRight > 0 || dRight < reach))
            return false;
        if (!leftInView && !rightInView && (CanSeeTheFlag(post1) || CanSeeTheFlag(post2))
            && (GetMyDistanceToFlag(post1) < reach || GetMyDistanceToFlag(post2) < reach))
            return false;
    }
    for (const auto& seen : messageParser.opponentVisionMap)
        if (seen.second.head.distance < reach && std::fabs(seen.second.head.theta) < rightAheadDegrees)
            return false;
    bool open = false;
    // Teammates are taken in map iteration order, and the last match decides. One between half and
    // full reach within 50 degrees sets open; one nearer than half reach within rightAheadDegrees
    // clears it. With no such teammate, the pass stays closed.
    for (const auto& seen : messageParser.teammateVisionMap) {
        const VisionSense& head = seen.second.head;
        if (IsMe(seen.second))
            continue;
        if (head.distance > reach / 2 && head.distance < reach && std::fabs(head.theta) < 50)
            open = true;
        else if (head.distance < reach / 2 && std::fabs(head.theta) < rightAheadDegrees)
            open = false;
    }
    return open;
}

// Requires the ball within 0.5, an angle window of -7..3 for Right or -3..7 for Left, and an
// opponent blocking my ball.
bool WorldModel::CanPassBallToSide(Side side) const
{
    if (GetMyDistanceToBall() > 0.5f)
        return false;
    const float ballAngle = GetMyAngleToBall();
    const bool ballInWindow
        = side == Side::Right ? ballAngle >= -7 && ballAngle <= 3 : ballAngle >= -3 && ballAngle <= 7;
    if (!ballInWindow || !IsOppBlockingMyBall())
        return false;
    // An own post or own flag seen closer than a third of the field length vetoes.
    const float nearOwnEnd = fieldLength / 3;
    if (CanSeeMyOwnGoal()
        && ((CanSeeOwnGoal_1() && GetMyDistanceToOwnGoal_1() < nearOwnEnd)
            || (CanSeeOwnGoal_2() && GetMyDistanceToOwnGoal_2() < nearOwnEnd)))
        return false;
    if (CanSeeMyHalfFieldFlag()
        && ((CanSeeOwnFlag_1() && GetMyDistanceToOwnFlag_1() < nearOwnEnd)
            || (CanSeeOwnFlag_2() && GetMyDistanceToOwnFlag_2() < nearOwnEnd)))
        return false;
    const Side otherSide = side == Side::Right ? Side::Left : Side::Right;
    // More opponents beside me on the chosen side than on the other vetoes; a tie passes.
    if (GetNumOfOpponentBesideMe(side) > GetNumOfOpponentBesideMe(otherSide))
        return false;
    if (ThereIsTeammateBesideMe(side))
        return true;
    // Without a teammate beside me, the pass is still allowed when a shot is possible, two or more
    // opponents are ahead and a teammate is close behind.
    return CanShoot() && GetNumOfOpponentRightAheadOfMe() >= 2 && ThereIsTeammateBehindAndNearToMe();
}

// Wrappers that fix the side; the two differ only in the ball angle window.
bool WorldModel::CanPassBallToRight() const { return CanPassBallToSide(Side::Right); }
bool WorldModel::CanPassBallToLeft() const { return CanPassBallToSide(Side::Left); }
