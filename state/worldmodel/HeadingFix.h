#ifndef TARNWICK_HEADINGFIX_H
#define TARNWICK_HEADINGFIX_H

#include <cstddef>
#include <vector>

// The gyro-integrated yaw misses what no inertial sensor shows: the beam puts
// the robot down turned by up to ten degrees from the heading it asked for,
// falls and get-ups turn it by tens of degrees in a few cycles, and stepping
// in place makes it drift slowly. This collects what vision says the yaw error
// is (vision yaw minus gyro yaw, in degrees) and hands out the median of the
// latest readings as a correction:
// - once after each reset of the rotation (a beam), as soon as it has enough
//   readings;
// - once after each time the robot was down, as soon as enough readings taken
//   upright agree;
// - whenever enough agreeing readings of a robot standing still put the yaw
//   beyond a few degrees off;
// - while the robot walks and its readings agree that the yaw is beyond a few
//   degrees off, a small step toward them with each new reading.
//
// Offsets are taken against the gyro yaw of their own cycle, so they stay
// valid while the robot moves. The set plays reset the rotation every cycle
// while the robot stands; the yaw each such reset throws away is added back to
// the offsets, so the correction survives the next reset instead of having to
// be collected again.
class HeadingFix
{
public:
    // Readings further off than this after a beam are taken for a bad
    // sighting, not for beam noise.
    static constexpr double kLargestOffset = 20;
    // A fall turns the robot by up to about 30 degrees more than the
    // gyroscope shows, and so can a stumble or a push that does not end on
    // the ground; readings after a fall or a first correction may be off by
    // this much.
    static constexpr double kLargestOffsetAfterFall = 45;
    // Vision readings that make one correction.
    static constexpr std::size_t kReadingsNeeded = 5;
    // While the robot stands, an error the readings put beyond this is taken
    // out; a smaller one is left alone. Five readings of a robot standing
    // still put the error within 1.3 degrees of the truth 99 times in 100.
    static constexpr double kLargestKeptError = 2;
    // Readings agree when all but one of them lie this close to their median.
    static constexpr double kAgreement = 1;
    // The same for readings after a fall of which some were taken while the
    // robot swayed (walking, stepping in place): five such put the error up
    // to 7.6 degrees off the truth, and agree within this 99 times in 100.
    static constexpr double kAgreementSwaying = 3;
    // Degrees the yaw of a walking robot is turned toward its readings with
    // each new one: a heading that jumps under a walking robot changes its
    // steps, and one corrected at once made robots fall twice as often. In
    // matches on the real server a robot on its feet took 5 to 6 readings a
    // second (one every 0.06 s in the median, 0.18 s at the 90th percentile),
    // so steps of this size take out up to about 1 degree a second: more
    // than the heading drifted in 95 of 100 stretches of 5 s on the feet
    // (0.8 degrees a second), and each a tenth of the error left alone.
    static constexpr double kWalkingStep = 0.2;

    // The rotation was reset to straight ahead, dropping lostYaw degrees.
    // The first reset of a run starts afresh (the robot was beamed and may
    // stand turned anyhow); the later ones of the same run keep what was
    // collected.
    void NoteReset(double lostYaw, bool resetLastCycle);
    // The robot is down or getting up: what was collected no longer holds,
    // and the next readings (taken when it stands again) make one correction.
    void NoteDown();
    // One vision reading of the yaw error, taken with the body still or
    // swaying; ignored before the first reset or fall, and when out of bounds.
    void AddOffset(double offset, bool still = true);
    // True when a correction is due; then TakeCorrection gives it (degrees,
    // to add to the yaw) and the collected offsets are made relative to the
    // corrected yaw.
    bool CorrectionDue() const;
    double TakeCorrection();

    // Whether a one-time correction (after a reset or a fall) is awaited.
    bool Armed() const { return wait == Wait::kBeam || wait == Wait::kGetUp; }
    std::size_t Readings() const { return readings.size(); }

private:
    enum class Wait
    {
        kNothing, // before the first reset: nothing to correct yet
        kBeam,    // one correction after a reset
        kGetUp,   // one correction after the robot was down
        kDrift,   // corrections only of an error beyond kLargestKeptError
    };

    double Median() const;
    bool ReadingsAgree(double median, double agreement) const;
    bool AllStill() const;

    struct Reading
    {
        double offset;
        bool still; // taken with the body still
    };
    std::vector<Reading> readings; // the latest kReadingsNeeded, oldest first
    Wait wait = Wait::kNothing;
    bool freshReading = false; // a reading came in since the last correction
};

#endif
