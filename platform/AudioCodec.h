#ifndef TARNWICK_AUDIOCODEC_H
#define TARNWICK_AUDIOCODEC_H

#include "Constants.h"

#include <cstddef>
#include <string>

class Vector3;

// Turns times, positions, uniform numbers and small numbers into characters
// that may travel in a say command, and back. The alphabet holds every
// printable character except the blank and ( ) ' " ; \ .
class AudioCodec
{
public:
    static constexpr int CHAR_SIZE = 88;
    // Resolution of the time codes in seconds.
    static constexpr double TIME_STEP = kCycleSeconds;
    // Resolution and extent of the position codes: 5 cm steps over the field
    // with a margin (|x| <= 20 m, |y| <= 15 m); positions outside are clamped
    // to that border.
    static constexpr int POS_STEPS_PER_METRE = 20;
    static constexpr int POS_MAX_X = 20;
    static constexpr int POS_MAX_Y = 15;

    // How many codes a run of the given number of characters holds.
    static constexpr long codeCount(std::size_t characters)
    {
        return characters == 0 ? 1 : CHAR_SIZE * codeCount(characters - 1);
    }

    static const AudioCodec& i();

    // Times round to the nearest 0.02 s and are clamped to 0 .. maxTime (and to
    // the largest code). Decoding never fails; a character outside the
    // alphabet counts as its first one.
    std::string encodeTimeToStr3(const double& time, const double& maxTime) const;
    double decodeStr3ToTime(char c0, char c1, char c2) const;
    std::string encodeTimeToStr2(const double& time, const double& maxTime) const;
    double decodeStr2ToTime(char c0, char c1) const;

    // x and y only; z decodes as 0. False only for a position that is not finite.
    bool encodePosToStr3(const Vector3& pos, std::string& str) const;
    // False for fewer than 3 characters, a character outside the alphabet or a
    // code beyond the position grid.
    bool decodeStr3ToPos(const std::string& str, Vector3* pos) const;

    static char unum2hex(int unum);
    // 0 for a character that is not a hexadecimal digit.
    static int hex2unum(char c);
    // The digit of 0 for a value outside 0..15.
    static char getHexChar(int value);
    // 0 for a character that is not a hexadecimal digit.
    static int getHexInt(char c);

    // The character of alphabet index 0..CHAR_SIZE-1, and the index of a
    // character (-1 outside the alphabet).
    static char charOfDigit(int digit);
    static int digitOfChar(char c);

private:
    AudioCodec() = default;

    static std::string encodeTime(double time, double maxTime, std::size_t characters);
    static double decodeTime(const char* characters, std::size_t count);
};

#endif
