// The walking engine's robot model: the nao.xml reader, its guards against
// malformed files, and the model the agent ships.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "PendulumEngine.h"

namespace {

using Engine = LinearInvertedPendulum;

// Tests the walking engine's robot-model reader by building model XML, either from scratch inside
// a robot element or by editing the shipped model, loading it with EngineWithModel, and checking
// the printed line, RobotModelIsComplete, totalMass and the body-part table. Malformed models are
// also passed to InitWalkingGait to show they keep needInit set and leave every joint at zero. The
// remaining tests pin the sister-before-child link walk, the printers' exact text and the id and
// indent helpers.
std::string Robot(const std::string& body) { return "<?xml version=\"1.0\" ?><robot>" + body + "</robot>"; }

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    // Only the first match is replaced. If the search text is absent, a test failure is recorded
    // and the text comes back unchanged, so a stale edit cannot silently test the unmodified
    // shipped model.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Every "incomplete" message is the fixed prefix, then a reason, then this shared tail.
const char* const kIncompleteEnding = "): the walking engine stands still\n";

TEST(PendulumModelTest, ShippedModelIsCompleteAndLoadsQuietly)
{
    auto engine = ShippedEngine();
    EXPECT_TRUE(engine->RobotModelIsComplete());
    // Torso 1.2171 and per leg 0.09 + 0.125 + 0.275 + 0.225 + 0.125 + 0.2.
    EXPECT_NEAR(engine->totalMass, 3.2971, 1e-12);
    // Index 0 holds an empty name so that names[id] lines up with the 1-based part ids.
    const char* names[]
        = {"",           "torso",        "right_hip_yaw", "right_hip_roll", "right_thigh", "right_shank", "right_ankle",
           "right_foot", "left_hip_yaw", "left_hip_roll", "left_thigh",     "left_shank",  "left_ankle",  "left_foot"};
    for (int id = 1; id <= Engine::kBodyPartCount; ++id) {
        EXPECT_EQ(engine->bodyParts[id].id, id);
        EXPECT_EQ(engine->bodyParts[id].name, names[id]);
        // After loading, each part's relativePosition must equal its translation and its jointAxis
        // must equal its axis.
        EXPECT_EQ(engine->bodyParts[id].relativePosition, engine->bodyParts[id].translation);
        EXPECT_EQ(engine->bodyParts[id].jointAxis, engine->bodyParts[id].axis);
    }
    EXPECT_EQ(engine->bodyParts[0].id, 0);
    // These thigh and shank heights match the kThigh and kShank lengths assumed by the kinematics
    // tests. The hip offsets of -0.055 and +0.055 mirror the two legs.
    EXPECT_DOUBLE_EQ(engine->bodyParts[4].geometry.height, 0.14);
    EXPECT_DOUBLE_EQ(engine->bodyParts[5].geometry.height, 0.11);
    EXPECT_DOUBLE_EQ(engine->bodyParts[2].translation.y(), -0.055);
    EXPECT_DOUBLE_EQ(engine->bodyParts[8].translation.y(), 0.055);
}

TEST(PendulumModelTest, MissingFileWritesTheOneLineAndLeavesAnEmptyModel)
{
    std::string output;
    // Passing nullptr stands for a missing file. The one output line still names nao.xml.
    auto engine = EngineWithModel(nullptr, &output);
    EXPECT_EQ(output, "can not load xml file: nao.xml\n");
    EXPECT_FALSE(engine->RobotModelIsComplete());
    EXPECT_EQ(engine->totalMass, 0);
    EXPECT_EQ(engine->TotalMass(1), 0);
    // The arm and elbow defaults are set even with no model loaded.
    EXPECT_EQ(engine->rightArmAngle, -120);
    EXPECT_EQ(engine->leftArmAngle, -120);
    EXPECT_EQ(engine->rightElbowAngle, 60);
    EXPECT_EQ(engine->leftElbowAngle, -60);
}

TEST(PendulumModelTest, TextValuesLandByTheirEnclosingElements)
{
    std::string output;
    auto engine = EngineWithModel(
        Robot("<name>before any part</name><mass>5</mass>"
              "<body_part><name>first</name><motor_name>m1</motor_name><parent>none</parent>"
              "<min_angle>-30.5</min_angle><max_angle>40</max_angle><mother>3abc</mother><sister>abc</sister>"
              "<child> 7</child><translation><x>0.1</x></translation><x>0.9</x>"
              "<axis><z>1</z></axis><anchor><y>0.2</y></anchor>"
              "<geometry><shape>box</shape><length>0.3</length><height>0.4</height><mass>2.5</mass></geometry>"
              "</body_part>"
              "<body_part><name>outer</name><body_part><name>inner</name></body_part><mass>0.7</mass></body_part>"),
        &output);
    const Engine::bodyPart& first = engine->bodyParts[1];
    EXPECT_EQ(first.name, "first");
    EXPECT_EQ(first.motor_name, "m1");
    EXPECT_EQ(first.parent, "none");
    EXPECT_DOUBLE_EQ(first.min_angle, -30.5);
    EXPECT_DOUBLE_EQ(first.max_angle, 40);
    // Numbers are read from their leading digits: "3abc" gives 3, "abc" gives 0, and " 7" gives 7.
    EXPECT_EQ(first.mother, 3);
    EXPECT_EQ(first.sister, 0);
    EXPECT_EQ(first.child, 7);
    // The bare x of 0.9 that follows the translation element does not overwrite it.
    EXPECT_DOUBLE_EQ(first.translation.x(), 0.1); // x inside translation
    EXPECT_DOUBLE_EQ(first.relativePosition.x(), 0.1);
    EXPECT_EQ(first.anchor, Eigen::Vector3d(0, 0.2, 0));
    EXPECT_EQ(first.jointAxis, Eigen::Vector3d(0, 0, 1));
    EXPECT_EQ(first.geometry.shape, "box");
    EXPECT_DOUBLE_EQ(first.geometry.length, 0.3);
    EXPECT_DOUBLE_EQ(first.geometry.height, 0.4);
    EXPECT_DOUBLE_EQ(first.mass, 2.5); // "mass" counts wherever it stands
    // Nesting does not delimit a part: the outer part's mass after the inner
    // start tag belongs to the inner part.
    EXPECT_EQ(engine->bodyParts[2].name, "outer");
    EXPECT_EQ(engine->bodyParts[2].mass, 0);
    EXPECT_EQ(engine->bodyParts[3].name, "inner");
    EXPECT_DOUBLE_EQ(engine->bodyParts[3].mass, 0.7);
    // Only three parts were read, so part 4 keeps its empty name, and three is fewer than 13,
    // which triggers the message below.
    EXPECT_EQ(engine->bodyParts[4].name, "");
    EXPECT_EQ(output, std::string("robot model nao.xml is incomplete (fewer than 13 body parts") + kIncompleteEnding);
}

// Malformed files: each is reported in one line and none sends the link walk
// outside the table or round a cycle.
TEST(PendulumModelTest, MalformedModelsAreReportedAndNotWalked)
{
    const std::string shipped = ShippedRobotModel();
    std::string fourteenParts = shipped;
    // The first extra part carries mass 9, yet the expected total stays 3.2971, so parts beyond
    // the 13th add no mass.
    fourteenParts.insert(fourteenParts.rfind("</robot>"),
                         "<body_part><name>tail</name><mass>9</mass></body_part>"
                         "<body_part><name>tail2</name></body_part>");
    struct Case
    {
        const char* what;
        std::string model;
        std::string expectedOutput;
        double expectedTotalMass;
        bool complete;
    };
    const std::string links = "the mother, sister and child links do not form one tree of the 13 body parts";
    // Expected masses trace how far the walk got: a bad sister leaves the torso plus one leg
    // (1.2171 + 1.04), a negative child leaves only the torso, and a cycle back to the torso still
    // counts each part once (3.2971).
    const Case cases[] = {
        {"empty document", Robot(""),
         std::string("robot model nao.xml is incomplete (fewer than 13 body parts") + kIncompleteEnding, 0, false},
        {"two parts too many", fourteenParts, "robot model nao.xml: 2 body parts after the 13th are ignored\n", 3.2971,
         true},
        {"sister outside the table", Replace(shipped, "<sister>8</sister>", "<sister>99</sister>"),
         "robot model nao.xml is incomplete (" + links + kIncompleteEnding, 1.2171 + 1.04, false},
        {"negative child", Replace(shipped, "<child>2</child>", "<child>-4</child>"),
         "robot model nao.xml is incomplete (" + links + kIncompleteEnding, 1.2171, false},
        {"child cycle back to the torso", Replace(shipped, "<child>0</child>", "<child>1</child>"),
         "robot model nao.xml is incomplete (" + links + kIncompleteEnding, 3.2971, false},
        {"zero shank", Replace(shipped, "<height>0.11</height>", "<height>0</height>"),
         "robot model nao.xml is incomplete (the thigh or shank length is not positive"
             + std::string(kIncompleteEnding),
         3.2971, false},
        {"mass not a number", Replace(shipped, "<mass>0.09</mass>", "<mass>nan</mass>"),
         "robot model nao.xml is incomplete (a value is not a finite number" + std::string(kIncompleteEnding),
         std::nan(""), false},
    };
    for (const Case& c : cases) {
        std::string output;
        auto engine = EngineWithModel(c.model, &output);
        EXPECT_EQ(output, c.expectedOutput) << c.what;
        EXPECT_EQ(engine->RobotModelIsComplete(), c.complete) << c.what;
        // A NaN mass makes totalMass NaN, which EXPECT_NEAR cannot compare, so it is checked on
        // its own.
        if (std::isnan(c.expectedTotalMass))
            EXPECT_TRUE(std::isnan(engine->totalMass)) << c.what;
        else
            EXPECT_NEAR(engine->totalMass, c.expectedTotalMass, 1e-12) << c.what;
        // The 13th-part check applies only to models whose first part is the torso. In the empty
        // document, part 1 has no name.
        if (engine->bodyParts[1].name == "torso") {
            EXPECT_EQ(engine->bodyParts[13].name, "left_foot") << c.what << " keeps the 13th part in place";
        }

        // An engine that cannot walk stays standing with defined joints.
        engine->InitWalkingGait();
        // needInit stays set exactly when the model is incomplete, and only then must every joint
        // angle be zero.
        EXPECT_EQ(engine->needInit, !c.complete) << c.what;
        for (int id = 1; !c.complete && id <= Engine::kBodyPartCount; ++id)
            EXPECT_EQ(engine->bodyParts[id].q, 0) << c.what;
    }
}

TEST(PendulumModelTest, LinkWalkFollowsSisterBeforeChild)
{
    auto engine = ShippedEngine();
    testing::internal::CaptureStdout();
    engine->PrintLinkName(1);
    engine->PrintLinkName(0);
    const std::string printed = testing::internal::GetCapturedStdout();
    // Keeps the output up to and including the second newline, that is, the first two printed
    // lines.
    EXPECT_EQ(printed.substr(0, printed.find('\n', printed.find('\n') + 1) + 1),
              "id: 1 , name: torso\nid: 2 , name: right_hip_yaw\n");
    // Link 2's sister (the left leg) comes before its child.
    EXPECT_NE(printed.find("id: 2 , name: right_hip_yaw\nid: 8 , name: left_hip_yaw\nid: 9 , name: left_hip_roll\n"),
              std::string::npos);
    // Once the left leg ends at part 13, the walk returns to part 3, the child of the right hip
    // yaw.
    EXPECT_NE(printed.find("id: 13 , name: left_foot\nid: 3 , name: right_hip_roll\n"), std::string::npos);
    // Thirteen lines means each part is printed once and PrintLinkName(0) adds nothing.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 13);
    // From part 8 the sum covers only the left leg: 0.09 + 0.125 + 0.275 + 0.225 + 0.125 + 0.2 =
    // 1.04. Ids 0 and 14 lie outside 1..13 and give 0.
    EXPECT_NEAR(engine->TotalMass(8), 1.04, 1e-12);
    EXPECT_EQ(engine->TotalMass(0), 0);
    EXPECT_EQ(engine->TotalMass(14), 0);
}

TEST(PendulumModelTest, Printers)
{
    auto engine = ShippedEngine();
    // Initialising first gives the standing-start joint values that PrintJointAngle prints, such
    // as -0.33 for the right leg's j2.
    engine->InitWalkingGait();
    testing::internal::CaptureStdout();
    engine->PrintRobotInfo();
    const std::string info = testing::internal::GetCapturedStdout();
    const std::string firstPart = "--------------- body part ---------------\n"
                                  "       name:\ttorso\n"
                                  "         ID:\t1\n"
                                  "  mother ID:\t0\n"
                                  "  sister ID:\t0\n"
                                  "   child ID:\t2\n"
                                  "-----------------------------------------\n\n\n";
    EXPECT_EQ(info.substr(0, firstPart.size()), firstPart);
    EXPECT_NE(info.find("       name:\tleft_foot\n         ID:\t13\n  mother ID:\t12\n  sister ID:\t0\n"),
              std::string::npos);
    testing::internal::CaptureStdout();
    engine->PrintJointAngle();
    const std::string angles = testing::internal::GetCapturedStdout();
    // rfind at position 0 returning 0 is a starts-with check.
    EXPECT_EQ(angles.rfind(">>>>>>>>>>>>>>start<<<<<<<<<<<<<<<<<\nr leg j2  :-0.33", 0), 0u);
    EXPECT_NE(angles.find("\nl leg j3  :1.10"), std::string::npos);
    testing::internal::CaptureStdout();
    engine->DumpToStdout("/nonexistent/nao.xml");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Failed to load file \"/nonexistent/nao.xml\"\n");
}

TEST(PendulumModelTest, IdsAndIndents)
{
    EXPECT_FALSE(Engine::IsValid(0));
    EXPECT_TRUE(Engine::IsValid(1));
    EXPECT_TRUE(Engine::IsValid(13));
    EXPECT_FALSE(Engine::IsValid(14));
    // The indent grows with the level but is capped: level 25 gives 38 spaces before "+ ".
    EXPECT_STREQ(Engine::GetIndent(0), "");
    EXPECT_STREQ(Engine::GetIndent(1), "+ ");
    EXPECT_STREQ(Engine::GetIndent(25), (std::string(38, ' ') + "+ ").c_str());
    EXPECT_STREQ(Engine::GetIndentAlt(2), "    ");
    // GetIndentAlt is capped too: level 99 gives 40 spaces.
    EXPECT_STREQ(Engine::GetIndentAlt(99), std::string(40, ' ').c_str());
}

} // namespace
