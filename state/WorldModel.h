#ifndef TARNWICK_WORLDMODEL_H
#define TARNWICK_WORLDMODEL_H

#include "ACCSensor.h"
#include "FRPerceptor.h"
#include "GYRSensor.h"
#include "JointID.h"
#include "Player.h"
#include "PlayerSayInfo.h"
#include "PlayerVisionInfo.h"
#include "TPlayMode.h"
#include "TTeamIndex.h"
#include "Vector3.h"
#include "VisionObject.h"
#include "VisionSense.h"
#include "WorldObject.h"
#include "localizationOption.h"

#include <Eigen/Geometry>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The agent's belief about the game: field and landmarks, its own side,
// number, position, heading and posture, the ball, the players, the play mode
// and the clocks. Updated once per cycle right after the perceptor message was
// parsed; read by everything else through the methods below.
//
// Landmark names are the server's absolute ones; positions are in the agent's
// own frame, where the own goal lies at negative x for either side.
class WorldModel
{
public:
    WorldModel();
    ~WorldModel();
    // One instance, the global wm; a copy would be a second belief.
    WorldModel(const WorldModel&) = delete;
    WorldModel& operator=(const WorldModel&) = delete;

    // Construction helpers
    void SetupVisionObjectToPlayerMap();
    void InitTimeStampMap();
    void InitWorldObject();

    // Diagnostic dump to standard output
    void OutputData();

    // Field constants
    float GetFieldLength() const { return fieldLength; }
    float GetFieldWidth() const { return fieldWidth; }
    float GetFieldHeight() const { return fieldHeight; }
    float GetGoalWidth() const { return goalWidth; }
    float GetGoalDepth() const { return goalDepth; }
    float GetGoalHeight() const { return goalHeight; }
    float GetPenaltyLength() const { return penaltyLength; }
    float GetPenaltyWidth() const { return penaltyWidth; }
    float GetFreeKickDistance() const { return freeKickDistance; }
    float GetCrowdingBallRadius() const { return crowdingBallRadius; }
    int GetPlayerSayMsgMaxSize() const { return playerSayMsgMaxSize; }
    int GetMaxNumOfAgentAllowedInPeanltyArea() const { return maxNumOfAgentAllowedInPenaltyArea; }
    float GetBallRadius() const { return ballRadius; }
    float GetMyMaxShootBallDistance() const { return myMaxShootBallDistance; }
    float GetDT() const { return dt; }
    Vector3 GetMyMiddleGoalCoordinate() const { return myMiddleGoalCoordinate; }
    Vector3 GetOpponentMiddleGoalCoordinate() const { return opponentMiddleGoalCoordinate; }

    // Per-cycle update
    void UpdateWorldModel();
    void UpdateEnvironmentInformation();
    void UpdateWorldState();

    // Environment steps
    void UpdateSoccerFlagCoordinate();
    void UpdateMiddleGoalCoordinate();
    void UpdateTeamIndex();
    void UpdateOpponentTeamName();
    void UpdateMyTeamName();
    void UpdateMyNumber();
    void UpdateMyBeamCoordinate();

    // Play mode, clocks and the vanguard
    void UpdateGameMode();
    void UpdateGameTime();
    void UpdateServerTime();
    void UpdateVanguard();
    bool HaveGotUniformNumber() const;
    bool HaveGotTeamSide() const;

    // Sense records and landmark classes
    void RecordSenseMsg();
    void RecordFlagSenseMsg();
    void RecordTeammateSenseMsg();
    void RecordOpponentSenseMsg();
    void EvaluateVisionSenseMsg();
    void EvaluateTeammateSenseMsg();
    void EvaluateOpponentSenseMsg();
    static bool IsCornerFlag(VisionObject o);
    static bool IsGoalFlag(VisionObject o);
    static bool IsLeftGoalFlag(VisionObject o);
    static bool IsRightGoalFlag(VisionObject o);
    static bool IsLeftFieldFlag(VisionObject o);

    // Self-localisation

    // State getters, beam flags and time stamps
    int GetMyNumber() const { return myNumber; }
    int GetVanguardNumber() const { return vanguardNumber; }
    TPlayMode GetCurrentGameMode() const { return currentGameMode; }
    TTeamIndex GetMyTeamIndex() const { return myTeamIndex; }
    float GetCurrentGameTime() const { return currentGameTime; }
    float GetCurrentServerTime() const { return currentServerTime; }
    std::string GetMyTeamName() const { return myTeamName; }
    std::string GetMyOpponentTeamName() const { return myOpponentTeamName; }
    Vector3 GetMyBeamCoordinate() const { return myBeamCoordinate; }
    Vector3 GetMyCoordinate() const { return myCoordinate; }
    Vector3 GetBallCoordinate() const { return ballCoordinate; }
    Vector3 GetLastBallCoordinate() const { return lastBallCoordinate; }
    float GetLoczlizationDT() const { return loczlizationDT; }
    GYRSensor GetGYR() const;
    Vector3 GetOppGoal_1_GlobalPos() const;
    Vector3 GetOppGoal_2_GlobalPos() const;
    Vector3 GetOppPenaltyCorner_1_GlobalPos() const;
    Vector3 GetOppPenaltyCorner_2_GlobalPos() const;
    float GetDT(VisionObject o) const;
    float GetTimeStamp(VisionObject o) const;
    void RecordTimeStamp(VisionObject o);
    float GetMyAngleToOppGoal() const;
    float GetMyAngleToXAxis() const { return myBodyToXAxisAngle; }
    bool GetMyAngleToXAxis(float& angle) const;
    float GetCurrentJointAngle(JointID j) const;
    void SetBeamSignal(bool b) { beamSignal = b; }
    bool GetBeamSignal() const { return beamSignal; }
    void SetBeamAction(bool b) { beamAction = b; }
    bool IsBeaming() const { return beamAction; }

    // Heading and inclination

    // Coordinate conversions
    void ConvertVisionInformation();
    Vector3 ConvertPolarCoordinatesIntoDecareCoordinates(const VisionSense& s) const;
    VisionSense ConvertDecareIntoPolarPos(const Vector3& v) const;
    float ConvertAngleIntoRadian(float degrees) const;
    Vector3 GetApproximateValue(const Vector3& v) const;
    bool PosIsOnTopOfLine(const Vector3& p, const Vector3& a, const Vector3& b) const;
    float GetDistanceToLine(const Vector3& p, const Vector3& a, const Vector3& b) const;
    Vector3 GetPosOnBallToMyGoalLineWithRadius(float r) const;
    VisionSense GetObjectPolarCoordinate(VisionObject o) const;
    Vector3 GetObjectCoordinate(VisionObject o) const;
    Vector3 GetObjectLocalCoordinate(VisionObject o) const;
    double CalculateZPos(const Vector3& pos) const;
    float GetTurnToPosAngle(const Vector3& pos) const;

    // Inertial and foot-force averages

    // Distance and bearing of the ball and the landmarks in view
    float GetMyDistanceToFlag(VisionObject o) const;
    float GetMyAngleToFlag(VisionObject o) const;
    float GetMyDistanceToBall() const { return myDistanceToBall; }
    float GetMyAngleToBall() const;
    float GetMyAngleToBallMean() const { return myAngleToBallMean; }

    // Posture and fall detection

    // Visibility and facing
    bool CanSeeTheOppGoal() const;
    bool CanSeeAllTheOppGoal() const;
    bool CanSeeTheOppGoal_1() const;
    bool CanSeeTheOppGoal_2() const;
    bool CanSeeOwnGoal_1() const;
    bool CanSeeOwnGoal_2() const;
    bool CanSeeMyOwnGoal() const;
    bool CanSeeMyHalfFieldFlag() const;
    bool CanSeeOppHalfFieldFlag() const;
    bool CanSeeAllTheOppGoalAndFlag() const;
    bool CanSeeTheOppFlag_1() const;
    bool CanSeeTheOppFlag_2() const;
    bool CanSeeOwnFlag_1() const;
    bool CanSeeOwnFlag_2() const;
    bool IsMyFaceDirectionBetweenOppoentGoal() const;
    bool IsMyFaceDirectionBetweenOwnGoal() const;
    bool IsMyFaceDirectionBetweenOppoentFlag() const;
    bool CanSeeTheBall() const;
    bool CanSeeTheFlag(VisionObject o) const;
    bool CanSeeAtLeastOneFlag() const;
    bool CanSeeMyTeammate(int unum) const;
    bool IsGameModeChanged() const;
    bool HaveLandOnTheGround() const;
    bool WhetherFaceToOpponentField() const;
    bool WhetherFaceToOpponentGoal() const;

    // Ball model

    // Ball freshness and the ball-behind history
    bool IsBallPosStillValid() const;
    bool IsBallXPosLessThanMine() const;
    void UpdateBallXPosLessThanMineArray();

    // Player memories and world objects

    // Field regions and player lists
    bool IsMyselfInMyOwnPenaltyArea() const;
    bool InMyPenaltyArea(const Vector3& pos) const;
    bool IsInMyOwnPenaltyArea(const Vector3& pos) const;
    bool IsBallInMyOwnPenaltyArea() const;
    bool IsBallInOppPenaltyArea() const;
    bool InMyHalfField() const;
    bool IsInTheField() const;
    float DistanceOfBallToOpponentBottomLine() const;
    float DistanceOfBallToMyGoal() const;
    void GetMyTeammateVector(std::vector<Player>& v) const;
    void GeyMyOpponentPlayerVector(std::vector<Player>& v) const;

    // Heard messages and text codec

    // Ring sizes
    static constexpr int gyrRingSize = 30;
    static constexpr int frpRingSize = 30;
    static constexpr int accRingSize = 200;
    static constexpr int ballVelocitySlots = 100;
    static constexpr int distanceToPosRingSize = 50;
    static constexpr int ballXHistorySize = 50;
    static constexpr int angleToBallRingSize = 30;
    static constexpr int playerSlots = 12;      // indexed by uniform number, slot 0 unused
    static constexpr int worldObjectCount = 31; // one per VisionObject
    static constexpr int timeStampKeys = 32;    // VisionObject values and one more

    // Situation, attack and obstacle queries

private:
    // Lets the unit tests set up states that no recorded message reaches.
    friend class WorldModelTestAccess;

    bool IsLeftTeam() const { return myTeamIndex == TI_LEFT; }
    bool IsSideKnown() const { return myTeamIndex == TI_LEFT || myTeamIndex == TI_RIGHT; }
    // Landmarks named as the left team sees them; for the right team the
    // landmark of the same number at the other end is meant.
    VisionObject ForMySide(VisionObject leftTeamName) const;
    // Whether o (a flag, a goal post or the ball) is in the current vision frame.
    bool InView(VisionObject o) const;
    // False while the side is unknown, like every side-dependent view test.
    bool AnyInView(std::initializer_list<VisionObject> leftTeamNames) const;
    bool AllInView(std::initializer_list<VisionObject> leftTeamNames) const;
    // Some pair in view with one landmark left and one right of the view direction.
    bool FacingBetweenAnyPair(std::initializer_list<std::pair<VisionObject, VisionObject>> leftTeamPairs) const;

    GYRSensor lastCyclesGYR[gyrRingSize];
    Vector3 averageGYR;
    FRPerceptor lastCyclesFRP_L[frpRingSize];
    FRPerceptor lastCyclesFRP_R[frpRingSize];
    Vector3 averageFRP_Lf;
    Vector3 averageFRP_Rf;
    Vector3 averageFRP_Lc;
    Vector3 averageFRP_Rc;
    std::map<VisionObject, Vector3> flagGlobalCoordinate;
    std::map<VisionObject, Vector3> objectLocalCoordinate;
    std::map<std::string, VisionObject> visionObjectToPlayerMap;
    Vector3 myMiddleGoalCoordinate;
    Vector3 opponentMiddleGoalCoordinate;
    float fieldLength = 30.0f;
    float fieldWidth = 20.0f;
    float fieldHeight = 40.0f;
    float goalWidth = 2.1f;
    float goalDepth = 0.6f;
    float goalHeight = 0.8f;
    float penaltyLength = 1.8f; // depth of the penalty area along x
    float penaltyWidth = 3.9f;
    float freeKickDistance = 2.0f;
    float crowdingBallRadius = 1.0f;
    int playerSayMsgMaxSize = 20;
    int maxNumOfAgentAllowedInPenaltyArea = 3;
    float myAngleToXCoordinate = 0;
    float myBodyToXAxisAngle = 0;
    float myBodyToGroundAngle = 0;
    float myBodyPreToGroundAngle = 0;
    float myBodyRollAngle = 0;
    float myBodyPreRollAngle = 0;
    Vector3 racc;
    Vector3 lastRacc;
    float torsoToXAxisInclinedAngle = 0;
    float torsoToXAxisPreInclinedAngle = 0;
    float torsoToYAxisInclinedAngle = 0;
    float torsoToYAxisPreInclinedAngle = 0;
    float torsoToZAxisInclinedAngle = 0;
    float torsoToZAxisPreInclinedAngle = 0;
    float torsoToXAxisPreProjectedAngle = 0;
    float torsoToXAxisProjectedAngle = 0;
    float torsoToYAxisPreProjectedAngle = 0;
    float torsoToYAxisProjectedAngle = 0;
    bool firstTorsoUpdate = true;
    float ballRadius = 0.042f;
    int myNumber = 0;
    int vanguardNumber = 0;
    TPlayMode currentGameMode = PM_NONE;
    TPlayMode lastGameMode = PM_NONE;
    TTeamIndex myTeamIndex = TI_NONE;
    localizationOption myLocalizationOption = LO_NONE;
    float currentGameTime = 0;
    float currentServerTime = 0;
    float firstServerTime = 0;
    std::string myOpponentTeamName;
    std::string myTeamName;
    Vector3 myBeamCoordinate;
    Vector3 myCoordinate;
    Vector3 myFieldNormal;
    Vector3 ballCoordinate;
    Vector3 lastBallCoordinate;
    Vector3 ballCoordinateBefore;
    float ballSampleTimer = 0;
    Vector3 ballVelocity[ballVelocitySlots];
    int ballVelocityIndex = 0;
    bool estimatedFallDown = false;
    bool fallDownDetectedByACC = false;
    float fallDownDetectedTime = 0;
    ACCSensor accRing[accRingSize];
    int accRingIndex = 0;
    int accRingCount = 0;
    bool isFallDown = false;
    bool vanguardFallDown = false;
    bool vanguardLostBall = false;
    Vector3 meanDistanceTargetPos;
    float myDistanceToPosHistory[distanceToPosRingSize] = {};
    int myDistanceToPosCount = 0;
    int myDistanceToPosIndex = 0;
    int ballXPosLessThanMineIndex = 0;
    bool ballXPosLessThanMine[ballXHistorySize] = {};
    std::vector<float> spareFloatList;
    int spareCounter = 1;
    int myFallDirection = 0; // 0 none, 1 fell forward, 2 fell backward
    bool canDoLocalizationDirectly = true;
    bool localizationFailed = false;
    std::map<VisionObject, VisionSense> localizationVisionMap;
    std::map<VisionObject, VisionSense> cornerFlagSenseMap;
    std::map<VisionObject, VisionSense> rememberedVisionMap;
    std::map<VisionObject, PlayerVisionInfo> rememberedTeammateMap;
    std::map<VisionObject, PlayerVisionInfo> rememberedOpponentMap;
    std::map<VisionObject, float> timeStampMap;
    VisionObject localizationFlag1 = static_cast<VisionObject>(31); // 31: none
    VisionObject localizationFlag2 = static_cast<VisionObject>(31);
    Eigen::Transform<double, 3, Eigen::Affine> globalRotation =
        Eigen::Transform<double, 3, Eigen::Affine>::Identity();
    float dt = 0.02f;
    float loczlizationDT = 0;
    bool beamSignal = false;
    bool beamAction = false;
    int goalieAssistantNum = 0;
    int numOfTeammateInMyPenaltyAreaSaidByGoalie = 0;
    float goalieSaidTime = 0;
    int myTeammateAmount = 0;
    float myDistanceToBall = 0;
    float myMaxShootBallDistance = 4.5f;
    int myTeamScore = 0;
    int opponentTeamScore = 0;
    int angleToBallCount = 0;
    int angleToBallLen = angleToBallRingSize;
    float angleToBallBuffer[angleToBallRingSize] = {};
    float myAngleToBallMean = 0;
    Player myTeammate[playerSlots];
    Player myOpponent[playerSlots];
    WorldObject worldObject[worldObjectCount];
    std::map<VisionObject, PlayerSayInfo> playerSayInfoMap;
};

extern WorldModel wm;

#endif
