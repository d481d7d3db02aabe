#include "WorldModelFixture.h"

#include <cmath>
#include <limits>

namespace {
VisionSense Sighting(float distance, float theta, float phi)
{
    VisionSense s;
    s.distance = distance;
    s.theta = theta;
    s.phi = phi;
    return s;
}
} // namespace

TEST(WorldModelConversionsTest, PolarSightingsBecomeLocalCartesianPoints)
{
    const WorldModel model;
    const struct
    {
        float distance, theta, phi;
        double x, y, z;
    } cases[] = {
        {2, 0, 0, 2, 0, 0},    {2, 90, 0, 0, 2, 0}, // cos(90 degrees) in float leaves a tiny x, set to 0
        {2, -90, 0, 0, -2, 0}, {3, 0, 90, 0, 0, 3}, {2, 180, 0, -2, 0, 0}, {0, 45, 10, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " " << c.theta << " " << c.phi);
        const Vector3 local = model.ConvertPolarCoordinatesIntoDecareCoordinates(Sighting(c.distance, c.theta, c.phi));
        EXPECT_EQ(local.x(), c.x);
        EXPECT_EQ(local.y(), c.y);
        EXPECT_EQ(local.z(), c.z);
    }
    const Vector3 diagonal = model.ConvertPolarCoordinatesIntoDecareCoordinates(Sighting(2, 45, 0));
    EXPECT_NEAR(diagonal.x(), std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(diagonal.y(), std::sqrt(2.0), 1e-6);
}

TEST(WorldModelConversionsTest, RadiansUseTheAgentsPi)
{
    const WorldModel model;
    EXPECT_EQ(model.ConvertAngleIntoRadian(180), static_cast<float>(3.141592));
    EXPECT_NE(model.ConvertAngleIntoRadian(180), static_cast<float>(M_PI));
    EXPECT_EQ(model.ConvertAngleIntoRadian(0), 0.0f);
}

TEST(WorldModelConversionsTest, CartesianPointsBecomePolarSightings)
{
    const WorldModel model;
    const VisionSense left = model.ConvertDecareIntoPolarPos(Vector3(0, 2, 0));
    EXPECT_FLOAT_EQ(left.distance, 2);
    EXPECT_FLOAT_EQ(left.theta, 90);
    EXPECT_FLOAT_EQ(left.phi, 0);
    EXPECT_FALSE(left.valid);

    const VisionSense up = model.ConvertDecareIntoPolarPos(Vector3(0, 0, 1.5));
    EXPECT_FLOAT_EQ(up.distance, 1.5);
    EXPECT_FLOAT_EQ(up.phi, 90);
    EXPECT_FLOAT_EQ(model.ConvertDecareIntoPolarPos(Vector3(0, 0, -1)).phi, -90);

    // The origin has no direction: a defined level sighting, never NaN.
    const VisionSense origin = model.ConvertDecareIntoPolarPos(Vector3(0, 0, 0));
    EXPECT_EQ(origin.distance, 0);
    EXPECT_EQ(origin.theta, 0);
    EXPECT_EQ(origin.phi, 0);

    // Round trip.
    const VisionSense sighting = Sighting(4.5f, -30, 12);
    const VisionSense back
        = model.ConvertDecareIntoPolarPos(model.ConvertPolarCoordinatesIntoDecareCoordinates(sighting));
    EXPECT_NEAR(back.distance, 4.5, 1e-5);
    EXPECT_NEAR(back.theta, -30, 1e-3);
    EXPECT_NEAR(back.phi, 12, 1e-3);
}

TEST(WorldModelConversionsTest, SmallComponentsAreTakenAsZero)
{
    const WorldModel model;
    const Vector3 approximate = model.GetApproximateValue(Vector3(0.00009, -0.00009, 0.0001));
    EXPECT_EQ(approximate.x(), 0);
    EXPECT_EQ(approximate.y(), 0);
    EXPECT_EQ(approximate.z(), 0.0001);
}

TEST(WorldModelConversionsTest, PointsAboveALineAndTheirDistanceToIt)
{
    const WorldModel model;
    const struct
    {
        Vector3 p, a, b;
        bool onTop;
        double distance;
    } cases[] = {
        {{0, 1, 0}, {-1, 0, 0}, {1, 0, 0}, true, 1},
        {{0, 0, 0}, {-1, 0, 0}, {1, 0, 0}, false, 0},
        {{0, -2, 0}, {-1, 0, 0}, {1, 0, 0}, false, 2},
        {{1.9, 0, 0}, {2, -1, 0}, {2, 1, 0}, true, 0.1}, // vertical line: on top means smaller x
        {{2, 5, 0}, {2, -1, 0}, {2, 1, 0}, false, 0},
        {{0, 3, 0}, {0, 0, 0}, {1, 1, 0}, true, 3 / std::sqrt(2.0)},
        {{3, 0, 5}, {0, 0, 9}, {1, 1, -9}, false, 3 / std::sqrt(2.0)}, // z plays no part
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "p " << c.p << " line " << c.a << " " << c.b);
        EXPECT_EQ(model.PosIsOnTopOfLine(c.p, c.a, c.b), c.onTop);
        EXPECT_NEAR(model.GetDistanceToLine(c.p, c.a, c.b), c.distance, 1e-6);
    }
}

class WorldModelPositionTest : public WorldModelFixture
{ };

TEST_F(WorldModelPositionTest, PointOnTheGoalToBallLineAtARadius)
{
    Feed("(time (now 1.0))");
    const struct
    {
        Vector3 ball;
        float radius;
        double x, y;
        // Straight up the goal line both points share x: the tie gives the
        // second point the line reports, which may lie on either side.
        bool eitherSide;
    } cases[] = {
        {{-10, 0, 0}, 2, -13, 0, false},
        {{-15, 5, 0}, 2, -15, 2, true},
        // The goal centre is (-15, 0): 3-4-5 triangles, the side of the ball kept.
        {{-11, 3, 0}, 5, -11, 3, false},
        {{-11, -3, 0}, 5, -11, -3, false},
        {{-7, -6, 0}, 5, -11, -3, false},
        {{-18, 4, 0}, 10, -9, -8, false}, // the ball behind the goal: the point of larger x
        {{0, 0, 0}, 20, 5, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ball " << c.ball << " radius " << c.radius);
        Access::BallCoordinate(*model) = c.ball;
        const Vector3 point = model->GetPosOnBallToMyGoalLineWithRadius(c.radius);
        EXPECT_NEAR(point.x(), c.x, 1e-9);
        if (c.eitherSide)
            EXPECT_NEAR(std::fabs(point.y()), c.y, 1e-9);
        else
            EXPECT_NEAR(point.y(), c.y, 1e-9);
    }
}

TEST_F(WorldModelPositionTest, TurnTowardAPointFromTheCurrentHeading)
{
    Access::MyCoordinate(*model) = Vector3(-3, 2, 0);
    const struct
    {
        double dx, dy;
        float heading;
        float turn;
    } cases[] = {
        {2, 0, 0, 0},     // straight ahead
        {-2, 0, 0, -180}, // straight behind
        {1, 1, 0, 45},      {1, -1, 0, -45}, {-1, 1, 0, 135}, {-1, -1, 0, -135},
        {0, 3, 0, 90},                                                           // same x: 90 whichever side it lies on
        {0, -3, 0, 90},     {0, 0, 0, 90},   {1, 1, 30, 15},  {-1, -1, 90, 135}, // -135 - 90 wraps to +135
        {-1, 1, -90, -135},                                                      // 135 + 90 wraps to -135
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.dx << ", " << c.dy << " heading " << c.heading);
        Access::MyBodyToXAxisAngle(*model) = c.heading;
        EXPECT_NEAR(model->GetTurnToPosAngle(Vector3(-3 + c.dx, 2 + c.dy, 0)), c.turn, 1e-4);
    }
}

TEST_F(WorldModelPositionTest, TurnIsNeverNotANumber)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Access::MyCoordinate(*model) = Vector3(nan, 0, 0);
    EXPECT_EQ(model->GetTurnToPosAngle(Vector3(1, 1, 0)), 0);
    Access::MyCoordinate(*model) = Vector3(inf, 0, 0);
    EXPECT_EQ(model->GetTurnToPosAngle(Vector3(inf, 1, 0)), 90);
    EXPECT_EQ(model->GetTurnToPosAngle(Vector3(1, inf, 0)), 0);
    Access::MyCoordinate(*model) = Vector3(0, 0, 0);
    Access::MyBodyToXAxisAngle(*model) = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(model->GetTurnToPosAngle(Vector3(1, 1, 0)), 0);
    // A tiny x difference gives a slope beyond float range: still a number.
    Access::MyBodyToXAxisAngle(*model) = 0;
    EXPECT_NEAR(model->GetTurnToPosAngle(Vector3(1e-300, 1, 0)), 90, 1e-4);
}

TEST_F(WorldModelPositionTest, FrameSightingsAreConvertedAndLookedUpWithoutAddingEntries)
{
    Feed(Recorded(kThreeAlpha, 1)); // F1L, F1R and the ball
    const auto& local = Access::ObjectLocalCoordinate(*model);
    EXPECT_EQ(local.size(), 3u);
    // The recorded ball is (pol 1.88 0.09 -58.15): by hand, x = 1.88 cos 58.15 cos 0.09 = 0.992070,
    // y = 1.88 cos 58.15 sin 0.09 = 0.001558, z = 1.88 sin -58.15 = -1.596933.
    const Vector3 ball = model->GetObjectLocalCoordinate(VO_BALL);
    ExpectVectorNear(ball, 0.992070, 0.001558, -1.596933, 1e-5);

    const VisionSense seenBall = model->GetObjectPolarCoordinate(VO_BALL);
    EXPECT_FLOAT_EQ(seenBall.distance, 1.88f);
    const VisionSense unseen = model->GetObjectPolarCoordinate(VO_G1L);
    EXPECT_EQ(unseen.distance, 0);
    EXPECT_EQ(unseen.theta, 0);
    EXPECT_FALSE(unseen.valid);
    ExpectVectorNear(model->GetObjectLocalCoordinate(VO_G1L), 0, 0, 0, 0);
    ExpectVectorNear(model->GetObjectCoordinate(VO_BALL), 0, 0, 0, 0);
    EXPECT_EQ(messageParser.visionSenseMap.count(VO_G1L), 0u);
    EXPECT_EQ(local.size(), 3u);
    EXPECT_EQ(Access::FlagGlobalCoordinate(*model).size(), 8u);

    // The converted entries stay when the next report no longer shows them.
    Feed(Recorded(kThreeAlpha, 2));
    Feed(Recorded(kThreeAlpha, 3));
    Feed(Recorded(kThreeAlpha, 4));
    EXPECT_EQ(local.count(VO_F1L), 1u);
    EXPECT_EQ(local.count(VO_G2R), 1u);
}

TEST_F(WorldModelPositionTest, HeightFromTheCornerFlagDistances)
{
    Feed("(time (now 1.0))(GS (team left) (t 0) (pm BeforeKickOff))");
    EXPECT_EQ(model->CalculateZPos(Vector3(0, 0, 0)), 0); // no corner flag sighted

    auto& sightings = Access::LocalizationVisionMap(*model);
    // At (-12, 6, 0): F1L is 5 m away on the ground, so a 13 m sighting puts
    // the point 12 m up; F2L at sqrt(9 + 256) = 16.28 m, sighted at 20 m.
    sightings[VO_F1L] = Sighting(13, 0, 0);
    EXPECT_NEAR(model->CalculateZPos(Vector3(-12, 6, 0)), 12, 1e-6);
    sightings[VO_F2L] = Sighting(20, 0, 0);
    EXPECT_NEAR(model->CalculateZPos(Vector3(-12, 6, 0)), (12 + std::sqrt(400.0 - 265.0)) / 2, 1e-5);

    // A sighting shorter than the ground distance gives no height: the result
    // is the size of the last square that was tried.
    sightings.clear();
    sightings[VO_F1L] = Sighting(3, 0, 0);
    EXPECT_NEAR(model->CalculateZPos(Vector3(-12, 6, 0)), 16, 1e-6);
}
