/*
 * Checks how the AudioCodec singleton encodes times, field positions, uniform numbers and hex
 * digits as characters that can travel inside a say message. TravelsInSay defines those
 * characters: printable ASCII without space, parentheses, quotes, semicolon and backslash. The
 * tests check that the codec alphabet is exactly that set and that every encoder output stays
 * inside it. They also check that round trips land within half a step, and that out-of-range or
 * malformed input is clamped or rejected.
 */
#include <gtest/gtest.h>

#include "AudioCodec.h"
#include "Vector3.h"
#include <cmath>
#include <limits>
#include <string>

namespace {

// 0x21 to 0x7E holds 94 characters; removing the six excluded ones leaves 88.
static_assert(AudioCodec::CHAR_SIZE == 88, "the alphabet size is a compile-time constant");

const AudioCodec& codec = AudioCodec::i();

bool TravelsInSay(char c)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte < 0x7F && std::string("()'\";\\").find(c) == std::string::npos;
}

// The text must hold at least three characters, since they are read by index.
double Decode3(const std::string& text) { return codec.decodeStr3ToTime(text[0], text[1], text[2]); }

TEST(AudioCodecTest, AlphabetHoldsEveryCharacterASayMayCarryAndNothingElse)
{
    int members = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        const int digit = AudioCodec::digitOfChar(c);
        // For all 256 byte values, alphabet membership must match TravelsInSay, and charOfDigit
        // must invert digitOfChar.
        EXPECT_EQ(digit >= 0, TravelsInSay(c)) << "byte " << byte;
        if (digit >= 0) {
            ++members;
            EXPECT_EQ(AudioCodec::charOfDigit(digit), c);
        }
    }
    EXPECT_EQ(members, AudioCodec::CHAR_SIZE);
}

TEST(AudioCodecTest, TimesRoundTripToTheNearestCycle)
{
    // The last value, 13629.42, is the top of the three-character range: (88^3 - 1) * 0.02 =
    // 681471 * 0.02.
    const double times[]
        = {0.0, 0.02, 0.04, 0.1, 12.02, 12.88, 59.99, 300.0, 599.98, 3600.02, 10000.1, 13000.5, 13629.4, 13629.42};
    for (double t : times) {
        const std::string text = codec.encodeTimeToStr3(t, 1e9);
        ASSERT_EQ(text.size(), 3u) << t;
        // 0.01 is half the 0.02 step, the largest error allowed when rounding to the nearest
        // cycle.
        EXPECT_NEAR(Decode3(text), t, 0.01 + 1e-9) << t;
    }
    // A float server time, as the world model holds it, lands on its own cycle.
    for (int cycle = 0; cycle < 50000; cycle += 7) {
        // A float time sits slightly off the exact cycle, and the 1e-6 bound requires that it
        // still round to that cycle rather than to its neighbour.
        const float serverTime = static_cast<float>(cycle * 0.02);
        EXPECT_NEAR(Decode3(codec.encodeTimeToStr3(serverTime, 1e9)), cycle * 0.02, 1e-6) << cycle;
    }
}

TEST(AudioCodecTest, TimesOutsideTheRangeAreClampedNotFailed)
{
    const double cap = (AudioCodec::codeCount(3) - 1) * AudioCodec::TIME_STEP;
    EXPECT_NEAR(cap, 13629.42, 1e-6);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double time;
        double maxTime;
        double decoded;
    };
    // Infinity, NaN and negative times decode as 0, times above the cap decode as the cap, and a
    // smaller maxTime caps first, so 150 with a maximum of 100 gives 100.
    const Case cases[] = {
        {20000.0, 1e9, cap},                                          // above the cap: stays at the cap
        {86400.0, 1e9, cap}, {inf, 1e9, 0.0},                         // not a time at all
        {nan, 1e9, 0.0},     {-5.0, 1e9, 0.0}, {150.0, 100.0, 100.0}, // the caller's maximum
        {50.0, 100.0, 50.0},
    };
    for (const Case& c : cases) {
        const std::string text = codec.encodeTimeToStr3(c.time, c.maxTime);
        ASSERT_EQ(text.size(), 3u);
        EXPECT_NEAR(Decode3(text), c.decoded, 1e-6) << c.time;
    }
}

TEST(AudioCodecTest, TwoCharacterTimesCoverTheirOwnRange)
{
    EXPECT_NEAR(codec.decodeStr2ToTime(codec.encodeTimeToStr2(12.34, 1e9)[0], codec.encodeTimeToStr2(12.34, 1e9)[1]),
                12.34, 1e-6);
    const std::string top = codec.encodeTimeToStr2(1e6, 1e9);
    ASSERT_EQ(top.size(), 2u);
    // Two characters give 88 * 88 - 1 = 7743 steps, so the top code is 154.86 s.
    EXPECT_NEAR(codec.decodeStr2ToTime(top[0], top[1]), (88 * 88 - 1) * 0.02, 1e-6);
}

TEST(AudioCodecTest, TimeDecodingNeverFails)
{
    for (int a = 0; a < 256; a += 5)
        for (int b = 0; b < 256; b += 11) {
            // Bytes outside the alphabet, including a NUL third character, must still decode to a
            // finite, non-negative time.
            const double t = codec.decodeStr3ToTime(static_cast<char>(a), static_cast<char>(b), '\0');
            EXPECT_TRUE(std::isfinite(t));
            EXPECT_GE(t, 0.0);
        }
}

TEST(AudioCodecTest, PositionsRoundTripWithinHalfAStepOverTheFieldAndMargin)
{
    // The steps 0.37 and 0.41 place the samples between grid points, and 0.025 is half of a 0.05
    // step.
    for (double x = -20.0; x <= 20.0; x += 0.37)
        for (double y = -15.0; y <= 15.0; y += 0.41) {
            std::string text;
            ASSERT_TRUE(codec.encodePosToStr3(Vector3(x, y, 0.3), text));
            ASSERT_EQ(text.size(), 3u);
            Vector3 decoded(9, 9, 9);
            ASSERT_TRUE(codec.decodeStr3ToPos(text, &decoded));
            EXPECT_NEAR(decoded.x(), x, 0.025 + 1e-9);
            EXPECT_NEAR(decoded.y(), y, 0.025 + 1e-9);
            // The height is dropped: the encoded 0.3 decodes as 0.
            EXPECT_EQ(decoded.z(), 0.0);
        }
}

TEST(AudioCodecTest, CornersAndLandmarksAreExactAndFarPositionsClampToTheBorder)
{
    struct Case
    {
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {Vector3(-15, 10, 0), Vector3(-15, 10, 0)},   {Vector3(15, -10, 0), Vector3(15, -10, 0)},
        {Vector3(-15, -10, 0), Vector3(-15, -10, 0)}, {Vector3(15, 10, 0), Vector3(15, 10, 0)},
        {Vector3(0, 0, 0), Vector3(0, 0, 0)},         {Vector3(-15, 1.05, 0.8), Vector3(-15, 1.05, 0)},
        {Vector3(-20, -15, 0), Vector3(-20, -15, 0)}, {Vector3(20, 15, 0), Vector3(20, 15, 0)},
        {Vector3(100, -100, 0), Vector3(20, -15, 0)}, {Vector3(-1e300, 1e300, 0), Vector3(-20, 15, 0)},
    };
    for (const Case& c : cases) {
        std::string text;
        ASSERT_TRUE(codec.encodePosToStr3(c.in, text));
        Vector3 decoded;
        ASSERT_TRUE(codec.decodeStr3ToPos(text, &decoded));
        EXPECT_NEAR(decoded.x(), c.out.x(), 1e-12) << c.in;
        EXPECT_NEAR(decoded.y(), c.out.y(), 1e-12) << c.in;
        EXPECT_EQ(decoded.z(), 0.0);
    }
}

TEST(AudioCodecTest, PositionsThatAreNotFiniteOrTextsThatAreNotCodesFail)
{
    std::string text = "keep";
    EXPECT_FALSE(codec.encodePosToStr3(Vector3(std::nan(""), 0, 0), text));
    EXPECT_FALSE(codec.encodePosToStr3(Vector3(0, std::numeric_limits<double>::infinity(), 0), text));
    // A failed encode leaves the output string untouched.
    EXPECT_EQ(text, "keep");

    Vector3 decoded(1, 2, 3);
    // Besides wrong lengths and characters outside the alphabet, "~~~" is rejected although all
    // its characters are in the alphabet.
    const std::string bad[] = {"", "!!", "! !", "!(!", std::string("!\0!", 3), "~~~", "\x80!!"};
    for (const std::string& s : bad)
        EXPECT_FALSE(codec.decodeStr3ToPos(s, &decoded)) << s;
    // A null output pointer fails even for a well-formed text.
    EXPECT_FALSE(codec.decodeStr3ToPos("!!!", nullptr));
    // Every failed decode above left the output untouched.
    EXPECT_EQ(decoded.x(), 1.0);
    EXPECT_EQ(decoded.y(), 2.0);
}

TEST(AudioCodecTest, UniformNumbersAndHexDigitsRoundTrip)
{
    for (int unum = 0; unum <= 11; ++unum)
        EXPECT_EQ(AudioCodec::hex2unum(AudioCodec::unum2hex(unum)), unum);
    for (int value = 0; value <= 15; ++value)
        EXPECT_EQ(AudioCodec::getHexInt(AudioCodec::getHexChar(value)), value);
    // Outside their alphabets: 0, which the readers take as no agent.
    for (char c : std::string("gzG~!( \x7f")) {
        EXPECT_EQ(AudioCodec::getHexInt(c), 0) << c;
        EXPECT_EQ(AudioCodec::hex2unum(c), 0) << c;
    }
    EXPECT_EQ(AudioCodec::getHexInt('\0'), 0);
    // The out-of-range values 16 and -1 give the same character as 0.
    EXPECT_EQ(AudioCodec::getHexChar(16), AudioCodec::getHexChar(0));
    EXPECT_EQ(AudioCodec::getHexChar(-1), AudioCodec::getHexChar(0));
}

TEST(AudioCodecTest, NoEncoderEmitsACharacterASayCannotCarry)
{
    // Every one of the 681472 three-character time codes is checked.
    for (long code = 0; code < AudioCodec::codeCount(3); code += 1) {
        const std::string text = codec.encodeTimeToStr3(code * AudioCodec::TIME_STEP, 1e9);
        for (char c : text)
            ASSERT_TRUE(TravelsInSay(c)) << "time code " << code;
    }
    for (double x = -30.0; x <= 30.0; x += 0.05)
        for (double y = -25.0; y <= 25.0; y += 0.45) {
            std::string text;
            ASSERT_TRUE(codec.encodePosToStr3(Vector3(x, y, 0), text));
            for (char c : text)
                ASSERT_TRUE(TravelsInSay(c)) << x << "," << y;
        }
    // Values beyond both alphabets, from -3 to 18, must still yield characters a say can carry.
    for (int value = -3; value <= 18; ++value) {
        EXPECT_TRUE(TravelsInSay(AudioCodec::getHexChar(value))) << value;
        EXPECT_TRUE(TravelsInSay(AudioCodec::unum2hex(value))) << value;
    }
}

} // namespace
