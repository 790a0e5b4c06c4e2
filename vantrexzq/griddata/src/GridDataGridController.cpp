// What the grid model reads of the controller (GridControllerInterface):
// the controller's state gathered into the settings records the grid reads.
#include <zqgriddata/GridData.h>

#include <zqgrid/OpGrid.h>

namespace vantrexzq {

int GridData::getCurrentPlotKind() const
{
    return appPlotKind();
}

const GridDisplaySettings& GridData::getDisplaySettings() const
{
    displaySettings.cellBlanking = pickBlanking;
    displaySettings.moveParents = linkParent;
    displaySettings.layerDisplay = {showKSum, showKAvg, showRMap};
    displaySettings.plotMode = appPlotKind();
    displaySettings.view = viewPlane;
    displaySettings.invertIjkBlanking = ijkBlankingOption;
    return displaySettings;
}

int GridData::getPorosityDisplay() const
{
    if (!activeGrid || !activeGrid->isDualPorosity())
        return 1;
    return activeGrid->isPorosityCombined() ? 4 : activeGrid->getPorosityMask();
}

const DeltaSettings& GridData::getDeltaSettings() const
{
    deltaSettings.compareOn = isCompareActive();
    deltaSettings.timeDelta = showDelta;
    deltaSettings.gridDelta = compareDelta;
    deltaSettings.deltaKind = deltaType;
    deltaSettings.absoluteDelta = deltaMagnitude;
    deltaSettings.deltaDisplay = {showDelta, deltaSettings.compareOn && compareDelta};
    return deltaSettings;
}

const GridFrameLayout& GridData::getFrameLayout() const
{
    frameLayout.frameCount = frameCount;
    frameLayout.currentVariable = getCurrentFrameVariable();
    frameLayout.frameVariables.assign(frameVariables.begin() + 1,
                                      frameVariables.begin() + 1 + std::min(std::max(frameCount, 0), kMaxFrames));
    return frameLayout;
}

const QuickCellSelection& GridData::getQuickCell() const
{
    quickCell.geometry = probeGridNumber;
    quickCell.i = probeI;
    quickCell.j = probeJ;
    quickCell.k = probeK;
    quickCell.porosity = probeCellKind;
    quickCell.delta = showDelta;
    return quickCell;
}

const ColumnStatisticSettings& GridData::getColumnStatistics() const
{
    columnStatistics.kSum = {showKSum, showRMap};
    columnStatistics.kAverage = showKAvg;
    columnStatistics.averageType = kAvgType;
    columnStatistics.weighted = kAvgWeighted;
    columnStatistics.weightVariable = kAvgWeightVariable;
    return columnStatistics;
}

const ValueBlankingSettings& GridData::getValueBlanking() const
{
    valueBlanking.on = valueBlankingActive;
    for (std::size_t n = 0; n < blankingConditions.size(); ++n) {
        valueBlanking.conditions[n].on = blankingConditions[n].isActive;
        valueBlanking.conditions[n].variableA = blankingConditions[n].variable1Number;
        valueBlanking.conditions[n].variableB = blankingConditions[n].variable2Number;
    }
    valueBlanking.sliceFlag = clipArbitrarySlices;
    return valueBlanking;
}

const SliceSettings& GridData::getSliceSettings() const
{
    sliceSettings.clip = clipArbitrarySlices;
    return sliceSettings;
}

const CompanionUseSettings& GridData::getCompanionUseSettings() const
{
    companionUse.compareFlags = {isCompareActive(), compareDelta};
    companionUse.compareOption = compareDeltaBlankingModeValue();
    companionUse.plainFlag = showDelta;
    companionUse.plainOption = deltaBlankingModeValue();
    return companionUse;
}

std::vector<const EquationRecord*> GridData::getGridEquations() const
{
    std::vector<const EquationRecord*> list;
    for (int n = 0; n < equationCount && n < kMaxEquations; ++n)
        list.push_back(&equations[static_cast<std::size_t>(n)]);
    return list;
}

} // namespace vantrexzq
