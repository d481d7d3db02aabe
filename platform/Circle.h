#ifndef TARNWICK_CIRCLE_H
#define TARNWICK_CIRCLE_H

#include "Vector3.h"

// A circle in the x-y plane; z of the centre is ignored.
class Circle
{
public:
    Circle(const Vector3& centre, double radius) : mCentre(centre), mRadius(radius) { }

    const Vector3& getCenter() const { return mCentre; }
    double getRadius() const { return mRadius; }

private:
    Vector3 mCentre;
    double mRadius;
};

#endif
