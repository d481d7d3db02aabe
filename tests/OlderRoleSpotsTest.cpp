#include "BehaviorWorldFixture.h"

#include <cmath>

namespace {

class OlderRoleSpots : public BehaviorWorldFixture
{
protected:
    void SetUp() override
    {
        BehaviorWorldFixture::SetUp();
        messageParser.currentJointMap.clear();
    }

    void SetSide(TTeamIndex team)
    {
        Access::MyTeamIndex(wm) = team;
        wm.UpdateMiddleGoalCoordinate();
    }
};

TEST_F(OlderRoleSpots, EachSupportingRoleHasItsSpotForTheBall)
{
    struct Case
    {
        Vector3 ball;
        Vector3 (RerorodirBehavior::*query)();
        const char* role;
        double x;
        double y;
    };
    using B = RerorodirBehavior;
    const Case cases[] = {
        {{0, 0, 0}, &B::GetViceVanguard_2_DefendingPos, "second", -1.5, 0},
        {{0, 0, 0}, &B::GetCentreForwardDefendingPos, "centre", -3.0, 0},
        {{0, 0, 0}, &B::GetViceVanguard_1_DefendingPos, "first", -2.0, 1.5},
        {{0, 0, 0}, &B::GetViceVanguard_3_DefendingPos, "third", -2.0, -1.5},
        // Near the touch line: the first and third clamp to the line; the
        // second and the centre forward take the way to the goal, 1.5 and 3.0
        // along the 17.76 from (0, 9.5) to (-15, 0).
        {{0, 9.5, 0}, &B::GetViceVanguard_1_DefendingPos, "first", -2.0, 10.0},
        {{0, 9.5, 0}, &B::GetViceVanguard_3_DefendingPos, "third", -2.0, 8.0},
        {{0, 9.5, 0}, &B::GetViceVanguard_2_DefendingPos, "second", -1.2672, 8.6975},
        {{0, 9.5, 0}, &B::GetCentreForwardDefendingPos, "centre", -2.5344, 7.8949},
        {{0, -9.5, 0}, &B::GetViceVanguard_3_DefendingPos, "third", -2.0, -10.0},
        // In the own quarter: the centre forward snaps to the midpoint when
        // the goal is about its radius away; the second supporter does not.
        {{-11.8, 0, 0}, &B::GetCentreForwardDefendingPos, "centre", -13.4, 0},
        {{-11.8, 0, 0}, &B::GetViceVanguard_2_DefendingPos, "second", -13.3, 0},
        {{-10, 0, 0}, &B::GetCentreForwardDefendingPos, "centre", -13.0, 0}, // 5 from the goal: no snap
        {{-11.8, 0, 0}, &B::GetViceVanguard_1_DefendingPos, "first", -13.8, 1.5},
        {{-11.8, 0, 0}, &B::GetViceVanguard_3_DefendingPos, "third", -13.8, -1.5},
        {{-12.8, 0, 0}, &B::GetViceVanguard_1_DefendingPos, "first", -13.9, 1.5},
        {{-13.5, 0, 0}, &B::GetViceVanguard_1_DefendingPos, "first", -14.25, 1.5},
        // The ball level with the own goal in x.
        {{-15, 3, 0}, &B::GetViceVanguard_2_DefendingPos, "second", -15, 1.5},
        {{-15, 3, 0}, &B::GetCentreForwardDefendingPos, "centre", -15, 1.5},
    };
    for (const Case& c : cases) {
        SetBall(c.ball);
        const Vector3 spot = ((*behaviour).*c.query)();
        EXPECT_NEAR(spot.x(), c.x, 1e-3) << c.role << " for the ball at " << c.ball;
        EXPECT_NEAR(spot.y(), c.y, 1e-3) << c.role << " for the ball at " << c.ball;
    }
}

TEST_F(OlderRoleSpots, SideSpotsStayFiniteWithTheBallLevelWithTheGoal)
{
    SetBall({-15, 3, 0});
    for (const Vector3& spot :
         {behaviour->GetViceVanguard_1_DefendingPos(), behaviour->GetViceVanguard_3_DefendingPos()})
        EXPECT_TRUE(std::isfinite(spot.x()) && std::isfinite(spot.y())) << spot;
}

TEST_F(OlderRoleSpots, DefendingSpotByUniformNumber)
{
    struct Case
    {
        int number;
        double x;
        double y;
    };
    const Case cases[] = {
        {1, -13.2, 0},    {2, -13.2, 0},  {3, -12.0, -1.05}, {4, -13.2, -2.95}, {5, -12.0, 1.05},
        {6, -13.2, 2.95}, {7, -12.0, 0},  {8, -11.0, 1.05},  {9, -11.0, -1.05}, {10, -11.0, 0},
        {11, -12.0, 0.7}, {12, -13.2, 0}, {0, -13.2, 0},
    };
    for (const Case& c : cases) {
        Access::MyNumber(wm) = c.number;
        Vector3 spot(9, 9, 9);
        behaviour->GetMyDefendingPos(spot);
        EXPECT_NEAR(spot.x(), c.x, 1e-5) << c.number;
        EXPECT_NEAR(spot.y(), c.y, 1e-5) << c.number;
        EXPECT_EQ(spot.z(), 0);
    }
}

TEST_F(OlderRoleSpots, DestinationPointLiesBehindTheBallOnTheLineToTheGoal)
{
    SetBall({10, 2, 0});
    ExpectNear(behaviour->CalculateMyDestinationPoint(), 9.6, 2.16, 1e-5);
    SetBall({15, 2, 0}); // level with the goal centre
    ExpectNear(behaviour->CalculateMyDestinationPoint(), 14.6, 2, 1e-5);
}

TEST_F(OlderRoleSpots, NumberOneAlwaysKeepsGoal)
{
    Access::MyNumber(wm) = 1;
    for (Role last : {ROLE_VANGUARD, ROLE_VICE_VANGUARD_1, ROLE_NULL}) {
        behaviour->lastRole = last;
        EXPECT_EQ(behaviour->GetMyPlayRole(), ROLE_GOALIE);
    }
    EXPECT_TRUE(behaviour->MiddleAttackerEvaluate());
}

TEST_F(OlderRoleSpots, TurnTowardTheOpponentGoalFollowsTheSeenLandmarks)
{
    struct Case
    {
        TTeamIndex team;
        std::vector<std::pair<VisionObject, float>> seen;
        float turn;
    };
    const Case cases[] = {
        {TI_LEFT, {{VO_G1L, 10}, {VO_G2L, -5}, {VO_F1L, 0}}, 30}, // both own posts decide alone
        {TI_LEFT, {{VO_G1L, 10}, {VO_G2L, 5}}, -30},
        {TI_LEFT, {{VO_F1L, 0}}, -30},
        {TI_LEFT, {{VO_F1R, 0}}, -30},
        {TI_LEFT, {{VO_F2R, 0}, {VO_G2R, 0}}, 30},
        {TI_LEFT, {}, 30},
        {TI_RIGHT, {{VO_F2R, 0}}, -30},
        {TI_RIGHT, {{VO_G2L, 0}}, -30},
        {TI_RIGHT, {{VO_G1L, 0}}, 30},
        {TI_NONE, {{VO_G1L, 10}, {VO_G2L, 5}}, 30},
    };
    for (const Case& c : cases) {
        messageParser.visionSenseMap.clear();
        SetSide(c.team);
        for (const auto& landmark : c.seen)
            See(landmark.first, 5, landmark.second);
        EXPECT_EQ(behaviour->GetTurnBodyAngleOfFindOppGoals(), c.turn) << "team " << c.team;
    }
}

// ---- Ball areas of the defending roles ------------------------------------

using OlderRoleAreas = OlderRoleSpots;

TEST_F(OlderRoleAreas, DefendingAreaIsTheOwnHalfInTheSpotsBand)
{
    struct Case
    {
        int number;
        Vector3 ball;
        bool inArea;
    };
    const Case cases[] = {
        {10, {0, 0, 0}, false},                                                 // the half-way line is not the own half
        {10, {-5, 0, 0}, true}, {10, {-5, 3, 0}, false}, {6, {-5, 3, 0}, true}, // spot at y 2.95
        {6, {-5, 0, 0}, false}, {4, {-5, -3, 0}, true},                         // spot at y -2.95
        {4, {-5, 3, 0}, false},
    };
    for (const Case& c : cases) {
        Access::MyNumber(wm) = c.number;
        SetBall(c.ball, false); // the stored ball counts, seen or not
        EXPECT_EQ(behaviour->IsBallInLinebackerDefendingArea(), c.inArea) << c.number << " " << c.ball;
    }
}

TEST_F(OlderRoleAreas, LookingAwayTheAgentAndTheBallMustBeFarFromTheOpponentEnd)
{
    struct Case
    {
        float flagDistance;
        float ballTheta; // the flag is seen at 60 degrees
        bool inArea;
    };
    const Case cases[] = {
        {19.9f, -120, false}, // the agent itself is too near the flag
        {20.0f, -120, true},  // ball opposite the flag: 21 from it
        {20.0f, 60, false},   // ball in line with the flag: 19 from it
    };
    Access::MyNumber(wm) = 10;
    for (const Case& c : cases) {
        messageParser.visionSenseMap.clear();
        SetBall({1, 0, 0}); // 1 away, not in the defending area
        See(VO_BALL, 1, c.ballTheta);
        See(VO_F1R, c.flagDistance, 60);
        EXPECT_EQ(behaviour->IsBallInLinebackerControlArea(), c.inArea) << c.flagDistance << " " << c.ballTheta;
    }
}

TEST_F(OlderRoleAreas, BallAndLandmarkBearingsAreComparedWithTheHeadTurned)
{
    // Head turned 90 to the left: the ball seen at -90 by the camera lies
    // straight ahead of the body, a right angle from the flag seen straight
    // ahead of the camera: sqrt(2² + 20²) = 20.1 from the flag.
    Access::MyNumber(wm) = 10;
    messageParser.currentJointMap[JID_HEAD_1].angle = 90;
    SetBall({2, 0, 0});
    See(VO_BALL, 2, -90);
    See(VO_F1R, 20, 0);
    EXPECT_TRUE(behaviour->IsBallInLinebackerControlArea());
    EXPECT_FALSE(behaviour->IsLinebackerBallCleared());
}

TEST_F(OlderRoleAreas, LookingAtTheOwnGoalAFarPostRulesTheBallOut)
{
    struct Case
    {
        float postDistance;
        bool inArea;
    };
    const Case cases[] = {{8.0f, false}, {7.0f, true}};
    Access::MyNumber(wm) = 10;
    for (const Case& c : cases) {
        messageParser.visionSenseMap.clear();
        SetBall({5, 0, 0});
        See(VO_BALL, 8, 0);
        See(VO_G1L, c.postDistance, 0);
        EXPECT_EQ(behaviour->IsBallInLinebackerControlArea(), c.inArea) << c.postDistance;
        EXPECT_TRUE(behaviour->IsBallInCentreForwardControlArea()) << "no post rule for the centre forward";
    }
}

TEST_F(OlderRoleAreas, ClearedNearTheOpponentEndUnlessInTheDefendingArea)
{
    struct Case
    {
        Vector3 ball;
        bool cleared;
    };
    const Case cases[] = {{{5, 0, 0}, true}, {{-5, 0, 0}, false}};
    Access::MyNumber(wm) = 10;
    for (const Case& c : cases) {
        messageParser.visionSenseMap.clear();
        SetBall(c.ball);
        See(VO_BALL, 5, 0);
        See(VO_F1R, 6, 0); // the ball 1 from the flag
        EXPECT_EQ(behaviour->IsLinebackerBallCleared(), c.cleared) << c.ball;
        EXPECT_TRUE(behaviour->IsCentreForwardBallCleared());
    }
}

TEST_F(OlderRoleAreas, WithoutTheBallInViewOnlyTheDefendingAreaCanHold)
{
    Access::MyNumber(wm) = 10;
    SetBall({-5, 0, 0}, false);
    See(VO_F1R, 6, 0);
    EXPECT_FALSE(behaviour->IsBallInLinebackerControlArea());
    EXPECT_FALSE(behaviour->IsBallInCentreForwardControlArea());
    EXPECT_FALSE(behaviour->IsLinebackerBallCleared());
    EXPECT_FALSE(behaviour->IsCentreForwardBallCleared());
    EXPECT_TRUE(behaviour->IsBallInLinebackerDefendingArea());
}

TEST_F(OlderRoleAreas, BeforeTheSideIsKnown)
{
    Access::MyNumber(wm) = 10;
    SetSide(TI_NONE);
    SetBall({5, 0, 0});
    See(VO_F1R, 6, 0);
    EXPECT_FALSE(behaviour->IsBallInLinebackerControlArea()); // defending area only, and x 5 is not in it
    EXPECT_TRUE(behaviour->IsBallInCentreForwardControlArea());
    EXPECT_FALSE(behaviour->IsLinebackerBallCleared());
    EXPECT_FALSE(behaviour->IsCentreForwardBallCleared());
    SetBall({-5, 0, 0});
    EXPECT_TRUE(behaviour->IsBallInLinebackerControlArea());
}

} // namespace
