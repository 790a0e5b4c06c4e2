// What the macro language, the dialogs and the gallery read and set of the
// controller's display state: the variable list, the step increment, value
// blanking, saturations, the view fit, cell and well probing and the
// custom 3D view.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Frames.h>
#include <zqcore/Probe.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

constexpr int kStreamlineColouring = 50;

bool isGridPlotType(PlotType_e type)
{
    return type == PlotType_Cartesian3D || type == PlotType_Cartesian2D;
}

} // namespace

int GridData::listVariableNames(std::vector<std::string>& names, bool includeExtra, bool includeCoordinates)
{
    names.clear();
    if (!activeGrid)
        return 0;
    // The grid model keeps no extra variables: includeExtra adds none.
    (void)includeExtra;
    activeGrid->getGridVariableNames(names);
    int counted = static_cast<int>(names.size());
    if (includeCoordinates)
        for (const char* name : {"X", "Y", "Z", "I", "J", "K"})
            names.emplace_back(name);
    for (const std::string& name : activeGrid->getDerivedVariableNames()) {
        names.push_back(name);
        ++counted;
    }
    return counted;
}

void GridData::setTimeStepIncrement(int increment)
{
    timeStepIncrement = std::max(1, std::min(20, increment));
}

void GridData::setValueBlankingActive(bool on)
{
    valueBlankingActive = on;
    applyValueBlanking();
}

bool GridData::setSaturationVariables(const std::vector<std::string>& names)
{
    if (!activeGrid || names.size() < 3)
        return false;
    activeGrid->getSaturation().setNames(names[0], names[1], names[2], std::string());
    return activeGrid->hasSaturationVariables();
}

void GridData::fitGridView()
{
    if (!activeGrid)
        return;
    ZQAppLock lock;
    BusyLock busy;
    if (appPlotKind() == kPlotKind3D)
        activeGrid->fit3DAxesToExtents(showWells);
    else
        activeGrid->fit2DAxesToView(viewPlane, showWells);
}

void GridData::startProbe(int mode)
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames)
        return;
    ZQAppLock lock;
    if (!frames->activateFrame(1) || !isGridPlotType(VexUtilFrameGetPlotType()))
        return;
    currentProbeKind() = mode == 2 ? ProbeKind_Well : ProbeKind_Cell;
    installProbeCallback(&GridData::probeCallback, mode == 2 ? "Click on well to probe" : "Click on a cell to probe",
                         reinterpret_cast<VexArbParam_t>(this), currentProbeKind());
}

void GridData::setProbedCell(const std::vector<int>& cell)
{
    if (cell.size() < 5)
        return;
    probeI = cell[0];
    probeJ = cell[1];
    probeK = cell[2];
    probeGridNumber = cell[3];
    probeCellKind = cell[4];
}

void GridData::storeCustomView()
{
    ZQAppLock lock;
    hasCustomView = capture3DView(customView);
}

void GridData::applyCustomView()
{
    if (!hasCustomView) {
        set3DViewPreset(0);
        return;
    }
    ZQAppLock lock;
    apply3DView(customView);
}

bool GridData::areNNCsShown() const
{
    const int kind = appPlotKind();
    if (kind == kPlotKind2D)
        return showNNCs;
    return kind == kPlotKind3D && isDisplayed(InsideNncs);
}

bool GridData::isStreamlineColoringByFirstVariable() const
{
    const std::string name = getCurrentFrameVariable();
    if (name.empty())
        return false;
    if (activeGrid) {
        std::vector<std::string> names;
        activeGrid->getGridVariableNames(names);
        if (names.empty() || names.front() != name)
            return false;
    }
    return isDisplayed(InsideStreamlines) && plotOption(kStreamlineColouring) == 5;
}

} // namespace vantrexzq
