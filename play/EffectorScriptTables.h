#ifndef TARNWICK_EFFECTORSCRIPTTABLES_H
#define TARNWICK_EFFECTORSCRIPTTABLES_H

#include <array>
#include <cstddef>
#include <string>

// A stored effector script: one ready-made text of hinge-joint speed commands
// per 0.02 s cycle, sent unchanged by a skill that replays the motion. The
// tables are built before main, in the order below, and never change.
template <std::size_t Entries>
using EffectorScript = std::array<std::string, Entries>;

extern const EffectorScript<91> rightLegShoot;
extern const EffectorScript<73> leftLegShoot;
extern const EffectorScript<113> rightFootShoot; // played by rightFootShootBall
extern const EffectorScript<73> leftFootShooting;
extern const EffectorScript<51> rightFootShooting; // played by ShootBall
extern const EffectorScript<111> newGetupFromFront;
extern const EffectorScript<111> newGetupFromBack;

#endif
