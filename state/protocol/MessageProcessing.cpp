/*
 * Builds the text of single effector commands. Each joint's degree entry converts its value and
 * calls the matching radian entry. That entry passes a fixed effector name to HingeJointCommand,
 * which formats "(name value)". Say wraps a message the same way. Deg2Rad and Rad2Deg work in
 * double with kPi and round back to float.
 */
#include "MessageProcessing.h"
#include "Constants.h"

#include <charconv>
#include <cmath>
#include <sstream>

std::string MessageProcessing::HingeJointCommand(const char* effectorName, float radians)
{
    // A value that is not finite would make the server drop the whole message.
    if (!std::isfinite(radians))
        radians = 0;
    // Six significant digits in the shortest of fixed and exponent notation:
    // what a default text stream (or "%g") writes, without a stream or the
    // printf machinery for each of the 22 joints of a cycle.
    char value[32];
    // General format with precision 6 matches "%g". For example, 0.5 gives "0.5", 1.2345678 gives
    // "1.23457" and 0 gives "0". The result is used without checking written.ec.
    const auto written
        = std::to_chars(value, value + sizeof(value), static_cast<double>(radians), std::chars_format::general, 6);
    std::string command;
    // The extra 8 bytes cover "(", the space and ")" around the effector name; every name used
    // here has at most four characters, so 1 + 4 + 1 + 1 = 7 fits.
    command.reserve(static_cast<size_t>(written.ptr - value) + 8);
    command += '(';
    command += effectorName;
    command += ' ';
    // The digits pass through InterceptData with 3 before being appended.
    command += InterceptData(std::string(value, written.ptr), 3);
    command += ')';
    return command;
}

// The effector names use "he", "lle", "rle", "lae" and "rae", unlike the perceptor names "hj",
// "llj" and so on that the parser maps.
std::string MessageProcessing::HJHead_1Rad(float value) { return HingeJointCommand("he1", value); }
std::string MessageProcessing::HJHead_2Rad(float value) { return HingeJointCommand("he2", value); }
std::string MessageProcessing::HJLleg_1Rad(float value) { return HingeJointCommand("lle1", value); }
std::string MessageProcessing::HJRleg_1Rad(float value) { return HingeJointCommand("rle1", value); }
std::string MessageProcessing::HJLleg_2Rad(float value) { return HingeJointCommand("lle2", value); }
std::string MessageProcessing::HJRleg_2Rad(float value) { return HingeJointCommand("rle2", value); }
std::string MessageProcessing::HJLleg_3Rad(float value) { return HingeJointCommand("lle3", value); }
std::string MessageProcessing::HJRleg_3Rad(float value) { return HingeJointCommand("rle3", value); }
std::string MessageProcessing::HJLleg_4Rad(float value) { return HingeJointCommand("lle4", value); }
std::string MessageProcessing::HJRleg_4Rad(float value) { return HingeJointCommand("rle4", value); }
std::string MessageProcessing::HJLleg_5Rad(float value) { return HingeJointCommand("lle5", value); }
std::string MessageProcessing::HJRleg_5Rad(float value) { return HingeJointCommand("rle5", value); }
std::string MessageProcessing::HJLleg_6Rad(float value) { return HingeJointCommand("lle6", value); }
std::string MessageProcessing::HJRleg_6Rad(float value) { return HingeJointCommand("rle6", value); }
std::string MessageProcessing::HJLarm_1Rad(float value) { return HingeJointCommand("lae1", value); }
std::string MessageProcessing::HJRarm_1Rad(float value) { return HingeJointCommand("rae1", value); }
std::string MessageProcessing::HJLarm_2Rad(float value) { return HingeJointCommand("lae2", value); }
std::string MessageProcessing::HJRarm_2Rad(float value) { return HingeJointCommand("rae2", value); }
std::string MessageProcessing::HJLarm_3Rad(float value) { return HingeJointCommand("lae3", value); }
std::string MessageProcessing::HJRarm_3Rad(float value) { return HingeJointCommand("rae3", value); }
std::string MessageProcessing::HJLarm_4Rad(float value) { return HingeJointCommand("lae4", value); }
std::string MessageProcessing::HJRarm_4Rad(float value) { return HingeJointCommand("rae4", value); }

// The non-finite guard in HingeJointCommand applies after the conversion, so a degree value that
// converts to infinity or NaN is also sent as 0.
std::string MessageProcessing::HJHead_1Deg(float degrees) { return HJHead_1Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJHead_2Deg(float degrees) { return HJHead_2Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJLleg_1Deg(float degrees) { return HJLleg_1Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJRleg_1Deg(float degrees) { return HJRleg_1Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJLleg_2Deg(float degrees) { return HJLleg_2Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJRleg_2Deg(float degrees) { return HJRleg_2Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJLleg_3Deg(float degrees) { return HJLleg_3Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJRleg_3Deg(float degrees) { return HJRleg_3Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJLleg_4Deg(float degrees) { return HJLleg_4Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJRleg_4Deg(float degrees) { return HJRleg_4Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJLleg_5Deg(float degrees) { return HJLleg_5Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJRleg_5Deg(float degrees) { return HJRleg_5Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJLleg_6Deg(float degrees) { return HJLleg_6Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJRleg_6Deg(float degrees) { return HJRleg_6Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJLarm_1Deg(float degrees) { return HJLarm_1Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJRarm_1Deg(float degrees) { return HJRarm_1Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJLarm_2Deg(float degrees) { return HJLarm_2Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJRarm_2Deg(float degrees) { return HJRarm_2Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJLarm_3Deg(float degrees) { return HJLarm_3Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJRarm_3Deg(float degrees) { return HJRarm_3Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJLarm_4Deg(float degrees) { return HJLarm_4Rad(Deg2Rad(degrees)); }
std::string MessageProcessing::HJRarm_4Deg(float degrees) { return HJRarm_4Rad(Deg2Rad(degrees)); }

// msg is inserted as it stands, with no quoting or escaping. For example, "hi" gives "(say hi)".
std::string MessageProcessing::Say(std::string msg)
{
    std::ostringstream command;
    command << "(say " << msg << ")";
    return command.str();
}

// The multiplication is done in double, so only the final result is rounded to float.
float MessageProcessing::Deg2Rad(float degrees) { return static_cast<float>(static_cast<double>(degrees) * kPi / 180); }

// Unlike Deg2Rad, the product 180 * radians is formed in float and rounded before it is widened
// for the division.
float MessageProcessing::Rad2Deg(float radians)
{
    float scaled = 180 * radians;
    return static_cast<float>(static_cast<double>(scaled) / kPi);
}

// Returns the text unchanged; the int argument is ignored.
std::string MessageProcessing::InterceptData(std::string text, int) { return text; }
