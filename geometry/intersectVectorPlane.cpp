/*
 * Intersects a parametric line with a plane in coefficient form by solving normal·(point +
 * t·direction) + e = 0 for t.
 */
#include "VectorGeometry.h"

#include <cmath>

namespace vova {
namespace Math {

std::optional<Eigen::Vector3d> intersectVectorPlane(const Eigen::Vector3d& point, const Eigen::Vector3d& direction,
                                                    const Eigen::Vector4d& plane)
{
    const Eigen::Vector3d normal = plane.head<3>();
    const double approach = normal.dot(direction);
    if (approach == 0.0)
        return std::nullopt;
    // Example: plane z = 1 as (0, 0, 1, -1), point at the origin, direction (0, 0, 2): t = 1/2,
    // giving (0, 0, 1).
    const double t = -(normal.dot(point) + plane.w()) / approach;
    if (!std::isfinite(t))
        return std::nullopt;
    return Eigen::Vector3d(point + t * direction);
}

} // namespace Math
} // namespace vova
