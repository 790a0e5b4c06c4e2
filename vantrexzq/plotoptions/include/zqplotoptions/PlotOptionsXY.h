#pragma once
// The plot style options of grid and XY frames: the integer option array
// with its bounds and change flags, the well and bubble block, the variable
// style table with its range entries and the variables file, the XY line
// style sets and well symbols, the registry of the engine frames the
// program made, the title slots written to frame aux data, the saved
// annotations of the page and plot frames with their defaults, and the
// styling of XY line frames and their axes. One instance for
// the program (getInstance); the start-up calls initialise() once. Main
// thread; the operations that call the engine take the engine lock
// themselves. The application core reaches it as PlotOptionsInterface and
// PlotFrameModesInterface; the grid, XY and plot layout libraries through
// their own interfaces, which thin adapters fill from this object.

#include <zqplotoptions/zqplotoptions_export.h>

#include <zqplotoptions/OpGeom.h>
#include <zqplotoptions/OpText.h>
#include <zqplotoptions/PlotOptionNumbers.h>
#include <zqplotoptions/StampPlotOptions.h>
#include <zqplotoptions/StyleRecords.h>
#include <zqplotoptions/StyleTables.h>
#include <zqplotoptions/VarRangeStyle.h>
#include <zqplotoptions/XyLineStyle.h>

#include <zqcore/Services.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/signals2/signal.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantrex {
namespace toolbox {
class Set;
}
} // namespace vantrex

namespace vantrexzq {

class ZQPLOTOPTIONS_EXPORT PlotOptionsXY : public PlotOptionsInterface, public PlotFrameModesInterface {
public:
    static constexpr int kOptionCount = 156;
    static constexpr int kFrameSlotCount = 106;
    static constexpr int kMaxPlotFrames = 100;
    static constexpr int kTitleSlotCount = 16;
    static constexpr int kTitleAuxSlotCount = 14;
    static constexpr int kGridMarkCount = 4;
    static constexpr int kWellDisplayKindCount = 3;
    static constexpr int kOffsetKindCount = 4;

    // The program's instance, made on first use and destroyed at exit.
    static PlotOptionsXY& getInstance();

    // An empty store: options unset (0), no variables, no frames. The
    // program uses getInstance(); a store of its own serves tests and tools.
    PlotOptionsXY();
    ~PlotOptionsXY() override;

    PlotOptionsXY(const PlotOptionsXY&) = delete;
    PlotOptionsXY& operator=(const PlotOptionsXY&) = delete;

    // The start-up state: option defaults, the variables of the variables
    // file (or the built-in ones) with their range entries and line styles,
    // the nine well symbols, the default annotations and paper options, an
    // empty frame registry and empty title slots (slots 8 to 13 a single
    // blank).
    void initialise();
    // Writes a changed variables file back.
    void release();
    // Options 0 to 91 and 128 to 154 back to their defaults, the current
    // selections to the first variable and style set, the layer switches on.
    void resetOptionDefaults();

    // --- options -----------------------------------------------------------------

    int getOption(int number) const;
    // Option 48 first sets the "TOF" range entry's scale (and signals a
    // change); then the value is stored normalised and the change marked.
    void setOption(int number, int value);
    // The value kept within the bounds of the option's kind (options 0 to
    // 53; others unchanged).
    static int normaliseOption(int number, int value);
    // Stores the value as it is and sets the changed marker (no change bit,
    // no normalisation).
    void storeOption(int number, int value);
    int getNormalisedOption(int number) const { return normaliseOption(number, getOption(number)); }
    // Text sizes (options 1, 26, 28, 31, 36, 41): clamped to 0.1..8.0 and
    // stored in hundredths; other numbers are ignored.
    void setScaledOption(int number, double value);
    // As setScaledOption with 5..40 for a size in point units; the clamped
    // value is written back; true when clamping changed it.
    bool setScaledOptionChecked(int number, double& value);
    // Sets the units option and converts its size option (point sizes are
    // five times the others); returns the size / 100.
    double setSizeUnits(int unitsOption, int sizeOption, int units);
    // Value / 100 of a hundredths option (1, 3, 26, 31, 36, 39, 41, 45, 46);
    // 0 for others.
    double getHundredthsOption(int number) const;

    // Items 0 to 36 of the well and bubble block (option 55 + item), read
    // and stored within the item's bounds.
    int blockItem(int item) const;
    void setBlockItem(int item, int value);
    // The bubble option k of the grid's bubble plots: blockItem (k).
    int getBubbleOption(int k) const { return blockItem(k); }
    // Kinds 1 to 9: options 54 + k (90 for 9) shown, 62 + k (89) colour.
    bool isBubbleKindShown(int kind) const;
    int bubbleKindColor(int kind) const;
    // The engine code of the kind's colour; "Default" gives the automatic
    // colour of the variable (0 for an empty or unknown name).
    int bubbleKindColorCode(int kind, const std::string& variableName) const;
    // The wedge colour of the bubble plots: bubbleKindColorCode (w, name).
    int getWedgeColor(int wedge, const std::string& variableName) const
    {
        return bubbleKindColorCode(wedge, variableName);
    }

    // --- typed accessors -------------------------------------------------------

    // The colour index of a name for the extras kind (see StyleTables.h).
    int findColorIndex(int extrasKind, const std::string& name) const { return colorIndexOfName(extrasKind, name); }
    int getColorCount() const { return kColorCount; }
    int getSymbolShapeCount() const { return kSymbolShapeCount; }
    // The engine colour code of a colour option (-255 past the table for
    // options without extras, the option's extra past the count); 8 for a
    // non-colour option.
    int getColorCode(int option) const;
    // The engine font code of a font option; 0 for another option.
    int getFontCode(int option) const;
    // Family, bold and italic of the bubble label font.
    void getFontFamily(bool& bold, bool& italic, std::string& family) const;

    // --- change flags and signals ------------------------------------------------

    void markChanged(unsigned bits);
    unsigned getChangeFlags() const { return changeFlags; }
    void clearChangeFlags() { changeFlags = 0; }
    bool isChanged() const { return changed != 0; }
    void clearChanged() { changed = 0; }

    // Emitted when option 48 changes (true: logarithmic time-of-flight).
    boost::signals2::signal<void(bool)> timeOfFlightScaleChanged;

    // --- variable style table --------------------------------------------------------

    int getVariableCount() const { return variableCount; }
    // The entry number of a name (upper-cased, trimmed): with tryLongName the
    // long names first, then short names and the three alias lists; 0 when
    // unknown.
    int findVariable(const std::string& name, bool tryLongName) const;
    // Marks the usage bits of a known name (or of "GLOBAL", entry 0), or
    // appends an entry with its range entry; returns the entry number.
    int addVariable(const std::string& name, int usage);
    // The built-in variables only.
    void resetVariablesToBuiltIns();
    std::string getVariableLongName(int number) const;
    std::string getVariableShortName(int number) const;
    // Alias 1 to 3 of an entry; empty when it has none.
    std::string getVariableAlias(int number, int which) const;
    int getVariableLineColour(int number) const;
    int getVariableSymbolColour(int number) const;
    int getVariableLinePattern(int number) const;
    int getVariableSymbolShape(int number) const;
    int getVariableUsage(int number) const;
    // The range entry of the variable whose long or short name matches
    // upper-cased; null when unknown.
    VarRangeStyleItem* getVariableInfo(const std::string& name);
    VarRangeStyle& getVarRangeStyle() { return rangeStyle; }
    // The list of the dialogs ("GLOBAL" first) rebuilt from the table.
    void updateVariableLists();
    bool areVariableListsUpToDate() const { return variableListsUpToDate; }
    const std::vector<std::string>& getVariableList() const { return variableList; }
    // While set, the grid code leaves the variable lists as they are when it
    // adds variables.
    void setHoldVariableListRefresh(bool hold) { holdVariableListRefresh = hold; }
    bool isVariableListRefreshHeld() const { return holdVariableListRefresh; }

    // The fixed contour range.
    double fixedContourMin = 0.0;
    double fixedContourMax = 1.0;

    // --- frame registry --------------------------------------------------------------

    // Empties the registry (no engine call).
    void clearFrameIds();
    // Makes plot frame n current; an empty or stale slot 1 adopts the current
    // frame. False for n above the frame count and when the frame is gone.
    bool activateFrame(int n);
    // The special frames 3 to 7 while the current plot kind is a grid plot
    // (10, 11); 8 the last XY frame in the 2D grid plot.
    bool activateFrameOfKind(int kind);
    // From a paper or special frame back to plot frame 1.
    void activateMainFrame();
    // The special frame of the kind, made (named "Quick") when it cannot be
    // reached; busy lock.
    bool ensureSpecialFrame(int kind);
    // Slot n: 0 the main paper frame, 1 to 100 the plot frames, 101 to 105
    // the special frames of kinds 3 to 7.
    VexUniqueID_t getFrameId(int slot) const;
    // A new frame in the next plot slot; its new frame count, 0 when full.
    int addFrame();
    int getFrameCount() const { return frameCount; }
    // Plot frame 1 .. count, -1 .. -5 for the special frames of kinds 3 .. 7,
    // -11 the paper header, -12 the paper footer, 0 otherwise.
    int getCurrentFrameIndex() const;

    // Plot frame index becomes the frame it shows now (0: the current
    // frame's index): a special frame (-1 .. -5, kinds 3 .. 7) is brought
    // forward and keeps its slot; a plot frame (or the main frame, 0) is
    // activated, its slot takes the current frame and the frame is named
    // "Plot<index>". The paper header and footer are left alone.
    void selectPlotFrame(int index);

    // --- title slots -----------------------------------------------------------------

    // Slot 0 drops the extension while option 123 is not set; an empty text
    // empties the slot.
    void setTitleText(int slot, const std::string& text);
    // Slot 7 is the page number; slot 0 the data file of the plot kind.
    const std::string* getTitleText(int slot);
    // 0 grid file, 1 XY file, other the flow-table file.
    void setSourceFileName(const std::string& name, int which);
    // Writes slot n into the current frame's aux data (deleting the item of
    // an empty slot).
    void setTitleAuxData(int slot);
    // Writes every aux-backed slot (with values) or each item's own name.
    void updateTitleAuxData(bool withValues);
    void setPageNumber(int number) { pageNumber = number; }
    static const char* titleAuxName(int slot);

    // --- XY line frames ----------------------------------------------------------------

    // The current frame becomes an empty XY line plot with the plot frame
    // style.
    void clearLinePlot();
    // Border, thickness and background of the current frame for the frame
    // kind (0 plot, 1 paper header, 2 paper footer).
    void applyFrameHeaderStyle(int frameKind);
    // Fonts, colours and grid lines of the XY axes.
    void applyXYGridAreaStyle();
    // Title offsets, viewport and axis-line offsets of the axes of a
    // direction; minima and maxima index 1 to 5 (axes whose maximum is below
    // their minimum are not in use).
    void applyXYAxisStyle(char letter, const double minima[6], const double maxima[6]);
    // Colours Y axes 1 to 5 like their first active line map.
    void colorYAxesByLineMaps(bool axisLines, bool tickLabels, bool titles);
    // The line and symbol layers of a plot frame (0 the current one).
    void applyLineSymbolLayers(int plotFrame);
    void setLineSymbolLayers(int plotFrame, bool lines, bool symbols);

    // Keeps the width of the current frame's 2D axis ('X' or 'Y') and
    // centres it on [minimum, maximum].
    void centre2DAxisRange(char axis, double minimum, double maximum);

    // --- contour levels --------------------------------------------------------------

    // The range entry of recovery-map plots (manual 0 to 1, five labels at
    // 0.1 spacing).
    VarRangeStyleItem& getRecoveryMapScaling() { return recoveryMapScaling; }
    // The range entry of a variable (the "GLOBAL" one for an unknown name);
    // null before the table is filled.
    const VarRangeStyleItem* getVariableScaling(const std::string& name) const;
    // In a 3D or 2D Cartesian frame: the levels of the contour group for the
    // range, made from the range entry of the variable (or the recovery-map
    // entry) by computeContourLevels and handed to the engine (not for the
    // time-of-flight variable); the label skip, 0 in other frames.
    int setContourLevels(int group, const std::string& name, bool clamp, bool noClamp, bool recoveryMap,
                         double& minimum, double& maximum, bool combinedPorosity = false);
    // Colour map, reversal (the given choice when the entry inverts
    // automatically), legend, label format and skip, cut-offs of the
    // contour group from the variable's range entry; false at the first
    // value the engine refuses.
    bool setContourGroupStyle(int group, const std::string& name, bool reverse, int labelSkip, bool showHeader);

    // --- field plots -------------------------------------------------------------------

    // "Contour"/"FloodColoring" of the zones' field maps and of the slice and
    // iso-surface attributes: 0 when off, else the group.
    void setFloodColoringGroup(bool off, const vantrex::toolbox::Set& zones, int group);

    // --- variable table: names, list positions, descriptors -----------------------------

    // The long name of the variable (short names and aliases searched),
    // trimmed; the name itself, trimmed, when it has none.
    std::string getVariableLongName(const std::string& name) const;
    // Alias list 0 .. 4 of an entry in the order the alias searches try
    // them: 0 the short name, 1 the long name, 2 to 4 aliases 1 to 3; empty
    // when the entry has none.
    std::string getVariableAliasInList(int list, int number) const;
    // The long (longName) or short name of the entry at list position p,
    // "GLOBAL" for 0; empty outside the list. Rebuilds stale lists.
    std::string getVariableLabel(int position, bool longName);
    // The list position of a name (long names tried); 0 for an unknown or
    // unlisted name ... -1 for an entry not listed.
    int listPositionOf(const std::string& name);
    int getVariableListCount() const { return static_cast<int>(variableList.size()) - 1; }
    // The range entry of a name (long names tried); the "GLOBAL" one for an
    // unknown name; null before the table is filled.
    VarRangeStyleItem* descriptorOf(const std::string& name);
    // By short name and aliases: the stored range and spacing; for "DATE"
    // (any case) with convertDates the range becomes Julian day numbers.
    void getVariableRange(const std::string& name, double& minimum, double& maximum, double& spacing,
                          bool convertDates) const;
    // By short name and aliases: range kind, tick count, scale (1 for
    // "TIME" and "DATE" in any case and for a scale of 0), logarithmic.
    int rangeKindOf(const std::string& name) const;
    int tickCountOf(const std::string& name) const;
    double unitMultiplierOf(const std::string& name) const;
    bool isLogScaleByName(const std::string& name) const;
    // The range entry's colour map of a known name (long names tried).
    std::optional<int> colorMapOf(const std::string& name) const;

    // The current XY style variable and scaling variable: a name (long names
    // tried) above entry 0 is selected; by list position 1 .. count. The
    // short name of the selection, empty when it is not listed.
    void setCurrentXYStyleVariable(const std::string& name);
    void setCurrentScalingVariable(const std::string& name);
    std::string selectXYStyleVariableAt(int position);
    std::string selectScalingVariableAt(int position);
    int getCurrentXYStyleVariable() const { return currentXYStyleVariable; }
    int getCurrentScalingVariable() const { return currentScalingVariable; }
    std::string currentXYStyleVariableName();
    std::string currentScalingVariableName();
    VarRangeStyleItem* currentDescriptor() { return rangeStyle.at(currentScalingVariable); }

    // --- variables file ------------------------------------------------------------------

    // The kinds of variables files and their display names: 0 "User Defined"
    // ("zqvariables.txt" in the user's folder), 1 "Eclipse/SLB" ...
    // 5 "Sensor/TETRAD" (in the engine's home folder).
    static std::string variablesFileKindName(int kind);
    static std::string variablesFileNameOfKind(int kind);
    // "zqvariables.txt" in ZQ_USER, the installation folder above "bin/"
    // of the program, the engine's home folder or the working folder, the
    // first that exists; else false with the first path tried.
    static bool findUserVariablesFile(std::string& path);
    // The candidate files (the user's first, then the home folder's by
    // kind); their number.
    int collectVariablesFiles();
    const std::vector<std::pair<std::string, int>>& getVariablesFileCandidates() const { return candidates; }
    // The start-up choice: the candidate of the preferred kind (the user's
    // file when none is preferred and it is first), else the first
    // candidate; the built-in variables without a candidate, in exerciser
    // mode or when the file holds no variable. Duplicate names are reported
    // in one warning.
    void loadVariablesFileAtStartup();
    // Replaces the table by the file's variables, then adds the entity and
    // time-of-flight variables it lacks; the number of variables, 0 (table
    // empty) when the file cannot be read. The caller rebuilds the style
    // tables.
    int readVariablesFile(const std::string& path, int kind);
    // Writes the table back to its file when a style changed; false only
    // when the file cannot be written.
    bool writeVariablesFile();
    void markVariablesChanged() { variablesChanged = true; }
    const std::string& getVariablesFilePath() const { return variablesFilePath; }
    bool usesBuiltInVariables() const { return variablesAreBuiltIn; }
    int getLoadedVariablesKind() const { return loadedVariablesFileId; }
    // The duplicate short names of the last file read, as the warning shows
    // them; empty when there was none.
    const std::string& getDuplicateReport() const { return duplicateReport; }
    // New XY line style sets and range entries for every entry of the table.
    void rebuildStyleTables();

    // --- XY line styles and well symbols ---------------------------------------------

    // Style sets are numbered 1 .. 100; null outside the table.
    LineDef* lineStyleEntry(int variable, int set) const;
    int getCurrentStyleSet() const { return currentStyleSetIndex + 1; }
    void setCurrentStyleSet(int set);
    LineDef* currentLineStyle() const { return lineStyleEntry(currentXYStyleVariable, getCurrentStyleSet()); }
    // The engine colour code of the entry's line colour; "Default" gives the
    // variable's automatic colour (0 for entry 0).
    int lineColorCode(int variable, int set);
    // The engine pattern; "Default" gives the variable's automatic pattern.
    int linePatternCode(int variable, int set) const;
    double patternLength(int variable, int set) const;
    double lineThickness(int variable, int set) const;
    bool showLines(int variable, int set) const;
    bool showSymbols(int variable, int set) const;
    bool symbolsFilled(int variable, int set) const;
    // "Match Line" takes the line colour, "Default" the variable's automatic
    // symbol colour.
    int symbolColorCode(int variable, int set);
    // The engine shape; "Default" the variable's automatic shape; for
    // "Character" the character, with isCharacter set.
    int symbolShapeCode(int variable, int set, bool& isCharacter) const;
    // The skipping value of the entry's spacing, with its skip mode.
    double symbolSpacing(int variable, int set, int& skipMode) const;
    double symbolSize(int variable, int set) const;
    int getLastResolvedLineColour() const { return lastResolvedLineColour; }

    // Well symbol definitions of kinds 1 .. 9.
    const WellDef* wellSymbol(int kind) const;
    int getCurrentWellKind() const { return currentWellKind; }
    void setCurrentWellKind(int kind);
    // Engine colour code (-255 past the colours), shape code and size.
    int wellSymbolColorCode(int kind) const;
    int wellSymbolShapeCode(int kind) const;
    double wellSymbolSize(int kind) const;
    // The engine code of well shape index i (1 .. 11); flat turns cube,
    // sphere and octahedron into square, circle and delta.
    static int wellShapeCode(int index, bool flat);

    // The stamp plot options.
    StampPlotPropertyCollection& stampOptions() { return stamps; }

    // --- XY line maps --------------------------------------------------------------------

    // The entry of the variable (short names and aliases; entry 0 when
    // unknown) in style set (1 .. 100) applied to the line maps, which are
    // named after the variable and tagged "ZQStyleSet" / "ZQStyleVar"; true
    // when they show lines or symbols.
    bool applyLineMapStyle(const std::string& name, Set_s* lineMaps, int styleSet);
    // The line legend styled from the stored "ZQ_LEGEND" frame text, hidden
    // without one.
    void applyLineLegend();
    // Zones of types 3, 4, 10 and 11 to 18 of the data set styled as wells
    // (connection lines, well symbols of their kind, stamp symbols), then
    // the scatter zones (type 7).
    void applyWellZoneStyles();
    void applyScatterZoneStyles();

    // --- XY axes -------------------------------------------------------------------------

    // A rounded range ("nice", date-aware for a date axis) with its grid
    // spacing: the widened range when round or when minimum is not below
    // maximum, else the range as given; anchor 0 when round and not a date
    // axis, else the range minimum.
    void setXYAxisNiceRange(char letter, int axis, double minimum, double maximum, bool round, bool date);
    void setXYAxisRangeWithSpacing(char letter, int axis, double minimum, double maximum, double spacing,
                                   double anchor);
    void setXYAxisRangeAutoGrid(char letter, int axis, double minimum, double maximum);
    // Logarithmic scale, automatic grid, a nice fit, then the maximum and a
    // minimum above 5e-6.
    void setXYAxisLogRange(char letter, int axis, double minimum, double maximum);
    // After the zones of compared data sets (a data set with two zones or
    // more): X axis 1 fitted to the curves and the Y axes widened to the
    // later zones' values (never narrowed); with fromLaterZones the curves
    // of zone 1 are taken out of the active maps and the Y axes fit the
    // later zones alone. Axes whose variable has a manual range (kind 3)
    // are left, except with fromLaterZones.
    void fitXYAxes(bool fromLaterZones);
    // The bar chart of a completion profile plot: a line map of data set
    // variables v (X) and v + 1 (Y) on X axis `axis`, named after the
    // variable (its long name with option 119), drawn as bars in the
    // variable's colour of style set 1; withMarkers adds the map of the
    // percentages (variable v + 2) on X axis 5, 0 to 100. Bar size: 20 /
    // bars held to 0.2 .. 2.5 (2 without bars), times 1.5 / series.
    void addProfileBarChart(const std::string& name, VexEntIndex_t variable, int axis, bool withMarkers, int bars,
                            int series);
    static double profileBarSize(int bars, int series);
    // Axis line, tick labels and title of X axis n in the variable's line
    // colour of style set 1.
    void colorXYAxisByVariable(const std::string& name, int axis);

    // --- grid frame axes -----------------------------------------------------------------

    // The frame becomes a 2D grid plot with its axes in the grid-frame axis
    // style (options 40 to 43); nothing without a data set.
    void apply2DGridAxesStyle();
    // The X, Y and Z axes of a 3D Cartesian frame, with major and minor grid
    // lines after options 8 and 9; the orientation axis placed and coloured
    // from the stored "ZQ_ORIENTAXIS" text, hidden without one.
    void apply3DAxesStyle();
    void applyOrientationAxis();
    // The frame's plot type for a grid plot (3D or 2D Cartesian) with the
    // program as its line-art provider; always true.
    static bool setGridPlotType(bool threeD);

    // --- saved annotations ---------------------------------------------------------------

    // The stored frame texts and geometries of the three saved sets: 0 the
    // plot frame, 1 the paper header, 2 the paper footer.
    const std::vector<std::unique_ptr<OpText>>& savedTexts(int kind) const;
    const std::vector<std::unique_ptr<OpGeom>>& savedGeometries(int kind) const;
    // The first stored frame text whose string holds the marker name.
    const OpText* findFrameText(const std::string& name) const;
    // The default annotation set and the paper options.
    void resetAnnotationDefaults();
    // The engine legend of a root ("GlobalLinePlot", "GlobalScatter") shown
    // and styled from a stored text: its height scaled by the frame shape
    // unless in points, its margin (when set) at most 5 for the line legend.
    void applyLegendText(const char* root, const OpText& text);
    // The legend of a contour group styled the same way: both text shapes,
    // the margin (when set) at most 5.
    void applyContourLegendText(int group, const OpText& text);
    // The legend of contour group 1, 2, 3 or 5 shown and styled from the
    // stored text of its marker ("ZQ_LEGEND", "ZQ_NNCLEGEND",
    // "ZQ_STREAMLEGEND", "ZQ_INACTIVELEGEND"), with a header for group 5
    // only; hidden without that text and for every other group.
    void applyLegendStyles(int group);
    // applyLegendStyles of groups 1, 5, 2 and 3, in this order.
    void applyContourLegends();
    // Takes the set of a kind from its frame ("Plot0" of the page, the
    // header or the footer): texts and geometries (no line segments) moved
    // to frame coordinates, the frame's border and background into the
    // kind's options. Nothing changes when the frame cannot be reached.
    void saveAnnotations(int kind);
    void clearAnnotations(int kind);
    // The saved set of a kind in its frame (0 the current frame): frame
    // coordinates only; skipGenerated leaves out the legend markers and,
    // with frame mode 1, the header and footer sets; the plot set also makes
    // the error message text and empties "ZQ_ERRORMESSAGE".
    void restoreAnnotations(int kind, bool skipGenerated);
    // Title and legend markers ("&(AUXFRAME:ZQ_...") and saved texts of the
    // kind (1 header, 2 footer, any other the plot set).
    bool isSavedText(const std::string& text, int kind) const;
    // A saved geometry of the kind (0, 1, 2) the same as the engine's.
    bool isSavedGeom(VexGeomID_t geometry, int kind) const;

    // --- frames ----------------------------------------------------------------------------

    // 0 a plot frame (its slot through slot), 1 the paper header, 2 the
    // footer, 3 .. 7 a special frame, -1 another frame.
    int getCurrentFrameKind(int* slot = nullptr) const;
    // Makes the frame of a page kind current: 1 header, 2 footer, 3, 4, 7
    // and 8 as activateFrameOfKind.
    bool activateLayoutFrame(int kind);
    // Pops and deletes plot frame n and empties its slot.
    void deleteFrame(int n);
    // Deletes frame n and moves the later ones down; the smaller of n and
    // the new count, 0 when frame n cannot be reached.
    int removeFrame(int n);
    // Drops the first plot frame that no longer exists.
    void pruneDeletedFrames();
    // The slot 0 .. count holding the frame id, -1 when none does.
    int findFrameIndex(VexUniqueID_t frame) const;
    // Frames shown per page by the frame modes.
    int framesInLayout() const;
    // A special frame replaced in place (-5 .. -1), or plot frame n made,
    // replaced and named "Plot<n>"; 0 means the current frame's index.
    void recreateFrame(int n);
    void deleteSpecialFrame(int kind);
    void deleteSpecialFrames();

    // --- pages --------------------------------------------------------------------------

    // A fresh page: "Plot0" with the header and footer frames of the paper
    // options, laid out on the paper; the page number goes up.
    void newPaperLayout();
    // The header and footer frames placed on the paper and "Plot0" in the
    // rest (when the rest is larger than the margin); the plot area is kept
    // in any case.
    void layoutPaperFrames();
    void applyPaperStyle() const;
    void getPlotArea(double& x, double& y, double& width, double& height) const;
    // Gap between frames: the larger of the minimum and the spacing share
    // of the larger plot area side (option 153).
    double frameGap() const;
    // A new page with rows x columns plot frames "Plot1" .. in place of
    // "Plot0" (at most 100), the special frames of the mask (bit 1 kind 3
    // .. bit 16 kind 7) beside grid plots, placed in the plot area; the
    // number made.
    int createFrameGrid(int rows, int columns, int mask);
    // Special frame mode 0, the header and footer forgotten, and a grid of
    // the rows and columns options (useGrid with frame mode 3) or one frame.
    int rebuildFrames(bool useGrid, int mask);
    bool ensureSpecialFrames(int mask);
    // Places plot frames 1 .. rows x columns in the plot area, the band of
    // the special frames kept free when the mask has any; nothing unless
    // the frame count is rows x columns.
    void arrangeFrames(int rows, int columns, int mask);
    // The special frames side by side (or stacked in a band higher than
    // wide) in their band of the plot area; then plot frame 1 is current.
    void layoutSpecialFrames();
    // count frames "Plot1" .. on a new page, placed by the engine; special
    // frame mode 0.
    void createFrames(int count);
    // count frames: plot frame 1 (the main frame) takes the fraction of the
    // longer side of the plot area (first or last), the others a grid
    // beside it (arrangement 0 automatic, 1 one column, 2 one row, 3 or
    // more automatic without turning).
    void createPlotFrames(int count, bool mainFirst, double fraction, int arrangement, int mask);
    void placePlotFrames(int count, bool mainFirst, double fraction, int arrangement, int mask);
    // The near-square grid of n frames: fewer rows than columns in a wide
    // plot area.
    void frameGridShape(int count, int& rows, int& columns) const;

    // Plot frame slots 1 .. count in order, 0-based.
    int getXYFrameCount() const { return frameCount; }
    VexUniqueID_t getXYFrameId(int position) const { return getFrameId(position + 1); }
    // Forgets the frame at the position; the later ones move down.
    void forgetXYFrame(int position);
    int getPageNumber() const { return pageNumber; }
    // Option 152 set with its change notice (item 8).
    void setSpecialFrameMode(int mode);

    // --- title slots and data set names -----------------------------------------------------

    // Both paper frames get their title aux data, then plot frame 1 is
    // current.
    void updateGridFrameTitleAuxData();
    void setDataSetTitle(const std::string& text) { dataSetTitle = text; }
    const std::string& getDataSetTitle() const { return dataSetTitle; }

    // --- PlotOptionsInterface and PlotFrameModesInterface --------------------------------------

    void activatePlotFrame(int plotFrameIndex) override { recreateFrame(plotFrameIndex); }
    int currentFrameKind() const override { return getCurrentFrameKind(); }
    bool isStoredText(const std::string& text, int frameKind) const override { return isSavedText(text, frameKind); }
    bool isStoredGeometry(VexGeomID_t geometry, int frameKind) const override
    {
        return isSavedGeom(geometry, frameKind);
    }
    std::optional<int> contourGroupOfVariable(const std::string& variableName) const override
    {
        return colorMapOf(variableName);
    }
    // The style and paper layout files are not kept yet: nothing to store.
    void storeFileNames(ApplicationOptions& options) override;
    int frameLayoutMode() const override { return getOption(OptionFrameMode); }
    int specialFrameMode() const override { return getOption(OptionSpecialFrameMode); }
    boost::signals2::connection connectFrameModesChanged(const std::function<void(int, int)>& slot) override
    {
        return multiFrameOptionChanged.connect(slot);
    }
    // A multi-frame option changed: item (option - 144) and value.
    boost::signals2::signal<void(int, int)> multiFrameOptionChanged;

private:
    struct VariableEntry {
        std::string longName;
        std::string shortName;
        std::array<std::string, 3> aliases;
        int lineColour = 0;
        int symbolColour = 0;
        int linePattern = 0;
        int symbolShape = 0;
    };

    void notifyOptionChanged(int number);
    void addVariableEntryWithAliases(const std::string& shortName, const std::string& longName, int lineColour,
                                     int symbolColour, int linePattern, int symbolShape,
                                     const std::vector<std::string>& aliases);
    void parseVariablesLine(std::string line, int& duplicates, int& namesOnLine);
    void addEntityAndTofVariables();
    int entryOfListPosition(int position) const;
    int automaticLineColour(int variable) const { return variable > 0 ? getVariableLineColour(variable) : 0; }
    void refreshListSelections();
    int addVariableEntry(const std::string& shortName, const std::string& longName, int lineColour,
                         int symbolColour, int linePattern, int symbolShape);
    void clearVariableTable();
    int frameSlotOfPlotFrame(int plotFrame) const;

    std::array<std::int32_t, kOptionCount> options{};
    unsigned changeFlags = 0;
    std::uint8_t changed = 0;

    // Variable table: entries 1 .. variableCount (index 0 unused).
    int variableCount = 0;
    std::vector<VariableEntry> variables;
    std::map<std::string, int> longIndex;
    std::map<std::string, int> shortIndex;
    std::array<std::map<std::string, int>, 3> aliasIndex;
    std::vector<int> variableUsage;
    std::vector<std::string> variableList;
    bool variableListsUpToDate = false;
    bool listOnlyUsedVariables = true;
    bool holdVariableListRefresh = false;
    VarRangeStyle rangeStyle;
    VarRangeStyleItem recoveryMapScaling{"Recovery Map Scale"};

    // Frames.
    VexUniqueID_t headerFrameId = 0;
    VexUniqueID_t footerFrameId = 0;
    std::array<VexUniqueID_t, kFrameSlotCount> frameIds{};
    int frameCount = 0;
    int pageNumber = 0;
    // Lines and symbols switches per plot frame slot.
    std::array<std::array<bool, 2>, kMaxPlotFrames> lineSymbolLayers{};

    // Title slots (empty optional: no text).
    std::array<std::unique_ptr<std::string>, kTitleSlotCount> titleTexts;
    std::string gridFileName;
    std::string xyFileName;
    std::string flowTableFileName;

    // Variable list positions (entry 0 and position 0 are "GLOBAL").
    std::vector<int> entryAtListPosition;
    std::map<int, int> listPositionOfEntry;
    bool listSortedByName = true;
    bool listUsesLongNames = false;
    int currentXYStyleVariable = 1;
    int currentScalingVariable = 1;

    // Variables file.
    std::string variablesFilePath;
    int loadedVariablesFileId = 255;
    bool variablesAreBuiltIn = false;
    bool variablesChanged = false;
    std::string duplicateReport;
    std::vector<std::pair<std::string, int>> candidates;

    // XY line styles and well symbols.
    std::shared_ptr<XyLineStyle<LineDef>> lineStyles;
    std::vector<WellDef> wellDefs;
    int currentStyleSetIndex = 0;
    int currentWellKind = 1;
    int lastResolvedLineColour = 0;

    // Saved annotations by kind (0 plot, 1 header, 2 footer) and the error
    // message text.
    std::array<std::vector<std::unique_ptr<OpText>>, 3> texts;
    std::array<std::vector<std::unique_ptr<OpGeom>>, 3> geometries;
    OpText errorMessageText;

    // Paper size (0 letter .. 5 custom 2) and the plot area on the paper.
    int paperSize = 0;
    double plotAreaX = 0.0;
    double plotAreaY = 0.0;
    double plotAreaWidth = 0.0;
    double plotAreaHeight = 0.0;

    std::string dataSetTitle;
    StampPlotPropertyCollection stamps;
};

// The contour levels of a range entry for [minimum, maximum] (widened to
// round values, unless the entry's range is manual): a linear entry spreads
// about legendLevels levels evenly with every k-th level on a round step
// (legendLabels labels), a logarithmic one (scale 0) spreads them
// geometrically; clamp keeps the range within 0..1 (not with noClamp, a
// manual range or, for a linear entry, combinedPorosity). Returns k, the
// label skip.
ZQPLOTOPTIONS_EXPORT int computeContourLevels(const VarRangeStyleItem& scaling, bool clamp, bool noClamp,
                                              bool combinedPorosity, double& minimum, double& maximum,
                                              std::vector<double>& levels);

// The flood colouring of slice zones: "FieldMap" of the zones and the slice
// and iso-surface attributes get 0 when flag is set, else the group.
ZQPLOTOPTIONS_EXPORT void setSliceFloodColoring(PlotOptionsXY& options, bool flag, const vantrex::toolbox::Set& zones,
                                                int group);

} // namespace vantrexzq
