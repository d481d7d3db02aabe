#ifndef TARNWICK_ANGLE_H
#define TARNWICK_ANGLE_H

#include "AngleSlot.h"

// One key frame: a target for each of the 22 hinge joints, named after the
// joint's effector. The member order is the layout of the key-frame tables.
struct Angle
{
    AngleSlot he1;
    AngleSlot rae1;
    AngleSlot rae2;
    AngleSlot rae3;
    AngleSlot rae4;
    AngleSlot rle1;
    AngleSlot rle2;
    AngleSlot rle3;
    AngleSlot rle4;
    AngleSlot rle5;
    AngleSlot rle6;
    AngleSlot he2;
    AngleSlot lae1;
    AngleSlot lae2;
    AngleSlot lae3;
    AngleSlot lae4;
    AngleSlot lle1;
    AngleSlot lle2;
    AngleSlot lle3;
    AngleSlot lle4;
    AngleSlot lle5;
    AngleSlot lle6;
};

#endif
