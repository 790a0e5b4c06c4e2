// Engine set-up shared by the test programs of the libraries over the
// engine: temporary folders, the engine initialised over a home folder of
// its own, reset between tests, a page with a frame and a small data set
// built through the engine's own functions.
//
// Built as the static library vxsdkbase_testsupport; it defines no engine
// function (the spy, which does, is the object library
// vxsdkbase_testsupport_spy, see EngineSpy.h).
#pragma once

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A fresh temporary folder "<prefix>-XXXXXX", removed with its contents
// when the holder goes. The path is empty when it could not be made.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "vxtest");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// A home folder for an engine that lives as long as the test program.
const std::string& programHome();

// False while the engine only answers its default for the function (in
// strict mode such a call aborts).
bool engineFunctionIsReal(const std::string& name);

// An engine text freed when the holder goes.
class EngineText {
public:
    EngineText() = default;
    ~EngineText() { VexUtilStringDealloc(&m_text); }
    EngineText(const EngineText&) = delete;
    EngineText& operator=(const EngineText&) = delete;
    char** out() { return &m_text; }
    const char* get() const { return m_text; }
    std::string str() const { return m_text ? m_text : ""; }

private:
    char* m_text = nullptr;
};

// The engine's text for the last refused style write.
std::string lastStyleError();

// The parent lock with implicit macro recording suppressed, as the SDK
// takes it around its own changes.
class EngineLock {
public:
    EngineLock() { VexUtilParentLockStart(TRUE); }
    ~EngineLock() { VexUtilParentLockFinish(); }
    EngineLock(const EngineLock&) = delete;
    EngineLock& operator=(const EngineLock&) = delete;
};

// VexEngInit with "<program> <options...> -h <home>"; fails the test unless
// the engine answers Ok.
void initEngine(const std::string& program, const std::vector<std::string>& options, const std::string& home);
// One page with one frame, as the program's start-up makes them.
void addPageAndFrame();
// The engine options of batch mode when batch is set, else none.
inline std::vector<std::string> batchOptions(bool batch)
{
    return batch ? std::vector<std::string>{"-b"} : std::vector<std::string>{};
}

struct ShownMessage {
    std::string text;
    MessageBoxType_e type;
    bool operator==(const ShownMessage& o) const { return text == o.text && type == o.type; }
};

struct ZoneSpec {
    const char* name;
    LgIndex_t i, j, k;
    ZoneType_e type;
};

// A fresh engine for each test: reset before and after, with a temporary
// home folder of the test's own.
class EngineTest : public ::testing::Test {
public:
    struct Setup {
        // The program name the engine is given.
        std::string program = "vantrexzq";
        // Message boxes of the engine are recorded in shown() and answered
        // with reply() instead of the engine's own answer.
        bool recordMessageBoxes = false;
    };

    // The message boxes shown since SetUp, and the reply the next ones get.
    static std::vector<ShownMessage>& shown();
    static MessageBoxReply_e& reply();

protected:
    EngineTest();
    explicit EngineTest(Setup setup);
    ~EngineTest() override;

    void SetUp() override;
    void TearDown() override;

    // Initialises the engine with the options (batch mode with "-b") and
    // the home pair the integration manager appends.
    void initEngine(const std::vector<std::string>& options = {});
    // Initialises the engine with one page and one frame.
    void initWithFrame();
    static void addPageAndFrame() { testsupport::addPageAndFrame(); }

    std::string home_;

private:
    Setup m_setup;
    std::unique_ptr<TempDir> m_home;
};

// A small data set built through the engine's own functions, each step
// under the engine lock; a fixture that builds data sets derives from it
// too.
class DataSetBuilder {
protected:
    // A data set of these variables and zones in the current frame, shown
    // with the plot type.
    static void buildDataSet(const std::vector<std::string>& variables, const std::vector<ZoneSpec>& zones,
                             PlotType_e plotType = PlotType_Cartesian3D);
    // Sets the values of a variable in a zone, point by point from 1.
    static void setValues(VexEntIndex_t zone, VexEntIndex_t var, const std::vector<double>& values);
    static void setPlotType(PlotType_e plotType);
};

} // namespace testsupport

// Skips a test that needs an engine function still on its default.
#define VXTEST_SKIP_UNLESS_REAL(name)                                                                      \
    do {                                                                                                    \
        if (!testsupport::engineFunctionIsReal(name))                                                       \
            GTEST_SKIP() << name << " is still on its default in the engine (would abort in strict mode)"; \
    } while (0)
