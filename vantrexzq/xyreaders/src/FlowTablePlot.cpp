// The plot of one flow table: bottom-hole pressure against the table's last
// parameter, one zone and line map per chosen value of the multi parameter.
#include <zqxyreaders/FlowTable.h>

#include <zqxy/PlotStyleService.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Messages.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/AxisRange.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <vxtoolbox/Set.h>
#include <vxtoolbox/StringList.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cstdio>

namespace vantrexzq {

namespace {

std::string numbered(const std::string& name, double value)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%s = %g", name.c_str(), value);
    return buffer;
}

// Nice range of an axis from 5 divisions, linear, the grid at the step.
void niceLinearAxis(char axis)
{
    double minimum = 0.0;
    double maximum = 0.0;
    VexUtilAxisGetRange(axis, 1, &minimum, &maximum);
    if (minimum > maximum)
        std::swap(minimum, maximum);
    const double step = niceAxisRange(minimum, maximum, 5);
    setXYAxisCoordScale(axis, 1, 0);
    setXYAxisRange(axis, 1, minimum, maximum);
    setXYAxisAutoGrid(axis, 1, false);
    setXYGridSpacing(axis, 1, step);
    setXYAxisGridAnchor(axis, 1, 0.0);
}

} // namespace

void FlowTable::setupAndPlot(const std::vector<std::string>& multi, const std::vector<std::string>& single)
{
    ZQAppLock lock;
    XYPlotStyleInterface* style = xyPlotStyle();
    if (style)
        style->rebuildFrames(false, 0);
    setMultiParameter(multi);
    setSingleParameters(single);
    if (parameters.size() < 2 || values.empty() || multiParameterName.empty())
        return;
    const FlowTableParameter* parameter = findParameter(multiParameterName);
    if (parameter && !parameter->multiSelection.empty())
        createPlot();
}

bool FlowTable::createPlot()
{
    BusyLock busy("Creating Flowtable plot...");
    FlowTableStore& store = FlowTableStore::getInstance();
    const auto fail = [this](const std::string& text) {
        showMessageBox("Error plotting flowtable %d:\n%s", MessageError, number, text);
        return false;
    };
    if (parameters.empty())
        return fail("Internal error");
    const FlowTableParameter& last = parameters.back();
    const FlowTableParameter* multi = findParameter(multiParameterName);
    if (!multi)
        return fail("Internal error");
    const std::string multiDisplay = store.displayName(multiParameterName);
    char title[512];
    std::snprintf(title, sizeof title, "%s No. %d", fileBaseName.c_str(), number);
    const vantrex::toolbox::StringList names =
        vantrex::toolbox::StringList::fromStdList(std::vector<std::string>{last.name, store.displayName("BHP")});
    if (VexUtilDataSetCreate(title, names.getRef(), TRUE) != TRUE)
        return fail("Internal error");
    const LgIndex_t points = static_cast<LgIndex_t>(last.values.size());
    if (points == 0)
        return fail("Internal error");

    std::vector<int> counts;
    for (const FlowTableParameter& p : parameters)
        counts.push_back(p.valueCount);
    const FieldDataType_e types[] = {FieldDataType_Double, FieldDataType_Double};
    const int zones = static_cast<int>(multi->multiSelection.size());
    for (int k = 1; k <= zones; ++k) {
        const int position = multi->multiSelection[static_cast<std::size_t>(k - 1)];
        if (position < 1 || position > static_cast<int>(multi->values.size()))
            return fail("Internal error");
        const double chosen = multi->values[static_cast<std::size_t>(position - 1)].number;
        if (VexUtilDataSetAddZone(numbered(multiDisplay, chosen).c_str(), points, 1, 1, ZoneType_Ordered, types) !=
            TRUE)
            return fail("Error adding zone");
        FieldData_s* x = VexUtilDataValueGetWritableNativeRef(k, 1);
        FieldData_s* y = VexUtilDataValueGetWritableNativeRef(k, 2);
        std::vector<int> positions;
        for (const FlowTableParameter& p : parameters)
            positions.push_back(equalsIgnoreCase(p.name, multiParameterName) ? position - 1 : p.singleSelection - 1);
        for (LgIndex_t j = 0; j < points; ++j) {
            VexUtilDataValueSetByRef(x, j + 1, last.values[static_cast<std::size_t>(j)].number);
            positions.back() = static_cast<int>(j);
            const long long index =
                linearIndex(static_cast<int>(parameters.size()), counts.data(), positions.data());
            const double value = index >= 0 && index < static_cast<long long>(values.size())
                                     ? values[static_cast<std::size_t>(index)]
                                     : 0.0;
            VexUtilDataValueSetByRef(y, j + 1, value);
        }
    }
    vantrex::toolbox::Set added;
    for (int k = 1; k <= zones; ++k)
        added.add(k);
    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(added.getRef()));

    VexUtilFrameSetPlotType(PlotType_XYLine);
    XYPlotStyleInterface* style = xyPlotStyle();
    if (style)
        style->clearLinePlot();
    for (int k = 1; k <= zones; ++k) {
        if (VexUtilLineMapGetCount() < k && VexUtilLineMapCreate() != TRUE)
            return fail("Internal error");
        vantrex::toolbox::Set map(k);
        const double chosen = multi->values[static_cast<std::size_t>(multi->multiSelection[k - 1] - 1)].number;
        VexUtilLineMapSetAssignment("Zone", map.getRef(), k, k);
        VexUtilLineMapSetLine("LineThickness", map.getRef(), 0.4, 0);
        VexUtilLineMapSetName(map.getRef(), numbered(multiParameterName, chosen).c_str());
        VexUtilLineMapSetSymbol("Show", map.getRef(), 1, 1);
        VexUtilLineMapSetSymbol("Size", map.getRef(), 2.0, 0);
        VexUtilStyleSetLowLevel(nullptr, 0.0, 0, reinterpret_cast<VexArbParam_t>(map.getRef()), AssignOp_Equals,
                                "LineMap", "BarCharts", "Show", nullptr, nullptr, nullptr, FALSE);
        VexUtilLineMapSetActive(map.getRef(), AssignOp_PlusEquals);
    }
    setXYAxisTitles('X', {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
    VexUtilViewDataFit();
    niceLinearAxis('X');
    niceLinearAxis('Y');
    setXYAxisReversed('X', 1, false);
    setXYAxisReversed('Y', 1, false);

    if (style) {
        style->applyXYGridAreaStyle();
        style->applyLineSymbolLayers(true);
        const std::string plotTitle = "Flow table " + std::to_string(number) + ", " + multiDisplay;
        style->setTitleText(TitleFileName, fileNameOf(sourcePath));
        style->setTitleText(TitleFrame, summary);
        style->setTitleText(TitlePlot, plotTitle);
        style->setTitleText(TitleEntity, plotTitle);
        style->setTitleText(TitleVariable, summary);
        style->setTitleText(TitleNncVariable, " ");
        style->setTitleText(TitleStreamVariable, " ");
        style->restoreAnnotations(0, true);
        style->updateTitleAuxData(true);
        style->updateGridFrameTitleAuxData();
    }
    VexUtilRedraw(TRUE);
    return true;
}

} // namespace vantrexzq
