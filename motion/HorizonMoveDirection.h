#ifndef TARNWICK_HORIZONMOVEDIRECTION_H
#define TARNWICK_HORIZONMOVEDIRECTION_H

// Side step asked of the gaits.
enum HorizonMoveDirection : int
{
    HMD_LEFT = 0,        // toward +y of the robot
    HMD_RIGHT = 1,       // toward -y
    HMD_LEFT_SMALL = 2,  // half the hip-roll range to the left
    HMD_RIGHT_SMALL = 3, // half the hip-roll range to the right
    HMD_NONE = 4
};

#endif
