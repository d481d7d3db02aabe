/*
 * Builds the world model's starting state and prints a diagnostic dump of it. The constructor
 * fills the map from sighting names to player objects, sets every time stamp to 0 and resets each
 * world object to an empty record.
 */
#include "WorldModel.h"

#include <iostream>
#include <string>

WorldModel::WorldModel()
{
    SetupVisionObjectToPlayerMap();
    InitTimeStampMap();
    InitWorldObject();
}

WorldModel::~WorldModel() = default;

void WorldModel::SetupVisionObjectToPlayerMap()
{
    visionObjectToPlayerMap.clear();
    for (int n = 1; n <= kMaxUniformNumber; ++n) {
        // Uniform number n maps to the nth object counted from the first teammate or opponent, so
        // "tmmt_3" gives VO_TEAMMATE_1 + 2.
        visionObjectToPlayerMap["tmmt_" + std::to_string(n)] = static_cast<VisionObject>(VO_TEAMMATE_1 + n - 1);
        visionObjectToPlayerMap["oppo_" + std::to_string(n)] = static_cast<VisionObject>(VO_OPPONENT_1 + n - 1);
    }
}

void WorldModel::InitTimeStampMap()
{
    // Runs one key past the last object so kNoVisionObject also gets a stamp.
    for (int key = 0; key < timeStampKeys; ++key)
        timeStampMap[static_cast<VisionObject>(key)] = 0;
}

void WorldModel::InitWorldObject()
{
    for (int i = 0; i < worldObjectCount; ++i)
        worldObject[i] = WorldObject{static_cast<VisionObject>(i), VisionSense(), Vector3(0, 0, 0), false, 0};
}

void WorldModel::OutputData()
{
    std::cout << "my coordinate:" << myCoordinate << std::endl;
    std::cout << "my number:  " << GetMyNumber() << std::endl;
    std::cout << "current play mode: " << static_cast<int>(GetCurrentGameMode()) << std::endl;
    std::cout << "my team side:" << static_cast<int>(GetMyTeamIndex()) << std::endl;
    std::cout << "current game time:" << GetCurrentGameTime() << std::endl;
    std::cout << "current server time:" << GetCurrentServerTime() << std::endl;
    std::cout << "my opponent team name:" << GetMyOpponentTeamName() << std::endl;
    std::cout << "my team name:" << GetMyTeamName() << std::endl;
    std::cout << "my beam coordinate:" << GetMyBeamCoordinate() << std::endl;
    std::cout << "ball coordinate:" << GetBallCoordinate() << std::endl;
    std::cout << "my distance to ball:" << GetMyDistanceToBall() << std::endl;
    std::cout << "me team score:" << myTeamScore << std::endl;
    std::cout << "opponent team score:" << opponentTeamScore << std::endl;
    for (int n = 1; n <= kMaxUniformNumber; ++n) {
        // find rather than operator[], so printing never adds entries to the map; a number with no
        // entry prints as the origin.
        const auto entry = flagGlobalCoordinate.find(static_cast<VisionObject>(VO_BALL + n));
        const Vector3 position = entry == flagGlobalCoordinate.end() ? Vector3(0, 0, 0) : entry->second;
        std::cout << "tmmt_" << n << ": " << position << std::endl;
    }
    std::cout << "===================================" << std::endl;
}
