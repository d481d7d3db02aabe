#ifndef TARNWICK_ONEPLAYERMESSAGEPARSER_H
#define TARNWICK_ONEPLAYERMESSAGEPARSER_H

#include "Role.h"
#include "SayMessageParser.h"
#include "TTeamIndex.h"
#include "Vector3.h"
#include <cstddef>

// The sender: uniform number, state bits, role and own position.
class OnePlayerMessageParser : public SayMessageParser
{
public:
    static constexpr char sheader() { return 'P'; }
    static constexpr std::size_t slength() { return 6; }

    char header() const override { return sheader(); }
    int parse(const char* s) override;

    // Side and flags from the state character.
    void getPlayerState(char c);
    // Role from the role character; ROLE_NULL outside the formation roles.
    void getPlayerRole(char c);

    int getUnum() const { return unum; }
    Vector3 getPos() const { return pos; }
    TTeamIndex getSide() const { return side; }
    Role getRole() const { return role; }
    bool isFallDown() const { return fallDown; }
    bool canSeeBall() const { return canSeeTheBall; }
    bool formationCanBeTrusted() const { return trustness; }

private:
    int unum = 0;
    Vector3 pos;
    TTeamIndex side = TI_NONE;
    Role role = ROLE_NULL;
    bool fallDown = false;
    bool canSeeTheBall = false;
    bool trustness = false;
};

#endif
