#include "Agent.h"
#include "EffectorTextCheck.h"
#include "Formation.h"
#include "FuzzAgentSetup.h"
#include "GeneralWalk.h"
#include "HandleBallCoordinate.h"
#include "NaoWalkBehavior.h"
#include "ParseMessage.h"
#include "ReadData.h"
#include "RerorodirBehavior.h"
#include "Say.h"
#include "WorldModel.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>

// Whole agent cycles on fuzzed perceptor messages: whatever arrives, the
// effector text the behaviour answers must be one the server reads as meant,
// with finite numbers only and beams only where the behaviour places itself.
//
// An input is a match from its start: one perceptor message per line. A line
// "*N MESSAGE" plays MESSAGE N times, its clock "(now T)" rising by one cycle
// each time, so that a short input reaches falls, stand-ups and long set plays.
namespace {

constexpr int kMaxCyclesPerInput = 400;
constexpr int kMaxRepeat = 250;

// The global objects start afresh for every input, as in a new match, so that
// a failing input fails again on its own.
template <typename T>
void Renew(T& object)
{
    object.~T();
    new (&object) T();
}

void StartMatch()
{
    // The formation's subset tables take long to build and never change.
    static const Formation freshFormation;
    Renew(wm);
    Renew(messageParser);
    messageParser.ParseMessageInit();
    mFormation = freshFormation;
    Renew(say);
    generalWalker = GeneralWalk();
    readData = ReadData();
    naowalk = NaoWalkBehavior();
    handleBall = HandleBallCoordinate();
    Renew(behavior);
    agent = Agent();
    agent.SetTeamName("Alpha");
}

// The play modes in which the behaviour places itself by a beam: before the
// kick-off, at the opponents' kick-off and after either goal.
bool BeamingMode(TPlayMode mode)
{
    return mode == PM_BEFORE_KICK_OFF || mode == PM_KICK_OFF_OPP || mode == PM_GOAL_OUR || mode == PM_GOAL_OPP;
}

void Fail(const std::string& fault, const std::string& message, const std::string& effectors)
{
    std::fprintf(stderr, "fault: %s\nmessage: %s\neffectors: %s\n", fault.c_str(), message.c_str(), effectors.c_str());
    __builtin_trap();
}

// The behaviour's numbers that the walk, head and leg commands are made from.
// The command text writes 0 for a value that is not finite, which would hide a
// fault here behind a limp joint, so they are checked before it.
struct NamedNumber
{
    const char* name;
    float RerorodirBehavior::*member;
};

const NamedNumber kCommandNumbers[] = {
    {"turnAngle", &RerorodirBehavior::turnAngle},
    {"headYawTarget", &RerorodirBehavior::headYawTarget},
    {"gaitStepLength", &RerorodirBehavior::gaitStepLength},
    {"gaitHeightA", &RerorodirBehavior::gaitHeightA},
    {"gaitHeightB", &RerorodirBehavior::gaitHeightB},
    {"gaitStepOffset", &RerorodirBehavior::gaitStepOffset},
    {"gaitStepTime", &RerorodirBehavior::gaitStepTime},
    {"leftFootHeight", &RerorodirBehavior::leftFootHeight},
    {"leftFootDistance", &RerorodirBehavior::leftFootDistance},
    {"rightFootHeight", &RerorodirBehavior::rightFootHeight},
    {"rightFootDistance", &RerorodirBehavior::rightFootDistance},
    {"lleg1Target", &RerorodirBehavior::lleg1Target},
    {"lleg2Target", &RerorodirBehavior::lleg2Target},
    {"lleg3Target", &RerorodirBehavior::lleg3Target},
    {"lleg4Target", &RerorodirBehavior::lleg4Target},
    {"lleg5Target", &RerorodirBehavior::lleg5Target},
    {"lleg6Target", &RerorodirBehavior::lleg6Target},
    {"rleg1Target", &RerorodirBehavior::rleg1Target},
    {"rleg2Target", &RerorodirBehavior::rleg2Target},
    {"rleg3Target", &RerorodirBehavior::rleg3Target},
    {"rleg4Target", &RerorodirBehavior::rleg4Target},
    {"rleg5Target", &RerorodirBehavior::rleg5Target},
    {"rleg6Target", &RerorodirBehavior::rleg6Target},
    {"larm1Target", &RerorodirBehavior::larm1Target},
    {"larm4Target", &RerorodirBehavior::larm4Target},
    {"rarm1Target", &RerorodirBehavior::rarm1Target},
    {"rarm4Target", &RerorodirBehavior::rarm4Target},
};

bool Finite(const Vector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

std::string NonFiniteCommandNumber()
{
    for (const NamedNumber& number : kCommandNumbers)
        if (!std::isfinite(behavior.*number.member))
            return number.name;
    if (!Finite(behavior.lipmWalkTarget))
        return "lipmWalkTarget";
    return "";
}

void RunCheckedCycle(const std::string& message)
{
    const std::string effectors = agent.RunCycle(message);
    // The beam rule is checked against the behaviour's own modes below.
    const std::string fault = EffectorTextCheck::Check(effectors, "BeforeKickOff");
    if (!fault.empty())
        Fail(fault, message, effectors);
    if (effectors.find("(beam ") != std::string::npos && !BeamingMode(wm.GetCurrentGameMode()))
        Fail("beam in play mode " + std::to_string(wm.GetCurrentGameMode()), message, effectors);
    const std::string notFinite = NonFiniteCommandNumber();
    if (!notFinite.empty())
        Fail(notFinite + " is not finite", message, effectors);
    agent.NoteSentMessage(effectors);
}

// Splits "*N MESSAGE" into its count and message; a plain line plays once.
int RepeatCount(std::string& line)
{
    if (line.size() < 2 || line[0] != '*')
        return 1;
    char* end = nullptr;
    const long count = std::strtol(line.c_str() + 1, &end, 10);
    if (end == line.c_str() + 1 || count < 1)
        return 1;
    line.erase(0, static_cast<size_t>(end - line.c_str()));
    return count > kMaxRepeat ? kMaxRepeat : static_cast<int>(count);
}

// The message with its clock moved on by `cycles` cycles, or as it is when it
// carries no readable clock.
std::string LaterMessage(const std::string& message, int cycles)
{
    const std::string clock = "(now ";
    const size_t at = message.find(clock);
    if (cycles == 0 || at == std::string::npos)
        return message;
    const char* start = message.c_str() + at + clock.size();
    char* end = nullptr;
    const double now = std::strtod(start, &end);
    if (end == start)
        return message;
    std::ostringstream later;
    later << message.substr(0, at + clock.size()) << now + cycles * 0.02 << end;
    return later.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::ostringstream& sink = StartFuzzedAgent();
    StartMatch();
    const std::string input(reinterpret_cast<const char*>(data), size);
    int cycles = 0;
    size_t at = 0;
    while (at <= input.size() && cycles < kMaxCyclesPerInput) {
        const size_t newline = input.find('\n', at);
        const size_t end = newline == std::string::npos ? input.size() : newline;
        std::string line = input.substr(at, end - at);
        at = end + 1;
        const int repeat = RepeatCount(line);
        for (int i = 0; i < repeat && cycles < kMaxCyclesPerInput; ++i, ++cycles)
            RunCheckedCycle(LaterMessage(line, i));
        sink.str("");
    }
    return 0;
}
