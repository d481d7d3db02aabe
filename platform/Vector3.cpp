/*
 * Gives a zero vector a defined result: normalising leaves it zero, and its direction cosines are
 * 0. A NaN length fails the len > 0.0 test, so normalising leaves such a vector unchanged.
 */
#include "Vector3.h"

#include <cmath>
#include <ostream>

void Vector3::normalizeCalculation()
{
    const double len = length();
    if (len > 0.0)
        *this /= len;
}

Vector3 Vector3::crossProduct(const Vector3& right) const
{
    // Right-handed: (1,0,0) crossed with (0,1,0) gives (0,0,1).
    return Vector3(mY * right.mZ - mZ * right.mY, mZ * right.mX - mX * right.mZ, mX * right.mY - mY * right.mX);
}

namespace {
double cosineOf(double component, double len) { return len > 0.0 ? component / len : 0.0; }
} // namespace

double Vector3::getCosAngX() const { return cosineOf(mX, length()); }
double Vector3::getCosAngY() const { return cosineOf(mY, length()); }
double Vector3::getCosAngZ() const { return cosineOf(mZ, length()); }

std::ostream& operator<<(std::ostream& out, const Vector3& v)
{
    // Prints the vector in the form "(1, 2, 3)".
    return out << "(" << v.x() << ", " << v.y() << ", " << v.z() << ")";
}
