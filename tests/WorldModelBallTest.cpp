/*
 * Tests how WorldModel places the ball from its own sightings and from teammates' heard reports,
 * keeps the ten-slot velocity ring and the ball distance, and detects shots at the own goal. Each
 * test drives a SteppedWorldModelFixture: Perceive takes in a perceptor message, HearReport queues
 * a teammate report, and the test then calls one update method and reads the result, some fields
 * through WorldModelTestAccess. Own position and the localisation flag are written after the frame
 * is perceived and before UpdateBallCoordinate, so that update reads the values the test chose.
 */
#include <gtest/gtest.h>

#include "WorldModelScenario.h"
#include "WorldModelTestAccess.h"

#include <cmath>

namespace {

// The ball 2 m ahead and 0.4 m below the camera.
const float kBallDistance = std::sqrt(2.0f * 2.0f + 0.4f * 0.4f);
// Elevation of that sighting in degrees, about -11.3, so the horizontal part of kBallDistance is
// exactly 2 m whatever theta is.
const float kBallPhi = std::atan2(-0.4f, 2.0f) * 180.0f / 3.14159265f;

// z must be exactly 0 because every placement checked here lies on the ground plane.
void ExpectPosition(const Vector3& actual, double x, double y, double tolerance = 1e-3)
{
    EXPECT_NEAR(actual.x(), x, tolerance);
    EXPECT_NEAR(actual.y(), y, tolerance);
    EXPECT_EQ(actual.z(), 0);
}

class BallModelTest : public SteppedWorldModelFixture
{
protected:
    // One vision report with the ball at the given polar sighting, seen by an
    // agent that localised itself at (x, y).
    void SeeBallFrom(float time, double x, double y, float headYaw, float theta, bool localised = true)
    {
        // Unum 1 in PlayOn, with the ball at kBallDistance, bearing theta and elevation kBallPhi
        // in camera coordinates.
        Perceive(PerceptorMessage(time, 1, "PlayOn", headYaw, Polar("B", kBallDistance, theta, kBallPhi)));
        Access::MyCoordinate(*model) = Vector3(x, y, 0);
        // When false, the sighting does not place the ball, and the heard reports are used
        // instead.
        Access::CanDoLocalizationDirectly(*model) = localised;
        model->UpdateBallCoordinate();
    }

    void SeeNoBall(float time)
    {
        // Only flag F1L is in view, so the frame holds no ball.
        Perceive(PerceptorMessage(time, 1, "PlayOn", 0, Polar("F1L", 10, 0, 0)));
        model->UpdateBallCoordinate();
    }

    // Zero only when all ten slots hold the zero vector, which is what the restart tests check.
    double RingSpeedSum()
    {
        double sum = 0;
        for (int i = 0; i < 10; ++i)
            sum += Access::BallVelocity(*model)[i].length();
        return sum;
    }
};

struct PlacementCase
{
    const char* name;
    float headYaw;
    float theta;
    double rotationDegrees; // about the vertical axis
    double expectedX;
    double expectedY;
};

TEST_F(BallModelTest, PlacesTheSeenBallFromOwnPositionHeadYawAndRotation)
{
    const double ahead = 2.0; // horizontal distance of the sighting
    // Bearing is rotation plus head yaw plus theta. Head 30 with ball -30 gives 0, so the ball
    // sits 2 m along +x at (-3, 1). Rotation 180 with head 45 gives 225 degrees, so both offsets
    // from (-5, 1) are negative.
    const PlacementCase cases[] = {
        {"straight ahead", 0, 0, 0, -3, 1},
        {"head turned 30, ball at -30: ahead of the torso", 30, -30, 0, -3, 1},
        {"head turned 90, ball at 0: to the left", 90, 0, 0, -5, 3},
        {"body turned 90 by the gyro", 0, 0, 90, -5, 3},
        {"body turned 180, head 45", 45, 0, 180, -5 - ahead * std::cos(M_PI / 4), 1 - ahead * std::sin(M_PI / 4)},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        Access::GlobalRotation(*model) = Eigen::Transform<double, 3, Eigen::Affine>(
            Eigen::AngleAxisd(c.rotationDegrees * M_PI / 180, Eigen::Vector3d::UnitZ()));
        SeeBallFrom(10, -5, 1, c.headYaw, c.theta);
        ExpectPosition(model->GetBallCoordinate(), c.expectedX, c.expectedY);
        // A fresh sighting sets the ball's age to 0.
        EXPECT_EQ(model->GetDT(VO_BALL), 0);
    }
}

TEST_F(BallModelTest, TakesTheReportWhoseBallLiesNearestItsSender)
{
    Perceive(PerceptorMessage(20, 1, "PlayOn", 0));
    HearReport(3, 19.9, Vector3(0, 0, 0), Vector3(0.8, 0, 0));
    HearReport(7, 19.9, Vector3(5, 5, 0), Vector3(5, 5.5, 0.3));
    HearReport(9, 19.9, Vector3(1, 1, 0), Vector3(1, 1.1, 0), /*fallDown=*/true);
    HearReport(10, 19.9, Vector3(2, 2, 0), Vector3(2, 2.1, 0), false, /*canSeeBall=*/false);
    HearReport(11, 18.5, Vector3(3, 3, 0), Vector3(3, 3.1, 0)); // 1.5 s old
    // Only 3 and 7 qualify: 9 has fallen, 10 cannot see the ball, and 11 is 1.5 s old. Unum 7's
    // ball is sqrt(0.25 + 0.09) = 0.58 m from it, against 0.8 m for unum 3, so (5, 5.5) wins.
    model->UpdateBallCoordinateByHeardMsg();
    ExpectPosition(model->GetBallCoordinate(), 5, 5.5);
    EXPECT_EQ(model->GetDT(VO_BALL), 0);
}

TEST_F(BallModelTest, ReportAgeLimitIsOneAndAHalfSeconds)
{
    Perceive(PerceptorMessage(20, 1, "PlayOn", 0));
    HearReport(4, 20 - 1.49, Vector3(0, 0, 0), Vector3(1, 2, 0));
    model->UpdateBallCoordinateByHeardMsg();
    ExpectPosition(model->GetBallCoordinate(), 1, 2);

    // Drops the accepted report so that the second update sees only the older one.
    ClearAudioMemory();
    // Exactly 1.5 s old is rejected, so the ball stays at (1, 2).
    HearReport(4, 20 - 1.5, Vector3(0, 0, 0), Vector3(7, 7, 0));
    model->UpdateBallCoordinateByHeardMsg();
    ExpectPosition(model->GetBallCoordinate(), 1, 2);
}

TEST_F(BallModelTest, OwnReportNeverMovesTheBall)
{
    Perceive(PerceptorMessage(20, 5, "PlayOn", 0));
    HearReport(5, 19.98, Vector3(0, 0, 0), Vector3(4, 4, 0));
    model->UpdateBallCoordinateByHeardMsg();
    ExpectPosition(model->GetBallCoordinate(), 0, 0);
    EXPECT_EQ(model->GetDT(VO_BALL), 20);
}

TEST_F(BallModelTest, BallInViewWithoutLocalisationComesFromReportsWithoutVelocity)
{
    HearReport(2, 10, Vector3(0, 0, 0), Vector3(3, -1, 0));
    SeeBallFrom(10, -5, 1, 0, 0, /*localised=*/false);
    ExpectPosition(model->GetBallCoordinate(), 3, -1);
    SeeBallFrom(10.06, -5, 1, 0, 0, /*localised=*/false);
    // The heard placement at 10 and this sighting 0.06 s later add no velocity.
    EXPECT_EQ(RingSpeedSum(), 0);
}

TEST_F(BallModelTest, VelocityComesFromTwoVisionPlacementsInARow)
{
    SeeBallFrom(10, -5, 1, 0, 0);
    SeeBallFrom(10.06, -4.7, 1, 0, 0);
    const Vector3 velocity = Access::BallVelocity(*model)[0];
    // 0.3 m in 0.06 s gives 5 m/s, written to slot 0.
    EXPECT_NEAR(velocity.x(), 0.3 / 0.06, 1e-3);
    EXPECT_NEAR(velocity.y(), 0, 1e-3);
}

TEST_F(BallModelTest, VelocityHistoryRestartsAfterTheBallWasOutOfSight)
{
    // Without the restart the first sighting would be measured against the
    // starting point (0, 0) and the later one against the old position.
    SeeBallFrom(10, -5, 1, 0, 0);
    EXPECT_EQ(RingSpeedSum(), 0);
    SeeNoBall(10.06);
    SeeBallFrom(10.12, 5, 1, 0, 0);
    EXPECT_EQ(RingSpeedSum(), 0);
    // The previous coordinate is the new placement (5 + 2, 1), not the old (-3, 1), so no speed is
    // measured across the gap.
    ExpectPosition(Access::BallCoordinateBefore(*model), 7, 1);
}

TEST_F(BallModelTest, VelocityHistoryRestartsAfterAHeardPlacement)
{
    SeeBallFrom(10, -5, 1, 0, 0);
    HearReport(2, 10.06, Vector3(0, 0, 0), Vector3(8, 8, 0));
    SeeBallFrom(10.06, -5, 1, 0, 0, /*localised=*/false);
    // The heard (8, 8) came in between, so this vision placement starts the history again rather
    // than measuring a jump.
    SeeBallFrom(10.12, -5, 1, 0, 0);
    EXPECT_EQ(RingSpeedSum(), 0);
}

TEST_F(BallModelTest, DistanceToBallFromVisionElseFromAFreshPosition)
{
    SeeBallFrom(10, -5, 1, 0, 0);
    model->UpdateMyDistanceToBall();
    EXPECT_NEAR(model->GetMyDistanceToBall(), kBallDistance, 1e-5);

    SeeNoBall(10.5);
    Access::MyCoordinate(*model) = Vector3(-3, 4, 0);
    model->UpdateMyDistanceToBall();
    // No ball in view, so the distance runs from my new position to the ball last placed at (-3,
    // 1): 3 m.
    EXPECT_NEAR(model->GetMyDistanceToBall(), 3, 1e-4);

    SeeNoBall(11.5);
    Access::MyCoordinate(*model) = Vector3(-3, 9, 0);
    model->UpdateMyDistanceToBall();
    // From (-3, 9) the ball would be 8 m away, but the result stays 3, so this later position is
    // not used.
    EXPECT_NEAR(model->GetMyDistanceToBall(), 3, 1e-4);
}

struct ShotCase
{
    const char* name;
    double meanVelocityX;
    Vector3 before;
    Vector3 now;
    bool shot;
};

TEST_F(BallModelTest, DetectsAShotAtTheOwnGoal)
{
    const ShotCase cases[] = {
        {"line meets the goal line at y 0.1", -2.5, Vector3(0, 0.1, 0), Vector3(-1, 0.1, 0), true},
        {"line meets the goal line at y 3.0", -2.5, Vector3(0, 0, 0), Vector3(-1, 0.2, 0), false},
        {"too slow", 1.9, Vector3(0, 0.1, 0), Vector3(-1, 0.1, 0), false},
        {"fast but no movement along x", -2.5, Vector3(-1, 0, 0), Vector3(-1, 0.5, 0), false},
        {"fast but not moved at all", -2.5, Vector3(-1, 0, 0), Vector3(-1, 0, 0), false},
    };
    // The ball is in view in this frame. In the frame at 10.06 it is not, and DetectShoot then
    // answers false.
    Perceive(PerceptorMessage(10, 1, "PlayOn", 0, Polar("B", 3, 0, -10)));
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every ring slot holds the same x velocity, so the mean along x is meanVelocityX.
        for (int i = 0; i < 10; ++i)
            Access::BallVelocity(*model)[i] = Vector3(c.meanVelocityX, 0, 0);
        Access::BallCoordinateBefore(*model) = c.before;
        Access::BallCoordinate(*model) = c.now;
        EXPECT_EQ(model->DetectShoot(), c.shot);
    }

    Perceive(PerceptorMessage(10.06, 1, "PlayOn", 0, Polar("F1L", 10, 0, 0)));
    EXPECT_FALSE(model->DetectShoot());
}

} // namespace
