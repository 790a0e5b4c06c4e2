// Test support of the SDK's Qt libraries (bindings, dialogs): a fresh engine
// for each test, initialised and started through the integration manager
// over a temporary home folder, with the engine's message boxes recorded
// instead of shown; helpers to reach an engine idle moment and to run Qt's
// deferred deletions. The test programs link sdkqt_testmain, whose main()
// makes one QApplication with settings in a temporary folder.
#pragma once

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sdkqttest {

using testsupport::ShownMessage;

class QtEngineTest : public ::testing::Test {
public:
    // Every message box of the engine since the test started.
    static std::vector<ShownMessage>& shown();
    // The texts of the shown messages of one type.
    static std::vector<std::string> shownTexts(MessageBoxType_e type);

protected:
    // batch: the engine runs in batch mode.
    explicit QtEngineTest(bool batch = false);
    ~QtEngineTest() override;

    void SetUp() override;
    void TearDown() override;

    // One page with one frame, as the program's start-up makes them.
    static void addPageAndFrame();
    // The engine reaches an idle moment: its idle queue runs once.
    static void idle();
    static size_t idleEntries();
    // Runs the deletions Qt has scheduled with deleteLater.
    static void flushDeletes();
    // Both, until neither has anything left (at most a few rounds).
    static void settle();

    std::string home_;

private:
    bool m_batch;
    std::unique_ptr<testsupport::TempDir> m_home;
};

} // namespace sdkqttest
