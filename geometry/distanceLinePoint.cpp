#include "VectorGeometry.h"

#include <cmath>

namespace vova {
namespace Math {

std::optional<double> distanceLinePoint(const Eigen::Vector3d& linePoint, const Eigen::Vector3d& direction,
                                        const Eigen::Vector3d& point)
{
    // stableNorm: neither a tiny nor a huge direction loses its length.
    const double length = direction.stableNorm();
    if (length == 0.0)
        return std::nullopt;
    const Eigen::Vector3d unit = direction / length;
    const Eigen::Vector3d perpendicular = calcPerpend(unit);
    if (perpendicular.y() == 0.0)
        return std::abs(point.x() - linePoint.x());

    // The foot lies where the offset from the point is parallel to the
    // perpendicular in the x-y plane: project the offset onto the direction there.
    const Eigen::Vector3d offset = point - linePoint;
    const double t = (unit.x() * offset.x() + unit.y() * offset.y()) / (unit.x() * unit.x() + unit.y() * unit.y());
    const double distance = (linePoint + t * unit - point).norm();
    if (!std::isfinite(distance))
        return std::nullopt;
    return distance;
}

} // namespace Math
} // namespace vova
