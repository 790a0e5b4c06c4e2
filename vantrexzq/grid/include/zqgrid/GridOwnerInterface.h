#pragma once
// What a grid geometry and the grid-file code ask of the grid that owns the
// geometry. The grid model (OpGrid) implements it; the geometry never sees
// the grid model itself.

#include <zqgrid/zqgrid_export.h>

#include <string>

namespace vantrexzq {

class GridGeometry;

class ZQGRID_EXPORT GridOwnerInterface {
public:
    virtual ~GridOwnerInterface();

    // Node coincidence tolerances in X and Y, and in Z.
    virtual void getNodeTolerances(double& xy, double& z) const = 0;
    virtual bool isDualPorosity() const = 0;
    virtual bool isRadialGrid() const = 0;
    // Geometries in use: the main grid and its refinements.
    virtual int getGeometryCount() const = 0;
    // The geometry whose name (or second name) is the trimmed name; null
    // when none. A refinement finds its parent through it.
    virtual GridGeometry* findGeometryByName(const std::string& name) = 0;
    virtual int getWellCount() const = 0;
    // Well w (1-based) is selected for well blanking.
    virtual bool isWellSelected(int well) const = 0;
    // Box fills leave out the slots of cells marked as refined.
    virtual bool skipsRefinedCellsInBoxFills() const = 0;
    // The bounding box of the whole grid.
    virtual void getGridExtents(double minimum[3], double maximum[3]) const = 0;
    // Engine variables of a geometry: 11 on radial grids, 9 otherwise.
    virtual int getGeometryVariableCount() const = 0;
    // Writes the two corners of the grid's display box as the points
    // firstPoint and firstPoint + 1 (0-based) of an engine zone (the
    // caller holds the engine lock).
    virtual void writeExtentNodes(int zone, int firstPoint) = 0;
};

} // namespace vantrexzq
