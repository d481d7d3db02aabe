/*
 * Folds a text into one XOR byte and maps it onto a byte that a say command can carry.
 */
#include "SayCheckCharacter.h"

// An empty text gives 0, which SayableCheckCharacter turns into '!'.
unsigned char XorOfText(const std::string& text)
{
    unsigned char check = 0;
    for (char c : text)
        check ^= static_cast<unsigned char>(c);
    return check;
}

unsigned char SayableCheckCharacter(unsigned char check)
{
    switch (check) {
    case '(':
    case ')':
    case '\'':
    case '"':
    case ';':
    case '\\': return '!';
    default: break;
    }
    if (check <= ' ')
        return '!';
    if (check > '~')
        return '~';
    return check;
}
