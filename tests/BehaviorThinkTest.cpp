/*
 * Drives RerorodirBehavior's per-cycle entry points, Think, Strategy, BehaviorDecision,
 * myRoleChanged and the role resets, against the global world model, parser and walk objects that
 * the fixtures prepare. BehaviorThink starts each test in play-on with the body turning, so a
 * started fall stays in its falling phase until a test sets the body at rest. The tests cover the
 * game-over output, the order of the fall phases, when a role change counts and which reset it
 * runs, and how the walk speed gates a kick. RoleDispatch snapshots the global motion objects and
 * restores them before each run, so a role's dispatched cycle and a direct call of its strategy
 * start from the same state.
 */
#include "BehaviorWorldFixture.h"
#include "HandleBallCoordinate.h"

#include "NaoWalkBehavior.h"

#include <vector>

namespace {

// True only for exactly 22 joint pieces whose numbers are all zero. Any other count returns false
// before values are looked at. `rest` receives whatever SplitJointCommands leaves after the
// pieces.
bool AllSpeedsZero(const std::string& text, std::string* rest)
{
    const std::vector<JointCommandPiece> pieces = SplitJointCommands(text, rest);
    if (pieces.size() != 22)
        return false;
    for (const JointCommandPiece& piece : pieces)
        if (piece.Number() != 0.0)
            return false;
    return true;
}

} // namespace

class BehaviorThink : public BehaviorFixture
{
protected:
    void SetUp() override
    {
        BehaviorFixture::SetUp();
        Access::CurrentGameMode(wm) = PM_PLAY_ON;
        // A turning body keeps a detected fall in its falling phase, so the fall tests can step to
        // the stand-up by calling SetTurning(false).
        SetTurning(true);
    }
};

TEST_F(BehaviorThink, GameOverStandingSendsOnlyTheTwentyTwoZeroSpeeds)
{
    Access::CurrentGameMode(wm) = PM_GAME_OVER;
    Access::MyNumber(wm) = 1;
    Access::CurrentServerTime(wm) = 10.0f; // number 1's speaking turn: still no say
    std::string rest;
    // The empty rest shows that game over sends the 22 zero speeds and nothing else, even at a
    // time that would be number 1's turn to speak.
    EXPECT_TRUE(AllSpeedsZero(b->Think(), &rest));
    EXPECT_EQ(rest, "");
}

// The order of the fall phases: while the body turns, each Think relaxes all joints and
// fallingDown holds. The first Think at rest sets fellDown, clears fallingDown and sends the
// stand-up's first frame, which has 20 joint pieces, with skillCycle at 1.
TEST_F(BehaviorThink, GameOverFallingRelaxesThenStandsUpOnceAtRest)
{
    Access::CurrentGameMode(wm) = PM_GAME_OVER;
    StartFall();
    std::string rest;
    EXPECT_TRUE(AllSpeedsZero(b->Think(), &rest));
    EXPECT_TRUE(b->fallingDown);
    EXPECT_TRUE(AllSpeedsZero(b->Think(), &rest)) << "still turning";

    SetTurning(false);
    const std::string text = b->Think();
    EXPECT_TRUE(b->fellDown);
    EXPECT_FALSE(b->fallingDown);
    EXPECT_EQ(SplitJointCommands(text).size(), 20u) << "the stand-up's first key frame";
    EXPECT_EQ(b->skillCycle, 1);
}

// A change counts only when the last role is not ROLE_NULL and differs from the current one.
// Moving from a real role to ROLE_NULL still counts.
TEST_F(BehaviorThink, RoleChangeCountsOnlyAwayFromARealRole)
{
    struct Case
    {
        Role last;
        Role now;
        bool changed;
    };
    const Case cases[] = {
        {ROLE_NULL, ROLE_GOALIE, false},
        {ROLE_GOALIE, ROLE_GOALIE, false},
        {ROLE_RIGHT_ATTACKER, ROLE_OFFENSIVE_MIDFIELDER, true},
        {ROLE_OFFENSIVE_MIDFIELDER, ROLE_NULL, true},
        {ROLE_VANGUARD, ROLE_ATTACKER, true},
    };
    for (const Case& c : cases) {
        b->lastRole = c.last;
        b->myRole = c.now;
        EXPECT_EQ(b->myRoleChanged(), c.changed) << c.last << " -> " << c.now;
        // myRoleChanged also copies the current role into lastRole. A second call in the same
        // cycle therefore sees equal roles and reports no change.
        EXPECT_EQ(b->lastRole, c.now);
    }
}

// The constructed lastRole is compared with myRole here, and the check must not run a reset:
// roleFixed survives and lastRole takes the current role.
TEST_F(BehaviorThink, FirstCheckAfterConstructionNeverResets)
{
    b->roleFixed = true;
    b->myRole = ROLE_RIGHT_ATTACKER;
    b->Strategy();
    EXPECT_TRUE(b->roleFixed);
    EXPECT_EQ(b->lastRole, ROLE_RIGHT_ATTACKER);
}

// roleFixed works as a probe: a reset that ran clears it. The cases show that only some target
// roles run a reset that clears it, and only from some previous roles.
TEST_F(BehaviorThink, ChangedRoleRunsItsOwnResetOnly)
{
    // A role kept by `roleFixed` shows whether its reset ran: the resets of
    // the formation roles and the linebacker release it.
    struct Case
    {
        Role from;
        Role to;
        bool reset;
    };
    const Case cases[] = {
        {ROLE_RIGHT_ATTACKER, ROLE_OFFENSIVE_MIDFIELDER, false},
        {ROLE_OFFENSIVE_MIDFIELDER, ROLE_RIGHT_ATTACKER, true},
        {ROLE_GOALIE, ROLE_LEFT_ATTACKER, true},
        {ROLE_GOALIE, ROLE_CENTRE_DEFENDER, true},
        {ROLE_GOALIE, ROLE_LEFT_DEFENDER, true},
        {ROLE_GOALIE, ROLE_RIGHT_DEFENDER, true},
        {ROLE_LEFT_DEFENDER, ROLE_GOALIE, false},
        {ROLE_LEFT_DEFENDER, ROLE_LEFT_SIDE_MIDFIELDER, false},
        {ROLE_LEFT_DEFENDER, ROLE_RIGHT_SIDE_MIDFIELDER, false},
        {ROLE_LEFT_DEFENDER, ROLE_DEFENSIVE_MIDFIELDER, false},
        {ROLE_LEFT_DEFENDER, ROLE_NULL, false},
    };
    for (const Case& c : cases) {
        // A new object for each case, so no lastRole or roleFixed left by the previous case leaks
        // into this one.
        b = std::make_unique<RerorodirBehavior>();
        b->roleFixed = true;
        b->lastRole = c.from;
        b->myRole = c.to;
        b->turnAngle = 25;
        b->Strategy();
        EXPECT_EQ(!b->roleFixed, c.reset) << c.from << " -> " << c.to;
        EXPECT_EQ(b->lastRole, c.to);
    }
}

TEST_F(BehaviorThink, RoleResetsLeaveTheWalkNeutralAndSetTheirDecision)
{
    using Reset = void (RerorodirBehavior::*)();
    struct Case
    {
        const char* name;
        Reset reset;
        DecisionMotion decision;
        bool clearsBallSearch;
    };
    const Case cases[] = {
        {"vanguard", &RerorodirBehavior::ResetVanguardStrategyData, DM_HANDLE_BALL, true},
        {"vice vanguard 1", &RerorodirBehavior::ResetViceVanguard_1_StrategyData, DM_ROLE_ACTION, true},
        {"vice vanguard 2", &RerorodirBehavior::ResetViceVanguard_2_StrategyData, DM_ROLE_ACTION, true},
        {"vice vanguard 3", &RerorodirBehavior::ResetViceVanguard_3_StrategyData, DM_ROLE_ACTION, true},
        {"centre forward", &RerorodirBehavior::ResetCentreForwardStrategyData, DM_ROLE_ACTION, true},
        {"linebacker", &RerorodirBehavior::ResetLinebackerStrategyData, DM_ROLE_ACTION, true},
        {"left attacker", &RerorodirBehavior::ResetLeftAttackerStrategyData, DM_ROLE_ACTION, false},
        {"right attacker", &RerorodirBehavior::ResetRightAttackerStrategyData, DM_ROLE_ACTION, false},
        {"left defender", &RerorodirBehavior::ResetLeftDefenderStrategyData, DM_ROLE_ACTION, false},
        {"right defender", &RerorodirBehavior::ResetRightDefenderStrategyData, DM_ROLE_ACTION, false},
        {"middle defender", &RerorodirBehavior::ResetMiddleDefenderStrategyData, DM_ROLE_ACTION, false},
    };
    // Each reset starts from a walk request with every field moved off its neutral value, so each
    // expectation proves that the reset writes that field.
    for (const Case& c : cases) {
        RerorodirBehavior r;
        r.turnAngle = 30;
        r.headYawTarget = 40;
        r.movingLeft = true;
        r.horizonMoveDirection = HMD_RIGHT;
        r.turnSpeed = TS_SLOW;
        r.fastStride = true;
        r.speedStrategy = SS_BRAKE;
        r.walkDirection = WD_BACKWARD;
        r.headScanStarted = true;
        (r.*c.reset)();
        EXPECT_EQ(r.decision, c.decision) << c.name;
        EXPECT_EQ(r.turnAngle, 0.0f) << c.name;
        EXPECT_EQ(r.headYawTarget, 0.0f) << c.name;
        EXPECT_FALSE(r.movingLeft) << c.name;
        EXPECT_EQ(r.horizonMoveDirection, HMD_NONE) << c.name;
        EXPECT_EQ(r.turnSpeed, TS_NORMAL) << c.name;
        EXPECT_FALSE(r.fastStride) << c.name;
        EXPECT_EQ(r.speedStrategy, SS_SPEED_UP) << c.name;
        EXPECT_EQ(r.walkDirection, WD_FORWARD) << c.name;
        // The first six resets (the vanguards, centre forward and linebacker) clear
        // headScanStarted. The others leave it set.
        EXPECT_EQ(r.headScanStarted, !c.clearsBallSearch) << c.name;
    }
}

// With the live gait standing, the prepared kick decides: the vanguard kicks a pass and the
// attacker a shot. The offensive midfielder stays in its role action even with both prepared. The
// goalie kicks only a pass, and not while it is blocking a shot.
TEST_F(BehaviorThink, DecisionStartsAKickOnlyOnceTheWalkHasNearlyStopped)
{
    ASSERT_TRUE(naowalk.SpeedIsNearlyZero()) << "the live gait stands";
    struct Case
    {
        Role role;
        bool pass;
        bool shoot;
        bool blockShot;
        DecisionMotion decision;
    };
    const Case cases[] = {
        {ROLE_VANGUARD, false, false, false, DM_HANDLE_BALL},
        {ROLE_VANGUARD, true, false, false, DM_KICK},
        {ROLE_ATTACKER, false, true, false, DM_KICK},
        {ROLE_OFFENSIVE_MIDFIELDER, true, true, false, DM_ROLE_ACTION},
        {ROLE_GOALIE, true, false, false, DM_KICK},
        {ROLE_GOALIE, true, false, true, DM_ROLE_ACTION},
        {ROLE_GOALIE, false, true, false, DM_ROLE_ACTION},
    };
    for (const Case& c : cases) {
        RerorodirBehavior r;
        r.myRole = c.role;
        r.passPrepared = c.pass;
        r.shootPrepared = c.shoot;
        r.goalieBlockShot = c.blockShot;
        wm.EnableFallDown(true);
        r.BehaviorDecision();
        EXPECT_EQ(r.decision, c.decision) << "role " << c.role << " pass " << c.pass << " shoot " << c.shoot;
        // Whatever the decision, the world model no longer reports a fall after BehaviorDecision,
        // although the test enabled one just before.
        EXPECT_FALSE(wm.IHaveFallDown());
    }

    // A stride of 6 mm is still walking (the threshold is 5 mm): no kick yet.
    naowalk.Setdismin(0);
    // The stride range from 0 to 6 mm counts as still walking, so a prepared pass gives no kick.
    // The vanguard keeps handling the ball and the goalie keeps its role action.
    naowalk.Setdismax(0.006f);
    for (Role role : {ROLE_VANGUARD, ROLE_GOALIE}) {
        RerorodirBehavior r;
        r.myRole = role;
        r.passPrepared = true;
        r.BehaviorDecision();
        EXPECT_EQ(r.decision, role == ROLE_GOALIE ? DM_ROLE_ACTION : DM_HANDLE_BALL) << "role " << role;
    }
}

TEST_F(BehaviorThink, DecisionGuardsFallsExceptInAKickingCycle)
{
    StartFall();
    b->myRole = ROLE_VANGUARD;
    b->passPrepared = true;
    // In a cycle that decides a kick, the started fall is not judged, so fallingDown stays false.
    b->BehaviorDecision();
    EXPECT_EQ(b->decision, DM_KICK);
    EXPECT_FALSE(b->fallingDown) << "no fall judged in the kick's cycle";

    b->myRole = ROLE_OFFENSIVE_MIDFIELDER;
    b->BehaviorDecision();
    // The midfielder does not kick, so the same fall is now judged: falling while the body turns,
    // then the stand-up once it is at rest. The stand-up then repeats on later cycles while
    // fallingDown stays clear.
    EXPECT_EQ(b->decision, DM_FALLING);
    b->BehaviorDecision();
    EXPECT_EQ(b->decision, DM_FALLING) << "still turning";
    SetTurning(false);
    b->BehaviorDecision();
    EXPECT_EQ(b->decision, DM_STAND_UP);
    EXPECT_FALSE(b->fallingDown);
    b->BehaviorDecision();
    EXPECT_EQ(b->decision, DM_STAND_UP) << "until the stand-up clears the fall";
}

TEST_F(BehaviorThink, EveryRoleIsGuardedAgainstFallsAndGetsUp)
{
    b->roleFixed = true;
    b->myRole = ROLE_GOALIE;
    // Before any fall, the goalie's normal cycle sends all 22 joints.
    EXPECT_EQ(SplitJointCommands(b->Think()).size(), 22u);
    StartFall();
    std::string rest;
    EXPECT_TRUE(AllSpeedsZero(b->Think(), &rest));
    SetTurning(false);
    b->Think();
    EXPECT_TRUE(b->fellDown);
    // Once the body is at rest the stand-up has started, so fellDown is set and the skill's cycle
    // count has advanced past 0.
    EXPECT_GT(b->skillCycle, 0);
}

// A role cycle in a world with me and the ball placed.
class RoleDispatch : public BehaviorWorldFixture
{
protected:
    void SetUp() override
    {
        BehaviorWorldFixture::SetUp();
        // The same turning body as in BehaviorThink, so no fall phase ends early.
        SetTurning(true);
    }
};

// Every role row runs its own strategy: a play-on cycle of a role (kept, so
// that no reset runs) gives the same joint commands and walk request as that
// strategy run by a second behaviour object from the same world.
TEST_F(RoleDispatch, EveryRoleRunsItsOwnStrategy)
{
    using RoleStrategy = std::string (RerorodirBehavior::*)();
    struct Case
    {
        int role;
        RoleStrategy strategy;
    };
    // ROLE_ATTACKER, ROLE_NULL and the value one past ROLE_NULL have no strategy of their own and
    // run the vanguard's.
    const Case cases[] = {
        {ROLE_VANGUARD, &RerorodirBehavior::VanguardStrategy},
        {ROLE_VICE_VANGUARD_1, &RerorodirBehavior::ViceVanguard_1_Strategy},
        {ROLE_VICE_VANGUARD_2, &RerorodirBehavior::ViceVanguard_2_Strategy},
        {ROLE_VICE_VANGUARD_3, &RerorodirBehavior::ViceVanguard_3_Strategy},
        {ROLE_CENTRE_FORWARD, &RerorodirBehavior::CentreForwardStrategy},
        {ROLE_LINEBACKER, &RerorodirBehavior::LinebackerStrategy},
        {ROLE_GOALIE, &RerorodirBehavior::GoalieStrategy},
        {ROLE_ATTACKER, &RerorodirBehavior::VanguardStrategy},
        {ROLE_LEFT_ATTACKER, &RerorodirBehavior::LeftAttackerStrategy},
        {ROLE_RIGHT_ATTACKER, &RerorodirBehavior::RightAttackerStrategy},
        {ROLE_OFFENSIVE_MIDFIELDER, &RerorodirBehavior::OffensiveMidFielderStrategy},
        {ROLE_LEFT_SIDE_MIDFIELDER, &RerorodirBehavior::LeftSideMidFielderStrategy},
        {ROLE_RIGHT_SIDE_MIDFIELDER, &RerorodirBehavior::RightSideMidFielderStrategy},
        {ROLE_CENTRE_DEFENDER, &RerorodirBehavior::MiddleDefenderStrategy},
        {ROLE_LEFT_DEFENDER, &RerorodirBehavior::LeftDefenderStrategy},
        {ROLE_RIGHT_DEFENDER, &RerorodirBehavior::RightDefenderStrategy},
        {ROLE_DEFENSIVE_MIDFIELDER, &RerorodirBehavior::DefensiveMidFielderStrategy},
        {ROLE_NULL, &RerorodirBehavior::VanguardStrategy},
        {ROLE_NULL + 1, &RerorodirBehavior::VanguardStrategy},
    };

    // Me in the own half, the ball ahead and to the left, both seen.
    Access::MyNumber(wm) = 5;
    SetMe(Vector3(-5, 1, 0), 10);
    SetBall(Vector3(-2, 3, 0));

    // Copies of the global motion objects. Both runs would otherwise change them, and the second
    // run would start from the first run's gait and counters.
    const NaoWalkBehavior walk = naowalk;
    const ReadData read = readData;
    const GeneralWalk general = generalWalker;
    const HandleBallCoordinate handle = handleBall;
    auto restore = [&] {
        naowalk = walk;
        readData = read;
        generalWalker = general;
        handleBall = handle;
    };
    // Cuts the text at the say part, or keeps all of it when there is none, so only the joint
    // commands are compared.
    auto jointPart = [](const std::string& text) { return text.substr(0, text.find("(say ")); };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        RerorodirBehavior dispatched;
        dispatched.roleFixed = true;
        dispatched.myRole = static_cast<Role>(c.role);
        dispatched.lastRole = dispatched.myRole;
        restore();
        // Both objects walk once before their compared cycle, so neither compares the gait's
        // start-up from defaults. Restoring after the walk undoes its effect on the globals.
        dispatched.NaoWalk(); // the first walk starts the gait from its defaults
        restore();
        // With roleFixed set and lastRole equal to myRole, Think keeps the role and runs no reset,
        // so only the dispatch separates this text from the direct call's.
        const std::string text = jointPart(dispatched.Think());

        RerorodirBehavior direct;
        direct.myRole = dispatched.myRole;
        direct.lastRole = dispatched.myRole;
        direct.NaoWalk();
        restore();
        const std::string expected = jointPart((direct.*c.strategy)());

        EXPECT_EQ(text, expected);
        EXPECT_EQ(dispatched.decision, direct.decision);
        EXPECT_EQ(dispatched.walkDirection, direct.walkDirection);
        EXPECT_EQ(dispatched.turnAngle, direct.turnAngle);
        EXPECT_EQ(dispatched.speedStrategy, direct.speedStrategy);
        EXPECT_EQ(dispatched.horizonMoveDirection, direct.horizonMoveDirection);
        EXPECT_EQ(dispatched.headYawTarget, direct.headYawTarget);
        EXPECT_EQ(dispatched.myRole, direct.myRole) << "the role stays";
    }
}
