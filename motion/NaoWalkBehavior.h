#ifndef TARNWICK_NAOWALKBEHAVIOR_H
#define TARNWICK_NAOWALKBEHAVIOR_H

#include "DirectionChange.h"
#include "HorizonMoveDirection.h"
#include "SideStepAngles.h"
#include "SpeedStrategy.h"
#include "TurnSpeed.h"
#include "WalkDirection.h"

// The live walking gait. Each call of NaoWalk is one 0.02 s tick of an 8-tick
// step in which each leg swings once; it yields per foot the hip-to-foot
// distance and the forward distance from the hip, the hip yaw for turning and
// the hip and ankle rolls for side steps. Lengths in metres, angles in degrees.
class NaoWalkBehavior
{
public:
    NaoWalkBehavior();

    void NaoWalk(WalkDirection& direction, SpeedStrategy& strategy, float& turnAngle, TurnSpeed& turnSpeed,
                 HorizonMoveDirection& sideStep, bool& fast);

    void BegintoWalk();
    bool IsBeginWalk();
    void IsWalking();
    void InitWalk();

    float GetRightFootHeight();
    float GetLeftFootHeight();
    float GetRightFootDistance();
    float GetLeftFootDistance();
    float GetRightLegTurnAngle();
    float GetLeftLegTurnAngle();
    float GetRightCoxaAngle();
    float GetLeftCoxaAngle();
    float GetRightAnkleAngle();
    float GetLeftAnkleAngle();

    int GetNaoWalkCount();
    float GetStepLength();
    float GetMaxStepLength();
    bool SpeedIsNearlyZero();
    WalkDirection GetWalkDirection();

    float Getdismax();
    float Getdismin();
    void Setdismax(float value);
    void Setdismin(float value);
    float GetdismaxConstant();
    float GetdisminConstant();

    int GetCycle();
    // Ignores a count below 4: a step needs at least two ticks per half.
    void SetCycle(int ticks);
    void ClearNaoWalkCount();
    void AddNaoWalkCount();
    bool IsFirstStep();
    int IsWhichStep();

    float fUpfoothi();
    float fDownfoothi();
    void Sethigmax(float value);
    void Sethigmin(float value);
    // The i-th of n evenly spaced points from dismin to dismax.
    float GetStepDis(int i, int n);

    void SwitchUpDownFoot();
    void UpdateSpeedStrategy(SpeedStrategy& strategy);
    void UpdateHorizonWalkStrategy(HorizonMoveDirection& sideStep);
    void UpdateWalkDirection(WalkDirection& direction);
    void UpdateTurnAndMoveMaxAngle();
    void CalculateTurnBodyAngle(float& turnAngle, TurnSpeed& turnSpeed);
    void CalculateHorizontalMoveAngleOld(HorizonMoveDirection& sideStep);
    void CalculateHorizontalMoveAngle(HorizonMoveDirection& sideStep);
    void UpdateWalkSpeed();

    // Older foot-distance profiles over half a step.
    float fUpfootdis();
    float fDownfootdis();
    float fOldUpfootdis();
    float fOldDownfootdis();

private:
    void FeetFromFirstStepTable();
    void FeetFromRegularTable();
    void SetFeet(bool rightUp, int rightPoint, int leftPoint);
    void TurnLegs(float& legAngle, float turnAngle);
    void ReturnSideStepToCentre();
    float HalfStepProfile(float from, float to, int k);
    bool InFirstHalfOfStep();

    // A fresh gait restarts on its first tick, so no tick ever runs before
    // InitWalk has set the step length and the stride limits.
    int walkCount = 0;
    int cycle = 8;
    bool beginWalk = true;
    bool firstStep = false;
    bool fastStride = false;
    float dismax = 0;
    float dismaxConstant = 0;
    float dismin = 0;
    float disminConstant = 0;
    float forwardDismax = 0;
    float fastForwardDismin = 0;
    float forwardDismin = 0;
    float backwardDismax = 0;
    float backwardDismin = 0;
    float startDismax = 0;
    float inPlaceTurnStep = 0;
    float inPlaceMoveMax = 0;
    float higmax = 0;
    float higmin = 0;
    float rightFootHeight = 0;
    float rightFootDistance = 0;
    float leftFootHeight = 0;
    float leftFootDistance = 0;
    float rightLegTurnAngle = 0;
    float leftLegTurnAngle = 0;
    SideStepAngles sideStepAngles;
    WalkDirection walkDirection = WD_FORWARD;
    DirectionChange directionChange;
    bool leftSwingPhase = false;
    bool rightSwingPhase = false;
    SpeedStrategy speedStrategy = SS_NONE;
    HorizonMoveDirection horizonMoveDirection = HMD_NONE;
    float turnStep = 0;
    float moveMaxAngle = 0;
    int stepNumber = 0;
};

extern NaoWalkBehavior naowalk;

#endif
