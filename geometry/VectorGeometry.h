#ifndef TARNWICK_VECTORGEOMETRY_H
#define TARNWICK_VECTORGEOMETRY_H

#include <Eigen/Core>

#include <optional>

// Plane and space geometry on Eigen vectors. Angles are in radians. Where a
// result does not exist (a zero direction, parallel lines, a line parallel to
// a plane) the functions answer an empty optional instead of dividing by zero.
namespace vova {
namespace Math {

// v turned a quarter turn clockwise in the x-y plane: v x (0, 0, 1).
Eigen::Vector3d calcPerpend(const Eigen::Vector3d& v);

// Distance of point from the line through linePoint along direction. The foot
// of the perpendicular is found in the x-y plane; a direction without an x
// component measures the x offset alone. Empty for a zero direction.
std::optional<double> distanceLinePoint(const Eigen::Vector3d& linePoint, const Eigen::Vector3d& direction,
                                        const Eigen::Vector3d& point);

// Where the line point + t * direction meets the plane
// a*x + b*y + c*z + e = 0 given as (a, b, c, e). Empty when the line runs
// parallel to the plane (or lies in it).
std::optional<Eigen::Vector3d> intersectVectorPlane(const Eigen::Vector3d& point, const Eigen::Vector3d& direction,
                                                    const Eigen::Vector4d& plane);

// Where the lines point1 + t * direction1 and point2 + s * direction2 cross in
// the x-y plane, as the point of the second line (its z follows that line).
// Empty for parallel lines or a zero direction.
std::optional<Eigen::Vector3d> intersectLines2D(const Eigen::Vector3d& point1, const Eigen::Vector3d& direction1,
                                                const Eigen::Vector3d& point2, const Eigen::Vector3d& direction2);

// True when b and c lie on the same side of, or on, the line through a whose
// slope is a.x - b.x (the y component of calcPerpend(b - a)).
bool atSameSideOf(const Eigen::Vector3d& a, const Eigen::Vector3d& b, const Eigen::Vector3d& c);

// (r, theta, phi) to Cartesian: theta turns from +y toward -x, phi is the
// elevation above the x-y plane.
Eigen::Vector3d polarToCartesian(const Eigen::Vector3d& polar);

} // namespace Math
} // namespace vova

#endif
