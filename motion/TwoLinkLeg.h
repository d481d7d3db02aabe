#ifndef TARNWICK_TWOLINKLEG_H
#define TARNWICK_TWOLINKLEG_H

#include "JointID.h"

// A leg as a two-link chain in its sagittal plane: the thigh from hip to knee
// and the shank from knee to ankle. A foot point is given by x (forward of the
// hip) and z (below the hip), in metres.
class TwoLinkLeg
{
public:
    TwoLinkLeg(double thighLength, double shankLength);

    // Moves a foot point along its direction from the hip into the chain's
    // reach. A coordinate that is not finite counts as 0; a point at the hip
    // itself is taken straight below it.
    void ClampToReach(double& x, double& z) const;

    // Sine of the shank angle that puts the foot at a reachable point. The
    // squares come from the caller, which decides their precision.
    double ShankSine(double x, double xSquared, double zSquared) const;

    // Sine of the thigh angle for that point and shank sine.
    double ThighSine(double x, double shankSine) const;

private:
    double thighLength;
    double shankLength;
};

// Hip pitch, knee and ankle pitch of one leg, in degrees.
struct LegPitch
{
    double hip = 0;
    double knee = 0;
    double ankle = 0;
};

// Puts both legs' pitch angles into a joint target table indexed by JointID.
template <typename JointTable>
void SetLegPitchTargets(JointTable& target, const LegPitch& right, const LegPitch& left)
{
    using Value = typename JointTable::value_type;
    target[JID_RLEG_3] = static_cast<Value>(right.hip);
    target[JID_RLEG_4] = static_cast<Value>(right.knee);
    target[JID_RLEG_5] = static_cast<Value>(right.ankle);
    target[JID_LLEG_3] = static_cast<Value>(left.hip);
    target[JID_LLEG_4] = static_cast<Value>(left.knee);
    target[JID_LLEG_5] = static_cast<Value>(left.ankle);
}

#endif
