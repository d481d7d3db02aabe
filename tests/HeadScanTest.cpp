#include "BehaviorFixture.h"

#include <vector>

using HeadScan = BehaviorFixture;

TEST_F(HeadScan, SweepsToTheLeftEndStopThenRightThenBack)
{
    // The head stays at 0 (a joint that does not move): each step commands
    // 7 degrees beyond it, the end stop from step 36, reversing after step 41.
    std::vector<float> yaw;
    for (int call = 1; call <= 126; ++call)
        yaw.push_back(b->TurnMyHead());
    auto at = [&](int call) { return yaw[call - 1]; };

    for (int call : {1, 2, 35})
        EXPECT_EQ(at(call), 7.0f) << "call " << call;
    for (int call : {36, 41})
        EXPECT_EQ(at(call), 120.0f) << "call " << call;
    // Step 42 turns back: the index runs from 40 down to -41.
    EXPECT_EQ(at(42), -7.0f);
    EXPECT_EQ(at(117), -7.0f);   // index -35
    EXPECT_EQ(at(118), -120.0f); // index -36
    EXPECT_EQ(at(123), -120.0f); // index -41
    EXPECT_EQ(at(124), 7.0f);    // back to the left
    EXPECT_EQ(b->headScanSweeps, 2);
    EXPECT_TRUE(b->headScanStarted);
}

TEST_F(HeadScan, EachStepStartsFromTheMeasuredYaw)
{
    SetMeasured(JID_HEAD_1, 10);
    EXPECT_EQ(b->TurnMyHead(), 17.0f);
    EXPECT_EQ(b->TurnMyHead(), 17.0f);
    b->headSweepLeft = false;
    b->headSweepRight = true;
    EXPECT_EQ(b->TurnMyHead(), 3.0f);
    b->headSweepRight = false;
    EXPECT_EQ(b->TurnMyHead(), 10.0f); // no direction: the head stays
}

TEST_F(HeadScan, ClearRestartsTheSearchButKeepsTheSweepPosition)
{
    for (int call = 0; call < 45; ++call)
        b->TurnMyHead();
    b->findMyBallTurning = true;
    b->findBallStep = 3;
    b->ClearFindBallData();
    EXPECT_FALSE(b->headScanStarted);
    EXPECT_FALSE(b->findMyBallTurning);
    EXPECT_EQ(b->headScanSweeps, 0);
    EXPECT_EQ(b->findBallStep, 16);
    EXPECT_EQ(b->headScanIndex, 37);
    EXPECT_TRUE(b->headSweepRight);

    b->findBallPeriod = 35;
    b->ClearFindBallData();
    EXPECT_EQ(b->findBallStep, 16);
}

TEST_F(HeadScan, OlderSearchTurnsTheBodyInTensUpToThirty)
{
    struct Case
    {
        float start;
        std::vector<float> turns;
    };
    for (const Case& c : {Case{-5, {-15, -25, -30, -30}}, Case{0, {10, 20, 30, 30}}}) {
        b->findMyBallTurning = true;
        float headYaw = 40;
        float turn = c.start;
        for (float expected : c.turns) {
            b->FindMyBall(headYaw, turn);
            EXPECT_EQ(turn, expected) << "from " << c.start;
            EXPECT_EQ(headYaw, 0.0f);
        }
    }
}

TEST_F(HeadScan, OlderSearchSweepsThreePeriodsBeforeTurning)
{
    float headYaw = 0;
    float turn = 5;
    int calls = 0;
    while (!b->findMyBallTurning && calls < 500) {
        b->FindMyBall(headYaw, turn);
        ++calls;
        EXPECT_EQ(turn, 0.0f);
    }
    // Steps run 0..34. From 16 the first wrap to 0 comes after 19 calls, two
    // more periods of 35 follow, then 17 steps to the half period.
    EXPECT_EQ(calls, 19 + 35 + 35 + 17);
    EXPECT_EQ(b->findBallPeriods, 0);
}

TEST_F(HeadScan, BallMovedTwoRadiiRaisesTheHandlingReset)
{
    const double twoRadii = 2.0 * wm.GetBallRadius();
    // Only the ball moves: the play mode stays as it was.
    Access::LastGameMode(wm) = wm.GetCurrentGameMode();
    struct Case
    {
        Vector3 ball;
        bool reset;
    };
    for (const Case& c : {Case{Vector3(twoRadii, 0, 0), true}, Case{Vector3(0, 0, 1.0), false},
                          Case{Vector3(0, twoRadii * 0.99, 0), false}}) {
        RerorodirBehavior fresh;
        fresh.canHandleBall = false;
        fresh.keepHandlingTimer.SetLimitTime(20);
        Access::BallCoordinate(wm) = c.ball;
        fresh.RecoverData();
        EXPECT_EQ(fresh.canHandleBall, c.reset) << c.ball.x() << " " << c.ball.y() << " " << c.ball.z();
        EXPECT_EQ(fresh.keepHandlingTimer.GetLimitTime(), c.reset ? 0 : 20);
        EXPECT_EQ(fresh.recoverBallPos.z(), 0.0);
    }
}
