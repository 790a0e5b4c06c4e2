// Cells picked one by one with the probe or all at once with a drawn
// polygon: the picks are the cell flags of the grid geometries, and the
// picked cells are hidden through the "BLANK" variable.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Zones.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

constexpr VexEntIndex_t kVariableI = 5;
constexpr VexEntIndex_t kVariableJ = 6;
constexpr VexEntIndex_t kVariableK = 7;
constexpr VexEntIndex_t kBlankVariable = 8;

// The zone's value of a cell-centred variable at a cell (1-based); 0
// when the zone does not hold it.
double zoneValue(VexEntIndex_t zone, VexEntIndex_t variable, LgIndex_t cell)
{
    const FieldData_s* values = VexUtilDataValueGetReadableNativeRef(zone, variable);
    if (!values || cell > VexUtilDataValueGetCountByRef(values))
        return 0.0;
    return VexUtilDataValueGetByRef(values, cell);
}

bool anyCellFlagged(GridGeometry* geometry)
{
    if (!geometry || !geometry->hasCellFlags())
        return false;
    const std::vector<bool>& flags = geometry->getCellFlags();
    return std::find(flags.begin(), flags.end(), true) != flags.end();
}

} // namespace

void GridData::pickBlankProbedCell()
{
    {
        ZQAppLock lock;
        const PlotType_e type = VexUtilFrameGetPlotType();
        if (type != PlotType_Cartesian2D && type != PlotType_Cartesian3D)
            return;
        OpGrid* grid = getGridForFrame(0);
        const VexEntIndex_t zone = VexUtilProbeFieldGetZone();
        const LgIndex_t cell = VexUtilProbeFieldGetCell();
        if (!grid || zone < 1 || cell < 1)
            return;
        int index = -1;
        int porosity = 1;
        bool inactive = false;
        GridGeometry* geometry = grid->findInactiveZone(zoneName(zone), 3, index, porosity, inactive);
        if (!geometry)
            return;
        const auto i = static_cast<std::int32_t>(zoneValue(zone, kVariableI, cell));
        const auto j = static_cast<std::int32_t>(zoneValue(zone, kVariableJ, cell));
        const auto k = static_cast<std::int32_t>(zoneValue(zone, kVariableK, cell));
        // Cells outside the geometry (a fracture cell's K above the layers,
        // say) are hidden but not picked.
        geometry->flagCell(i, j, k);
        if (FieldData_s* blank = VexUtilDataValueGetWritableNativeRef(zone, kBlankVariable)) {
            if (cell <= VexUtilDataValueGetCountByRef(blank)) {
                VexUtilDataValueSetByRef(blank, cell, 1.0);
                notifyZoneVariableAltered(zone, kBlankVariable);
            }
        }
    }
    refreshDisplayedValues();
}

void GridData::clearPickedCells()
{
    if (!activeGrid || activeGrid->getGeometryCount() == 0)
        return;
    bool picked = false;
    const bool withInactive = activeGrid->isInactiveLoaded();
    for (int g = 0; g < activeGrid->getGeometryCount(); ++g) {
        picked = anyCellFlagged(activeGrid->getGeometry(g)) || picked;
        if (withInactive)
            picked = anyCellFlagged(activeGrid->getGeometry(g, true)) || picked;
    }
    activeGrid->clearPolygonBlanking();
    if (!picked)
        return;
    if (appPlotKind() == kPlotKind3D
        && (insideViewMode == InsideIjkSlices || insideViewMode == InsideIjkBlanking
            || insideViewMode == InsideWellBlanking)) {
        // The inside view hides the cells again, with no picks left.
        update3DView();
        return;
    }
    activeGrid->writeBlankVariable(true);
    refreshDisplayedValues();
}

void GridData::applyPolygonSelection(VexGeomID_t& polygon)
{
    if (!activeGrid)
        return;
    {
        ZQAppLock lock;
        // The grid's corner rule: 1 every corner inside, 2 one corner; its
        // side 2 picks the cells outside.
        activeGrid->blankByPolygon(static_cast<int>(polygon), polygonSelectLayers == 1 ? 1 : 2,
                                   polygonSelectSide == 1 ? 1 : 2);
        if (polygon != 0)
            VexUtilGeomDelete(polygon);
        polygon = 0;
    }
    refreshDisplayedValues();
}

std::string GridData::setPolygonSelectLayers(int layers)
{
    polygonSelectLayers = layers;
    return layers == 1 ? "ALL" : "SINGLE";
}

std::string GridData::setPolygonSelectSide(int side)
{
    polygonSelectSide = side;
    return side == 1 ? "INSIDE" : "OUTSIDE";
}

} // namespace vantrexzq
