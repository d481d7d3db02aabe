#ifndef FOOTTOUCHSENSOR_H
#define FOOTTOUCHSENSOR_H

// One foot's touch value; -1 until a reading arrives.
struct FootTouchSensor
{
    int val = -1;
};

#endif
