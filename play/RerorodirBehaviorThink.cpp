/*
 * Runs one think cycle. Play dispatches on the game mode; in normal play Strategy picks the role,
 * resets that role's state when the role changes, then runs the role's strategy. FallGuard,
 * BehaviorDecision and doJudgeFallDown share the fallingDown and fellDown flags. While falling,
 * the output stops all joints; once down, it plays StandUp, whose end clears fellDown. The role
 * resets bring the walk request back to neutral before a role starts.
 */
#include "RerorodirBehavior.h"

#include "Formation.h"
#include "NaoWalkBehavior.h"
#include "ReadData.h"
#include "WorldModel.h"

#include <sstream>

std::string RerorodirBehavior::Think()
{
    std::stringstream text;
    // Play's text is returned unchanged; the stream adds nothing.
    text << Play();
    return text.str();
}

std::string RerorodirBehavior::Play()
{
    switch (wm.GetCurrentGameMode()) {
    case PM_BEFORE_KICK_OFF: return BeforeKickOffStrategy();
    case PM_KICK_OFF_OPP: return OppKickOffStrategy();
    case PM_GAME_OVER: {
        std::string text;
        // Even after the game ends, a falling or fallen robot still stops or stands up; only a
        // standing one gets AllStop.
        if (!FallGuard(true, text))
            text = readData.AllStop();
        return text;
    }
    case PM_GOAL_OUR: return GoalOurStrategy();
    case PM_GOAL_OPP: return GoalOppStrategy();
    default: return Strategy();
    }
}

// Returns true when it has written text: AllStop while falling but not yet down, StandUp once
// down. Clearing fallingDown on the way into StandUp lets the next fall be judged afresh.
bool RerorodirBehavior::FallGuard(bool judge, std::string& text)
{
    // Judging is skipped once fellDown is set, so only the end of a stand-up ends a fall. With
    // judge false, it acts only on an already judged state.
    if (!fellDown && judge)
        doJudgeFallDown();
    if (fallingDown && !fellDown) {
        text = readData.AllStop();
        return true;
    }
    if (fellDown) {
        fallingDown = false;
        text = StandUp();
        return true;
    }
    return false;
}

std::string RerorodirBehavior::Strategy()
{
    // A fixed role is kept; otherwise the formation assigns one by uniform number on every cycle.
    if (!roleFixed)
        myRole = mFormation.GetAgentRole(wm.GetMyNumber());

    // myRoleChanged records the role it sees, so it must run once per cycle for changes to be
    // caught exactly once.
    if (myRoleChanged()) {
        switch (myRole) {
        case ROLE_VANGUARD:
        case ROLE_ATTACKER: ResetVanguardStrategyData(); break;
        case ROLE_VICE_VANGUARD_1: ResetViceVanguard_1_StrategyData(); break;
        case ROLE_VICE_VANGUARD_2: ResetViceVanguard_2_StrategyData(); break;
        case ROLE_VICE_VANGUARD_3: ResetViceVanguard_3_StrategyData(); break;
        case ROLE_CENTRE_FORWARD: ResetCentreForwardStrategyData(); break;
        case ROLE_LINEBACKER: ResetLinebackerStrategyData(); break;
        case ROLE_LEFT_ATTACKER: ResetLeftAttackerStrategyData(); break;
        case ROLE_RIGHT_ATTACKER: ResetRightAttackerStrategyData(); break;
        case ROLE_CENTRE_DEFENDER: ResetMiddleDefenderStrategyData(); break;
        case ROLE_LEFT_DEFENDER: ResetLeftDefenderStrategyData(); break;
        case ROLE_RIGHT_DEFENDER: ResetRightDefenderStrategyData(); break;
        default: // the goalie, the three mid-fielders and "no role" keep their state
            break;
        }
    }

    // Each role's row names its strategy; every role has one.
    switch (myRole) {
    case ROLE_VICE_VANGUARD_1: return ViceVanguard_1_Strategy();
    case ROLE_VICE_VANGUARD_2: return ViceVanguard_2_Strategy();
    case ROLE_VICE_VANGUARD_3: return ViceVanguard_3_Strategy();
    case ROLE_CENTRE_FORWARD: return CentreForwardStrategy();
    case ROLE_LINEBACKER: return LinebackerStrategy();
    case ROLE_GOALIE: return GoalieStrategy();
    case ROLE_LEFT_ATTACKER: return LeftAttackerStrategy();
    case ROLE_RIGHT_ATTACKER: return RightAttackerStrategy();
    case ROLE_OFFENSIVE_MIDFIELDER: return OffensiveMidFielderStrategy();
    case ROLE_LEFT_SIDE_MIDFIELDER: return LeftSideMidFielderStrategy();
    case ROLE_RIGHT_SIDE_MIDFIELDER: return RightSideMidFielderStrategy();
    case ROLE_CENTRE_DEFENDER: return MiddleDefenderStrategy();
    case ROLE_LEFT_DEFENDER: return LeftDefenderStrategy();
    case ROLE_RIGHT_DEFENDER: return RightDefenderStrategy();
    case ROLE_DEFENSIVE_MIDFIELDER: return DefensiveMidFielderStrategy();
    default: // the vanguard, the attacker, no role and any other value
        return VanguardStrategy();
    }
}

bool RerorodirBehavior::myRoleChanged()
{
    // With lastRole still ROLE_NULL (the first cycle), no change is reported, so the first role is
    // not reset. A switch into ROLE_NULL does count, and it falls to the default case.
    const bool changed = lastRole != ROLE_NULL && lastRole != myRole;
    lastRole = myRole;
    return changed;
}

void RerorodirBehavior::BehaviorDecision()
{
    const bool ballHandler = myRole == ROLE_VANGUARD || myRole == ROLE_ATTACKER;
    // The decision is rebuilt from scratch every call; nothing from the previous cycle carries
    // over.
    decision = ballHandler ? DM_HANDLE_BALL : DM_ROLE_ACTION;
    // A kick starts only once the walk has nearly stopped.
    if (ballHandler) {
        // A prepared shot and a prepared pass both become DM_KICK, but only once the walk speed is
        // nearly zero.
        if (shootPrepared && naowalk.SpeedIsNearlyZero())
            decision = DM_KICK;
        if (passPrepared && naowalk.SpeedIsNearlyZero())
            decision = DM_KICK;
    }
    if (myRole == ROLE_GOALIE) {
        // The goalie walks with the live gait, so its gate is the live gait's.
        if (passPrepared && naowalk.SpeedIsNearlyZero())
            decision = DM_KICK;
        // A block overrides any kick the goalie had prepared.
        if (goalieBlockShot)
            decision = DM_ROLE_ACTION;
    }

    wm.EnableFallDown(false);

    // A kick returns before fall judging, so a fall during a kick is only caught on a later cycle.
    if (decision == DM_KICK || decision == DM_SHOOT)
        return;
    if (!fellDown)
        doJudgeFallDown();
    // Same rule as FallGuard, but it yields a decision instead of joint text.
    if (fallingDown && !fellDown) {
        decision = DM_FALLING;
    } else if (fellDown) {
        fallingDown = false;
        decision = DM_STAND_UP;
    }
}

std::string RerorodirBehavior::GeneralWalk() { return ""; }

// ---- Role resets ------------------------------------------------------------
// Each leaves the walk request neutral (forward, no turn, no side step, head
// ahead) and sets the decision its role starts from.

namespace {

// Resets only the walk request fields; each role's reset clears its own state.
void NeutralWalkRequest(RerorodirBehavior& b)
{
    b.turnAngle = 0;
    b.headYawTarget = 0;
    b.movingLeft = false;
    b.movingRight = false;
    b.horizonMoveDirection = HMD_NONE;
    b.turnSpeed = TS_NORMAL;
    b.fastStride = false;
    b.speedStrategy = SS_SPEED_UP;
    b.walkDirection = WD_FORWARD;
}

// The common start of the older roles: neutral walk, no walk target, a fresh
// ball search, the role's own action next.
void ResetOlderRole(RerorodirBehavior& b)
{
    NeutralWalkRequest(b);
    b.walkTargetSet = false;
    b.ClearFindBallData();
    b.decision = DM_ROLE_ACTION;
}

// Releases roleFixed so the formation picks the role again on the next Strategy cycle. Unlike the
// older roles, it keeps the walk target and ball search.
void ResetFormationRole(RerorodirBehavior& b)
{
    NeutralWalkRequest(b);
    b.roleFixed = false;
    b.decision = DM_ROLE_ACTION;
}

} // namespace

// Clears every half-made dribble, shot and pass so that a previous ball handler's preparation
// cannot trigger a kick. The role starts from DM_HANDLE_BALL.
void RerorodirBehavior::ResetVanguardStrategyData()
{
    NeutralWalkRequest(*this);
    dribbleAdjusting = false;
    dribbleAdjustingToGoal = false;
    walkBackwardToBall = false;
    walkTargetSet = false;
    kickSolutionPrepared = false;
    shootPrepared = false;
    passSpareFlag = false;
    passPrepared = false;
    kickSpareFlagB = false;
    kickSpareFlagA = false;
    shootSideChosen = false;
    ClearFindBallData();
    vanguardSpareTimer.ClearCounter();
    decision = DM_HANDLE_BALL;
}

void RerorodirBehavior::ResetViceVanguard_1_StrategyData()
{
    ResetOlderRole(*this);
    retrievingAttackPosition = false;
}

void RerorodirBehavior::ResetViceVanguard_2_StrategyData() { ResetOlderRole(*this); }

void RerorodirBehavior::ResetViceVanguard_3_StrategyData()
{
    ResetOlderRole(*this);
    attackBehindBall = false;
    noLocalisationTimer.ClearCounter();
    attackSpareTimer.ClearCounter();
}

void RerorodirBehavior::ResetCentreForwardStrategyData()
{
    ResetOlderRole(*this);
    atDefendingPos = false;
}

void RerorodirBehavior::ResetLinebackerStrategyData()
{
    ResetOlderRole(*this);
    atDefendingPos = false;
    // The linebacker starts by heading for the goal post and, like the formation roles, gives up a
    // fixed role.
    linebackerToGoalPost = true;
    roleFixed = false;
}

void RerorodirBehavior::ResetLeftAttackerStrategyData() { ResetFormationRole(*this); }
void RerorodirBehavior::ResetRightAttackerStrategyData() { ResetFormationRole(*this); }
void RerorodirBehavior::ResetLeftDefenderStrategyData() { ResetFormationRole(*this); }
void RerorodirBehavior::ResetRightDefenderStrategyData() { ResetFormationRole(*this); }
void RerorodirBehavior::ResetMiddleDefenderStrategyData() { ResetFormationRole(*this); }
