#ifndef TARNWICK_BEHAVIORWORLDFIXTURE_H
#define TARNWICK_BEHAVIORWORLDFIXTURE_H

#include "BehaviorFixture.h"

// The behaviour reads the global world model and vision frame; this fixture
// sets the pieces a situation needs on them (own team on the left, standard
// field, play on).
class BehaviorWorldFixture : public BehaviorFixture
{
protected:
    void SetUp() override
    {
        BehaviorFixture::SetUp();
        Reset();
    }

    void SetMe(const Vector3& me, float heading)
    {
        Access::MyCoordinate(wm) = me;
        Access::MyBodyToXAxisAngle(wm) = heading;
        Access::MyAngleToXCoordinate(wm) = heading;
    }

    // The ball at `ball`, in view or not; its distance follows from my position.
    void SetBall(const Vector3& ball, bool inView = true)
    {
        Access::BallCoordinate(wm) = ball;
        Access::MyDistanceToBall(wm) = static_cast<float>(Access::MyCoordinate(wm).getDistanceTo(ball));
        if (inView)
            See(VO_BALL, Access::MyDistanceToBall(wm), wm.GetTurnToPosAngle(ball));
        else
            messageParser.visionSenseMap.erase(VO_BALL);
    }

    void See(VisionObject o, float distance, float theta)
    {
        VisionSense& sense = messageParser.visionSenseMap[o];
        sense.distance = distance;
        sense.theta = theta;
        sense.valid = true;
    }

    RerorodirBehavior* behaviour = b.get();

private:
    static void Reset()
    {
        messageParser.visionSenseMap.clear();
        Access::MyTeamIndex(wm) = TI_LEFT;
        Access::CurrentGameMode(wm) = PM_PLAY_ON;
        Access::MyCoordinate(wm) = Vector3();
        Access::BallCoordinate(wm) = Vector3();
        Access::MyDistanceToBall(wm) = 0;
        Access::MyBodyToXAxisAngle(wm) = 0;
        Access::MyAngleToXCoordinate(wm) = 0;
        wm.UpdateMiddleGoalCoordinate();
    }
};

// x and y of a planned point; z of every planned point is 0.
inline void ExpectNear(const Vector3& actual, double x, double y, double tolerance = 0.01)
{
    EXPECT_NEAR(actual.x(), x, tolerance) << actual;
    EXPECT_NEAR(actual.y(), y, tolerance) << actual;
}

#endif
