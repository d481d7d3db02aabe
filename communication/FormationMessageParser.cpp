/*
 * Reads the formation piece: the raw text becomes formationCode, and each character, shifted back
 * by 6, becomes the role of one teammate from number 2 up.
 */
#include "FormationMessageParser.h"

#include "AudioCodec.h"
#include "SayReport.h"

int FormationMessageParser::parse(const char* s)
{
    const std::string piece = s != nullptr ? s : "";
    if (piece.length() < slength()) {
        WriteSayReport("FormationMessageParser::parse() Illegal message [" + PrintableText(piece)
                       + "] len = " + std::to_string(piece.length()));
        return -1;
    }
    // Everything from s onward is kept, not only the first ten characters.
    formationCode = piece;
    for (int unum = 2; unum <= kMaxUniformNumber; ++unum) {
        // Index unum - 2 puts number 2 at character 0 and 11 at character 9.
        const int value = AudioCodec::getHexInt(piece[unum - 2]) + 6;
        roles[unum]
            = (value >= ROLE_ATTACKER && value <= ROLE_DEFENSIVE_MIDFIELDER) ? static_cast<Role>(value) : ROLE_NULL;
    }
    return static_cast<int>(slength());
}
