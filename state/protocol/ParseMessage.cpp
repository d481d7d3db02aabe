/*
 * Turns each server message into the agent's sensor and game state. ParseMsg first clears the
 * per-cycle flags and the foot forces. It then parses the text with a SexpParser loaded through
 * the simspark core and sends each top-level predicate, by the first letters of its name, to at
 * most one reader, which stores into member fields and maps. The name tables are built at
 * construction from the constant arrays below; the play-mode table is rebuilt when the team side
 * changes, because mode names carry Left or Right. ParseMessageInit must run before ParseMsg,
 * since without a parser every message is dropped.
 */
#include "ParseMessage.h"

#include <iostream>

#include <boost/pointer_cast.hpp>

#include "Agent.h"
#include "BaseParser.h"
#include "PerceptorValues.h"
#include "Predicate.h"

namespace {

struct JointName
{
    const char* perceptorName;
    JointID id;
};

// Fills jointIDMap. The perceptor prefixes "hj", "llj", "rlj", "laj" and "raj" differ from the
// effector names MessageProcessing writes.
const JointName kJointNames[] = {
    {"hj1", JID_HEAD_1},  {"hj2", JID_HEAD_2},  {"llj1", JID_LLEG_1}, {"rlj1", JID_RLEG_1}, {"llj2", JID_LLEG_2},
    {"rlj2", JID_RLEG_2}, {"llj3", JID_LLEG_3}, {"rlj3", JID_RLEG_3}, {"llj4", JID_LLEG_4}, {"rlj4", JID_RLEG_4},
    {"llj5", JID_LLEG_5}, {"rlj5", JID_RLEG_5}, {"llj6", JID_LLEG_6}, {"rlj6", JID_RLEG_6}, {"laj1", JID_LARM_1},
    {"raj1", JID_RARM_1}, {"laj2", JID_LARM_2}, {"raj2", JID_RARM_2}, {"laj3", JID_LARM_3}, {"raj3", JID_RARM_3},
    {"laj4", JID_LARM_4}, {"raj4", JID_RARM_4},
};

struct ObjectName
{
    const char* serverName;
    VisionObject object;
};

// Fills visionObjectMap with eight landmark names and the ball "B".
const ObjectName kObjectNames[] = {
    {"F1L", VO_F1L}, {"F2L", VO_F2L}, {"F1R", VO_F1R}, {"F2R", VO_F2R}, {"G1L", VO_G1L},
    {"G2L", VO_G2L}, {"G1R", VO_G1R}, {"G2R", VO_G2R}, {"B", VO_BALL},
};

// Server play-mode names for the left side and for the other side.
struct PlayModeName
{
    const char* whenLeft;
    const char* otherwise;
    TPlayMode mode;
};

// Each row maps the left team's name and the other team's name to the same own-or-opponent mode.
// For example, for the right team "KickOff_Left" becomes PM_KICK_OFF_OPP.
const PlayModeName kPlayModeNames[] = {
    {"BeforeKickOff", "BeforeKickOff", PM_BEFORE_KICK_OFF},
    {"KickOff_Left", "KickOff_Right", PM_KICK_OFF_OUR},
    {"KickOff_Right", "KickOff_Left", PM_KICK_OFF_OPP},
    {"PlayOn", "PlayOn", PM_PLAY_ON},
    {"KickIn_Left", "KickIn_Right", PM_KICK_IN_OUR},
    {"KickIn_Right", "KickIn_Left", PM_KICK_IN_OPP},
    {"corner_kick_left", "corner_kick_right", PM_CORNER_KICK_OUR},
    {"corner_kick_right", "corner_kick_left", PM_CORNER_KICK_OPP},
    {"goal_kick_left", "goal_kick_right", PM_GOAL_KICK_OUR},
    {"goal_kick_right", "goal_kick_left", PM_GOAL_KICK_OPP},
    {"GameOver", "GameOver", PM_GAME_OVER},
    {"Goal_Left", "Goal_Right", PM_GOAL_OUR},
    {"Goal_Right", "Goal_Left", PM_GOAL_OPP},
    {"free_kick_left", "free_kick_right", PM_FREE_KICK_OUR},
    {"free_kick_right", "free_kick_left", PM_FREE_KICK_OPP},
};

struct JointLabel
{
    const char* label;
    JointID id;
};

// Read only by PrintAllCurrentJointAngle. Its order, one whole leg then the other, differs from
// the left-right interleaving of JointID.
const JointLabel kJointLabels[] = {
    {"head 1:", JID_HEAD_1}, {"head 2:", JID_HEAD_2}, {"lleg 1:", JID_LLEG_1}, {"lleg 2:", JID_LLEG_2},
    {"lleg 3:", JID_LLEG_3}, {"lleg 4:", JID_LLEG_4}, {"lleg 5:", JID_LLEG_5}, {"lleg 6:", JID_LLEG_6},
    {"rleg 1:", JID_RLEG_1}, {"rleg 2:", JID_RLEG_2}, {"rleg 3:", JID_RLEG_3}, {"rleg 4:", JID_RLEG_4},
    {"rleg 5:", JID_RLEG_5}, {"rleg 6:", JID_RLEG_6}, {"larm 1:", JID_LARM_1}, {"larm 2:", JID_LARM_2},
    {"larm 3:", JID_LARM_3}, {"larm 4:", JID_LARM_4}, {"rarm 1:", JID_RARM_1}, {"rarm 2:", JID_RARM_2},
    {"rarm 3:", JID_RARM_3}, {"rarm 4:", JID_RARM_4},
};

// Reads the sub-list called name as a three-component reading (gyroscope,
// accelerometer, half of a foot-force reading). The reading is changed only
// when all three values were read.
enum class ReadingResult
{
    // Missing means no sub-list has that name; Partial means the sub-list was found but not all
    // three values were read.
    Missing,
    Partial,
    Complete
};

// Reads into a copy so that a failed ReadThree cannot leave the caller's reading half-written. The
// time field passes through from the original, and callers stamp it themselves.
template <typename Reading>
ReadingResult ReadReading(const oxygen::Predicate& predicate, const char* name, Reading& reading)
{
    oxygen::Predicate::Iterator iter = predicate.begin();
    if (!predicate.FindParameter(iter, name))
        return ReadingResult::Missing;
    Reading read = reading;
    if (!perceptor_values::ReadThree(predicate, iter, read.x, read.y, read.z))
        return ReadingResult::Partial;
    reading = read;
    return ReadingResult::Complete;
}

// The gyroscope and the accelerometer: a named sensor with one part of three
// values. previous, when given, takes the reading the message replaces as soon
// as the part is there, even when it then turns out partial.
template <typename Reading>
void ParseInertialSensor(const oxygen::Predicate& predicate, const char* part, const char* recordName, float serverTime,
                         Reading& current, Reading* previous)
{
    // A predicate with no "n" value is dropped silently, before the part is looked for.
    std::string sensorName;
    if (!predicate.GetValue(predicate.begin(), "n", sensorName))
        return;
    Reading reading = current;
    const ReadingResult result = ReadReading(predicate, part, reading);
    if (result == ReadingResult::Missing) {
        std::cerr << "Cannot Get " << part << " Part !!!" << std::endl;
        return;
    }
    // previous is overwritten even when the new reading turns out partial. After a partial
    // message, previous and current therefore hold the same values.
    if (previous != nullptr)
        *previous = current;
    if (result == ReadingResult::Partial) {
        std::cerr << "**Get " << recordName << " ERROR!**" << std::endl;
        return;
    }
    current = reading;
    // Stamped with serverTime as it stands when this predicate is reached, so a time predicate
    // later in the same message is not reflected here.
    current.time = serverTime;
}

// The joint a hinge or universal joint item names; false when it names none
// the agent knows.
bool NamedJoint(const oxygen::Predicate& predicate, const std::map<std::string, JointID>& joints, JointID& joint)
{
    std::string jointName;
    if (!predicate.GetValue(predicate.begin(), "n", jointName))
        return false;
    const auto found = joints.find(jointName);
    if (found == joints.end())
        return false;
    // joint is left untouched whenever the function returns false.
    joint = found->second;
    return true;
}

} // namespace

const char* const ParseMessage::bodyPartNames[5] = {"head", "rlowerarm", "llowerarm", "rfoot", "lfoot"};

// Constructs simCore with ".lib/simspark". The parser itself is created later by ParseMessageInit,
// so a new object has its tables but no parser.
ParseMessage::ParseMessage() : simCore(".lib/simspark")
{
    // InitVariable runs first so that SetupGameStateMap reads a myTeamIndex already reset to
    // TI_NONE.
    InitVariable();
    SetupMapContainer();
}

ParseMessage::~ParseMessage() = default;

// Resets the game state, the flags, the inertial readings and the player records. The joint, foot
// and vision maps are left as they are.
void ParseMessage::InitVariable()
{
    gyrSensor = GYRSensor();
    preGyrSensor = GYRSensor();
    accSensor = ACCSensor();
    currentGameMode = PM_NONE;
    heardNewMsg = false;
    hearingSense = HearingSense();
    receivedNewVisionMsg = false;
    myTeamIndex = TI_NONE;
    gameTime = 0;
    serverTime = 0;
    opponentTeamName.clear();
    myNumber = 0;
    vanguardNumber = 0;
    gotUniformNumber = false;
    gotTeamSide = false;
    ClearPlayerRecord();
}

void ParseMessage::ParseMessageInit()
{
    // A failed bundle creation or cast leaves parser null, and ParseMsg then reports that on every
    // message.
    boost::shared_ptr<zeitgeist::Core> core = simCore.GetCore();
    core->ImportBundle("sexpparser");
    parser = boost::dynamic_pointer_cast<oxygen::BaseParser>(core->New("SexpParser"));
    if (!parser)
        std::cerr << "unable to create SexpParser instance." << std::endl;
}

void ParseMessage::ParseMsg(const std::string& msg)
{
    // Per-cycle state is reset even when there is no parser, so the flags do not carry over from
    // the last message.
    ClearData();
    if (!parser) {
        std::cerr << "(ParseMessage) no S-expression parser, message not parsed" << std::endl;
        return;
    }
    boost::shared_ptr<oxygen::PredicateList> predicates = parser->Parse(msg);
    // A failed parse leaves everything as ClearData set it.
    if (!predicates)
        return;
    for (const oxygen::Predicate& predicate : *predicates)
        DispatchPredicate(predicate);
}

// Only the force halves of both feet are zeroed, so a foot not reported this cycle reads as zero
// force. Contact points and times stay as they were.
void ParseMessage::ClearData()
{
    heardNewMsg = false;
    receivedNewVisionMsg = false;
    for (FootID foot : {FID_LEFT, FID_RIGHT}) {
        GYRSensor& force = frpMap[foot].f;
        force.x = 0;
        force.y = 0;
        force.z = 0;
    }
}

// Matching uses the first letter only, plus the second letter for 'G'. For example, "GS" goes to
// ParseGameState, "GYR" goes to ParseGYR, and any other name starting with 'G' is ignored.
void ParseMessage::DispatchPredicate(const oxygen::Predicate& predicate)
{
    const std::string& name = predicate.name;
    if (name.empty())
        return;
    switch (name[0]) {
    case 'A': ParseACC(predicate); break;
    case 'F': ParseFRP(predicate); break;
    case 'G':
        if (name.size() > 1 && name[1] == 'S')
            ParseGameState(predicate);
        else if (name.size() > 1 && name[1] == 'Y')
            ParseGYR(predicate);
        break;
    case 'H': ParseHingeJointInfo(predicate); break;
    case 'S': ParseVision(predicate); break;
    case 'h': ParseHearInfo(predicate); break;
    case 't': ParseServerTime(predicate); break;
    default: break;
    }
}

void ParseMessage::ParseServerTime(const oxygen::Predicate& predicate)
{
    // Later readers in this message stamp their readings with this value.
    predicate.GetValue(predicate.begin(), "now", serverTime);
}

void ParseMessage::ParseGameState(const oxygen::Predicate& predicate)
{
    // Each reader looks for its own key from the start of the predicate, so a game state carrying
    // only some of its keys updates only those.
    ParseUniformNumber(predicate);
    // The side is read before the play mode, so a side change rebuilds gameStateMap before "pm" is
    // looked up in it.
    ParseTeamIndex(predicate);
    ParseGameTime(predicate);
    ParsePlayMode(predicate);
}

// Later code indexes its tables with the uniform number, so only 0 (none,
// as before any game state) or a number a player can have is taken.
void ParseMessage::ParseUniformNumber(const oxygen::Predicate& predicate)
{
    int unum = 0;
    if (!predicate.GetValue(predicate.begin(), "unum", unum))
        return;
    // A rejected number leaves both myNumber and gotUniformNumber unchanged.
    if (unum < 0 || unum > kMaxUniformNumber) {
        std::cerr << "(ParseMessage) ignoring uniform number " << unum << std::endl;
        return;
    }
    myNumber = unum;
    gotUniformNumber = true;
}

void ParseMessage::ParseTeamIndex(const oxygen::Predicate& predicate)
{
    std::string team;
    if (!predicate.GetValue(predicate.begin(), "team", team))
        return;
    const TTeamIndex before = myTeamIndex;
    if (team == "left") {
        myTeamIndex = TI_LEFT;
        gotTeamSide = true;
    } else if (team == "right") {
        myTeamIndex = TI_RIGHT;
        gotTeamSide = true;
    } else {
        // Any other text resets the side to TI_NONE but leaves gotTeamSide as it was.
        myTeamIndex = TI_NONE;
        std::cout << "(WorldModel) received TeamIndex TI_NONE" << std::endl;
    }
    // The table is rebuilt only when the side actually changes. The argument is ignored;
    // SetupGameStateMap reads the already-updated myTeamIndex.
    if (myTeamIndex != before)
        SetupGameStateMap(myTeamIndex);
}

void ParseMessage::ParseGameTime(const oxygen::Predicate& predicate)
{
    predicate.GetValue(predicate.begin(), "t", gameTime);
}

void ParseMessage::ParsePlayMode(const oxygen::Predicate& predicate)
{
    std::string modeName;
    if (!predicate.GetValue(predicate.begin(), "pm", modeName))
        return;
    // The map holds the 15 names as the current side sees them. For the left team, "KickOff_Right"
    // maps to PM_KICK_OFF_OPP. An unknown name leaves currentGameMode unchanged.
    const auto found = gameStateMap.find(modeName);
    if (found == gameStateMap.end()) {
        std::cerr << "RerorodirBehavior::PlayMode Parse ERROR!" << std::endl;
        return;
    }
    currentGameMode = found->second;
}

void ParseMessage::ParseGYR(const oxygen::Predicate& predicate)
{
    // Gyroscope rates are read from "rt", and the replaced reading goes to preGyrSensor.
    ParseInertialSensor(predicate, "rt", "gyrSensor", serverTime, gyrSensor, &preGyrSensor);
}

void ParseMessage::ParseACC(const oxygen::Predicate& predicate)
{
    // The explicit ACCSensor is needed because Reading cannot be deduced from nullptr, so
    // deduction would fail on the last argument.
    ParseInertialSensor<ACCSensor>(predicate, "a", "accSensor", serverTime, accSensor, nullptr);
}

void ParseMessage::ParseHingeJointInfo(const oxygen::Predicate& predicate)
{
    JointID joint = JID_HEAD_1;
    if (!NamedJoint(predicate, jointIDMap, joint))
        return;
    float angle = 0;
    // A joint's entry appears only once an angle is read; until then GetCurrentJiontAngle returns
    // 0. A missing "ax" keeps the earlier angle.
    if (predicate.GetValue(predicate.begin(), "ax", angle))
        currentJointMap[joint].angle = angle;
}

void ParseMessage::ParseFRP(const oxygen::Predicate& predicate)
{
    std::string footName;
    if (!predicate.GetValue(predicate.begin(), "n", footName)) {
        std::cerr << "RerorodirBehavior::ParseFRP  Get name ERROR!" << std::endl;
        return;
    }
    // The toe force sensors of the robot type with toes: the agent stands on
    // its soles and leaves them alone.
    if (footName == "lf1" || footName == "rf1")
        return;
    // Only "lf" and "rf" are known here.
    const auto foot = footIDMap.find(footName);
    if (foot == footIDMap.end()) {
        std::cerr << "(RerorodirBehavior) unknown FootID id!" << std::endl;
        return;
    }
    // The reading is built in a local and copied to frpMap only when both halves are complete. Any
    // failure keeps the stored reading, whose force ClearData has already zeroed.
    FRPerceptor reading;
    // Each entry binds by reference to one half of the local reading, so ReadReading fills that
    // half in place.
    const struct
    {
        const char* name;
        const char* missing;
        GYRSensor& half;
    } halves[] = {
        {"c", "Cannot Get c Part !!!", reading.c},
        {"f", "Cannot Get f Part !!!", reading.f},
    };
    for (const auto& half : halves) {
        switch (ReadReading(predicate, half.name, half.half)) {
        case ReadingResult::Missing: std::cerr << half.missing << std::endl; return;
        case ReadingResult::Partial: std::cerr << "**Get fRPerceptor ERROR!**" << std::endl; return;
        case ReadingResult::Complete: half.half.time = serverTime; break;
        }
    }
    frpMap[foot->second] = reading;
}

void ParseMessage::ParseHearInfo(const oxygen::Predicate& predicate)
{
    oxygen::Predicate::Iterator iter = predicate.begin();
    // Current servers put the speaker's team name first; older ones start
    // with the time.
    float time = 0;
    std::string team;
    // The team is present with four or more parameters, or when the first value does not read as a
    // float time. For example, (hear 12.3 self hi) has three parameters and a float first, so it
    // has no team. The time read while probing is discarded, and heard.time is read below.
    const bool withTeam
        = predicate.parameter.GetSize() >= 4 || (predicate.parameter.GetSize() > 0 && !predicate.GetValue(iter, time));
    if (withTeam && !predicate.AdvanceValue(iter, team)) {
        std::cerr << "could not get hear team \n";
        return;
    }
    HearingSense heard;
    if (!predicate.AdvanceValue(iter, heard.time)) {
        std::cerr << "could not get hear time \n";
        return;
    }
    if (!predicate.AdvanceValue(iter, heard.sender)) {
        std::cerr << "could not get sender \n";
        return;
    }
    // The message is the last item, so it is read without advancing iter.
    if (!predicate.GetValue(iter, heard.message)) {
        std::cerr << "could not get message \n";
        return;
    }
    // Another team's talk is never meant for us.
    if (withTeam && team != agent.GetTeamName())
        return;
    KeepHeardMessage(heard);
}

// Several messages may be heard in one cycle: the last one from a teammate is
// kept; the agent's own text only fills in when no teammate was heard.
void ParseMessage::KeepHeardMessage(const HearingSense& heard)
{
    // If the agent's own text comes first and a teammate's follows, the teammate's replaces it; if
    // a teammate's comes first, the agent's own is dropped. heardNewMsg stays false when only the
    // agent itself was heard.
    if (heard.sender != "self") {
        hearingSense = heard;
        heardNewMsg = true;
    } else if (!heardNewMsg) {
        hearingSense = heard;
    }
}

// Universal joints use the hinge name table, so only names in kJointNames are taken. Both angles
// must be read before the map changes.
void ParseMessage::ParseUniversalJointInfo(const oxygen::Predicate& predicate)
{
    JointID joint = JID_HEAD_1;
    if (!NamedJoint(predicate, jointIDMap, joint))
        return;
    UniversalJointSense sense;
    if (!predicate.GetValue(predicate.begin(), "ax1", sense.angle1)) {
        std::cerr << "(RerorodirBehavior) could not parse universal joint angle1!" << std::endl;
        return;
    }
    if (!predicate.GetValue(predicate.begin(), "ax2", sense.angle2)) {
        std::cerr << "(RerorodirBehavior) could not parse universal joint angle2!" << std::endl;
        return;
    }
    universalJointMap[joint] = sense;
}

void ParseMessage::ParseTCH(const oxygen::Predicate& predicate)
{
    std::string footName;
    // A missing name leaves footName empty, which is not in footIDMap, so it is reported as an
    // unknown foot.
    predicate.GetValue(predicate.begin(), "n", footName);
    const auto foot = footIDMap.find(footName);
    if (foot == footIDMap.end()) {
        std::cerr << "(RerorodirBehavior) unknown FootID id!" << std::endl;
        return;
    }
    int value = 0;
    if (!predicate.GetValue(predicate.begin(), "val", value)) {
        std::cerr << "ERROR Get Val of TCH!!" << std::endl;
        return;
    }
    footTouchMap[foot->second].val = value;
}

std::map<JointID, HingeJointSense> ParseMessage::GetCurrentJointMap() const { return currentJointMap; }

// A joint that has not been read gives 0.0.
double ParseMessage::GetCurrentJiontAngle(JointID id) const
{
    const auto joint = currentJointMap.find(id);
    return joint == currentJointMap.end() ? 0.0 : joint->second.angle;
}

GYRSensor ParseMessage::GetGYR() const { return gyrSensor; }
GYRSensor ParseMessage::GetPreGYR() const { return preGyrSensor; }
ACCSensor ParseMessage::GetACC() const { return accSensor; }

FRPerceptor ParseMessage::GetFRP(FootID id) const
{
    const auto foot = frpMap.find(id);
    // A foot never stored gives a default FRPerceptor.
    return foot == frpMap.end() ? FRPerceptor() : foot->second;
}

VisionSense ParseMessage::GetVisionPolarCoordinate(VisionObject object) const
{
    const auto seen = visionSenseMap.find(object);
    return seen == visionSenseMap.end() ? VisionSense() : seen->second;
}

float ParseMessage::GetServerTime() const { return serverTime; }
float ParseMessage::GetGameTime() const { return gameTime; }
TPlayMode ParseMessage::GetCurrentGameMode() const { return currentGameMode; }
TTeamIndex ParseMessage::GetMyTeamIndex() const { return myTeamIndex; }
std::string ParseMessage::GetOpponetTeamName() const { return opponentTeamName; }
int ParseMessage::GetMyNumber() const { return myNumber; }
int ParseMessage::GetVanguardNumber() const { return vanguardNumber; }
bool ParseMessage::HeardNewMsg() const { return heardNewMsg; }
bool ParseMessage::ReceivedNewVisionMsg() const { return receivedNewVisionMsg; }

void ParseMessage::OutputParseResult() const
{
    std::cout << "ACC: x:" << accSensor.x << " y: " << accSensor.y << " z: " << accSensor.z << std::endl << std::endl;
}

void ParseMessage::PrintAllCurrentJointAngle() const
{
    for (const JointLabel& joint : kJointLabels)
        std::cout << joint.label << GetCurrentJiontAngle(joint.id) << std::endl;
}

void ParseMessage::SetupMapContainer()
{
    SetupJointIDMap();
    SetupFootIDMap();
    SetupVisionObjectMap();
    SetupVisionPlayerMap();
    // The argument is not used. With myTeamIndex just reset to TI_NONE, the otherwise column,
    // which holds the right team's names, is loaded.
    SetupGameStateMap(TI_RIGHT);
}

void ParseMessage::SetupJointIDMap()
{
    jointIDMap.clear();
    for (const JointName& joint : kJointNames)
        jointIDMap[joint.perceptorName] = joint.id;
}

void ParseMessage::SetupFootIDMap()
{
    footIDMap["lf"] = FID_LEFT;
    footIDMap["rf"] = FID_RIGHT;
}

void ParseMessage::SetupVisionObjectMap()
{
    visionObjectMap.clear();
    for (const ObjectName& object : kObjectNames)
        visionObjectMap[object.serverName] = object.object;
}

void ParseMessage::SetupVisionPlayerMap()
{
    visionPlayerMap.clear();
    // For example, "Ptm3" maps to VO_TEAMMATE_1 + 2 and "Pop11" to VO_OPPONENT_1 + 10. This needs
    // the teammate ids and the opponent ids each to be consecutive.
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum) {
        const std::string number = std::to_string(unum);
        visionPlayerMap["Ptm" + number] = static_cast<VisionObject>(VO_TEAMMATE_1 + unum - 1);
        visionPlayerMap["Pop" + number] = static_cast<VisionObject>(VO_OPPONENT_1 + unum - 1);
    }
}

void ParseMessage::SetupGameStateMap(TTeamIndex)
{
    gameStateMap.clear();
    // Only TI_LEFT picks the whenLeft names; TI_RIGHT and TI_NONE both get the otherwise column.
    const bool left = myTeamIndex == TI_LEFT;
    for (const PlayModeName& name : kPlayModeNames)
        gameStateMap[left ? name.whenLeft : name.otherwise] = name.mode;
}
