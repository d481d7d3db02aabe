#include <gtest/gtest.h>

#include "Say.h"
#include "WorldModelFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// The recorded match of player 1 of "Alpha", replayed through the real parser
// and the complete update: the ball against the server's true position, and the
// memories of the teammate (2) and the opponent (Beta 1) the agent sees.
namespace {

// The server's true value "(name a b c)" or "(name a)" inside a vision report.
bool TrueValue(const std::string& message, const std::string& name, double values[], int count)
{
    const std::size_t at = message.find("(" + name + " ");
    if (at == std::string::npos)
        return false;
    const char* text = message.c_str() + at + name.size() + 2;
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        values[i] = std::strtod(text, &end);
        if (end == text)
            return false;
        text = end;
    }
    return true;
}

double HeadYawJoint(const std::string& message)
{
    double yaw = 0;
    const std::size_t at = message.find("(n hj1) (ax ");
    if (at != std::string::npos)
        yaw = std::strtod(message.c_str() + at + 12, nullptr);
    return yaw;
}

struct ErrorSummary
{
    double median = 0;
    double worst = 0;
    std::size_t count = 0;
};

ErrorSummary Summarise(std::vector<double> errors)
{
    ErrorSummary summary;
    summary.count = errors.size();
    if (errors.empty())
        return summary;
    std::sort(errors.begin(), errors.end());
    summary.median = errors[errors.size() / 2];
    summary.worst = errors.back();
    return summary;
}

class WorldModelReplayTest : public WorldModelFixture
{
protected:
    // Replays the whole recording; after each vision message in which the
    // agent localised and sees the ball, the horizontal distance between the
    // placed ball and the true one. With trueHeading the gyro rotation is set to
    // the true torso yaw first (true head yaw minus the head-yaw joint).
    std::vector<double> BallErrors(const char* recording, bool trueHeading)
    {
        std::vector<double> errors;
        for (const std::string& message : ReadDataLines(recording)) {
            double headYaw = 0;
            const bool vision = TrueValue(message, "myorien", &headYaw, 1);
            if (vision && trueHeading) {
                const double torsoYaw = (headYaw - HeadYawJoint(message)) * M_PI / 180;
                Access::GlobalRotation(*model)
                    = Eigen::Transform<double, 3, Eigen::Affine>(Eigen::AngleAxisd(torsoYaw, Eigen::Vector3d::UnitZ()));
            }
            Feed(message);
            double ball[3];
            if (!vision || !model->CanDoLocalizationDirectly() || !model->CanSeeTheBall()
                || !TrueValue(message, "ballpos", ball, 3))
                continue;
            const Vector3 placed = model->GetBallCoordinate();
            errors.push_back(std::hypot(placed.x() - ball[0], placed.y() - ball[1]));
            EXPECT_EQ(placed.z(), 0);
            EXPECT_EQ(model->GetDT(VO_BALL), 0);
        }
        return errors;
    }
};

TEST_F(WorldModelReplayTest, BallLiesNearTheTrueBall)
{
    const ErrorSummary summary = Summarise(BallErrors(kThreeAlpha, false));
    std::printf("ball error over %zu vision messages: median %.3f m, worst %.3f m\n", summary.count, summary.median,
                summary.worst);
    ASSERT_GT(summary.count, 100u);
    // The agent is never beamed here, so its gyro rotation stays the identity
    // while the monitor placed it turned by about 7.6 degrees: at the ball's
    // 3 m that alone is 0.4 m (measured median 0.40). The worst is the first
    // message, before the agent was placed, when it faced 90 degrees away
    // from what it assumes (measured 1.50).
    EXPECT_LT(summary.median, 0.5);
    EXPECT_LT(summary.worst, 1.6);
}

struct TrueHeadingCase
{
    const char* recording;
    const char* team;
    double medianBound;
    double worstBound;
};

TEST_F(WorldModelReplayTest, BallLiesOnTheTrueBallWithTheTrueHeading)
{
    // What remains is the own position. In the three-player match the agent
    // stands where the two-flag localisation is off sideways by up to 0.45 m,
    // which the ball inherits (measured median 0.05, worst 0.46). The placed
    // recordings put the agent of either side at spots all over the field,
    // turned every way, up to 13 m from the ball (measured medians 0.03,
    // worst 0.16 and 0.11).
    const TrueHeadingCase cases[] = {
        {kThreeAlpha, "Alpha", 0.1, 0.5},
        {"placed-alpha1.txt", "Alpha", 0.1, 0.3},
        {"placed-beta1.txt", "Beta", 0.1, 0.3},
    };
    for (const TrueHeadingCase& c : cases) {
        SCOPED_TRACE(c.recording);
        model = std::make_unique<WorldModel>();
        agent.SetTeamName(c.team);
        const ErrorSummary summary = Summarise(BallErrors(c.recording, true));
        std::printf("%s: ball error with the true heading over %zu vision messages: median %.3f m, worst %.3f m\n",
                    c.recording, summary.count, summary.median, summary.worst);
        ASSERT_GT(summary.count, 30u);
        EXPECT_LT(summary.median, c.medianBound);
        EXPECT_LT(summary.worst, c.worstBound);
    }
}

TEST_F(WorldModelReplayTest, PlayersLandInTheirOwnMemoriesAndNeverInMine)
{
    std::vector<Vector3> teammatePositions;
    int heardItems = 0;
    for (const std::string& message : ReadDataLines(kThreeAlpha)) {
        Feed(message);
        heardItems += messageParser.HeardNewMsg() ? 1 : 0;
        const Player* teammates = Access::MyTeammate(*model);
        const Player* opponents = Access::MyOpponent(*model);
        ASSERT_EQ(teammates[1].unum, 0) << message;
        for (int unum = 0; unum <= WorldModel::maxUniformNumber; ++unum) {
            ASSERT_EQ(teammates[unum].unum, unum == 2 && teammates[2].unum != 0 ? 2 : 0) << unum;
            ASSERT_EQ(opponents[unum].unum, unum == 1 && opponents[1].unum != 0 ? 1 : 0) << unum;
        }
        if (messageParser.ReceivedNewVisionMsg() && messageParser.teammateVisionMap.count(VO_TEAMMATE_2) > 0)
            teammatePositions.push_back(teammates[2].pos);
    }
    EXPECT_GT(heardItems, 50);
    EXPECT_EQ(Access::MyTeammate(*model)[2].teamName, "Alpha");
    EXPECT_EQ(Access::MyOpponent(*model)[1].teamName, "Beta");
    ASSERT_GT(teammatePositions.size(), 20u);

    // Teammate 2 stands still while the agent turns its head from side to
    // side: it must stay at one place in the field however the head is turned.
    Vector3 mean(0, 0, 0);
    for (const Vector3& pos : teammatePositions)
        mean += pos;
    mean /= teammatePositions.size();
    double spread = 0;
    for (const Vector3& pos : teammatePositions)
        spread = std::max(spread, pos.getDistanceTo(mean));
    std::printf("teammate 2 at (%.2f, %.2f), seen %zu times, farthest sighting %.3f m from there\n", mean.x(), mean.y(),
                teammatePositions.size(), spread);
    EXPECT_LT(spread, 0.5);
}

TEST_F(WorldModelReplayTest, RecordedHeardItemsTouchNoMemorySlot)
{
    // The recorded players speak free text, not team frames: every item must
    // pass through the hearing step without being taken for a teammate report.
    for (const std::string& message : ReadDataLines(kThreeAlpha))
        Feed(message);
    for (int unum = 0; unum <= WorldModel::maxUniformNumber; ++unum)
        EXPECT_EQ(say.GetAgentUnum(unum), 0) << unum;
}

} // namespace
