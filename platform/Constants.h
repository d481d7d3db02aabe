#ifndef TARNWICK_CONSTANTS_H
#define TARNWICK_CONSTANTS_H

// Facts that every layer of the agent shares.

// The agent's own degree and radian conversions use pi rounded to six places,
// not M_PI: the walking tables, key frames and thresholds were tuned with this
// value, and the small difference shows in joint commands sent to the server.
constexpr double kPi = 3.141592;
constexpr double kHalfPi = 1.570796;
constexpr double kTwoPi = 6.283184;
constexpr double kFourPi = 12.566368;

// Uniform numbers run from 1 to 11; 0 asks the server for the next free one.
constexpr int kMaxUniformNumber = 11;
constexpr bool IsUniformNumber(int unum) { return unum >= 1 && unum <= kMaxUniformNumber; }

// One server cycle: one perceptor message in, one effector message out.
constexpr double kCycleSeconds = 0.02;

#endif
