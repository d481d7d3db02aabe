/*
 * Checks that a new RerorodirBehavior sets each listed member and timer limit to a fixed value
 * whatever bytes its memory held, that the joint correction map starts filled and the target maps
 * empty, and that ResetWalkAndStrategyData returns changed state to its reset values. BuildOver
 * places the object on a poisoned buffer. Two tables pair each member's name with a reader and an
 * expected value, and the first test walks both tables once per poison byte.
 */
#include "RerorodirBehavior.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// Builds a behaviour over memory filled with `poison`, so a member that the
// construction forgot would show the poison.
RerorodirBehavior* BuildOver(std::vector<unsigned char>& storage, unsigned char poison)
{
    // The extra alignof bytes leave room for std::align to step forward to an aligned address. The
    // worst case needs alignof minus one bytes, so the object always fits.
    storage.assign(sizeof(RerorodirBehavior) + alignof(RerorodirBehavior), poison);
    void* at = storage.data();
    size_t space = storage.size();
    // std::align moves `at` forward to the next aligned address and shrinks `space` by the bytes
    // it skipped. The object is then built at that address, not at the start of the buffer.
    at = std::align(alignof(RerorodirBehavior), sizeof(RerorodirBehavior), at, space);
    // The constructor runs over the poison bytes. Any member it never writes keeps those bytes,
    // and its read value then differs between poisons.
    return new (at) RerorodirBehavior();
}

// One row of the table: the member's text for the failure message, a reader that widens the member
// to double, and the value expected. This lets enums, bools, ints and floats share one comparison.
struct ConstructedValue
{
    const char* member;
    double (*read)(const RerorodirBehavior&);
    double expected;
};

// Stringising `expr` gives the row its name. Because the lambda reads `b.expr` as written, a row
// may name a call on a member, such as `estimateBallPos.x()`.
#define VALUE(expr, expected)                                                                                          \
    {                                                                                                                  \
#expr, [](const RerorodirBehavior& b) { return static_cast<double>(b.expr); }, expected                        \
    }

// The starting state every cycle's decisions build on.
const ConstructedValue kConstructed[] = {
    VALUE(decision, 0),
    VALUE(passMotion, 0),
    VALUE(myRole, 0),
    VALUE(lastRole, 17),
    VALUE(speedStrategy, 1),
    VALUE(walkDirection, 0),
    VALUE(horizonMoveDirection, 4),
    VALUE(turnSpeed, 1),
    VALUE(turnDirection, 0),
    VALUE(fastStride, 0),
    VALUE(turnAngle, 0),
    VALUE(headYawTarget, 0),
    VALUE(kickOffPassSide, 40.0),
    VALUE(headScanStep, 7.0),
    VALUE(findBallPeriod, 34),
    VALUE(findBallStep, 16),
    VALUE(headScanIndex, 0),
    VALUE(headSweepLeft, 1),
    VALUE(headSweepRight, 0),
    VALUE(findBallFirstSweep, 1),
    // Arms start in the standing pose.
    VALUE(rarm1Target, -105),
    VALUE(larm1Target, -105),
    VALUE(rarm4Target, 45),
    VALUE(larm4Target, -45),
    VALUE(leftFootDistance, -0.017f),
    VALUE(rightFootDistance, -0.017f),
    VALUE(gaitStepPeriod, 0.26f),
    VALUE(gaitStepTicks, 13),
    VALUE(thighLength, 0.14f),
    VALUE(shankLength, 0.11f),
    VALUE(gaitCommandCount, 0),
    VALUE(theoryRingIndex, 0),
    VALUE(useMeasuredAngle, 1),
    VALUE(firstWalk, 1),
    VALUE(firstBeforeKickOff, 1),
    VALUE(needBeam, 1),
    VALUE(standUpStart, 1),
    VALUE(kickStart, 1),
    VALUE(shootStart, 1),
    VALUE(keepBallStart, 1),
    VALUE(newKickOffSide, 1),
    VALUE(fallingDown, 0),
    VALUE(fellDown, 0),
    VALUE(passPrepared, 0),
    VALUE(shootPrepared, 0),
    VALUE(roleFixed, 0),
    VALUE(canHandleBall, 1),
    VALUE(forwardHandling, 1),
    VALUE(backwardTurnMode, 0),
    VALUE(linebackerToGoalPost, 1),
    VALUE(movingLeft, 1),
    VALUE(movingRight, 0),
    VALUE(ballOnMyLeft, 1),
    VALUE(skillCycle, 0),
    VALUE(spareIntB, 1),
    VALUE(spareFloatA, 0),
    VALUE(spareFlagQ, 0),
    VALUE(estimateBallPos.x(), 0),
    VALUE(recoverBallPos.y(), 0),
};

#undef VALUE

// Like ConstructedValue, but it reads a timer's limit as an int and compares it exactly.
struct TimerLimit
{
    const char* member;
    int (*read)(const RerorodirBehavior&);
    int expected;
};

// Pairs the timer's name with a reader of its GetLimitTime().
#define LIMIT(timer, expected)                                                                                         \
    {                                                                                                                  \
#timer, [](const RerorodirBehavior& b) { return b.timer.GetLimitTime(); }, expected                            \
    }

const TimerLimit kTimerLimits[] = {
    LIMIT(noLocalisationTimer, 500), LIMIT(attackSpareTimer, 250),   LIMIT(vanguardSpareTimer, 40),
    LIMIT(spareTimerA, 0),           LIMIT(spareTimerB, 30),         LIMIT(spareTimerC, 30),
    LIMIT(ballLostTimer, 20),        LIMIT(watchBallLostTimer, 0),   LIMIT(goalieClearTimer, 750),
    LIMIT(approachMethodTimer, 0),   LIMIT(keepHandlingTimer, 0),    LIMIT(spareTimerD, 0),
    LIMIT(fallDirectionTimer, 5),    LIMIT(forwardHandlingTimer, 0),
};

#undef LIMIT

} // namespace

// Three poison bytes: all zero bits, an alternating pattern and all one bits. A member the
// constructor skips could match its expected value by chance under one pattern, but hardly under
// all three.
TEST(BehaviorConstruction, MembersStartAtTheirStatedValuesWhateverTheMemoryHeld)
{
    for (unsigned char poison : {0x00, 0xA5, 0xFF}) {
        std::vector<unsigned char> storage;
        RerorodirBehavior* b = BuildOver(storage, poison);
        for (const ConstructedValue& value : kConstructed)
            EXPECT_DOUBLE_EQ(value.read(*b), value.expected) << value.member << ", poison " << int(poison);
        for (const TimerLimit& limit : kTimerLimits)
            EXPECT_EQ(limit.read(*b), limit.expected) << limit.member << ", poison " << int(poison);
        // Placement new needs an explicit destructor call. The vector only releases the raw bytes.
        b->~RerorodirBehavior();
    }
}

TEST(BehaviorConstruction, CorrectionHoldsAZeroForEachJointAndTheTargetMapsAreEmpty)
{
    RerorodirBehavior b;
    // The map must hold exactly 22 entries, and the loop then requires each joint id from
    // JID_HEAD_1 to JID_RARM_4 to be among them with a zero angle.
    ASSERT_EQ(b.redeemJiontAngle.size(), 22u);
    for (int joint = JID_HEAD_1; joint <= JID_RARM_4; ++joint) {
        const auto entry = b.redeemJiontAngle.find(static_cast<JointID>(joint));
        ASSERT_NE(entry, b.redeemJiontAngle.end()) << "joint " << joint;
        EXPECT_EQ(entry->second.angle, 0.0f);
    }
    EXPECT_TRUE(b.lastJiontAngle.empty());
    EXPECT_TRUE(b.theoryJiontAngle[0].empty());
    EXPECT_TRUE(b.theoryJiontAngle[1].empty());
}

TEST(BehaviorConstruction, WalkResetLeavesRolesUnsetAndTheRoleActionDecided)
{
    RerorodirBehavior b;
    b.myRole = ROLE_GOALIE;
    b.fellDown = true;
    b.fallingDown = true;
    b.fellForward = true;
    b.passPrepared = true;
    b.roleFixed = true;
    b.horizonMoveDirection = HMD_LEFT;
    b.walkDirection = WD_BACKWARD;
    b.turnAngle = 33;
    b.firstWalk = false;
    b.standUpStart = false;
    b.skillCycle = 77;
    // The limit moves off its constructed 5, so the check below proves that the reset puts it back
    // rather than leaving it alone.
    b.fallDirectionTimer.SetLimitTime(99);

    b.ResetWalkAndStrategyData();

    EXPECT_EQ(b.myRole, ROLE_NULL);
    EXPECT_EQ(b.lastRole, ROLE_NULL);
    EXPECT_EQ(b.decision, DM_ROLE_ACTION);
    EXPECT_FALSE(b.fellDown);
    EXPECT_FALSE(b.fallingDown);
    EXPECT_FALSE(b.fellForward);
    EXPECT_FALSE(b.passPrepared);
    EXPECT_FALSE(b.roleFixed);
    EXPECT_EQ(b.horizonMoveDirection, HMD_NONE);
    EXPECT_EQ(b.walkDirection, WD_FORWARD);
    EXPECT_EQ(b.turnAngle, 0.0f);
    EXPECT_TRUE(b.firstWalk);
    EXPECT_TRUE(b.standUpStart);
    EXPECT_EQ(b.skillCycle, 0);
    EXPECT_EQ(b.fallDirectionTimer.GetLimitTime(), 5);
}
