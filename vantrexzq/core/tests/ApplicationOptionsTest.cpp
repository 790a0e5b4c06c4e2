#include <zqcore_testsupport/EngineFixture.h>
#include <zqcore_testsupport/FakeServices.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>
#include <zqcore/Preferences.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/LoaderErrors.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <filesystem>
#include <stdexcept>

using namespace vantrexzq;
using namespace zqcoretest;

namespace {

// A store that fails once it reaches one key.
class FailingStore : public ZQNGPreferences {
public:
    FailingStore(std::unique_ptr<QSettings> settings, std::string failingKey)
        : ZQNGPreferences(std::move(settings)), m_failingKey(std::move(failingKey))
    {
    }
    char* readText(const std::string& key, const std::string& defaultValue) override
    {
        if (key == m_failingKey)
            throw std::runtime_error("settings unreadable");
        return ZQNGPreferences::readText(key, defaultValue);
    }

private:
    std::string m_failingKey;
};

class Options : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initEngine();
        addPageAndFrame();
        ASSERT_TRUE(folder.isValid());
        iniPath = folder.filePath("options.ini");
        store = std::make_unique<ZQNGPreferences>(settingsFile());
    }
    std::unique_ptr<QSettings> settingsFile() const
    {
        return std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
    }
    QVariant stored(const char* key) const { return QSettings(iniPath, QSettings::IniFormat).value(key); }
    int interfaceValue(const char* name)
    {
        LgIndex_t value = -1;
        getStyleLowLevel({"Interface", name}, value);
        return static_cast<int>(value);
    }

    QTemporaryDir folder;
    QString iniPath;
    std::unique_ptr<ZQNGPreferences> store;
};

std::string workingFolder()
{
    return std::filesystem::current_path().string();
}

} // namespace

TEST_F(Options, ARecordBeforeItsFirstLoad)
{
    ApplicationOptions options;
    EXPECT_EQ(options.m_mru_load_aux_ftype, 255);
    EXPECT_EQ(options.m_mru_loadxy_ftype, 255);
    EXPECT_EQ(options.m_mru_loadgrid_ftype, 255);
    EXPECT_EQ(options.m_mru_default_zqv, 255);
    EXPECT_EQ(options.m_GraphicsCache, 0);
    EXPECT_FALSE(options.m_mru_macroplay_warning);
    EXPECT_TRUE(options.m_mru_options_path.empty());
    EXPECT_EQ(options.m_mru_project_fnames.size(), 10u);
    EXPECT_FALSE(options.exerciserMode());
    EXPECT_EQ(options.startupDirectory(), workingFolder());
}

TEST_F(Options, AFirstRunGivesTheDefaults)
{
    setMachineByteOrder(0);
    ApplicationOptions options;
    options.load(*store);
    EXPECT_EQ(options.m_GraphicsCache, 1);
    EXPECT_EQ(options.m_ApproxMode, 1);
    EXPECT_EQ(options.m_zrmUnits, 1);
    EXPECT_TRUE(options.showUnitsNote);
    EXPECT_TRUE(options.m_mru_macroplay_warning);
    EXPECT_TRUE(options.m_mru_zqvars_warning);
    EXPECT_EQ(options.m_mru_options_path, workingFolder());
    EXPECT_EQ(options.m_mru_load_project_path, workingFolder());
    EXPECT_EQ(options.m_mru_macro_load_path, workingFolder());
    EXPECT_TRUE(options.m_mru_load_path.empty());
    EXPECT_EQ(options.m_mru_loadxy_ftype, 1);
    EXPECT_EQ(options.m_mru_loadgrid_optimize_corners, 1);
    EXPECT_EQ(options.m_mru_project_styleopt, 2);
    EXPECT_DOUBLE_EQ(options.m_mru_loadgrid_toleranceXY, 0.05);
    EXPECT_TRUE(options.m_mru_load_UtChem_xy);
    EXPECT_FALSE(options.m_mru_load_Zrm_xy);
    EXPECT_TRUE(options.m_mru_cmp_legend_include_file_extension);
    EXPECT_EQ(options.m_mru_default_zqv, 255);
    const KeyFrameExportSettings& exportSettings = options.keyFrameExportSettings();
    EXPECT_EQ(exportSettings.OutputFileName, "keyframe.mp4");
    EXPECT_EQ(exportSettings.ImageWidth, 512);
    EXPECT_TRUE(exportSettings.UseAntiAliasing);
    EXPECT_EQ(exportSettings.SuperSample, 2);
    EXPECT_DOUBLE_EQ(exportSettings.FrameRate, 30.0);
    EXPECT_EQ(options.keyFrameTimeLineSettings().FrameIncrement, 20000);
    EXPECT_EQ(machineByteOrder(), nativeByteOrderCode());
}

TEST_F(Options, LoadingSetsTheEngineStateForTheRun)
{
    FakeXYData xyData;
    Registered<XYDataInterface> registered(&xyData);
    ApplicationOptions options;
    setInterfaceStyleValue(0, "ShowStatusLine");
    options.load(*store);
    ZQAppLock lock;
    EXPECT_EQ(interfaceValue("ShowStatusLine"), 1);
    EXPECT_EQ(interfaceValue("InitialFieldProbeDialogPage"), 1);
    LgIndex_t derivation = -1;
    EXPECT_TRUE(getStyleLowLevel({"Interface", "Data", "VariableDerivationMethod"}, derivation));
    EXPECT_EQ(derivation, 0);
    EXPECT_EQ(xyData.settings, std::vector<std::string>{"111 0"});
}

TEST_F(Options, EveryStoredFieldSurvivesASaveAndALoad)
{
    ApplicationOptions saved;
    saved.load(*store);
    saved.m_GraphicsCache = 3;
    saved.m_ApproxMode = 4;
    saved.m_zrmUnits = 5;
    saved.m_mru_macroplay_warning = false;
    saved.m_mru_ft_fname = "flow.tab";
    saved.m_mru_options_path = "/opt/styles";
    saved.m_mru_loadxy_ftype = 7;
    saved.m_mru_load_Vdb_streamlines = true;
    saved.m_mru_project_fnames[0] = "/p/one.zqprj";
    saved.m_mru_project_fnames[9] = "/p/ten.zqprj";
    saved.m_mru_macro_fnames[4] = "/m/run.mcr";
    saved.m_mru_loadgrid_toleranceZ = 0.125;
    saved.m_mru_default_zqv = 3;
    saved.m_linuxPrintSpoolerCmd = "lpr -P office";
    saved.m_mru_cmp_legend_file_name_display_format = 2;
    saved.m_mru_load_grid_eq_fname = "grid.eqn";
    saved.m_mru_load_xy_eq_fname = "xy.eqn";
    KeyFrameExportSettings exportSettings;
    exportSettings.OutputFileName = "movie.avi";
    exportSettings.useImageWidth = true;
    exportSettings.ImageWidth = 1920;
    exportSettings.FrameRate = 24.0;
    saved.setKeyFrameExportSettings(exportSettings);
    KeyFrameTimeLineSettings timeLine;
    timeLine.ZoomFactor = 0.5;
    saved.setKeyFrameTimeLineSettings(timeLine);
    saved.save(*store);

    ApplicationOptions loaded;
    ZQNGPreferences reread(settingsFile());
    loaded.load(reread);
    EXPECT_EQ(loaded.m_GraphicsCache, 3);
    EXPECT_EQ(loaded.m_ApproxMode, 4);
    EXPECT_EQ(loaded.m_zrmUnits, 5);
    EXPECT_FALSE(loaded.m_mru_macroplay_warning);
    EXPECT_EQ(loaded.m_mru_ft_fname, "flow.tab");
    EXPECT_EQ(loaded.m_mru_options_path, "/opt/styles");
    EXPECT_EQ(loaded.m_mru_loadxy_ftype, 7);
    EXPECT_TRUE(loaded.m_mru_load_Vdb_streamlines);
    EXPECT_EQ(loaded.m_mru_project_fnames, saved.m_mru_project_fnames);
    EXPECT_EQ(loaded.m_mru_macro_fnames, saved.m_mru_macro_fnames);
    EXPECT_DOUBLE_EQ(loaded.m_mru_loadgrid_toleranceZ, 0.125);
    EXPECT_EQ(loaded.m_mru_default_zqv, 3);
    EXPECT_EQ(loaded.m_linuxPrintSpoolerCmd, "lpr -P office");
    EXPECT_EQ(loaded.m_mru_cmp_legend_file_name_display_format, 2);
    EXPECT_EQ(loaded.m_mru_load_grid_eq_fname, "grid.eqn");
    EXPECT_EQ(loaded.m_mru_load_xy_eq_fname, "xy.eqn");
    EXPECT_EQ(loaded.keyFrameExportSettings().OutputFileName, "movie.avi");
    EXPECT_TRUE(loaded.keyFrameExportSettings().useImageWidth);
    EXPECT_EQ(loaded.keyFrameExportSettings().ImageWidth, 1920);
    EXPECT_DOUBLE_EQ(loaded.keyFrameExportSettings().FrameRate, 24.0);
    EXPECT_DOUBLE_EQ(loaded.keyFrameTimeLineSettings().ZoomFactor, 0.5);

    // Where the values live.
    EXPECT_EQ(stored("Performance/GraphicsCache").toInt(), 3);
    EXPECT_EQ(stored("MRU/mru_ft_fname").toString(), QStringLiteral("flow.tab"));
    EXPECT_EQ(stored("MRU/m_mru_macroplay_warning").toBool(), false);
    EXPECT_EQ(stored("MRU/mru_load_grid_eq_fname").toString(), QStringLiteral("grid.eqn"));
    EXPECT_EQ(stored("MRU/mru_project_fnames[9]").toString(), QStringLiteral("/p/ten.zqprj"));
}

TEST_F(Options, KeyFrameKeysKeepTheirStoredNames)
{
    ApplicationOptions options;
    KeyFrameExportSettings exportSettings;
    exportSettings.useImageWidth = true;
    exportSettings.ImageWidth = 640;
    exportSettings.SuperSample = 3;
    options.setKeyFrameExportSettings(exportSettings);
    KeyFrameTimeLineSettings timeLine;
    timeLine.FrameIncrementUnits = 2;
    options.setKeyFrameTimeLineSettings(timeLine);
    options.save(*store);
    EXPECT_EQ(stored("KeyFrame/ageWidth").toInt(), 640);
    EXPECT_EQ(stored("KeyFrame/ImageWidth").toBool(), true);
    EXPECT_EQ(stored("KeyFrame/tputFileName").toString(), QStringLiteral("keyframe.mp4"));
    EXPECT_EQ(stored("KeyFrame/perSample").toInt(), 3);
    EXPECT_DOUBLE_EQ(stored("KeyFrame/ameRate").toDouble(), 30.0);
    EXPECT_TRUE(stored("KeyFrame/UseAntiAliasing").toBool());
    EXPECT_EQ(stored("KeyFrame/ameIncrementUnits").toInt(), 2);
    EXPECT_DOUBLE_EQ(stored("KeyFrame/omFactor").toDouble(), 0.15);
    EXPECT_EQ(stored("KeyFrame/ameIncrement").toInt(), 20000);
    EXPECT_DOUBLE_EQ(stored("KeyFrame/epPercent").toDouble(), 0.05);
}

TEST_F(Options, RecentListsComeFromTheirOwnersCutOrPaddedToTen)
{
    FakeRecentLists lists;
    Registered<ProjectDataInterface> projects(&lists);
    Registered<MacroRunnerInterface> macros(&lists);
    FakePlotOptions plotOptions;
    plotOptions.styleFile = "house.zqstyx";
    Registered<PlotOptionsInterface> registeredOptions(&plotOptions);
    FakeCustomOptions custom;
    custom.customFile = "mine.zqcx";
    Registered<CustomOptionsInterface> registeredCustom(&custom);

    for (int i = 1; i <= 12; ++i)
        lists.projects.push_back("p" + std::to_string(i));
    lists.macros = {"a.mcr", "b.mcr", "c.mcr"};
    ApplicationOptions options;
    options.save(*store);
    EXPECT_EQ(options.m_mru_project_fnames.size(), 10u);
    EXPECT_EQ(options.m_mru_project_fnames[9], "p10");
    EXPECT_EQ(stored("MRU/mru_project_fnames[9]").toString(), QStringLiteral("p10"));
    EXPECT_FALSE(stored("MRU/mru_project_fnames[10]").isValid());
    EXPECT_EQ(stored("MRU/mru_macro_fnames[2]").toString(), QStringLiteral("c.mcr"));
    EXPECT_EQ(stored("MRU/mru_macro_fnames[3]").toString(), QString());
    EXPECT_EQ(stored("MRU/mru_style_fname").toString(), QStringLiteral("house.zqstyx"));
    EXPECT_EQ(stored("MRU/mru_custom_fname").toString(), QStringLiteral("mine.zqcx"));
}

TEST_F(Options, AStoreFailureKeepsWhatWasReadAndTheRest)
{
    QSettings(iniPath, QSettings::IniFormat).setValue("MRU/mru_ft_fname", "read.tab");
    QSettings(iniPath, QSettings::IniFormat).setValue("MRU/mru_load_project_fname", "never.zqprj");
    FailingStore failing(settingsFile(), "mru_load_grid_fname");
    ApplicationOptions options;
    options.m_mru_load_project_fname = "before";
    options.load(failing);
    EXPECT_EQ(options.m_mru_ft_fname, "read.tab");
    EXPECT_EQ(options.m_mru_load_project_fname, "before");
    EXPECT_EQ(options.keyFrameExportSettings().OutputFileName, "keyframe.mp4");
    ZQAppLock lock;
    EXPECT_EQ(interfaceValue("InitialFieldProbeDialogPage"), 1); // the engine state is still set
}

TEST_F(Options, ExerciserModeResetsSavesNothingAndRestoresTheStartFolder)
{
    const std::filesystem::path start = std::filesystem::current_path();
    {
        auto options = std::make_unique<ApplicationOptions>();
        options->m_mru_load_path = "/somewhere";
        options->m_mru_loadgrid_optimize_corners = 1;
        options->applyExerciserDefaults();
        EXPECT_TRUE(options->exerciserMode());
        EXPECT_FALSE(options->m_mru_macroplay_warning);
        EXPECT_FALSE(options->m_mru_zqvars_warning);
        EXPECT_TRUE(options->m_mru_load_path.empty());
        EXPECT_EQ(options->m_mru_loadgrid_optimize_corners, 2);
        options->save(*store);
        EXPECT_FALSE(QFile::exists(iniPath));

        std::filesystem::current_path(folder.path().toStdString());
        options.reset();
    }
    EXPECT_EQ(std::filesystem::current_path(), start);
}

TEST_F(Options, RestoringTheStartFolder)
{
    const std::filesystem::path start = std::filesystem::current_path();
    ApplicationOptions options;
    std::filesystem::current_path(folder.path().toStdString());
    options.restoreStartupDirectory();
    EXPECT_EQ(std::filesystem::current_path(), start);
    options.restoreStartupDirectory(); // already there
    EXPECT_EQ(std::filesystem::current_path(), start);
}

TEST_F(Options, PerformanceModesBecomeEngineInterfaceValues)
{
    ZQAppLock lock;
    applyPerformanceModes(2, 4);
    EXPECT_EQ(interfaceValue("UseApproximatePlots"), 1);
    EXPECT_EQ(interfaceValue("PlotApproximationMode"), 2);
    EXPECT_EQ(interfaceValue("UseDisplayLists"), 1);
    EXPECT_EQ(interfaceValue("CacheLightDisplayListsOnly"), 1);

    applyPerformanceModes(3, 1);
    EXPECT_EQ(interfaceValue("UseApproximatePlots"), 0);
    EXPECT_EQ(interfaceValue("PlotApproximationMode"), 2); // left as it was
    EXPECT_EQ(interfaceValue("UseDisplayLists"), 0);
    EXPECT_EQ(interfaceValue("CacheLightDisplayListsOnly"), 0);

    ApplicationOptions options;
    struct Case {
        int cache, approximation;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{1, 4}}) {
        applyPerformanceModes(c.cache, c.approximation);
        options.readPerformanceOptions();
        EXPECT_EQ(options.m_GraphicsCache, c.cache);
        EXPECT_EQ(options.m_ApproxMode, c.approximation);
    }
}

TEST_F(Options, SuspendingTwiceAndApplyingOnceRestoresTheFirstModes)
{
    ZQAppLock lock;
    ApplicationOptions options;
    applyPerformanceModes(2, 3);
    options.suspendPerformanceOptions();
    EXPECT_TRUE(options.performanceSuspended);
    EXPECT_EQ(interfaceValue("UseApproximatePlots"), 0);
    EXPECT_EQ(interfaceValue("UseDisplayLists"), 0);
    options.suspendPerformanceOptions(); // reads nothing while suspended
    EXPECT_EQ(options.m_GraphicsCache, 2);
    EXPECT_EQ(options.m_ApproxMode, 3);
    options.applyPerformanceOptions();
    EXPECT_FALSE(options.performanceSuspended);
    EXPECT_EQ(interfaceValue("UseApproximatePlots"), 1);
    EXPECT_EQ(interfaceValue("PlotApproximationMode"), 1);
    EXPECT_EQ(interfaceValue("UseDisplayLists"), 1);
    EXPECT_EQ(interfaceValue("CacheLightDisplayListsOnly"), 1);
}

TEST_F(Options, UnitSystemsAreRecordedAndTheNoteShownOnce)
{
    FakeMacroEngine macro;
    Registered<MacroEngineInterface> registered(&macro);
    ApplicationOptions options;
    options.load(*store);
    options.setZrmUnits(8);
    options.setZrmUnits(-1);
    EXPECT_EQ(options.m_zrmUnits, 1);
    EXPECT_TRUE(macro.recorded.empty());

    options.setZrmUnits(3);
    EXPECT_EQ(options.m_zrmUnits, 3);
    options.setZrmUnits(0);
    EXPECT_EQ(macro.recorded, (std::vector<std::string>{"ZRMSETUP UNITS = UNIT_MODSI", "ZRMSETUP UNITS = UNIT_SI"}));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].type, MessageBoxType_Information);
    EXPECT_EQ(shown()[0].text.substr(0, 66), "Please note:\n\nChanging this option will not alter the units on\nfil");

    options.setZrmUnitsForGridLoad(7);
    options.setZrmUnitsForGridLoad(6);
    EXPECT_EQ(options.m_zrmUnits, 6);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_NE(shown()[1].text.find("'Create a new ZQGRID file'"), std::string::npos);
    EXPECT_EQ(macro.recorded.back(), "ZRMSETUP UNITS = UNIT_ZEFFIELD");
}

TEST_F(Options, AlteredDefaultsAreOfferedInOrder)
{
    FakePlotOptionsManager manager;
    manager.paperAltered = true;
    manager.stylesAltered = true;
    Registered<PlotOptionsManagerInterface> registeredManager(&manager);
    FakeCustomOptions custom;
    custom.altered = true;
    Registered<CustomOptionsInterface> registeredCustom(&custom);
    ApplicationOptions options;

    reply() = MessageBoxReply_Yes;
    options.promptToSaveAlteredDefaults();
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_EQ(shown()[0].text, "You have altered the Paper Layout template.\nDo you want to save the changes ?");
    EXPECT_EQ(shown()[1].text, "You have altered the Plot Options styles.\nDo you want to save the changes ?");
    EXPECT_EQ(shown()[2].text, "You have altered the Custom Options.\nDo you want to save the changes ?");
    EXPECT_EQ(manager.paperSaved, 1);
    EXPECT_EQ(manager.stylesSaved, 1);
    EXPECT_EQ(custom.saved, 1);

    reply() = MessageBoxReply_No;
    manager.stylesAltered = false;
    options.promptToSaveAlteredDefaults();
    EXPECT_EQ(shown().size(), 5u);
    EXPECT_EQ(manager.paperSaved, 1);
    EXPECT_EQ(custom.saved, 1);

    FakeMacroEngine macro;
    Registered<MacroEngineInterface> registeredMacro(&macro);
    macro.running = true;
    reply() = MessageBoxReply_Yes;
    options.promptToSaveAlteredDefaults();
    EXPECT_EQ(shown().size(), 5u);
    EXPECT_EQ(manager.paperSaved, 1);
}

TEST_F(Options, TheInterfaceIsIdleWithoutPendingWork)
{
    ApplicationOptions options;
    EXPECT_TRUE(options.isUiIdle());
    options.pendingMainRefresh = true;
    EXPECT_FALSE(options.isUiIdle());
    options.pendingMainRefresh = false;
    FakeMacroEngine macro;
    Registered<MacroEngineInterface> registered(&macro);
    macro.running = true;
    EXPECT_FALSE(options.isUiIdle());
}

class OptionsInBatch : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initEngine({"-b"});
    }
};

TEST_F(OptionsInBatch, NothingIsOfferedAndTheInterfaceIsNotIdle)
{
    FakePlotOptionsManager manager;
    manager.paperAltered = true;
    Registered<PlotOptionsManagerInterface> registeredManager(&manager);
    ApplicationOptions options;
    options.promptToSaveAlteredDefaults();
    EXPECT_EQ(manager.paperSaved, 0);
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(options.isUiIdle());
}

TEST(Preferences, GroupPathsLoseTheApplicationWord)
{
    QTemporaryDir folder;
    ZQNGPreferences store(std::make_unique<QSettings>(folder.filePath("p.ini"), QSettings::IniFormat));
    EXPECT_EQ(store.group(), "/");
    store.setGroup("VantrexZQ/MRU");
    EXPECT_EQ(store.group(), "/MRU");
    store.writeInt("count", 4);
    store.endGroup();
    EXPECT_EQ(store.group(), "");
    store.endGroup(); // no "/" left: stays
    EXPECT_EQ(store.group(), "");
    store.setGroup("Other/Sub");
    EXPECT_EQ(store.group(), "Other/Sub");
    store.endGroup();
    EXPECT_EQ(store.group(), "Other");
    EXPECT_EQ(QSettings(folder.filePath("p.ini"), QSettings::IniFormat).value("MRU/count").toInt(), 4);
}

TEST(Preferences, ReadsAnswerDefaultsForAbsentOrUnreadableKeys)
{
    QTemporaryDir folder;
    QSettings(folder.filePath("p.ini"), QSettings::IniFormat).setValue("MRU/width", "wide");
    ZQNGPreferences store(std::make_unique<QSettings>(folder.filePath("p.ini"), QSettings::IniFormat));
    store.setGroup("VantrexZQ/MRU");
    char* text = store.readText("missing", "fallback");
    EXPECT_STREQ(text, "fallback");
    VexUtilStringDealloc(&text);
    store.writeText("path", "/données/ü");
    text = store.readText("path", "");
    EXPECT_STREQ(text, "/données/ü");
    VexUtilStringDealloc(&text);
    EXPECT_EQ(store.readInt("width", 9), 9);
    EXPECT_DOUBLE_EQ(store.readDouble("width", 1.5), 1.5);
    EXPECT_TRUE(store.readBool("missing", true));
    store.writeDouble("ratio", 0.125);
    EXPECT_DOUBLE_EQ(store.readDouble("ratio", 0), 0.125);
    store.writeBool("flag", false);
    EXPECT_FALSE(store.readBool("flag", true));
}

TEST(Preferences, TheProcessStoreUsesTheApplicationsSettings)
{
    ZQNGPreferences* store = getPreferencesStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(getPreferencesStore(), store);
    store->setGroup("VantrexZQ/Performance");
    store->writeInt("GraphicsCache", 2);
    store->endGroup();
    store->settings().sync();
    const QString expected = QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"))).filePath("Vantrex/VantrexZQ.conf");
    EXPECT_EQ(store->settings().fileName(), expected);
    EXPECT_EQ(QSettings(expected, QSettings::IniFormat).value("Performance/GraphicsCache").toInt(), 2);
    releasePreferencesStore();
}
