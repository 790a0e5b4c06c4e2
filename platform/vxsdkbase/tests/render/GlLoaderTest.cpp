// How the engine gets its OpenGL interface: the plug-in next to the engine
// library, the built-in fallback when it is missing, and the switch that
// makes the fallback an error.
#include <vxsdkbase_testsupport/EngineFixture.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/testing_gl.h>

#include "GlTestKit.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using vxsdkbase::testing::LoadedGl;

namespace {

const char *const kSwitch = "VXSDKBASE_REQUIRE_GL_PLUGIN";

// Sets or clears the switch for one test and puts the old value back.
class SwitchGuard {
public:
    explicit SwitchGuard(const char *value)
    {
        if (const char *old = getenv(kSwitch))
            old_ = old;
        if (value)
            setenv(kSwitch, value, 1);
        else
            unsetenv(kSwitch);
    }
    ~SwitchGuard()
    {
        if (old_)
            setenv(kSwitch, old_->c_str(), 1);
        else
            unsetenv(kSwitch);
    }

private:
    std::optional<std::string> old_;
};

std::string errorOf(const std::string &folder)
{
    try {
        LoadedGl loaded(folder);
    } catch (const std::runtime_error &e) {
        return e.what();
    }
    return "";
}

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

TEST(EngineGlLoader, FindsThePluginNextToTheEngineLibrary)
{
    const std::string folder = vxsdkbase::testing::engineLibraryFolder();
    EXPECT_EQ(folder, fs::path(VXSDKBASE_LIBRARY_FILE).parent_path().string());
    EXPECT_TRUE(fs::exists(fs::path(folder) / vxsdkbase::testing::glPluginFileName()));

    // The switch is on for these tests: the engine's own interface is the plug-in's.
    EXPECT_TRUE(vxsdkbase::testing::engineGlFromPlugin());
    SwitchGuard off(nullptr);
    vxsdkbase::testing::clearGlNotices();
    LoadedGl loaded(folder);
    EXPECT_TRUE(loaded.fromPlugin());
    EXPECT_TRUE(vxsdkbase::testing::glNotices().empty());
}

// Where the plug-in is missing or unusable the engine forwards to the system
// library itself and says so once; the switch makes that an error.
TEST(EngineGlLoader, FallsBackUnlessTheSwitchForbidsIt)
{
    const testsupport::TempDir empty("vxsdkbase-gl");
    const testsupport::TempDir noFactory("vxsdkbase-gl"); // a library of that name without the factory
    fs::copy_file(ZQSYS_LIBRARY_FILE, fs::path(noFactory.path()) / vxsdkbase::testing::glPluginFileName());
    const std::string engineFolder = vxsdkbase::testing::engineLibraryFolder();

    struct Case {
        std::string folder;
        const char *switchValue;
        bool fromPlugin;   // when it loads
        std::string error; // part of the error text, or empty when it loads
        std::string note;  // part of the note on the fallback, or empty
    };
    const std::string factory = "_ZN7vantrex3sdk9rendering10makeOpenGLEv";
    const Case cases[] = {
        {engineFolder, nullptr, true, "", ""},
        {engineFolder, "1", true, "", ""},
        {empty.path(), nullptr, false, "", "No such file"},
        {empty.path(), "0", false, "", "No such file"},
        {empty.path(), "1", false, "VXSDKBASE_REQUIRE_GL_PLUGIN=1", ""},
        {noFactory.path(), nullptr, false, "", factory},
        {noFactory.path(), "1", false, factory, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder + " with the switch " + (c.switchValue ? c.switchValue : "unset"));
        SwitchGuard guard(c.switchValue);
        vxsdkbase::testing::clearGlNotices();
        if (!c.error.empty()) {
            const std::string error = errorOf(c.folder);
            EXPECT_TRUE(contains(error, c.error)) << error;
            EXPECT_TRUE(contains(error, c.folder)) << error;
            EXPECT_TRUE(vxsdkbase::testing::glNotices().empty());
            continue;
        }
        LoadedGl first(c.folder);
        LoadedGl second(c.folder);
        EXPECT_EQ(first.fromPlugin(), c.fromPlugin);
        EXPECT_EQ(second.fromPlugin(), c.fromPlugin);
        const std::vector<std::string> notes = vxsdkbase::testing::glNotices();
        if (c.note.empty()) {
            EXPECT_TRUE(notes.empty());
        } else {
            ASSERT_EQ(notes.size(), 1u) << "noted once for two loads";
            EXPECT_TRUE(contains(notes[0], c.note)) << notes[0];
            EXPECT_TRUE(contains(notes[0], c.folder)) << notes[0];
        }
    }
}

TEST(EngineGlLoader, UsesTheSlotOrderOfTheInterface)
{
    const std::vector<std::string> engine = vxsdkbase::testing::glSlotNames();
    const std::vector<std::string> interface(std::begin(gltest::kSlotNames),
                                             std::end(gltest::kSlotNames));
    EXPECT_EQ(engine, interface);
}

class EngineGl : public ::testing::Test {
protected:
    void SetUp() override { context_ = std::make_unique<gltest::GlContext>(48, 32); }
    void TearDown() override { context_.reset(); }
    std::unique_ptr<gltest::GlContext> context_;
};

TEST_F(EngineGl, TheFallbackDraws)
{
    SwitchGuard off(nullptr);
    const testsupport::TempDir empty("vxsdkbase-gl");
    LoadedGl loaded(empty.path());
    ASSERT_FALSE(loaded.fromPlugin());
    auto &gl = loaded.gl();
    gl.glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    gl.glClear(GL_COLOR_BUFFER_BIT);
    std::uint8_t rgba[4] = {};
    gl.glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    EXPECT_EQ(std::vector<int>(std::begin(rgba), std::end(rgba)), (std::vector<int>{0, 0, 255, 255}));
    EXPECT_EQ(gl.glGetString(GL_RENDERER), ::glGetString(GL_RENDERER));
}

TEST_F(EngineGl, EveryOperationOfTheFallbackReachesItsOpenGLFunction)
{
    std::unique_ptr<vantrex::sdk::rendering::OpenGLInterface> gl =
        vxsdkbase::testing::makeBuiltInGl();
    const gltest::ForwardingReport report = gltest::checkForwarding(*gl, *context_);
    EXPECT_TRUE(report.failures.empty()) << ::testing::PrintToString(report.failures);
    EXPECT_TRUE(report.untested.empty()) << ::testing::PrintToString(report.untested);
}

// The driver's strings, through the engine's interface; kept by the engine
// so that they outlive the context they were asked of.
TEST_F(EngineGl, OpenGLStringsOutliveTheirContext)
{
    const std::string vendor = reinterpret_cast<const char *>(::glGetString(GL_VENDOR));
    const char *fromEngine = VexEngOpenGLGetString(GL_VENDOR);
    ASSERT_NE(fromEngine, nullptr);
    EXPECT_EQ(fromEngine, vendor);
    EXPECT_EQ(VexEngOpenGLGetString(GL_VENDOR), fromEngine);
    EXPECT_EQ(VexEngOpenGLGetString(0), nullptr);
    ::glGetError();

    context_.reset();
    EXPECT_EQ(std::string(fromEngine), vendor);
}

} // namespace
