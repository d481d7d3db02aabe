#include "VectorGeometry.h"

#include <cmath>

namespace vova {
namespace Math {

namespace {
// z component of the cross product of the x-y parts.
double cross2D(const Eigen::Vector3d& a, const Eigen::Vector3d& b) { return a.x() * b.y() - a.y() * b.x(); }
} // namespace

std::optional<Eigen::Vector3d> intersectLines2D(const Eigen::Vector3d& point1, const Eigen::Vector3d& direction1,
                                                const Eigen::Vector3d& point2, const Eigen::Vector3d& direction2)
{
    // Solved with cross products rather than per-axis quotients, so that a
    // first line along an axis still meets the second one.
    const double turn = cross2D(direction2, direction1);
    if (turn == 0.0)
        return std::nullopt;
    const double s = cross2D(direction1, point2 - point1) / turn;
    if (!std::isfinite(s))
        return std::nullopt;
    return Eigen::Vector3d(point2 + s * direction2);
}

} // namespace Math
} // namespace vova
