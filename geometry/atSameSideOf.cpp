/*
 * Tells whether two points lie on one side of a line through a by multiplying their signed
 * vertical offsets from that line.
 */
#include "VectorGeometry.h"

namespace vova {
namespace Math {

bool atSameSideOf(const Eigen::Vector3d& a, const Eigen::Vector3d& b, const Eigen::Vector3d& c)
{
    const double slope = calcPerpend(b - a).y();
    const double intercept = a.y() - slope * a.x();
    const auto sideOf = [&](const Eigen::Vector3d& p) { return slope * p.x() + intercept - p.y(); };
    return sideOf(b) * sideOf(c) >= 0.0;
}

} // namespace Math
} // namespace vova
