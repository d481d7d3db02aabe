/*
 * Moves the four side-step roll angles by a fixed step per call, clamped at the limit when opening
 * and at 0 when closing; Clear sets all four back to 0.
 */
#include "SideStepAngles.h"

#include <algorithm>

void SideStepAngles::Open(double limit, double step)
{
    // Example: Open(10, 4) from -8 gives -10, not -12.
    rightCoxaAngle = static_cast<float>(std::max(rightCoxaAngle - step, -limit));
    leftCoxaAngle = static_cast<float>(std::min(leftCoxaAngle + step, limit));
    rightAnkleAngle = static_cast<float>(std::min(rightAnkleAngle + step, limit));
    leftAnkleAngle = static_cast<float>(std::max(leftAnkleAngle - step, -limit));
}

void SideStepAngles::Close(double step)
{
    rightCoxaAngle = static_cast<float>(std::min(rightCoxaAngle + step, 0.0));
    leftCoxaAngle = static_cast<float>(std::max(leftCoxaAngle - step, 0.0));
    rightAnkleAngle = static_cast<float>(std::max(rightAnkleAngle - step, 0.0));
    leftAnkleAngle = static_cast<float>(std::min(leftAnkleAngle + step, 0.0));
}

void SideStepAngles::Clear() { *this = SideStepAngles(); }
