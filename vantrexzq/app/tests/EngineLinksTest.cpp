// The program's links with the engine: its macro command processors and its
// receiver of state changes, quit notifications and quit questions.

#include "TestSupport.h"

#include <zqapp/EngineCallbacks.h>
#include <zqapp/MacroProcessors.h>
#include <zqapp/PlotKinds.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>
#include <zqcore/RuntimeValues.h>
#include <zqcore_testsupport/EngineFixture.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace vantrexzq;
using zqapptest::FakeMacroLanguage;
using zqapptest::FakeProject;
using zqapptest::Registered;

struct ProcessCase {
    int firstStage;
    std::string firstStageError;
    bool secondStage;
    std::string secondStageError;
    bool expectedResult;
    std::string expectedError;
};

class MacroProcessors : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initEngine({"-b"});
    }
    FakeMacroLanguage language;
    Registered<MacroLanguageInterface> registered{&language};
};

TEST_F(MacroProcessors, ResultAndErrorTextByStage)
{
    const ProcessCase cases[] = {
        {0, "", true, "", true, ""},
        {4, "", true, "", true, ""},
        {1, "", true, "", false, "Error processing macro: PLOT 1"},
        {2, "Macro command \"PLOT\" is not valid", true, "", false, "Macro command \"PLOT\" is not valid"},
        {3, "", true, "", true, ""},
        {3, "", false, "No such variable", false, "No such variable"},
        {3, "", false, "", false, ""},
    };
    for (const ProcessCase& c : cases) {
        language.firstStage = c.firstStage;
        language.firstStageError = c.firstStageError;
        language.secondStage = c.secondStage;
        language.secondStageError = c.secondStageError;
        setInterfacePlotKind(7);
        char* error = nullptr;
        const VexBoolean_t result = processMacroCommand("PLOT 1", &error);
        EXPECT_EQ(result == TRUE, c.expectedResult) << c.firstStage;
        if (c.expectedResult) {
            EXPECT_EQ(error, nullptr);
        } else {
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(std::string(error), c.expectedError);
        }
        VexUtilStringDealloc(&error);
        EXPECT_FALSE(language.running);
        EXPECT_TRUE(language.runningSeen.back());
        EXPECT_EQ(interfacePlotKind(), 0);
    }
}

TEST_F(MacroProcessors, AllThreeNamesReachTheSameCommand)
{
    allocEngineMutex();
    registerMacroProcessors();
    testsupport::TempDir dir("zqmacro");
    const std::string file = dir.file("run.mcr");
    std::ofstream(file) << "#!MC 1000\n"
                        << "$!PROGRAMCOMMAND PROCESSOR = 'ZQ' TEXT = 'ONE'\n"
                        << "$!PROGRAMCOMMAND PROCESSOR = 'VantrexZQ' TEXT = 'TWO'\n"
                        << "$!PROGRAMCOMMAND PROCESSOR = 'Vantrex ZQ' TEXT = 'THREE'\n";
    EXPECT_EQ(VexUtilMacroRunFile(file.c_str()), TRUE);
    freeEngineMutex();
    EXPECT_EQ(language.commands, (std::vector<std::string>{"ONE", "TWO", "THREE"}));
}

class EngineCallbacks : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initEngine();
        ApplicationOptions& o = ApplicationOptions::getInstance();
        o.quitting = false;
        o.pendingLineMapRefresh = o.pendingAxisRefresh = o.pendingBlankingRefresh = false;
        o.pendingStateChange5 = o.pendingStateChange6 = o.pendingStateChange29 = o.pendingStateChange36 = false;
    }
    void TearDown() override
    {
        ApplicationOptions::getInstance().quitting = false;
        zqcoretest::EngineTest::TearDown();
    }
};

TEST_F(EngineCallbacks, ABurstOfChangesQueuesOneUpdatePerKind)
{
    const std::size_t before = vxsdkbase::testing::idleQueueSize();
    for (int i = 0; i < 10; ++i)
        onEngineStateChange(7, "LINEMAP");
    EXPECT_EQ(vxsdkbase::testing::idleQueueSize(), before + 1);
    onEngineStateChange(7, "BLANKING");
    onEngineStateChange(29, nullptr);
    onEngineStateChange(29, nullptr);
    EXPECT_EQ(vxsdkbase::testing::idleQueueSize(), before + 3);
    EXPECT_TRUE(ApplicationOptions::getInstance().pendingLineMapRefresh);
    VexEngProcessTasksOnIdle();
    EXPECT_FALSE(ApplicationOptions::getInstance().pendingLineMapRefresh);
    EXPECT_FALSE(ApplicationOptions::getInstance().pendingStateChange29);
}

TEST_F(EngineCallbacks, ChangesThatQueueNothing)
{
    const std::size_t before = vxsdkbase::testing::idleQueueSize();
    {
        ZQAppLock lock;
        onEngineStateChange(7, "LINEMAP");      // the program's own change
        onEngineStateChange(20, nullptr);       // the program's own view change
    }
    onEngineStateChange(7, nullptr);            // no style group
    onEngineStateChange(7, "FRAMELAYOUT");      // a group nobody follows
    setCurrentPlotKind(10);
    onEngineStateChange(20, nullptr);           // a view change in a grid plot
    onEngineStateChange(99, nullptr);           // unknown
    EXPECT_EQ(vxsdkbase::testing::idleQueueSize(), before);
    setCurrentPlotKind(3);
    onEngineStateChange(20, nullptr);
    EXPECT_EQ(vxsdkbase::testing::idleQueueSize(), before + 1);
}

TEST_F(EngineCallbacks, QuitSetsTheFlagAndStopsTheUpdates)
{
    onEngineStateChange(7, "LINEMAP");
    onEngineQuit(15, 0);
    EXPECT_TRUE(ApplicationOptions::getInstance().quitting);
    VexEngProcessTasksOnIdle();
    // A deferred update does no work once quitting: its flag stays set.
    EXPECT_TRUE(ApplicationOptions::getInstance().pendingLineMapRefresh);
}

TEST_F(EngineCallbacks, QuitQuestionFollowsTheSaveAnswer)
{
    FakeProject project;
    Registered<ProjectSessionInterface> registered(&project);
    allocEngineMutex();
    for (bool answer : {true, false}) {
        project.saveAnswer = answer;
        EXPECT_EQ(onEngineQuitQuery() == TRUE, answer);
    }
    freeEngineMutex();
}

class EngineCallbacksInBatch : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initEngine({"-b"});
        ApplicationOptions::getInstance().pendingLineMapRefresh = false;
    }
};

TEST_F(EngineCallbacksInBatch, NothingIsQueuedInMacroBatchMode)
{
    ASSERT_EQ(VexUtilMacroIsBatchModeActive(), TRUE);
    const std::size_t before = vxsdkbase::testing::idleQueueSize();
    onEngineStateChange(7, "LINEMAP");
    onEngineStateChange(36, nullptr);
    EXPECT_EQ(vxsdkbase::testing::idleQueueSize(), before);
}

} // namespace
