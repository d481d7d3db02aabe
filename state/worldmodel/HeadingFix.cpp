#include "HeadingFix.h"

#include "AngleMath.h"

#include <algorithm>
#include <cmath>

void HeadingFix::NoteReset(double lostYaw, bool resetLastCycle)
{
    armed = true;
    if (!resetLastCycle) {
        offsets.clear();
        return;
    }
    for (double& offset : offsets)
        offset = WrapDegrees(offset + lostYaw);
}

void HeadingFix::AddOffset(double offset)
{
    if (!armed || !std::isfinite(offset) || std::fabs(offset) > kLargestOffset)
        return;
    if (offsets.size() == kReadingsNeeded)
        offsets.erase(offsets.begin());
    offsets.push_back(offset);
}

bool HeadingFix::CorrectionDue() const { return armed && offsets.size() >= kReadingsNeeded; }

double HeadingFix::TakeCorrection()
{
    if (!CorrectionDue())
        return 0;
    // The median: the first vision after a beam may still show the robot
    // where it stood before, and a far landmark misread now and then.
    std::vector<double> sorted = offsets;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    const double correction = sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    for (double& offset : offsets)
        offset -= correction;
    armed = false;
    return correction;
}
