#pragma once
// The geometry of one grid of a data set: the main grid ("GLOBAL") or one
// local refinement, of the active or of the inactive cells. It owns the
// grid's cells and nodes (a HexCellPool) and knows its dimensions, its
// parent geometry and the grid that owns it.
//
// This is the part the grid model relies on; the layer map, porosity
// numberings, cache reading and writing, spatial tools and zone building are
// added to this class by the grid-file code.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/HexCellPool.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vantrexzq {

class GridOwnerInterface;

class ZQGRID_EXPORT GridGeometry {
public:
    GridGeometry();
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
    // Cell map
    // =========================================================================
    // A cell slot is the natural position (i - 1) + (j - 1) ni + (k - 1) ni nj
    // of (i, j, k); a cell number is the 1-based position of a cell in the
    // pool. The layer map gives each slot its cell number (0: none).

    // The layer map of ni x nj x nk empty slots (dimensions set first).
    void initializeLayerMap();
    // A new cell (i, j, k) of activity 1 at the end of the cell list, entered
    // in the layer map.
    HexCell addCell(std::int32_t i, std::int32_t j, std::int32_t k);
    // The cell number at (i, j, k); 0 outside or for an empty slot.
    std::int32_t getLayerCellNumber(std::int32_t i, std::int32_t j, std::int32_t k) const;
    // The cell at (i, j, k) (k above nk taken once as k - nk); null when none.
    HexCell getCell(std::int32_t i, std::int32_t j, std::int32_t k);
    // The cell of a 1-based cell number; null outside.
    HexCell getCellByNumber(std::int32_t number);
    // The cell's number among the cells of the porosity (the cell number
    // without dual porosity); 0 when it has none or outside.
    std::int32_t getCellNumber(std::int32_t i, std::int32_t j, std::int32_t k, int porosity);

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

    // Cell map.
    std::vector<std::int32_t> layerMap;
    std::int32_t parentBox[6] = {0, 0, 0, 0, 0, 0};
};

} // namespace vantrexzq
