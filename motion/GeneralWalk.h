#ifndef TARNWICK_GENERALWALK_H
#define TARNWICK_GENERALWALK_H

#include "DirectionChange.h"
#include "HorizonMoveDirection.h"
#include "SideStepAngles.h"
#include "SpeedStrategy.h"
#include "WalkDirection.h"

#include <string>

// The parametric gait: cycloidal hip-height and step profiles over a step of
// a few ticks, leg inverse kinematics to hip, knee and ankle pitch, turning by
// hip yaw, side steps by hip and ankle roll, and an arm swing. Lengths in
// metres, angles in degrees, times in seconds.
class GeneralWalk
{
public:
    GeneralWalk();

    // Resets outputs, arm pose, leg phase and step time; keeps the step
    // amplitude, the parameters, the direction state and the tick counter.
    void SetWalkingGaitData();

    // One tick of the gait.
    void CreateWalkingGait(WalkDirection& direction, SpeedStrategy& strategy, float& turn,
                           HorizonMoveDirection& sideStep);

    float GetRightThighAngle();
    float GetRightShankAngle();
    float GetRightFootAngle();
    float GetLeftThighAngle();
    float GetLeftShankAngle();
    float GetLeftFootAngle();
    float GetTurnToRightAngle();
    float GetTurnToLeftAngle();
    float GetRightCoxaAngle();
    float GetLeftCoxaAngle();
    float GetRightAnkleAngle();
    float GetLeftAnkleAngle();
    float GetRightStepHeight();
    float GetRightStepLength();
    float GetLeftStepHeight();
    float GetLeftStepLength();
    float GetRightArmAngle();
    float GetLeftArmAngle();
    float GetRightElbowAngle();
    float GetLeftElbowAngle();
    bool IsChangeSwingLeg();

    // Sets one parameter by name. An unknown name or a value the gait cannot
    // run with changes nothing and prints one line.
    void SetWalkingGaitParameter(const char* name, double value);

    void SetMaxStepLen(double value);
    void SetStepLenIncrement(double value);
    void SetMinHipHeight(double value);
    void SetMaxHipHeight(double value);
    void SetStandHipHeight(double value);
    // Ignores a period that holds no whole tick.
    void SetStepCycle(double value);
    void SetMaxHorizonMoveAngle(double value);
    void SetSlowTurnIncreAngle(double value);
    void SetQuickTurnIncreAngle(double value);
    void SetQuickTurnThreshold(double value);

    void UpdateWalkDirection(WalkDirection& direction, SpeedStrategy& strategy);
    void UpdateHipHeight();
    void UpdateStepLength();
    void UpdateWalking(WalkDirection& direction);
    void CalculateTurnAngle(float& turn);
    void CalculateHorizontalMoveAngle(HorizonMoveDirection& sideStep);
    void UpdateSwingArmAngle();
    void CalculateWalkAngle();
    // Hip pitch, knee and ankle pitch of "leftleg" or "rightleg" for a foot
    // `height` below and `length` forward of the hip.
    void GetJiontAngle(const std::string& leg, double height, double length);
    void UpdateTime();
    void ExchangeLeg();

private:
    // Whole ticks in a step of `period` seconds; 0 when none or absurdly many.
    int TicksIn(double period);
    bool AcceptsValue(void (GeneralWalk::*setter)(double), double value);

    double maxStepLen = 0.02;
    double stepAmplitude = 0.001;
    double stepLenIncrement = 0.001;
    double stepLength = 0;
    double maxHorizonMoveAngle = 15;
    double slowTurnIncreAngle = 1;
    double quickTurnIncreAngle = 2;
    double quickTurnThreshold = 20;
    double minHipHeight = 0.17;
    double maxHipHeight = 0.196;
    double standHipHeight = 0.191;
    double footOffset = -0.03;
    double swingHipHeight = 0;
    double supportHipHeight = 0;
    float armSwingRatio = 2.0f;
    SpeedStrategy speedStrategy = SS_SPEED_UP;
    WalkDirection walkDirection = WD_FORWARD;
    DirectionChange directionChange;
    double thighLength = 0.14;
    double shankLength = 0.11;
    float rightThighAngle = 0;
    float rightShankAngle = 0;
    float rightFootAngle = 0;
    float leftThighAngle = 0;
    float leftShankAngle = 0;
    float leftFootAngle = 0;
    SideStepAngles sideStepAngles;
    float rightArmAngle = 0;
    float rightElbowAngle = 0;
    float leftArmAngle = 0;
    float leftElbowAngle = 0;
    float leftStepHeight = 0;
    float rightStepHeight = 0;
    float leftStepLength = 0;
    float rightStepLength = 0;
    float turnToLeftAngle = 0;
    float turnToRightAngle = 0;
    bool quickTurn = false;
    bool slowTurn = true;
    float stepPeriod = 0.1f;
    float stepTime = 0.02f;
    float tickTime = 0.02f;
    int ticksPerStep = 5;
    int stepTick = 1;
    bool leftSwing = true;
    bool rightSwing = false;
    bool changeSwingLeg = false;
};

extern GeneralWalk generalWalker;

#endif
