/*
 * Checks where Formation lays its role nodes over FakeFormationWorld. Run sets the play mode and
 * ball and calls UpdateFormation. ExpectNodes compares GetFormationNodePos for each listed role
 * within kTolerance on x and y. The tests cover how the formation type follows play mode and ball,
 * the attacking and mid-field lines of each layout, the rows of our goal kick, and where the
 * defenders stand as the ball moves through our half. The table-driven tests build a new Formation
 * per case, while the end-line test depends on state kept from one cycle to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "FakeFormationWorld.h"
#include "Formation.h"

namespace {

const double kTolerance = 1e-4;

// A role with the x and y its node is expected at.
struct Node
{
    Role role;
    double x;
    double y;
};

class FormationLayoutTest : public testing::Test
{
protected:
    void Run(TPlayMode mode, double ballX, double ballY)
    {
        world.playMode = mode;
        world.ball = Vector3(ballX, ballY, 0);
        formation->UpdateFormation();
    }

    void ExpectNodes(std::initializer_list<Node> nodes)
    {
        for (const Node& node : nodes) {
            const Vector3 pos = formation->GetFormationNodePos(node.role);
            EXPECT_NEAR(pos.x(), node.x, kTolerance) << "role " << node.role;
            EXPECT_NEAR(pos.y(), node.y, kTolerance) << "role " << node.role;
        }
    }

    FakeFormationWorld world;
    std::unique_ptr<Formation> formation = std::make_unique<Formation>(world);
};

struct TypeCase
{
    TPlayMode mode;
    double ballX;
    double ballY;
    FormationType expected;
};

TEST_F(FormationLayoutTest, TypeFollowsPlayModeAndBall)
{
    // Corner sides split on the ball's y: 9 and 0.1 give the up variants, and 0 gives the down
    // ones. In play, the field-edge types begin at |y| 8.0, while 7.5 stays normal. A kick-in at y
    // 9.9 also takes the left edge, and an opponent free kick at x -13 takes the near-end-line
    // type.
    const TypeCase cases[] = {
        {PM_BEFORE_KICK_OFF, 0, 0, FT_BEFORE_KICK_OFF},
        {PM_KICK_OFF_OUR, 0, 0, FT_KICK_OFF_OUR},
        {PM_KICK_OFF_OPP, 0, 0, FT_KICK_OFF_OPP},
        {PM_CORNER_KICK_OUR, 14, 9, FT_CORNER_KICK_UP_OUR},
        {PM_CORNER_KICK_OUR, 14, 0, FT_CORNER_KICK_DOWN_OUR},
        {PM_CORNER_KICK_OPP, -14, 0.1, FT_CORNER_KICK_UP_OPP},
        {PM_CORNER_KICK_OPP, -14, 0, FT_CORNER_KICK_DOWN_OPP},
        {PM_GOAL_KICK_OUR, -14, 0, FT_GOAL_KICK_OUR},
        {PM_GOAL_KICK_OPP, 14, 0, FT_GOAL_KICK_OPP},
        {PM_PLAY_ON, 0, 0, FT_NORMAL},
        {PM_PLAY_ON, 0, 8.0, FT_LEFT_FIELD_EDGE},
        {PM_PLAY_ON, 0, 7.5, FT_NORMAL},
        {PM_PLAY_ON, 0, -8.0, FT_RIGHT_FIELD_EDGE},
        {PM_KICK_IN_OUR, 3, 9.9, FT_LEFT_FIELD_EDGE},
        {PM_FREE_KICK_OPP, -13, 0, FT_NEAR_OUR_ENDLINE},
        {PM_NONE, 0, 0, FT_NORMAL},
    };
    for (const TypeCase& c : cases) {
        // A new Formation for each case, because the type can depend on the previous cycle.
        formation = std::make_unique<Formation>(world);
        Run(c.mode, c.ballX, c.ballY);
        EXPECT_EQ(formation->GetFormationType(), c.expected)
            << "mode " << c.mode << " ball " << c.ballX << ", " << c.ballY;
    }
}

// The end-line bound uses the previous cycle's centre shift, so a ball held
// between -12.8 and -12.0 flips the type every cycle.
TEST_F(FormationLayoutTest, BallNearEndLineBoundAlternatesType)
{
    // From a fresh formation, a ball held at -12.5 gives near-end-line first and then alternates.
    // At -12.9 the type stays near-end-line on both cycles.
    const FormationType expected[] = {FT_NEAR_OUR_ENDLINE, FT_NORMAL, FT_NEAR_OUR_ENDLINE, FT_NORMAL};
    for (FormationType type : expected) {
        Run(PM_PLAY_ON, -12.5, 0);
        EXPECT_EQ(formation->GetFormationType(), type);
    }
    Run(PM_PLAY_ON, -12.9, 0);
    EXPECT_EQ(formation->GetFormationType(), FT_NEAR_OUR_ENDLINE);
    Run(PM_PLAY_ON, -12.9, 0);
    EXPECT_EQ(formation->GetFormationType(), FT_NEAR_OUR_ENDLINE);
}

TEST_F(FormationLayoutTest, NormalLayoutAroundCentreBall)
{
    world.ball = Vector3(0, 0, 0.04);
    formation->UpdateFormation();
    const Vector3 attacker = formation->GetFormationNodePos(ROLE_ATTACKER);
    EXPECT_NEAR(attacker.z(), 0.04, 1e-9); // the attacker's node keeps the ball's height
    // With the ball at the centre, the goal-to-ball line is the x axis. Both side defenders
    // therefore sit hypot(1.8, 1.95) ≈ 2.654 from the goal centre, at x ≈ -12.346 and y 0.
    const double defenderX = -15 + std::hypot(1.8, 1.95);
    // Ball at x 0. The attacking line is 0.8 behind it, the offensive mid-fielder 2.2 behind, and
    // the side mid-fielders 3.0 behind. Side attackers and side mid-fielders are 2.5 off the
    // centre line.
    ExpectNodes({{ROLE_ATTACKER, -0.8, 0},
                 {ROLE_LEFT_ATTACKER, -0.8, 2.5},
                 {ROLE_RIGHT_ATTACKER, -0.8, -2.5},
                 {ROLE_OFFENSIVE_MIDFIELDER, -2.2, 0},
                 {ROLE_LEFT_SIDE_MIDFIELDER, -3.0, 2.5},
                 {ROLE_RIGHT_SIDE_MIDFIELDER, -3.0, -2.5},
                 {ROLE_CENTRE_DEFENDER, -7.5, 0},
                 {ROLE_LEFT_DEFENDER, defenderX, 0},
                 {ROLE_RIGHT_DEFENDER, defenderX, 0},
                 {ROLE_DEFENSIVE_MIDFIELDER, -13.2, 0}});
    EXPECT_EQ(formation->GetFormationNodePos(ROLE_LEFT_ATTACKER).z(), 0);
}

// One play mode and ball position, with the five nodes, left attacker to right side mid-fielder,
// they must produce.
struct LayoutCase
{
    const char* name;
    TPlayMode mode;
    double ballX;
    double ballY;
    Node nodes[5]; // roles 8 to 12
};

TEST_F(FormationLayoutTest, AttackingAndMidfieldLinesPerLayout)
{
    // In the field-edge and corner layouts the line turns toward the ball's side. For example, on
    // the left edge with ball y 8, the left attacker drops 5.2 behind at the ball's own y, and the
    // other nodes step 2.5 toward the centre in turn: 8, 5.5, 3.0. The right edge and the down
    // corners mirror this.
    const LayoutCase cases[] = {
        {"before kick-off",
         PM_BEFORE_KICK_OFF,
         0,
         0,
         {{ROLE_LEFT_ATTACKER, -1, 2.5},
          {ROLE_RIGHT_ATTACKER, -1, -2.5},
          {ROLE_OFFENSIVE_MIDFIELDER, -2.2, 0},
          {ROLE_LEFT_SIDE_MIDFIELDER, -3.2, 2.5},
          {ROLE_RIGHT_SIDE_MIDFIELDER, -3.2, -2.5}}},
        {"their kick-off",
         PM_KICK_OFF_OPP,
         0,
         0,
         {{ROLE_LEFT_ATTACKER, -2.5, 2.5},
          {ROLE_RIGHT_ATTACKER, -2.5, -2.5},
          {ROLE_OFFENSIVE_MIDFIELDER, -2.2, 0},
          {ROLE_LEFT_SIDE_MIDFIELDER, -4.7, 2.5},
          {ROLE_RIGHT_SIDE_MIDFIELDER, -4.7, -2.5}}},
        {"their goal kick",
         PM_GOAL_KICK_OPP,
         12,
         0,
         {{ROLE_LEFT_ATTACKER, 10, 2.5},
          {ROLE_RIGHT_ATTACKER, 10, -2.5},
          {ROLE_OFFENSIVE_MIDFIELDER, 9.8, 0},
          {ROLE_LEFT_SIDE_MIDFIELDER, 7.8, 2.5},
          {ROLE_RIGHT_SIDE_MIDFIELDER, 7.8, -2.5}}},
        {"left field edge",
         PM_PLAY_ON,
         0,
         8,
         {{ROLE_LEFT_ATTACKER, -5.2, 8},
          {ROLE_RIGHT_ATTACKER, -0.8, 5.5},
          {ROLE_OFFENSIVE_MIDFIELDER, -3.0, 8},
          {ROLE_LEFT_SIDE_MIDFIELDER, -3.0, 5.5},
          {ROLE_RIGHT_SIDE_MIDFIELDER, -3.0, 3.0}}},
        {"right field edge",
         PM_PLAY_ON,
         0,
         -8,
         {{ROLE_LEFT_ATTACKER, -0.8, -5.5},
          {ROLE_RIGHT_ATTACKER, -5.2, -8},
          {ROLE_OFFENSIVE_MIDFIELDER, -3.0, -8},
          {ROLE_LEFT_SIDE_MIDFIELDER, -3.0, -3.0},
          {ROLE_RIGHT_SIDE_MIDFIELDER, -3.0, -5.5}}},
        {"our corner, up",
         PM_CORNER_KICK_OUR,
         14,
         9,
         {{ROLE_LEFT_ATTACKER, 8.8, 9},
          {ROLE_RIGHT_ATTACKER, 13.2, 6.5},
          {ROLE_OFFENSIVE_MIDFIELDER, 11, 9},
          {ROLE_LEFT_SIDE_MIDFIELDER, 11, 6.5},
          {ROLE_RIGHT_SIDE_MIDFIELDER, 11, 4}}},
        {"our corner, down",
         PM_CORNER_KICK_OUR,
         14,
         -9,
         {{ROLE_LEFT_ATTACKER, 13.2, -6.5},
          {ROLE_RIGHT_ATTACKER, 8.8, -9},
          {ROLE_OFFENSIVE_MIDFIELDER, 11, -9},
          {ROLE_LEFT_SIDE_MIDFIELDER, 11, -4},
          {ROLE_RIGHT_SIDE_MIDFIELDER, 11, -6.5}}},
        {"their corner, up",
         PM_CORNER_KICK_OPP,
         -14,
         9,
         {{ROLE_LEFT_ATTACKER, -14, 6},
          {ROLE_RIGHT_ATTACKER, -14, 3.5},
          {ROLE_OFFENSIVE_MIDFIELDER, -11.8, 8.5},
          {ROLE_LEFT_SIDE_MIDFIELDER, -11.8, 6},
          {ROLE_RIGHT_SIDE_MIDFIELDER, -11.8, 3.5}}},
        {"their corner, down",
         PM_CORNER_KICK_OPP,
         -14,
         -9,
         {{ROLE_LEFT_ATTACKER, -14, -3.5},
          {ROLE_RIGHT_ATTACKER, -14, -6},
          {ROLE_OFFENSIVE_MIDFIELDER, -11.8, -8.5},
          {ROLE_LEFT_SIDE_MIDFIELDER, -11.8, -3.5},
          {ROLE_RIGHT_SIDE_MIDFIELDER, -11.8, -6}}},
        // No room behind the attacking line: the mid-field line moves in front of it.
        {"near own end line",
         PM_PLAY_ON,
         -14,
         0,
         {{ROLE_LEFT_ATTACKER, -14, 2.5},
          {ROLE_RIGHT_ATTACKER, -14, -2.5},
          {ROLE_OFFENSIVE_MIDFIELDER, -11.8, 0},
          {ROLE_LEFT_SIDE_MIDFIELDER, -11.8, 2.5},
          {ROLE_RIGHT_SIDE_MIDFIELDER, -11.8, -2.5}}},
        {"near own end line with room",
         PM_PLAY_ON,
         -12.1,
         0,
         {{ROLE_LEFT_ATTACKER, -12.1, 2.5},
          {ROLE_RIGHT_ATTACKER, -12.1, -2.5},
          {ROLE_OFFENSIVE_MIDFIELDER, -14.3, 0},
          {ROLE_LEFT_SIDE_MIDFIELDER, -14.3, 2.5},
          {ROLE_RIGHT_SIDE_MIDFIELDER, -14.3, -2.5}}},
    };
    // With the ball at -14, the mid-field line sits 2.2 in front, at -11.8. At -12.1 it can go 2.2
    // behind, to -14.3, still short of x -15.
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        formation = std::make_unique<Formation>(world);
        Run(c.mode, c.ballX, c.ballY);
        // A std::initializer_list cannot be built from a C array, so the five nodes are passed one
        // by one.
        ExpectNodes({c.nodes[0], c.nodes[1], c.nodes[2], c.nodes[3], c.nodes[4]});
    }
}

TEST_F(FormationLayoutTest, OwnGoalKickRows)
{
    world.ballInOwnPenaltyArea = true; // the goal kick keeps its own rows
    Run(PM_GOAL_KICK_OUR, -14, 0);
    ExpectNodes({{ROLE_ATTACKER, -12, 0},
                 {ROLE_LEFT_ATTACKER, -12, 2.5},
                 {ROLE_RIGHT_ATTACKER, -12, -2.5},
                 {ROLE_OFFENSIVE_MIDFIELDER, -9.8, 0},
                 {ROLE_LEFT_SIDE_MIDFIELDER, -9.8, 2.5},
                 {ROLE_RIGHT_SIDE_MIDFIELDER, -9.8, -2.5},
                 {ROLE_CENTRE_DEFENDER, -7.5, 0},
                 {ROLE_LEFT_DEFENDER, -13.2, 1.95},
                 {ROLE_RIGHT_DEFENDER, -13.2, -1.95},
                 {ROLE_DEFENSIVE_MIDFIELDER, -13.5, 0}});
    // The defensive mid-fielder keeps 0.5 ahead of the ball in x: -13.5 for a ball at -14, -9.5
    // for a ball at -10.
    Run(PM_GOAL_KICK_OUR, -10, 0);
    ExpectNodes({{ROLE_DEFENSIVE_MIDFIELDER, -9.5, 0}});
}

TEST_F(FormationLayoutTest, DefendersOnFixedPointsWithBallInOpponentHalf)
{
    // With the ball in the opponent half, every defender takes its fixed point.
    Run(PM_PLAY_ON, 5, 0);
    ExpectNodes({{ROLE_CENTRE_DEFENDER, -7.5, 0},
                 {ROLE_LEFT_DEFENDER, -13.2, 1.95},
                 {ROLE_RIGHT_DEFENDER, -13.2, -1.95},
                 {ROLE_DEFENSIVE_MIDFIELDER, -13.2, 0}});
}

TEST_F(FormationLayoutTest, DefendersOnGoalLineTowardBallInOwnHalf)
{
    // Ball at (-3, 5): 13 m from the goal along (12, 5) / 13.
    Run(PM_PLAY_ON, -3, 5);
    const double ux = 12.0 / 13.0;
    const double uy = 5.0 / 13.0;
    const double sideRadius = std::hypot(1.8, 1.95);
    // Each covering defender keeps its fixed distance from the goal centre (-15, 0) but turns onto
    // the goal-to-ball line. The distances are 7.5 for the centre defender, about 2.654 for the
    // left defender, and 1.8 for the defensive mid-fielder.
    ExpectNodes({{ROLE_CENTRE_DEFENDER, -15 + 7.5 * ux, 7.5 * uy},
                 {ROLE_LEFT_DEFENDER, -15 + sideRadius * ux, sideRadius * uy},
                 {ROLE_RIGHT_DEFENDER, -13.2, -1.95}, // ball on the other side
                 {ROLE_DEFENSIVE_MIDFIELDER, -15 + 1.8 * ux, 1.8 * uy}});

    // Closer to the goal than the centre defender's point: it keeps that point.
    Run(PM_PLAY_ON, -9, -1);
    // At (-9, -1) the ball is about 6.08 from the goal centre, inside the centre defender's 7.5.
    // The left defender, on the ball's far side, stays on its fixed point.
    ExpectNodes({{ROLE_CENTRE_DEFENDER, -7.5, 0}, {ROLE_LEFT_DEFENDER, -13.2, 1.95}});
}

TEST_F(FormationLayoutTest, BallInOwnPenaltyAreaMovesDefendersOut)
{
    world.ballInOwnPenaltyArea = true;
    // A ball in the penalty area pushes the side defenders and the defensive mid-fielder 1 m up
    // the field, from -13.2 to -12.2, and the side pair 1 m wider, from 1.95 to 2.95.
    Run(PM_PLAY_ON, -14, 1);
    ExpectNodes({{ROLE_CENTRE_DEFENDER, -7.5, 0},
                 {ROLE_LEFT_DEFENDER, -12.2, 2.95},
                 {ROLE_RIGHT_DEFENDER, -12.2, -2.95},
                 {ROLE_DEFENSIVE_MIDFIELDER, -12.2, 0}});
}

// A ball on the own goal centre gives no line toward the goal.
TEST_F(FormationLayoutTest, BallOnOwnGoalCentreKeepsDefendersOnFixedPoints)
{
    Run(PM_PLAY_ON, -15, 0);
    ExpectNodes({{ROLE_CENTRE_DEFENDER, -7.5, 0},
                 {ROLE_LEFT_DEFENDER, -13.2, 1.95},
                 {ROLE_RIGHT_DEFENDER, -13.2, -1.95},
                 {ROLE_DEFENSIVE_MIDFIELDER, -13.2, 0}});
    // Every role's node is checked for NaN or infinity, not only the defenders'.
    for (int role = ROLE_ATTACKER; role <= ROLE_DEFENSIVE_MIDFIELDER; ++role) {
        const Vector3 pos = formation->GetFormationNodePos(static_cast<Role>(role));
        EXPECT_TRUE(std::isfinite(pos.x()) && std::isfinite(pos.y())) << "role " << role;
    }
}

TEST_F(FormationLayoutTest, TriangularVariantLeavesNodesAlone)
{
    // After a ball move followed only by UpdateTriFormationNodePos, the left side mid-fielder must
    // stay where UpdateFormation put it.
    Run(PM_PLAY_ON, 3, 2);
    const Vector3 before = formation->GetFormationNodePos(ROLE_LEFT_SIDE_MIDFIELDER);
    world.ball = Vector3(-6, -4, 0);
    formation->UpdateTriFormationNodePos();
    const Vector3 after = formation->GetFormationNodePos(ROLE_LEFT_SIDE_MIDFIELDER);
    EXPECT_EQ(after.x(), before.x());
    EXPECT_EQ(after.y(), before.y());
}

} // namespace
