#include "RerorodirBehavior.h"

#include "KeyFrameTables.h"
#include "ParseMessage.h"
#include "ReadData.h"
#include "WorldModel.h"

#include <cmath>

namespace {

constexpr int kFallDirectionFront = 1;
constexpr int kFallDirectionBack = 2;

// One band of a stand-up schedule: while the cycle count is at most `lastCycle`,
// drive toward `frame`, spreading each segment over `cycles`.
struct StandUpBand
{
    int lastCycle;
    const Angle* frame;
    int cycles;
};

// After its key frames a stand-up holds the standing stance until the body is
// quiet (no earlier than after its end count) and gives up waiting after this.
constexpr int kStandUpCycleCap = 200;
constexpr float kQuietTurnRate = 5.0f; // degrees per second, gyroscope x

const StandUpBand kFrontSchedule[] = {
    {10, &aStandUpForward[0], 10}, {25, &aStandUpForward[1], 5},  {45, &aStandUpForward[2], 20},
    {65, &aStandUpForward[6], 20}, {75, &aStandUpForward[6], 10},
};
constexpr int kFrontEndCount = 99;

const StandUpBand kBackSchedule[] = {
    {35, &aStandUpBackward[0], 10},
    {50, &aStandUpBackward[1], 12},
    {60, &aStandUpBackward[2], 10},
    {80, &aStandUpBackward[3], 10},
};
constexpr int kBackEndCount = 129;

std::string StandingStance() { return readData.ReadDataA(aStartWalk[0], 3.0f, -0.03f, 0.2f, -0.03f, 0.2f, 0.0f); }

void StartStandUpAgain(RerorodirBehavior& b)
{
    b.standUpStart = true;
    b.fellForward = false;
    b.fellBackward = false;
    b.fallDirectionTimer.ClearCounter();
}

// One cycle of a stand-up. `sideFlag` is the fall-direction flag this
// stand-up clears when it ends.
template <size_t N>
std::string PlayStandUp(RerorodirBehavior& b, const StandUpBand (&schedule)[N], int endCount, bool& sideFlag)
{
    if (b.standUpStart) {
        b.skillCycle = 0;
        b.standUpStart = false;
        readData.newSegment = true;
    }
    const int cycle = ++b.skillCycle;
    for (const StandUpBand& band : schedule)
        if (cycle <= band.lastCycle)
            return readData.ReadData_Count(*band.frame, band.cycles);

    const bool quiet = std::fabs(messageParser.GetGYR().x) <= kQuietTurnRate;
    if ((quiet && cycle > endCount) || cycle > kStandUpCycleCap) {
        // The key frames can leave the robot where it lay (it rolled after
        // the direction was read, or it toppled back as it rose): then it
        // starts again, from the side it lies on now. Half up, it holds the
        // stance until it stands or lies: key frames made for a robot on the
        // ground would pull a half-risen one down.
        if (wm.GetMyLyingDirection() != 0) {
            StartStandUpAgain(b);
            return StandingStance();
        }
        if (!wm.IsTorsoUpright())
            return StandingStance();
        b.fellDown = false;
        sideFlag = false;
        b.firstWalk = true;
        b.standUpStart = true;
        b.kickStart = true;
        b.findBallStep = 0;
        b.headSweepLeft = true;
        b.headSweepRight = false;
        b.headScanIndex = 0;
        b.fallDirectionTimer.ClearCounter();
        b.ResetWalkAndStrategyData();
        wm.EnableFallDown(false);
        wm.ClearFallDownState();
    }
    return StandingStance();
}

} // namespace

void RerorodirBehavior::doJudgeFallDown()
{
    // A torso that lies is down, whether or not the falling rules saw it go.
    if (!fallingDown)
        fallingDown = wm.IsFallingDown_test() || wm.IsLyingOnTheGround();
    else
        fellDown = wm.IsFallDown_test();
}

std::string RerorodirBehavior::StandUp()
{
    wm.EnableFallDown(true);
    // The direction is sampled only in a short window after the fall. How the
    // torso lies decides: the direction read while falling can be the other
    // one when the robot rolls over as it lands. Only when the torso does not
    // lie clearly either way does that reading count, and once seen it stays.
    if (!fallDirectionTimer.IsTimeOut()) {
        const int lying = wm.GetMyLyingDirection();
        if (lying == kFallDirectionFront || lying == kFallDirectionBack) {
            fellForward = lying == kFallDirectionFront;
            fellBackward = lying == kFallDirectionBack;
        } else if (wm.GetMyFallDirection() == kFallDirectionFront) {
            fellForward = true;
        } else if (wm.GetMyFallDirection() == kFallDirectionBack) {
            fellBackward = true;
        }
    }
    return fellForward ? StandUpFromFront() : StandUpFromBack();
}

std::string RerorodirBehavior::StandUpFromFront()
{
    return PlayStandUp(*this, kFrontSchedule, kFrontEndCount, fellForward);
}

std::string RerorodirBehavior::StandUpFromBack()
{
    return PlayStandUp(*this, kBackSchedule, kBackEndCount, fellBackward);
}
