/*
 * Appends the signature piece, choosing between SignatureMessageParser's two signatures by the
 * flag set through enableMsgSignature before each frame.
 */
#include "SignatureMessage.h"

#include "SignatureMessageParser.h"

char SignatureMessage::header() const { return SignatureMessageParser::sheader(); }

std::size_t SignatureMessage::length() const { return SignatureMessageParser::slength(); }

bool SignatureMessage::toStr(std::string& msg)
{
    if (exceedsFrame(msg, length()))
        return false;
    msg += msgSignatureEnabled ? SignatureMessageParser::withMsgSignature : SignatureMessageParser::signature;
    return true;
}
