#include "AudioCodec.h"
#include "FuzzAgentSetup.h"
#include "ParseMessage.h"
#include "Say.h"
#include "WorldModel.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// Any text heard from the network must leave the team memory sound: only the
// sender's own slot written, positions on the codec's grid, roles from the
// frame's vocabulary.
namespace {

const double kNow = 100.0;

void Require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool OnGrid(const Vector3& p)
{
    return std::fabs(p.x()) <= AudioCodec::POS_MAX_X && std::fabs(p.y()) <= AudioCodec::POS_MAX_Y && p.z() == 0.0;
}

void CheckMemory()
{
    Require(say.audioMemory[0].unum == 0);
    for (int slot = 1; slot <= 11; ++slot) {
        const Say::AudioMemory& m = say.audioMemory[slot];
        Require(m.unum == 0 || m.unum == slot);
        Require(OnGrid(m.agentPos) && OnGrid(m.ballPos));
        Require(m.unum == 0 || std::fabs(m.saidTime - kNow) <= 0.1);
        Require(m.role == ROLE_NULL || (m.role >= ROLE_GOALIE && m.role <= ROLE_DEFENSIVE_MIDFIELDER));
        for (Role role : m.roles)
            Require(role == ROLE_NULL || (role >= ROLE_ATTACKER && role <= ROLE_RIGHT_SIDE_MIDFIELDER));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::ostringstream& sink = StartFuzzedAgent();
    static const bool ready = [] {
        messageParser.ParseMsg("(time (now 100.00))(GS (unum 4) (team left) (t 0.00) (pm PlayOn))");
        wm.UpdateWorldModel();
        return true;
    }();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    say.ParseHeardMsg(text);
    CheckMemory();
    // The same bytes with a fresh time and a matching check character, so
    // that the pieces behind the checks see them too.
    if (size >= 19) {
        std::string frame = text.substr(0, 19);
        frame.replace(1, 3, AudioCodec::i().encodeTimeToStr3(kNow - 0.02 * (data[0] % 4), 1e9));
        say.AddXORCode(frame);
        say.ParseHeardMsg(frame);
        CheckMemory();
    }
    sink.str("");
    return 0;
}
