#include "Agent.h"
#include "ParseMessage.h"
#include "WorldModel.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

// Whatever message the parser accepts, the world-model update that follows it
// must run and leave the model's answers defined.
namespace {

void Require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool Finite(const Vector3& v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

void CheckModel(const WorldModel& model)
{
    Require(std::isfinite(model.GetCurrentServerTime()) && std::isfinite(model.GetCurrentGameTime()));
    Require(model.GetMyTeamIndex() >= TI_NONE && model.GetMyTeamIndex() <= TI_RIGHT);
    Require(model.GetCurrentGameMode() >= PM_BEFORE_KICK_OFF && model.GetCurrentGameMode() <= PM_NONE);
    for (int o = VO_F1L; o <= VO_BALL; ++o)
        Require(Finite(model.GetObjectLocalCoordinate(static_cast<VisionObject>(o))));
    Require(Finite(model.GetMyCoordinate()) && Finite(model.GetBallCoordinate()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::ostringstream sink;
    static const bool ready = [] {
        // The error lines would slow the run down a hundredfold.
        std::cout.rdbuf(sink.rdbuf());
        std::cerr.rdbuf(sink.rdbuf());
        agent.SetTeamName("Alpha");
        messageParser.ParseMessageInit();
        return true;
    }();
    (void)ready;
    messageParser.ParseMsg(std::string(reinterpret_cast<const char*>(data), size));
    wm.UpdateWorldModel();
    CheckModel(wm);
    sink.str("");
    return 0;
}
