#include "VectorGeometry.h"

namespace vova {
namespace Math {

Eigen::Vector3d calcPerpend(const Eigen::Vector3d& v) { return Eigen::Vector3d(v.y(), -v.x(), 0.0); }

} // namespace Math
} // namespace vova
