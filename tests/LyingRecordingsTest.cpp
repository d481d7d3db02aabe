#include "Agent.h"
#include "LyingPosture.h"
#include "ParseMessage.h"
#include "RerorodirBehavior.h"
#include "TestData.h"
#include "WorldModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace {

// Below this height (metres) of the camera, by the server's truth, the robot
// lies on the ground; a standing robot's camera is at about 0.54 m.
constexpr double kLyingHeight = 0.2;

// The camera's true height that a vision message carries, or -1.
double TrueHeight(const std::string& message)
{
    static const std::regex kPosition(R"(\(mypos \S+ \S+ (\S+)\))");
    std::smatch match;
    return std::regex_search(message, match, kPosition) ? std::stod(match[1]) : -1;
}

struct Spell
{
    double from = 0;       // server time of the first message lying
    double to = 0;         // and of the last one
    double knownAt = -1;   // when the behaviour first counted the robot down
    int frontStandUps = 0; // stand-ups started with the front schedule
    int backStandUps = 0;
};

// What the whole agent made of a recording: the lying spells by the truth,
// every stand-up that ended while the truth showed the robot lying, and how
// often the world model began to count the torso lying.
struct Replayed
{
    std::vector<Spell> spells;
    std::vector<double> endsWhileLying;
    int lyingRisings = 0;         // cycles in which the world model began to count the torso lying
    int lyingRisingsStanding = 0; // of which with the truth's camera above 0.3 m
};

// The message as the falling rules would see it if the fall sent no blow and
// no foot touched the ground: every accelerometer component within 39 m/s^2
// (every blow rule needs more), no foot pressure. The direction of gravity
// that the torso's posture is read from stays as it was.
std::string WithoutFallingCues(const std::string& message)
{
    static const std::regex kFootPressure(R"(\(FRP \(n [lr]f\) \(c [^)]*\) \(f [^)]*\)\))");
    static const std::regex kAccelerometer(R"(\(ACC \(n torso\) \(a (\S+) (\S+) (\S+)\)\))");
    std::string text = std::regex_replace(message, kFootPressure, "");
    std::smatch match;
    if (!std::regex_search(text, match, kAccelerometer))
        return text;
    std::string clamped = "(ACC (n torso) (a";
    for (int axis = 1; axis <= 3; ++axis)
        clamped += " " + std::to_string(std::clamp(std::stod(match[axis]), -39.0, 39.0));
    return match.prefix().str() + clamped + "))" + match.suffix().str();
}

Replayed ReplayWholeAgent(const std::string& file, const char* team, const char* number, bool blind = false)
{
    agent.SetTeamName(team);
    agent.SetPlayerID(number);
    // The team talk reports every foreign message it cannot read: the
    // recordings hold other teams' talk.
    testing::internal::CaptureStderr();
    Replayed replayed;
    double height = 1;
    bool wasDown = false;
    bool wasLying = false;
    for (const std::string& message : file.size() > 3 && file.compare(file.size() - 3, 3, ".gz") == 0
             ? ReadGzippedDataLines(file)
             : ReadDataLines(file)) {
        if (message.rfind("(beam ", 0) == 0)
            continue; // the recorded agent's own beam, kept between the messages
        const double seen = TrueHeight(message);
        if (seen >= 0)
            height = seen;
        agent.RunCycle(blind ? WithoutFallingCues(message) : message);
        const double now = wm.GetCurrentServerTime();
        const bool lyingByTruth = height < kLyingHeight;
        if (lyingByTruth) {
            if (replayed.spells.empty() || replayed.spells.back().to < now - 0.1)
                replayed.spells.push_back({now, now});
            replayed.spells.back().to = now;
        }
        Spell* spell = lyingByTruth ? &replayed.spells.back() : nullptr;

        const bool down = behavior.fallingDown || behavior.fellDown;
        if (spell && down && spell->knownAt < 0)
            spell->knownAt = now;
        const bool standUpStarts = behavior.fellDown && behavior.skillCycle == 1;
        if (spell && standUpStarts) {
            spell->frontStandUps += behavior.fellForward;
            spell->backStandUps += !behavior.fellForward;
        }
        if (wasDown && !down && lyingByTruth)
            replayed.endsWhileLying.push_back(now);
        const bool lying = wm.IsLyingOnTheGround();
        if (lying && !wasLying) {
            ++replayed.lyingRisings;
            replayed.lyingRisingsStanding += height > 0.3;
        }
        wasDown = down;
        wasLying = lying;
    }
    testing::internal::GetCapturedStderr();
    return replayed;
}

// Two robots of a real match: Away 4 falls, its stand-up ends with it still
// on the ground, and it lies about 12 s on its back; Away 11 falls onto its
// back and lies there about 12 s until play ends. Both sent walking commands
// all that time, believing they stood. Each is replayed as it was and once
// more with the falls hidden from the falling rules.
struct LyingRecording
{
    const char* file;
    const char* number;
    size_t spells;
    bool blind;
};

std::ostream& operator<<(std::ostream& out, const LyingRecording& recording)
{
    return out << recording.file << (recording.blind ? ", no falling rule sees the falls" : "");
}

class LyingOnTheBack : public testing::TestWithParam<LyingRecording>
{ };

TEST_P(LyingOnTheBack, TheRobotIsKnownDownAndGetsUpFromTheBack)
{
    const LyingRecording& recording = GetParam();
    const Replayed replayed = ReplayWholeAgent(recording.file, "Away", recording.number, recording.blind);
    ASSERT_EQ(replayed.spells.size(), recording.spells);
    const Spell* longest = &replayed.spells.front();
    for (const Spell& spell : replayed.spells) {
        if (spell.to - spell.from > longest->to - longest->from)
            longest = &spell;
        ASSERT_GE(spell.knownAt, spell.from) << "spell from " << spell.from;
        EXPECT_LE(spell.knownAt - spell.from, 1.0) << "spell from " << spell.from;
    }
    EXPECT_GE(longest->to - longest->from, 11.0);
    EXPECT_GE(longest->backStandUps, 3) << "tried again and again";
    EXPECT_EQ(longest->frontStandUps, 0);
    EXPECT_TRUE(replayed.endsWhileLying.empty()) << "first at " << replayed.endsWhileLying.front();
}

INSTANTIATE_TEST_SUITE_P(RealMatch, LyingOnTheBack,
                         testing::Values(LyingRecording{"lying-on-back-away4.txt.gz", "4", 4, false},
                                         LyingRecording{"lying-on-back-away4.txt.gz", "4", 4, true},
                                         LyingRecording{"lying-on-back-away11-end.txt.gz", "11", 2, false},
                                         LyingRecording{"lying-on-back-away11-end.txt.gz", "11", 2, true}));

// Robots that stand, walk, kick and fall in recorded matches: the torso is
// taken for lying only where the truth shows it on the ground.
struct StandingRecording
{
    const char* file;
    const char* team;
    const char* number;
};

std::ostream& operator<<(std::ostream& out, const StandingRecording& recording) { return out << recording.file; }

class StandingRobots : public testing::TestWithParam<StandingRecording>
{ };

TEST_P(StandingRobots, NoRobotIsTakenForLyingWhileItStands)
{
    const StandingRecording& recording = GetParam();
    const Replayed replayed = ReplayWholeAgent(recording.file, recording.team, recording.number);
    EXPECT_EQ(replayed.lyingRisingsStanding, 0);
}

INSTANTIATE_TEST_SUITE_P(RealMatch, StandingRobots,
                         testing::Values(StandingRecording{"match-home2.txt.gz", "Home", "2"},
                                         StandingRecording{"drill-home2.txt.gz", "Home", "2"},
                                         StandingRecording{"falls-home6.txt.gz", "Home", "6"},
                                         StandingRecording{"three-alpha1.txt", "Alpha", "1"},
                                         StandingRecording{"placed-alpha1.txt", "Alpha", "1"},
                                         StandingRecording{"fallen-alpha1.txt", "Alpha", "1"}));

} // namespace
