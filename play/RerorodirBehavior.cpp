/*
 * Builds the behaviour's starting state and the return to walking. The constructor runs
 * InitWalkData, then sets the kick, fall and decision flags, then runs InitStrategyData, then sets
 * the strategy timers and flags. InitWalkData and InitStrategyData only assign values.
 * ResetWalkAndStrategyData clears the walk request, roles, kick and fall state, runs
 * InitStrategyData again, and ends with the role resets.
 */
#include "RerorodirBehavior.h"

#include "KeyFrameTables.h"

namespace {

// The joints in the order the walk's targets are visited.
constexpr JointID kWalkJoints[]
    = {JID_HEAD_1, JID_HEAD_2, JID_RARM_1, JID_RARM_2, JID_RARM_3, JID_RARM_4, JID_LARM_1, JID_LARM_2,
       JID_LARM_3, JID_LARM_4, JID_RLEG_1, JID_RLEG_2, JID_RLEG_3, JID_RLEG_4, JID_RLEG_5, JID_RLEG_6,
       JID_LLEG_1, JID_LLEG_2, JID_LLEG_3, JID_LLEG_4, JID_LLEG_5, JID_LLEG_6};

} // namespace

// Every member already holds its starting value from its declaration; the
// constructor still runs the initialisations in their own order, since the
// walk and strategy initialisations are what later resets repeat.
RerorodirBehavior::RerorodirBehavior()
{
    // Runs first. headScanIndex, which it also zeroes, is set again below.
    InitWalkData();

    fallingDown = false;
    fellDown = false;
    fellForward = false;
    fellBackward = false;
    standUpStart = true;
    shootPrepared = false;
    shootStart = true;
    kickStart = true;
    keepBallStart = true;
    passPrepared = false;
    needBeam = true;
    firstBeforeKickOff = true;
    notInKeepMethod = true;
    notInMethodB = true;
    notInBackwardMethod = true;
    notInForwardMethod = true;
    skillCycle = 0;
    rightShootCycle = 0;
    headScanIndex = 0;
    decision = DM_IDLE;
    // The same limit that ResetWalkAndStrategyData sets after a fall.
    fallDirectionTimer.SetLimitTime(5);

    // Also sets spareIntB and spareFlagQ, to the same 1 and false that InitWalkData gave them.
    InitStrategyData();

    horizonMoveDirection = HMD_NONE;
    turnSpeed = TS_NORMAL;
    fastStride = false;
    newKickOffSide = true;
    kickOffPassSide = 40.0f;
    roleFixed = false;
    noLocalisationTimer.SetLimitTime(500);
    vanguardSpareTimer.SetLimitTime(40);
    spareTimerB.SetLimitTime(30);
    spareTimerC.SetLimitTime(30);
    goalieClearTimer.SetLimitTime(750);
    ballLostTimer.SetLimitTime(20);
    goalieBlockShot = false;
    goalieClearing = false;
    attackSpareTimer.SetLimitTime(250);

    ballOnMyLeft = 1;
    spareFlagA = true;
    spareFloatA = 0;
    spareFlagB = false;
    spareFlagC = true;
    spareIntA = 0;
    spareFlagD = true;
    spareFlagE = true;
    gaitFirstStep = true;
    shootFromTopOfLine = true;
}

void RerorodirBehavior::InitWalkData()
{
    // The standing frame's arm joints 1 and 4 become the starting arm targets. All leg targets
    // start at zero.
    const Angle& stand = aStartWalk[0];

    // Older in-class gait.
    gaitBaseHeight = 0.204f;
    gaitHeightTargetA = 0.204f;
    gaitHeightTargetB = 0.213f;
    gaitStepLength = 0;
    gaitHeightA = 0;
    gaitHeightB = 0;

    leftFootHeight = 0;
    // Both feet start level, at the same small offset behind the hip.
    leftFootDistance = -0.017f;
    rightFootHeight = 0;
    rightFootDistance = -0.017f;
    gaitStepOffset = 0;

    rleg1Target = 0;
    rarm1Target = stand.rae1.angle;
    rarm4Target = stand.rae4.angle;
    rleg2Target = 0;
    rleg3Target = 0;
    rleg4Target = 0;
    rleg5Target = 0;
    rleg6Target = 0;

    lleg1Target = 0;
    larm1Target = stand.lae1.angle;
    larm4Target = stand.lae4.angle;
    lleg2Target = 0;
    lleg3Target = 0;
    lleg4Target = 0;
    lleg5Target = 0;
    lleg6Target = 0;

    turnAngle = 0;
    headYawTarget = 0;
    headScanStep = 7.0f;
    spareFloatB = 0;
    spareFloatC = 0;

    // 13 ticks of 0.02 s make up the 0.26 s step.
    gaitStepPeriod = 0.26f;
    gaitStepTicks = 13;
    gaitStepTime = 0;
    gaitTick = 0;

    gaitCommandCount = 0;
    theoryRingIndex = 0;

    // The same thigh and shank lengths as the joint drive's leg solver.
    thighLength = 0.14f;
    shankLength = 0.11f;
    legacyLeftSwing = false;
    legacyRightSwing = true;

    useMeasuredAngle = true;
    spareFlagF = false;
    spareFlagG = false;

    legacyTurnLeft = false;
    legacyTurnRight = true;
    movingLeft = true;
    movingRight = false;
    spareFlagH = true;
    spareFlagI = true;
    spareIntB = 1;
    spareFlagQ = false;

    findBallPeriod = 34;
    findBallPeriods = 0;
    // Called before the head-sweep flags, so anything it sets among them is overwritten by the
    // lines that follow.
    ClearFindBallData();
    findBallFirstSweep = true;
    headSweepLeft = true;
    headSweepRight = false;
    headScanIndex = 0;
    ballSearchHalfSweepDone = false;
    headScanStarted = false;
    ballSearchSweeping = false;
    headSearchRequested = false;
    ballSearchTurning = false;
    findMyBallTurning = false;

    dribbleAdjusting = false;
    dribbleAdjustingToGoal = false;
    walkBackwardToBall = false;

    avoidObstacleMode = false;
    legacyWalkFlag = false;
    debugLegSwap = true;
    debugTurnPosA = Vector3(0, 0, 0);
    debugTurnPosB = Vector3(0, 0, 0);
    debugTurnA = 0;
    debugTurnB = 0;
    debugTurnC = 0;

    // Each lookup with operator[] creates the joint's entry if it is absent.
    for (JointID joint : kWalkJoints)
        redeemJiontAngle[joint].angle = 0;
}

void RerorodirBehavior::InitStrategyData()
{
    firstWalk = true;
    forwardHandling = true;
    backwardTurnMode = false;
    speedStrategy = SS_SPEED_UP;
    legacyWalkDirection = 0;
    walkDirection = WD_FORWARD;
    legacyWalkMode = 0;
    canHandleBall = true;
    kickSolutionPrepared = false;
    linebackerToGoalPost = true;
    estimateBallPos = Vector3(0, 0, 0);
    recoverBallPos = Vector3(0, 0, 0);
    lastRole = ROLE_NULL;
    spareFlagJ = false;
    spareFlagK = false;
    spareFlagL = false;
    spareFlagM = false;
    spareFlagN = false;
    spareFlagO = false;
    spareFlagP = false;
    spareIntB = 1;
    spareIntC = 0;
    spareIntD = 0;
    spareFlagQ = false;
}

void RerorodirBehavior::ResetWalkAndStrategyData()
{
    // Several of these are assigned again by InitStrategyData below. The values match, so the
    // order only matters for the members set here alone.
    firstWalk = true;
    speedStrategy = SS_SPEED_UP;
    legacyWalkDirection = 0;
    walkDirection = WD_FORWARD;
    legacyWalkMode = 0;

    lastRole = ROLE_NULL;
    // Both roles go to none. Per the header, myRoleChanged then answers false on its next check,
    // whatever role is chosen.
    myRole = ROLE_NULL;
    decision = DM_IDLE;

    // Both side flags are cleared, unlike InitWalkData, which starts with movingLeft set.
    movingLeft = false;
    movingRight = false;
    horizonMoveDirection = HMD_NONE;
    turnSpeed = TS_NORMAL;
    fastStride = false;
    dribbleAdjusting = false;
    dribbleAdjustingToGoal = false;

    // Drops any ball search that was under way.
    ClearFindBallData();

    kickSolutionPrepared = false;
    shootPrepared = false;
    passSpareFlag = false;
    passPrepared = false;
    kickSpareFlagA = false;
    kickSpareFlagB = false;
    shootHolding = false;
    shootSpareCounter = 0;
    atDefendingPos = false;
    linebackerToGoalPost = true;
    linebackerBallControl = false;
    roleFixed = false;

    fallingDown = false;
    fellDown = false;
    fellForward = false;
    fellBackward = false;
    standUpStart = true;
    skillCycle = 0;
    rightShootCycle = 0;
    // Restores the fall-judging limit the constructor set.
    fallDirectionTimer.SetLimitTime(5);

    InitStrategyData();

    // The role resets run last, after the shared state: vanguard, first and second supporters,
    // centre forward and linebacker.
    ResetVanguardStrategyData();
    ResetViceVanguard_1_StrategyData();
    ResetViceVanguard_2_StrategyData();
    ResetCentreForwardStrategyData();
    ResetLinebackerStrategyData();
}
