/*
 * Builds the six-character piece about the sender: uniform number, state bits, role, then three
 * position characters. The setters must fill the fields before toStr, which refuses a number
 * outside the uniform range.
 */
#include "OnePlayerMessage.h"

#include "AudioCodec.h"
#include "OnePlayerMessageParser.h"
#include "SayReport.h"

std::size_t OnePlayerMessage::slength() { return OnePlayerMessageParser::slength(); }

char OnePlayerMessage::header() const { return OnePlayerMessageParser::sheader(); }

std::size_t OnePlayerMessage::length() const { return slength(); }

bool OnePlayerMessage::toStr(std::string& msg)
{
    if (exceedsFrame(msg, slength()))
        return false;
    if (!IsUniformNumber(unum)) {
        WriteSayReportAt(kSayComposeSource, __LINE__,
                         " ***ERROR*** OnePlayerMessage. illegal unum = " + std::to_string(unum));
        return false;
    }
    // Characters go in one by one, so a failed position encoding leaves the first three already
    // appended to msg.
    msg += AudioCodec::unum2hex(unum);
    msg += AudioCodec::getHexChar(stateValue());
    msg += AudioCodec::getHexChar(roleValue());
    std::string text;
    if (!AudioCodec::i().encodePosToStr3(pos, text) || text.length() != 3) {
        WriteSayReportAt(kSayComposeSource, __LINE__, " ***ERROR*** OnePlayerMessage. ");
        return false;
    }
    msg += text;
    return true;
}

int OnePlayerMessage::stateValue() const
{
    // Example: trusted, seeing the ball, standing, left side gives 8 + 4 + 0 + 1 = 13.
    return (trustness ? 8 : 0) + (canSeeBall ? 4 : 0) + (fallDown ? 2 : 0) + (side == TI_LEFT ? 1 : 0);
}

int OnePlayerMessage::roleValue() const
{
    // Subtracting 5 brings the accepted roles onto the uniform number range; any other role is
    // sent as 12.
    const int value = static_cast<int>(role) - 5;
    return IsUniformNumber(value) ? value : 12;
}
