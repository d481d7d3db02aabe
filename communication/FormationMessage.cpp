/*
 * Encodes the roles of teammates 2 to kMaxUniformNumber as one hex character each from the
 * formation's raw roles; header and length come from FormationMessageParser.
 */
#include "FormationMessage.h"

#include "AudioCodec.h"
#include "Formation.h"
#include "FormationMessageParser.h"

std::size_t FormationMessage::slength() { return FormationMessageParser::slength(); }

char FormationMessage::header() const { return FormationMessageParser::sheader(); }

std::size_t FormationMessage::length() const { return slength(); }

bool FormationMessage::toStr(std::string& msg)
{
    if (exceedsFrame(msg, slength()))
        return false;
    for (int unum = 2; unum <= kMaxUniformNumber; ++unum) {
        // Shifting by 6 brings the accepted roles to 1..10; any value outside becomes 12.
        const int value = static_cast<int>(mFormation.GetRawAgentRole(unum)) - 6;
        msg += AudioCodec::getHexChar((value >= 1 && value <= 10) ? value : 12);
    }
    return true;
}
