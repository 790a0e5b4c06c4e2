// Test support of the SDK's Qt libraries (bindings, dialogs): the engine,
// initialised and started once per test program through the integration
// manager over a temporary home folder (the integration manager and the
// idle dispatcher of the SDK live as long as the process and do not follow
// an engine restart), with the engine's message boxes recorded instead of
// shown; helpers to reach an engine idle moment and to run Qt's deferred
// deletions. Each test leaves the engine as it found it: the fixture drains
// the idle queue and starts a new, empty layout after every test; a test
// that changes engine-wide styles restores them. The test programs link
// sdkqt_testmain, whose main() makes one QApplication with settings in a
// temporary folder and stops the engine at the end.
#pragma once

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sdkqttest {

using testsupport::ShownMessage;

// Stops the engine of the test program, when it was started.
void stopEngine();

class QtEngineTest : public ::testing::Test {
public:
    // Every message box of the engine since the test started.
    static std::vector<ShownMessage>& shown();
    // The texts of the shown messages of one type.
    static std::vector<std::string> shownTexts(MessageBoxType_e type);

protected:
    QtEngineTest();
    ~QtEngineTest() override;

    void SetUp() override;
    void TearDown() override;

    // Sends the integration manager's engine-shutdown-initiated signal
    // without stopping the engine.
    static void announceEngineShutdown();
    // One page with one frame, as the program's start-up makes them.
    static void addPageAndFrame();
    // The engine reaches an idle moment: its idle queue runs once.
    static void idle();
    static size_t idleEntries();
    // Runs the deletions Qt has scheduled with deleteLater.
    static void flushDeletes();
    // Both, until neither has anything left (at most a few rounds).
    static void settle();

};

} // namespace sdkqttest
