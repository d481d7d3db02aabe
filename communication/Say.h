#ifndef TARNWICK_SAY_H
#define TARNWICK_SAY_H

#include "AttackingFormationMessage.h"
#include "AttackingFormationMessageParser.h"
#include "BallMessage.h"
#include "BallMessageParser.h"
#include "Constants.h"
#include "FormationMessage.h"
#include "FormationMessageParser.h"
#include "GameTimeMessage.h"
#include "GameTimeMessageParser.h"
#include "OnePlayerMessage.h"
#include "OnePlayerMessageParser.h"
#include "Role.h"
#include "SignatureMessage.h"
#include "SignatureMessageParser.h"
#include "Vector3.h"
#include <string>

// Team communication: composes this agent's 20-character team frame in its
// speaking turn, and checks and remembers the frames heard from teammates.
class Say
{
public:
    // What the last accepted frame of one teammate said.
    struct AudioMemory
    {
        int unum = 0;
        double saidTime = 0.0;
        bool fallDown = false;
        bool canSeeBall = true;
        bool formationTrusted = true;
        bool opponentCloseToBall = false;
        Vector3 agentPos;
        Vector3 ballPos;
        Role role = ROLE_NULL;
        std::string formationCode;
        Role roles[kMaxUniformNumber + 1] = {ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL,
                                             ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL, ROLE_NULL};
    };

    Say();

    // The frame for this cycle, only in this agent's speaking turn.
    bool GetSayMsg(std::string& msg);
    bool GenerateSayMsg(std::string& msg);
    bool ComesMySayTurn();
    double GetTimeSlice(double time);

    bool AddXORCode(std::string& msg);
    bool XORCheck(std::string msg);
    unsigned char XOR(std::string msg);
    void RoundCheck(unsigned char& c);

    void ParseHeardMsg(std::string msg);
    bool ParsedMsgIsBelievable();
    void UpdateAudioMemory();
    void InitAudioMemory();

    // Readers of the memory, by sender uniform number 1..11. Any other number
    // reads the never-written slot 0, which holds the values of an empty slot.
    int GetAgentUnum(int i) const { return slot(i).unum; }
    Vector3 GetAgentPos(int i) const { return slot(i).agentPos; }
    Vector3 GetBallPosFromAgent(int i) const { return slot(i).ballPos; }
    double GetSaidTime(int i) const { return slot(i).saidTime; }
    bool AgentWasFallDown(int i) const { return slot(i).fallDown; }
    bool AgentCanSeeBall(int i) const { return slot(i).canSeeBall; }
    bool ThereIsOpponentCloseToBall(int i) const { return slot(i).opponentCloseToBall; }
    bool AgentsFormationIsBelievable(int i) const { return slot(i).formationTrusted; }
    Role GetAgentRole(int i) const { return slot(i).role; }
    Role GetRole(int i, int unum) const { return IsUnum(unum) ? slot(i).roles[unum] : ROLE_NULL; }
    std::string GetFormationCode(int i) const { return slot(i).formationCode; }

    void PrintHeardMsg();
    void PrintAudioMemory();
    static const char* GetRoleString(Role role);

private:
    static bool IsUnum(int unum) { return IsUniformNumber(unum); }
    const AudioMemory& slot(int i) const { return audioMemory[IsUnum(i) ? i : 0]; }
    // Runs the piece parsers over a frame of the right length; false after the
    // report line of the first piece that fails.
    bool ParsePieces(const std::string& msg);

    SignatureMessage signatureMessage;
    SignatureMessageParser signatureParser;
    GameTimeMessage gameTimeMessage;
    GameTimeMessageParser gameTimeParser;
    BallMessage ballMessage;
    BallMessageParser ballParser;
    OnePlayerMessage onePlayerMessage;
    OnePlayerMessageParser onePlayerParser;
    FormationMessage formationMessage;
    FormationMessageParser formationParser;
    AttackingFormationMessage attackingFormationMessage;
    AttackingFormationMessageParser attackingFormationParser;

    bool newMsgParsed = false;
    int sayMsgMaxSize = 0;

public:
    // Slot i holds sender i (1..11); slot 0 is never written.
    AudioMemory audioMemory[kMaxUniformNumber + 1];
};

extern Say say;

#endif
