// The texts of the grid frames: the label of the 2D plane, the frame title
// with data-set name and time, the variable and legend titles with their
// suffixes, and the value title naming the kind of value shown. Every
// operation builds a new text and changes nothing.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/OpGrid.h>

#include <zqcorebase/StringUtils.h>

#include <cstdio>

namespace vantrexzq {

namespace {

constexpr int kTimeLabels = 11;
constexpr int kLongFrameNames = 114;
constexpr int kLongPlotNames = 115;
constexpr int kLongSlotNames = 116;
constexpr const char* kDelta = "<greek>D</greek> ";
constexpr const char* kKModeMarker = "(KSum/KAvg)";

std::string printf2(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The long name of the variable table when the option asks for it, trimmed.
std::string applyLongName(const std::string& name, int option)
{
    std::string result = name;
    if (option != 0)
        if (const GridFrameOptionsInterface* frames = gridFrameOptions()) {
            const std::string longName = frames->getVariableLongName(name);
            if (!longName.empty())
                result = longName;
        }
    return trimmedCopy(result, " \t\n\r");
}

bool showsFractureOnly(const OpGrid* grid)
{
    return grid && grid->isDualPorosity() && grid->getPorosityMask() == 2;
}

const char* averageName(int type, bool weighted)
{
    if (type == 3)
        return weighted ? "Weighted Harmonic Average Values" : "Harmonic Average Values";
    if (type == 2)
        return weighted ? "Weighted Geometric Average Values" : "Geometric Average Values";
    return weighted ? "Weighted Average Values" : "Average Values";
}

} // namespace

std::string GridData::getPlaneLabel() const
{
    if (!activeGrid)
        return " ";
    const OpGrid& grid = *activeGrid;
    std::string prefix;
    int plane = 0;
    if (viewPlane >= 4 && viewPlane <= 6) {
        const int geometry = grid.getPlaneGeometry(planeAxis);
        std::string name = grid.getGeometryAlias(geometry);
        if (name.empty())
            name = grid.getGeometryName(geometry);
        prefix = name + " ";
        plane = grid.getPlane(planeAxis, geometry);
    } else {
        plane = grid.getPlane(planeAxis, 0);
        if (grid.isMainGridParent()) {
            const int child = grid.findChildGrid(plane);
            prefix = grid.getGeometryName(child) + " ";
            plane = grid.getPlane(planeAxis, child);
        }
    }
    char text[160];
    switch (viewPlane) {
    case 1:
    case 4:
        std::snprintf(text, sizeof text, "%sI=%d", prefix.c_str(), plane);
        return text;
    case 2:
    case 5:
        std::snprintf(text, sizeof text, "%sJ=%d", prefix.c_str(), plane);
        return text;
    case 3:
    case 6:
        std::snprintf(text, sizeof text, "%sK=%d", prefix.c_str(), plane);
        return text;
    case 7:
        return printf2("R=%.2f", grid.getPlaneCoordinate());
    case 8:
        return printf2("Theta=%.2f", grid.getPlaneCoordinate());
    default:
        return " ";
    }
}

std::string GridData::getFrameTitle(int frame) const
{
    std::string title = getFrameDataSetName(frame);
    if (isCompareActive() && compareDelta && frame > 1)
        title += " - " + getFrameDataSetName(1);
    OpGrid* grid = getGridForFrame(frame);
    if (!grid)
        return title;
    std::string time;
    getCurrentTimeLabel(grid, time);
    if (time.empty())
        return title;
    title += "\n";
    if (showRMap) {
        std::string reference;
        getTimeStepLabel(grid, grid->getDeltaFromStep() + 1, reference);
        title += reference + " - ";
    }
    return title + time;
}

std::string GridData::getFrameVariableTitle(int frame) const
{
    if (frame == 0) {
        const GridFrameOptionsInterface* frames = gridFrameOptions();
        frame = frames ? frames->getCurrentFrameIndex() : 0;
    }
    if (frame <= 0 || frame > kMaxFrames)
        return std::string();
    std::string name = showOWG && frame == 1 ? "SATURATIONS" : frameVariables[static_cast<std::size_t>(frame)];
    name = applyLongName(name, plotOption(kLongFrameNames));
    if (showsFractureOnly(activeGrid))
        name += " (Fracture Grid)";
    return name;
}

std::string GridData::getPorosityVariableTitle(int porosity) const
{
    std::string name = applyLongName(showOWG ? "SATURATIONS" : frameVariables[1], plotOption(kLongFrameNames));
    if (porosity != 1)
        return name + " (Fracture Grid)";
    const bool delta = activeGrid && activeGrid->isDualPorosity() && activeGrid->isPorosityCombined();
    return name + (delta ? " (Delta Grid)" : " (Matrix Grid)");
}

std::string GridData::slotVariableTitle(const std::string& name, bool fractureSuffix) const
{
    std::string title = applyLongName(name, plotOption(kLongSlotNames));
    if (fractureSuffix && showsFractureOnly(activeGrid))
        title += " (Fracture Grid)";
    return title;
}

std::string GridData::getLegendTitle() const
{
    std::string title = applyLongName(showOWG ? "SATURATIONS" : frameVariables[0], plotOption(kLongPlotNames));
    if (showsFractureOnly(activeGrid))
        title += " (Fracture Grid)";
    if (appPlotKind() == kPlotKind2D) {
        title += ", " + getPlaneLabel();
    } else if (showKSum) {
        title += " (Summed Values)";
    } else if (showKAvg) {
        title += kAvgType == 3 ? " (Harmonic Average)" : kAvgType == 2 ? " (Geometric Average)" : " (Average Values)";
    } else if (showRMap) {
        title += " Recovery Map";
    }
    if (isCompareActive() && compareDelta)
        title = kDelta + title;
    return title;
}

std::string GridData::getValueTitle() const
{
    if (!activeGrid)
        return std::string();
    std::string title = composeValueTitle(*activeGrid, showDelta, showKSum, showKAvg, showRMap);
    if (appPlotKind() == kPlotKind2D)
        title += "   " + getPlaneLabel();
    return title;
}

std::string GridData::composeValueTitle(OpGrid& grid, bool delta, bool kSum, bool kAvg, bool rMap) const
{
    if (grid.getDynamicVariableCount() == 0) {
        if (kSum)
            return kAvgWeighted ? "Weighted Summed Values" : "Summed Values";
        if (kAvg)
            return averageName(kAvgType, kAvgWeighted);
        return "Constant Values ";
    }
    std::string reference;
    getTimeStepLabel(&grid, grid.getDeltaFromStep() + 1, reference);
    std::string title;
    if (delta)
        title = std::string(kDelta) + "Values from " + reference + " to ";
    else if (kSum)
        title = kAvgWeighted ? "Weighted Summed Values on " : "Summed Values on ";
    else if (kAvg)
        title = std::string(averageName(kAvgType, kAvgWeighted)) + " on ";
    else if (rMap)
        title = "Recovery " + reference + " to ";
    if (plotOption(kTimeLabels) != 0)
        title += grid.computeTimeDecimals() == 0 ? "Day " : "Time = ";
    std::string time;
    getCurrentTimeLabel(&grid, time);
    return title + time;
}

void GridData::applyKModeMarker(std::string& text) const
{
    const std::size_t marker = text.find(kKModeMarker);
    if (marker == std::string::npos)
        return;
    text.erase(marker);
    if (showKSum)
        text += "(KSum)";
    else if (showKAvg)
        text += "(KAvg)";
}

void GridData::resetUnknownFrameVariables()
{
    if (!activeGrid)
        return;
    for (std::size_t index = 1; index <= kMaxFrames; ++index) {
        const std::string name = trimmedCopy(frameVariables[index], " \t\n\r");
        if (activeGrid->findVariableOrAlias(name) < 0)
            frameVariables[index] = activeGrid->getVariableName(1);
    }
}

} // namespace vantrexzq
