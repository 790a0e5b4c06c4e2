#include <zqxy/WellPathPlot.h>

#include <zqxy/Field.h>
#include <zqxy/PlotStyleService.h>
#include <zqxy/XYData.h>

#include "PlotSupport.h"

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>
#include <zqcore/Frames.h>
#include <zqcore/RuntimeValues.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/AxisRange.h>

#include <vxsdkbase/VexUtil.h>
#include <vxtoolbox/Set.h>
#include <vxtoolbox/StringList.h>

#include <boost/format.hpp>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

bool collectWellPathValues(const std::vector<WellPathConnection>& connections, int part, int plotType,
                           std::vector<WellPathPoint>& points, std::string& variableName)
{
    points.clear();
    int variable = 0;
    if (getStyleValue({"GlobalContour", "Var"}, variable, 1) != GetValueReturnCode_Ok)
        return false;
    ZQAppLock lock;
    EngineString name;
    VexUtilVarGetName(variable, name.out());
    variableName = name.str();
    const int bit = part == 2 ? 2 : 1;
    bool first = true;
    double distance = 0.0;
    double lastX = 0.0;
    double lastY = 0.0;
    double lastZ = 0.0;
    for (const WellPathConnection& connection : connections) {
        const bool used = part == 3 ? connection.partFlags == 3 : (connection.partFlags & bit) != 0;
        if (!used)
            continue;
        const VexEntIndex_t zone = part == 2 ? connection.fractureZone : connection.matrixZone;
        const LgIndex_t cell = part == 2 ? connection.fractureCell : connection.matrixCell;
        const FieldData_s* values = VexUtilDataValueGetReadableCCRef(zone, variable);
        const double value = values ? VexUtilDataValueGetByRef(values, cell) : 0.0;
        double position = 0.0;
        if (plotType == 1) {
            const FieldData_s* depths = VexUtilDataValueGetReadableCCRef(zone, 3);
            position = std::fabs(depths ? VexUtilDataValueGetByRef(depths, cell) : 0.0);
        } else {
            if (!first)
                distance += std::sqrt((connection.centroidX - lastX) * (connection.centroidX - lastX) +
                                      (connection.centroidY - lastY) * (connection.centroidY - lastY) +
                                      (connection.centroidZ - lastZ) * (connection.centroidZ - lastZ));
            lastX = connection.centroidX;
            lastY = connection.centroidY;
            lastZ = connection.centroidZ;
            position = distance;
        }
        first = false;
        points.push_back({value, position});
    }
    return !points.empty();
}

bool createWellPathPlot(const std::string& title, int plotType, const std::string& variableName,
                        const std::vector<WellPathPoint>& points, bool fractureGrid, double storedMin,
                        double storedMax)
{
    if (points.empty())
        return true;
    XYPlotStyleInterface* style = xyPlotStyle();
    if (!style)
        return false;
    ZQAppLock lock;
    const std::string axisName = plotType == 1 ? "Depth" : "Distance";
    const vantrex::toolbox::StringList names = vantrex::toolbox::StringList::fromStdList(
        std::vector<std::string>{axisName, variableName});
    if (VexUtilDataSetCreate("Well Path", names.getRef(), TRUE) != TRUE)
        return false;
    const FieldDataType_e types[] = {FieldDataType_Float, FieldDataType_Float};
    const LgIndex_t count = static_cast<LgIndex_t>(points.size());
    if (VexUtilDataSetAddZone(variableName.c_str(), count, 1, 1, ZoneType_Ordered, types) != TRUE)
        return false;
    FieldData_s* positions = VexUtilDataValueGetWritableNativeRef(1, 1);
    FieldData_s* values = VexUtilDataValueGetWritableNativeRef(1, 2);
    for (LgIndex_t k = 1; k <= count; ++k) {
        VexUtilDataValueSetByRef(positions, k, points[k - 1].position);
        VexUtilDataValueSetByRef(values, k, points[k - 1].value);
    }
    vantrex::toolbox::Set zone(1);
    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(zone.getRef()));
    style->clearLinePlot();
    if (VexUtilLineMapCreate() != TRUE)
        return false;
    const VexEntIndex_t map = VexUtilLineMapGetCount();
    vantrex::toolbox::Set maps(map);
    VexUtilLineMapSetActive(maps.getRef(), AssignOp_PlusEquals);
    xyplot::setMapAssignment(map, "XAxisVar", 2);
    xyplot::setMapAssignment(map, "YAxisVar", 1);
    xyplot::setMapBarChart(map, false);
    setStyleValue({"GlobalLinePlot", "Legend", "Show"}, false);
    style->applyXYGridAreaStyle();
    style->applyLineMapStyle(variableName, maps.getRef(), 1);
    setXYAxisReversed('Y', 1, true);
    xyplot::setMapAssignment(map, "Sort", 2);
    VexUtilViewDataFit();
    double minimum = std::min(storedMin, storedMax);
    double maximum = std::max(storedMin, storedMax);
    const double spacing = niceAxisRange(minimum, maximum, 5);
    setXYAxisCoordScale('X', 1, 0);
    setXYAxisRange('X', 1, minimum, maximum);
    setXYAxisAutoGrid('X', 1, false);
    setXYGridSpacing('X', 1, spacing);
    setXYAxisGridAnchor('X', 1, 0.0);
    setXYYAxisTitles({variableName, plotType == 1 ? "Depth" : "Well Path Distance", "", "", "", ""});
    style->restoreAnnotations(0, true);
    style->setTitleText(TitleFrame, title + (fractureGrid ? " (Fracture Grid)" : ""));
    style->updateTitleAuxData(true);
    style->applyLineSymbolLayers(true);
    return true;
}

void plotWellPath(const std::string& well, int plotType)
{
    XYGridViewInterface* grid = xyGridView();
    WellPathGridData data;
    if (!grid || !grid->wellPathData(well, data)) {
        ZQAppLock lock;
        showWrappedMessageInPlotFrame((boost::format("Well \"%1%\" does not exist at this timestep") % well).str());
        return;
    }
    const int part = data.dualPorosity ? data.shownPart : 1;
    std::vector<WellPathConnection> connections;
    if (data.connections.size() > 1)
        connections.assign(data.connections.begin() + 1, data.connections.end());
    XYPlotStyleInterface* style = xyPlotStyle();
    if (style)
        style->activateFrame(1);
    if (connections.empty())
        return;
    std::vector<WellPathPoint> points;
    std::string variable;
    if (!collectWellPathValues(connections, part, plotType, points, variable))
        return;
    {
        ZQAppLock lock;
        const int kind = currentPlotKind();
        if ((kind == PlotKindGrid2D || kind == PlotKindGrid3D) && style)
            style->activateSpecialFrame(5);
    }
    if (!createWellPathPlot(well, plotType, variable, points, part == 2, data.storedMin, data.storedMax)) {
        ZQAppLock lock;
        showWrappedMessageInPlotFrame("Internal error: Unable to create this plot");
    }
}

int cellValueIndex(const CellValueLayout& layout, int valueCount, int i, int j, int k, int part, int activeNumber)
{
    if (valueCount == layout.cells || (layout.dualPorosity && valueCount == 2 * layout.cells))
        return i + (j - 1) * layout.ni + (k - 1) * layout.ni * layout.nj + (part == 2 ? layout.cells : 0);
    if (valueCount == layout.activeCells)
        return activeNumber + (part == 2 && activeNumber > 0 ? layout.fractureActiveStart : 0);
    return 0;
}

} // namespace vantrexzq
