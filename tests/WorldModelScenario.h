#ifndef TARNWICK_WORLDMODELSCENARIO_H
#define TARNWICK_WORLDMODELSCENARIO_H

#include "ParseMessage.h"
#include "Say.h"
#include "WorldModel.h"
#include "WorldModelFixture.h"

#include <sstream>
#include <string>

// Hand-written perceptor messages and teammate reports for the world model's tests.

// The clock, game state and head yaw of one message, optionally with a vision
// report and a heard item.
inline std::string PerceptorMessage(float serverTime, int unum, const std::string& playMode, float headYaw,
                                    const std::string& seeItems = "", const std::string& hear = "")
{
    std::ostringstream text;
    text << "(time (now " << serverTime << "))(GS (unum " << unum << ") (team left) (t " << serverTime << ") (pm "
         << playMode << "))(HJ (n hj1) (ax " << headYaw << "))";
    if (!seeItems.empty())
        text << "(See " << seeItems << ")";
    if (!hear.empty())
        text << hear;
    return text.str();
}

inline std::string Polar(const std::string& name, float distance, float theta, float phi)
{
    std::ostringstream text;
    text << "(" << name << " (pol " << distance << " " << theta << " " << phi << "))";
    return text.str();
}

inline void ClearAudioMemory()
{
    for (Say::AudioMemory& slot : say.audioMemory)
        slot = Say::AudioMemory();
}

// A teammate report as the team communication stores it.
inline void HearReport(int unum, double saidTime, const Vector3& agentPos, const Vector3& ballPos,
                       bool fallDown = false, bool canSeeBall = true)
{
    Say::AudioMemory& slot = say.audioMemory[unum];
    slot.unum = unum;
    slot.saidTime = saidTime;
    slot.agentPos = agentPos;
    slot.ballPos = ballPos;
    slot.fallDown = fallDown;
    slot.canSeeBall = canSeeBall;
}

// The world model fixture with a clean team memory, fed one step at a time:
// Perceive parses a message and takes only its clocks, number, names and play
// mode, so that a test can run the step it is about on a state it set up.
class SteppedWorldModelFixture : public WorldModelFixture
{
protected:
    void SetUp() override
    {
        WorldModelFixture::SetUp();
        ClearAudioMemory();
    }

    void Perceive(const std::string& text)
    {
        messageParser.ParseMsg(text);
        model->UpdateServerTime();
        model->UpdateGameTime();
        model->UpdateMyNumber();
        model->UpdateMyTeamName();
        model->UpdateOpponentTeamName();
        model->UpdateGameMode();
    }
};

#endif
