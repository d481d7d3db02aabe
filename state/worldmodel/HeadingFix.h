#ifndef TARNWICK_HEADINGFIX_H
#define TARNWICK_HEADINGFIX_H

#include <cstddef>
#include <vector>

// The beam puts the robot down turned by up to ten degrees from the heading it
// asked for, and no inertial sensor shows that turn: the gyro-integrated yaw
// starts that far off and stays so. After each reset of the rotation this
// collects what vision says the yaw error is (vision yaw minus gyro yaw, in
// degrees) and, once it has enough readings, hands out their median as a
// one-time correction.
//
// Offsets are taken against the gyro yaw of their own cycle, so they stay
// valid while the robot moves. The set plays reset the rotation every cycle
// while the robot stands; the yaw each such reset throws away is added back to
// the offsets, so the correction survives the next reset instead of having to
// be collected again.
class HeadingFix
{
public:
    // Readings further off than this are taken for a bad sighting, not for
    // beam noise.
    static constexpr double kLargestOffset = 20;
    // Vision readings that make one correction.
    static constexpr std::size_t kReadingsNeeded = 5;

    // The rotation was reset to straight ahead, dropping lostYaw degrees.
    // The first reset of a run starts afresh (the robot was beamed and may
    // stand turned anyhow); the later ones of the same run keep what was
    // collected.
    void NoteReset(double lostYaw, bool resetLastCycle);
    // One vision reading of the yaw error; ignored when no correction is
    // wanted or the reading is out of bounds.
    void AddOffset(double offset);
    // True when a correction is due; then TakeCorrection gives it (degrees,
    // to add to the yaw) and the collected offsets are made relative to the
    // corrected yaw.
    bool CorrectionDue() const;
    double TakeCorrection();

    bool Armed() const { return armed; }
    std::size_t Readings() const { return offsets.size(); }

private:
    std::vector<double> offsets; // the latest kReadingsNeeded, oldest first
    bool armed = false;
};

#endif
