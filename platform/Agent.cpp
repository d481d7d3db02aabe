/*
 * Reads the agent's command-line options into its settings and builds the two handshake messages
 * from them. The numeric setters keep the old value and print one stderr line when the text does
 * not parse. The beamed flag is set by either of two notes from the match loop: a sent message
 * containing a beam command, or a parsed game state carrying a valid uniform number.
 */
#include "Agent.h"

#include "Constants.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

// Only text that strtod consumes whole and that gives a finite, in-range value passes. Leading
// blanks are skipped but trailing ones fail, so "1, 2" parses and "1 ,2" does not.
bool ReadDouble(const std::string& text, double& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtod only sets errno on error, so a stale value would otherwise reject good text.
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

} // namespace

void Agent::SetPlayerID(const std::string& text)
{
    const int number = ConvertStrToInt(text);
    // ConvertStrToInt's -1 for malformed text also lands here and keeps the previous number.
    if (number < 0 || number > kMaxUniformNumber) {
        std::cerr << "ignoring uniform number \"" << text << "\": expected 0 to 11" << std::endl;
        return;
    }
    mPlayerID = number;
}

void Agent::SetBeamPos(const std::string& text)
{
    std::vector<double> values;
    std::stringstream stream(text);
    std::string field;
    // One bad field empties the list, so the size check rejects the whole text: "1,,2" gives
    // nothing, while "-3,0.5" gives (-3, 0.5, 0). getline yields no empty field after a final
    // comma.
    while (std::getline(stream, field, ',')) {
        double value = 0.0;
        if (!ReadDouble(field, value)) {
            values.clear();
            break;
        }
        values.push_back(value);
    }
    if (values.size() < 2 || values.size() > 3) {
        std::cerr << "ignoring beam position \"" << text << "\": expected x,y or x,y,z" << std::endl;
        return;
    }
    mBeamPos = Vector3(values[0], values[1], values.size() == 3 ? values[2] : 0.0);
}

void Agent::SetTeamName(const std::string& text) { mTeamName = text; }

void Agent::SetDelayTime(const std::string& text)
{
    const int delay = ConvertStrToInt(text);
    if (delay < 0) {
        std::cerr << "ignoring delay \"" << text << "\": expected milliseconds" << std::endl;
        return;
    }
    mDelayMs = delay;
}

std::string Agent::CreateAgent() const
{
    // At most seven robots of one type: numbers 8 and 9 take type 2, 10 and
    // 11 type 4 (both share type 0's legs).
    int robotType = 0;
    // Numbers 1 to 7, and 0 (the server picks), give type 0; 9 gives type 2; 11 gives type 4.
    if (mPlayerID == 8 || mPlayerID == 9)
        robotType = 2;
    else if (mPlayerID >= 10)
        robotType = 4;
    return "(scene rsg/agent/nao/nao_hetero.rsg " + std::to_string(robotType) + ")";
}

std::string Agent::CreateInitMessage() const
{
    return "(init (unum " + std::to_string(mPlayerID) + ")(teamname " + mTeamName + "))";
}

void Agent::NoteSentMessage(const std::string& text)
{
    if (text.find("(beam ") != std::string::npos)
        mBeamed = true;
}

void Agent::NoteUniformNumber(int unum)
{
    // A number outside 1..11 leaves the flag unchanged, and the flag never goes back to false.
    if (IsUniformNumber(unum))
        mBeamed = true;
}

int Agent::ConvertStrToInt(const std::string& text)
{
    size_t pos = 0;
    bool negative = false;
    // The magnitude is checked after every digit against INT_MAX + 1, the size of INT_MIN. This
    // keeps long long from overflowing on long strings and lets "-2147483648" parse.
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Empty text or a lone sign gives -1, as does "-1" itself.
    if (pos == text.size())
        return -1;
    long long value = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return -1;
    }
    if (negative)
        value = -value;
    if (value < INT_MIN || value > INT_MAX)
        return -1;
    return static_cast<int>(value);
}
