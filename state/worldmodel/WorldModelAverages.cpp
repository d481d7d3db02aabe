/*
 * Keeps rolling means of gyro readings and of both feet's force and centre-of-pressure readings,
 * and estimates falls from the body-to-ground angle. Each update writes the parser's newest
 * reading at the ring's write counter, advances the counter modulo the ring size, then averages
 * the whole ring.
 */
#include "WorldModel.h"

#include "FootID.h"
#include "ParseMessage.h"

#include <cmath>

namespace {

// Mean of one three-component part of every record of a ring; unwritten slots
// count as zero.
template <typename Record, typename Part>
Vector3 AverageOfRing(const Record* ring, int size, Part part)
{
    Vector3 sum(0, 0, 0);
    for (int i = 0; i < size; ++i) {
        const GYRSensor& reading = part(ring[i]);
        sum += Vector3(reading.x, reading.y, reading.z);
    }
    // Divides by the full ring size, not by the slots written: with size 10 and two readings of 5,
    // the mean is 1.
    return sum / size;
}

const GYRSensor& Whole(const GYRSensor& reading) { return reading; }
const GYRSensor& Force(const FRPerceptor& reading) { return reading.f; }
const GYRSensor& CentreOfPressure(const FRPerceptor& reading) { return reading.c; }

} // namespace

void WorldModel::UpdateLastCyclesAverageGYR()
{
    lastCyclesGYR[gyrRingWriteCount] = messageParser.GetGYR();
    // Wraps to overwrite the oldest slot: with size 4, counter 3 becomes 0.
    gyrRingWriteCount = (gyrRingWriteCount + 1) % gyrRingSize;
    averageGYR = AverageOfRing(lastCyclesGYR, gyrRingSize, Whole);
}

void WorldModel::UpdateLastCyclesAverageFRP()
{
    // The cycle right after a beam: the feet are still landing.
    if (IsBeaming()) {
        // Clearing the flag lets the next cycle record; this cycle leaves rings and averages
        // unchanged.
        SetBeamAction(false);
        return;
    }
    lastCyclesFRP_L[frpRingWriteCount] = messageParser.GetFRP(FID_LEFT);
    lastCyclesFRP_R[frpRingWriteCount] = messageParser.GetFRP(FID_RIGHT);
    // Both feet share one counter, so left and right slots stay paired by cycle.
    frpRingWriteCount = (frpRingWriteCount + 1) % frpRingSize;
    averageFRP_Lf = AverageOfRing(lastCyclesFRP_L, frpRingSize, Force);
    averageFRP_Rf = AverageOfRing(lastCyclesFRP_R, frpRingSize, Force);
    averageFRP_Lc = AverageOfRing(lastCyclesFRP_L, frpRingSize, CentreOfPressure);
    averageFRP_Rc = AverageOfRing(lastCyclesFRP_R, frpRingSize, CentreOfPressure);
}

// Either tilt direction counts, from 75 degrees inclusive.
void WorldModel::EstimateWhetherFallDown() { estimatedFallDown = std::fabs(myBodyToGroundAngle) >= 75; }

void WorldModel::EstimateFallDirection()
{
    // Between -50 and 50 exclusive, the previous direction is kept.
    if (myBodyToGroundAngle >= 50)
        myFallDirection = 2;
    else if (myBodyToGroundAngle <= -50)
        myFallDirection = 1;
}
