// Every test starts from the global objects a new agent process has: the
// behaviour, the parser, the world model, the formation, the team talk and the
// motion objects are built again before each test, in the agent's own order.
// So no test can lean on what an earlier one left behind, whichever order the
// tests run in, and a test passes alone exactly when it passes in the suite.
#include "Agent.h"
#include "AgentConnection.h"
#include "Formation.h"
#include "GeneralWalk.h"
#include "HandleBallCoordinate.h"
#include "LinearInvertedPendulum.h"
#include "NaoWalkBehavior.h"
#include "ParseMessage.h"
#include "ReadData.h"
#include "RerorodirBehavior.h"
#include "Say.h"
#include "WorldModel.h"

#include <gtest/gtest.h>

#include <new>

namespace {

template <typename T>
void Rebuild(T& object)
{
    object.~T();
    new (&object) T();
}

class FreshGlobals : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        // The constructors and the parser set-up print notices (no nao.xml in
        // the tests' folder, for one); a test that wants them reads its own.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        Rebuild(generalWalker);
        Rebuild(readData);
        Rebuild(handleBall);
        Rebuild(naowalk);
        Rebuild(behavior);
        Rebuild(agentConnection);
        Rebuild(agent);
        Rebuild(messageParser);
        messageParser.ParseMessageInit();
        Rebuild(wm);
        Rebuild(mLIPM);
        Rebuild(mFormation);
        Rebuild(say);
        testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
    }
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshGlobals);
    return true;
}();

} // namespace
