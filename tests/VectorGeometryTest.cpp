/*
 * Exercises the vova::Math helpers on Eigen vectors: a 2D perpendicular, point-to-line distance,
 * line-plane and 2D line intersections, a same-side test and polar-to-Cartesian conversion. Each
 * helper that can have no answer returns an empty optional. Its degenerate inputs, such as zero or
 * NaN directions and parallel lines, are checked to produce that empty result. Each case table
 * runs under SCOPED_TRACE so that a failure names its case.
 */
#include "VectorGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using Eigen::Vector3d;
using Eigen::Vector4d;
using namespace vova::Math;

namespace {

const double Pi = 3.14159265358979323846;
// An absolute bound of 1e-12, fit for the unit-sized values used in every case.
const double Tolerance = 1e-12;
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Compares the three coordinates one by one, so a failure shows which axis differs.
void ExpectNear(const Vector3d& expected, const Vector3d& actual)
{
    EXPECT_NEAR(expected.x(), actual.x(), Tolerance);
    EXPECT_NEAR(expected.y(), actual.y(), Tolerance);
    EXPECT_NEAR(expected.z(), actual.z(), Tolerance);
}

} // namespace

// (x, y, z) becomes (y, -x, 0): for example (1, 2, 3) gives (2, -1, 0).
TEST(VectorGeometryTest, PerpendicularTurnsClockwiseAndDropsZ)
{
    ExpectNear(Vector3d(2, -1, 0), calcPerpend(Vector3d(1, 2, 3)));
    ExpectNear(Vector3d(0, -1, 0), calcPerpend(Vector3d(1, 0, 0)));
    ExpectNear(Vector3d(1, 0, 0), calcPerpend(Vector3d(0, 1, 0)));
}

// The distance is perpendicular and fully 3D: the point (4, 3, 4) lies sqrt(3² + 4²) = 5 from the
// x axis. The length of the direction plays no part.
TEST(VectorGeometryTest, DistanceOfPointFromLine)
{
    struct Case
    {
        std::string name;
        Vector3d linePoint, direction, point;
        double distance;
    };
    const std::vector<Case> cases = {
        {"direction without x component", {0, 0, 0}, {0, 1, 0}, {3, 5, 0}, 3.0},
        {"diagonal", {0, 0, 0}, {1, 1, 0}, {0, 2, 0}, std::sqrt(2.0)},
        {"direction length does not matter", {0, 0, 0}, {7, 7, 0}, {0, 2, 0}, std::sqrt(2.0)},
        {"along the x axis, shifted line", {0, 1, 0}, {-2, 0, 0}, {5, 4, 0}, 3.0},
        {"point on the line", {1, 1, 0}, {1, 2, 0}, {2, 3, 0}, 0.0},
        {"height difference counts", {0, 0, 0}, {1, 0, 0}, {4, 3, 4}, 5.0},
        {"huge direction", {0, 0, 0}, {1e200, 1e200, 0}, {0, 2, 0}, std::sqrt(2.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> distance = distanceLinePoint(c.linePoint, c.direction, c.point);
        ASSERT_TRUE(distance.has_value());
        EXPECT_NEAR(c.distance, *distance, Tolerance);
    }
}

// A zero direction, or one with a NaN component, gives no line. Even denorm_min along x still
// measures (2, 3, 0) as 3 from the x axis.
TEST(VectorGeometryTest, DistanceFromLineWithoutDirectionFails)
{
    EXPECT_FALSE(distanceLinePoint({1, 1, 0}, {0, 0, 0}, {3, 4, 0}).has_value());
    EXPECT_FALSE(distanceLinePoint({1, 1, 0}, {NaN, 1, 0}, {3, 4, 0}).has_value());
    // The smallest direction still has a length once normalised.
    const double tiny = std::numeric_limits<double>::denorm_min();
    const std::optional<double> distance = distanceLinePoint({0, 0, 0}, {tiny, 0, 0}, {2, 3, 0});
    ASSERT_TRUE(distance.has_value());
    EXPECT_NEAR(3.0, *distance, Tolerance);
}

// The plane (a, b, c, d) is ax + by + cz + d = 0, and the line parameter may be negative. For
// example, (1, 2, 3) + t(1, 1, -1) reaches z = 0 at t = 3, which gives (4, 5, 0).
TEST(VectorGeometryTest, LineMeetsPlane)
{
    struct Case
    {
        std::string name;
        Vector3d point, direction;
        Vector4d plane;
        Vector3d meeting;
    };
    const std::vector<Case> cases = {
        {"straight down onto the ground", {0, 0, 1}, {0, 0, -1}, {0, 0, 1, 0}, {0, 0, 0}},
        {"slanted onto the ground", {1, 2, 3}, {1, 1, -1}, {0, 0, 1, 0}, {4, 5, 0}},
        {"behind the start point", {0, 0, 0}, {1, 0, 0}, {1, 0, 0, 2}, {-2, 0, 0}},
        {"plane with an unnormalised normal", {0, 0, 0}, {1, 1, 1}, {2, 2, 2, -6}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Vector3d> meeting = intersectVectorPlane(c.point, c.direction, c.plane);
        ASSERT_TRUE(meeting.has_value());
        ExpectNear(c.meeting, *meeting);
    }
}

// Whenever the direction has no component along the normal there is no single meeting point, even
// when the line lies inside the plane.
TEST(VectorGeometryTest, LineParallelToPlaneFails)
{
    // Beside the ground, in the ground, and with no direction at all.
    EXPECT_FALSE(intersectVectorPlane({0, 0, 1}, {1, 0, 0}, {0, 0, 1, 0}).has_value());
    EXPECT_FALSE(intersectVectorPlane({0, 0, 0}, {1, 1, 0}, {0, 0, 1, 0}).has_value());
    EXPECT_FALSE(intersectVectorPlane({0, 0, 1}, {0, 0, 0}, {0, 0, 1, 0}).has_value());
}

// Crossing is found in x and y only, and z is taken from the second line. In the last case, (2, 0,
// 1) + s(-1, 1, 2) reaches (1, 1) at s = 1, so z = 1 + 2 = 3.
TEST(VectorGeometryTest, LinesCrossInPlane)
{
    struct Case
    {
        std::string name;
        Vector3d point1, direction1, point2, direction2;
        Vector3d crossing;
    };
    const std::vector<Case> cases = {
        {"diagonals", {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {-1, 1, 0}, {1, 1, 0}},
        {"first along the x axis", {0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {0, 1, 0}, {3, 0, 0}},
        {"first along the y axis", {2, 5, 0}, {0, -3, 0}, {0, 0, 0}, {1, 1, 0}, {2, 2, 0}},
        {"z follows the second line", {0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {-1, 1, 2}, {1, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Vector3d> crossing = intersectLines2D(c.point1, c.direction1, c.point2, c.direction2);
        ASSERT_TRUE(crossing.has_value());
        ExpectNear(c.crossing, *crossing);
    }
}

// Parallelism is judged in x and y, so (1, 0, 0) and (-1, 0, 5) count as parallel. A zero
// direction also gives no crossing.
TEST(VectorGeometryTest, ParallelLinesDoNotCross)
{
    EXPECT_FALSE(intersectLines2D({0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 2, 0}).has_value());
    EXPECT_FALSE(intersectLines2D({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {-1, 0, 5}).has_value());
    EXPECT_FALSE(intersectLines2D({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {0, 0, 0}).has_value());
}

TEST(VectorGeometryTest, SameSideUsesSlopeFromFirstPoints)
{
    struct Case
    {
        std::string name;
        Vector3d a, b, c;
        bool sameSide;
    };
    // The line through a has the slope a.x - b.x, so it need not pass through b.
    const std::vector<Case> cases = {
        {"stated example", {0, 0, 0}, {1, 0, 0}, {0, 5, 0}, true},
        {"c across the line", {0, 0, 0}, {1, 0, 0}, {0, -5, 0}, false},
        {"c on the line", {0, 0, 0}, {1, 0, 0}, {2, -2, 0}, true},
        {"b on the line through a", {0, 0, 0}, {1, -1, 0}, {0, -5, 0}, true},
        {"horizontal line through a", {2, 1, 0}, {2, 3, 0}, {-5, 0, 0}, false},
    };
    // Tracing "c across the line": a = (0, 0) and b = (1, 0) give slope -1, so the line is y = -x.
    // Then b lies at +1 and c at -5, which are opposite signs. A point lying on the line counts as
    // the same side as any other point.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.sameSide, atSameSideOf(c.a, c.b, c.c));
    }
}

// Angles are in radians, in the order (r, θ, φ), giving x = -r sin θ cos φ, y = r cos θ cos φ and
// z = r sin φ. For example, r = 2, θ = -π/2 and φ = π/6 give (√3, 0, 1).
TEST(VectorGeometryTest, PolarToCartesian)
{
    struct Case
    {
        std::string name;
        Vector3d polar, cartesian;
    };
    const std::vector<Case> cases = {
        {"straight ahead", {2, 0, 0}, {0, 2, 0}},
        {"quarter turn", {1, Pi / 2, 0}, {-1, 0, 0}},
        {"half turn", {1, Pi, 0}, {0, -1, 0}},
        {"straight up", {3, 0.7, Pi / 2}, {0, 0, 3}},
        {"elevated", {2, -Pi / 2, Pi / 6}, {std::sqrt(3.0), 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(c.cartesian, polarToCartesian(c.polar));
    }
}
