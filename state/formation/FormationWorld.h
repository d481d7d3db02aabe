#ifndef TARNWICK_FORMATIONWORLD_H
#define TARNWICK_FORMATIONWORLD_H

#include <string>
#include <vector>

#include "Player.h"
#include "Role.h"
#include "TPlayMode.h"
#include "Vector3.h"

// What the formation reads of the world model and of the team's heard
// reports. The agent reads the live objects (LiveFormationWorld); tests hand a
// Formation a world of their own so every situation can be set up exactly.
// Uniform numbers passed to the team-memory readers are already checked to
// lie within 1..11.
class FormationWorld
{
public:
    virtual ~FormationWorld() = default;

    // Field constants.
    virtual float GetFieldLength() const = 0;
    virtual float GetFieldWidth() const = 0;
    virtual float GetGoalWidth() const = 0;
    virtual float GetPenaltyLength() const = 0;
    virtual float GetPenaltyWidth() const = 0;
    virtual float GetFreeKickDistance() const = 0;
    virtual Vector3 GetMyMiddleGoalCoordinate() const = 0;

    // This cycle's world model.
    virtual TPlayMode GetCurrentGameMode() const = 0;
    virtual float GetCurrentServerTime() const = 0;
    virtual int GetMyNumber() const = 0;
    virtual Vector3 GetMyCoordinate() const = 0;
    virtual Vector3 GetBallCoordinate() const = 0;
    virtual bool IHaveFallDown() const = 0;
    virtual bool IsBallInMyOwnPenaltyArea() const = 0;
    virtual Vector3 GetPosOnBallToMyGoalLineWithRadius(float radius) const = 0;
    virtual void GetMyTeammateVector(std::vector<Player>& teammates) const = 0;
    virtual bool GetMyDistanceToBallSortedIndex(int& rank) const = 0;
    virtual bool CanSeeMyTeammate(int unum) const = 0;
    virtual Vector3 GetMyTeammatePos(int unum) const = 0;
    virtual bool CanAttackOppGoalByAttackZone() const = 0;

    // The teammates' last accepted team frames, by sender.
    virtual double GetSaidTime(int sender) const = 0;
    virtual bool AgentWasFallDown(int sender) const = 0;
    virtual Vector3 GetAgentPos(int sender) const = 0;
    virtual Role GetAgentRole(int sender) const = 0;
    virtual Role GetRole(int sender, int unum) const = 0;
    virtual bool AgentsFormationIsBelievable(int sender) const = 0;
    virtual std::string GetFormationCode(int sender) const = 0;
};

#endif
