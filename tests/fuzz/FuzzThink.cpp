#include "Agent.h"
#include "EffectorTextCheck.h"
#include "Formation.h"
#include "FuzzAgentSetup.h"
#include "GeneralWalk.h"
#include "NaoWalkBehavior.h"
#include "ParseMessage.h"
#include "ReadData.h"
#include "RerorodirBehavior.h"
#include "Say.h"
#include "WorldModel.h"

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

void RunCheckedCycle(const std::string& message)
{
    const std::string effectors = agent.RunCycle(message);
    // The beam rule is checked against the behaviour's own modes below.
    const std::string fault = EffectorTextCheck::Check(effectors, "BeforeKickOff");
    if (!fault.empty())
        Fail(fault, message, effectors);
    if (effectors.find("(beam ") != std::string::npos && !BeamingMode(wm.GetCurrentGameMode()))
        Fail("beam in play mode " + std::to_string(wm.GetCurrentGameMode()), message, effectors);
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
