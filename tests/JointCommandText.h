#ifndef TARNWICK_JOINTCOMMANDTEXT_H
#define TARNWICK_JOINTCOMMANDTEXT_H

#include <cstdlib>
#include <string>
#include <vector>

// One "(name value)" piece of an effector text.
struct JointCommandPiece
{
    std::string name;
    std::string value;
    double Number() const { return std::strtod(value.c_str(), nullptr); }
};

// Splits a text of joint commands joined without separators. Any text that is
// not such a piece ends the list and is reported in `rest`.
inline std::vector<JointCommandPiece> SplitJointCommands(const std::string& text, std::string* rest = nullptr)
{
    std::vector<JointCommandPiece> pieces;
    size_t at = 0;
    while (at < text.size() && text[at] == '(') {
        const size_t blank = text.find(' ', at);
        const size_t close = text.find(')', at);
        if (blank == std::string::npos || close == std::string::npos || blank > close)
            break;
        pieces.push_back({text.substr(at + 1, blank - at - 1), text.substr(blank + 1, close - blank - 1)});
        at = close + 1;
    }
    if (rest)
        *rest = text.substr(at);
    return pieces;
}

inline std::vector<std::string> JointNames(const std::string& text)
{
    std::vector<std::string> names;
    for (const JointCommandPiece& piece : SplitJointCommands(text))
        names.push_back(piece.name);
    return names;
}

// The speed that text gives a joint, or NaN when the joint is missing.
inline double SpeedOf(const std::string& text, const std::string& joint)
{
    for (const JointCommandPiece& piece : SplitJointCommands(text))
        if (piece.name == joint)
            return piece.Number();
    return std::strtod("nan", nullptr);
}

#endif
