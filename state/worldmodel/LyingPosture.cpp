#include "LyingPosture.h"

#include <cmath>

namespace {

constexpr double kDegree = 3.14159265358979 / 180;

// Upward components of the unit gravity direction at the two tilts.
const double kLyingUpward = std::cos(LyingPosture::kLyingTilt * kDegree);
const double kUprightUpward = std::cos(LyingPosture::kUprightTilt * kDegree);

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
