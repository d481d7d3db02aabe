/*
 * Reads the six-character sender piece: character 0 gives the uniform number, 1 the state bits
 * unpacked by getPlayerState, 2 the role through getPlayerRole, and 3 to 5 the position.
 */
#include "OnePlayerMessageParser.h"

#include "AudioCodec.h"
#include "SayReport.h"
#include <string>

namespace {
// These bit values must match the sums in OnePlayerMessage::stateValue.
const int kLeftSideBit = 1;
const int kFallDownBit = 2;
const int kCanSeeBallBit = 4;
const int kTrustBit = 8;
} // namespace

int OnePlayerMessageParser::parse(const char* s)
{
    const std::string piece = s != nullptr ? s : "";
    if (piece.length() < slength()) {
        WriteSayReport("OnePlayerMessageParser::parse() Illegal message [" + PrintableText(piece)
                       + "] len = " + std::to_string(piece.length()));
        return -1;
    }
    // Number, state and role are stored before the position is decoded, so a failed position still
    // leaves them changed.
    unum = AudioCodec::hex2unum(piece[0]);
    getPlayerState(piece[1]);
    getPlayerRole(piece[2]);
    if (!AudioCodec::i().decodeStr3ToPos(piece.substr(3, 3), &pos)) {
        WriteSayReport("OnePlayerMessageParser::parse() Failed to parse [" + PrintableText(piece.substr(3)) + "]");
        return -1;
    }
    return static_cast<int>(slength());
}

void OnePlayerMessageParser::getPlayerState(char c)
{
    const int state = AudioCodec::getHexInt(c);
    // Every state without the left bit reads as TI_RIGHT, so TI_NONE never comes out of a parse;
    // example: 13 gives left, standing, seeing the ball, trusted.
    side = (state & kLeftSideBit) ? TI_LEFT : TI_RIGHT;
    fallDown = (state & kFallDownBit) != 0;
    canSeeTheBall = (state & kCanSeeBallBit) != 0;
    trustness = (state & kTrustBit) != 0;
}

void OnePlayerMessageParser::getPlayerRole(char c)
{
    // Adding 5 undoes the shift made in OnePlayerMessage::roleValue.
    const int value = AudioCodec::getHexInt(c) + 5;
    role = (value >= ROLE_GOALIE && value <= ROLE_DEFENSIVE_MIDFIELDER) ? static_cast<Role>(value) : ROLE_NULL;
}
