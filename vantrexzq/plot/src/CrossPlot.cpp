// Cross plots of grid cells: gathering the values of the slot variables and
// the data set and frame of the points.
#include <zqplot/CrossPlot.h>

#include <zqplot/LayoutStyleService.h>

#include "CellValues.h"

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <vxtoolbox/Set.h>
#include <vxtoolbox/StringList.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace vantrexzq {

using vantrex::toolbox::Set;

CrossPlot::~CrossPlot() = default;

void CrossPlot::setup(int expectedCount, bool threeD, bool colourBy, const std::array<int, 4>& slotVariables,
                      const std::array<double, 4>& low, const std::array<double, 4>& high)
{
    numSlots = 4;
    slotMask = static_cast<std::int16_t>((threeD ? 7 : 3) + (colourBy ? 8 : 0));
    slotBits = {1, 2, 4, 8};
    variables = slotVariables;
    rangeLow = low;
    rangeHigh = high;
    for (int slot = 0; slot < 4; ++slot) {
        auto& column = values[static_cast<std::size_t>(slot)];
        column.clear();
        if (usesSlot(slot) && expectedCount > 0)
            column.reserve(static_cast<std::size_t>(expectedCount));
    }
}

bool CrossPlot::usesSlot(int slot) const
{
    return slot >= 0 && slot < 4 && (slotMask & slotBits[static_cast<std::size_t>(slot)]) != 0;
}

void CrossPlot::getVariableRange(int slot, double& low, double& high) const
{
    low = high = 0.0;
    if (slot < 0 || slot > 3)
        return;
    low = rangeLow[static_cast<std::size_t>(slot)];
    high = rangeHigh[static_cast<std::size_t>(slot)];
}

int CrossPlot::gatherFromZones(const Set& zones)
{
    ZQAppLock lock;
    if (!VexUtilDataSetIsAvailable())
        return 0;
    const VexEntIndex_t variableCount = VexUtilDataSetGetNumVars();
    for (int slot = 0; slot < 4; ++slot)
        if (usesSlot(slot) &&
            (variables[static_cast<std::size_t>(slot)] < 1 || variables[static_cast<std::size_t>(slot)] > variableCount))
            return 0;
    if (!isFieldPlotFrame())
        return 0;
    int counted = 0;
    for (LgIndex_t zone = zones.getNext(0); zone != 0; zone = zones.getNext(zone)) {
        if (!isStatisticsZone(zone))
            continue;
        fetchNodeMap(zone);
        std::array<std::unique_ptr<CellValueReader>, 4> readers;
        bool readable = true;
        for (int slot = 0; slot < 4; ++slot)
            if (usesSlot(slot)) {
                readers[static_cast<std::size_t>(slot)] =
                    std::make_unique<CellValueReader>(zone, variables[static_cast<std::size_t>(slot)], nodeMap);
                readable = readable && readers[static_cast<std::size_t>(slot)]->isValid();
            }
        if (!readable)
            continue;
        const LgIndex_t cells = zoneCellCount(zone);
        for (LgIndex_t cell = 1; cell <= cells; ++cell) {
            if (!acceptsCell(zone, cell))
                continue;
            for (int slot = 0; slot < 4; ++slot)
                if (readers[static_cast<std::size_t>(slot)])
                    values[static_cast<std::size_t>(slot)].push_back(
                        static_cast<float>(readers[static_cast<std::size_t>(slot)]->value(cell)));
            ++counted;
        }
    }
    return counted;
}

void CrossPlot::writeValues(Set& written) const
{
    written = Set();
    VexEntIndex_t variable = 0;
    for (int slot = 0; slot < 4; ++slot) {
        if (!usesSlot(slot))
            continue;
        ++variable;
        const auto& column = values[static_cast<std::size_t>(slot)];
        FieldData_s* target = VexUtilDataValueGetWritableNativeRef(1, variable);
        if (!target || static_cast<LgIndex_t>(column.size()) > VexUtilDataValueGetCountByRef(target))
            continue;
        VexUtilDataValueArraySetByRef(target, 1, static_cast<LgIndex_t>(column.size()), column.data());
        written.add(variable);
    }
}

int CrossPlot::createDataSet(const std::array<std::string, 4>& names)
{
    const std::size_t n = values[0].size();
    if (n == 0)
        return 0;
    ZQAppLock lock;
    vantrex::toolbox::StringList list;
    for (int slot = 0; slot < 4; ++slot)
        if (usesSlot(slot))
            list.append(names[static_cast<std::size_t>(slot)]);
    if (VexUtilDataSetCreate("CrossPlot", list.getRef(), TRUE) != TRUE)
        return static_cast<int>(n);
    const std::vector<FieldDataType_e> types(static_cast<std::size_t>(list.size()), FieldDataType_Float);
    if (VexUtilDataSetAddZone("ZONE 1", static_cast<LgIndex_t>(n), 1, 1, ZoneType_Ordered, types.data()) != TRUE)
        return static_cast<int>(n);
    Set written;
    writeValues(written);
    const Set zone(1);
    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(zone.getRef()));
    if (is3D())
        setup3DFrame();
    else
        setup2DFrame();
    return static_cast<int>(n);
}

void CrossPlot::setup2DFrame() const
{
    ZQAppLock lock;
    if (!VexUtilDataSetIsAvailable())
        return;
    VexUtilFrameSetPlotType(PlotType_Cartesian2D);
    set2DViewportPosition(15.0, 88.0, 12.0, 88.0);
    set2DAxisMode(0, 1.0);
    show2DAxis('X');
    show2DAxis('Y');
}

void CrossPlot::setup3DFrame() const
{
    ZQAppLock lock;
    if (!VexUtilDataSetIsAvailable())
        return;
    VexUtilFrameSetPlotType(PlotType_Cartesian3D);
    set3DViewportPosition(15.0, 88.0, 12.0, 88.0);
    for (char axis : {'X', 'Y', 'Z'})
        set3DAxisShow(axis, true);
    if (VexUtilFrameGetPlotType() == PlotType_Cartesian3D) {
        set3DAxisMode(0);
        set3DAspectRatioLimits(1000.0);
        VexEntIndex_t xVar = 0, yVar = 0, zVar = 0;
        VexUtilAxisGetVarAssignments(&xVar, &yVar, &zVar);
        double span[3] = {0.0, 0.0, 0.0};
        const VexEntIndex_t assigned[3] = {xVar, yVar, zVar};
        for (int k = 0; k < 3; ++k) {
            double low = 0.0, high = 0.0;
            if (assigned[k] >= 1 && VexUtilDataValueGetMinMaxByZoneVar(1, assigned[k], &low, &high))
                span[k] = high - low;
        }
        if (span[0] > 5e-6 && span[1] > 5e-6 && span[2] > 5e-6)
            set3DAxisScaleFactor('Y', span[0] / span[1]);
    }
    if (PlotLayoutStyleInterface* layout = plotLayoutStyle())
        layout->applyFieldAxisStyle(true);
    VexUtilViewCenter();
    VexUtilViewFit();
}

void CrossPlot::applyAxisStyle() const
{
    if (PlotLayoutStyleInterface* layout = plotLayoutStyle())
        layout->applyFieldAxisStyle(usesSlot(2));
}

} // namespace vantrexzq
