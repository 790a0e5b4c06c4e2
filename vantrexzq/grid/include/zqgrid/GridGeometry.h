#pragma once
// The geometry of one grid of a data set: the main grid ("GLOBAL") or one
// local refinement, of the active or of the inactive cells. It owns the
// grid's cells and nodes (a HexCellPool) and knows its dimensions, its
// parent geometry and the grid that owns it.
//
// The grid model relies on the cell map with its porosity numberings, the
// bounds, transforms and layer table, the engine zone builder, the value
// reductions and the blanking writers below; cache reading and writing and
// the cell search are added by the grid-file code.
//
// Cells: a cell slot is the natural position (i - 1) + (j - 1) ni +
// (k - 1) ni nj of (i, j, k) (0-based); a cell number is the 1-based position
// of a cell in the pool (the cell list). The layer map gives each slot its
// cell number (0: none). On a dual-porosity owner a cell's activity has bit
// 1 for its matrix part and bit 2 for its fracture part, and each porosity
// numbers its cells 1, 2, ... in slot order; otherwise the cell numbers serve
// both. Per-cell values of the readers come one per slot. Nodes are numbered
// by their pool number (their index + 1 unless the cache gave them one).

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/HexCellPool.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vantrexzq {

class CellKeyMap;
class FileAbstract;
class GridOwnerInterface;
struct LgrDefinition;

class ZQGRID_EXPORT GridGeometry {
public:
    GridGeometry();
    // A refinement of the grid without cells yet: its name, parent (the
    // grid's geometry of the parent name, null when none), the parent cells
    // it covers, its dimensions and an empty layer map.
    GridGeometry(GridOwnerInterface& grid, const LgrDefinition& refinement);
    ~GridGeometry();

    GridGeometry(const GridGeometry&) = delete;
    GridGeometry& operator=(const GridGeometry&) = delete;

    const std::string& getName() const { return name; }
    // An empty name changes nothing.
    void setName(const std::string& value);
    const std::string& getParentName() const { return parentName; }
    void setParentName(const std::string& value);

    void setDimensions(std::int32_t cellsI, std::int32_t cellsJ, std::int32_t cellsK);
    void getDimensions(std::int32_t& cellsI, std::int32_t& cellsJ, std::int32_t& cellsK) const;
    // Cells along axis 1 (I), 2 (J) or 3 (K); 0 for another axis.
    std::int32_t getDimension(int axis) const;

    // The parent geometry of a refinement (not owned); null for a main grid.
    GridGeometry* getParent() const { return parent; }
    void setParent(GridGeometry* geometry) { parent = geometry; }
    // The geometry has refinements.
    bool isParentGrid() const { return parentGrid; }
    void setParentGrid(bool on) { parentGrid = on; }
    // The geometry holds the inactive cells of its grid.
    bool isInactive() const { return inactive; }
    void setInactive(bool on) { inactive = on; }

    GridOwnerInterface* getOwner() const { return owner; }
    void setOwner(GridOwnerInterface* grid) { owner = grid; }

    // The cells and nodes.
    HexCellPool& cells() { return pool; }
    const HexCellPool& cells() const { return pool; }
    // Frees the cells and nodes.
    void releaseContents();

    // =========================================================================
    // Cell map, porosity numberings and counts
    // =========================================================================

    // The layer map of ni x nj x nk empty slots (dimensions set first).
    void initializeLayerMap();
    // A new cell (i, j, k) of activity 1 at the end of the cell list, entered
    // in the layer map.
    HexCell addCell(std::int32_t i, std::int32_t j, std::int32_t k);
    // ni x nj x nk.
    std::int32_t getCellSlotCount() const;
    const std::vector<std::int32_t>& getLayerMap() const { return layerMap; }
    // The cell number at (i, j, k); 0 outside or for an empty slot.
    std::int32_t getLayerCellNumber(std::int32_t i, std::int32_t j, std::int32_t k) const;
    // The cell at (i, j, k) (k above nk taken once as k - nk); null when none.
    HexCell getCell(std::int32_t i, std::int32_t j, std::int32_t k);
    // The cell of a 1-based cell number; null outside.
    HexCell getCellByNumber(std::int32_t number);
    // The 0-based slot of a cell from its indices; -1 outside the grid.
    std::int32_t slotOf(const HexCell& cell) const;
    // The cell's number among the cells of the porosity (the cell number
    // without dual porosity); 0 when it has none or outside.
    std::int32_t getCellNumber(std::int32_t i, std::int32_t j, std::int32_t k, int porosity);
    // Per slot the number among the cells of the porosity (the layer map
    // without dual porosity).
    const std::vector<std::int32_t>& getPorosityNumbering(int porosity);
    // Counts the cells by activity again and drops the porosity numberings;
    // call after changing the activities of cells.
    void countCells();
    std::int32_t getCellCount() const { return static_cast<std::int32_t>(pool.cellCount()); }
    std::int32_t getActiveCellCount() const;
    // Cells whose |activity| has bit 1, bit 2; the porosity's count (their
    // sum for any other porosity).
    std::int32_t getMatrixCellCount() const;
    std::int32_t getFractureCellCount() const;
    std::int32_t getPorosityCellCount(int porosity) const;
    std::int32_t getNodeCount() const { return static_cast<std::int32_t>(pool.nodeCount()); }
    // The node's number in engine zones.
    static std::int32_t nodeNumber(const HexNode& node)
    {
        const std::int32_t number = node.getNumber();
        return number > 0 ? number : static_cast<std::int32_t>(node.index()) + 1;
    }

    // The engine zones made from this geometry (0: none): porosity 2 the
    // fracture zone, any other the matrix zone.
    int getZoneNumber(int porosity) const { return porosity == 2 ? fractureZone : matrixZone; }
    void setZoneNumber(int porosity, int zone);
    void clearZoneNumbers() { matrixZone = fractureZone = 0; }

    // The parent cells a refinement covers (1-based, inclusive); zeros for a
    // main grid.
    void setParentBox(std::int32_t i1, std::int32_t i2, std::int32_t j1, std::int32_t j2, std::int32_t k1,
                      std::int32_t k2);
    // First and last parent index along axis 1, 2 or 3.
    void getParentRange(int axis, std::int32_t& first, std::int32_t& last) const;
    // Appends (geometryIndex, cell number of the porosity) for k = 1 .. nk
    // where the column (i, j) has a cell of the porosity; false when i or j
    // lies outside the geometry.
    bool appendColumnCells(int geometryIndex, std::int32_t i, std::int32_t j, int porosity,
                           std::vector<std::pair<std::int32_t, std::int32_t>>& cells);

    // =========================================================================
    // Bounds, transforms and the layer table
    // =========================================================================

    // The box of the corners of the active cells (corners at +-9.99e10 left
    // out); empty (9.99e99 / -9.99e99) without them.
    void computeBounds();
    // The bounds, computed first when stale.
    void getBounds(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin, double& zMax);
    bool hasValidBounds() const { return boundsValid; }
    // Every node about (cx, cy, cz); the nodes become Cartesian.
    void scale(double sx, double sy, double sz, double cx, double cy, double cz);
    // Every node turned about (cx, cy) by the angle of the sine and cosine.
    void rotate(double cx, double cy, double sine, double cosine);
    void translate(double dx, double dy, double dz);
    // Depth and saved depth of every node change sign.
    void flipDepthSign();
    // Every node's saved depth becomes its depth.
    void saveOriginalDepths();
    // Once: saves the depths and computes the fraction of the total
    // thickness above the bottom of each layer (entry 0 is 0, nk is 1).
    void computeLayerTable();
    const std::vector<float>& getLayerTable() const { return layerTable; }
    void setLayerTable(std::vector<float> table) { layerTable = std::move(table); }
    double getTotalThickness() const { return totalThickness; }
    void setTotalThickness(double thickness) { totalThickness = thickness; }
    bool isLayerTableReady() const { return layerTableReady; }
    void setLayerTableReady(bool ready) { layerTableReady = ready; }
    // Every node reached by a cell once: corners 0 to 3 of layer k to its
    // saved depth + factor x entry k - 1, corners 4 to 7 + factor x entry k;
    // factor 0 returns every node to its saved depth.
    void applyLayerSpacing(float factor);

    // =========================================================================
    // Engine zones (the caller holds the engine lock)
    // =========================================================================

    // The node-located variables 1 ... the owner's variable count of a
    // volume zone: shared from shareZone when above 0 and allowed, else
    // written from the nodes, with their ranges.
    void fillNodeVariables(int zone, int shareZone);
    // The elements of a volume zone: one brick per cell of the porosity in
    // slot order with "WELL/CELL", "I", "J", "K", "BLANK" 0 and "CHILD" 0,
    // their ranges and the face neighbours; the zone becomes the geometry's
    // zone of the porosity.
    void fillVolumeZone(int zone, int porosity);
    // The range the geometry gives fixed variable 1 ... 11; other variables
    // leave the outputs unchanged.
    void getVariableRange(int variable, double& minimum, double& maximum) const;
    // Replaces engine zone `zone` by the cells of one plane: kind 1-3 (and
    // 7-9) the I, J, K plane in space, 4-6 in index space; index the plane.
    // The elements are the cells of the porosity on the plane, in list order;
    // a plane without cells gives a two-node placeholder. Returns the radius
    // (I plane) or angle (J plane) of the last corner used, else 0.
    double createPlaneZone(int zone, int shareZone, const std::string& name, const std::vector<std::int32_t>& types,
                           const std::vector<std::int32_t>& locations, int kind, int index, int porosity,
                           bool blankFlagged);
    // The plane of the last plane zone: axis 1-3 and index (0: none).
    int getPlaneAxis() const { return planeAxis; }
    int getPlaneIndex() const { return planeIndex; }
    // Elements of the last matrix (1) or fracture (2) plane zone.
    int getPlaneElementCount(int porosity) const
    {
        return porosity == 2 ? fracturePlaneElements : matrixPlaneElements;
    }
    int getPlaneNodeCount() const { return planeNodeCount; }
    // The plane zone's node of a geometry node number; 0 when not on it.
    std::int32_t planeNodeOf(std::int32_t nodeNumber) const;
    // The cell lies on the current plane.
    bool isOnPlane(const HexCell& cell) const;
    // Variables 1 to 3 (or 3 alone) of a volume zone or of the current plane
    // zone, from the nodes.
    void fillCoordinateVariables(int zone);
    void fillPlaneCoordinateVariables(int zone);
    void fillDepthVariable(int zone);
    void fillPlaneDepthVariable(int zone);

    // --- connection faces -----------------------------------------------------
    // Pairs of cells joined by a non-neighbour connection: 1-based slots
    // (above the slot count: the fracture slot), and per side the face bits
    // the cell shows towards the other (64: drawn, 128: a duplicate).
    static constexpr std::int16_t kFaceDrawn = 64;
    static constexpr std::int16_t kFaceDuplicate = 128;

    // count pairs of zeros (the flag lists left empty withoutFlags); while
    // pairs exist they are emptied instead and the result is false.
    bool allocateFaces(std::int32_t count, bool withoutFlags = false);
    std::int32_t getFaceCount() const { return faceCount; }
    std::vector<std::int32_t>& getFaceCells(bool firstSide) { return firstSide ? faceFirstCells : faceSecondCells; }
    std::vector<std::int16_t>& getFaceFlags(bool firstSide) { return firstSide ? faceFirstFlags : faceSecondFlags; }
    // Draws one side's faces (axis 0: all of them; else those of the plane
    // index, through the plane zone's nodes) into the face zone, sharing X,
    // Y and Z of the source zone; marks the faces drawn.
    void fillConnectionFaceZone(int axis, int index, int faceZone, int sourceZone, bool firstSide);

    // --- fault faces ------------------------------------------------------------
    // Face masks: one set of face bits (1 I-, 2 J-, 4 K-, 8 I+, 16 J+, 32 K+)
    // per slot, drawn by the face zone writers (GridFaceZones.h).

    // Marks the face of every cell of the porosity whose neighbour across
    // it holds a cell of the porosity and whose value (one per cell of the
    // porosity, by its number) satisfies the condition (relOp 0 <=, 1 >=,
    // 2 <, 3 >, 4 ==, 5 !=); a face already marked is skipped, and a face
    // code that is not one face marks nothing. Frees the values; the number
    // marked.
    std::int32_t markValueFaces(std::vector<float>& values, int relOp, float value, std::int16_t faceCode,
                                int porosity, std::vector<std::int16_t>& masks);
    // The faces of the first or second connection face list of the
    // porosity, added to a cell of the porosity none of whose bits is set
    // yet; the number of faces added.
    std::int32_t markConnectionFaces(bool firstList, int porosity, std::vector<std::int16_t>& masks);

    // =========================================================================
    // Values by cell
    // =========================================================================

    // Reduces one value per slot to the cells of the porosity in slot order
    // (a zone's elements), recording each kept position's cell key. A list
    // of the porosity's cell count stays as it is (its keys then come from
    // the zone's "I", "J", "K"); any other length becomes zeros.
    void compressToPorosity(std::vector<float>& values, int porosity, CellKeyMap* keys, int zone);
    // Reduces one value per slot to the cells of the porosity on the current
    // plane, in list order (a plane zone's elements).
    void compressToPlane(std::vector<float>& values, int porosity, CellKeyMap* keys);
    // Per cell of the porosity (by its number), 0 when the engine's value
    // blanking shows the zone's element of the cell, else 1.
    int gatherBlankedCells(int zone, int porosity, std::vector<float>& out);
    // Per cell of the porosity (by its number; out sized by the caller), 1
    // when the zone's element of the cell is hidden: a refined cell
    // ("CHILD"), a "BLANK" cell unless ignoreBlank, or, with
    // valueBlankingCounts, a cell the engine's value blanking hides. The
    // number hidden; 0 for a zone that is not a volume or face zone.
    int gatherHiddenCells(int zone, std::vector<float>& out, int porosity, bool valueBlankingCounts,
                          bool ignoreBlank);
    // 1 (by the porosity's cell number) for every cell off the current
    // plane; out sized by the caller.
    void markCellsOffPlane(std::vector<float>& out, int porosity);
    // Per cell of the porosity (by its number), the zone's value of the
    // variable at the element of the cell.
    int gatherCellValues(int zone, int variable, int porosity, std::vector<float>& out);
    // Replaces each value (by the porosity's cell numbers) by its I-J
    // column's statistic over the cells with mask 0: 1 arithmetic, 2
    // geometric, 3 harmonic mean, 4 sum; weights 1 when empty.
    void averageColumns(std::vector<float>& values, const std::vector<float>& mask, const std::vector<float>& weights,
                        int method, int porosity);

    // =========================================================================
    // Cell flags, plane selection and blanking (variable 8 "BLANK")
    // =========================================================================

    // One bit per cell of the list (created on first use).
    bool clearCellFlags();
    bool hasCellFlags() const { return !cellFlags.empty(); }
    bool isCellFlagged(std::uint32_t position) const
    {
        return position < cellFlags.size() && cellFlags[position];
    }
    // The bits (created, all clear, when missing).
    const std::vector<bool>& getCellFlags();
    // True when the bit was newly set.
    bool flagCell(std::int32_t i, std::int32_t j, std::int32_t k);
    // The cell at (i, j, k) (k above nk taken once as k - nk) passes the
    // polygon test of cornersInPolygon; false without a cell.
    bool cellInPolygon(const std::function<bool(double, double)>& inside, std::int32_t i, std::int32_t j,
                       std::int32_t k, int mode);
    // Flags the cells whose corners (plan view) pass the polygon test: mode
    // 2 one corner inside, else all eight; side 2 flags the others. Returns
    // the bits newly set.
    int flagCellsByPolygon(const std::function<bool(double, double)>& inside, int mode, int side);
    // The distinct I (1), J (2) or K (3) of the active cells selected on
    // that axis; their number.
    int collectCellIndices(int axis, std::vector<std::int32_t>& out) const;
    // Selects exactly the listed indices on the axis.
    void setPlaneSelection(int axis, const std::vector<std::int32_t>& indices);
    void clearPlaneSelection();
    // Selects the index on the axis (a cell that is not active keeps only
    // that bit); the other selections stay.
    void selectPlane(int axis, std::int32_t index);
    // The plane selection of the other geometry, axis by axis where it has
    // one.
    void copyPlaneSelection(const GridGeometry& from);
    // The I, J, K window, each first clamped to 1..n and last to first..n.
    void setDisplayBox(std::int32_t i1, std::int32_t i2, std::int32_t j1, std::int32_t j2, std::int32_t k1,
                       std::int32_t k2);
    void getDisplayBox(std::int32_t box[6]) const;
    // The other geometry's window, clamped to this one.
    void copyDisplayBox(const GridGeometry& from);
    // "BLANK" of the zone's cells of the porosity: outside the window (inside
    // with blankInside); off the selected planes; off the shown wells; the
    // flag bits (a clear one only with writeZeros). withFlags: a flagged cell
    // is always hidden.
    void writeBlankByBox(int zone, bool blankInside, int porosity, bool withFlags);
    void writeBlankByPlaneSelection(int zone, int porosity, bool withFlags);
    void writeBlankByWells(int zone, bool includeNegative, int porosity, bool withFlags);
    void writeBlankByFlags(int zone, int porosity, bool writeZeros);
    void writePlaneBlankByFlags(int zone, int porosity);
    // "BLANK" (by name) of the zone's cells of the porosity: 1 when all eight
    // corners lie left of xmin, right of xmax, below ymin or above ymax (X
    // tests only when xmin < xmax, Y tests only when ymin < ymax), else 0.
    void blankOutsideXYBox(double xmin, double xmax, double ymin, double ymax, int zone, int porosity);

    // =========================================================================
    // Bounds, columns and box fills (GridGeometrySearch.cpp); the cell that
    // holds a point is found through CellSearchIndex
    // =========================================================================

    // Inside the closed bounding box of the active cells.
    bool boundsContain(double x, double y, double z);
    // The mean cell size from the bounds, 50 when it is not in (0, 50].
    double averageCellSize();
    // The top depth of the first active cell of the column (a refinement
    // below its parent's first layer also asks the parent's column); 0 when
    // none.
    double getColumnTopDepth(std::int32_t i, std::int32_t j);
    void getColumnDepthRange(std::int32_t i, std::int32_t j, double& minimum, double& maximum);
    // Centroid x and y of the deepest cell of each column (i fastest).
    void getColumnPositions(std::vector<float>& x, std::vector<float>& y);
    // The value of the deepest cell of the porosity in each column (values
    // by the porosity's cell number); -999999 for an empty column.
    std::vector<float> projectToColumns(const std::vector<float>& values, int porosity);
    // Every node's cylindrical flag set.
    void markNodesCylindrical();
    // Takes the other geometry's layer table when this one has none.
    void copyLayerTable(const GridGeometry& from);
    // Fits a refinement's table into its parent's layers (the first layer
    // when the parent's layers are collapsed); false while the parent has
    // no ready table.
    bool fitLayerTableToParent();
    bool isLayersCollapsed() const { return layersCollapsed; }
    void setLayersCollapsed(bool on) { layersCollapsed = on; }
    // Cells carrying a well number (their tag, else the first of their well
    // set).
    std::int32_t countWellCells() const;
    // The well number of the first cell within one column of (i, j); 0.
    std::int32_t findWellNear(std::int32_t i, std::int32_t j) const;
    void clearCellWells();
    // value into every slot of the box (bounds ordered and limited to the
    // grid), except refined cells when the owner skips them; out is sized
    // to the slots first when shorter.
    void fillBoxValues(std::vector<std::int16_t>& out, std::int16_t value, std::int32_t i1, std::int32_t i2,
                       std::int32_t j1, std::int32_t j2, std::int32_t k1, std::int32_t k2);
    // One entry per cell of non-zero type in list order: value for those in
    // the box that are not refined.
    void fillBoxCellValues(std::vector<float>& out, float value, std::int32_t i1, std::int32_t i2, std::int32_t j1,
                           std::int32_t j2, std::int32_t k1, std::int32_t k2);

    // =========================================================================
    // Slots, neighbours and refinement mapping (GridGeometryIndexing.cpp)
    // =========================================================================

    // An ni x nj x nk lattice of cells over shared nodes at the origin (node
    // of lattice point (a, b, c) at index a + b (ni + 1) + c (ni + 1)(nj + 1)),
    // added K, J, I and linked to every neighbour.
    void initializeLattice(std::int32_t cellsI, std::int32_t cellsJ, std::int32_t cellsK, GridOwnerInterface* grid);
    // The cell at a 1-based slot; null outside or for an empty slot.
    HexCell getCellByIndex(std::int64_t slot);
    // The 0-based slot holds a cell.
    bool hasCell(std::int64_t slot) const;
    // I, J, K of a 1-based slot (fracture slots beyond ni nj nk fold back);
    // true for a fracture slot.
    bool decomposeIndex(std::int64_t slot, std::int32_t& i, std::int32_t& j, std::int32_t& k) const;
    // The 0-based slot lies on the grid's side of the face (1 I-, 2 J-, 4 K-,
    // 8 I+, 16 J+, 32 K+).
    bool isOnGridBoundary(std::int64_t slot, int face) const;
    // The neighbour's cell number - 1 across the face; -1 on the boundary
    // or for an empty neighbour.
    std::int64_t neighbourAcross(std::int64_t slot, int face) const;
    // (value, cell number) for every cell of the porosity in the column;
    // false outside the grid.
    bool collectColumn(std::int32_t value, std::int32_t i, std::int32_t j, int porosity,
                       std::vector<std::pair<std::int32_t, std::int32_t>>& out);
    // Cells of one plane across the axis, and the node count.
    void getPlaneSize(int axis, std::int64_t& cells, std::int64_t& nodes) const;
    // The parent column of a refinement column; false for a main grid.
    bool childToParent(std::int32_t i, std::int32_t j, std::int32_t& parentI, std::int32_t& parentJ,
                       GridGeometry*& parentGeometry) const;
    // The refinement column of a parent column inside the parent box; false
    // for another geometry or outside the box.
    bool parentToChild(const GridGeometry* parentGeometry, std::int32_t i, std::int32_t j, std::int32_t& childI,
                       std::int32_t& childJ) const;

    // =========================================================================
    // Grid cache sections (GridGeometryCache.cpp)
    // =========================================================================
    // A section: the names (int32 length and bytes, or 16-byte fields for
    // version 2741), 12 int32 (ni, nj, nk, cell count twice, parent box,
    // node count), the nodes (x, y, z floats) and the cells (13 int32: I, J,
    // K, node numbers of corners 0..7 within the section, type, neighbour
    // flags).

    // Names, cells, nodes and every list emptied; counts and boxes 0.
    void clear();
    // Node coincidence tolerances (0.005 each by default).
    void setTolerances(double xy, double z);
    void getTolerances(double& xy, double& z) const;
    // Reads one section into this geometry: its name, parent (looked up in
    // the owner by name for a refinement, index > 0), parent box, nodes and
    // cells; the owner's tolerances become the geometry's. 0; 2 for a bad
    // name, bad or oversized counts (checked against what is left of the
    // file before anything is allocated), a cell outside the grid or
    // naming a node outside the section, or a short read; 13 when the load
    // was cancelled. The geometry is left partly filled on failure.
    int read(FileAbstract& file, int index, bool lengthPrefixed, GridOwnerInterface* owner);
    // The section's layer map only: each cell's slot gets its 0-based place
    // among the section's cell records (the nodes are skipped). 0, 2 or 13.
    int readCellPositions(FileAbstract& file, int index, bool lengthPrefixed, GridOwnerInterface* owner);
    // Writes the geometry as one section: every node of the pool and the
    // cells of non-zero type. False when a write failed.
    bool write(FileAbstract& file) const;

    // The face bits of the connection pairs (1-based slots, above the slot
    // count the fracture half): a pair of cells of one half in neighbouring
    // positions shows the faces that meet (1 I-, 2 J-, 4 K-, 8 I+, 16 J+,
    // 32 K+); other pairs show none. A later pair repeating a cell and face
    // of an earlier one gets 128 (a duplicate) on that side.
    void classifyFaces();

    // Per refinement cell (I fastest, then J, then K) the natural index of
    // the parent cell that holds it, 0 for a dropped cell; empty for a main
    // grid.
    std::vector<std::int32_t>& getParentCells() { return parentCells; }
    const std::vector<std::int32_t>& getParentCells() const { return parentCells; }

private:
    std::int32_t ni = 0;
    std::int32_t nj = 0;
    std::int32_t nk = 0;
    std::string name;
    std::string parentName;
    GridGeometry* parent = nullptr;
    GridOwnerInterface* owner = nullptr;
    bool parentGrid = false;
    bool inactive = false;
    HexCellPool pool;

    // Cell map and counts.
    template <typename Write>
    void writeBlank(int zone, int porosity, Write value);
    // visit(element, cell of the porosity (0-based)) for the elements of a
    // zone whose I, J, K name a cell numbered up to limit.
    template <typename Visit>
    void forEachElementCell(int zone, int porosity, std::size_t limit, Visit visit);
    void ensureCounts() const;
    std::vector<std::int32_t> layerMap;
    std::vector<std::int32_t> matrixNumbering;
    std::vector<std::int32_t> fractureNumbering;
    mutable bool countsValid = false;
    mutable std::int32_t activeCount = 0;
    mutable std::int32_t matrixCount = 0;
    mutable std::int32_t fractureCount = 0;
    int matrixZone = 0;
    int fractureZone = 0;
    std::int32_t parentBox[6] = {0, 0, 0, 0, 0, 0};
    std::int32_t displayBox[6] = {1, 0, 1, 0, 1, 0};

    // Bounds and layer table.
    double xMin = 9.99e99;
    double yMin = 9.99e99;
    double zMin = 9.99e99;
    double xMax = -9.99e99;
    double yMax = -9.99e99;
    double zMax = -9.99e99;
    bool boundsValid = false;
    std::vector<float> layerTable;
    double totalThickness = 0.0;
    bool layerTableReady = false;

    // Zones: "WELL/CELL", "I", "J", "K", "BLANK", "CHILD" of the elements
    // with their ranges.
    void writeCellVariables(int zone, const std::array<std::vector<std::int32_t>, 6>& values) const;
    // Plane zone.
    int buildPlaneNodeMap(int kind, int index);
    int planeAxis = 0;
    int planeIndex = 0;
    int matrixPlaneElements = 0;
    int fracturePlaneElements = 0;
    std::vector<std::int32_t> planeNodeMap;
    std::int32_t planeNodeCount = 0;

    // Connection faces.
    std::int32_t faceCount = 0;
    std::vector<std::int32_t> faceFirstCells;
    std::vector<std::int32_t> faceSecondCells;
    std::vector<std::int16_t> faceFirstFlags;
    std::vector<std::int16_t> faceSecondFlags;

    // Cell flags.
    std::vector<bool> cellFlags;

    bool layersCollapsed = false;

    // Cache sections.
    bool readSectionHead(FileAbstract& file, int index, bool lengthPrefixed, GridOwnerInterface* owner,
                         std::int32_t counts[12]);
    double xyTolerance = 0.005;
    double zTolerance = 0.005;
    std::vector<std::int32_t> parentCells;
};

// Leaves an engine zone one element on node 1 (a zone with nothing to draw).
ZQGRID_EXPORT void makeZoneEmpty(int zone);

// Every corner the cell has, in plan view (Cartesian x, y), passes the
// polygon test: mode 2 one corner inside, any other mode all eight.
ZQGRID_EXPORT bool cornersInPolygon(const std::function<bool(double, double)>& inside, const HexCell& cell,
                                    int mode);

// a op b: 0 <=, 1 >=, 2 <, 3 >, 4 ==, 5 != (also true when either is NaN);
// false for any other operator.
ZQGRID_EXPORT bool compareValues(float a, float b, int op);

// One entry of a face list: a 0-based slot and the face bits to draw there.
struct FaceListEntry {
    std::int32_t slot = 0;
    std::int16_t faces = 0;
};

// Adds each entry's faces to the mask of its slot when the slot holds a cell
// of the geometry and none of the entry's faces is marked there yet; the
// number of entries added.
ZQGRID_EXPORT std::int32_t markFacesFromList(const GridGeometry& geometry, const std::vector<FaceListEntry>& list,
                                             std::vector<std::int16_t>& masks);

} // namespace vantrexzq
