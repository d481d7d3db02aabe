/*
 * Degree and radian helpers built on the standard library's M_PI, plus two ways to bring angles
 * near zero. OneTurnWrapped shifts by at most one turn, while WrapDegrees reduces any finite
 * angle.
 */
#include "AngleMath.h"

#include <algorithm>
#include <cmath>

double Deg2Rad(double degrees) { return degrees * M_PI / 180.0; }
double Rad2Deg(double radians) { return radians * 180.0 / M_PI; }
double atan2Deg(double y, double x) { return Rad2Deg(std::atan2(y, x)); }
double asinDeg(double sine) { return Rad2Deg(std::asin(std::clamp(sine, -1.0, 1.0))); }
double sign(double value) { return value < 0.0 ? -1.0 : 1.0; }
double sqr(double value) { return value * value; }

// 350 gives -10, but 600 gives only 240.
float OneTurnWrapped(float angle)
{
    if (angle > 180)
        return angle - 360;
    if (angle < -180)
        return angle + 360;
    return angle;
}

double WrapDegrees(double degrees)
{
    if (!std::isfinite(degrees))
        return 0;
    // fmod keeps the sign of its input, so -190 becomes 170 and -540 (fmod -180) becomes 180.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped > 180)
        wrapped -= 360;
    else if (wrapped <= -180)
        wrapped += 360;
    return wrapped;
}
