#ifndef TARNWICK_WORLDMODEL_H
#define TARNWICK_WORLDMODEL_H

#include "ACCSensor.h"
#include "Constants.h"
#include "FRPerceptor.h"
#include "GYRSensor.h"
#include "HeadingFix.h"
#include "JointID.h"
#include "LineVisionInfo.h"
#include "LyingPosture.h"
#include "Player.h"
#include "PlayerSayInfo.h"
#include "PlayerVisionInfo.h"
#include "Role.h"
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
    // Which side a pass or a teammate search looks to.
    enum class Side
    {
        Right,
        Left
    };

public:
    // Construction and the diagnostic dump (WorldModel.cpp)
    WorldModel();
    ~WorldModel();
    // One instance, the global wm; a copy would be a second belief.
    WorldModel(const WorldModel&) = delete;
    WorldModel& operator=(const WorldModel&) = delete;
    void SetupVisionObjectToPlayerMap();
    void InitTimeStampMap();
    void InitWorldObject();
    void OutputData();

    // Field constants (defined here)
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

    // Per-cycle update: environment, play mode, clocks and the vanguard (WorldModelUpdate.cpp)
    void UpdateWorldModel();
    void UpdateEnvironmentInformation();
    void UpdateWorldState();
    void UpdateSoccerFlagCoordinate();
    void UpdateMiddleGoalCoordinate();
    void UpdateTeamIndex();
    void UpdateOpponentTeamName();
    void UpdateMyTeamName();
    void UpdateMyNumber();
    void UpdateMyBeamCoordinate();
    void UpdateGameMode();
    void UpdateGameTime();
    void UpdateServerTime();
    void UpdateVanguard();
    bool HaveGotUniformNumber() const;
    bool HaveGotTeamSide() const;

    // Sense records and landmark classes (WorldModelSense.cpp)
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

    // Self-localisation (WorldModelLocalisation.cpp)
    void Localization();
    // The four triangle solvers: place the agent from its distances d1, d2 to
    // two points p1, p2 of one goal line (left, right) or touch line (top,
    // bottom) that lie baseline apart. False when the input cannot give a
    // position; myCoordinate then keeps its value.
    bool LocalizationByLeftFieldFlags(float& d1, float& d2, float& baseline, Vector3& p1, Vector3& p2);
    bool LocalizationByRightFieldFlags(float& d1, float& d2, float& baseline, Vector3& p1, Vector3& p2);
    bool LocalizationByTopFieldFlags(float& d1, float& d2, float& baseline, Vector3& p1, Vector3& p2);
    bool LocalizationByBottomFieldFlags(float& d1, float& d2, float& baseline, Vector3& p1, Vector3& p2);
    // With only one landmark in view: a seen field line through it gives the
    // second reference point. Sets option to LO_FAILED when none fits.
    void LocalizationByOneFlagAndFieldLine(localizationOption& option, float& d1, float& d2, float& baseline,
                                           Vector3& p1, Vector3& p2);
    void LocalizationByCornerFlagAndFieldLine(VisionObject& flag, localizationOption& option, float& d1, float& d2,
                                              float& baseline, Vector3& p1, Vector3& p2);
    void LocalizationByGoalFlagAndFieldLine(VisionObject& flag, localizationOption& option, float& d1, float& d2,
                                            float& baseline, Vector3& p1, Vector3& p2);
    VisionObject GetTheOnlySeenFlagForLocalization() const;
    bool GetLinesWhichOneOfEndpointsIsSpecificPoint(const VisionSense& point, LineVisionInfo& first,
                                                    LineVisionInfo& second) const;
    bool GetLineWhichPassThroughSpecificPoint(const VisionSense& point, LineVisionInfo& line) const;
    VisionSense GetEndpointWhichIsFarFromCornerFlag(const VisionSense& point, const LineVisionInfo& line) const;
    static bool IsZeroPoint(const VisionSense& point);
    // Whether the camera stands (nearly) on the seen line, which then runs
    // along the line of sight: its side of a landmark cannot be told.
    bool StandsOnSeenLine(const LineVisionInfo& line) const;
    bool CanDoLocalizationDirectly() const { return canDoLocalizationDirectly; }
    // The older method from three corner flags; it also estimates the body
    // orientation and places the other seen objects.
    bool CanDoLocalization() const;
    void UpdateMyCoordinate();
    void UpdateOtherPlayerCoordinate(VisionObject a, VisionObject b, VisionObject c, double da, double db, double dc);

private:
    // A failed cycle: the last position stays and the time since the last
    // success grows.
    void MarkLocalizationFailed();
    // Fills the solver input from the first pair of landmarks in view; false
    // when no pair is complete.
    bool UseFirstCompleteFlagPair(localizationOption& option, float& d1, float& d2, float& baseline, Vector3& p1,
                                  Vector3& p2);
    bool SolveLocalization(localizationOption option, float& d1, float& d2, float& baseline, Vector3& p1, Vector3& p2);
    bool InLocalizationFrame(VisionObject o) const;
    // Distance, in the horizontal plane, of a sighted point from the infinite
    // line through a seen line's end points; false for a line with no finite slope.
    bool DistanceFromSeenLine(const VisionSense& point, const LineVisionInfo& line, float& distance) const;
    bool StoreSolvedPosition(float x, float y);
    // Corrects or refuses the place just solved; false refuses it.
    bool CheckSolvedPlaceAgainstSightings(bool landmarkPair, const Vector3& p1, const Vector3& p2);
    bool InsideFieldWithMargin(const Vector3& place) const;
    bool CameraUpright() const;
    bool SeenInSolvedOrder(const Vector3& p1, const Vector3& p2, const VisionSense& seen1,
                           const VisionSense& seen2) const;
    // Moves a position solved from two landmarks to the side of their line
    // from which they are seen in the order they are.
    void PutOnSeenSideOfLandmarks(const Vector3& p1, const Vector3& p2, const VisionSense& seen1,
                                  const VisionSense& seen2);

public:
    // State getters, beam flags and time stamps (WorldModelGetters.cpp; one-line getters here)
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

    // Heading, inclination and the mean angle to the ball (WorldModelHeading.cpp)
    void UpdateGlobalRotation();
    // The torso's yaw in degrees from the landmarks of this cycle's vision,
    // false without a fresh place solved from two landmarks, with fewer than
    // two landmarks to read the yaw from, or with landmarks that disagree.
    bool SeenBodyYaw(double& yaw) const;
    void IntegrateGyroscope();
    // Whether the robot is down, leaning or standing; a robot that was down
    // has its heading corrected again once it stands.
    void TrackUprightForHeading();
    // Once after each reset of the rotation and each time the robot was down,
    // when vision has seen enough; and whenever, while the robot stands,
    // vision keeps finding the heading off by more than a few degrees.
    void CorrectYawFromVision();
    static Eigen::Transform<double, 3, Eigen::Affine> MakeRotation(const Eigen::Matrix<double, 3, 1>& v);
    void UpdateMyBodyToXAxisAngle();
    void UpdateMyBodyToGroundAngle();
    void UpdateMyBodyRollAngle();
    void UpdateTorsoInclinedAngle();
    // Gravity direction in the torso frame: the previous estimate turned by
    // the gyroscope, pulled a little toward the accelerometer's unit vector acc.
    Vector3 GetAccByCombineGYR(Vector3 acc);
    void UpdateMyAngleToBallMean();
    float GetMyAngleToBallMean() const { return myAngleToBallMean; }

private:
    void UpdateTorsoAngles();

public:
    // Coordinate conversions (WorldModelConversions.cpp)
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

    // Posture, falls and the inertial and foot-force averages (WorldModelPosture.cpp)
    void UpdateLastCyclesAverageGYR();
    void UpdateLastCyclesAverageFRP();
    Vector3 getAverageOfLastCyclesGYR() const { return averageGYR; }
    Vector3 getAverageOfLastCyclesFRP_Lf() const { return averageFRP_Lf; }
    Vector3 getAverageOfLastCyclesFRP_Rf() const { return averageFRP_Rf; }
    Vector3 getAverageOfLastCyclesFRP_Lc() const { return averageFRP_Lc; }
    Vector3 getAverageOfLastCyclesFRP_Rc() const { return averageFRP_Rc; }
    void EstimateWhetherFallDown();
    void EstimateFallDirection();
    float GetMyBodyPitchAngle() const { return myBodyToGroundAngle; }
    float GetMyBodyPrePitchAngle() const { return myBodyPreToGroundAngle; }
    float GetMyBodyRollAngle() const { return myBodyRollAngle; }
    float GetMyBodyPreRollAngle() const { return myBodyPreRollAngle; }
    float GetMyAngleToGround() const { return myBodyRollAngle + 90; }
    float GetMyTorsoToXAxisInclinedAngle() const { return torsoToXAxisInclinedAngle; }
    float GetMyTorsoToXAxisPreInclinedAngle() const { return torsoToXAxisPreInclinedAngle; }
    float GetMyTorsoToYAxisInclinedAngle() const { return torsoToYAxisInclinedAngle; }
    float GetMyTorsoToYAxisPreInclinedAngle() const { return torsoToYAxisPreInclinedAngle; }
    float GetMyTorsoToXAxisProjectedAngle() const { return torsoToXAxisProjectedAngle; }
    float GetMyTorsoToXAxisPreProjectedAngle() const { return torsoToXAxisPreProjectedAngle; }
    float GetMyTorsoToYAxisProjectedAngle() const { return torsoToYAxisProjectedAngle; }
    float GetMyTorsoToYAxisPreProjectedAngle() const { return torsoToYAxisPreProjectedAngle; }
    Vector3 GetRacc() const { return racc; }
    Eigen::Transform<double, 3, Eigen::Affine> GetGlobalRotation() const { return globalRotation; }
    void EnableFallDown(bool fallen) { isFallDown = fallen; }
    bool IHaveFallDown() const { return isFallDown; }
    void ClearFallDownState() { fallDownDetectedByACC = false; }
    int GetMyFallDirection() const { return myFallDirection; }
    // The torso's own posture, whatever the falling rules saw: lying on the
    // ground for a while, standing near the vertical, and how it lies (the
    // fall direction's codes, 0 while it does not lie).
    void UpdateLyingPosture() { lyingPosture.Update(racc); }
    bool IsLyingOnTheGround() const { return lyingPosture.IsLying(); }
    bool IsTorsoUpright() const { return lyingPosture.IsUpright(); }
    int GetMyLyingDirection() const { return lyingPosture.LyingSide(); }
    bool IsVanguardFallDown() const { return vanguardFallDown; }
    bool IsVanguardLostBall() const { return vanguardLostBall; }
    void DetectFallDownByACC();
    bool IsFallingDown_test();
    bool IsFallDown_test() const;
    bool IsFallDown();
    void PrintAverageFRPAndGYR() const;
    void UpdateMyFieldNormal();
    Vector3 PolarToCartesian(Vector3& polar) const;
    Vector3 ToFieldCoords(const Vector3& a, const Vector3& n) const;

private:
    void NoteFallDetected();
    void RecordAccelerationSample();

public:
    // Visibility, facing, ball freshness and the ball-behind history (WorldModelVisibility.cpp)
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
    bool IsBallPosStillValid() const;
    bool IsBallXPosLessThanMine() const;
    void UpdateBallXPosLessThanMineArray();

private:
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

public:
    // Ball model (WorldModelBall.cpp)
    void UpdateBallCoordinate();
    void UpdateBallCoordinateByHeardMsg();
    void UpdateBallVelocityArray();
    void UpdateMyDistanceToBall();
    bool DetectShoot() const;

private:
    void RestartBallHistory();

public:
    // Player memories, scores and world objects (WorldModelPlayers.cpp)
    static constexpr int maxUniformNumber = kMaxUniformNumber;
    // A teammate's report counts while it is younger than this (seconds).
    static constexpr double teammateReportMaxAge = 1.5;
    static VisionObject TeammateObject(int unum) { return static_cast<VisionObject>(VO_TEAMMATE_1 + unum - 1); }
    static VisionObject OpponentObject(int unum) { return static_cast<VisionObject>(VO_OPPONENT_1 + unum - 1); }
    void UpdateMyTeamScore();
    void UpdateOpponentTeamScore();
    void UpdatePlayerInformation();
    void UpdateMyTeammateInformation();
    void UpdateOpponentTeamPlayerInformation();
    void UpdateWorldObject();
    VisionSense TransformToTorsoReferenceFrame(VisionSense s) const;
    // Any number outside 0..11 answers (0, 0, 0).
    Vector3 GetMyTeammatePos(int unum) const;
    void ClearPlayerInformation();
    // Seen field lines keep no field position in the model; this changes nothing.
    void UpdateFieldLine();
    int GetMyTeamScore() const { return myTeamScore; }
    int GetOpponentTeamScore() const { return opponentTeamScore; }

private:
    // Field position of a camera sighting: the head yaw is added to its
    // horizontal angle (so the sighting is left in the torso frame), then it is
    // turned by the global rotation and placed at the own position, z = 0.
    Vector3 FieldPositionOfSighting(VisionSense& sighting) const;
    void StampPlayerSlot(Player& slot, VisionObject object, float time);
    void CopyPlayerToWorldObject(const Player& slot, VisionObject object, bool inView);

public:
    // Field regions and player lists (WorldModelRegions.cpp)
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

    // Heard messages and text codec (WorldModelHearing.cpp)
    void UpdateMyHeardMessage();
    void UpdateMyTeamRoles();
    void UpdateMsgFromTeammate(PlayerSayInfo& info);
    bool EvaluateMyRoleByHeardMsgFromMate(Role r, Vector3 target) const;
    bool ThereIsTeammateActAs(Role r) const;
    bool MsgWasFromGoalkeeper(std::string code);
    int GetNumOfTeammateInMyPenaltyAreaSaidByGoalie() const;
    int GetGoalieAssistantNum() const;
    int GetTheNumOfTeammateWhoIsClosestToMe() const;
    void GetRole(std::string& code, Role& role, bool& fallDown) const;
    bool ExtractLogicalMsg(std::string& msg, PlayerSayInfo& info) const;
    bool ExtractNumericalMsg(std::string& msg, PlayerSayInfo& info) const;
    bool ExtractCoordinateFromString(std::string s, Vector3& v) const;
    float ConvertHeardStrToFloat(std::string s, int decimals) const;
    bool AssertStringPointer(int i, std::string s) const;
    std::string GetEncapsulatedWords(std::string words) const;
    std::string GetEncapsulatedLogicalWords(std::string words) const;
    std::string GetEncapsulatedNumericalWords() const;
    std::string EraseDecimalPoint(float v, int n) const;
    unsigned char XOR(std::string s) const;
    bool XORCheck(std::string s) const;
    int ConvertStrToInt(std::string s) const;
    float ConvertStrToFloat(std::string s) const;

    // Distances and bearings of landmarks, ball and teammates, 0 when not in view (WorldModelDistances.cpp)
    float GetMyDistanceToFlag(VisionObject o) const;
    float GetMyAngleToFlag(VisionObject o) const;
    float GetMyDistanceToBall() const { return myDistanceToBall; }
    float GetMyAngleToBall() const;
    float GetMyMomerizedAngleToBall() const;
    float GetMyDistanceToTeammate(int unum) const;
    float GetMyAngleToTeammate(int unum) const;
    float GetMyAngleToOppGoal_1() const;
    float GetMyAngleToOppGoal_2() const;
    float GetMyAngleToOwnGoal_1() const;
    float GetMyAngleToOwnGoal_2() const;
    float GetMyDistanceToOppFlag_1() const;
    float GetMyDistanceToOppFlag_2() const;
    float GetMyDistanceToOwnFlag_1() const;
    float GetMyDistanceToOwnFlag_2() const;
    float GetMyDistanceToOppGoal_1() const;
    float GetMyDistanceToOppGoal_2() const;
    float GetMyDistanceToOwnGoal_1() const;
    float GetMyDistanceToOwnGoal_2() const;
    // Running mean over the last calls that asked for about the same position.
    float GetMyMeanDistanceToPos(Vector3& pos);
    int GetNumOfTeammateInMyPenaltyArea() const;
    int GetNumOfTeammateInOppPenaltyArea() const;
    float GetMyDistanceToOppentGoal() const;
    bool GetGoalieToBallDistance(float& d) const;
    bool GetVanguardToBallDistance(float& d) const;
    VisionObject GetGoalieDefendingFlag() const;
    float GetGoalieTurnbodyAngleForFindingOppGoal() const;
    float GetDisBetweenFlags(VisionObject a, VisionObject b) const;

private:
    int CountTeammatesInPenaltyArea(const VisionObject posts[2], float reach, float maxAge, bool useSlots) const;

public:
    // Opponents and teammates around the ball (WorldModelSituation.cpp)
    bool IsThereAnyOpponentMeansToMoveBallToOurGoal() const;
    bool IsThereAnyOpponentCloseToBall(float r) const;
    bool IsThereAnyOpponentCloseToBallSaidByTeammate() const;
    bool ThereIsOneOpponentTooCloseToBallAndRightAheadOfMe() const;
    bool IsThereAnyOpponentCloseToMe(float r) const;
    bool ThereIsOpponentRightAheadOfMe() const;
    int GetNumOfOpponentRightAheadOfMe() const;
    int GetNumOfOpponentOnTheRightOfMe() const;
    int GetNumOfOpponentOnTheLeftOfMe() const;
    bool NoTeammateOnTheLineOfMeToBall() const;
    int GetNumOfTeammateInBallCircle(float r) const;
    int GetTheMinDistanceToBallTeammateNum() const;
    bool GetMyDistanceToBallSortedIndex(int& index) const;
    bool GetMyDistanceToBallSortedIndexByMomeriedData(int& index) const;
    VisionObject GetIndexOfTheMostCloseToBallOfMyTeammate() const;
    bool MyMatesWhoCloserToBallAreBehindBall() const;
    bool IsBallBehindMe() const;
    int GetMyTeammateAmount();
    bool DoesVanguardCanHandleBall() const;
    bool EvaluateIfICanBeVanguard() const;

private:
    int GetNumOfOpponentBesideMe(Side side) const;

public:
    // Teammate and opponent positions (WorldModelTeammates.cpp)
    bool ThereIsTeammateOnTheLineOfGoalToBall() const;
    bool ThereIsTeammateNearTo(Vector3 pos, float r) const;
    bool ThereIsTeammateOnTheRightOfMe() const;
    bool ThereIsTeammateOnTheLeftOfMe() const;
    bool ThereIsTeammateBetweenMeAndBall() const;
    bool ThereIsTeammateBehindAndCloseToBall() const;
    bool ThereIsTeammateBehindAndNearToMe() const;
    bool IsOppBlockingMyBall() const;
    bool CanIdoDefendingMotion() const;
    bool IsOppTeamKick() const;
    static bool IsFlag(VisionObject o);

private:
    bool ThereIsTeammateBesideMe(Side side) const;

public:
    // Attack, shot and pass evaluation (WorldModelAttack.cpp)
    float GetMyAngleToXCoordinate();
    bool CanAttackOppGoalByAttackZone() const;
    bool CanAttackOppGoal() const;
    bool CanAttackOppGoalWithLessFreedom() const;
    bool CanShoot() const;
    bool CanPassBallToFront() const;
    bool CanPassBallToRight() const;
    bool CanPassBallToLeft() const;

private:
    bool CanPassBallToSide(Side side) const;
    // Each takes the answer so far and returns it, opened or closed by its test.
    bool AttackOpenByPostBlocks(bool result) const;
    bool AttackOpenByBothPosts(bool result) const;
    bool AttackOpenByOnePost(bool result) const;
    bool AttackOpenByRememberedPosts(bool result) const;

public:
    // Obstacle avoidance and line geometry (WorldModelObstacles.cpp)
    bool GetPosForAvoidObstacleWhileHeadingTo(Vector3& target, Vector3& obstacle) const;
    Vector3 GetAvoidObstaclePos(const Vector3& target, const Vector3& obstacle) const;
    Vector3 GetSkewPointAccordingTo(Vector3 p1, Vector3 p2, float d, int side) const;
    Vector3 GetSymmetricPoint(Vector3 a, Vector3 b, Vector3 p) const;
    bool TheBallIsOnTheLineSegment(Vector3 a, Vector3 b) const;

    // Side-step advisers: 0 step left, 1 step right, 4 no step (WorldModelAdvisers.cpp)
    int GetAdjustToFrontOfGoalDirection() const;
    int GetAdjustToGoalDirection() const;
    int GetAdjustToRightAheadOfGoalDirection() const;
    int GetMoveDirectionForAttack() const;

    // Ring sizes and slot counts
    static constexpr int gyrRingSize = 30;
    static constexpr int frpRingSize = 30;
    static constexpr int accRingSize = 200;
    static constexpr int ballVelocitySlots = 100;
    static constexpr int distanceToPosRingSize = 50;
    static constexpr int ballXHistorySize = 50;
    static constexpr int angleToBallRingSize = 30;
    static constexpr int playerSlots = kMaxUniformNumber + 1; // indexed by uniform number, slot 0 unused
    static constexpr int worldObjectCount = kVisionObjectCount;
    static constexpr int timeStampKeys = kVisionObjectCount + 1; // and kNoVisionObject

private:
    // Helpers the queries share (WorldModelSightings.cpp; the side tests here)
    // A player seen within this many degrees of the view direction stands right ahead.
    static constexpr float rightAheadDegrees = 20;
    // Teammate slots and remembered sightings older than this (s) are not used.
    static constexpr float playerMemoryMaxAge = 2.0f;
    bool IsLeftTeam() const { return myTeamIndex == TI_LEFT; }
    bool IsSideKnown() const { return myTeamIndex == TI_LEFT || myTeamIndex == TI_RIGHT; }
    // The first landmark for the left team, the second for any other index.
    VisionObject ForMySide(VisionObject whenLeft, VisionObject otherwise) const;
    float HeadYaw() const;
    // Horizontal angle of the ball in the current frame (camera frame), 0 out of view.
    float FrameBallAngle() const;
    // Local position of a flag, post or ball of the current frame; the agent's
    // own position (origin) when it is not in view.
    Vector3 LocalPositionInFrame(VisionObject o) const;
    // The ball's local position from this frame, else from its last sighting.
    Vector3 BallLocalPositionSeenOrRemembered() const;
    bool IsMe(const PlayerVisionInfo& player) const;
    const PlayerVisionInfo* FindSeenTeammate(int unum) const;
    // Mean of the feet that were seen; false when neither was.
    static bool MeanOfSeenFeet(const PlayerVisionInfo& player, VisionSense& mean);
    // Angle between two bearings, degrees.
    static float BearingGap(float first, float second);
    // Third side of a triangle with sides a, b and the angle between them.
    static float LawOfCosines(float a, float b, float gapDegrees);
    // Distance to the ball of a player seen at distance and angle, the ball at
    // ballAngle in the same frame and myDistanceToBall away.
    float DistanceToBallOfSighting(float distance, float angle, float ballAngle) const;
    // A teammate slot other than mine, filled, and recorded at most maxAge ago.
    bool TeammateSlotIsFresh(int unum, float maxAge) const;
    bool OpponentSlotIsFresh(const Player& slot) const;
    // The report of teammate unum (not mine) younger than 0.2 s of game time.
    const PlayerSayInfo* FreshReportOf(int unum) const;

    // Lets the unit tests set up states that no recorded message reaches.
    friend class WorldModelTestAccess;

    int gyrRingWriteCount = 0; // slot of lastCyclesGYR written next
    int frpRingWriteCount = 0; // slot of both foot rings written next
    // The last vision report placed the ball from the agent's own sighting.
    bool ballTrackedByVision = false;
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
    VisionObject localizationFlag1 = kNoVisionObject;
    VisionObject localizationFlag2 = kNoVisionObject;
    // The sighting of the line point that a one-flag place is solved from.
    VisionSense localizationSecondPoint;
    Eigen::Transform<double, 3, Eigen::Affine> globalRotation = Eigen::Transform<double, 3, Eigen::Affine>::Identity();
    HeadingFix headingFix;
    LyingPosture lyingPosture;
    bool rotationResetLastCycle = false;
    // Cycles the torso has stood upright without a break; vision readings of
    // the heading count only from kSteadyCyclesForHeading on. A robot starts
    // standing.
    static constexpr int kSteadyCyclesForHeading = 25;
    int uprightCycles = kSteadyCyclesForHeading;
    // This cycle's place was solved from two landmarks (not one and a line).
    bool localizedFromLandmarkPair = false;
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
