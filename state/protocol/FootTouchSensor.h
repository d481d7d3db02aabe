#ifndef TARNWICK_FOOTTOUCHSENSOR_H
#define TARNWICK_FOOTTOUCHSENSOR_H

// One foot's touch value; -1 until a reading arrives.
struct FootTouchSensor
{
    int val = -1;
};

#endif
