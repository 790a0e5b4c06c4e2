// Profile plots: one variable against another for a list of entities, one
// zone and one line map each; the RFT plot of the chosen surveys and the
// quick RFT plot of the grid view's well.
#include <zqxy/Field.h>

#include <zqxy/GridViewService.h>
#include <zqxy/XYData.h>

#include "CurveBuilders.h"
#include "PlotSupport.h"
#include "TextFormat.h"

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>
#include <zqcore/RuntimeValues.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/StringUtils.h>

#include <vxsdkbase/VexUtil.h>
#include <vxtoolbox/Set.h>
#include <vxtoolbox/StringList.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

// The X or Y slot from the variable's stored range (range mode 3) or empty
// for ranges taken from the data.
void startSlot(XYPlotStyleInterface& style, const std::string& name, const XYVariableStyle& info, XYAxisSlot& slot)
{
    if (info.rangeMode == 3) {
        style.variableRange(name, slot.minimum, slot.maximum, slot.spacing, true);
        slot.fromData = false;
    } else {
        slot.fromData = true;
    }
    slot.minorTicks = info.minorTicks;
    slot.logarithmic = info.divisor == 0.0;
}

void widenSlot(const XYEntity& entity, int column, int rangeMode, XYAxisSlot& slot)
{
    double minimum = 9.99e99;
    double maximum = -9.99e99;
    if (rangeMode == 1)
        entity.getValueRange(column, minimum, maximum);
    else if (rangeMode == 2)
        entity.getCollectionValueRange(column, minimum, maximum);
    else
        return;
    slot.minimum = std::min(slot.minimum, minimum);
    slot.maximum = std::max(slot.maximum, maximum);
}

} // namespace

bool Field::plotDepthProfiles(const std::string& xName, const std::string& yName, const std::string& suffix,
                              const std::vector<XYEntity*>& entities, bool zoneLabels, bool rftStyle)
{
    XYPlotStyleInterface* style = xyPlotStyle();
    if (!style)
        return false;
    ZQAppLock lock;
    const XYVariableStyle xInfo = style->variableInfo(xName);
    const XYVariableStyle yInfo = style->variableInfo(yName);
    const bool depthLike = yName.find("DEPTH") != std::string::npos || yName.find("CONKPOS") != std::string::npos;
    const bool reversedY = depthLike ? yInfo.reversed != 1 : yInfo.reversed == 1;
    const bool dateX = equalsIgnoreCase(xName, "DATE");
    const double xDivisor = xyVariableScale(xName);
    const double yDivisor = xyVariableScale(yName);
    const XYEntity* first = entities.empty() ? nullptr : entities.front();
    const int xColumn = first ? first->findVariableOrAlias(xName) : -1;
    const int yColumn = first ? first->findVariableOrAlias(yName) : -1;
    const bool alternating =
        std::any_of(entities.begin(), entities.end(), [](const XYEntity* e) { return e && e->matchesCurrentGrid(); });
    std::vector<std::string> names{xName, yName};
    if (alternating) {
        names.push_back(xName + "-fracture");
        names.push_back(yName + "-fracture");
    }

    std::array<std::string, 6> longTitles;
    std::array<std::string, 6> plainTitles;
    auto label = [first](int column, double divisor, const std::string& name, bool useLong) {
        if (column < 0)
            return useLong ? xyVariableLongName(name) : name;
        return formatCurveLabel(first, column, useLong, divisor, name, true);
    };
    xyplot::appendTitle(longTitles[0], label(xColumn, xDivisor, xName, true), "");
    xyplot::appendTitle(plainTitles[0], label(xColumn, xDivisor, xName, false), "");
    xyplot::appendTitle(longTitles[1], label(yColumn, yDivisor, yName, true), "");
    xyplot::appendTitle(plainTitles[1], label(yColumn, yDivisor, yName, false), "");

    std::string titleText;
    if (rftStyle && entities.size() > 1) {
        titleText = first ? first->getName() : std::string();
    } else {
        for (const XYEntity* entity : entities) {
            if (!entity)
                continue;
            if (!titleText.empty())
                titleText += ", ";
            titleText += entity->displayName();
            if (titleText.size() > 240)
                break;
        }
    }
    style->setTitleText(TitleEntity, titleText);
    style->setTitleText(TitleNncVariable, " ");
    style->setTitleText(TitleStreamVariable, " ");
    if (currentPlotKind() == PlotKindRft) {
        style->setTitleText(TitlePlot, xyplot::byOption(OptionLongNamesInPlotTitle, longTitles[0], plainTitles[0]));
        style->setTitleText(TitleVariable,
                            xyplot::byOption(OptionLongNamesInVariableTitle, longTitles[0], plainTitles[0]));
        style->setTitleText(TitleFrame, titleText);
    } else {
        style->setTitleText(TitlePlot, titleText);
        style->setTitleText(TitleVariable,
                            xyplot::byOption(OptionLongNamesInVariableTitle, longTitles[1], plainTitles[1]));
        style->setTitleText(TitleFrame, xyplot::byOption(OptionLongNamesInFrameTitle, longTitles[1], plainTitles[1]));
    }

    XYAxisSlots axisSlots;
    startSlot(*style, xName, xInfo, axisSlots[0]);
    startSlot(*style, yName, yInfo, axisSlots[1]);
    const vantrex::toolbox::StringList variableNames = vantrex::toolbox::StringList::fromStdList(names);
    if (VexUtilDataSetCreate(getSourceName().c_str(), variableNames.getRef(), TRUE) != TRUE)
        return false;
    const std::vector<FieldDataType_e> types(names.size(), FieldDataType_Double);
    vantrex::toolbox::Set zones;
    int zoneCount = 0;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        XYEntity* entity = entities[i];
        if (!entity || !entity->hasRows())
            continue;
        const int x = entity->findVariableOrAlias(xName);
        const int y = entity->findVariableOrAlias(yName);
        if (x < 0 || y < 0)
            continue;
        widenSlot(*entity, x, xInfo.rangeMode, axisSlots[0]);
        widenSlot(*entity, y, yInfo.rangeMode, axisSlots[1]);
        const int points = entity->matchesCurrentGrid() ? entity->rowCount() / 2 : entity->rowCount();
        if (VexUtilDataSetAddZone(std::to_string(i).c_str(), points, 1, 1, ZoneType_Ordered, types.data()) != TRUE)
            continue;
        const int zone = ++zoneCount;
        zones.add(zone);
        xyplot::setZoneDataSet(zone, zoneLabels ? entity->getName() + " : " + std::to_string(zone)
                                                : getFileName() + " - " + entity->getName());
        fillEntityZone(zone, *entity, xName, yName);
    }
    if (zoneCount == 0)
        return false;
    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(zones.getRef()));
    style->clearLinePlot();
    for (int zone = 1; zone <= zoneCount; ++zone) {
        EngineString zoneName;
        VexUtilZoneGetName(zone, zoneName.out());
        const XYEntity* entity = entities.at(static_cast<std::size_t>(xytext::toInt(zoneName.str())));
        const std::string key = entity->isComputed() ? entity->getSubName() : entity->key();
        std::string name = entity->displayNameFitted(128);
        if (!suffix.empty())
            name += "-" + suffix;
        const VexEntIndex_t map = VexUtilLineMapGetCount() + 1;
        createEntityLineMap(zone, name, (zone - 1) % 9 + 1, 1, rftStyle || reversedY ? 2 : 1,
                            entity->matchesCurrentGrid());
        xyplot::setMapAuxText(map, "ZQCollType", key);
        VexUtilZoneRename(zone, entity->displayNameFitted(255).c_str());
    }
    VexUtilDataSetSetTitle(std::to_string(zoneCount).c_str());

    for (XYAxisSlot* slot : {&axisSlots[0], &axisSlots[1]}) {
        const double divisor = slot == &axisSlots[0] ? xDivisor : yDivisor;
        if (slot->maximum >= slot->minimum) {
            slot->minimum /= divisor;
            slot->maximum /= divisor;
        }
    }
    const int kind = currentPlotKind();
    if ((kind == PlotKindXYEntities || kind == PlotKindXYSubsets) && m_manager && m_manager->isZoomLocked())
        m_manager->getLockedZoomRange(axisSlots[0].minimum, axisSlots[0].maximum, axisSlots[0].fromData);
    applyAxisSlots(*style, axisSlots, dateX);
    setXYAxisReversed('Y', 1, reversedY);
    style->updateTitleAuxData(true);
    setXYYAxisTitles(xyStyleOption(OptionLongNamesInAxisTitles) > 0 ? longTitles : plainTitles);
    style->applyLineSymbolLayers(false);
    return true;
}

bool Field::plotRftFrame(const std::string& suffix, std::string& title, std::vector<XYEntity*>& entities)
{
    std::string error = "RFT data do not exist";
    entities.clear();
    XYEntity* well = m_currentRftEntity >= 1 && m_currentRftEntity <= m_rftEntityCount
                         ? m_rftEntities[m_currentRftEntity - 1]
                         : nullptr;
    if (!m_selectedRftTimes.empty() && well) {
        const int length = well->chainLength();
        for (int position : m_selectedRftTimes)
            if (position >= 1 && position <= length)
                entities.push_back(well->getChainMemberAt(position));
        if (plotDepthProfiles(m_rftXVariableName, m_rftYVariableName, suffix, entities, false, true)) {
            title = well->getName();
            return true;
        }
        error = "Selected variables do not exist for this well";
    }
    xyplot::showFrameMessage(1, error);
    return false;
}

bool Field::plotQuickRft()
{
    ZQAppLock lock;
    if (m_quickEntityName.empty())
        return false;
    std::string error = "RFT data do not exist \nin the current data set";
    const Collection* rft = findCollection(OriginRft);
    XYEntity* well = nullptr;
    if (rft) {
        error = "RFT data do not exist \nfor the selected well";
        well = rft->findEntity(m_quickEntityName);
    }
    if (well) {
        double time = 0.0;
        double date = 2415021.0;
        if (const XYGridViewInterface* grid = xyGridView())
            grid->currentStepTimeAndDate(time, date);
        XYEntity* survey = well->nearestByTimeOrDate(time, date);
        if (plotDepthProfiles(m_rftXVariableName, m_rftYVariableName, "", {survey}, false, true)) {
            XYPlotStyleInterface* style = xyPlotStyle();
            style->setTitleText(TitleFrame, m_quickEntityName);
            style->setTitleAuxData(TitleFrame);
            style->setTitleText(TitlePlot, " ");
            style->setTitleAuxData(TitlePlot);
            style->restoreAnnotations(0, true);
            return true;
        }
    }
    xyplot::showFrameMessage(-2, error);
    return false;
}

int Field::getSubEntityTimeLabels(std::vector<std::string>& labels) const
{
    labels.clear();
    if (m_currentRftEntity < 1 || m_currentRftEntity > m_rftEntityCount)
        return 0;
    const bool days = xyStyleOption(OptionTimesAsDays) != 0;
    for (const XYEntity* member = m_rftEntities[m_currentRftEntity - 1]; member; member = member->getLink(1))
        labels.push_back(days || member->getDate() == 0.0 ? xytext::formatDouble(member->getTime())
                                                          : formatJulianDay(std::trunc(member->getDate())));
    return static_cast<int>(labels.size());
}

} // namespace vantrexzq
