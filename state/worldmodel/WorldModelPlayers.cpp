// Memories of teammates and opponents, goals, and the per-object records.
#include "WorldModel.h"

#include "ParseMessage.h"
#include "Say.h"

namespace {
// Starts or extends the mean of one pair of body parts.
void AddPartPair(const VisionSense& first, const VisionSense& second, VisionSense& sum, int& count)
{
    // If only the second part is valid, its values are added onto whatever sum already holds. The
    // caller therefore resets sum to a default sighting first.
    if (first.valid) {
        sum = first;
        count = 1;
    }
    if (second.valid) {
        sum.distance += second.distance;
        sum.theta += second.theta;
        sum.phi += second.phi;
        ++count;
    }
}

// The mean sighting of the lowest body parts seen: the feet, else the lower
// arms, else the head. False when no part was seen.
bool AveragePlayerSighting(const PlayerVisionInfo& player, VisionSense& averaged)
{
    averaged = VisionSense();
    int count = 0;
    AddPartPair(player.rfoot, player.lfoot, averaged, count);
    // The lower arms are consulted only when no foot was seen, and the head only when neither pair
    // was.
    if (count == 0)
        AddPartPair(player.rlowerarm, player.llowerarm, averaged, count);
    if (count == 0 && player.head.valid) {
        averaged = player.head;
        count = 1;
    }
    if (count == 0)
        return false;
    // Turns the sums into means. For example, foot distances of 3.0 and 3.2 give 3.1.
    averaged.distance /= count;
    averaged.theta /= count;
    averaged.phi /= count;
    return true;
}

// A fresh report of an upright teammate places it where it said it was.
bool TeammateReportIsUsable(int unum, float serverTime)
{
    // The report needs a known agent number, an agent not fallen, and an age under
    // teammateReportMaxAge.
    return say.GetAgentUnum(unum) != 0 && !say.AgentWasFallDown(unum)
        && static_cast<double>(serverTime) - say.GetSaidTime(unum) < WorldModel::teammateReportMaxAge;
}
} // namespace

void WorldModel::UpdateMyTeamScore()
{
    // Counts the cycle on which the goal mode ends. One goal therefore adds exactly one, however
    // many cycles the mode lasts.
    if (lastGameMode == PM_GOAL_OUR && currentGameMode != PM_GOAL_OUR)
        ++myTeamScore;
}

void WorldModel::UpdateOpponentTeamScore()
{
    if (lastGameMode == PM_GOAL_OPP && currentGameMode != PM_GOAL_OPP)
        ++opponentTeamScore;
}

Vector3 WorldModel::FieldPositionOfSighting(VisionSense& sighting) const
{
    // sighting is changed in place: the head yaw is added to theta, and callers store that
    // adjusted sense. The point is then rotated by globalRotation, shifted by my position and
    // flattened to z 0.
    sighting.theta += GetCurrentJointAngle(JID_HEAD_1);
    const Vector3 local = ConvertPolarCoordinatesIntoDecareCoordinates(sighting);
    const Eigen::Vector3d global = globalRotation * Eigen::Vector3d(local.x(), local.y(), local.z());
    return Vector3(global.x() + myCoordinate.x(), global.y() + myCoordinate.y(), 0);
}

void WorldModel::UpdatePlayerInformation()
{
    UpdateMyTeammateInformation();
    UpdateOpponentTeamPlayerInformation();
}

void WorldModel::UpdateMyTeammateInformation()
{
    for (int unum = 1; unum <= maxUniformNumber; ++unum) {
        const VisionObject object = TeammateObject(unum);
        const auto seen = messageParser.teammateVisionMap.find(object);
        const bool inView = seen != messageParser.teammateVisionMap.end();
        // A teammate in view is placed from vision. Otherwise a usable spoken report places it.
        // Without either, its slot keeps last cycle's values.
        if (!inView && !TeammateReportIsUsable(unum, GetCurrentServerTime()))
            continue;
        if (unum == GetMyNumber())
            continue;

        Player& slot = myTeammate[unum];
        slot.teamName = myTeamName;
        slot.unum = unum;
        if (inView) {
            VisionSense sighting;
            if (!AveragePlayerSighting(seen->second, sighting))
                continue;
            slot.pos = FieldPositionOfSighting(sighting);
            slot.sense = sighting;
        } else {
            // A reported teammate gets only a position. Its sense keeps the last sighting.
            slot.pos = say.GetAgentPos(unum);
        }
        // Teammates are stamped with the current server time, whereas opponents are stamped with
        // their vision time.
        StampPlayerSlot(slot, object, GetCurrentServerTime());
    }
}

void WorldModel::UpdateOpponentTeamPlayerInformation()
{
    for (int unum = 1; unum <= maxUniformNumber; ++unum) {
        const VisionObject object = OpponentObject(unum);
        const auto seen = messageParser.opponentVisionMap.find(object);
        if (seen == messageParser.opponentVisionMap.end())
            continue;

        Player& slot = myOpponent[unum];
        slot.teamName = myOpponentTeamName;
        slot.unum = unum;
        VisionSense sighting;
        if (!AveragePlayerSighting(seen->second, sighting))
            continue;
        slot.pos = FieldPositionOfSighting(sighting);
        slot.sense = sighting;
        StampPlayerSlot(slot, object, seen->second.time);
    }
}

void WorldModel::StampPlayerSlot(Player& slot, VisionObject object, float time)
{
    // Both distances use the just-written pos.
    slot.distToBall = slot.pos.getDistanceTo(GetBallCoordinate());
    slot.distToMe = slot.pos.getDistanceTo(GetMyCoordinate());
    slot.time = time;
    RecordTimeStamp(object);
}

void WorldModel::UpdateWorldObject()
{
    for (int i = VO_F1L; i <= VO_BALL; ++i) {
        WorldObject& record = worldObject[i];
        const auto seen = messageParser.visionSenseMap.find(static_cast<VisionObject>(i));
        // visible is recomputed every cycle. An unseen object keeps its previous sense, globalPos
        // and time.
        record.visible = seen != messageParser.visionSenseMap.end();
        if (!record.visible)
            continue;
        record.sense = TransformToTorsoReferenceFrame(seen->second);
        record.globalPos = i == VO_BALL ? GetBallCoordinate() : GetObjectCoordinate(static_cast<VisionObject>(i));
        record.time = GetCurrentServerTime();
    }
    for (int unum = 1; unum <= maxUniformNumber; ++unum) {
        const VisionObject teammate = TeammateObject(unum);
        // These copy the player slots, so they show this cycle's players only if
        // UpdatePlayerInformation already ran this cycle. Visibility comes from the vision maps
        // alone, so a teammate placed by a report is marked not visible.
        CopyPlayerToWorldObject(myTeammate[unum], teammate, messageParser.teammateVisionMap.count(teammate) > 0);
        const VisionObject opponent = OpponentObject(unum);
        CopyPlayerToWorldObject(myOpponent[unum], opponent, messageParser.opponentVisionMap.count(opponent) > 0);
    }
}

void WorldModel::CopyPlayerToWorldObject(const Player& slot, VisionObject object, bool inView)
{
    WorldObject& record = worldObject[object];
    record.visible = inView;
    if (!inView)
        return;
    record.sense = slot.sense;
    record.globalPos = slot.pos;
    record.time = GetCurrentServerTime();
}

VisionSense WorldModel::TransformToTorsoReferenceFrame(VisionSense sighting) const
{
    const Vector3 local = ConvertPolarCoordinatesIntoDecareCoordinates(sighting);
    // Only the head yaw is undone. Roll and pitch are zero, so the rotation is about z alone.
    const Eigen::Matrix<double, 3, 1> headYaw(ConvertAngleIntoRadian(0), ConvertAngleIntoRadian(0),
                                              ConvertAngleIntoRadian(GetCurrentJointAngle(JID_HEAD_1)));
    const Eigen::Vector3d turned = MakeRotation(headYaw) * Eigen::Vector3d(local.x(), local.y(), local.z());
    return ConvertDecareIntoPolarPos(Vector3(turned.x(), turned.y(), turned.z()));
}

Vector3 WorldModel::GetMyTeammatePos(int unum) const
{
    // Index 0 passes the check. Numbers outside 0..maxUniformNumber give the origin.
    if (unum < 0 || unum > maxUniformNumber)
        return Vector3(0, 0, 0);
    return myTeammate[unum].pos;
}

void WorldModel::ClearPlayerInformation()
{
    for (Player* team : {myTeammate, myOpponent}) {
        // Slot 0 is cleared too. time and sense are left as they were.
        for (int i = 0; i <= maxUniformNumber; ++i) {
            Player& slot = team[i];
            slot.teamName = "";
            slot.unum = 0;
            slot.pos = Vector3(0, 0, 0);
            slot.distToBall = 0;
            slot.distToMe = 0;
            slot.spare = false;
        }
    }
}

void WorldModel::UpdateFieldLine()
{
    // The localisation reads the seen lines straight from the parser; their
    // end points are not kept in field coordinates anywhere.
}
