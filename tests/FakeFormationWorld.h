/*
 * A FormationWorld whose field geometry is fixed (30 by 20 with the own goal centre at (-15, 0))
 * and whose per-cycle state lives in public fields a test writes before calling formation code.
 * The overrides read those fields back. Teammate queries go through teammates and seenTeammates,
 * and hearing queries index reports by the sender's uniform number.
 */
#ifndef TARNWICK_FAKEFORMATIONWORLD_H
#define TARNWICK_FAKEFORMATIONWORLD_H

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "FormationWorld.h"

// A world that a test sets up field by field: standard field, play on, the
// agent number 5 at the origin, ball at the centre, nobody fallen, no
// teammate heard.
class FakeFormationWorld : public FormationWorld
{
public:
    // What one sender last said. saidTime -100 lies 200 s before the default server time, so an
    // untouched report reads as old; roles is indexed by uniform number 0 to 11.
    struct Report
    {
        double saidTime = -100.0;
        bool fallDown = false;
        Vector3 agentPos = Vector3(0, 0, 0);
        Role role = ROLE_NULL;
        Role roles[12] = {ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL,
                          ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL};
        bool believable = true;
        std::string formationCode;
    };

    float GetFieldLength() const override { return 30.0f; }
    float GetFieldWidth() const override { return 20.0f; }
    float GetGoalWidth() const override { return 2.1f; }
    float GetPenaltyLength() const override { return 1.8f; }
    float GetPenaltyWidth() const override { return 3.9f; }
    float GetFreeKickDistance() const override { return 2.0f; }
    Vector3 GetMyMiddleGoalCoordinate() const override { return Vector3(-15, 0, 0); }

    TPlayMode GetCurrentGameMode() const override { return playMode; }
    float GetCurrentServerTime() const override { return serverTime; }
    int GetMyNumber() const override { return myNumber; }
    Vector3 GetMyCoordinate() const override { return myPos; }
    Vector3 GetBallCoordinate() const override { return ball; }
    bool IHaveFallDown() const override { return fallen; }
    bool IsBallInMyOwnPenaltyArea() const override { return ballInOwnPenaltyArea; }

    // The point at the given distance from the own goal centre toward the ball.
    Vector3 GetPosOnBallToMyGoalLineWithRadius(float radius) const override
    {
        // With the ball at (5, 0) and radius 2: dx 20, dy 0, length 20, giving (-13, 0, 0).
        const Vector3 goal = GetMyMiddleGoalCoordinate();
        const double dx = ball.x() - goal.x();
        const double dy = ball.y() - goal.y();
        const double length = std::hypot(dx, dy);
        return Vector3(goal.x() + dx / length * radius, goal.y() + dy / length * radius, 0);
    }

    void GetMyTeammateVector(std::vector<Player>& out) const override
    {
        // Leaves out entries with number 0 and this agent's own number, so a record added for the
        // own number never appears.
        out.clear();
        for (const Player& p : teammates) {
            if (p.unum != 0 && p.unum != myNumber)
                out.push_back(p);
        }
    }

    bool GetMyDistanceToBallSortedIndex(int& rank) const override
    {
        // rank is set to 1 even when the ball is out of view and false is returned.
        rank = 1;
        if (!ballInView)
            return false;
        rank = visionRank;
        return true;
    }

    bool CanSeeMyTeammate(int unum) const override { return seenTeammates.count(unum) > 0; }
    // Returns the first record with that number, or the origin when there is none.
    Vector3 GetMyTeammatePos(int unum) const override
    {
        for (const Player& p : teammates) {
            if (p.unum == unum)
                return p.pos;
        }
        return Vector3(0, 0, 0);
    }
    bool CanAttackOppGoalByAttackZone() const override { return canAttackByZone; }

    // sender indexes reports directly and must lie in 0 to 11.
    double GetSaidTime(int sender) const override { return reports[sender].saidTime; }
    bool AgentWasFallDown(int sender) const override { return reports[sender].fallDown; }
    Vector3 GetAgentPos(int sender) const override { return reports[sender].agentPos; }
    Role GetAgentRole(int sender) const override { return reports[sender].role; }
    Role GetRole(int sender, int unum) const override { return reports[sender].roles[unum]; }
    bool AgentsFormationIsBelievable(int sender) const override { return reports[sender].believable; }
    std::string GetFormationCode(int sender) const override { return reports[sender].formationCode; }

    // A teammate record updated at the current server time.
    void AddTeammate(int unum, double x, double y)
    {
        Player p;
        p.unum = unum;
        p.pos = Vector3(x, y, 0);
        // The record is stamped with serverTime at the moment of the call; a test ages it by
        // editing time afterwards.
        p.time = serverTime;
        teammates.push_back(p);
    }

    TPlayMode playMode = PM_PLAY_ON;
    float serverTime = 100.0f;
    int myNumber = 5;
    Vector3 myPos = Vector3(0, 0, 0);
    Vector3 ball = Vector3(0, 0, 0);
    bool fallen = false;
    bool ballInOwnPenaltyArea = false;
    // False by default, so the vision rank query reports failure until a test sets this.
    bool ballInView = false;
    int visionRank = 1;
    bool canAttackByZone = false;
    std::vector<Player> teammates; // in ascending uniform number, as the world model keeps them
    std::set<int> seenTeammates;
    Report reports[12];
};

#endif
