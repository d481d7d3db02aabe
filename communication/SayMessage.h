#ifndef TARNWICK_SAYMESSAGE_H
#define TARNWICK_SAYMESSAGE_H

#include <cstddef>
#include <string>

// One piece of the 20-character team frame on the sending side. Each piece
// appends its characters to the frame under construction.
class SayMessage
{
public:
    virtual ~SayMessage() = default;

    virtual char header() const = 0;
    virtual std::size_t length() const = 0;
    // Appends the piece to msg; false (msg unchanged unless stated) when it cannot.
    virtual bool toStr(std::string& msg) = 0;

protected:
    // True when a piece of pieceLength characters no longer fits behind msg.
    static bool exceedsFrame(const std::string& msg, std::size_t pieceLength);
};

#endif
