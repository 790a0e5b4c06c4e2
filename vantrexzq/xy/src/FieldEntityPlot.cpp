// The variables of one entity against one X variable on up to five Y axes.
#include <zqxy/Field.h>

#include <zqxy/XYData.h>

#include "PlotSupport.h"
#include "TextFormat.h"

#include <zqcore/RuntimeValues.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/StringUtils.h>

#include <vxsdkbase/VexUtil.h>
#include <vxtoolbox/Set.h>
#include <vxtoolbox/StringList.h>

#include <algorithm>

namespace vantrexzq {

std::string formatCurveLabel(const XYEntity* entity, int column, bool useLongName, double scale,
                             const std::string& name, bool withUnits)
{
    const std::string text = useLongName ? xyVariableLongName(name) : name;
    if (!withUnits)
        return text;
    std::string scaleText = scale != 0.0 && scale != 1.0 ? xytext::formatG(scale) + " " : "";
    const XYVariableStyle style = xyplot::variableStyle(name);
    std::string units;
    if (style.unitsOverride && !style.units.empty()) {
        units = style.units;
        scaleText.clear();
    } else if (entity) {
        units = entity->getUnits(column);
    }
    if ((text.size() == 4 && equalsIgnoreCase(text, "DATE")) || units.empty())
        return text;
    return text + " (" + scaleText + units + ")";
}

bool Field::plotEntityVariables(XYEntity* entity, const std::vector<std::string>& names, const std::vector<int>& axes,
                                const std::string& suffix)
{
    XYPlotStyleInterface* style = xyPlotStyle();
    if (!entity || names.empty() || !style)
        return false;
    const int n = static_cast<int>(names.size());
    XYData* manager = m_manager;
    const bool comparing = manager && manager->getCompareEnabled() && manager->getComparedDataSetCount() > 0;
    std::string prefix;
    bool withUnits = true;
    if (comparing && manager->getCompareOptions().getDelta()) {
        const bool normalize = manager->getCompareOptions().getNormalize();
        prefix = std::string(normalize ? "Normalized " : "") + "<greek>D</greek>s for ";
        withUnits = !(normalize && !manager->getCompareOptions().getShowReference());
    }

    const std::string title = entity->getName() + " -" + std::to_string(entity->getLevel());
    const vantrex::toolbox::StringList variableNames = vantrex::toolbox::StringList::fromStdList(names);
    if (VexUtilDataSetCreate(title.c_str(), variableNames.getRef(), TRUE) != TRUE)
        return false;
    const int rows = entity->rowCount();
    const std::vector<FieldDataType_e> types(static_cast<std::size_t>(n), FieldDataType_Double);
    if (VexUtilDataSetAddZone(entity->displayName().c_str(), rows, 1, 1, ZoneType_Ordered, types.data()) != TRUE)
        return false;
    vantrex::toolbox::Set zones(1);
    xyplot::setZoneDataSet(1, getFileName());

    XYAxisSlots axisSlots;
    std::array<int, 6> markers{0, -1, -2, -3, -4, -5};
    std::array<std::string, 6> titles{"", prefix, prefix, prefix, prefix, prefix};
    bool dateX = false;
    std::string plainList;
    std::string longList;
    std::vector<int> variableAxes(static_cast<std::size_t>(n), 0);
    std::vector<int> reversed(static_cast<std::size_t>(n), 0);
    const Collection* owner = entity->getOwner();
    for (int k = 1; k <= n; ++k) {
        const std::string& name = names[k - 1];
        const double divisor = xyVariableScale(name);
        const XYVariableStyle info = k == 1 ? style->variableInfo(name) : xyplot::variableStyle(name);
        const int column = owner ? owner->findVariableOrAlias(name) : -1;
        const int axis = std::clamp(k - 1 < static_cast<int>(axes.size()) ? axes[k - 1] : 0, 0, 5);
        variableAxes[k - 1] = axis;
        reversed[k - 1] = info.reversed;
        if (FieldData_s* values = VexUtilDataValueGetWritableNativeRef(1, k))
            for (int r = 1; r <= rows; ++r)
                VexUtilDataValueSetByRef(values, r,
                                         column < 0 ? xyplot::kNoValue : entity->valueAt(r - 1, column) / divisor);
        XYAxisSlot& slot = axisSlots[axis];
        std::string longLabel;
        std::string plainLabel;
        if (column < 0) {
            slot.minimum = std::min(slot.minimum, 0.0);
            slot.maximum = std::max(slot.maximum, 0.0);
            longLabel = xyVariableLongName(name);
            plainLabel = name;
        } else {
            markers[axis] = axis;
            if (axis == 0)
                dateX = equalsIgnoreCase(name, "DATE");
            double minimum = 0.0;
            double maximum = 0.0;
            double spacing = 0.0;
            switch (info.rangeMode) {
            case 1:
                entity->getValueRange(column, minimum, maximum);
                slot.fromData = true;
                break;
            case 2:
                entity->getCollectionValueRange(column, minimum, maximum);
                slot.fromData = true;
                break;
            case 3:
                style->variableRange(name, minimum, maximum, spacing, true);
                break;
            default:
                break;
            }
            const bool hadRange = slot.maximum > slot.minimum;
            slot.minimum = std::min(slot.minimum, minimum / divisor);
            slot.maximum = std::max(slot.maximum, maximum / divisor);
            slot.minorTicks = std::max(slot.minorTicks, info.minorTicks);
            slot.spacing = info.rangeMode == 3 && !hadRange ? spacing : 0.0;
            longLabel = formatCurveLabel(entity, column, true, divisor, name, withUnits);
            plainLabel = formatCurveLabel(entity, column, false, divisor, name, withUnits);
            if (info.divisor == 0.0)
                slot.logarithmic = true;
        }
        xyplot::appendTitle(titles[axis], xyplot::byOption(OptionLongNamesInAxisTitles, longLabel, plainLabel),
                            prefix);
        if (k > 1) {
            xyplot::appendLimited(plainList, name);
            xyplot::appendLimited(longList, xyVariableLongName(name));
        }
    }

    // Y axes without variables leave no gaps.
    std::array<int, 6> number{0, 0, 0, 0, 0, 0};
    int next = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        if (markers[slot] <= 0)
            continue;
        number[slot] = ++next;
        if (next < slot) {
            axisSlots[next] = axisSlots[slot];
            titles[next] = titles[slot];
            axisSlots[slot] = XYAxisSlot();
            titles[slot].clear();
        }
    }
    if (currentPlotKind() == PlotKindXYVariables && manager && manager->isZoomLocked())
        manager->getLockedZoomRange(axisSlots[0].minimum, axisSlots[0].maximum, axisSlots[0].fromData);

    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(zones.getRef()));
    style->clearLinePlot();
    for (int k = 1; k < n; ++k) {
        VexUtilLineMapCreate();
        vantrex::toolbox::Set map(k);
        VexUtilLineMapSetActive(map.getRef(), AssignOp_PlusEquals);
        xyplot::setMapAssignment(k, "XAxisVar", 1);
        xyplot::setMapAssignment(k, "YAxisVar", k + 1);
        xyplot::setMapAssignment(k, "Sort", 1);
        xyplot::setMapBarChart(k, false);
    }
    const bool useNames = !(comparing && !manager->getCompareOptions().legend().getIncludeVarName());
    for (int k = 1; k < n; ++k) {
        const std::string& name = names[k];
        vantrex::toolbox::Set map(k);
        style->applyLineMapStyle(name, map.getRef(), 1);
        std::string mapName;
        if (useNames)
            mapName = xyStyleOption(OptionLongNamesInMapNames) > 0 ? xyVariableLongName(name) : name;
        if (!suffix.empty())
            mapName += useNames ? "-" + suffix : suffix;
        xyplot::setMapName(k, mapName);
        xyplot::setMapAuxText(k, "ZQCollType", std::to_string(entity->getKind()));
        xyplot::setMapAssignment(k, "XAxis", 1);
        const int axis = number[variableAxes[k]];
        if (axis >= 1 && axis <= 5) {
            xyplot::setMapAssignment(k, "YAxis", axis);
            setXYAxisReversed('Y', axis, reversed[k] == 1);
        }
    }
    applyAxisSlots(*style, axisSlots, dateX);
    setXYYAxisTitles(titles);

    const std::string display = entity->displayName();
    style->setTitleText(TitleEntity, display);
    style->setTitleText(TitleVariable, xyplot::byOption(OptionLongNamesInVariableTitle, longList, plainList));
    style->setTitleText(TitleNncVariable, " ");
    style->setTitleText(TitleStreamVariable, " ");
    if (currentPlotKind() == PlotKindXYVariables) {
        style->setTitleText(TitlePlot, xyplot::byOption(OptionLongNamesInPlotTitle, longList, plainList));
        style->setTitleText(TitleFrame, display);
    } else {
        style->setTitleText(TitlePlot, display);
        style->setTitleText(TitleFrame, xyplot::byOption(OptionLongNamesInFrameTitle, longList, plainList));
    }
    style->updateTitleAuxData(true);
    style->applyLineSymbolLayers(false);
    return true;
}

} // namespace vantrexzq
