/*
 * Numbers the two feet, matching the names the parser maps ("lf", "rf").
 */
#ifndef TARNWICK_FOOTID_H
#define TARNWICK_FOOTID_H

enum FootID : int
{
    FID_LEFT = 0, // "lf"
    FID_RIGHT = 1 // "rf"
};

#endif
