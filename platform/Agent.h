#ifndef TARNWICK_AGENT_H
#define TARNWICK_AGENT_H

#include "Vector3.h"

#include <string>

// The agent's identity and options as given on the command line, and the
// facts of the match loop that the world model asks about.
class Agent
{
public:
    void SetPlayerID(const std::string& text);
    void SetBeamPos(const std::string& text);
    void SetTeamName(const std::string& text);
    void SetDelayTime(const std::string& text);

    int GetPlayerID() const { return mPlayerID; }
    int GetDelayTime() const { return mDelayMs; }
    std::string GetTeamName() const { return mTeamName; }
    Vector3 GetBeamPos() const { return mBeamPos; }

    // The first message to the server: the robot model to build. A team of 11
    // needs three robot types, so the type follows the uniform number.
    std::string CreateAgent() const;
    // Sent after the server's first message: uniform number and team name.
    std::string CreateInitMessage() const;
    // Plays the match: after the handshake one cycle per perceptor message,
    // until the server goes away.
    void Run();
    // One cycle on one perceptor message; returns the effector text.
    std::string RunCycle(const std::string& message);
    void Done();

    // True once the server has placed the robot: at the first game state that
    // carries the agent's uniform number (a new player stands facing along +x
    // of its team's frame) or once a beam command was sent, whichever is first.
    bool IsBeamed() const { return mBeamed; }
    void NoteSentMessage(const std::string& text);
    void NoteUniformNumber(int unum);

    // Optional sign and decimal digits only; anything else, or a value outside
    // int, gives -1.
    static int ConvertStrToInt(const std::string& text);

private:
    int mPlayerID = 0;
    int mDelayMs = 0;
    std::string mTeamName = "Tarnwick";
    Vector3 mBeamPos;
    bool mBeamed = false;
};

extern Agent agent;

#endif
