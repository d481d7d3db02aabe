// Formation type by play mode and ball, and the node layouts around the ball.
#include "Formation.h"

#include <cmath>

#include "FormationWorld.h"

namespace {

// Below this distance from the own goal centre the ball gives no direction
// toward the goal, and the defenders keep their fixed points.
const double kDegenerateGoalLineDistance = 1e-3;

// The node layouts of a formation type, in the rectangular and the triangular
// variant. A type without a row takes the normal layouts; near the own end
// line the triangular variant has no layout of its own.
struct TypeLayouts
{
    FormationType type;
    // Each layout receives the formation centre and writes the role nodes into formationMap.
    void (Formation::*rectangular)(Vector3& centre);
    void (Formation::*triangular)(Vector3& centre);
};

// Used for every type without its own row, such as the kick-off types and FT_NORMAL itself.
const TypeLayouts kNormalLayouts
    = {FT_NORMAL, &Formation::UpdateNormalFormationNodePos, &Formation::UpdateNormalTriFormationNodePos};

// FT_NEAR_OUR_ENDLINE has its own rectangular layout but reuses the normal triangular one.
const TypeLayouts kTypeLayouts[] = {
    {FT_LEFT_FIELD_EDGE, &Formation::UpdateLeftFieldEdgeFormationNodePos,
     &Formation::UpdateLeftFieldEdgeTriFormationNodePos},
    {FT_RIGHT_FIELD_EDGE, &Formation::UpdateRightFieldEdgeFormationNodePos,
     &Formation::UpdateRightFieldEdgeTriFormationNodePos},
    {FT_GOAL_KICK_OPP, &Formation::UpdateGoalKickOppFormationNodePos, &Formation::UpdateGoalKickOppTriFormationNodePos},
    {FT_GOAL_KICK_OUR, &Formation::UpdateGoalKickOurFormationNodePos, &Formation::UpdateGoalKickOurTriFormationNodePos},
    {FT_CORNER_KICK_UP_OPP, &Formation::UpdateCornerKickUpOppFormationNodePos,
     &Formation::UpdateCornerKickUpOppTriFormationNodePos},
    {FT_CORNER_KICK_DOWN_OPP, &Formation::UpdateCornerKickDownOppFormationNodePos,
     &Formation::UpdateCornerKickDownOppTriFormationNodePos},
    {FT_CORNER_KICK_UP_OUR, &Formation::UpdateCornerKickUpOurFormationNodePos,
     &Formation::UpdateCornerKickUpOurTriFormationNodePos},
    {FT_CORNER_KICK_DOWN_OUR, &Formation::UpdateCornerKickDownOurFormationNodePos,
     &Formation::UpdateCornerKickDownOurTriFormationNodePos},
    {FT_NEAR_OUR_ENDLINE, &Formation::UpdateNearOurEndlineFormationNodePos,
     &Formation::UpdateNormalTriFormationNodePos},
};

// Linear search; the first matching row wins and an unlisted type falls back to kNormalLayouts.
const TypeLayouts& LayoutsOf(FormationType type)
{
    for (const TypeLayouts& row : kTypeLayouts)
        if (row.type == type)
            return row;
    return kNormalLayouts;
}

} // namespace

// Set-piece modes map straight to their type, with corner kicks split by the sign of the ball's y,
// above 0 counting as up; every other mode is classified by ball position.
void Formation::UpdateFormationType()
{
    const Vector3 ball = world->GetBallCoordinate();
    switch (world->GetCurrentGameMode()) {
    case PM_BEFORE_KICK_OFF: formationType = FT_BEFORE_KICK_OFF; break;
    case PM_KICK_OFF_OUR: formationType = FT_KICK_OFF_OUR; break;
    case PM_KICK_OFF_OPP: formationType = FT_KICK_OFF_OPP; break;
    case PM_CORNER_KICK_OUR: formationType = ball.y() > 0 ? FT_CORNER_KICK_UP_OUR : FT_CORNER_KICK_DOWN_OUR; break;
    case PM_CORNER_KICK_OPP: formationType = ball.y() > 0 ? FT_CORNER_KICK_UP_OPP : FT_CORNER_KICK_DOWN_OPP; break;
    case PM_GOAL_KICK_OUR: formationType = FT_GOAL_KICK_OUR; break;
    case PM_GOAL_KICK_OPP: formationType = FT_GOAL_KICK_OPP; break;
    default: {
        // The increments are still those of the previous cycle, so after a
        // cycle near the end line the bound moves from -12.0 to -12.8: a ball
        // held between the two flips the type every cycle.
        const float halfWidth = world->GetFieldWidth() / 2;
        // The end-line test comes first, so a ball in a corner near the own end line is
        // FT_NEAR_OUR_ENDLINE rather than a field-edge type. Field edge then means within
        // rowIncrement of the touch line on the ball's side, so a ball at exactly y = 0 is neither
        // edge.
        if (ball.x() < -(world->GetFieldLength() / 2 - (xIncrement + colIncrement)))
            formationType = FT_NEAR_OUR_ENDLINE;
        else if (ball.y() > 0 && std::fabs(ball.y() - halfWidth) < rowIncrement)
            formationType = FT_LEFT_FIELD_EDGE;
        else if (ball.y() < 0 && std::fabs(halfWidth + ball.y()) < rowIncrement)
            formationType = FT_RIGHT_FIELD_EDGE;
        else
            formationType = FT_NORMAL;
        break;
    }
    }
    // After this call both fields hold this cycle's type.
    previousFormationType = formationType;
}

// Sets how far the formation centre lies from the ball: the centre is the ball minus (xIncrement,
// yIncrement), so a positive xIncrement puts it toward the own goal. The default is 0.8 behind the
// ball; it reads formationType, so it must run after UpdateFormationType to match the current
// cycle.
void Formation::UpdateFormationIncrement()
{
    xIncrement = 0.8f;
    yIncrement = 0.0f;
    switch (formationType) {
    // Opponent goal kick: the centre drops back by the free-kick distance; our goal kick moves it
    // that far forward instead.
    case FT_GOAL_KICK_OPP: xIncrement = world->GetFreeKickDistance(); break;
    case FT_GOAL_KICK_OUR: xIncrement = -world->GetFreeKickDistance(); break;
    case FT_CORNER_KICK_UP_OPP:
        xIncrement = 0.0f;
        // Corner on the positive-y side: the centre sits 0.5 toward the middle in y and level with
        // the ball in x; the down side mirrors it.
        yIncrement = 0.5f;
        break;
    case FT_CORNER_KICK_DOWN_OPP:
        xIncrement = 0.0f;
        yIncrement = -0.5f;
        break;
    case FT_BEFORE_KICK_OFF:
    case FT_KICK_OFF_OUR: xIncrement = 1.0f; break;
    // An opponent kick-off keeps the centre 2.5 behind the ball; ours and the wait before kick-off
    // keep it 1.0 behind.
    case FT_KICK_OFF_OPP: xIncrement = 2.5f; break;
    // Near the own end line the centre sits level with the ball.
    case FT_NEAR_OUR_ENDLINE: xIncrement = 0.0f; break;
    default: break;
    }
}

// Only the rectangular layout is applied here.
void Formation::UpdateNodePos() { UpdateRectFormationNodePos(); }

void Formation::UpdateRectFormationNodePos()
{
    const Vector3 ball = world->GetBallCoordinate();
    // The centre keeps the ball's height, while every node set through SetNode lies on the ground.
    Vector3 centre(ball.x() - xIncrement, ball.y() - yIncrement, ball.z());
    (this->*LayoutsOf(formationType).rectangular)(centre);
}

// Writes only the position of the role's entry, always with z = 0.
void Formation::SetNode(Role role, double x, double y) { formationMap[role].pos = Vector3(x, y, 0); }

// Attacker at the centre, the wing attackers rowIncrement to either side, the mid-field line
// colIncrement behind the centre, then the defenders. The offensive mid-fielder adds xIncrement
// back, so it stands colIncrement behind the ball itself: ball x 2.0, xIncrement 0.8, colIncrement
// 2.0 put the centre at 1.2, the side mid-fielders at -0.8 and the offensive mid-fielder at 0.0.
void Formation::UpdateNormalFormationNodePos(Vector3& c)
{
    const double r = rowIncrement;
    const double k = colIncrement;
    formationMap[ROLE_ATTACKER].pos = c;
    SetNode(ROLE_LEFT_ATTACKER, c.x(), c.y() + r);
    SetNode(ROLE_RIGHT_ATTACKER, c.x(), c.y() - r);
    SetNode(ROLE_OFFENSIVE_MIDFIELDER, c.x() - k + xIncrement, c.y());
    SetNode(ROLE_LEFT_SIDE_MIDFIELDER, c.x() - k, c.y() + r);
    SetNode(ROLE_RIGHT_SIDE_MIDFIELDER, c.x() - k, c.y() - r);
    UpdateAllDefenderNodePos();
}

void Formation::UpdateNearOurEndlineFormationNodePos(Vector3& c)
{
    const double r = rowIncrement;
    const double k = colIncrement;
    // With no room behind the attacking line the mid-field line moves in front of it.
    const double midfieldX = c.x() - k >= -world->GetFieldLength() / 2 + 0.5 ? c.x() - k : c.x() + k;
    formationMap[ROLE_ATTACKER].pos = c;
    SetNode(ROLE_LEFT_ATTACKER, c.x(), c.y() + r);
    SetNode(ROLE_RIGHT_ATTACKER, c.x(), c.y() - r);
    SetNode(ROLE_OFFENSIVE_MIDFIELDER, midfieldX, c.y());
    SetNode(ROLE_LEFT_SIDE_MIDFIELDER, midfieldX, c.y() + r);
    SetNode(ROLE_RIGHT_SIDE_MIDFIELDER, midfieldX, c.y() - r);
    UpdateAllDefenderNodePos();
}

// Ball near the positive-y touch line: the left attacker drops two columns behind on the centre's
// row, and the right attacker and both side mid-fielders step one or two rows inward, away from
// the touch line.
void Formation::UpdateLeftFieldEdgeFormationNodePos(Vector3& c)
{
    const double r = rowIncrement;
    const double k = colIncrement;
    const double twoR = rowIncrement + rowIncrement;
    const double twoK = colIncrement + colIncrement;
    formationMap[ROLE_ATTACKER].pos = c;
    SetNode(ROLE_LEFT_ATTACKER, c.x() - twoK, c.y());
    SetNode(ROLE_RIGHT_ATTACKER, c.x(), c.y() - r);
    SetNode(ROLE_OFFENSIVE_MIDFIELDER, c.x() - k, c.y());
    SetNode(ROLE_LEFT_SIDE_MIDFIELDER, c.x() - k, c.y() - r);
    SetNode(ROLE_RIGHT_SIDE_MIDFIELDER, c.x() - k, c.y() - twoR);
    UpdateAllDefenderNodePos();
}

// Mirror image for the negative-y touch line: the right attacker drops back and the others step
// toward positive y.
void Formation::UpdateRightFieldEdgeFormationNodePos(Vector3& c)
{
    const double r = rowIncrement;
    const double k = colIncrement;
    const double twoR = rowIncrement + rowIncrement;
    const double twoK = colIncrement + colIncrement;
    formationMap[ROLE_ATTACKER].pos = c;
    SetNode(ROLE_LEFT_ATTACKER, c.x(), c.y() + r);
    SetNode(ROLE_RIGHT_ATTACKER, c.x() - twoK, c.y());
    SetNode(ROLE_OFFENSIVE_MIDFIELDER, c.x() - k, c.y());
    SetNode(ROLE_LEFT_SIDE_MIDFIELDER, c.x() - k, c.y() + twoR);
    SetNode(ROLE_RIGHT_SIDE_MIDFIELDER, c.x() - k, c.y() + r);
    UpdateAllDefenderNodePos();
}

// The normal shape, around a centre already moved back by the free-kick distance.
void Formation::UpdateGoalKickOppFormationNodePos(Vector3& c) { UpdateNormalFormationNodePos(c); }

// Our goal kick: the mid-field line stands colIncrement ahead of the centre, the three defenders
// keep fixed points, and the defensive mid-fielder goes 1.5 behind the centre but never closer
// than 1.5 to the own end line.
void Formation::UpdateGoalKickOurFormationNodePos(Vector3& c)
{
    const double r = rowIncrement;
    const double k = colIncrement;
    const float fieldLength = world->GetFieldLength();
    const float penaltyLength = world->GetPenaltyLength();
    const float penaltyWidth = world->GetPenaltyWidth();
    formationMap[ROLE_ATTACKER].pos = c;
    SetNode(ROLE_LEFT_ATTACKER, c.x(), c.y() + r);
    SetNode(ROLE_RIGHT_ATTACKER, c.x(), c.y() - r);
    SetNode(ROLE_OFFENSIVE_MIDFIELDER, c.x() + k, c.y());
    SetNode(ROLE_LEFT_SIDE_MIDFIELDER, c.x() + k, c.y() + r);
    SetNode(ROLE_RIGHT_SIDE_MIDFIELDER, c.x() + k, c.y() - r);
    SetNode(ROLE_CENTRE_DEFENDER, -fieldLength / 4, 0);
    SetNode(ROLE_LEFT_DEFENDER, -(fieldLength / 2 - penaltyLength), penaltyWidth / 2);
    SetNode(ROLE_RIGHT_DEFENDER, -(fieldLength / 2 - penaltyLength), -penaltyWidth / 2);
    // With field length 30 the lowest x is -13.5, so a centre at -14.0 would give -15.5 and is
    // clamped to -13.5.
    const float lowestX = -(fieldLength / 2 - 1.5f);
    float defensiveMidfielderX = static_cast<float>(c.x() - 1.5);
    if (defensiveMidfielderX < lowestX)
        defensiveMidfielderX = lowestX;
    SetNode(ROLE_DEFENSIVE_MIDFIELDER, defensiveMidfielderX, 0);
}

// Opponent corner on the positive-y side: the lines step toward negative y, into the field, and
// the mid-field line stands colIncrement ahead of the centre.
void Formation::UpdateCornerKickUpOppFormationNodePos(Vector3& c)
{
    const double r = rowIncrement;
    const double k = colIncrement;
    const double twoR = rowIncrement + rowIncrement;
    formationMap[ROLE_ATTACKER].pos = c;
    SetNode(ROLE_LEFT_ATTACKER, c.x(), c.y() - r);
    SetNode(ROLE_RIGHT_ATTACKER, c.x(), c.y() - twoR);
    SetNode(ROLE_OFFENSIVE_MIDFIELDER, c.x() + k, c.y());
    SetNode(ROLE_LEFT_SIDE_MIDFIELDER, c.x() + k, c.y() - r);
    SetNode(ROLE_RIGHT_SIDE_MIDFIELDER, c.x() + k, c.y() - twoR);
    UpdateAllDefenderNodePos();
}

// Mirror image for the negative-y corner, stepping toward positive y.
void Formation::UpdateCornerKickDownOppFormationNodePos(Vector3& c)
{
    const double r = rowIncrement;
    const double k = colIncrement;
    const double twoR = rowIncrement + rowIncrement;
    formationMap[ROLE_ATTACKER].pos = c;
    SetNode(ROLE_LEFT_ATTACKER, c.x(), c.y() + twoR);
    SetNode(ROLE_RIGHT_ATTACKER, c.x(), c.y() + r);
    SetNode(ROLE_OFFENSIVE_MIDFIELDER, c.x() + k, c.y());
    SetNode(ROLE_LEFT_SIDE_MIDFIELDER, c.x() + k, c.y() + twoR);
    SetNode(ROLE_RIGHT_SIDE_MIDFIELDER, c.x() + k, c.y() + r);
    UpdateAllDefenderNodePos();
}

// Our corners reuse the field-edge shape of the same side.
void Formation::UpdateCornerKickUpOurFormationNodePos(Vector3& c) { UpdateLeftFieldEdgeFormationNodePos(c); }

void Formation::UpdateCornerKickDownOurFormationNodePos(Vector3& c) { UpdateRightFieldEdgeFormationNodePos(c); }

// Places the centre defender, the side defenders and the defensive mid-fielder at fixed points
// (the quarter line, the penalty-area corners and the middle of the penalty-area line), or, with
// the ball in the own half, at those same distances from the own goal centre but on the line
// toward the ball.
void Formation::UpdateAllDefenderNodePos()
{
    const float fieldLength = world->GetFieldLength();
    const float penaltyLength = world->GetPenaltyLength();
    const float penaltyWidth = world->GetPenaltyWidth();
    const Vector3 ball = world->GetBallCoordinate();
    const Vector3 goal = world->GetMyMiddleGoalCoordinate();
    const Vector3 centreSpot(-fieldLength / 4, 0, 0);
    const Vector3 leftSpot(-(fieldLength / 2 - penaltyLength), penaltyWidth / 2, 0);
    const Vector3 rightSpot(-(fieldLength / 2 - penaltyLength), -penaltyWidth / 2, 0);
    const Vector3 middleSpot(-(fieldLength / 2 - penaltyLength), 0, 0);

    const float ballToGoal = static_cast<float>(ball.getDistanceTo(goal));
    // Ball in the opponent half, or almost on the goal centre where the line has no direction:
    // every defender keeps its fixed point.
    if (ball.x() > 0 || ballToGoal < kDegenerateGoalLineDistance) {
        formationMap[ROLE_CENTRE_DEFENDER].pos = centreSpot;
        formationMap[ROLE_LEFT_DEFENDER].pos = leftSpot;
        formationMap[ROLE_RIGHT_DEFENDER].pos = rightSpot;
        formationMap[ROLE_DEFENSIVE_MIDFIELDER].pos = middleSpot;
    } else {
        // Each defender stands on the line from the own goal centre to the
        // ball, as far from the goal as its fixed point.
        auto onGoalLine = [&](const Vector3& spot) {
            // The point on the goal-to-ball line at the given distance from the goal centre.
            return world->GetPosOnBallToMyGoalLineWithRadius(static_cast<float>(spot.getDistanceTo(goal)));
        };
        const float centreSpotToGoal = static_cast<float>(centreSpot.getDistanceTo(goal));
        // The centre defender stays on its fixed point when the ball is nearer the goal than that
        // point or the type is FT_NEAR_OUR_ENDLINE.
        formationMap[ROLE_CENTRE_DEFENDER].pos = (ballToGoal < centreSpotToGoal || formationType == FT_NEAR_OUR_ENDLINE)
            ? centreSpot
            : onGoalLine(centreSpot);
        // A side defender follows the ball only when the ball is on its side; at y = 0 both
        // follow.
        formationMap[ROLE_LEFT_DEFENDER].pos = ball.y() >= 0 ? onGoalLine(leftSpot) : leftSpot;
        formationMap[ROLE_RIGHT_DEFENDER].pos = ball.y() <= 0 ? onGoalLine(rightSpot) : rightSpot;
        formationMap[ROLE_DEFENSIVE_MIDFIELDER].pos = onGoalLine(middleSpot);
    }

    // Applied last, so with the ball in the own penalty area these points replace whatever was set
    // above.
    if (world->IsBallInMyOwnPenaltyArea()) {
        // One metre further from the goal line, the side defenders one metre wider.
        const double x = -(fieldLength / 2 - penaltyLength - 1.0);
        const double y = penaltyWidth / 2 + 1.0;
        formationMap[ROLE_CENTRE_DEFENDER].pos = centreSpot;
        SetNode(ROLE_LEFT_DEFENDER, x, y);
        SetNode(ROLE_RIGHT_DEFENDER, x, -y);
        SetNode(ROLE_DEFENSIVE_MIDFIELDER, x, 0);
    }
}

// Same path as the rectangular layout, but with the triangular increments and triFormationType.
void Formation::UpdateTriFormationNodePos()
{
    const Vector3 ball = world->GetBallCoordinate();
    Vector3 centre(ball.x() - triXIncrement, ball.y() - triYIncrement, ball.z());
    (this->*LayoutsOf(triFormationType).triangular)(centre);
}

// The triangular layouts are placeholders of a variant that was never laid
// out: they leave every node where it is.
void Formation::UpdateNormalTriFormationNodePos(Vector3&) { }
void Formation::UpdateLeftFieldEdgeTriFormationNodePos(Vector3&) { }
void Formation::UpdateRightFieldEdgeTriFormationNodePos(Vector3&) { }
void Formation::UpdateGoalKickOppTriFormationNodePos(Vector3&) { }
void Formation::UpdateGoalKickOurTriFormationNodePos(Vector3&) { }
void Formation::UpdateCornerKickUpOppTriFormationNodePos(Vector3&) { }
void Formation::UpdateCornerKickDownOppTriFormationNodePos(Vector3&) { }

// Defers to the left field-edge triangular layout, as the rectangular corner does.
void Formation::UpdateCornerKickUpOurTriFormationNodePos(Vector3& centre)
{
    UpdateLeftFieldEdgeTriFormationNodePos(centre);
}

void Formation::UpdateCornerKickDownOurTriFormationNodePos(Vector3& centre)
{
    UpdateRightFieldEdgeTriFormationNodePos(centre);
}
