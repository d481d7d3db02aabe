#ifndef TARNWICK_BALLMESSAGE_H
#define TARNWICK_BALLMESSAGE_H

#include "SayMessage.h"
#include "Vector3.h"

// The ball position the sender believes, in three codec characters.
class BallMessage : public SayMessage
{
public:
    static std::size_t slength();

    char header() const override;
    std::size_t length() const override;
    bool toStr(std::string& msg) override;

    void setBallPos(const Vector3& pos) { ballPos = pos; }

private:
    Vector3 ballPos;
    Vector3 spare;
};

#endif
