/*
 * Exposes members of a WorldModel to tests through static accessors, each reaching one member of
 * the model passed in. Most return a non-const reference, so a test can write a value before
 * calling the model's own methods and read back what they leave. Some take a const model and
 * return a copy, for flags, counts and choices a test only reads, and a few return pointers. No
 * accessor keeps state of its own; every reference or pointer points into the given model and is
 * valid only while that model lives.
 */
#ifndef TARNWICK_WORLDMODELTESTACCESS_H
#define TARNWICK_WORLDMODELTESTACCESS_H

#include "WorldModel.h"

// Reaches the world model's private state for tests that set up situations no
// recorded message leads to. Add an accessor here when a test needs another member.
class WorldModelTestAccess
{
public:
    // The reference aliases the model's field, so an assignment through it changes what later
    // updates and queries of that same model read.
    static Vector3& MyCoordinate(WorldModel& m) { return m.myCoordinate; }
    static Vector3& BallCoordinate(WorldModel& m) { return m.ballCoordinate; }
    static float& MyBodyToXAxisAngle(WorldModel& m) { return m.myBodyToXAxisAngle; }
    static float& MyAngleToXCoordinate(WorldModel& m) { return m.myAngleToXCoordinate; }
    static bool& CanDoLocalizationDirectly(WorldModel& m) { return m.canDoLocalizationDirectly; }
    static float& CurrentServerTime(WorldModel& m) { return m.currentServerTime; }
    static float& CurrentGameTime(WorldModel& m) { return m.currentGameTime; }
    static float& FirstServerTime(WorldModel& m) { return m.firstServerTime; }
    static TPlayMode& LastGameMode(WorldModel& m) { return m.lastGameMode; }
    static int& MyNumber(WorldModel& m) { return m.myNumber; }
    // These map accessors return the model's own containers; indexing a missing key with
    // operator[] inserts a default entry, which the model then sees as present.
    static std::map<VisionObject, float>& TimeStampMap(WorldModel& m) { return m.timeStampMap; }
    static std::map<VisionObject, Vector3>& FlagGlobalCoordinate(WorldModel& m) { return m.flagGlobalCoordinate; }
    static std::map<VisionObject, Vector3>& ObjectLocalCoordinate(WorldModel& m) { return m.objectLocalCoordinate; }
    // Keyed by string and yielding a vision object, this map runs the other way from the maps
    // around it.
    static std::map<std::string, VisionObject>& VisionObjectToPlayerMap(WorldModel& m)
    {
        return m.visionObjectToPlayerMap;
    }
    static std::map<VisionObject, VisionSense>& RememberedVisionMap(WorldModel& m) { return m.rememberedVisionMap; }
    static std::map<VisionObject, PlayerVisionInfo>& RememberedTeammateMap(WorldModel& m)
    {
        return m.rememberedTeammateMap;
    }
    static std::map<VisionObject, PlayerVisionInfo>& RememberedOpponentMap(WorldModel& m)
    {
        return m.rememberedOpponentMap;
    }
    static std::map<VisionObject, VisionSense>& CornerFlagSenseMap(WorldModel& m) { return m.cornerFlagSenseMap; }
    static std::map<VisionObject, VisionSense>& LocalizationVisionMap(WorldModel& m) { return m.localizationVisionMap; }
    static std::map<VisionObject, PlayerSayInfo>& PlayerSayInfoMap(WorldModel& m) { return m.playerSayInfoMap; }
    // Read-only: the model is taken as const and the flag comes back by value, so a test can check
    // it but not set it.
    static bool VanguardFallDown(const WorldModel& m) { return m.vanguardFallDown; }
    static bool VanguardLostBall(const WorldModel& m) { return m.vanguardLostBall; }
    // The returned pointer is the model's own member, so writes through it reach the model's
    // records rather than a copy.
    static Player* MyTeammate(WorldModel& m) { return m.myTeammate; }
    static Player* MyOpponent(WorldModel& m) { return m.myOpponent; }
    // The const pointer lets a test inspect the model's world objects without changing them.
    static const WorldObject* Objects(const WorldModel& m) { return m.worldObject; }
    static Eigen::Transform<double, 3, Eigen::Affine>& GlobalRotation(WorldModel& m) { return m.globalRotation; }
    static Vector3& BallCoordinateBefore(WorldModel& m) { return m.ballCoordinateBefore; }
    // Non-const pointer: a test can change the stored velocity through it.
    static Vector3* BallVelocity(WorldModel& m) { return m.ballVelocity; }
    static float& MyDistanceToBall(WorldModel& m) { return m.myDistanceToBall; }
    static TTeamIndex& MyTeamIndex(WorldModel& m) { return m.myTeamIndex; }
    static TPlayMode& CurrentGameMode(WorldModel& m) { return m.currentGameMode; }
    static int& VanguardNumber(WorldModel& m) { return m.vanguardNumber; }
    static int& MyTeamScore(WorldModel& m) { return m.myTeamScore; }
    static int& OpponentTeamScore(WorldModel& m) { return m.opponentTeamScore; }
    static int MyTeammateAmount(const WorldModel& m) { return m.myTeammateAmount; }
    static Vector3& OpponentMiddleGoalCoordinate(WorldModel& m) { return m.opponentMiddleGoalCoordinate; }
    static localizationOption MyLocalizationOption(const WorldModel& m) { return m.myLocalizationOption; }
    static VisionObject LocalizationFlag1(const WorldModel& m) { return m.localizationFlag1; }
    static VisionObject LocalizationFlag2(const WorldModel& m) { return m.localizationFlag2; }
    static bool LocalizationFailed(const WorldModel& m) { return m.localizationFailed; }
    static float& MyBodyToGroundAngle(WorldModel& m) { return m.myBodyToGroundAngle; }
    static float& MyBodyRollAngle(WorldModel& m) { return m.myBodyRollAngle; }
    static Vector3& Racc(WorldModel& m) { return m.racc; }
    static Vector3& MyFieldNormal(WorldModel& m) { return m.myFieldNormal; }
    // Returns a copy; the writable form of this same member is FallDownDetectedByACCFlag below.
    static bool FallDownDetectedByACC(const WorldModel& m) { return m.fallDownDetectedByACC; }
    static int AccRingCount(const WorldModel& m) { return m.accRingCount; }
    static bool EstimatedFallDown(const WorldModel& m) { return m.estimatedFallDown; }
    // Reaches the same member as FallDownDetectedByACC, but by reference, so a test can raise or
    // clear the flag.
    static bool& FallDownDetectedByACCFlag(WorldModel& m) { return m.fallDownDetectedByACC; }
    static float& FallDownDetectedTime(WorldModel& m) { return m.fallDownDetectedTime; }
    static Vector3& AverageGYR(WorldModel& m) { return m.averageGYR; }
    static int& MyFallDirection(WorldModel& m) { return m.myFallDirection; }
};

#endif
