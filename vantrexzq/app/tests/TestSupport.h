// Helpers of the main program's tests: an argument vector that parse() may
// shorten, fake subsystems registered for a test, and the integration
// manager started over a temporary home folder.
#pragma once

#include <zqapp/AppServices.h>
#include <zqapp/MacroRunner.h>

#include <zqcore_testsupport/FakeServices.h>

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <boost/signals2/signal.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zqapptest {

// Owns the texts; argv() is valid while the object lives.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words);
    int& argc() { return m_argc; }
    char** argv() { return m_pointers.data(); }
    // What is left after parse, up to argc.
    std::vector<std::string> left() const;

private:
    std::vector<std::string> m_words;
    std::vector<char*> m_pointers;
    int m_argc;
};

using zqcoretest::Registered;

// Records what the loader hands to the XY data manager.
struct FakeXYData : vantrexzq::XYDataManagerInterface {
    std::vector<std::string> calls;
    int folderResult = 1;
    int listResult = 1;
    int vdbResult = 0;
    int loadFolder(const std::string& folder) override;
    int loadFileList(const std::vector<std::string>& names, const std::string& prefix, bool append) override;
    int loadVdbPlotData(const std::string& database, const std::string& caseName, int selector) override;
    void release() override { calls.push_back("release"); }
    void onPickListStyleChanged() override { calls.push_back("pick list style"); }
};

struct FakeProject : vantrexzq::ProjectSessionInterface {
    std::vector<std::string> calls;
    bool saveAnswer = true;
    bool openResult = true;
    bool reading = false;
    boost::signals2::signal<void()> loaded;
    void initialize() override { calls.push_back("initialize"); }
    bool askToSaveProject() override
    {
        calls.push_back("ask to save");
        return saveAnswer;
    }
    bool openProject(const std::string& path) override
    {
        calls.push_back("open " + path);
        return openResult;
    }
    bool isReadingProject() const override { return reading; }
    void updateAfterLoad() override
    {
        calls.push_back("update after load");
        loaded();
    }
    boost::signals2::connection connectDataLoaded(const std::function<void()>& slot) override
    {
        return loaded.connect(slot);
    }
};

struct FakeMacroLanguage : vantrexzq::MacroLanguageInterface {
    int firstStage = 0;
    std::string firstStageError;
    bool secondStage = true;
    std::string secondStageError;
    bool running = false;
    std::vector<bool> runningSeen;
    std::vector<std::string> commands;
    std::vector<std::vector<std::string>> recorded;
    int executeMacroCommand(const std::string& command, std::string& error) override
    {
        commands.push_back(command);
        runningSeen.push_back(running);
        error = firstStageError;
        return firstStage;
    }
    bool parseAndDispatch(const std::string&, std::string& error) override
    {
        error = secondStageError;
        return secondStage;
    }
    void setRunningFromMacro(bool on) override { running = on; }
    void recordLoadedFiles(const std::vector<std::string>& names) override { recorded.push_back(names); }
};

// Runs nothing; records the files and tells its listeners.
struct FakeRunner : vantrexzq::MacroFileRunnerInterface {
    std::vector<std::string> runs;
    std::vector<vantrexzq::MacroRunnerListenerInterface*> listeners;
    bool running = false;
    bool run(const std::string& path) override
    {
        runs.push_back(path);
        return true;
    }
    bool isRunning() const override { return running; }
    void addListener(vantrexzq::MacroRunnerListenerInterface* listener) override { listeners.push_back(listener); }
    void removeListener(vantrexzq::MacroRunnerListenerInterface* listener) override
    {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
    }
};

// The integration manager initialised and started over a temporary home
// folder (the engine mutex allocated) by the first test that needs it; it
// runs until the test program ends.
class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Lets the application become idle: the idle listeners run.
    static void runIdle();
};

} // namespace zqapptest
