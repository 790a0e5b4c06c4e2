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
};

} // namespace vantrexzq
