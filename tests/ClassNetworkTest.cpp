/*
 * Tests the script class that exposes the connection settings. The fixture registers one class
 * object with a zeitgeist core and creates an instance through it. It then runs single
 * s-expression commands against that instance by parsing the text and handing the predicate's name
 * and parameters to the class's Invoke. The cases check the class's description and that each New
 * yields a separate object. They also check that malformed setServer and setPort commands return
 * false and leave both settings unchanged, that well-formed ones return true and store their
 * argument, and that an object of another class gets nil.
 */
#include "Class_Network.h"
#include "Core.h"
#include "Network.h"
#include "PredicateList.h"
#include "SexpParser.h"

#include <boost/make_shared.hpp>
#include <boost/pointer_cast.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using zeitgeist::GCValue;

namespace {

// A core with the connection-settings class registered and one instance of it.
class ClassNetworkTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Registration must come before New, which looks the class up by the name "Network"; the
        // cast below then checks that the created object really is a Network.
        ASSERT_TRUE(core.RegisterClassObject(networkClass));
        object = core.New("Network");
        network = boost::dynamic_pointer_cast<Network>(object);
        ASSERT_TRUE(network);
    }

    // Runs the one script command in text, e.g. "(setPort 3200)".
    GCValue Run(const std::string& text)
    {
        oxygen::SexpParser parser;
        const boost::shared_ptr<oxygen::PredicateList> commands = parser.Parse(text);
        // A parse failure or more than one predicate fails the test and returns a default GCValue,
        // the same value the table below expects for an unknown command.
        if (!commands || commands->GetSize() != 1) {
            ADD_FAILURE() << "not one command: " << text;
            return GCValue();
        }
        const oxygen::Predicate& command = *commands->begin();
        // Invoke is called on the class object with the instance passed in, which is how the last
        // test can hand it a Leaf of another class.
        return networkClass->Invoke(*object, command.name, command.parameter);
    }

    zeitgeist::Core core;
    boost::shared_ptr<Class_Network> networkClass = boost::make_shared<Class_Network>();
    boost::shared_ptr<zeitgeist::Object> object;
    boost::shared_ptr<Network> network;
};

} // namespace

TEST_F(ClassNetworkTest, RegisteredClassDescribesNetwork)
{
    EXPECT_EQ(std::vector<std::string>{"zeitgeist/Leaf"}, networkClass->GetBaseClasses());
    EXPECT_TRUE(networkClass->SupportsCommand("setServer"));
    EXPECT_TRUE(networkClass->SupportsCommand("setPort"));
    EXPECT_FALSE(networkClass->SupportsCommand("setHost"));
    EXPECT_EQ(networkClass, core.GetClass("Network"));
    // A second class object under the same name is refused.
    EXPECT_FALSE(core.RegisterClassObject(boost::make_shared<Class_Network>()));
    // The refused registration leaves the class already held untouched: its base-class list still
    // has its one entry.
    EXPECT_EQ(1u, networkClass->GetBaseClasses().size());
}

TEST_F(ClassNetworkTest, EveryInstanceIsNew)
{
    const boost::shared_ptr<zeitgeist::Object> other = core.New("Network");
    ASSERT_TRUE(boost::dynamic_pointer_cast<Network>(other));
    EXPECT_NE(object, other);
    // Changing one instance's port leaves the other at 3100, so the setting belongs to each object
    // rather than being shared.
    network->SetPort(4000);
    EXPECT_EQ(3100, boost::dynamic_pointer_cast<Network>(other)->GetPort());
}

TEST_F(ClassNetworkTest, CommandsStoreOnlyWellFormedSettings)
{
    struct Case
    {
        std::string text;
        GCValue result;
        std::string server;
        int port;
    };
    // The settings are snapshotted first because every rejected command must leave them exactly as
    // they were.
    const std::string server = network->GetServer();
    const int port = network->GetPort();
    // Wrong argument counts, a nested list, a non-integer, a value beyond int range and an unknown
    // command are all rejected; only the unknown command yields nil instead of false.
    const std::vector<Case> cases = {
        {"(setServer)", GCValue(false), server, port},
        {"(setServer alpha beta)", GCValue(false), server, port},
        {"(setServer (host alpha))", GCValue(false), server, port},
        {"(setPort)", GCValue(false), server, port},
        {"(setPort localhost)", GCValue(false), server, port},
        {"(setPort 3200.5)", GCValue(false), server, port},
        {"(setPort 99999999999)", GCValue(false), server, port},
        {"(setPort 3200 3201)", GCValue(false), server, port},
        {"(setHost alpha)", GCValue(), server, port},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(c.result == Run(c.text));
        EXPECT_EQ(c.server, network->GetServer());
        EXPECT_EQ(c.port, network->GetPort());
    }
}

TEST_F(ClassNetworkTest, CommandsStoreTheirArgument)
{
    EXPECT_TRUE(GCValue(true) == Run("(setServer sim.example.org)"));
    EXPECT_EQ("sim.example.org", network->GetServer());
    EXPECT_TRUE(GCValue(true) == Run("(setPort 3200)"));
    EXPECT_EQ(3200, network->GetPort());
    // A numeric atom still reads as a server name.
    EXPECT_TRUE(GCValue(true) == Run("(setServer 127.0.0.1)"));
    EXPECT_EQ("127.0.0.1", network->GetServer());
    EXPECT_EQ(3200, network->GetPort());
}

TEST_F(ClassNetworkTest, CommandOnObjectOfAnotherClassIsNil)
{
    // A plain Leaf is not a Network, and Invoke on it is expected to return nil rather than false.
    zeitgeist::Leaf stranger("stranger");
    zeitgeist::ParameterList arguments;
    arguments.AddValue(3200);
    EXPECT_TRUE(networkClass->Invoke(stranger, "setPort", arguments).IsNil());
}
