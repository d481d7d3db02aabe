#ifndef TARNWICK_ONEPLAYERMESSAGE_H
#define TARNWICK_ONEPLAYERMESSAGE_H

#include "Role.h"
#include "SayMessage.h"
#include "TTeamIndex.h"
#include "Vector3.h"

// The sender itself: uniform number, state bits, role and position (6 characters).
class OnePlayerMessage : public SayMessage
{
public:
    static std::size_t slength();

    char header() const override;
    std::size_t length() const override;
    bool toStr(std::string& msg) override;

    void setUnum(int number) { unum = number; }
    void setPos(const Vector3& position) { pos = position; }
    void setSide(TTeamIndex teamSide) { side = teamSide; }
    void setRole(Role playerRole) { role = playerRole; }
    void setFallDown(bool fallen) { fallDown = fallen; }
    void setCanSeeBall(bool seesBall) { canSeeBall = seesBall; }
    void setTrustness(bool trusted) { trustness = trusted; }

private:
    // Sum of the state bits: trusted 8, sees the ball 4, fallen 2, left side 1.
    int stateValue() const;
    // The role as 1..11 for the formation roles, 12 for any other.
    int roleValue() const;

    int unum = 0;
    Vector3 pos;
    TTeamIndex side = TI_NONE;
    Role role = ROLE_NULL;
    bool fallDown = false;
    bool canSeeBall = false;
    bool trustness = false;
};

#endif
