#ifndef TARNWICK_LOCALIZATIONOPTION_H
#define TARNWICK_LOCALIZATIONOPTION_H

// Which landmarks placed the agent in the last localisation.
enum localizationOption : int
{
    LO_LEFT_FIELD_FLAGS = 0,   // two points on the goal line of F1L, F2L, G1L, G2L
    LO_RIGHT_FIELD_FLAGS = 1,  // two points on the goal line of F1R, F2R, G1R, G2R
    LO_TOP_FIELD_FLAGS = 2,    // F1L and F1R
    LO_BOTTOM_FIELD_FLAGS = 3, // F2L and F2R
    LO_FAILED = 4,             // no localisation this cycle
    LO_NONE = 5                // before the first cycle
};

#endif
