/*
 * Forwards every FormationWorld query unchanged to one of two referenced objects. Field constants
 * and this cycle's state go to the WorldModel; the heard-report readers, from GetSaidTime through
 * GetFormationCode, go to the Say. Nothing here checks, caches or converts a value, so each result
 * and its validity are those of the wrapped call.
 */
#include "LiveFormationWorld.h"

#include "Say.h"
#include "WorldModel.h"

// The function-local static is built on the first call and then shared. It holds references to wm
// and say, not copies, so later changes to them show through.
const LiveFormationWorld& LiveFormationWorld::Instance()
{
    static const LiveFormationWorld live(wm, say);
    return live;
}

float LiveFormationWorld::GetFieldLength() const { return model.GetFieldLength(); }
float LiveFormationWorld::GetFieldWidth() const { return model.GetFieldWidth(); }
float LiveFormationWorld::GetGoalWidth() const { return model.GetGoalWidth(); }
float LiveFormationWorld::GetPenaltyLength() const { return model.GetPenaltyLength(); }
float LiveFormationWorld::GetPenaltyWidth() const { return model.GetPenaltyWidth(); }
float LiveFormationWorld::GetFreeKickDistance() const { return model.GetFreeKickDistance(); }
Vector3 LiveFormationWorld::GetMyMiddleGoalCoordinate() const { return model.GetMyMiddleGoalCoordinate(); }

TPlayMode LiveFormationWorld::GetCurrentGameMode() const { return model.GetCurrentGameMode(); }
float LiveFormationWorld::GetCurrentServerTime() const { return model.GetCurrentServerTime(); }
int LiveFormationWorld::GetMyNumber() const { return model.GetMyNumber(); }
Vector3 LiveFormationWorld::GetMyCoordinate() const { return model.GetMyCoordinate(); }
Vector3 LiveFormationWorld::GetBallCoordinate() const { return model.GetBallCoordinate(); }
bool LiveFormationWorld::IHaveFallDown() const { return model.IHaveFallDown(); }
bool LiveFormationWorld::IsBallInMyOwnPenaltyArea() const { return model.IsBallInMyOwnPenaltyArea(); }

Vector3 LiveFormationWorld::GetPosOnBallToMyGoalLineWithRadius(float radius) const
{
    return model.GetPosOnBallToMyGoalLineWithRadius(radius);
}

// The vector is filled by the model; whether it is emptied first is decided there, not here.
void LiveFormationWorld::GetMyTeammateVector(std::vector<Player>& teammates) const
{
    model.GetMyTeammateVector(teammates);
}

// Both the success flag and rank come straight from the model.
bool LiveFormationWorld::GetMyDistanceToBallSortedIndex(int& rank) const
{
    return model.GetMyDistanceToBallSortedIndex(rank);
}

bool LiveFormationWorld::CanSeeMyTeammate(int unum) const { return model.CanSeeMyTeammate(unum); }
Vector3 LiveFormationWorld::GetMyTeammatePos(int unum) const { return model.GetMyTeammatePos(unum); }
bool LiveFormationWorld::CanAttackOppGoalByAttackZone() const { return model.CanAttackOppGoalByAttackZone(); }

// The sender number is not range-checked at this layer; it goes to the team memory as given.
double LiveFormationWorld::GetSaidTime(int sender) const { return team.GetSaidTime(sender); }
bool LiveFormationWorld::AgentWasFallDown(int sender) const { return team.AgentWasFallDown(sender); }
Vector3 LiveFormationWorld::GetAgentPos(int sender) const { return team.GetAgentPos(sender); }
Role LiveFormationWorld::GetAgentRole(int sender) const { return team.GetAgentRole(sender); }
Role LiveFormationWorld::GetRole(int sender, int unum) const { return team.GetRole(sender, unum); }
bool LiveFormationWorld::AgentsFormationIsBelievable(int sender) const
{
    return team.AgentsFormationIsBelievable(sender);
}
std::string LiveFormationWorld::GetFormationCode(int sender) const { return team.GetFormationCode(sender); }
