#include "RerorodirBehavior.h"

#include "EffectorScriptTables.h"
#include "KeyFrameTables.h"
#include "ReadData.h"
#include "WorldModel.h"

namespace {

// How a band of a kick schedule drives toward its key frame: proportionally
// with a gain, or evenly over a number of cycles per segment.
enum class Drive
{
    Gain,
    Count
};

// While the kick's cycle count is at most `lastCycle`, drive toward record
// `record` of the kick's table.
struct KickBand
{
    int lastCycle;
    int record;
    Drive drive;
    float amount; // the gain, or the cycles of one counted segment
};

struct KickSchedule
{
    const KickBand* first;
    const KickBand* last;
    int LastDriveCycle() const { return (last - 1)->lastCycle; }
};

template <size_t N>
constexpr KickSchedule ScheduleOf(const KickBand (&bands)[N])
{
    return {bands, bands + N};
}

// The two cross passes: swing the arms out, shift the weight, strike, recover.
const KickBand kCrossPass[] = {
    {10, 0, Drive::Gain, 6},  {11, 1, Drive::Gain, 1},  {12, 2, Drive::Count, 1},  {13, 3, Drive::Count, 1},
    {15, 4, Drive::Count, 2}, {16, 5, Drive::Count, 1}, {17, 6, Drive::Count, 1},  {18, 7, Drive::Count, 1},
    {19, 8, Drive::Count, 1}, {20, 9, Drive::Count, 1}, {23, 10, Drive::Count, 3}, {27, 11, Drive::Count, 4},
};
const KickBand kSidePass[] = {{2, 0, Drive::Gain, 3}, {8, 1, Drive::Gain, 6}, {13, 2, Drive::Gain, 5}};
const KickBand kFastFrontPass[] = {
    {10, 0, Drive::Gain, 8},  {20, 1, Drive::Gain, 8},  {30, 2, Drive::Gain, 8},
    {45, 3, Drive::Count, 2}, {55, 4, Drive::Count, 2},
};

// The stance held after a kick until the body is quiet: both feet 0.03 m
// behind the hip, the head turned to the front.
constexpr float kStanceGain = 3.0f;
constexpr float kStanceFootBehindHip = -0.03f;
constexpr float kPassStanceHeight = 0.2f;
constexpr float kShotStanceHeight = 0.175f;

// Length of the gyroscope average (degrees per second) at or below which the
// body counts as quiet.
constexpr float kSettledTurnRate = 1.0f;
// The wait gives up after this many cycles of stance, as the stand-up does:
// while a kick runs the decision does not judge falls, so a body that never
// quiets (lying and rocking, or a noisy gyroscope) must not hold the kick, and
// the stance, for ever.
constexpr int kSettlingCycleCap = 200;

// The shot: standing, the preparing pose, the stored script, the preparing
// pose again, then the settling wait.
constexpr int kShotStandingLastCycle = 50;
constexpr int kShotPreparingLastCycle = 80;
constexpr int kShotScriptLastCycle = 130;
constexpr int kShotRecoveringLastCycle = 160;
constexpr float kShotPreparingGain = 1.0f;

// The stored right-foot shot: the preparing pose, then the whole script.
constexpr int kStoredShotPreparingLastCycle = 10;
constexpr float kStoredShotPreparingGain = 8.0f;

// The goalie's block: crouch by count, then spread and hold.
constexpr int kKeepBallCrouchLastCycle = 20;
constexpr int kKeepBallCrouchSegment = 8;
constexpr int kKeepBallSpreadLastCycle = 60;
constexpr float kKeepBallSpreadGain = 15.0f;

std::string DriveBand(const Angle* table, const KickBand& band)
{
    const Angle& frame = table[band.record];
    if (band.drive == Drive::Gain)
        return readData.ReadDataA(frame, band.amount);
    return readData.ReadData_Count(frame, static_cast<int>(band.amount));
}

std::string SettlingStance(float height)
{
    return readData.ReadDataA(aStartWalk[0], kStanceGain, kStanceFootBehindHip, height, kStanceFootBehindHip, height,
                              0.0f);
}

// `waitCycle` counts the calls of the settling wait, from 1.
bool SettlingIsOver(int waitCycle)
{
    return wm.getAverageOfLastCyclesGYR().mod() <= kSettledTurnRate || waitCycle > kSettlingCycleCap;
}

// The kick bookkeeping that every finished kick clears, so that the decision
// returns to ball handling and the next walk and kick-off start afresh.
void ClearKickFlags(RerorodirBehavior& b)
{
    b.passPrepared = false;
    b.kickSolutionPrepared = false;
    b.shootPrepared = false;
    b.firstWalk = true;
    b.newKickOffSide = true;
    b.shootSideChosen = false;
}

void FinishPass(RerorodirBehavior& b, bool resetsWalkAndStrategy)
{
    b.kickStart = true;
    ClearKickFlags(b);
    if (resetsWalkAndStrategy)
        b.ResetWalkAndStrategyData();
    b.headSweepLeft = true;
    b.headSweepRight = false;
    b.headScanIndex = 0;
}

std::string PlayPass(RerorodirBehavior& b, const Angle* table, KickSchedule schedule, bool resetsWalkAndStrategy)
{
    if (b.kickStart) {
        b.passCycle = 0;
        b.kickStart = false;
        readData.newSegment = true;
    }
    const int cycle = ++b.passCycle;
    for (const KickBand* band = schedule.first; band != schedule.last; ++band)
        if (cycle <= band->lastCycle)
            return DriveBand(table, *band);

    if (!SettlingIsOver(cycle - schedule.LastDriveCycle()))
        return SettlingStance(kPassStanceHeight);
    FinishPass(b, resetsWalkAndStrategy);
    return readData.AllStop();
}

} // namespace

std::string RerorodirBehavior::PassBall(const DecisionMotion& kind)
{
    switch (kind) {
    case DM_PASS_LEFT_BY_LEFT_FOOT: return PassBallToLeftByLeftFoot();
    case DM_PASS_LEFT_BY_RIGHT_FOOT: return PassBallToLeftByRightFoot();
    case DM_PASS_RIGHT_BY_RIGHT_FOOT: return PassBallToRightByRightFoot();
    case DM_PASS_RIGHT_BY_LEFT_FOOT: return PassBallToRightByLeftFoot();
    case DM_PASS_FRONT_BY_LEFT_FOOT: return PassBallToFrontByLeftFoot();
    case DM_PASS_FRONT_BY_RIGHT_FOOT: return PassBallToFrontByRightFoot();
    default: return "";
    }
}

// Only this pass returns the walk and the strategy to their starting state
// when it ends.
std::string RerorodirBehavior::PassBallToLeftByRightFoot()
{
    return PlayPass(*this, rightLegPassToLeft, ScheduleOf(kCrossPass), true);
}

std::string RerorodirBehavior::PassBallToRightByLeftFoot()
{
    return PlayPass(*this, leftLegPassToRight, ScheduleOf(kCrossPass), false);
}

std::string RerorodirBehavior::PassBallToLeftByLeftFoot()
{
    return PlayPass(*this, leftFootPassToLeft, ScheduleOf(kSidePass), false);
}

std::string RerorodirBehavior::PassBallToRightByRightFoot()
{
    return PlayPass(*this, rightFootPassToRight, ScheduleOf(kSidePass), false);
}

std::string RerorodirBehavior::PassBallToFrontByLeftFoot()
{
    return PlayPass(*this, leftFootFastPassToFront, ScheduleOf(kFastFrontPass), false);
}

std::string RerorodirBehavior::PassBallToFrontByRightFoot()
{
    return PlayPass(*this, rightFootFastPassToFront, ScheduleOf(kFastFrontPass), false);
}

std::string RerorodirBehavior::ShootBall()
{
    // The shot uses no counted drive, so it leaves readData's segment alone.
    if (shootStart) {
        skillCycle = 0;
        shootStart = false;
    }
    const int cycle = ++skillCycle;
    if (cycle <= kShotStandingLastCycle)
        return SettlingStance(kShotStanceHeight);
    if (cycle <= kShotPreparingLastCycle)
        return readData.ReadDataA(rightFootShootPreparing[0], kShotPreparingGain);
    if (cycle <= kShotScriptLastCycle)
        return rightFootShooting[cycle - kShotPreparingLastCycle - 1];
    if (cycle <= kShotRecoveringLastCycle)
        return readData.ReadDataA(rightFootShootPreparing[0], kShotPreparingGain);

    if (!SettlingIsOver(cycle - kShotRecoveringLastCycle))
        return SettlingStance(kShotStanceHeight);
    shootStart = true;
    ClearKickFlags(*this);
    return readData.AllStop();
}

std::string RerorodirBehavior::GoalieKeepBall()
{
    if (keepBallStart) {
        keepBallCycle = 0;
        keepBallStart = false;
        readData.newSegment = true;
    }
    const int cycle = ++keepBallCycle;
    if (cycle <= kKeepBallCrouchLastCycle)
        return readData.ReadData_Count(keepBall[0], kKeepBallCrouchSegment);
    if (cycle <= kKeepBallSpreadLastCycle)
        return readData.ReadDataA(keepBall[1], kKeepBallSpreadGain);
    // Held until the goalie's action starts the block again.
    return readData.AllStopWithTurnHead(headYawTarget, 0.0f);
}

std::string RerorodirBehavior::rightFootShootBall()
{
    const int cycle = ++rightShootCycle;
    if (cycle <= kStoredShotPreparingLastCycle)
        return readData.ReadDataA(rightFootShootPrepare[0], kStoredShotPreparingGain);
    const int entry = cycle - kStoredShotPreparingLastCycle - 1;
    if (entry < static_cast<int>(rightFootShoot.size()))
        return rightFootShoot[entry];
    return readData.AllStop();
}
