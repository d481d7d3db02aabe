/*
 * Planar two-link leg geometry: ClampToReach moves a foot point into the ring the links can reach.
 * ShankSine and ThighSine then give the sines of the link angles for that point, each clamped to
 * [-1, 1] so that asin stays defined.
 */
#include "TwoLinkLeg.h"

#include <algorithm>
#include <cmath>

namespace {
double ClampSine(double value) { return std::max(-1.0, std::min(1.0, value)); }
} // namespace

TwoLinkLeg::TwoLinkLeg(double thighLength, double shankLength) : thighLength(thighLength), shankLength(shankLength) { }

void TwoLinkLeg::ClampToReach(double& x, double& z) const
{
    if (!std::isfinite(x))
        x = 0;
    if (!std::isfinite(z))
        z = 0;
    const double nearest = std::fabs(thighLength - shankLength);
    const double farthest = thighLength + shankLength;
    const double distance = std::hypot(x, z);
    if (distance == 0) {
        x = 0;
        z = nearest;
        return;
    }
    // With links of 0.14 and 0.11 the reach is 0.03 to 0.25 m, so (0, 0.3) is scaled to (0, 0.25).
    const double reach = std::max(nearest, std::min(farthest, distance));
    if (reach != distance) {
        x *= reach / distance;
        z *= reach / distance;
    }
}

double TwoLinkLeg::ShankSine(double x, double xSquared, double zSquared) const
{
    const double shankSquared = shankLength * shankLength;
    const double a = xSquared + zSquared + shankSquared - thighLength * thighLength;
    const double A = 4 * shankSquared * (xSquared + zSquared);
    const double B = 4 * shankLength * x * a;
    const double C = a * a - 4 * shankSquared * zSquared;
    // A is 0 only for a zero-length shank or a foot at the hip.
    if (A <= 0)
        return 0;
    // At the edges of the reach rounding can push the discriminant below 0.
    const double discriminant = std::max(0.0, B * B - 4 * A * C);
    return ClampSine((std::sqrt(discriminant) - B) / (2 * A));
}

double TwoLinkLeg::ThighSine(double x, double shankSine) const
{
    return ClampSine((x + shankLength * shankSine) / thighLength);
}
