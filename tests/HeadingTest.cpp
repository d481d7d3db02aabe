#include "PoseFixture.h"

#include "AngleMath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <regex>
#include <vector>

namespace {

const double kPi = std::acos(-1.0);

// The rotation's angles carry the agent's pi of 3.141592: 90 degrees of turn
// come out 0.00002 degrees short.
const double kAngleTolerance = 1e-3;

bool IsFinite(const Vector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

class HeadingTest : public PoseFixture
{
protected:
    void Beam() { agent.NoteSentMessage("(beam -3 0 0)"); }

    // Readings of a body tilted by degrees toward the torso axis (x or y),
    // with the given sign: what the accelerometer shows at rest.
    static std::string TiltedReading(char axis, double degrees)
    {
        const double lean = 9.81 * std::sin(degrees * kPi / 180);
        const double up = 9.81 * std::cos(degrees * kPi / 180);
        return axis == 'x' ? AccText(lean, 0, up) : AccText(0, lean, up);
    }
};

TEST_F(HeadingTest, RotationWaitsUntilTheAgentIsBeamed)
{
    model->SetBeamSignal(true);
    FeedCycles(50, GyrText(0, 0, 90));
    EXPECT_EQ(model->GetMyAngleToXAxis(), 0);
    EXPECT_TRUE(model->GetBeamSignal()) << "kept for the first update after the beam";

    Beam();
    FeedCycles(1, GyrText(0, 0, 90));
    EXPECT_FALSE(model->GetBeamSignal());
    EXPECT_NEAR(model->GetMyAngleToXAxis(), 1.8, kAngleTolerance);
}

TEST_F(HeadingTest, BeamSignalRestartsFromFacingTheOpponentGoal)
{
    Beam();
    FeedCycles(25, GyrText(0, 0, 90));
    EXPECT_NEAR(model->GetMyAngleToXAxis(), 45, kAngleTolerance);
    model->SetBeamSignal(true);
    FeedCycles(1, GyrText(0, 0, -90));
    EXPECT_NEAR(model->GetMyAngleToXAxis(), -1.8, kAngleTolerance);
    EXPECT_FALSE(model->GetBeamSignal());
}

TEST_F(HeadingTest, ConstantTurnRatesIntegrateIntoYawPitchAndRoll)
{
    const struct
    {
        const char* name;
        double x, y, z; // degrees per second
        int cycles;
        double yaw, pitch, roll;
    } cases[] = {
        {"turning left", 0, 0, 90, 50, 90, 0, 0},
        {"turning right", 0, 0, -90, 50, -90, 0, 0},
        {"rolling about the torso's x axis", 90, 0, 0, 50, 0, 0, 90},
        {"rolling the other way", -45, 0, 0, 50, 0, 0, -45},
        // Pitch is read as the arcsine of R(2, 0), which is minus the sine of
        // a turn about y.
        {"turning about the torso's y axis", 0, 90, 0, 25, 0, -45, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model = std::make_unique<WorldModel>();
        Beam();
        FeedCycles(c.cycles, GyrText(c.x, c.y, c.z));
        EXPECT_NEAR(model->GetMyAngleToXAxis(), c.yaw, kAngleTolerance);
        EXPECT_NEAR(model->GetMyBodyPitchAngle(), c.pitch, kAngleTolerance);
        EXPECT_NEAR(model->GetMyBodyRollAngle(), c.roll, kAngleTolerance);
    }
    EXPECT_NEAR(model->GetMyBodyPrePitchAngle(), -43.2, kAngleTolerance) << "one cycle earlier";
}

TEST_F(HeadingTest, FirstAccelerometerReadingSeedsTheGravityDirection)
{
    FeedCycles(1, AccText(0, 0, 9.8));
    ExpectVectorNear(model->GetRacc(), 0, 0, 1, 1e-9);
    EXPECT_FLOAT_EQ(model->GetMyTorsoToXAxisInclinedAngle(), 90);
    EXPECT_FLOAT_EQ(model->GetMyTorsoToYAxisInclinedAngle(), 90);
    EXPECT_FLOAT_EQ(model->GetMyTorsoToXAxisProjectedAngle(), 0);
    EXPECT_FLOAT_EQ(model->GetMyTorsoToYAxisProjectedAngle(), 0);
}

TEST_F(HeadingTest, ReadingWithoutAccelerationLeavesTheEstimateAlone)
{
    // The server's first message of a match carries an all-zero reading.
    Feed(Recorded(kThreeAlpha, 1));
    ExpectVectorNear(model->GetRacc(), 0, 0, 0, 0);
    EXPECT_EQ(model->GetMyTorsoToXAxisInclinedAngle(), 0);
    FeedCycles(1, AccText(0, 0, 9.8));
    ExpectVectorNear(model->GetRacc(), 0, 0, 1, 1e-9);

    // Later, a moment of free fall (zero reading) keeps the last estimate.
    FeedCycles(1, TiltedReading('y', 20));
    const Vector3 before = model->GetRacc();
    FeedCycles(1, AccText(0, 0, 0));
    ExpectVectorNear(model->GetRacc(), before.x(), before.y(), before.z(), 0);
    // The cycle still passes: the previous angles are now those of this cycle.
    EXPECT_EQ(model->GetMyTorsoToYAxisPreProjectedAngle(), model->GetMyTorsoToYAxisProjectedAngle());
    EXPECT_EQ(model->GetMyTorsoToXAxisPreInclinedAngle(), model->GetMyTorsoToXAxisInclinedAngle());
}

TEST_F(HeadingTest, LeansKeepTheirSign)
{
    // The torso frame of the server: x to the right, y forward, z up.
    const struct
    {
        char axis;
        double degrees;
    } leans[] = {{'x', 40}, {'x', -40}, {'y', 40}, {'y', -40}, {'y', -100}, {'x', 120}};
    for (const auto& lean : leans) {
        SCOPED_TRACE(testing::Message() << lean.axis << " " << lean.degrees);
        model = std::make_unique<WorldModel>();
        FeedCycles(1, AccText(0, 0, 9.81));
        FeedCycles(200, TiltedReading(lean.axis, lean.degrees));
        const double s = std::sin(lean.degrees * kPi / 180);
        const double c = std::cos(lean.degrees * kPi / 180);
        const Vector3 racc = model->GetRacc();
        ExpectVectorNear(racc, lean.axis == 'x' ? s : 0, lean.axis == 'y' ? s : 0, c, 0.01);
        const float projected
            = lean.axis == 'x' ? model->GetMyTorsoToXAxisProjectedAngle() : model->GetMyTorsoToYAxisProjectedAngle();
        EXPECT_NEAR(projected, lean.degrees, 1);
    }
}

TEST_F(HeadingTest, GyroscopeTurnsTheEstimateBetweenReadings)
{
    // One cycle at 50 degrees per second turns the gravity direction by one
    // degree; the accelerometer, still reading upright, holds 1 part in 13.5.
    Vector3 turned(12.5 * std::sin(kPi / 180), 0, 1 + 12.5 * std::cos(kPi / 180));
    turned.normalizeCalculation();
    const double lean = turned.x();
    const struct
    {
        double gyroX;
        double gyroY;
        double rightward; // expected racc.x
        double forward;   // expected racc.y
    } cases[] = {{50, 0, 0, lean}, {-50, 0, 0, -lean}, {0, 50, lean, 0}, {0, -50, -lean, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gyroX << " " << c.gyroY);
        model = std::make_unique<WorldModel>();
        FeedCycles(1, AccText(0, 0, 9.81) + GyrText(c.gyroX, c.gyroY, 0));
        FeedCycles(1, AccText(0, 0, 9.81) + GyrText(c.gyroX, c.gyroY, 0));
        ExpectVectorNear(model->GetRacc(), c.rightward, c.forward, turned.z(), 1e-6);
    }
}

TEST_F(HeadingTest, OverflowingReadingsLeaveEveryEstimateFinite)
{
    // 1e300 does not fit a float: the parser stores infinity.
    Beam();
    FeedCycles(3, AccText(0, 1, 9.8) + GyrText(10, 0, 20));
    FeedCycles(3, AccText(1e300, -1e300, 1e300) + GyrText(1e300, -1e300, 1e300));
    EXPECT_TRUE(IsFinite(model->GetRacc()));
    EXPECT_NEAR(model->GetRacc().length(), 1, 1e-9);
    EXPECT_TRUE(std::isfinite(model->GetMyAngleToXAxis()));
    EXPECT_TRUE(std::isfinite(model->GetMyBodyPitchAngle()));
    EXPECT_TRUE(std::isfinite(model->GetMyBodyRollAngle()));
    EXPECT_TRUE(model->GetGlobalRotation().matrix().allFinite());
}

TEST_F(HeadingTest, AngleToBallMeanCountsUnwrittenSlotsAsZero)
{
    const std::string ballAt30 = HeadYawText(0) + "(See (B (pol 2 30 0)))";
    FeedCycles(1, ballAt30);
    EXPECT_FLOAT_EQ(model->GetMyAngleToBallMean(), 1.0f);
    FeedCycles(29, ballAt30);
    EXPECT_FLOAT_EQ(model->GetMyAngleToBallMean(), 30.0f);
    FeedCycles(15, HeadYawText(0) + "(See (B (pol 2 -30 0)))");
    EXPECT_NEAR(model->GetMyAngleToBallMean(), 0.0f, 1e-5);
}

// --- Recorded matches -------------------------------------------------------

double TrueTorsoYaw(const std::string& message, double headYaw, bool& found)
{
    static const std::regex kMyOrien(R"(\(myorien (\S+)\))");
    std::smatch match;
    found = std::regex_search(message, match, kMyOrien);
    return found ? std::stod(match[1]) - headYaw : 0;
}

TEST_F(HeadingTest, RecordedHeadScanKeepsTheTorsoHeadingOnTheTruth)
{
    // three-alpha1 turns only its head for 14 s. The truth is the head's yaw
    // minus the head joint: the beam left the torso 7.6 degrees off the x axis
    // (the server's beam noise, which no inertial sensor shows), and it then
    // drifts by less than 0.3 degrees. The landmarks of the first vision
    // cycles bring the heading onto the truth, and the gyroscope keeps it
    // there however far the head turns.
    Beam();
    model->SetBeamSignal(true);
    double firstTrueYaw = 0;
    bool haveFirst = false;
    int number = 0;
    for (const std::string& message : ReadDataLines(kThreeAlpha)) {
        Feed(message);
        bool found = false;
        const double trueYaw = TrueTorsoYaw(message, model->GetCurrentJointAngle(JID_HEAD_1), found);
        if (++number < 20 || !found)
            continue; // the robot lands and is placed in the first messages
        if (!haveFirst) {
            firstTrueYaw = trueYaw;
            haveFirst = true;
        }
        EXPECT_NEAR(trueYaw - firstTrueYaw, 0, 0.3) << "message " << number;
        EXPECT_NEAR(model->GetMyAngleToXAxis(), trueYaw, 0.5) << "message " << number;
    }
    ASSERT_TRUE(haveFirst);
    EXPECT_NEAR(firstTrueYaw, 7.6, 0.1);
}

struct WrongYawCase
{
    const char* recording;
    const char* team;
    double believedYaw; // what the gyro rotation holds right after the reset
    bool corrected;     // whether the error is small enough to be beam noise
};

TEST_F(HeadingTest, VisionCorrectsTheYawOnceAfterAReset)
{
    // The rotation is reset once the robot stands placed (three-alpha1: truly
    // at 7.6 degrees; placed-beta1: truly at 0 in its own team's frame), then
    // set to a wrong yaw as a beam with a bigger turn would leave it. Errors
    // within 20 degrees are taken out after five vision cycles (15 messages);
    // a bigger one is taken for a misreading and kept.
    const WrongYawCase cases[] = {
        {kThreeAlpha, "Alpha", 0, true},         {kThreeAlpha, "Alpha", -10, true},
        {kThreeAlpha, "Alpha", 25, true},        {kThreeAlpha, "Alpha", -15, false},
        {"placed-beta1.txt", "Beta", -12, true}, {"placed-beta1.txt", "Beta", 19, true},
        {"placed-beta1.txt", "Beta", 21, false},
    };
    const int kResetAt = 20;
    const int kSettled = kResetAt + 18;
    const int kLast = 100; // placed-beta1 keeps the robot still until message 121
    for (const WrongYawCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.recording << " believing " << c.believedYaw);
        model = std::make_unique<WorldModel>();
        agent.SetTeamName(c.team);
        Beam();
        int number = 0;
        for (const std::string& message : ReadDataLines(c.recording)) {
            if (++number > kLast)
                break;
            if (number == kResetAt)
                model->SetBeamSignal(true);
            Feed(message);
            if (number == kResetAt)
                Access::GlobalRotation(*model) = Eigen::Transform<double, 3, Eigen::Affine>(
                    Eigen::AngleAxisd(c.believedYaw * kPi / 180, Eigen::Vector3d::UnitZ()));
            bool found = false;
            const double trueYaw = TrueTorsoYaw(message, model->GetCurrentJointAngle(JID_HEAD_1), found);
            if (number < kSettled || !found)
                continue;
            const double expected = c.corrected ? trueYaw : c.believedYaw;
            EXPECT_NEAR(model->GetMyAngleToXAxis(), expected, 0.6) << "message " << number;
        }
    }
}

TEST_F(HeadingTest, BallIsPlacedWithTheCorrectedHeadingInTheSameCycle)
{
    // three-alpha1 with the rotation set 10 degrees off after the reset: the
    // ball, 0.5 m ahead at the kick-off spot, lies 0.3 m off the truth until
    // vision takes the error out. In the cycle of the correction it is placed
    // with the corrected heading already, not one cycle later.
    static const std::regex kBallPos(R"(\(ballpos (\S+) (\S+) \S+\))");
    model = std::make_unique<WorldModel>();
    Beam();
    int number = 0;
    int correctedAt = 0;
    for (const std::string& message : ReadDataLines(kThreeAlpha)) {
        if (++number == 20)
            model->SetBeamSignal(true);
        const float before = model->GetMyAngleToXAxis();
        Feed(message);
        if (number == 20)
            Access::GlobalRotation(*model) = Eigen::Transform<double, 3, Eigen::Affine>(
                Eigen::AngleAxisd(-10 * kPi / 180, Eigen::Vector3d::UnitZ()));
        if (number <= 21 || std::fabs(model->GetMyAngleToXAxis() - before) < 5)
            continue;
        correctedAt = number;
        std::smatch ball;
        ASSERT_TRUE(std::regex_search(message, ball, kBallPos)) << "a vision message";
        ASSERT_TRUE(model->CanSeeTheBall());
        const Vector3 placed = model->GetBallCoordinate();
        EXPECT_NEAR(placed.x(), std::stod(ball[1]), 0.1);
        EXPECT_NEAR(placed.y(), std::stod(ball[2]), 0.1);
        break;
    }
    EXPECT_GT(correctedAt, 20);
}

TEST_F(HeadingTest, CorrectionOutlivesTheSetPlaysResetEveryCycle)
{
    // The set plays ask for a reset every cycle while the robot stands. Once
    // vision has fixed the heading, every later reset keeps it: it must not
    // fall back to straight ahead in between. Each reset takes the median of
    // the latest readings again, so the head's widest turns, where the
    // landmarks read worst, move it by up to 0.7 degrees.
    Beam();
    int number = 0;
    for (const std::string& message : ReadDataLines(kThreeAlpha)) {
        if (++number > 300)
            break;
        model->SetBeamSignal(true);
        Feed(message);
        if (number >= 40) {
            EXPECT_NEAR(model->GetMyAngleToXAxis(), 7.6, 1.0) << "message " << number;
        }
    }
}

TEST_F(HeadingTest, GoalieBesideItsPostTakesNoHeadingFromTheFarPostAlone)
{
    // The goalie of the left team, its torso truly turned 8 degrees from the
    // field's x axis, sees both posts of its own goal; the rotation was just
    // reset to straight ahead. The place is solved from the two posts. Beside
    // a post, that post's bearing says little about the heading, and the far
    // post alone has no other landmark to agree with: vision reads no heading
    // at all (read alone, the far post put the heading 2.3 degrees short of
    // the truth). A step out, both posts give one.
    const struct
    {
        const char* name;
        double x;
        double y;
        bool corrected;
    } cases[] = {
        {"a step in front of the goal: both posts beyond a metre", -13.6, 0.2, true},
        {"beside its post: the near post 0.5 m away", -14.6, 0.8, false},
    };
    const double trueYaw = 8;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model = std::make_unique<WorldModel>();
        Beam();
        model->SetBeamSignal(true);
        const Viewpoint eye{c.x, c.y, 0.54, trueYaw};
        const std::string posts
            = "(See " + eye.Object("G1L", -15, 1.05, 0.8) + " " + eye.Object("G2L", -15, -1.05, 0.8) + ")";
        // Ten vision cycles, one in three.
        for (int cycle = 0; cycle < 30; ++cycle)
            FeedCycles(1, SideText("left") + AccText(0, 0, 9.81) + HeadYawText(0) + (cycle % 3 == 0 ? posts : ""));
        ASSERT_EQ(Access::LocalizationFlag1(*model), VO_G1L);
        ASSERT_EQ(Access::LocalizationFlag2(*model), VO_G2L);
        ExpectVectorNear(model->GetMyCoordinate(), c.x, c.y, 0, 0.1);
        EXPECT_NEAR(model->GetMyAngleToXAxis(), c.corrected ? trueYaw : 0, 0.1);
    }
}

// --- A whole recorded match with falls ------------------------------------

struct TrueHead
{
    bool found = false;
    double height = 0; // of the camera, metres
    double bodyYaw = 0; // degrees: the head's yaw minus the head joint
};

TrueHead TruthOf(const std::string& message, double headYaw)
{
    static const std::regex kMyPos(R"(\(mypos \S+ \S+ (\S+)\))");
    TrueHead truth;
    std::smatch match;
    if (!std::regex_search(message, match, kMyPos))
        return truth;
    truth.height = std::stod(match[1]);
    truth.bodyYaw = WrapDegrees(TrueTorsoYaw(message, headYaw, truth.found));
    return truth;
}

// The heading of a replayed recording against the truth.
struct ReplayedHeading
{
    // |heading - truth| of upright vision cycles from 3 s after each get-up
    // until the next fall, one list per get-up.
    std::vector<std::vector<double>> afterGetUps;
    std::vector<double> headings; // after each server message
    int falls = 0;

    // The heading after server message number (from 1).
    double HeadingAfter(int number) const { return headings.at(static_cast<size_t>(number) - 1); }
};

double Quantile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()))];
}

// Home 6 of an 11 against 11 match on the real server, its first 100 s of
// play, stripped to what the heading reads, with the agent's beams between
// the messages.
constexpr const char* kFallsHome6 = "falls-home6.txt.gz";

class RecordedMatchHeadingTest : public HeadingTest
{
protected:
    static constexpr int kWholeMatch = std::numeric_limits<int>::max();

    // Replays server messages 1 to lastMessage. edit may change a server
    // message before it is fed, after may change the model after it (both get
    // the message's number, from 1).
    ReplayedHeading Replay(int lastMessage, const std::function<void(int, std::string&)>& edit = nullptr,
                           const std::function<void(int)>& after = nullptr)
    {
        agent.SetTeamName("Home");
        ReplayedHeading replayed;
        bool down = false;
        double uprightSince = -1;
        int number = 0;
        for (std::string message : ReadGzippedDataLines(kFallsHome6)) {
            if (message.rfind("(beam ", 0) == 0) {
                agent.NoteSentMessage(message);
                model->SetBeamSignal(true);
                continue;
            }
            if (number == lastMessage)
                break;
            ++number;
            if (edit)
                edit(number, message);
            Feed(message);
            if (after)
                after(number);
            replayed.headings.push_back(model->GetMyAngleToXAxis());
            const TrueHead truth = TruthOf(message, model->GetCurrentJointAngle(JID_HEAD_1));
            if (!truth.found)
                continue;
            const double time = model->GetCurrentServerTime();
            if (truth.height < 0.3 && !down) {
                down = true;
                ++replayed.falls;
                replayed.afterGetUps.emplace_back();
            }
            if (truth.height <= 0.45) {
                uprightSince = -1;
                continue;
            }
            down = false;
            if (uprightSince < 0)
                uprightSince = time;
            if (time - uprightSince >= 3 && !replayed.afterGetUps.empty())
                replayed.afterGetUps.back().push_back(
                    std::fabs(WrapDegrees(model->GetMyAngleToXAxis() - truth.bodyYaw)));
        }
        return replayed;
    }
};

TEST_F(RecordedMatchHeadingTest, HeadingIsTrueAgainAfterEveryGetUp)
{
    // Six falls, each turning the gyroscope's heading by up to 20 degrees, and
    // long walks in between: with vision only after the beam, the heading was
    // 6.8 degrees off (median) after the get-ups, and 11 degrees 1 time in 20.
    // While the robot walks, the truth itself (the head's yaw minus the head
    // joint) strays by a few degrees from the torso's yaw.
    const ReplayedHeading replayed = Replay(kWholeMatch);
    ASSERT_GE(replayed.falls, 6); // measured: 6
    std::vector<double> all;
    for (size_t i = 0; i < replayed.afterGetUps.size(); ++i) {
        const std::vector<double>& errors = replayed.afterGetUps[i];
        if (errors.size() < 50)
            continue; // down again within a few seconds
        // measured: 0.88, 1.09, 0.48, 1.43 and 1.20 after get-ups 1 to 5
        EXPECT_LE(Quantile(errors, 0.5), 2.5) << "after get-up " << i + 1;
        all.insert(all.end(), errors.begin(), errors.end());
    }
    ASSERT_GE(all.size(), 500u);         // measured: 955
    EXPECT_LE(Quantile(all, 0.5), 1.5);  // measured: 1.05
    EXPECT_LE(Quantile(all, 0.95), 6.5); // measured: 5.16
}

// Every landmark of a vision message (all of them, or only the first), turned
// by the given degrees, or every landmark but the first dropped.
std::string EditLandmarks(const std::string& message, double turn, bool firstOnly, bool keepOnlyFirst = false)
{
    static const std::regex kLandmark(R"(\(([FG][12][LR]) \(pol (\S+) (\S+) (\S+)\)\))");
    std::string edited;
    auto last = message.cbegin();
    bool first = true;
    for (std::sregex_iterator it(message.begin(), message.end(), kLandmark), end; it != end; ++it) {
        const std::smatch& m = *it;
        edited.append(last, m[0].first);
        last = m[0].second;
        if (keepOnlyFirst && !first)
            continue;
        const double theta = std::stod(m[3]) + (firstOnly && !first ? 0 : turn);
        edited += "(" + m[1].str() + " (pol " + m[2].str() + " " + std::to_string(theta) + " " + m[4].str() + "))";
        first = false;
    }
    edited.append(last, message.cend());
    return edited;
}

TEST_F(RecordedMatchHeadingTest, WrongSightingsMoveNoHeading)
{
    // Messages 250 to 340: the robot stands still before the kick-off and sees
    // both goal posts and both corner flags of the far goal line, 17 to 20 m
    // away; its heading is right. Each row misreads some of those messages;
    // only a view that turns consistently by a few degrees, as a real drift
    // would, moves the heading.
    const struct
    {
        const char* name;
        int first;
        int last;
        int every; // message step between edited messages
        double turn;
        bool firstLandmarkOnly;
        double largestMove; // of the heading, degrees
    } cases[] = {
        // measured: 0 in the first four rows, 4.27 in the last
        {"the whole view turned by 50 degrees (a misread beyond any fall)", 250, 340, 1, 50, false, 0.3},
        // Averaged with the other three, the misread landmark would turn the
        // heading by about 6 degrees, well beyond the 2 degrees of error left
        // alone while the robot stands.
        {"one landmark 30 degrees off (the others disagree with it)", 250, 340, 1, 30, true, 0.3},
        {"one vision message turned by 10 degrees", 250, 252, 1, 10, false, 0.3},
        {"every other vision message turned by 10 degrees", 250, 340, 6, 10, false, 0.3},
        {"the whole view turned by 5 degrees: taken for a drift", 250, 340, 1, 5, false, 6},
    };
    // The heading is compared until 30 messages after the last edited one.
    int lastCompared = 0;
    for (const auto& c : cases)
        lastCompared = std::max(lastCompared, c.last + 30);
    const ReplayedHeading clean = Replay(lastCompared);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model = std::make_unique<WorldModel>();
        const ReplayedHeading edited = Replay(lastCompared, [&c](int number, std::string& message) {
            if (number >= c.first && number <= c.last && (number - c.first) % c.every == 0)
                message = EditLandmarks(message, c.turn, c.firstLandmarkOnly);
        });
        ASSERT_EQ(edited.headings.size(), clean.headings.size());
        double largest = 0;
        for (int number = c.first; number <= c.last + 30; ++number)
            largest
                = std::max(largest, std::fabs(WrapDegrees(edited.HeadingAfter(number) - clean.HeadingAfter(number))));
        EXPECT_LE(largest, c.largestMove);
        if (c.largestMove > 1) {
            EXPECT_GE(largest, 4) << "the heading follows a lasting turn";
        }
    }
}

TEST_F(RecordedMatchHeadingTest, NoCorrectionFromTooLittleOrAFallenView)
{
    // At message 250 the heading is set 6 degrees off while the robot stands
    // still. A full view of four landmarks takes the error out within a
    // second; one landmark, or the view of a robot whose accelerometer says it
    // is not standing steady, never does.
    enum Tilt
    {
        kStanding,
        kLying,   // on its back, in every message
        kLeaning, // leaning 40 degrees, in every message
        kTipping, // leaning 60 degrees in the messages with vision only
    };
    const struct
    {
        const char* name;
        bool oneLandmark;
        Tilt tilt;
        bool corrected;
    } cases[] = {
        {"four landmarks", false, kStanding, true},
        {"one landmark", true, kStanding, false},
        {"lying", false, kLying, false},
        // Getting up or staggering: beyond the upright tilt, short of the
        // down tilt, and the camera still counts as upright.
        {"leaning 40 degrees", false, kLeaning, false},
        // Only the reading of each cycle that sees shows the camera tilted
        // beyond its limit (about 52 degrees); smoothed over the cycles in
        // between, the tilt stays within the upright tilt (21 degrees at most).
        {"tipping 60 degrees whenever it sees", false, kTipping, false},
    };
    // The heading is compared after this message.
    const int compared = 400;
    const ReplayedHeading clean = Replay(compared);
    static const std::regex kAcc(R"(\(ACC \(n torso\) \(a [^)]*\)\))");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model = std::make_unique<WorldModel>();
        const ReplayedHeading edited = Replay(
            compared,
            [&c](int number, std::string& message) {
                if (number < 240)
                    return;
                if (c.oneLandmark)
                    message = EditLandmarks(message, 0, false, true);
                if (c.tilt == kLying)
                    message = std::regex_replace(message, kAcc, AccText(0, 9.8, 0.5));
                else if (c.tilt == kLeaning)
                    message = std::regex_replace(message, kAcc, TiltedReading('y', 40));
                else if (c.tilt == kTipping && message.find("(See ") != std::string::npos)
                    message = std::regex_replace(message, kAcc, TiltedReading('y', 60));
            },
            [this](int number) {
                if (number == 250)
                    Access::GlobalRotation(*model)
                        = Eigen::Transform<double, 3, Eigen::Affine>(Eigen::AngleAxisd(6 * kPi / 180, Eigen::Vector3d::UnitZ()))
                        * Access::GlobalRotation(*model);
            });
        const double gap = WrapDegrees(edited.HeadingAfter(compared) - clean.HeadingAfter(compared));
        // measured: -0.02 with four landmarks, 6.00 in the other rows
        if (c.corrected)
            EXPECT_NEAR(gap, 0, 0.3);
        else
            EXPECT_NEAR(gap, 6, 0.3);
    }
}

TEST_F(HeadingTest, RecordedFallsEndOnTheSideTheRobotLiesOn)
{
    // The gyroscope's roll about the torso's x axis and the accelerometer's
    // tilt in the y-z plane tell the same story: forward falls end with the
    // torso's forward axis pointing down (about -86 and -75 degrees), the
    // backward fall with it pointing up.
    const struct
    {
        const char* file;
        double forwardComponent; // of the gravity direction in the torso frame
        double roll;
    } falls[] = {
        {kFallenAlpha, -1.0, -86},
        {"fall-forward-alpha1.txt", -0.96, -75},
        {"fall-backward-alpha1.txt", 1.0, 91},
    };
    for (const auto& fall : falls) {
        SCOPED_TRACE(fall.file);
        model = std::make_unique<WorldModel>();
        Beam();
        model->SetBeamSignal(true);
        for (const std::string& message : ReadDataLines(fall.file))
            Feed(message);
        EXPECT_NEAR(model->GetRacc().y(), fall.forwardComponent, 0.05);
        EXPECT_NEAR(model->GetMyBodyRollAngle(), fall.roll, 5);
        EXPECT_NEAR(model->GetMyTorsoToYAxisProjectedAngle(), model->GetMyBodyRollAngle(), 10);
    }
}

} // namespace
