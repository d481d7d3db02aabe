/*
 * Runs each fuzz input through the global parser and then the world-model update, and traps if the
 * model's answers are not defined afterwards. Parser and model are readied once on the first input
 * and not renewed, so each input meets whatever state earlier inputs left. CheckModel tests the
 * clocks, team index, play mode and coordinates. AskQueries then calls the situation, attack and
 * obstacle queries; it traps only where a result has a checkable range, and otherwise checks the
 * queries for crashes alone.
 */
#include "FuzzAgentSetup.h"
#include "ParseMessage.h"
#include "WorldModel.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// Whatever message the parser accepts, the world-model update that follows it
// must run and leave the model's answers defined.
namespace {

void Require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool Finite(const Vector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

void CheckModel(const WorldModel& model)
{
    Require(std::isfinite(model.GetCurrentServerTime()) && std::isfinite(model.GetCurrentGameTime()));
    Require(model.GetMyTeamIndex() >= TI_NONE && model.GetMyTeamIndex() <= TI_RIGHT);
    Require(model.GetCurrentGameMode() >= PM_BEFORE_KICK_OFF && model.GetCurrentGameMode() <= PM_NONE);
    // The loop walks the enum as integers from VO_F1L to VO_BALL, which relies on those values
    // being contiguous.
    for (int o = VO_F1L; o <= VO_BALL; ++o)
        Require(Finite(model.GetObjectLocalCoordinate(static_cast<VisionObject>(o))));
    Require(Finite(model.GetMyCoordinate()) && Finite(model.GetBallCoordinate()));
}

// Only codes 0, 1 and 4 pass; any other returned direction traps.
bool SideStepCode(int code) { return code == 0 || code == 1 || code == 4; }

// The situation, attack and obstacle queries read the frame directly; none of
// them may fail on it.
void AskQueries(WorldModel& model)
{
    // These are out-parameters shared by the calls below; their starting values matter only if a
    // call leaves them unwritten.
    int index = 0;
    float distance = 0;
    model.GetMyDistanceToBallSortedIndex(index);
    model.GetMyDistanceToBallSortedIndexByMomeriedData(index);
    model.GetGoalieToBallDistance(distance);
    model.GetVanguardToBallDistance(distance);
    Require(model.GetTheMinDistanceToBallTeammateNum() >= 0);
    Require(model.GetIndexOfTheMostCloseToBallOfMyTeammate() <= 31);
    Require(model.GetNumOfTeammateInMyPenaltyArea() <= 11 && model.GetNumOfTeammateInOppPenaltyArea() <= 11);
    model.GetNumOfTeammateInBallCircle(1.0f);
    model.IsThereAnyOpponentCloseToBall(1.0f);
    model.IsThereAnyOpponentCloseToMe(1.0f);
    model.IsThereAnyOpponentMeansToMoveBallToOurGoal();
    model.MyMatesWhoCloserToBallAreBehindBall();
    model.DoesVanguardCanHandleBall();
    model.EvaluateIfICanBeVanguard();
    model.CanIdoDefendingMotion();
    model.IsOppBlockingMyBall();
    model.CanAttackOppGoalByAttackZone();
    model.CanAttackOppGoalWithLessFreedom();
    model.CanPassBallToFront();
    model.CanPassBallToRight();
    model.CanPassBallToLeft();
    model.GetGoalieDefendingFlag();
    model.GetDisBetweenFlags(VO_F1L, VO_G2R);
    Require(std::isfinite(model.GetMyAngleToXCoordinate()));
    Require(SideStepCode(model.GetAdjustToFrontOfGoalDirection()) && SideStepCode(model.GetAdjustToGoalDirection())
            && SideStepCode(model.GetAdjustToRightAheadOfGoalDirection())
            && SideStepCode(model.GetMoveDirectionForAttack()));
    // Target starts at the ball and may be rewritten by the avoidance query, so it is checked for
    // finiteness after that call.
    Vector3 target = model.GetBallCoordinate();
    Vector3 obstacle;
    model.GetPosForAvoidObstacleWhileHeadingTo(target, obstacle);
    Require(Finite(target));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::ostringstream& sink = StartFuzzedAgent();
    messageParser.ParseMsg(std::string(reinterpret_cast<const char*>(data), size));
    // The update runs after parsing so that it reads what this input's message stored.
    wm.UpdateWorldModel();
    CheckModel(wm);
    AskQueries(wm);
    sink.str("");
    return 0;
}
