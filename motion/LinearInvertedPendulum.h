#ifndef TARNWICK_LINEARINVERTEDPENDULUM_H
#define TARNWICK_LINEARINVERTEDPENDULUM_H

#include <memory>
#include <string>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "HorizonMoveDirection.h"
#include "SpeedStrategy.h"
#include "TurnDirection.h"
#include "TurnSpeed.h"
#include "WalkDirection.h"

class TiXmlElement;
class TiXmlNode;

// The linear-inverted-pendulum walking engine and its robot model, read from
// "nao.xml" in the working directory.
//
// The torso moves like a point mass on a massless leg at constant height; the
// zero-moment point (ZMP) of every step follows a cubic polynomial per axis,
// the free foot swings along a cycloid with a tent-shaped lift, and analytic
// inverse kinematics turns the torso and foot poses into leg joint angles.
// Walking frame: x forward, y to the left, z up, the feet on z = 0.
class LinearInvertedPendulum
{
public:
    static constexpr int kBodyPartCount = 13;

    using Rotation = Eigen::Transform<double, 3, Eigen::Affine>;

    // The box or shape of a part, as read from the file.
    struct geometry
    {
        std::string shape;
        double length = 0; // along x (m)
        double width = 0;  // along y (m)
        double height = 0; // along z (m)
        double radius = 0;
        double L = 0;
        double R = 0;
    };

    // One link of the robot. Only the rotation block of worldRotation carries
    // meaning; its translation stays zero.
    struct bodyPart
    {
        int id = 0;
        int mother = 0;
        int sister = 0;
        int child = 0;
        std::string name;
        std::string motor_name;
        std::string parent;
        double min_angle = 0;
        double max_angle = 0;
        double mass = 0;
        double q = 0;   // joint angle (rad)
        double dq = 0;  // rad/s
        double ddq = 0; // rad/s^2
        LinearInvertedPendulum::geometry geometry;
        Eigen::Vector3d translation = Eigen::Vector3d::Zero();
        Eigen::Vector3d anchor = Eigen::Vector3d::Zero();
        Eigen::Vector3d axis = Eigen::Vector3d::Zero();
        Eigen::Vector3d worldPosition = Eigen::Vector3d::Zero();
        Rotation worldRotation = Rotation::Identity();
        Eigen::Vector3d linearVelocity = Eigen::Vector3d::Zero();
        Eigen::Vector3d angularVelocity = Eigen::Vector3d::Zero();
        Eigen::Vector3d jointAxis = Eigen::Vector3d::Zero();
        Eigen::Vector3d relativePosition = Eigen::Vector3d::Zero();
        Eigen::Vector3d spare = Eigen::Vector3d::Zero();
        Eigen::Vector3d centreOfMass = Eigen::Vector3d::Zero();
        Eigen::Matrix3d inertia = Eigen::Matrix3d::Zero();
    };

    // p(t) = a0 + a1 t + a2 t^2 + a3 t^3, t in seconds from the step start.
    struct cubicCoeff
    {
        double a0 = 0;
        double a1 = 0;
        double a2 = 0;
        double a3 = 0;
    };

    struct polygon
    {
        double xmin = 0;
        double xmax = 0;
        double ymin = 0;
        double ymax = 0;
    };

    LinearInvertedPendulum();
    ~LinearInvertedPendulum();
    LinearInvertedPendulum(const LinearInvertedPendulum&) = delete;
    LinearInvertedPendulum& operator=(const LinearInvertedPendulum&) = delete;

    // ---- Robot model and nao.xml (LinearInvertedPendulumModel.cpp) ---------
    void InitRobotModel();
    void ExtractRobotModelParameter(const char* file);
    void ExtractBodyPart(TiXmlNode* node, bodyPart*& current);
    void GetTextValue(bodyPart* part, const char* text, TiXmlNode* textNode);
    double TotalMass(int id);
    static bool IsValid(int id) { return id >= 1 && id <= kBodyPartCount; }
    // True when the model holds all thirteen parts as one tree with mass and
    // leg lengths: only such a model can be walked.
    bool RobotModelIsComplete() const { return robotModelComplete; }

    void PrintRobotInfo();
    void PrintLinkName(int id);
    void PrintJointAngle();
    void PrintParameters();
    void DumpParametersToStdout();
    void DumpToStdout(const char* file);
    void DumpToStdout(TiXmlNode* node, unsigned int depth);
    int DumpAttribsToStdout(TiXmlElement* element, unsigned int depth);
    static const char* GetIndent(unsigned int depth);
    static const char* GetIndentAlt(unsigned int depth);

    // ---- Kinematics, centre of mass, analytic leg inverse kinematics --------
    // (LinearInvertedPendulumKinematics.cpp)
    void ForwardKinematics(const int& id);
    void CalcForwardsP(Rotation& motherRotation, Eigen::Vector3d& offset, Eigen::Vector3d& motherPosition,
                       Eigen::Vector3d& position);
    void CalcForwardsR(Rotation& motherRotation, Eigen::Vector3d& axis, double& angle, Rotation& rotation);
    static Rotation Rodrigues(const Eigen::Vector3d& w, double dt);
    static Rotation MakeRotation(const Eigen::Vector3d& angles);
    static Rotation MatrixMultiplication(const Rotation& a, const Rotation& b);
    static void MatrixMultipleVector(const Rotation& a, const Eigen::Vector3d& v, Eigen::Vector3d& out);
    static void MatrixTranspose(Rotation& a);
    static Eigen::Matrix3d Transform3dToMatrix3d(const Rotation& a);
    Eigen::Vector3d CalcCoM();
    Eigen::Vector3d CalcMC(int id);
    void SetupRigidBody(const int& id, const Eigen::Vector3d& size, const Eigen::Vector3d& centre);
    void ResetParameters();
    void InverseKinematicsByAnalyticMethod(bodyPart& body, double& D, bodyPart& foot);
    void UpdateJointAngle(bodyPart& foot, Eigen::VectorXd* q);
    void InverseKinematicsAll();
    static void PrintMatrix(const Rotation& T);
    static void PrintVector3(const Eigen::Vector3d& v);

    // ---- Engine object, parameter sets, initialisation ----------------------
    // (LinearInvertedPendulum.cpp)
    void InitWalkingGait();
    void EnableFastForwardWalkParameters();
    void EnableHorizonWalkParameters();
    void EnableFastBackwardWalkParameters();
    void SetWalkingCycle(double t);
    void SetWalkingStepDis(double d) { maxStepLength = d; }
    void SetWalkingStepHeight(double h) { stepHeight = h; }
    void SetWalkingStepWidth(double w) { maxStepWidth = w; }
    void SetTorsoHeight(double h) { torsoHeight = h; }
    void SetInitialStepWidth(double w) { initialStepWidth = w; }
    void SetTurnBodyAngle(double a) { maxTurnAngle = a; }
    void SetZmpOffset(double o) { zmpOffset = o; }
    void SetComOffset(double o) { comOffset = o; }
    void SetWalkingGaitParameter(const char* name, double value);
    void PrintWalkingGaitParameters();
    void UpdateMiddleStepPointer();

    // ---- Walking tick, step commands, step planning ----------------------------
    // (LinearInvertedPendulumStepping.cpp)
    void UpdateWalkingGait(const WalkDirection& wd, const SpeedStrategy& ss, const TurnDirection& td,
                           const TurnSpeed& ts, const HorizonMoveDirection& hmd);
    void UpdateWalkingCommand(const WalkDirection& wd, const SpeedStrategy& ss, const TurnDirection& td,
                              const TurnSpeed& ts, const HorizonMoveDirection& hmd);
    void UpdateNextWalkingStep();
    void UpdateNextStepDistance();
    void UpdateNextStepWidthNew();
    void UpdateSupportPolygon(double halfLength, double halfWidth);
    void UpdateZmpWithPolygonState(polygon p, double t);
    bool IsZmpInSupportPolygon() const { return zmpInSupportPolygon; }

    // ---- Cubic ZMP plan and pendulum solution ------------------------------------
    // (LinearInvertedPendulumZmpPlan.cpp)
    // Seventh-order series, used instead of the library functions throughout.
    static double sinh_fast(double x);
    static double cosh_fast(double x);
    static double GetZMP(const cubicCoeff& c, const double& t);
    static void GetLIP(const double* x0, const double* vel0, const cubicCoeff& c, const double& t, const double& w,
                       double* x, double* v);
    void UpdateZmpEquationCoefficient();
    bool CalcZmpEquationCoeff(const double& x0, const double& vel0, const double& x1, const double& vel1,
                              const double& p0, const double& p1, cubicCoeff& c);
    cubicCoeff CalcZmpEquationCoeff(double x0, double vel0, double x1, double vel1, double p0, double p1);
    double EvaluateZmpTrajectory(cubicCoeff c, double a, double b, double c2, double d);
    double SearchTwoOffset(double a, double b, double c2, double d);

    // ---- Torso and swing-foot motion, arm swing, turning, side steps ------------
    // (LinearInvertedPendulumMotion.cpp)
    void CalculateTurnAngle(const double& theta);
    void CalculateSwingArmAngle();
    void UpdatePendulumMotion();
    double CalcSwingFootHeight(double t);
    double CalcSwingFootDistance(double t);
    double CalcSwingFootWidth(double t);
    double CalcDis(double t, double distance);
    void CalculatePercentTurnAngle(double theta);
    float GetPercentAngle(float t, float theta);
    void CalculateTurnAngle();
    void CalculateHorizontalMoveAngle(double angle);
    void CalculateHorizontalMoveAngle();
    void UpdateTurnBodyAngle();
    void ResetStepToZero(float dx);

    // ---- Walk-primitive stepping scheme (LinearInvertedPendulumPrimitive.cpp) --
    void CalcLIPM(double t, const double* x0, const double* vel0, double* x, double* v);
    void UpdateLIPM(double t, double* x, double* y, double* vx, double* vy);
    static void CalcHumanoidLIPM(double t, double p, double x0, double tc, double vel0, double h, double T, double& x,
                                 double& v);
    void SetInitialWalkPrimitive();
    void UpdateWalkPrimitive();
    void UpdateNextWalkingPrimitive();
    void UpdateNextStepWidth();
    void UpdateNextStepTheta();
    void CalcInitialWalkingPrimitive();
    void CalcInitialPendulumPosition();
    void CalcInitialPendulumVelocity();
    void AdjustPendulumOrigin();
    void UpdateRightFoot(int k);
    void UpdateLeftFoot(int k);

    // ---- Numeric inverse kinematics, momentum ZMP, torso feedback ---------------
    // (LinearInvertedPendulumDynamics.cpp)
    void InverseKinematics(int to, bodyPart target);
    void FindRoute(int to, std::vector<int>& route);
    static void ReverseTheRoute(std::vector<int>& route);
    void CalcJacobian(std::vector<int>& route, Eigen::MatrixXd* J);
    static void CalcVWerr(bodyPart& target, bodyPart& now, Eigen::VectorXd* err);
    void MoveJoints(std::vector<int> route, Eigen::VectorXd* dq);
    static Eigen::Vector3d Rot2Omega(Eigen::Matrix3d R);
    void ForwardVelocity(int id);
    Eigen::Vector3d CalcP(int id);
    Eigen::Vector3d CalcL(int id);
    Eigen::Vector3d CalcZMP(Eigen::Vector3d c, Eigen::Vector3d dP, Eigen::Vector3d dL, double pz);
    void UpdateDynamics();
    void CalcTorsoFeedbackControlValues(double& a, double& b, double& c, double& d);
    Eigen::Vector3d CalcTorsoAngle();

    // ---- What the behaviour reads ------------------------------------------------
    bool BothFeetAreOnTheGround() const { return bothFeetOnGround; }
    void ForceToUseHorizonWalkParameters() { forceHorizonWalkParameters = true; }
    double GetDirectRightHip1Angle() const { return directRightHip1Angle; }
    double GetDirectLeftHip1Angle() const { return directLeftHip1Angle; }
    double GetRightHip2Angle() const { return bodyParts[3].q; }
    double GetRightThighAngle() const { return bodyParts[4].q; }
    double GetRightShankAngle() const { return bodyParts[5].q; }
    double GetRightAnkleAngle() const { return bodyParts[6].q; }
    double GetRightFootAngle() const { return bodyParts[7].q; }
    double GetLeftHip1Angle() const { return bodyParts[8].q; }
    double GetLeftHip2Angle() const { return bodyParts[9].q; }
    double GetLeftThighAngle() const { return bodyParts[10].q; }
    double GetLeftShankAngle() const { return bodyParts[11].q; }
    double GetLeftAnkleAngle() const { return bodyParts[12].q; }
    double GetLeftFootAngle() const { return bodyParts[13].q; }
    double GetRightArmAngle() const { return rightArmAngle; }
    double GetRightElbowAngle() const { return rightElbowAngle; }
    double GetLeftArmAngle() const { return leftArmAngle; }
    double GetLeftElbowAngle() const { return leftElbowAngle; }

    // ---- Members, in declaration order ---------------------------------------
    std::vector<std::unique_ptr<bodyPart>> parsedBodyParts;
    bodyPart bodyParts[kBodyPartCount + 1];
    bodyPart rightFootTarget;
    bodyPart rightFootStart;
    bodyPart leftFootTarget;
    bodyPart leftFootStart;
    double totalMass = 0;
    double gravity = 9.8;
    Eigen::Vector3d com = Eigen::Vector3d::Zero();
    Eigen::Vector3d momentum = Eigen::Vector3d::Zero();
    Eigen::Vector3d previousMomentum = Eigen::Vector3d::Zero();
    Eigen::Vector3d angularMomentum = Eigen::Vector3d::Zero();
    Eigen::Vector3d previousAngularMomentum = Eigen::Vector3d::Zero();
    Eigen::Vector3d momentumZmp = Eigen::Vector3d::Zero();
    SpeedStrategy stepSpeedStrategy = SS_NONE;
    WalkDirection requestedWalkDirection = WD_FORWARD;
    WalkDirection stepWalkDirection = WD_FORWARD;
    HorizonMoveDirection stepHorizonMoveDirection = HMD_NONE;
    TurnDirection stepTurnDirection = TD_NONE;
    TurnSpeed stepTurnSpeed = TS_SLOW;
    double torsoHeight = 0.211026;
    double initialFootX = -0.03;
    double standingHipPitch = 19.42;
    double standingKneePitch = -63.52;
    double standingAnklePitch = 44.1;
    double tickTime = 0.02;
    int tick = 1;
    int stepTicks = 8;
    int middleTick = 4;
    double halfStepTime = 0.08;
    double stepTime = 0.16;
    double primitiveStepTime = 0.16;
    double speedFactor = 1.0;
    double swingStepLength = 0.07;
    double maxStepLength = 0.07;
    double maxBackwardStepLength = 0;
    double swingStepWidth = 0.11;
    double initialStepWidth = 0.11;
    double stepHeight = 0.03;
    double maxStepWidth = 0.012;
    double maxTurnAngle = 5;
    bool needInit = true;
    bool firstStep = true;
    double primitiveX = 0;
    double primitiveY = 0;
    double primitiveVx = 0;
    double primitiveVy = 0;
    double timeConstant = 0;
    bool primitiveLeftSupport = true;
    bool primitiveRightSupport = false;
    bool rightFootSupports = false;
    bool leftFootSupports = true;
    bool forceHorizonWalkParameters = false;
    bool bothFeetOnGround = false;
    int primitiveStepParity = 0;
    Eigen::Vector3d pendulumOrigin = Eigen::Vector3d::Zero();
    double pendulumX0 = 0;
    double pendulumY0 = 0;
    double pendulumVx0 = 0;
    double pendulumVy0 = 0;
    double zmpOffset = -0.1;
    double comOffset = 0.05;
    Eigen::Vector3d zmpStart = Eigen::Vector3d::Zero();
    Eigen::Vector3d zmpEnd = Eigen::Vector3d::Zero();
    Eigen::Vector3d comStart = Eigen::Vector3d::Zero();
    Eigen::Vector3d comEnd = Eigen::Vector3d::Zero();
    Eigen::Vector3d comStartVelocity = Eigen::Vector3d::Zero();
    Eigen::Vector3d comEndVelocity = Eigen::Vector3d::Zero();
    cubicCoeff zmpCoeffX;
    cubicCoeff zmpCoeffY;
    cubicCoeff previousZmpCoeffY;
    polygon supportPolygon;
    bool zmpInSupportPolygon = false;
    double stepX = 0;
    double stepY = 0;
    double stepTheta = 0;
    double previousStepX = 0;
    double previousStepY = 0;
    double previousStepTheta = 0;
    double stepVelocityX = 0;
    double stepVelocityY = 0;
    double stepVelocityTheta = 0;
    Eigen::Vector3d supportPoint = Eigen::Vector3d::Zero();
    Eigen::Vector3d previousSupportPoint = Eigen::Vector3d::Zero();
    double directRightHip1Angle = 0;
    double directLeftHip1Angle = 0;
    double sideStepRightHipRoll = 0;
    double sideStepLeftHipRoll = 0;
    double sideStepRightFootRoll = 0;
    double sideStepLeftFootRoll = 0;
    // Arm swing that accompanies the gait, degrees.
    double rightArmAngle = -120;
    double rightElbowAngle = 60;
    double leftArmAngle = -120;
    double leftElbowAngle = -60;
    // Set once the model has been read and checked.
    bool robotModelComplete = false;

private:
    // The parts reached from id through sister and child links, in the order a
    // depth-first walk (self, sister, child) meets them. The walk stops at ids
    // outside the table and at a part met twice, so a malformed file can
    // neither send it outside the table nor around a cycle; *cut tells whether
    // it had to stop.
    std::vector<int> LinkedParts(int id, bool* cut = nullptr) const;
    // Reports the first flaw of a loaded model in one line; only a complete
    // model can be walked.
    void CheckRobotModel(int partsInFile);
    // A complete model with a positive pendulum time constant and a finite
    // centre of mass: only then can a step be planned without NaN.
    bool PendulumIsDefined() const;

    bool robotModelLoaded = false;
    int ignoredBodyParts = 0;
    bodyPart ignoredBodyPart;
};

extern LinearInvertedPendulum mLIPM;

#endif
