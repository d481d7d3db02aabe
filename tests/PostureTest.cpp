/*
 * Drives the world model's posture estimation through perceptor text fed cycle by cycle, each
 * cycle moving server time on by 0.02 s. It covers the 30-cycle ring averages of gyroscope and
 * foot pressure, the accelerometer fall detector with its 200-sample ring, the pitch, roll and
 * foot-pressure judgements of falling and of lying fallen with their direction (1 or 2, 0 for
 * none), and recorded matches. Most cases build a fresh WorldModel, so no ring, detection or
 * remembered direction leaks from one case into the next.
 */
#include "PoseFixture.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

class PostureTest : public PoseFixture
{
protected:
    // Both feet for n cycles: vertical forces and centres of pressure.
    void FeedFeet(int n, double leftForce, double leftCentre, double rightForce, double rightCentre,
                  const std::string& more = "")
    {
        // Each foot gets its centre of pressure along y and its vertical force, so one call sets
        // the whole foot state for n cycles.
        FeedCycles(n, FrpText("lf", leftCentre, leftForce) + FrpText("rf", rightCentre, rightForce) + more);
    }

    // An upright cycle, then a blow the accelerometer only shows when the
    // robot hits the ground.
    void Spike()
    {
        FeedCycles(1, AccText(0, 0, 9.8));
        // A y reading of 61 lies beyond the 60 that the accelerometer cases leave undetected, so
        // this cycle raises a detection.
        FeedCycles(1, AccText(0, 61, 9.8));
    }
};

// --- Averages -----------------------------------------------------------------

TEST_F(PostureTest, GyroscopeAverageFillsOverThirtyCycles)
{
    FeedCycles(1, GyrText(30, 0, 0));
    // The ring divides by 30 even when only partly filled: one reading of 30 gives 30 / 30 = 1.
    ExpectVectorNear(model->getAverageOfLastCyclesGYR(), 1, 0, 0, 1e-12);
    FeedCycles(29, GyrText(30, 0, 0));
    ExpectVectorNear(model->getAverageOfLastCyclesGYR(), 30, 0, 0, 1e-12);
    // After 75 readings the ring has wrapped, and the average stays 30.
    FeedCycles(45, GyrText(30, 0, 0));
    ExpectVectorNear(model->getAverageOfLastCyclesGYR(), 30, 0, 0, 1e-12);
}

TEST_F(PostureTest, GyroscopeAverageFallsAsZeroReadingsReplaceTheOldOnes)
{
    FeedCycles(30, GyrText(60, 0, 0));
    for (int cycle = 1; cycle <= 30; ++cycle) {
        FeedCycles(1, GyrText(0, 0, 0));
        // Each zero replaces a 60, so the sum drops by 60 and the average by 2: after cycle k it
        // is (30 - k) * 60 / 30 = 60 - 2k.
        EXPECT_NEAR(model->getAverageOfLastCyclesGYR().x(), 60 - 2 * cycle, 1e-12) << "cycle " << cycle;
    }
    ExpectVectorNear(model->getAverageOfLastCyclesGYR(), 0, 0, 0, 0);
}

TEST_F(PostureTest, FootAveragesPauseForOneCycleAfterABeam)
{
    FeedFeet(30, 20, 0.01, 22, -0.02);
    ExpectVectorNear(model->getAverageOfLastCyclesFRP_Lf(), 0, 0, 20, 1e-5);
    ExpectVectorNear(model->getAverageOfLastCyclesFRP_Rf(), 0, 0, 22, 1e-5);
    ExpectVectorNear(model->getAverageOfLastCyclesFRP_Lc(), 0, 0.01, -0.01, 1e-7);
    ExpectVectorNear(model->getAverageOfLastCyclesFRP_Rc(), 0, -0.02, -0.01, 1e-7);

    model->SetBeamAction(true);
    // The cycle after a beam leaves the foot rings untouched and clears the beaming flag, so the
    // zero forces of this cycle do not enter them.
    FeedFeet(1, 0, 0.05, 0, 0.05, GyrText(30, 0, 0));
    EXPECT_FALSE(model->IsBeaming());
    ExpectVectorNear(model->getAverageOfLastCyclesFRP_Lf(), 0, 0, 20, 1e-5);
    ExpectVectorNear(model->getAverageOfLastCyclesFRP_Rc(), 0, -0.02, -0.01, 1e-7);
    // The gyroscope ring goes on.
    ExpectVectorNear(model->getAverageOfLastCyclesGYR(), 1, 0, 0, 1e-12);

    FeedFeet(1, 0, 0.05, 0, 0.05);
    // Recording resumes with the next cycle: one zero replaces a 20, giving 20 * 29 / 30.
    EXPECT_NEAR(model->getAverageOfLastCyclesFRP_Lf().z(), 20 * 29 / 30.0, 1e-5);
}

TEST_F(PostureTest, EveryWorldModelKeepsItsOwnRings)
{
    // Two models fed in turn: with one write counter between them each would
    // fill only every other slot of its rings.
    auto other = std::make_unique<WorldModel>();
    for (int cycle = 0; cycle < 30; ++cycle) {
        FeedFeet(1, 20, 0, 20, 0, GyrText(30, 0, 0));
        // The other model updates after each fed cycle, so the updates of the two models
        // interleave.
        other->UpdateWorldModel();
    }
    for (const WorldModel* each : {model.get(), other.get()}) {
        ExpectVectorNear(each->getAverageOfLastCyclesGYR(), 30, 0, 0, 1e-12);
        ExpectVectorNear(each->getAverageOfLastCyclesFRP_Lf(), 0, 0, 20, 1e-5);
    }
}

TEST_F(PostureTest, PitchEstimatesOfAFall)
{
    const struct
    {
        float pitch;
        int directionBefore;
        int direction;
        bool fallen;
    } cases[] = {
        {49.9f, 0, 0, false},  {50, 0, 2, false}, {-50, 0, 1, false},
        {-49.9f, 2, 2, false}, {75, 1, 2, true},  {-74.9f, 2, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        model = std::make_unique<WorldModel>();
        Access::MyBodyToGroundAngle(*model) = c.pitch;
        if (c.directionBefore != 0) {
            // A first estimate at plus or minus 60 sets the direction that the second estimate
            // must keep or replace.
            Access::MyBodyToGroundAngle(*model) = c.directionBefore == 1 ? -60 : 60;
            model->EstimateFallDirection();
            Access::MyBodyToGroundAngle(*model) = c.pitch;
        }
        model->EstimateFallDirection();
        model->EstimateWhetherFallDown();
        EXPECT_EQ(model->GetMyFallDirection(), c.direction);
        EXPECT_EQ(Access::EstimatedFallDown(*model), c.fallen);
    }
}

// --- Accelerometer fall detector ------------------------------------------------

TEST_F(PostureTest, AccelerationSpikesDetectAFall)
{
    const struct
    {
        double x;
        double y;
        bool detected;
    } readings[] = {
        {0, 60, false}, {0, 60.5, true},  {0, -60.5, true}, {50, 0, false},   {-50.5, 0, true},
        {45, 36, true}, {-45, -36, true}, {40, 40, false},  {40.1, 40, true}, {0, 0, false},
    };
    for (const auto& reading : readings) {
        SCOPED_TRACE(testing::Message() << reading.x << " " << reading.y);
        model = std::make_unique<WorldModel>();
        FeedCycles(1, AccText(reading.x, reading.y, 9.8));
        EXPECT_EQ(Access::FallDownDetectedByACC(*model), reading.detected);
        if (reading.detected) {
            // A detection is stamped with the current server time, which the two-second falling
            // window counts from.
            EXPECT_FLOAT_EQ(model->GetCurrentServerTime(), static_cast<float>(now));
        }
    }
}

TEST_F(PostureTest, LyingOnTheFaceNeedsMostSamplesDownAndOneHardBlow)
{
    const struct
    {
        const char* name;
        int down;    // samples at y = -5 among the last 200
        double blow; // one more sample
        bool detected;
    } cases[] = {
        {"152 down, none hard", 151, -5, false},
        {"150 down and one hard", 149, -30.5, false},
        {"151 down with one hard", 150, -30.5, true},
        {"a blow of exactly -30 is not hard", 150, -30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model = std::make_unique<WorldModel>();
        // Upright samples fill the rest of the window first, so the last 200 samples hold exactly
        // the blow and the down samples.
        FeedCycles(200 - c.down - 1, AccText(0, 0, 9.8));
        FeedCycles(1, AccText(0, c.blow, 9.8));
        FeedCycles(c.down, AccText(0, -5, 9.8));
        EXPECT_EQ(Access::FallDownDetectedByACC(*model), c.detected);
    }
}

TEST_F(PostureTest, RingStartsAfreshWhileADetectionStands)
{
    Spike();
    for (int cycle = 0; cycle < 3; ++cycle) {
        FeedCycles(1, AccText(0, -5, 9.8));
        // While a detection stands, each new sample restarts the ring, so it holds only that
        // sample.
        EXPECT_EQ(Access::AccRingCount(*model), 1);
    }
    model->ClearFallDownState();
    EXPECT_FALSE(Access::FallDownDetectedByACC(*model));
    FeedCycles(2, AccText(0, -5, 9.8));
    EXPECT_EQ(Access::AccRingCount(*model), 3) << "the last sample of the detection, then two more";
}

// --- Falling and fallen tests ----------------------------------------------------

TEST_F(PostureTest, DetectionCountsAsFallingForTwoSeconds)
{
    // Loaded feet first, so only the accelerometer can report falling here.
    FeedFeet(30, 20, 0, 20, 0);
    Feed(TimeText(10.0) + AccText(0, 61, 9.8));
    // Stamped at 10.0, the detection still counts as falling at 11.99 but no longer at 12.0, and
    // the direction then returns to 0.
    Feed(TimeText(11.99) + AccText(0, 0, 9.8));
    EXPECT_TRUE(model->IsFallingDown_test());
    Feed(TimeText(12.0) + AccText(0, 0, 9.8));
    EXPECT_FALSE(model->IsFallingDown_test());
    EXPECT_EQ(model->GetMyFallDirection(), 0);
}

TEST_F(PostureTest, UnloadedFeetWithPressureAtOneEndAreFalling)
{
    const struct
    {
        double leftForce, rightForce, leftCentre, rightCentre;
        bool falling;
        int direction;
    } cases[] = {
        {8, 9, 0.075, 0.09, true, 1}, {8, 9, 0.075, 0.07, false, 0}, {8, 9, -0.075, -0.08, true, 2},
        {9, 9, 0.09, 0.09, false, 0}, {0, 0, 0, 0, false, 0},        {8, 9, 0.08, -0.075, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leftForce << "+" << c.rightForce << " at " << c.leftCentre << ", "
                                        << c.rightCentre);
        model = std::make_unique<WorldModel>();
        // An upright accelerometer keeps the spike detector out, so only the feet can report
        // falling.
        FeedFeet(30, c.leftForce, c.leftCentre, c.rightForce, c.rightCentre, AccText(0, 0, 9.8));
        EXPECT_EQ(model->IsFallingDown_test(), c.falling);
        EXPECT_EQ(model->GetMyFallDirection(), c.direction);
    }
}

TEST_F(PostureTest, UprightTorsoLeavesTheDirectionToTheFeet)
{
    const struct
    {
        double leftCentre, rightCentre;
        int direction;
    } cases[] = {
        {-0.01, 0.0, 1}, {-0.01, -0.01, 2}, {0.08, -0.2, 1}, {0.07, -0.075, 2}, {0.02, -0.07, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leftCentre << ", " << c.rightCentre);
        model = std::make_unique<WorldModel>();
        // The spike makes the model report falling; the feet then decide the direction while the
        // torso stays upright.
        Spike();
        FeedFeet(30, 20, c.leftCentre, 20, c.rightCentre, AccText(0, 0, 9.8));
        ASSERT_TRUE(model->IsFallingDown_test());
        EXPECT_EQ(model->GetMyFallDirection(), c.direction);
    }
}

TEST_F(PostureTest, ClearLeanOfTheTorsoDecidesTheDirection)
{
    // Tipping forward over its heels, the pressure still at the heels: forward.
    // The torso frame of the server has y pointing forward.
    const struct
    {
        double leanDegrees; // negative: forward, the torso's y axis tipping down
        double centre;
        int direction;
    } cases[] = {{-45, -0.08, 1}, {45, 0.09, 2}, {-20, 0.09, 1}, {-20, -0.01, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leanDegrees);
        model = std::make_unique<WorldModel>();
        const double radians = c.leanDegrees * std::acos(-1.0) / 180;
        Spike();
        // Gravity is split between the torso's y and z by the lean: -45 degrees gives about -6.94
        // on y and 6.94 on z.
        FeedFeet(60, 20, c.centre, 20, c.centre, AccText(0, 9.81 * std::sin(radians), 9.81 * std::cos(radians)));
        ASSERT_TRUE(model->IsFallingDown_test());
        EXPECT_EQ(model->GetMyFallDirection(), c.direction);
    }
}

TEST_F(PostureTest, BodyIsAtRestBelowThirtyDegreesPerSecond)
{
    FeedCycles(30, GyrText(30, 0, 0));
    EXPECT_FALSE(model->IsFallDown_test());
    FeedCycles(30, GyrText(29.9, 0, 0));
    EXPECT_TRUE(model->IsFallDown_test());
    // The vector's length counts, not each axis: 18 and 24 give 30, which is not below 30.
    FeedCycles(30, GyrText(0, 18, 24));
    EXPECT_FALSE(model->IsFallDown_test()) << "length 30";
}

TEST_F(PostureTest, BodyAnglesBeyondTheLimitsMeanFallen)
{
    const struct
    {
        float roll, pitch;
        bool fallen;
        int direction;
    } cases[] = {{71, 0, true, 2}, {-71, 0, true, 1}, {0, -61, true, 1}, {70, 60, false, 0}, {-90, 0, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.roll << " " << c.pitch);
        model = std::make_unique<WorldModel>();
        Access::MyBodyRollAngle(*model) = c.roll;
        Access::MyBodyToGroundAngle(*model) = c.pitch;
        EXPECT_EQ(model->IsFallDown(), c.fallen);
        EXPECT_EQ(model->GetMyFallDirection(), c.direction);
    }
    // The last model, rolled -90 with pitch 0, still reports an angle to ground of 0.
    EXPECT_FLOAT_EQ(model->GetMyAngleToGround(), 0) << "roll -90";
}

TEST_F(PostureTest, FallFlagsOfTheBehaviour)
{
    EXPECT_FALSE(model->IHaveFallDown());
    model->EnableFallDown(true);
    EXPECT_TRUE(model->IHaveFallDown());
    model->EnableFallDown(false);
    EXPECT_FALSE(model->IHaveFallDown());
    // The vanguard flags start false and are not touched by EnableFallDown.
    EXPECT_FALSE(model->IsVanguardFallDown());
    EXPECT_FALSE(model->IsVanguardLostBall());
}

// --- Vector helpers and the diagnostic line ------------------------------------

TEST_F(PostureTest, FieldNormalWithoutFlagsStaysZero)
{
    FeedCycles(1, "(See)");
    model->UpdateMyFieldNormal();
    // With no flags seen the normal stays exactly zero.
    ExpectVectorNear(Access::MyFieldNormal(*model), 0, 0, 0, 0);

    const Viewpoint eye{-5, 2, 0.54, 150};
    FeedCycles(1,
               SideText("left") + "(See " + eye.Object("F1L", -15, 10, 0) + eye.Object("F2L", -15, -10, 0)
                   + eye.Object("F1R", 15, 10, 0) + ")");
    model->UpdateMyFieldNormal();
    EXPECT_NEAR(Access::MyFieldNormal(*model).length(), 1, 1e-9);
    EXPECT_GT(std::fabs(Access::MyFieldNormal(*model).z()), 0.99) << "the field seen from an upright camera";
}

TEST_F(PostureTest, FieldCoordinatesOfAPoint)
{
    ExpectVectorNear(model->ToFieldCoords(Vector3(1, 2, 3), Vector3(0, 0, 2)), 1, 2, 3, 1e-12);
    const Vector3 noPlane = model->ToFieldCoords(Vector3(1, 2, 3), Vector3(0, 0, 0));
    // A non-unit normal along z returns the point as it is; a zero normal drops the height to 0.
    ExpectVectorNear(noPlane, 1, 2, 0, 0);

    Vector3 sighting(2, 90, 0);
    ExpectVectorNear(model->PolarToCartesian(sighting), 0, 2, 0, 1e-5);
    // The sighting (2, 90 degrees, 0) lies 2 along y.
    EXPECT_NEAR(sighting.y(), 1.570796, 1e-6) << "the argument's angles are turned into radians";
}

TEST_F(PostureTest, DiagnosticLogsTheAccelerometer)
{
    FeedCycles(1, AccText(0.5, -1.25, 9.75));
    model->PrintAverageFRPAndGYR();
    std::ifstream log("agentLog.log");
    std::stringstream text;
    text << log.rdbuf();
    // The accelerometer is written with six decimals after a space and ends the line.
    EXPECT_NE(text.str().find(" 0.500000 -1.250000 9.750000\n"), std::string::npos);
}

// --- Recorded matches -------------------------------------------------------

// The behaviour polls the falling test every cycle until it reports a fall,
// then the at-rest test, and reads the direction when it stands up.
struct FallJudgement
{
    // Message numbers count from 1, so 0 means "not yet reported".
    int fallingAt = 0;
    int restingAt = 0;
    int direction = 0;
};

TEST_F(PostureTest, RecordedFallsAreDetectedWithTheirDirection)
{
    // The truth, from the server's camera position: three-alpha1 and
    // placed-alpha1 stand all along; fallen-alpha1 tips forward from message
    // 125 and lies face down (its head 0.4 m further forward); the two live
    // falls tip from message 100 and lie from 133, the head 0.5 m forward and
    // face down, or 0.55 m back and face up.
    const struct
    {
        const char* file;
        int fallsFrom;
        int liesFrom;
        int direction;
    } recordings[] = {
        {kThreeAlpha, 0, 0, 0},
        {"placed-alpha1.txt", 0, 0, 0},
        {kFallenAlpha, 125, 160, 1},
        {"fall-forward-alpha1.txt", 100, 133, 1},
        {"fall-backward-alpha1.txt", 100, 133, 2},
    };
    for (const auto& recording : recordings) {
        SCOPED_TRACE(recording.file);
        model = std::make_unique<WorldModel>();
        FallJudgement judged;
        int number = 0;
        for (const std::string& message : ReadDataLines(recording.file)) {
            ++number;
            Feed(message);
            // The direction is read at the first message that reports falling.
            if (judged.fallingAt == 0 && model->IsFallingDown_test()) {
                judged.fallingAt = number;
                judged.direction = model->GetMyFallDirection();
            } else if (judged.fallingAt != 0 && judged.restingAt == 0 && model->IsFallDown_test())
                judged.restingAt = number;
        }
        // Recordings of a standing robot must never report falling.
        if (recording.fallsFrom == 0) {
            EXPECT_EQ(judged.fallingAt, 0) << "false fall";
            continue;
        }
        EXPECT_GE(judged.fallingAt, recording.fallsFrom);
        EXPECT_LE(judged.fallingAt, recording.liesFrom);
        EXPECT_EQ(judged.direction, recording.direction);
        EXPECT_GT(judged.restingAt, judged.fallingAt);
        // Lying still may be reported up to 30 messages after the robot truly lies.
        EXPECT_LE(judged.restingAt, recording.liesFrom + 30);
    }
}

} // namespace
