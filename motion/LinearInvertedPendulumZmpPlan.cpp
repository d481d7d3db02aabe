// The cubic ZMP plan of a step and the pendulum that follows it.
//
// Along each horizontal axis the centre of mass obeys x'' = w^2 (x - p(t))
// with w = 1 / timeConstant and p(t) the cubic ZMP of the step. The plan picks
// the cubic that starts and ends at chosen ZMP points while the pendulum runs
// from the current centre-of-mass state to a chosen end state.
#include <cmath>

#include <Eigen/LU>

#include "LinearInvertedPendulum.h"

namespace {

// Below this the two-by-two system of the plan counts as singular.
constexpr double kSingularDeterminant = 1e-10;
// Time step of the ZMP scan of the offset search.
constexpr double kScanStep = 0.002;

// The terms both plans of a step start from: w, the step time T, cosh and
// sinh of wT, w squared and the mean ZMP slope g from p0 to p1.
struct StepTermSet
{
    double w = 0;
    double T = 0;
    double C = 0;
    double S = 0;
    double w2 = 0;
    double g = 0;
};

StepTermSet StepTerms(double timeConstant, double stepTime, double p0, double p1)
{
    StepTermSet terms;
    terms.w = 1 / timeConstant;
    terms.T = stepTime;
    terms.C = LinearInvertedPendulum::cosh_fast(terms.w * terms.T);
    terms.S = LinearInvertedPendulum::sinh_fast(terms.w * terms.T);
    terms.w2 = terms.w * terms.w;
    terms.g = (p1 - p0) / terms.T;
    return terms;
}

// The linear coefficient that makes the cubic end at p1 after T.
double LinearCoefficient(double p0, double p1, double a2, double a3, double T)
{
    return ((p1 - p0) - a2 * T * T - a3 * T * T * T) / T;
}

} // namespace

double LinearInvertedPendulum::sinh_fast(double x)
{
    const double x2 = x * x;
    return x * (1 + x2 / 6 * (1 + x2 / 20 * (1 + x2 / 42)));
}

double LinearInvertedPendulum::cosh_fast(double x)
{
    const double x2 = x * x;
    return 1 + x2 / 2 * (1 + x2 / 12 * (1 + x2 / 30));
}

double LinearInvertedPendulum::GetZMP(const cubicCoeff& c, const double& t)
{
    return c.a0 + t * (c.a1 + t * (c.a2 + t * c.a3));
}

// The exact pendulum state at t for a cubic ZMP (with the series hyperbolics):
// the particular solution p + p''/w^2 plus the homogeneous part that carries
// the start state.
void LinearInvertedPendulum::GetLIP(const double* x0, const double* vel0, const cubicCoeff& c, const double& t,
                                    const double& w, double* x, double* v)
{
    const double C = cosh_fast(w * t);
    const double S = sinh_fast(w * t);
    Eigen::Matrix2d A;
    A << C, S / w, w * S, C;
    const Eigen::Matrix2d B = Eigen::Matrix2d::Identity() - A;
    const double w2 = w * w;
    const Eigen::Vector2d c1(c.a0 + 2 * c.a2 / w2, c.a1 + 6 * c.a3 / w2);
    const Eigen::Vector2d c2(GetZMP(c, t) + 6 * c.a3 * t / w2 - c.a0, 2 * c.a2 * t + 3 * c.a3 * t * t);
    const Eigen::Vector2d state = B * c1 + A * Eigen::Vector2d(*x0, *vel0) + c2;
    *x = state[0];
    *v = state[1];
}

// The boundary values of the step that starts now: the ZMP runs from where the
// last one ended to the new support foot, shifted toward the other foot, while
// the centre of mass runs from its present state to a point beside the new
// support foot. Without a defined pendulum (incomplete model, zero time
// constant, centre of mass not finite) no plan is made: the previous
// polynomials stay.
void LinearInvertedPendulum::UpdateZmpEquationCoefficient()
{
    if (!PendulumIsDefined())
        return;
    const double towardOther = rightFootSupports ? 1 : -1;
    if (!firstStep) {
        zmpStart = Eigen::Vector3d(previousSupportPoint.x(), GetZMP(previousZmpCoeffY, stepTime), 0);
        zmpEnd = Eigen::Vector3d(supportPoint.x(), supportPoint.y() + towardOther * zmpOffset, 0);
        comStart = Eigen::Vector3d(com.x(), com.y(), 0);
        const Eigen::Vector3d& torsoVelocity = bodyParts[1].linearVelocity;
        comStartVelocity = Eigen::Vector3d(torsoVelocity.x(), torsoVelocity.y(), 0);
        comEnd = Eigen::Vector3d(supportPoint.x(), supportPoint.y() + towardOther * comOffset, 0);
        comEndVelocity = Eigen::Vector3d(stepVelocityX * speedFactor, 0, 0);
    } else {
        zmpStart = momentumZmp;
        zmpEnd = Eigen::Vector3d(momentumZmp.x(), supportPoint.y() - zmpOffset, 0);
        comStart = com;
        comStartVelocity.setZero();
        comEnd = Eigen::Vector3d(com.x(), supportPoint.y() - comOffset, 0);
        comEndVelocity.setZero();
    }
    CalcZmpEquationCoeff(comStart.x(), comStartVelocity.x(), comEnd.x(), comEndVelocity.x(), zmpStart.x(), zmpEnd.x(),
                         zmpCoeffX);
    CalcZmpEquationCoeff(comStart.y(), comStartVelocity.y(), comEnd.y(), comEndVelocity.y(), zmpStart.y(), zmpEnd.y(),
                         zmpCoeffY);
}

// With a0 = p0 and a1 fixed by p(T) = p1, the end state of the pendulum is
// linear in a2 and a3: a two-by-two system solved by Cramer's rule.
bool LinearInvertedPendulum::CalcZmpEquationCoeff(const double& x0, const double& vel0, const double& x1,
                                                  const double& vel1, const double& p0, const double& p1, cubicCoeff& c)
{
    const auto [w, T, C, S, w2, g] = StepTerms(timeConstant, stepTime, p0, p1);

    const double r1 = x1 - C * x0 - (S / w) * vel0 - (1 - C) * p0 + (S / w) * g - (p1 - p0);
    const double r2 = vel1 - C * vel0 - w * S * x0 - (1 - C) * g + w * S * p0;
    const double k = 6 / w2 - T * T;
    const double m11 = T * S / w + 2 * (1 - C) / w2;
    const double m12 = 6 * T / w2 - k * S / w;
    const double m21 = 2 * T - T * (1 - C) - 2 * S / w;
    const double m22 = k * (1 - C) + 3 * T * T;

    const double det = m11 * m22 - m21 * m12;
    if (!(std::fabs(det) >= kSingularDeterminant) || !std::isfinite(det))
        return false;
    const double a2 = (m22 * r1 - m12 * r2) / det;
    const double a3 = (m11 * r2 - m21 * r1) / det;
    if (!std::isfinite(a2) || !std::isfinite(a3))
        return false;
    c.a0 = p0;
    c.a1 = LinearCoefficient(p0, p1, a2, a3, T);
    c.a2 = a2;
    c.a3 = a3;
    return true;
}

// The same plan by an LU factorisation of the matrix form (full pivoting, so
// a singular system gives a least-effort answer rather than an abort).
LinearInvertedPendulum::cubicCoeff LinearInvertedPendulum::CalcZmpEquationCoeff(double x0, double vel0, double x1,
                                                                                double vel1, double p0, double p1)
{
    const auto [w, T, C, S, w2, g] = StepTerms(timeConstant, stepTime, p0, p1);

    Eigen::MatrixXd A(2, 2);
    A << C, S / w, w * S, C;
    const Eigen::MatrixXd B = Eigen::MatrixXd::Identity(2, 2) - A;
    Eigen::MatrixXd M1(2, 2);
    M1 << 2 / w2, 0, -T, 6 / w2 - T * T;
    Eigen::MatrixXd M2(2, 2);
    M2 << 0, 6 * T / w2, 2 * T, 3 * T * T;
    Eigen::VectorXd rhs = Eigen::Vector2d(x1, vel1) - B * Eigen::Vector2d(p0, g) - A * Eigen::Vector2d(x0, vel0)
        - Eigen::Vector2d(p1 - p0, 0);
    const Eigen::VectorXd a = (B * M1 + M2).fullPivLu().solve(rhs);

    cubicCoeff c;
    c.a0 = p0;
    c.a2 = a[0];
    c.a3 = a[1];
    c.a1 = LinearCoefficient(p0, p1, c.a2, c.a3, T);
    return c;
}

// The time the ZMP spends outside both intervals [a, b] and [c2, d].
double LinearInvertedPendulum::EvaluateZmpTrajectory(cubicCoeff c, double a, double b, double c2, double d)
{
    double outside = stepTime;
    for (double t = 0; t <= stepTime; t += kScanStep) {
        const double p = GetZMP(c, t);
        if ((p >= a && p <= b) || (p >= c2 && p <= d))
            outside -= kScanStep;
    }
    return outside;
}

// The first pair of ZMP and CoM offsets (scanned across the foot's length)
// whose y plan keeps the ZMP outside the two intervals for at most a fifth of
// the step.
double LinearInvertedPendulum::SearchTwoOffset(double a, double b, double c2, double d)
{
    const double half = bodyParts[7].geometry.length / 2;
    double outside = stepTime;
    if (!std::isfinite(half))
        return outside;
    for (zmpOffset = -half; zmpOffset <= half; zmpOffset += kScanStep) {
        for (comOffset = 0; comOffset <= half; comOffset += kScanStep) {
            UpdateZmpEquationCoefficient();
            outside = EvaluateZmpTrajectory(zmpCoeffY, a, b, c2, d);
            if (outside <= 0.2 * stepTime)
                return outside;
        }
    }
    return outside;
}
