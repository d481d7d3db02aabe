// The supporting attackers' earlier actions, which work from what the robot
// sees rather than from field positions: keep a distance band to the ball,
// side-step until the opponent goal is ahead, back away when the ball handler
// is about to play, and circle the ball.
#include "RerorodirBehavior.h"

#include "WorldModel.h"

#include <cmath>

namespace {

// The opponent goal posts by team side: the first and second post, and the
// corner flags of that end.
struct OpponentEnd
{
    VisionObject post1;
    VisionObject post2;
    VisionObject flag1;
    VisionObject flag2;
};

constexpr OpponentEnd kEndOfLeftTeam = {VO_G1R, VO_G2R, VO_F1R, VO_F2R};
constexpr OpponentEnd kEndOfRightTeam = {VO_G1L, VO_G2L, VO_F1L, VO_F2L};

// Beyond this bearing (degrees) a goal post is no longer straight ahead.
constexpr float kPostAhead = 10.0f;

// Swaps left and right and returns every other value, HMD_NONE included, unchanged.
HorizonMoveDirection Mirrored(HorizonMoveDirection step)
{
    if (step == HMD_LEFT)
        return HMD_RIGHT;
    if (step == HMD_RIGHT)
        return HMD_LEFT;
    return step;
}

} // namespace

// Returns false without setting any side step when the team is neither side, when neither post is
// seen, or when both are seen but none of the three cases holds. For example, p = 5 and q = -20
// returns false and leaves the earlier side step in place. With p = 15 and q = -12 the goal spans
// the view and the step is HMD_NONE; with p = -5 the step is HMD_LEFT.
bool RerorodirBehavior::GoalPostSideStep()
{
    // The right team sees the opponent goal from the other end: its rule is
    // the left team's with the bearings negated and the steps mirrored.
    const TTeamIndex team = wm.GetMyTeamIndex();
    if (team != TI_LEFT && team != TI_RIGHT)
        return false;
    const OpponentEnd& end = team == TI_LEFT ? kEndOfLeftTeam : kEndOfRightTeam;
    const float sign = team == TI_LEFT ? 1.0f : -1.0f;
    const bool firstSeen = wm.CanSeeTheFlag(end.post1);
    const bool secondSeen = wm.CanSeeTheFlag(end.post2);
    const float p = sign * wm.GetMyAngleToFlag(end.post1);
    const float q = sign * wm.GetMyAngleToFlag(end.post2);
    HorizonMoveDirection step = HMD_NONE;
    if (firstSeen && secondSeen) {
        if (p > kPostAhead && q < -kPostAhead)
            step = HMD_NONE;
        else if (p < 0)
            step = HMD_LEFT;
        else if (q > 0)
            step = HMD_RIGHT;
        else
            return false;
    } else if (firstSeen)
        step = p <= kPostAhead ? HMD_LEFT : HMD_NONE;
    else if (secondSeen)
        step = q >= -kPostAhead ? HMD_RIGHT : HMD_NONE;
    else
        return false;
    // The step was found from negated bearings, so for the right team it is flipped back before it
    // is applied.
    SetSideStep(team == TI_LEFT ? step : Mirrored(step));
    return true;
}

// Returns 0, 1 or 2, and 2 only when no post or flag of the opponent end is seen. With the whole
// goal in view, the nearer post decides, and the post that yields 0 differs by team.
int RerorodirBehavior::DecideMyAttackSideRelativeToVanguard()
{
    const bool leftTeam = wm.GetMyTeamIndex() == TI_LEFT;
    if (wm.CanSeeAllTheOppGoal()) {
        if (leftTeam)
            return wm.GetMyDistanceToFlag(VO_G1R) < wm.GetMyDistanceToFlag(VO_G2R) ? 0 : 1;
        return wm.GetMyDistanceToFlag(VO_G2L) < wm.GetMyDistanceToFlag(VO_G1L) ? 0 : 1;
    }
    auto seesEither = [](VisionObject a, VisionObject b) { return wm.CanSeeTheFlag(a) || wm.CanSeeTheFlag(b); };
    if (leftTeam) {
        // The first-side pair is tested first, so a robot that sees objects of both sides gets the
        // first-side answer.
        if (seesEither(VO_F1R, VO_G1R))
            return 1;
        if (seesEither(VO_F2R, VO_G2R))
            return 0;
        return 2;
    }
    if (seesEither(VO_F1L, VO_G1L))
        return 0;
    if (seesEither(VO_F2L, VO_G2L))
        return 1;
    return 2;
}

// When the ball is not seen, turnAngle keeps the value left from the last cycle. Without the goal
// in view, an adjust direction of 1 means a right step and any other value a left step.
std::string RerorodirBehavior::ViceVanguard_1_Action()
{
    const bool seen = wm.CanSeeTheBall();
    const float ballAngle = wm.GetMyAngleToBall();
    const float toBall = wm.GetMyDistanceToBall();
    if (seen)
        turnAngle = ballAngle;
    if (!wm.CanSeeTheOppGoal())
        SetSideStep(wm.GetAdjustToGoalDirection() == 1 ? HMD_RIGHT : HMD_LEFT);
    else
        GoalPostSideStep();
    // Squarely localised, facing along the x axis within 10 degrees with the ball within 10
    // degrees ahead, the side step is cancelled whatever was chosen above.
    if (wm.CanDoLocalizationDirectly() && std::fabs(wm.GetMyAngleToXAxis()) < 10 && std::fabs(ballAngle) < 10)
        SetSideStep(HMD_NONE);

    // Keep 2.5 to 3.0 from the ball; nearer, back off unless the ball is
    // contested.
    if (toBall >= 2.5f && toBall <= 3.0f) {
        speedStrategy = SS_SLOW_DOWN;
        walkDirection = WD_FORWARD;
    } else if (toBall > 3.0f) {
        speedStrategy = SS_SPEED_UP;
        walkDirection = WD_FORWARD;
        SetSideStep(HMD_NONE);
    } else if (wm.IsThereAnyOpponentCloseToBall(0.5f) || !wm.DoesVanguardCanHandleBall()) {
        speedStrategy = SS_SLOW_DOWN;
        walkDirection = WD_FORWARD;
    } else {
        speedStrategy = SS_SPEED_UP;
        walkDirection = WD_BACKWARD;
        SetSideStep(HMD_NONE);
        turnAngle = -turnAngle;
    }
    // This runs after every distance branch, so a turn over 20 degrees slows even the speed-up
    // branches.
    if (std::fabs(turnAngle) > 20)
        speedStrategy = SS_SLOW_DOWN;

    // retrievingAttackPosition latches once the agent is past the ball in x. This method never
    // clears it, so the retrieve decision runs on every later cycle until it is cleared elsewhere.
    if (wm.GetMyCoordinate().x() > wm.GetBallCoordinate().x())
        retrievingAttackPosition = true;
    if (retrievingAttackPosition)
        RetrieveMyAttackPositionDecision(1.3f);
    // These run after the walk fields are set, so anything they set wins for this cycle's NaoWalk.
    BallInMyPeanltyAreaSolutions();
    SupportHeadOnBall();
    return NaoWalk();
}

// True keeps the supporter walking slowly forward near the ball, and false makes it back off. A
// contested ball or a vanguard that cannot handle it always holds. A teammate on the line to the
// ball, or an unknown team, never holds.
bool RerorodirBehavior::SecondSupporterHoldsNearBall()
{
    if (wm.IsThereAnyOpponentCloseToBall(0.5f) || !wm.DoesVanguardCanHandleBall())
        return true;
    if (!wm.NoTeammateOnTheLineOfMeToBall())
        return false;
    const TTeamIndex team = wm.GetMyTeamIndex();
    if (team != TI_LEFT && team != TI_RIGHT)
        return false;
    // The way ahead is toward the opponent goal: the opponent end's +y flag
    // on the left of the view or its -y flag on the right.
    const OpponentEnd& end = team == TI_LEFT ? kEndOfLeftTeam : kEndOfRightTeam;
    const float sign = team == TI_LEFT ? 1.0f : -1.0f;
    const bool plusFlagLeft = wm.CanSeeTheFlag(end.flag1) && sign * wm.GetMyAngleToFlag(end.flag1) > 0;
    const bool minusFlagRight = wm.CanSeeTheFlag(end.flag2) && sign * wm.GetMyAngleToFlag(end.flag2) < 0;
    return wm.CanAttackOppGoal() || plusFlagLeft || minusFlagRight || wm.CanSeeAllTheOppGoal();
}

// Without the goal in view, the side step comes from GetHorizonMoveDirection rather than from post
// bearings.
std::string RerorodirBehavior::ViceVanguard_2_Action()
{
    const bool seen = wm.CanSeeTheBall();
    const float ballAngle = wm.GetMyAngleToBall();
    const float toBall = wm.GetMyDistanceToBall();
    if (seen)
        turnAngle = ballAngle;
    if (!wm.CanSeeTheOppGoal())
        SetSideStep(GetHorizonMoveDirection());
    else {
        GoalPostSideStep();
        // Facing the goal with the ball ahead: the side-step request stays
        // but its flags are cleared.
        const bool facing = wm.CanDoLocalizationDirectly() && seen && std::fabs(wm.GetMyAngleToXAxis()) < 30
            && std::fabs(ballAngle) < 30;
        if (facing || (wm.CanAttackOppGoal() && seen)) {
            movingLeft = false;
            movingRight = false;
        }
    }

    // Keep 1.0 to 1.2 from the ball; nearer, back off unless it should stay.
    if (toBall >= 1.0f && toBall <= 1.2f) {
        speedStrategy = SS_SLOW_DOWN;
        walkDirection = WD_FORWARD;
    } else if (toBall > 1.2f) {
        speedStrategy = SS_SPEED_UP;
        walkDirection = WD_FORWARD;
        movingLeft = false;
        movingRight = false;
    } else if (SecondSupporterHoldsNearBall()) {
        speedStrategy = SS_SLOW_DOWN;
        walkDirection = WD_FORWARD;
    } else {
        speedStrategy = SS_SPEED_UP;
        walkDirection = WD_BACKWARD;
        turnAngle = -turnAngle;
    }
    // During a head scan, the side step and any speed-up from the distance band are overridden.
    if (headScanStarted) {
        SetSideStep(HMD_NONE);
        speedStrategy = SS_SLOW_DOWN;
    }
    BallInMyPeanltyAreaSolutions();
    SupportHeadOnBall();
    return NaoWalk();
}

HorizonMoveDirection RerorodirBehavior::ThirdSupporterSideStep()
{
    const TTeamIndex team = wm.GetMyTeamIndex();
    const bool leftTeam = team == TI_LEFT;
    // Toward the seen post or flag; the right team sees them mirrored.
    const HorizonMoveDirection towardFirst = leftTeam ? HMD_LEFT : HMD_RIGHT;
    const HorizonMoveDirection towardSecond = leftTeam ? HMD_RIGHT : HMD_LEFT;
    if (wm.CanSeeAllTheOppGoal()) {
        const float first = wm.GetMyAngleToOppGoal_1();
        const float second = wm.GetMyAngleToOppGoal_2();
        // Left is the default. It covers both bearings negative, and a zero bearing that is not
        // paired with a positive one. For example, 25 and 40 give HMD_RIGHT, while -5 and 30 have
        // a negative product and give HMD_NONE.
        HorizonMoveDirection step = HMD_LEFT;
        if (first * second < 0)
            step = HMD_NONE;
        else if (first > 0 && second > 0)
            step = HMD_RIGHT;
        // Any post within 10 degrees of straight ahead cancels the step, even after a left or
        // right choice above.
        if (std::fabs(first) < kPostAhead || std::fabs(second) < kPostAhead)
            step = HMD_NONE;
        return step;
    }
    // Posts are checked before flags and the first before the second. When nothing is seen, the
    // step falls back to GetHorizonMoveDirection.
    if (wm.CanSeeTheOppGoal_1())
        return std::fabs(wm.GetMyAngleToOppGoal_1()) < kPostAhead ? HMD_NONE : towardFirst;
    if (wm.CanSeeTheOppGoal_2())
        return std::fabs(wm.GetMyAngleToOppGoal_2()) < kPostAhead ? HMD_NONE : towardSecond;
    if (wm.CanSeeTheOppFlag_1())
        return towardFirst;
    if (wm.CanSeeTheOppFlag_2())
        return towardSecond;
    return GetHorizonMoveDirection();
}

// The hold band is 2.5 to 3.5 and the chase starts beyond 4.0. For example, at 3.7 with the own
// goal unseen and no side step, the robot speeds forward; at 2.0 with the own goal seen, it turns
// 30 degrees off the ball.
std::string RerorodirBehavior::ViceVanguard_3_Action()
{
    const bool seen = wm.CanSeeTheBall();
    const float ballAngle = wm.GetMyAngleToBall();
    const float toBall = wm.GetMyDistanceToBall();
    if (seen)
        turnAngle = ballAngle;
    horizonMoveDirection = ThirdSupporterSideStep();

    // Keep about 3.0 from the ball.
    if (std::fabs(toBall - 3.0f) < 0.5f) {
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
    } else if (toBall > 4.0f) {
        turnAngle = ballAngle;
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SPEED_UP;
        horizonMoveDirection = HMD_NONE;
    } else if (!wm.CanSeeMyOwnGoal() && horizonMoveDirection == HMD_NONE) {
        speedStrategy = SS_SPEED_UP;
        walkDirection = toBall > 3.0f ? WD_FORWARD : WD_BACKWARD;
    } else if (toBall <= 1.0f) {
        turnAngle = ballAngle;
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
    } else {
        turnAngle = ballAngle + 30;
        walkDirection = WD_FORWARD;
        speedStrategy = std::fabs(ballAngle) > 20 ? SS_SLOW_DOWN : SS_SPEED_UP;
        horizonMoveDirection = HMD_NONE;
    }

    // An unseen ball overrides every branch above with a slow forward walk, and FindMyBall is
    // handed the head and turn targets.
    if (seen) {
        ClearFindBallData();
        headYawTarget = 0;
    } else {
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
        horizonMoveDirection = HMD_NONE;
        FindMyBall(headYawTarget, turnAngle);
    }
    return NaoWalk();
}

// When the timer runs out, the method returns before any walk field is set, so the walk keeps the
// last cycle's request. After more than one sweep the timer restarts and the head aims at the
// remembered ball.
std::string RerorodirBehavior::ViceVanguard_3_AttackAction()
{
    // Too long without a direct localisation: only scan with the head.
    if (noLocalisationTimer.IsTimeOut()) {
        headYawTarget = TurnMyHead();
        if (headScanSweeps > 1) {
            noLocalisationTimer.ClearCounter();
            headYawTarget = wm.GetMyMomerizedAngleToBall();
            ClearFindBallData();
        }
        return NaoWalk();
    }
    if (wm.CanDoLocalizationDirectly())
        noLocalisationTimer.ClearCounter();

    const Vector3 me = wm.GetMyCoordinate();
    const Vector3 ball = wm.GetBallCoordinate();
    const float toBall = wm.GetMyDistanceToBall();
    const float ballAngle = wm.GetMyAngleToBall();
    const float heading = wm.GetMyAngleToXAxis();
    // Turns to square up with the x axis, with a 20 degree dead band. For example, a heading of 35
    // gives a turn of -35 and a heading of 12 gives 0.
    turnAngle = std::fabs(heading) < 20 ? 0 : -heading;
    headYawTarget = wm.GetMyMomerizedAngleToBall();
    ballOnMyLeft = me.y() <= ball.y() ? 1 : 0;
    attackSpareTimer.ClearCounter();

    // With the head turned about 80 to the side the ball is beside the body.
    const float headYaw = wm.GetCurrentJointAngle(JID_HEAD_1);
    // The first test covers head yaw magnitudes between 60 and 100. When it fails, ballBehind
    // needs a yaw magnitude of 100 or more.
    if (std::fabs(std::fabs(headYaw) - 80) < 20 || std::fabs(me.x() - ball.x()) < 0.5) {
        speedStrategy = SS_SLOW_DOWN;
        walkDirection = WD_FORWARD;
    } else {
        speedStrategy = SS_SPEED_UP;
        const bool ballBehind = ballOnMyLeft == 0 ? headYaw <= -80 : headYaw > 80;
        walkDirection = ballBehind ? WD_BACKWARD : WD_FORWARD;
    }

    // Circle the ball at 1.5.
    const HorizonMoveDirection awayFromBall = ballOnMyLeft == 0 ? HMD_LEFT : HMD_RIGHT;
    // Inside 1.2 to 1.8 there is no side step. Nearer than that the robot steps away from the
    // ball, and farther it steps toward it. Beyond 2.5 it drops the circling and walks straight at
    // the remembered ball.
    if (std::fabs(toBall - 1.5f) >= 0.3f) {
        horizonMoveDirection = toBall <= 1.5f ? awayFromBall : Mirrored(awayFromBall);
        if (toBall > 2.5f) {
            horizonMoveDirection = HMD_NONE;
            walkDirection = WD_FORWARD;
            speedStrategy = SS_SPEED_UP;
            headYawTarget = 0;
            turnAngle = wm.GetMyMomerizedAngleToBall();
        }
    } else
        horizonMoveDirection = HMD_NONE;
    // This overrides everything above, including the walk beyond 2.5. For example, at 3.0 from the
    // ball with a y gap of 1.0 the robot still steps away.
    if (std::fabs(me.y() - ball.y()) < 1.5 || std::fabs(headYaw) < 40)
        horizonMoveDirection = awayFromBall;
    if (ball.x() > me.x() + 0.5 && toBall < 1.5f)
        speedStrategy = SS_SLOW_DOWN;

    // More than 1.0 ahead of the ball: walk back round it until facing the
    // opponent end.
    if (me.x() > ball.x() + 1.0)
        attackBehindBall = true;
    // attackBehindBall latches once the robot is more than 1.0 ahead of the ball in x. It clears
    // only when the face direction lies between the opponent flags.
    if (attackBehindBall) {
        horizonMoveDirection = HMD_NONE;
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SPEED_UP;
        headYawTarget = wm.GetMyMomerizedAngleToBall();
        turnAngle = me.x() <= ball.x() ? ballAngle + 30 : ballAngle - 30;
        // Within 1.5 the turn puts the ball square to the side so the robot walks round it. For
        // example, a ball angle of 60 gives a turn of -30, and a ball angle of -100 gives -10.
        if (toBall < 1.5f) {
            if (std::fabs(std::fabs(ballAngle) - 90) < 10)
                turnAngle = 0;
            else
                turnAngle = ballAngle >= 0 ? ballAngle - 90 : ballAngle + 90;
        }
        if (wm.IsMyFaceDirectionBetweenOppoentFlag())
            attackBehindBall = false;
    }

    // The ball in the own penalty area: keep 3.5 from it, facing the own goal.
    if (wm.IsBallInMyOwnPenaltyArea()) {
        // The band around 3.5 is half a metre each way. For example, at 2.8 the robot backs away
        // fast, and at 3.2 it holds slowly.
        if (std::fabs(toBall - 3.5f) >= 0.5f) {
            walkDirection = toBall <= 3.5f ? WD_BACKWARD : WD_FORWARD;
            speedStrategy = SS_SPEED_UP;
        } else {
            walkDirection = WD_FORWARD;
            speedStrategy = SS_SLOW_DOWN;
        }
        horizonMoveDirection = HMD_NONE;
        turnAngle = ballAngle;
        headYawTarget = 0;
        // Only while held in the band, when the face is not between the own posts, does the robot
        // step toward the side where both own posts lie. With posts on both sides it stays put.
        if (std::fabs(toBall - 3.5f) < 0.5f && !wm.IsMyFaceDirectionBetweenOwnGoal()) {
            const float first = wm.GetMyAngleToOwnGoal_1();
            const float second = wm.GetMyAngleToOwnGoal_2();
            if (first > 0 && second > 0)
                horizonMoveDirection = HMD_RIGHT;
            else if (first < 0 && second < 0)
                horizonMoveDirection = HMD_LEFT;
        }
    }

    // This runs last, so an unseen ball overrides every walk choice above, the own penalty area
    // case included.
    if (wm.CanSeeTheBall()) {
        ClearFindBallData();
        headYawTarget = 0;
    } else {
        walkDirection = WD_FORWARD;
        speedStrategy = SS_SLOW_DOWN;
        horizonMoveDirection = HMD_NONE;
        headYawTarget = TurnMyHead();
    }
    return NaoWalk();
}
