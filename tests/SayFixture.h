#ifndef TARNWICK_SAYFIXTURE_H
#define TARNWICK_SAYFIXTURE_H

#include <gtest/gtest.h>

#include <iomanip>
#include <regex>
#include <sstream>
#include <string>

#include "Agent.h"
#include "AudioCodec.h"
#include "ParseMessage.h"
#include "Say.h"
#include "WorldModel.h"
#include "WorldModelTestAccess.h"

// Drives the global wm through the real parser, as the agent's loop does, so
// that say reads this process's number, side and clock. Every test starts with
// an empty team memory and a world model without number or side.
class SayFixture : public testing::Test
{
protected:
    static void SetUpTestSuite() { messageParser.ParseMessageInit(); }

    void SetUp() override
    {
        agent.SetTeamName("Alpha");
        say.InitAudioMemory();
    }

    // One cycle in which this process plays uniform number unum on side
    // ("left", "right" or "none") at server time now; extra is appended to the
    // perceptor message (a See or hear item).
    void Become(int unum, const char* side, double now, const std::string& extra = "")
    {
        std::ostringstream msg;
        msg << std::fixed << std::setprecision(2) << "(time (now " << now << "))(GS (unum " << unum << ") (team "
            << side << ") (t 0.00) (pm PlayOn))(HJ (n hj1) (ax 0))" << extra;
        Feed(msg.str());
    }

    // One cycle of the agent's loop on a whole perceptor message.
    void Feed(const std::string& msg)
    {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        messageParser.ParseMsg(msg);
        wm.UpdateWorldModel();
        out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
    }

    static std::string Pos3(double x, double y)
    {
        std::string text;
        AudioCodec::i().encodePosToStr3(Vector3(x, y, 0), text);
        return text;
    }

    static std::string Time3(double t) { return AudioCodec::i().encodeTimeToStr3(t, 1e9); }

    std::string out;
    std::string err;
};

// Whole stderr text matches one report line of the given source, whose line
// number is whatever the source gives.
inline testing::AssertionResult IsReportLine(const std::string& captured, const std::string& source,
                                             const std::string& text)
{
    const std::regex pattern("^" + source + ":[0-9]+"
                             + std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") + "\n$");
    if (std::regex_match(captured, pattern))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "stderr was [" << captured << "], wanted " << source << ":<n>" << text;
}

#endif
