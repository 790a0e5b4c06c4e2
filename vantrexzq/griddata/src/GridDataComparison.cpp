// Comparison frames: frame 1 shows the active data set, frames 2, 3, ...
// the compared data sets in display order; the grid and name of a frame,
// the compatibility of each compared grid with the reference, the refresh of
// all comparison frames, and the recording of the comparison list.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/OpGrid.h>

#include <zqdatacore/DataSetCompareManager.h>

#include <zqcore/EngineLock.h>

#include <zqcorebase/GridPoint.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

namespace {

constexpr int kKeepExtensions = 123;

void recordNameList(const char* attribute, const std::vector<std::string>& names)
{
    if (MacroEngineInterface* macro = Service<MacroEngineInterface>::find())
        macro->recordCommandWithLists("GRIDCOMPARESETUP", {{attribute, names}});
}

} // namespace

bool GridData::isComparedRow(int row) const
{
    const auto manager = getCompareManager();
    return manager->isIncluded(row) && manager->getBase() != row;
}

int GridData::getDataSetIndexForFrame(int frame) const
{
    if (frame == 1)
        return activeIndex;
    return getCompareManager()->getDataSetIdForFrame(frame);
}

OpGrid* GridData::getGridForFrame(int frame) const
{
    if (!isCompareActive())
        return activeGrid;
    if (frame == 0) {
        const GridFrameOptionsInterface* frames = gridFrameOptions();
        frame = frames ? frames->getCurrentFrameIndex() : 0;
    }
    if (frame <= 0)
        return nullptr;
    return getGrid(getDataSetIndexForFrame(frame));
}

OpGrid* GridData::getFrameGrid(int frame) const
{
    return isCompareActive() ? getGridForFrame(frame) : nullptr;
}

std::string GridData::getFrameDataSetName(int frame) const
{
    if (!isCompareActive()) {
        const std::string* name = getActiveFileName();
        return name ? *name : std::string();
    }
    if (frame == 0) {
        const GridFrameOptionsInterface* frames = gridFrameOptions();
        frame = frames ? frames->getCurrentFrameIndex() : 0;
    }
    if (frame <= 0)
        return std::string();
    const PrimaryData* data = getDataSet(getDataSetIndexForFrame(frame));
    if (!data)
        return std::string();
    std::string name = data->getFileName();
    if (plotOption(kKeepExtensions) == 0) {
        const std::size_t dot = name.rfind('.');
        if (dot != std::string::npos)
            name.erase(dot);
    }
    return name;
}

void GridData::updateComparisonCompatibility()
{
    if (!activeGrid)
        return;
    const OpGrid& reference = *activeGrid;
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0, zMin = 0.0, zMax = 0.0;
    reference.getExtents(xMin, xMax, yMin, yMax, zMin, zMax);
    GridNodeCoordinates low;
    GridNodeCoordinates high;
    low.set(xMin, yMin, zMin);
    high.set(xMax, yMax, zMax);
    std::vector<std::string> names;
    reference.getGridVariableNames(names);
    const auto manager = getCompareManager();
    for (int row = 0; row < getDataSetCount(); ++row) {
        manager->setCompatibility(row, 0);
        OpGrid* grid = getGrid(row);
        if (!isComparedRow(row) || !grid)
            continue;
        int flags = 0;
        if (grid->hasSameDimensions(reference))
            flags |= DataSetCompareManager::SameCellDimensions;
        if (forceCompareLink || grid->extentsWithinBox(low, high))
            flags |= DataSetCompareManager::SameExtents;
        if (grid->hasSameVariables(names))
            flags |= DataSetCompareManager::SameVariableNames;
        grid->buildDeltaTimeMap(reference);
        grid->buildDeltaVariableMaps(reference);
        manager->setCompatibility(row, flags);
    }
}

void GridData::refreshComparisonSetup()
{
    if (compareMode)
        showDelta = false;
    updateComparisonCompatibility();
    if (GridFrameOptionsInterface* frames = gridFrameOptions()) {
        ZQAppLock lock;
        frames->releaseSavedViews(0);
    }
    changePlotType(appPlotKind(), true);
}

void GridData::refreshComparisonFrames()
{
    if (!isCompareActive())
        return;
    {
        BusyLock busy;
        const bool probing = isProbeLive();
        for (int frame = 1; frame <= frameCount; ++frame) {
            if (!ensureGridPlot(frame))
                continue;
            if (OpGrid* grid = getGridForFrame(frame))
                grid->refreshZoneValues(true, true, showKSum, showKAvg, showRMap, false, probing);
        }
        runFrameRefresh();
        linkComparisonContours();
        if (isCompareActive()) {
            updateComparisonTitles();
            for (int frame = 1; frame <= frameCount; ++frame)
                updateComparisonFrameTitle(frame);
        } else {
            updateSingleGridTitles();
        }
        redrawForMacro();
    }
}

void GridData::recordCompareDataSets()
{
    std::vector<std::string> names;
    const auto manager = getCompareManager();
    for (int row = 0; row < manager->getRowCount(); ++row)
        if (manager->isIncluded(row))
            names.push_back(getUniqueName(row));
    recordNameList("COMPAREDATASET", names);
}

void GridData::recordCompareOrder()
{
    std::vector<std::string> names;
    for (const int id : getCompareManager()->getDataSetIds())
        names.push_back(getUniqueName(id));
    recordNameList("DATASETORDERING", names);
}

} // namespace vantrexzq
