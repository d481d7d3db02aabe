#include "BehaviorWorldFixture.h"

#include <cmath>

namespace {

struct LegCase
{
    float height;
    float forward;
    float thigh;
    float shank;
    float ankle;
};

// Hand-solved two-link legs (thigh 0.14, shank 0.11); a foot beyond the
// 0.25 m reach is taken at full stretch, the straight leg.
TEST(WalkLegAngles, SolvesTheSagittalLeg)
{
    const LegCase cases[] = {
        {0.2f, 0.0f, 31.98f, -74.37f, 42.38f},
        {0.2f, 0.03f, 39.8f, -72.6f, 32.8f},
        {0.3f, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const LegCase& c : cases) {
        float thigh = 1;
        float shank = 1;
        float ankle = 1;
        RerorodirBehavior::SolveLegAngles(c.height, c.forward, thigh, shank, ankle);
        EXPECT_NEAR(thigh, c.thigh, 0.1) << c.height << " " << c.forward;
        EXPECT_NEAR(shank, c.shank, 0.1) << c.height << " " << c.forward;
        EXPECT_NEAR(ankle, c.ankle, 0.1) << c.height << " " << c.forward;
    }
}

TEST(WalkLegAngles, NoFootPointGivesAnAngleThatIsNotANumber)
{
    const float points[][2] = {{0, 0}, {0.5f, 0.5f}, {-0.3f, 0}, {NAN, 0.1f}, {0.2f, INFINITY}, {0.02f, 0.0f}};
    for (const auto& p : points) {
        float thigh = 0;
        float shank = 0;
        float ankle = 0;
        RerorodirBehavior::SolveLegAngles(p[0], p[1], thigh, shank, ankle);
        EXPECT_TRUE(std::isfinite(thigh) && std::isfinite(shank) && std::isfinite(ankle)) << p[0] << " " << p[1];
    }
}

TEST(BackwardTurn, MovesTheFacingTurnToTheBack)
{
    const float cases[][2] = {{170, 10}, {-150, -30}, {180, 0}, {0, -180}, {90, 90}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(RerorodirBehavior::BackwardTurnAngle(c[0]), c[1]) << c[0];
}

using TurnAngle = BehaviorWorldFixture;

struct TurnCase
{
    Vector3 me;
    float heading;
    Vector3 point;
    float turn;
};

TEST_F(TurnAngle, FacesThePoint)
{
    const TurnCase cases[] = {
        {{0, 0, 0}, 0, {1, 1, 0}, 45},
        {{0, 0, 0}, 0, {0, 2, 0}, 90},
        // Level in x and to the right: a right turn, not a left one.
        {{0, 0, 0}, 0, {0, -2, 0}, -90},
        {{0, 0, 0}, 30, {0, -2, 0}, -120},
        {{0, 0, 0}, 0, {-2, 0, 0}, -180},
        {{1, 1, 0}, 0, {0, 0, 0}, -135},
        // Heading 170 and a point in direction -170: +20 after wrapping.
        {{0, 0, 0}, 170, {-0.98481, -0.17365, 0}, 20},
        {{0, 0, 0}, -170, {-0.98481, 0.17365, 0}, -20},
    };
    for (const TurnCase& c : cases) {
        SetMe(c.me, c.heading);
        EXPECT_NEAR(behaviour->GetTurnAngle(c.point), c.turn, 0.01) << c.point;
    }
}

TEST_F(TurnAngle, BackwardModeMeasuresFromAheadAndTurnsTheBack)
{
    behaviour->backwardTurnMode = true;
    SetMe({0, 0, 0}, 0);
    // Seen from (0.3, 0): straight behind needs no turn, ahead needs half a turn.
    EXPECT_NEAR(behaviour->GetTurnAngle({-2, 0, 0}), 0, 0.01);
    EXPECT_NEAR(behaviour->GetTurnAngle({2, 0, 0}), 180, 0.01);
    EXPECT_NEAR(behaviour->GetTurnAngle({1.3, 1, 0}), -135, 0.01);
}

struct ShiftCase
{
    float heading;
    double x;
    double y;
};

TEST_F(TurnAngle, ShiftsAPointAlongTheHeading)
{
    const ShiftCase cases[] = {
        {0, 1.3, 1}, {90, 1, 1.3}, {-90, 1, 0.7}, {180, 0.7, 1}, {-120, 0.85, 1 - 0.2598}, {30, 1.2598, 1.15},
    };
    for (const ShiftCase& c : cases) {
        SetMe({0, 0, 0}, c.heading);
        Vector3 p(1, 1, 0.5);
        behaviour->BackMyZMP(p, 0.3f);
        EXPECT_NEAR(p.x(), c.x, 1e-4) << c.heading;
        EXPECT_NEAR(p.y(), c.y, 1e-4) << c.heading;
        EXPECT_EQ(p.z(), 0.5);
    }
}

using DestinationPlanning = BehaviorWorldFixture;

TEST_F(DestinationPlanning, SlowsDownForASharpTurnOrABallOutOfView)
{
    const struct
    {
        float turn;
        bool ballInView;
        SpeedStrategy expected;
    } cases[] = {
        {15, true, SS_SPEED_UP},   {-15, true, SS_SPEED_UP}, {15.01f, true, SS_SLOW_DOWN},
        {-40, true, SS_SLOW_DOWN}, {0, false, SS_SLOW_DOWN},
    };
    for (const auto& c : cases) {
        SetBall({2, 0, 0}, c.ballInView);
        float turn = c.turn;
        behaviour->EstimateSpeedStrategy(turn);
        EXPECT_EQ(behaviour->speedStrategy, c.expected) << c.turn << " " << c.ballInView;
    }
}

TEST_F(DestinationPlanning, SideStepFollowsTheLandmarksInView)
{
    struct Sighting
    {
        VisionObject o;
        float theta;
    };
    const struct
    {
        std::vector<Sighting> seen;
        HorizonMoveDirection left;
    } cases[] = {
        {{}, HMD_NONE},
        {{{VO_F1R, 10}}, HMD_LEFT},
        {{{VO_F2R, 10}}, HMD_RIGHT},
        {{{VO_G1R, 5}}, HMD_LEFT},
        {{{VO_F1R, 40}, {VO_F2R, -10}}, HMD_RIGHT},
        {{{VO_F1R, 10}, {VO_F2R, -40}}, HMD_LEFT},
        {{{VO_G1L, 3}}, HMD_LEFT},
        {{{VO_F2L, 3}}, HMD_RIGHT},
        // A lone right flag wins over a pair of left posts.
        {{{VO_F1R, 10}, {VO_G1L, 50}, {VO_G2L, 5}}, HMD_LEFT},
        // A pair at the right end wins over a lone flag at the left end.
        {{{VO_F1R, 10}, {VO_F2R, -40}, {VO_F2L, 3}}, HMD_LEFT},
        // Posts alone at the right end come before the pair of flags there.
        {{{VO_F1R, 40}, {VO_F2R, -10}, {VO_G2R, 0}}, HMD_RIGHT},
        {{{VO_G1L, 40}, {VO_G2L, -10}}, HMD_RIGHT},
    };
    for (const auto& c : cases) {
        for (TTeamIndex side : {TI_LEFT, TI_RIGHT, TI_NONE}) {
            messageParser.visionSenseMap.clear();
            for (const Sighting& s : c.seen)
                See(s.o, 10, s.theta);
            Access::MyTeamIndex(wm) = side;
            HorizonMoveDirection expected = c.left;
            if (side == TI_NONE)
                expected = HMD_NONE;
            else if (side == TI_RIGHT && c.left != HMD_NONE)
                expected = c.left == HMD_LEFT ? HMD_RIGHT : HMD_LEFT;
            EXPECT_EQ(behaviour->GetHorizonMoveDirection(), expected) << c.seen.size() << " side " << side;
        }
    }
}

TEST_F(DestinationPlanning, TerminalSpotLiesHalfAMetreBehindTheBallOnTheGoalLine)
{
    const struct
    {
        Vector3 ball;
        double x;
        double y;
    } cases[] = {
        {{10, 2, 0}, 9.536, 2.186},
        {{10, -2, 0}, 9.536, -2.186},
        {{10, 0, 0}, 9.5, 0},
        // Beside the goal on its line: the spot continues the line away from the goal.
        {{15, 3, 0}, 15, 3.5},
        // On the goal centre there is no line: straight behind, never NaN.
        {{15, 0, 0}, 14.5, 0},
    };
    for (const auto& c : cases) {
        SetBall(c.ball);
        const Vector3 spot = behaviour->CalculateTerminalDestination();
        EXPECT_NEAR(spot.x(), c.x, 0.01) << c.ball;
        EXPECT_NEAR(spot.y(), c.y, 0.01) << c.ball;
        EXPECT_EQ(spot.z(), 0);
    }
}

TEST_F(DestinationPlanning, BallRelativePointsByTheReferenceLine)
{
    SetMe({0, -2, 0}, 0);
    SetBall({0, 0, 0});
    Vector3 level(-3, 0, 0);
    ExpectNear(behaviour->CalculateSkewingBallCoordinate(1, level), 0, -1);
    ExpectNear(behaviour->CalculateIntermediateDestination(1, level), 0, -1);
    SetMe({0, 2, 0}, 0);
    ExpectNear(behaviour->CalculateSkewingBallCoordinate(1, level), 0, 1);
    ExpectNear(behaviour->CalculateIntermediateDestination(1, level), 0, 1);

    // The line from (-1, -1) through the ball runs at 45 degrees.
    SetMe({0, -2, 0}, 0);
    Vector3 diagonal(-1, -1, 0);
    ExpectNear(behaviour->CalculateSkewingBallCoordinate(1, diagonal), 0.7071, 0.7071);
    ExpectNear(behaviour->CalculateIntermediateDestination(1, diagonal), -0.7071, -0.7071);
    Vector3 above(-1, 0.1, 0);
    // Nearly level with the ball in front of the goal: straight to -y.
    ExpectNear(behaviour->CalculateSkewingBallCoordinate(1, above), 0, -1);
}

TEST_F(DestinationPlanning, DirectionPointAimsAtTheGoalOrThePenaltyCorner)
{
    behaviour->canHandleBall = false;
    const struct
    {
        Vector3 me;
        Vector3 ball;
        double x;
        double y;
        bool corner;
    } cases[] = {
        {{0, 0, 0}, {14.8, 2.0, 0}, 13.2, -1.95, true},
        {{14, -5, 0}, {14.8, 2.0, 0}, 13.2, -1.95, true},
        {{14, 5, 0}, {14.8, -2.0, 0}, 13.2, 1.95, true},
        {{0, 0, 0}, {10, 0, 0}, 15, 0, false},
        // The line from me through the ball meets the goal line at y -0.1.
        {{13.5, 0.2, 0}, {14.5, 0, 0}, 15, -0.1, false},
        {{13.5, 2, 0}, {14.5, 0, 0}, 15, -0.7875, false},
        {{13.5, -2, 0}, {14.5, 0, 0}, 15, 0.7875, false},
    };
    for (const auto& c : cases) {
        SetMe(c.me, 0);
        SetBall(c.ball);
        ExpectNear(behaviour->CalculateDirectionPoint(), c.x, c.y);
        EXPECT_EQ(behaviour->directionPointFlag, c.corner) << c.ball;
    }
}

TEST_F(DestinationPlanning, NoOpponentBlocksUnlessTheHandlingWasReset)
{
    behaviour->canHandleBall = false;
    Vector3 out(7, 7, 7);
    EXPECT_FALSE(behaviour->OpponentAgentWillBlockMe(out));
    ExpectNear(out, 7, 7);
}

} // namespace
