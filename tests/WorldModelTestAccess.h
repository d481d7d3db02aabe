#ifndef TARNWICK_WORLDMODELTESTACCESS_H
#define TARNWICK_WORLDMODELTESTACCESS_H

#include "WorldModel.h"

// Reaches the world model's state for tests that need a situation no
// recorded message produces (a given position, rotation or report).
class WorldModelTestAccess
{
public:
    static Vector3& myCoordinate(WorldModel& w) { return w.myCoordinate; }
    static bool& canDoLocalizationDirectly(WorldModel& w) { return w.canDoLocalizationDirectly; }
    static Eigen::Transform<double, 3, Eigen::Affine>& globalRotation(WorldModel& w) { return w.globalRotation; }
    static Vector3& ballCoordinate(WorldModel& w) { return w.ballCoordinate; }
    static Vector3& ballCoordinateBefore(WorldModel& w) { return w.ballCoordinateBefore; }
    static Vector3* ballVelocity(WorldModel& w) { return w.ballVelocity; }
    static int& myTeamScore(WorldModel& w) { return w.myTeamScore; }
    static int& opponentTeamScore(WorldModel& w) { return w.opponentTeamScore; }
    static const Player& teammate(WorldModel& w, int unum) { return w.myTeammate[unum]; }
    static const Player& opponent(WorldModel& w, int unum) { return w.myOpponent[unum]; }
    static const WorldObject& worldObject(WorldModel& w, VisionObject o) { return w.worldObject[o]; }
    static std::map<VisionObject, PlayerSayInfo>& playerSayInfoMap(WorldModel& w) { return w.playerSayInfoMap; }
    static int& vanguardNumber(WorldModel& w) { return w.vanguardNumber; }
    static bool& vanguardFallDown(WorldModel& w) { return w.vanguardFallDown; }
    static bool& vanguardLostBall(WorldModel& w) { return w.vanguardLostBall; }
};

#endif
