/*
 * Multiplies the 4x4 matrix by the column vector; out must not alias in.
 */
#include "Matrix.h"

void Matrix(float m[4][4], float in[4], float out[4])
{
    for (int row = 0; row < 4; ++row) {
        float sum = 0.0f;
        for (int col = 0; col < 4; ++col)
            sum += m[row][col] * in[col];
        out[row] = sum;
    }
}
