/*
 * Debug output of the talk on standard output: a role-to-text table, the pieces of the last
 * accepted frame, and every sender slot of audioMemory that has been filled.
 */
#include "Say.h"

#include <iostream>

// Every role not listed, ROLE_NULL included, prints as "NULL!".
const char* Say::GetRoleString(Role role)
{
    switch (role) {
    case ROLE_GOALIE: return "Goalie!";
    case ROLE_ATTACKER: return "Attacker!";
    case ROLE_LEFT_ATTACKER: return "Left Attacker!";
    case ROLE_RIGHT_ATTACKER: return "Right Attacker!";
    case ROLE_OFFENSIVE_MIDFIELDER: return "Offensive Mid-fielder!";
    case ROLE_LEFT_SIDE_MIDFIELDER: return "Left Side Mid-fielder!";
    case ROLE_RIGHT_SIDE_MIDFIELDER: return "Right Side Mid-fielder!";
    case ROLE_CENTRE_DEFENDER: return "Centre Defender!";
    case ROLE_LEFT_DEFENDER: return "Left Defender!";
    case ROLE_RIGHT_DEFENDER: return "Right Defender!";
    case ROLE_DEFENSIVE_MIDFIELDER: return "Defensive Mid-fielder!";
    default: return "NULL!";
    }
}

void Say::PrintHeardMsg()
{
    // newMsgParsed is cleared at the start of each ParseHeardMsg, so a later rejected frame
    // silences this even though some parsers already hold that frame's values.
    if (!newMsgParsed)
        return;
    std::cout << "new parsed heard message:" << std::endl;
    std::cout << "game time:" << gameTimeParser.getGameTime() << std::endl;
    std::cout << "unum:" << onePlayerParser.getUnum() << std::endl;
    // Relies on an output operator for Vector3 being visible through the includes.
    std::cout << "pos:" << onePlayerParser.getPos() << std::endl;
    // Any side other than TI_LEFT prints as right, though the parser only yields left or right.
    std::cout << (onePlayerParser.getSide() == TI_LEFT ? "team side: left" : "team side: right") << std::endl;
    std::cout << (onePlayerParser.isFallDown() ? "fall down" : "not fall down") << std::endl;
    std::cout << (onePlayerParser.canSeeBall() ? "can see the ball" : "can not see ball") << std::endl;
    std::cout << (onePlayerParser.formationCanBeTrusted() ? "formation msg can be trusted"
                                                          : "formation msg is not available")
              << std::endl;
}

void Say::PrintAudioMemory()
{
    std::cout << "--------------------- audio memory ---------------------" << std::endl;
    // Walks slots 1 to kMaxUniformNumber; slot 0 only holds defaults and is never printed.
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum) {
        const AudioMemory& memory = audioMemory[unum];
        // A slot UpdateAudioMemory never filled keeps unum 0 and is skipped.
        if (memory.unum == 0)
            continue;
        std::cout << "unum:" << memory.unum << std::endl;
        // The sender's own role comes from its sender piece, while the list below comes from
        // attacking-formation pieces and may be older.
        std::cout << "agent role:" << GetRoleString(memory.role) << std::endl;
        std::cout << "said time:" << memory.saidTime << std::endl;
        std::cout << (memory.fallDown ? "fall down" : "not fall down") << std::endl;
        std::cout << (memory.canSeeBall ? "can see ball" : "not see ball") << std::endl;
        std::cout << (memory.formationTrusted ? "formation is trusted" : "formation is unbelievable") << std::endl;
        std::cout << (memory.opponentCloseToBall ? "opponent close to ball" : "no opponent close to ball") << std::endl;
        std::cout << "agent pos:" << memory.agentPos << std::endl;
        std::cout << "ball pos:" << memory.ballPos << std::endl;
        // Starts at 2, the first number the formation piece covers, so slot 1 of roles is never
        // shown.
        for (int k = 2; k <= kMaxUniformNumber; ++k)
            std::cout << "\tagent " << k << "'s role:" << GetRoleString(memory.roles[k]) << std::endl;
        // Two blank lines separate the slots in the dump.
        std::cout << std::endl << std::endl;
    }
    std::cout << "--------------------------------------------------------" << std::endl;
}
