#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Agent.h"
#include "Formation.h"
#include "LiveFormationWorld.h"
#include "ParseMessage.h"
#include "Say.h"
#include "TestData.h"
#include "WorldModel.h"

namespace {

// The formation on a recorded match, fed through the real parser and a fresh
// world model as the agent's loop feeds them.
class FormationLiveTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { messageParser.ParseMessageInit(); }

    void SetUp() override { agent.SetTeamName("Alpha"); }

    // Runs one cycle and returns what the formation made of it.
    void Cycle(const std::string& message)
    {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        messageParser.ParseMsg(message);
        model->UpdateWorldModel();
        formation->UpdateFormation();
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
    }

    std::unique_ptr<WorldModel> model = std::make_unique<WorldModel>();
    LiveFormationWorld view{*model, say};
    std::unique_ptr<Formation> formation = std::make_unique<Formation>(view);
};

TEST_F(FormationLiveTest, GoalieOfTheRecordingFollowsThePlayModes)
{
    const std::vector<std::string> match = ReadDataLines("three-alpha1.txt");
    ASSERT_FALSE(match.empty());
    bool sawBeforeKickOff = false;
    bool sawKickOff = false;
    bool sawPlayOn = false;
    for (const std::string& message : match) {
        Cycle(message);
        if (model->GetMyNumber() != 1)
            continue;
        EXPECT_EQ(formation->GetAgentRole(1), ROLE_GOALIE);
        const Vector3 ball = model->GetBallCoordinate();
        switch (model->GetCurrentGameMode()) {
        case PM_BEFORE_KICK_OFF:
            EXPECT_EQ(formation->GetFormationType(), FT_BEFORE_KICK_OFF);
            sawBeforeKickOff = true;
            break;
        case PM_KICK_OFF_OUR:
            EXPECT_EQ(formation->GetFormationType(), FT_KICK_OFF_OUR);
            sawKickOff = true;
            break;
        case PM_PLAY_ON: sawPlayOn = true; break;
        default: break;
        }
        // The attacker's node trails the ball by the type's shift, and no node is lost.
        const Vector3 attacker = formation->GetFormationNodePos(ROLE_ATTACKER);
        EXPECT_LE(attacker.x(), ball.x() + 1e-9);
        for (int role = ROLE_ATTACKER; role <= ROLE_DEFENSIVE_MIDFIELDER; ++role) {
            const Vector3 node = formation->GetFormationNodePos(static_cast<Role>(role));
            ASSERT_TRUE(std::isfinite(node.x()) && std::isfinite(node.y())) << "role " << role;
        }
    }
    EXPECT_TRUE(sawBeforeKickOff);
    EXPECT_TRUE(sawKickOff);
    EXPECT_TRUE(sawPlayOn);
}

// The same match as uniform number 7: a field player that the greedy rule
// places every cycle, never without a role once it knows its number.
TEST_F(FormationLiveTest, FieldPlayerAlwaysGetsAFormationRole)
{
    for (std::string message : ReadDataLines("three-alpha1.txt")) {
        const std::string::size_type unum = message.find("(unum 1)");
        if (unum != std::string::npos)
            message.replace(unum, 8, "(unum 7)");
        Cycle(message);
        if (model->GetMyNumber() != 7)
            continue;
        const Role role = formation->GetAgentRole(7);
        EXPECT_GE(role, ROLE_ATTACKER);
        EXPECT_LE(role, ROLE_DEFENSIVE_MIDFIELDER);
        const Vector3 target = formation->GetFormationPos(7);
        EXPECT_TRUE(std::isfinite(target.x()) && std::isfinite(target.y()));
    }
    EXPECT_EQ(model->GetMyNumber(), 7);
}

} // namespace
