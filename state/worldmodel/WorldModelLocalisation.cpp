#include "WorldModel.h"

#include "AngleMath.h"
#include "Equation.h"
#include "Matrix.h"
#include "ParseMessage.h"

#include <cmath>

namespace {

// Reference points closer together than this cannot fix a position.
constexpr float kSmallestBaseline = 0.01f;
// A line this close to a corner flag (metres, horizontal) ends at the flag;
// a line this close to a goal post runs through the post's foot.
constexpr float kCornerLineReach = 0.5f;
constexpr float kGoalPostLineReach = 1.0f;
// A line seen shorter than this (metres) is a sliver at the edge of the view:
// its direction is noise.
constexpr double kShortestUsableLine = 0.5;
// The torso's up axis within about 50 degrees of vertical (m/s^2 along it):
// the camera's left is then the robot's left.
constexpr float kUprightAcceleration = 6.0f;
// How far outside the field lines a one-flag place may lie (metres).
constexpr double kOutsideFieldMargin = 0.5;
// A camera this close to a line (metres, in space, so about 0.6 m over the
// ground for a standing robot) sees it nearly edge-on.
constexpr double kOnLineReach = 0.8;

struct FlagPair
{
    VisionObject first;
    VisionObject second;
    float (*baseline)(const WorldModel&);
    localizationOption option;
};

float FieldWidth(const WorldModel& model) { return model.GetFieldWidth(); }
float GoalWidth(const WorldModel& model) { return model.GetGoalWidth(); }
float GoalToCorner(const WorldModel& model) { return model.GetFieldWidth() / 2 - model.GetGoalWidth() / 2; }
float FieldLength(const WorldModel& model) { return model.GetFieldLength(); }

// Tried in this order; the first pair with both landmarks in view is used.
const FlagPair kFlagPairs[] = {
    {VO_F1R, VO_F2R, FieldWidth, LO_RIGHT_FIELD_FLAGS},   {VO_G1R, VO_G2R, GoalWidth, LO_RIGHT_FIELD_FLAGS},
    {VO_G1R, VO_F1R, GoalToCorner, LO_RIGHT_FIELD_FLAGS}, {VO_G2R, VO_F2R, GoalToCorner, LO_RIGHT_FIELD_FLAGS},
    {VO_F1L, VO_F2L, FieldWidth, LO_LEFT_FIELD_FLAGS},    {VO_G1L, VO_G2L, GoalWidth, LO_LEFT_FIELD_FLAGS},
    {VO_F1L, VO_G1L, GoalToCorner, LO_LEFT_FIELD_FLAGS},  {VO_F2L, VO_G2L, GoalToCorner, LO_LEFT_FIELD_FLAGS},
    {VO_F1L, VO_F1R, FieldLength, LO_TOP_FIELD_FLAGS},    {VO_F2L, VO_F2R, FieldLength, LO_BOTTOM_FIELD_FLAGS},
};

// Which way the goal line leaves each corner flag, as the agent sees it, and
// which way it runs in y for the left team.
struct CornerFlagRule
{
    VisionObject flag;
    bool goalLineRunsLeft; // toward larger horizontal angles than the flag's
    localizationOption option;
    float goalLineStepForLeftTeam;
};

const CornerFlagRule kCornerFlagRules[] = {
    {VO_F1L, true, LO_LEFT_FIELD_FLAGS, -1},
    {VO_F2L, false, LO_LEFT_FIELD_FLAGS, +1},
    {VO_F1R, false, LO_RIGHT_FIELD_FLAGS, -1},
    {VO_F2R, true, LO_RIGHT_FIELD_FLAGS, +1},
};

const VisionObject kSingleFlagOrder[] = {VO_F1L, VO_G1L, VO_F2L, VO_G2L, VO_F1R, VO_G1R, VO_F2R, VO_G2R};

// Distance of the agent from the line through the two reference points, from
// the triangle of d1, d2 and the baseline. Distances that do not fit the
// baseline put the agent on the line.
float DistanceFromReferenceLine(float d1, float d2, float baseline)
{
    if (!(d1 * baseline > 0))
        return 0;
    const float angle = std::acos((baseline * baseline + d1 * d1 - d2 * d2) / (2 * d1 * baseline));
    float degrees = angle * 180 / static_cast<float>(kPi);
    if (degrees > 90)
        degrees = 180 - degrees;
    const float radians = degrees * static_cast<float>(kPi) / 180;
    return std::isnan(radians) ? 0 : d1 * std::sin(radians);
}

} // namespace

void WorldModel::Localization()
{
    localizationVisionMap = messageParser.visionSenseMap;
    float d1 = 0;
    float d2 = 0;
    float baseline = 0;
    Vector3 p1;
    Vector3 p2;
    localizationOption option = LO_FAILED;
    const bool landmarkPair = UseFirstCompleteFlagPair(option, d1, d2, baseline, p1, p2);
    if (!landmarkPair && CanSeeAtLeastOneFlag())
        LocalizationByOneFlagAndFieldLine(option, d1, d2, baseline, p1, p2);

    const Vector3 before = myCoordinate;
    if (option != LO_FAILED && SolveLocalization(option, d1, d2, baseline, p1, p2)
        && CheckSolvedPlaceAgainstSightings(landmarkPair, p1, p2)) {
        myLocalizationOption = option;
        canDoLocalizationDirectly = true;
        localizedFromLandmarkPair = landmarkPair;
        loczlizationDT = 0;
        cornerFlagSenseMap.clear();
        return;
    }
    myCoordinate = before;
    MarkLocalizationFailed();
    RecordFlagSenseMsg();
}

// Left and right in a sighting are left and right on the field only for a
// camera that is not lying on its side. Two landmarks seen the other way round
// mean the mirror place. One flag and a line tell the goal line from the touch
// line as seen from inside the field: a place outside, or one from which flag
// and line would look the other way round, is not the place.
bool WorldModel::CheckSolvedPlaceAgainstSightings(bool landmarkPair, const Vector3& p1, const Vector3& p2)
{
    const bool upright = CameraUpright();
    const VisionSense& seen1 = localizationVisionMap.at(localizationFlag1);
    if (landmarkPair) {
        if (upright)
            PutOnSeenSideOfLandmarks(p1, p2, seen1, localizationVisionMap.at(localizationFlag2));
        return true;
    }
    return InsideFieldWithMargin(myCoordinate)
        && (!upright || SeenInSolvedOrder(p1, p2, seen1, localizationSecondPoint));
}

void WorldModel::MarkLocalizationFailed()
{
    localizationFlag1 = kNoVisionObject;
    localizationFlag2 = kNoVisionObject;
    canDoLocalizationDirectly = false;
    localizedFromLandmarkPair = false;
    loczlizationDT += dt;
    localizationFailed = true;
    myLocalizationOption = LO_FAILED;
}

bool WorldModel::CameraUpright() const
{
    // Standing or walking, gravity pulls along the torso's up axis.
    return messageParser.GetACC().z > kUprightAcceleration;
}

bool WorldModel::InsideFieldWithMargin(const Vector3& place) const
{
    return std::fabs(place.x()) <= fieldLength / 2 + kOutsideFieldMargin
        && std::fabs(place.y()) <= fieldWidth / 2 + kOutsideFieldMargin;
}

bool WorldModel::InLocalizationFrame(VisionObject o) const { return localizationVisionMap.count(o) > 0; }

bool WorldModel::UseFirstCompleteFlagPair(localizationOption& option, float& d1, float& d2, float& baseline,
                                          Vector3& p1, Vector3& p2)
{
    for (const FlagPair& pair : kFlagPairs) {
        if (!InLocalizationFrame(pair.first) || !InLocalizationFrame(pair.second))
            continue;
        d1 = localizationVisionMap.at(pair.first).distance;
        d2 = localizationVisionMap.at(pair.second).distance;
        baseline = pair.baseline(*this);
        p1 = GetObjectCoordinate(pair.first);
        p2 = GetObjectCoordinate(pair.second);
        localizationFlag1 = pair.first;
        localizationFlag2 = pair.second;
        option = pair.option;
        return true;
    }
    return false;
}

bool WorldModel::SolveLocalization(localizationOption option, float& d1, float& d2, float& baseline, Vector3& p1,
                                   Vector3& p2)
{
    switch (option) {
    case LO_LEFT_FIELD_FLAGS: return LocalizationByLeftFieldFlags(d1, d2, baseline, p1, p2);
    case LO_RIGHT_FIELD_FLAGS: return LocalizationByRightFieldFlags(d1, d2, baseline, p1, p2);
    case LO_TOP_FIELD_FLAGS: return LocalizationByTopFieldFlags(d1, d2, baseline, p1, p2);
    case LO_BOTTOM_FIELD_FLAGS: return LocalizationByBottomFieldFlags(d1, d2, baseline, p1, p2);
    default: return false;
    }
}

bool WorldModel::StoreSolvedPosition(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    myCoordinate.x(x);
    myCoordinate.y(y);
    return true;
}

// The distances to two points of a field line leave two places, mirror
// images across that line; the solvers below take the one on the field's side.
// A robot behind a goal line (a goalie in its goal) or beyond a touch line sees
// the two points the other way round. Whether, from the solved place, the
// second point lies left of the first as its sighting does.
bool WorldModel::SeenInSolvedOrder(const Vector3& p1, const Vector3& p2, const VisionSense& seen1,
                                   const VisionSense& seen2) const
{
    const double lineX = p2.x() - p1.x();
    const double lineY = p2.y() - p1.y();
    const double solvedOrder = lineX * (myCoordinate.y() - p1.y()) - lineY * (myCoordinate.x() - p1.x());
    const double seenOrder = std::sin(ConvertAngleIntoRadian(seen2.theta - seen1.theta));
    return solvedOrder * seenOrder >= 0;
}

void WorldModel::PutOnSeenSideOfLandmarks(const Vector3& p1, const Vector3& p2, const VisionSense& seen1,
                                          const VisionSense& seen2)
{
    if (SeenInSolvedOrder(p1, p2, seen1, seen2))
        return;
    const double lineX = p2.x() - p1.x();
    const double lineY = p2.y() - p1.y();
    const double lengthSquared = lineX * lineX + lineY * lineY;
    if (!(lengthSquared > 0))
        return;
    const double along = ((myCoordinate.x() - p1.x()) * lineX + (myCoordinate.y() - p1.y()) * lineY) / lengthSquared;
    const double footX = p1.x() + along * lineX;
    const double footY = p1.y() + along * lineY;
    StoreSolvedPosition(static_cast<float>(2 * footX - myCoordinate.x()),
                        static_cast<float>(2 * footY - myCoordinate.y()));
}

// The goal-line solvers: x from the distance to the goal line, y where the two
// distance circles about the points of the goal line meet.
bool WorldModel::LocalizationByLeftFieldFlags(float& d1, float& d2, float& baseline, Vector3& p1, Vector3& p2)
{
    const float y1 = p1.y();
    const float y2 = p2.y();
    if (!(baseline >= kSmallestBaseline) || !(std::fabs(y2 - y1) >= kSmallestBaseline))
        return false;
    float x = DistanceFromReferenceLine(d1, d2, baseline) - fieldLength / 2;
    if (myTeamIndex == TI_RIGHT)
        x = -x;
    const float y = ((d1 * d1 - d2 * d2) - (y1 * y1 - y2 * y2)) / (2 * (y2 - y1));
    return StoreSolvedPosition(x, y);
}

bool WorldModel::LocalizationByRightFieldFlags(float& d1, float& d2, float& baseline, Vector3& p1, Vector3& p2)
{
    const float y1 = p1.y();
    const float y2 = p2.y();
    if (!(baseline >= kSmallestBaseline) || !(std::fabs(y2 - y1) >= kSmallestBaseline))
        return false;
    float x = fieldLength / 2 - DistanceFromReferenceLine(d1, d2, baseline);
    if (myTeamIndex == TI_RIGHT)
        x = -x;
    const float y = ((d1 * d1 - d2 * d2) - (y1 * y1 - y2 * y2)) / (2 * (y2 - y1));
    return StoreSolvedPosition(x, y);
}

// The touch-line solvers rely on the two corner flags lying symmetric about
// x = 0, so that their squared x terms cancel.
bool WorldModel::LocalizationByTopFieldFlags(float& d1, float& d2, float& baseline, Vector3& p1, Vector3& p2)
{
    const float x1 = p1.x();
    const float x2 = p2.x();
    if (!(baseline >= kSmallestBaseline) || !(std::fabs(x2 - x1) >= kSmallestBaseline))
        return false;
    float y = fieldWidth / 2 - DistanceFromReferenceLine(d1, d2, baseline);
    if (myTeamIndex == TI_RIGHT)
        y = -y;
    const float x = (d1 * d1 - d2 * d2) / (2 * (x2 - x1));
    return StoreSolvedPosition(x, y);
}

bool WorldModel::LocalizationByBottomFieldFlags(float& d1, float& d2, float& baseline, Vector3& p1, Vector3& p2)
{
    const float x1 = p1.x();
    const float x2 = p2.x();
    if (!(baseline >= kSmallestBaseline) || !(std::fabs(x2 - x1) >= kSmallestBaseline))
        return false;
    float y = DistanceFromReferenceLine(d1, d2, baseline) - fieldWidth / 2;
    if (myTeamIndex == TI_RIGHT)
        y = -y;
    const float x = (d1 * d1 - d2 * d2) / (2 * (x2 - x1));
    return StoreSolvedPosition(x, y);
}

VisionObject WorldModel::GetTheOnlySeenFlagForLocalization() const
{
    for (VisionObject flag : kSingleFlagOrder)
        if (messageParser.visionSenseMap.count(flag) > 0)
            return flag;
    return kNoVisionObject;
}

void WorldModel::LocalizationByOneFlagAndFieldLine(localizationOption& option, float& d1, float& d2, float& baseline,
                                                   Vector3& p1, Vector3& p2)
{
    VisionObject flag = GetTheOnlySeenFlagForLocalization();
    localizationFlag1 = flag;
    if (IsCornerFlag(flag))
        LocalizationByCornerFlagAndFieldLine(flag, option, d1, d2, baseline, p1, p2);
    else if (IsGoalFlag(flag))
        LocalizationByGoalFlagAndFieldLine(flag, option, d1, d2, baseline, p1, p2);
    else
        option = LO_FAILED;
}

void WorldModel::LocalizationByCornerFlagAndFieldLine(VisionObject& flag, localizationOption& option, float& d1,
                                                      float& d2, float& baseline, Vector3& p1, Vector3& p2)
{
    option = LO_FAILED;
    const VisionSense seen = GetObjectPolarCoordinate(flag);
    LineVisionInfo first;
    LineVisionInfo second;
    if (!GetLinesWhichOneOfEndpointsIsSpecificPoint(seen, first, second))
        return;
    for (const CornerFlagRule& rule : kCornerFlagRules) {
        if (rule.flag != flag)
            continue;
        // Which side of the flag the first line leaves to tells goal line from
        // touch line; standing on that line, the side is a coin toss.
        if (StandsOnSeenLine(first))
            return;
        const VisionSense far1 = GetEndpointWhichIsFarFromCornerFlag(seen, first);
        const bool firstRunsLeft = far1.theta > seen.theta;
        const bool firstIsGoalLine = rule.goalLineRunsLeft ? firstRunsLeft : far1.theta < seen.theta;
        // With one line found, the second is empty: only a first line on the
        // goal line's side of the flag gives a second reference point.
        const VisionSense far = firstIsGoalLine ? far1 : GetEndpointWhichIsFarFromCornerFlag(seen, second);
        if (IsZeroPoint(far))
            return;
        d1 = seen.distance;
        d2 = far.distance;
        localizationSecondPoint = far;
        baseline = ConvertPolarCoordinatesIntoDecareCoordinates(seen).getDistanceTo(
            ConvertPolarCoordinatesIntoDecareCoordinates(far));
        p1 = GetObjectCoordinate(flag);
        const float step = myTeamIndex == TI_LEFT ? rule.goalLineStepForLeftTeam : -rule.goalLineStepForLeftTeam;
        p2 = p1;
        p2.y(static_cast<float>(p1.y()) + step * baseline);
        option = rule.option;
        return;
    }
}

void WorldModel::LocalizationByGoalFlagAndFieldLine(VisionObject& flag, localizationOption& option, float& d1,
                                                    float& d2, float& baseline, Vector3& p1, Vector3& p2)
{
    option = LO_FAILED;
    const VisionSense seen = GetObjectPolarCoordinate(flag);
    LineVisionInfo line;
    if (!GetLineWhichPassThroughSpecificPoint(seen, line) || StandsOnSeenLine(line))
        return;
    const VisionSense far = GetEndpointWhichIsFarFromCornerFlag(seen, line);
    if (IsZeroPoint(far))
        return;
    baseline = ConvertPolarCoordinatesIntoDecareCoordinates(seen).getDistanceTo(
        ConvertPolarCoordinatesIntoDecareCoordinates(far));
    d1 = GetMyDistanceToFlag(flag);
    d2 = far.distance;
    localizationSecondPoint = far;
    p1 = GetObjectCoordinate(flag);
    // Seen to the right of the post, the far end lies toward +y on the left
    // team's own goal line and toward -y on the goal line it attacks.
    float step = far.theta <= seen.theta ? 1 : -1;
    if (IsRightGoalFlag(flag))
        step = -step;
    if (myTeamIndex != TI_LEFT)
        step = -step;
    p2 = p1;
    p2.y(static_cast<float>(p1.y()) + step * baseline);
    option = IsLeftGoalFlag(flag) ? LO_LEFT_FIELD_FLAGS : LO_RIGHT_FIELD_FLAGS;
}

bool WorldModel::DistanceFromSeenLine(const VisionSense& point, const LineVisionInfo& line, float& distance) const
{
    const Vector3 p = ConvertPolarCoordinatesIntoDecareCoordinates(point);
    const Vector3 a = ConvertPolarCoordinatesIntoDecareCoordinates(line.begin);
    const Vector3 b = ConvertPolarCoordinatesIntoDecareCoordinates(line.end);
    const float ax = a.x();
    const float ay = a.y();
    const float bx = b.x();
    const float by = b.y();
    if (ax == bx || a.getDistanceTo(b) < kShortestUsableLine)
        return false;
    const float k = (ay - by) / (ax - bx);
    const float c = ay - ax * k;
    distance = std::fabs(c + k * static_cast<float>(p.x()) - static_cast<float>(p.y())) / std::sqrt(k * k + 1);
    return std::isfinite(distance);
}

bool WorldModel::GetLinesWhichOneOfEndpointsIsSpecificPoint(const VisionSense& point, LineVisionInfo& first,
                                                            LineVisionInfo& second) const
{
    int found = 0;
    for (const LineVisionInfo& line : messageParser.lineVisionList) {
        float distance = 0;
        if (!DistanceFromSeenLine(point, line, distance) || distance > kCornerLineReach)
            continue;
        (found == 0 ? first : second) = line;
        if (++found == 2)
            break;
    }
    return found > 0;
}

bool WorldModel::GetLineWhichPassThroughSpecificPoint(const VisionSense& point, LineVisionInfo& line) const
{
    for (const LineVisionInfo& seen : messageParser.lineVisionList) {
        float distance = 0;
        if (DistanceFromSeenLine(point, seen, distance) && distance <= kGoalPostLineReach) {
            line = seen;
            return true;
        }
    }
    return false;
}

VisionSense WorldModel::GetEndpointWhichIsFarFromCornerFlag(const VisionSense& point, const LineVisionInfo& line) const
{
    const Vector3 p = ConvertPolarCoordinatesIntoDecareCoordinates(point);
    const double toBegin = p.getDistanceTo(ConvertPolarCoordinatesIntoDecareCoordinates(line.begin));
    const double toEnd = p.getDistanceTo(ConvertPolarCoordinatesIntoDecareCoordinates(line.end));
    return toBegin > toEnd ? line.begin : line.end;
}

bool WorldModel::StandsOnSeenLine(const LineVisionInfo& line) const
{
    const Vector3 a = ConvertPolarCoordinatesIntoDecareCoordinates(line.begin);
    const Vector3 along = ConvertPolarCoordinatesIntoDecareCoordinates(line.end) - a;
    const double length = along.length();
    if (!(length > 0))
        return false;
    return a.crossProduct(along).length() / length < kOnLineReach;
}

bool WorldModel::IsZeroPoint(const VisionSense& point)
{
    return std::fabs(point.theta) < 0.00005f && std::fabs(point.phi) < 0.00005f && std::fabs(point.distance) < 0.00005f;
}

// The older three-flag method. Nothing in the running agent calls it.

bool WorldModel::CanDoLocalization() const
{
    static const VisionObject kTriples[][3] = {
        {VO_F2L, VO_F1L, VO_F1R},
        {VO_F1L, VO_F2L, VO_F2R},
        {VO_F1L, VO_F1R, VO_F2R},
        {VO_F1R, VO_F2R, VO_F2L},
    };
    const auto& frame = messageParser.visionSenseMap;
    for (const auto& triple : kTriples)
        if (frame.count(triple[0]) && frame.count(triple[1]) && frame.count(triple[2]))
            return true;
    return false;
}

void WorldModel::UpdateMyCoordinate()
{
    localizationVisionMap = messageParser.visionSenseMap;
    VisionObject nearest = VO_F1R;
    float nearestDistance = 100.0f;
    for (VisionObject flag : {VO_F1L, VO_F2L, VO_F1R, VO_F2R}) {
        const auto seen = localizationVisionMap.find(flag);
        if (seen != localizationVisionMap.end() && seen->second.distance < nearestDistance) {
            nearest = flag;
            nearestDistance = seen->second.distance;
        }
    }
    // The nearest flag with its neighbour along the touch line (a) and along
    // the goal line (b).
    VisionObject a = VO_F2R;
    VisionObject b = VO_F1L;
    switch (nearest) {
    case VO_F1L:
        a = VO_F1R;
        b = VO_F2L;
        break;
    case VO_F2L:
        a = VO_F1L;
        b = VO_F2R;
        break;
    case VO_F2R:
        a = VO_F2L;
        b = VO_F1R;
        break;
    default: break;
    }
    if (!InLocalizationFrame(nearest) || !InLocalizationFrame(a) || !InLocalizationFrame(b))
        return;
    const float da = localizationVisionMap.at(a).distance;
    const float d0 = localizationVisionMap.at(nearest).distance;
    const float db = localizationVisionMap.at(b).distance;
    const Vector3 q = GetObjectCoordinate(nearest);
    const float qx = q.x();
    const float qy = q.y();
    // Before the first update the landmarks have no place yet.
    if (qx == 0 || qy == 0)
        return;
    float x;
    float y;
    if (nearest == VO_F2L || nearest == VO_F1R) {
        x = (db * db - d0 * d0) / (4 * qx);
        y = (da * da - d0 * d0) / (4 * qy);
    } else {
        x = (da * da - d0 * d0) / (4 * qx);
        y = (db * db - d0 * d0) / (4 * qy);
    }
    myCoordinate = Vector3(x, y, 0);
    UpdateOtherPlayerCoordinate(a, nearest, b, da, d0, db);
}

void WorldModel::UpdateOtherPlayerCoordinate(VisionObject a, VisionObject b, VisionObject c, double da, double db,
                                             double dc)
{
    const VisionObject objects[3] = {a, b, c};
    const double distances[3] = {da, db, dc};
    float rowsX[3][4];
    float rowsY[3][4];
    float rowsZ[3][4];
    for (int i = 0; i < 3; ++i) {
        const Vector3 r = GetObjectCoordinate(objects[i]) - myCoordinate;
        const auto local = objectLocalCoordinate.find(objects[i]);
        const Vector3 u = local == objectLocalCoordinate.end() ? Vector3() : local->second;
        for (float(*rows)[4] : {rowsX, rowsY, rowsZ}) {
            rows[i][0] = r.x();
            rows[i][1] = r.y();
            rows[i][2] = r.z();
        }
        rowsX[i][3] = u.getCosAngX() * distances[i];
        rowsY[i][3] = u.getCosAngY() * distances[i];
        rowsZ[i][3] = u.getCosAngZ() * distances[i];
    }
    // The local axes in field coordinates; landmarks that all lie in one plane
    // with the agent leave the system singular, and then nothing is placed.
    Vector3 axisX;
    Vector3 axisY;
    Vector3 axisZ;
    if (!Equation(rowsX, axisX) || !Equation(rowsY, axisY) || !Equation(rowsZ, axisZ))
        return;

    float localToField[4][4] = {
        {float(axisX.x()), float(axisY.x()), float(axisZ.x()), float(myCoordinate.x())},
        {float(axisX.y()), float(axisY.y()), float(axisZ.y()), float(myCoordinate.y())},
        {float(axisX.z()), float(axisY.z()), float(axisZ.z()), float(myCoordinate.z())},
        {0, 0, 0, 1},
    };
    for (int k = VO_BALL; k <= VO_OPPONENT_11; ++k) {
        const VisionObject object = static_cast<VisionObject>(k);
        const auto local = objectLocalCoordinate.find(object);
        if (local == objectLocalCoordinate.end())
            continue;
        const Vector3& v = local->second;
        if (v.x() + v.y() + v.z() == 0) {
            flagGlobalCoordinate[object] = v;
            continue;
        }
        float in[4] = {float(v.x()), float(v.y()), float(v.z()), 1};
        float out[4];
        Matrix(localToField, in, out);
        flagGlobalCoordinate[object] = Vector3(out[0], out[1], out[2]);
    }
    myAngleToXCoordinate = atan2Deg(axisX.y(), axisX.x());
    if (axisX.mod() > 0)
        myBodyToGroundAngle = asinDeg(axisX.z() / axisX.mod());
}
