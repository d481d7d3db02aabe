#ifndef TARNWICK_VECTOR3_H
#define TARNWICK_VECTOR3_H

#include <cmath>
#include <iosfwd>

// A point or direction in metres: the common position type of the agent.
class Vector3
{
public:
    Vector3() = default;
    Vector3(double x, double y, double z) : mX(x), mY(y), mZ(z) { }

    double x() const { return mX; }
    double y() const { return mY; }
    double z() const { return mZ; }
    void x(double value) { mX = value; }
    void y(double value) { mY = value; }
    void z(double value) { mZ = value; }

    // Distance between two points, counting z.
    double getDistanceTo(const Vector3& other) const { return (*this - other).length(); }
    double mod() const { return length(); }
    double length() const { return std::sqrt(mX * mX + mY * mY + mZ * mZ); }
    // Scales to unit length in place; a zero vector stays zero.
    void normalizeCalculation();
    Vector3 crossProduct(const Vector3& right) const;
    // Direction cosines; 0 for a zero vector.
    double getCosAngX() const;
    double getCosAngY() const;
    double getCosAngZ() const;

    Vector3 operator+(const Vector3& other) const { return Vector3(mX + other.mX, mY + other.mY, mZ + other.mZ); }
    Vector3 operator-(const Vector3& other) const { return Vector3(mX - other.mX, mY - other.mY, mZ - other.mZ); }
    Vector3 operator*(const double& factor) const { return Vector3(mX * factor, mY * factor, mZ * factor); }
    Vector3 operator/(const double& divisor) const { return Vector3(mX / divisor, mY / divisor, mZ / divisor); }
    Vector3& operator+=(const Vector3& other)
    {
        mX += other.mX;
        mY += other.mY;
        mZ += other.mZ;
        return *this;
    }
    Vector3& operator/=(const double& divisor)
    {
        mX /= divisor;
        mY /= divisor;
        mZ /= divisor;
        return *this;
    }

private:
    double mX = 0.0;
    double mY = 0.0;
    double mZ = 0.0;
};

std::ostream& operator<<(std::ostream& out, const Vector3& v);

#endif
