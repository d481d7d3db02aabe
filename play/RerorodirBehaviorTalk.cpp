/*
 * Builds what the agent says. SaySomething sends a frame only when say has one queued, otherwise
 * nothing. SaySomeLogicalMsg builds a short text from a role code, a fall flag and a fixed "YY",
 * and wm encapsulates it. The numerical message comes entirely from wm.
 */
#include "RerorodirBehavior.h"

#include "MessageProcessing.h"
#include "Say.h"
#include "WorldModel.h"

namespace {

// Two-letter role codes of the older team message; roles without one write
// nothing.
const char* RoleCode(Role role)
{
    switch (role) {
    case ROLE_VANGUARD: return "AT";
    case ROLE_VICE_VANGUARD_1: return "V1";
    case ROLE_VICE_VANGUARD_2: return "V2";
    case ROLE_VICE_VANGUARD_3: return "V3";
    case ROLE_CENTRE_FORWARD: return "CF";
    case ROLE_LINEBACKER: return "LB";
    case ROLE_GOALIE: return "GK";
    case ROLE_ATTACKER: return "MA";
    case ROLE_LEFT_ATTACKER: return "LA";
    case ROLE_RIGHT_ATTACKER: return "RA";
    case ROLE_CENTRE_DEFENDER: return "MD";
    case ROLE_LEFT_DEFENDER: return "LD";
    case ROLE_RIGHT_DEFENDER: return "RD";
    case ROLE_NULL: return "nl";
    default: return "";
    }
}

} // namespace

std::string RerorodirBehavior::SaySomething()
{
    std::string frame;
    if (say.GetSayMsg(frame))
        return mp.Say(frame);
    return "";
}

std::string RerorodirBehavior::SaySomeLogicalMsg()
{
    std::string text = RoleCode(myRole);
    // The flag is Y only while standing up or falling: a goalie that is falling sends GKYYY, and
    // an unmapped role sends just the three flags.
    text += decision == DM_STAND_UP || decision == DM_FALLING ? "Y" : "N";
    text += "YY";
    return wm.GetEncapsulatedLogicalWords(text);
}

std::string RerorodirBehavior::SaySomeNumericalMsg() { return wm.GetEncapsulatedNumericalWords(); }
