// Ball model: where the ball is, how fast it moves and whether it is shot at
// the own goal.
#include "WorldModel.h"

#include "ParseMessage.h"
#include "Say.h"

#include <cmath>

namespace {
// Seconds between two vision reports.
const float kVisionPeriod = 0.06f;
// Vision time after which the older ball sample for the shot line is renewed.
const float kBallSampleInterval = 0.2f;
// Slots of the velocity ring that are actually used.
const int kBallVelocityRingSize = 10;
// Mean ball speed along x (m/s) from which a shot is considered.
const double kShotMinSpeedX = 2.0;
} // namespace

void WorldModel::UpdateBallCoordinate()
{
    const bool newVision = messageParser.ReceivedNewVisionMsg();
    if (newVision) {
        lastBallCoordinate = ballCoordinate;
        ballSampleTimer += kVisionPeriod;
        if (ballSampleTimer >= kBallSampleInterval) {
            ballCoordinateBefore = ballCoordinate;
            ballSampleTimer = 0;
        }
    }

    const bool seenFromHere = canDoLocalizationDirectly && CanSeeTheBall();
    if (seenFromHere) {
        VisionSense sighting = GetObjectPolarCoordinate(VO_BALL);
        ballCoordinate = FieldPositionOfSighting(sighting);
        RecordTimeStamp(VO_BALL);
    } else {
        UpdateBallCoordinateByHeardMsg();
    }

    if (newVision) {
        // A velocity needs two vision placements in a row; after a gap the
        // previous position is stale or heard, so the history starts anew.
        if (seenFromHere && ballTrackedByVision)
            UpdateBallVelocityArray();
        else if (seenFromHere)
            RestartBallHistory();
        ballTrackedByVision = seenFromHere;
    }
}

void WorldModel::UpdateBallCoordinateByHeardMsg()
{
    int best = 0;
    double bestGap = 2 * fieldLength;
    for (int unum = 1; unum <= maxUniformNumber; ++unum) {
        if (unum == myNumber)
            continue;
        const bool counts = currentServerTime - say.GetSaidTime(unum) < teammateReportMaxAge
            && !say.AgentWasFallDown(unum) && say.AgentCanSeeBall(unum) && say.GetAgentUnum(unum) != 0;
        if (!counts)
            continue;
        const double gap = say.GetBallPosFromAgent(unum).getDistanceTo(say.GetAgentPos(unum));
        if (gap < bestGap) {
            best = unum;
            bestGap = gap;
        }
    }
    if (best == 0)
        return;

    const Vector3 heard = say.GetBallPosFromAgent(best);
    ballCoordinate = Vector3(heard.x(), heard.y(), 0);
    RecordTimeStamp(VO_BALL);
    ballTrackedByVision = false;
}

void WorldModel::UpdateBallVelocityArray()
{
    ballVelocityIndex %= kBallVelocityRingSize;
    ballVelocity[ballVelocityIndex] = (ballCoordinate - lastBallCoordinate) / kVisionPeriod;
    ++ballVelocityIndex;
}

void WorldModel::RestartBallHistory()
{
    for (int i = 0; i < kBallVelocityRingSize; ++i)
        ballVelocity[i] = Vector3(0, 0, 0);
    ballVelocityIndex = 0;
    ballCoordinateBefore = ballCoordinate;
    ballSampleTimer = 0;
}

void WorldModel::UpdateMyDistanceToBall()
{
    if (CanSeeTheBall())
        myDistanceToBall = GetObjectPolarCoordinate(VO_BALL).distance;
    else if (GetDT(VO_BALL) < 1.0)
        myDistanceToBall = GetMyCoordinate().getDistanceTo(ballCoordinate);
}

bool WorldModel::DetectShoot() const
{
    if (!CanSeeTheBall())
        return false;

    Vector3 sum(0, 0, 0);
    for (int i = 0; i < kBallVelocityRingSize; ++i)
        sum += ballVelocity[i];
    const Vector3 meanVelocity = sum / kBallVelocityRingSize;
    if (std::fabs(meanVelocity.x()) < kShotMinSpeedX)
        return false;

    const Vector3& before = ballCoordinateBefore;
    const Vector3& now = ballCoordinate;
    // Without a movement along x the line never reaches the goal line.
    if (before.x() == now.x())
        return false;
    const float slope = (before.y() - now.y()) / (before.x() - now.x());
    const float offset = now.y() - now.x() * slope;
    const float yAtOwnGoalLine = offset + slope * (-fieldLength / 2);
    return std::fabs(yAtOwnGoalLine) < penaltyWidth / 2;
}
