#ifndef TARNWICK_SIGNATUREMESSAGEPARSER_H
#define TARNWICK_SIGNATUREMESSAGEPARSER_H

#include "SayMessageParser.h"
#include <cstddef>
#include <string>

// The frame's first character: it marks a frame of the own side and tells
// whether the sender saw an opponent close to the ball.
class SignatureMessageParser : public SayMessageParser
{
public:
    static const std::string signature;
    static const std::string withMsgSignature;

    static char sheader() { return signature[0]; }
    static std::size_t slength() { return signature.length(); }
    static std::string getSignature() { return signature; }
    static std::string getWithMsgSignature() { return withMsgSignature; }

    char header() const override { return sheader(); }
    int parse(const char* s) override;

    bool hasUsedSignatureWithMessage() const { return usedSignatureWithMessage; }

private:
    bool usedSignatureWithMessage = false;
};

#endif
