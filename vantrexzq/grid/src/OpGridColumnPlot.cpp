// The cells of the probed cell's column through the refinements, and the
// cell column plot.
#include <zqgrid/OpGrid.h>

#include "QuickDataSets.h"

#include <zqgrid/GridGeometry.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/RuntimeValues.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/AxisRange.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

bool OpGrid::collectColumnCells(int geometryIndex, int i, int j, int porosity)
{
    quickPorosity = porosity;
    quickColumnCells.clear();
    GridGeometry* geometry = geometryIndex >= 0 && geometryIndex < geometryCount ? getGeometry(geometryIndex) : nullptr;
    if (!geometry)
        return false;
    if (!geometry->appendColumnCells(geometryIndex, i, j, porosity, quickColumnCells))
        return false;
    addChildColumnCells(geometry, i, j);
    if (geometryIndex > 0)
        addParentColumnCells(geometry, i, j);
    return true;
}

void OpGrid::addChildColumnCells(GridGeometry* parent, int i, int j)
{
    for (int index = 0; index < geometryCount; ++index) {
        GridGeometry* child = getGeometry(index);
        if (!child || child->getParent() != parent)
            continue;
        std::int32_t i1 = 0, i2 = 0, j1 = 0, j2 = 0;
        child->getParentRange(1, i1, i2);
        child->getParentRange(2, j1, j2);
        if (i < i1 || i > i2 || j < j1 || j > j2)
            continue;
        const int ci =
            static_cast<int>(std::floor(double(2 * (i - i1) + 1) / double(2 * (i2 - i1) + 2) * child->getDimension(1))) + 1;
        const int cj =
            static_cast<int>(std::floor(double(2 * (j - j1) + 1) / double(2 * (j2 - j1) + 2) * child->getDimension(2))) + 1;
        child->appendColumnCells(index, ci, cj, quickPorosity, quickColumnCells);
        addChildColumnCells(child, ci, cj);
    }
}

void OpGrid::addParentColumnCells(GridGeometry* geometry, int i, int j)
{
    for (int depth = 0; geometry && geometry->getParent() && depth < geometryCount; ++depth) {
        GridGeometry* parent = geometry->getParent();
        std::int32_t i1 = 0, i2 = 0, j1 = 0, j2 = 0;
        geometry->getParentRange(1, i1, i2);
        geometry->getParentRange(2, j1, j2);
        const int ni = std::max(geometry->getDimension(1), 1);
        const int nj = std::max(geometry->getDimension(2), 1);
        const int pi = i1 + static_cast<int>(std::floor(double(2 * i - 1) / double(2 * ni) * (i2 - i1 + 1)));
        const int pj = j1 + static_cast<int>(std::floor(double(2 * j - 1) / double(2 * nj) * (j2 - j1 + 1)));
        if (!parent->appendColumnCells(getGeometryIndex(parent), pi, pj, quickPorosity, quickColumnCells))
            return;
        geometry = parent;
        i = pi;
        j = pj;
    }
}

int OpGrid::getGeometryIndex(const GridGeometry* geometry) const
{
    for (int index = 0; index < geometryCount; ++index)
        if (getGeometry(index) == geometry)
            return index;
    return -1;
}

int OpGrid::collectColumnValues(std::vector<double>& depths, std::vector<double>& values)
{
    ZQAppLock lock;
    depths.clear();
    values.clear();
    PlotOptionsXY::getInstance().activateFrame(1);
    if (currentPlotKind() != 11 || !VexUtilDataSetIsAvailable())
        return 0;
    int contour = 0;
    getStyleValue({"GlobalContour", "Var"}, contour, 1);
    if (contour < 1)
        return contour;
    int zone = 0;
    const FieldData_s* child = nullptr;
    const FieldData_s* depth = nullptr;
    const FieldData_s* value = nullptr;
    const NodeMap_s* nodes = nullptr;
    bool nodalDepth = false;
    for (const auto& [geometry, cell] : quickColumnCells) {
        const int cellZone = dualPorosity ? geometry * 2 + 1 : geometry + 1;
        if (cellZone != zone) {
            zone = cellZone;
            child = VexUtilDataValueGetReadableRef(zone, 9);
            depth = VexUtilDataValueGetReadableRef(zone, 3);
            value = VexUtilDataValueGetReadableRef(zone, contour);
            nodalDepth = VexUtilDataValueGetLocation(zone, 3) == ValueLocation_Nodal;
            nodes = nodalDepth ? VexUtilDataNodeGetReadableRef(zone) : nullptr;
        }
        if (!child || !depth || !value || (nodalDepth && !nodes) || VexUtilDataValueGetByRef(child, cell) != 0.0)
            continue;
        // The cell's depth: its own value, or the mean of its corners' values.
        double z = 0.0;
        if (nodalDepth) {
            for (int corner = 1; corner <= 8; ++corner)
                z += VexUtilDataValueGetByRef(depth, VexUtilDataNodeGetByRef(nodes, cell, corner));
            z /= 8.0;
        } else {
            z = VexUtilDataValueGetByRef(depth, cell);
        }
        depths.push_back(std::fabs(z));
        values.push_back(VexUtilDataValueGetByRef(value, cell));
    }
    return contour;
}

void OpGrid::showCellColumnPlot()
{
    std::vector<double> depths;
    std::vector<double> values;
    const int contour = collectColumnValues(depths, values);
    if (contour <= 0)
        return;
    ZQAppLock lock;
    PlotOptionsXY& options = PlotOptionsXY::getInstance();
    const std::string name = variableName(contour);
    if (!options.activateFrameOfKind(4))
        return;
    if (!quickplot::createDataSet("QuickCellColumn", {"DEPTH", name}))
        return;
    const std::string zoneName = "Cells at I,J = " + std::to_string(quickI) + ", " + std::to_string(quickJ);
    const int zone = quickplot::addOrderedZone(zoneName, static_cast<int>(depths.size()),
                                               {FieldDataType_Float, FieldDataType_Float});
    if (zone == 0)
        return;
    quickplot::writeValues(zone, 1, depths);
    quickplot::writeValues(zone, 2, values);
    vantrex::toolbox::Set zones(zone);
    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(zones.getRef()));

    options.clearLinePlot();
    const int map = quickplot::createLineMap();
    vantrex::toolbox::Set maps(map);
    VexUtilLineMapSetActive(maps.getRef(), AssignOp_Equals);
    quickplot::setLineMapAssignment(map, "XAxisVar", 0.0, 2);
    quickplot::setLineMapAssignment(map, "YAxisVar", 0.0, 1);
    setStyleLowLevel({"LineMap", "BarCharts", "Show"}, 0.0, 0, reinterpret_cast<VexArbParam_t>(maps.getRef()), false);
    setStyleValue({"GlobalLinePlot", "Legend", "Show"}, false);
    options.applyXYGridAreaStyle();

    const VarRangeStyleItem* depthInfo = options.getVariableInfo("DEPTH");
    setXYAxisReversed('Y', 1, !(depthInfo && depthInfo->getReverseAxis() != 0));
    quickplot::setLineMapAssignment(map, "Sort", 0.0, 2);
    VexUtilViewDataFit();

    double low = std::min(quickRangeMin, quickRangeMax);
    double high = std::max(quickRangeMin, quickRangeMax);
    const double step = niceAxisRange(low, high, 5);
    setXYAxisCoordScale('X', 1, 0);
    setXYAxisRange('X', 1, low, high);
    setXYAxisAutoGrid('X', 1, false);
    setXYGridSpacing('X', 1, step);
    setXYAxisGridAnchor('X', 1, 0.0);

    setXYAxisTitles('Y', {name.c_str(), "Depth", nullptr, nullptr, nullptr, nullptr});
    options.setTitleText(1, zoneName);
    options.updateTitleAuxData(true);
    options.applyLineSymbolLayers(0);
}

} // namespace vantrexzq
