/*
 * Appends this agent's current server time as the time piece, encoded by AudioCodec against the
 * largest time M_maxGameTime allows.
 */
#include "GameTimeMessage.h"

#include "SayReport.h"
#include "WorldModel.h"

char GameTimeMessage::header() const { return GameTimeMessageParser::sheader(); }

std::size_t GameTimeMessage::length() const { return GameTimeMessageParser::slength(); }

bool GameTimeMessage::toStr(std::string& msg)
{
    if (exceedsFrame(msg, length()))
        return false;
    const double serverTime = wm.GetCurrentServerTime();
    const std::string text = AudioCodec::i().encodeTimeToStr3(serverTime, M_maxGameTime);
    // A code of the wrong length is refused so every later piece stays at its fixed offset.
    if (text.length() != length()) {
        WriteSayReportAt(kSayComposeSource, __LINE__, " ***ERROR*** TimeMessage. ");
        return false;
    }
    msg += text;
    return true;
}
