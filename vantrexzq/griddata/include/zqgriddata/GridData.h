#pragma once
// The grid data controller: the loaded grid data sets (the data-set list of
// MultiFileManager), the active grid, and the state of the 2D and 3D grid
// plots built from them in the plotting engine (frames, time steps, views
// and planes, the variable of each frame, the value mode, comparisons). It
// is the controller the grid model reaches through GridControllerInterface
// and the grid data the core reads through GridDataInterface.
//
// The display state below is plain data: the macro commands, the project
// reader and the dialogs read and write it directly, and the operations
// redraw from it. One instance serves the program (getInstance); tests make
// their own. Main thread; operations that call the engine take the engine
// lock (ZQAppLock) themselves. Sources are split by job (GridData*.cpp).

#include <zqgriddata/zqgriddata_export.h>

#include <zqgriddata/CellStatistics.h>
#include <zqgriddata/GridPlotContext.h>

#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridControllerSettings.h>
#include <zqgrid/OpBlank.h>

#include <zqdatacore/EquationGridNames.h>
#include <zqdatacore/MultiFileManager.h>

#include <zqcore/Frames.h>
#include <zqcore/Services.h>

#include <boost/function.hpp>
#include <boost/signals2/signal.hpp>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class KeyFrameCollection;

namespace vantrexzq {

class ActionPerformer;
class FileAbstract;
class GridFactoryInterface;
class OpGrid;
class XMLFile;

class ZQGRIDDATA_EXPORT GridData : public MultiFileManager,
                                   public GridControllerInterface,
                                   public GridDataInterface,
                                   public EquationGridLookup {
public:
    static constexpr int kMaxFrames = 100;
    // The application's plot kinds of the grid plots.
    static constexpr int kPlotKind2D = 10;
    static constexpr int kPlotKind3D = 11;

    // Bits of insideViewMode and persistentOverlays.
    enum InsideViewBit : int {
        InsideIjkSlices = 1,
        InsideIjkBlanking = 2,
        InsideWellBlanking = 4,
        InsideArbitrarySlices = 8,
        InsideXyzSlices = 16,
        InsideIsoSurfaces = 32,
        InsideLgrs = 64,
        InsideFaults = 128,
        InsideNncs = 256,
        InsideStreamlines = 512,
    };

    // Raised while a gallery plot is shown (and exported): deferred plot
    // requests then build at once.
    class ZQGRIDDATA_EXPORT SynchronousPlotScope {
    public:
        explicit SynchronousPlotScope(GridData& data);
        ~SynchronousPlotScope();
        SynchronousPlotScope(const SynchronousPlotScope&) = delete;
        SynchronousPlotScope& operator=(const SynchronousPlotScope&) = delete;

    private:
        GridData& data;
    };

    // The program's controller, made on first use and destroyed at exit.
    static GridData& getInstance();

    // A controller in its start state (before initialize).
    GridData();
    ~GridData() override;

    GridData(const GridData&) = delete;
    GridData& operator=(const GridData&) = delete;

    // The grid factory the loads use (not owned); none: no file loads.
    void setFactory(const GridFactoryInterface* factory) { gridFactory = factory; }
    const GridFactoryInterface* getFactory() const { return gridFactory; }

    // =========================================================================
    // The controller: start-up defaults, reset, active data set
    // =========================================================================

    // The start-up defaults (once, after the application options and the
    // plot style options).
    void initialize();
    // Before the engine stops: the data sets unloaded, deferred plot builds
    // dropped and the engine properties released.
    void shutdown();
    // Back to the plot state of a fresh data set.
    void resetState();
    void activeDataSetChanged() override;
    int getComparedDataSetCount() const override;
    int listVariableNames(std::vector<std::string>& names, bool first, bool second) override;
    void setIgnoreDivideByZero(bool ignore) override;
    bool getIgnoreDivideByZero() const override;
    int equationProjectSection() const override;

    // The grid of data set index; null outside the list.
    OpGrid* getGrid(int index) const;
    bool hasStaticVariables() const;
    bool hasSeveralTimeSteps() const;
    int getTimeStepCount() const;
    void resetGridDateRange();
    // The active grid's summary, or "No data set loaded".
    std::string getDataSetSummaryText() const;
    bool anyQuickSidePlotShown() const { return showQuickXY || showQuickRFT || showQuickWellPath; }
    // Stores the step unchecked and hands it to the active grid.
    void setCurrentTimeStepRaw(int step);
    // The key-frame part of a data set for the project writer.
    std::string writeKeyFrameAnimations(int dataSet) const;
    // The side-plot flags, each setter recomputing sidePlotMask.
    void setShowQuickXY(bool on);
    void setShowQuickRFT(bool on);
    void setShowHistogram(bool on);
    void setShowCrossPlot(bool on);
    void setShowQuickWellPath(bool on);
    // Replaces the function of frameRefreshAction (an empty one makes the
    // refresh do nothing).
    void setFrameRefreshAction(const boost::function<void()>& action);
    ActionPerformer& getIdleAction() { return *idleAction; }

    // Queries on the active grid and the data-set list; without a grid the
    // stated fallback.
    // Grid-type code of the active grid, -1 without one.
    int activeGridKind() const;
    // Grid-type code of data set index, -1 outside the list or for an empty slot.
    int gridKind(int index) const;
    bool activeGridHasNncs() const;
    // At least one well.
    bool activeGridHasWells() const;
    // Stored range of the 1-based variable, no delta adjustment; 0 and 1
    // without a grid or for a variable outside the grid's list.
    void variableRange(int variable, double& minimum, double& maximum) const;
    // One line "name min, max" per static, then time-dependent variable;
    // "No grid loaded" without a grid.
    void variableRangeText(std::string& out) const;
    // Label of step index + 1 of the active grid; "undefined" and false for
    // an index outside 0 ... timeStepCount - 1.
    bool timeStepLabel(int index, std::string& out) const;
    // Histogram (kind 1) or cross plot (any other kind) shown or hidden;
    // with redraw the frames are laid out again. distributionPlotChanged
    // fires only when the flag changes.
    void setShowDistributionPlot(bool on, bool redraw, int kind);
    // The active grid's histogram type; nothing without a grid.
    void setHistogramType(int type);
    // Cell labels: each setter stores its value and applies the labels.
    void setShowCellLabels(bool on);
    void setCellLabelVariable(int variable);
    void setCellLabelSkip(int skip);
    void setCellLabelDecimals(int decimals);
    // Hands the label settings to every shown grid frame (all of a
    // comparison, else frame 1), then syncs the mouse mode.
    void applyCellLabels();
    bool isForceCompareLink() const { return forceCompareLink; }
    void setForceCompareLink(bool on) { forceCompareLink = on; }

    // Picked cells (the cell flags of the grid geometries) and polygon
    // selection.
    // In a 2D or 3D frame: the cell of the last field probe becomes a
    // picked cell of its geometry (when its I, J, K lie inside it) and its
    // "BLANK" is set to 1; nothing without a probed cell of a grid zone.
    void pickBlankProbedCell();
    // No picked cell left in the active grid's geometries (and inactive
    // twins); the blanking follows when a cell was picked.
    void clearPickedCells();
    // The active grid picks the cells inside or outside (polygonSelectSide)
    // the drawn shape, by all or one of their corners
    // (polygonSelectLayers); the shape is deleted from the frame and the id
    // zeroed. Nothing without an active grid.
    void applyPolygonSelection(VexGeomID_t& polygon);
    // Store the value; the macro keyword of it: "ALL" for 1, else "SINGLE";
    // "INSIDE" for 1, else "OUTSIDE".
    std::string setPolygonSelectLayers(int layers);
    std::string setPolygonSelectSide(int side);

    // Display names of the grids (an empty name changes nothing; the
    // escaped form follows).
    void setActiveGridDisplayName(const std::string& name);
    // Ignored outside the list or for an empty slot.
    void setGridDisplayName(int index, const std::string& name);
    // The active grid's escaped display name becomes the plot options'
    // data-set name text.
    void updatePlotFileName();
    // The active grid's state file and its project section; nothing
    // without a grid.
    void saveActiveGridSettings();
    void writeActiveGridState(FileAbstract& file);
    // The inactive-cell condition of the next grid load.
    std::string getInactiveCellVariable() const { return preprocess.inactiveVariable; }
    double getInactiveCellValue() const { return preprocess.inactiveThreshold; }
    int getInactiveCellCondition() const { return preprocess.inactiveComparison; }
    // With more than one grid frame: each frame's text styles, contour
    // legends (1, 5, 2, 3) and 2D axis options again, frame 1 also its
    // bubble and RGB legends.
    void applyFrameStyles();

    // =========================================================================
    // Loading and unloading
    // =========================================================================

    // Loads path (and the further files) as a new data set, or reloads the
    // active grid when asNew is false. The loaded grid, or null after the
    // error was reported.
    OpGrid* loadGridData(std::string& path, std::vector<std::string>& files, bool asNew, std::string& displayName);
    // A grid loaded from the path and completed, not in the list; null on
    // any failure (nothing reported).
    std::unique_ptr<OpGrid> loadGridFile(const std::string& path, bool withStreamlines);
    bool replaceGridFile(const std::string& path, int index);
    void applyLoadTransform(OpGrid& grid);
    OpGrid* createGridDelta(const std::string& gridPath, const std::string& firstSolution,
                            const std::string& secondSolution, const std::string& deltaName, int multiFileRule,
                            bool magnitude);
    // False for a negative index.
    bool unloadDataSet(int index);
    void unloadAllDataSets();
    void releaseGridMemory();
    static std::string loaderKindName(int kind);
    void logDataSetSummary(const OpGrid& grid, int kind) const;
    bool loadStreamlines(OpGrid* grid, const std::string& file, const std::string& second);
    bool loadSurveyWells(OpGrid* grid, const std::string& file);
    // The load transform back to no change.
    void resetLoadTransform();

    // =========================================================================
    // Grid plots: frame builders and plot creation
    // =========================================================================

    bool hasGridZones3D(int frame);
    bool hasGridZones2D(int frame);
    // Makes sure the grid plot exists (building it when its zones are
    // missing); true unless a plot is being built.
    bool ensureGridPlot(int frame);
    bool build3DFrame(OpGrid& grid, int frame);
    bool build2DFrame(OpGrid& grid, int frame);
    void saveFrameViews();
    void saveFrameViews3D();
    void saveFrameViews2D();
    void syncMouseMode();

    void requestCreate3DPlot();
    void requestCreate2DPlot();
    void create3DPlot();
    void create2DPlot();
    // Frames 2 .. frameCount without a comparison; false when interrupted.
    bool build3DFrames(int porosityChoice);
    bool build2DFrames(int porosityChoice);
    bool build3DComparisonFrames(int porosityChoice);
    bool build2DComparisonFrames();
    // The plot of the current plot kind again (10: 2D, 11: 3D).
    void recreateGridPlot();

    // =========================================================================
    // Time steps
    // =========================================================================

    void setTimeStep(int step);
    void setTimeStepIfChanged(int step);
    int stepForward();
    int stepBack();
    int stepWrap(int direction);
    // By timeStepIncrement in the direction; the new step.
    int stepTimeStep(int direction);
    void setReferenceTimeStep(int step, bool refresh);
    void refreshReferenceStep(bool reload);
    int setTimeStepByPercent(int percent);
    int getCurrentStepPercent(std::string& label) const;
    int getStepLabelAtPercent(int percent, std::string& label) const;
    int getTimeStepLabel(OpGrid* grid, int step, std::string& label) const;
    bool getCurrentTimeLabel(OpGrid* grid, std::string& label) const;
    int percentOfTimeStep(int step) const;
    int timeStepOfPercent(int percent) const;
    static int mapRange(int a, int b, int c, int d, int e);
    void getCurrentTimeAndDate(double& time, double& date) const;
    double getCurrentTime() const;
    double getCurrentGridDate() const;

    // =========================================================================
    // Zone visibility
    // =========================================================================

    void updateZoneVisibility();
    void updateZoneVisibility2D();
    void updateZoneVisibilityForPlot();
    void applyFrameZoneActivation(OpGrid& grid, bool subjectFrame, int porosityKind, bool showGhostZones,
                                  bool showInactive);
    void refreshGridZoneActivation();

    // =========================================================================
    // Plot kinds (1 OWG, 2 delta, 3 K sum, 4 K average, 5 recovery map)
    // =========================================================================

    void createPlot(int kind, bool on, bool force);
    // 1 .. 5 by the flag set, 6 with none.
    int currentPlotKind() const;
    int columnFunctionCode() const;
    // The macro keyword of the stored value.
    std::string setKAvgType(int type);
    std::string setDeltaType(int type);
    static std::string deltaTypeKeyword(int type);
    void setDeltaMagnitude(bool on) { deltaMagnitude = on; }
    void setDeltaReferenceStep(int step);
    void getStepIncrementAndReference(int& increment, int& reference) const;
    void setDeltaBlankingMode(int mode);
    int deltaBlankingModeValue() const;
    void setCompareDeltaBlankingMode(int mode);
    int compareDeltaBlankingModeValue() const;
    void refreshDisplayedValues();
    // Sets one kind flag and clears the others (any other kind clears all);
    // nothing is redrawn.
    void setPlotKindFlag(int kind, bool on);

    // =========================================================================
    // Variables
    // =========================================================================

    void setVariableAndRefresh(const std::string& name);
    void setVariable(const std::string& name);
    void applyFrameVariables();
    std::string getFrameVariable(int index) const;
    void setFrameVariable(int index, const std::string& name);
    std::string getCurrentFrameVariable() const;
    const std::string& getInactiveGridVariable() const { return inactiveGridVariable; }
    void setInactiveGridVariable(const std::string& name) { inactiveGridVariable = name; }
    void applyInactiveGridVariable();
    int getInactiveGridVariableNumber() const;
    int getContourVariableNumber() const override;
    int getVariableIndex(const std::string& name) const;
    void listShownVariables(std::vector<std::string>& out) const;
    int setKAvgWeightVariable(const std::string& name);
    int resolveKAvgWeightVariable();

    // =========================================================================
    // Comparison frames
    // =========================================================================

    bool isComparedRow(int row) const;
    int getDataSetIndexForFrame(int frame) const;
    // The grid of frame n (0: the current frame): the active grid without a
    // comparison.
    OpGrid* getGridForFrame(int frame) const;
    std::string getFrameDataSetName(int frame) const;
    void updateComparisonCompatibility();
    void refreshComparisonSetup();
    void refreshComparisonFrames();
    void recordCompareDataSets();
    void recordCompareOrder();

    // =========================================================================
    // Titles and plane labels
    // =========================================================================

    std::string getPlaneLabel() const;
    std::string getFrameTitle(int frame) const;
    std::string getFrameVariableTitle(int frame) const;
    std::string getPorosityVariableTitle(int porosity) const;
    std::string getLegendTitle() const;
    std::string getValueTitle() const;
    std::string composeValueTitle(OpGrid& grid, bool delta, bool kSum, bool kAvg, bool rMap) const;
    void applyKModeMarker(std::string& text) const;
    void resetUnknownFrameVariables();

    // =========================================================================
    // Contour levels, RGB flooding, legend mode
    // =========================================================================

    void updateContourLevels();
    void linkComparisonContours();
    int applyFrameContour(OpGrid& grid, int number, const std::string& name, int group, double& minimum,
                          double& maximum);
    void updateRGBFlood();
    bool updateLegendMode();
    int getLegendMode() const { return plotContext->legendMode; }

    // =========================================================================
    // 2D views and planes
    // =========================================================================

    void set2DView(int view, bool redraw);
    bool getPlaneAxisFlags(int& xFlag, int& yFlag) const;
    bool setPlaneAxisFlag(char axis, int value);
    void applyPlaneAxisFlags();
    void showPlaneOfGrid(int index);
    void setPlane(int gridIndex, int plane);
    void syncComparisonPlanes();
    int getGridDimension(int gridIndex, int direction) const;
    int getGridDimensionOnPlaneAxis(int gridIndex) const;
    int getPlaneEntry(int entry, int& first) const;
    int getPlaneGrid(int entry) const;

    // =========================================================================
    // Plot refresh, views and time animation
    // =========================================================================

    void applyPlotOptionChanges();
    void refreshAfterTransform();
    void resetView();
    bool set3DViewPreset(int preset);
    void setShowQuick3D(bool on, bool redraw);
    void createQuick3DPlot();
    void applyQuick3DToLastFrame();
    int stepPlaneForward(int geometry);
    int stepPlaneBackward(int geometry);
    void set2DViewByMacro(int view);
    void setGlobalPlane(int plane);
    void setPlaneOfGeometry(const std::string& name, int plane);
    void setShowGhost(bool on, bool redraw);
    void setViewPlaneValue(int view);
    double viewExtent(int view) const;
    // Animates the time steps between two percent positions (exporting is
    // not available yet).
    void animateTimeSteps(int direction, int startPercent, int endPercent, bool exportFrames);
    void animateKeyFrames();
    double getScaledZSpan() const;

    // =========================================================================
    // Load settings, active grid switch, variable preloading
    // =========================================================================

    void setSolveGridRule(int rule) { preprocess.mode = rule; }
    void setGridLoadRule(int rule);
    void setInactiveConditionVariable(const std::string& name) { preprocess.inactiveVariable = name; }
    void setInactiveConditionValue(double value) { preprocess.inactiveThreshold = value; }
    void setInactiveConditionOperator(int op) { preprocess.inactiveComparison = op; }
    void setSolveTolerances(double xy, double z);
    void getSolveTolerances(double& xy, double& z) const;
    void recordGridLoadSettings(const OpGrid& grid);
    void recordSetActiveGrid();
    // Records one "GRIDEQUATIONS" command per equation of the list, in order.
    void recordEquations();

    // --- the equation list on the active grid (GridDataEquationList.cpp) ---
    // Mode 1 checks every equation (the targets made for the check are
    // deleted again), any other mode applies them, over the cell, fault and
    // ghost zones of frame 1's grid; the records keep the outcome (state,
    // detail, errorCode, resultValue). Without a grid frame or zones every
    // record is marked: detail 5 when checking, else state 2.
    void applyEquations(int mode);
    void applyEquation(int mode, const Set_s* zones, EquationRecord& record, OpGrid& grid);
    // The braced targets that have no engine variable yet, in list order
    // without repeats; a record without one gets detail 4, one whose target
    // is a fixed variable of the active grid detail 3. Nothing without a
    // grid frame in frame 1.
    void classifyEquations(std::vector<std::string>& newTargets);
    // The references "NAME[step]" of the equations (upper-cased) to the
    // grid's time-dependent variables at its steps.
    std::set<std::string> collectTimeStepEquationVariables(const OpGrid& grid) const;
    // The engine zones of the active grid's geometry of that name (as
    // loaded, else as named now; either case): matrix and fracture zone.
    void findEquationGridZones(const std::string& name, int& firstZone, int& secondZone) const override;
    void setActiveGrid(int index);
    void setActiveGridByName(const std::string& name);
    void addGridDataSet(std::unique_ptr<OpGrid> grid, int mode);
    void preloadSelectedVariables();
    void copyVariableSelectionToComparisonGrids();

    // =========================================================================
    // Inside views, blanking, overlays, side plots
    // =========================================================================
    // (GridDataInsideViews.cpp, GridDataValueBlanking.cpp,
    // GridDataOverlays.cpp, GridDataSidePlots.cpp)

    void refreshInsideView();
    void refreshBlankingConstraint();
    void applyIsoSurfaces();
    void applyXyzSlices();
    void applyInsideViewToGrid(OpGrid& grid);
    void copySlicesToComparisonGrids();
    void copyArbitrarySlicesToComparisonGrids();
    void copyIjkRangesToComparisonGrids();
    // Well set 0 (shown wells) or 1 (wells of the well blanking) of the
    // active grid to the other compared grids: the same names, or all
    // their wells when every well of the active grid is in the set.
    void copyWellSelectionToComparisonGrids(int set);
    void copyLgrSelectionToComparisonGrids();

    // --- the inside view (GridDataInsideViews.cpp) ---------------------------
    // One view at a time (insideViewMode holds one bit); the fault, NNC and
    // streamline views may stay as persistent overlays while another view
    // is switched on.

    // Restores the view of a project or template: index 0..9 is the kind
    // minus one (outside: no view, the kind kept); nothing is redrawn.
    void setInsideViewKind(int index, bool on);
    // The switches of the kinds: the current view is left first; switching
    // a kind to the state it has only makes it the sidebar's kind.
    void setXyzSlicesShown(bool on);
    void setArbitrarySlicesShown(bool on);
    void setIjkBlankingShown(bool on);
    void setWellBlankingShown(bool on);
    void setIsoSurfacesShown(bool on);
    void setLgrViewShown(bool on);
    void setFaultViewShown(bool on);
    void setNncViewShown(bool on);
    void setStreamlineViewShown(bool on);
    // Removes what the current view added (slice, fault and streamline
    // zones unless kept as persistent overlays), clears the mode and
    // refreshes the cell blanking where the view had changed it.
    void leaveInsideView(bool keepPersistent, bool redraw);
    // Kinds 8, 9, 10 (faults, NNCs, streamlines) as persistent overlays.
    void setOverlayFlag(int kind, bool on);
    void setPersistentInsideView(bool on);
    // The cell blanking of the blanking views or of the picked cells.
    void refreshCellBlanking();
    void setPickBlanking(bool on);
    void setInsideViewTranslucency(bool on);
    void setInsideViewLighting(bool on);
    void applyInsideViewEffects();
    void rebuildArbitrarySliceZones();
    void applyXyzSlicePositions();

    // --- settings of the inside views (GridDataInsideViewSettings.cpp) ------
    // On the active grid and, in a comparison, on the grid of every frame;
    // without an active grid nothing changes and queries answer 0, -1 or
    // empty.

    void setIjkBlankingOption(bool invert) { ijkBlankingOption = invert; }
    void setWellBlankingOption(bool include) { wellBlankingOption = include; }
    // The I, J, K window (1-based, inclusive) of a geometry.
    void setIjkRange(int geometry, int iMin, int iMax, int jMin, int jMax, int kMin, int kMax);
    bool setIjkRangeByGridName(const std::string& name, int iMin, int iMax, int jMin, int jMax, int kMin,
                               int kMax);
    void getIjkRange(int geometry, int& iMin, int& iMax, int& jMin, int& jMax, int& kMin, int& kMax) const;
    void applyIjkBlanking();
    // applyIjkBlanking once at the next idle moment (at once in batch mode).
    void scheduleIjkBlanking();
    void applyWellBlanking();
    // Clears the set, then sets the wells 1..well count listed.
    void selectWells(const std::vector<int>& wells, int set);
    void selectWellsByName(const std::vector<std::string>& names, int set);
    // The 1-based numbers of the wells of the set; their count.
    int selectedWells(std::vector<int>& out, int set) const;
    void selectAllWells(int set);
    // The wells of the picked texts (each label without its last
    // character) into set 0: mode 2 clears them, 3 selects only them, any
    // other mode adds them; the number of picked objects.
    int selectWellsFromPickList(int mode);
    // The same modes for a list of names (names of no well are skipped).
    void selectWellsFromList(const std::vector<std::string>& names, int mode);
    // The names of the shown wells in well order.
    std::vector<std::string> selectedWellList() const;
    // "WELLOPTIONS" (set 0) or "WELLBLANKING" (set 1).
    void recordWellSelection(int set) const;

    int arbitrarySliceCount() const;
    void selectArbitrarySlices(const std::vector<int>& indices);
    bool isArbitrarySliceSelected(int index) const;
    void selectArbitrarySlicesByName(const std::vector<std::string>& names);
    void deleteSelectedArbitrarySlices();
    void hideSelectedArbitrarySlices();
    void showSelectedArbitrarySlices();
    void addArbitrarySlice(const std::string& name, double x1, double y1, double x2, double y2);
    void deleteArbitrarySliceOutlines();
    // The slice zones of every frame's grid deleted.
    void removeArbitrarySliceZones();

    void setXyzSliceMin(int percent) { xyzSliceMin = percent; }
    void setXyzSliceMax(int percent) { xyzSliceMax = percent; }
    void setXyzSliceCount(int count) { xyzSliceCount = count; }
    void setXyzSliceDirection(int direction) { xyzSliceDirection = direction; }
    // The first and last slice position along xyzSliceDirection; 0 and 0
    // without a grid.
    void getXyzSlicePositions(double& first, double& last) const;

    // which 2 the second isovalue, any other the first.
    void setIsoValue(int which, double value);
    void setIsoSurfaceVariable(int variable);
    void setIsoSurfaceVariableByName(const std::string& name);
    // 1-based; 0 when the active grid does not know isosurfaceVariable.
    int isoSurfaceVariableNumber() const;
    struct IsoRange {
        double minimum = 0.0;
        double maximum = 1.0;
        double low = 0.0;
        double high = 1.0;
        double step = 0.05;
    };
    // The variable's range widened to a round step of about 20 divisions;
    // isovalues outside it are moved one step inside.
    IsoRange isoValueRange(int variable);

    // LGR numbers from 1; other numbers are passed over.
    void setSelectedLgrs(const std::vector<int>& lgrNumbers);
    void selectLgrsByName(const std::vector<std::string>& names);
    int selectedLgrs(std::vector<int>& out) const;
    int lgrGeometryIndex(int lgr) const;
    int nthLgrWithCells(int n) const;
    void recordLgrSelection() const;

    void applyFaultSelection();
    void selectFaultsByName(const std::vector<std::string>& names);
    // The grid's faults, the fault constraints ("CONSTRAINT:" text) and,
    // with connections, "NNCs: Upstream" and "NNCs: Downstream"; the
    // 1-based positions of the selected entries; the entry count.
    int faultList(std::vector<std::string>& names, std::vector<int>& selected) const;
    void removeFaultZones();
    void showStreamlines(bool on);
    void hideStreamlines();
    // Every frame that shows a grid gets the eight constraints (the user's
    // six only where the inside view reaches) and is finished; the
    // displayed values follow when one was written.
    void applyValueBlanking() override;
    // The current frame with the grid of `frame`; false when it shows no
    // finite-element cells.
    bool applyValueBlankingToFrame(int frame, bool subjectFrame);
    // The current frame with the grid of frame 1 of a comparison (else the
    // active grid); constraints 7 and 8 as stored.
    void applyValueBlankingToCurrentFrame() override;
    void setSliceBlankingCondition(bool on) override;
    // valueBlankingChanged with true while pick blanking or a user
    // constraint is in force.
    void emitBlankingState();

    // Constraints 0..7 (others are ignored and read as defaults); the
    // setters apply the blanking when
    // autoApplyBlanking is on (setConstraintActive never does).
    bool isConstraintActive(int i) const;
    void setConstraintActive(int i, bool on);
    // Variable A's number for 'A', else variable B's.
    int constraintVariableNumber(char which, int i) const;
    // The name of engine variable `variable` of the active grid (a fixed
    // one or a grid variable) with its number.
    void setConstraintVariable(char which, int i, int variable);
    void setConstraintVariableByName(char which, int i, const std::string& name, int variable);
    double constraintCompareValue(int i) const;
    void setConstraintCompareValue(int i, double value);
    int constraintRelativeOperator(int i) const;
    // The macro keyword of the operator ("LESSTHANOREQUAL" ... "NOTEQUALTO").
    std::string setConstraintRelativeOperator(int i, int op);
    int constraintMode(int i) const;
    // "USEVAR" for mode 0, else "USECONSTANT".
    std::string setConstraintMode(int i, int mode);
    // valueBlankingActive and one of constraints 0..5 switched on.
    bool anyUserConstraintActive() const;
    void redrawWells() override;
    void drawWellOverlays(OpGrid& grid, bool twoD);
    void updateNncVariable();
    // The side plots beside the grid frames refresh for the reason bits: 1
    // time step, 2 variable, 4 well picked, 8 cell probed, 16 displayed
    // values or blanking, 32 and 256 the histogram dialog, 64 layout or a
    // side-plot switch, 128 colour options (0x1FF after a plot build). Only
    // while plotComplete; then linkedWellName is emptied.
    void updateLinkedPlots(int reasons);
    // The streamline overlay of the active grid in the 3D grid plot
    // (reload: after a change of step).
    void updateStreamlines(bool reload);
    // Linked side plots (GridDataSidePlots.cpp): kind 3 quick XY, 4 quick
    // RFT, 7 quick well path (other kinds change nothing). The flag and
    // sidePlotMask are stored; with redraw the frame is made or deleted
    // (switching off also unlinks the plot) and the frames laid out again.
    void setQuickPlot(int kind, bool on, bool redraw);
    // Each refreshes its own side plot for the reason bits it reacts to.
    void updateQuickRftPlot(int reasons);
    void updateQuickXYPlot(int reasons);
    void updateQuickWellPathPlot(int reasons);
    // Kind 1 the histogram, 2 the cross plot; reasons exactly 64 redraw
    // from the data the grid holds.
    void updateDistributionPlot(int reasons, int kind);
    void updateDistributionPlots(int reasons);
    // The shown quick XY and RFT plots follow a well (followWell) or the
    // probed cell; hidden ones are not linked.
    void initLinkStates(bool followWell);
    // The grid cell of the engine's last probe in a grid, ghost or fault
    // zone of a grid frame becomes the probed cell; false otherwise.
    bool takeProbedCell();
    // The well with a cell within one cell in I and J of the probed cell
    // becomes linkedWellName; false when there is none.
    bool takeWellAtProbedCell();

    // =========================================================================
    // Well overlays and connection display (GridDataOverlays.cpp,
    // GridDataConnections.cpp)
    // =========================================================================
    // The switches store their flag even without an active grid; with
    // redraw false (the project reader) nothing is drawn or deleted.

    // Off also clears the bubbles and the stamps.
    void setShowWells(bool on, bool redraw);
    // Bubbles and stamps exclude each other: switching one on deletes the
    // other's zones at once, even without redraw.
    void setShowBubbles(bool on, bool redraw);
    void setShowStamps(bool on, bool redraw);
    void setShowNNCs(bool on, bool redraw);
    // Every frame's well zones active by its porosity and overlays, then
    // the mouse mode.
    void refreshWellZoneActivation();
    // The well, well-node, bubble and stamp zones of the grids of the
    // frames in play.
    void deleteWellZones();
    // The zones of the kind (after the grid zones) of the frames in play.
    void deleteZonesOfKind(int kind);
    // The active grid's bubble style for the view (3 in a 3D plot).
    void refreshBubbleStyle();
    // Each grid in play: its label range over its depth extent.
    void updateWellLabelDepthRange();

    // The active grid's connection variable in use (the first of its list
    // while none is chosen); empty without a grid or variables.
    std::string getNncVariable() const;
    // The name, or the name at the 0-based position, becomes the active
    // grid's connection variable; a change emits legendChanged and
    // recolours the connection zones. Names outside the list change nothing.
    void setNncVariable(const std::string& name);
    void setNncVariableByIndex(int position);
    // The name at the 1-based number of the active grid's list (null
    // without a grid); std::out_of_range outside 1..count.
    const char* getNncVariableName(int number) const;
    // The active grid's connection variables in order; the 1-based
    // position of the one in use (the first is made current when none or
    // an unknown one is), 0 without a grid or variables.
    int listNncVariables(std::vector<std::string>& out);
    // The engine data set has a zone named "NNC_UP_..." or "NNC_DN_...".
    bool hasNncZones() const;

    // =========================================================================
    // Frame titles (title slots of the plot style options)
    // =========================================================================

    // Every frame's titles and the NNC line.
    void updateAllTitles();
    // Kind 1 the titles of one frame; 2, 3 and 4 those of the whole plot
    // (3: each comparison frame's own title while comparing).
    void updateTitles(int kind, int frame);
    void updateSingleGridTitles();
    void updateComparisonTitles();
    void updateComparisonFrameTitle(int frame);
    void updateFrameTitle(int frame);
    // The NNC line of the 3D grid plot (a blank elsewhere).
    void updateNncTitle();

    // =========================================================================
    // Porosity display, inactive cells, grid information for the dialogs
    // =========================================================================

    // The active grid's flags; false without a grid.
    bool isDualPorosity() const;
    bool isRadial() const;
    // The grid's porosity choice (1 matrix, 2 fracture, 3 both) when it is
    // dual-porosity, else 1.
    int porosityChoice() const;
    // 1 without a dual-porosity grid, else its porosity choice, with 3
    // (both) counted as 1 while a comparison is shown.
    int effectivePorosityChoice() const;
    // 1 matrix, 2 fracture, 3 both, 4 both with the delta display.
    void setPorosityDisplay(int value);
    int getDualWellOption() const { return dualWellOption; }
    void setDualWellOption(int option) { dualWellOption = option; }
    bool isInactiveCellsLoaded() const;
    // Loads or releases the inactive cells of the active grid (refusals
    // told in a message box; a failed load is silent) and rebuilds a grid
    // plot; whether they are loaded.
    bool setInactiveCellsLoaded(bool on);
    // Shows the inactive cells (asking to load them first); whether they
    // are shown.
    bool setShowInactiveCells(bool on);
    bool isInactiveCellsShown() const;
    // The three saturation variables exist in the engine for the active
    // grid (for the grid of every frame while comparing).
    bool hasSaturationVariables() const;
    int geometryCount() const;
    // The current name of the geometry (0 the main grid); empty without it.
    std::string geometryName(int index) const;
    // The geometry at display position 1 .. geometryCount() indented by its
    // nesting; "empty" without a grid or outside the positions.
    std::string geometryListLine(int position) const;
    // The refinements marked in the plane selection of planeAxis.
    int countMarkedRefinements() const;
    // The n-th (from 1) of them, indented by its nesting; " " when none.
    std::string markedRefinementLine(int n) const;
    // The data set at index; null outside the list.
    PrimaryData* dataSetAt(int index) const;
    int loadedVariableCount() const;

    // =========================================================================
    // Cell selection guard, grid orientation, frame zone activation
    // =========================================================================

    // The macro language's values of the orientations.
    static constexpr int kMacroValueRight = 84;
    static constexpr int kMacroValueLeft = 85;

    // Whether the pick and polygon tools may select cells in the current
    // frame; each refusal is told in a message box (in 3D the user is
    // offered a switch to the aerial view, after which he selects again).
    bool canSelectCells();
    // A loaded data set uses the file (ignoring case) as a solution file.
    bool isSolutionFileInUse(const std::string& path) const;
    // 1 right-handed (also without a grid), 2 left-handed.
    int getGridOrientation() const;
    // Flips the handedness of the active grid (its Z negated); the macro
    // value of the new orientation.
    int toggleGridOrientation();
    // The macro value of the requested orientation, toggling when the
    // active grid has the other one.
    int setGridOrientation(int orientation, bool redraw);
    // The bubble, stamp and well zones of frame n active by the frame's
    // porosity and the overlays shown.
    void activateFrameZones(int frame);

    // =========================================================================
    // Queries and setters of the display state, probe start, custom view
    // =========================================================================

    // Clamped to 1..20.
    void setTimeStepIncrement(int increment);
    // Switches the value blanking and applies it to every grid frame.
    void setValueBlankingActive(bool on);
    // The first three names become the active grid's saturations (no
    // fourth); whether they are all in the engine. False without a grid or
    // with fewer names.
    bool setSaturationVariables(const std::vector<std::string>& names);
    // Fits the view of the current grid plot to the active grid (the label
    // range too while the wells are shown).
    void fitGridView();
    // Starts probing cells, or wells for mode 2, in grid frame 1 (nothing
    // when frame 1 is not a grid frame); the probe reports to this
    // controller.
    void startProbe(int mode);
    // The engine's callback of startProbe; clientData is the controller.
    static void probeCallback(VexBoolean_t success, VexBoolean_t nearestPoint, VexArbParam_t clientData);
    // The probe in the current frame: a well probe (nearestPoint) links the
    // side plots to the well found near the probed cell, a cell probe to
    // the probed grid cell.
    void gridProbeCallback(bool successful, bool nearestPoint);
    // The 3D view kept for the gallery.
    void storeCustomView();
    void applyCustomView();
    void clearCustomView() { hasCustomView = false; }
    bool isStreamlineColoringByFirstVariable() const;

    bool isKModeShown() const { return showKSum || showKAvg; }
    bool hasSliceOrBlankingView() const
    {
        return (insideViewMode & (InsideIjkSlices | InsideIjkBlanking | InsideWellBlanking)) != 0;
    }
    bool isInsideView(int bit) const { return (insideViewMode & bit) != 0; }
    bool isOverlayShown(int bit) const { return (persistentOverlays & bit) != 0; }
    // For the overlays (faults, NNCs, streamlines): with an inside view, the
    // view or the persistent overlays have the bit.
    bool isDisplayed(int bit) const
    {
        return insideViewMode > 0 && ((insideViewMode | persistentOverlays) & bit) != 0;
    }
    bool areNNCsShown() const;
    // 1..9 for inside-view kinds 2..10, else 0.
    int getInsideViewIndex() const { return insideViewKind >= 2 && insideViewKind <= 10 ? insideViewKind - 1 : 0; }
    double getIsoValue(int n) const { return n == 2 ? isosurfaceMax : isosurfaceMin; }
    bool hasActiveGrid() const { return activeGrid != nullptr; }
    bool isActiveGrid(const OpGrid* grid) const { return grid && grid == activeGrid; }
    // A grid is active and, in the 3D grid plot, it can be drawn in 3D.
    bool isActiveGridPlottable() const;
    bool isDeltaComparison() const { return isCompareActive() && compareDelta; }
    bool hasLinkedSidePlot() const { return anyQuickSidePlotShown(); }
    void clearOverlayBits() { persistentOverlays = 0; }
    // I, J, K, grid number and cell kind of the last probed cell.
    std::vector<int> getProbedCell() const { return {probeI, probeJ, probeK, probeGridNumber, probeCellKind}; }
    // Takes the first five of the list (fewer change nothing).
    void setProbedCell(const std::vector<int>& cell);

    // =========================================================================
    // Grid transform and IJK slice planes
    // =========================================================================
    // The transforms answer whether the active grid changed; the caller runs
    // refreshAfterTransform afterwards.

    bool setGridThickening(double factor);
    // Stored within 0..100; a change compares the unlimited factor.
    bool setZMultiplier(double factor);
    // fromExtent moves the grid's minimum X and Y to its offsets; the
    // outputs receive the new offsets after a change.
    bool translateGrid(bool fromExtent, double& dx, double& dy, double& dz);
    bool scaleGrid(double fx, double fy, double fz);
    // how 1 to the angle, 2 an angle of the grid's own, 3 along its
    // alignment line; x and y receive the rotation centre.
    bool rotateGrid(int how, double& angle, double& x, double& y);
    // Zeros, ones and 0 without a grid.
    void getTranslation(double& x, double& y, double& z) const;
    void getConversionFactors(double& x, double& y, double& z) const;
    double getRotationAngle() const;
    // The planes of the geometry selected on planeAxis (none without a
    // grid or outside the geometries).
    void getSlicePlanes(int geometry, std::vector<int>& planes) const;
    // Selects exactly the planes on planeAxis in the geometry of every
    // frame's grid (and its inactive cells).
    void setSlicePlanes(int geometry, const std::vector<int>& planes);
    // The same for the geometry of the (trimmed) name; nothing when no
    // geometry has it.
    void setSlicePlanesByName(const std::string& name, const std::vector<int>& planes);
    // No plane selected in any geometry of the frames' grids.
    void clearAllSlices();
    // While the IJK-slices view is shown: only the cells on selected planes
    // of the geometry (-1 every geometry) stay in each frame.
    void refreshIjkSlices(int geometry);
    // Switches the IJK-slices inside view (the kind becomes the slices'
    // whatever the state).
    void setShowIjkSlices(bool on);
    // refreshIjkSlices(-1) once at the next idle moment.
    void scheduleIjkSlicesRefresh();
    // The blanking of the IJK-slices, IJK-blanking or well-blanking view
    // applied again in every frame of the 3D plot.
    void update3DView();

    // =========================================================================
    // Cell statistics and integration (CellStatistics.h)
    // =========================================================================
    // Variables are grid variable numbers from 1 (0: none); the value
    // integrated is the contour variable of the grid plot.

    // Kind 1 the visible cells (binning: empty none, "TIME", "DATE" or
    // "TIME STEP" per step, else a variable binned by count, or by width
    // when count < 1); kinds 2 and 3 the well nodes. Writes the table as
    // CSV; false when no table was made or it could not be written.
    bool computeIntegrationTable(int kind, const std::string& volumeName, const std::string& binning, int binCount,
                                 double binWidth, const std::string& path);
    // At most 100 bounds over the variable's range; false otherwise.
    bool buildBinBounds(int binVariable, int binCount, double binWidth, std::vector<double>& bounds);
    // One row over the visible cells, or a row per bin and one over all.
    void computeCellTable(int volumeVariable, int binVariable, const std::vector<double>& bounds, TextTable& table,
                          std::string& title, std::string& name);
    // One row per time step (the last step stays current).
    void computeTimeTable(int volumeVariable, TextTable& table, std::string& title, std::string& name);
    // One row per well shown at the grid's current step and a last row
    // over them all: the values of the cells of the wells' open nodes, or of
    // every shown node with allNodes.
    void computeWellNodeTable(bool allNodes, int volumeVariable, TextTable& table, std::string& title,
                              std::string& name);

    // =========================================================================
    // Project and gallery file sections (GridDataProjectState.cpp)
    // =========================================================================
    // The writers write their elements into the caller's open file (one
    // element a line; see XmlWriters.h). Each reader starts after the opening
    // tag of its element (read and pushed by the caller) and ends after the
    // matching closing tag, or at the end of the input; false after a nesting
    // error ("XML error on line %d"), on which the caller stops reading.
    // Elements the readers do not know and values that do not convert are
    // passed over (the value keeps its setting) and named in one warning when
    // the outermost reader ends.

    // The "GridData" section of project files; nothing without a data set.
    void writeProjectSection(XMLFile& file);
    // One "DataSet" element; nothing for an empty slot or outside the list.
    void writeDataSet(XMLFile& file, int index);
    void writeOptions(XMLFile& file) const;
    // The "GridData" section of gallery files; nothing without an active grid.
    void writeGallerySection(XMLFile& file);
    // "ActiveGridIndex" and "ActiveGrid"; nothing without an active grid.
    void writeActiveGridName(XMLFile& file) const;
    // One "Frame" per grid frame; the current frame stays current.
    void writeViews(XMLFile& file);
    // "CustomView" with the stored view; nothing without one.
    void writeCustomView(XMLFile& file) const;
    static void writeViewRecord(XMLFile& file, const ThreeDViewState& view);
    void writeCompareSection(XMLFile& file) const;
    void writeValueBlanking(XMLFile& file) const;
    bool readProjectSection(XMLFile& file);
    // Loads the data set described at its closing tag.
    bool readDataSet(XMLFile& file);
    bool readOptions(XMLFile& file);
    // The gallery form of "GridData"; also the top-level "ActiveGridIndex"
    // and "ActiveGrid" (called after either opening tag).
    bool readGallerySection(XMLFile& file);
    bool readViews(XMLFile& file);
    bool readCustomView(XMLFile& file);
    bool readCompareSection(XMLFile& file);
    bool readValueBlanking(XMLFile& file);

    // =========================================================================
    // GridControllerInterface
    // =========================================================================

    OpGrid* getActiveGrid() const override { return activeGrid; }
    std::vector<OpGrid*> getLoadedGrids() const override;
    OpGrid* getFrameGrid(int frame) const override;
    int getCurrentPlotKind() const override;
    const PreprocessSettings& getPreprocessSettings() const override { return preprocess; }
    PendingGridTransform& getPendingTransform() override { return transform; }
    const GridDisplaySettings& getDisplaySettings() const override;
    void setInvertIjkBlanking(bool invert) override { ijkBlankingOption = invert; }
    int getPorosityDisplay() const override;
    const DeltaSettings& getDeltaSettings() const override;
    const GridFrameLayout& getFrameLayout() const override;
    void listVariablesInUse(std::vector<std::string>& names) const override { listShownVariables(names); }
    const QuickCellSelection& getQuickCell() const override;
    const ColumnStatisticSettings& getColumnStatistics() const override;
    const ValueBlankingSettings& getValueBlanking() const override;
    const SliceSettings& getSliceSettings() const override;
    const CompanionUseSettings& getCompanionUseSettings() const override;
    std::vector<const EquationRecord*> getGridEquations() const override;
    const DerivedMapState& getDerivedMapState() const override { return derivedMaps; }
    bool evaluateEquation(const std::string& equation, const vantrex::toolbox::Set& zones, int options) override;
    void addEquationVariables(const std::vector<std::string>& names) override;
    void createTimeStepEquationVariables(OpGrid& grid) override;
    // Deletes the engine variables of those names that exist.
    void deleteVariablesByName(const std::vector<std::string>& names);
    bool isProbeDialogVisible() const override;
    std::function<bool(double, double)> readPolygon(int geometryId) const override;

    // =========================================================================
    // GridDataInterface
    // =========================================================================

    bool isSidePlotShown(int kind) const override;
    bool isShowingMultipleGrids() const override { return isCompareActive(); }
    bool hasCurrentGrid() const override { return activeGrid != nullptr; }
    boost::signals2::connection connectMultipleGridsChanged(const std::function<void(bool)>& slot) override;
    boost::signals2::connection connectKeyFrameCollectionChanged(
        const std::function<void(const std::shared_ptr<::KeyFrameCollection>&)>& slot) override;
    boost::signals2::connection connectGridChanged(const std::function<void()>& slot) override;

    // =========================================================================
    // State
    // =========================================================================

    // The transform and processing settings for the next grid loaded.
    PendingGridTransform transform;
    PreprocessSettings preprocess;
    // 1, 2 or 3: the corner-point mode of grid loads.
    int cornerPointMode = 1;

    boost::signals2::signal<void(const std::shared_ptr<::KeyFrameCollection>&)> keyFramesChanged;
    boost::signals2::signal<void(OpGrid&)> activeGridChanged;
    boost::signals2::signal<void(int)> timeStepChanged;
    boost::signals2::signal<void(bool)> valueBlankingChanged;
    boost::signals2::signal<void()> legendChanged;
    // Shown, histogram kind.
    boost::signals2::signal<void(bool, int)> distributionPlotChanged;
    boost::signals2::signal<void(OpGrid&)> gridStateSaving;

    OpGrid* activeGrid = nullptr;
    bool plotComplete = false;
    bool linkParent = false;
    bool showDelta = false;
    bool compareDelta = false;
    bool clipArbitrarySlices = true;
    bool showBubbles = false;
    bool showStamps = false;
    bool showWells = false;
    bool showCellLabels = false;
    bool showQuickXY = false;
    bool showQuickRFT = false;
    bool showCrossPlot = false;
    bool showHistogram = false;
    bool showQuickWellPath = false;
    bool showQuick3D = false;
    bool showNNCs = false;
    bool ijkBlankingOption = false;
    bool wellBlankingOption = false;
    bool showOWG = false;
    bool showKSum = false;
    bool showKAvg = false;
    bool showRMap = false;
    bool showGhost = false;
    bool useTranslucency = false;
    bool useLighting = false;
    int sidePlotMask = 0;
    int insideViewMode = 0;
    int persistentOverlays = 0;
    int insideViewKind = 1;
    int xyzSliceMin = 25;
    int xyzSliceMax = 75;
    int xyzSliceCount = 1;
    int xyzSliceDirection = 1;
    std::string isosurfaceVariable;
    double isosurfaceMin = 0.2;
    double isosurfaceMax = 0.8;
    bool isosurfaceUseMax = false;
    int timeStepCount = 0;
    int frameCount = 1;
    int viewPlane = 3;
    int planeAxis = 3;
    std::array<int, kMaxFrames + 1> frameVariableShown{};
    std::array<std::string, kMaxFrames + 1> frameVariables;
    std::string inactiveGridVariable;
    int currentTimeStep = 1;
    int referenceTimeStep = 0;
    std::string linkedWellName;
    int probeI = 0;
    int probeJ = 0;
    int probeK = 0;
    int probeGridNumber = 0;
    int probeCellKind = 1;
    int kAvgType = 1;
    bool kAvgWeighted = false;
    std::string kAvgWeightVariable = "PORV";
    int deltaType = 1;
    int dualWellOption = 1;
    bool deltaMagnitude = false;
    int cellLabelSkip = 0;
    int cellLabelVariable = 5;
    int cellLabelDecimals = 2;
    int quickXYLink = 0;
    int quickRftLink = 0;
    int timeStepIncrement = 1;
    bool valueBlankingActive = false;
    bool pickBlanking = false;
    bool autoApplyBlanking = false;
    int polygonSelectLayers = 1;
    int polygonSelectSide = 2;
    std::array<OpBlank, 8> blankingConditions;
    bool nncOption1 = false;
    bool nncOption2 = false;
    ThreeDViewState customView;
    bool hasCustomView = false;
    bool forceCompareLink = false;
    int deltaBlankingMode = 0;
    int compareDeltaBlankingMode = 0;
    std::unique_ptr<GridPlotContext> plotContext;

private:
    friend class SynchronousPlotScope;
    class VectorProperties;

    // The application's plot kind (10, 11 for the grid plots).
    static int appPlotKind();
    // An option of the plot style options (0 without them).
    static int plotOption(int number);
    // The grid frame made current through the plot style options.
    static bool activateFrame(int n);
    // The sidebar follows the current frame.
    static void syncSidebar(bool lockHeld);
    // The engine is probing (mouse mode 5) and the probe dialog is shown.
    bool isProbeLive() const;
    // Runs frameRefreshAction now when it has a function.
    void runFrameRefresh();
    // Rebuilds at once when a macro runs or a synchronous-plot scope is open.
    bool plotsBuildAtOnce() const;
    void recomputeSidePlotMask();
    void changePlotType(int kind, bool force);
    void refreshGridSidebars();
    // Under the busy lock: fits, clears the change flags, syncs (the closing
    // steps of a plot build).
    void finishPlotBuild(bool updateLegend);
    // Takes this controller's deferred plot builds off the idle queue.
    void cancelPlotRequests();
    // Takes this controller's deferred IJK-slice refresh off the idle queue.
    void cancelIjkSlicesRefresh();
    // The same for the deferred IJK blanking.
    void cancelIjkBlankingRequest();
    // Builds at once, or once at the next idle moment.
    void requestPlot(bool threeD);
    // Frames 2 .. frameCount of a comparison, each with its grid; false
    // when interrupted.
    bool buildComparisonFrames(bool threeD, int porosityChoice);
    // The frame's grid has its zones in the engine (mode 1: the 3D form).
    bool hasGridZones(int frame, int mode);
    // The saved view of every grid frame of the plot type.
    void saveFrameViewsOfType(int plotType);
    // Frames 2 .. frameCount of the 2D plot follow a change of view or plane:
    // change is applied to each compared grid, then the frame's axes, fit
    // and zones follow.
    void follow2DViewInFrames(const std::function<void(OpGrid&)>& change, bool activateBeforeFit);
    // The titles of every frame after a change of step: per comparison
    // frame, or of the single grid.
    void refreshStepTitles();
    // The titles after a change of view or plane.
    void refreshTitles();
    // The distinct grids of frames 1 .. frameCount.
    std::vector<OpGrid*> gridsInPlay() const;
    // The common switch of the inside-view kinds (1..10).
    void switchInsideView(int kind, bool on);
    // Each grid frame (frame 1 alone without a comparison) made current
    // with the grid it shows; the last frame stays current.
    void forEachShownGrid(const std::function<void(OpGrid&)>& action);
    // Each compared grid other than the active one, while comparing.
    void forEachComparedGrid(const std::function<void(OpGrid&)>& action);
    // The table operations' start: cleared outputs, and whether a grid
    // frame with a data set can be read (frame 1 made current).
    bool beginStatistics(TextTable& table, std::string& title, std::string& name) const;
    // The engine variable of a grid variable number of the active grid (0
    // for none).
    VexEntIndex_t statisticsVariable(int number) const;
    // The title and file name of a table for the selection text.
    void statisticsTitle(const std::string& selection, bool withTime, int volumeVariable, std::string& title,
                         std::string& name) const;
    // The variable title of the title slots: the long name when option 116
    // asks for it, and " (Fracture Grid)" when asked and the active grid
    // shows only its fracture cells.
    std::string slotVariableTitle(const std::string& name, bool fractureSuffix) const;
    // Redraws while a macro runs or is recorded.
    static void redrawForMacro();
    // The vector variables, kept by name, resolved against the data set.
    void refreshVectorVariables();
    void setFrameErrorText(const std::string& text);
    void showFrameVariable(int frame, OpGrid& grid, const std::string& name, bool contourSwitch);
    void refreshFrameValues(OpGrid& grid, bool allValues, bool probing);
    std::unique_ptr<OpGrid> createGridOfKind(const std::string& path, int& kind) const;
    void completeLoadedGrid(OpGrid& grid, const std::string& path, bool asNew);
    void addLoadedGrid(std::unique_ptr<OpGrid> grid);
    void rememberLoadedGrid(const OpGrid& grid, const std::string& path);

    const GridFactoryInterface* gridFactory = nullptr;
    std::unique_ptr<ActionPerformer> frameRefreshAction;
    bool frameRefreshEmpty = false;
    std::unique_ptr<ActionPerformer> idleAction;
    std::unique_ptr<VectorProperties> vectorProperties;
    DerivedMapState derivedMaps;
    int synchronousPlotDepth = 0;
    bool building = false;
    boost::signals2::signal<void(bool)> multipleGridsChanged;
    boost::signals2::scoped_connection compareModeConnection;
    // Built on demand by the GridControllerInterface getters.
    mutable GridDisplaySettings displaySettings;
    mutable DeltaSettings deltaSettings;
    mutable GridFrameLayout frameLayout;
    mutable QuickCellSelection quickCell;
    mutable ColumnStatisticSettings columnStatistics;
    mutable ValueBlankingSettings valueBlanking;
    mutable SliceSettings sliceSettings;
    mutable CompanionUseSettings companionUse;
    // The project and gallery readers: what was passed over while the
    // outermost reader runs, its nesting depth, and an "ActiveGridIndex" read
    // before the gallery's "GridData" section ended.
    class ProjectReadScope;
    std::vector<std::string> projectReadSkips;
    int projectReadDepth = 0;
    bool galleryActiveIndexRead = false;
};

} // namespace vantrexzq
