#ifndef TARNWICK_LINE_H
#define TARNWICK_LINE_H

#include "Vector3.h"

class Circle;

// A line in the x-y plane, stored as a*x + b*y + c = 0 and walked along the
// direction (-b, a); a line made from two points runs from the first toward
// the second.
class Line
{
public:
    Line(double a, double b, double c) : mA(a), mB(b), mC(c) { }

    static Line makeLineFromTwoPoints(const Vector3& first, const Vector3& second);

    // Writes the points where the line meets the circle and returns how many
    // there are (0, 1 for a tangent, 2); when it misses, nothing is written.
    // The points come in the line's direction: `first` lies behind `second`,
    // so for a line made from two points `second` is the one on the side of
    // the second point. A tangent writes its one point to both.
    int getCircleIntersectionPoints(const Circle& circle, Vector3* first, Vector3* second) const;

    // The distance of the point from the line; 0 for a line made from two
    // equal points, which has no direction to measure from.
    double getDistanceWithPoint(const Vector3& point) const;

    // The coefficients in the form a*y + b*x + c = 0, in which the callers
    // read the line's height at x as (-b/a)*x + (-c/a); a is 0 for a line
    // parallel to the y axis.
    double getACoefficient() const { return mB; }
    double getBCoefficient() const { return mA; }
    double getCCoefficient() const { return mC; }

    // The stored coefficients, in the form a*x + b*y + c = 0.
    double getA() const { return mA; }
    double getB() const { return mB; }
    double getC() const { return mC; }

private:
    double mA;
    double mB;
    double mC;
};

#endif
