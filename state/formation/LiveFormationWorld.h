/*
 * Declares the FormationWorld that reads a WorldModel and a Say through references bound at
 * construction. The agent uses Instance, while a test can construct one over its own objects.
 * Forward declarations of Say and WorldModel suffice here because only references to them are
 * held.
 */
#ifndef TARNWICK_LIVEFORMATIONWORLD_H
#define TARNWICK_LIVEFORMATIONWORLD_H

#include "FormationWorld.h"

class Say;
class WorldModel;

// The formation's view of a world model and a team memory: the agent's own
// (wm and say) unless a test hands it others.
class LiveFormationWorld : public FormationWorld
{
public:
    // Both objects must outlive this view, since only references are stored.
    LiveFormationWorld(WorldModel& model, const Say& team) : model(model), team(team) { }

    // The view of wm and say.
    static const LiveFormationWorld& Instance();

    float GetFieldLength() const override;
    float GetFieldWidth() const override;
    float GetGoalWidth() const override;
    float GetPenaltyLength() const override;
    float GetPenaltyWidth() const override;
    float GetFreeKickDistance() const override;
    Vector3 GetMyMiddleGoalCoordinate() const override;

    TPlayMode GetCurrentGameMode() const override;
    float GetCurrentServerTime() const override;
    int GetMyNumber() const override;
    Vector3 GetMyCoordinate() const override;
    Vector3 GetBallCoordinate() const override;
    bool IHaveFallDown() const override;
    bool IsBallInMyOwnPenaltyArea() const override;
    Vector3 GetPosOnBallToMyGoalLineWithRadius(float radius) const override;
    void GetMyTeammateVector(std::vector<Player>& teammates) const override;
    bool GetMyDistanceToBallSortedIndex(int& rank) const override;
    bool CanSeeMyTeammate(int unum) const override;
    Vector3 GetMyTeammatePos(int unum) const override;
    bool CanAttackOppGoalByAttackZone() const override;

    double GetSaidTime(int sender) const override;
    bool AgentWasFallDown(int sender) const override;
    Vector3 GetAgentPos(int sender) const override;
    Role GetAgentRole(int sender) const override;
    Role GetRole(int sender, int unum) const override;
    bool AgentsFormationIsBelievable(int sender) const override;
    std::string GetFormationCode(int sender) const override;

private:
    // Bound once in the constructor and never reseated. The model is held non-const and the team
    // memory const.
    WorldModel& model;
    const Say& team;
};

#endif
