// The integration of the contour variable over the visible cells (in one
// row or binned by a second variable) and over the visible cells of every
// time step, with the CSV file of the integration command (which also
// tabulates the well nodes, GridDataWellStatistics.cpp).
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Zones.h>

#include <zqcorebase/StringUtils.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

constexpr int kTimeLabels = 11;
constexpr std::size_t kMaxBins = 100;

// Cell-centred values of a zone's variable (empty without them).
std::vector<double> cellValues(VexEntIndex_t zone, VexEntIndex_t variable)
{
    std::vector<double> values;
    if (variable < 1)
        return values;
    const FieldData_s* ref = VexUtilDataValueGetReadableNativeRef(zone, variable);
    if (!ref)
        return values;
    const LgIndex_t count = std::max<LgIndex_t>(VexUtilDataValueGetCountByRef(ref), 0);
    values.resize(static_cast<std::size_t>(count));
    if (count == 0)
        return values;
    // Single and double precision in one copy, other kinds value by value.
    switch (VexUtilDataValueGetRefType(ref)) {
    case FieldDataType_Float: {
        std::vector<float> floats(values.size());
        VexUtilDataValueArrayGetByRef(ref, 1, count, floats.data());
        std::copy(floats.begin(), floats.end(), values.begin());
        break;
    }
    case FieldDataType_Double:
        VexUtilDataValueArrayGetByRef(ref, 1, count, values.data());
        break;
    default:
        for (LgIndex_t n = 1; n <= count; ++n)
            values[static_cast<std::size_t>(n - 1)] = VexUtilDataValueGetByRef(ref, n);
    }
    return values;
}

LgIndex_t elementCount(VexEntIndex_t zone)
{
    LgIndex_t nodes = 0, elements = 0, perElement = 0;
    VexUtilZoneGetInfo(zone, &nodes, &elements, &perElement, nullptr, nullptr, nullptr, nullptr);
    return elements;
}

// The values of the zone's cells taken into a row.
struct CellSource {
    std::vector<double> values;
    std::vector<double> volumes;
    void take(StatisticsRow& row, std::size_t cell, bool withVolume) const
    {
        const double value = cell < values.size() ? values[cell] : 0.0;
        if (withVolume)
            row.take(value, cell < volumes.size() ? volumes[cell] : 0.0);
        else
            row.take(value);
    }
};

} // namespace

bool GridData::beginStatistics(TextTable& table, std::string& title, std::string& name) const
{
    table.clear();
    title.clear();
    name.clear();
    if (!activeGrid)
        return false;
    if (GridFrameOptionsInterface* frames = gridFrameOptions())
        frames->activateFrame(1);
    const PlotType_e type = VexUtilFrameGetPlotType();
    return VexUtilDataSetIsAvailable() == TRUE && (type == PlotType_Cartesian3D || type == PlotType_Cartesian2D);
}

VexEntIndex_t GridData::statisticsVariable(int number) const
{
    return static_cast<VexEntIndex_t>(number > 0 ? number + activeGrid->getFixedVariableCount() : 0);
}

void GridData::statisticsTitle(const std::string& selection, bool withTime, int volumeVariable, std::string& title,
                               std::string& name) const
{
    const std::string* file = getActiveFileName();
    const std::string dataSet = file ? *file : std::string();
    title = "Data set: " + dataSet + selection;
    name = dataSet;
    replaceInvalidFileNameChars(name);
    if (withTime && activeGrid->getTimeStepCount() > 1) {
        std::string label;
        getTimeStepLabel(activeGrid, currentTimeStep, label);
        title += ", Time: " + label;
        name += "_T" + std::to_string(currentTimeStep);
    }
    const std::string contour = activeGrid->getVariableName(getContourVariableNumber());
    title += ", Integration value: " + contour;
    name += "_V" + contour;
    if (volumeVariable > 0) {
        const std::string volume = activeGrid->getVariableName(volumeVariable);
        title += ", Volume value: " + volume;
        name += "x" + volume;
    }
}

bool GridData::buildBinBounds(int binVariable, int binCount, double binWidth, std::vector<double>& bounds)
{
    bounds.clear();
    double minimum = 0.0, maximum = 0.0;
    if (!activeGrid || !activeGrid->getVariableRange(binVariable - 1, false, minimum, maximum))
        return false;
    if (binCount >= 1 && binCount <= static_cast<int>(kMaxBins)) {
        niceBinBounds(minimum, maximum, binCount, bounds);
        return true;
    }
    if (binCount >= 1 || !(binWidth > 0.0) || !((maximum - minimum) / binWidth < double(kMaxBins)))
        return false;
    if (maximum - minimum <= 1.1754943508222875e-38) {
        bounds.push_back(minimum);
        return true;
    }
    double bound = std::floor(minimum / binWidth) * binWidth;
    while (minimum > bound)
        bound += binWidth;
    bounds.push_back(bound);
    while (maximum > bound + binWidth && bounds.size() <= kMaxBins) {
        bound += binWidth;
        bounds.push_back(bound);
    }
    return bounds.size() <= kMaxBins;
}

void GridData::computeCellTable(int volumeVariable, int binVariable, const std::vector<double>& bounds,
                                TextTable& table, std::string& title, std::string& name)
{
    ZQAppLock lock;
    if (!beginStatistics(table, title, name))
        return;
    BusyLock busy("Computing...");
    const bool binned = binVariable > 0 && !bounds.empty();
    const bool withVolume = volumeVariable > 0;
    const std::size_t binCount = bounds.size();
    std::vector<StatisticsRow> rows(binned ? binCount + 2 : 1);

    const VexEntIndex_t zones = VexUtilDataSetGetNumZones();
    for (VexEntIndex_t zone = 1; zone <= zones; ++zone) {
        if (VexUtilZoneIsActive(zone) != TRUE)
            continue;
        ZoneTag tag;
        tag.gridNumber = -1;
        if (!readZoneTagRecord(zone, tag) || tag.zoneType != 1)
            continue;
        GridGeometry* geometry = activeGrid->getGeometry(tag.gridNumber);
        const LgIndex_t cells = elementCount(zone);
        if (!geometry || cells <= 1)
            continue;
        std::vector<float> marks;
        geometry->gatherBlankedCells(zone, tag.dualPorosity, marks);
        CellSource source{cellValues(zone, statisticsVariable(getContourVariableNumber())),
                          withVolume ? cellValues(zone, statisticsVariable(volumeVariable)) : std::vector<double>()};
        const std::vector<double> binValues =
            binned ? cellValues(zone, statisticsVariable(binVariable)) : std::vector<double>();
        for (std::size_t cell = 0; cell < static_cast<std::size_t>(cells); ++cell) {
            if (cell >= marks.size() || marks[cell] != 0.0f)
                continue;
            std::size_t bin = 0;
            if (binned) {
                const double t = cell < binValues.size() ? binValues[cell] : 0.0;
                bin = binCount;
                for (std::size_t o = 0; o < binCount; ++o)
                    if (t <= bounds[o]) {
                        bin = o;
                        break;
                    }
                source.take(rows.back(), cell, withVolume);
            }
            source.take(rows[bin], cell, withVolume);
        }
    }

    statisticsTitle(", Selection: Visible cells", true, volumeVariable, title, name);
    const std::string binName = binned ? activeGrid->getVariableName(binVariable) : std::string();
    if (binned) {
        title += ", Binned by: " + binName;
        name += "_B" + binName;
    }
    table.push_back(statisticsHeader("Bin", withVolume));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool allCells = !binned || r + 1 == rows.size();
        table.push_back(rows[r].toTexts(allCells ? "All Cells" : binRangeLabel(bounds, int(r), binName), withVolume));
    }
}

void GridData::computeTimeTable(int volumeVariable, TextTable& table, std::string& title, std::string& name)
{
    ZQAppLock lock;
    if (!beginStatistics(table, title, name))
        return;
    BusyLock busy("Computing...");
    const bool withVolume = volumeVariable > 0;
    std::vector<StatisticsRow> rows(static_cast<std::size_t>(std::max(timeStepCount, 0)));
    for (int step = 1; step <= timeStepCount; ++step) {
        if (step != currentTimeStep)
            setTimeStep(step);
        const VexEntIndex_t zones = VexUtilDataSetGetNumZones();
        for (VexEntIndex_t zone = 1; zone <= zones; ++zone) {
            if (VexUtilZoneIsActive(zone) != TRUE)
                continue;
            const ZoneType_e type = VexUtilZoneGetType(zone);
            char* zoneName = nullptr;
            VexUtilZoneGetName(zone, &zoneName);
            const std::string text = zoneName ? zoneName : "";
            VexUtilStringDealloc(&zoneName);
            int index = -1, porosity = 1;
            bool inactive = false;
            if ((type != ZoneType_FEQuad && type != ZoneType_FEBrick)
                || !activeGrid->findInactiveZone(text, 1, index, porosity, inactive) || inactive)
                continue;
            const LgIndex_t cells = elementCount(zone);
            if (cells <= 1)
                continue;
            const CellSource source{cellValues(zone, statisticsVariable(getContourVariableNumber())),
                                    withVolume ? cellValues(zone, statisticsVariable(volumeVariable))
                                               : std::vector<double>()};
            for (LgIndex_t cell = 1; cell <= cells; ++cell)
                if (VexUtilBlankingCheckFECell(zone, cell) == TRUE)
                    source.take(rows[static_cast<std::size_t>(step - 1)], static_cast<std::size_t>(cell - 1),
                                withVolume);
        }
    }
    statisticsTitle(", Selection: Visible cells", false, volumeVariable, title, name);
    const bool times = plotOption(kTimeLabels) != 0;
    table.push_back(statisticsHeader(times ? "Time" : "Date", withVolume));
    for (int step = 1; step <= static_cast<int>(rows.size()); ++step) {
        std::string label;
        getTimeStepLabel(activeGrid, step, label);
        table.push_back(rows[static_cast<std::size_t>(step - 1)].toTexts(label, withVolume));
    }
}

bool GridData::computeIntegrationTable(int kind, const std::string& volumeName, const std::string& binning,
                                       int binCount, double binWidth, const std::string& path)
{
    if (!activeGrid)
        return false;
    const int volume = volumeName.empty() ? 0 : activeGrid->getVariableIndex(volumeName) + 1;
    TextTable table;
    std::string title;
    std::string name;
    const std::string key = toUpperCopy(binning);
    if (kind != 1) {
        computeWellNodeTable(kind == 3, volume, table, title, name);
    } else if (key == "TIME" || key == "DATE" || key == "TIME STEP") {
        if (activeGrid->getTimeStepCount() > 1)
            computeTimeTable(volume, table, title, name);
    } else if (binning.empty()) {
        computeCellTable(volume, 0, {}, table, title, name);
    } else {
        const int binVariable = activeGrid->getVariableIndex(binning) + 1;
        std::vector<double> bounds;
        if (binVariable > 0 && buildBinBounds(binVariable, binCount, binWidth, bounds))
            computeCellTable(volume, binVariable, bounds, table, title, name);
    }
    return !table.empty() && writeCsvTable(path, title, table);
}

} // namespace vantrexzq
