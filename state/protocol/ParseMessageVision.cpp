/*
 * Reads the vision report of a server message into the vision frame: landmark sightings, player
 * sightings keyed by side and uniform number, and field lines. ParseVision empties the whole frame
 * first and then runs three passes over the same report. Each pass walks every sub-list and keeps
 * only the items it recognises, so an object missing from a report is absent afterwards rather
 * than stale. The player pass also rebuilds the per-report seen-number tables and the opponent
 * team name.
 */
#include "ParseMessage.h"

#include <algorithm>
#include <iostream>
#include <iterator>

#include "Agent.h"
#include "PerceptorValues.h"
#include "Predicate.h"

using perceptor_values::ReadPolar;

namespace {

// Calls visit for every sub-list (item) of the vision report.
template <typename Visit>
void ForEachItem(const oxygen::Predicate& predicate, Visit visit)
{
    // Atoms directly under the report are skipped; only sub-lists reach visit.
    for (const zeitgeist::ParameterValue& value : predicate.parameter)
        if (value.IsList())
            visit(value.GetList());
}

oxygen::Predicate::Iterator ItemStart(const zeitgeist::ParameterList& item)
{
    // The iterator starts at the item's first element, its marker or name.
    return oxygen::Predicate::Iterator(item, item.begin());
}

bool IsTeammateObject(VisionObject o) { return o >= VO_TEAMMATE_1 && o <= VO_TEAMMATE_11; }

} // namespace

void ParseMessage::ParseVision(const oxygen::Predicate& predicate)
{
    receivedNewVisionMsg = true;
    visionSenseMap.clear();
    lineVisionList.clear();
    teammateVisionMap.clear();
    opponentVisionMap.clear();
    ParseObjectVision(predicate);
    ParsePlayerVision(predicate);
    ParseLineVision(predicate);
}

void ParseMessage::ParseObjectVision(const oxygen::Predicate& predicate)
{
    ForEachItem(predicate, [&](const zeitgeist::ParameterList& item) { ParseObjectItem(predicate, item); });
}

void ParseMessage::ParseObjectItem(const oxygen::Predicate& predicate, const zeitgeist::ParameterList& item)
{
    std::string name;
    // An item whose name is not a key of visionObjectMap is skipped here and left to the player
    // and line passes.
    if (!predicate.GetValue(ItemStart(item), name))
        return;
    const auto object = visionObjectMap.find(name);
    if (object == visionObjectMap.end())
        return;
    oxygen::Predicate::Iterator pol = ItemStart(item);
    if (!predicate.FindParameter(pol, "pol"))
        return;
    VisionSense sighting;
    // A failed read stores nothing, so the object stays absent from the cleared frame.
    if (!ReadPolar(predicate, pol, sighting)) {
        std::cerr << "**Get VisionObject Pol ERROR!**" << std::endl;
        return;
    }
    sighting.valid = true;
    visionSenseMap[object->second] = sighting;
}

void ParseMessage::ParsePlayerVision(const oxygen::Predicate& predicate)
{
    // The seen tables describe this report only, so they are reset before its players are
    // recorded.
    ClearPlayerRecord();
    const std::string ownTeamName = agent.GetTeamName();
    ForEachItem(predicate,
                [&](const zeitgeist::ParameterList& item) { ParsePlayerItem(predicate, item, ownTeamName); });
}

void ParseMessage::ParsePlayerItem(const oxygen::Predicate& predicate, const zeitgeist::ParameterList& item,
                                   const std::string& ownTeamName)
{
    const oxygen::Predicate::Iterator start = ItemStart(item);
    std::string marker;
    predicate.GetValue(start, marker);
    std::string teamName;
    if (!predicate.GetValue(start, "team", teamName))
        return;

    // A player without a readable id has no key of its own: looked up by the
    // marker alone, text such as (Pop1 (team Alpha) ...) would pass for
    // opponent 1 and be stored as a teammate. Such an item is not found.
    std::string id;
    if (!predicate.GetValue(start, "id", id)) {
        std::cout << "Find Player Error!" << std::endl;
        return;
    }
    const bool teammate = teamName == ownTeamName;
    // The lookup key joins marker, side and id; marker "P" with teammate id "3" gives "Ptm3", and
    // with an opponent it gives "Pop3".
    std::string key = marker;
    if (teammate) {
        // The number is recorded before the key lookup, so a player whose key is unknown still
        // counts as seen.
        RecordTeammate(id);
        key += "tm" + id;
    } else {
        // The opponent name follows the last team name other than our own.
        opponentTeamName = teamName;
        RecordOpponetPlayer(id);
        key += "op" + id;
    }
    const auto player = visionPlayerMap.find(key);
    // The side check rejects a key whose entry lies in the other team's range.
    if (player == visionPlayerMap.end() || IsTeammateObject(player->second) != teammate) {
        std::cout << "Find Player Error!" << std::endl;
        return;
    }

    PlayerVisionInfo sighting;
    VisionSense* const parts[]
        = {&sighting.head, &sighting.rlowerarm, &sighting.llowerarm, &sighting.rfoot, &sighting.lfoot};
    bool anyPartRead = false;
    // parts[i] is filled from the part named bodyPartNames[i], so the two orders must agree; each
    // search restarts at the item's start, so parts may come in any order and a bad part loses
    // only itself.
    for (size_t i = 0; i < std::size(parts); ++i) {
        const std::string partName = bodyPartNames[i];
        oxygen::Predicate::Iterator part = start;
        if (!predicate.FindParameter(part, partName))
            continue;
        if (!predicate.FindParameter(part, "pol")) {
            std::cerr << "Cannot Get pol of " << partName << " Part !!!" << std::endl;
            continue;
        }
        VisionSense read;
        if (!ReadPolar(predicate, part, read)) {
            std::cerr << "**Get " << partName << " ERROR!**" << std::endl;
            continue;
        }
        read.valid = true;
        read.time = serverTime;
        *parts[i] = read;
        anyPartRead = true;
    }
    // A player with no readable part is not stored at all.
    if (!anyPartRead)
        return;
    sighting.teamName = teamName;
    sighting.unum = Agent::ConvertStrToInt(id);
    sighting.time = serverTime;
    (teammate ? teammateVisionMap : opponentVisionMap)[player->second] = sighting;
}

void ParseMessage::ParseLineVision(const oxygen::Predicate& predicate)
{
    ForEachItem(predicate, [&](const zeitgeist::ParameterList& item) { ParseLineItem(predicate, item); });
}

void ParseMessage::ParseLineItem(const oxygen::Predicate& predicate, const zeitgeist::ParameterList& item)
{
    std::string marker;
    // Only items marked L are lines, for example (L (pol a b c) (pol d e f)), whose end points are
    // the second and third elements.
    if (!predicate.GetValue(ItemStart(item), marker) || marker != "L")
        return;
    oxygen::Predicate::Iterator pol = ItemStart(item);
    if (!predicate.FindParameter(pol, "pol"))
        return;
    LineVisionInfo line;
    if (!ReadPolar(predicate, pol, line.begin)) {
        std::cerr << "**Get the Start Pol of Line ERROR!**" << std::endl;
        return;
    }
    // The second end point is the item's third element.
    if (item.GetSize() < 3)
        return;
    // DescentList enters the third element, which needs at least two entries; stepping past its
    // first entry leaves the iterator on the end point's three values.
    oxygen::Predicate::Iterator end(item, std::next(item.begin(), 2));
    if (!predicate.DescentList(end) || end.list->GetSize() < 2)
        return;
    ++end.iter;
    if (!ReadPolar(predicate, end, line.end)) {
        std::cerr << "**Get the Ending Pol of Line ERROR!**" << std::endl;
        return;
    }
    lineVisionList.push_back(line);
}

void ParseMessage::ClearPlayerRecord()
{
    // Index 0 holds the count of recorded sightings, and indices 1 to 11 hold one flag per uniform
    // number.
    std::fill(std::begin(seenOpponents), std::end(seenOpponents), 0);
    std::fill(std::begin(seenTeammates), std::end(seenTeammates), 0);
}

namespace {

// Marks uniform number n as seen; a number from the network outside 1 to 11
// touches nothing.
void RecordSeen(int (&seen)[kMaxUniformNumber + 1], const std::string& id)
{
    const int unum = Agent::ConvertStrToInt(id);
    if (!IsUniformNumber(unum))
        return;
    // A number seen twice in one report sets the same flag but raises seen[0] twice.
    seen[unum] = 1;
    ++seen[0];
}

} // namespace

void ParseMessage::RecordOpponetPlayer(const std::string& id) { RecordSeen(seenOpponents, id); }

void ParseMessage::RecordTeammate(const std::string& id) { RecordSeen(seenTeammates, id); }
