#include "LyingPosture.h"

#include "AngleMath.h"

#include <cmath>

namespace {

// Upward components of the unit gravity direction at the two tilts.
const double kLyingUpward = std::cos(Deg2Rad(LyingPosture::kLyingTilt));
const double kUprightUpward = std::cos(Deg2Rad(LyingPosture::kUprightTilt));

} // namespace

void LyingPosture::Update(const Vector3& gravityInTorso)
{
    const double length = gravityInTorso.length();
    if (std::isnormal(length) && readingCycles < kSettlingCycles)
        ++readingCycles;
    const bool trusted = std::isnormal(length) && readingCycles >= kSettlingCycles;
    gravity = trusted ? gravityInTorso / length : Vector3(0, 0, 1);
    if (gravity.z() >= kLyingUpward)
        tiltedCycles = 0;
    else if (tiltedCycles < kLyingCycles)
        ++tiltedCycles;
}

bool LyingPosture::IsLying() const { return tiltedCycles >= kLyingCycles; }

bool LyingPosture::IsUpright() const { return gravity.z() >= kUprightUpward; }

LyingPosture::Side LyingPosture::LyingSide() const
{
    if (gravity.z() >= kLyingUpward)
        return kNotLying;
    if (std::fabs(gravity.x()) > std::fabs(gravity.y()))
        return kSideStandUp;
    // Face down the forward axis points to the ground, and the ground's push
    // reads against it.
    return gravity.y() < 0 ? kFront : kBack;
}
