#include "BehaviorFixture.h"
#include "KeyFrameTables.h"
#include "LyingPosture.h"

#include <vector>

namespace {

struct StandUpRun
{
    int endCycle = 0;                // cycle in which the stand-up ended, 0 if never
    std::vector<size_t> jointCounts; // joints commanded per cycle
    std::vector<std::string> texts;  // the text of every cycle
    std::string lastText;
};

} // namespace

class StandUp : public BehaviorFixture
{
protected:
    // Plays the stand-up of a robot lying with the world model reporting
    // `direction`, until it ends or `maxCycles` have passed.
    StandUpRun Run(int direction, double gyroX, int maxCycles = 260)
    {
        Access::MyFallDirection(wm) = direction;
        SetGyroX(gyroX);
        b->fellDown = true;
        StandUpRun run;
        for (int cycle = 1; cycle <= maxCycles && run.endCycle == 0; ++cycle) {
            run.lastText = b->StandUp();
            run.jointCounts.push_back(SplitJointCommands(run.lastText).size());
            run.texts.push_back(run.lastText);
            if (!b->fellDown)
                run.endCycle = cycle;
        }
        return run;
    }

    // The torso lies with its gravity direction `gravity` (face down (0, -1, 0),
    // face up (0, 1, 0), upright (0, 0, 1)) and has done so long enough to count.
    static void LieAs(const Vector3& gravity)
    {
        Access::Racc(wm) = gravity;
        for (int cycle = 0; cycle < LyingPosture::kSettlingCycles + LyingPosture::kLyingCycles; ++cycle)
            wm.UpdateLyingPosture();
    }
};

const Vector3 kFaceDown(0, -1, 0);
const Vector3 kFaceUp(0, 1, 0);
// On its side, turned a little toward its face.
const Vector3 kOnTheSide(1, -0.3, 0);
const Vector3 kStanding(0, 0, 1);
// Leaning 45 degrees forward: neither standing nor lying.
const Vector3 kHalfUp(0, -0.7071, 0.7071);

// The stance a stand-up holds after its key frames.
std::string StandingStanceText()
{
    ReadData drive = readData;
    return drive.ReadDataA(aStartWalk[0], 3.0f, -0.03f, 0.2f, -0.03f, 0.2f, 0.0f);
}

TEST_F(StandUp, SchedulesEndOnceQuietAfterTheirEndCountOrAtTheCap)
{
    struct Case
    {
        int direction;
        double gyroX;
        int lastKeyFrameCycle;
        int endCycle;
    };
    const Case cases[] = {
        {1, 5.0, 75, 100},  // front, quiet at exactly the threshold
        {1, -3.0, 75, 100}, // the reading's size counts, not its sign
        {2, 0.0, 80, 130},  // back
        {0, 0.0, 80, 130},  // no direction seen: from the back
        {1, 5.01, 75, 201}, // never quiet: released at the cap
        {2, -40.0, 80, 201},
    };
    for (const Case& c : cases) {
        b = std::make_unique<RerorodirBehavior>();
        const StandUpRun run = Run(c.direction, c.gyroX);
        EXPECT_EQ(run.endCycle, c.endCycle) << "direction " << c.direction << ", gyro " << c.gyroX;
        ASSERT_GE(run.jointCounts.size(), size_t(c.lastKeyFrameCycle + 1));
        // Key frames drive the 20 joints below the head; the stance all 22,
        // also in the end cycle.
        EXPECT_EQ(run.jointCounts[0], 20u);
        EXPECT_EQ(run.jointCounts[c.lastKeyFrameCycle - 1], 20u) << "direction " << c.direction;
        EXPECT_EQ(run.jointCounts[c.lastKeyFrameCycle], 22u) << "direction " << c.direction;
        EXPECT_EQ(run.jointCounts.back(), 22u);
    }
}

// Every cycle of the key-frame part drives toward the right record of the right
// table, spread over the right number of cycles. With no joint readings each
// segment moves from 0, so a cycle's text is that of the first cycle of a fresh
// segment toward the record it plays. Where a band ends before its segment,
// the segment runs on with the next band's cycle count.
TEST_F(StandUp, KeyFramesPlayInTheirOrderCycleAfterCycle)
{
    struct Segment
    {
        int first;
        int last;
        const Angle* frame;
        int cycles;
    };
    const struct
    {
        int direction;
        std::vector<Segment> segments;
    } cases[] = {
        {1,
         {{1, 10, &aStandUpForward[0], 10},
          {11, 25, &aStandUpForward[1], 5},
          {26, 45, &aStandUpForward[2], 20},
          {46, 65, &aStandUpForward[6], 20},
          {66, 75, &aStandUpForward[6], 10}}},
        {2,
         {{1, 35, &aStandUpBackward[0], 10},
          {36, 42, &aStandUpBackward[0], 12},
          {43, 50, &aStandUpBackward[1], 12},
          {51, 52, &aStandUpBackward[1], 10},
          {53, 62, &aStandUpBackward[2], 10},
          {63, 80, &aStandUpBackward[3], 10}}},
    };
    for (const auto& c : cases) {
        b = std::make_unique<RerorodirBehavior>();
        // The counted drive as a finished skill leaves it: no fresh segment pending.
        readData = ReadData();
        readData.newSegment = false;
        const StandUpRun run = Run(c.direction, 0.0, c.segments.back().last);
        ASSERT_EQ(run.texts.size(), size_t(c.segments.back().last));
        for (const Segment& segment : c.segments) {
            ReadData fresh;
            fresh.newSegment = true;
            const std::string expected = fresh.ReadData_Count(*segment.frame, segment.cycles);
            for (int cycle = segment.first; cycle <= segment.last; ++cycle)
                EXPECT_EQ(run.texts[cycle - 1], expected) << "direction " << c.direction << ", cycle " << cycle;
        }
    }
}

TEST_F(StandUp, EndReturnsTheRobotToWalkingWithAFreshHeadScanAndRoles)
{
    b->headScanIndex = 12;
    b->headSweepLeft = false;
    b->headSweepRight = true;
    b->kickStart = false;
    b->firstWalk = false;
    b->myRole = ROLE_GOALIE;
    Access::FallDownDetectedByACCFlag(wm) = true;

    Run(1, 0.0, 50);
    EXPECT_TRUE(wm.IHaveFallDown()) << "the world model hears of the fall while the stand-up runs";
    EXPECT_TRUE(b->fellForward);
    const StandUpRun rest = Run(1, 0.0);
    EXPECT_EQ(rest.endCycle, 50) << "continues from the count it reached";

    EXPECT_FALSE(b->fellDown);
    EXPECT_FALSE(b->fellForward);
    EXPECT_FALSE(b->fallingDown);
    EXPECT_TRUE(b->standUpStart);
    EXPECT_TRUE(b->kickStart);
    EXPECT_TRUE(b->firstWalk);
    EXPECT_EQ(b->skillCycle, 0);
    EXPECT_EQ(b->headScanIndex, 0);
    EXPECT_TRUE(b->headSweepLeft);
    EXPECT_FALSE(b->headSweepRight);
    EXPECT_EQ(b->myRole, ROLE_NULL);
    EXPECT_EQ(b->decision, DM_ROLE_ACTION);
    EXPECT_FALSE(wm.IHaveFallDown());
    EXPECT_FALSE(Access::FallDownDetectedByACC(wm));
}

TEST_F(StandUp, FallDirectionIsSampledOnlyInTheFirstCyclesAndKeptOnceSeen)
{
    // Seen front, then back: both kept, the front stand-up runs.
    Access::MyFallDirection(wm) = 1;
    b->fellDown = true;
    b->StandUp();
    Access::MyFallDirection(wm) = 2;
    b->StandUp();
    EXPECT_TRUE(b->fellForward);
    EXPECT_TRUE(b->fellBackward);

    // Front reported only from the sixth cycle on: too late, the back one runs.
    b = std::make_unique<RerorodirBehavior>();
    Access::MyFallDirection(wm) = 0;
    b->fellDown = true;
    for (int cycle = 1; cycle <= 5; ++cycle)
        b->StandUp();
    Access::MyFallDirection(wm) = 1;
    b->StandUp();
    EXPECT_FALSE(b->fellForward);
}

TEST_F(StandUp, FallJudgeSeesFallingFirstThenLyingAtRest)
{
    StartFall();
    SetTurning(true);
    b->doJudgeFallDown();
    EXPECT_TRUE(b->fallingDown);
    EXPECT_FALSE(b->fellDown);
    b->doJudgeFallDown();
    EXPECT_FALSE(b->fellDown) << "still turning";
    SetTurning(false);
    b->doJudgeFallDown();
    EXPECT_TRUE(b->fellDown);
}

TEST_F(StandUp, TheSideTheTorsoLiesOnDecidesOverTheFallDirection)
{
    struct Case
    {
        int fallDirection; // read while falling: 1 front, 2 back, 0 none
        Vector3 gravity;
        bool front; // the front stand-up runs
    };
    const Case cases[] = {
        {1, kFaceUp, false},  // fell forward, rolled onto the back
        {2, kFaceDown, true}, // fell backward, rolled onto the front
        {0, kFaceDown, true},
        {0, kFaceUp, false},
        {1, kFaceDown, true},
        {2, kFaceUp, false},
        {1, kOnTheSide, LyingPosture::kSideStandUp == LyingPosture::kFront},
        {2, Vector3(-1, -0.3, 0), LyingPosture::kSideStandUp == LyingPosture::kFront},
        // A torso that does not lie clearly leaves the reading to decide.
        {1, kStanding, true},
        {2, kStanding, false},
    };
    for (const Case& c : cases) {
        b = std::make_unique<RerorodirBehavior>();
        LieAs(c.gravity);
        const StandUpRun run = Run(c.fallDirection, 0.0, 3);
        SCOPED_TRACE(testing::Message() << "direction " << c.fallDirection << ", gravity " << c.gravity.x() << " "
                                        << c.gravity.y() << " " << c.gravity.z());
        EXPECT_EQ(b->fellForward, c.front);
        EXPECT_EQ(b->fellBackward, !c.front);
        ReadData fresh;
        fresh.newSegment = true;
        EXPECT_EQ(run.texts[0], fresh.ReadData_Count(c.front ? aStandUpForward[0] : aStandUpBackward[0], 10));
    }
}

TEST_F(StandUp, AStandUpEndsOnlyWithTheTorsoUpright)
{
    // Face down all along: the front stand-up runs to its end count and starts
    // again instead of ending.
    LieAs(kFaceDown);
    StandUpRun run = Run(1, 0.0, 100);
    EXPECT_EQ(run.endCycle, 0);
    EXPECT_TRUE(b->fellDown);
    EXPECT_TRUE(wm.IHaveFallDown());
    EXPECT_TRUE(b->standUpStart) << "the next cycle starts the schedule afresh";

    // It rolled onto its back meanwhile: the next try is the back stand-up,
    // from its first key frame.
    LieAs(kFaceUp);
    Access::MyFallDirection(wm) = 1;
    readData.newSegment = false;
    run = Run(1, 0.0, 1);
    EXPECT_TRUE(b->fellBackward);
    EXPECT_FALSE(b->fellForward);
    EXPECT_EQ(b->skillCycle, 1);
    ReadData fresh;
    fresh.newSegment = true;
    EXPECT_EQ(run.texts[0], fresh.ReadData_Count(aStandUpBackward[0], 10));

    // Half up at its end count: it holds the stance, neither ending nor
    // starting again, until it stands.
    Access::Racc(wm) = kHalfUp;
    wm.UpdateLyingPosture();
    run = Run(0, 0.0, 150);
    EXPECT_EQ(run.endCycle, 0);
    EXPECT_FALSE(b->standUpStart);
    EXPECT_EQ(b->skillCycle, 151);
    EXPECT_EQ(run.lastText, StandingStanceText());

    // Up at last: the stand-up ends.
    Access::Racc(wm) = kStanding;
    wm.UpdateLyingPosture();
    run = Run(0, 0.0);
    EXPECT_EQ(run.endCycle, 1);
    EXPECT_FALSE(b->fellDown);
    EXPECT_FALSE(wm.IHaveFallDown());

    // A torso still lying at the count's cap does not end the stand-up either.
    b = std::make_unique<RerorodirBehavior>();
    LieAs(kFaceUp);
    run = Run(2, 40.0, 201);
    EXPECT_EQ(run.endCycle, 0);
    EXPECT_TRUE(b->standUpStart);
}

TEST_F(StandUp, FallJudgeSeesATorsoLyingThatNoFallingRuleSaw)
{
    // No blow, no loaded heel: only the torso's posture tells.
    LieAs(kStanding);
    Access::Racc(wm) = kFaceUp;
    for (int cycle = 1; cycle < LyingPosture::kLyingCycles; ++cycle)
        wm.UpdateLyingPosture();
    b->doJudgeFallDown();
    EXPECT_FALSE(b->fallingDown) << "not yet lying long enough";
    wm.UpdateLyingPosture();
    b->doJudgeFallDown();
    EXPECT_TRUE(b->fallingDown);
    SetTurning(false);
    b->doJudgeFallDown();
    EXPECT_TRUE(b->fellDown);
    b->StandUp();
    EXPECT_TRUE(b->fellBackward) << "from the back it lies on";
    EXPECT_FALSE(b->fellForward);
}
