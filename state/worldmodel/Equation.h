#ifndef TARNWICK_EQUATION_H
#define TARNWICK_EQUATION_H

#include "Vector3.h"

// Solves a 3 by 3 linear system, each row three coefficients and the
// right-hand side, by elimination with partial pivoting. Components below
// 0.0001 in magnitude come out as 0; a solution whose length differs from 1 by
// more than 0.1 is scaled to unit length (the unknowns are direction cosines).
// Returns false, leaving solution alone, when the system is singular.
bool Equation(const float system[3][4], Vector3& solution);

#endif
