#ifndef TARNWICK_TWOLINKLEG_H
#define TARNWICK_TWOLINKLEG_H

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

#endif
