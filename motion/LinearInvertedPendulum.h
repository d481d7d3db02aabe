#ifndef TARNWICK_LINEARINVERTEDPENDULUM_H
#define TARNWICK_LINEARINVERTEDPENDULUM_H

// The linear-inverted-pendulum walking engine and its robot model, read from
// "nao.xml" in the working directory.
class LinearInvertedPendulum
{
public:
    LinearInvertedPendulum();

    // Arm swing that accompanies the gait, degrees.
    double rightArmAngle;
    double leftArmAngle;
    double rightElbowAngle;
    double leftElbowAngle;

private:
    void InitRobotModel();
    void ExtractRobotModelParameter(const char* file);
};

extern LinearInvertedPendulum mLIPM;

#endif
