/*
 * Converts radius, heading and elevation to x, y, z: the elevation splits the radius into
 * horizontal and vertical parts, and the heading splits the horizontal part.
 */
#include "VectorGeometry.h"

#include <cmath>

namespace vova {
namespace Math {

Eigen::Vector3d polarToCartesian(const Eigen::Vector3d& polar)
{
    const double radius = polar.x();
    const double theta = polar.y();
    const double phi = polar.z();
    const double planar = radius * std::cos(phi);
    return Eigen::Vector3d(planar * std::sin(-theta), planar * std::cos(theta), radius * std::sin(phi));
}

} // namespace Math
} // namespace vova
