// Heard messages, and the older short text codec with its report store.
#include "WorldModel.h"

#include "Agent.h"
#include "ParseMessage.h"
#include "Say.h"
#include "SayCheckCharacter.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {
// A report of the older codec counts while it is at most this old (game time).
const float kReportFreshness = 1.0f;
// Role value that marks a report as invalid.
const int kInvalidReportRole = 100;
// A seen teammate nearer than this (by its right foot) can be the closest one.
const float kCloseTeammateDistance = 3.0f;

struct RoleCode
{
    const char* code;
    Role role;
};

const RoleCode kRoleCodes[] = {
    {"AT", ROLE_VANGUARD},        {"V1", ROLE_VICE_VANGUARD_1}, {"V2", ROLE_VICE_VANGUARD_2},
    {"V3", ROLE_VICE_VANGUARD_3}, {"CF", ROLE_CENTRE_FORWARD},  {"LB", ROLE_LINEBACKER},
    {"GK", ROLE_GOALIE},          {"MA", ROLE_ATTACKER},        {"LA", ROLE_LEFT_ATTACKER},
    {"RA", ROLE_RIGHT_ATTACKER},  {"MD", ROLE_CENTRE_DEFENDER}, {"LD", ROLE_LEFT_DEFENDER},
    {"RD", ROLE_RIGHT_DEFENDER},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The leading decimal number of a piece of text (0 when there is none), after
// any leading white space. Only a sign, digits and one point are read: no
// exponent, and none of the "inf", "nan" or hexadecimal forms that the C
// library would also accept.
double LeadingNumber(const std::string& text)
{
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    std::size_t end = start;
    if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        ++end;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && IsDigit(text[end]))
            ++end;
    }
    const double value = std::strtod(text.substr(start, end - start).c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

// True when a teammate other than the agent has a report younger than the
// freshness limit that claims the role and passes the test.
template <typename Reports, typename Test>
bool AnyFreshReportOfRole(const Reports& reports, int myNumber, float now, Role role, Test passes)
{
    for (int unum = 1; unum <= WorldModel::maxUniformNumber; ++unum) {
        if (unum == myNumber)
            continue;
        const auto report = reports.find(WorldModel::TeammateObject(unum));
        if (report != reports.end() && now - report->second.time <= kReportFreshness && report->second.role == role
            && passes(report->second))
            return true;
    }
    return false;
}

// A report starts with a marker character and the sender's uniform number in
// one or two digits; next becomes the position after the number.
bool ReadSenderNumber(const std::string& msg, int& unum, int& next)
{
    int end = 1;
    while (end < static_cast<int>(msg.size()) && IsDigit(msg[end]))
        ++end;
    const int digits = end - 1;
    if (digits < 1 || digits > 2) {
        unum = 0;
        return false;
    }
    unum = std::atoi(msg.substr(1, digits).c_str());
    next = end;
    return true;
}

std::string WithCheckCharacter(const std::string& text)
{
    return text + static_cast<char>(SayableCheckCharacter(XorOfText(text)));
}
} // namespace

void WorldModel::UpdateMyHeardMessage()
{
    if (messageParser.HeardNewMsg())
        say.ParseHeardMsg(messageParser.hearingSense.message);
}

void WorldModel::UpdateMyTeamRoles()
{
    // Roles are assigned by the formation after the update; nothing to do here.
}

// ---------------------------------------------------------------- report store

void WorldModel::UpdateMsgFromTeammate(PlayerSayInfo& info)
{
    if (info.unum == GetMyNumber() || info.unum < 1 || info.unum > maxUniformNumber || info.role == kInvalidReportRole)
        return;

    PlayerSayInfo& stored = playerSayInfoMap[TeammateObject(info.unum)];
    if (info.role == ROLE_NULL) {
        stored.pos = info.pos;
        stored.ballPos = info.ballPos;
        return;
    }
    stored.role = info.role;
    stored.time = info.time;
    stored.angle = info.angle;
    stored.unum = info.unum;
    stored.distToBall = info.distToBall;
    stored.fallDown = info.fallDown;
    stored.logicFlagA = info.logicFlagA;
    stored.logicDigitA = info.logicDigitA;
    stored.logicDigitB = info.logicDigitB;
    stored.logicFlagB = info.logicFlagB;
}

bool WorldModel::ThereIsTeammateActAs(Role role) const
{
    return AnyFreshReportOfRole(playerSayInfoMap, GetMyNumber(), currentGameTime, role,
                                [](const PlayerSayInfo&) { return true; });
}

bool WorldModel::EvaluateMyRoleByHeardMsgFromMate(Role role, Vector3 target) const
{
    const double myDistance = myCoordinate.getDistanceTo(target);
    return !AnyFreshReportOfRole(
        playerSayInfoMap, GetMyNumber(), currentGameTime, role,
        [&](const PlayerSayInfo& report) { return report.pos.getDistanceTo(target) < myDistance; });
}

bool WorldModel::MsgWasFromGoalkeeper(std::string code)
{
    for (int count = 0; count <= maxUniformNumber; ++count) {
        if (code == "GK" + std::to_string(count)) {
            numOfTeammateInMyPenaltyAreaSaidByGoalie = count;
            goalieSaidTime = currentGameTime;
            return true;
        }
    }
    return false;
}

int WorldModel::GetNumOfTeammateInMyPenaltyAreaSaidByGoalie() const
{
    return currentGameTime - goalieSaidTime <= kReportFreshness ? numOfTeammateInMyPenaltyAreaSaidByGoalie : 0;
}

int WorldModel::GetGoalieAssistantNum() const { return goalieAssistantNum; }

int WorldModel::GetTheNumOfTeammateWhoIsClosestToMe() const
{
    int closest = 0;
    float closestDistance = kCloseTeammateDistance;
    for (const auto& [object, sighting] : messageParser.teammateVisionMap) {
        if (sighting.unum == GetMyNumber() || !sighting.rfoot.valid)
            continue;
        if (sighting.rfoot.distance < closestDistance) {
            closest = object - VO_TEAMMATE_1 + 1;
            closestDistance = sighting.rfoot.distance;
        }
    }
    return closest;
}

// ---------------------------------------------------------------- codec: readers

void WorldModel::GetRole(std::string& code, Role& role, bool& fallDown) const
{
    role = ROLE_NULL;
    fallDown = code.size() < 3 || code[2] != 'N';
    if (code.size() < 2)
        return;
    const std::string pair = code.substr(0, 2);
    for (const RoleCode& entry : kRoleCodes) {
        if (pair == entry.code)
            role = entry.role;
    }
}

bool WorldModel::AssertStringPointer(int i, std::string s) const { return i < 0 || i >= static_cast<int>(s.size()); }

bool WorldModel::ExtractLogicalMsg(std::string& msg, PlayerSayInfo& info) const
{
    int p = 0;
    if (msg.size() < 2 || !ReadSenderNumber(msg, info.unum, p))
        return false;

    if (AssertStringPointer(p, msg) || AssertStringPointer(p + 2, msg))
        return false;
    std::string code = msg.substr(p, 3);
    GetRole(code, info.role, info.fallDown);

    if (AssertStringPointer(p + 3, msg))
        return false;
    info.logicFlagA = msg[p + 3] == 'Y';
    if (AssertStringPointer(p + 4, msg))
        return false;
    info.logicDigitA = IsDigit(msg[p + 4]) ? msg[p + 4] - '0' : 0;
    if (AssertStringPointer(p + 5, msg))
        return false;
    info.logicDigitB = IsDigit(msg[p + 5]) ? msg[p + 5] - '0' : 0;
    if (AssertStringPointer(p + 6, msg))
        return false;
    info.logicFlagB = msg[p + 6] == 'Y';
    if (AssertStringPointer(p + 7, msg) || AssertStringPointer(p + 10, msg))
        return false;
    info.distToBall = LeadingNumber(msg.substr(p + 7, 4)) * 0.01;
    return true;
}

bool WorldModel::ExtractNumericalMsg(std::string& msg, PlayerSayInfo& info) const
{
    int p = 0;
    if (msg.size() < 2 || !ReadSenderNumber(msg, info.unum, p))
        return false;

    const int pairLength = 8;
    if (AssertStringPointer(p, msg) || AssertStringPointer(p + pairLength - 1, msg))
        return false;
    const bool ownPositionRead = ExtractCoordinateFromString(msg.substr(p, pairLength), info.pos);
    p += pairLength;
    if (AssertStringPointer(p, msg) || AssertStringPointer(p + pairLength - 1, msg))
        return false;
    const bool ballPositionRead = ExtractCoordinateFromString(msg.substr(p, pairLength), info.ballPos);
    // A report whose own position could not be read is no good either.
    return ownPositionRead && ballPositionRead;
}

bool WorldModel::ExtractCoordinateFromString(std::string s, Vector3& v) const
{
    if (s.size() < 8)
        return false;
    // Each coordinate is a sign and three digits in tenths of a metre.
    auto readSigned = [&s](int at, double& value) {
        if (s[at] != '+' && s[at] != '-')
            return false;
        const double magnitude = LeadingNumber(s.substr(at + 1, 3)) * 0.1;
        value = s[at] == '-' ? -magnitude : magnitude;
        return true;
    };
    double x = 0;
    if (!readSigned(0, x))
        return false;
    v.x(x);
    double y = 0;
    if (!readSigned(4, y))
        return false;
    v.y(y);
    return true;
}

float WorldModel::ConvertHeardStrToFloat(std::string s, int decimals) const
{
    if (s.size() < 2 || (s[0] != 'p' && s[0] != 'n'))
        return 0;
    float factor = 1;
    for (int i = 0; i < decimals && factor != 0; ++i)
        factor *= 0.1f;
    const float magnitude = LeadingNumber(s.substr(1)) * factor;
    return s[0] == 'n' ? -magnitude : magnitude;
}

int WorldModel::ConvertStrToInt(std::string s) const { return Agent::ConvertStrToInt(s); }

float WorldModel::ConvertStrToFloat(std::string s) const { return LeadingNumber(s); }

// ---------------------------------------------------------------- codec: writers

std::string WorldModel::EraseDecimalPoint(float v, int n) const
{
    // A sign letter, then |v| truncated to n decimals in a fixed number of
    // digits (3 for one decimal, 4 for two), clamped to the largest that fits.
    const int decimals = n == 2 ? 2 : 1;
    const int width = decimals + 2;
    const int integerDigits = width - decimals;
    const std::string zero = "p" + std::string(width, '0');
    if (std::isnan(v) || std::fabs(static_cast<double>(v)) < 1e-08)
        return zero;

    const char sign = v < 0 ? 'n' : 'p';
    const double magnitude = std::fabs(static_cast<double>(v));
    const std::string largest = std::string(1, sign) + std::string(width, '9');
    if (magnitude >= std::pow(10.0, integerDigits))
        return largest;

    // Truncate the six-digit decimal text, not the binary value, so that 0.7
    // stays 0.7 and does not become 0.6999.
    char text[32];
    std::snprintf(text, sizeof text, "%g", magnitude);
    std::string printed(text);
    if (printed.find('e') != std::string::npos)
        return std::string(1, sign) + std::string(width, '0');
    const std::size_t point = printed.find('.');
    std::string integerPart = printed.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : printed.substr(point + 1);
    if (static_cast<int>(integerPart.size()) > integerDigits)
        return largest;
    fraction.resize(decimals, '0');
    integerPart.insert(0, integerDigits - integerPart.size(), '0');
    return sign + integerPart + fraction;
}

unsigned char WorldModel::XOR(std::string s) const { return XorOfText(s); }

bool WorldModel::XORCheck(std::string s) const
{
    if (s.size() < 3)
        return false;
    const unsigned char last = static_cast<unsigned char>(s.back());
    const unsigned char check = XOR(s.substr(0, s.size() - 1));
    // Texts of older writers carry the raw byte; ours carry its sayable form.
    return last == check || last == SayableCheckCharacter(check);
}

std::string WorldModel::GetEncapsulatedLogicalWords(std::string words) const
{
    std::ostringstream text;
    text << "@" << GetMyNumber() << words << EraseDecimalPoint(GetMyDistanceToBall(), 2);
    return WithCheckCharacter(text.str());
}

std::string WorldModel::GetEncapsulatedNumericalWords() const
{
    std::ostringstream text;
    text << "p" << GetMyNumber() << EraseDecimalPoint(myCoordinate.x(), 1) << EraseDecimalPoint(myCoordinate.y(), 1)
         << EraseDecimalPoint(ballCoordinate.x(), 1) << EraseDecimalPoint(ballCoordinate.y(), 1);
    return WithCheckCharacter(text.str());
}

std::string WorldModel::GetEncapsulatedWords(std::string words) const
{
    std::ostringstream text;
    text << "@" << GetMyNumber() << words << EraseDecimalPoint(GetMyDistanceToBall(), 2)
         << EraseDecimalPoint(myCoordinate.x(), 1) << EraseDecimalPoint(myCoordinate.y(), 1);
    return WithCheckCharacter(text.str());
}
