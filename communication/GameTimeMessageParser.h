/*
 * Declares the receiving side of the time piece: header 't', three characters, and the last
 * decoded time.
 */
#ifndef TARNWICK_GAMETIMEMESSAGEPARSER_H
#define TARNWICK_GAMETIMEMESSAGEPARSER_H

#include "SayMessageParser.h"
#include <cstddef>

// The sender's server time.
class GameTimeMessageParser : public SayMessageParser
{
public:
    static constexpr char sheader() { return 't'; }
    static constexpr std::size_t slength() { return 3; }

    char header() const override { return sheader(); }
    int parse(const char* s) override;

    double getGameTime() const { return gameTime; }

private:
    // 0.0 until a parse succeeds; a refused short piece leaves the previous value.
    double gameTime = 0.0;
};

#endif
