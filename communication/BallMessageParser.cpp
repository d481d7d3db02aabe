#include "BallMessageParser.h"

#include "AudioCodec.h"
#include "SayReport.h"
#include <string>

// Decodes the first three characters of the ball piece into ballPos for getBallPos, answering 3 on
// success and -1 on short or undecodable text.
int BallMessageParser::parse(const char* s)
{
    // A null pointer reads as empty text and fails the length check.
    const std::string piece = s != nullptr ? s : "";
    if (piece.length() < slength()) {
        WriteSayReport("***ERROR*** BallMessageParser::parse() Illegal ball message [" + PrintableText(piece) + "]");
        return -1;
    }
    if (!AudioCodec::i().decodeStr3ToPos(piece.substr(0, slength()), &ballPos)) {
        WriteSayReport("***ERROR*** BallMessageParser::parse() Failed to decode ball [" + PrintableText(piece) + "]");
        return -1;
    }
    return static_cast<int>(slength());
}
