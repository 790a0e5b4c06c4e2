// The variable each grid frame contours: the choice of a new variable (in
// the current frame, the two frames of a dual-porosity pair or every frame
// of a comparison), its display again after a value-mode switch, the
// inactive-cells variable of contour group 5, the K-average weight
// variable, and the queries of the variables shown.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

namespace {

constexpr const char* kErrorItem = "ZQ_ERRORMESSAGE";
constexpr const char* kNotAvailable = "Selected variable not available";

// The variable-link mode: 4 the dual-porosity pair, 5 a comparison, else
// the kind of the user's layout.
int variableLinkMode(const GridFrameOptionsInterface& frames)
{
    const int state = frames.getFrameLayoutState();
    return state == 1 ? 4 : state == 2 ? 5 : frames.getUserLayoutKind();
}

// Contour group 1 shows grid variable k of the name when 1 <= k <= the
// grid's variable count; k (0 for a name the grid does not have).
int applyContourVariable(OpGrid& grid, const std::string& name, bool kSum, bool kAvg, bool rMap)
{
    const int number = grid.findVariableOrAlias(name) + 1;
    if (number >= 1 && number <= grid.getGridVariableCount())
        grid.setContourVariableByName(name, kSum, kAvg, rMap);
    return number;
}

} // namespace

void GridData::setFrameErrorText(const std::string& text)
{
    if (AuxData_s* aux = VexUtilAuxDataFrameGetRef())
        VexUtilAuxDataSetItem(aux, kErrorItem, reinterpret_cast<VexArbParam_t>(text.c_str()), AuxDataType_String,
                              TRUE);
}

void GridData::showFrameVariable(int frame, OpGrid& grid, const std::string& name, bool contourSwitch)
{
    const int shown = applyContourVariable(grid, name, showKSum, showKAvg, showRMap);
    if (frame >= 0 && frame <= kMaxFrames)
        frameVariableShown[static_cast<std::size_t>(frame)] = shown;
    if (shown != 0) {
        VexUtilFieldLayerSetIsActive("ShowContour", contourSwitch ? TRUE : FALSE);
        setFrameErrorText("");
    } else {
        VexUtilFieldLayerSetIsActive("ShowContour", FALSE);
        setFrameErrorText(kNotAvailable);
    }
}

void GridData::setVariable(const std::string& name)
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (name.empty() || !activeGrid || !frames)
        return;
    BusyLock busy("New variable...");
    frames->activateMainFrame();
    const int mode = variableLinkMode(*frames);
    const int current = frames->getCurrentFrameIndex();
    const VexUniqueID_t currentId = VexUtilFrameGetUniqueID();
    const bool comparing = isCompareActive();
    if (mode != 5)
        frameVariables[current >= 2 && current <= kMaxFrames ? static_cast<std::size_t>(current) : 1] = name;
    if (mode == 4) {
        for (int frame = 1; frame <= 2; ++frame) {
            frameVariables[static_cast<std::size_t>(frame)] = name;
            if (!ensureGridPlot(frame))
                continue;
            showFrameVariable(frame, *activeGrid, name, frames->isFrameContourShown(1));
            if (frameVariableShown[static_cast<std::size_t>(frame)] != 0) {
                if (comparing)
                    updateComparisonTitles();
                else
                    updateFrameTitle(frame);
            }
        }
    } else {
        if (mode == 5) {
            frameVariables[0] = name;
            for (int frame = 1; frame <= frameCount; ++frame) {
                if (!ensureGridPlot(frame))
                    continue;
                if (OpGrid* grid = getGridForFrame(frame))
                    showFrameVariable(frame, *grid, name, frames->isFrameContourShown(frame));
            }
        } else if (ensureGridPlot(0)) {
            showFrameVariable(current, *activeGrid, name, frames->isFrameContourShown(current));
        }
        if (comparing)
            updateComparisonTitles();
        else
            updateFrameTitle(current);
    }
    VexUtilFramePopByUniqueID(currentId);
    VexUtilRedrawAll(TRUE);
}

void GridData::setVariableAndRefresh(const std::string& name)
{
    BusyLock busy;
    const VexUniqueID_t currentId = VexUtilFrameGetUniqueID();
    setVariable(name);
    updateContourLevels();
    runFrameRefresh();
    updateLinkedPlots(2);
    ZQAppLock lock;
    VexUtilFrameMoveToTopByUniqueID(currentId);
    VexUtilFrameActivateTop();
}

void GridData::applyFrameVariables()
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!activeGrid || !frames)
        return;
    BusyLock busy("New variable...");
    const VexUniqueID_t currentId = VexUtilFrameGetUniqueID();
    const int mode = variableLinkMode(*frames);
    const auto apply = [this](int frame, OpGrid& grid, const std::string& name, bool contourSwitch) {
        if (!ensureGridPlot(frame))
            return;
        const int index = grid.findVariableOrAlias(name);
        if (index >= 0 && index < grid.getGridVariableCount())
            grid.setContourVariableByName(name, showKSum, showKAvg, showRMap);
        VexUtilFieldLayerSetIsActive("ShowContour", index != -1 && contourSwitch ? TRUE : FALSE);
    };
    if (mode == 4) {
        for (int frame = 1; frame <= 2; ++frame)
            apply(frame, *activeGrid, frameVariables[1], frames->isFrameContourShown(1));
    } else {
        for (int frame = 1; frame <= frameCount; ++frame) {
            OpGrid* grid = mode == 5 ? getGridForFrame(frame) : activeGrid;
            if (grid)
                apply(frame, *grid, frameVariables[mode == 5 ? 0 : static_cast<std::size_t>(frame)],
                      frames->isFrameContourShown(frame));
        }
    }
    VexUtilFramePopByUniqueID(currentId);
}

std::string GridData::getFrameVariable(int index) const
{
    return index >= 0 && index <= kMaxFrames ? frameVariables[static_cast<std::size_t>(index)] : std::string();
}

void GridData::setFrameVariable(int index, const std::string& name)
{
    if (index >= 0 && index <= kMaxFrames)
        frameVariables[static_cast<std::size_t>(index)] = name;
}

std::string GridData::getCurrentFrameVariable() const
{
    const GridFrameOptionsInterface* frames = gridFrameOptions();
    const int current = frames ? frames->getCurrentFrameIndex() : 0;
    if (current >= 1 && current <= kMaxFrames)
        return frameVariables[isCompareActive() ? 0 : static_cast<std::size_t>(current)];
    if (current == -3 && showCrossPlot && activeGrid)
        return activeGrid->getDistributionVariableName(activeGrid->getDistributionSettings().crossPlotVariables[0]);
    return std::string();
}

void GridData::applyInactiveGridVariable()
{
    if (inactiveGridVariable.empty() || !activeGrid)
        return;
    BusyLock busy("New variable...");
    const VexUniqueID_t currentId = VexUtilFrameGetUniqueID();
    for (int frame = 1; frame <= frameCount; ++frame) {
        if (!activateFrame(frame))
            continue;
        const PlotType_e type = VexUtilFrameGetPlotType();
        if (type != PlotType_Cartesian3D && type != PlotType_Cartesian2D)
            continue;
        const int index = activeGrid->getVariableIndex(inactiveGridVariable);
        if (index >= 0 && index < activeGrid->getGridVariableCount())
            activeGrid->setContourVariableGroup5(inactiveGridVariable, showKSum, showKAvg);
    }
    VexUtilFramePopByUniqueID(currentId);
}

int GridData::getInactiveGridVariableNumber() const
{
    if (inactiveGridVariable.empty() || !activeGrid)
        return 0;
    return activeGrid->getVariableIndex(inactiveGridVariable) + 1;
}

int GridData::getContourVariableNumber() const
{
    ZQAppLock lock;
    if (!activeGrid || VexUtilDataSetIsAvailable() != TRUE)
        return 0;
    if (GridFrameOptionsInterface* frames = gridFrameOptions())
        frames->activateMainFrame();
    const PlotType_e type = VexUtilFrameGetPlotType();
    if (type != PlotType_Cartesian3D && type != PlotType_Cartesian2D)
        return 0;
    const int count = activeGrid->getVariableCount();
    if (count == 0)
        return 1;
    const int fixed = activeGrid->getFixedVariableCount();
    // The variable of contour group 1 (what contouring is assigned to).
    int variable = 0;
    getStyleValue({"GlobalContour", "Var"}, variable, 1);
    variable = variable > fixed ? variable - fixed : 1;
    while (variable > count)
        variable -= count;
    return variable;
}

int GridData::getVariableIndex(const std::string& name) const
{
    return activeGrid ? activeGrid->getVariableIndex(name) : 0;
}

void GridData::listShownVariables(std::vector<std::string>& out) const
{
    out.clear();
    if (showOWG && activeGrid)
        for (const std::string& name : activeGrid->getSaturationVariableNames())
            if (!name.empty())
                out.push_back(name);
    const std::string suffix = showKSum || showKAvg || showRMap ? " (KSum/KAvg)" : "";
    if (isCompareActive()) {
        out.push_back(frameVariables[0] + suffix);
        return;
    }
    for (int frame = 1; frame <= frameCount && frame <= kMaxFrames; ++frame)
        out.push_back(frameVariables[static_cast<std::size_t>(frame)] + suffix);
}

int GridData::setKAvgWeightVariable(const std::string& name)
{
    kAvgWeightVariable = name;
    return resolveKAvgWeightVariable();
}

int GridData::resolveKAvgWeightVariable()
{
    if (!activeGrid)
        return -1;
    if (!kAvgWeightVariable.empty()) {
        const int index = activeGrid->getVariableIndex(kAvgWeightVariable);
        if (index >= 0)
            return index;
    }
    kAvgWeightVariable = activeGrid->getVariableName(1);
    return 0;
}

} // namespace vantrexzq
