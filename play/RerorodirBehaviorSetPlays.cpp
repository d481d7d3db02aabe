#include "RerorodirBehavior.h"

#include "Constants.h"
#include "Formation.h"
#include "GeneralWalk.h"
#include "KeyFrameTables.h"
#include "LinearInvertedPendulum.h"
#include "NaoWalkBehavior.h"
#include "ParseMessage.h"
#include "ReadData.h"
#include "WorldModel.h"

#include <cmath>
#include <sstream>

namespace {

struct StartPosition
{
    float x;
    float y;
};

// The server places the robot at (x, y) of the own team's frame, facing the
// opponent goal. Numbers are written as a text stream writes them: at most six
// significant digits, no trailing zeros.
std::string BeamText(StartPosition at)
{
    std::ostringstream text;
    text << "(beam " << at.x << " " << at.y << " 0)";
    return text.str();
}

// Every axis of this cycle's gyroscope reading below 10 degrees per second.
bool GyroscopeIsQuiet()
{
    constexpr float kQuietTurnRate = 10.0f;
    const GYRSensor gyr = messageParser.GetGYR();
    return std::fabs(gyr.x) < kQuietTurnRate && std::fabs(gyr.y) < kQuietTurnRate && std::fabs(gyr.z) < kQuietTurnRate;
}

float HalfFieldLength() { return wm.GetFieldLength() / 2; }

// Out of the penalty area by a metre: where the defenders wait.
float DefenceLineX() { return -(HalfFieldLength() - wm.GetPenaltyLength() - 1); }

// Start positions at the opponents' kick-off, by uniform number.
StartPosition OppKickOffPosition(int unum)
{
    switch (unum) {
    case 1: return {-HalfFieldLength(), 0};
    case 2: return {-HalfFieldLength() + wm.GetPenaltyLength(), 0};
    case 3: return {3 - HalfFieldLength(), -wm.GetGoalWidth() / 2};
    case 4: return {-3.5f, 1};
    case 5: return {-3, 0};
    case 6: return {-2.2f, 0};
    case 7: return {-2, -2};
    case 8: return {-7, 2};
    case 9: return {-7, -2};
    case 10: return {-7, 3};
    case 11: return {-7, -3};
    default: return {-6, 8};
    }
}

// Start positions after a goal: the rows that differ between the own kick-off
// and the opponents' are numbers 2 and 5 to 7.
StartPosition AfterGoalPosition(int unum, bool ownKickOff)
{
    const float row = mFormation.GetFormationRowIncrement();
    const float col = mFormation.GetFormationColIncrement();
    const float secondLineX = ownKickOff ? -1.5f - col : -2.5f - col;
    switch (unum) {
    case 1: return {-HalfFieldLength(), 0};
    case 2: return {ownKickOff ? -0.5f : -2.5f, 0};
    case 3: return {-0.8f, row};
    case 4: return {-0.8f, -row};
    case 5: return ownKickOff ? StartPosition{-1 - col, 0.5f} : StartPosition{-2.5f - col, 0};
    case 6: return {secondLineX, row};
    case 7: return {secondLineX, -row};
    case 8: return {-wm.GetFieldLength() / 4, 0};
    case 9: return {DefenceLineX(), 0};
    case 10: return {DefenceLineX(), -wm.GetPenaltyWidth() - 1};
    case 11: return {DefenceLineX(), wm.GetPenaltyWidth() + 1};
    default: return {-3, 0};
    }
}

} // namespace

std::string RerorodirBehavior::SetBeamCoordinate() { return BeamText(OppKickOffPosition(wm.GetMyNumber())); }

std::string RerorodirBehavior::GetMyBeamCoordinateForKick()
{
    return BeamText(AfterGoalPosition(wm.GetMyNumber(), true));
}

std::string RerorodirBehavior::GetMyBeamCoordinateForDefending()
{
    return BeamText(AfterGoalPosition(wm.GetMyNumber(), false));
}

std::string RerorodirBehavior::StandStillWithTurnHead()
{
    headYawTarget = wm.CanSeeTheBall() ? wm.GetMyAngleToBall() : TurnMyHead();
    return readData.ReadDataA(aStartWalk[0], 3.0f, -0.03f, 0.2f, -0.03f, 0.2f, headYawTarget);
}

std::string RerorodirBehavior::BeforeKickOffStrategy()
{
    if (firstBeforeKickOff) {
        generalWalker.SetWalkingGaitData();
        naowalk.BegintoWalk();
        mLIPM.EnableFastForwardWalkParameters();
        mLIPM.InitWalkingGait();
        firstBeforeKickOff = false;
    }

    // Half time stops the game in this mode, and the players stand wherever
    // the first half left them: the team lines up again for the second half.
    if (wm.IsGameModeChanged())
        needBeam = true;

    // The server takes a beam only before the kick-off and after goals, so the
    // start position is taken here, once the server has told the number. A
    // beam keeps the body's motion, so a robot still shaken by its arrival
    // (robots that join together meet in the air at the spawn point) waits
    // until it is still.
    if (needBeam && IsUniformNumber(wm.GetMyNumber()) && GyroscopeIsQuiet()) {
        needBeam = false;
        wm.SetBeamSignal(true);
        return SetBeamCoordinate();
    }

    // The robot drops onto the field at the start; falls count only once it
    // has landed.
    std::string text;
    if (FallGuard(wm.HaveLandOnTheGround(), text))
        return text;
    return StandStillWithTurnHead() + SaySomething();
}

std::string RerorodirBehavior::OppKickOffStrategy()
{
    ResetWalkAndStrategyData();
    wm.SetBeamSignal(true);
    // No beam here: the server takes none once the kick-off is called, so a
    // robot that has not beamed yet keeps its turn for the next goal or half.
    std::string text;
    if (FallGuard(true, text))
        return text;
    return StandStillWithTurnHead() + SaySomething();
}

namespace {

// The two set plays after a goal differ only in their start positions.
std::string AfterGoalSetPlay(RerorodirBehavior& b, std::string (RerorodirBehavior::*beam)())
{
    b.ResetWalkAndStrategyData();
    wm.SetBeamSignal(true);
    // Beamed again while the robot stands in the opponents' half or lies still.
    if (b.needBeam || wm.GetMyCoordinate().x() > 0 || wm.IsFallDown_test()) {
        std::string text = (b.*beam)();
        b.needBeam = false;
        text += b.StandStillWithTurnHead();
        text += b.SaySomething();
        wm.SetBeamAction(true);
        return text;
    }
    std::string text;
    if (b.FallGuard(true, text))
        return text;
    return b.StandStillWithTurnHead() + b.SaySomething();
}

} // namespace

std::string RerorodirBehavior::GoalOurStrategy()
{
    return AfterGoalSetPlay(*this, &RerorodirBehavior::GetMyBeamCoordinateForDefending);
}

std::string RerorodirBehavior::GoalOppStrategy()
{
    return AfterGoalSetPlay(*this, &RerorodirBehavior::GetMyBeamCoordinateForKick);
}
