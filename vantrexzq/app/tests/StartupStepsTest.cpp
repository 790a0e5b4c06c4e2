// The start-up's own steps: engine defaults and the first page, data set-up
// and release, the start-up environment, the welcome page's recent
// projects and the preferences store the options go through.

#include "TestSupport.h"

#include <zqapp/ApplicationData.h>
#include <zqapp/StartupEnvironment.h>
#include <zqapp/StartupOptions.h>
#include <zqapp/WelcomeScreen.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/Preferences.h>
#include <zqcore_testsupport/EngineFixture.h>

#include <appsettings/ApplicationSettings.h>
#include <uicore_qt/ExtendedFileDialog.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace vantrexzq;
using zqapptest::Arguments;
using zqapptest::FakeXYData;
using zqapptest::Registered;
using Words = std::vector<std::string>;
using vantrex::toolbox::StyleValue;

int intStyle(const char* a, const char* b, const char* c = nullptr)
{
    int value = -1;
    StyleValue(a, b, c).getValue(value);
    return value;
}

struct FakeGrid : GridDataSessionInterface {
    Words calls;
    void resetToDefaults() override { calls.push_back("reset"); }
    void syncMouseMode() override {}
    void unloadAll() override { calls.push_back("unload"); }
    void updateLegendVisibility() override {}
    void setUseTemporaryCacheFiles(bool on, const std::string& folder) override
    {
        calls.push_back(std::string("temporary caches ") + (on ? "on" : "off") + (folder.empty() ? "" : " in a folder"));
    }
    void deleteTemporaryFiles() override { calls.push_back("delete temporary files"); }
    bool showBubbles() const override { return false; }
    std::string contourVariableName() const override { return {}; }
    bool isTimeOfFlightVariable() const override { return false; }
};

class StartupSteps : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initEngine();
    }
    FakeGrid grid;
    FakeXYData xy;
    Registered<GridDataSessionInterface> r1{&grid};
    Registered<XYDataManagerInterface> r2{&xy};
};

TEST_F(StartupSteps, EngineDefaultsAndTheFirstPage)
{
    setDefaultExportFormat();
    createFirstPageAndFrame();
    applyEngineDefaults();
    EXPECT_EQ(VexUtilFrameGetCount(), 1);
    EXPECT_EQ(VexUtilMouseGetCurrentMode(), MouseMode_Select);
    EXPECT_EQ(intStyle("ExportSetup", "ExportFormat"), 13);
    EXPECT_EQ(intStyle("Interface", "MaxNumUndoLevels"), 0);
    EXPECT_EQ(intStyle("Interface", "Data", "DataProbeVarLoadMode"), 1);
    EXPECT_EQ(intStyle("Interface", "ZoneBoundingBoxMode"), 1);
}

TEST_F(StartupSteps, TemporaryCachesForTheExerciserAndOnRequest)
{
    const struct {
        bool exerciser, force;
        const char* expected;
    } cases[] = {{false, false, "temporary caches off"},
                 {true, false, "temporary caches on in a folder"},
                 {false, true, "temporary caches on in a folder"}};
    for (const auto& c : cases) {
        grid.calls.clear();
        ApplicationOptions::getInstance().m_mru_macroplay_warning = true;
        initializeApplicationData(true, c.exerciser, c.force);
        EXPECT_EQ(grid.calls, (Words{"reset", c.expected}));
        EXPECT_EQ(ApplicationOptions::getInstance().m_mru_macroplay_warning, !c.exerciser);
    }
}

TEST_F(StartupSteps, BatchReleaseStillReleasesEverything)
{
    releaseApplicationData(true);
    EXPECT_EQ(xy.calls, (Words{"release"}));
    EXPECT_EQ(grid.calls, (Words{"unload", "delete temporary files"}));
}

TEST_F(StartupSteps, OneInterfaceRefreshServesSeveralChanges)
{
    const std::size_t before = vxsdkbase::testing::idleQueueSize();
    queueInterfaceRefresh();
    queueInterfaceRefresh();
    EXPECT_EQ(vxsdkbase::testing::idleQueueSize(), before + 1);
}

TEST(StartupEnvironment, HomeFolderAndSplash)
{
    Arguments withHome({"zq", "-h", "/opt/zq/home"});
    StartupOptions options;
    options.parse(withHome.argc(), withHome.argv());
    EXPECT_EQ(engineHomeFolder(options), "/opt/zq/home");
    StartupOptions plain;
    // The folder above the program's folder.
    const std::string expected = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString())
                                     .parent_path()
                                     .string();
    EXPECT_EQ(engineHomeFolder(plain), expected);

    const struct {
        Words arguments;
        bool splash;
    } cases[] = {{{"zq"}, true}, {{"zq", "-b"}, false}, {{"zq", "-exerciser"}, false}, {{"zq", "-squish"}, false},
                 {{"zq", "-iconic"}, true}};
    for (const auto& c : cases) {
        Arguments arguments(c.arguments);
        StartupOptions parsed;
        parsed.parse(arguments.argc(), arguments.argv());
        EXPECT_EQ(shouldShowSplash(parsed), c.splash) << c.arguments.back();
    }
}

TEST(StartupEnvironment, FileDialogChoice)
{
    const struct {
        const char* stored;
        bool squish;
        bool extended;
        bool native;
    } cases[] = {{nullptr, false, false, true}, {"NO", false, true, true},  {"no", false, false, true},
                 {"No", false, false, true},    {"NO ", false, false, true}, {"YES", true, true, false}};
    for (const auto& c : cases) {
        ApplicationSettings::getInstance().removeKey("USE_WINDOWS_NATIVE_DIALOG");
        if (c.stored)
            ApplicationSettings::getInstance().depositValue("USE_WINDOWS_NATIVE_DIALOG", std::string(c.stored));
        applyFileDialogPreference(c.squish);
        EXPECT_EQ(useExtendedFileSelectionDialog(), c.extended) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(ExtendedFileDialog::useNativeFileDialog(), c.native);
    }
    ApplicationSettings::getInstance().removeKey("USE_WINDOWS_NATIVE_DIALOG");
    ExtendedFileDialog::setUseNativeFileDialog(true);
}

TEST(StartupEnvironment, SelectionStyleSheetFromTheColours)
{
    EXPECT_EQ(selectionStyleSheet(QColor(1, 2, 3), QColor(250, 251, 252)).toStdString(),
              "QListView::item::selected { background-color: rgb(1,2,3); color: rgb(250,251,252); }");
}

TEST(WelcomeScreen, RecentProjectsThatStillExistInOrder)
{
    testsupport::TempDir dir("zqwelcome");
    const std::string b = dir.file("b.zqprj");
    const std::string c = dir.file("c.zqprj");
    std::ofstream(b) << "x";
    std::ofstream(c) << "x";
    const std::string canonicalB = std::filesystem::canonical(b).generic_string();
    const std::string canonicalC = std::filesystem::canonical(c).generic_string();
    const auto items =
        WelcomeScreenManager::recentProjectItems({dir.file("deleted.zqprj"), "", dir.path() + "/./b.zqprj", c});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].substr(items[0].find('\t') + 1), canonicalB);
    EXPECT_EQ(items[1].substr(items[1].find('\t') + 1), canonicalC);
    const std::string shown = items[0].substr(0, items[0].find('\t'));
    EXPECT_TRUE(canonicalB.size() <= 50 ? shown == canonicalB : shown.find("...") != std::string::npos) << shown;
}

TEST(WelcomeScreen, MenuOptionsAreTextNotMarkup)
{
    vantrex::WelcomeScreenAction action(nullptr, nullptr);
    EXPECT_EQ(action.getMenuOptions(),
              (Words{"Open Project\u2026", "Load XY\u2026", "Load Grid\u2026", "Load VDB\u2026"}));
    EXPECT_TRUE(action.executeMenuOption(7));
}

TEST(PreferencesStore, GroupsLandUnderTheirOwnNames)
{
    ZQNGPreferences store(std::make_unique<QSettings>());
    store.setGroup("VantrexZQ/Performance");
    store.writeInt("GraphicsCache", 3);
    store.endGroup();
    EXPECT_EQ(QSettings().value("Performance/GraphicsCache").toInt(), 3);
    store.setGroup("Plain");
    store.endGroup();
    EXPECT_EQ(store.group(), "Plain");
}

} // namespace

namespace {

// Counts what the welcome page's action is asked.
struct RecordingAction : vantrex::WelcomeScreenActionInterface {
    std::vector<std::string> options{"A"};
    Words calls;
    const std::vector<std::string>& getMenuOptions() override { return options; }
    bool executeMenuOption(int option) override
    {
        calls.push_back("option " + std::to_string(option));
        return true;
    }
    bool openMRUItem(int, const std::string& path) override
    {
        calls.push_back("open " + path);
        return false;
    }
    void closeWelcomeScreen() override { calls.push_back("close"); }
};

class WelcomeManager : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initEngine();
    }
};

TEST_F(WelcomeManager, PageErrorsAreShownAndSelectionsPassedOn)
{
    auto* action = new RecordingAction;
    WelcomeScreenManager manager(action);
    manager.reportError("Unable to load qrc:/missing.html.");
    manager.reportError("");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Unable to load qrc:/missing.html.");
    manager.menuOptionSelected(3);
    manager.mruItemSelected(1, 1); // no recent project is shown
    manager.closeRequested();
    EXPECT_EQ(action->calls, (Words{"option 3", "close"}));
}

} // namespace
