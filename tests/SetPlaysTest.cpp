/*
 * Tests how the behavior chooses, sends and holds back beam commands around set plays, and the
 * head aim of its standing pose. Each test writes world-model fields through the fixture's Access
 * helpers, calls Think or a single behavior method, and checks the returned command text along
 * with the behavior's flags. SetUp leaves the robot at x = -5 and still turning, so a test that
 * needs a robot at rest must call SetTurning(false) itself, and a test about the opponent half
 * must move the robot.
 */
#include "BehaviorFixture.h"

#include "Say.h"

#include <vector>

class SetPlays : public BehaviorFixture
{
protected:
    void SetUp() override
    {
        BehaviorFixture::SetUp();
        SetTurning(true); // a standing robot's gyro is not quiet enough to count as lying
        // x = -5 puts the robot in its own half; the after-goal test for the opponent half sets
        // its own coordinate.
        Access::MyCoordinate(wm) = Vector3(-5, 0, 0);
    }

    // rfind starting from position 0 can only match at index 0, so this is a prefix test that
    // never scans the rest of the text.
    static bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }
};

TEST_F(SetPlays, BeamTextsFollowTheStartPositionTables)
{
    struct Row
    {
        int unum;
        const char* oppKickOff;
        const char* ownKickOff;
        const char* defending;
    };
    // Numbers 0 and 12 expect identical texts in all three columns, so both ends of the range are
    // checked against the same positions.
    const Row rows[] = {
        {0, "(beam -6 8 0)", "(beam -3 0 0)", "(beam -3 0 0)"},
        {1, "(beam -15 0 0)", "(beam -15 0 0)", "(beam -15 0 0)"},
        {2, "(beam -13.2 0 0)", "(beam -0.5 0 0)", "(beam -2.5 0 0)"},
        {3, "(beam -12 -1.05 0)", "(beam -0.8 2.5 0)", "(beam -0.8 2.5 0)"},
        {4, "(beam -3.5 1 0)", "(beam -0.8 -2.5 0)", "(beam -0.8 -2.5 0)"},
        {5, "(beam -3 0 0)", "(beam -3.2 0.5 0)", "(beam -4.7 0 0)"},
        {6, "(beam -2.2 0 0)", "(beam -3.7 2.5 0)", "(beam -4.7 2.5 0)"},
        {7, "(beam -2 -2 0)", "(beam -3.7 -2.5 0)", "(beam -4.7 -2.5 0)"},
        {8, "(beam -7 2 0)", "(beam -7.5 0 0)", "(beam -7.5 0 0)"},
        {9, "(beam -7 -2 0)", "(beam -12.2 0 0)", "(beam -12.2 0 0)"},
        {10, "(beam -7 3 0)", "(beam -12.2 -4.9 0)", "(beam -12.2 -4.9 0)"},
        {11, "(beam -7 -3 0)", "(beam -12.2 4.9 0)", "(beam -12.2 4.9 0)"},
        {12, "(beam -6 8 0)", "(beam -3 0 0)", "(beam -3 0 0)"},
    };
    // One behavior answers for every number in turn; the three getters are queried directly,
    // without Think.
    for (const Row& row : rows) {
        Access::MyNumber(wm) = row.unum;
        EXPECT_EQ(b->SetBeamCoordinate(), row.oppKickOff) << "number " << row.unum;
        EXPECT_EQ(b->GetMyBeamCoordinateForKick(), row.ownKickOff) << "number " << row.unum;
        EXPECT_EQ(b->GetMyBeamCoordinateForDefending(), row.defending) << "number " << row.unum;
    }
}

// The server ignores a beam once the kick-off is called: a robot that joined
// too late to beam before it stands and keeps its beam for later.
TEST_F(SetPlays, OpponentKickOffNeverBeams)
{
    Access::CurrentGameMode(wm) = PM_KICK_OFF_OPP;
    Access::MyNumber(wm) = 3;
    // Several cycles show that the beam stays withheld on repeated calls, and that each cycle
    // still sends all 22 joints.
    for (int cycle = 0; cycle < 3; ++cycle) {
        const std::string text = b->Think();
        EXPECT_EQ(text.find("(beam"), std::string::npos);
        EXPECT_EQ(SplitJointCommands(text).size(), 22u);
    }
    // The beam stays pending for a later play mode: the world model still signals it and needBeam
    // stays true, while no role is chosen in this mode.
    EXPECT_TRUE(wm.GetBeamSignal());
    EXPECT_TRUE(b->needBeam);
    EXPECT_EQ(b->myRole, ROLE_NULL);
    EXPECT_EQ(b->lastRole, ROLE_NULL);
}

TEST_F(SetPlays, OpponentKickOffNeverStandsUpALyingRobot)
{
    Access::CurrentGameMode(wm) = PM_KICK_OFF_OPP;
    b->needBeam = false;
    // StartFall followed by SetTurning(false) leaves the robot lying and at rest; even so, every
    // joint target must stay 0 and no stand-up may start.
    StartFall();
    SetTurning(false);
    for (int cycle = 0; cycle < 5; ++cycle) {
        const std::vector<JointCommandPiece> pieces = SplitJointCommands(b->Think());
        ASSERT_EQ(pieces.size(), 22u);
        for (const JointCommandPiece& piece : pieces)
            EXPECT_EQ(piece.Number(), 0.0) << piece.name;
        EXPECT_EQ(b->skillCycle, 0);
    }
}

TEST_F(SetPlays, AfterAGoalTheBeamRepeatsWhileInTheOpponentHalf)
{
    Access::CurrentGameMode(wm) = PM_GOAL_OUR;
    Access::MyNumber(wm) = 6;
    b->needBeam = false;
    // x = 0.5 lies past the centre line, in the opponent half.
    Access::MyCoordinate(wm) = Vector3(0.5, 1, 0);
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Clearing the beam action before each cycle means the beaming flag checked below can only
        // come from that cycle's Think.
        wm.SetBeamAction(false);
        const std::string text = b->Think();
        // After our own goal, number 6 expects "-4.7 2.5 0", which is its text in the table's
        // defending column.
        ASSERT_TRUE(StartsWith(text, "(beam -4.7 2.5 0)")) << text;
        // 17 is the length of "(beam -4.7 2.5 0)", so the 22 joint commands of the standing pose
        // must follow straight after the beam.
        EXPECT_EQ(SplitJointCommands(text.substr(17)).size(), 22u) << "the standing pose follows";
        EXPECT_TRUE(wm.IsBeaming());
        EXPECT_TRUE(wm.GetBeamSignal());
    }
}

TEST_F(SetPlays, AfterAGoalInTheOwnHalfTheBeamWaitsUntilTheRobotIsStill)
{
    Access::CurrentGameMode(wm) = PM_GOAL_OPP;
    Access::MyNumber(wm) = 6;
    b->needBeam = false;
    // SetUp left the robot turning, so this first cycle must hold the beam back.
    const std::string moving = b->Think();
    EXPECT_EQ(moving.find("(beam"), std::string::npos);
    EXPECT_FALSE(wm.IsBeaming());
    SetTurning(false);
    // After the opponent's goal, number 6 gets its own-kick-off text "-3.7 2.5 0", and the beam is
    // sent again on the next cycle.
    EXPECT_TRUE(StartsWith(b->Think(), "(beam -3.7 2.5 0)"));
    EXPECT_TRUE(StartsWith(b->Think(), "(beam -3.7 2.5 0)"));
}

TEST_F(SetPlays, FirstGoalBeamIsSentWhereverTheRobotStands)
{
    Access::CurrentGameMode(wm) = PM_GOAL_OPP;
    Access::MyNumber(wm) = 2;
    // needBeam keeps its initial true, and the robot still turns at x = -5, yet the beam goes out
    // at once and clears needBeam.
    EXPECT_TRUE(StartsWith(b->Think(), "(beam -0.5 0 0)"));
    EXPECT_FALSE(b->needBeam);
}

TEST_F(SetPlays, BeforeKickOffBeamsOnceTheNumberIsKnownAndTheRobotIsStill)
{
    StayIn(PM_BEFORE_KICK_OFF);
    Access::MyNumber(wm) = 0;
    // Number 0 stands for a number the server has not yet assigned: no beam goes out, but the
    // first-cycle flag is still used up.
    const std::string unnumbered = b->Think();
    EXPECT_EQ(unnumbered.find("(beam"), std::string::npos);
    EXPECT_EQ(SplitJointCommands(unnumbered).size(), 22u);
    EXPECT_FALSE(b->firstBeforeKickOff);
    EXPECT_TRUE(b->needBeam);

    Access::MyNumber(wm) = 3;
    SetGyroX(12); // still shaken by its arrival: waits
    EXPECT_EQ(b->Think().find("(beam"), std::string::npos);
    EXPECT_TRUE(b->needBeam);
    // 9.5 is below the stillness bound of 10 degrees per second, so this cycle beams number 3 to
    // its opponent-kick-off position.
    SetGyroX(9.5);
    EXPECT_EQ(b->Think(), "(beam -12 -1.05 0)");
    EXPECT_FALSE(b->needBeam);
    EXPECT_EQ(b->Think().find("(beam"), std::string::npos);
}

// Still means every axis of the gyroscope below 10 degrees per second, turning
// either way.
TEST_F(SetPlays, BeforeKickOffBeamWaitsWhileAnyGyroscopeAxisTurns)
{
    struct Row
    {
        double x;
        double y;
        double z;
        bool beams;
    };
    // A single axis at 12 blocks the beam whatever its sign, while all three axes at 9.5 with
    // mixed signs let it through.
    const Row rows[] = {
        {12, 0, 0, false}, {-12, 0, 0, false}, {0, 12, 0, false},      {0, -12, 0, false},
        {0, 0, 12, false}, {0, 0, -12, false}, {9.5, -9.5, 9.5, true}, {-9.5, 9.5, -9.5, true},
    };
    Access::CurrentGameMode(wm) = PM_BEFORE_KICK_OFF;
    Access::MyNumber(wm) = 3;
    for (const Row& row : rows) {
        // A fresh behavior per row restarts needBeam as true; clearing firstBeforeKickOff skips
        // the first cycle, which would otherwise use up the row without a beam.
        b = std::make_unique<RerorodirBehavior>();
        b->firstBeforeKickOff = false;
        // The rates reach the world model through a parsed GYR message; std::to_string writes them
        // as, for example, "12.000000".
        messageParser.ParseMsg("(GYR (n torso) (rt " + std::to_string(row.x) + " " + std::to_string(row.y) + " "
                               + std::to_string(row.z) + "))");
        const std::string text = b->Think();
        EXPECT_EQ(text == "(beam -12 -1.05 0)", row.beams) << row.x << " " << row.y << " " << row.z << ": " << text;
        EXPECT_EQ(b->needBeam, !row.beams) << row.x << " " << row.y << " " << row.z;
    }
}

TEST_F(SetPlays, HalfTimeBeamsTheTeamBackToItsStartPositions)
{
    b->needBeam = false; // beamed before the first half
    b->firstBeforeKickOff = false;
    Access::MyNumber(wm) = 3;
    SetGyroX(0);
    // A switch from play-on into before-kick-off, as at half time, beams again even though
    // needBeam is false.
    Access::LastGameMode(wm) = PM_PLAY_ON;
    Access::CurrentGameMode(wm) = PM_BEFORE_KICK_OFF;
    EXPECT_EQ(b->Think(), "(beam -12 -1.05 0)");

    // Once the last mode is also before-kick-off, the same state sends no further beam.
    Access::LastGameMode(wm) = PM_BEFORE_KICK_OFF;
    EXPECT_EQ(b->Think().find("(beam"), std::string::npos);
    EXPECT_FALSE(b->needBeam);
}

TEST_F(SetPlays, BeforeKickOffJudgesFallsOnlyAfterLanding)
{
    Access::CurrentGameMode(wm) = PM_BEFORE_KICK_OFF;
    b->needBeam = false;
    // 4.0 - 1.0 = 3 s after the first message, which is still too early to judge a fall.
    Access::FirstServerTime(wm) = 1.0f;
    Access::CurrentServerTime(wm) = 4.0f;
    StartFall();
    b->Think();
    EXPECT_FALSE(b->fallingDown) << "3 s after the first message";

    // 6.02 - 1.0 = 5.02 s after the first message, so the fall is judged and all joint targets
    // drop to 0.
    Access::CurrentServerTime(wm) = 6.02f;
    StartFall();
    const std::vector<JointCommandPiece> pieces = SplitJointCommands(b->Think());
    EXPECT_TRUE(b->fallingDown);
    ASSERT_EQ(pieces.size(), 22u);
    for (const JointCommandPiece& piece : pieces)
        EXPECT_EQ(piece.Number(), 0.0) << piece.name;
}

TEST_F(SetPlays, StandingPoseScansForTheBallOutOfView)
{
    // With no ball in view and the head measured at 10 degrees, the scan starts and aims at 17
    // degrees.
    SetMeasured(JID_HEAD_1, 10);
    b->StandStillWithTurnHead();
    EXPECT_EQ(b->headYawTarget, 17.0f);
    EXPECT_TRUE(b->headScanStarted);
}

TEST_F(SetPlays, StandingPoseLooksAtTheBallInView)
{
    SetMeasured(JID_HEAD_1, 10);
    // The ball is seen at theta 15 with the head at yaw 10, so the head target becomes 15 + 10 =
    // 25.
    VisionSense ball;
    ball.distance = 2;
    ball.theta = 15;
    ball.valid = true;
    messageParser.visionSenseMap[VO_BALL] = ball;
    b->StandStillWithTurnHead();
    EXPECT_EQ(b->headYawTarget, 25.0f) << "the camera's angle plus the head's yaw";
    EXPECT_FALSE(b->headScanStarted);
}
