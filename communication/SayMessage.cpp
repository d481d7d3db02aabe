/*
 * Tells a sending piece whether it still fits within the world model's say limit.
 */
#include "SayMessage.h"

#include "WorldModel.h"

bool SayMessage::exceedsFrame(const std::string& msg, std::size_t pieceLength)
{
    return static_cast<int>(msg.length() + pieceLength) > wm.GetPlayerSayMsgMaxSize();
}
