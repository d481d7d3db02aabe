#ifndef TARNWICK_GAMETIMEMESSAGE_H
#define TARNWICK_GAMETIMEMESSAGE_H

#include "AudioCodec.h"
#include "GameTimeMessageParser.h"
#include "SayMessage.h"

// The sender's server time in three codec characters.
class GameTimeMessage : public SayMessage
{
public:
    // The largest time the piece can carry: every code of its characters in steps of 0.02 s.
    static constexpr double M_maxGameTime
        = AudioCodec::codeCount(GameTimeMessageParser::slength()) * AudioCodec::TIME_STEP;

    char header() const override;
    std::size_t length() const override;
    bool toStr(std::string& msg) override;
};

#endif
