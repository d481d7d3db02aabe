/*
 * Appends the sender's ball position to the frame as one fixed-size piece, taking its header and
 * length from BallMessageParser so both sides agree.
 */
#include "BallMessage.h"

#include "AudioCodec.h"
#include "BallMessageParser.h"
#include "SayReport.h"

std::size_t BallMessage::slength() { return BallMessageParser::slength(); }

char BallMessage::header() const { return BallMessageParser::sheader(); }

std::size_t BallMessage::length() const { return slength(); }

bool BallMessage::toStr(std::string& msg)
{
    if (exceedsFrame(msg, slength()))
        return false;
    std::string text;
    // A code of any other length is refused, because receivers read exactly slength() characters.
    if (!AudioCodec::i().encodePosToStr3(ballPos, text) || text.length() != slength()) {
        WriteSayReportAt(kSayComposeSource, __LINE__, " ***ERROR*** BallMessage. ");
        return false;
    }
    msg += text;
    return true;
}
