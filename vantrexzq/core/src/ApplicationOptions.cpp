#include <zqcore/ApplicationOptions.h>

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>
#include <zqcore/Messages.h>
#include <zqcore/Preferences.h>
#include <zqcore/Services.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/LoaderErrors.h>

#include <vxsdkbase/VexUtil.h>

#include <exception>
#include <system_error>

namespace vantrexzq {

namespace {

const char* const kUnitsNote =
    "Please note:\n\nChanging this option will not alter the units on\nfiles that are already loaded.  You must "
    "reload\nthe file AFTER setting this option in order to see\na change.\n\nFor grid files, you must reload the "
    "file AND select\nthe option to solve a new .zqgrid file in order to\nalter the units.\n\nAlso note that the "
    "setting made here will not be\napplied when loading a project file, since the unit\noption is contained "
    "within the project file itself.";

const char* const kGridUnitsNote =
    "Please note:\n\nIf the grid file has been preprocessed in an earlier load\n(i.e. the .zqgrid file already "
    "exists)\nAND the selected units are different from what was in place\nwhen the original .zqgrid file was "
    "created, you will need to\nselect the option to 'Create a new ZQGRID file' to ensure the\nnew units are "
    "applied correctly.";

// Reads fields from the store; absent keys give the defaults.
class Reader {
public:
    explicit Reader(ZQNGPreferences& store) : m_store(store) {}
    void text(const char* key, std::string& field, const std::string& defaultValue)
    {
        field = takeEngineString(m_store.readText(key, defaultValue));
    }
    void integer(const char* key, int& field, int defaultValue) { field = m_store.readInt(key, defaultValue); }
    void boolean(const char* key, bool& field, bool defaultValue) { field = m_store.readBool(key, defaultValue); }
    void real(const char* key, double& field, double defaultValue) { field = m_store.readDouble(key, defaultValue); }

private:
    ZQNGPreferences& m_store;
};

// Writes fields to the store.
class Writer {
public:
    explicit Writer(ZQNGPreferences& store) : m_store(store) {}
    void text(const char* key, const std::string& field, const std::string&) { m_store.writeText(key, field); }
    void integer(const char* key, int field, int) { m_store.writeInt(key, field); }
    void boolean(const char* key, bool field, bool) { m_store.writeBool(key, field); }
    void real(const char* key, double field, double) { m_store.writeDouble(key, field); }

private:
    ZQNGPreferences& m_store;
};

// The "Performance" fields with their defaults.
template <typename Io, typename Options>
void visitPerformance(Io& io, Options& o)
{
    io.integer("GraphicsCache", o.m_GraphicsCache, 1);
    io.integer("ApproxMode", o.m_ApproxMode, 1);
    io.integer("zrmUnits", o.m_zrmUnits, 1);
}

// The "MRU" fields in their stored order, with their defaults.
template <typename Io, typename Options>
void visitRecent(Io& io, Options& o, const std::string& folder)
{
    o.m_mru_project_fnames.resize(ApplicationOptions::kRecentFileCount);
    o.m_mru_macro_fnames.resize(ApplicationOptions::kRecentFileCount);
    io.boolean("m_mru_macroplay_warning", o.m_mru_macroplay_warning, true);
    io.boolean("m_mru_zqvars_warning", o.m_mru_zqvars_warning, true);
    io.text("mru_ft_fname", o.m_mru_ft_fname, "");
    io.text("mru_load_path", o.m_mru_load_path, "");
    io.text("mru_vdb_path", o.m_mru_vdb_path, "");
    io.text("mru_options_path", o.m_mru_options_path, folder);
    io.integer("mru_loadxy_ftype", o.m_mru_loadxy_ftype, 1);
    io.integer("mru_load_aux_ftype", o.m_mru_load_aux_ftype, 1);
    io.text("mru_load_grid_fname", o.m_mru_load_grid_fname, "");
    io.text("mru_load_ss_fname", o.m_mru_load_ss_fname, "");
    io.text("mru_load_project_fname", o.m_mru_load_project_fname, "");
    io.text("mru_read_vantrex_data_fname", o.m_mru_read_vantrex_data_fname, "");
    io.text("mru_load_project_path", o.m_mru_load_project_path, folder);
    io.text("mru_write_datafile_path", o.m_mru_write_datafile_path, folder);
    io.text("mru_save_layout_path", o.m_mru_save_layout_path, folder);
    io.text("mru_load_propmod_fname", o.m_mru_load_propmod_fname, "");
    io.boolean("m_mru_xy_auto_append", o.m_mru_xy_auto_append, false);
    io.boolean("m_mru_load_UtChem_xy", o.m_mru_load_UtChem_xy, true);
    io.boolean("m_mru_load_Zrm_xy", o.m_mru_load_Zrm_xy, false);
    io.boolean("m_mru_load_Zrm_derived", o.m_mru_load_Zrm_derived, false);
    io.boolean("m_mru_load_Vdb_xy", o.m_mru_load_Vdb_xy, true);
    io.boolean("m_mru_load_Vdb_grid", o.m_mru_load_Vdb_grid, true);
    io.boolean("m_mru_load_Vdb_streamlines", o.m_mru_load_Vdb_streamlines, false);
    io.text("mru_import_survey_wells_path", o.m_mru_import_survey_wells_path, "");
    io.text("mru_save_eclipse_path", o.m_mru_save_eclipse_path, "");
    for (std::size_t i = 0; i < ApplicationOptions::kRecentFileCount; ++i) {
        const std::string key = "mru_project_fnames[" + std::to_string(i) + "]";
        io.text(key.c_str(), o.m_mru_project_fnames[i], "");
    }
    for (std::size_t i = 0; i < ApplicationOptions::kRecentFileCount; ++i) {
        const std::string key = "mru_macro_fnames[" + std::to_string(i) + "]";
        io.text(key.c_str(), o.m_mru_macro_fnames[i], "");
    }
    io.integer("mru_loadgrid_ftype", o.m_mru_loadgrid_ftype, 1);
    io.integer("mru_loadgrid_optimize_corners", o.m_mru_loadgrid_optimize_corners, 1);
    io.integer("mru_project_styleopt", o.m_mru_project_styleopt, 2);
    io.real("mru_loadgrid_toleranceXY", o.m_mru_loadgrid_toleranceXY, 0.05);
    io.real("mru_loadgrid_toleranceZ", o.m_mru_loadgrid_toleranceZ, 0.05);
    io.text("mru_template_load_path", o.m_mru_template_load_path, folder);
    io.text("mru_macro_load_path", o.m_mru_macro_load_path, folder);
    io.text("mru_default_style", o.m_mru_default_style, "");
    io.text("mru_default_custom", o.m_mru_default_custom, "");
    io.text("mru_default_paper", o.m_mru_default_paper, "");
    io.integer("mru_default_zqv", o.m_mru_default_zqv, 255);
    io.text("mru_style_fname", o.m_mru_style_fname, "");
    io.text("mru_custom_fname", o.m_mru_custom_fname, "");
    io.text("mru_paper_fname", o.m_mru_paper_fname, "");
    io.text("mru_stream_fname", o.m_mru_stream_fname, "");
    io.text("mru_grideq_fname", o.m_mru_grideq_fname, "");
    io.text("mru_xyeq_fname", o.m_mru_xyeq_fname, "");
    io.text("mru_bubble_fname", o.m_mru_bubble_fname, "");
    io.text("mru_selset_fname", o.m_mru_selset_fname, "");
    io.text("mru_extractcells_fname", o.m_mru_extractcells_fname, "");
    io.boolean("m_linuxPrintUseCfgFile", o.m_linuxPrintUseCfgFile, false);
    io.text("linuxPrintDefaultPrinter", o.m_linuxPrintDefaultPrinter, "");
    io.text("linuxPrintSpoolerCmd", o.m_linuxPrintSpoolerCmd, "");
    io.boolean("m_linuxPrintDoSendToFile", o.m_linuxPrintDoSendToFile, false);
    io.boolean("m_mru_cmp_legend_include_variable_name", o.m_mru_cmp_legend_include_variable_name, true);
    io.boolean("m_mru_cmp_legend_include_file_name", o.m_mru_cmp_legend_include_file_name, true);
    io.boolean("m_mru_cmp_legend_include_file_extension", o.m_mru_cmp_legend_include_file_extension, true);
    io.integer("mru_cmp_legend_file_name_display_format", o.m_mru_cmp_legend_file_name_display_format, 0);
    io.integer("mru_write_xy_data_separator", o.m_mru_write_xy_data_separator, 0);
    io.text("mru_load_grid_eq_fname", o.m_mru_load_grid_eq_fname, "");
    io.text("mru_load_xy_eq_fname", o.m_mru_load_xy_eq_fname, "");
}

// The key-frame keys: the stored names of the numbers and the text lack the
// first two letters of their field word; the booleans keep the whole word.
template <typename Io, typename Settings>
void visitKeyFrameExport(Io& io, Settings& s)
{
    const KeyFrameExportSettings defaults;
    io.text("tputFileName", s.OutputFileName, defaults.OutputFileName);
    io.boolean("ImageWidth", s.useImageWidth, defaults.useImageWidth);
    io.integer("ageWidth", s.ImageWidth, defaults.ImageWidth);
    io.boolean("UseAntiAliasing", s.UseAntiAliasing, defaults.UseAntiAliasing);
    io.integer("perSample", s.SuperSample, defaults.SuperSample);
    io.real("ameRate", s.FrameRate, defaults.FrameRate);
}

template <typename Io, typename Settings>
void visitKeyFrameTimeLine(Io& io, Settings& s)
{
    const KeyFrameTimeLineSettings defaults;
    io.integer("ameIncrement", s.FrameIncrement, defaults.FrameIncrement);
    io.real("omFactor", s.ZoomFactor, defaults.ZoomFactor);
    io.real("epPercent", s.StepPercent, defaults.StepPercent);
    io.integer("ameIncrementUnits", s.FrameIncrementUnits, defaults.FrameIncrementUnits);
}

std::vector<std::string> exactlyTen(std::vector<std::string> names)
{
    names.resize(ApplicationOptions::kRecentFileCount);
    return names;
}

std::string currentFolder()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    return error ? std::string() : path.string();
}

} // namespace

struct ApplicationOptions::Private {
    std::filesystem::path startupFolder;
    std::error_code startupFolderError;
    KeyFrameExportSettings exportSettings;
    KeyFrameTimeLineSettings timeLine;
};

const std::vector<std::string>& zrmUnitKeywords()
{
    static const std::vector<std::string> keywords = {"UNIT_SI",     "UNIT_FIELD",  "UNIT_LAB",
                                                      "UNIT_MODSI",  "UNIT_CHEARS", "UNIT_ZEFSI",
                                                      "UNIT_ZEFFIELD", "UNIT_VELDOLAB"};
    return keywords;
}

void applyPerformanceModes(int graphicsCacheMode, int approximationMode)
{
    ZQAppLock lock;
    setInterfaceStyleValue(approximationMode != 1 ? 1 : 0, "UseApproximatePlots");
    if (approximationMode >= 2 && approximationMode <= 4)
        setInterfaceStyleValue(approximationMode - 2, "PlotApproximationMode");
    setInterfaceStyleValue(graphicsCacheMode != 3 ? 1 : 0, "UseDisplayLists");
    setInterfaceStyleValue(graphicsCacheMode == 2 ? 1 : 0, "CacheLightDisplayListsOnly");
}

ApplicationOptions& ApplicationOptions::getInstance()
{
    static std::unique_ptr<ApplicationOptions> instance(new ApplicationOptions);
    return *instance;
}

ApplicationOptions::ApplicationOptions() : m_private(std::make_unique<Private>())
{
    m_private->startupFolder = std::filesystem::current_path(m_private->startupFolderError);
}

ApplicationOptions::~ApplicationOptions()
{
    if (!m_exerciserMode)
        return;
    try {
        restoreStartupDirectory();
    } catch (const std::exception&) {
        // The folder may be gone; nothing more can be done at this point.
    }
}

void ApplicationOptions::load()
{
    load(*getPreferencesStore());
}

void ApplicationOptions::load(ZQNGPreferences& store)
{
    ZQAppLock lock;
    const std::string folder = currentFolder();
    setMachineByteOrder(nativeByteOrderCode());
    Reader reader(store);
    try {
        store.setGroup("VantrexZQ/Performance");
        visitPerformance(reader, *this);
        showUnitsNote = true;
        showGridUnitsNote = true;
        store.endGroup();

        store.setGroup("VantrexZQ/MRU");
        visitRecent(reader, *this, folder);
        if (XYDataInterface* xyData = Service<XYDataInterface>::find())
            xyData->setCompareLegendSettings(m_mru_cmp_legend_include_variable_name,
                                             m_mru_cmp_legend_include_file_name,
                                             m_mru_cmp_legend_include_file_extension,
                                             m_mru_cmp_legend_file_name_display_format);
        store.endGroup();

        store.setGroup("VantrexZQ/KeyFrame");
        visitKeyFrameExport(reader, m_private->exportSettings);
        store.endGroup();
        store.setGroup("VantrexZQ/KeyFrame");
        visitKeyFrameTimeLine(reader, m_private->timeLine);
        store.endGroup();
    } catch (const std::exception&) {
        // A store failure leaves the remaining fields as they were.
    }

    setInterfaceStyleValue(1, "ShowStatusLine");
    VexUtilToolbarActivate(FALSE);
    setStyleLowLevel({"Interface", "Data", "VariableDerivationMethod"}, 0.0, 0, 0, false);
    setInterfaceStyleValue(1, "InitialFieldProbeDialogPage");
}

void ApplicationOptions::save()
{
    if (m_exerciserMode)
        return;
    save(*getPreferencesStore());
}

void ApplicationOptions::save(ZQNGPreferences& store)
{
    if (m_exerciserMode)
        return;
    ZQAppLock lock;
    Writer writer(store);
    try {
        if (const ProjectDataInterface* projects = Service<ProjectDataInterface>::find())
            m_mru_project_fnames = exactlyTen(projects->recentProjects());
        if (const MacroRunnerInterface* runner = Service<MacroRunnerInterface>::find())
            m_mru_macro_fnames = exactlyTen(runner->recentMacroFiles());
        if (PlotOptionsInterface* plotOptions = Service<PlotOptionsInterface>::find())
            plotOptions->storeFileNames(*this);
        if (CustomOptionsInterface* customOptions = Service<CustomOptionsInterface>::find())
            customOptions->storeFileNames(*this);
        m_mru_project_fnames = exactlyTen(m_mru_project_fnames);
        m_mru_macro_fnames = exactlyTen(m_mru_macro_fnames);

        store.setGroup("VantrexZQ/Performance");
        visitPerformance(writer, *this);
        store.endGroup();
        store.setGroup("VantrexZQ/MRU");
        visitRecent(writer, *this, std::string());
        store.endGroup();
        store.setGroup("VantrexZQ/KeyFrame");
        visitKeyFrameExport(writer, m_private->exportSettings);
        store.endGroup();
        store.setGroup("VantrexZQ/KeyFrame");
        visitKeyFrameTimeLine(writer, m_private->timeLine);
        store.endGroup();
    } catch (const std::exception&) {
        // Store failures are not reported; what was written stays.
    }
}

void ApplicationOptions::resetToDefaults()
{
    const std::string folder = currentFolder();
    m_GraphicsCache = 1;
    m_ApproxMode = 1;
    m_mru_macroplay_warning = true;
    m_mru_zqvars_warning = true;
    m_mru_ft_fname.clear();
    m_mru_load_grid_fname.clear();
    m_mru_load_ss_fname.clear();
    m_mru_load_path.clear();
    m_mru_vdb_path.clear();
    m_mru_load_project_fname.clear();
    m_mru_load_propmod_fname.clear();
    m_mru_load_project_path = folder;
    m_mru_options_path = folder;
    m_mru_template_load_path = folder;
    m_mru_xy_auto_append = false;
    m_mru_load_UtChem_xy = true;
    m_mru_load_Zrm_xy = false;
    m_mru_load_Zrm_derived = false;
    m_mru_load_Vdb_xy = true;
    m_mru_load_Vdb_grid = true;
    m_mru_load_Vdb_streamlines = false;
    m_mru_loadxy_ftype = 1;
    m_mru_load_aux_ftype = 1;
    m_mru_project_fnames.assign(kRecentFileCount, std::string());
    m_mru_macro_fnames.assign(kRecentFileCount, std::string());
    m_mru_loadgrid_ftype = 1;
    m_mru_loadgrid_optimize_corners = 2;
    m_mru_project_styleopt = 2;
    m_mru_loadgrid_toleranceXY = 0.05;
    m_mru_loadgrid_toleranceZ = 0.05;
    m_mru_default_style.clear();
    m_mru_default_custom.clear();
    m_mru_default_paper.clear();
    m_mru_style_fname.clear();
    m_mru_custom_fname.clear();
    m_mru_paper_fname.clear();
    m_mru_stream_fname.clear();
    m_mru_grideq_fname.clear();
    m_mru_xyeq_fname.clear();
    m_mru_bubble_fname.clear();
    m_mru_selset_fname.clear();
    m_mru_extractcells_fname.clear();
    m_linuxPrintUseCfgFile = false;
    m_linuxPrintDoSendToFile = false;
    m_linuxPrintDefaultPrinter.clear();
    m_linuxPrintSpoolerCmd.clear();
    m_mru_cmp_legend_include_variable_name = true;
    m_mru_cmp_legend_include_file_name = true;
    m_mru_cmp_legend_include_file_extension = true;
    m_mru_cmp_legend_file_name_display_format = 0;
    m_mru_load_grid_eq_fname.clear();
    m_mru_load_xy_eq_fname.clear();
}

void ApplicationOptions::applyExerciserDefaults()
{
    resetToDefaults();
    m_mru_macroplay_warning = false;
    m_mru_zqvars_warning = false;
    m_exerciserMode = true;
}

void ApplicationOptions::readPerformanceOptions()
{
    ZQAppLock lock;
    if (getUseDisplayLists() == 0)
        m_GraphicsCache = 3;
    else
        m_GraphicsCache = getCacheLightDisplayListsOnly() != 0 ? 2 : 1;
    m_ApproxMode = 1;
    if (getUseApproximatePlots()) {
        const int mode = getPlotApproximationMode();
        if (mode >= 0 && mode <= 2)
            m_ApproxMode = mode + 2;
    }
}

void ApplicationOptions::applyPerformanceOptions()
{
    applyPerformanceModes(m_GraphicsCache, m_ApproxMode);
    performanceSuspended = false;
}

void ApplicationOptions::suspendPerformanceOptions()
{
    if (performanceSuspended)
        return;
    ZQAppLock lock;
    readPerformanceOptions();
    setInterfaceStyleValue(0, "UseApproximatePlots");
    setInterfaceStyleValue(0, "UseDisplayLists");
    performanceSuspended = true;
}

void ApplicationOptions::setUnits(int index, bool& noteFlag, const char* note)
{
    if (static_cast<unsigned>(index) > 7)
        return;
    m_zrmUnits = index;
    if (MacroEngineInterface* macroEngine = Service<MacroEngineInterface>::find())
        macroEngine->recordCommand("ZRMSETUP", "UNITS", zrmUnitKeywords()[static_cast<std::size_t>(index)]);
    if (noteFlag) {
        showMessageBox(std::string(note), MessageInformation);
        noteFlag = false;
    }
}

void ApplicationOptions::setZrmUnits(int index)
{
    setUnits(index, showUnitsNote, kUnitsNote);
}

void ApplicationOptions::setZrmUnitsForGridLoad(int index)
{
    setUnits(index, showGridUnitsNote, kGridUnitsNote);
}

const KeyFrameExportSettings& ApplicationOptions::keyFrameExportSettings() const
{
    return m_private->exportSettings;
}

void ApplicationOptions::setKeyFrameExportSettings(const KeyFrameExportSettings& settings)
{
    m_private->exportSettings = settings;
}

const KeyFrameTimeLineSettings& ApplicationOptions::keyFrameTimeLineSettings() const
{
    return m_private->timeLine;
}

void ApplicationOptions::setKeyFrameTimeLineSettings(const KeyFrameTimeLineSettings& settings)
{
    m_private->timeLine = settings;
}

std::string ApplicationOptions::startupDirectory() const
{
    return m_private->startupFolder.string();
}

void ApplicationOptions::restoreStartupDirectory()
{
    std::error_code error;
    if (std::filesystem::current_path(error) != m_private->startupFolder)
        std::filesystem::current_path(m_private->startupFolder);
}

void ApplicationOptions::promptToSaveAlteredDefaults()
{
    PlotOptionsManagerInterface* manager = Service<PlotOptionsManagerInterface>::find();
    {
        ZQAppLock lock;
        if (VexUtilMacroIsBatchModeActive() == TRUE)
            return;
    }
    auto ask = [](const char* question) {
        return !programMacroCommandRunning() && showMessageBox(std::string(question), MessageQuestion);
    };
    if (manager && !programMacroCommandRunning() && manager->paperLayoutDefaultsAltered()
        && ask("You have altered the Paper Layout template.\nDo you want to save the changes ?"))
        manager->savePaperLayoutDefaults();
    if (manager && !programMacroCommandRunning() && manager->plotStyleDefaultsAltered()
        && ask("You have altered the Plot Options styles.\nDo you want to save the changes ?"))
        manager->savePlotStyleDefaults();
    CustomOptionsInterface* custom = Service<CustomOptionsInterface>::find();
    if (custom && !programMacroCommandRunning() && custom->defaultsAltered()
        && ask("You have altered the Custom Options.\nDo you want to save the changes ?"))
        custom->saveDefaults();
}

bool ApplicationOptions::isUiIdle() const
{
    if (pendingMainRefresh)
        return false;
    ZQAppLock lock;
    return !programMacroCommandRunning() && VexUtilMacroIsBatchModeActive() != TRUE;
}

} // namespace vantrexzq
