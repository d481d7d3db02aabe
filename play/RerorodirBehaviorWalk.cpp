/*
 * Turns field targets into gait commands. NaoWalkTo picks a heading through ApproachTarget or
 * AvoidObstaclesToward, which hand over to each other through avoidObstacleMode. It then aims the
 * head, applies the fall rules and calls NaoWalk. NaoWalk passes the request to naowalk and
 * converts each foot's height and distance into hip, knee and ankle pitch with SolveLegAngles.
 * GetTurnAngle turns a field point into a turn relative to the heading. The ball-relative planners
 * place points at a set distance from the ball, using the line through it toward the goal or
 * toward a given point.
 */
#include "RerorodirBehavior.h"

#include "Circle.h"
#include "Constants.h"
#include "GeneralWalk.h"
#include "Line.h"
#include "NaoWalkBehavior.h"
#include "Player.h"
#include "ReadData.h"
#include "TwoLinkLeg.h"
#include "WorldModel.h"

#include <cmath>
#include <vector>

namespace {

// Leg geometry of the live walk's sagittal kinematics, hip to knee and knee
// to ankle.
constexpr double kThigh = 0.14;
constexpr double kShank = 0.11;

// Applies one correction only, which is enough for a difference of two angles in [-180, 180]: for
// example, 200 becomes -160.
float WrapDegrees(float angle)
{
    if (angle > 180)
        return angle - 360;
    if (angle < -180)
        return angle + 360;
    return angle;
}

// The result lies in (-90, 90): a slope of 1 gives 45, and -1 gives -45.
double SlopeDegrees(double slope) { return std::atan(slope) * 180 / kPi; }

} // namespace

// Walking backward the live gait swings the legs in the other order, so a
// turn request turns the body the other way (and about a quarter as fast): a
// point a little left of straight behind (faceTurn 170) needs the request +10,
// which swings the back toward it. Measured on the server, the opposite sign
// walks away from the point.
float RerorodirBehavior::BackwardTurnAngle(float faceTurn)
{
    // Mirrors the left case: faceTurn -170, a point a little right of straight behind, gives -10,
    // and faceTurn 0 gives -180.
    return faceTurn > 0 ? 180.0f - faceTurn : -(180.0f - std::fabs(faceTurn));
}

// Clamps the foot point to the leg's reach, then gets the sines of the two joint angles from
// TwoLinkLeg. The hip gets theta, the knee gets -phi and the ankle gets phi - theta. The three
// always sum to zero, so the sole keeps the hip's pitch.
void RerorodirBehavior::SolveLegAngles(float h, float d, float& thigh, float& shank, float& ankle)
{
    const TwoLinkLeg leg(kThigh, kShank);
    double height = h;
    double forward = d;
    leg.ClampToReach(forward, height);
    const double shankSine = leg.ShankSine(forward, forward * forward, height * height);
    const double thighSine = leg.ThighSine(forward, shankSine);
    const double theta = std::asin(thighSine) * 180 / kPi;
    const double phi = std::asin(shankSine) * 180 / kPi + theta;
    thigh = static_cast<float>(theta);
    shank = static_cast<float>(-phi);
    ankle = static_cast<float>(phi - theta);
}

float RerorodirBehavior::GetTurnAngle(Vector3 pos)
{
    Vector3 me = wm.GetMyCoordinate();
    // Walking backward, the angle is measured from a point 0.3 m along my heading instead of from
    // my own position.
    if (backwardTurnMode)
        BackMyZMP(me, 0.3f);

    // A point level with me in x lies straight to the left or to the right.
    float direction = pos.y() < me.y() ? -90.0f : 90.0f;
    // atan covers only directions with a positive x part, so a point behind (smaller x) is moved
    // by 180. With me at (0,0) and the point at (-1,1), the slope is -1, giving -45 and then 135.
    if (me.x() != pos.x()) {
        const float slope = static_cast<float>((me.y() - pos.y()) / (me.x() - pos.x()));
        direction = static_cast<float>(SlopeDegrees(slope));
        const bool behind = me.x() > pos.x();
        if (direction > 0 && behind)
            direction -= 180;
        else if (direction < 0 && behind)
            direction += 180;
        else if (direction == 0)
            direction = behind ? -180.0f : 0.0f;
    }

    // The turn is taken relative to the heading: a direction of 135 with a heading of -90 gives
    // 225, which wraps to -135.
    const float turn = WrapDegrees(direction - wm.GetMyAngleToXAxis());
    if (!backwardTurnMode)
        return turn;
    // The turn is measured from the back and its sign flipped: a turn of 170 becomes -10, and -170
    // becomes +10.
    const float fromBack = 180 - std::fabs(turn);
    return turn > 0 ? -std::fabs(fromBack) : std::fabs(fromBack);
}

void RerorodirBehavior::BackMyZMP(Vector3& p, float dist)
{
    // Along the heading itself: a slope through p would be infinite at +-90.
    const double heading = wm.GetMyAngleToXCoordinate() * kPi / 180;
    // Moves p by dist metres along the heading, with the heading converted from degrees to
    // radians.
    p.x(p.x() + dist * std::cos(heading));
    p.y(p.y() + dist * std::sin(heading));
}

void RerorodirBehavior::EstimateSpeedStrategy(float& turn)
{
    // The robot speeds up only when the turn is within 15 degrees and the ball is in sight.
    speedStrategy = std::fabs(turn) > 15 ? SS_SLOW_DOWN : SS_SPEED_UP;
    if (!wm.CanSeeTheBall())
        speedStrategy = SS_SLOW_DOWN;
}

HorizonMoveDirection RerorodirBehavior::GetHorizonMoveDirection()
{
    // With no known side there is no step.
    const TTeamIndex side = wm.GetMyTeamIndex();
    if (side != TI_LEFT && side != TI_RIGHT)
        return HMD_NONE;

    // Pairs of landmarks, the one at +y first; the right end's flags and
    // posts, each tested alone before both, then the left end's likewise.
    static const VisionObject ends[][2][2]
        = {{{VO_F1R, VO_F2R}, {VO_G1R, VO_G2R}}, {{VO_F1L, VO_F2L}, {VO_G1L, VO_G2L}}};
    HorizonMoveDirection step = HMD_NONE;
    // The right end is checked before the left. At each end, a pair with exactly one landmark
    // visible decides first: seeing the +y one gives HMD_LEFT. Otherwise, the first fully visible
    // pair decides by which landmark lies further off-centre.
    for (const auto& end : ends) {
        for (const auto& pair : end) {
            const bool upper = wm.CanSeeTheFlag(pair[0]);
            if (upper != wm.CanSeeTheFlag(pair[1])) {
                step = upper ? HMD_LEFT : HMD_RIGHT;
                break;
            }
        }
        if (step != HMD_NONE)
            break;
        for (const auto& pair : end) {
            if (wm.CanSeeTheFlag(pair[0]) && wm.CanSeeTheFlag(pair[1])) {
                const bool upperWider
                    = std::fabs(wm.GetMyAngleToFlag(pair[0])) > std::fabs(wm.GetMyAngleToFlag(pair[1]));
                step = upperWider ? HMD_RIGHT : HMD_LEFT;
                break;
            }
        }
        if (step != HMD_NONE)
            break;
    }
    if (step == HMD_NONE || side == TI_LEFT)
        return step;
    // The same landmarks call for the opposite step on the right side.
    return step == HMD_LEFT ? HMD_RIGHT : HMD_LEFT;
}

bool RerorodirBehavior::EstimateAdjustDestinationCalculateMethod(Vector3 a, Vector3 b, float yLimit)
{
    // k is the slope of a to b; it is infinite or NaN when the two share an x.
    const float k = static_cast<float>((a.y() - b.y()) / (a.x() - b.x()));
    const Vector3 ball = wm.GetBallCoordinate();
    const bool high = wm.GetMyCoordinate().y() > yLimit;
    if (ball.y() > wm.GetOpponentMiddleGoalCoordinate().y()) {
        if (a.y() > ball.y())
            return !high;
        return k > 0 ? !high : high;
    }
    if (a.y() > ball.y())
        return k < 0 ? high : !high;
    return high;
}

Vector3 RerorodirBehavior::CalculateTerminalDestination()
{
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 goal = wm.GetOpponentMiddleGoalCoordinate();
    // The line runs from the goal centre through the ball. Its angle is folded into [0, 90] so
    // that the sine and cosine give positive step sizes, and their signs are set below.
    const float k = static_cast<float>((ball.y() - goal.y()) / (ball.x() - goal.x()));
    float alpha = static_cast<float>(SlopeDegrees(k));
    if (alpha < 0)
        alpha = std::fabs(alpha);
    if (alpha > 90)
        alpha = 180 - alpha;
    // When the ball is level with the goal centre in x, k is infinite and atan gives 90: the spot
    // is 0.5 m back in x.
    if (alpha == 90)
        return Vector3(ball.x() - 0.5, ball.y(), 0);
    // A ball on the goal centre gives no line: take the spot straight behind it.
    if (std::isnan(alpha))
        return Vector3(ball.x() - 0.5, ball.y(), 0);
    const float dx = 0.5f * static_cast<float>(std::cos(alpha * kPi / 180));
    const float dy = 0.5f * static_cast<float>(std::sin(alpha * kPi / 180));
    // The spot lies 0.5 m beyond the ball on the extension of the line from the goal. With the
    // ball at (3,1) and the goal at (4.5,0), alpha is 33.7 and the spot is (2.584, 1.277).
    return Vector3(ball.x() - dx, ball.y() > goal.y() ? ball.y() + dy : ball.y() - dy, 0);
}

namespace {

// What the two ball-relative planners share: the offsets of a point d from
// the ball by the direction of the line from p through the ball, or a point
// that the degenerate directions decide at once.
struct BallOffset
{
    bool decided = false;
    Vector3 point;
    float dx = 0;
    float dy = 0;
};

// Folds the direction of the line from p through the ball into [0, 90]. dx and dy are then the
// sizes of an offset of length d at right angles to that line: with k = 1 and d = 0.2, both are
// 0.141.
BallOffset OffsetFromBall(float d, const Vector3& p)
{
    const Vector3 ball = wm.GetBallCoordinate();
    const float k = static_cast<float>((ball.y() - p.y()) / (ball.x() - p.x()));
    float alpha = static_cast<float>(SlopeDegrees(k));
    if (k < 0)
        alpha = std::fabs(alpha) + 90;
    // Checked in this order, p on the ball gives 180 rather than the NaN the slope would give.
    if (ball.y() == p.y())
        alpha = 180;
    else if (ball.x() == p.x())
        alpha = 90;

    BallOffset offset;
    if (alpha == 180) {
        offset.decided = true;
        const bool meAbove = wm.GetMyCoordinate().y() > ball.y();
        // For a horizontal line, the point lies d from the ball toward my side in y.
        offset.point = Vector3(ball.x(), meAbove ? ball.y() + d : ball.y() - d, 0);
        return offset;
    }
    if (alpha == 90) {
        offset.decided = true;
        // For a vertical line, the point is set back d in x and d in y.
        offset.point = Vector3(ball.x() - d, ball.y() - d, 0);
        return offset;
    }
    if (alpha > 90)
        alpha = 180 - alpha;
    const float beta = 90 - alpha;
    offset.dx = d * static_cast<float>(std::cos(beta * kPi / 180));
    offset.dy = d * static_cast<float>(std::sin(beta * kPi / 180));
    return offset;
}

} // namespace

Vector3 RerorodirBehavior::CalculateSkewingBallCoordinate(float d, Vector3& p)
{
    const BallOffset offset = OffsetFromBall(d, p);
    if (offset.decided)
        return offset.point;
    const Vector3 ball = wm.GetBallCoordinate();
    const float nearGoalWidth = wm.GetGoalWidth() * 3 / 4;
    // A ball near p in y (within 0.25) and within three quarters of the goal width of the centre
    // line gets a point straight down in y.
    if (std::fabs(ball.y() - p.y()) <= 0.25 && std::fabs(ball.y()) <= nearGoalWidth)
        return Vector3(ball.x(), ball.y() - d, 0);
    if (ball.y() > p.y())
        return Vector3(ball.x() + offset.dx, ball.y() + offset.dy, 0);
    return Vector3(ball.x() - offset.dx, ball.y() + offset.dy, 0);
}

Vector3 RerorodirBehavior::CalculateIntermediateDestination(float d, Vector3& p)
{
    const BallOffset offset = OffsetFromBall(d, p);
    if (offset.decided)
        return offset.point;
    const Vector3 ball = wm.GetBallCoordinate();
    const bool ballAboveMe = ball.y() > wm.GetMyCoordinate().y();
    // The signs of the offset follow two comparisons: whether the ball is above p in y, and
    // whether it is above me in y.
    if (ball.y() > p.y())
        return ballAboveMe ? Vector3(ball.x() - offset.dx, ball.y() - offset.dy, 0)
                           : Vector3(ball.x() + offset.dx, ball.y() + offset.dy, 0);
    return ballAboveMe ? Vector3(ball.x() + offset.dx, ball.y() - offset.dy, 0)
                       : Vector3(ball.x() - offset.dx, ball.y() + offset.dy, 0);
}

bool RerorodirBehavior::OpponentAgentWillBlockMe(Vector3& out)
{
    std::vector<Player> opponents;
    wm.GeyMyOpponentPlayerVector(opponents);
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 me = wm.GetMyCoordinate();
    const Vector3 goal = wm.GetOpponentMiddleGoalCoordinate();
    const float k = static_cast<float>((ball.y() - goal.y()) / (ball.x() - goal.x()));
    const float c = static_cast<float>(ball.y() - k * ball.x());
    // Only a robot able to handle the ball looks for a blocker; every other robot reports none.
    if (!canHandleBall)
        return false;
    for (const Player& opponent : opponents) {
        if (wm.GetMyDistanceToBall() > 0.5f || opponent.distToBall > 1.0f)
            continue;
        // This is the distance from the opponent to the line y = kx + c from the ball to the goal
        // centre.
        const double toLine = std::fabs(k * opponent.pos.x() - opponent.pos.y() + c) / std::sqrt(k * k + 1);
        if (toLine <= 0.5) {
            // The way round is my position reflected through the ball: with me at (1,0) and the
            // ball at (1.2,0.1), it is (1.4,0.2).
            out = Vector3(2 * ball.x() - me.x(), 2 * ball.y() - me.y(), 0);
            return true;
        }
    }
    return false;
}

Vector3 RerorodirBehavior::CalculateDirectionPoint()
{
    const Vector3 ball = wm.GetBallCoordinate();
    const Vector3 me = wm.GetMyCoordinate();
    const float halfLength = wm.GetFieldLength() / 2;
    Vector3 point(0, 0, 0);
    if (!OpponentAgentWillBlockMe(point)) {
        // Near the goal, the robot aims where its line through the ball meets the goal line, kept
        // within plus or minus three eighths of the goal width; farther away, it aims at the goal
        // centre.
        if (ball.x() >= halfLength - wm.GetPenaltyLength() / 2) {
            const float h = wm.GetGoalWidth() * 3 / 4;
            const float k = static_cast<float>((me.y() - ball.y()) / (me.x() - ball.x()));
            // y0 is the crossing at x = halfLength. With me at (3,0), the ball at (3.5,0.2) and
            // halfLength 4.5, k is 0.4 and y0 is 0.6.
            const float y0 = static_cast<float>(me.y() - (me.x() - halfLength) * k);
            if (std::fabs(y0) <= h / 2)
                point = Vector3(halfLength, y0, 0);
            else if (me.y() > ball.y())
                point = Vector3(halfLength, -h / 2, 0);
            else if (ball.y() > me.y())
                point = Vector3(halfLength, h / 2, 0);
            else
                point = Vector3(halfLength, me.y() > 0 ? h / 2 : -h / 2, 0);
        } else {
            point = wm.GetOpponentMiddleGoalCoordinate();
        }
    }
    // A ball within 0.3 m of the end line and more than 0.5 m outside the posts overrides any aim,
    // even the way round a blocker. The robot then aims at the penalty-area corner on the other
    // side of the centre line.
    directionPointFlag = ball.x() >= halfLength - 0.3 && std::fabs(ball.y()) > wm.GetGoalWidth() / 2 + 0.5;
    if (directionPointFlag) {
        const float cornerY = wm.GetPenaltyWidth() / 2;
        point = Vector3(halfLength - wm.GetPenaltyLength(), ball.y() > 0 ? -cornerY : cornerY, 0);
    }
    return point;
}

namespace {

// Walking backward the legs swing in the other order, so a side step to the
// robot's left comes out to its right: the request is mirrored.
HorizonMoveDirection MirroredSideStep(HorizonMoveDirection step)
{
    switch (step) {
    case HMD_LEFT: return HMD_RIGHT;
    case HMD_RIGHT: return HMD_LEFT;
    case HMD_LEFT_SMALL: return HMD_RIGHT_SMALL;
    case HMD_RIGHT_SMALL: return HMD_LEFT_SMALL;
    default: return step;
    }
}

} // namespace

std::string RerorodirBehavior::NaoWalk()
{
    // The gait is set up once. The end of a stand-up sets firstWalk again, so the walk restarts
    // from its initial state after standing.
    if (firstWalk) {
        InitWalkData();
        generalWalker.SetWalkingGaitData();
        naowalk.BegintoWalk();
        firstWalk = false;
    }
    // The long stride only for a straight walk far from the ball.
    fastStride = std::fabs(turnAngle) <= 8.0f && wm.GetMyDistanceToBall() > 1.5f && horizonMoveDirection == HMD_NONE;
    // Only a slow-down outside the vanguard role turns slowly.
    turnSpeed = speedStrategy == SS_SLOW_DOWN && myRole != ROLE_VANGUARD ? TS_SLOW : TS_NORMAL;
    // The stored member itself is mirrored, so after this call it holds the request as sent.
    if (walkDirection == WD_BACKWARD)
        horizonMoveDirection = MirroredSideStep(horizonMoveDirection);

    naowalk.NaoWalk(walkDirection, speedStrategy, turnAngle, turnSpeed, horizonMoveDirection, fastStride);

    // Angles 1, 2 and 6 come directly from the walk. The hip, knee and ankle pitch, joints 3 to 5,
    // are solved here from each foot's height and distance.
    rightFootHeight = naowalk.GetRightFootHeight();
    rightFootDistance = naowalk.GetRightFootDistance();
    leftFootHeight = naowalk.GetLeftFootHeight();
    leftFootDistance = naowalk.GetLeftFootDistance();
    rleg1Target = naowalk.GetRightLegTurnAngle();
    lleg1Target = naowalk.GetLeftLegTurnAngle();
    rleg2Target = naowalk.GetRightCoxaAngle();
    lleg2Target = naowalk.GetLeftCoxaAngle();
    rleg6Target = naowalk.GetRightAnkleAngle();
    lleg6Target = naowalk.GetLeftAnkleAngle();
    SolveLegAngles(rightFootHeight, rightFootDistance, rleg3Target, rleg4Target, rleg5Target);
    SolveLegAngles(leftFootHeight, leftFootDistance, lleg3Target, lleg4Target, lleg5Target);
    return GaitCommand();
}

std::string RerorodirBehavior::NaoWalkTo(Vector3 target)
{
    const float meanDistance = wm.GetMyMeanDistanceToPos(target);
    // The mode set in one cycle takes effect in the next: ApproachTarget switches to avoidance,
    // and AvoidObstaclesToward switches back.
    if (avoidObstacleMode)
        AvoidObstaclesToward(target, meanDistance);
    else
        ApproachTarget(target, meanDistance);

    const bool ballLost = !wm.CanSeeTheBall() && !wm.IsBallPosStillValid();
    // When the ball is neither seen nor remembered, the head scans; otherwise it looks at the
    // ball.
    headYawTarget = ballLost ? TurnMyHead() : wm.GetMyAngleToBall();

    // The fall rules override the walk, but the walk fields set above stay stored for the next
    // cycle.
    if (!fellDown)
        doJudgeFallDown();
    if (fallingDown && !fellDown)
        return readData.AllStop();
    if (fellDown) {
        fallingDown = false;
        return StandUp();
    }
    return NaoWalk();
}

void RerorodirBehavior::ApproachTarget(const Vector3& target, float meanDistance)
{
    const Vector3 me = wm.GetMyCoordinate();
    Vector3 first(0, 0, 0);
    Vector3 second(0, 0, 0);
    // Crosses the line from me through the ball with a circle of radius 1 m round the target. The
    // nearer crossing shows whether the ball lies on my way to the target.
    const int crossings = Line::makeLineFromTwoPoints(me, wm.GetBallCoordinate())
                              .getCircleIntersectionPoints(Circle(target, 1.0), &first, &second);
    const Vector3& nearer = me.getDistanceTo(first) < me.getDistanceTo(second) ? first : second;

    walkDirection = WD_FORWARD;
    // A line from me through the ball that misses the circle round the target
    // leaves me far from it.
    if (crossings == 0 || me.getDistanceTo(nearer) > 0.8) {
        turnAngle = GetTurnAngle(target);
        // A large turn cruises at medium speed; a nearly straight one brakes.
        speedStrategy = std::fabs(turnAngle) > 20 ? SS_CRUISE_MEDIUM : SS_BRAKE;
    } else {
        // Close to the circle, the robot faces the ball and slows down.
        turnAngle = wm.GetMyAngleToBall();
        speedStrategy = SS_SLOW_DOWN;
    }
    horizonMoveDirection = HMD_NONE;
    turnDirection = TD_NONE;

    // Within 1 m, the forward approach stands as set.
    if (meanDistance < 1.0f)
        return;
    const bool straightBehind = me.x() > target.x() && std::fabs(target.y() - me.y()) < 0.5;
    if (!straightBehind) {
        avoidObstacleMode = true;
        return;
    }
    // When the target is behind me and within 0.5 m in y, the robot backs up to it instead of
    // turning round.
    walkDirection = WD_BACKWARD;
    turnAngle = BackwardTurnAngle(GetTurnAngle(target));
    speedStrategy = std::fabs(turnAngle) > 20 ? SS_SPEED_UP : SS_BRAKE;
}

void RerorodirBehavior::AvoidObstaclesToward(const Vector3& target, float meanDistance)
{
    Vector3 detour = target;
    Vector3 obstacle(0, 0, 0);
    walkDirection = WD_FORWARD;
    // When wm finds an obstacle, the robot heads for the detour point it wrote into detour.
    if (wm.GetPosForAvoidObstacleWhileHeadingTo(detour, obstacle)) {
        turnAngle = GetTurnAngle(detour);
        speedStrategy = std::fabs(turnAngle) > 15 ? SS_SLOW_DOWN : SS_SPEED_UP;
    } else {
        turnAngle = GetTurnAngle(target);
        if (std::fabs(turnAngle) > 15)
            speedStrategy = SS_SLOW_DOWN;
        else
            speedStrategy = meanDistance < 1.0f ? SS_CRUISE_MEDIUM : SS_SPEED_UP;
    }
    horizonMoveDirection = HMD_NONE;
    // Avoidance ends only within 0.3 m, while it starts beyond 1 m. The gap between the two keeps
    // the mode from switching every cycle.
    if (meanDistance < 0.3f)
        avoidObstacleMode = false;
}
