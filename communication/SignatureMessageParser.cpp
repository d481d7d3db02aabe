/*
 * Accepts a piece only when it equals one of the two signature strings, checking its length first
 * and then its content; on success it records which one matched and returns the number of
 * characters consumed, otherwise it reports and returns -1. A null piece counts as empty and fails
 * the length check.
 */
#include "SignatureMessageParser.h"

#include "SayReport.h"

const std::string SignatureMessageParser::signature = "T";
const std::string SignatureMessageParser::withMsgSignature = "O";

int SignatureMessageParser::parse(const char* s)
{
    const std::string piece = s != nullptr ? s : "";
    if (piece.length() != slength()) {
        WriteSayReport("***ERROR***SignatureMessageParser::parse() Illegal signature message [" + PrintableText(piece)
                       + "]");
        return -1;
    }
    if (piece != signature && piece != withMsgSignature) {
        WriteSayReport("***ERROR*** SignatureMessageParser::parse() Failed to decode signature [" + PrintableText(piece)
                       + "]");
        return -1;
    }
    usedSignatureWithMessage = (piece == withMsgSignature);
    return static_cast<int>(slength());
}
