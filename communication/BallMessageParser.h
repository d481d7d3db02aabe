/*
 * Declares the receiving side of the ball piece: header 'b', three characters, and the last
 * decoded position.
 */
#ifndef TARNWICK_BALLMESSAGEPARSER_H
#define TARNWICK_BALLMESSAGEPARSER_H

#include "SayMessageParser.h"
#include "Vector3.h"
#include <cstddef>

// The ball position the sender reported.
class BallMessageParser : public SayMessageParser
{
public:
    static constexpr char sheader() { return 'b'; }
    // BallMessage takes its length from here too, so changing it changes both sides.
    static constexpr std::size_t slength() { return 3; }

    char header() const override { return sheader(); }
    int parse(const char* s) override;

    Vector3 getBallPos() const { return ballPos; }

private:
    Vector3 ballPos;
    Vector3 spare;
};

#endif
