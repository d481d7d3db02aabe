#include "GameTimeMessageParser.h"

#include "AudioCodec.h"
#include "SayReport.h"
#include <string>

// Decodes the first three characters of the time piece into gameTime, which Say compares with its
// own clock to judge a frame's age.
int GameTimeMessageParser::parse(const char* s)
{
    const std::string piece = s != nullptr ? s : "";
    if (piece.length() < slength()) {
        WriteSayReport("***ERROR*** GameTimeMessageParser::parse() Illegal game time message [" + PrintableText(piece)
                       + "]");
        return -1;
    }
    gameTime = AudioCodec::i().decodeStr3ToTime(piece[0], piece[1], piece[2]);
    return static_cast<int>(slength());
}
