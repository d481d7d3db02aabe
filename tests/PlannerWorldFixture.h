#ifndef TARNWICK_PLANNERWORLDFIXTURE_H
#define TARNWICK_PLANNERWORLDFIXTURE_H

#include "BehaviorWorldFixture.h"
#include "NaoWalkBehavior.h"

#include <cmath>
#include <map>

// A walk planner's world: the behaviour world with no head turn, no player in
// view or in memory, a ball at rest and a standing live gait. Each test places
// me and the ball with Place.
class PlannerWorldFixture : public BehaviorWorldFixture
{
protected:
    void SetUp() override
    {
        BehaviorWorldFixture::SetUp();
        Clear();
    }

    // Me at `me` facing `heading`, the ball at `ball` seen this cycle.
    void Place(const Vector3& me, float heading, const Vector3& ball)
    {
        SetMe(me, heading);
        SetBall(ball);
        Access::TimeStampMap(wm)[VO_BALL] = wm.GetCurrentServerTime();
    }

    // The ball seen `distance` away at `bearing` degrees, wherever it lies.
    void SeeBallAt(float distance, float bearing)
    {
        See(VO_BALL, distance, bearing);
        Access::MyDistanceToBall(wm) = distance;
    }

    // The ball rolls toward the own goal at `speed` m/s along x, having come
    // from `before`.
    static void RollBall(const Vector3& before, double speed)
    {
        Access::BallCoordinateBefore(wm) = before;
        for (int i = 0; i < kBallHistory; ++i)
            Access::BallVelocity(wm)[i] = Vector3(-speed, 0, 0);
    }

    void ExpectFiniteRequest() const
    {
        EXPECT_TRUE(std::isfinite(behaviour->turnAngle)) << behaviour->turnAngle;
        EXPECT_TRUE(std::isfinite(behaviour->headYawTarget)) << behaviour->headYawTarget;
    }

private:
    static constexpr int kBallHistory = 10;

    static void Clear()
    {
        messageParser.currentJointMap.clear();
        messageParser.teammateVisionMap.clear();
        messageParser.opponentVisionMap.clear();
        for (int i = 0; i < WorldModel::playerSlots; ++i) {
            Access::MyTeammate(wm)[i] = Player();
            Access::MyOpponent(wm)[i] = Player();
        }
        Access::BallCoordinateBefore(wm) = Vector3(0, 0, 0);
        for (int i = 0; i < kBallHistory; ++i)
            Access::BallVelocity(wm)[i] = Vector3(0, 0, 0);
        Access::CanDoLocalizationDirectly(wm) = false;
        Access::LastGameMode(wm) = wm.GetCurrentGameMode();
        naowalk = NaoWalkBehavior();
    }
};

#endif
