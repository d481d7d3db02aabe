#ifndef TARNWICK_RERORODIRBEHAVIOR_H
#define TARNWICK_RERORODIRBEHAVIOR_H

#include <map>
#include <string>

#include "DecisionMotion.h"
#include "HingeJointSense.h"
#include "HorizonMoveDirection.h"
#include "JointID.h"
#include "Role.h"
#include "SpeedStrategy.h"
#include "Timer.h"
#include "TurnDirection.h"
#include "TurnSpeed.h"
#include "Vector3.h"
#include "WalkDirection.h"

// The agent's behaviour: once per cycle it turns the world model into the
// cycle's whole effector text. All behaviour state that lasts from one cycle to
// the next lives in the members below; the methods are spread over the
// RerorodirBehavior*.cpp files by concern, and each section of this header
// names the file that defines it.
class RerorodirBehavior
{
public:
    using JointMap = std::map<JointID, HingeJointSense>;

    RerorodirBehavior();
    RerorodirBehavior(const RerorodirBehavior&) = delete;
    RerorodirBehavior& operator=(const RerorodirBehavior&) = delete;

    // ---- Construction and the walk and strategy initialisations ----------
    // (RerorodirBehavior.cpp)
    // Walk, gait-command, head-scan and older-gait members to their defaults;
    // only stores values, so the constructor may run it on a half-built object.
    void InitWalkData();
    // Strategy-side walk state: the next walk starts afresh, forward.
    void InitStrategyData();
    // The full return to walking after a fall, a goal or the opponents'
    // kick-off: walk request, roles, kick and fall state, then the role resets.
    void ResetWalkAndStrategyData();

    // ---- Per-cycle entry, play-mode dispatch, role resets, decision ------
    // (RerorodirBehaviorThink.cpp)
    std::string Think();
    std::string Play();
    std::string Strategy();
    // True when the role moved away from a role other than "none"; remembers
    // the role for the next check in every call.
    bool myRoleChanged();
    // This cycle's decision code of a role strategy, with the fall guard.
    void BehaviorDecision();
    // Nothing uses it; answers an empty text.
    std::string GeneralWalk();

    void ResetVanguardStrategyData();
    void ResetViceVanguard_1_StrategyData();
    void ResetViceVanguard_2_StrategyData();
    void ResetViceVanguard_3_StrategyData();
    void ResetCentreForwardStrategyData();
    void ResetLinebackerStrategyData();
    void ResetLeftAttackerStrategyData();
    void ResetRightAttackerStrategyData();
    void ResetLeftDefenderStrategyData();
    void ResetRightDefenderStrategyData();
    void ResetMiddleDefenderStrategyData();

    // The guard against falls of the set plays and the end of the game: judges
    // the fall (when `judge` is set and the robot does not lie yet), then
    // relaxes the joints while falling or stands up once lying. Answers false,
    // leaving `text` alone, when the robot is upright.
    bool FallGuard(bool judge, std::string& text);
    // The text of a role whose strategy is not built in this tree yet: it keeps
    // the standing pose, watching the ball, guarded against falls.
    std::string StandingRoleStrategy();

    // ---- Set plays and beams ---------------------------------------------
    // (RerorodirBehaviorSetPlays.cpp)
    std::string BeforeKickOffStrategy();
    std::string OppKickOffStrategy();
    std::string GoalOurStrategy();
    std::string GoalOppStrategy();
    // Beam commands to the start position of the own uniform number.
    std::string SetBeamCoordinate();
    std::string GetMyBeamCoordinateForKick();
    std::string GetMyBeamCoordinateForDefending();
    // Standing pose, the head on the ball or scanning for it.
    std::string StandStillWithTurnHead();

    // ---- Team talk ---------------------------------------------------------
    // (RerorodirBehaviorTalk.cpp)
    // The say command in the agent's speaking turn, else an empty text.
    std::string SaySomething();
    // Older team messages; nothing sends them.
    std::string SaySomeLogicalMsg();
    std::string SaySomeNumericalMsg();

    // ---- Gait command and joint-angle correction -------------------------
    // (RerorodirBehaviorGaitCommand.cpp)
    // The 22 joint speeds toward the leg, arm and head targets of the walk.
    std::string GaitCommand();
    void RecordTheoryJiontAngle();
    void CalculateRedeemJiontAngle();

    // ---- Walk step, walking to a target, destination planning ------------
    // (RerorodirBehaviorWalk.cpp)

    // The turn that walks backward toward a point, from the turn that would face
    // it: every role that walks backward asks for this one.
    static float BackwardTurnAngle(float faceTurn);

    // One cycle of the live walk from the walk request: the 22 joint commands.
    std::string NaoWalk();
    // Hip pitch, knee and ankle pitch (degrees) that put the ankle h below and
    // d ahead of the hip; a point out of reach is taken at the nearest reachable one.
    static void SolveLegAngles(float h, float d, float& thigh, float& shank, float& ankle);

    // Walks toward a field point with the eyes on the ball; relaxes while
    // falling and stands up once fallen.
    std::string NaoWalkTo(Vector3 target);
    // The two modes of NaoWalkTo: the approach, which decides whether to walk
    // backward or to switch to the obstacle-avoiding walk, and that walk.
    void ApproachTarget(const Vector3& target, float meanDistance);
    void AvoidObstaclesToward(const Vector3& target, float meanDistance);
    // The body turn in [-180, 180] degrees that faces pos (in backwardTurnMode,
    // that turns the back to it).
    float GetTurnAngle(Vector3 pos);
    // Moves p by dist along the direction the robot faces.
    void BackMyZMP(Vector3& p, float dist);

    // Destination planning around the ball.
    bool EstimateAdjustDestinationCalculateMethod(Vector3 a, Vector3 b, float yLimit);
    HorizonMoveDirection GetHorizonMoveDirection();
    void EstimateSpeedStrategy(float& turn);
    Vector3 CalculateSkewingBallCoordinate(float d, Vector3& p);
    Vector3 CalculateTerminalDestination();
    Vector3 CalculateIntermediateDestination(float d, Vector3& p);
    Vector3 CalculateDirectionPoint();
    bool OpponentAgentWillBlockMe(Vector3& out);

    // ---- Head control and ball search ------------------------------------
    // (RerorodirBehaviorHead.cpp)
    // One step of the head scan: the head yaw to command, degrees.
    float TurnMyHead();
    float TurnMyHeadToBall();
    void ClearFindBallData();
    // Older ball searches and handling check; the per-cycle play does not
    // reach them.
    void FindBall();
    void FindMyBall(float& headYaw, float& turn);
    void RecoverData();

    // ---- Stand-up skills -------------------------------------------------
    // (RerorodirBehaviorStandUp.cpp)
    void doJudgeFallDown();
    std::string StandUp();
    std::string StandUpFromFront();
    std::string StandUpFromBack();

    // ---- Kick and pass skills --------------------------------------------
    // (RerorodirBehaviorKicks.cpp)
    // Each call plays one cycle of its kick and returns that cycle's joint
    // commands. After its motion a kick holds a stance until the body is quiet
    // (at most 200 cycles), then ends: it stops all joints, clears the prepared
    // kick and hands the robot back to walking.

    // The pass named by a kick kind (9 to 14); no commands for any other value.
    std::string PassBall(const DecisionMotion& kind);
    std::string PassBallToLeftByRightFoot();
    std::string PassBallToRightByLeftFoot();
    std::string PassBallToLeftByLeftFoot();
    std::string PassBallToRightByRightFoot();
    std::string PassBallToFrontByLeftFoot();
    std::string PassBallToFrontByRightFoot();
    // The right-foot shot, replaying a stored effector script.
    std::string ShootBall();
    // The goalie's block; it holds its last pose until `keepBallStart` is set.
    std::string GoalieKeepBall();
    // A second stored right-foot shot; it has no end of its own and stops all
    // joints once its script is over.
    std::string rightFootShootBall();

    // ---- Formation-role strategies and the support movement ---------------
    // (RerorodirBehaviorFormationRoles.cpp)

    // Each strategy: the decision step, then stand up, the role's action or all
    // joints still, followed by the team talk.
    std::string FormationRoleStrategy(std::string (RerorodirBehavior::*action)());
    std::string WalkToFormationPosition();
    std::string LeftAttackerStrategy();
    std::string RightAttackerStrategy();
    std::string OffensiveMidFielderStrategy();
    std::string LeftSideMidFielderStrategy();
    std::string RightSideMidFielderStrategy();
    std::string MiddleDefenderStrategy();
    std::string LeftDefenderStrategy();
    std::string RightDefenderStrategy();
    std::string DefensiveMidFielderStrategy();

    std::string LeftAttackerAction();
    std::string RightAttackerAction();
    std::string OffensiveMidFielderAction();
    std::string LeftSideMidFielderAction();
    std::string RightSideMidFielderAction();
    std::string MiddleDefenderAction();
    std::string LeftDefenderAction();
    std::string RightDefenderAction();
    std::string DefensiveMidFielderAction();

    // The offensive mid-fielder's movement: a point behind the ball, or on the
    // way from the ball to the own goal, from which it can take over the ball.
    std::string ViceVanguard_2_AdvanceAction();
    // Its cases by the distance to the support point, and two rules they share.
    void SupportArrived();
    void SupportAroundBallBehind(const Vector3& sidePoint);
    void SupportNearTarget(const Vector3& target, bool lineMode);
    // The same, keeping `radius` from the ball.
    void SupportNearTarget(const Vector3& target, bool lineMode, float radius);
    void SupportFarFromTarget(Vector3 target, bool lineMode, const Vector3& sidePoint);
    // No turn below 10 degrees; slow down for a turn above 30.
    void SupportTurnRule();
    // Head straight with the ball in view; else slow down and scan for it.
    void SupportHeadOnBall();

    // Support geometry shared by the supporting roles.
    // The point `distance` from the ball toward the own goal centre, or halfway
    // between them when the goal is within that distance.
    static Vector3 SupportPointTowardGoal(const Vector3& ball, const Vector3& goal, float distance);
    // The foot of the perpendicular from p onto the line through a and b
    // (a itself when a and b coincide).
    static Vector3 FootPointOnLine(const Vector3& p, const Vector3& a, const Vector3& b);
    // +1 when p lies to the left of the way from `from` to `to`, else -1.
    static int SideOfLine(const Vector3& p, const Vector3& from, const Vector3& to);

    // The offensive mid-fielder's support point this cycle: the support radius
    // behind the ball, or (lineMode) on the way from the ball to the own goal
    // when the ball is in the own quarter or near a touch line.
    Vector3 OffensiveSupportTarget(bool& lineMode);
    // The point 1.0 from the ball, 30 degrees off the way from the ball to me.
    Vector3 SupportSidePoint();

    // ---- Ball handling: entry, kick-off pass, dribbling ------------------
    // (RerorodirBehaviorBallHandling.cpp; the dribble in
    // RerorodirBehaviorDribble.cpp)

    // The ball handler's whole cycle: the decision's action (ball handling,
    // standing up, the shot, the prepared pass or all joints still), then the
    // team talk.
    std::string VanguardStrategy();
    // One cycle of ball handling: the dribble, at the own kick-off the side
    // pass approach instead, then the walk; returns the walk's joint text.
    std::string HandleBall();
    // The dribble's walk request, with the head on the ball; once the ball
    // has been lost for a while, a slow walk and a head scan instead.
    void DriveBallToGoal();

    // At the own kick-off: one approach step for the side pass, kicked with
    // the right foot to the left or with the left foot to the right.
    void PreparePassBallToLeftByRightFoot();
    void PreparePassBallToRightByLeftFoot();
    // Resets the walk request when a kick solution appears or vanishes.
    void KeepConsistency();

    // One dribble cycle's walk request: toward the ball and on into it, with
    // a side step to line the ball up with the goal where needed.
    void NormalDribble();
    // Near the opponent goal: whether the present line of attack still leads
    // into the goal, so that no side step is needed.
    bool CanContinueAttack();
    // The dribble's turn (round the ball, to the approach point beside it, or
    // straight at it) and the speed and turning direction that go with it.
    void NormalDribbleSpeedDecision();

    // One approach step toward a side pass of kind kick (the pass to the left
    // by the right foot or to the right by the left foot), given the turn
    // that faces the ball; declares the pass once the agent stands at the
    // ball with the ball in the foot's window.
    void PreparePassBall(DecisionMotion kick, float turnToBall);

    // The dribble's speed tolerance far from the ball: the largest turn, in
    // degrees, at which the agent still speeds up.
    static float FarBallSpeedTolerance(float ballDistance);
    // Writes the turn, and from it the speed (brake above the tolerance or
    // with the ball out of view) and the gait's turning direction.
    void DecideDribbleSpeed(float turn, float tolerance);
    static TurnDirection TurnDirectionFor(float turn);
    // The point to turn to when the ball lies behind: on the agent's line
    // through the ball at most 0.8 from the ball, turned 30 degrees about it
    // away from the ball's side.
    static Vector3 CirclingPoint(const Vector3& me, const Vector3& ball, float ballDistance);

    // Within this distance of the ball the dribble checks its direction.
    static float NearBallRadius(float stepLength, float maxStepLength, bool widened);
    // Whether pushing the ball on along the present heading is acceptable in
    // the ball's zone of the field.
    static bool IsDribbleDirectionAcceptable(const Vector3& ball, float heading, bool opponentNearBall);

    // ---- Goalie ------------------------------------------------------------
    // (RerorodirBehaviorGoalie.cpp)

    // The goalie's effector text of one cycle: the decision, then its action
    // or skill, then the team talk.
    std::string GoalieStrategy();
    // Fills the goalie's walk request and walks one cycle.
    std::string GoalieAction();
    // The walk request of GoalieAction: home while the ball is far or the
    // goalie is out of its area, else guard, then the turn and the head.
    void GoalieWalkRequest();
    void GoalieGoHome();
    void GoalieGuard();
    void GoalieWatchForShot(const Vector3& goal, const Vector3& ball, const Vector3& me, float guardDistance);
    void GoalieClearBall();
    void GoalieWalkToGuardPoint(const Vector3& goal, const Vector3& ball, const Vector3& me, float guardDistance);
    // Whether the goalie walks backward to its guard point.
    static bool GoalieWalksBackward(const Vector3& ball, const Vector3& me, const Vector3& guard, float goalWidth);

    // Alternative goalie routines: a goalie that also shoots at its goal
    // kick, passes forward and walks back to its goal.
    std::string GoalieAdvancedAction();
    void GoalieTryToPassBall();
    void GoalieBackToPositionSolution();
    void GoalieLineUpShot();
    void GoalieAdvancedInArea();
    void GoalieAdvancedOutsideArea();
    void GoalieWalkBackToArea();

    // Where the goalie guards: the point of the circle around the own goal
    // centre toward the ball, never closer to the goal line than the guard
    // floor. False, with guard untouched, when the ball gives the goal-ball
    // line no direction (the ball at the goal centre, or not finite).
    static bool GoalieGuardPoint(const Vector3& goal, const Vector3& ball, float fieldLength, Vector3& guard);
    // Whether a shot seen coming can be blocked from where the goalie stands.
    static bool GoalieCanBlockShot(float ballAngle, bool ballAhead, float guardDistance);
    // The side step toward the goal-ball line and the turn that faces along
    // it; false, with nothing written, when the line is parallel to the y
    // axis (the ball level with the goal centre) and has no height to step to.
    static bool GoalieStepTowardLine(const Vector3& goal, const Vector3& ball, const Vector3& me, float heading,
                                     HorizonMoveDirection& side, float& turn);
    static TurnDirection GoalieTurnDirection(float turn);

    // The last guard point found, kept for a cycle in which there is none;
    // home on the standard field until the first one.
    Vector3 goalieGuardPoint = Vector3(-14.0, 0, 0);

    // ---- Older in-class gait and older walking drivers -------------------
    // (RerorodirBehaviorLegacyGait.cpp; the drivers in RerorodirBehaviorLegacyWalk.cpp)

    // One tick of the in-class gait: step clock, step length and foot points.
    void CreateGait();
    // The same with fixed quicker step parameters, walking forward or backward
    // as the ball-handling estimate chose.
    void NewCreateGait();
    // Hip yaw that turns the body by `turn` degrees over the coming steps.
    void CalculateTurnAngle(float& turn);
    // Hip yaw toward a field point, scaled by the progress since the last
    // sample relative to the distance left to the ball.
    void CalculateTurnAngleDebug(Vector3& target);
    // Hip roll and ankle roll of a side step.
    void CalculateHorizontalMoveAngle();
    // One tick of the in-class gait's head sweep.
    void CalculateTurnHeadAngle();
    // Swaps the swing leg on the last tick of a step.
    void ExchangeLeg();
    // Leg pitch targets of both legs from their foot points.
    void CalculateWalkAngle();
    // Leg pitch targets of one leg ("leftleg" or "rightleg").
    void GetJiontAngle(std::string leg, float height, float distance);
    // A point `backDistance` behind the ball on the line from `target` through
    // the ball, moved `sideOffset` to the side with the greater y (side 1) or
    // the smaller y (any other side).
    Vector3 GetWalkToPosByDirectionLine(Vector3 ball, Vector3 target, float sideOffset, float backDistance, int side);

    // The older walking drivers, one cycle each.
    // Walk drives the in-class gait through the joint drive with the leg
    // solution on; a change of direction first slows the gait to a stop.
    std::string Walk(Vector3& target);
    // The in-class gait with the given turn, sent by the gait command.
    std::string WalkTo(Vector3& target, float& turn, SpeedStrategy& speed);
    // The parametric gait, sent through the joint drive.
    std::string OvraWalk();
    // The joint drive's text for the joint targets as they stand.
    std::string DriveLegacyTargets(bool reset);

    // ---- Pendulum-gait and parametric-gait hooks -------------------------
    // (RerorodirBehaviorLipmHooks.cpp)

    // Walks toward a field point with the pendulum engine, handling falls and
    // steering the head; returns this cycle's joint commands.
    std::string LIPMWalkTo(Vector3 target);
    // One tick of the pendulum engine, its angles made this cycle's joint
    // targets and commands.
    std::string LIPMWalking(WalkDirection direction, SpeedStrategy strategy, TurnDirection turn, TurnSpeed turnSpeed,
                            HorizonMoveDirection lateral);
    std::string LIPMLearning();
    std::string GeneralWalkLearning();

    // ---- Older ball-handling planners --------------------------------------
    // (RerorodirBehaviorOlderBallHandling.cpp)

    // Shot, kick and pass preparations: each drives the agent to the ball and,
    // once it stands right, declares the kick with the kind the kick skill plays.
    bool CanPassBall();
    bool CanShootBall();
    void PrepareShootBallSolutions();
    // direction: the field direction of the kick, degrees against +x.
    void PrepareKickBallSolutions(float direction);
    void PreparePassBallSolutions();
    Vector3 GetWalkToPosForShoot();

    // Approach planners of the older roles.
    void WalkSolutions();
    void BallInMyPeanltyAreaSolutions();
    void RetrieveMyAttackPositionDecision(float radius);
    void DribbleInOppPenaltyArea();
    void DribbleBallByFootEdge();

    // Walking backward behind the ball, and the dribble built on it.
    void AnalyseWhetherNeedToWalkBackward();
    void DecideWalkToPosWhileBackwardCatchBall(Vector3& target, Vector3& catchPoint);
    void WalkBackwardToCatchBall();
    HorizonMoveDirection GetDribbleHorizonMoveDirection();
    bool IsItNecessaryToWalkBackwardToDribble();
    void AdvanceDribbleSolution();

    // The older estimate of how to handle the ball.
    void EstimateHandleBallMethod();
    bool EstimateWhetherCanHandleBall();

    // Holds the ball before the left foot: clears the side-step flags and
    // answers whether the ball lies in the kicking window at the kicking
    // distance; otherwise steps toward the window when close enough.
    bool HoldBallBeforeLeftFoot(float distance, float bearing);

    // Pieces of the planners above.
    void WalkSolutionsSideSteps(bool blocked, bool firstTick);
    void WalkSolutionsBackward();
    void AdvanceDribbleBehindBall();
    void ChooseHandlingMethod(bool forward);

    // ---- Older supporting roles, linebacker, defending positions ---------
    // (RerorodirBehaviorOlderRoles.cpp; the spots and the role choice in
    // RerorodirBehaviorOlderRoleSpots.cpp, the ball-area tests in
    // RerorodirBehaviorOlderRoleAreas.cpp, the defending walks in
    // RerorodirBehaviorDefendingWalks.cpp)

    // Each strategy: the decision step, then stand up, the role's action or all
    // joints still, followed by the team talk (the linebacker does not talk).
    std::string ViceVanguard_1_Strategy();
    std::string ViceVanguard_2_Strategy();
    std::string ViceVanguard_3_Strategy();
    std::string CentreForwardStrategy();
    std::string LinebackerStrategy();
    std::string MiddleAttackerStrategy();

    // The first and third supporters keep a point behind the ball and to
    // their side of it, or beside the way from the ball to the own goal.
    std::string ViceVanguard_1_AdvanceAction();
    std::string ViceVanguard_3_AdvanceAction();
    std::string SideSupportAction(bool firstSupporter);
    // The centre forward waits three crowding radii behind the ball.
    std::string AdvanceCentreForwardAction();
    // Walks toward the ball with the head scanning.
    std::string MiddleAttackerAction();
    // The linebacker keeps to the way from the own goal to the ball.
    std::string LinebackerAdvanceAction();
    Vector3 LinebackerTarget();

    // Older actions with a latched ball control: the centre forward returns
    // to and holds (-L/4, 0), the linebacker its defending spot; with the ball
    // in their zone they go for it.
    std::string CentreForwardAction();
    std::string LinebackerAction();
    // Holds the position facing +x (side-stepping toward the ball, or level
    // with it), the head on the ball or scanning for it.
    void HoldPositionFacingForward(bool stepTowardBall);
    // Midway between the own goal and the ball, or the spot when that lies in
    // a crowded penalty area.
    Vector3 LinebackerCoverPoint(const Vector3& spot);

    // The supporting attackers' earlier actions, which work from what the
    // robot sees (RerorodirBehaviorOlderSupportActions.cpp).
    std::string ViceVanguard_1_Action();
    std::string ViceVanguard_2_Action();
    std::string ViceVanguard_3_Action();
    // Circles the ball at 1.5 with the head on it.
    std::string ViceVanguard_3_AttackAction();
    // 0 or 1 by the opponent goal post or flag in view, 2 when none is.
    int DecideMyAttackSideRelativeToVanguard();
    // Side step until the opponent goal lies straight ahead; false (request
    // unchanged) when no opponent post is in view or the posts disagree.
    bool GoalPostSideStep();
    // The second supporter stays near the ball instead of backing off.
    bool SecondSupporterHoldsNearBall();
    // The third supporter's side step toward the opponent goal.
    HorizonMoveDirection ThirdSupporterSideStep();

    // A detour `aside` past the ball when it lies on the way to `target`.
    Vector3 StepAroundBall(Vector3 target, float aside, bool lineMode);
    // Out of the own penalty area when it is crowded and the ball is in it.
    void MoveOutOfCrowdedPenaltyArea(Vector3& target, const Vector3& ball);
    // A side step with its two flags.
    void SetSideStep(HorizonMoveDirection step);

    // Walks toward a point with the head on the ball (on its stored position
    // for a while once it is out of view), backward to points behind.
    void WalkToPosByWatchingBall(Vector3 target);
    // The linebacker's way back to its defending spot, first by its own goal
    // post; the centre forward's way back to (-L/4, 0).
    void LinebackerBackToPositionSolution();
    void CentreForwardBackToPositionSolution();
    // Toward the midpoint of the own goal and the ball, when others are
    // nearer the ball.
    void WalkToGoalForDefending();

    // Where each supporting role of the older scheme stands for the current
    // ball: behind the ball, or on (or beside) the way from the ball to the own
    // goal when the ball is deep in the own half.
    Vector3 GetViceVanguard_1_DefendingPos();
    Vector3 GetViceVanguard_2_DefendingPos();
    Vector3 GetViceVanguard_3_DefendingPos();
    Vector3 GetCentreForwardDefendingPos();
    // The fixed defending spot of the agent's uniform number near the own goal.
    void GetMyDefendingPos(Vector3& pos);
    // The point 0.4 behind the ball in x on the line through ball and
    // opponent goal centre.
    Vector3 CalculateMyDestinationPoint();
    // The older role choice by rank of distance to the ball.
    Role GetMyPlayRole();
    // Whether the second supporter should take the ball over from the ball
    // handler.
    bool ShouldTakeOverTheBall(const Vector3& me, const Vector3& ball);
    bool MiddleAttackerEvaluate();
    // A turn of 30 degrees toward the side where the opponent goal should come
    // into view.
    float GetTurnBodyAngleOfFindOppGoals();

    // Where the ball lies relative to the zones of the two defending roles.
    bool IsBallInLinebackerDefendingArea();
    bool IsBallInLinebackerControlArea();
    bool IsBallInCentreForwardControlArea();
    bool IsLinebackerBallCleared();
    bool IsCentreForwardBallCleared();

    // ---- Members, in declaration order -------------------------------------
    // Every member starts at the value it holds once the constructor has
    // returned; the constructor sets them again in its own order.

    JointMap lastJiontAngle;
    JointMap theoryJiontAngle[2];
    JointMap redeemJiontAngle;
    bool fallingDown = false;
    bool fellDown = false;
    bool fellForward = false;
    bool fellBackward = false;
    bool standUpStart = true;
    bool shootPrepared = false;
    bool shootStart = true;
    bool shootHolding = false;
    bool shootByRightFoot = false;
    bool shootByLeftFoot = false;
    bool kickStart = true;
    bool kickSpareFlagA = false;
    bool kickSpareFlagB = false;
    bool keepBallStart = true;
    int keepBallCycle = 0;
    int skillCycle = 0;
    int passCycle = 0;
    int shootSpareCounter = 0;
    Role myRole = ROLE_VANGUARD;
    Role lastRole = ROLE_NULL;
    bool spareFlagA = true;
    float spareFloatA = 0;
    bool spareFlagB = false;
    DecisionMotion decision = DM_IDLE;
    DecisionMotion passMotion = DM_IDLE;
    bool shootSideChosen = false;
    bool shootFromTopOfLine = true;
    bool needBeam = true;
    bool spareFlagC = true;
    int spareIntA = 0;
    float gaitBaseHeight = 0.204f;
    float leftFootHeight = 0;
    float leftFootDistance = -0.017f;
    float rightFootHeight = 0;
    float rightFootDistance = -0.017f;
    float gaitStepLength = 0;
    float gaitHeightTargetA = 0.204f;
    float gaitHeightTargetB = 0.213f;
    float gaitHeightA = 0;
    float gaitHeightB = 0;
    float gaitStepOffset = 0;
    float rleg3Target = 0;
    float rleg4Target = 0;
    float rleg5Target = 0;
    float rleg6Target = 0;
    float lleg3Target = 0;
    float lleg4Target = 0;
    float lleg5Target = 0;
    float lleg6Target = 0;
    float lleg1Target = 0;
    float rleg1Target = 0;
    float rarm1Target = 0; // the standing pose's, set by InitWalkData
    float larm1Target = 0;
    float rarm4Target = 0;
    float larm4Target = 0;
    float rleg2Target = 0;
    float lleg2Target = 0;
    float spareFloatB = 0;
    float headYawTarget = 0;
    float spareFloatC = 0;
    float turnAngle = 0;
    float headScanStep = 7.0f;
    float gaitStepPeriod = 0.26f;
    float gaitStepTime = 0;
    int gaitStepTicks = 13;
    int gaitTick = 0;
    int gaitCommandCount = 0;
    int theoryRingIndex = 0;
    Timer noLocalisationTimer;
    Timer attackSpareTimer;
    Timer vanguardSpareTimer;
    Timer spareTimerA;
    Timer spareTimerB;
    Timer spareTimerC;
    Timer ballLostTimer;
    Timer watchBallLostTimer;
    Timer goalieClearTimer;
    bool goalieBlockShot = false;
    bool goalieClearing = false;
    int ballOnMyLeft = 1;
    float thighLength = 0.14f;
    float shankLength = 0.11f;
    Vector3 estimateBallPos;
    Vector3 recoverBallPos;
    bool firstWalk = true;
    bool firstBeforeKickOff = true;
    bool notInKeepMethod = true;
    bool notInMethodB = true;
    bool notInBackwardMethod = true;
    bool notInForwardMethod = true;
    bool legacyLeftSwing = false;
    bool legacyRightSwing = true;
    bool forwardHandling = true;
    bool backwardTurnMode = false;
    bool walkBackwardSpare = false;
    bool spareFlagD = true;
    bool spareFlagE = true;
    bool gaitFirstStep = true;
    bool useMeasuredAngle = true;
    bool spareFlagF = false;
    bool spareFlagG = false;
    bool movingLeft = true;
    bool movingRight = false;
    bool avoidObstacleMode = false;
    int lipmWalkToPhase = 0;
    Vector3 lipmWalkTarget;
    int findBallStep = 16;
    int headScanIndex = 0;
    int findBallPeriods = 0;
    int findBallPeriod = 34;
    int headScanSweeps = 0;
    bool attackBehindBall = false;
    bool retrievingAttackPosition = false;
    bool findBallFirstSweep = true;
    bool headSweepLeft = true;
    bool headSweepRight = false;
    bool ballSearchHalfSweepDone = false;
    bool headScanStarted = false;
    bool ballSearchSweeping = false;
    bool headSearchRequested = false;
    bool ballSearchTurning = false;
    bool ballSearchTurnStarted = false;
    bool findMyBallTurning = false;
    float ballSearchSpare = 0;
    bool dribbleAdjusting = false;
    bool dribbleAdjustingToGoal = false;
    bool walkBackwardToBall = false;
    bool walkTargetSet = false;
    bool legacyTurnLeft = false;
    bool legacyTurnRight = true;
    bool spareFlagH = true;
    bool spareFlagI = true;
    bool debugTurnFlagA = true;
    bool debugTurnFlagB = false;
    bool debugTurnFlagC = false;
    int spareIntB = 1;
    SpeedStrategy speedStrategy = SS_SPEED_UP;
    int legacyWalkDirection = 0;
    WalkDirection walkDirection = WD_FORWARD;
    int legacyWalkMode = 0;
    bool legacyWalkFlag = false;
    bool spareFlagJ = false;
    bool spareFlagK = false;
    bool spareFlagL = false;
    bool spareFlagM = false;
    bool spareFlagN = false;
    bool canHandleBall = true;
    bool spareFlagO = false;
    bool spareFlagP = false;
    bool kickSolutionPrepared = false;
    bool passSpareFlag = false;
    bool passPrepared = false;
    bool shootPositionReady = false;
    bool shootPositionSide = false;
    bool consistencySpareFlag = false;
    bool roleFixed = false;
    bool newKickOffSide = true;
    float kickOffPassSide = 40.0f;
    bool debugLegSwap = true;
    bool estimateSpareFlag = false;
    bool directionPointFlag = false;
    bool handleSpareFlag = false;
    Vector3 debugTurnPosA;
    Vector3 debugTurnPosB;
    float debugTurnA = 0;
    float debugTurnB = 0;
    float debugTurnC = 0;
    HorizonMoveDirection horizonMoveDirection = HMD_NONE;
    TurnDirection turnDirection = TD_LEFT;
    TurnSpeed turnSpeed = TS_NORMAL;
    bool fastStride = false;
    bool spareFlagQ = false;
    bool goalieAtHome = false;
    bool goalieReturning = false;
    bool atDefendingPos = false;
    bool linebackerToGoalPost = true;
    bool linebackerBallControl = false;
    bool centreForwardBallControl = false;
    int rightShootCycle = 0;
    Timer approachMethodTimer;
    Timer keepHandlingTimer;
    Timer spareTimerD;
    Timer fallDirectionTimer;
    Timer forwardHandlingTimer;
    int spareIntC = 0;
    int spareIntD = 0;
};

extern RerorodirBehavior behavior;

#endif
