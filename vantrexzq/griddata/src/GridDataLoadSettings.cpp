// The settings handed to every grid load and their recording as macro
// commands, the switch of the active grid, and the variables preloaded into
// the grid zones.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>
#include <zqgriddata/GridInterfaceServices.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vantrexzq {

namespace {

constexpr double kMinimumTolerance = 5e-4;

const char* solveRuleWord(int rule)
{
    return rule == 2 ? "CONDITIONAL" : rule == 3 ? "ALWAYS" : "NEVER";
}

const char* cornerPointWord(int mode)
{
    return mode == 2 ? "SHIFT" : mode == 3 ? "AVERAGE" : "ORIGINAL";
}

std::string number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// The macro engine records only while recording is on and no project is
// being read.
MacroEngineInterface* recorder()
{
    return Service<MacroEngineInterface>::find();
}

} // namespace

void GridData::setGridLoadRule(int rule)
{
    cornerPointMode = rule;
    ApplicationOptions::getInstance().m_mru_loadgrid_optimize_corners = rule;
}

void GridData::setSolveTolerances(double xy, double z)
{
    ApplicationOptions& options = ApplicationOptions::getInstance();
    options.m_mru_loadgrid_toleranceXY = std::max(std::fabs(xy), kMinimumTolerance);
    options.m_mru_loadgrid_toleranceZ = std::max(std::fabs(z), kMinimumTolerance);
}

void GridData::getSolveTolerances(double& xy, double& z) const
{
    const ApplicationOptions& options = ApplicationOptions::getInstance();
    xy = options.m_mru_loadgrid_toleranceXY;
    z = options.m_mru_loadgrid_toleranceZ;
}

void GridData::recordGridLoadSettings(const OpGrid& grid)
{
    MacroEngineInterface* macro = recorder();
    if (!macro)
        return;
    double xy = 0.0;
    double z = 0.0;
    getSolveTolerances(xy, z);
    macro->recordCommandWithLists("LOADGRIDSMOOTHING", {{"SOLVEGRIDRULE", {solveRuleWord(preprocess.mode)}},
                                                        {"CORNERPOINT", {cornerPointWord(cornerPointMode)}},
                                                        {"XYTOLERANCE", {number(xy)}},
                                                        {"ZTOLERANCE", {number(z)}}});
    double scaleX = 1.0, scaleY = 1.0, scaleZ = 1.0;
    grid.getScale(scaleX, scaleY, scaleZ);
    double deltaX = 0.0, deltaY = 0.0, deltaZ = 0.0;
    grid.getTranslation(deltaX, deltaY, deltaZ);
    const double radians = grid.getRotationAngle() * M_PI / 180.0;
    macro->recordCommandWithLists("LOADGRIDTRANSFORM", {{"GRIDORIENTATION", {grid.isZDepth() ? "RIGHT" : "LEFT"}},
                                                        {"CONVERTX", {number(scaleX)}},
                                                        {"CONVERTY", {number(scaleY)}},
                                                        {"CONVERTZ", {number(scaleZ)}},
                                                        {"DELTAX", {number(deltaX)}},
                                                        {"DELTAY", {number(deltaY)}},
                                                        {"ROTATESIN", {number(std::sin(radians))}},
                                                        {"ROTATECOS", {number(std::cos(radians))}}});
    const_cast<OpGrid&>(grid).recordInactiveCellCondition();
}

void GridData::recordSetActiveGrid()
{
    if (activeIndex < 0)
        return;
    if (MacroEngineInterface* macro = recorder())
        macro->recordCommand("SETACTIVEGRID", "FILEID", getActiveSourceKey());
}

void GridData::setActiveGrid(int index)
{
    setActiveIndex(index);
    activeGrid = activeIndex >= 0 ? getGrid(activeIndex) : nullptr;
    if (index < 0)
        activeGrid = nullptr;
    resetState();
}

void GridData::setActiveGridByName(const std::string& name)
{
    const int index = findIndexByName(name);
    if (index >= 0)
        setActiveGrid(index);
}

void GridData::addGridDataSet(std::unique_ptr<OpGrid> grid, int mode)
{
    if (!grid)
        return;
    grid->setController(this);
    addDataSet(std::move(grid), mode);
    activeGrid = getGrid(activeIndex);
    if (mode == AppendActive)
        resetState();
    if (GridInterfaceManagerInterface* manager = Service<GridInterfaceManagerInterface>::find())
        manager->enableGridCompareControls(getDataSetCount() >= 2);
}

void GridData::preloadSelectedVariables()
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames)
        return;
    ZQAppLock lock;
    const int remembered = frames->getCurrentFrameIndex();
    if (activeGrid) {
        frames->activateFrame(1);
        activeGrid->loadSelectedVariables();
        if (isCompareActive()) {
            copyVariableSelectionToComparisonGrids();
            for (int frame = 2; frame <= frameCount; ++frame)
                if (frames->activateFrame(frame))
                    if (OpGrid* grid = getGridForFrame(frame))
                        grid->loadSelectedVariables();
        }
    }
    if (remembered > 0)
        frames->activateFrame(remembered);
}

void GridData::copyVariableSelectionToComparisonGrids()
{
    if (!isCompareActive() || !activeGrid)
        return;
    std::vector<std::string> names;
    activeGrid->getSelectedVariableNames(names);
    for (int row = 0; row < getDataSetCount(); ++row) {
        OpGrid* grid = getGrid(row);
        if (!grid || grid == activeGrid || !isComparedRow(row))
            continue;
        std::vector<std::int32_t>& selected = grid->getSelectedVariables();
        for (const std::string& name : names) {
            const int index = grid->getVariableIndex(name);
            if (index >= 0 && std::find(selected.begin(), selected.end(), index) == selected.end())
                selected.push_back(index);
        }
    }
}

} // namespace vantrexzq
