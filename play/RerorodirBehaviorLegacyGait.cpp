// The behaviour's own older gait: a step clock with a triangular leg-height
// profile, hip-yaw turning, hip-roll side steps, a head sweep and a two-link
// leg solution, all writing the same joint targets that the live walk fills.
#include "RerorodirBehavior.h"

#include "Constants.h"
#include "TwoLinkLeg.h"
#include "WorldModel.h"

#include <cmath>

namespace {

constexpr float kTickSeconds = static_cast<float>(kCycleSeconds);
// Step length: grown or shrunk by this much per step, up to the maximum.
constexpr float kStepLengthIncrement = 0.001f;
constexpr float kMaxStepLength = 0.013f;
// Once the step has shrunk to nothing both feet are drawn behind the hips.
constexpr float kStandingFootDistance = -0.03f;
// A turn this small (degrees) needs no hip yaw; beyond the fast threshold
// the yaw opens faster and wider.
constexpr float kNoTurn = 5.0f;
constexpr float kFastTurn = 20.0f;
// The sampled turn variant: no hip yaw below this turn, the widest yaw, and
// the turn from which the widest yaw is used regardless of progress.
constexpr float kSampledNoTurn = 1.5f;
constexpr float kSampledMaxYaw = 3.5f;
constexpr float kSampledFullTurn = 30.0f;
// Widest hip and ankle roll of a side step, degrees.
constexpr float kSideStepRoll = 10.0f;

// Advances the step clock by one tick. Answers true when a new step begins.
bool AdvanceStepClock(RerorodirBehavior& b)
{
    if (b.gaitTick < b.gaitStepTicks) {
        ++b.gaitTick;
        b.gaitStepTime += kTickSeconds;
        return false;
    }
    b.gaitTick = 1;
    b.gaitStepTime = kTickSeconds;
    return true;
}

// A triangle from the base height to the peak at mid-step and back to the
// base at the end of the step.
float ProfileHeight(float base, float peak, float elapsed, float period, bool rising)
{
    if (rising)
        return base + 2 * (peak - base) * elapsed / period;
    return 2 * peak - base + 2 * (base - peak) * elapsed / period;
}

void UpdateHeightProfiles(RerorodirBehavior& b, float elapsed)
{
    const bool rising = b.gaitTick <= b.gaitStepTicks / 2;
    b.gaitHeightA = ProfileHeight(b.gaitBaseHeight, b.gaitHeightTargetA, elapsed, b.gaitStepPeriod, rising);
    b.gaitHeightB = ProfileHeight(b.gaitBaseHeight, b.gaitHeightTargetB, elapsed, b.gaitStepPeriod, rising);
}

// Moves the feet for one tick: the swing leg forward by the step (backward
// when walking backward), the support leg the other way. Profile A always
// lifts the swing leg. Direction 0 is forward, 1 backward; any other value,
// or no swing leg, leaves the feet where they are.
void PlaceFeet(RerorodirBehavior& b, int direction)
{
    if (direction != 0 && direction != 1)
        return;
    if (!b.legacyLeftSwing && !b.legacyRightSwing)
        return;
    const float step = b.gaitStepLength + b.gaitStepOffset;
    const float forward = direction == 0 ? step : -step;
    if (b.legacyLeftSwing) {
        b.leftFootDistance = forward;
        b.rightFootDistance = -forward;
        b.leftFootHeight = b.gaitHeightA;
        b.rightFootHeight = b.gaitHeightB;
    } else {
        b.leftFootDistance = -forward;
        b.rightFootDistance = forward;
        b.leftFootHeight = b.gaitHeightB;
        b.rightFootHeight = b.gaitHeightA;
    }
}

// The hip yaw of both legs moves together and swings between 0 and `limit`
// (negative) in the rhythm of the steps: it opens while one leg swings and
// closes while the other does. `closeAtZero` lets the closing move start
// from exactly 0.
void StepHipYaw(RerorodirBehavior& b, float turn, float rate, float limit, bool closeAtZero)
{
    auto mayClose = [closeAtZero](float yaw) { return closeAtZero ? yaw <= 0 : yaw < 0; };
    if (b.legacyLeftSwing) {
        if (turn < 0) {
            if (mayClose(b.lleg1Target))
                b.lleg1Target += rate;
            b.rleg1Target = b.lleg1Target;
        } else if (turn > 0) {
            if (b.rleg1Target >= limit)
                b.rleg1Target -= rate;
            b.lleg1Target = b.rleg1Target;
        }
    } else if (b.legacyRightSwing) {
        if (turn < 0) {
            if (b.lleg1Target >= limit)
                b.lleg1Target -= rate;
            b.rleg1Target = b.lleg1Target;
        } else if (turn > 0) {
            if (mayClose(b.rleg1Target))
                b.rleg1Target += rate;
            b.lleg1Target = b.rleg1Target;
        }
    }
}

// The widest hip yaw (negative degrees) of the sampled turn: the turn scaled
// by the distance walked since the last sample over the distance left to the
// ball. Not having moved asks for no yaw; having moved while at the ball, or
// a wide turn, asks for the widest.
float SampledYawBound(float turn, float walked, float ballDistance)
{
    if (std::fabs(turn) >= kSampledFullTurn)
        return -kSampledMaxYaw;
    if (!(walked > 0))
        return 0;
    if (!(ballDistance > 0))
        return -kSampledMaxYaw;
    const float bound = -std::fabs(turn * walked / ballDistance / 2);
    return bound < -kSampledMaxYaw ? -kSampledMaxYaw : bound;
}

// Moves `value` by `delta` but not past `bound` (in the direction of delta).
void StepTowardBound(float& value, float delta, float bound)
{
    value += delta;
    if (delta > 0 ? value > bound : value < bound)
        value = bound;
}

} // namespace

void RerorodirBehavior::CreateGait()
{
    if (AdvanceStepClock(*this)) {
        if (gaitStepLength < kMaxStepLength && speedStrategy == SS_SPEED_UP)
            gaitStepLength += kStepLengthIncrement;
        else if (gaitStepLength > kStepLengthIncrement) {
            if (speedStrategy == SS_SLOW_DOWN)
                gaitStepLength -= kStepLengthIncrement;
            else if (speedStrategy == SS_BRAKE)
                gaitStepLength -= 2 * kStepLengthIncrement;
        }
        if (gaitStepLength < kStepLengthIncrement) {
            leftFootDistance = kStandingFootDistance;
            rightFootDistance = kStandingFootDistance;
        }
    }
    UpdateHeightProfiles(*this, gaitStepTime);
    PlaceFeet(*this, legacyWalkDirection);
}

void RerorodirBehavior::NewCreateGait()
{
    gaitBaseHeight = 0.19f;
    gaitHeightTargetA = 0.169f;
    gaitHeightTargetB = 0.192f;
    gaitStepPeriod = 0.14f;
    gaitStepTicks = 7;
    if (AdvanceStepClock(*this)) {
        if (gaitStepLength < kMaxStepLength && speedStrategy == SS_SPEED_UP)
            gaitStepLength += kStepLengthIncrement;
        else if (gaitStepLength > kStepLengthIncrement) {
            if (speedStrategy == SS_SLOW_DOWN)
                gaitStepLength -= kStepLengthIncrement;
            else if (speedStrategy == SS_BRAKE)
                gaitStepLength -= 2 * kStepLengthIncrement;
            if (gaitStepLength < 2 * kStepLengthIncrement) {
                leftFootDistance = kStandingFootDistance;
                rightFootDistance = kStandingFootDistance;
            }
        }
        if (gaitStepLength < kStepLengthIncrement)
            gaitStepLength = kStepLengthIncrement;
    }
    UpdateHeightProfiles(*this, gaitTick * kTickSeconds);
    if (forwardHandling)
        PlaceFeet(*this, 0);
    else if (backwardTurnMode)
        PlaceFeet(*this, 1);
}

void RerorodirBehavior::CalculateTurnAngle(float& turn)
{
    const bool fast = std::fabs(turn) > kFastTurn;
    legacyTurnLeft = fast;
    legacyTurnRight = !fast;
    const float rate = fast ? 1.5f : 1.0f;
    const float limit = fast ? -7.0f : -5.0f;
    if (std::fabs(turn) <= kNoTurn && (legacyLeftSwing || legacyRightSwing)) {
        lleg1Target = 0;
        rleg1Target = 0;
        return;
    }
    StepHipYaw(*this, turn, rate, limit, true);
}

void RerorodirBehavior::CalculateTurnAngleDebug(Vector3& target)
{
    if (debugLegSwap) {
        debugTurnPosA = debugTurnPosB;
        debugTurnPosB = wm.GetMyCoordinate();
        const float walked = static_cast<float>(debugTurnPosA.getDistanceTo(debugTurnPosB));
        const float ballDistance = static_cast<float>(wm.GetMyDistanceToBall());
        debugTurnC = GetTurnAngle(target);
        if (backwardTurnMode) // the back leads
            debugTurnC = BackwardTurnAngle(debugTurnC);
        debugTurnB = SampledYawBound(debugTurnC, walked, ballDistance);
        debugTurnA = std::fabs(debugTurnB / gaitStepTicks);
        lleg1Target = 0;
        rleg1Target = 0;
        debugLegSwap = false;
    }
    if (std::fabs(debugTurnC) <= kSampledNoTurn && (legacyLeftSwing || legacyRightSwing)) {
        lleg1Target = 0;
        rleg1Target = 0;
        return;
    }
    StepHipYaw(*this, debugTurnC, debugTurnA, debugTurnB, false);
}

void RerorodirBehavior::CalculateHorizontalMoveAngle()
{
    const float perTick = kSideStepRoll / gaitStepTicks;
    const bool opening = (legacyLeftSwing && movingLeft) || (legacyRightSwing && movingRight);
    const bool closing = (legacyLeftSwing && movingRight) || (legacyRightSwing && movingLeft);
    if (opening) {
        StepTowardBound(rleg2Target, -perTick, -kSideStepRoll);
        StepTowardBound(lleg2Target, perTick, kSideStepRoll);
        StepTowardBound(rleg6Target, perTick, kSideStepRoll);
        StepTowardBound(lleg6Target, -perTick, -kSideStepRoll);
    } else if (closing) {
        StepTowardBound(rleg2Target, perTick, 0);
        StepTowardBound(lleg2Target, -perTick, 0);
        StepTowardBound(rleg6Target, -perTick, 0);
        StepTowardBound(lleg6Target, perTick, 0);
    } else if (legacyLeftSwing || legacyRightSwing) {
        rleg2Target = 0;
        lleg2Target = 0;
        rleg6Target = 0;
        lleg6Target = 0;
    }
}

void RerorodirBehavior::CalculateTurnHeadAngle()
{
    const int period = findBallPeriod;
    if (findBallStep < period)
        ++findBallStep;
    else {
        findBallStep = 0;
        ++findBallPeriods;
    }
    if (findBallStep == period / 2 && !findBallFirstSweep && findBallPeriods == 2) {
        ballSearchHalfSweepDone = true;
        headSearchRequested = false;
        findBallPeriods = 0;
    } else
        ballSearchHalfSweepDone = false;

    if (findBallFirstSweep) {
        headYawTarget += headScanStep;
        if (findBallStep >= period) {
            findBallFirstSweep = false;
            findBallStep = 0;
        }
    } else if (headSweepLeft)
        headYawTarget += headScanStep;
    else if (headSweepRight)
        headYawTarget -= headScanStep;

    if (findBallStep <= 0) {
        if (headSweepLeft) {
            headSweepLeft = false;
            headSweepRight = true;
        } else if (headSweepRight) {
            headSweepRight = false;
            headSweepLeft = true;
        }
    }
}

void RerorodirBehavior::ExchangeLeg()
{
    if (gaitTick != gaitStepTicks)
        return;
    if (legacyLeftSwing) {
        legacyLeftSwing = false;
        legacyRightSwing = true;
        debugLegSwap = true;
    } else if (legacyRightSwing) {
        legacyRightSwing = false;
        legacyLeftSwing = true;
    }
}

void RerorodirBehavior::CalculateWalkAngle()
{
    GetJiontAngle("leftleg", leftFootHeight, leftFootDistance);
    GetJiontAngle("rightleg", rightFootHeight, rightFootDistance);
}

void RerorodirBehavior::GetJiontAngle(std::string leg, float height, float distance)
{
    float* thigh = nullptr;
    float* knee = nullptr;
    float* ankle = nullptr;
    if (leg == "rightleg") {
        thigh = &rleg3Target;
        knee = &rleg4Target;
        ankle = &rleg5Target;
    } else if (leg == "leftleg") {
        thigh = &lleg3Target;
        knee = &lleg4Target;
        ankle = &lleg5Target;
    } else
        return;

    // A foot point out of the leg's reach is moved onto the nearest reachable
    // one, so the targets are always finite.
    const TwoLinkLeg chain(thighLength, shankLength);
    double reachableX = distance;
    double reachableZ = height;
    chain.ClampToReach(reachableX, reachableZ);
    const float x = static_cast<float>(reachableX);
    const float z = static_cast<float>(reachableZ);
    const double shankSine = chain.ShankSine(x, x * x, z * z);
    const float toDegrees = static_cast<float>(180 / kPi);
    *thigh = static_cast<float>(std::asin(chain.ThighSine(x, shankSine))) * toDegrees;
    const float shank = static_cast<float>(std::asin(shankSine)) * toDegrees;
    *knee = -(*thigh + shank);
    *ankle = std::fabs(*knee) - *thigh;
}

Vector3 RerorodirBehavior::GetWalkToPosByDirectionLine(Vector3 ball, Vector3 target, float sideOffset,
                                                       float backDistance, int side)
{
    const bool toGreaterY = side == 1;
    // A line along the x axis (and a target on the ball itself).
    if (std::fabs(ball.y() - target.y()) < 0.0001) {
        const double x = target.x() > ball.x() ? ball.x() - backDistance : ball.x() + backDistance;
        const double y = toGreaterY ? ball.y() + sideOffset : ball.y() - sideOffset;
        return Vector3(x, y, 0);
    }
    // Direction from the ball toward the target, and the perpendicular with a
    // non-negative x; the two candidates lie on either side of the line.
    const double dx = target.x() - ball.x();
    const double dy = target.y() - ball.y();
    const double length = std::hypot(dx, dy);
    const double ux = dx / length;
    const double uy = dy / length;
    const double px = uy >= 0 ? uy : -uy;
    const double py = uy >= 0 ? -ux : ux;
    const double offset = std::fabs(sideOffset);
    const double baseX = ball.x() - backDistance * ux;
    const double baseY = ball.y() - backDistance * uy;
    const Vector3 plus(baseX + offset * px, baseY + offset * py, 0);
    const Vector3 minus(baseX - offset * px, baseY - offset * py, 0);
    // A line along the y axis leaves both at one y: the chosen side is then
    // the one to the left (side 1) or right of the way toward the target.
    if (plus.y() == minus.y()) {
        const bool leftIsMinus = uy > 0;
        return toGreaterY == leftIsMinus ? minus : plus;
    }
    if (toGreaterY)
        return plus.y() > minus.y() ? plus : minus;
    return plus.y() < minus.y() ? plus : minus;
}
