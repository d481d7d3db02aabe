#ifndef TARNWICK_SIGNATUREMESSAGE_H
#define TARNWICK_SIGNATUREMESSAGE_H

#include "SayMessage.h"

// The first frame character: the team signature, or its variant telling that an
// opponent is close to the ball.
class SignatureMessage : public SayMessage
{
public:
    char header() const override;
    std::size_t length() const override;
    bool toStr(std::string& msg) override;

    void enableMsgSignature(bool enabled) { msgSignatureEnabled = enabled; }

private:
    bool msgSignatureEnabled = false;
};

#endif
