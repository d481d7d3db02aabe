/*
 * Builds the say alphabet at compile time and uses it as base-CHAR_SIZE digits, most significant
 * first, for every multi-character code. Times become counts of TIME_STEP, and positions become a
 * 5 cm grid cell numbered x-index times the grid's y size plus y-index. Uniform numbers use single
 * hexadecimal digits instead. The static_asserts require the alphabet to fill CHAR_SIZE exactly
 * and the grid (801 by 601 cells) to fit 88^3 codes.
 */
#include "AudioCodec.h"

#include "Vector3.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr bool TravelsInSay(char c)
{
    return c > ' ' && c <= '~' && c != '(' && c != ')' && c != '\'' && c != '"' && c != ';' && c != '\\';
}

struct Alphabet
{
    // digits maps every byte to its alphabet index, or -1 when the byte is excluded.
    char characters[AudioCodec::CHAR_SIZE] = {};
    int digits[256] = {};
    int size = 0;
};

constexpr Alphabet BuildAlphabet()
{
    Alphabet alphabet;
    for (int byte = 0; byte < 256; ++byte)
        alphabet.digits[byte] = -1;
    // Bytes are scanned in ASCII order, so digit 0 is '!', the lowest admitted character.
    for (int byte = 0; byte < 128; ++byte) {
        const char c = static_cast<char>(byte);
        if (!TravelsInSay(c) || alphabet.size >= AudioCodec::CHAR_SIZE)
            continue;
        alphabet.characters[alphabet.size] = c;
        alphabet.digits[byte] = alphabet.size;
        ++alphabet.size;
    }
    return alphabet;
}

constexpr Alphabet kAlphabet = BuildAlphabet();
static_assert(kAlphabet.size == AudioCodec::CHAR_SIZE, "CHAR_SIZE must be the number of characters a say may carry");

constexpr char kHexDigits[] = "0123456789abcdef";

// Position grid: index 0 is the negative border, the centre is the origin.
constexpr long kHalfStepsX = static_cast<long>(AudioCodec::POS_MAX_X) * AudioCodec::POS_STEPS_PER_METRE;
constexpr long kHalfStepsY = static_cast<long>(AudioCodec::POS_MAX_Y) * AudioCodec::POS_STEPS_PER_METRE;
constexpr long kGridX = 2 * kHalfStepsX + 1;
constexpr long kGridY = 2 * kHalfStepsY + 1;
static_assert(kGridX * kGridY <= AudioCodec::codeCount(3), "the position grid must fit three characters");

long GridIndex(double metres, long halfSteps)
{
    // x = 1.234 m is 24.68 steps, rounded to 25, plus 400 gives index 425. x = 30 m clamps to the
    // border index 800. The inner clamp keeps the cast to long defined for huge values.
    const double steps = std::round(metres * AudioCodec::POS_STEPS_PER_METRE);
    return std::clamp(static_cast<long>(std::clamp(steps, -1e9, 1e9)), -halfSteps, halfSteps) + halfSteps;
}

double GridMetres(long index, long halfSteps)
{
    return static_cast<double>(index - halfSteps) / AudioCodec::POS_STEPS_PER_METRE;
}

std::string EncodeCode(long code, std::size_t characters)
{
    std::string text(characters, AudioCodec::charOfDigit(0));
    // Digits are filled from the last character backwards; callers keep code below
    // codeCount(characters), so nothing is lost.
    for (std::size_t k = characters; k-- > 0;) {
        text[k] = AudioCodec::charOfDigit(static_cast<int>(code % AudioCodec::CHAR_SIZE));
        code /= AudioCodec::CHAR_SIZE;
    }
    return text;
}

} // namespace

const AudioCodec& AudioCodec::i()
{
    static const AudioCodec codec;
    return codec;
}

char AudioCodec::charOfDigit(int digit)
{
    // An out-of-range digit maps to the first character.
    return (digit >= 0 && digit < CHAR_SIZE) ? kAlphabet.characters[digit] : kAlphabet.characters[0];
}

int AudioCodec::digitOfChar(char c) { return kAlphabet.digits[static_cast<unsigned char>(c)]; }

std::string AudioCodec::encodeTime(double time, double maxTime, std::size_t characters)
{
    // With 2 characters the last code is 7743; a maxTime of 10 s caps it at 500, where the 1e-6
    // guards against 499 from rounding. A time of 3.337 s rounds to code 167 (3.34 s); NaN or
    // negative gives 0.
    long lastCode = codeCount(characters) - 1;
    if (std::isfinite(maxTime) && maxTime >= 0.0)
        lastCode = std::min(lastCode, static_cast<long>(std::floor(maxTime / TIME_STEP + 1e-6)));
    long code = 0;
    if (std::isfinite(time) && time > 0.0)
        code = std::min(lastCode, static_cast<long>(std::min(std::round(time / TIME_STEP), 1e12)));
    return EncodeCode(code, characters);
}

double AudioCodec::decodeTime(const char* characters, std::size_t count)
{
    long code = 0;
    for (std::size_t k = 0; k < count; ++k)
        code = code * CHAR_SIZE + std::max(0, digitOfChar(characters[k]));
    return code * TIME_STEP;
}

std::string AudioCodec::encodeTimeToStr3(const double& time, const double& maxTime) const
{
    return encodeTime(time, maxTime, 3);
}

double AudioCodec::decodeStr3ToTime(char c0, char c1, char c2) const
{
    const char characters[] = {c0, c1, c2};
    return decodeTime(characters, 3);
}

std::string AudioCodec::encodeTimeToStr2(const double& time, const double& maxTime) const
{
    return encodeTime(time, maxTime, 2);
}

double AudioCodec::decodeStr2ToTime(char c0, char c1) const
{
    const char characters[] = {c0, c1};
    return decodeTime(characters, 2);
}

bool AudioCodec::encodePosToStr3(const Vector3& pos, std::string& str) const
{
    if (!std::isfinite(pos.x()) || !std::isfinite(pos.y()))
        return false;
    // (1.234, -0.5) gives x index 425 and y index 290, so the code is 425 * 601 + 290 = 255715.
    const long code = GridIndex(pos.x(), kHalfStepsX) * kGridY + GridIndex(pos.y(), kHalfStepsY);
    str = EncodeCode(code, 3);
    return true;
}

bool AudioCodec::decodeStr3ToPos(const std::string& str, Vector3* pos) const
{
    if (pos == nullptr || str.size() < 3)
        return false;
    long code = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const int digit = digitOfChar(str[k]);
        if (digit < 0)
            return false;
        code = code * CHAR_SIZE + digit;
    }
    // Three characters reach 681471, beyond the 481401 grid cells.
    if (code >= kGridX * kGridY)
        return false;
    *pos = Vector3(GridMetres(code / kGridY, kHalfStepsX), GridMetres(code % kGridY, kHalfStepsY), 0.0);
    return true;
}

// Uniform numbers 10 and 11 become 'a' and 'b'.
char AudioCodec::unum2hex(int unum) { return getHexChar(unum); }

int AudioCodec::hex2unum(char c) { return getHexInt(c); }

char AudioCodec::getHexChar(int value) { return (value >= 0 && value < 16) ? kHexDigits[value] : kHexDigits[0]; }

int AudioCodec::getHexInt(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Uppercase letters are not hexadecimal digits here and give 0.
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}
