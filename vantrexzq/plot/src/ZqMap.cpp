// One line of a manual XY frame: binding to a data set and an entity, and
// the zone and line map it draws.
#include <zqplot/ZqPage.h>

#include <zqplot/LayoutStyleService.h>

#include "LineMaps.h"

#include <zqxy/Collection.h>
#include <zqxy/Field.h>
#include <zqxy/PlotStyleService.h>
#include <zqxy/XYData.h>

#include <zqcore/StyleSetters.h>

#include <zqcorebase/StringUtils.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

using vantrex::toolbox::Set;

namespace {

constexpr double kEmptyMinimum = 9.99e99;
constexpr double kEmptyMaximum = -9.99e99;

// The table entry of a variable without registering it.
XYVariableStyle variableStyle(const std::string& name)
{
    XYPlotStyleInterface* style = xyPlotStyle();
    if (!style || style->findVariable(name) <= 0)
        return XYVariableStyle();
    return style->variableInfo(name);
}

// The range of a variable of the entity by the range kind of its table
// entry; true when it comes from the data.
bool variableRange(const XYEntity& entity, int variable, const std::string& name, const XYVariableStyle& style,
                   double& minimum, double& maximum)
{
    minimum = 0.0;
    maximum = 0.0;
    switch (style.rangeMode) {
    case 1:
        entity.getValueRange(variable, minimum, maximum);
        return true;
    case 2:
        entity.getCollectionValueRange(variable, minimum, maximum);
        return true;
    case 3:
        if (XYPlotStyleInterface* options = xyPlotStyle()) {
            double spacing = 0.0;
            options->variableRange(name, minimum, maximum, spacing, true);
        }
        return false;
    default:
        return false;
    }
}

// Appends the title unless the slot already holds it.
void addTitle(std::string& slot, const std::string& title)
{
    if (title.empty() || slot.find(title) != std::string::npos)
        return;
    if (!slot.empty())
        slot += ", ";
    slot += title;
}

// The label of a variable, trimmed; the name when it has none.
std::string labelOf(const std::string& name)
{
    PlotLayoutStyleInterface* layout = plotLayoutStyle();
    const std::string label = layout ? trimmedCopy(layout->variableLabel(name), " \t\r\n") : std::string();
    return label.empty() ? name : label;
}

} // namespace

FrameAxisSlots::FrameAxisSlots()
{
    minimum.fill(kEmptyMinimum);
    maximum.fill(kEmptyMaximum);
}

ZqMap::ZqMap(const XYPageContext& context) : m_context(context) {}

ZqMap::~ZqMap() = default;

void ZqMap::clearEntity()
{
    entity = nullptr;
    entityName.clear();
    entityLevel = 0;
}

void ZqMap::setDataSetByIndex(int index)
{
    if (index < 1 || index > m_context.data.getDataSetCount())
        return;
    if (index != dataSetIndex)
        clearEntity();
    dataSetIndex = index;
    dataSet = m_context.data.getDataSetAt(index - 1);
    dataSetName = dataSet ? dataSet->getSourcePath() : std::string();
}

void ZqMap::setDataSet(Field* store)
{
    if (store != dataSet)
        clearEntity();
    dataSet = store;
    dataSetName = store ? store->getSourcePath() : std::string();
    dataSetIndex = store ? m_context.data.indexOfDataSet(store) + 1 : 0;
}

bool ZqMap::setDataSetByName(const std::string& name)
{
    const XYData& data = m_context.data;
    for (int pass = 0; pass < 3; ++pass)
        for (int index = 0; index < data.getDataSetCount(); ++index) {
            Field* store = data.getDataSetAt(index);
            if (!store)
                continue;
            const std::string& candidate = pass == 0   ? store->getSourcePath()
                                           : pass == 1 ? store->getSourceName()
                                                       : store->getFileName();
            if (candidate != name)
                continue;
            clearEntity();
            dataSetIndex = index + 1;
            dataSet = store;
            dataSetName = store->getSourcePath();
            return true;
        }
    return false;
}

void ZqMap::setEntity(XYEntity* newEntity)
{
    entity = newEntity;
    entityLevel = 0;
    entityName = newEntity ? newEntity->nameAndLevel(entityLevel) : std::string();
}

bool ZqMap::setEntityByName(const std::string& name, int level)
{
    if (!dataSet)
        return false;
    entity = dataSet->findEntityByLevel(name, level);
    if (!entity)
        return false;
    entityName = entity->nameAndLevel(entityLevel);
    return true;
}

bool ZqMap::isValid() const
{
    // A data set no longer loaded takes its entities with it.
    if (!entity || !dataSet || m_context.data.indexOfDataSet(dataSet) < 0)
        return false;
    if (xVariable.empty() || yVariable.empty())
        return false;
    const Collection* owner = entity->getOwner();
    return owner && owner->findVariableOrAlias(xVariable) >= 0 && owner->findVariableOrAlias(yVariable) >= 0;
}

bool ZqMap::relink()
{
    if (dataSetName.empty())
        return false;
    const std::string name = entityName;
    const int level = entityLevel;
    if (!setDataSetByName(dataSetName)) {
        dataSet = nullptr;
        entity = nullptr;
        return false;
    }
    if (name.empty())
        return true;
    if (setEntityByName(name, level))
        return true;
    entityName = name;
    entityLevel = level;
    return false;
}

void ZqMap::refreshFromIndex()
{
    dataSet = dataSetIndex >= 1 ? m_context.data.getDataSetAt(dataSetIndex - 1) : nullptr;
    dataSetName = dataSet ? dataSet->getSourcePath() : std::string();
    entity = nullptr;
    if (entityName.empty())
        return;
    if (!setEntityByName(entityName, entityLevel))
        clearEntity();
}

bool ZqMap::createLineMap(int xVar, int yVar, int styleMode, int lineNameFlags, int zoneNameMode,
                          FrameAxisSlots& slots, int z)
{
    if (!entity)
        return false;
    XYPlotStyleInterface* options = xyPlotStyle();
    const int xIndex = entity->findVariableOrAlias(xVariable);
    const int yIndex = entity->findVariableOrAlias(yVariable);
    const double xScale = xyVariableScale(xVariable);
    const double yScale = xyVariableScale(yVariable);
    const XYVariableStyle xStyle = variableStyle(xVariable);
    const XYVariableStyle yStyle = variableStyle(yVariable);
    const bool xIsTime = equalsIgnoreCase(xVariable, "TIME") || equalsIgnoreCase(xVariable, "DATE");
    const bool yIsTime = equalsIgnoreCase(yVariable, "TIME") || equalsIgnoreCase(yVariable, "DATE");
    const int axis = std::clamp(yAxis, 1, 5);

    double minimum = 0.0, maximum = 0.0;
    if (variableRange(*entity, yIndex, yVariable, yStyle, minimum, maximum))
        slots.rangeKnown[axis] = true;
    slots.minimum[axis] = std::min(slots.minimum[axis], minimum / yScale);
    slots.maximum[axis] = std::max(slots.maximum[axis], maximum / yScale);

    const bool longNames = xyStyleOption(OptionLongNamesInAxisTitles) > 0;
    addTitle(slots.title[0], formatCurveLabel(entity, xIndex, longNames, xScale, xVariable, true));
    addTitle(slots.title[axis], formatCurveLabel(entity, yIndex, longNames, yScale, yVariable, true));
    if (!yIsTime && yStyle.divisor == 0.0)
        slots.logarithmic[axis] = true;
    if (static_cast<int>(slots.zoneAxis.size()) <= z)
        slots.zoneAxis.resize(static_cast<std::size_t>(z) + 1, 0);
    slots.zoneAxis[static_cast<std::size_t>(z)] = axis;

    if (variableRange(*entity, xIndex, xVariable, xStyle, minimum, maximum))
        slots.rangeKnown[0] = true;
    slots.minimum[0] = std::min(slots.minimum[0], minimum / xScale);
    slots.maximum[0] = std::max(slots.maximum[0], maximum / xScale);
    if (!xIsTime && xStyle.divisor == 0.0)
        slots.logarithmic[0] = true;

    const std::string fileName = dataSet ? dataSet->getFileName() : std::string();
    std::string zoneName;
    if (zoneNameMode == 4)
        zoneName = entity->displayName();
    else if (zoneNameMode == 2)
        zoneName = xyStyleOption(OptionLongNamesInFrameTitle) > 0 ? xyVariableLongName(yVariable) : yVariable;
    else if (zoneNameMode == 1)
        zoneName = fileName;

    std::string mapName;
    auto append = [&mapName](const std::string& part) {
        if (!mapName.empty())
            mapName += ", ";
        mapName += part;
    };
    if (lineNameFlags & 2)
        mapName = xyStyleOption(OptionLongNamesInMapNames) > 0 ? labelOf(yVariable) : yVariable;
    if (lineNameFlags & 4)
        append(entity->displayName());
    if (lineNameFlags & 1)
        append(fileName);

    const int rows = entity->rowCount();
    if (rows < 1 || plotmaps::addOrderedZone(zoneName, rows, FieldDataType_Double) != static_cast<VexEntIndex_t>(z))
        return false;
    VexUtilFrameSetPlotType(PlotType_XYLine);
    FieldData_s* xValues = VexUtilDataValueGetWritableNativeRef(z, xVar);
    FieldData_s* yValues = VexUtilDataValueGetWritableNativeRef(z, yVar);
    for (int r = 0; r < rows; ++r) {
        VexUtilDataValueSetByRef(xValues, r + 1, entity->valueAt(r, xIndex) / xScale);
        VexUtilDataValueSetByRef(yValues, r + 1, entity->valueAt(r, yIndex) / yScale);
    }

    const VexEntIndex_t map = plotmaps::createLineMap(z, xVar, yVar);
    plotmaps::setAssignment(map, "XAxis", xAxis);
    setXYAxisReversed('Y', axis, yStyle.reversed == 1);
    const Set maps(map);
    if (needsDefaultStyle) {
        const std::string setName = styleMode == 1 ? yVariable : "ST" + std::to_string((z - 1) % 9 + 1);
        if (options)
            options->applyLineMapStyle(setName, maps.getRef(), 1);
        style.captureFromLineMap(static_cast<int>(map));
        needsDefaultStyle = false;
    } else {
        style.applyToLineMaps(maps);
    }
    plotmaps::setName(map, mapName);
    return true;
}

} // namespace vantrexzq
