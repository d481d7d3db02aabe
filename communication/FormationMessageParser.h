/*
 * Declares the receiving side of the formation piece, header 'f' and ten characters, keeping both
 * the decoded roles and the raw code text.
 */
#ifndef TARNWICK_FORMATIONMESSAGEPARSER_H
#define TARNWICK_FORMATIONMESSAGEPARSER_H

#include "Constants.h"
#include "Role.h"
#include "SayMessageParser.h"
#include <cstddef>
#include <string>

// The roles of teammates 2..11. No frame carries this piece.
class FormationMessageParser : public SayMessageParser
{
public:
    static constexpr char sheader() { return 'f'; }
    static constexpr std::size_t slength() { return 10; }

    char header() const override { return sheader(); }
    int parse(const char* s) override;

    std::string getFormationCode() const { return formationCode; }

private:
    // Indexed by uniform number; parse writes slots 2 and up, so slots 0 and 1 keep ROLE_NULL.
    Role roles[kMaxUniformNumber + 1] = {ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL,
                                         ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL};
    // Text of the last successful parse, which Say copies into each sender's audio memory.
    std::string formationCode;
};

#endif
