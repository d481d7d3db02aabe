/*
 * Generates a biped gait one tick at a time. Each CreateWalkingGait call runs a fixed chain: it
 * may first switch direction, then takes hip heights and step length from cycloidal profiles of
 * the time within the step and gives them to the swinging and supporting leg. It then adds hip-yaw
 * turning, side-step roll, arm swing and leg inverse kinematics, and finally advances time and
 * swaps legs. The steps share member state, so their order matters. Parameters are set by name
 * through a table of member-function pointers, and each value is checked first.
 */
#include "GeneralWalk.h"
#include "Constants.h"

#include "TwoLinkLeg.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

namespace {

// Longer steps than this are refused as a step period.
const int kMaxTicksPerStep = 1000000;

// Binds a parameter name to the setter that SetWalkingGaitParameter calls for it.
struct GaitParameter
{
    const char* name;
    void (GeneralWalk::*setter)(double);
};

// Searched in order; the names are distinct, so the first match is the only one.
const GaitParameter kGaitParameters[] = {
    {"step_len", &GeneralWalk::SetMaxStepLen},
    {"step_len_increment", &GeneralWalk::SetStepLenIncrement},
    {"min_hip_height", &GeneralWalk::SetMinHipHeight},
    {"max_hip_height", &GeneralWalk::SetMaxHipHeight},
    {"stand_hip_height", &GeneralWalk::SetStandHipHeight},
    {"step_cycle", &GeneralWalk::SetStepCycle},
    {"max_horizon_move_angle", &GeneralWalk::SetMaxHorizonMoveAngle},
    {"slow_turn_increment_angle", &GeneralWalk::SetSlowTurnIncreAngle},
    {"quick_turn_increment_angle", &GeneralWalk::SetQuickTurnIncreAngle},
    {"quick_turn_threshold", &GeneralWalk::SetQuickTurnThreshold},
};

// Cycloidal bump over one step: 0 at its start and end, 1 in its middle.
double HipBump(double t, double period)
{
    // Rising half. Example: with period 0.1 at t = 0.025 this gives 0.5 - sin(pi)/(2 pi) = 0.5,
    // and at t = period/2 it reaches 1.
    if (t <= period / 2)
        return 2 * t / period - std::sin(kFourPi * t / period) / kTwoPi;
    // Falling half, the mirror of the rising one, back to 0 at t = period.
    return 2 - 2 * t / period + std::sin(kFourPi * t / period) / kTwoPi;
}

} // namespace

GeneralWalk::GeneralWalk() = default;

void GeneralWalk::SetWalkingGaitData()
{
    stepLength = 0;
    swingHipHeight = 0;
    supportHipHeight = 0;
    speedStrategy = SS_SPEED_UP;
    thighLength = 0.14;
    shankLength = 0.11;
    rightThighAngle = rightShankAngle = rightFootAngle = 0;
    leftThighAngle = leftShankAngle = leftFootAngle = 0;
    sideStepAngles.Clear();
    rightArmAngle = -120;
    rightElbowAngle = 60;
    leftArmAngle = -120;
    leftElbowAngle = -60;
    leftStepHeight = rightStepHeight = 0;
    // Both feet start at footOffset from the hip, the same place UpdateTime puts them when the
    // gait stands.
    leftStepLength = rightStepLength = static_cast<float>(footOffset);
    turnToLeftAngle = turnToRightAngle = 0;
    // stepTime restarts at one tick, the same value ExchangeLeg gives it at a leg swap.
    stepTime = 0.02f;
    tickTime = 0.02f;
    leftSwing = true;
    rightSwing = false;
    changeSwingLeg = false;
}

void GeneralWalk::CreateWalkingGait(WalkDirection& direction, SpeedStrategy& strategy, float& turn,
                                    HorizonMoveDirection& sideStep)
{
    UpdateWalkDirection(direction, strategy);
    UpdateHipHeight();
    UpdateStepLength();
    // Uses the gait's own walkDirection, not the request, so a new direction takes effect only
    // once UpdateWalkDirection has switched it.
    UpdateWalking(walkDirection);
    CalculateTurnAngle(turn);
    CalculateHorizontalMoveAngle(sideStep);
    UpdateSwingArmAngle();
    // Inverse kinematics reads the step heights and lengths that UpdateWalking has just set.
    CalculateWalkAngle();
    UpdateTime();
    // Runs after UpdateTime so that it sees stepTime past the period on the step's last tick.
    ExchangeLeg();
}

float GeneralWalk::GetRightThighAngle() { return rightThighAngle; }
float GeneralWalk::GetRightShankAngle() { return rightShankAngle; }
float GeneralWalk::GetRightFootAngle() { return rightFootAngle; }
float GeneralWalk::GetLeftThighAngle() { return leftThighAngle; }
float GeneralWalk::GetLeftShankAngle() { return leftShankAngle; }
float GeneralWalk::GetLeftFootAngle() { return leftFootAngle; }
float GeneralWalk::GetTurnToRightAngle() { return turnToRightAngle; }
float GeneralWalk::GetTurnToLeftAngle() { return turnToLeftAngle; }
float GeneralWalk::GetRightCoxaAngle() { return sideStepAngles.rightCoxaAngle; }
float GeneralWalk::GetLeftCoxaAngle() { return sideStepAngles.leftCoxaAngle; }
float GeneralWalk::GetRightAnkleAngle() { return sideStepAngles.rightAnkleAngle; }
float GeneralWalk::GetLeftAnkleAngle() { return sideStepAngles.leftAnkleAngle; }
float GeneralWalk::GetRightStepHeight() { return rightStepHeight; }
float GeneralWalk::GetRightStepLength() { return rightStepLength; }
float GeneralWalk::GetLeftStepHeight() { return leftStepHeight; }
float GeneralWalk::GetLeftStepLength() { return leftStepLength; }
float GeneralWalk::GetRightArmAngle() { return rightArmAngle; }
float GeneralWalk::GetLeftArmAngle() { return leftArmAngle; }
float GeneralWalk::GetRightElbowAngle() { return rightElbowAngle; }
float GeneralWalk::GetLeftElbowAngle() { return leftElbowAngle; }
bool GeneralWalk::IsChangeSwingLeg() { return changeSwingLeg; }

void GeneralWalk::SetWalkingGaitParameter(const char* name, double value)
{
    // A null name matches nothing and falls through to the not-found message.
    for (const GaitParameter& parameter : kGaitParameters) {
        if (name == nullptr || std::strcmp(name, parameter.name) != 0)
            continue;
        // Bad values are refused here, before the setter runs, so every setter receives a positive
        // finite value.
        if (AcceptsValue(parameter.setter, value))
            (this->*parameter.setter)(value);
        else
            std::cout << "can not accept this value for the gait parameter!" << std::endl;
        return;
    }
    std::cout << "can not find the corresponding gait parameter!" << std::endl;
}

// Every parameter is a positive length, angle, threshold or period; a period
// must moreover hold at least one tick, or the profiles would divide by 0.
bool GeneralWalk::AcceptsValue(void (GeneralWalk::*setter)(double), double value)
{
    if (!std::isfinite(value) || value <= 0)
        return false;
    // With the 0.02 s tick, a period of 0.01 gives 0.5 ticks and is refused, while 0.05 gives 2.5
    // and is accepted.
    return setter != &GeneralWalk::SetStepCycle || TicksIn(value) >= 1;
}

int GeneralWalk::TicksIn(double period)
{
    const double ticks = period / tickTime;
    // The negated comparison also yields 0 for a NaN quotient, and the upper bound keeps the int
    // cast in range.
    if (!(ticks >= 1) || ticks > kMaxTicksPerStep)
        return 0;
    // Truncates: 0.05 s at 0.02 s per tick gives 2 ticks.
    return static_cast<int>(ticks);
}

void GeneralWalk::SetMaxStepLen(double value) { maxStepLen = value; }
void GeneralWalk::SetStepLenIncrement(double value) { stepLenIncrement = value; }
void GeneralWalk::SetMinHipHeight(double value) { minHipHeight = value; }
void GeneralWalk::SetMaxHipHeight(double value) { maxHipHeight = value; }
void GeneralWalk::SetStandHipHeight(double value) { standHipHeight = value; }

void GeneralWalk::SetStepCycle(double value)
{
    const int ticks = TicksIn(value);
    if (ticks < 1)
        return;
    ticksPerStep = ticks;
    // The period is rebuilt from whole ticks, so 0.05 becomes 0.04 s and every step ends on a
    // tick.
    stepPeriod = ticksPerStep * tickTime;
}

void GeneralWalk::SetMaxHorizonMoveAngle(double value) { maxHorizonMoveAngle = value; }
void GeneralWalk::SetSlowTurnIncreAngle(double value) { slowTurnIncreAngle = value; }
void GeneralWalk::SetQuickTurnIncreAngle(double value) { quickTurnIncreAngle = value; }
void GeneralWalk::SetQuickTurnThreshold(double value) { quickTurnThreshold = value; }

void GeneralWalk::UpdateWalkDirection(WalkDirection& direction, SpeedStrategy& strategy)
{
    speedStrategy = strategy;
    // The caller's strategy holds unless a direction change is pending; a pending change overrides
    // it with slowing down.
    if (!directionChange.Request(direction))
        return;
    speedStrategy = SS_SLOW_DOWN;
    // The switch waits until the amplitude has fallen below one increment, which UpdateTime brings
    // about at a stand; until then every tick keeps slowing.
    if (stepAmplitude < stepLenIncrement) {
        directionChange.Done();
        walkDirection = direction;
        // The reset restarts leg phase and pose for the new direction but keeps the amplitude,
        // which is below one increment here.
        SetWalkingGaitData();
    }
}

void GeneralWalk::UpdateHipHeight()
{
    // At mid-step (bump 1) the defaults give a swing hip of 0.17 and a support hip of 0.196; at
    // both ends of the step each is back at 0.191.
    const double bump = HipBump(stepTime, stepPeriod);
    swingHipHeight = standHipHeight - (standHipHeight - minHipHeight) * bump;
    supportHipHeight = standHipHeight + (maxHipHeight - standHipHeight) * bump;
}

void GeneralWalk::UpdateStepLength()
{
    const double phase = static_cast<double>(stepTime) / stepPeriod;
    // Cycloidal ramp from 0 to the amplitude over the step: half of the amplitude at mid-step,
    // with zero slope at both ends.
    stepLength = stepAmplitude * (phase - std::sin(kTwoPi * phase) / kTwoPi);
}

void GeneralWalk::UpdateWalking(WalkDirection& direction)
{
    // With neither leg marked as swinging there is no leg to move.
    if (!leftSwing && !rightSwing)
        return;
    // References pick the legs once, so the same code serves both swing phases.
    float& swingHeight = leftSwing ? leftStepHeight : rightStepHeight;
    float& supportHeight = leftSwing ? rightStepHeight : leftStepHeight;
    float& swingLength = leftSwing ? leftStepLength : rightStepLength;
    float& supportLength = leftSwing ? rightStepLength : leftStepLength;
    swingHeight = static_cast<float>(swingHipHeight);
    supportHeight = static_cast<float>(supportHipHeight);
    // Forward adds this tick's profile value to the swing foot's distance and takes it from the
    // support foot's. Backward sets both around footOffset instead. Any other direction leaves the
    // lengths as they are.
    if (direction == WD_FORWARD) {
        swingLength = static_cast<float>(swingLength + stepLength);
        supportLength = static_cast<float>(supportLength - stepLength);
    } else if (direction == WD_BACKWARD) {
        swingLength = static_cast<float>(footOffset - stepLength);
        supportLength = static_cast<float>(footOffset + stepLength);
    }
}

// Each tick moves one hip-yaw channel by the increment and copies it to the
// other; a small request clears both.
void GeneralWalk::CalculateTurnAngle(float& turn)
{
    // Up to quickTurnThreshold (20 by default) the yaw changes by slowTurnIncreAngle per tick;
    // beyond it, by quickTurnIncreAngle.
    slowTurn = std::fabs(turn) <= quickTurnThreshold;
    quickTurn = !slowTurn;
    const double increment = slowTurn ? slowTurnIncreAngle : quickTurnIncreAngle;
    // The lower bound of the yaw, e.g. -5 for 5 ticks at 1 degree per tick.
    const double limit = -ticksPerStep * increment;
    // Requests within 5 degrees either way count as straight walking and clear both channels.
    if (std::fabs(turn) <= 5) {
        turnToLeftAngle = turnToRightAngle = 0;
        return;
    }
    const bool turnLeft = turn >= 0;
    if (leftSwing) {
        if (turnLeft) {
            // The check comes before the subtraction, so the angle goes one increment past the
            // limit: with limit -5 and increment 1 it stops at -6.
            if (turnToRightAngle >= limit)
                turnToRightAngle = static_cast<float>(turnToRightAngle - increment);
            turnToLeftAngle = turnToRightAngle;
        } else {
            // Rises while not above 0, so it ends one increment above zero.
            if (turnToLeftAngle <= 0)
                turnToLeftAngle = static_cast<float>(turnToLeftAngle + increment);
            turnToRightAngle = turnToLeftAngle;
        }
    } else if (rightSwing) {
        if (turnLeft) {
            if (turnToRightAngle <= 0)
                turnToRightAngle = static_cast<float>(turnToRightAngle + increment);
            turnToLeftAngle = turnToRightAngle;
        } else {
            if (turnToLeftAngle >= limit)
                turnToLeftAngle = static_cast<float>(turnToLeftAngle - increment);
            turnToRightAngle = turnToLeftAngle;
        }
    }
}

void GeneralWalk::CalculateHorizontalMoveAngle(HorizonMoveDirection& sideStep)
{
    // Roll change per tick, e.g. 15 / 5 = 3 degrees with the defaults.
    const double step = maxHorizonMoveAngle / ticksPerStep;
    // The two small side-step values and HMD_NONE clear the roll angles; only the two full side
    // steps move them.
    if (sideStep != HMD_LEFT && sideStep != HMD_RIGHT) {
        sideStepAngles.Clear();
        return;
    }
    if (!leftSwing && !rightSwing)
        return;
    // A side step spreads the legs while the leg on its side swings.
    const bool open = (sideStep == HMD_LEFT) == leftSwing;
    // For example, a left step opens while the left leg swings and closes while the right leg
    // swings.
    if (open)
        sideStepAngles.Open(maxHorizonMoveAngle, step);
    else
        sideStepAngles.Close(step);
}

void GeneralWalk::UpdateSwingArmAngle()
{
    // Arm swing scales with the number of increments in the amplitude: 0.005 with an increment of
    // 0.001 gives ratio 5, i.e. 2 degrees of arm and 1.5 degrees of elbow per tick at 5 ticks. An
    // amplitude of 0 freezes the arms.
    armSwingRatio = static_cast<float>(stepAmplitude / stepLenIncrement);
    const double arm = 2 * armSwingRatio / ticksPerStep;
    const double elbow = 3 * armSwingRatio / (2.0 * ticksPerStep);
    if (leftSwing) {
        // Each arm moves between -120 and -60. While the left leg swings, the right arm goes
        // toward -60 and the left arm toward -120, and while the right leg swings the reverse.
        rightArmAngle = static_cast<float>(std::min(rightArmAngle + arm, -60.0));
        rightElbowAngle = static_cast<float>(std::min(rightElbowAngle + elbow, 30.0));
        leftArmAngle = static_cast<float>(std::max(leftArmAngle - arm, -120.0));
        leftElbowAngle = static_cast<float>(std::min(leftElbowAngle + elbow, 0.0));
    } else if (rightSwing) {
        rightArmAngle = static_cast<float>(std::max(rightArmAngle - arm, -120.0));
        rightElbowAngle = static_cast<float>(std::max(rightElbowAngle - elbow, 0.0));
        leftArmAngle = static_cast<float>(std::min(leftArmAngle + arm, -60.0));
        leftElbowAngle = static_cast<float>(std::max(leftElbowAngle - elbow, -30.0));
    }
}

void GeneralWalk::CalculateWalkAngle()
{
    GetJiontAngle("leftleg", leftStepHeight, leftStepLength);
    GetJiontAngle("rightleg", rightStepHeight, rightStepLength);
}

void GeneralWalk::GetJiontAngle(const std::string& leg, double height, double length)
{
    float* thighOut;
    float* shankOut;
    float* footOut;
    // Any other leg name leaves every angle unchanged.
    if (leg == "rightleg") {
        thighOut = &rightThighAngle;
        shankOut = &rightShankAngle;
        footOut = &rightFootAngle;
    } else if (leg == "leftleg") {
        thighOut = &leftThighAngle;
        shankOut = &leftShankAngle;
        footOut = &leftFootAngle;
    } else {
        return;
    }
    const TwoLinkLeg twoLinks(thighLength, shankLength);
    double x = length;
    double z = height;
    twoLinks.ClampToReach(x, z);
    const double shankSine = twoLinks.ShankSine(x, x * x, z * z);
    const double thigh = std::asin(twoLinks.ThighSine(x, shankSine)) * 180 / kPi;
    // When this knee angle comes out negative, the foot angle below is (A + thigh) - thigh = A,
    // the angle of the shank sine itself.
    const double shank = -(std::asin(shankSine) * 180 / kPi + thigh);
    *thighOut = static_cast<float>(thigh);
    *shankOut = static_cast<float>(shank);
    *footOut = static_cast<float>(std::fabs(shank) - thigh);
}

void GeneralWalk::UpdateTime()
{
    stepTime += tickTime;
    ++stepTick;
    // stepTick counts ticks within the step beside stepTime; once it passes ticksPerStep a new
    // step begins, and the amplitude changes once per step rather than once per tick.
    if (stepTick <= ticksPerStep)
        return;
    stepTick = 1;
    // Speeding up stops once the amplitude reaches maxStepLen; with the defaults it climbs from
    // 0.001 to 0.02 in steps of 0.001.
    if (stepAmplitude < maxStepLen && speedStrategy == SS_SPEED_UP)
        stepAmplitude += stepLenIncrement;
    else if (speedStrategy == SS_SLOW_DOWN)
        stepAmplitude -= stepLenIncrement;
    // An amplitude below one increment counts as standing, which is also what lets a pending
    // direction change go ahead.
    if (stepAmplitude < stepLenIncrement) {
        // Standing: both feet back under the hips.
        stepAmplitude = 0;
        leftStepLength = rightStepLength = static_cast<float>(footOffset);
    }
}

void GeneralWalk::ExchangeLeg()
{
    // True only on the tick that ends a step.
    changeSwingLeg = stepTime > stepPeriod;
    if (!changeSwingLeg)
        return;
    // Restarts at one tick rather than 0, keeping stepTime in line with stepTick, which restarts
    // at 1.
    stepTime = tickTime;
    // Swapped only when exactly one leg swings.
    if (leftSwing != rightSwing)
        std::swap(leftSwing, rightSwing);
}
