/*
 * Produces the leg targets of a table-driven gait, one call per tick: walkCount runs from 1 to
 * cycle (8 after InitWalk), and each tick sets which foot takes which height, where each foot sits
 * between the stride limits dismax and dismin, the hip-yaw turn of both legs and the side-step
 * angles. At the last tick of each cycle the speed strategy moves the stride limits, and the turn
 * and side-step rates are re-derived. A direction change forces a slow-down until the stride is
 * nearly zero, and only then does it swap the walk direction and its constant limits. BegintoWalk
 * makes the next NaoWalk call reinitialise.
 */
#include "NaoWalkBehavior.h"

#include <cmath>
#include <utility>

namespace {

// A stride shorter than this counts as stepping in place.
const double kNearlyZeroStride = 0.005;
// Target of both stride limits while slowing down or braking.
const double kInPlaceDistance = -0.03;

// Moves value toward target by step, or onto it once it is within snap.
void MoveToward(float& value, double target, double step, double snap)
{
    // Example: value -0.05, target -0.025, step 0.007, snap 0.01 gives -0.043; from -0.03 the gap
    // 0.005 is within snap, so value lands on -0.025.
    if (std::fabs(value - target) > snap)
        value = static_cast<float>(value < target ? value + step : value - step);
    else
        value = static_cast<float>(target);
}

// One row of a foot table: which foot is up and the step points of both feet.
struct FeetRow
{
    // Selects which foot gets fUpfoothi (higmin) and which gets fDownfoothi (higmax).
    bool rightUp;
    // Point 1 to 5 on the five-point scale of GetStepDis, from dismin to dismax.
    int rightPoint;
    int leftPoint;
};

// The 6-tick first step, indexed by walkCount - 1.
const FeetRow kFirstStep[] = {
    {true, 3, 3}, {true, 4, 2}, {false, 5, 1}, {false, 4, 2}, {false, 3, 3}, {false, 2, 4},
};

// Step points of the right foot in the regular 8-tick step; the left foot runs
// in opposite phase.
const int kRegularRightPoint[] = {1, 2, 3, 4, 5, 4, 3, 2};
// Table sizes come from the arrays, so the range guards follow any edit of the rows.
const int kRegularTicks = sizeof(kRegularRightPoint) / sizeof(kRegularRightPoint[0]);
const int kFirstStepTicks = sizeof(kFirstStep) / sizeof(kFirstStep[0]);

} // namespace

NaoWalkBehavior::NaoWalkBehavior() = default;

void NaoWalkBehavior::NaoWalk(WalkDirection& direction, SpeedStrategy& strategy, float& turnAngle, TurnSpeed& turnSpeed,
                              HorizonMoveDirection& sideStep, bool& fast)
{
    if (IsBeginWalk()) {
        IsWalking();
        InitWalk();
        SetCycle(8);
        dismax = startDismax;
        // The stride thus starts 0.01 long, replacing the forward limits InitWalk set.
        dismin = startDismax - 0.01f;
    }
    SwitchUpDownFoot();
    // Order matters: UpdateWalkDirection runs after the strategy is stored, so its forced
    // SS_SLOW_DOWN overrides the request for this tick.
    UpdateSpeedStrategy(strategy);
    UpdateHorizonWalkStrategy(sideStep);
    UpdateWalkDirection(direction);
    // Turn and side rates change only once per step, at its last tick.
    if (walkCount == cycle)
        UpdateTurnAndMoveMaxAngle();
    CalculateTurnBodyAngle(turnAngle, turnSpeed);
    CalculateHorizontalMoveAngleOld(sideStep);
    if (firstStep)
        FeetFromFirstStepTable();
    else
        FeetFromRegularTable();
    // Walking backward gives the raised height to the other foot; the stride distances stay as
    // set.
    if (walkDirection == WD_BACKWARD)
        std::swap(rightFootHeight, leftFootHeight);
    fastStride = fast;
    UpdateWalkSpeed();
    // Runs after UpdateWalkSpeed, so that call still sees walkCount == cycle at the last tick.
    AddNaoWalkCount();
}

void NaoWalkBehavior::FeetFromFirstStepTable()
{
    // A walkCount outside the table leaves the feet as the last tick set them.
    if (walkCount < 1 || walkCount > kFirstStepTicks)
        return;
    const FeetRow& row = kFirstStep[walkCount - 1];
    SetFeet(row.rightUp, row.rightPoint, row.leftPoint);
    // The first step is 6 ticks long: its last tick skips to the end of a step.
    if (walkCount == kFirstStepTicks) {
        // With cycle 8, walkCount goes 6 to 8 here, UpdateWalkSpeed then sees the last tick, and
        // the increment in NaoWalk wraps it to 1, ending firstStep.
        AddNaoWalkCount();
        AddNaoWalkCount();
    }
}

void NaoWalkBehavior::FeetFromRegularTable()
{
    if (walkCount < 1 || walkCount > kRegularTicks)
        return;
    const int rightPoint = kRegularRightPoint[walkCount - 1];
    // Right foot is raised in the first half. Example: walkCount 1 gives points 1 and 5, walkCount
    // 5 gives 5 and 1, so the feet move in opposite phase.
    SetFeet(walkCount <= cycle / 2, rightPoint, 6 - rightPoint);
}

void NaoWalkBehavior::SetFeet(bool rightUp, int rightPoint, int leftPoint)
{
    rightFootHeight = rightUp ? fUpfoothi() : fDownfoothi();
    leftFootHeight = rightUp ? fDownfoothi() : fUpfoothi();
    rightFootDistance = GetStepDis(rightPoint, 5);
    leftFootDistance = GetStepDis(leftPoint, 5);
}

void NaoWalkBehavior::BegintoWalk() { beginWalk = true; }
bool NaoWalkBehavior::IsBeginWalk() { return beginWalk; }
// Clearing the request makes InitWalk run once per BegintoWalk.
void NaoWalkBehavior::IsWalking() { beginWalk = false; }

void NaoWalkBehavior::InitWalk()
{
    walkCount = 1;
    cycle = 8;
    firstStep = true;
    fastStride = false;
    forwardDismax = -0.025f;
    fastForwardDismin = -0.1f;
    forwardDismin = -0.095f;
    backwardDismax = 0.065f;
    backwardDismin = -0.01f;
    startDismax = -0.0f;
    dismaxConstant = forwardDismax;
    dismax = forwardDismax;
    disminConstant = forwardDismin;
    dismin = forwardDismin;
    inPlaceTurnStep = 4.25f;
    inPlaceMoveMax = 22.0f;
    higmax = 0.209346f;
    higmin = 0.200361f;
    rightFootHeight = 0;
    rightFootDistance = 0;
    leftFootHeight = 0;
    leftFootDistance = 0;
    rightLegTurnAngle = 0;
    leftLegTurnAngle = 0;
    sideStepAngles.Clear();
    walkDirection = WD_FORWARD;
    directionChange.Clear();
    leftSwingPhase = false;
    rightSwingPhase = false;
    turnStep = 0.5f;
    moveMaxAngle = 10.0f;
    stepNumber = 1;
}

float NaoWalkBehavior::GetRightFootHeight() { return rightFootHeight; }
float NaoWalkBehavior::GetLeftFootHeight() { return leftFootHeight; }
float NaoWalkBehavior::GetRightFootDistance() { return rightFootDistance; }
float NaoWalkBehavior::GetLeftFootDistance() { return leftFootDistance; }
float NaoWalkBehavior::GetRightLegTurnAngle() { return rightLegTurnAngle; }
float NaoWalkBehavior::GetLeftLegTurnAngle() { return leftLegTurnAngle; }
float NaoWalkBehavior::GetRightCoxaAngle() { return sideStepAngles.rightCoxaAngle; }
float NaoWalkBehavior::GetLeftCoxaAngle() { return sideStepAngles.leftCoxaAngle; }
float NaoWalkBehavior::GetRightAnkleAngle() { return sideStepAngles.rightAnkleAngle; }
float NaoWalkBehavior::GetLeftAnkleAngle() { return sideStepAngles.leftAnkleAngle; }

int NaoWalkBehavior::GetNaoWalkCount() { return walkCount; }
// With forward defaults, -0.025 and -0.095, the stride is 0.07; GetMaxStepLength gives 0.075.
float NaoWalkBehavior::GetStepLength() { return std::fabs(dismax - dismin); }
float NaoWalkBehavior::GetMaxStepLength() { return std::fabs(forwardDismax - fastForwardDismin); }
// A stride under 0.005 counts as in place; direction changes and in-place turning wait for it.
bool NaoWalkBehavior::SpeedIsNearlyZero() { return GetStepLength() < kNearlyZeroStride; }
WalkDirection NaoWalkBehavior::GetWalkDirection() { return walkDirection; }

float NaoWalkBehavior::Getdismax() { return dismax; }
float NaoWalkBehavior::Getdismin() { return dismin; }
void NaoWalkBehavior::Setdismax(float value) { dismax = value; }
void NaoWalkBehavior::Setdismin(float value) { dismin = value; }
float NaoWalkBehavior::GetdismaxConstant() { return dismaxConstant; }
float NaoWalkBehavior::GetdisminConstant() { return disminConstant; }

int NaoWalkBehavior::GetCycle() { return cycle; }

void NaoWalkBehavior::SetCycle(int ticks)
{
    // Cycles under 4 are ignored, which keeps cycle / 2 - 1 at least 1 in HalfStepProfile.
    if (ticks >= 4)
        cycle = ticks;
}

void NaoWalkBehavior::ClearNaoWalkCount() { walkCount = 1; }

void NaoWalkBehavior::AddNaoWalkCount()
{
    ++walkCount;
    // Wrapping past cycle ends the first step and counts a new step.
    if (walkCount > cycle) {
        walkCount = 1;
        firstStep = false;
        ++stepNumber;
    }
}

bool NaoWalkBehavior::IsFirstStep() { return firstStep; }
int NaoWalkBehavior::IsWhichStep() { return stepNumber; }

float NaoWalkBehavior::fUpfoothi() { return higmin; }
float NaoWalkBehavior::fDownfoothi() { return higmax; }
void NaoWalkBehavior::Sethigmax(float value) { higmax = value; }
void NaoWalkBehavior::Sethigmin(float value) { higmin = value; }

float NaoWalkBehavior::GetStepDis(int i, int n)
{
    if (n < 2)
        return dismin;
    // Linear over n points, point 1 at dismin and point n at dismax. Example: dismin -0.095,
    // dismax -0.025, n 5, i 3 gives -0.06.
    return (i - 1) * ((dismax - dismin) / (n - 1)) + dismin;
}

bool NaoWalkBehavior::InFirstHalfOfStep() { return walkCount <= cycle / 2; }

void NaoWalkBehavior::SwitchUpDownFoot()
{
    // The upper bound 7 is fixed; ticks 1 and 8 keep the phase they had.
    if (1 < walkCount && walkCount <= cycle / 2) {
        // With cycle 8, ticks 2 to 4 mark the right swing and ticks 5 to 7 the left swing.
        rightSwingPhase = true;
        leftSwingPhase = false;
    } else if (cycle / 2 + 1 <= walkCount && walkCount <= 7) {
        rightSwingPhase = false;
        leftSwingPhase = true;
    }
}

void NaoWalkBehavior::UpdateSpeedStrategy(SpeedStrategy& strategy) { speedStrategy = strategy; }

void NaoWalkBehavior::UpdateHorizonWalkStrategy(HorizonMoveDirection& sideStep) { horizonMoveDirection = sideStep; }

void NaoWalkBehavior::UpdateWalkDirection(WalkDirection& direction)
{
    // Without a pending change from directionChange, direction and limits stay.
    if (!directionChange.Request(direction))
        return;
    speedStrategy = SS_SLOW_DOWN;
    // The old direction is walked, slowing, until the stride drops under 0.005.
    if (std::fabs(GetStepLength()) >= kNearlyZeroStride)
        return;
    directionChange.Done();
    walkDirection = direction;
    if (direction == WD_FORWARD) {
        // Only forward and backward carry limit sets; any other direction keeps the previous
        // constants.
        dismaxConstant = forwardDismax;
        disminConstant = forwardDismin;
    } else if (direction == WD_BACKWARD) {
        dismaxConstant = backwardDismax;
        disminConstant = backwardDismin;
    }
}

void NaoWalkBehavior::UpdateTurnAndMoveMaxAngle()
{
    if (walkDirection == WD_FORWARD) {
        // dismin below forwardDismin means a longer-than-normal stride: the slowest turn rate and
        // no side step.
        if (dismin < forwardDismin) {
            turnStep = 1.0f;
            moveMaxAngle = 0;
        } else if (dismin > forwardDismin + 0.01) {
            // Settles at 3: above 3 it drops 0.5 per step, at or below 3 it is set to 3. Example:
            // 4.25 goes 3.75, 3.25, 3.
            turnStep = turnStep > 3.0f ? turnStep - 0.5f : 3.0f;
            moveMaxAngle = 10.0f;
        } else {
            turnStep = turnStep > 2.0f ? turnStep - 0.5f : 2.0f;
            moveMaxAngle = 0;
        }
    } else if (walkDirection == WD_BACKWARD) {
        moveMaxAngle = 0;
        // dismax within 0.02 of backwardDismax (above 0.045 by default) turns slowly.
        turnStep = dismax > backwardDismax - 0.02 ? 0.5f : 2.0f;
    }
    // The in-place values override every branch above, giving 4.25 per tick and 22.
    if (GetStepLength() <= kNearlyZeroStride) {
        turnStep = inPlaceTurnStep;
        moveMaxAngle = inPlaceMoveMax;
    }
}

void NaoWalkBehavior::CalculateTurnBodyAngle(float& turnAngle, TurnSpeed&)
{
    TurnLegs(rightLegTurnAngle, turnAngle);
    TurnLegs(leftLegTurnAngle, turnAngle);
}

// Turning opens the hip yaw (toward negative angles) during one half of the
// step and closes it during the other; a small request lets it return to 0.
void NaoWalkBehavior::TurnLegs(float& legAngle, float turnAngle)
{
    const float step = turnStep;
    // Deepest opening; example: cycle 8, turnStep 2 gives -8.
    const float floor = -(cycle * step) / 2;
    if (std::fabs(turnAngle) < 10) {
        // A request under 10 in size brings the angle back by one step per tick, snapping to 0
        // within one step.
        legAngle = legAngle > -step ? 0 : legAngle + step;
        return;
    }
    const bool turnLeft = turnAngle >= 0;
    // A left turn opens in the second half of the step, a right turn in the first.
    const bool open = turnLeft ? !InFirstHalfOfStep() : InFirstHalfOfStep();
    if (open) {
        legAngle -= step;
        if (legAngle <= floor)
            legAngle = floor;
    } else {
        legAngle += step;
        if (legAngle > 0)
            legAngle = 0;
    }
}

void NaoWalkBehavior::CalculateHorizontalMoveAngleOld(HorizonMoveDirection& sideStep)
{
    // Small requests are rewritten in the caller's variable to the full direction with half the
    // angle limit; horizonMoveDirection keeps the original.
    float limit = moveMaxAngle;
    if (sideStep == HMD_LEFT_SMALL) {
        sideStep = HMD_LEFT;
        limit = moveMaxAngle / 2;
    }
    // Spread over one cycle; example: moveMaxAngle 10 and cycle 8 give 1.25 per tick, 0.625 for a
    // small request.
    float step = limit / cycle;
    if (sideStep == HMD_LEFT) {
        // With cycle 8, ticks 6 to 8 open the left side step and ticks 1 to 5 close it.
        if (walkCount > cycle / 2 + 1)
            sideStepAngles.Open(limit, step);
        else
            sideStepAngles.Close(step);
    }
    if (sideStep == HMD_RIGHT_SMALL) {
        sideStep = HMD_RIGHT;
        limit = moveMaxAngle / 2;
        step = limit / cycle;
    }
    // Uses the swing flags, so ticks 1 and 8 follow whichever half came before.
    if (sideStep == HMD_RIGHT) {
        if (leftSwingPhase)
            sideStepAngles.Close(step);
        else if (rightSwingPhase)
            sideStepAngles.Open(limit, step);
    }
    if (sideStep == HMD_NONE)
        ReturnSideStepToCentre();
}

void NaoWalkBehavior::ReturnSideStepToCentre()
{
    // Default rate 22 / 16 = 1.375 per tick.
    const float step = inPlaceMoveMax / (2 * cycle);
    for (float* hipRoll : {&sideStepAngles.rightCoxaAngle, &sideStepAngles.leftCoxaAngle}) {
        if (std::fabs(*hipRoll) < 1.0f)
            *hipRoll = 0;
        else
            *hipRoll += *hipRoll > 0 ? -step : step;
    }
    // Ankles mirror the hip rolls with opposite sign.
    sideStepAngles.rightAnkleAngle = -sideStepAngles.rightCoxaAngle;
    sideStepAngles.leftAnkleAngle = -sideStepAngles.leftCoxaAngle;
}

void NaoWalkBehavior::CalculateHorizontalMoveAngle(HorizonMoveDirection& sideStep)
{
    // Fixed range of 20, reached in one cycle: 2.5 per tick with cycle 8.
    const float range = 20;
    const float step = range / cycle;
    if (sideStep == HMD_LEFT) {
        if (walkCount > cycle / 2) {
            // The first tick of the second half starts the left opening from zero.
            if (walkCount == cycle / 2 + 1)
                sideStepAngles.Clear();
            sideStepAngles.Open(range, step);
        } else {
            sideStepAngles.Close(step);
        }
    } else if (sideStep == HMD_RIGHT) {
        if (walkCount > cycle / 2) {
            sideStepAngles.Close(step);
        } else {
            // Tick 1 starts the right opening from zero.
            if (walkCount == 1)
                sideStepAngles.Clear();
            sideStepAngles.Open(range, step);
        }
    } else if (sideStep == HMD_NONE) {
        sideStepAngles.Clear();
    }
}

void NaoWalkBehavior::UpdateWalkSpeed()
{
    // The fast flag switches the forward dismin target every tick, but the limits move only at the
    // last tick below.
    if (walkDirection == WD_FORWARD)
        disminConstant = fastStride ? fastForwardDismin : forwardDismin;
    if (walkCount != cycle)
        return;
    const float span = std::fabs(dismaxConstant - disminConstant);
    switch (speedStrategy) {
    case SS_SPEED_UP:
        // No growth during the first step; afterwards 0.007 per step, snapping within 0.01.
        if (stepNumber >= 2) {
            MoveToward(dismax, dismaxConstant, 0.007, 0.01);
            MoveToward(dismin, disminConstant, 0.007, 0.01);
        }
        break;
    case SS_CRUISE_SLOW:
        MoveToward(dismax, dismaxConstant, 0.005, 0.005);
        // dismin moves twice per step, first toward half the span, then toward three quarters.
        // Forward example: span 0.07 gives targets -0.06 and -0.0425.
        MoveToward(dismin, disminConstant + span / 2, 0.005, 0.005);
        MoveToward(dismax, dismaxConstant, 0.005, 0.005);
        MoveToward(dismin, disminConstant + span * 3 / 4, 0.005, 0.005);
        break;
    case SS_CRUISE_MEDIUM:
        MoveToward(dismax, dismaxConstant, 0.005, 0.005);
        // Shortens the stride by 0.02 from the constant span.
        MoveToward(dismin, disminConstant + 0.02, 0.005, 0.005);
        break;
    case SS_SLOW_DOWN:
    case SS_BRAKE: {
        const double step = speedStrategy == SS_BRAKE ? 0.01 : 0.007;
        // Forward, dismin rises first; dismax follows once dismin reaches -0.04. Both end at
        // -0.03, a zero stride.
        if (walkDirection == WD_BACKWARD || dismin >= -0.04)
            MoveToward(dismax, kInPlaceDistance, step, step);
        if (walkDirection == WD_FORWARD || (walkDirection == WD_BACKWARD && dismax <= 0))
            MoveToward(dismin, kInPlaceDistance, step, step);
        break;
    }
    default: break;
    }
}

float NaoWalkBehavior::HalfStepProfile(float from, float to, int k)
{
    const int half = cycle / 2;
    // Straight line through (1, from) and (half, to). Example: half 4, from -0.095, to -0.025
    // gives -0.0717 at k 2.
    return ((to - from) / (half - 1)) * k + (half * from - to) / (half - 1);
}

float NaoWalkBehavior::fUpfootdis()
{
    const int half = cycle / 2;
    // Ticks 2 to half + 1 map to k 1 to half, later ticks to 1 to half - 1.
    const int k = (walkCount < 2 || walkCount > half + 1) ? walkCount - half - 1 : walkCount - 1;
    return HalfStepProfile(dismin, dismax, k);
}

float NaoWalkBehavior::fDownfootdis()
{
    const int half = cycle / 2;
    const int k = (walkCount < 2 || walkCount > half + 1) ? walkCount - half - 1 : walkCount - 1;
    return HalfStepProfile(dismax, dismin, k);
}

float NaoWalkBehavior::fOldUpfootdis()
{
    const int half = cycle / 2;
    // Both halves of the step map to k 1 to half.
    return HalfStepProfile(dismin, dismax, walkCount > half ? walkCount - half : walkCount);
}

float NaoWalkBehavior::fOldDownfootdis()
{
    const int half = cycle / 2;
    return HalfStepProfile(dismax, dismin, walkCount > half ? walkCount - half : walkCount);
}
