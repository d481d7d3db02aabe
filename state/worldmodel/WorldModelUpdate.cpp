#include "WorldModel.h"

#include "Agent.h"
#include "ParseMessage.h"

#include <cmath>

void WorldModel::UpdateWorldModel()
{
    UpdateEnvironmentInformation();
    UpdateWorldState();
}

void WorldModel::UpdateEnvironmentInformation()
{
    UpdateSoccerFlagCoordinate();
    UpdateMiddleGoalCoordinate();
    UpdateTeamIndex();
    UpdateOpponentTeamName();
    UpdateMyTeamName();
    UpdateMyNumber();
    UpdateMyBeamCoordinate();
}

// Each step may read what an earlier one of the same cycle wrote.
void WorldModel::UpdateWorldState()
{
    RecordSenseMsg();
    ConvertVisionInformation();
    UpdateGameMode();
    UpdateGameTime();
    UpdateServerTime();
    UpdateMyTeamScore();
    UpdateOpponentTeamScore();
    UpdateMyHeardMessage();
    Localization();
    UpdateGlobalRotation();
    UpdateBallCoordinate();
    UpdateMyDistanceToBall();
    UpdatePlayerInformation();
    UpdateWorldObject();
    UpdateBallXPosLessThanMineArray();
    UpdateMyBodyToXAxisAngle();
    UpdateMyBodyToGroundAngle();
    UpdateMyBodyRollAngle();
    UpdateTorsoInclinedAngle();
    UpdateLyingPosture();
    UpdateMyAngleToBallMean();
    UpdateLastCyclesAverageGYR();
    UpdateLastCyclesAverageFRP();
    UpdateMyTeamRoles();
    UpdateVanguard();
    DetectFallDownByACC();
}

namespace {
// Where each landmark stands, in half-field units, as the left team sees the
// field; goal posts stand on the goal line at half the goal's width.
struct LandmarkPlace
{
    VisionObject id;
    int xSide;
    int ySide;
    bool goalPost;
};

const LandmarkPlace leftTeamLandmarks[] = {
    {VO_F1L, -1, +1, false}, {VO_F2L, -1, -1, false}, {VO_F1R, +1, +1, false}, {VO_F2R, +1, -1, false},
    {VO_G1L, -1, +1, true},  {VO_G2L, -1, -1, true},  {VO_G1R, +1, +1, true},  {VO_G2R, +1, -1, true},
};
} // namespace

// Reads the side from the parser directly: the team index is copied only later.
void WorldModel::UpdateSoccerFlagCoordinate()
{
    const float halfLength = fieldLength / 2;
    const float halfWidth = fieldWidth / 2;
    const float halfGoalWidth = goalWidth / 2;
    // Every other side (also the unknown one) sees the field turned by half a circle.
    const int mirror = messageParser.GetMyTeamIndex() == TI_LEFT ? 1 : -1;
    for (const LandmarkPlace& place : leftTeamLandmarks) {
        const float y = place.goalPost ? halfGoalWidth : halfWidth;
        const float z = place.goalPost ? goalHeight : 0.0f;
        flagGlobalCoordinate[place.id] = Vector3(mirror * place.xSide * halfLength, mirror * place.ySide * y, z);
    }
}

void WorldModel::UpdateMiddleGoalCoordinate()
{
    myMiddleGoalCoordinate = Vector3(-fieldLength / 2, 0, 0);
    opponentMiddleGoalCoordinate = Vector3(fieldLength / 2, 0, 0);
}

void WorldModel::UpdateTeamIndex() { myTeamIndex = messageParser.GetMyTeamIndex(); }

void WorldModel::UpdateOpponentTeamName() { myOpponentTeamName = messageParser.GetOpponetTeamName(); }

void WorldModel::UpdateMyTeamName() { myTeamName = agent.GetTeamName(); }

void WorldModel::UpdateMyNumber() { myNumber = messageParser.GetMyNumber(); }

void WorldModel::UpdateMyBeamCoordinate() { myBeamCoordinate = agent.GetBeamPos(); }

void WorldModel::UpdateGameMode()
{
    lastGameMode = currentGameMode;
    currentGameMode = messageParser.GetCurrentGameMode();
}

void WorldModel::UpdateGameTime() { currentGameTime = messageParser.GetGameTime(); }

void WorldModel::UpdateServerTime()
{
    currentServerTime = messageParser.GetServerTime();
    // A server time of 0 leaves the first time open for a later cycle.
    if (static_cast<double>(firstServerTime) < 0.0001)
        firstServerTime = currentServerTime;
}

void WorldModel::UpdateVanguard()
{
    const PlayerSayInfo* vanguardReport = nullptr;
    for (int key = VO_TEAMMATE_1; key <= VO_TEAMMATE_11 && vanguardReport == nullptr; ++key) {
        const auto report = playerSayInfoMap.find(static_cast<VisionObject>(key));
        if (report != playerSayInfoMap.end() && report->second.role == ROLE_VANGUARD)
            vanguardReport = &report->second;
    }
    if (vanguardReport == nullptr)
        return;

    if (std::fabs(currentGameTime - vanguardReport->time) < 1.0) {
        vanguardNumber = vanguardReport->unum;
        vanguardFallDown = vanguardReport->fallDown;
    } else {
        vanguardNumber = 0;
        vanguardFallDown = false;
    }
    vanguardLostBall = vanguardFallDown;
}

bool WorldModel::HaveGotUniformNumber() const { return messageParser.gotUniformNumber; }

bool WorldModel::HaveGotTeamSide() const { return messageParser.gotTeamSide; }
