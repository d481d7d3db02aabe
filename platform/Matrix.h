#ifndef TARNWICK_MATRIX_H
#define TARNWICK_MATRIX_H

// out = m * in, with in = (x, y, z, 1) as a column vector; row i of m holds the
// i-th components.
void Matrix(float m[4][4], float in[4], float out[4]);

#endif
