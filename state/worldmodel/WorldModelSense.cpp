/*
 * Copies this cycle's parsed sightings of landmarks, teammates and opponents into remembered maps
 * stamped with the game time. Separate evaluate steps later prune entries more than one second
 * old. RecordSenseMsg writes the maps, and the Evaluate methods prune those same maps against the
 * same clock. Corner flags are also kept in a map of their own. The flag classifiers depend on the
 * order of the VisionObject enumeration.
 */
#include "WorldModel.h"

#include "ParseMessage.h"

// The stamps written here take the clocks of the previous update: the sightings
// are recorded before this cycle's times are read.
void WorldModel::RecordSenseMsg()
{
    RecordFlagSenseMsg();
    RecordTeammateSenseMsg();
    RecordOpponentSenseMsg();
}

void WorldModel::RecordFlagSenseMsg()
{
    for (auto& [object, sighting] : messageParser.visionSenseMap) {
        // The loop binds by reference, so the stamp is also written into the parser's own entry
        // before the copy is taken.
        sighting.time = currentGameTime;
        rememberedVisionMap[object] = sighting;
        RecordTimeStamp(object);
        if (IsCornerFlag(object))
            cornerFlagSenseMap[object] = sighting;
    }
}

void WorldModel::RecordTeammateSenseMsg()
{
    for (auto& [teammate, sighting] : messageParser.teammateVisionMap) {
        // The key equal to VO_BALL plus my number is my own entry, so it is not remembered.
        if (teammate - VO_BALL == myNumber)
            continue;
        sighting.time = currentGameTime;
        rememberedTeammateMap[teammate] = sighting;
        RecordTimeStamp(teammate);
    }
}

void WorldModel::RecordOpponentSenseMsg()
{
    for (const auto& [opponent, sighting] : messageParser.opponentVisionMap) {
        // operator[] creates the entry on its first sighting. The stamp goes only to the copy, so
        // unlike the loops above, the parser's map is left untouched.
        PlayerVisionInfo& remembered = rememberedOpponentMap[opponent];
        remembered = sighting;
        remembered.time = currentGameTime;
        RecordTimeStamp(opponent);
    }
}

namespace {
// Drops every remembered sighting more than one second of game time old.
template <typename SightingMap>
void ForgetOlderThanOneSecond(SightingMap& remembered, float gameTime)
{
    // erase returns the following iterator, so the loop advances by hand only when nothing was
    // removed.
    for (auto entry = remembered.begin(); entry != remembered.end();) {
        // Example: at game time 10.0, an entry stamped 8.9 is erased (age 1.1), but one stamped
        // exactly 9.0 is kept (age 1.0 is not above 1.0).
        if (gameTime - entry->second.time > 1.0f)
            entry = remembered.erase(entry);
        else
            ++entry;
    }
}
} // namespace

void WorldModel::EvaluateVisionSenseMsg() { ForgetOlderThanOneSecond(rememberedVisionMap, currentGameTime); }

void WorldModel::EvaluateTeammateSenseMsg() { ForgetOlderThanOneSecond(rememberedTeammateMap, currentGameTime); }

void WorldModel::EvaluateOpponentSenseMsg() { ForgetOlderThanOneSecond(rememberedOpponentMap, currentGameTime); }

// Depends on the corner flags lying contiguously from VO_F1L to VO_F2R in the enumeration.
bool WorldModel::IsCornerFlag(VisionObject o) { return o >= VO_F1L && o <= VO_F2R; }

bool WorldModel::IsGoalFlag(VisionObject o) { return o >= VO_G1L && o <= VO_G2R; }

bool WorldModel::IsLeftGoalFlag(VisionObject o) { return o == VO_G1L || o == VO_G2L; }

bool WorldModel::IsRightGoalFlag(VisionObject o) { return o == VO_G1R || o == VO_G2R; }

// Both left corner flags and both left goal posts count.
bool WorldModel::IsLeftFieldFlag(VisionObject o) { return o == VO_F1L || o == VO_F2L || IsLeftGoalFlag(o); }
