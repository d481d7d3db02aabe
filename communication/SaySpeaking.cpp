/*
 * Decides when this agent speaks and builds its frame. GetSayMsg asks ComesMySayTurn whether the
 * server time falls in this agent's window, then GenerateSayMsg appends the signature, time, ball,
 * sender and attacking-formation pieces in frame order and ends with the check character.
 */
#include "Say.h"

#include "Formation.h"
#include "SayReport.h"
#include "WorldModel.h"
#include <cmath>

// This agent's side of the talk: when it speaks and what its frame holds.

namespace {

// Each uniform number n > 1 starts speaking (n - 1) * kTurnSpacing into each
// half second and speaks for one cycle more, with half a cycle of slack.
const double kTurnSpacing = 0.04;
const double kTurnSlack = 0.01;
// Slices above 0.42 are shifted down by 0.44, so a second round of windows runs later in the same
// second.
const double kLastTurnSlice = 0.42;
const double kHalfSecondTurns = 0.44;
// An opponent this close to the ball changes the frame's signature.
const float kOpponentCloseToBall = 1.0f;

} // namespace

// msg is appended to, never cleared; the caller must pass it empty so the pieces land at the
// offsets ParsePieces reads.
bool Say::GetSayMsg(std::string& msg) { return ComesMySayTurn() && GenerateSayMsg(msg); }

bool Say::ComesMySayTurn()
{
    const int myNumber = wm.GetMyNumber();
    // An agent with an invalid own number never speaks.
    if (!IsUnum(myNumber))
        return false;
    double start = 0.0;
    double end = kCycleSeconds;
    if (myNumber > 1) {
        start = (myNumber - 1) * kTurnSpacing;
        end = start + kCycleSeconds;
    }
    // Example: server time 12.52 gives slice 0.52, moved to 0.08, the start of player 3's window.
    double slice = GetTimeSlice(wm.GetCurrentServerTime());
    if (slice > kLastTurnSlice)
        slice -= kHalfSecondTurns;
    return slice >= start - kTurnSlack && end + kTurnSlack >= slice;
}

double Say::GetTimeSlice(double time)
{
    // Non-finite or negative times give slice 0.0, which lies in player 1's window.
    if (!std::isfinite(time) || time < 0.0)
        return 0.0;
    // Rounding to whole hundredths first keeps float noise out; 12.5399 becomes 1254, then 54,
    // then 0.54.
    const double hundredths = std::fmod(std::round(time * 100.0), 100.0);
    return hundredths * 0.01;
}

bool Say::GenerateSayMsg(std::string& msg)
{
    // Receivers store the chosen signature as opponentCloseToBall for this sender.
    signatureMessage.enableMsgSignature(wm.IsThereAnyOpponentCloseToBall(kOpponentCloseToBall));
    if (!signatureMessage.toStr(msg)) {
        WriteSayReportAt(kSaySource, __LINE__, " ***ERROR*** GenerateSignatureMessage. ");
        return false;
    }
    if (!gameTimeMessage.toStr(msg)) {
        WriteSayReportAt(kSaySource, __LINE__, " ***ERROR*** GenerateGameTimeMessage. ");
        return false;
    }
    ballMessage.setBallPos(wm.GetBallCoordinate());
    if (!ballMessage.toStr(msg)) {
        WriteSayReportAt(kSaySource, __LINE__, " ***ERROR*** GenerateBallMessage. ");
        return false;
    }
    const int myNumber = wm.GetMyNumber();
    onePlayerMessage.setUnum(myNumber);
    onePlayerMessage.setPos(wm.GetMyCoordinate());
    // mFormation is asked only for a valid own number.
    onePlayerMessage.setRole(IsUnum(myNumber) ? mFormation.GetAgentRole(myNumber) : ROLE_NULL);
    onePlayerMessage.setSide(wm.GetMyTeamIndex());
    onePlayerMessage.setFallDown(wm.IHaveFallDown());
    onePlayerMessage.setCanSeeBall(wm.CanSeeTheBall());
    // The trust flag simply mirrors not having fallen.
    onePlayerMessage.setTrustness(!wm.IHaveFallDown());
    if (!onePlayerMessage.toStr(msg)) {
        WriteSayReportAt(kSaySource, __LINE__, " ***ERROR*** GeneratePlayerMessage. ");
        return false;
    }
    if (!attackingFormationMessage.toStr(msg)) {
        WriteSayReportAt(kSaySource, __LINE__, " ***ERROR*** GenerateAttackingFormationMessage. ");
        return false;
    }
    // The check goes last, into the frame's final character, so receivers can test every piece
    // before it.
    if (!AddXORCode(msg)) {
        WriteSayReportAt(kSaySource, __LINE__, " ***ERROR*** GenerateXORMessage. ");
        return false;
    }
    return true;
}
