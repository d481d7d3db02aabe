/*
 * Tests the text codec used in say messages: fixed-width number fields with a sign letter,
 * coordinate pairs in tenths, a check character that is the XOR of the text, three-letter role
 * codes, and logical and numerical reports. It also tests how parsed reports are stored per
 * teammate and then queried for roles, goalkeeper counts, the vanguard and the closest seen
 * teammate. TextCodecTest uses a bare WorldModel. ReportStoreTest first perceives a PlayOn frame
 * at time 10 as unum 1, so report ages count from 10 and unum 1 is myself.
 */
#include <gtest/gtest.h>

#include "Agent.h"
#include "WorldModelScenario.h"
#include "WorldModelTestAccess.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

using Access = WorldModelTestAccess;

struct NumberFieldCase
{
    float value;
    int decimals;
    const char* text;
};

TEST(TextCodecTest, NumberFieldsHaveOneSignLetterAndAFixedNumberOfDigits)
{
    const float inf = std::numeric_limits<float>::infinity();
    const NumberFieldCase cases[] = {
        {0, 1, "p000"},
        {0, 2, "p0000"},
        {12.34f, 1, "p123"},
        {-4.25f, 2, "n0425"},
        {9.99f, 1, "p099"},
        {-12.34f, 2, "n1234"},
        // These used to collapse to zero: 3 and 10 print without a point,
        // 0.5 prints with a single decimal.
        {3.0f, 1, "p030"},
        {10, 1, "p100"},
        {0.5f, 2, "p0050"},
        // Truncated on the printed decimal, not on the binary value.
        {0.7f, 1, "p007"},
        {-0.7f, 2, "n0070"},
        // Outside the field: clamped to its width instead of growing.
        {99.99f, 2, "p9999"},
        {123.4f, 1, "p999"},
        {-500, 2, "n9999"},
        {1e9f, 1, "p999"},
        {inf, 1, "p999"},
        {-inf, 2, "n9999"},
        {std::nanf(""), 1, "p000"},
    };
    WorldModel model;
    for (const NumberFieldCase& c : cases)
        EXPECT_EQ(model.EraseDecimalPoint(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
}

TEST(TextCodecTest, ReadsCoordinatePairsInTenths)
{
    WorldModel model;
    Vector3 v(-9, -9, -9);
    // Uses '+' and '-' signs, unlike the 'p' and 'n' of number fields, with three digits in
    // tenths. "+123" gives 12.3, and z is left as it was.
    EXPECT_TRUE(model.ExtractCoordinateFromString("+123-045", v));
    EXPECT_NEAR(v.x(), 12.3, 1e-9);
    EXPECT_NEAR(v.y(), -4.5, 1e-9);
    EXPECT_EQ(v.z(), -9);

    Vector3 untouched(-9, -9, -9);
    EXPECT_FALSE(model.ExtractCoordinateFromString("p123n045", untouched));
    EXPECT_EQ(untouched.x(), -9);
    EXPECT_EQ(untouched.y(), -9);

    Vector3 half(-9, -9, -9);
    // x is written before y is checked, so a bad second sign leaves a half-updated vector.
    EXPECT_FALSE(model.ExtractCoordinateFromString("-010x045", half));
    EXPECT_NEAR(half.x(), -1.0, 1e-9);
    EXPECT_EQ(half.y(), -9);

    // Text shorter than the two fields is rejected.
    EXPECT_FALSE(model.ExtractCoordinateFromString("+12", half));

    // Hostile digits never become a number that is not finite.
    Vector3 odd;
    // Letters in place of digits still parse, but each value becomes 0.
    EXPECT_TRUE(model.ExtractCoordinateFromString("+nan-inf", odd));
    EXPECT_EQ(odd.x(), 0);
    EXPECT_EQ(odd.y(), 0);
}

TEST(TextCodecTest, ReadsSingleSignedNumbers)
{
    WorldModel model;
    // Sign letter, then the digits divided by 10^decimals: "p1234" with 2 gives 12.34.
    EXPECT_FLOAT_EQ(model.ConvertHeardStrToFloat("n045", 1), -4.5f);
    EXPECT_FLOAT_EQ(model.ConvertHeardStrToFloat("p1234", 2), 12.34f);
    EXPECT_FLOAT_EQ(model.ConvertHeardStrToFloat("p12", 0), 12);
    // An unknown sign letter gives 0.
    EXPECT_EQ(model.ConvertHeardStrToFloat("x045", 1), 0);
    EXPECT_FLOAT_EQ(model.ConvertHeardStrToFloat("p 45", 1), 4.5f) << "leading blanks are skipped as atof does";
    EXPECT_EQ(model.ConvertHeardStrToFloat("p", 1), 0);
    EXPECT_EQ(model.ConvertHeardStrToFloat("pnan", 1), 0);
    // Only the digits before 'e' count: "1" in tenths is 0.1, not the 1e5 that a scientific read
    // would give.
    EXPECT_FLOAT_EQ(model.ConvertHeardStrToFloat("p1e5", 1), 0.1f);
    // 400 nines overflow the float range and yield 0 rather than infinity.
    EXPECT_EQ(model.ConvertHeardStrToFloat("p" + std::string(400, '9'), 1), 0);
}

TEST(TextCodecTest, CheckCharacterIsTheExclusiveOrOfTheText)
{
    WorldModel model;
    // The last character must equal the XOR of all the ones before it. In "ab" that would need 'a'
    // as the last character, not 'b'.
    EXPECT_FALSE(model.XORCheck("ab"));
    EXPECT_TRUE(model.XORCheck(std::string("ab") + static_cast<char>('a' ^ 'b')));
    EXPECT_EQ(model.XOR("abc"), 'a' ^ 'b' ^ 'c');
    EXPECT_TRUE(model.XORCheck(std::string("abc") + static_cast<char>('a' ^ 'b' ^ 'c')));
    EXPECT_FALSE(model.XORCheck("abcd"));
}

TEST(TextCodecTest, WrittenTextsCarryAValidCheckAndNoByteThatBreaksASayCommand)
{
    WorldModel model;
    int texts = 0;
    // About 87 x values by 42 y values, with three texts each, gives more than 10,000 texts.
    // Swapping x and y for the ball varies both fields.
    for (double x = -16; x <= 16; x += 0.37) {
        for (double y = -11; y <= 11; y += 0.53) {
            Access::MyCoordinate(model) = Vector3(x, y, 0);
            Access::BallCoordinate(model) = Vector3(y, x, 0);
            for (const std::string& text :
                 {model.GetEncapsulatedWords("MANYY"), model.GetEncapsulatedLogicalWords("GKYYY"),
                  model.GetEncapsulatedNumericalWords()}) {
                ++texts;
                ASSERT_TRUE(model.XORCheck(text)) << text;
                // Every byte must lie between '!' and '~' and must not be a parenthesis, so a text
                // never holds a space, a control byte or a bracket.
                for (unsigned char c : text) {
                    ASSERT_GT(c, ' ') << text;
                    ASSERT_LE(c, '~') << text;
                    ASSERT_TRUE(c != '(' && c != ')') << text;
                }
            }
        }
    }
    EXPECT_GT(texts, 5000);
}

struct RoleCase
{
    const char* code;
    Role role;
    bool fallDown;
};

TEST(TextCodecTest, RoleCodes)
{
    // Two letters give the role and the third gives the fallen flag: "MDN" is a centre defender
    // standing, "GKY" a goalie fallen. Unknown or cut codes give ROLE_NULL with the flag set.
    const RoleCase cases[] = {
        {"MDN", ROLE_CENTRE_DEFENDER, false},
        {"XYZ", ROLE_NULL, true},
        {"GKY", ROLE_GOALIE, true},
        {"ATN", ROLE_VANGUARD, false},
        {"V3N", ROLE_VICE_VANGUARD_3, false},
        {"RDN", ROLE_RIGHT_DEFENDER, false},
        {"M", ROLE_NULL, true},
    };
    WorldModel model;
    for (const RoleCase& c : cases) {
        std::string code = c.code;
        Role role = ROLE_GOALIE;
        // Both outputs start opposite to the expected values, which proves that GetRole writes
        // them.
        bool fallDown = !c.fallDown;
        model.GetRole(code, role, fallDown);
        EXPECT_EQ(role, c.role) << c.code;
        EXPECT_EQ(fallDown, c.fallDown) << c.code;
    }
}

TEST(TextCodecTest, ReadsALogicalReport)
{
    WorldModel model;
    // Layout: '@', unum 7, role code "MDN", flag 'Y', digits 1 and 2, flag 'Y', then "0123" read
    // as 1.23 m. The trailing "tail" is ignored.
    std::string text = "@7MDNY12Y0123tail";
    PlayerSayInfo info;
    ASSERT_TRUE(model.ExtractLogicalMsg(text, info));
    EXPECT_EQ(info.unum, 7);
    EXPECT_EQ(info.role, ROLE_CENTRE_DEFENDER);
    EXPECT_FALSE(info.fallDown);
    EXPECT_TRUE(info.logicFlagA);
    EXPECT_EQ(info.logicDigitA, 1);
    EXPECT_EQ(info.logicDigitB, 2);
    EXPECT_TRUE(info.logicFlagB);
    EXPECT_NEAR(info.distToBall, 1.23, 1e-6);

    // A two-digit unum moves every later field one place right.
    std::string twoDigits = "@11GKYN00N0500";
    ASSERT_TRUE(model.ExtractLogicalMsg(twoDigits, info));
    EXPECT_EQ(info.unum, 11);
    EXPECT_EQ(info.role, ROLE_GOALIE);
}

TEST(TextCodecTest, RejectsMalformedLogicalReports)
{
    const char* texts[] = {
        "",
        "@",
        "@MDNY12Y0123",             // no uniform number
        "@123MDNY12Y0123",          // three digits
        "@99999999999999MDNY12Y01", // would overflow an int
        "@7MDNY12Y012",             // distance one character short
        "@7MD",                     // role code cut
    };
    WorldModel model;
    for (const char* text : texts) {
        std::string msg = text;
        PlayerSayInfo info;
        EXPECT_FALSE(model.ExtractLogicalMsg(msg, info)) << text;
    }
}

TEST(TextCodecTest, ReadsANumericalReport)
{
    WorldModel model;
    // 'p', unum 7, then four signed three-digit tenths fields: my position (12.3, -4.5) and the
    // ball (-1.0, 20.0).
    std::string text = "p7+123-045-010+200";
    PlayerSayInfo info;
    ASSERT_TRUE(model.ExtractNumericalMsg(text, info));
    EXPECT_EQ(info.unum, 7);
    EXPECT_NEAR(info.pos.x(), 12.3, 1e-9);
    EXPECT_NEAR(info.pos.y(), -4.5, 1e-9);
    EXPECT_NEAR(info.ballPos.x(), -1.0, 1e-9);
    EXPECT_NEAR(info.ballPos.y(), 20.0, 1e-9);

    // A wrong sign character, a short last field, or a unum of 100 each reject the whole report.
    for (const char* bad : {"p7x123-045-010+200", "p7+123-045-010x200", "p7+123-045-010+20", "p100+123-045-010+200"}) {
        std::string msg = bad;
        EXPECT_FALSE(model.ExtractNumericalMsg(msg, info)) << bad;
    }
}

class ReportStoreTest : public SteppedWorldModelFixture
{
protected:
    void SetUp() override
    {
        SteppedWorldModelFixture::SetUp();
        Perceive(PerceptorMessage(10, 1, "PlayOn", 0));
    }

    // pos and ballPos get the same value, so a later check on either field shows which report was
    // stored.
    PlayerSayInfo Report(int unum, Role role, float time, const Vector3& pos = Vector3(0, 0, 0))
    {
        PlayerSayInfo info;
        info.unum = unum;
        info.role = role;
        info.time = time;
        info.pos = pos;
        info.ballPos = pos;
        return info;
    }

    std::map<VisionObject, PlayerSayInfo>& Store() { return Access::PlayerSayInfoMap(*model); }
};

TEST_F(ReportStoreTest, IgnoresReportsFromNoOneMyselfOrOutsideTheTeam)
{
    // Covers no one (0), myself (1), unums past the team, negative unums and the int maximum. The
    // role-100 report below is also refused, so the store stays empty.
    for (int unum : {0, 1, 12, 50, -3, 2147483647}) {
        PlayerSayInfo info = Report(unum, ROLE_GOALIE, 10);
        model->UpdateMsgFromTeammate(info);
    }
    PlayerSayInfo invalid = Report(4, static_cast<Role>(100), 10);
    model->UpdateMsgFromTeammate(invalid);
    EXPECT_TRUE(Store().empty());
}

TEST_F(ReportStoreTest, APositionsOnlyReportKeepsRoleAndTime)
{
    PlayerSayInfo full = Report(5, ROLE_GOALIE, 9.5f, Vector3(1, 1, 0));
    model->UpdateMsgFromTeammate(full);
    // A full report keeps the stored positions.
    EXPECT_EQ(Store().at(VO_TEAMMATE_5).pos.x(), 0);

    PlayerSayInfo positions = Report(5, ROLE_NULL, 99, Vector3(3, 4, 0));
    model->UpdateMsgFromTeammate(positions);
    const PlayerSayInfo& stored = Store().at(VO_TEAMMATE_5);
    EXPECT_EQ(stored.role, ROLE_GOALIE);
    // A positions-only report (ROLE_NULL) replaces pos and ballPos, but the role and the 9.5 time
    // stay from the report with the role, not the 99.
    EXPECT_EQ(stored.time, 9.5f);
    EXPECT_EQ(stored.pos.x(), 3);
    EXPECT_EQ(stored.ballPos.y(), 4);

    // A report that only ever carried positions counts for no role.
    PlayerSayInfo onlyPositions = Report(6, ROLE_NULL, 10, Vector3(3, 4, 0));
    model->UpdateMsgFromTeammate(onlyPositions);
    // Unum 6 only ever sent positions, so no teammate claims ROLE_NULL.
    EXPECT_FALSE(model->ThereIsTeammateActAs(ROLE_NULL));
}

TEST_F(ReportStoreTest, QueriesOnAnEmptyStoreAddNothing)
{
    EXPECT_FALSE(model->ThereIsTeammateActAs(ROLE_ATTACKER));
    EXPECT_TRUE(model->EvaluateMyRoleByHeardMsgFromMate(ROLE_ATTACKER, Vector3(1, 1, 0)));
    EXPECT_EQ(model->GetNumOfTeammateInMyPenaltyAreaSaidByGoalie(), 0);
    EXPECT_EQ(model->GetGoalieAssistantNum(), 0);
    model->UpdateVanguard();
    EXPECT_EQ(model->GetVanguardNumber(), 0);
    EXPECT_TRUE(Store().empty());
}

TEST_F(ReportStoreTest, RoleQueriesCountFreshReportsOfOthers)
{
    // Roles and positions travel in separate reports.
    auto hear = [this](int unum, Role role, float time, const Vector3& pos) {
        PlayerSayInfo claim = Report(unum, role, time);
        model->UpdateMsgFromTeammate(claim);
        PlayerSayInfo where = Report(unum, ROLE_NULL, time, pos);
        model->UpdateMsgFromTeammate(where);
    };
    const Vector3 target(5, 0, 0);
    Access::MyCoordinate(*model) = Vector3(5.5, 0, 0);
    hear(3, ROLE_ATTACKER, 9.5f, Vector3(8, 0, 0));
    EXPECT_TRUE(model->ThereIsTeammateActAs(ROLE_ATTACKER));
    EXPECT_TRUE(model->EvaluateMyRoleByHeardMsgFromMate(ROLE_ATTACKER, target));
    // Any fresh claimant nearer to the target than me counts, not only the first.
    hear(4, ROLE_ATTACKER, 9.5f, Vector3(5.2, 0, 0));
    EXPECT_FALSE(model->EvaluateMyRoleByHeardMsgFromMate(ROLE_ATTACKER, target));
    hear(6, ROLE_GOALIE, 8.9f, Vector3(5, 0, 0));
    EXPECT_FALSE(model->ThereIsTeammateActAs(ROLE_GOALIE));
    EXPECT_TRUE(model->EvaluateMyRoleByHeardMsgFromMate(ROLE_GOALIE, target));
}

TEST_F(ReportStoreTest, GoalkeeperCodeHoldsForOneSecond)
{
    EXPECT_FALSE(model->MsgWasFromGoalkeeper("GK12"));
    // Only the exact three-character form "GK" plus one digit is accepted, and a rejected text
    // leaves the count at 0.
    EXPECT_FALSE(model->MsgWasFromGoalkeeper("GK3 "));
    EXPECT_EQ(model->GetNumOfTeammateInMyPenaltyAreaSaidByGoalie(), 0);
    EXPECT_TRUE(model->MsgWasFromGoalkeeper("GK3"));
    EXPECT_EQ(model->GetNumOfTeammateInMyPenaltyAreaSaidByGoalie(), 3);
    Perceive(PerceptorMessage(11, 1, "PlayOn", 0));
    EXPECT_EQ(model->GetNumOfTeammateInMyPenaltyAreaSaidByGoalie(), 3);
    Perceive(PerceptorMessage(11.1f, 1, "PlayOn", 0));
    // Heard at 10, the count of 3 still holds at 11 but is gone at 11.1.
    EXPECT_EQ(model->GetNumOfTeammateInMyPenaltyAreaSaidByGoalie(), 0);
}

TEST_F(ReportStoreTest, VanguardFromAFreshReportOnly)
{
    PlayerSayInfo vanguard = Report(8, ROLE_VANGUARD, 9.5f);
    vanguard.fallDown = true;
    model->UpdateMsgFromTeammate(vanguard);
    model->UpdateVanguard();
    EXPECT_EQ(model->GetVanguardNumber(), 8);
    EXPECT_TRUE(Access::VanguardFallDown(*model));
    // A fallen vanguard is also reported as having lost the ball.
    EXPECT_TRUE(Access::VanguardLostBall(*model));

    Perceive(PerceptorMessage(11, 1, "PlayOn", 0));
    model->UpdateVanguard();
    // At 11 the 9.5 report is 1.5 s old, so the vanguard number and both flags reset.
    EXPECT_EQ(model->GetVanguardNumber(), 0);
    EXPECT_FALSE(Access::VanguardFallDown(*model));
    EXPECT_FALSE(Access::VanguardLostBall(*model));
}

TEST_F(ReportStoreTest, WritersLayOutNumberAndFields)
{
    Perceive(PerceptorMessage(10, 7, "PlayOn", 0));
    WorldModel& model = *this->model;
    Access::MyCoordinate(model) = Vector3(-4.25, 12.34, 0);
    Access::BallCoordinate(model) = Vector3(1, -2, 0);
    const std::string numerical = model.GetEncapsulatedNumericalWords();
    // substr drops the check character. Each field has one decimal: x -4.25 gives n042, y 12.34
    // gives p123, ball 1 gives p010, -2 gives n020.
    EXPECT_EQ(numerical.substr(0, numerical.size() - 1), "p7n042p123p010n020");
    const std::string words = model.GetEncapsulatedWords("MANYY");
    // After "@", unum 7 and the role code comes a two-decimal field that reads zero here, then my
    // position in one-decimal fields.
    EXPECT_EQ(words.substr(0, words.size() - 1), "@7MANYYp0000n042p123");
}

TEST_F(ReportStoreTest, ClosestSeenTeammateNeedsItsRightFoot)
{
    const std::string team = agent.GetTeamName();
    auto player = [&team](int unum, const std::string& parts) {
        return "(P (team " + team + ") (id " + std::to_string(unum) + ") " + parts + ")";
    };
    Perceive(PerceptorMessage(10, 1, "PlayOn", 0,
                              player(1, Polar("rfoot", 0.1f, 0, -60)) + player(3, Polar("rfoot", 2.5f, 0, 0))
                                  + player(4, Polar("head", 1, 0, 0)) + player(5, Polar("rfoot", 1.5f, 0, 0))));
    // Unum 1 is myself and unum 4 shows only its head, so of the right feet at 2.5 m (3) and 1.5 m
    // (5) the nearer, 5, is returned.
    EXPECT_EQ(model->GetTheNumOfTeammateWhoIsClosestToMe(), 5);

    Perceive(PerceptorMessage(10.06f, 1, "PlayOn", 0,
                              player(4, Polar("head", 1, 0, 0)) + player(6, Polar("rfoot", 3, 0, 0))));
    // Unum 6's right foot at 3 m is not taken, and the answer is 0, meaning no teammate.
    EXPECT_EQ(model->GetTheNumOfTeammateWhoIsClosestToMe(), 0);
}

TEST_F(ReportStoreTest, TeamMemoryReadsOutsideTheTeamAnswerAnEmptySlot)
{
    HearReport(3, 9.9, Vector3(1, 2, 0), Vector3(3, 4, 0), /*fallDown=*/true, /*canSeeBall=*/false);
    // Writes a role straight into the memory slot so that GetRole(3, 5) has something to read
    // back.
    say.audioMemory[3].roles[5] = ROLE_GOALIE;
    EXPECT_EQ(say.GetAgentUnum(3), 3);
    EXPECT_EQ(say.GetRole(3, 5), ROLE_GOALIE);
    for (int unum : {-1, 12, 1000, -2147483647}) {
        EXPECT_EQ(say.GetAgentUnum(unum), 0) << unum;
        EXPECT_EQ(say.GetSaidTime(unum), 0) << unum;
        EXPECT_EQ(say.GetAgentPos(unum).x(), 0) << unum;
        EXPECT_FALSE(say.AgentWasFallDown(unum)) << unum;
        EXPECT_EQ(say.GetAgentRole(unum), ROLE_NULL) << unum;
        EXPECT_EQ(say.GetRole(3, unum), ROLE_NULL) << unum;
    }
}

} // namespace
