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
#include <zqgrid/SaturationVarManager.h>

#include <zqdatacore/PrimaryData.h>

#include <zqcore/Zones.h>

#include <zqcorebase/GridPoint.h>

#include <boost/signals2/signal.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vantrexzq {

class CellKeyMap;
class CompanionVariableRegistry;
class BubbleWellsInterface;
class CrossPlotInterface;
class DetachedGridController;
struct EquationRecord;
class FaultData;
class FileAbstract;
class XMLFile;
class HistogramInterface;
class GridControllerInterface;
class GridDataRecord;
class GridGeometry;
class GridZoneLink;
struct LgrDefinition;
struct NncPropertyRecord;
class SolutionFileData;
struct VariableLoadRequest;
struct WellDefinition;
class WellNode;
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
    // Rebuilds the derived variables from the engine variables the
    // applicable equations' new targets make; their count.
    virtual int collectDerivedVariables();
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
    // The path with its extension replaced by "zqwell" / "zqgrid" (the cache
    // relocated while derived files go to the private temporary folder).
    virtual std::string getPreprocessedWellFileName(const std::string& path) const;
    virtual std::string getPreprocessedGridFileName(const std::string& path) const;
    virtual bool isPreprocessedGridValid(const GridLoadOptions& options, int mode) const;
    // The grid preprocessor's step: writes the grid's cache files for the
    // request (whatever their age) and reports what it wrote through
    // preprocessReport (PreprocessReport.h). 0, or a load result code; 7
    // (not offered) for grid types without one.
    virtual int preprocess(const GridLoadOptions& options);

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
    // The same with a new geometry made from a refinement description (its
    // dimensions, parent and parent cells; GridGeometry.h); the lists name
    // it as above.
    GridGeometry* getOrCreateGeometry(int index, const LgrDefinition& refinement);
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
    // The setters ignore an index without a bit; the getters throw
    // std::out_of_range for one.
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
    // The survey wells the data record holds.
    const WellStates& getRecordWellStates() const;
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
    // Zones in the engine: tags and sets
    // =========================================================================
    // Every zone the grid or a feature makes carries a ZoneTag (ZoneKind.h)
    // and is listed in zone order; the grid zones come first.

    // The sets of OpGrid::classifyZones.
    struct ZoneSets {
        vantrex::toolbox::Set activeGrid;
        vantrex::toolbox::Set inactiveGrid;
        vantrex::toolbox::Set arbSlices;
        vantrex::toolbox::Set connectionsUp;
        vantrex::toolbox::Set connectionsDown;
        vantrex::toolbox::Set boundary;
        vantrex::toolbox::Set faults;
        vantrex::toolbox::Set streamlines;
    };

    // The first zone (from zone 1 up) with all five tag fields equal; 0 when
    // none.
    int findZone(const ZoneTag& tag);
    // The last such zone, searching down and stopping at the first grid zone
    // of another kind; 0 when none.
    int findZoneFromEnd(const ZoneTag& tag);
    // The kind of the zone's entry; 0 without one.
    int getZoneKind(int zone) const;
    // The zone's entry, or the tag read from its aux data beyond the list.
    ZoneTag getZoneTag(int zone) const;
    const std::vector<ZoneTag>& getZoneKinds() const { return zoneKinds; }
    // Rebuilds the list from the tags of the engine's zones.
    void rebuildZoneKinds();
    // Active zones of kinds 1 and 8 (and 2 with withBoundary).
    int getGridZones(vantrex::toolbox::Set& zones, bool withBoundary) const;
    // Inactive grid zones whose porosity bit is in the mask.
    int getInactiveZones(vantrex::toolbox::Set& zones, int porosityMask) const;
    // Appends the active grid zones of the porosity (3: any).
    int listActiveGridZones(std::vector<int>& zones, int porosity) const;
    // The zones whose names are "MATRX:" + a geometry's name (with "_INACT"
    // for an inactive geometry).
    void collectMatrixZones(vantrex::toolbox::Set& zones);
    int getArbSliceZones(vantrex::toolbox::Set& zones) const;
    // Adds the zone to the one set its tag names.
    virtual void addZoneToSets(int zone, ZoneSets& sets);
    void classifyZones(ZoneSets& sets);
    bool hasBoundaryZone();
    // Deletes the zones of the kind after the last grid zone.
    bool deleteZonesOfKind(int kind);
    // Deletes the streamline zones whose streamline set the predicate picks.
    bool deleteStreamlineZones(const std::function<bool(int)>& predicate);
    int findStreamlineZone(int streamlineSet);
    // Whether the engine's data set shows this grid (mode 1 also compares
    // zone 1's size).
    virtual bool zoneMatchesGeometry(int mode);
    // The well number at the last field probe; 0 when none.
    int getProbedWell();
    // Drops the values the zones hold so that the engine loads them again,
    // and brings the derived values up to date.
    virtual void refreshZoneValues(bool allValues, bool equations, bool layer1, bool layer2, bool layer3,
                                   bool faultZonesOnly, bool reprobe);
    // The index of the trimmed name in the geometry names; -1 when none.
    int indexOfName(const std::string& name) const;

    // --- geometries by zone name ------------------------------------------------
    // A zone name is an optional "MATRX:" or "FRACT:", a geometry name and an
    // optional "_INACT..." for the geometry of the inactive cells.

    GridGeometry* findGeometryByName(const std::string& name, int& index, bool inactive);
    // Mode 0 and 1: active zones only; 2: inactive zones only; 3 and above:
    // both.
    GridGeometry* findInactiveZone(const std::string& zoneName, int mode, int& index, int& porosityKind,
                                   bool& isInactive);
    GridGeometry* findZoneGeometry(const std::string& zoneName, int& index);
    GridGeometry* findMatrixZone(const std::string& zoneName, int& index);
    // Stored only while the inactive cells are loaded; true when it changed.
    bool setShowInactive(bool show);
    bool getShowInactive() const { return inactiveLoaded && showInactive; }
    bool isInactiveLoaded() const { return inactiveLoaded != 0; }
    // Some geometry has inactive cells: cells not active, or slots without
    // an active cell (false for extracted grids).
    bool hasInactiveCells() const;

    // =========================================================================
    // The "Grid" data set and its zones
    // =========================================================================

    // The data set with the fixed and grid variables.
    bool createDataSet();
    // The 3D zones: one volume zone per geometry and porosity (active, then
    // inactive geometries).
    virtual bool addVolumeZones();
    // The 2D placeholder zones in the same order.
    virtual bool addPlaneZones();
    // The boundary zones of the 3D plot (once).
    virtual void addBoundaryZones();
    // Fills the 2D zones with the planes of the view's direction.
    void fillPlaneZones(int view);
    double getPlaneCoordinate() const { return planeCoordinate; }
    // The connection zones of every geometry: mode 1 full-size (3D), mode 0
    // placeholders (2D); the number added.
    int addConnectionZones(int mode);
    const std::vector<std::int32_t>& getVarDataTypes() const { return varDataTypes; }
    const std::vector<std::int32_t>& getValueLocations() const { return valueLocations; }



    // =========================================================================
    // Values on demand, load requests, deltas and companion variables
    // =========================================================================
    // Engine numbers: F fixed variables (getFixedVariableCount), D dynamic,
    // S static (G = D + S), E derived variables, then the column-statistic
    // block ("(KSum/KAvg)", "(RMapVal)", "(RMapRef)") and the companions.

    // --- the engine's callbacks (main thread, inside the engine's access) -----
    static VexBoolean_t loadVariableValues(FieldData_s* fieldData);
    static VexBoolean_t allowVariableUnload(FieldData_s* fieldData);
    static void releaseLoadRequest(FieldData_s* fieldData);
    static VexBoolean_t loadColumnStatistic(FieldData_s* fieldData);
    static VexBoolean_t loadRelativeDifference(FieldData_s* fieldData);
    static VexBoolean_t loadZeros(FieldData_s* fieldData);
    static VexBoolean_t allowColumnUnload(FieldData_s* fieldData);
    static void releaseColumnRequest(FieldData_s* fieldData);
    // The grid of a serial number while it lives; null after it was deleted.
    static OpGrid* findLiveGrid(std::int64_t serial);

    // The step, "from" step, delta switches and compared grid of a request;
    // null without a comparison with grid deltas.
    OpGrid* getDeltaSettings(const VariableLoadRequest& request, int& step, int& fromStep, bool& timeDelta,
                             bool& absolute, int& deltaKind);
    // One value per cell slot of geometry g (twice for porosity 3 of a
    // dual-porosity grid) with the time delta; kind 0 dynamic, 1 static, 2 a
    // companion, 3 a step-pinned variable. The number of values, 0 when
    // nothing could be read (values then empty).
    int readVariableValues(int g, int index, int porosity, int kind, int step, int fromStep, int deltaKind,
                           bool absolute, std::vector<float>& values);
    // Copies the grid and derived variables into the snapshot block.
    void snapshotVariables();
    bool isDynamicVariable(int variable) const;
    bool isStaticVariable(int variable) const;
    bool isCompanionVariable(int variable) const;
    bool isGridVariable(int variable) const;
    void addPendingVariable(int variable);
    const std::set<int>& getPendingVariables() const { return pendingVariableSet; }

    // --- registrations --------------------------------------------------------

    // One value request; true when the engine took it.
    bool registerVariableLoad(int zone, int geometryIndex, bool inactive, bool faultZone, int engineVariable,
                              int variableIndex, int kind, int porosity);
    // Value requests on every grid (and fault) zone; collectOnly only
    // collects the variables for a later registration.
    void registerAllZoneLoads(bool faultZonesOnly, bool collectOnly);
    void registerZoneLoads(int zone, int geometryIndex, bool inactive, bool faultZone, int porosity,
                           bool collectOnly);
    // The requests of one engine variable on every grid and fault zone again.
    void registerCompanionVariableLoad(int variable);
    // Drop loaded values so that the engine reads them again.
    void unloadDynamicValues(bool faultZonesOnly, vantrex::toolbox::Set& zones, vantrex::toolbox::Set& variables);
    void unloadStaticValues(bool faultZonesOnly, vantrex::toolbox::Set& zones, vantrex::toolbox::Set& variables);
    void unloadStatisticValues(vantrex::toolbox::Set& zones, vantrex::toolbox::Set& variables);
    void unloadVariableValues(int zone, int variable);
    // The column-statistic block (once) and its requests.
    void addColumnStatisticVariables();
    bool registerColumnRequests();
    const std::set<int>& getStatisticVariables() const { return statisticVariableSet; }
    const std::set<int>& getSnapshotVariables() const { return snapshotVariableSet; }
    int getDifferenceFirstVariable() const { return differenceFirstVariable; }
    int getSnapshotFirstVariable() const { return snapshotFirstVariable; }
    // "CHILD": the cells an enabled refinement covers.
    void fillChildVariable();

    // --- deltas between grids ---------------------------------------------------

    // The index of a variable by name, else by the plot options' aliases;
    // negative when none.
    int findVariableOrAlias(const std::string& name) const;
    bool hasSameVariables(const std::vector<std::string>& names) const;
    // The variables and steps of the reference grid that this grid's match.
    void buildDeltaVariableMaps(const OpGrid& reference);
    int getDeltaVariableIndex(int index, int kind) const;
    void buildDeltaTimeMap(const OpGrid& reference);
    int getDeltaTimeStep(int step) const;
    // Subtracts, cell by cell, the other values of the same cell key.
    static void subtractByCellKey(std::vector<float>& values, const std::vector<float>& other, const CellKeyMap& keys,
                                  const CellKeyMap& otherKeys);

    // --- companion variables ----------------------------------------------------

    // Builds the registry, adds the companions and registers their requests;
    // false (and no registry) when the engine refused one.
    bool createCompanionVariables();
    void registerCompanionLoad(int zone, int variable);
    const CompanionVariableRegistry* getCompanionVariables() const { return companionVariables.get(); }
    // Index and request kind of a variable; true when both are known.
    bool lookupVariablePair(int variable, int& index, int& kind) const;

    // =========================================================================
    // Planes across local refinements (directions 1 I, 2 J, 3 K)
    // =========================================================================

    void initPlaneStates();
    void markShownGeometries(int direction);
    void showOnlyGeometry(int direction, int g);
    // The plane of geometry g for the view, carried into its refinements
    // (and its parents with the controller's move-parents option).
    bool setPlane(int view, int plane, int g);
    bool changePlane(int view, int g, int plane);
    void showGeometryPlane(int view, int g);
    bool hasSameDimensions(const OpGrid& other) const;
    void copyPlanesFrom(const OpGrid& other);
    int getPlaneGeometry(int direction) const;
    int getPlane(int direction, int g) const;
    // The geometry's cell count along the direction, its plane in plane.
    int getPlaneAndCount(int direction, int g, int* plane) const;
    // The name of the geometry chosen alone, its plane in plane.
    std::string getCurrentPlane(int direction, int* plane) const;
    int countShownRefinements(int direction) const;
    int getShownGeometry(int direction, int n) const;
    std::string getShownGeometryLabel(int direction, int n) const;
    // One flag per cell slot of geometry g: covered by an enabled
    // refinement; true when g has refinements.
    bool markRefinedCells(int g, std::vector<short>& flags);
    // A path node of the well lies on the plane of the direction: it is
    // shown, its geometry shows the plane and its index along the direction
    // is that geometry's plane. Without such a node the well is hidden and
    // the answer is false.
    bool hasWellNodeOnPlane(const std::shared_ptr<WellNodes>& well, int direction);
    // Hides the shown path nodes that do not lie on the plane; the number of
    // those that do.
    int filterWellNodesToPlane(const std::shared_ptr<WellNodes>& well, int direction);

    // =========================================================================
    // Zone activation, zone copies and the blank variable
    // =========================================================================

    bool isZoneShown(int geometry, int frame, int porosity, bool inactive) const;
    void updateActiveZones(int frame, bool planeSelectionOnly);
    // Full copies of the active grid zones of the porosity (3: both) for the
    // slice builder, sharing the variables in use; they become the active
    // zones.
    void addZoneCopies(int porosity, vantrex::toolbox::Set& newZones);
    // Flags the cells of the drawn polygon and writes "BLANK".
    void blankByPolygon(int geometryId, int cornerRule, int side);
    bool clearPolygonBlanking();
    void writeBlankVariable(bool writeZeros);
    void clearBlankVariable();

    // =========================================================================
    // Transforms, extents, depth mode, views and thickening
    // =========================================================================

    // --- extents and transforms (thresholds 0.005, 0.005 degree, 5e-4) ------

    // The extents of the geometries with active cells, the display box, and
    // the rotation origin when unset.
    virtual void computeExtents();
    // Factors relative to the current scale, about the translation point.
    virtual bool scale(double sx, double sy, double sz);
    // To the angle (degrees) about the rotation origin.
    virtual bool rotate(double degrees);
    // To the translation.
    virtual bool translate(double x, double y, double z);
    void computeLabelRange();
    // The current transform on inactive geometries loaded later.
    bool rotateInactiveGeometries();
    bool applyTranslationToInactive();
    bool applyScaleToInactive();
    void saveInactiveNodeDepths();
    void getExtents(double& xMinimum, double& xMaximum, double& yMinimum, double& yMaximum, double& zMinimum,
                    double& zMaximum) const;
    void getXYExtents(double& xMinimum, double& xMaximum, double& yMinimum, double& yMaximum) const;
    double getRotationAngle() const { return rotationAngle; }
    void getRotationOrigin(double& x, double& y) const
    {
        x = rotationOriginX;
        y = rotationOriginY;
    }
    void getTranslation(double& x, double& y, double& z) const;
    void getScale(double& x, double& y, double& z) const;
    double getProposedZScale() const { return proposedZScale; }
    double getUserZScale() const { return userZScale; }
    double getEffectiveZScale() const;
    // Clamped to 0..100; true when it changed by more than 5e-6.
    bool setUserZScale(double value);
    void setQuickRange(double minimum, double maximum)
    {
        quickRangeMin = minimum;
        quickRangeMax = maximum;
    }
    void getQuickRange(double* minimum, double* maximum) const;
    // NI, NJ, NK of geometry 0 or g; zeros without it.
    void getDimensions(int* ni, int* nj, int* nk) const { getDimensions(0, ni, nj, nk); }
    void getDimensions(int g, int* ni, int* nj, int* nk) const;
    int getLayerCount() const;
    // Cells of one plane of geometry 0 (NJ x NK, NK x NI, NJ x NI) and its
    // node count.
    void getPlaneSize(int direction, int* cells, int* nodes) const;
    int getMaxCellCount() const;
    int getNncPropertyCount() const;
    // -1 when the current name is not listed, 0 when none is current.
    int getCurrentNncPropertyIndex() const;
    std::string getGeometryName(int g) const;
    std::string getGeometryAlias(int g) const;
    void renameGeometry(const std::string& oldName, const std::string& newName);
    double getZScale() const { return zScale; }

    // --- depth mode and display box ---------------------------------------------

    // 2 elevation, any other value depth; sets the default axis reversal.
    void setDepthMode(int mode);
    bool isZDepth() const { return zIsDepth != 0; }
    // 1 depth, 2 elevation.
    int getZDirectionCode() const { return zIsDepth ? 1 : 2; }
    // Flips between depth and elevation and refreshes the zones' Z; whether
    // the zones changed.
    bool toggleDepthMode(int view);
    // In elevation mode, negates the depths of the geometries (or the
    // inactive ones).
    void applyElevationToGeometry(bool inactiveList);
    double zOffsetStep() const;
    void computeDisplayBox();
    const std::array<double, 6>& getDisplayBox() const { return displayBox; }
    // Views 1-6 (7 and 8 as 1 and 2); other views leave the outputs.
    void axisReversal(int view, bool& x, bool& y) const;
    void setXAxisReversed(int view, bool value);
    void setYAxisReversed(int view, bool value);
    std::pair<GridNodeCoordinates, GridNodeCoordinates> displayBoxCorners() const;
    // The extents lie in the box of the two points widened by 10 % of its
    // largest span.
    bool extentsWithinBox(const GridNodeCoordinates& a, const GridNodeCoordinates& b) const;
    // The two box corners as the points firstPoint, firstPoint + 1 (0-based)
    // of the zone's X, Y, Z; takes the engine lock.
    void writeDisplayBoxPoints(int zone, int firstPoint);
    void writeExtentNodes(int zone, int firstPoint) override;

    // --- views ------------------------------------------------------------------

    // The grid's size in the view (3 for a 3D frame).
    double getViewExtent(int view) const;
    void fit2DAxesToView(int view, bool labelRange);
    void fit3DAxesToExtents(bool labelRange);
    // Marks the nodes of a radial grid (or its inactive geometries)
    // cylindrical.
    void convertRadialNodes(bool inactive);

    // --- layer positions, thickening and coordinate refresh -----------------------

    // Layer tables of the geometries, refinements fitted into their parents.
    virtual void prepareGeometry();
    // Vertical thickening of the layers; false when unchanged (5e-6).
    virtual bool setZScale(double factor);
    void applyZScaleToInactive();
    // Rewrite Z, or X, Y and Z, of the grid zones for the view.
    bool refreshZoneZ(int view);
    bool refreshZoneCoordinates(int view);
    bool setZScaleAndRefresh(double factor, int view);
    bool scaleAndRefresh(double sx, double sy, double sz, int view);
    bool translateAndRefresh(bool fromExtents, double& dx, double& dy, double& dz, int view);
    // 1 to the angle, 2 to the azimuth of the I axis, 3 along the reference
    // axes, 4 to 0; else the current angle.
    bool setOrientation(int mode, double& angle, double& originX, double& originY, int view);
    double getAverageCellSize() const;


    // =========================================================================
    // Contours, RGB channels and cell blanking
    // =========================================================================

    // Contour group 1 shows the variable of the name (block 1 with the
    // layer-sum or second layer display, 2 with the third); the variable
    // number, out of 1 ... count when unknown (nothing set then).
    int setContourVariableByName(const std::string& name, bool layerSum, bool second, bool third);
    bool setContourVariableGroup5(const std::string& name, bool first, bool second);
    // The range of variable number var: a grid variable's stored range, a
    // derived one's over the matrix zones (0..1 without values).
    void getContourVariableRange(int variable, int mode, double* minimum, double* maximum);
    bool getDerivedVariableRange(int variable, double* minimum, double* maximum);
    // The range contour levels are built on.
    void getContourRange(int variable, bool globalRange, bool layerSum, bool useFixedRange, double* minimum,
                         double* maximum);
    // Saturations within 0..1, user ranges, near 0 and 1 snapped, layer sums
    // scaled, never an empty range.
    void adjustContourRange(const std::string& name, bool fixedAxis, bool unclamped, bool layerSum,
                            bool* isSaturation, bool* hasUserRange, double* minimum, double* maximum);
    void applyContourLevels(int variable);
    // Contour group 2: the current connection property.
    void applyNncPropertyContour();
    // The oil, water and gas saturations as green, blue and red; false unless
    // all three are engine variables.
    bool applyRgbChannels();

    // --- cell blanking ("BLANK") -------------------------------------------------

    void resetIJKWindows();
    void setIJKWindow(int g, int i1, int i2, int j1, int j2, int k1, int k2);
    void getIJKWindow(int g, int* i1, int* i2, int* j1, int* j2, int* k1, int* k2) const;
    void selectCellIndices(int g, int axis, const std::vector<int>& indices);
    void clearCellIndexSelection();
    void collectCellIndices(int g, int axis, std::vector<int>& out) const;
    // Hidden outside the window (inside with invert); off the chosen slices
    // of geometry g (every geometry for g < 0); off the selected wells.
    void applyWindowBlanking(bool invert);
    void applyIndexBlanking(int g);
    void applyWellBlanking(bool includeNegative);

    // =========================================================================
    // Small operations
    // =========================================================================

    // False for 8, 9, 10, 11 and 13.
    bool isPlainFixedVariable(int number) const;
    std::string getFileNameText(int index) const;
    // The name is the first or second solution file, ignoring case.
    bool isSolutionFile(const std::string& name) const;
    void getGeometryDimensions(std::vector<int>& out) const;
    void getGridVariableNames(std::vector<std::string>& out) const;
    // The static variables whose names imply a face.
    void getDirectionalStaticVariables(std::vector<std::string>& out) const;
    bool isShownInPlaneView(int geometry, const std::vector<int>& geometryList, const std::vector<bool>& bits);
    // The depth of well symbols and labels for a cell depth.
    double computeLabelDepth(double z) const;
    // Unit 2 (percent of the view extent) converts the value and gives 0;
    // unit 3 gives 2; others 1.
    int convertPercentSize(int unit, bool useAxis, int axis, double& value) const;
    std::vector<std::string> getSaturationVariableNames() const;
    std::string getSaturationName1() const { return saturation.getOilName(); }
    std::string getSaturationName2() const { return saturation.getWaterName(); }
    std::string getSaturationName3() const { return saturation.getGasName(); }
    bool hasSaturationVariables() const;
    // A reader's solution index added to the grid or matched onto it.
    void registerStaticVariables(const SolutionFileData& index, bool match);
    void registerVariables(const SolutionFileData& index, bool match);
    void registerTimeSteps(const SolutionFileData& index, bool match);
    void recordVariableRanges(const SolutionFileData& index);
    // The index's wells as simulator wells, with their head cells.
    void addWells(const SolutionFileData& index);
    // VIP grids: the cell filter as a macro command.
    void recordInactiveCellCondition();
    void resetBubbleMaxima();

    // =========================================================================
    // Variable services and accessors
    // =========================================================================

    // Sets the engine ranges of the variables in the zones: grid variables
    // from their stored ranges, fixed ones from their geometry.
    void updateZoneVariableRanges(const vantrex::toolbox::Set& zones, const vantrex::toolbox::Set& variables);
    // The same for the zones and variables an engine change notice names
    // (nothing when it names either not).
    void updateRangesForChange(const VexStateChangeEvent_s& change);
    // Forgets the zone numbers of every geometry.
    void resetGeometryZoneNumbers();
    // varDataTypes and valueLocations sized to the engine's variables (new
    // entries float, cell-centred).
    void resizeVariableTypeLists();
    int getZoneCount() const;
    int getTotalCellCount() const;
    int getTotalActiveCellCount() const;
    bool hasActiveCells() const;
    bool hasNncData() const;
    bool getGeometriesVaryWithTime() const { return geometriesVaryWithTime != 0; }
    bool getHasFlaggedCells() const { return hasFlaggedCells != 0; }
    bool isWithinDynamicVariables(int number) const
    {
        return dynamicVariableCount >= 1 && number <= dynamicVariableCount;
    }
    bool isSaturationVariable(int index) const { return index == saturationVariableIndex; }
    GridGeometry* getGeometryAt(int index) const { return geometries[static_cast<std::size_t>(index)].get(); }
    // 4 shows matrix minus fracture (mask 3).
    void setPorositySelection(int selection);
    bool isPorosityCombined() const;
    void setGeometryReleased(int value);
    int getGeometryReleased() const;
    std::int64_t getSerial() const;
    // The data record's link between the grid and its zone kind records.
    GridZoneLink& getZoneLink();
    // The survey wells: added by definitions (by cells or by positions),
    // replaced by an edited list, one renamed (GridDataRecord.h).
    bool addSurveyWells(const std::vector<WellDefinition>& definitions, bool byCells);
    void replaceSurveyWells(const WellStates& edited);
    void renameSurveyWell(int index, const std::string& name);
    std::set<std::string> getDynamicVariableNameSet() const;
    std::set<GridGeometry*> getGeometrySet() const;

    // --- connection variables -----------------------------------------------------

    // One engine variable per connection value name, loaded on demand on
    // the connection zones (registerConnectionLoad); true when the list is
    // empty or every variable was added. std::bad_alloc when the engine
    // refuses a registration.
    bool addConnectionVariables();
    // Name n (1-based) of the connection values.
    std::string getConnectionVariableName(int n) const;
    NncPropertyRecord& getConnectionValueList();
    // Whether the value blanking may use the companion variables.
    bool canUseCompanionVariables();

    // =========================================================================
    // Variables, time steps and wells
    // =========================================================================

    // --- variables ------------------------------------------------------------
    // A grid variable index runs over the dynamic variables (sorted by name),
    // then the static ones (sorted), then the derived ones; a variable number
    // is the index plus one; its engine variable is the fixed count + index +
    // 1.

    // Inserts a new name sorted (after equal names) with its range and
    // source index, or widens the range of a known one; the position in the
    // dynamic list. The delta bounds are accepted and not kept.
    int addDynamicVariable(const std::string& name, double minimum, double maximum, double deltaMinimum,
                           double deltaMaximum);
    // The same for the static list (position within that list).
    int addStaticVariable(const std::string& name, double minimum, double maximum);
    // Empty one list (the grid variable count is not recomputed).
    void clearDynamicVariables();
    void clearStaticVariables();
    // The order in which the reader reported the variable; -1 outside.
    int getDynamicVariableSourceIndex(int position) const;
    int getStaticVariableSourceIndex(int position) const;
    // The index of the variable of exactly this name; -1 when none.
    int getVariableIndex(const std::string& name) const;
    // Number 1 ... total; empty outside.
    std::string getVariableName(int number) const;
    std::string getVariableNameAt(int index) const { return getVariableName(index + 1); }
    std::string getDerivedVariableName(int number) const;
    std::string getDerivedVariableNameAt(int index) const { return getDerivedVariableName(index + 1); }
    bool isDynamicVariableIndex(int index) const;
    bool isDynamicVariableNumber(int number) const { return isDynamicVariableIndex(number - 1); }
    bool isDerivedVariableIndex(int index) const { return index >= gridVariableCount; }
    const std::vector<std::string>& getDynamicVariableNames() const { return dynamicVariableNames; }
    const std::vector<std::string>& getStaticVariableNames() const { return staticVariableNames; }
    const std::vector<std::string>& getDerivedVariableNames() const { return derivedVariableNames; }
    int getDynamicVariableCount() const { return dynamicVariableCount; }
    int getStaticVariableCount() const { return staticVariableCount; }
    int getGridVariableCount() const { return gridVariableCount; }
    int getDerivedVariableCount() const { return derivedVariableCount; }
    int getVariableCount() const { return gridVariableCount + derivedVariableCount; }
    int getSaturationVariableIndex() const { return saturationVariableIndex; }
    // The stored range of a variable; a dynamic one adjusted for deltas when
    // asked; a derived one from the engine's values of zone 1 in a grid
    // plot. False for an index outside the variables or a derived variable
    // without values.
    bool getVariableRange(int index, bool adjustForDelta, double& minimum, double& maximum);
    // The delta adjustment of the controller's delta kind and magnitude flag.
    void adjustRangeForDelta(double& minimum, double& maximum);
    // Lists the name among the connection values and widens its range.
    void recordVariableRange(const std::string& name, double minimum, double maximum);
    void clearVariableRangeIndex();
    // Appends the index of each known name to the selected variables.
    void selectVariablesByName(const std::vector<std::string>& names);
    int getSelectedVariableNames(std::vector<std::string>& names) const;
    std::vector<std::int32_t>& getSelectedVariables() { return selectedVariables; }
    // Exchanges the selected variables with the list.
    void swapSelectedVariables(std::vector<std::int32_t>& other);
    // Has the engine load the values of the selected variables in every
    // grid zone.
    void loadSelectedVariables();
    // VIP and VDB grids: a static name equal to a dynamic one gets "i" in
    // front.
    void renameClashingStaticVariables();

    // --- a second solution source matched onto the grid -----------------------

    int matchVariable(const std::string& name, bool dynamic);
    // Matches the source step to the next grid step dated within 0.1 day.
    int matchTimeStep(int sourceStep, double date);
    void clearMatchedSource();
    void setLastMatchedStep(int step) { lastMatchedStep = step; }
    const std::vector<std::string>& getMatchedVariableNames() const { return matchedVariableNames; }
    const std::vector<std::int32_t>& getMatchedStepIndices() const { return matchedStepIndices; }
    const std::vector<std::int32_t>& getMatchedSourceSteps() const { return matchedSourceSteps; }

    // --- time steps (0-based indices; "number" accessors are 1-based) ---------

    // A date below 1721119 is a decimal year.
    void addTimeStep(double time, double date);
    void clearTimeSteps();
    // Walks from the start step towards the date (within 0.04 day is equal).
    int findNearestTimeStep(int startStep, double date) const;
    double getTimeAt(int index) const;
    double getTime(int number) const { return getTimeAt(number - 1); }
    double getDateAt(int index) const;
    double getDate(int number) const { return getDateAt(number - 1); }
    double getSerialDate(int number) const;
    double getCurrentTime() const { return getTimeAt(currentStep); }
    double getCurrentDate() const { return getDateAt(currentStep); }
    bool getHasTimeSteps() const { return hasTimeSteps != 0; }
    void setTimeDecimals(int decimals) { timeDecimals = decimals; }
    std::string formatTime(int number) const;
    std::string formatDate(int number) const;
    std::string formatCurrentTime() const;
    std::string formatCurrentDate() const;
    // The time or date label (by the plot options) of the "to" step.
    std::string formatDeltaToStep() const;
    int getDeltaFromStep() const { return deltaFromStep; }
    int getDeltaToStep() const { return deltaToStep; }
    // max(step, 0) when step is below the step count; else unchanged.
    void setDeltaFromStep(int step);
    void setDeltaToStep(int step);

    // --- wells (numbered from 1: simulator wells, then survey wells) ----------

    // The number of the well of exactly this name; 0 when none.
    int findWell(const char* name) const;
    std::string getWellName(int number) const;
    std::string getWellNameAt(int index) const { return getWellName(index + 1); }
    int getSimWellCount() const { return simWellCount; }
    int getSurveyWellCount() const { return surveyWellCount; }
    void setWellFlag(const std::string& name, bool shown);
    void selectWell(const std::string& name);
    void showWell(int number);
    void selectWellNumber(int number);
    // The bit; true for a number outside the wells.
    bool isWellShown(int number) const;
    int countShownWells() const;
    int countSelectedWells() const;
    void showAllWells();
    void selectAllWells();
    void clearWellFlags();
    void clearWellSelection();
    // Every bit of the shown (false) or selected (true) wells.
    void setAllWellBits(bool selectedSet);
    bool allWellsFlagged(bool selectedSet) const;
    // Each well shown as the other grid's well of the same number (shown
    // when the other grid has fewer wells).
    void copyWellShown(const OpGrid& other);
    void setWellBitsByNumber(const std::vector<int>& numbers, bool selectedSet);
    void setWellBitsByName(const std::vector<std::string>& names, bool selectedSet);
    int getShownWellNumbers(std::vector<int>& numbers) const;
    int getSelectedWellNumbers(std::vector<int>& numbers) const;
    // Names of the shown (which 0) or selected (which 1) wells.
    int getFlaggedWellNames(std::vector<std::string>& names, int which) const;
    // The head cell (I, J, K) and geometry of a well; zeros outside.
    void getWellHead(int number, int& i, int& j, int& k, int& geometry) const;
    // The centroid of the head cell, its depth at the well-symbol depth.
    bool getWellHeadPosition(int number, double& x, double& y, double& z);

    // --- load completion --------------------------------------------------------

    // After a grid type loaded a case: the default step, the step made
    // current, the computed saturation, the extents and the well bits.
    virtual void finishLoad(const std::string& sourcePath);
    // The computed-saturation step of finishLoad on its own.
    void addSaturationVariable();
    std::string getVantrexGridFileName(const std::string& path) const;
    SaturationVarManager& getSaturation() { return saturation; }
    // The oil, water, gas and fourth saturation names, in this order.
    void setSaturationNames(const std::string& oil, const std::string& water, const std::string& gas,
                            const std::string& fourth)
    {
        saturation.setNames(oil, water, gas, fourth);
    }
    const SaturationVarManager& getSaturation() const { return saturation; }

    // --- restart index ----------------------------------------------------------

    // A restart file as a solution source of the loaded grid: the run is
    // indexed by the registered restart-file reader
    // (RestartIndexScannerInterface.h) and adopted as adoptRestartIndex
    // does. Empty, the grid unchanged, when there is no reader, the scan
    // fails or the grids do not fit; unitSystem the file's unit system, 255
    // when none.
    std::shared_ptr<SolutionFileData> openRestartIndex(bool secondSolution, const std::string& path,
                                                      int& unitSystem);
    // An index whose grids are the grid's geometries (the same count, and NI
    // and NJ of each; NK is not compared): for a second solution its
    // variables and steps matched onto the grid's; otherwise the grid's
    // dynamic variables, steps and simulator wells replaced by the index's.
    // False, the grid unchanged, when the grids differ.
    bool adoptRestartIndex(const SolutionFileData& index, bool secondSolution);

    // --- full-feature limit ---------------------------------------------------

    // Turns the costly features of the 3D plot off for good when the data
    // set is too large for them.
    void checkFeatureLimit();
    // Z x (3 G + T + 4 D + V) x 7.1 + Z above 15,500,000.
    static bool exceedsFeatureLimit(std::int64_t zones, std::int64_t variables, std::int64_t grid,
                                    std::int64_t dynamic, std::int64_t derived);
    // The one-time warning about the features turned off.
    void warnFeatureLimit();
    bool featuresAvailable();

    // =========================================================================
    // The grid cache files (OpGridCacheFiles.cpp, OpGridInactiveCells.cpp,
    // OpGridCacheFreshness.cpp)
    // =========================================================================
    // The cache ("zqgrid") holds every geometry; beside it the flagged cells
    // ("zqcrs"), the non-neighbour connections ("zqnnc"), the refinement
    // parent maps ("zqparent") and the inactive cells (the cache name with
    // "i" appended). Damaged or unreadable companions are reported as
    // warnings (FileMessages.h); absent ones are normal.

    // Empties the grid and reads the cache: 0; 1 when it cannot be opened;
    // 2 for a rejected header, no grid, or a bad section; 13 when
    // cancelled. The geometries read before a failure stay.
    int loadPreprocessedGrid(const std::string& path);
    // Writes every geometry as the cache at path (big-endian, version 2715,
    // the merge mode, "DUMMY"), replacing the file only when complete. 0, or
    // 18 (the path named for the error message).
    int savePreprocessedGrid(const std::string& path, int mergeMode);
    // The refinement parent maps beside the cache (per refinement its slot
    // count and one entry per slot): 0 or 18.
    int writeParentMap(const std::string& path);
    // 0; 1 no file; 2 another grid count or a short read; 27 no 5501
    // marker.
    int readParentMap(const std::string& path);
    // Flags the cells the "zqcrs" file beside the cache names.
    void loadFlaggedCells(const std::string& path);
    // The "zqnnc" file beside the cache: 0 (also without a file); 2 an
    // unknown record; 4 a record that does not fit the geometry.
    int loadNncFile(const std::string& path);
    // Empties the grid before a load: geometries, variables, steps, matched
    // source, file names, well bits; names, heads and transform stay.
    void releaseGeometry();
    void releasePlaneStates();

    // The inactive-cell geometries from the companion of fileNames[5],
    // brought into the grid's display state: 0; 1 no file; 19 a file of
    // another grid; else the reader's code (nothing kept on failure).
    int loadInactiveCells();
    void releaseInactiveGeometry();
    bool inactiveFileExists() const;

    // Whether the cache of the source must be built again, by the user's
    // preprocess mode, the ages of cache and source, the stored settings and
    // isPreprocessedGridValid; hands the inactive-cell filter in force to
    // setFilter. mergeMode may take the stored one (a rebuild decided while
    // a macro runs). version (when given) receives the stored version, 0
    // when the header was not read. Always true.
    bool checkPreprocessedGrid(const std::string& sourcePath, bool skipHeaderCheck, int& mergeMode, bool& rebuild,
                               const std::string& cacheWord, int* version = nullptr);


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
    virtual bool getWells(int step, WellNodesList& wells);
    // Resolves the nodes of the wells a grid type read against the grid:
    // per well, the path nodes without a cell index go, the wellhead takes
    // the first node's cell unless it lies in its column, every node gets
    // the cell of its I, J, K in its geometry (a K beyond the layers, once
    // less the layer count: the fracture layers of a dual-porosity grid),
    // the nodes no cell holds go (the wellhead takes the next node's cell),
    // and with postProcess the branches are numbered.
    void resolveWellNodeCells(const std::shared_ptr<WellStates>& states, bool postProcess);
    // Wells of more than one node shown with all their nodes; then each well
    // of the grid that is hidden is marked not shown, each shown one
    // filtered by porosity (mode) with strict; the counts by state.
    int applyWellDisplay(WellStates& states, int counts[9], int mode, bool strict);
    // The names of the shown wells in well order; none when no well is shown.
    std::unique_ptr<WellNameList> getShownWellNames() const;
    // Mode 2 hides the listed wells, mode 3 shows only them, any other mode
    // shows them too; names of no well are skipped.
    void setWellsShown(const WellNameList& list, int mode);
    // The same from the engine's pick list: every picked text less its last
    // character names a well. Returns the pick count (nothing done below 1).
    int setWellsShownFromPickList(int mode);

    // =========================================================================
    // Bubble plots
    // =========================================================================
    // Zones of kind 7 in the engine data set: one point per well of the
    // states (variable 4 its number in the list), variables 5 to 12 the
    // wedges, 13 the relative bubble size. The XY values come through
    // BubbleDataInterface.

    // Production, injection and (unless bubbles have one size) range
    // bubbles for one dual-porosity part (1 matrix, 2 fracture) in a frame
    // of the view (3 for 3D).
    void createBubbleZones(const std::shared_ptr<WellStates>& wells, int dualPorosityPart, int view, bool is2D);
    // "Prod Bubbles" or "Inj Bubbles"; the number of bubbles (0 when no zone
    // was kept).
    long long createWellBubbleZone(const std::shared_ptr<WellStates>& wells, const BubbleWellsInterface& bubbleWells,
                                   bool production, int dualPorosityPart, int view, bool is2D);
    // "Range Bubbles": a full-size outline per well.
    void createRangeBubbleZone(const std::shared_ptr<WellStates>& wells, const BubbleWellsInterface& bubbleWells,
                               int dualPorosityPart, int view, bool is2D);
    // "Delta Bubbles": wedge 1's variable against the reference data set.
    long long createDeltaBubbleZone(const std::shared_ptr<WellStates>& wells, int dualPorosityPart, int view,
                                    bool is2D);
    // The engine's global scatter style for bubbles.
    void applyBubbleStyle(int view, bool is2D, bool delta);
    double getProductionBubbleMax() const { return productionBubbleMax; }
    double getInjectionBubbleMax() const { return injectionBubbleMax; }
    // The position of a well's bubble from its wellhead.
    void bubblePosition(const WellNodes& well, int view, bool is2D, double& x, double& y, double& z) const;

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
    // With at least two nodes: every node cell gets the tag, whatever it
    // held.
    void tagWellNodeCells(const std::shared_ptr<WellNodes>& well, int value);
    // The cells between consecutive nodes of one geometry more than one cell
    // apart, stepped through by their indices, get -value where untagged; a
    // node of a new segment continues from the first path node.
    void tagWellPathCellsByIndex(const std::shared_ptr<WellNodes>& well, int value);
    // Gives the untagged cells at the midpoints of the segment A-B (other
    // than cellA and cellB) the single tag.
    void tagSegmentCells(HexCell cellA, HexCell cellB, double xA, double yA, double zA, double xB, double yB,
                         double zB, int tag, double stepSquared);

    // The well-cell file beside the source ("zqwell"): the primary tags of
    // the tagged cells per geometry. Reading restores them and answers false
    // when the file is missing, older than the source or made for another
    // grid; a file that exists but cannot be read is reported. Writing
    // answers false (and reports) when the file cannot be created.
    bool readWellCellFile(const std::string& sourcePath);
    bool writeWellCellFile(const std::string& sourcePath);
    // The well cells of a loaded grid: read from the well-cell file, else
    // flagged from the wells of the last step and written (after a cancel
    // only when the user asks to skip the flagging in future); without a
    // source path nothing is read or written.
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

    int getArbSliceCount() const { return static_cast<int>(arbSlices.getSlices().size()); }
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
    // Rebuilds the slice zones of the shown porosities from copies of the
    // grid zones (clipped to each segment's box with clip; flood colouring
    // off with floodFlag); the number made. A slice that gets no zone ends
    // the slices of that porosity.
    int createSliceZones(bool clip, bool floodFlag);
    // The zone of one slice and porosity ("ARBSLICE_MATRX:%03d" or
    // "ARBSLICE_FRACT:%03d"); its number, 0 when none.
    int createSliceZone(int sliceIndex, bool clip, int porosity, std::uint8_t& shownOut);
    // "BLANK" of every geometry's zones: the cells outside the X-Y box.
    virtual void blankOutsideXYBox(double xmin, double xmax, double ymin, double ymax);
    // Removes the selected slices and their zones.
    void deleteSelectedSlices();

    // =========================================================================
    // The probed cell and the cell column plot
    // =========================================================================

    int getQuickGeometry() const { return quickGeometry; }
    int getQuickI() const { return quickI; }
    int getQuickJ() const { return quickJ; }
    int getQuickK() const { return quickK; }
    int getQuickPorosity() const { return quickPorosity; }
    const std::vector<std::pair<std::int32_t, std::int32_t>>& getQuickColumnCells() const { return quickColumnCells; }
    // Makes the cell (of the porosity) the probed cell and, when it changed
    // (or the project asks for it), collects its column; false when the
    // cell does not exist.
    bool selectQuickCell(int geometry, int i, int j, int k, int porosity);
    // A variable has a cell plot: a time-dependent grid variable.
    bool isCellPlotVariable(int index) const;
    // The probed cell's value of the variable at every step (less its value
    // at the delta step with delta) with their range; false without a
    // probed cell or for a variable without a cell plot.
    bool getCellValueHistory(int variable, int porosity, bool delta, std::vector<float>& values, double& minimum,
                             double& maximum);
    // The data set "QuickBrickPlot" in the special frame of kind 3: the
    // variables of the grid frames in the probed cell against time or date
    // (saturations on Y axis 1, at most five Y axes); in a comparison the
    // current variable of every compared grid, for both porosities of a
    // grid showing both the variable of frame 1 in the matrix and the
    // fracture.
    void plotCellValues(bool delta);
    void plotCellValuesAt(bool delta, int geometry, int i, int j, int k, int porosity);
    void plotDualPorosityCellValues(bool delta);
    void plotComparedCellValues(bool delta);
    // The time marker of the cell plot at the current step.
    void updateCellPlotTimeMarker();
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
    // Clamped to 5 .. 50; the value stored.
    int setHistogramBinCount(int count);
    // Clamped to 0.1 .. 10.
    void setCrossPlotSymbolSize(double size);
    // 2, or 1 for any other value.
    void setHistogramType(int type);
    // Clamped to 1 .. the list length (1 for a value below 1).
    void setCrossPlotColorIndex(int index);
    void setCrossPlotSymbolIndex(int index);
    // Axis 0 to 3; clamped to 1 .. the grid and derived variable count.
    void setCrossPlotVariable(int axis, int number);
    // The other bound moves when they would cross (the maximum to minimum +
    // 1, the minimum to maximum - 1); true when it moved.
    bool setHistogramUserMin(double value);
    bool setHistogramUserMax(double value);
    // Deletes the histogram (which 1) or the cross plot (any other value);
    // the next use makes a new one.
    void deleteDistributionPlot(int which);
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
    // Fills the histogram with the engine's contour variable over the
    // plotted zones, its bins from the contour levels, the stored, the
    // plotted or the user range; true when filled.
    bool buildHistogram();
    // The range of a cross-plot axis (0 X, 1 Y, 2 Z, 3 colour), from the
    // cross plot itself for a variable that is not a grid variable or with
    // either flag, else the stored range; adjusted like a contour range and,
    // without a user range, widened to round steps; the step (0 for a user
    // range).
    double getCrossPlotAxisRange(int axis, bool unclamped, bool layerSum, bool* hasUserRange, double* minimum,
                                 double* maximum);
    // Flags 1, 16 and 32 make the cross plot's data set with its axis titles
    // and a cell count text (32, or 1 with data ranges or K sums, also set
    // the axis ranges); then the symbols of zone 1 and, for a 2D cross plot,
    // the Y axis reversed for a depth variable.
    void styleCrossPlot(int flags, bool dataRanges, bool kSum, bool kAverage);
    // One of the four saturation names; the water saturation name.
    bool isSaturationName(const std::string& name) const;
    bool isWaterSaturationName(const std::string& name) const;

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
    // Makes a non-neighbour-connection property current: 6 for an empty or
    // unknown name (an index beyond the list gives an empty name), 1 when it
    // is current already (no current name counts as the first), 0 after
    // the change.
    int selectNncProperty(int index);
    int selectNncProperty(const std::string& name);
    // Makes the variable of the name (or alias) the variable of contour
    // group 4; false for an empty or unknown name.
    bool setContourGroup4Variable(const std::string& name);

    // =========================================================================
    // Grid equations
    // =========================================================================

    // Decides which of the controller's equations apply to this grid (a
    // target that is no fixed variable, every variable read known to the
    // engine, as a step of a time-dependent variable or as an earlier
    // target); asks the controller to add the new targets as engine
    // variables and returns their number.
    int resolveEquations();
    // Evaluates the applicable equations over the grid's zones; an equation
    // that fails is not evaluated again until the next decision.
    void applyEquations();
    bool doesEquationApply(int position) const
    {
        return position >= 0 && position < kMaxEquations && equationApplies[static_cast<std::size_t>(position)] != 0;
    }
    int getLastEquationIndex() const { return lastEquationIndex; }

    // =========================================================================
    // Faults and fault zones
    // =========================================================================

    // The grid's named faults, made on first use.
    FaultData* getFaultData();
    // The fault data; null before its first use.
    FaultData* peekFaultData() const { return faultData.get(); }
    bool hasFaultData() const { return faultData != nullptr; }
    // Only the named faults active; nothing before the fault data exists.
    void activateFaults(const std::vector<std::string>& names);
    // Deletes the fault zones and makes one zone "FAULT:" + geometry name per
    // geometry and shown porosity with faces: those of the active
    // constraints, of the active named faults and, as asked, of the first
    // and second connection face lists. Returns 0.
    int addFaultZones(bool firstConnections, bool secondConnections);
    // Face masks: one per slot of the geometry (see GridGeometry). Each
    // returns the number of faces it added.
    int markConstraintFaces(int geometryIndex, int porosity, std::vector<std::int16_t>& masks);
    int markFaultFaces(int geometryIndex, std::vector<std::int16_t>& masks);
    int markConnectionFaces(int geometryIndex, int porosity, bool first, bool second,
                            std::vector<std::int16_t>& masks);
    // The first entry of the zone kind list with the tag's kind, grid,
    // activity and porosity and its data id (any id when the tag's is
    // negative); 0 when none.
    int findZoneByTag(const ZoneTag& tag) const;
    // The grid index of a listed zone.
    int getZoneGridIndex(int zone) const;
    // Appends an entry; the new entry count.
    int addZoneKind(const ZoneTag& tag);

    // =========================================================================
    // The grid state file
    // =========================================================================
    // The "State" element: transform, shown and blanking wells, IJK slices
    // and blanking windows, arbitrary slices, refinements, faults, connection
    // options, the probed cell, the distribution plots, probe variables, the
    // porosity view and the delta step; it records the full path of the
    // grid's source first ("GridFile"). The state file is the source name
    // with the extension "zqgsx" in the first of the state folders that
    // holds it (GridStateFolders.h); a file recording another source, or
    // none, is not restored.

    // The state file's name (without folder).
    std::string getStateFileBaseName() const;
    const std::string& getStateFileName() const { return stateFileName; }
    // Writes the state file (to the file last read or written, else into
    // the first writable state folder); silent on failure; nothing in
    // exerciser mode.
    void saveStateFile();
    // Reads the state file of this grid's source when one is found.
    void loadStateFile();
    // Reads only the transform of the state file into the controller's
    // pending transform; false without a file of this source or on an XML
    // error.
    bool preloadStateTransform();
    void writeState(FileAbstract& file);
    // Reads the children of a "State" element whose opening tag was just
    // read, to its closing tag; false after an XML error (reported).
    bool readState(XMLFile& file);
    // The planes of the 2D plot orientation (1 I, 2 J, 3 K) as "2dPlot"
    // with one "2dPlane" per geometry.
    void write2DPlotState(FileAbstract& file, int orientation);
    bool read2DPlotState(XMLFile& file, int orientation);

    // The plain-text summary of the grid (out is replaced): file or case
    // name and solution files, time steps, wells, per geometry its planes
    // and cells (with a total for several), streamline sets, faults and the
    // state file.
    void getSummaryText(std::string& out) const;

protected:
    // Registers the load of connection value nameIndex of geometry g on a
    // connection zone (direction 1 upward, 2 downward): the values of
    // readValues35 on the faces the zone draws (registerCustomLoadOnDemand;
    // std::bad_alloc when the engine refuses). True.
    virtual bool registerConnectionLoad(int zone, int variable, int direction, int g, int nameIndex);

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
    // X min, X max, Y min, Y max, Z min, Z max.
    std::array<double, 6> displayBox{};
    double proposedZScale = 0.0;
    double userZScale = 0.0;
    double quickRangeMin = 0.0;
    double quickRangeMax = 0.0;
    double productionBubbleMax = 0.0;
    double injectionBubbleMax = 0.0;
    std::int32_t quickGeometry = 0;
    // No cell is probed while quickI is 0.
    std::int32_t quickI = 0;
    std::int32_t quickJ = 0;
    std::int32_t quickK = 0;
    // 1 matrix, 2 fracture.
    std::int32_t quickPorosity = 1;
    // (geometry index, cell number) of the probed column.
    std::vector<std::pair<std::int32_t, std::int32_t>> quickColumnCells;
    SaturationVarManager saturation;
    // Engine variables whose requests the engine released, to register again
    // (made by the first zone registration).
    std::set<int> pendingVariableSet;
    bool pendingVariablesMade = false;
    std::set<int> statisticVariableSet;
    std::set<int> snapshotVariableSet;
    std::unique_ptr<CompanionVariableRegistry> companionVariables;
    std::shared_ptr<FaultData> faultData;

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

    // The bubble zone's size, notice, tag and zone record (deleted when no
    // point was written).
    void finishBubbleZone(int zone, int count, int wellTotal, int dualPorosityPart, int dataId);

private:
    friend class GridDataRecord;

    // Names a new geometry "GLOBAL" (the first) or "LGR<index>" and appends it.
    GridGeometry* appendNamedGeometry(std::unique_ptr<GridGeometry> geometry);

    // Values on demand.
    static void registerLiveGrid(OpGrid* grid);
    static void unregisterLiveGrid(OpGrid* grid);
    int readDynamicOrSaturation(int step, int g, int index, int porosity, std::vector<float>& values);
    void reduceToZone(GridGeometry& geometry, int porosity, bool faultZone, const FieldData_s* fieldData,
                      std::vector<float>& values, CellKeyMap* keys);
    bool applyGridDelta(const VariableLoadRequest& request, OpGrid& reference, int step, int fromStep, int deltaKind,
                        bool absolute, const FieldData_s* fieldData, std::vector<float>& values);
    void keepZoneKindsInStep();
    GridGeometry* zoneGeometry(const ZoneTag& tag) const;
    void unloadValuesOfRange(int first, int last, bool faultZonesOnly, vantrex::toolbox::Set& zones,
                             vantrex::toolbox::Set& variables);
    int getApplicableEquationCount() const;
    // State file readers, each up to its element's closing tag.
    bool openStateFileAtState(XMLFile& file, std::string& path);
    void applyStatePorosity(int value);
    bool readStateWellSet(XMLFile& file, int element);
    bool readStateSlicePlanes(XMLFile& file);
    bool readStateBlanking(XMLFile& file);
    bool readStateSlices(XMLFile& file, int element);
    bool readStateRefinements(XMLFile& file);
    bool readStateFaults(XMLFile& file);
    bool readStateConnectionOptions(XMLFile& file);
    bool readStateQuickOptions(XMLFile& file);
    bool readStateHistogram(XMLFile& file);
    bool readStateProbe(XMLFile& file);
    // Planes.
    LgrMap* planeMap(int direction) const;
    bool isNodeOnPlane(const WellNode& node, int direction) const;
    // Contours and blanking.
    int contourVariableNumber(int block, int number) const;
    // write(geometry, zone, porosity) for the grid zones of every geometry
    // (or geometry onlyGeometry), then the notice that "BLANK" changed.
    void writeBlanking(int onlyGeometry, const std::function<void(GridGeometry&, int, int)>& write);
    void propagatePlaneToChildren(int g, int direction, int skip);
    void propagatePlaneToParents(int g, int direction);
    // Zone building and refresh helpers.
    int shownPorosityMask() const;
    bool addGridZones(bool volume);
    bool refreshZones(int view, bool coordinates);
    float thickeningShift() const;
    template <typename Apply>
    void forEachGeometry(bool withInactive, Apply apply);

    GridControllerInterface* controller = nullptr;
    std::unique_ptr<DetachedGridController> detachedController;
};

// An equation the controller marks failed (state 2) or refused by its check
// (detail above 1) is evaluated on no grid.
ZQGRID_EXPORT bool isEquationExcludedFromGrids(const EquationRecord& record);

// The relative size 0 to 1 of a bubble: |value| up to the maximum over the
// maximum, its square root for scale mode 1 (area); 0 for a maximum or
// value within 5e-6 of 0.
ZQGRID_EXPORT double relativeBubbleSize(double value, double maximum, int scaleMode);

// The recorded matrix and fracture zones of the geometry whose alias (or
// else name) is the name; 0 when none.
ZQGRID_EXPORT void getGeometryZoneNumbers(OpGrid& grid, const std::string& name, int& matrix, int& fracture);

} // namespace vantrexzq
