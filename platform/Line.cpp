#include "Line.h"

#include "Circle.h"

#include <algorithm>
#include <cmath>

Line Line::makeLineFromTwoPoints(const Vector3& first, const Vector3& second)
{
    const double a = second.y() - first.y();
    const double b = first.x() - second.x();
    const double c = -(a * first.x() + b * first.y());
    return Line(a, b, c);
}

int Line::getCircleIntersectionPoints(const Circle& circle, Vector3* first, Vector3* second) const
{
    const double normSq = mA * mA + mB * mB;
    // Two equal points give no line; a point that is not finite gives no
    // line either, and must not leave NaN in the caller's outputs.
    if (!(normSq > 0.0) || !std::isfinite(normSq))
        return 0;
    const Vector3& centre = circle.getCenter();
    // Foot of the perpendicular from the centre, then along the line both ways.
    const double offset = (mA * centre.x() + mB * centre.y() + mC) / normSq;
    const double footX = centre.x() - mA * offset;
    const double footY = centre.y() - mB * offset;
    const double distSq = offset * offset * normSq;
    const double radiusSq = circle.getRadius() * circle.getRadius();
    // A relative tolerance keeps a tangent a tangent despite rounding.
    const double tolerance = 1e-12 * (radiusSq + 1.0);
    if (!(distSq <= radiusSq + tolerance))
        return 0;
    const double half = std::sqrt(std::max(0.0, radiusSq - distSq) / normSq);
    const double dirX = -mB;
    const double dirY = mA;
    *first = Vector3(footX - dirX * half, footY - dirY * half, 0.0);
    *second = Vector3(footX + dirX * half, footY + dirY * half, 0.0);
    return half > 0.0 ? 2 : 1;
}

double Line::getDistanceWithPoint(const Vector3& point) const
{
    const double norm = std::sqrt(mA * mA + mB * mB);
    if (!(norm > 0.0))
        return 0.0;
    return std::fabs(mA * point.x() + mB * point.y() + mC) / norm;
}
