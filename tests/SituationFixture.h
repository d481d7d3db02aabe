#ifndef TARNWICK_SITUATIONFIXTURE_H
#define TARNWICK_SITUATIONFIXTURE_H

#include "WorldModelFixture.h"

#include <sstream>
#include <string>

// Builds vision reports as the server writes them, so the situation queries
// read frames that went through the real parser.
namespace see {

inline std::string Polar(double distance, double theta, double phi)
{
    std::ostringstream text;
    text << "(pol " << distance << " " << theta << " " << phi << ")";
    return text.str();
}

// A flag, goal post ("G1R") or the ball ("B").
inline std::string Object(const char* name, double distance, double theta, double phi = 0)
{
    return std::string("(") + name + " " + Polar(distance, theta, phi) + ")";
}

// One body part of a player: "head", "rlowerarm", "llowerarm", "rfoot", "lfoot".
inline std::string Part(const char* name, double distance, double theta, double phi = 0)
{
    return Object(name, distance, theta, phi);
}

inline std::string Feet(double distance, double theta)
{
    return Part("rfoot", distance, theta, -10) + Part("lfoot", distance, theta, -10);
}

inline std::string Player(const char* team, int id, const std::string& parts)
{
    return "(P (team " + std::string(team) + ") (id " + std::to_string(id) + ") " + parts + ")";
}

inline std::string Mate(int id, const std::string& parts) { return Player("Alpha", id, parts); }
inline std::string Opponent(int id, const std::string& parts) { return Player("Beta", id, parts); }

} // namespace see

class SituationFixture : public WorldModelFixture
{
protected:
    // One cycle with this frame: agent number unum of the team on side, the
    // head turned by yaw degrees, server time now and game time now - 5.
    void FeedFrame(const std::string& seen, double yaw = 0, int unum = 3, const char* side = "left", double now = 10.0)
    {
        std::ostringstream msg;
        msg << "(time (now " << now << "))(GS (unum " << unum << ") (team " << side << ") (t " << now - 5
            << ") (pm PlayOn))(HJ (n hj1) (ax " << yaw << "))(See " << seen << ")";
        Feed(msg.str());
    }

    // Puts teammate unum's memory at pos, recorded age seconds before now.
    void PlaceTeammate(int unum, const Vector3& pos, float age)
    {
        Player& slot = Access::MyTeammate(*model)[unum];
        slot.unum = unum;
        slot.pos = pos;
        Access::TimeStampMap(*model)[WorldModel::TeammateObject(unum)] = model->GetCurrentServerTime() - age;
    }

    // Puts opponent unum's memory at pos, updated age seconds before now.
    void PlaceOpponent(int unum, const Vector3& pos, float distToBall, float age)
    {
        Player& slot = Access::MyOpponent(*model)[unum];
        slot.unum = unum;
        slot.pos = pos;
        slot.distToBall = distToBall;
        slot.distToMe = static_cast<float>(pos.getDistanceTo(model->GetMyCoordinate()));
        slot.time = model->GetCurrentServerTime() - age;
    }

    // Empties every player memory, so only the frame speaks.
    void ForgetPlayers()
    {
        for (int i = 0; i < WorldModel::playerSlots; ++i) {
            Access::MyTeammate(*model)[i] = Player();
            Access::MyOpponent(*model)[i] = Player();
        }
    }

    void SetMe(const Vector3& me, float heading)
    {
        Access::MyCoordinate(*model) = me;
        Access::MyBodyToXAxisAngle(*model) = heading;
    }

    void SetBall(const Vector3& ball, float distance)
    {
        Access::BallCoordinate(*model) = ball;
        Access::MyDistanceToBall(*model) = distance;
    }
};

#endif
