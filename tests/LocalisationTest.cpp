#include "Equation.h"
#include "PoseFixture.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <regex>
#include <vector>

namespace {

const VisionObject kNoFlag = static_cast<VisionObject>(31);
// The camera of a standing robot.
const double kCameraHeight = 0.54;

struct Landmark
{
    VisionObject id;
    const char* name;
    double x; // as the left team sees the field; the right team sees it turned by half a circle
    double y;
    double z;
};

const Landmark kLandmarks[] = {
    {VO_F1L, "F1L", -15, 10, 0},    {VO_F2L, "F2L", -15, -10, 0},    {VO_F1R, "F1R", 15, 10, 0},
    {VO_F2R, "F2R", 15, -10, 0},    {VO_G1L, "G1L", -15, 1.05, 0.8}, {VO_G2L, "G2L", -15, -1.05, 0.8},
    {VO_G1R, "G1R", 15, 1.05, 0.8}, {VO_G2R, "G2R", 15, -1.05, 0.8},
};

const Landmark& Find(VisionObject id)
{
    return *std::find_if(std::begin(kLandmarks), std::end(kLandmarks), [id](const Landmark& l) { return l.id == id; });
}

// The sighting of a landmark from a viewpoint in the agent's own frame.
std::string Sighting(const Viewpoint& eye, VisionObject id, bool leftTeam)
{
    const Landmark& l = Find(id);
    const double mirror = leftTeam ? 1 : -1;
    return eye.Object(l.name, mirror * l.x, mirror * l.y, l.z);
}

class LocalisationTest : public PoseFixture
{
protected:
    // One cycle in which the agent at eye sees the given landmarks and lines.
    void See(const Viewpoint& eye, bool leftTeam, const std::vector<VisionObject>& seen, const std::string& lines = "",
             const std::string& sensors = "")
    {
        std::string vision = "(See";
        for (VisionObject id : seen)
            vision += " " + Sighting(eye, id, leftTeam);
        Feed(TimeText(1) + SideText(leftTeam ? "left" : "right") + sensors + vision + " " + lines + ")");
    }

    void ExpectFailedCycle()
    {
        EXPECT_FALSE(model->CanDoLocalizationDirectly());
        EXPECT_EQ(Access::MyLocalizationOption(*model), LO_FAILED);
        EXPECT_EQ(Access::LocalizationFlag1(*model), kNoFlag);
        EXPECT_EQ(Access::LocalizationFlag2(*model), kNoFlag);
        EXPECT_TRUE(Access::LocalizationFailed(*model));
    }
};

TEST_F(LocalisationTest, FirstCompletePairOfLandmarksPlacesTheAgent)
{
    // With the camera at ground level the distances to the corner flags fit
    // the flat triangle exactly; the goal posts' tops stand 0.26 m above a
    // standing robot's camera and bend it a little.
    const std::vector<VisionObject> all = {VO_F1L, VO_F2L, VO_F1R, VO_F2R, VO_G1L, VO_G2L, VO_G1R, VO_G2R};
    const struct
    {
        const char* name;
        bool leftTeam;
        double x;
        double y;
        std::vector<VisionObject> seen;
        localizationOption option;
        VisionObject flag1;
        VisionObject flag2;
        double height;
        double tolerance;
    } cases[] = {
        {"left team at (10, 3), right corner flags",
         true,
         10,
         3,
         {VO_F1R, VO_F2R},
         LO_RIGHT_FIELD_FLAGS,
         VO_F1R,
         VO_F2R,
         0,
         1e-3},
        {"all eight landmarks: the first pair", true, -4, 2, all, LO_RIGHT_FIELD_FLAGS, VO_F1R, VO_F2R, 0, 1e-3},
        {"right goal posts", true, 9, -2, {VO_G1R, VO_G2R}, LO_RIGHT_FIELD_FLAGS, VO_G1R, VO_G2R, kCameraHeight, 0.05},
        {"left corner flags", true, -6, 4, {VO_F1L, VO_F2L}, LO_LEFT_FIELD_FLAGS, VO_F1L, VO_F2L, 0, 1e-3},
        {"goal-line pair before the touch-line pair",
         true,
         -10,
         3,
         {VO_F1L, VO_F1R, VO_G1L},
         LO_LEFT_FIELD_FLAGS,
         VO_F1L,
         VO_G1L,
         kCameraHeight,
         0.05},
        {"top corner flags", true, 2, 6, {VO_F1L, VO_F1R}, LO_TOP_FIELD_FLAGS, VO_F1L, VO_F1R, 0, 1e-3},
        {"bottom corner flags", true, -3, -5, {VO_F2L, VO_F2R}, LO_BOTTOM_FIELD_FLAGS, VO_F2L, VO_F2R, 0, 1e-3},
        // For the right team the pair named right lies on its own goal line.
        {"right team, own goal line 5 m behind",
         false,
         -10,
         0,
         {VO_F1R, VO_F2R},
         LO_RIGHT_FIELD_FLAGS,
         VO_F1R,
         VO_F2R,
         0,
         1e-3},
        {"right team, top corner flags", false, 5, -7, {VO_F1L, VO_F1R}, LO_TOP_FIELD_FLAGS, VO_F1L, VO_F1R, 0, 1e-3},
        {"right team, bottom corner flags",
         false,
         -5,
         6,
         {VO_F2L, VO_F2R},
         LO_BOTTOM_FIELD_FLAGS,
         VO_F2L,
         VO_F2R,
         0,
         1e-3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model = std::make_unique<WorldModel>();
        See({c.x, c.y, c.height, 0}, c.leftTeam, c.seen);
        ExpectVectorNear(model->GetMyCoordinate(), c.x, c.y, 0, c.tolerance);
        EXPECT_EQ(Access::MyLocalizationOption(*model), c.option);
        EXPECT_EQ(Access::LocalizationFlag1(*model), c.flag1);
        EXPECT_EQ(Access::LocalizationFlag2(*model), c.flag2);
        EXPECT_TRUE(model->CanDoLocalizationDirectly());
        EXPECT_EQ(model->GetLoczlizationDT(), 0);
        EXPECT_TRUE(Access::CornerFlagSenseMap(*model).empty());
    }
}

TEST_F(LocalisationTest, CyclesWithoutLandmarksKeepThePositionAndCountTheTime)
{
    See({10, 3, 0, 0}, true, {VO_F1R, VO_F2R});
    for (int cycle = 0; cycle < 3; ++cycle)
        Feed(TimeText(1.02 + 0.02 * cycle) + "(See (B (pol 2 0 -10)))");
    ExpectFailedCycle();
    EXPECT_NEAR(model->GetLoczlizationDT(), 0.06f, 1e-6);
    ExpectVectorNear(model->GetMyCoordinate(), 10, 3, 0, 1e-3);

    See({-2, 1, 0, 0}, true, {VO_F1R, VO_F2R});
    EXPECT_EQ(model->GetLoczlizationDT(), 0);
    EXPECT_TRUE(Access::LocalizationFailed(*model)) << "stays set once a cycle failed";
}

TEST_F(LocalisationTest, DistancesThatDoNotFitTheBaselinePutTheAgentOnTheLine)
{
    // 3 m and 30 m to flags 20 m apart: no triangle, the cosine lies outside -1..1.
    Feed(TimeText(1) + SideText("left") + "(See (F1R (pol 3 10 0)) (F2R (pol 30 -10 0)))");
    EXPECT_TRUE(model->CanDoLocalizationDirectly());
    EXPECT_FLOAT_EQ(model->GetMyCoordinate().x(), 15);
}

// The corner flag and the field lines that end in it: the far end of its goal
// line is a second point of that goal line.
TEST_F(LocalisationTest, OneCornerFlagWithItsGoalLine)
{
    const struct
    {
        VisionObject flag;
        double agentX;
        double agentY;
    } corners[] = {{VO_F1L, -9, 4}, {VO_F2L, -11, -3}, {VO_F1R, 8, 5}, {VO_F2R, 12, -6}};
    for (bool leftTeam : {true, false})
        for (const auto& corner : corners)
            for (bool goalLineFirst : {true, false}) {
                SCOPED_TRACE(testing::Message() << Find(corner.flag).name << (leftTeam ? " left" : " right")
                                                << (goalLineFirst ? " goal line first" : " touch line first"));
                model = std::make_unique<WorldModel>();
                const double mirror = leftTeam ? 1 : -1;
                const Landmark& flag = Find(corner.flag);
                const double fx = mirror * flag.x;
                const double fy = mirror * flag.y;
                const double x = mirror * corner.agentX;
                const double y = mirror * corner.agentY;
                const Viewpoint eye{x, y, 0, std::atan2(fy - y, fx - x) * 180 / std::acos(-1.0)};
                // Both lines run 6 m from the flag toward the middle of the field.
                const std::string goalLine = eye.Line(fx, fy, fx, fy - 6 * (fy > 0 ? 1 : -1));
                const std::string touchLine = eye.Line(fx, fy, fx - 6 * (fx > 0 ? 1 : -1), fy);
                See(eye, leftTeam, {corner.flag}, goalLineFirst ? goalLine + touchLine : touchLine + goalLine);
                ExpectVectorNear(model->GetMyCoordinate(), x, y, 0, 1e-3);
                EXPECT_EQ(Access::MyLocalizationOption(*model),
                          corner.flag == VO_F1L || corner.flag == VO_F2L ? LO_LEFT_FIELD_FLAGS : LO_RIGHT_FIELD_FLAGS);
                EXPECT_EQ(Access::LocalizationFlag1(*model), corner.flag);
                EXPECT_TRUE(model->CanDoLocalizationDirectly());
            }
}

TEST_F(LocalisationTest, CornerFlagWithOnlyOneLineNeedsItToBeTheGoalLine)
{
    const Viewpoint eye{-9, 4, 0, 135};
    See(eye, true, {VO_F1L}, eye.Line(-15, 10, -15, 4));
    ExpectVectorNear(model->GetMyCoordinate(), -9, 4, 0, 1e-3);

    // With the touch line alone the second line is empty: its end points are
    // all zero and give no second point on the goal line.
    const Viewpoint elsewhere{-7, 2, 0, 135};
    See(elsewhere, true, {VO_F1L}, elsewhere.Line(-15, 10, -9, 10));
    ExpectFailedCycle();
    ExpectVectorNear(model->GetMyCoordinate(), -9, 4, 0, 1e-3);
    EXPECT_NEAR(model->GetLoczlizationDT(), 0.02f, 1e-6);
}

TEST_F(LocalisationTest, SecondPointOnTopOfTheFlagFails)
{
    // A goal line seen only 4 mm long: no usable baseline.
    const Viewpoint eye{-9, 4, 0, 135};
    See(eye, true, {VO_F1L}, eye.Line(-15, 10, -15, 4));
    const Viewpoint elsewhere{-7, 2, 0, 135};
    See(elsewhere, true, {VO_F1L}, elsewhere.Line(-15, 10, -15, 9.996));
    ExpectFailedCycle();
    ExpectVectorNear(model->GetMyCoordinate(), -9, 4, 0, 1e-3);
}

TEST_F(LocalisationTest, OneGoalPostWithTheGoalLine)
{
    // The post's top stands 0.8 m above the line, and the method takes its
    // distances as they come: a few centimetres off at this range.
    const struct
    {
        VisionObject post;
        bool leftTeam;
        double x;
        double y;
        double farY; // the far end of the goal line seen through the post
    } cases[] = {
        {VO_G1R, true, 9, 3, -4},  {VO_G2R, true, 10, -3, 4}, {VO_G1L, true, -9, -2, -5},
        {VO_G2L, true, -10, 2, 5}, {VO_G1R, false, -9, 3, 5}, {VO_G1L, false, 9, 1, -6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << Find(c.post).name << (c.leftTeam ? " left" : " right"));
        model = std::make_unique<WorldModel>();
        const double mirror = c.leftTeam ? 1 : -1;
        const Landmark& post = Find(c.post);
        const double px = mirror * post.x;
        const double py = mirror * post.y;
        const Viewpoint eye{c.x, c.y, kCameraHeight, std::atan2(py - c.y, px - c.x) * 180 / std::acos(-1.0)};
        See(eye, c.leftTeam, {c.post}, eye.Line(px, py, px, c.farY));
        EXPECT_TRUE(model->CanDoLocalizationDirectly());
        ExpectVectorNear(model->GetMyCoordinate(), c.x, c.y, 0, 0.1);
    }
}

TEST_F(LocalisationTest, OneGoalPostWithoutALineFailsLikeNoLandmark)
{
    See({10, 3, 0, 0}, true, {VO_F1R, VO_F2R});
    const Viewpoint eye{8, 0, 0, 0};
    // A line far from the post: no line within 1 m of it.
    See(eye, true, {VO_G1R}, eye.Line(9, -3, 12, -3));
    ExpectFailedCycle();
    ExpectVectorNear(model->GetMyCoordinate(), 10, 3, 0, 1e-3);
    EXPECT_NEAR(model->GetLoczlizationDT(), 0.02f, 1e-6);
}

TEST_F(LocalisationTest, DistancesOutOfRangeNeverBecomeAPosition)
{
    // None of these is a distance a single-precision sighting can hold (1e300
    // does not fit a float): the cycle fails and the last position stays.
    for (const char* distance : {"nan", "inf", "1e300", "-1e300"}) {
        SCOPED_TRACE(distance);
        model = std::make_unique<WorldModel>();
        See({10, 3, 0, 0}, true, {VO_F1R, VO_F2R});
        ASSERT_TRUE(model->CanDoLocalizationDirectly());
        Feed(TimeText(1.02) + SideText("left") + "(See (F1R (pol " + distance + " 20 0)) (F2R (pol 10 -20 0)))");
        EXPECT_FALSE(model->CanDoLocalizationDirectly());
        ExpectVectorNear(model->GetMyCoordinate(), 10, 3, 0, 1e-3);
    }
}

TEST_F(LocalisationTest, LineWithEqualEndPointXNeverPassesThroughAPoint)
{
    // Both end points 5 m away at +-30 degrees: the same local x. The point
    // lies on that line, but a line without a finite slope never matches.
    Feed(TimeText(1) + SideText("left") + "(See (L (pol 5 30 0) (pol 5 -30 0)))");
    VisionSense onTheLine;
    onTheLine.distance = 5 * std::cos(30 * std::acos(-1.0) / 180);
    LineVisionInfo line;
    EXPECT_FALSE(model->GetLineWhichPassThroughSpecificPoint(onTheLine, line));
    LineVisionInfo first;
    LineVisionInfo second;
    EXPECT_FALSE(model->GetLinesWhichOneOfEndpointsIsSpecificPoint(onTheLine, first, second));
}

TEST_F(LocalisationTest, FarEndPointIsTheSecondOnATie)
{
    LineVisionInfo line;
    line.begin.distance = 2;
    line.begin.theta = 10;
    line.end.distance = 2;
    line.end.theta = -10;
    VisionSense point; // the camera itself: both ends 2 m away
    EXPECT_FLOAT_EQ(model->GetEndpointWhichIsFarFromCornerFlag(point, line).theta, -10);
    line.begin.distance = 3;
    EXPECT_FLOAT_EQ(model->GetEndpointWhichIsFarFromCornerFlag(point, line).theta, 10);
}

TEST(EquationTest, SolvesThreeByThreeSystems)
{
    const struct
    {
        const char* name;
        float system[3][4];
        double x;
        double y;
        double z;
    } cases[] = {
        {"identity, unit solution", {{1, 0, 0, 0.6f}, {0, 1, 0, 0.8f}, {0, 0, 1, 0}}, 0.6, 0.8, 0},
        {"identity, scaled to unit length", {{1, 0, 0, 2}, {0, 1, 0, 0}, {0, 0, 1, 0}}, 1, 0, 0},
        // Length sqrt(1.09) = 1.044, within 0.1 of 1: left as it is.
        {"identity, nearly unit", {{1, 0, 0, 0.6f}, {0, 1, 0, 0.8f}, {0, 0, 1, 0.3f}}, 0.6, 0.8, 0.3},
        {"rows need swapping", {{0, 1, 0, 0.8f}, {0, 0, 1, 0}, {1, 0, 0, 0.6f}}, 0.6, 0.8, 0},
        // Solves to (0.2, 0.3, -0.1), length sqrt(0.14) = 0.374166: scaled to unit length.
        {"full system", {{2, 1, -1, 0.8f}, {-3, -1, 2, -1.1f}, {-2, 1, 2, -0.3f}}, 0.534522, 0.801784, -0.267261},
        {"tiny components drop", {{1, 0, 0, 0.00005f}, {0, 1, 0, 1}, {0, 0, 1, 0}}, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 solution(9, 9, 9);
        ASSERT_TRUE(Equation(c.system, solution));
        ExpectVectorNear(solution, c.x, c.y, c.z, 1e-5);
    }
}

TEST(EquationTest, ZeroPivotIsAFailure)
{
    // All three landmarks and the agent on the ground: the z column is empty.
    const float flat[3][4] = {{3, 4, 0, 1}, {-5, 2, 0, 0.5f}, {1, -7, 0, 0.2f}};
    const float repeated[3][4] = {{1, 2, 3, 1}, {2, 4, 6, 2}, {0, 1, 1, 0}};
    for (const auto* system : {flat, repeated}) {
        Vector3 solution(9, 9, 9);
        EXPECT_FALSE(Equation(system, solution));
        ExpectVectorNear(solution, 9, 9, 9, 0);
    }
}

TEST_F(LocalisationTest, ThreeCornerFlagsPlaceTheAgentButNotTheOthersOnAFlatField)
{
    const Viewpoint eye{-6, 3, 0, 90};
    See(eye, true, {VO_F2L, VO_F1R});
    EXPECT_FALSE(model->CanDoLocalization());

    Feed(TimeText(1.02) + SideText("left") + "(See " + Sighting(eye, VO_F1L, true) + Sighting(eye, VO_F2L, true)
         + Sighting(eye, VO_F1R, true) + " (B (pol 2 0 0)))");
    ASSERT_TRUE(model->CanDoLocalization());
    Access::MyCoordinate(*model) = Vector3(0, 0, 0);
    const float headingBefore = Access::MyAngleToXCoordinate(*model);
    model->UpdateMyCoordinate();
    ExpectVectorNear(model->GetMyCoordinate(), -6, 3, 0, 1e-3);
    // Flags and agent all lie in one plane: the orientation system is singular,
    // so nothing else is placed and the heading estimate stays.
    EXPECT_EQ(Access::FlagGlobalCoordinate(*model).count(VO_BALL), 0u);
    EXPECT_EQ(Access::MyAngleToXCoordinate(*model), headingBefore);
}

TEST_F(LocalisationTest, ThreeCornerFlagsBeforeTheFirstUpdateLeaveThePositionAlone)
{
    const Viewpoint eye{-6, 3, 0, 90};
    messageParser.ParseMsg(TimeText(1.02) + SideText("left") + "(See " + Sighting(eye, VO_F1L, true)
                           + Sighting(eye, VO_F2L, true) + Sighting(eye, VO_F1R, true) + ")");
    model = std::make_unique<WorldModel>();
    ASSERT_TRUE(model->CanDoLocalization());
    model->UpdateMyCoordinate();
    ExpectVectorNear(model->GetMyCoordinate(), 0, 0, 0, 0);
}

// --- Recorded matches: the server's own truth in every vision message -------

// Recordings of the real server with the true camera position switched on:
// three-alpha1 and fallen-alpha1 beside other players (fallen-alpha1 falls
// from message 125 and lies face down from 220); placed-alpha1 (left team)
// and placed-beta1 (right team) put the agent at ten and seven known spots,
// facing many ways, by monitor commands.
struct LocalisationRecording
{
    const char* file;
    const char* team;
    size_t standingUntil; // messages after this one come from a falling or lying robot
};

const LocalisationRecording kLocalisationRecordings[] = {
    {"three-alpha1.txt", "Alpha", 700},
    {"fallen-alpha1.txt", "Alpha", 124},
    {"placed-alpha1.txt", "Alpha", 661},
    {"placed-beta1.txt", "Beta", 421},
};

bool TrueCameraPosition(const std::string& message, double& x, double& y)
{
    static const std::regex kMyPos(R"(\(mypos (\S+) (\S+) \S+\))");
    std::smatch found;
    if (!std::regex_search(message, found, kMyPos))
        return false;
    x = std::stod(found[1]);
    y = std::stod(found[2]);
    return true;
}

// The server puts a robot that broke a rule just outside a touch line, and a
// goalie can stand in its goal: the landmarks' distances fit a place inside
// the field as well, but there they would be seen the other way round.
TEST_F(LocalisationTest, BeyondTheLandmarksLineThePlaceIsTheMirrorImage)
{
    const struct
    {
        std::vector<VisionObject> pair;
        double x;
        double y;
    } cases[] = {
        {{VO_F1L, VO_F1R}, -3.6, 10.5}, {{VO_F2L, VO_F2R}, 4, -10.6},  {{VO_G1L, VO_G2L}, -15.6, 0.4},
        {{VO_G1R, VO_G2R}, 15.5, -0.3}, {{VO_F1L, VO_F1R}, -3.6, 9.5}, {{VO_G1L, VO_G2L}, -14.4, 0.4},
    };
    for (bool leftTeam : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.x << "," << c.y << (leftTeam ? " left" : " right"));
            model = std::make_unique<WorldModel>();
            const Viewpoint eye{c.x, c.y, kCameraHeight, 30};
            See(eye, leftTeam, c.pair, "", "(ACC (n torso) (a 0 0 9.81))");
            // The distances run from the camera, 0.54 m up: half a metre from
            // the line that puts the place a quarter of a metre farther out.
            ExpectVectorNear(model->GetMyCoordinate(), c.x, c.y, 0, 0.3);
        }
}

// A goalie of a real match on and behind its goal line, turning: its own goal
// line runs through the camera, its corner flag is the only one in view, or the
// goal posts are seen from inside the goal. No cycle may put it elsewhere on
// the field (once these cycles put it 12 m away, by the corner flag's touch
// line, and it walked off the field).
TEST_F(LocalisationTest, GoalieOnAndBehindItsGoalLineStaysInItsGoalMouth)
{
    agent.SetTeamName("Home");
    size_t placed = 0;
    for (const std::string& message : ReadDataLines("goal-line-home1.txt")) {
        Feed(message);
        double x = 0;
        double y = 0;
        if (!messageParser.ReceivedNewVisionMsg() || !TrueCameraPosition(message, x, y))
            continue;
        const Vector3 me = model->GetMyCoordinate();
        EXPECT_LT(std::hypot(me.x() - x, me.y() - y), 1.0) << message.substr(0, 80);
        placed += model->CanDoLocalizationDirectly();
    }
    EXPECT_GT(placed, 5u);
}

TEST_F(LocalisationTest, RecordedMatchesStayCloseToTheTruePosition)
{
    // The server's distances carry noise of a few centimetres (up to about
    // 0.05 m at 18 to 20 m in these recordings). The two-circle equation
    // multiplies a difference of the two distances by distance / baseline:
    // the goal posts, 2.1 m apart and 18 m away, turn it into up to 0.45 m
    // across the field; the longer pairs stay within 0.2 m.
    const double kWorstError = 0.5;
    const double kMedianError = 0.1;
    for (const LocalisationRecording& recording : kLocalisationRecordings) {
        SCOPED_TRACE(recording.file);
        agent.SetTeamName(recording.team);
        model = std::make_unique<WorldModel>();
        std::vector<double> errors;
        size_t uprightVisionMessages = 0;
        size_t number = 0;
        for (const std::string& message : ReadDataLines(recording.file)) {
            ++number;
            Feed(message);
            double x = 0;
            double y = 0;
            // Until the side is known the landmarks are laid out as for the right team.
            if (!messageParser.ReceivedNewVisionMsg() || model->GetMyTeamIndex() == TI_NONE
                || !TrueCameraPosition(message, x, y))
                continue;
            if (number <= recording.standingUntil) {
                ++uprightVisionMessages;
                EXPECT_TRUE(model->CanDoLocalizationDirectly()) << "message " << number;
            }
            if (model->CanDoLocalizationDirectly())
                errors.push_back(std::hypot(model->GetMyCoordinate().x() - x, model->GetMyCoordinate().y() - y));
        }
        ASSERT_GE(errors.size(), uprightVisionMessages);
        ASSERT_GT(uprightVisionMessages, 30u);
        std::sort(errors.begin(), errors.end());
        const double median = errors[errors.size() / 2];
        std::cout << "[ figures  ] " << recording.file << ": " << errors.size() << " positions, median error " << median
                  << " m, worst " << errors.back() << " m" << std::endl;
        EXPECT_LE(median, kMedianError);
        EXPECT_LE(errors.back(), kWorstError);
    }
}

} // namespace
