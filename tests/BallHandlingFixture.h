#ifndef TARNWICK_BALLHANDLINGFIXTURE_H
#define TARNWICK_BALLHANDLINGFIXTURE_H

#include "ParseMessage.h"
#include "RerorodirBehavior.h"
#include "WorldModel.h"
#include "WorldModelTestAccess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

// A fresh behaviour object over the global world model and parser, which the
// ball handling reads by name. Each test places the agent and the ball; the
// members it changes are put back afterwards.
class BallHandlingFixture : public testing::Test
{
protected:
    using Access = WorldModelTestAccess;

    static void SetUpTestSuite() { messageParser.ParseMessageInit(); }

    void SetUp() override
    {
        saved.me = Access::MyCoordinate(wm);
        saved.heading = Access::MyBodyToXAxisAngle(wm);
        saved.ball = Access::BallCoordinate(wm);
        saved.ballDistance = Access::MyDistanceToBall(wm);
        saved.mode = Access::CurrentGameMode(wm);
        saved.side = Access::MyTeamIndex(wm);
        Access::MyTeamIndex(wm) = TI_LEFT;
        Access::CurrentGameMode(wm) = PM_PLAY_ON;
        SeeNothing();
    }

    void TearDown() override
    {
        SeeNothing();
        Access::MyCoordinate(wm) = saved.me;
        Access::MyBodyToXAxisAngle(wm) = saved.heading;
        Access::BallCoordinate(wm) = saved.ball;
        Access::MyDistanceToBall(wm) = saved.ballDistance;
        Access::CurrentGameMode(wm) = saved.mode;
        Access::MyTeamIndex(wm) = saved.side;
    }

    // A vision report with the ball alone in view, at a distance and a bearing
    // (degrees, positive to the left) with the head straight; the world model's
    // ball follows from the agent's pose.
    void SeeBall(float distance, float bearing)
    {
        std::ostringstream vision;
        vision << "(See (B (pol " << distance << " " << bearing << " 0)))";
        Parse(vision.str());
        const double direction = (Access::MyBodyToXAxisAngle(wm) + bearing) * M_PI / 180.0;
        const Vector3 me = Access::MyCoordinate(wm);
        Access::BallCoordinate(wm)
            = Vector3(me.x() + distance * std::cos(direction), me.y() + distance * std::sin(direction), 0);
        Access::MyDistanceToBall(wm) = distance;
    }

    // A vision report with nothing in view.
    void SeeNothing() { Parse("(See)"); }

    static void PlaceMe(const Vector3& me, float heading)
    {
        Access::MyCoordinate(wm) = me;
        Access::MyBodyToXAxisAngle(wm) = heading;
    }

    // The world model's ball and the distance to it, as the model keeps them.
    static void PlaceBall(const Vector3& ball)
    {
        Access::BallCoordinate(wm) = ball;
        const Vector3 me = Access::MyCoordinate(wm);
        Access::MyDistanceToBall(wm) = static_cast<float>(std::hypot(ball.x() - me.x(), ball.y() - me.y()));
    }

    RerorodirBehavior behaviour;

private:
    static void Parse(const std::string& vision)
    {
        messageParser.ParseMsg("(time (now 10))(GS (unum 3) (team left) (t 5) (pm PlayOn))(HJ (n hj1) (ax 0))"
                               + vision);
    }

    struct Saved
    {
        Vector3 me;
        float heading = 0;
        Vector3 ball;
        float ballDistance = 0;
        TPlayMode mode = PM_NONE;
        TTeamIndex side = TI_NONE;
    } saved;
};

#endif
