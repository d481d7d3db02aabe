#ifndef TARNWICK_ANGLEMATH_H
#define TARNWICK_ANGLEMATH_H

// Degree helpers shared by the whole agent.
double Deg2Rad(double degrees);
double Rad2Deg(double radians);
double atan2Deg(double y, double x);
// Arcsine in degrees; the argument is clamped to [-1, 1] so rounding never gives NaN.
double asinDeg(double sine);
// +1 for values >= 0, -1 below.
double sign(double value);
double sqr(double value);
// One turn added or taken off an angle beyond +-180 degrees (a difference of
// two angles in [-180, 180] is then back in that range).
float OneTurnWrapped(float angle);
// Any angle in degrees brought into (-180, 180]; 0 for one that is not finite.
double WrapDegrees(double degrees);

#endif
