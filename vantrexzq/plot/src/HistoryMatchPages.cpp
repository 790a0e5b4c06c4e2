// The history-match page: its three frames, line maps and their names, the
// deviation band, titles and axis ranges.
#include <zqplot/HistoryMatchPlots.h>

#include <zqplot/LayoutStyleService.h>
#include <zqplot/TimeDateAxisManager.h>

#include "LineMaps.h"
#include <zqplotoptions/PlotXml.h>

#include <zqxy/CompareOptions.h>
#include <zqxy/PlotStyleService.h>
#include <zqxy/XYEntity.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/DateUtils.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace vantrexzq {

using vantrex::toolbox::Set;

namespace {

constexpr int kBandFillColor = 25;
const char* const kCumulativeFrequency = "Cumulative Frequency (%)";

// The number a zone is named with.
int zoneNumber(VexEntIndex_t zone)
{
    char* name = nullptr;
    VexUtilZoneGetName(zone, &name);
    const int number = name ? plotxml::leadingInt(name) : 0;
    VexUtilStringDealloc(&name);
    return number;
}

std::string fixed2(double value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    return std::string(text, result.ptr);
}

} // namespace

bool HistoryMatchPlots::availableOrNotice() const
{
    if (xyPlotStyle() && plotLayoutStyle())
        return true;
    plotmaps::addFrameText("History-match plots are not available yet: the plot style options are missing.");
    return false;
}

void HistoryMatchPlots::setWidenedRange(char letter, double band)
{
    double& low = letter == 'X' ? xMin : yMin;
    double& high = letter == 'X' ? xMax : yMax;
    if (high < low)
        return;
    const double margin = high - low < 5e-6 ? 1.0 : 0.05 * (high - low);
    low -= margin;
    high += margin;
    if (band > 0.0) {
        high = std::min(high, 10.0 * band);
        low = low < 0.0 ? std::max(low, -10.0 * band) : 0.0;
    }
    setXYAxisRange(letter, 1, low, high);
}

void HistoryMatchPlots::setSymmetricRange(char letter)
{
    const double low = letter == 'X' ? xMin : yMin;
    const double high = letter == 'X' ? xMax : yMax;
    const double m = std::max(std::fabs(low), std::fabs(high));
    setXYAxisRange(letter, 1, -m, m);
}

void HistoryMatchPlots::createLineMaps(const XYDataSetCompareOptions& options)
{
    const VexEntIndex_t zones = VexUtilDataSetGetNumZones();
    XYPlotStyleInterface* style = xyPlotStyle();
    if (!VexUtilDataSetIsAvailable() || zones < 1 || !style)
        return;
    style->clearLinePlot();
    int set = 1;
    int entry = zoneNumber(1) + 1;
    for (VexEntIndex_t zone = 1; zone <= zones; ++zone) {
        const VexEntIndex_t map = plotmaps::createLineMap(zone, 1, 2);
        const Set maps(map);
        style->applyLineMapStyle("ST" + std::to_string(entry), maps.getRef(), set);
        if (++entry > 9) {
            entry = 9;
            if (++set > 100)
                set = options.getStyleSet() == 1 ? 2 : 100;
        }
    }
    style->applyXYGridAreaStyle();
}

void HistoryMatchPlots::addWeightLineMap()
{
    XYPlotStyleInterface* style = xyPlotStyle();
    if (!useWeights || !style || VexUtilDataSetGetNumZones() < 1)
        return;
    const VexEntIndex_t map = plotmaps::createLineMap(1, 1, 3);
    plotmaps::setAssignment(map, "YAxis", 2);
    const Set maps(map);
    style->applyLineMapStyle(weightVariable, maps.getRef(), 1);
    style->applyXYGridAreaStyle();
}

void HistoryMatchPlots::nameLineMaps(const XYDataSetCompareOptions& options, const std::vector<std::string>& caseNames,
                                     bool withStatistics)
{
    const double band = getDeviationBand();
    const VexEntIndex_t maps = VexUtilLineMapGetCount();
    const CompareLegendFormat& legend = options.legend();
    for (VexEntIndex_t map = 1; map <= maps; ++map) {
        VexEntIndex_t zone = 0, xVar = 0, yVar = 0;
        int32_t xAxis = 0, yAxis = 0;
        FunctionDependency_e dependency{};
        VexUtilLineMapGetAssignment(map, &zone, &xVar, &yVar, &xAxis, &yAxis, &dependency);
        const int c = zoneNumber(zone);
        std::string text;
        if (withStatistics) {
            const std::size_t at = static_cast<std::size_t>(std::max(c, 0));
            const int match = at < matchPercents.size() ? matchPercents[at] : 0;
            const double spread = at < deviationSpreads.size() ? deviationSpreads[at] : 0.0;
            char percent[16];
            std::snprintf(percent, sizeof percent, "%3d%% / ", match);
            text = "(";
            if (band > 0.0)
                text += map == 1 ? "Match / Std Dev) " : percent + fixed2(spread) + ") ";
            else
                text += map == 1 ? "Std Dev) " : fixed2(spread) + ") ";
        }
        if (legend.getIncludeFileName() && c >= 0 && c < static_cast<int>(caseNames.size())) {
            std::string name = caseNames[static_cast<std::size_t>(c)];
            // Without the extension when the legend leaves it out.
            const std::size_t dot = name.rfind('.');
            if (!legend.getIncludeFileExt() && legend.getFileNameFormat() == 1 && dot != std::string::npos)
                name.erase(dot);
            text += name;
        } else {
            char* zoneName = nullptr;
            VexUtilZoneGetName(zone, &zoneName);
            text += zoneName ? zoneName : "";
            VexUtilStringDealloc(&zoneName);
        }
        plotmaps::setName(map, text);
    }
}

void HistoryMatchPlots::drawDeviationBand(int frameKind, bool absolute)
{
    const double band = getDeviationBand();
    if (band <= 0.0 || (frameKind != 1 && frameKind != 3))
        return;
    const char across = frameKind == 1 ? 'Y' : 'X';
    double low = 0.0, high = 0.0;
    VexUtilAxisGetRange(across, 1, &low, &high);
    const double span = high - low;
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
    if (frameKind == 1) {
        x = absolute ? 0.0 : -band;
        width = band - x;
        y = low - span;
        height = 3.0 * span;
    } else {
        y = -band;
        height = 2.0 * band;
        x = low - span;
        width = 3.0 * span;
    }
    const VexGeomID_t geometry = VexUtilGeomRectangleCreate(CoordSys_Grid, x, y, width, height);
    if (geometry == 0)
        return;
    VexUtilGeomSetIsFilled(geometry, TRUE);
    VexUtilGeomSetFillColor(geometry, kBandFillColor);
    VexUtilGeomSetColor(geometry, 0);
    VexUtilGeomSetLineThickness(geometry, 0.1);
    VexUtilGeomSetPatternLength(geometry, 1.0);
    VexUtilGeomSetDrawOrder(geometry, 1); // under the curves
    VexUtilGeomSetClipping(geometry, 0);  // to the grid area
}

void HistoryMatchPlots::setFrameTitles(const std::string& title, int frameKind)
{
    XYPlotStyleInterface* style = xyPlotStyle();
    if (!style)
        return;
    style->restoreAnnotations(0, true);
    const char* frameTitle = frameKind == 1   ? "Deviation Distribution"
                             : frameKind == 2 ? "Raw Data"
                             : frameKind == 3 ? "Deviation Data"
                                              : " ";
    style->setTitleText(1, frameTitle);
    style->setTitleText(2, yVariable + " Match Results for " + title);
    style->setTitleText(3, title);
    style->setTitleText(4, yVariable);
    style->setTitleText(5, " ");
    style->setTitleText(6, " ");
    style->updateTitleAuxData(true);
    if (frameKind != 1)
        setStyleValue({"GlobalLinePlot", "Legend", "Show"}, false);
}

void HistoryMatchPlots::finishDistributionFrame(const std::string& title, const std::vector<std::string>& caseNames,
                                                const XYDataSetCompareOptions& options)
{
    const bool absolute = options.getDeltaMagnitude();
    createLineMaps(options);
    VexUtilViewDataFit();
    setWidenedRange('X', getDeviationBand());
    nameLineMaps(options, caseNames, true);
    if (!absolute)
        setSymmetricRange('X');
    setXYAxisRange('Y', 1, 0.0, 100.0);
    drawDeviationBand(1, absolute);
    setFrameTitles(title, 1);
    xyPlotStyle()->applyLineSymbolLayers(true);
}

void HistoryMatchPlots::plotEntityMatch(const std::vector<XYEntity*>& entities,
                                        const std::vector<std::string>& caseNames,
                                        const XYDataSetCompareOptions& options)
{
    BusyLock busy;
    if (!availableOrNotice())
        return;
    XYPlotStyleInterface& style = *xyPlotStyle();
    plotLayoutStyle()->createFrameLayout(3, 0, 0.55, true, 0);
    if (xVariable.empty() || yVariable.empty() || entities.empty() || !entities.front())
        return;
    const std::string title = entities.front()->displayName();
    const bool relative = options.getNormalize();
    const bool absolute = options.getDeltaMagnitude();
    const std::string deviations = makeVariableTitle(yVariable, true, relative, entities);
    const std::vector<std::string> names[3] = {{deviations, kCumulativeFrequency},
                                               {xVariable, makeVariableTitle(yVariable, false, false, entities)},
                                               {xVariable, deviations}};
    for (int frame = 1; frame <= 3; ++frame)
        if (!style.activateFrame(frame) || !plotmaps::createDataSet("History Match", names[frame - 1]))
            return;

    style.activateFrame(2);
    if (addRawDataZones(entities)) {
        createLineMaps(options);
        VexUtilViewDataFit();
        setWidenedRange('Y', 0.0);
        nameLineMaps(options, caseNames, false);
        m_timeAxes.refresh();
        setFrameTitles(title, 2);
        style.applyLineSymbolLayers(true);
    }
    const double band = getDeviationBand();
    style.activateFrame(3);
    if (addDeviationZones(entities, options)) {
        createLineMaps(options);
        VexUtilViewDataFit();
        setWidenedRange('Y', band);
        nameLineMaps(options, caseNames, false);
        m_timeAxes.refresh();
        if (!absolute)
            setSymmetricRange('Y');
        drawDeviationBand(3, absolute);
        setFrameTitles(title, 3);
        style.applyLineSymbolLayers(true);
    }
    style.activateFrame(1);
    if (addDistributionZones(entities, nullptr, options))
        finishDistributionFrame(title, caseNames, options);
    style.updateGridFrameTitleAuxData();
}

void HistoryMatchPlots::plotMultiEntityMatch(const std::vector<HistoryMatchRecord>& pairs,
                                             const std::vector<std::string>& caseNames, int entityCount,
                                             int caseCount, const XYDataSetCompareOptions& options)
{
    BusyLock busy;
    const std::string title = compareDate != 0.0 ? formatJulianDay(compareDate) : "Last Point";
    if (!availableOrNotice())
        return;
    XYPlotStyleInterface& style = *xyPlotStyle();
    plotLayoutStyle()->createFrameLayout(3, 0, 0.55, true, 0);
    if (yVariable.empty() || pairs.empty())
        return;
    std::vector<std::unique_ptr<XYEntity>> caseEntities;
    const bool rows = buildCaseEntities(pairs, caseEntities, entityCount, caseCount);
    const std::vector<double> weights =
        caseEntities.empty() ? std::vector<double>() : entityWeights(*caseEntities.front(), entityCount);
    if (!rows)
        return;
    std::vector<XYEntity*> sources;
    for (const HistoryMatchRecord& pair : pairs)
        sources.push_back(pair.entity);
    std::vector<XYEntity*> cases;
    for (const auto& entity : caseEntities)
        cases.push_back(entity.get());
    const bool relative = options.getNormalize();
    const bool absolute = options.getDeltaMagnitude();
    const std::string deviations = makeVariableTitle(yVariable, true, relative, sources);
    const std::string frequency =
        useWeights ? weightVariable + " Weighted Cumulative Frequency (%)" : kCumulativeFrequency;
    const std::vector<std::string> names[3] = {
        {deviations, frequency, "WEIGHT"},
        {"WELL", makeVariableTitle(yVariable, false, false, sources),
         makeVariableTitle(weightVariable, false, false, sources)},
        {"WELL", deviations, "Weighting factors (%)"}};
    for (int frame = 1; frame <= 3; ++frame)
        if (!style.activateFrame(frame) || !plotmaps::createDataSet("History Match", names[frame - 1]))
            return;

    const bool weightMap = useWeights && weightVariable != yVariable;
    style.activateFrame(2);
    if (addCaseRawZones(caseEntities)) {
        createLineMaps(options);
        if (weightMap)
            addWeightLineMap();
        VexUtilViewDataFit();
        setWidenedRange('Y', 0.0);
        nameLineMaps(options, caseNames, false);
        setFrameTitles(title, 2);
        style.applyLineSymbolLayers(true);
    }
    const double band = getDeviationBand();
    style.activateFrame(3);
    if (addCaseDeviationZones(caseEntities, weights, options)) {
        createLineMaps(options);
        if (useWeights)
            addWeightLineMap();
        VexUtilViewDataFit();
        setWidenedRange('Y', band);
        if (useWeights)
            setXYAxisRange('Y', 2, 0.0, 100.0);
        nameLineMaps(options, caseNames, false);
        if (!absolute)
            setSymmetricRange('Y');
        drawDeviationBand(3, absolute);
        setFrameTitles(title, 3);
        style.applyLineSymbolLayers(true);
    }
    style.activateFrame(1);
    if (addDistributionZones(cases, &weights, options))
        finishDistributionFrame(title, caseNames, options);
    style.updateGridFrameTitleAuxData();
}

} // namespace vantrexzq
