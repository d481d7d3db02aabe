/*
 * Drives the head search and the ball-search turning. TurnMyHead sweeps the head yaw step by step
 * from its measured joint angle, reversing at the ends through ReverseSweep, while FindBall and
 * FindMyBall move between head sweeps and body turns through shared flags and counters.
 * ClearFindBallData returns all of them to their starting state, and RecoverData re-enables ball
 * handling after a game-mode change or a moved ball.
 */
#include "RerorodirBehavior.h"

#include "WorldModel.h"

#include <algorithm>
#include <cmath>

namespace {

// A sweep covers 35 steps of the scan from its centre, then holds the end stop
// until step 41, where it turns back.
constexpr int kScanStepsToEndStop = 35;
constexpr int kScanStepsPerHalfSweep = 40;
constexpr float kHeadEndStop = 120.0f;

// The older search turns the body in steps of 10 degrees, up to 30.
constexpr float kSearchTurnStep = 10.0f;
constexpr float kSearchTurnLimit = 30.0f;
constexpr int kSearchSweepsBeforeTurning = 3;

} // namespace

void RerorodirBehavior::ReverseSweep(bool& toLeft, bool& toRight)
{
    // With neither flag set nothing changes, so a scan without a direction does not move the head.
    if (toLeft) {
        toLeft = false;
        toRight = true;
    } else if (toRight) {
        toLeft = true;
        toRight = false;
    }
}

float RerorodirBehavior::TurnMyHead()
{
    // Each step starts from where the head is, so a head held back by its joint
    // never leaves the command far behind.
    float yaw = wm.GetCurrentJointAngle(JID_HEAD_1);
    if (!headScanStarted) {
        headScanStarted = true;
        headScanSweeps = 0;
    }
    // The index is not reset on reversal, so the scan runs back through 0 to -41 before it turns
    // again, and headScanSweeps counts the reversals.
    if (std::abs(headScanIndex) > kScanStepsPerHalfSweep) {
        ++headScanSweeps;
        ReverseSweep(headSweepLeft, headSweepRight);
    }
    if (headSweepLeft) {
        yaw += headScanStep;
        ++headScanIndex;
        if (headScanIndex > kScanStepsToEndStop)
            yaw = kHeadEndStop;
    } else if (headSweepRight) {
        yaw -= headScanStep;
        --headScanIndex;
        if (headScanIndex < -kScanStepsToEndStop)
            yaw = -kHeadEndStop;
    }
    return yaw;
}

float RerorodirBehavior::TurnMyHeadToBall() { return wm.GetMyAngleToBall(); }

void RerorodirBehavior::ClearFindBallData()
{
    headScanStarted = false;
    ballSearchSweeping = false;
    headSearchRequested = false;
    ballSearchTurning = false;
    ballSearchTurnStarted = false;
    ballSearchHalfSweepDone = false;
    findMyBallTurning = false;
    findBallFirstSweep = true;
    // Starting at half a period minus one makes the first sweep, counted by
    // CalculateTurnHeadAngle, run from the centre to one end only.
    findBallStep = findBallPeriod / 2 - 1;
    ballSearchSpare = 0;
    headScanSweeps = 0;
}

void RerorodirBehavior::FindBall()
{
    if (!headScanStarted) {
        headScanStarted = true;
        ballSearchSweeping = true;
        ballSearchTurning = false;
    }
    if (!ballSearchSweeping)
        return;
    headSearchRequested = true;
    // CalculateTurnHeadAngle sets the half-sweep flag; its arrival ends the sweep and starts a
    // body turn.
    if (ballSearchHalfSweepDone) {
        headSearchRequested = false;
        ballSearchSweeping = false;
        ballSearchTurning = true;
        ballSearchHalfSweepDone = false;
        findBallFirstSweep = true;
        findBallStep = findBallPeriod / 2 - 1;
    }
}

void RerorodirBehavior::FindMyBall(float& headYaw, float& turn)
{
    if (findMyBallTurning) {
        headYaw = 0;
        // Each call turns 10 further up to ±30: -25 becomes -30, and a turn of 0 counts as
        // positive and becomes 10.
        turn = turn < 0 ? std::max(turn - kSearchTurnStep, -kSearchTurnLimit)
                        : std::min(turn + kSearchTurnStep, kSearchTurnLimit);
        return;
    }
    turn = 0;
    ++findBallStep;
    if (findBallStep > findBallPeriod) {
        findBallStep = 0;
        ++findBallPeriods;
    }
    if (findBallStep == 0)
        ReverseSweep(headSweepLeft, headSweepRight);
    // After three full periods, at half a period, the search switches to turning.
    if (findBallStep == findBallPeriod / 2 && findBallPeriods == kSearchSweepsBeforeTurning) {
        findMyBallTurning = true;
        findBallPeriods = 0;
    }
    if (headSweepLeft)
        headYaw += headScanStep;
    else if (headSweepRight)
        headYaw -= headScanStep;
}

void RerorodirBehavior::RecoverData()
{
    if (wm.IsGameModeChanged()) {
        canHandleBall = true;
        approachMethodTimer.ClearLimitTime();
    }
    Vector3 before = recoverBallPos;
    before.z(0);
    recoverBallPos = wm.GetBallCoordinate();
    recoverBallPos.z(0);
    // The ball counts as moved once it has shifted, in x and y only, by at least its diameter
    // since the last call: 0.08 for a radius of 0.04.
    if (before.getDistanceTo(recoverBallPos) >= 2.0 * wm.GetBallRadius()) {
        canHandleBall = true;
        keepHandlingTimer.ClearLimitTime();
        approachMethodTimer.ClearLimitTime();
    }
}
