#include "HeadingFix.h"

#include "AngleMath.h"

#include <algorithm>
#include <array>
#include <cmath>

void HeadingFix::NoteReset(double lostYaw, bool resetLastCycle)
{
    wait = Wait::kBeam;
    if (!resetLastCycle) {
        readings.clear();
        return;
    }
    for (Reading& reading : readings)
        reading.offset = WrapDegrees(reading.offset + lostYaw);
}

void HeadingFix::NoteDown()
{
    wait = Wait::kGetUp;
    readings.clear();
}

void HeadingFix::AddOffset(double offset, bool bodyStill)
{
    const double largest = wait == Wait::kBeam ? kLargestOffset : kLargestOffsetAfterFall;
    if (wait == Wait::kNothing || !std::isfinite(offset) || std::fabs(offset) > largest)
        return;
    if (readings.size() == kReadingsNeeded)
        readings.erase(readings.begin());
    readings.push_back({offset, bodyStill});
    freshReading = true;
}

bool HeadingFix::AllStill() const
{
    return std::all_of(readings.begin(), readings.end(), [](const Reading& reading) { return reading.still; });
}

double HeadingFix::Median() const
{
    // At most five values: sorted by insertion, without taking memory.
    std::array<double, kReadingsNeeded> sorted{};
    std::size_t count = 0;
    for (const Reading& reading : readings) {
        if (count == sorted.size())
            break;
        std::size_t place = count++;
        for (; place > 0 && sorted[place - 1] > reading.offset; --place)
            sorted[place] = sorted[place - 1];
        sorted[place] = reading.offset;
    }
    if (count == 0)
        return 0;
    const std::size_t middle = count / 2;
    return count % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

bool HeadingFix::ReadingsAgree(double median, double agreement) const
{
    const auto far = std::count_if(readings.begin(), readings.end(), [median, agreement](const Reading& reading) {
        return std::fabs(reading.offset - median) > agreement;
    });
    return far <= 1;
}

bool HeadingFix::CorrectionDue() const
{
    if (readings.size() < kReadingsNeeded)
        return false;
    switch (wait) {
    // The median alone: the first vision after a beam may still show the
    // robot where it stood before.
    case Wait::kBeam: return true;
    case Wait::kGetUp: return ReadingsAgree(Median(), AllStill() ? kAgreement : kAgreementSwaying);
    // A robot standing still is corrected at once; a walking one a step at
    // a time, once for each new reading (see TakeCorrection).
    case Wait::kDrift: {
        const double median = Median();
        if (!(std::fabs(median) > kLargestKeptError))
            return false;
        if (AllStill())
            return ReadingsAgree(median, kAgreement);
        return freshReading && ReadingsAgree(median, kAgreementSwaying);
    }
    case Wait::kNothing: break;
    }
    return false;
}

double HeadingFix::TakeCorrection()
{
    if (!CorrectionDue())
        return 0;
    // The median: a far landmark is misread now and then.
    double correction = Median();
    if (wait == Wait::kDrift && !AllStill())
        correction = std::clamp(correction, -kWalkingStep, kWalkingStep);
    for (Reading& reading : readings)
        reading.offset -= correction;
    wait = Wait::kDrift;
    freshReading = false;
    return correction;
}
