/*
 * Feeds each fuzz input to the global messageParser as one message, then traps on any parsed state
 * outside what the parser may hold. StartFuzzedAgent readies the parser on the first input only,
 * and nothing here resets it between inputs. The checks cover joint ids and angles, vision keys,
 * finite sighting values, player numbers, line end points, sensor readings, clocks, play mode and
 * team index.
 */
#include "FuzzAgentSetup.h"
#include "ParseMessage.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// Any byte string handed to the perceptor parser must leave it in a sound
// state: records keyed only by known objects and every stored value finite.
namespace {

// Trapping stops the run at the failing check, so the fuzzer records the input as a crash.
void Require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void RequireFinite(const VisionSense& sighting)
{
    Require(std::isfinite(sighting.distance) && std::isfinite(sighting.theta) && std::isfinite(sighting.phi)
            && std::isfinite(sighting.time));
}

void CheckParser(const ParseMessage& parser)
{
    for (const auto& joint : parser.currentJointMap)
        Require(joint.first >= JID_HEAD_1 && joint.first <= JID_RARM_4 && std::isfinite(joint.second.angle));
    for (const auto& seen : parser.visionSenseMap) {
        Require(seen.first >= VO_F1L && seen.first <= VO_BALL);
        RequireFinite(seen.second);
    }
    for (const auto& seen : parser.teammateVisionMap)
        Require(seen.first >= VO_TEAMMATE_1 && seen.first <= VO_TEAMMATE_11 && seen.second.unum >= 1
                && seen.second.unum <= 11);
    for (const auto& seen : parser.opponentVisionMap) {
        Require(seen.first >= VO_OPPONENT_1 && seen.first <= VO_OPPONENT_11);
        for (const VisionSense* part : {&seen.second.head, &seen.second.rlowerarm, &seen.second.llowerarm,
                                        &seen.second.rfoot, &seen.second.lfoot})
            RequireFinite(*part);
    }
    for (const LineVisionInfo& line : parser.lineVisionList) {
        RequireFinite(line.begin);
        RequireFinite(line.end);
    }
    const GYRSensor gyr = parser.GetGYR();
    const ACCSensor acc = parser.GetACC();
    // A single isfinite over the sum catches a NaN or infinity in any of the eight terms.
    Require(
        std::isfinite(gyr.x + gyr.y + gyr.z + acc.x + acc.y + acc.z + parser.GetServerTime() + parser.GetGameTime()));
    Require(parser.GetCurrentGameMode() >= PM_BEFORE_KICK_OFF && parser.GetCurrentGameMode() <= PM_NONE);
    Require(parser.GetMyTeamIndex() >= TI_NONE && parser.GetMyTeamIndex() <= TI_RIGHT);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The static initialiser runs only on the first input.
    static std::ostringstream& sink = StartFuzzedAgent();
    messageParser.ParseMsg(std::string(reinterpret_cast<const char*>(data), size));
    CheckParser(messageParser);
    // Emptying the sink keeps captured output from growing across inputs.
    sink.str("");
    return 0;
}
