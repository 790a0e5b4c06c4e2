#pragma once
// The main program's record of stored preferences (performance modes, the
// unit system of ZRM results, recent files and folders, warnings, printing
// and compare-legend choices, key-frame export settings) and of runtime
// flags shared between subsystems. Loaded at start-up, saved at the end of
// an interactive run, read directly by the program. Main thread.
//
// Stored keys: groups "Performance", "MRU" and "KeyFrame" of the
// application's settings. A boolean field's key is its name; a number's or
// text's key is its name without the first two characters ("m_mru_ft_fname"
// is stored as "mru_ft_fname"). The key-frame keys follow the same rule on
// their field words, so "ImageWidth" holds the use-image-width flag and
// "ageWidth" the width; settings files already written rely on these names.

#include <zqcore/zqcore_export.h>

#include <vxsdkbase/VexTypes.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class ZQNGPreferences;

struct KeyFrameExportSettings {
    std::string OutputFileName = "keyframe.mp4"; // key "tputFileName"
    bool useImageWidth = false;                  // key "ImageWidth"
    int ImageWidth = 512;                        // key "ageWidth"
    bool UseAntiAliasing = true;                 // key "UseAntiAliasing"
    int SuperSample = 2;                         // key "perSample"
    double FrameRate = 30.0;                     // key "ameRate"
    int exportFormat = 21;                       // not stored
};

struct KeyFrameTimeLineSettings {
    int FrameIncrement = 20000;   // key "ameIncrement"
    double ZoomFactor = 0.15;     // key "omFactor"
    double StepPercent = 0.05;    // key "epPercent"
    int FrameIncrementUnits = 1;  // key "ameIncrementUnits"
};

// The unit-system keywords of ZRM results, by index 0 to 7.
ZQCORE_EXPORT const std::vector<std::string>& zrmUnitKeywords();
// Writes the performance modes to the engine's "Interface" values: graphics
// cache 1 display lists for all, 2 for light plots only, 3 none;
// approximation 1 never, 2 to 4 engine approximation mode 0 to 2.
ZQCORE_EXPORT void applyPerformanceModes(int graphicsCacheMode, int approximationMode);

class ZQCORE_EXPORT ApplicationOptions {
public:
    static constexpr std::size_t kRecentFileCount = 10;

    static ApplicationOptions& getInstance();

    // A record before its first load; the program uses getInstance.
    ApplicationOptions();
    ~ApplicationOptions();
    ApplicationOptions(const ApplicationOptions&) = delete;
    ApplicationOptions& operator=(const ApplicationOptions&) = delete;

    // Reads every stored field; store errors are ignored (fields read so far
    // keep their values). Then sets the engine's state for the run.
    void load();
    void load(ZQNGPreferences& store);
    // Writes every stored field after refreshing the recent-file lists and
    // file names from their owners; nothing in exerciser mode.
    void save();
    void save(ZQNGPreferences& store);
    void resetToDefaults();
    // Defaults, both warnings off, exerciser mode on.
    void applyExerciserDefaults();
    bool exerciserMode() const { return m_exerciserMode; }

    void readPerformanceOptions();
    void applyPerformanceOptions();
    // Approximate plots and display lists off, remembering the modes first;
    // a second call while suspended changes nothing.
    void suspendPerformanceOptions();

    // Index 0 to 7 (others are ignored): stored, recorded as the program's
    // macro command "ZRMSETUP" "UNITS", and the note shown once per run.
    void setZrmUnits(int index);
    void setZrmUnitsForGridLoad(int index);

    const KeyFrameExportSettings& keyFrameExportSettings() const;
    void setKeyFrameExportSettings(const KeyFrameExportSettings& settings);
    const KeyFrameTimeLineSettings& keyFrameTimeLineSettings() const;
    void setKeyFrameTimeLineSettings(const KeyFrameTimeLineSettings& settings);

    // The working folder when the record was made.
    std::string startupDirectory() const;
    // Makes it current again; std::filesystem::filesystem_error on failure.
    void restoreStartupDirectory();
    // Offers to save altered paper layout, plot style and custom plot
    // defaults (not in batch mode, not during a program macro command).
    void promptToSaveAlteredDefaults();
    // No main refresh pending, no program macro command running and the
    // engine not in batch mode.
    bool isUiIdle() const;

    // ---- runtime state, never stored ----
    bool quitting = false;
    bool pendingDataSetRefresh = false;
    bool pendingMainRefresh = false;
    bool pendingStateChange36 = false;
    bool pendingStateChange6 = false;
    bool pendingLineMapRefresh = false;
    bool pendingStateChange29 = false;
    bool pendingStateChange5 = false;
    bool pendingAxisRefresh = false;
    bool pendingBlankingRefresh = false;
    bool pendingGridRefresh1 = false;
    bool pendingGridRefresh2 = false;
    bool pendingGridRefresh3 = false;
    bool pendingGridRefresh4 = false;
    bool suppressSelectionSync = false;
    VexGeomID_t probeMarker = 0;

    // ---- performance and units ("Performance") ----
    int m_GraphicsCache = 0;
    int m_ApproxMode = 0;
    int m_zrmUnits = 0;
    bool showUnitsNote = false;
    bool showGridUnitsNote = false;
    bool performanceSuspended = false;

    // ---- recent files, folders, warnings and choices ("MRU") ----
    bool m_mru_macroplay_warning = false;
    bool m_mru_zqvars_warning = false;
    std::string m_mru_ft_fname;
    std::string m_mru_load_path;
    std::string m_mru_vdb_path;
    std::string m_mru_options_path;
    int m_mru_loadxy_ftype = 255;
    int m_mru_load_aux_ftype = 255;
    std::string m_mru_load_grid_fname;
    std::string m_mru_load_ss_fname;
    std::string m_mru_load_project_fname;
    std::string m_mru_read_vantrex_data_fname;
    std::string m_mru_load_project_path;
    std::string m_mru_write_datafile_path;
    std::string m_mru_save_layout_path;
    std::string m_mru_load_propmod_fname;
    bool m_mru_xy_auto_append = false;
    bool m_mru_load_UtChem_xy = false;
    bool m_mru_load_Zrm_xy = false;
    bool m_mru_load_Zrm_derived = false;
    bool m_mru_load_Vdb_xy = false;
    bool m_mru_load_Vdb_grid = false;
    bool m_mru_load_Vdb_streamlines = false;
    std::string m_mru_import_survey_wells_path;
    std::string m_mru_save_eclipse_path;
    std::vector<std::string> m_mru_project_fnames = std::vector<std::string>(kRecentFileCount);
    std::vector<std::string> m_mru_macro_fnames = std::vector<std::string>(kRecentFileCount);
    int m_mru_loadgrid_ftype = 255;
    int m_mru_loadgrid_optimize_corners = 0;
    int m_mru_project_styleopt = 0;
    double m_mru_loadgrid_toleranceXY = 0.0;
    double m_mru_loadgrid_toleranceZ = 0.0;
    std::string m_mru_template_load_path;
    std::string m_mru_macro_load_path;
    std::string m_mru_default_style;
    std::string m_mru_default_custom;
    std::string m_mru_default_paper;
    int m_mru_default_zqv = 255;
    std::string m_mru_style_fname;
    std::string m_mru_custom_fname;
    std::string m_mru_paper_fname;
    std::string m_mru_stream_fname;
    std::string m_mru_grideq_fname;
    std::string m_mru_xyeq_fname;
    std::string m_mru_bubble_fname;
    std::string m_mru_selset_fname;
    std::string m_mru_extractcells_fname;
    bool m_linuxPrintUseCfgFile = false;
    std::string m_linuxPrintDefaultPrinter;
    std::string m_linuxPrintSpoolerCmd;
    bool m_linuxPrintDoSendToFile = false;
    bool m_mru_cmp_legend_include_variable_name = false;
    bool m_mru_cmp_legend_include_file_name = false;
    bool m_mru_cmp_legend_include_file_extension = false;
    int m_mru_cmp_legend_file_name_display_format = 0;
    int m_mru_write_xy_data_separator = 0;
    std::string m_mru_load_grid_eq_fname;
    std::string m_mru_load_xy_eq_fname;

private:
    void setUnits(int index, bool& noteFlag, const char* note);

    bool m_exerciserMode = false;
    struct Private;
    std::unique_ptr<Private> m_private;
};

} // namespace vantrexzq
