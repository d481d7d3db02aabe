#ifndef TARNWICK_SIDESTEPANGLES_H
#define TARNWICK_SIDESTEPANGLES_H

// Hip-roll and ankle-roll angles of a side step, in degrees. Opening spreads
// the legs (right hip roll negative, left positive, each ankle roll opposite
// to its hip roll); closing brings all four back toward 0.
struct SideStepAngles
{
    float rightCoxaAngle = 0;
    float leftCoxaAngle = 0;
    float rightAnkleAngle = 0;
    float leftAnkleAngle = 0;

    // Moves each angle by `step` away from 0, none beyond `limit` in magnitude.
    void Open(double limit, double step);
    // Moves each angle by `step` toward 0 without passing it.
    void Close(double step);
    void Clear();
};

#endif
