/*
 * Tests the program's command-line handling and the agent's first messages to the server. Help and
 * greeting output are captured from stdout and compared with fixed text. ReadOptions runs over a
 * table of argument vectors, each built as writable char buffers. After each row the global agent
 * and agentConnection settings are checked, and TearDown restores the defaults for the next row. A
 * last group builds the scene and init messages from a fresh Agent and checks when an agent counts
 * as placed on the field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Agent.h"
#include "AgentConnection.h"
#include "CommandLine.h"

namespace {

// Expected help text; the option table also compares against it to tell whether ReadOptions
// printed the help.
const char* const kHelp = "usage: Tarnwick [options]\n"
                          "options:\n"
                          " --help      prints this message.\n"
                          " --host=IP   IP of the server.\n"
                          " --Unum=unum   unum of the agent.\n"
                          " --beam=Pos    Pos for start game.\n";

TEST(CommandLineTest, HelpText)
{
    testing::internal::CaptureStdout();
    PrintHelp();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kHelp);
}

TEST(CommandLineTest, GreetingFrame)
{
    testing::internal::CaptureStdout();
    PrintGreeting();
    const std::string greeting = testing::internal::GetCapturedStdout();
    // The banner's closing line and its trailing newlines; only the frame is fixed, so the banner
    // text itself is not compared.
    const std::string closing
        = "\n\n\t*    >>>>>>>>>>>>>>>>>>>>>>>>>>>>> Tarnwick Team <<<<<<<<<<<<<<<<<<<<<<<<<<<<<    *\n\n";
    ASSERT_GT(greeting.size(), closing.size());
    EXPECT_EQ(greeting.substr(0, 2), "\n\n");
    EXPECT_EQ(greeting.substr(greeting.size() - closing.size()), closing);
    // Two empty lines, seven banner lines, two empty lines, closing, empty.
    EXPECT_EQ(std::count(greeting.begin(), greeting.end(), '\n'), 2 + 7 + 2 + 1 + 1);
    // No empty line inside the banner: the first one after the opening pair
    // follows the banner's last line.
    EXPECT_EQ(greeting.find("\n\n", 2) + 1, greeting.size() - closing.size());
}

// One row of the option table: whether help appears on stdout, and the values of the globals
// afterwards.
struct OptionCase
{
    std::vector<std::string> arguments; // argv from index 0
    bool helpPrinted;
    int unum;
    const char* team;
    const char* host;
    int port;
    int delayMs;
};

class ReadOptionsTest : public testing::Test
{
protected:
    void TearDown() override
    {
        agent = Agent();
        agentConnection.SetHostIP("127.0.0.1:3100");
    }
};

TEST_F(ReadOptionsTest, OptionTable)
{
    // An option with an empty value or no separator stops reading and prints help, keeping earlier
    // values but ignoring later ones (that row keeps unum 3). The team name is whatever follows
    // the one character after "--team", so ":Beta" gives "Beta" and "Alpha" gives "lpha". Unknown
    // options are skipped, and a later --Unum overrides an earlier one.
    const OptionCase cases[] = {
        {{"Tarnwick"}, false, 0, "Tarnwick", "127.0.0.1", 3100, 0},
        {{"Tarnwick", "--Unum=7", "--team=Alpha", "--host=10.1.2.3", "--delay=250"},
         false,
         7,
         "Alpha",
         "10.1.2.3",
         3100,
         250},
        {{"Tarnwick", "--host=192.168.0.9:3150"}, false, 0, "Tarnwick", "192.168.0.9", 3150, 0},
        {{"Tarnwick", "--help", "--Unum=5"}, true, 0, "Tarnwick", "127.0.0.1", 3100, 0},
        {{"Tarnwick", "--Unum=3", "--host=", "--Unum=5"}, true, 3, "Tarnwick", "127.0.0.1", 3100, 0},
        {{"Tarnwick", "--team"}, true, 0, "Tarnwick", "127.0.0.1", 3100, 0},
        {{"Tarnwick", "--team=", "--Unum=2"}, true, 0, "Tarnwick", "127.0.0.1", 3100, 0},
        {{"Tarnwick", "--team:Beta"}, false, 0, "Beta", "127.0.0.1", 3100, 0},
        {{"Tarnwick", "--teamAlpha"}, false, 0, "lpha", "127.0.0.1", 3100, 0},
        {{"Tarnwick", "--tc=1", "--dis=2", "--height=0.4", "--Unum=4"}, false, 4, "Tarnwick", "127.0.0.1", 3100, 0},
        {{"Tarnwick", "--height=", "--Unum=4"}, true, 0, "Tarnwick", "127.0.0.1", 3100, 0},
        {{"Tarnwick", "--helpme", "--hostx=1", "-Unum=3", "--Unum=2"}, false, 2, "Tarnwick", "127.0.0.1", 3100, 0},
        {{"Tarnwick", "--Unum=2", "--Unum=9"}, false, 9, "Tarnwick", "127.0.0.1", 3100, 0},
        // The program's own path is read like any other argument.
        {{"--Unum=6"}, false, 6, "Tarnwick", "127.0.0.1", 3100, 0},
        // Values that are not numbers are refused by the runtime and change nothing.
        {{"Tarnwick", "--Unum=3", "--Unum=abc", "--Unum=12", "--delay=-5"}, false, 3, "Tarnwick", "127.0.0.1", 3100, 0},
    };
    for (const OptionCase& c : cases) {
        // ReadOptions takes char*, so argv points into a copy the loop owns; each &text[0] stays
        // valid because texts is never resized afterwards.
        std::vector<std::string> texts = c.arguments;
        std::vector<char*> argv;
        for (std::string& text : texts)
            argv.push_back(&text[0]);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        ReadOptions(static_cast<int>(argv.size()), argv.data());
        const std::string out = testing::internal::GetCapturedStdout();
        // Stderr is captured only to keep messages about rejected values out of the test log; its
        // text is not checked here.
        testing::internal::GetCapturedStderr();
        // The last argument labels a failing row.
        const std::string label = texts.back();
        EXPECT_EQ(out, c.helpPrinted ? kHelp : "") << label;
        EXPECT_EQ(agent.GetPlayerID(), c.unum) << label;
        EXPECT_EQ(agent.GetTeamName(), c.team) << label;
        EXPECT_EQ(agentConnection.GetHost(), c.host) << label;
        EXPECT_EQ(agentConnection.GetPort(), c.port) << label;
        EXPECT_EQ(agent.GetDelayTime(), c.delayMs) << label;
        // TearDown is called by hand so each row starts from the defaults; gtest still calls it
        // once more after the test.
        TearDown();
    }
}

TEST_F(ReadOptionsTest, BeamPosition)
{
    std::string program = "Tarnwick";
    // One valid beam and one with a non-number: the bad one writes to stderr but keeps the
    // position from the good one, with z set to 0.
    std::string good = "--beam=-3.5,1.25";
    std::string bad = "--beam=1,x";
    char* argv[] = {&program[0], &good[0], &bad[0]};
    testing::internal::CaptureStderr();
    ReadOptions(3, argv);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    const Vector3 beam = agent.GetBeamPos();
    EXPECT_DOUBLE_EQ(beam.x(), -3.5);
    EXPECT_DOUBLE_EQ(beam.y(), 1.25);
    EXPECT_DOUBLE_EQ(beam.z(), 0.0);
}

TEST(AgentMessagesTest, SceneAndInit)
{
    Agent player;
    // With no uniform number set, the agent asks for robot type 0 and uses the default team name.
    EXPECT_EQ(player.CreateAgent(), "(scene rsg/agent/nao/nao_hetero.rsg 0)");
    EXPECT_EQ(player.CreateInitMessage(), "(init (unum 0)(teamname Tarnwick))");
    player.SetPlayerID("7");
    player.SetTeamName("Alpha");
    EXPECT_EQ(player.CreateInitMessage(), "(init (unum 7)(teamname Alpha))");
}

TEST(AgentMessagesTest, RobotTypeByUniformNumberFieldsAWholeTeam)
{
    // No more than seven robots of one type: 1-7 type 0, 8-9 type 2, 10-11 type 4.
    const char* const scenes[] = {"0", "0", "0", "0", "0", "0", "0", "0", "2", "2", "4", "4"};
    // Number 0 is included: an unset number also maps to type 0.
    for (int unum = 0; unum <= 11; ++unum) {
        Agent player;
        player.SetPlayerID(std::to_string(unum));
        EXPECT_EQ(player.CreateAgent(), std::string("(scene rsg/agent/nao/nao_hetero.rsg ") + scenes[unum] + ")")
            << "number " << unum;
    }
}

TEST(AgentMessagesTest, PlacedOnceTheServerGivesTheNumberOrABeamIsSent)
{
    struct Case
    {
        int unum;
        const char* sent;
        bool beamed;
    };
    // Numbers 1 to 11 from the server place the agent whatever was sent; outside that range, only
    // a sent beam command does.
    const Case cases[] = {
        {0, "(he1 0)", false}, {12, "(he1 0)", false}, {-1, "(he1 0)", false},
        {1, "(he1 0)", true},  {11, "(he1 0)", true},  {0, "(beam -3 0 0)", true},
    };
    for (const Case& c : cases) {
        Agent player;
        player.NoteUniformNumber(c.unum);
        player.NoteSentMessage(c.sent);
        EXPECT_EQ(player.IsBeamed(), c.beamed) << c.unum << " " << c.sent;
        // A later number of 0 neither undoes a placement nor creates one, so the flag keeps its
        // first answer.
        player.NoteUniformNumber(0);
        EXPECT_EQ(player.IsBeamed(), c.beamed) << "stays";
    }
}

} // namespace
