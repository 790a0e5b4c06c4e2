// One frame of a manual XY page: its lines and drawing it as an engine XY
// frame with its own data set.
#include <zqplot/ZqPage.h>

#include <zqplot/LayoutStyleService.h>
#include <zqplot/TimeDateAxisManager.h>

#include "LineMaps.h"

#include <zqxy/Field.h>
#include <zqxy/PlotStyleService.h>
#include <zqxy/XYData.h>

#include "PlotOptionsAccess.h"

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/StringUtils.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

using vantrex::toolbox::Set;

namespace {

const char* const kEmptyFrameText =
    "Choose one entity and one variable for each line.\nClick Line: [+] to create additional lines in a frame.";
const char* const kNotAvailable = "Manual XY plots are not available yet: the plot style options are missing.";

// 1-based position of the name in the list, appended when missing.
int variablePosition(std::vector<std::string>& names, const std::string& name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end())
        return static_cast<int>(found - names.begin()) + 1;
    names.push_back(name);
    return static_cast<int>(names.size());
}

std::string labelOrName(int option, const std::string& name)
{
    if (xyStyleOption(option) <= 0)
        return name;
    PlotLayoutStyleInterface* layout = plotLayoutStyle();
    const std::string label = layout ? trimmedCopy(layout->variableLabel(name), " \t\r\n") : std::string();
    return label.empty() ? name : label;
}

} // namespace

bool activateXYFrame(int n)
{
    XYPlotStyleInterface* style = xyPlotStyle();
    return style && style->activateFrame(n);
}

ZqFrame::ZqFrame(const XYPageContext& context) : m_context(context) {}

ZqFrame::~ZqFrame() = default;

ZqMap* ZqFrame::addMap()
{
    maps.push_back(std::make_unique<ZqMap>(m_context));
    currentMap = getMapCount();
    return maps.back().get();
}

ZqMap* ZqFrame::selectMap(int n)
{
    if (n > getMapCount())
        return addMap();
    if (n < 1)
        return nullptr;
    currentMap = n;
    return maps[static_cast<std::size_t>(n - 1)].get();
}

ZqMap* ZqFrame::getMap(int n) const
{
    return n >= 1 && n <= getMapCount() ? maps[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

ZqMap* ZqFrame::getCurrentMap(int* number) const
{
    if (number)
        *number = currentMap;
    return getMap(currentMap);
}

ZqMap* ZqFrame::deleteMap(int i)
{
    if (i < 0 || i >= getMapCount())
        return getCurrentMap();
    maps.erase(maps.begin() + i);
    if (getMapCount() < currentMap)
        --currentMap;
    return getCurrentMap();
}

void ZqFrame::clearMaps()
{
    maps.clear();
    currentMap = 0;
}

void ZqFrame::removeInvalidMaps()
{
    for (int i = getMapCount() - 1; i >= 0; --i)
        if (!maps[static_cast<std::size_t>(i)]->relink())
            deleteMap(i);
}

void ZqFrame::refreshMapsFromIndex()
{
    for (int i = getMapCount() - 1; i >= 0; --i)
        maps[static_cast<std::size_t>(i)]->refreshFromIndex();
}

void ZqFrame::captureMapStyles()
{
    for (int i = 0; i < getMapCount(); ++i)
        maps[static_cast<std::size_t>(i)]->style.captureFromLineMap(i + 1);
}

void ZqFrame::captureAxesStyles()
{
    axesStyles.captureFromEngine(false);
}

int ZqFrame::requestDefaultStyles()
{
    for (auto& map : maps)
        map->needsDefaultStyle = true;
    return getMapCount();
}

bool ZqFrame::updatePosAndSize()
{
    ZQAppLock lock;
    double newX = 0.0, newY = 0.0, newWidth = 0.0, newHeight = 0.0;
    VexUtilFrameGetPosAndSize(&newX, &newY, &newWidth, &newHeight);
    const bool moved = std::fabs(newX - x) > 0.005 || std::fabs(newY - y) > 0.005 ||
                       std::fabs(newWidth - width) > 0.005 || std::fabs(newHeight - height) > 0.005;
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    return moved;
}

void ZqFrame::draw(int frameNumber, int styleMode)
{
    ZQAppLock lock;
    XYPlotStyleInterface* options = xyPlotStyle();
    PlotLayoutStyleInterface* layout = plotLayoutStyle();
    if (!options || !layout) {
        plotmaps::addFrameText(kNotAvailable);
        return;
    }
    FrameAxisSlots slots;
    options->activateFrame(frameNumber);
    VexUtilFrameSetPosAndSize(x, y, width, height);

    // The valid lines, their engine variables and what they share.
    struct Line {
        ZqMap* map;
        int xVar;
        int yVar;
    };
    std::vector<Line> lines;
    std::vector<std::string> names;
    bool sameDataSet = true, sameEntity = true, sameYVar = true, xIsDate = false;
    int firstIndex = 0;
    for (auto& owned : maps) {
        ZqMap* map = owned.get();
        if (!map->isValid())
            continue;
        if (lines.empty()) {
            firstIndex = map->dataSetIndex;
        } else {
            const int index = map->dataSetIndex == 0 ? firstIndex : map->dataSetIndex;
            sameDataSet = sameDataSet && index == firstIndex;
            sameEntity = sameEntity && map->entity == lines.front().map->entity;
            sameYVar = sameYVar && map->yVariable == lines.front().map->yVariable;
        }
        xIsDate = xIsDate || equalsIgnoreCase(map->xVariable, "DATE");
        const int xVar = variablePosition(names, map->xVariable);
        const int yVar = variablePosition(names, map->yVariable);
        lines.push_back({map, xVar, yVar});
    }

    const auto finish = [&] {
        options->restoreAnnotations(0, true);
        m_context.timeAxes.refresh();
    };
    if (lines.empty()) {
        plotmaps::addFrameText(kEmptyFrameText);
        finish();
        return;
    }

    const bool severalDataSets = m_context.data.getDataSetCount() > 1;
    int zoneNameMode = 0;
    int lineNameFlags = 6;
    if (sameDataSet && severalDataSets) {
        zoneNameMode = 1;
        lineNameFlags = 6;
    } else {
        if (sameEntity) {
            zoneNameMode = 4;
            lineNameFlags = 2;
        } else if (sameYVar) {
            zoneNameMode = 2;
            lineNameFlags = 4;
        }
        if (severalDataSets)
            lineNameFlags |= 1;
    }

    if (!plotmaps::createDataSet("XY Freestyle", names)) {
        finish();
        return;
    }
    Set added;
    int z = 1;
    for (const Line& line : lines) {
        if (line.map->needsDefaultStyle)
            axesStyles.keepStored = false;
        if (line.map->createLineMap(line.xVar, line.yVar, styleMode, lineNameFlags, zoneNameMode, slots, z)) {
            added.add(z);
            ++z;
        }
    }
    if (added.isEmpty()) {
        finish();
        return;
    }
    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(added.getRef()));
    VexUtilLinePlotLayerSetIsActive("ShowLines", lineLayer ? TRUE : FALSE);
    VexUtilLinePlotLayerSetIsActive("ShowSymbols", symbolLayer ? TRUE : FALSE);
    axesStyles.clearInUse();
    axesStyles.markInUse('X', 1);

    // Y axes numbered without gaps.
    FrameAxisSlots renumbered = slots;
    for (int k = 1; k <= 5; ++k) {
        renumbered.minimum[k] = 9.99e99;
        renumbered.maximum[k] = -9.99e99;
        renumbered.logarithmic[k] = false;
        renumbered.rangeKnown[k] = false;
        renumbered.title[k].clear();
    }
    int j = 0;
    for (int k = 1; k <= 5; ++k) {
        Set zones;
        for (int zone = 1; zone < z; ++zone)
            if (zone < static_cast<int>(slots.zoneAxis.size()) && slots.zoneAxis[static_cast<std::size_t>(zone)] == k)
                zones.add(zone);
        if (zones.isEmpty())
            continue;
        ++j;
        VexUtilLineMapSetAssignment("YAxis", zones.getRef(), j, j);
        renumbered.minimum[j] = slots.minimum[k];
        renumbered.maximum[j] = slots.maximum[k];
        renumbered.rangeKnown[j] = slots.rangeKnown[k];
        renumbered.logarithmic[j] = slots.logarithmic[k];
        renumbered.title[j] = slots.title[k];
        axesStyles.markInUse('Y', j);
    }

    VexUtilFrameSetPlotType(PlotType_XYLine);
    plotoptions::applyFrameHeaderStyle(0);
    layout->applyLineLegendStyle();
    VexUtilViewNiceFit();

    const ZqMap& first = *lines.front().map;
    options->setTitleText(2, " ");
    options->setTitleText(5, " ");
    options->setTitleText(6, " ");
    options->setTitleText(3, sameEntity ? first.entity->displayName() : " ");
    options->setTitleText(4, sameYVar ? labelOrName(OptionLongNamesInVariableTitle, first.yVariable) : " ");
    std::string frameTitle = " ";
    if (zoneNameMode == 1)
        frameTitle = first.dataSet ? first.dataSet->getEscapedFileName() : " ";
    else if (zoneNameMode == 2)
        frameTitle = labelOrName(OptionLongNamesInFrameTitle, first.yVariable);
    else if (zoneNameMode == 4)
        frameTitle = first.entity->displayName();
    options->setTitleText(1, frameTitle);
    options->updateTitleAuxData(true);
    options->applyXYGridAreaStyle();

    const auto setRange = [&](char letter, int axis, int slot, bool date) {
        if (renumbered.logarithmic[slot])
            options->setAxisLogRange(letter, axis, renumbered.minimum[slot], renumbered.maximum[slot]);
        else
            options->setAxisRangeRounded(letter, axis, renumbered.minimum[slot], renumbered.maximum[slot],
                                         renumbered.rangeKnown[slot], date);
    };
    if (renumbered.maximum[0] >= renumbered.minimum[0])
        setRange('X', 1, 0, xIsDate);
    for (int axis = 1; axis <= 5; ++axis)
        if (renumbered.maximum[axis] >= renumbered.minimum[axis])
            setRange('Y', axis, axis, false);
    options->applyXYAxisStyle('Y', renumbered.minimum, renumbered.maximum);
    setXYYAxisTitles(renumbered.title);
    axesStyles.captureFromEngine(false);
    finish();
}

} // namespace vantrexzq
