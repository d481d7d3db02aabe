/*
 * Solves a 3x3 linear system given as an augmented matrix by Gaussian elimination with partial
 * pivoting and back substitution. The solution is returned as a vector, rescaled to unit length
 * when it is clearly not of length one already.
 */
#include "Equation.h"

#include <cmath>
#include <utility>

namespace {
// A pivot this small means the rows do not fix all three unknowns.
constexpr float kSmallestPivot = 1e-6f;
} // namespace

bool Equation(const float system[3][4], Vector3& solution)
{
    float m[3][4];
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            m[row][col] = system[row][col];

    for (int c = 0; c < 3; ++c) {
        int pivotRow = c;
        for (int r = c + 1; r < 3; ++r)
            if (std::fabs(m[r][c]) > std::fabs(m[pivotRow][c]))
                pivotRow = r;
        // The negated test also rejects a NaN pivot.
        if (!(std::fabs(m[pivotRow][c]) >= kSmallestPivot))
            return false;
        for (int k = c; k < 4; ++k)
            std::swap(m[c][k], m[pivotRow][k]);
        for (int row = c + 1; row < 3; ++row) {
            // factor is read before the loop because the loop overwrites m[row][c] first.
            const float factor = m[row][c];
            for (int k = c; k < 4; ++k)
                m[row][k] -= (m[c][k] * factor) / m[c][c];
        }
    }

    float x[3];
    for (int i = 2; i >= 0; --i) {
        float rest = m[i][3];
        for (int j = i + 1; j < 3; ++j)
            rest -= m[i][j] * x[j];
        x[i] = rest / m[i][i];
        if (std::fabs(x[i]) < 0.0001f)
            x[i] = 0;
    }
    if (!std::isfinite(x[0]) || !std::isfinite(x[1]) || !std::isfinite(x[2]))
        return false;

    const float length = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
    // A solution of length 2, such as (2, 0, 0), becomes (1, 0, 0); one of length 1.05 is kept as
    // it is.
    if (std::fabs(length - 1) > 0.1f && length > 0)
        for (float& component : x)
            component /= length;
    solution = Vector3(x[0], x[1], x[2]);
    return true;
}
