#include "AngleMath.h"
#include "Circle.h"
#include "Line.h"
#include "Matrix.h"
#include "Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

TEST(Vector3Test, DistanceLengthAndCrossProduct)
{
    struct Case
    {
        Vector3 a, b;
        double distance;
    };
    const Case cases[] = {
        {Vector3(0, 0, 0), Vector3(3, 4, 0), 5.0},
        {Vector3(1, 1, 1), Vector3(1, 1, 3), 2.0}, // z counts
        {Vector3(-1, -2, -2), Vector3(0, 0, 0), 3.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.distance, c.a.getDistanceTo(c.b));
        EXPECT_DOUBLE_EQ(c.distance, (c.b - c.a).length());
        EXPECT_DOUBLE_EQ(c.distance, (c.b - c.a).mod());
    }

    const Vector3 z = Vector3(1, 0, 0).crossProduct(Vector3(0, 1, 0));
    EXPECT_EQ(0.0, z.x());
    EXPECT_EQ(0.0, z.y());
    EXPECT_EQ(1.0, z.z());
    const Vector3 c = Vector3(1, 2, 3).crossProduct(Vector3(4, 5, 6));
    EXPECT_EQ(-3.0, c.x());
    EXPECT_EQ(6.0, c.y());
    EXPECT_EQ(-3.0, c.z());
}

TEST(Vector3Test, NormalizeAndDirectionCosines)
{
    Vector3 v(0, 3, 4);
    EXPECT_DOUBLE_EQ(0.0, v.getCosAngX());
    EXPECT_DOUBLE_EQ(0.6, v.getCosAngY());
    EXPECT_DOUBLE_EQ(0.8, v.getCosAngZ());
    v.normalizeCalculation();
    EXPECT_DOUBLE_EQ(1.0, v.length());
    EXPECT_DOUBLE_EQ(0.8, v.z());

    Vector3 zero(0, 0, 0);
    zero.normalizeCalculation();
    EXPECT_EQ(0.0, zero.length());
    EXPECT_EQ(0.0, zero.getCosAngX());
}

TEST(Vector3Test, ArithmeticAndPrinting)
{
    Vector3 v(1, 2, 3);
    v += Vector3(1, 1, 1);
    v /= 2.0;
    EXPECT_EQ(1.0, v.x());
    EXPECT_EQ(1.5, v.y());
    EXPECT_EQ(2.0, v.z());
    const Vector3 w = v * 2.0 - Vector3(1, 1, 1) + Vector3(0, 0, 1) / 2.0;
    EXPECT_EQ(1.0, w.x());
    EXPECT_EQ(2.0, w.y());
    EXPECT_EQ(3.5, w.z());
    v.x(7);
    EXPECT_EQ(7.0, v.x());
    std::ostringstream out;
    out << Vector3(1, -2, 0.5);
    EXPECT_EQ("(1, -2, 0.5)", out.str());
}

TEST(LineTest, CircleIntersections)
{
    const Vector3 preset(0, 0, 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        Vector3 p1, p2;
        Circle circle;
        int count;
        Vector3 first, second;
    };
    const Case cases[] = {
        // horizontal line y = 0 through a unit circle at the origin
        {Vector3(-5, 0, 0), Vector3(5, 0, 0), Circle(Vector3(0, 0, 0), 1.0), 2, Vector3(-1, 0, 0), Vector3(1, 0, 0)},
        // tangent: y = 1
        {Vector3(-5, 1, 0), Vector3(5, 1, 0), Circle(Vector3(0, 0, 0), 1.0), 1, Vector3(0, 1, 0), Vector3(0, 1, 0)},
        // miss: y = 2, outputs untouched
        {Vector3(-5, 2, 0), Vector3(5, 2, 0), Circle(Vector3(0, 0, 0), 1.0), 0, preset, preset},
        // vertical line x = 3 through a circle of radius 5 at (0, 0), walked up
        {Vector3(3, -1, 0), Vector3(3, 1, 0), Circle(Vector3(0, 0, 0), 5.0), 2, Vector3(3, -4, 0), Vector3(3, 4, 0)},
        // the same line walked down: the points swap
        {Vector3(3, 1, 0), Vector3(3, -1, 0), Circle(Vector3(0, 0, 0), 5.0), 2, Vector3(3, 4, 0), Vector3(3, -4, 0)},
        // from a goal centre toward a ball level with the goal line: the
        // second point lies on the ball's side
        {Vector3(-15, 0, 0), Vector3(-15, 3, 0), Circle(Vector3(-15, 0, 0), 1.0), 2, Vector3(-15, -1, 0),
         Vector3(-15, 1, 0)},
        {Vector3(-15, 0, 0), Vector3(-17, -2, 0), Circle(Vector3(-15, 0, 0), std::sqrt(2.0)), 2, Vector3(-14, 1, 0),
         Vector3(-16, -1, 0)},
        // no line: two equal points, a point or a centre that is not finite
        {Vector3(1, 1, 0), Vector3(1, 1, 0), Circle(Vector3(0, 0, 0), 5.0), 0, preset, preset},
        {Vector3(nan, 0, 0), Vector3(5, 0, 0), Circle(Vector3(0, 0, 0), 1.0), 0, preset, preset},
        {Vector3(-inf, 0, 0), Vector3(5, 0, 0), Circle(Vector3(0, 0, 0), 1.0), 0, preset, preset},
        {Vector3(-5, 0, 0), Vector3(5, 0, 0), Circle(Vector3(nan, 0, 0), 1.0), 0, preset, preset},
    };
    for (const Case& c : cases) {
        Vector3 first = preset;
        Vector3 second = preset;
        const Line line = Line::makeLineFromTwoPoints(c.p1, c.p2);
        EXPECT_EQ(c.count, line.getCircleIntersectionPoints(c.circle, &first, &second));
        // The points come in the direction from the line's first point to its second.
        EXPECT_NEAR(0.0, first.getDistanceTo(c.first), 1e-9) << first;
        EXPECT_NEAR(0.0, second.getDistanceTo(c.second), 1e-9) << second;
    }
}

TEST(LineTest, DistanceToAPoint)
{
    struct Case
    {
        Vector3 p1, p2, point;
        double distance;
    };
    const Case cases[] = {
        {Vector3(-5, 0, 0), Vector3(5, 0, 0), Vector3(2, -3, 0), 3.0},          // below y = 0
        {Vector3(0, 0, 0), Vector3(1, 1, 0), Vector3(0, 2, 0), std::sqrt(2.0)}, // off y = x
        {Vector3(-15, 0, 0), Vector3(-15, 3, 0), Vector3(-14.2, 5, 0), 0.8},    // off x = -15
        {Vector3(1, 1, 0), Vector3(1, 1, 0), Vector3(4, 5, 0), 0.0},            // no line: no distance
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.distance, Line::makeLineFromTwoPoints(c.p1, c.p2).getDistanceWithPoint(c.point), 1e-12)
            << c.point;
}

TEST(LineTest, CoefficientsWithYFirst)
{
    // Through (0, 1) and (2, 2): y = x/2 + 1; read as a*y + b*x + c = 0 the
    // height at x is (-b/a)*x + (-c/a).
    const Line line = Line::makeLineFromTwoPoints(Vector3(0, 1, 0), Vector3(2, 2, 0));
    const double a = line.getACoefficient();
    const double b = line.getBCoefficient();
    const double c = line.getCCoefficient();
    for (double x : {-3.0, 0.0, 4.0})
        EXPECT_NEAR(x / 2 + 1, (-b / a) * x + (-c / a), 1e-12) << x;

    // A line parallel to the y axis has no height: a is 0.
    EXPECT_EQ(0.0, Line::makeLineFromTwoPoints(Vector3(-15, 0, 0), Vector3(-15, 3, 0)).getACoefficient());
}

TEST(AngleMathTest, Helpers)
{
    EXPECT_DOUBLE_EQ(90.0, atan2Deg(1, 0));
    EXPECT_DOUBLE_EQ(-135.0, atan2Deg(-1, -1));
    EXPECT_DOUBLE_EQ(30.0, asinDeg(0.5));
    EXPECT_DOUBLE_EQ(90.0, asinDeg(1.0000001)); // rounding past 1 stays defined
    EXPECT_DOUBLE_EQ(M_PI, Deg2Rad(180.0));
    EXPECT_DOUBLE_EQ(180.0, Rad2Deg(M_PI));
    EXPECT_EQ(-1.0, sign(-0.5));
    EXPECT_EQ(1.0, sign(2.0));
    EXPECT_EQ(1.0, sign(0.0));
    EXPECT_EQ(6.25, sqr(-2.5));
}

TEST(MatrixTest, TranslationAndRotation)
{
    float translate[4][4] = {{1, 0, 0, 2}, {0, 1, 0, -1}, {0, 0, 1, 0.5f}, {0, 0, 0, 1}};
    float in[4] = {1, 1, 1, 1};
    float out[4] = {};
    Matrix(translate, in, out);
    EXPECT_FLOAT_EQ(3.0f, out[0]);
    EXPECT_FLOAT_EQ(0.0f, out[1]);
    EXPECT_FLOAT_EQ(1.5f, out[2]);
    EXPECT_FLOAT_EQ(1.0f, out[3]);

    float quarterTurn[4][4] = {{0, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    float x[4] = {1, 0, 0, 1};
    Matrix(quarterTurn, x, out);
    EXPECT_FLOAT_EQ(0.0f, out[0]);
    EXPECT_FLOAT_EQ(1.0f, out[1]);
}
