/*
 * Declares the constant key-frame arrays of the stand-up, kick and pass skills. Each bound is the
 * number of frames in that sequence. The walk initialisation reads frame 0 of aStartWalk as the
 * standing pose.
 */
#ifndef TARNWICK_KEYFRAMETABLES_H
#define TARNWICK_KEYFRAMETABLES_H

#include "Angle.h"

// Key frames played by the stand-up, kick and pass skills; constant data.
extern const Angle aStartWalk[9];
extern const Angle aStandUpForward[10];
extern const Angle aStandUpBackward[4];
extern const Angle keepBall[2];
extern const Angle rightShoot[4];
extern const Angle leftFootPassToFront[5];
extern const Angle rightFootPassToFront[5];
extern const Angle rightFootFastPassToFront[5];
extern const Angle leftFootFastPassToFront[5];
extern const Angle rightFootPassToRight[3];
extern const Angle leftFootPassToLeft[3];
extern const Angle rightLegPassToLeft[12];
extern const Angle rightLegPass2[4];
extern const Angle leftLegPassToRight[12];
// Each of these one-frame arrays holds a single prepared pose rather than a sequence.
extern const Angle rightLegPrepare[1];
extern const Angle leftLegPrepare[1];
extern const Angle rightFootShootPrepare[1];
extern const Angle leftFootShootPreparing[1];
extern const Angle rightFootShootPreparing[1];
extern const Angle newGetupFromFrontPreparing[1];
extern const Angle newGetupFromBackPreparing[1];

#endif
