#include "BehaviorFixture.h"
#include "Constants.h"
#include "EffectorScriptTables.h"
#include "KeyFrameTables.h"
#include "NaoWalkBehavior.h"
#include "ReadData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One band of a kick schedule as the kick is meant to play it: calls `first`
// to `last` drive toward `record`, with a gain or counted over `cycles`.
struct Band
{
    int first;
    int last;
    int record;
    float gain;
    int cycles; // 0: a gain drive
};

const std::vector<Band> kCrossPassBands = {
    {1, 10, 0, 6, 0},  {11, 11, 1, 1, 0}, {12, 12, 2, 0, 1}, {13, 13, 3, 0, 1}, {14, 15, 4, 0, 2},  {16, 16, 5, 0, 1},
    {17, 17, 6, 0, 1}, {18, 18, 7, 0, 1}, {19, 19, 8, 0, 1}, {20, 20, 9, 0, 1}, {21, 23, 10, 0, 3}, {24, 27, 11, 0, 4},
};
const std::vector<Band> kSidePassBands = {{1, 2, 0, 3, 0}, {3, 8, 1, 6, 0}, {9, 13, 2, 5, 0}};
const std::vector<Band> kFastFrontPassBands
    = {{1, 10, 0, 8, 0}, {11, 20, 1, 8, 0}, {21, 30, 2, 8, 0}, {31, 45, 3, 0, 2}, {46, 55, 4, 0, 2}};

struct PassCase
{
    DecisionMotion kind;
    const Angle* table;
    const std::vector<Band>* bands;
    int settlingFrom;
};

const PassCase kPasses[] = {
    {DM_PASS_LEFT_BY_LEFT_FOOT, leftFootPassToLeft, &kSidePassBands, 14},
    {DM_PASS_LEFT_BY_RIGHT_FOOT, rightLegPassToLeft, &kCrossPassBands, 28},
    {DM_PASS_RIGHT_BY_RIGHT_FOOT, rightFootPassToRight, &kSidePassBands, 14},
    {DM_PASS_RIGHT_BY_LEFT_FOOT, leftLegPassToRight, &kCrossPassBands, 28},
    {DM_PASS_FRONT_BY_LEFT_FOOT, leftFootFastPassToFront, &kFastFrontPassBands, 56},
    {DM_PASS_FRONT_BY_RIGHT_FOOT, rightFootFastPassToFront, &kFastFrontPassBands, 56},
};

// Radians per second of a joint driven by `gain` toward `degrees` from 0.
double GainSpeed(double degrees, double gain) { return degrees * gain * kPi / 180; }

// Every joint is perceived at 0 degrees and the body is quiet unless a test
// shakes it (the fixture); readData starts without a segment.
class KickSkillsTest : public BehaviorFixture
{
protected:
    void SetUp() override
    {
        BehaviorFixture::SetUp();
        readData = ReadData();
    }

    // Every kick plan made and the walk past its start, as a finished kick
    // must not find them.
    void MakeKickPlans()
    {
        b->passPrepared = b->kickSolutionPrepared = b->shootPrepared = b->shootSideChosen = true;
        b->firstWalk = b->newKickOffSide = false;
    }

    void ExpectKickPlansDropped()
    {
        EXPECT_FALSE(b->passPrepared);
        EXPECT_FALSE(b->kickSolutionPrepared);
        EXPECT_FALSE(b->shootPrepared);
        EXPECT_FALSE(b->shootSideChosen);
        EXPECT_TRUE(b->firstWalk);
        EXPECT_TRUE(b->newKickOffSide);
    }

    // The gyroscope average the settling wait reads, degrees per second.
    static void Shake(double x, double y, double z) { Access::AverageGYR(wm) = Vector3(x, y, z); }

    // Plays the pass's whole schedule on `reference` beside it and compares
    // every call's text.
    void ExpectSchedule(const PassCase& pass)
    {
        ReadData reference;
        reference.newSegment = true;
        int call = 0;
        for (const Band& band : *pass.bands) {
            ASSERT_EQ(band.first, call + 1) << "bands must follow one another";
            for (; call < band.last; ++call) {
                const Angle& frame = pass.table[band.record];
                const std::string expected = band.cycles == 0 ? reference.ReadDataA(frame, band.gain)
                                                              : reference.ReadData_Count(frame, band.cycles);
                EXPECT_EQ(b->PassBall(pass.kind), expected) << "call " << call + 1;
            }
        }
        ASSERT_EQ(call + 1, pass.settlingFrom);
    }

    // Calls `pass` until the kick ends (kickStart set again); answers the
    // number of calls, at most `limit`.
    int PlayToEnd(DecisionMotion kind, int limit = 1000)
    {
        for (int call = 1; call <= limit; ++call) {
            b->PassBall(kind);
            if (b->kickStart)
                return call;
        }
        return limit + 1;
    }

    static std::string Stance(float height)
    {
        return ReadData().ReadDataA(aStartWalk[0], 3.0f, -0.03f, height, -0.03f, height, 0.0f);
    }
    static std::string AllStop() { return ReadData().AllStop(); }
};

TEST_F(KickSkillsTest, PassBallAnswersNothingForAKindThatIsNoPass)
{
    for (const DecisionMotion kind :
         {DM_IDLE, DM_HANDLE_BALL, DM_KICK, static_cast<DecisionMotion>(15), static_cast<DecisionMotion>(-1)}) {
        EXPECT_EQ(b->PassBall(kind), "") << kind;
        EXPECT_TRUE(b->kickStart) << kind;
        EXPECT_EQ(b->passCycle, 0) << kind;
        EXPECT_FALSE(readData.newSegment) << kind;
    }
}

// Each kind plays its own table with its own schedule, from a fresh segment
// even when readData still holds one of an earlier motion.
TEST_F(KickSkillsTest, EachPassPlaysItsTableOnItsSchedule)
{
    for (const PassCase& pass : kPasses) {
        SCOPED_TRACE(testing::Message() << "kind " << pass.kind);
        readData = ReadData();
        readData.ReadData_Count(aStandUpForward[6], 5); // a stale segment, one cycle in
        ExpectSchedule(pass);
        EXPECT_FALSE(b->kickStart);
        EXPECT_EQ(b->passCycle, pass.settlingFrom - 1);
        // The body is quiet: the next call ends the kick.
        EXPECT_EQ(b->PassBall(pass.kind), AllStop());
        EXPECT_TRUE(b->kickStart);
    }
}

TEST_F(KickSkillsTest, CrossPassStrikesWithTheGainsItIsTunedFor)
{
    // Record 0 drives with gain 6, record 1 with gain 1, from joints at 0.
    const std::string first = b->PassBall(DM_PASS_LEFT_BY_RIGHT_FOOT);
    EXPECT_NEAR(SpeedOf(first, "rle3"), GainSpeed(39.87, 6), 1e-4);
    EXPECT_NEAR(SpeedOf(first, "lae4"), GainSpeed(-27.26, 6), 1e-4);
    for (int call = 2; call <= 11; ++call)
        b->PassBall(DM_PASS_LEFT_BY_RIGHT_FOOT);
    // Call 12 covers record 2 in one cycle: 46.64 degrees of rle3 in 0.02 s.
    EXPECT_NEAR(SpeedOf(b->PassBall(DM_PASS_LEFT_BY_RIGHT_FOOT), "rle3"), GainSpeed(46.64, 50), 1e-4);
}

TEST_F(KickSkillsTest, SettlingWaitEndsOnceTheGyroscopeAverageIsAtMostOne)
{
    const struct
    {
        double x, y, z;
        bool ends;
    } cases[] = {
        {1, 0, 0, true}, {0, 0, -1, true}, {0.3, -0.4, 0, true}, {0.8, 0.8, 0, false}, {1.001, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "gyro " << c.x << " " << c.y << " " << c.z);
        b->kickStart = true;
        for (int call = 1; call < 28; ++call)
            b->PassBall(DM_PASS_RIGHT_BY_LEFT_FOOT);
        Shake(c.x, c.y, c.z);
        EXPECT_EQ(b->PassBall(DM_PASS_RIGHT_BY_LEFT_FOOT), c.ends ? AllStop() : Stance(0.2f));
        EXPECT_EQ(b->kickStart, c.ends);
        Shake(0, 0, 0);
    }
}

// A body that never quiets holds the stance 200 cycles and no longer: while a
// kick runs nothing else judges falls or takes the robot back.
TEST_F(KickSkillsTest, SettlingWaitGivesUpAfterTwoHundredCycles)
{
    Shake(30, 0, 0);
    for (int call = 1; call < 28; ++call)
        b->PassBall(DM_PASS_RIGHT_BY_LEFT_FOOT);
    for (int wait = 1; wait <= 200; ++wait)
        ASSERT_EQ(b->PassBall(DM_PASS_RIGHT_BY_LEFT_FOOT), Stance(0.2f)) << "wait " << wait;
    EXPECT_FALSE(b->kickStart);
    EXPECT_EQ(b->PassBall(DM_PASS_RIGHT_BY_LEFT_FOOT), AllStop());
    EXPECT_TRUE(b->kickStart);

    // The shot has the same bound after its 160 cycles of motion.
    int calls = 0;
    while (calls < 1000) {
        ++calls;
        b->ShootBall();
        if (b->shootStart)
            break;
    }
    EXPECT_EQ(calls, 160 + 200 + 1);
}

// Every finished pass clears the prepared kick and restarts the walk and the
// head scan; only the right-foot cross pass also resets the walk request, the
// role and the strategy data.
TEST_F(KickSkillsTest, FinishedPassClearsTheKickAndOnlyTheRightFootCrossResetsTheStrategy)
{
    for (const PassCase& pass : kPasses) {
        SCOPED_TRACE(testing::Message() << "kind " << pass.kind);
        MakeKickPlans();
        b->headSweepLeft = false;
        b->headSweepRight = true;
        b->headScanIndex = 7;
        b->myRole = ROLE_GOALIE;
        b->dribbleAdjusting = true;

        EXPECT_EQ(PlayToEnd(pass.kind), pass.settlingFrom);

        EXPECT_TRUE(b->kickStart);
        ExpectKickPlansDropped();
        EXPECT_TRUE(b->headSweepLeft);
        EXPECT_FALSE(b->headSweepRight);
        EXPECT_EQ(b->headScanIndex, 0);
        const bool resets = pass.kind == DM_PASS_LEFT_BY_RIGHT_FOOT;
        EXPECT_EQ(b->myRole, resets ? ROLE_NULL : ROLE_GOALIE);
        EXPECT_EQ(b->dribbleAdjusting, !resets);
    }
}

// A pass whose calls stop for a while goes on at the count it reached.
TEST_F(KickSkillsTest, InterruptedPassResumesWhereItStopped)
{
    for (int call = 1; call <= 10; ++call)
        b->PassBall(DM_PASS_RIGHT_BY_LEFT_FOOT);
    b->GoalieKeepBall(); // another skill in between
    EXPECT_EQ(b->PassBall(DM_PASS_RIGHT_BY_LEFT_FOOT), ReadData().ReadDataA(leftLegPassToRight[1], 1.0f));
    EXPECT_EQ(b->passCycle, 11);
    EXPECT_FALSE(b->kickStart);
}

// The shot: 50 calls of stance, 30 of the preparing pose, the stored script
// from its first entry on calls 81 to 130, the preparing pose to call 160.
TEST_F(KickSkillsTest, ShotPlaysItsPhasesAndTheScriptOnCallsEightyOneToOneHundredThirty)
{
    const std::string preparing = ReadData().ReadDataA(rightFootShootPreparing[0], 1.0f);
    b->kickStart = false;
    b->headScanIndex = 7;
    b->myRole = ROLE_GOALIE;
    MakeKickPlans();
    Shake(2, 0, 0);
    for (int call = 1; call <= 161; ++call) {
        std::string expected;
        if (call <= 50 || call == 161)
            expected = Stance(0.175f);
        else if (call <= 80 || call > 130)
            expected = preparing;
        else
            expected = rightFootShooting[call - 81];
        ASSERT_EQ(b->ShootBall(), expected) << "call " << call;
    }
    EXPECT_FALSE(readData.newSegment) << "the shot starts no counted segment";
    EXPECT_FALSE(b->shootStart);

    Shake(0, 0, 0);
    EXPECT_EQ(b->ShootBall(), AllStop());
    EXPECT_TRUE(b->shootStart);
    ExpectKickPlansDropped();
    // Neither the pass start, the head scan nor the strategy is touched.
    EXPECT_FALSE(b->kickStart);
    EXPECT_EQ(b->headScanIndex, 7);
    EXPECT_EQ(b->myRole, ROLE_GOALIE);
}

TEST_F(KickSkillsTest, StoredRightFootShotStopsAllJointsOnceItsScriptIsOver)
{
    const std::string preparing = ReadData().ReadDataA(rightFootShootPrepare[0], 8.0f);
    EXPECT_NEAR(SpeedOf(preparing, "rle3"), GainSpeed(42.54, 8), 1e-4);
    for (int call = 1; call <= 200; ++call) {
        const std::string text = b->rightFootShootBall();
        if (call <= 10)
            ASSERT_EQ(text, preparing) << "call " << call;
        else if (call <= 123)
            ASSERT_EQ(text, rightFootShoot[call - 11]) << "call " << call;
        else
            ASSERT_EQ(text, AllStop()) << "call " << call;
    }
}

TEST_F(KickSkillsTest, GoalieBlockCrouchesSpreadsAndHoldsUntilStartedAgain)
{
    b->headYawTarget = 20;
    ReadData reference;
    reference.newSegment = true;
    const std::string spread = ReadData().ReadDataA(keepBall[1], 15.0f);
    EXPECT_NEAR(SpeedOf(spread, "rle1"), GainSpeed(-80, 15), 1e-4);
    for (int call = 1; call <= 70; ++call) {
        std::string expected;
        if (call <= 20)
            expected = reference.ReadData_Count(keepBall[0], 8);
        else if (call <= 60)
            expected = spread;
        else
            expected = ReadData().AllStopWithTurnHead(20, 0);
        ASSERT_EQ(b->GoalieKeepBall(), expected) << "call " << call;
    }
    b->keepBallStart = true;
    ReadData restarted;
    restarted.newSegment = true;
    EXPECT_EQ(b->GoalieKeepBall(), restarted.ReadData_Count(keepBall[0], 8));
    EXPECT_EQ(b->keepBallCycle, 1);
}

// From the decision's side: a prepared pass keeps the decision on the kick
// until the pass has run to its end, and then hands the robot back to ball
// handling with the kick cleared, whether the body settles at once or keeps
// rocking (then the wait's bound ends it).
TEST_F(KickSkillsTest, PreparedPassRunsToItsEndAndHandsTheRobotBackToBallHandling)
{
    ASSERT_TRUE(naowalk.SpeedIsNearlyZero()) << "a kick starts only from a stopped walk";
    const struct
    {
        const char* body;
        double gyro;
        int kickCycles;
    } cases[] = {{"quiet", 0, 28}, {"rocking", 40, 27 + 201}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        b->myRole = ROLE_VANGUARD;
        b->passPrepared = true;
        b->passMotion = DM_PASS_RIGHT_BY_LEFT_FOOT;
        Shake(c.gyro, 0, 0);
        int kickCycles = 0;
        std::string last;
        for (int cycle = 1; cycle <= 1000; ++cycle) {
            b->BehaviorDecision();
            if (b->decision != DM_KICK)
                break;
            last = b->PassBall(b->passMotion);
            ASSERT_FALSE(last.empty()) << "cycle " << cycle;
            ++kickCycles;
        }
        EXPECT_EQ(kickCycles, c.kickCycles);
        EXPECT_EQ(last, AllStop());
        EXPECT_EQ(b->decision, DM_HANDLE_BALL);
        EXPECT_FALSE(b->passPrepared);
        EXPECT_TRUE(b->kickStart);
    }
}

} // namespace
