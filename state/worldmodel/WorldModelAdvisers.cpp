// Side-step advice for the dribble, to line up with the opponent goal.
#include "WorldModel.h"

#include <cmath>

namespace {

// Side-step codes of the walking gait.
const int kStepLeft = 0;
const int kStepRight = 1;
const int kNoStep = 4;

int Opposite(int step) { return step == kStepLeft ? kStepRight : kStepLeft; }

// One landmark in view, or two compared by how close each is to the centre of
// the view; named for the left team and mirrored for the right team.
struct LandmarkAdvice
{
    VisionObject first;
    VisionObject second; // equal to first for a single landmark
    int step;            // single: the step; pair: the step when second is nearer the centre
};

const LandmarkAdvice kAdviceForLeftTeam[] = {
    {VO_G1R, VO_G1R, kStepLeft},  {VO_G2R, VO_G2R, kStepRight}, {VO_F1R, VO_F1R, kStepLeft},
    {VO_F2R, VO_F2R, kStepRight}, {VO_G1L, VO_G2L, kStepRight}, {VO_G1L, VO_G1L, kStepLeft},
    {VO_G2L, VO_G2L, kStepRight}, {VO_F1L, VO_F2L, kStepRight}, {VO_F1L, VO_F1L, kStepLeft},
    {VO_F2L, VO_F2L, kStepRight},
};

// The same landmark at the other end of the field.
VisionObject OtherEnd(VisionObject o)
{
    switch (o) {
    case VO_F1L: return VO_F1R;
    case VO_F2L: return VO_F2R;
    case VO_F1R: return VO_F1L;
    case VO_F2R: return VO_F2L;
    case VO_G1L: return VO_G1R;
    case VO_G2L: return VO_G2R;
    case VO_G1R: return VO_G1L;
    case VO_G2R: return VO_G2L;
    default: return o;
    }
}

} // namespace

int WorldModel::GetAdjustToFrontOfGoalDirection() const
{
    const Vector3 ball = GetBallCoordinate();
    const float goalLineX = fieldLength / 2;
    const Vector3 aimA(ball.x() < goalLineX - 0.5 ? goalLineX : goalLineX - 0.5f, 0, 0);
    const Vector3 aimB(
        std::fabs(ball.y()) >= fieldWidth / 4 ? goalLineX - 2 * penaltyLength : goalLineX - penaltyLength, 0, 0);
    const float turnA = GetTurnToPosAngle(aimA);
    const float turnB = GetTurnToPosAngle(aimB);
    if (ball.y() <= 0)
        return turnA > 0 ? kStepRight : turnB < 0 ? kStepLeft : kNoStep;
    return turnA < 0 ? kStepLeft : turnB > 0 ? kStepRight : kNoStep;
}

int WorldModel::GetAdjustToGoalDirection() const
{
    if (!IsSideKnown())
        return kNoStep;
    const bool left = IsLeftTeam();
    const VisionObject post1 = left ? VO_G1R : VO_G1L;
    const VisionObject post2 = left ? VO_G2R : VO_G2L;
    if (CanSeeTheFlag(post1) && CanSeeTheFlag(post2)) {
        const float a1 = GetMyAngleToFlag(post1);
        const float a2 = GetMyAngleToFlag(post2);
        if (a1 < 0 && a2 < 0)
            return kStepLeft;
        if (a1 > 0 && a2 > 0)
            return kStepRight;
        return kNoStep;
    }
    for (const LandmarkAdvice& advice : kAdviceForLeftTeam) {
        const VisionObject first = left ? advice.first : OtherEnd(advice.first);
        const VisionObject second = left ? advice.second : OtherEnd(advice.second);
        const int step = left ? advice.step : Opposite(advice.step);
        if (first == second) {
            if (CanSeeTheFlag(first))
                return step;
        } else if (CanSeeTheFlag(first) && CanSeeTheFlag(second)) {
            const bool secondNearerCentre = std::fabs(GetMyAngleToFlag(second)) < std::fabs(GetMyAngleToFlag(first));
            return secondNearerCentre ? step : Opposite(step);
        }
    }
    return GetMyCoordinate().y() >= 0 ? kStepLeft : kStepRight;
}

int WorldModel::GetAdjustToRightAheadOfGoalDirection() const
{
    const float h = GetMyAngleToXAxis();
    if (GetBallCoordinate().y() < 0) {
        if (h >= 70 && h <= 130)
            return kNoStep;
        return h > -90 && h < 70 ? kStepRight : kStepLeft;
    }
    if (h >= -130 && h <= -70)
        return kNoStep;
    return h > -70 && h < 90 ? kStepLeft : kStepRight;
}

int WorldModel::GetMoveDirectionForAttack() const
{
    const Vector3 ball = GetBallCoordinate();
    const Vector3 me = GetMyCoordinate();
    const double goalX = fieldLength / 2;
    const double nearLine = 0.4;
    // A ball on the goal line's x: the line to the goal centre runs along x.
    if (std::fabs(ball.x() - goalX) < 0.0001) {
        if (std::fabs(me.x() - goalX) < nearLine)
            return kNoStep;
        return me.x() >= goalX ? kStepLeft : kStepRight;
    }
    const double m = ball.y() / (ball.x() - goalX);
    const double c = ball.y() - m * ball.x();
    if (std::fabs(me.y() - m * me.x() - c) / std::sqrt(m * m + 1) < nearLine)
        return kNoStep;
    return me.y() <= m * me.x() + c ? kStepLeft : kStepRight;
}
