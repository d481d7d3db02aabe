#ifndef TARNWICK_SAYMESSAGEPARSER_H
#define TARNWICK_SAYMESSAGEPARSER_H

// Reads one piece of a heard team frame. parse answers the number of characters
// it consumed, or -1 after writing one error line to standard error.
class SayMessageParser
{
public:
    virtual ~SayMessageParser() = default;

    virtual char header() const = 0;
    virtual int parse(const char* s) = 0;
};

#endif
