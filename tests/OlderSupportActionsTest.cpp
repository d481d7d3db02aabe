/*
 * Tests the older support-role actions of RerorodirBehavior: the side step toward the opponent
 * goal posts, the choice of an attack side, the walking decisions of the three supporters, the
 * release of latched ball control, and holding a spot while facing forward. Each test builds a
 * world through the shared fixture (SetMe, SetBall, See), calls one behaviour method, and checks
 * the fields that method writes, such as walkDirection, speedStrategy, turnAngle,
 * horizonMoveDirection and the moving flags. The fixture saves the uniform number, the joint map
 * and the localisation flag in SetUp and puts them back in TearDown, so tests may change them
 * freely.
 */
#include "BehaviorWorldFixture.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

using Sightings = std::vector<std::pair<VisionObject, float>>; // landmark, bearing

// Fixture that snapshots the world state these tests change and restores it after each test.
class OlderSupportActions : public BehaviorWorldFixture
{
protected:
    void SetUp() override
    {
        BehaviorWorldFixture::SetUp();
        // These are read before the joint map is cleared, so TearDown can give back what the base
        // fixture set up.
        savedNumber = Access::MyNumber(wm);
        savedJoints = messageParser.currentJointMap;
        savedLocalised = Access::CanDoLocalizationDirectly(wm);
        // With no joints, each joint angle reads as 0 (head straight ahead) unless a test sets one
        // itself.
        messageParser.currentJointMap.clear();
        // Called before every test, so each action starts from the state NaoWalk leaves behind.
        behaviour->NaoWalk();
    }

    void TearDown() override
    {
        Access::MyNumber(wm) = savedNumber;
        messageParser.currentJointMap = savedJoints;
        Access::CanDoLocalizationDirectly(wm) = savedLocalised;
        // The side is not saved; it is always reset to left.
        Access::MyTeamIndex(wm) = TI_LEFT;
        BehaviorWorldFixture::TearDown();
    }

    // Replaces the whole vision frame: it clears every sighting, sets the side, then reports each
    // landmark at its own bearing and at one shared distance.
    void SeeOnly(TTeamIndex team, const Sightings& landmarks, float distance = 10)
    {
        messageParser.visionSenseMap.clear();
        Access::MyTeamIndex(wm) = team;
        for (const auto& landmark : landmarks)
            See(landmark.first, distance, landmark.second);
    }

    int savedNumber = 0;
    bool savedLocalised = false;
    std::map<JointID, HingeJointSense> savedJoints;
};

// The case table shows the bearing limit for a lone opponent post: VO_G1R at 10 gives a step, but
// at 11 it gives none; VO_G2R at -10 and -11 behave the same way. Posts of the agent's own goal
// never move it.
TEST_F(OlderSupportActions, GoalPostSideStepTurnsTheGoalStraightAhead)
{
    struct Case
    {
        TTeamIndex team;
        Sightings posts;
        HorizonMoveDirection step; // HMD_LEFT_SMALL: the request is left as it was
    };
    const Case cases[] = {
        {TI_LEFT, {{VO_G1R, 15}, {VO_G2R, -15}}, HMD_NONE},
        {TI_LEFT, {{VO_G1R, -5}, {VO_G2R, -20}}, HMD_LEFT},
        {TI_LEFT, {{VO_G1R, 5}, {VO_G2R, 20}}, HMD_RIGHT},
        {TI_LEFT, {{VO_G1R, 5}, {VO_G2R, -5}}, HMD_LEFT_SMALL},
        {TI_LEFT, {{VO_G1R, 10}}, HMD_LEFT},
        {TI_LEFT, {{VO_G1R, 11}}, HMD_NONE},
        {TI_LEFT, {{VO_G2R, -10}}, HMD_RIGHT},
        {TI_LEFT, {{VO_G2R, -11}}, HMD_NONE},
        {TI_RIGHT, {{VO_G1L, -15}, {VO_G2L, 15}}, HMD_NONE},
        {TI_RIGHT, {{VO_G1L, 5}, {VO_G2L, 20}}, HMD_RIGHT},
        {TI_RIGHT, {{VO_G1L, -5}, {VO_G2L, -20}}, HMD_LEFT},
        {TI_RIGHT, {{VO_G1L, -10}}, HMD_RIGHT},
        {TI_RIGHT, {{VO_G2L, 10}}, HMD_LEFT},
        {TI_RIGHT, {{VO_G2L, 11}}, HMD_NONE},
        {TI_NONE, {{VO_G1L, 5}, {VO_G2L, 20}}, HMD_LEFT_SMALL},
        {TI_LEFT, {{VO_G1L, 5}}, HMD_LEFT_SMALL}, // own posts do not count
    };
    for (const Case& c : cases) {
        SeeOnly(c.team, c.posts);
        // These preset values let the test spot a call that changed nothing: HMD_LEFT_SMALL in a
        // case means the request and both flags stay as set here.
        behaviour->horizonMoveDirection = HMD_LEFT_SMALL;
        behaviour->movingLeft = behaviour->movingRight = true;
        const bool changed = behaviour->GoalPostSideStep();
        EXPECT_EQ(behaviour->horizonMoveDirection, c.step) << "team " << c.team << ", " << c.posts.size() << " posts";
        // The return value must be true exactly when the direction moved off the preset value.
        EXPECT_EQ(changed, c.step != HMD_LEFT_SMALL);
        if (changed) {
            // Only when the step changed must the moving flags follow it: at most one of them is
            // true, and both are false for HMD_NONE.
            EXPECT_EQ(behaviour->movingLeft, c.step == HMD_LEFT);
            EXPECT_EQ(behaviour->movingRight, c.step == HMD_RIGHT);
        }
    }
}

// The result is 0 or 1 when opponent-end landmarks decide it and 2 when nothing is seen. When both
// opponent posts are seen, the nearer one picks the side, and the mapping flips with the team.
TEST_F(OlderSupportActions, AttackSideFollowsTheSeenOpponentEnd)
{
    struct Case
    {
        TTeamIndex team;
        Sightings seen;
        std::vector<float> distances; // in the order of `seen`; 10 when missing
        int side;
    };
    const Case cases[] = {
        {TI_RIGHT, {{VO_F1L, 0}, {VO_F2L, 0}}, {}, 0},
        {TI_LEFT, {{VO_F1R, 0}, {VO_F2R, 0}}, {}, 1},
        {TI_LEFT, {{VO_G2R, 0}}, {}, 0},
        {TI_LEFT, {}, {}, 2},
        {TI_RIGHT, {{VO_G2L, 0}}, {}, 1},
        {TI_LEFT, {{VO_G1R, 0}, {VO_G2R, 0}}, {5, 6}, 0},
        {TI_LEFT, {{VO_G1R, 0}, {VO_G2R, 0}}, {6, 5}, 1},
        {TI_RIGHT, {{VO_G1L, 0}, {VO_G2L, 0}}, {6, 5}, 0},
        {TI_RIGHT, {{VO_G1L, 0}, {VO_G2L, 0}}, {5, 6}, 1},
    };
    for (const Case& c : cases) {
        SeeOnly(c.team, c.seen);
        // This reports the first landmarks again at their listed distances and bearing 0,
        // replacing the default distance of 10 set by SeeOnly.
        for (size_t i = 0; i < c.distances.size(); ++i)
            See(c.seen[i].first, c.distances[i], 0);
        EXPECT_EQ(behaviour->DecideMyAttackSideRelativeToVanguard(), c.side) << "team " << c.team;
    }
}

TEST_F(OlderSupportActions, ThirdSupporterKeepsAboutThreeFromTheBall)
{
    struct Case
    {
        double toBall;
        bool ownGoalInView;
        WalkDirection direction;
        SpeedStrategy speed;
        float turn; // the ball is seen 5 degrees to the left
    };
    const Case cases[] = {
        {3.2, false, WD_FORWARD, SS_SLOW_DOWN, 5}, {5.0, false, WD_FORWARD, SS_SPEED_UP, 5},
        {3.6, false, WD_FORWARD, SS_SPEED_UP, 5},  {2.0, false, WD_BACKWARD, SS_SPEED_UP, 5},
        {2.0, true, WD_FORWARD, SS_SPEED_UP, 35},  {0.8, true, WD_FORWARD, SS_SLOW_DOWN, 5},
    };
    for (const Case& c : cases) {
        // An own post at bearing 170 is behind the agent.
        SeeOnly(TI_LEFT, c.ownGoalInView ? Sightings{{VO_G1L, 170}} : Sightings{});
        SetMe({0, 0, 0}, 0);
        SetBall({c.toBall, 0, 0});
        See(VO_BALL, static_cast<float>(c.toBall), 5);
        behaviour->ViceVanguard_3_Action();
        EXPECT_EQ(behaviour->walkDirection, c.direction) << c.toBall << " " << c.ownGoalInView;
        EXPECT_EQ(behaviour->speedStrategy, c.speed) << c.toBall << " " << c.ownGoalInView;
        EXPECT_NEAR(behaviour->turnAngle, c.turn, 1e-4) << c.toBall << " " << c.ownGoalInView;
    }
}

// The ball at (0.7, 1.2124) is sqrt(0.49 + 1.47) = 1.4 away, about 60 degrees to the left. With
// the head turned to 85, the supporter slows down, side-steps right, records the ball on its left
// and resets the head yaw target to 0.
TEST_F(OlderSupportActions, ThirdSupporterWithTheBallBesideTheHeadSlowsAndSideSteps)
{
    messageParser.currentJointMap[JID_HEAD_1].angle = 85;
    SetMe({0, 0, 0}, 0);
    SetBall({0.7, 1.2124, 0}); // 1.4 away, not behind the agent
    behaviour->ViceVanguard_3_AttackAction();
    EXPECT_EQ(behaviour->walkDirection, WD_FORWARD);
    EXPECT_EQ(behaviour->speedStrategy, SS_SLOW_DOWN);
    EXPECT_EQ(behaviour->horizonMoveDirection, HMD_RIGHT); // the ball on its left
    EXPECT_EQ(behaviour->ballOnMyLeft, 1);
    EXPECT_EQ(behaviour->headYawTarget, 0);
}

// The ball is 2 ahead at bearing 8 with no one else involved: the first supporter walks backward
// and turns -8, away from the ball's bearing.
TEST_F(OlderSupportActions, FirstSupporterBacksOffAnUncontestedBall)
{
    SetMe({0, 0, 0}, 0);
    SetBall({2, 0, 0});
    See(VO_BALL, 2, 8);
    behaviour->ViceVanguard_1_Action();
    EXPECT_EQ(behaviour->walkDirection, WD_BACKWARD);
    EXPECT_EQ(behaviour->speedStrategy, SS_SPEED_UP);
    EXPECT_NEAR(behaviour->turnAngle, -8, 1e-4);
    EXPECT_EQ(behaviour->horizonMoveDirection, HMD_NONE);
}

// The ball is 0.8 ahead at bearing 6. With nothing else seen, the second supporter backs off and
// turns -6. With both opponent posts ahead at ±15 and 20 away, it goes forward slowly and turns 6.
TEST_F(OlderSupportActions, SecondSupporterNearTheBallBacksOffUnlessTheGoalIsAhead)
{
    struct Case
    {
        TTeamIndex team; // before the side is known no landmark says the goal is ahead
        Sightings seen;
        WalkDirection direction;
        SpeedStrategy speed;
        float turn;
    };
    const Case cases[] = {
        {TI_NONE, {}, WD_BACKWARD, SS_SPEED_UP, -6},
        {TI_LEFT, {{VO_G1R, 15}, {VO_G2R, -15}}, WD_FORWARD, SS_SLOW_DOWN, 6},
    };
    for (const Case& c : cases) {
        SeeOnly(c.team, c.seen, 20);
        SetMe({0, 0, 0}, 0);
        SetBall({0.8, 0, 0});
        See(VO_BALL, 0.8f, 6);
        behaviour->ViceVanguard_2_Action();
        EXPECT_EQ(behaviour->walkDirection, c.direction) << c.team;
        EXPECT_EQ(behaviour->speedStrategy, c.speed) << c.team;
        EXPECT_NEAR(behaviour->turnAngle, c.turn, 1e-4) << c.team;
    }
}

// ---- Older actions with latched ball control -------------------------------

TEST_F(OlderSupportActions, LinebackerReleasesControlWhenTheBallIsClearedInTheSameCycle)
{
    Access::MyNumber(wm) = 10;
    SetBall({5, 0, 0}); // not in the defending area
    See(VO_BALL, 5, 0);
    See(VO_G1L, 5, 180); // own goal near: the ball is in the control area
    See(VO_F1R, 10, 0);  // and 5 from the opponent corner: cleared
    // These asserts confirm the setup really puts the ball in the control area and marks it
    // cleared, so the checks below test only the release.
    ASSERT_TRUE(behaviour->IsBallInLinebackerControlArea());
    ASSERT_TRUE(behaviour->IsLinebackerBallCleared());
    // The latch is set by hand; LinebackerAction must clear it within this same call.
    behaviour->linebackerBallControl = true;
    behaviour->LinebackerAction();
    EXPECT_FALSE(behaviour->linebackerBallControl);
    EXPECT_TRUE(behaviour->roleFixed); // walking back to its spot

    behaviour->centreForwardBallControl = true;
    behaviour->CentreForwardAction();
    EXPECT_FALSE(behaviour->centreForwardBallControl);
}

TEST_F(OlderSupportActions, HoldingItsPositionTheLinebackerStaysLevelWithTheBall)
{
    struct Case
    {
        double ballY;
        HorizonMoveDirection step;
    };
    const Case cases[] = {{0.3, HMD_NONE}, {-0.6, HMD_RIGHT}, {0.6, HMD_LEFT}};
    // Set once for every case here; TearDown restores it.
    Access::CanDoLocalizationDirectly(wm) = true;
    for (const Case& c : cases) {
        SetMe({-11, 0, 0}, 25);
        SetBall({-5, c.ballY, 0});
        behaviour->HoldPositionFacingForward(false);
        EXPECT_EQ(behaviour->horizonMoveDirection, c.step) << c.ballY;
        EXPECT_FALSE(behaviour->movingLeft || behaviour->movingRight);
        EXPECT_NEAR(behaviour->turnAngle, -25, 1e-4); // back to facing +x
        EXPECT_EQ(behaviour->speedStrategy, SS_SLOW_DOWN);
    }
}

// The agent stands at (-7.5, 0) with the ball 5.5 ahead. A heading of 40 is turned back by -40,
// while a heading of 5 needs no turn. A ball bearing of 25 steps left, -12 steps right, and 9
// gives no step.
TEST_F(OlderSupportActions, HoldingItsPositionTheCentreForwardSideStepsTowardTheBall)
{
    struct Case
    {
        float heading;
        float ballBearing;
        HorizonMoveDirection step;
        float turn;
    };
    const Case cases[] = {
        {5, 25, HMD_LEFT, 0},
        {40, 25, HMD_LEFT, -40},
        {0, -12, HMD_RIGHT, 0},
        {0, 9, HMD_NONE, 0},
    };
    Access::CanDoLocalizationDirectly(wm) = true;
    for (const Case& c : cases) {
        SetMe({-7.5, 0, 0}, c.heading);
        SetBall({-2, 0, 0});
        See(VO_BALL, 5.5f, c.ballBearing);
        behaviour->HoldPositionFacingForward(true);
        EXPECT_EQ(behaviour->horizonMoveDirection, c.step) << c.heading << " " << c.ballBearing;
        EXPECT_EQ(behaviour->movingLeft, c.step == HMD_LEFT);
        EXPECT_NEAR(behaviour->turnAngle, c.turn, 1e-4) << c.heading << " " << c.ballBearing;
        EXPECT_EQ(behaviour->speedStrategy, SS_SLOW_DOWN);
    }
}

} // namespace
