#pragma once
// The base class of every grid type: one simulation case opened from a grid
// file, with the geometries of its main grid and local refinements, its
// variables, time steps and wells, the display transform and the state of
// the features built on it. The grid types supply the reader operations
// (the pure virtual ones); everything else is common and lives here, its
// sources split by job.
//
// Geometry indices are 0-based (0 the main grid, n refinement n). A grid
// reaches its data controller through getController(). Main thread; the
// operations that call the engine take the engine lock themselves.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/ArbSliceManager.h>
#include <zqgrid/CellSearchIndex.h>
#include <zqgrid/GridLoadOptions.h>
#include <zqgrid/GridOwnerInterface.h>

#include <zqdatacore/PrimaryData.h>

#include <zqcore/Zones.h>

#include <boost/signals2/signal.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vantrex {
namespace toolbox {
class Set;
}
} // namespace vantrex

namespace vantrexzq {

class CrossPlotInterface;
class DetachedGridController;
class HistogramInterface;
class FileAbstract;
class GridControllerInterface;
class GridDataRecord;
class GridGeometry;
class WellNodes;
class WellStates;

class ZQGRID_EXPORT OpGrid : public PrimaryData, public GridOwnerInterface {
public:
    // Which geometries a plane at the current position passes through; one
    // map per direction I, J, K.
    class ZQGRID_EXPORT LgrMap {
    public:
        struct Entry {
            // The current plane index along the direction, 1-based.
            std::int32_t position = 1;
            // The geometry's cell count along the direction.
            std::int32_t size = 0;
            // The plane passes through the geometry.
            bool active = false;
        };

        LgrMap() = default;
        // That many entries, each at position 1, size 0, not active.
        explicit LgrMap(int entryCount) : entries(static_cast<std::size_t>(entryCount > 0 ? entryCount : 0)) {}
        virtual ~LgrMap();

        int getEntryCount() const { return static_cast<int>(entries.size()); }
        void clearActive();

        std::vector<Entry> entries;
        // The geometry chosen alone.
        std::int32_t selected = 0;
    };

    using WellNodesList = std::vector<std::shared_ptr<WellNodes>>;

    static constexpr int kFileNameCount = 7;
    static constexpr int kFixedVariableCount = 13;
    static constexpr int kMaxEquations = 50;

    OpGrid();
    ~OpGrid() override;

    OpGrid(const OpGrid&) = delete;
    OpGrid& operator=(const OpGrid&) = delete;

    // Back to the defaults of a new grid (the source kind becomes grid);
    // the geometries themselves stay until they are replaced or released.
    void resetState();

    // --- the grid data controller -------------------------------------------

    // The controller that holds the grid (not owned); null detaches it.
    void setController(GridControllerInterface* controller);
    // The controller, or the grid's own detached one.
    GridControllerInterface& getController();
    GridDataRecord& getDataRecord() { return *dataRecord; }
    const GridDataRecord& getDataRecord() const { return *dataRecord; }

    boost::signals2::connection connectWellNodesChanged(const std::function<void(const WellNodesList&)>& slot);

    // --- virtual operations -------------------------------------------------

    // True for the VDB grid kinds 4, 10 and 11.
    bool isVdbSource() const override;
    virtual void resetHook();
    // Loads the grid file and the further files of the request (the node
    // tolerances of the request become the grid's); 0 on success, else a
    // load result code.
    virtual int loadGrid(const GridLoadOptions& options) = 0;
    // Writes the grid delta file; 7 (not offered) by default.
    virtual int createPreprocessedGrid(const std::string& deltaName, int multiFileRule, bool magnitude);
    virtual std::string getText5() const;
    // The grid type's cell filter in words; empty by default.
    virtual std::string getFilterText() const;
    virtual std::string getText7() const;
    virtual void setFilterOperator(int filterOperator);
    // The fixed leading engine variables of the "Grid" data set: 13.
    virtual int getFixedVariableCount() const;
    // 11 on radial grids, 9 otherwise.
    int getGeometryVariableCount() const override;
    // fileNames entries 1, 2 and 6.
    virtual std::string getFileName1() const;
    virtual std::string getFileName2() const;
    virtual std::string getFileName6() const;
    virtual bool flag14() const;
    virtual bool flag15() const;
    // A 1-based step: setTimeStepIndex(step - 1).
    virtual void setTimeStep(int step);
    // Stores the current step, then loads it (loadTimeStep).
    virtual void setTimeStepIndex(int index);
    // 1 "X" ... 13 "PIESIZE"; "ERROR" for any other number.
    virtual std::string getFixedVariableName(int number) const;
    // A static variable's values on the cells of a geometry (the variable
    // as the reader numbers it, porosity 1 matrix, 2 fracture); the number
    // of values, 0 when none.
    virtual int readStaticValues(int geometry, int fileVariable, int porosity, std::vector<float>& values) = 0;
    // The same for a time-dependent variable at a 0-based step.
    virtual int readDynamicValues(int step, int geometry, int fileVariable, int porosity,
                                  std::vector<float>& values) = 0;
    // Values of a second static source of the geometry.
    virtual int readValues35(int geometry, int entry, std::vector<float>& values) = 0;
    // Fills the well states of a 0-based step; true on success.
    virtual bool loadWellStates(int step, const std::shared_ptr<WellStates>& states) = 0;
    // One cell's value of a time-dependent variable at a step.
    virtual float getCellValue(int step, int geometry, int i, int j, int k, int fileVariable, int porosity) = 0;
    // One cell's value of a static variable.
    virtual float getCellValue2(int geometry, int i, int j, int k, int fileVariable) = 0;
    // Makes the 0-based step current in the reader.
    virtual void loadTimeStep(int index) = 0;
    // The inactive-cell filter of grid types that have one; ignored here.
    virtual void setFilter(const std::string& variable, double threshold, int comparison);
    // The path with its extension replaced by "zqwell" / "zqgrid".
    virtual std::string getPreprocessedWellFileName(const std::string& path) const;
    virtual std::string getPreprocessedGridFileName(const std::string& path) const;
    virtual bool isPreprocessedGridValid(const GridLoadOptions& options, int mode) const;

    // --- geometries ---------------------------------------------------------

    int getGeometryCount() const override { return geometryCount; }
    // Null for an index outside the geometries in use.
    GridGeometry* getGeometry(int index) const;
    // The inactive-cell geometry of the index while inactive cells are
    // loaded, else null.
    GridGeometry* getGeometry(int index, bool inactive) const;
    // The geometry of the index; at index getGeometryCount() a new one is
    // made ("GLOBAL" for index 0, "LGR<index>" otherwise), named in both
    // name lists and enabled. Null for any index beyond that.
    GridGeometry* getOrCreateGeometry(int index);
    // Appends a geometry built elsewhere under its own name; returns the new
    // geometry count.
    int addGeometry(std::unique_ptr<GridGeometry> geometry);
    // One slot more for geometries and their bits.
    void growGeometryCapacity();
    int getGeometryCapacity() const { return geometryCapacity; }
    // The name trimmed of blanks, tabs, carriage returns and line feeds,
    // into both name lists and (when not empty) onto the geometry; throws
    // std::out_of_range for an index without a name.
    void setGeometryName(int index, const std::string& name);
    const std::vector<std::string>& getGeometryNames() const { return geometryNames; }
    const std::vector<std::string>& getGeometryAliases() const { return geometryAliases; }
    void setGeometryEnabled(int index, bool on);
    bool isGeometryEnabled(int index) const;
    void setGeometrySelected(int index, bool on);
    bool isGeometrySelected(int index) const;
    void clearGeometrySelection();
    // With the main geometry marked as a parent, the index of the n-th
    // (from 1) geometry whose parent it is; 0 otherwise.
    int findChildGrid(int n) const;
    bool isMainGridParent() const;
    GridGeometry* findGeometryByName(const std::string& name) override;

    // --- grid kind, porosity, tolerances ------------------------------------

    int getGridKind() const { return gridKind; }
    void setGridKind(int kind) { gridKind = kind; }
    bool isGridKind2() const { return gridKind == 2; }
    bool isRadialGrid() const override { return isRadial != 0; }
    bool isDualPorosity() const override { return dualPorosity != 0; }
    // Without dual porosity the mask stays 1; a changed mask is noted.
    void setPorosityMask(int mask);
    int getPorosityMask() const;
    void getNodeTolerances(double& xy, double& z) const override;
    bool getTransformSurveyWells() const { return transformSurveyWells != 0; }
    void setTransformSurveyWells(bool on) { transformSurveyWells = on ? 1 : 0; }

    // --- time steps and wells -----------------------------------------------

    int getCurrentStep() const { return currentStep; }
    int getTimeStepCount() const { return timeStepCount; }
    int getWellCount() const override { return wellCount; }
    bool isWellSelected(int well) const override;
    bool skipsRefinedCellsInBoxFills() const override { return false; }
    void getGridExtents(double minimum[3], double maximum[3]) const override;

    // --- refinement plane maps ----------------------------------------------

    // The map of direction 0 (I), 1 (J) or 2 (K); null before one is made.
    std::shared_ptr<LgrMap> getPlaneState(int direction) const;

    // =========================================================================
    // Refinement order, well lists and point transform
    // =========================================================================

    // The geometries depth-first along the refinement tree (children in
    // increasing geometry number) with their nesting levels; the refinement
    // list then shows only the main grid.
    void rebuildRefinementOrder();
    // Geometry number at each position of the depth-first order.
    const std::vector<std::int32_t>& getGeometryOrder() const { return geometryOrder; }
    const std::vector<std::int32_t>& getGeometryDepth() const { return geometryDepth; }
    // Per geometry: its 1-based position in the order while the refinement
    // list shows it, else 0.
    const std::vector<std::int32_t>& getGeometryDisplayPositions() const { return geometryDisplayPosition; }

    // Simulator wells and survey wells as the readers register them: name
    // and head cell (I, J, K, geometry); a name listed already (exact
    // comparison) changes nothing. addSimWell answers the simulator well
    // count.
    void clearSimWells();
    int addSimWell(const std::string& name, int i, int j, int k, int geometry);
    void addSurveyWell(const std::string& name, int i, int j, int k, int geometry);
    const std::vector<std::string>& getSimWellNames() const { return simWellNames; }
    const std::vector<std::string>& getSurveyWellNames() const { return surveyWellNames; }

    // A point in source coordinates placed over the transformed grid:
    // scaled and translated, then turned clockwise about the rotation origin
    // (a point within sqrt(5e-6) of the origin is not turned).
    void transformPoint(double& x, double& y, double& z) const;
    // The azimuth of the grid's I axis (from corner 0 of the first cell of
    // the main grid to corner 1 of the last cell of its row) plus the
    // rotation, modulo 360 (negative with a negative sum); 0 without cells.
    double getIAxisAzimuth() const;

    // =========================================================================
    // Well states and well display
    // =========================================================================

    // A list of well names with its title.
    struct WellNameList {
        std::string title;
        std::vector<std::string> names;
    };
    // The wells of a 0-based step: the grid type's (when it has simulator
    // wells; none when it cannot read them) and a copy of each survey well,
    // every well without the path nodes that have no cell.
    std::shared_ptr<WellStates> getWellStates(int step);
    std::shared_ptr<WellStates> getWellStatesAtLastStep() { return getWellStates(timeStepCount - 1); }
    std::shared_ptr<WellStates> getWellStatesAtCurrentStep() { return getWellStates(currentStep); }
    // The grid type's wells of the step; false when it cannot read them.
    bool getWells(int step, WellNodesList& wells);
    // Wells of more than one node shown with all their nodes; then each well
    // of the grid that is hidden is marked not shown, each shown one
    // filtered by porosity (mode) with strict; the counts by state.
    int applyWellDisplay(WellStates& states, int counts[9], int mode, bool strict);
    // The names of the shown wells in well order; none when no well is shown.
    std::unique_ptr<WellNameList> getShownWellNames() const;
    // The name of well number n (simulator wells, then survey wells); empty
    // outside the wells.
    std::string wellNameOf(int number) const;

    // =========================================================================
    // Cell search, well path tagging and well-cell flagging
    // =========================================================================
    // A cell's well tag names the well (numbered from 1: simulator wells,
    // then survey wells): +n in the cells that hold its nodes, -n in the
    // cells its path crosses between them. Wells whose every node carries
    // its own position (coordinate wells) add their tags to the cells' tag
    // sets; other wells set the single tag.

    // (Re)builds the cell search index of every geometry.
    void buildCellSearchIndex();
    // Frees the cell chains of every index (build again before a lookup).
    void releaseCellSearchIndex();
    // The index of a geometry; null before the first build.
    const CellSearchIndex* getCellSearchIndex(int geometry) const;
    // The cell that holds the point, searched from the last geometry to the
    // first (refinements before their parents), with the geometry's index;
    // null (geometry -1) when none.
    HexCell findCellAt(double x, double y, double z, int& geometry);

    // Tags the cells of every well of the states, well k with firstTag + k -
    // 1 (wells named alike ignoring case share the first one's nodes), under
    // a cancellable progress monitor. True when the user cancelled, false
    // when all wells were processed or there were none.
    bool flagWellCells(const WellStates& states, int firstTag);
    // Tags the node cells of one well with tag and the cells its path
    // crosses with -tag: along a column between nodes of one column, else at
    // the midpoints of the segment halved until its pieces are shorter than
    // the step.
    void tagWellPathCells(const std::shared_ptr<WellNodes>& well, int tag, double step);
    // Gives the untagged cells at the midpoints of the segment A-B (other
    // than cellA and cellB) the single tag.
    void tagSegmentCells(HexCell cellA, HexCell cellB, double xA, double yA, double zA, double xB, double yB,
                         double zB, int tag, double stepSquared);
    // The path step of the tagging: the mean cell size of the main grid,
    // at most 50 (50 without extents).
    double getPathStep() const;

    // The well-cell file beside the source ("zqwell"): the primary tags of
    // the tagged cells per geometry. Reading restores them and answers false
    // when the file is missing, older than the source or made for another
    // grid; a file that exists but cannot be read is reported. Writing
    // answers false (and reports) when the file cannot be created.
    bool readWellCellFile(const std::string& sourcePath);
    bool writeWellCellFile(const std::string& sourcePath);
    // The well cells of a loaded grid: read from the well-cell file, else
    // flagged from the wells of the last step and written (after a cancel
    // only when the user asks to skip the flagging in future).
    void restoreOrFlagWellCells(const std::string& sourcePath);

    // =========================================================================
    // Survey wells
    // =========================================================================

    // Adds the wells of a survey-well text file located by their positions
    // (names already loaded, ignoring case, are skipped with one message);
    // 0 on success, 1 when the file cannot be opened, 25 when it holds no
    // well. The path becomes the grid's survey-well file.
    int importSurveyWells(const std::string& path);
    std::string getSurveyWellFileName() const { return fileNames[4]; }

    // =========================================================================
    // Arbitrary slices
    // =========================================================================

    ArbSliceManager& getArbSlices() { return arbSlices; }
    const ArbSliceManager& getArbSlices() const { return arbSlices; }
    SlicePointNaming& getSlicePointNaming() { return *slicePointNaming; }
    // The slice being drawn; null between slices.
    std::shared_ptr<SliceDef> getSliceInProgress() const { return sliceInProgress; }
    void clearSliceInProgress() { sliceInProgress.reset(); }
    // One pick of the drawing, in the controller's drawing mode (0 chain,
    // 1 radial, 2 pairs): stores the first point of a slice or completes
    // it (its segment drawn, the command recorded, the slice appended).
    void addSlicePoint(const std::string& pointName, double x, double y, double z);
    void addSlice(const std::string& name, double x1, double y1, double x2, double y2, bool shown, bool selected);
    void addSliceCopy(const SliceDef& slice);
    // Deletes the drawn segments.
    void deleteSliceSegments();
    const std::vector<VexGeomID_t>& getSliceSegmentGeometries() const { return sliceSegmentGeometries; }
    // Selection: by index (indices outside the list are passed over) or by
    // name; every other slice is deselected.
    void selectSlicesByIndex(const std::vector<int>& indices);
    void selectSlicesByName(const std::set<std::string>& names);
    bool isSliceSelected(int index) const;
    // The selected slices shown or hidden, then their zones switched.
    void showSelectedSlices();
    void hideSelectedSlices();
    // The zones of the shown slices on, of the hidden ones off.
    void applySliceVisibility();
    // The slices as "Data" elements of the element (nothing for no slice):
    // "ArbSlices" the six-field form, any other element the seven-field one.
    void writeSlices(FileAbstract& file, int elementId) const;
    // The macro command "ARBSLICES" with "CREATE" (the slice's text list),
    // "DELETE" (the selected names), "SELECT" or "HIDE" (the names).
    void recordSliceCreate(const SliceDef& slice) const;
    void recordSliceDelete() const;
    void recordSliceVisibility(bool show, const std::set<std::string>& names) const;

    // =========================================================================
    // The probed cell and the cell column plot
    // =========================================================================

    int getQuickGeometry() const { return quickGeometry; }
    int getQuickI() const { return quickI; }
    int getQuickJ() const { return quickJ; }
    int getQuickK() const { return quickK; }
    int getQuickPorosity() const { return quickPorosity; }
    const std::vector<std::pair<std::int32_t, std::int32_t>>& getQuickColumnCells() const { return quickColumnCells; }
    // The value range of the column plot's X axis.
    void setQuickRange(double minimum, double maximum)
    {
        quickRangeMin = minimum;
        quickRangeMax = maximum;
    }
    // The cells of the column (i, j) of a geometry for the porosity, then
    // those of the refinements inside the column and of the enclosing
    // parents, as (geometry index, cell number) pairs; false when the
    // geometry or the column does not exist.
    bool collectColumnCells(int geometryIndex, int i, int j, int porosity);
    // The child columns holding the centre of the column, recursively.
    void addChildColumnCells(GridGeometry* geometry, int i, int j);
    // The parent columns holding the centre of the column, up to the main
    // grid.
    void addParentColumnCells(GridGeometry* geometry, int i, int j);
    // The index of the geometry; -1 when it is not one of the grid's.
    int getGeometryIndex(const GridGeometry* geometry) const;
    // Depth (absolute Z) and contour value of each unrefined column cell in
    // the 3D grid plot; the contour variable's number, 0 when there is none.
    int collectColumnValues(std::vector<double>& depths, std::vector<double>& values);
    // The data set "QuickCellColumn" in the special frame of kind 4: the
    // contour variable against depth over the column cells.
    void showCellColumnPlot();

    // =========================================================================
    // Distribution plots
    // =========================================================================

    // The settings of the histogram and the cross plot (kept in the grid
    // state file).
    struct DistributionSettings {
        // 1 or 2 (kept only).
        int histogramType = 1;
        // 0 to 2; 1 and 2 are handed to the plots as their cell selection.
        int plotCellMode = 2;
        int histogramBinCount = 20;
        // 0 bins from the frame's contour levels, 1 the variable's stored
        // range, 2 the range of the plotted values, 3 the user range.
        int histogramRangeMode = 0;
        // 0 to 3; 3 asks for quartiles too.
        int histogramStatistics = 2;
        bool histogramNiceBins = true;
        bool histogramScale = false;
        // 1-based grid variable numbers of X, Y, Z and colour.
        std::array<int, 4> crossPlotVariables{1, 2, 3, 3};
        bool crossPlotColorByVariable = false;
        int crossPlotColorIndex = 1;
        int crossPlotSymbolIndex = 1;
        double crossPlotSymbolSize = 2.0;
        bool crossPlotFilled = true;
        double histogramUserMin = 0.0;
        double histogramUserMax = 1.0;
        bool crossPlot3D = false;
        bool histogramOption = false;
    };
    DistributionSettings& getDistributionSettings() { return distribution; }
    const DistributionSettings& getDistributionSettings() const { return distribution; }
    // Clamped to 1 .. the list length (1 for a value below 1).
    void setCrossPlotColorIndex(int index);
    void setCrossPlotSymbolIndex(int index);
    // Axis 0 to 3; clamped to 1 .. the grid and derived variable count.
    void setCrossPlotVariable(int axis, int number);
    // The other bound moves when they would cross (the maximum to minimum +
    // 1, the minimum to maximum - 1); true when it moved.
    bool setHistogramUserMin(double value);
    bool setHistogramUserMax(double value);
    // The histogram and cross plot objects; null before their first use.
    HistogramInterface* getHistogram() const { return distributionPlot1.get(); }
    CrossPlotInterface* getCrossPlot() const { return distributionPlot2.get(); }
    // The active grid zones and arbitrary-slice zones (with the
    // controller's plot flag bit 7 also the connection and fault zones) of
    // the engine data set, with the cell count and the range of each
    // variable over them; the number of zones.
    int collectPlotZones(int count, const int variables[], double minima[], double maxima[],
                         vantrex::toolbox::Set& zones, int& cellCount);
    // The grid variable name of a 1-based number (time-dependent, static,
    // derived); empty beyond them.
    std::string getDistributionVariableName(int number) const;
    // Fills the cross plot from the plotted zones (offset by the column
    // statistic variables when K sums or averages are shown); true when a
    // point was collected.
    bool buildCrossPlot(bool columnStatistics);

    // =========================================================================
    // View selections, slice positions and well selection macros
    // =========================================================================

    // The decimals (0 to 3) of the grid's time labels, found once from the
    // time values and kept.
    int computeTimeDecimals();
    // The two global slices along axis 1 X, 2 Y, 3 Z at percentages of the
    // grid's extent (another axis: at 0).
    void setSlicePositions(int axis, int percent1, int percent2);
    void slicePositions(int axis, int percent1, int percent2, double& position1, double& position2) const;
    // The refinement list's selection: by LGR number (1-based position in
    // the refinement order; numbers outside 1 .. geometry count ignored) or
    // by geometry name.
    void selectLgrsByNumber(const std::vector<int>& numbers);
    void selectLgrsByName(const std::vector<std::string>& names);
    std::vector<int> selectedLgrNumbers() const;
    std::vector<std::string> selectedLgrNames() const;
    bool isLgrSelected(int geometry) const;
    // Record "WELLOPTIONS" (shown wells) or "WELLBLANKING" (wells used for
    // well blanking): "DISPLAYOPTION" "ALL", or "SELECTED" with the names.
    void recordWellDisplayMacro() const;
    void recordWellBlankingMacro() const;

protected:
    void emitWellNodesChanged(const WellNodesList& nodes) { wellNodesChanged(nodes); }

    // Bookkeeping and signal.
    std::unique_ptr<GridDataRecord> dataRecord;
    boost::signals2::signal<void(const WellNodesList&)> wellNodesChanged;

    // Loading parameters and identity.
    double nodeToleranceXY = 0.1;
    double nodeToleranceZ = 0.1;
    std::int32_t gridKind = -1;
    std::uint8_t isRadial = 0;
    std::uint8_t dualPorosity = 0;
    // Porosity kinds shown: bit 1 matrix, bit 2 fracture.
    std::int32_t porosityMask = 1;
    std::uint8_t porosityMaskChanged = 0;
    // Entry 1 first solution file (VDB: the case), 2 second solution file,
    // 4 survey-well file, 5 the grid cache file loaded.
    std::vector<std::string> fileNames;

    // Geometries: one slot per geometryCapacity; entries beyond
    // geometryCount may be null.
    std::vector<std::unique_ptr<GridGeometry>> geometries;
    std::vector<std::unique_ptr<GridGeometry>> inactiveGeometries;
    std::int32_t geometryCount = 0;
    std::int32_t geometryCapacity = 0;
    std::vector<bool> geometryEnabled;
    std::vector<bool> geometrySelected;
    std::vector<std::string> geometryNames;
    std::vector<std::string> geometryAliases;
    std::uint8_t geometriesVaryWithTime = 0;
    std::uint8_t inactiveLoaded = 0;
    std::uint8_t showInactive = 0;
    std::uint8_t hasFlaggedCells = 0;
    std::uint8_t zIsDepth = 0;
    std::array<std::shared_ptr<LgrMap>, 3> planeStates;

    // Variables (each list in sorted name order), time steps and wells.
    std::vector<std::string> dynamicVariableNames;
    std::vector<std::string> staticVariableNames;
    std::int32_t dynamicVariableCount = 0;
    std::int32_t staticVariableCount = 0;
    std::int32_t gridVariableCount = 0;
    std::vector<std::int32_t> dynamicVariableSourceIndex;
    std::vector<std::int32_t> staticVariableSourceIndex;
    std::vector<double> dynamicVariableMin;
    std::vector<double> dynamicVariableMax;
    std::vector<double> staticVariableMin;
    std::vector<double> staticVariableMax;
    std::vector<std::string> derivedVariableNames;
    std::int32_t derivedVariableCount = 0;
    std::int32_t saturationVariableIndex = -1;
    std::vector<std::int32_t> selectedVariables;
    std::vector<std::int32_t> varDataTypes;
    std::vector<std::int32_t> valueLocations;
    std::vector<double> times;
    std::vector<double> dates;
    std::int32_t timeStepCount = 0;
    std::int32_t currentStep = 0;
    std::int32_t deltaFromStep = 0;
    std::int32_t deltaToStep = 0;
    std::int32_t timeDecimals = -1;
    std::uint8_t hasTimeSteps = 0;
    std::vector<std::string> matchedVariableNames;
    std::int32_t matchedVariableCount = 0;
    std::vector<std::int32_t> matchedStepIndices;
    std::vector<std::int32_t> matchedSourceSteps;
    std::int32_t matchedStepCount = 0;
    std::int32_t lastMatchedStep = 0;
    std::vector<std::string> simWellNames;
    std::vector<std::string> surveyWellNames;
    // Four per well: head cell I, J, K and geometry index.
    std::vector<std::int32_t> simWellHeads;
    std::vector<std::int32_t> surveyWellHeads;
    std::int32_t simWellCount = 0;
    std::int32_t surveyWellCount = 0;
    std::int32_t wellCount = 0;
    std::vector<bool> wellShown;
    std::vector<bool> wellSelected;

    // Display transform; extents empty while minimum > maximum.
    double xMin = 9.99e99;
    double yMin = 9.99e99;
    double zMin = 9.99e99;
    double xMax = -9.99e99;
    double yMax = -9.99e99;
    double zMax = -9.99e99;
    double zScale = 1.0;
    double translateX = 0.0;
    double translateY = 0.0;
    double translateZ = 0.0;
    // 9.99e99 while unset.
    double rotationOriginX = 9.99e99;
    double rotationOriginY = 9.99e99;
    double rotationAngle = 0.0;
    double rotationSin = 0.0;
    double rotationCos = 1.0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double scaleZ = 1.0;

    // State of the features built on the grid.
    struct ReferenceAxes {
        bool present = false;
        std::array<std::array<float, 2>, 3> points{};
    };
    ReferenceAxes referenceAxes;
    std::vector<std::int32_t> geometryOrder;
    std::vector<std::int32_t> geometryDepth;
    std::vector<std::int32_t> geometryDisplayPosition;
    std::string stateFileName;
    // The tag of engine zone z at entry z - 1.
    std::vector<ZoneTag> zoneKinds;
    std::array<std::uint8_t, kMaxEquations> equationApplies{};
    std::int32_t lastEquationIndex = 0;
    std::int32_t differenceFirstVariable = 0;
    std::int32_t differenceStaticFirstVariable = 0;
    std::int32_t differenceStaticLastVariable = 0;
    std::int32_t snapshotFirstVariable = 0;
    std::uint8_t transformSurveyWells = 0;
    std::array<std::uint8_t, 6> xAxisReversed{};
    std::array<std::uint8_t, 6> yAxisReversed{};
    std::vector<std::int32_t> deltaStaticVariableMap;
    std::vector<std::int32_t> deltaDynamicVariableMap;
    std::vector<std::int32_t> deltaTimeStepMap;
    double planeCoordinate = 0.0;
    double labelZMin = 0.0;
    double labelZMax = 0.0;
    double displayBox = 0.0;
    double proposedZScale = 0.0;
    double userZScale = 0.0;
    double quickRangeMin = 0.0;
    double quickRangeMax = 0.0;
    double productionBubbleMax = 0.0;
    double injectionBubbleMax = 0.0;
    std::int32_t quickGeometry = 0;
    std::int32_t quickI = 0;
    std::int32_t quickJ = 0;
    std::int32_t quickK = 0;
    std::int32_t quickPorosity = 0;
    // (geometry index, cell number) of the probed column.
    std::vector<std::pair<std::int32_t, std::int32_t>> quickColumnCells;

    // Cell search index, one per geometry.
    std::vector<CellSearchIndex> cellSearchIndexes;

    // Arbitrary slices and their drawing.
    ArbSliceManager arbSlices;
    std::vector<VexGeomID_t> sliceSegmentGeometries;
    std::unique_ptr<SlicePointNaming> slicePointNaming = std::make_unique<SlicePointNaming>();
    std::shared_ptr<SliceDef> sliceInProgress;
    std::shared_ptr<SliceDef> radialSliceAnchor;

    // Distribution plots.
    DistributionSettings distribution;
    std::shared_ptr<HistogramInterface> distributionPlot1;
    std::shared_ptr<CrossPlotInterface> distributionPlot2;

private:
    friend class GridDataRecord;

    GridControllerInterface* controller = nullptr;
    std::unique_ptr<DetachedGridController> detachedController;
};

} // namespace vantrexzq
