#ifndef TARNWICK_LINE_H
#define TARNWICK_LINE_H

#include "Vector3.h"

class Circle;

// A line in the x-y plane, a*x + b*y + c = 0.
class Line
{
public:
    Line(double a, double b, double c) : mA(a), mB(b), mC(c) { }

    static Line makeLineFromTwoPoints(const Vector3& first, const Vector3& second);

    // Writes the points where the line meets the circle and returns how many
    // there are (0, 1 for a tangent, 2); when it misses, nothing is written.
    int getCircleIntersectionPoints(const Circle& circle, Vector3* first, Vector3* second) const;

    double getA() const { return mA; }
    double getB() const { return mB; }
    double getC() const { return mC; }

private:
    double mA;
    double mB;
    double mC;
};

#endif
