#ifndef TARNWICK_BALLHANDLINGFIXTURE_H
#define TARNWICK_BALLHANDLINGFIXTURE_H

#include "BehaviorWorldFixture.h"
#include "HandleBallCoordinate.h"
#include "Say.h"

#include <cmath>
#include <map>

// The behaviour world with the ball seen at a bearing: the ball handling reads
// both the bearing of the sighting and the world model's ball position.
class BallHandlingFixture : public BehaviorWorldFixture
{
protected:
    void SetUp() override
    {
        BehaviorWorldFixture::SetUp();
        messageParser.currentJointMap[JID_HEAD_1].angle = 0; // bearings are body bearings
        // The opponent goal posts of the left team.
        Access::FlagGlobalCoordinate(wm)[VO_G1R] = Vector3(15, 1.05, 0.8);
        Access::FlagGlobalCoordinate(wm)[VO_G2R] = Vector3(15, -1.05, 0.8);
        handleBall = HandleBallCoordinate(); // no side chosen yet
        say.InitAudioMemory();               // no teammate heard
        BallBehindMe(false);
    }

    // The goal posts as the world model lays them out for a side: the right
    // team's table is turned, so its posts 1 and 2 are at -y and +y.
    static void UseOpponentPostsOf(TTeamIndex side)
    {
        const double mirror = side == TI_LEFT ? 1.0 : -1.0;
        auto& flags = Access::FlagGlobalCoordinate(wm);
        flags[VO_G1R] = Vector3(15 * mirror, 1.05 * mirror, 0.8);
        flags[VO_G2R] = Vector3(15 * mirror, -1.05 * mirror, 0.8);
        flags[VO_G1L] = Vector3(-15 * mirror, 1.05 * mirror, 0.8);
        flags[VO_G2L] = Vector3(-15 * mirror, -1.05 * mirror, 0.8);
    }

    // Fills the world model's history of the ball lying behind me in x.
    static void BallBehindMe(bool behind)
    {
        const Vector3 me = wm.GetMyCoordinate();
        const Vector3 ball = wm.GetBallCoordinate();
        Access::BallCoordinate(wm) = behind ? me - Vector3(1, 0, 0) : me + Vector3(1, 0, 0);
        for (int i = 0; i < WorldModel::ballXHistorySize; ++i)
            wm.UpdateBallXPosLessThanMineArray();
        Access::BallCoordinate(wm) = ball;
    }

    // The ball in view at a distance and a bearing (degrees, positive to the
    // left); the world model's ball follows from my pose.
    void SeeBall(float distance, float bearing)
    {
        const double direction = (wm.GetMyAngleToXAxis() + bearing) * M_PI / 180.0;
        const Vector3 me = wm.GetMyCoordinate();
        Access::BallCoordinate(wm)
            = Vector3(me.x() + distance * std::cos(direction), me.y() + distance * std::sin(direction), 0);
        Access::MyDistanceToBall(wm) = distance;
        See(VO_BALL, distance, bearing);
    }

    void SeeNothing() { messageParser.visionSenseMap.clear(); }

    // The world model's ball last placed `age` seconds ago.
    static void BallPlacedAgo(float age)
    {
        Access::CurrentServerTime(wm) = 100;
        Access::TimeStampMap(wm)[VO_BALL] = 100 - age;
    }
};

#endif
