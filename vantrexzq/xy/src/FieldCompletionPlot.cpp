// The completion profile plot: a well's completions as horizontal bars of up
// to three variables at one time step, with optional percentages and labels.
#include <zqxy/Field.h>

#include "PlotSupport.h"
#include "TextFormat.h"

#include <zqcore/EngineLock.h>
#include <zqcore/Frames.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/DateUtils.h>

#include <vxsdkbase/VexUtil.h>
#include <vxtoolbox/Set.h>
#include <vxtoolbox/StringList.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vantrexzq {

namespace {

constexpr double kTolerance = 5e-6;

struct PlottedVariable {
    std::string name;
    int axis = 0;
    int column = -1;
    double divisor = 1.0;
    double minimum = 0.0;
    double maximum = 0.0;
    double total = 0.0;
    double offset = 0.0;
};

// The column's value at time t in the entity's rows (value 0 the time): the
// row's value at a row's time, interpolated between rows; a time outside
// the rows (beyond 0.001 after the last, before the first) or a missing
// column has no value.
double valueAtTime(const XYEntity& entity, int column, double t)
{
    if (column < 0 || !entity.hasRows())
        return xyplot::kNoValue;
    const int rows = entity.rowCount();
    int i = 0;
    while (i < rows && !(t <= entity.valueAt(i, 0)))
        ++i;
    if (i == rows)
        return t <= entity.valueAt(rows - 1, 0) + 0.001 ? entity.valueAt(rows - 1, column) : xyplot::kNoValue;
    if (i == 0)
        return std::fabs(t - entity.valueAt(0, 0)) < kTolerance ? entity.valueAt(0, column) : xyplot::kNoValue;
    const double t1 = entity.valueAt(i - 1, 0);
    const double t2 = entity.valueAt(i, 0);
    const double v1 = entity.valueAt(i - 1, column);
    if (std::fabs(t2 - t1) < kTolerance)
        return std::fabs(t - t1) < kTolerance ? v1 : 0.0;
    return v1 + (entity.valueAt(i, column) - v1) * (t - t1) / (t2 - t1);
}

} // namespace

// One label per completion row right of its longest bar: depth (2), K layer
// (3) or sub-name (4); kind 1 draws none. The caller holds the engine lock.
void addCompletionBarLabels(int maps, int rows, bool everyOtherMap, int labelKind, const XYEntity& well)
{
    if (labelKind == 1)
        return;
    const double size = xyStyleOption(OptionAxesLabelSize) * 0.01;
    double height = std::max(size, frameAspectFactor(1.5) * size);
    if (rows > 20)
        height /= 1.5;
    struct MapAxis {
        VexEntIndex_t variable;
        int axis;
    };
    std::vector<MapAxis> mapAxes;
    for (int j = 0; j < maps; ++j) {
        const VexEntIndex_t map = everyOtherMap ? 2 * j + 1 : j + 1;
        VexEntIndex_t zone = 0;
        VexEntIndex_t x = 0;
        VexEntIndex_t y = 0;
        int32_t xAxis = 1;
        int32_t yAxis = 1;
        FunctionDependency_e dependency{};
        VexUtilLineMapGetAssignment(map, &zone, &x, &y, &xAxis, &yAxis, &dependency);
        mapAxes.push_back({x, std::clamp(static_cast<int>(xAxis), 1, 5)});
    }
    std::array<double, 6> maxima{};
    for (int axis = 1; axis <= 5; ++axis) {
        double minimum = 0.0;
        VexUtilAxisGetRange('X', axis, &minimum, &maxima[axis]);
    }
    const XYEntity* head = &well;
    while (head->getLink(0))
        head = head->getLink(0);
    const int step = rows <= 40 ? 1 : rows / 40 + 1;
    const int color = xyStyleOption(OptionPlotFrameBackground);
    for (int n = 1; n <= rows; n += step) {
        double g = 0.0;
        for (const MapAxis& map : mapAxes) {
            const FieldData_s* values = VexUtilDataValueGetReadableNativeRef(1, map.variable);
            if (!values || maxima[map.axis] == 0.0)
                continue;
            const double v = VexUtilDataValueGetByRef(values, n) * maxima[1] / maxima[map.axis];
            if (v > g)
                g = v;
        }
        if (!(g > 0.0))
            continue;
        const XYEntity* completion = head->getChainMemberAt(n);
        if (!completion)
            continue;
        char text[256] = "";
        if (labelKind == 2)
            std::snprintf(text, sizeof text, "%.2f", completion->getDepth());
        else if (labelKind == 3)
            std::snprintf(text, sizeof text, "K=%d", completion->getCellK());
        else if (labelKind == 4)
            std::snprintf(text, sizeof text, "%s", completion->getSubName().c_str());
        if (text[0] == '\0')
            continue;
        const VexTextID_t label =
            VexUtilTextCreate(CoordSys_Grid, g + 0.01 * maxima[1], n, Units_Frame, height, text);
        VexUtilTextSetClipping(label, 1);
        VexUtilTextBoxSetType(label, TextBox_Filled);
        VexUtilTextBoxSetColor(label, color);
        VexUtilTextBoxSetFillColor(label, color);
        VexUtilTextBoxSetMargin(label, 0.0);
        VexUtilTextSetAnchor(label, TextAnchor_MidLeft);
    }
}

bool Field::createCompletionProfilePlot(int, bool showPercentages, int labelKind)
{
    XYPlotStyleInterface* style = xyplot::styleOrNotice(1);
    if (!style)
        return false;
    BusyLock busy("Creating Completion Profile plot...");
    auto fail = [](const char* text) {
        xyplot::showFrameMessage(1, text);
        return false;
    };
    XYEntity* well = getCurrentCompletionEntity();
    if (!well)
        return fail("Well was not found");
    const Collection* completions = well->getOwner();
    if (!completions || completions->getKind() != OriginCompletions)
        return fail("Selected well does not have completions");
    if (m_currentCompletionRow < 1 || m_currentCompletionRow > well->rowCount())
        return fail("Time step does not exist for this layer");

    std::vector<PlottedVariable> plotted;
    std::array<bool, 4> axisUsed{};
    std::array<std::string, 6> titles;
    if (showPercentages)
        titles[5] = "Percentage";
    std::vector<std::string> names;
    std::string plainList;
    std::string longList;
    for (int i = 0; i < m_completionVariables.size() && plotted.size() < 3; ++i) {
        const int axis = i < m_completionVariablePlotFlags.size() ? m_completionVariablePlotFlags.at(i) : 0;
        if (axis < 1)
            continue;
        PlottedVariable variable;
        variable.name = m_completionVariables.at(i);
        variable.axis = std::min(axis, 3);
        variable.column = completions->findVariable(variable.name);
        variable.divisor = xyVariableScale(variable.name);
        axisUsed[variable.axis] = true;
        const int p = static_cast<int>(plotted.size());
        names.push_back(variable.name);
        names.push_back("COMPLETION" + std::to_string(p));
        names.push_back("PCT" + std::to_string(p));
        const std::string longLabel =
            formatCurveLabel(well, variable.column, true, variable.divisor, variable.name, true);
        const std::string plainLabel =
            formatCurveLabel(well, variable.column, false, variable.divisor, variable.name, true);
        xyplot::appendTitle(titles[variable.axis],
                            xyplot::byOption(OptionLongNamesInAxisTitles, longLabel, plainLabel), "");
        xyplot::appendLimited(plainList, variable.name);
        xyplot::appendLimited(longList, xytext::trimmed(xyVariableLongName(variable.name)));
        plotted.push_back(variable);
    }
    xyplot::appendTitle(titles[0], "Completion", "");

    const double time = well->valueAt(m_currentCompletionRow - 1, 0);
    std::string frameTitle = well->getName();
    if (xyStyleOption(OptionTimesAsDays) != 0 || !completions->isVariableFlagged(1)) {
        frameTitle += " on day " + std::to_string(static_cast<long long>(time));
    } else {
        char date[64];
        formatDateValue(well->valueAt(m_currentCompletionRow - 1, 1), date, sizeof date);
        frameTitle += std::string(" on ") + date;
    }
    if (!isChainedKind(well->getKind()) || plotted.empty())
        return fail("Unable to create plot");
    const XYEntity* head = well;
    while (head->getLink(0))
        head = head->getLink(0);
    int count = 0;
    for (const XYEntity* member = head; member; member = member->getLink(1))
        ++count;
    static const double offsets[3][3] = {{0.0, 0.0, 0.0}, {-0.2, 0.2, 0.0}, {-0.275, 0.0, 0.275}};
    for (std::size_t p = 0; p < plotted.size(); ++p)
        plotted[p].offset = offsets[plotted.size() - 1][p];

    const vantrex::toolbox::StringList variableNames = vantrex::toolbox::StringList::fromStdList(names);
    if (VexUtilDataSetCreate(frameTitle.c_str(), variableNames.getRef(), TRUE) != TRUE)
        return fail("Unable to create plot");
    const std::vector<FieldDataType_e> types(static_cast<std::size_t>(VexUtilDataSetGetNumVars()),
                                             FieldDataType_Double);
    if (VexUtilDataSetAddZone("ZONE 1", count, 1, 1, ZoneType_Ordered, types.data()) != TRUE)
        return fail("Unable to create plot");
    vantrex::toolbox::Set zone(1);

    for (std::size_t p = 0; p < plotted.size(); ++p) {
        PlottedVariable& variable = plotted[p];
        const VexEntIndex_t v = static_cast<VexEntIndex_t>(3 * p + 1);
        FieldData_s* values = VexUtilDataValueGetWritableNativeRef(1, v);
        FieldData_s* positions = VexUtilDataValueGetWritableNativeRef(1, v + 1);
        FieldData_s* percentages = VexUtilDataValueGetWritableNativeRef(1, v + 2);
        std::vector<double> xs;
        int k = 1;
        for (const XYEntity* member = head; member; member = member->getLink(1), ++k) {
            const double x = valueAtTime(*member, variable.column, time) / variable.divisor;
            xs.push_back(x);
            VexUtilDataValueSetByRef(values, k, x);
            VexUtilDataValueSetByRef(positions, k, k + variable.offset);
            if (std::isfinite(x)) {
                variable.minimum = std::min(variable.minimum, x);
                variable.maximum = std::max(variable.maximum, x);
                variable.total += x;
            }
        }
        for (std::size_t i = 0; i < xs.size(); ++i)
            VexUtilDataValueSetByRef(percentages, static_cast<LgIndex_t>(i) + 1,
                                     !std::isfinite(xs[i]) ? xyplot::kNoValue
                                     : variable.total > 0.0 ? 100.0 * xs[i] / variable.total
                                                            : 0.0);
    }
    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(zone.getRef()));

    // Used X axes are numbered from 1 without gaps; their titles move along.
    std::array<int, 4> number{0, 0, 0, 0};
    std::array<std::string, 6> compacted = titles;
    int next = 0;
    for (int axis = 1; axis <= 3; ++axis) {
        compacted[axis].clear();
        if (axisUsed[axis])
            number[axis] = ++next;
    }
    for (int axis = 1; axis <= 3; ++axis)
        if (number[axis] != 0)
            compacted[number[axis]] = titles[axis];
    for (PlottedVariable& variable : plotted)
        variable.axis = number[variable.axis];

    style->clearLinePlot();
    style->applyXYGridAreaStyle();
    setXYAxisReversed('Y', 1, true);
    setXYAxisCoordScale('Y', 1, 0);
    setXYAxisRange('Y', 1, 0.0, count + 1);
    setXYAxisAutoGrid('Y', 1, false);
    setXYGridSpacing('Y', 1, std::max(1, (count + 1) / 10));
    setXYAxisGridAnchor('Y', 1, 0.0);
    const int plottedCount = static_cast<int>(plotted.size());
    for (int p = 0; p < plottedCount; ++p)
        style->addCompletionBarMap(plotted[p].name, 3 * p + 1, plotted[p].axis, showPercentages, count, plottedCount);
    for (int p = plottedCount - 1; p >= 0; --p)
        style->colorXAxisByVariable(plotted[p].name, plotted[p].axis);
    std::array<const char*, 6> titleTexts{};
    for (int i = 0; i < 6; ++i)
        titleTexts[i] = compacted[i].empty() ? nullptr : compacted[i].c_str();
    setXYAxisTitles('X', titleTexts);

    std::array<double, 6> minima;
    std::array<double, 6> maxima;
    minima.fill(9.99e99);
    maxima.fill(-9.99e99);
    for (PlottedVariable& variable : plotted) {
        const XYVariableStyle info = xyplot::variableStyle(variable.name);
        double minimum = variable.minimum;
        double maximum = variable.maximum;
        double spacing = 0.0;
        if (info.rangeMode == 2 && variable.column >= 0) {
            well->getCollectionValueRange(variable.column, minimum, maximum);
            if (minimum > 0.0)
                minimum = 0.0;
        } else if (info.rangeMode == 3) {
            style->variableRange(variable.name, minimum, maximum, spacing, true);
        }
        minima[variable.axis] = std::min(minima[variable.axis], minimum);
        maxima[variable.axis] = std::max(maxima[variable.axis], maximum);
    }
    for (const PlottedVariable& variable : plotted)
        style->setAxisRangeRounded('X', variable.axis, minima[variable.axis], maxima[variable.axis], true, false);
    style->applyXYAxisStyle('X', minima, maxima);
    addCompletionBarLabels(plottedCount, count, showPercentages, labelKind, *well);

    style->setTitleText(TitleFrame, frameTitle);
    style->setTitleText(TitleEntity, frameTitle);
    style->setTitleText(TitleNncVariable, " ");
    style->setTitleText(TitleStreamVariable, " ");
    style->setTitleText(TitlePlot, xyplot::byOption(OptionLongNamesInPlotTitle, longList, plainList));
    style->setTitleText(TitleVariable, xyplot::byOption(OptionLongNamesInVariableTitle, longList, plainList));
    style->updateTitleAuxData(true);
    setXYTicksOnAxisLine('Y', 1, false);
    setXYMinorGridlinesShow('Y', false);
    style->applyLineSymbolLayers(true);
    return true;
}

} // namespace vantrexzq
