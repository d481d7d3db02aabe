#ifndef TARNWICK_PERCEPTORVALUES_H
#define TARNWICK_PERCEPTORVALUES_H

#include "Predicate.h"

namespace perceptor_values {

// Reads three values at iter and moves behind them; on a missing value the
// values read so far are in the outputs and false comes back.
inline bool ReadThree(const oxygen::Predicate& predicate, oxygen::Predicate::Iterator& iter, float& first,
                      float& second, float& third)
{
    return predicate.AdvanceValue(iter, first) && predicate.AdvanceValue(iter, second)
        && predicate.AdvanceValue(iter, third);
}

// Reads a polar sighting (distance, horizontal angle, vertical angle) at iter.
template <typename Sighting>
bool ReadPolar(const oxygen::Predicate& predicate, oxygen::Predicate::Iterator& iter, Sighting& sighting)
{
    return ReadThree(predicate, iter, sighting.distance, sighting.theta, sighting.phi);
}

} // namespace perceptor_values

#endif
