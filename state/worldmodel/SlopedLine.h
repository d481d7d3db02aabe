#ifndef TARNWICK_SLOPEDLINE_H
#define TARNWICK_SLOPEDLINE_H

#include "Vector3.h"

#include <cmath>
#include <limits>

// The line y = slope * x + offset through two points of the field, its slope
// and offset kept in single precision as the walking and positioning queries
// expect. Points of equal x give a vertical line: it has no slope, and no
// point counts as near it.
struct SlopedLine
{
    SlopedLine(const Vector3& a, const Vector3& b)
        : vertical(a.x() == b.x()),
          slope(vertical ? 0.0f : static_cast<float>((a.y() - b.y()) / (a.x() - b.x()))),
          offset(static_cast<float>(a.y() - a.x() * slope))
    { }

    double YAt(double x) const { return offset + slope * x; }

    // Distance of q from the line; infinity for a vertical line.
    double UnroundedDistanceTo(const Vector3& q) const
    {
        if (vertical)
            return std::numeric_limits<double>::infinity();
        return std::fabs(q.y() - q.x() * slope - offset) / std::sqrt(slope * slope + 1.0f);
    }
    float DistanceTo(const Vector3& q) const { return static_cast<float>(UnroundedDistanceTo(q)); }

    bool vertical;
    float slope;
    float offset;
};

#endif
