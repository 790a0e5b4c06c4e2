// Requests collapse into one run at the engine's next idle, except in batch
// mode and while a macro file runs.

#include <zqcore_testsupport/EngineFixture.h>
#include <zqcore_testsupport/FakeServices.h>

#include <zqcore/ActionPerformer.h>

#include <vxsdkbase/VexEng.h>

#include <boost/function.hpp>

using namespace vantrexzq;

namespace {

class ActionPerformerTest : public zqcoretest::EngineTest {
protected:
    static void idle() { VexEngProcessTasksOnIdle(); }
};

} // namespace

TEST_F(ActionPerformerTest, RequestsBeforeTheIdleGiveOneRunAtTheIdle)
{
    initEngine();
    int runs = 0;
    ActionPerformer performer([&] { ++runs; });
    performer.perform();
    performer.perform();
    performer.perform();
    EXPECT_EQ(runs, 0);
    idle();
    EXPECT_EQ(runs, 1);
    idle();
    EXPECT_EQ(runs, 1);
}

struct ImmediateCase {
    bool batch;
    bool macroFile;
};

class ImmediateRunTest : public ActionPerformerTest, public ::testing::WithParamInterface<ImmediateCase> {};

TEST_P(ImmediateRunTest, EachRequestRunsAtOnce)
{
    initEngine(testsupport::batchOptions(GetParam().batch));
    zqcoretest::FakeRecentLists runner;
    runner.running = GetParam().macroFile;
    zqcoretest::Registered<MacroRunnerInterface> registered(&runner);
    int runs = 0;
    ActionPerformer performer([&] { ++runs; });
    performer.perform();
    EXPECT_EQ(runs, 1);
    performer.perform();
    EXPECT_EQ(runs, 2);
    idle();
    EXPECT_EQ(runs, 2) << "nothing was left for the idle";
}

INSTANTIATE_TEST_SUITE_P(BatchModeOrMacroFile, ImmediateRunTest,
                         ::testing::Values(ImmediateCase{true, false}, ImmediateCase{false, true}));

TEST_F(ActionPerformerTest, PerformNowRunsAtOnceAndLeavesThePendingRun)
{
    initEngine();
    int runs = 0;
    ActionPerformer performer([&] { ++runs; });
    performer.perform();
    performer.performNow();
    EXPECT_EQ(runs, 1);
    idle();
    EXPECT_EQ(runs, 2);
}

TEST_F(ActionPerformerTest, TheNewActionRunsAtTheIdle)
{
    initEngine();
    std::vector<std::string> ran;
    ActionPerformer performer;
    performer.perform(); // armed without an action
    performer.setAction([&] { ran.push_back("new"); });
    idle();
    EXPECT_EQ(ran, std::vector<std::string>{"new"});
    performer.setAction([&] { ran.push_back("newer"); });
    performer.perform();
    idle();
    EXPECT_EQ(ran, (std::vector<std::string>{"new", "newer"}));
}

TEST_F(ActionPerformerTest, WithoutAnActionAnImmediateRunRaisesBadFunctionCall)
{
    initEngine({"-b"});
    ActionPerformer performer;
    EXPECT_THROW(performer.performNow(), boost::bad_function_call);
    EXPECT_THROW(performer.perform(), boost::bad_function_call);
    ActionPerformer throwing([] { throw std::runtime_error("action failed"); });
    EXPECT_THROW(throwing.perform(), std::runtime_error) << "an immediate run passes the exception on";
}
