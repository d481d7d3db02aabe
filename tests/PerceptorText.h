#ifndef TARNWICK_PERCEPTORTEXT_H
#define TARNWICK_PERCEPTORTEXT_H

#include <cmath>
#include <cstdio>
#include <string>

// Perceptor predicates written the way the server writes them, for tests that
// need a reading no recording holds.

inline std::string Format(const char* format, double a, double b = 0, double c = 0)
{
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

inline std::string TimeText(double now) { return Format("(time (now %.2f))", now); }
inline std::string GyrText(double x, double y, double z) { return Format("(GYR (n torso) (rt %g %g %g))", x, y, z); }
inline std::string AccText(double x, double y, double z) { return Format("(ACC (n torso) (a %g %g %g))", x, y, z); }

// One foot's reading with the centre of pressure at y along the foot and a
// vertical force.
inline std::string FrpText(const char* foot, double centreY, double force)
{
    return std::string("(FRP (n ") + foot + ")" + Format(" (c 0 %g -0.01) (f 0 0 %g))", centreY, force);
}

inline std::string SideText(const char* side) { return std::string("(GS (team ") + side + ") (t 0) (pm PlayOn))"; }
inline std::string HeadYawText(double degrees) { return Format("(HJ (n hj1) (ax %g))", degrees); }

// A point of the field as the camera sees it from (x, y, height), turned by
// heading degrees from the field's x axis: distance, horizontal and vertical
// angle in degrees.
struct Viewpoint
{
    double x;
    double y;
    double height;
    double heading;

    std::string Polar(double px, double py, double pz) const
    {
        const double pi = std::acos(-1.0);
        const double dx = px - x;
        const double dy = py - y;
        const double dz = pz - height;
        const double distance = std::sqrt(dx * dx + dy * dy + dz * dz);
        double theta = std::atan2(dy, dx) * 180 / pi - heading;
        theta = std::remainder(theta, 360.0);
        const double phi = distance > 0 ? std::asin(dz / distance) * 180 / pi : 0;
        return Format("(pol %.5f %.5f %.5f)", distance, theta, phi);
    }

    std::string Object(const char* name, double px, double py, double pz) const
    {
        return std::string("(") + name + " " + Polar(px, py, pz) + ")";
    }

    std::string Line(double ax, double ay, double bx, double by) const
    {
        return "(L " + Polar(ax, ay, 0) + " " + Polar(bx, by, 0) + ")";
    }
};

#endif
