/*
 * Checks the world model from construction onward: its fixed field constants, the tables and empty
 * state it starts with, the text OutputData prints, and the default and copied Player and
 * PlayerSayInfo records. The fixture then feeds recorded server messages or short hand-written
 * time and game-state messages through Feed. After each feed the tests read the side, landmark
 * layout, play-mode change, clocks, vanguard choice and remembered sightings through getters and
 * the test access class. The last tests check pruning of old sightings and the static landmark
 * classifiers.
 */
#include "WorldModelFixture.h"

#include <functional>
#include <regex>
#include <sstream>

// --- Construction, constants and records ---------------------------------

TEST(WorldModelConstructionTest, FieldConstantsHoldTheirValues)
{
    const WorldModel model;
    // Each getter is wrapped in a std::function so one table can call them all; the static_cast
    // picks the const float() form of GetDT, and EXPECT_FLOAT_EQ compares in float precision, so
    // values such as 2.1 and 0.02 match.
    const struct
    {
        const char* name;
        std::function<double(const WorldModel&)> get;
        double value;
    } constants[] = {
        {"field length", &WorldModel::GetFieldLength, 30.0},
        {"field width", &WorldModel::GetFieldWidth, 20.0},
        {"field height", &WorldModel::GetFieldHeight, 40.0},
        {"goal width", &WorldModel::GetGoalWidth, 2.1},
        {"goal depth", &WorldModel::GetGoalDepth, 0.6},
        {"goal height", &WorldModel::GetGoalHeight, 0.8},
        {"penalty length", &WorldModel::GetPenaltyLength, 1.8},
        {"penalty width", &WorldModel::GetPenaltyWidth, 3.9},
        {"free kick distance", &WorldModel::GetFreeKickDistance, 2.0},
        {"crowding ball radius", &WorldModel::GetCrowdingBallRadius, 1.0},
        {"say size", &WorldModel::GetPlayerSayMsgMaxSize, 20},
        {"agents in penalty area", &WorldModel::GetMaxNumOfAgentAllowedInPeanltyArea, 3},
        {"ball radius", &WorldModel::GetBallRadius, 0.042},
        {"shoot distance", &WorldModel::GetMyMaxShootBallDistance, 4.5},
        {"cycle time", static_cast<float (WorldModel::*)() const>(&WorldModel::GetDT), 0.02},
    };
    for (const auto& constant : constants)
        EXPECT_FLOAT_EQ(constant.get(model), constant.value) << constant.name;
}

TEST(WorldModelConstructionTest, StartsWithoutSideNumberModeOrPosition)
{
    WorldModel model;
    EXPECT_EQ(model.GetMyTeamIndex(), TI_NONE);
    EXPECT_EQ(model.GetMyNumber(), 0);
    EXPECT_EQ(model.GetCurrentGameMode(), PM_NONE);
    EXPECT_EQ(model.GetVanguardNumber(), 0);
    EXPECT_FALSE(model.GetBeamSignal());
    EXPECT_FALSE(model.IsBeaming());
    ExpectVectorNear(model.GetMyMiddleGoalCoordinate(), 0, 0, 0, 0);
    ExpectVectorNear(model.GetOpponentMiddleGoalCoordinate(), 0, 0, 0, 0);
    // Preset to -1 so the check shows the call writes 0 and reports success before any message is
    // fed.
    float yaw = -1;
    EXPECT_TRUE(model.GetMyAngleToXAxis(yaw));
    EXPECT_EQ(yaw, 0);
}

TEST(WorldModelConstructionTest, TimeStampsExistForAllThirtyTwoKeysAtZero)
{
    WorldModel model;
    const auto& stamps = WorldModelTestAccess::TimeStampMap(model);
    ASSERT_EQ(stamps.size(), 32u);
    int expectedKey = 0;
    // The map is iterated in key order, so the keys must run 0 to 31 with no gap, each stamped 0.
    for (const auto& [key, stamp] : stamps) {
        EXPECT_EQ(key, expectedKey++);
        EXPECT_EQ(stamp, 0);
    }
}

TEST(WorldModelConstructionTest, PlayerNamesMapToTheirVisionObjects)
{
    WorldModel model;
    const auto& names = WorldModelTestAccess::VisionObjectToPlayerMap(model);
    // Eleven teammate names and eleven opponent names, tmmt_ or oppo_ followed by the number.
    ASSERT_EQ(names.size(), 22u);
    EXPECT_EQ(names.at("tmmt_1"), VO_TEAMMATE_1);
    EXPECT_EQ(names.at("tmmt_11"), VO_TEAMMATE_11);
    EXPECT_EQ(names.at("oppo_1"), VO_OPPONENT_1);
    EXPECT_EQ(names.at("oppo_11"), VO_OPPONENT_11);
}

TEST(WorldModelConstructionTest, WorldObjectsCarryTheirOwnIdAndNothingSeen)
{
    WorldModel model;
    const WorldObject* objects = WorldModelTestAccess::Objects(model);
    // Every object's id equals its index in the array, and none is seen, timed or placed at start.
    for (int i = 0; i < WorldModel::worldObjectCount; ++i) {
        EXPECT_EQ(objects[i].id, i);
        EXPECT_FALSE(objects[i].visible);
        EXPECT_EQ(objects[i].time, 0);
        EXPECT_EQ(objects[i].sense.distance, 0);
        EXPECT_EQ(objects[i].globalPos.x(), 0);
    }
}

TEST(WorldModelConstructionTest, OutputDataPrintsTwentyFiveLinesAndAddsNoEntry)
{
    WorldModel model;
    // CaptureStdout redirects standard output until GetCapturedStdout hands it back as one string.
    testing::internal::CaptureStdout();
    model.OutputData();
    const std::string text = testing::internal::GetCapturedStdout();

    std::istringstream lines(text);
    std::vector<std::string> printed;
    for (std::string line; std::getline(lines, line);)
        printed.push_back(line);
    // The fresh model prints its zero position, number 0 and mode first and a row of 35 '=' last;
    // the flag coordinate table must still be empty afterwards.
    ASSERT_EQ(printed.size(), 25u);
    EXPECT_EQ(printed.front(), "my coordinate:(0, 0, 0)");
    EXPECT_EQ(printed[1], "my number:  0");
    EXPECT_EQ(printed[2], "current play mode: 17");
    EXPECT_EQ(printed[13], "tmmt_1: (0, 0, 0)");
    EXPECT_EQ(printed.back(), std::string(35, '='));
    EXPECT_TRUE(WorldModelTestAccess::FlagGlobalCoordinate(model).empty());
}

TEST(PlayerRecordTest, DefaultIsAnEmptySlotAndCopiesKeepEveryField)
{
    const Player empty;
    EXPECT_EQ(empty.unum, 0);
    EXPECT_EQ(empty.teamName, "");
    EXPECT_EQ(empty.pos.x(), 0);
    EXPECT_FALSE(empty.spare);

    // Every field but spare gets a distinct value, and both copy assignment and copy construction
    // must keep them all.
    Player filled;
    filled.teamName = "Alpha";
    filled.unum = 7;
    filled.sense.distance = 3.5f;
    filled.pos = Vector3(1, -2, 0);
    filled.distToBall = 4;
    filled.distToMe = 5;
    filled.time = 12.5f;
    Player copy;
    copy = filled;
    const Player constructed(filled);
    for (const Player* p : std::initializer_list<const Player*>{&copy, &constructed}) {
        EXPECT_EQ(p->teamName, "Alpha");
        EXPECT_EQ(p->unum, 7);
        EXPECT_EQ(p->sense.distance, 3.5f);
        EXPECT_EQ(p->pos.y(), -2);
        EXPECT_EQ(p->distToBall, 4);
        EXPECT_EQ(p->distToMe, 5);
        EXPECT_EQ(p->time, 12.5f);
    }
}

TEST(PlayerSayInfoTest, UnfilledReportHasNoRoleAndIsNeverFresh)
{
    const PlayerSayInfo report;
    EXPECT_EQ(report.role, ROLE_NULL);
    // A time this far below zero keeps the report older than any freshness window measured back
    // from a game time of zero or more.
    EXPECT_LT(report.time, -1000.0f);
    EXPECT_EQ(report.unum, 0);
    EXPECT_FALSE(report.fallDown);
    EXPECT_FALSE(report.logicFlagA);
    EXPECT_FALSE(report.logicFlagB);
    EXPECT_EQ(report.logicDigitA, 0);
    EXPECT_EQ(report.distToBall, 0);
    EXPECT_EQ(report.pos.x(), 0);
    EXPECT_EQ(report.ballPos.y(), 0);
}

// --- The per-cycle update on recorded messages -----------------------------

class WorldModelUpdateTest : public WorldModelFixture
{ };

TEST_F(WorldModelUpdateTest, EveryRecordedMessageUpdatesWithoutAConsoleLine)
{
    for (const char* file : {kThreeAlpha, kFallenAlpha}) {
        // A new model for each recording, so nothing carries over from the first file.
        model = std::make_unique<WorldModel>();
        std::string allOut;
        std::string allErr;
        for (const std::string& message : ReadDataLines(file)) {
            Feed(message);
            // out and err hold only what the last Feed wrote, so they are appended per message to
            // check one text per file.
            allOut += out;
            allErr += err;
        }
        EXPECT_EQ(allOut, "") << file;
        // The recorded teammates talk plain text, not team frames: the hearing
        // reports each such text, and nothing else may appear.
        const std::regex teamTalkReport(
            "communication/say:[0-9]+ \\*\\*\\*ERROR\\*\\*\\* ParseHearMessage: XOR check\\. \n");
        // Every XOR-check line is removed; any other error text is left over and fails the check.
        EXPECT_EQ(std::regex_replace(allErr, teamTalkReport, ""), "") << file;
        EXPECT_EQ(model->GetMyTeamIndex(), TI_LEFT) << file;
        EXPECT_EQ(model->GetMyNumber(), 1) << file;
        EXPECT_EQ(model->GetMyTeamName(), "Alpha") << file;
        EXPECT_EQ(model->GetMyOpponentTeamName(), "Beta") << file;
        // After the last message the model's server time equals the parser's.
        EXPECT_FLOAT_EQ(model->GetCurrentServerTime(), messageParser.GetServerTime()) << file;
    }
}

TEST_F(WorldModelUpdateTest, LandmarksAreLaidOutForTheSideOnceItIsKnown)
{
    // Before the side arrives every landmark lies as for the right team.
    Feed(Recorded(kThreeAlpha, 1));
    EXPECT_EQ(model->GetMyTeamIndex(), TI_NONE);
    // The reference is taken once and read after later updates, so the table is rewritten in place
    // when the side changes.
    const auto& table = Access::FlagGlobalCoordinate(*model);
    ASSERT_EQ(table.size(), 8u);
    // In this layout F1L lies at (15, -10) and G1R at (-15, -1.05, 0.8), the mirror of the left
    // layout below.
    ExpectVectorNear(table.at(VO_F1L), 15, -10, 0, 1e-6);
    ExpectVectorNear(table.at(VO_G1R), -15, -1.05, 0.8, 1e-6);
    ExpectVectorNear(model->GetMyMiddleGoalCoordinate(), -15, 0, 0, 0);
    ExpectVectorNear(model->GetOpponentMiddleGoalCoordinate(), 15, 0, 0, 0);

    FeedRecordedUpTo(kThreeAlpha, 3); // "(team left)" arrives in the third message
    EXPECT_EQ(model->GetMyTeamIndex(), TI_LEFT);
    const struct
    {
        VisionObject landmark;
        double x, y, z;
    } leftLayout[] = {
        {VO_F1L, -15, 10, 0},     {VO_F2L, -15, -10, 0},     {VO_F1R, 15, 10, 0},     {VO_F2R, 15, -10, 0},
        {VO_G1L, -15, 1.05, 0.8}, {VO_G2L, -15, -1.05, 0.8}, {VO_G1R, 15, 1.05, 0.8}, {VO_G2R, 15, -1.05, 0.8},
    };
    for (const auto& place : leftLayout) {
        SCOPED_TRACE(place.landmark);
        ExpectVectorNear(table.at(place.landmark), place.x, place.y, place.z, 1e-6);
        ExpectVectorNear(model->GetObjectCoordinate(place.landmark), place.x, place.y, place.z, 1e-6);
    }
    ExpectVectorNear(model->GetMyMiddleGoalCoordinate(), -15, 0, 0, 0);

    // A hand-written game state switches to the right side with number 2; every landmark's x and y
    // flip sign and its height stays.
    Feed("(time (now 1.0))(GS (unum 2) (team right) (t 0.00) (pm BeforeKickOff))");
    EXPECT_EQ(model->GetMyTeamIndex(), TI_RIGHT);
    for (const auto& place : leftLayout) {
        SCOPED_TRACE(place.landmark);
        ExpectVectorNear(table.at(place.landmark), -place.x, -place.y, place.z, 1e-6);
    }
    // The own goal centre is (-15, 0) before the side is known, on the left and on the right.
    ExpectVectorNear(model->GetMyMiddleGoalCoordinate(), -15, 0, 0, 0);
}

TEST_F(WorldModelUpdateTest, TakesNumberNamesAndBeamPositionEachCycle)
{
    // Set before the update reads it; the string gives x = -3.5 and y = 2, and z comes out 0.
    agent.SetBeamPos("-3.5,2");
    Feed(Recorded(kThreeAlpha, 3));
    EXPECT_EQ(model->GetMyNumber(), 1);
    EXPECT_EQ(model->GetMyTeamName(), "Alpha");
    ExpectVectorNear(model->GetMyBeamCoordinate(), -3.5, 2, 0, 0);
    EXPECT_TRUE(model->HaveGotUniformNumber());
    EXPECT_TRUE(model->HaveGotTeamSide());
}

TEST_F(WorldModelUpdateTest, PlayModeChangeIsSeenForExactlyOneCycle)
{
    // The recording switches from BeforeKickOff to KickOff_Left in message 152.
    FeedRecordedUpTo(kThreeAlpha, 151);
    EXPECT_EQ(model->GetCurrentGameMode(), PM_BEFORE_KICK_OFF);
    EXPECT_FALSE(model->IsGameModeChanged());

    Feed(Recorded(kThreeAlpha, 152));
    EXPECT_EQ(model->GetCurrentGameMode(), PM_KICK_OFF_OUR);
    // LastGameMode holds the previous cycle's mode, and the change flag is true only in the cycle
    // where the two differ; KickOff_Left becomes PM_KICK_OFF_OUR for a left-side agent.
    EXPECT_EQ(Access::LastGameMode(*model), PM_BEFORE_KICK_OFF);
    EXPECT_TRUE(model->IsGameModeChanged());

    Feed(Recorded(kThreeAlpha, 153));
    EXPECT_EQ(Access::LastGameMode(*model), PM_KICK_OFF_OUR);
    EXPECT_FALSE(model->IsGameModeChanged());
}

TEST_F(WorldModelUpdateTest, FirstServerTimeIsTheFirstOneAboveZero)
{
    // The two zero readings are passed over; 0.04 becomes the first server time and stays when
    // 0.06 arrives.
    for (const char* now : {"0", "0", "0.04", "0.06"})
        Feed(std::string("(time (now ") + now + "))");
    EXPECT_FLOAT_EQ(model->GetCurrentServerTime(), 0.06f);
    EXPECT_FLOAT_EQ(Access::FirstServerTime(*model), 0.04f);
}

TEST_F(WorldModelUpdateTest, LandedOnTheGroundOnlyAfterFiveSeconds)
{
    // The first server time is 1.0; at 6.0 exactly 5 s have passed and the agent has not landed,
    // at 6.02 it has, so the limit is strict.
    Feed("(time (now 1.0))");
    Feed("(time (now 6.0))");
    EXPECT_FALSE(model->HaveLandOnTheGround());
    Feed("(time (now 6.02))");
    EXPECT_TRUE(model->HaveLandOnTheGround());
}

TEST_F(WorldModelUpdateTest, VanguardComesFromAFreshVanguardReportOnly)
{
    // Game time 10.0 and server time 20.0; the report times below are game times.
    Feed("(time (now 20.0))(GS (t 10.0) (pm PlayOn))");
    auto& reports = Access::PlayerSayInfoMap(*model);

    model->UpdateVanguard();
    EXPECT_EQ(model->GetVanguardNumber(), 0);
    EXPECT_TRUE(reports.empty());

    // A positions-only report carries no role and does not count.
    reports[VO_TEAMMATE_2] = PlayerSayInfo();
    model->UpdateVanguard();
    EXPECT_EQ(model->GetVanguardNumber(), 0);

    PlayerSayInfo vanguard;
    vanguard.role = ROLE_VANGUARD;
    vanguard.unum = 4;
    vanguard.fallDown = true;
    // 0.5 s old at game time 10, so fresh; the vanguard number and both flags are taken from this
    // report.
    vanguard.time = 9.5f;
    reports[VO_TEAMMATE_4] = vanguard;
    model->UpdateVanguard();
    EXPECT_EQ(model->GetVanguardNumber(), 4);
    EXPECT_TRUE(Access::VanguardFallDown(*model));
    EXPECT_TRUE(Access::VanguardLostBall(*model));

    // At 1.5 s old the report no longer counts: the number returns to 0 and both flags clear, yet
    // both reports stay in the map.
    reports[VO_TEAMMATE_4].time = 8.5f; // 1.5 s old
    model->UpdateVanguard();
    EXPECT_EQ(model->GetVanguardNumber(), 0);
    EXPECT_FALSE(Access::VanguardFallDown(*model));
    EXPECT_FALSE(Access::VanguardLostBall(*model));
    EXPECT_EQ(reports.size(), 2u);
}

// --- Sense records --------------------------------------------------------

TEST_F(WorldModelUpdateTest, RecordedFrameIsRememberedWithTheClocksOfTheLastUpdate)
{
    // The sightings are recorded before this cycle's clocks are read, so
    // they carry the game and server times of the previous update.
    Feed("(time (now 7.0))(GS (t 3.0) (pm PlayOn))");
    // Fed after an update at game time 3.0 and server time 7.0.
    Feed(Recorded(kThreeAlpha, 1)); // F1L, F1R and the ball in view
    const auto& remembered = Access::RememberedVisionMap(*model);
    ASSERT_EQ(remembered.size(), 3u);
    // Both the model's memory and the parser's own sense map carry the previous game time, 3.0.
    for (VisionObject seen : {VO_F1L, VO_F1R, VO_BALL}) {
        EXPECT_FLOAT_EQ(remembered.at(seen).time, 3.0f) << seen;
        EXPECT_FLOAT_EQ(messageParser.visionSenseMap.at(seen).time, 3.0f) << seen;
    }
    // The ball's stamp belongs to the ball model, which places it later in the cycle.
    for (VisionObject seen : {VO_F1L, VO_F1R})
        EXPECT_FLOAT_EQ(model->GetTimeStamp(seen), 7.0f) << seen;
    EXPECT_FLOAT_EQ(remembered.at(VO_BALL).distance, 1.88f);

    // The position solved from this frame emptied the corner flags again; a
    // second recording shows which sightings count as corners.
    ASSERT_TRUE(model->CanDoLocalizationDirectly());
    const auto& corners = Access::CornerFlagSenseMap(*model);
    EXPECT_TRUE(corners.empty());
    // Refilling from the remembered frame takes F1L and F1R and leaves the ball out.
    model->RecordFlagSenseMsg();
    EXPECT_EQ(corners.size(), 2u);
    EXPECT_EQ(corners.count(VO_F1L), 1u);
    EXPECT_EQ(corners.count(VO_BALL), 0u);

    // The frame stays until the next report: the next update rewrites it.
    Feed("(time (now 7.02))(GS (t 3.02) (pm PlayOn))");
    // Each update records the parser's unchanged frame again with the clocks of the update before
    // it: here those of recorded message 1, and after the next feed server time 7.02 and game time
    // 3.02.
    EXPECT_FLOAT_EQ(model->GetTimeStamp(VO_F1L), 0.56f);
    EXPECT_FLOAT_EQ(remembered.at(VO_BALL).time, 0.0f);
    Feed("(time (now 7.04))(GS (t 3.04) (pm PlayOn))");
    EXPECT_FLOAT_EQ(model->GetTimeStamp(VO_F1L), 7.02f);
    EXPECT_FLOAT_EQ(remembered.at(VO_BALL).time, 3.02f);
}

TEST_F(WorldModelUpdateTest, OwnArmsAreNotRecordedAsATeammate)
{
    // Message 4 shows only the agent's own arms under its own team and number.
    FeedRecordedUpTo(kThreeAlpha, 4);
    // The parser still lists the agent under VO_TEAMMATE_1, so it is the world model that leaves
    // it out.
    ASSERT_EQ(messageParser.teammateVisionMap.count(VO_TEAMMATE_1), 1u);
    EXPECT_TRUE(Access::RememberedTeammateMap(*model).empty());
    EXPECT_EQ(model->GetTimeStamp(VO_TEAMMATE_1), 0);
    model->RecordFlagSenseMsg(); // the solved position emptied the corner flags
    EXPECT_EQ(Access::CornerFlagSenseMap(*model).count(VO_F2R), 1u);
}

TEST_F(WorldModelUpdateTest, SeenTeammatesAndOpponentsAreRemembered)
{
    FeedRecordedUpTo(kThreeAlpha, 76); // teammate 2 and opponent 1 in view
    ASSERT_EQ(messageParser.teammateVisionMap.count(VO_TEAMMATE_2), 1u);
    ASSERT_EQ(messageParser.opponentVisionMap.count(VO_OPPONENT_1), 1u);
    // Recorded with the clocks of the previous update (message 75), then
    // stamped again by the player memories with this message's time.
    const auto& teammates = Access::RememberedTeammateMap(*model);
    ASSERT_EQ(teammates.count(VO_TEAMMATE_2), 1u);
    EXPECT_EQ(teammates.at(VO_TEAMMATE_2).unum, 2);
    EXPECT_FLOAT_EQ(messageParser.teammateVisionMap.at(VO_TEAMMATE_2).time, teammates.at(VO_TEAMMATE_2).time);
    EXPECT_FLOAT_EQ(model->GetTimeStamp(VO_TEAMMATE_2), model->GetCurrentServerTime());

    const auto& opponents = Access::RememberedOpponentMap(*model);
    ASSERT_EQ(opponents.count(VO_OPPONENT_1), 1u);
    EXPECT_EQ(opponents.at(VO_OPPONENT_1).teamName, "Beta");
    // Unlike the teammate entry, the opponent entry carries this cycle's game time, and its stamp
    // equals both the parser's opponent time and the current server time.
    EXPECT_FLOAT_EQ(opponents.at(VO_OPPONENT_1).time, model->GetCurrentGameTime());
    EXPECT_FLOAT_EQ(model->GetTimeStamp(VO_OPPONENT_1), messageParser.opponentVisionMap.at(VO_OPPONENT_1).time);
    EXPECT_FLOAT_EQ(model->GetTimeStamp(VO_OPPONENT_1), model->GetCurrentServerTime());
}

TEST_F(WorldModelUpdateTest, PruningDropsSightingsMoreThanASecondOld)
{
    // At game time 10.0 an 8.9 entry is 1.1 s old and goes, while a 9.0 entry is exactly 1.0 s old
    // and stays.
    Feed("(time (now 20.0))(GS (t 10.0) (pm PlayOn))");
    PlayerVisionInfo old;
    old.time = 8.9f;
    PlayerVisionInfo recent;
    recent.time = 9.0f;
    auto& teammates = Access::RememberedTeammateMap(*model);
    teammates[VO_TEAMMATE_2] = old;
    teammates[VO_TEAMMATE_3] = recent;
    // The same stale record under two keys: both are removed.
    teammates[VO_TEAMMATE_4] = old;
    model->EvaluateTeammateSenseMsg();
    ASSERT_EQ(teammates.size(), 1u);
    EXPECT_EQ(teammates.count(VO_TEAMMATE_3), 1u);

    auto& objects = Access::RememberedVisionMap(*model);
    VisionSense oldSighting;
    oldSighting.time = 8.9f;
    objects[VO_BALL] = oldSighting;
    // The 8.9 ball sighting is likewise dropped, leaving the object memory empty.
    model->EvaluateVisionSenseMsg();
    EXPECT_TRUE(objects.empty());
    model->EvaluateOpponentSenseMsg(); // an empty map is left alone
    EXPECT_TRUE(Access::RememberedOpponentMap(*model).empty());
}

TEST(WorldModelLandmarkClassTest, ClassesFollowTheServerNames)
{
    // F1L and G2L count as left-field and F2R, F1R and G1R do not; no listed landmark is both a
    // corner and a goal flag, and the ball and a teammate fall in no class.
    const struct
    {
        VisionObject o;
        bool corner, goal, leftGoal, rightGoal, leftField;
    } cases[] = {
        {VO_F1L, true, false, false, false, true},          {VO_F2R, true, false, false, false, false},
        {VO_G2L, false, true, true, false, true},           {VO_G1R, false, true, false, true, false},
        {VO_F1R, true, false, false, false, false},         {VO_BALL, false, false, false, false, false},
        {VO_TEAMMATE_1, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WorldModel::IsCornerFlag(c.o), c.corner) << c.o;
        EXPECT_EQ(WorldModel::IsGoalFlag(c.o), c.goal) << c.o;
        EXPECT_EQ(WorldModel::IsLeftGoalFlag(c.o), c.leftGoal) << c.o;
        EXPECT_EQ(WorldModel::IsRightGoalFlag(c.o), c.rightGoal) << c.o;
        EXPECT_EQ(WorldModel::IsLeftFieldFlag(c.o), c.leftField) << c.o;
    }
}
