#ifndef TARNWICK_PARSEMESSAGE_H
#define TARNWICK_PARSEMESSAGE_H

#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ACCSensor.h"
#include "Constants.h"
#include "FRPerceptor.h"
#include "FootID.h"
#include "FootTouchSensor.h"
#include "GYRSensor.h"
#include "HearingSense.h"
#include "HingeJointSense.h"
#include "JointID.h"
#include "LineVisionInfo.h"
#include "PlayerVisionInfo.h"
#include "TPlayMode.h"
#include "TTeamIndex.h"
#include "UniversalJointSense.h"
#include "VisionObject.h"
#include "VisionSense.h"
#include "Zeitgeist.h"

namespace oxygen {
class BaseParser;
class Predicate;
} // namespace oxygen
namespace zeitgeist {
class ParameterList;
}

// Turns each perceptor message of the server into the perceptor records.
// The world model and the joint control read the public maps directly once
// per cycle, right after ParseMsg; lookups there must use find, never [].
class ParseMessage
{
public:
    ParseMessage();
    ~ParseMessage();
    ParseMessage(const ParseMessage&) = delete;
    ParseMessage& operator=(const ParseMessage&) = delete;

    // Creates the S-expression parser; must run once before the first message.
    void ParseMessageInit();
    void ParseMsg(const std::string& msg);

    std::map<JointID, HingeJointSense> GetCurrentJointMap() const;
    double GetCurrentJiontAngle(JointID id) const;
    GYRSensor GetGYR() const;
    GYRSensor GetPreGYR() const;
    ACCSensor GetACC() const;
    FRPerceptor GetFRP(FootID id) const;
    VisionSense GetVisionPolarCoordinate(VisionObject object) const;
    float GetServerTime() const;
    float GetGameTime() const;
    TPlayMode GetCurrentGameMode() const;
    TTeamIndex GetMyTeamIndex() const;
    std::string GetOpponetTeamName() const;
    int GetMyNumber() const;
    int GetVanguardNumber() const;
    bool HeardNewMsg() const;
    bool ReceivedNewVisionMsg() const;

    // Diagnostics on standard output.
    void OutputParseResult() const;
    void PrintAllCurrentJointAngle() const;

    // Name tables.
    void SetupMapContainer();
    void SetupJointIDMap();
    void SetupFootIDMap();
    void SetupVisionObjectMap();
    void SetupVisionPlayerMap();
    // Follows the parser's own team index; the argument is not used.
    void SetupGameStateMap(TTeamIndex);

    // One parser per perceptor predicate.
    void ParseServerTime(const oxygen::Predicate& predicate);
    void ParseGameState(const oxygen::Predicate& predicate);
    void ParseUniformNumber(const oxygen::Predicate& predicate);
    void ParseTeamIndex(const oxygen::Predicate& predicate);
    void ParseGameTime(const oxygen::Predicate& predicate);
    void ParsePlayMode(const oxygen::Predicate& predicate);
    void ParseGYR(const oxygen::Predicate& predicate);
    void ParseACC(const oxygen::Predicate& predicate);
    void ParseHingeJointInfo(const oxygen::Predicate& predicate);
    void ParseFRP(const oxygen::Predicate& predicate);
    void ParseHearInfo(const oxygen::Predicate& predicate);
    void ParseUniversalJointInfo(const oxygen::Predicate& predicate);
    void ParseTCH(const oxygen::Predicate& predicate);

    // The vision report: replaces the vision frame below.
    void ParseVision(const oxygen::Predicate& predicate);
    void ParseObjectVision(const oxygen::Predicate& predicate);
    void ParsePlayerVision(const oxygen::Predicate& predicate);
    void ParseLineVision(const oxygen::Predicate& predicate);

    // Read directly by the joint control and the gait.
    std::map<JointID, HingeJointSense> currentJointMap;
    // The vision frame of the last report, read directly by the world model.
    std::map<VisionObject, VisionSense> visionSenseMap;
    std::map<VisionObject, PlayerVisionInfo> teammateVisionMap;
    std::map<VisionObject, PlayerVisionInfo> opponentVisionMap;
    std::vector<LineVisionInfo> lineVisionList;
    // The last kept heard message.
    HearingSense hearingSense;
    bool gotUniformNumber;
    bool gotTeamSide;

    static const char* const bodyPartNames[5];

private:
    void InitVariable();
    void ClearData();
    void ClearPlayerRecord();
    void RecordOpponetPlayer(const std::string& id);
    void RecordTeammate(const std::string& id);
    void DispatchPredicate(const oxygen::Predicate& predicate);
    void ParseObjectItem(const oxygen::Predicate& predicate, const zeitgeist::ParameterList& item);
    void ParsePlayerItem(const oxygen::Predicate& predicate, const zeitgeist::ParameterList& item,
                         const std::string& ownTeamName);
    void ParseLineItem(const oxygen::Predicate& predicate, const zeitgeist::ParameterList& item);
    void KeepHeardMessage(const HearingSense& heard);

    std::map<std::string, JointID> jointIDMap;
    std::map<std::string, VisionObject> visionObjectMap;
    std::map<std::string, VisionObject> visionPlayerMap;
    std::map<std::string, FootID> footIDMap;
    std::map<std::string, TPlayMode> gameStateMap;
    std::map<JointID, UniversalJointSense> universalJointMap;
    std::map<FootID, FootTouchSensor> footTouchMap;
    std::map<FootID, FRPerceptor> frpMap;
    GYRSensor gyrSensor;
    GYRSensor preGyrSensor;
    ACCSensor accSensor;
    TPlayMode currentGameMode;
    bool heardNewMsg;
    bool receivedNewVisionMsg;
    TTeamIndex myTeamIndex;
    float gameTime;
    float serverTime;
    std::string opponentTeamName;
    int myNumber;
    int vanguardNumber;
    int seenOpponents[kMaxUniformNumber + 1];
    int seenTeammates[kMaxUniformNumber + 1];
    // Declared last so that the parser is released before the core that made it.
    zeitgeist::Zeitgeist simCore;
    boost::shared_ptr<oxygen::BaseParser> parser;
};

extern ParseMessage messageParser;

#endif
