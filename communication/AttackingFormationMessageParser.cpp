/*
 * Reads the six-character attacking formation message back into the six role numbers, in the order
 * the sender wrote them.
 */
#include "AttackingFormationMessageParser.h"

#include "AudioCodec.h"
#include "SayReport.h"
#include <string>

int AttackingFormationMessageParser::parse(const char* s)
{
    const std::string piece = s != nullptr ? s : "";
    // A null or short input is reported with its printable text and length, and -1 is returned
    // with the stored numbers left as they were.
    if (piece.length() < slength()) {
        WriteSayReport("AttackingFormationMessageParser::parse() Illegal message [" + PrintableText(piece)
                       + "] len = " + std::to_string(piece.length()));
        return -1;
    }
    int* const members[] = {&attackerUnum,      &offenMidfielderUnum, &leftAttackerUnum,
                            &rightAttackerUnum, &leftMidfielderUnum,  &rightMidfielderUnum};
    // Only the first six characters are read, and six is returned as the count consumed.
    for (std::size_t i = 0; i < slength(); ++i) {
        *members[i] = AudioCodec::hex2unum(piece[i]);
        // A decoded value that is not a uniform number is stored as 0.
        AssertUnum(*members[i]);
    }
    return static_cast<int>(slength());
}

void AttackingFormationMessageParser::AssertUnum(int& unum)
{
    if (!IsUniformNumber(unum))
        unum = 0;
}
