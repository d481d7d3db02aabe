#ifndef TARNWICK_LYINGPOSTURE_H
#define TARNWICK_LYINGPOSTURE_H

#include "Vector3.h"

// Whether the torso lies on the ground, and how, from the filtered direction
// of gravity in the torso frame (x sideways, y forward, z up; the
// accelerometer feels the ground pushing up, so an upright torso reads
// (0, 0, 1)). The falling rules catch most falls while the robot goes down,
// but not all: a robot that comes to rest on its back with its feet in the
// air loads neither heel and sends no blow along its forward axis. The torso's
// own posture tells in every case.
class LyingPosture
{
public:
    // The side the robot lies on, as the stand-ups are named: lying on the
    // front (face down) or on the back (face up).
    enum Side
    {
        kNotLying = 0,
        kFront = 1,
        kBack = 2,
    };

    // Degrees from the vertical beyond which the torso lies, and within which
    // it stands. In eight matches on the real server a robot that stood (its
    // camera between 0.45 and 0.6 m high) leaned 4 degrees in the median and
    // 32 at the 99.9th percentile, and never held more than 35 degrees for the
    // lying time below, walking, turning or kicking; on the ground it lies at
    // 80 degrees or more. Every stand-up that brought the robot up ended
    // within 16 degrees of the vertical; of those that left it down, all but
    // three ended at 80 degrees or more, and those three (at 26, 49 and 49)
    // toppled over within the next second.
    static constexpr double kLyingTilt = 60;
    static constexpr double kUprightTilt = 30;
    // Cycles the torso must lie before it counts as down: a robot that
    // stumbles and catches itself comes back within them. With the filter's
    // lag the fall of a recorded robot onto its back was known 0.2 to 0.84 s
    // after its camera came below 0.2 m.
    static constexpr int kLyingCycles = 15;
    // Cycles of readings before the estimate is trusted: a robot dropped at
    // its spawn point can start it upside down, and the filter then took 1.9 s
    // to find the vertical.
    static constexpr int kSettlingCycles = 150;
    // The stand-up for a robot on its side: in those matches the back
    // stand-up brought such a robot up 10 times in 19, the front one 2 times
    // in 9.
    static constexpr Side kSideStandUp = kBack;

    // Once a cycle, with this cycle's gravity estimate; one of no length (no
    // reading yet), or one not yet settled, counts as upright.
    void Update(const Vector3& gravityInTorso);

    // The torso has lain long enough that it is no stumble and no sway.
    bool IsLying() const;
    // The torso stands near the vertical now.
    bool IsUpright() const;
    // How the torso lies now; kNotLying while it is not tilted that far.
    Side LyingSide() const;

private:
    Vector3 gravity{0, 0, 1};
    int tiltedCycles = 0;
    int readingCycles = 0;
};

#endif
