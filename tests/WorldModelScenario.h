#ifndef TARNWICK_WORLDMODELSCENARIO_H
#define TARNWICK_WORLDMODELSCENARIO_H

#include "ParseMessage.h"
#include "Say.h"
#include "WorldModel.h"

#include <memory>
#include <sstream>
#include <string>

// Hand-written perceptor messages fed through the global parser, and a fresh
// world model per test that reads them.

inline void ParseThroughGlobalParser(const std::string& text)
{
    static const bool ready = [] {
        messageParser.ParseMessageInit();
        return true;
    }();
    (void)ready;
    messageParser.ParseMsg(text);
}

// The clock, game state and head yaw of one message, optionally with a vision
// report and a heard item.
inline std::string PerceptorMessage(float serverTime, int unum, const std::string& playMode, float headYaw,
                                    const std::string& seeItems = "", const std::string& hear = "")
{
    std::ostringstream text;
    text << "(time (now " << serverTime << "))(GS (unum " << unum << ") (team left) (t " << serverTime
         << ") (pm " << playMode << "))(HJ (n hj1) (ax " << headYaw << "))";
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

// A fresh world model for each test, and a clean team memory around it.
class WorldModelScenario
{
public:
    WorldModelScenario() { ClearAudioMemory(); }
    ~WorldModelScenario() { ClearAudioMemory(); }

    // Parses one message and takes its clock, number and names into the model.
    void Perceive(const std::string& text)
    {
        ParseThroughGlobalParser(text);
        model->UpdateServerTime();
        model->UpdateGameTime();
        model->UpdateMyNumber();
        model->UpdateMyTeamName();
        model->UpdateOpponentTeamName();
        model->UpdateGameMode();
    }

    std::unique_ptr<WorldModel> model = std::make_unique<WorldModel>();
};

#endif
