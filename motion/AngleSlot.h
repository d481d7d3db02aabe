#ifndef TARNWICK_ANGLESLOT_H
#define TARNWICK_ANGLESLOT_H

// One joint's entry in a key frame. Only `angle` is read; `spare` keeps the
// two-float layout of the key-frame tables.
struct AngleSlot
{
    float angle = 0; // target angle, degrees
    float spare = 0;
};

#endif
