#include "RerorodirBehavior.h"

#include <cmath>

float RerorodirBehavior::BackwardTurnAngle(float faceTurn)
{
    return faceTurn > 0 ? 180.0f - faceTurn : -(180.0f - std::fabs(faceTurn));
}
