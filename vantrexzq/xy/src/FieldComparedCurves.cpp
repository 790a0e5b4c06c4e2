// Curves of a compared store for entities of the active one: one zone per
// entity filled from its rows, one line map per zone (two for rows that
// alternate matrix and fracture values).
#include <zqxy/Field.h>

#include <zqxy/SumAverage.h>

#include "CurveBuilders.h"
#include "PlotSupport.h"

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>

#include <vxsdkbase/VexUtil.h>
#include <vxtoolbox/Set.h>

#include <algorithm>

namespace vantrexzq {

void createEntityLineMap(VexEntIndex_t zone, const std::string& name, int styleNumber, int styleSet, int sort,
                         bool alternating)
{
    VexUtilLineMapCreate();
    const VexEntIndex_t map = VexUtilLineMapGetCount();
    vantrex::toolbox::Set maps(map);
    xyplot::setMapAssignment(map, "Zone", zone);
    xyplot::setMapAssignment(map, "XAxisVar", 1);
    xyplot::setMapAssignment(map, "YAxisVar", 2);
    xyplot::setMapAssignment(map, "Sort", sort);
    xyplot::setMapAssignment(map, "ShowInLegend", 2);
    xyplot::setMapBarChart(map, false);
    bool shown = false;
    if (XYPlotStyleInterface* style = xyPlotStyle())
        shown = style->applyLineMapStyle("ST" + std::to_string(styleNumber), maps.getRef(), styleSet);
    xyplot::setMapName(map, alternating ? "(Matrix) " + name : name);
    if (alternating)
        maps.add(addFractureLineMap(name));
    VexUtilLineMapSetActive(maps.getRef(), shown ? AssignOp_PlusEquals : AssignOp_MinusEquals);
}

VexEntIndex_t addFractureLineMap(const std::string& name)
{
    const VexEntIndex_t last = VexUtilLineMapGetCount();
    VexUtilLineMapCreate();
    const VexEntIndex_t copy = last + 1;
    VexUtilLineMapCopy(last, copy);
    xyplot::setMapAssignment(copy, "XAxisVar", 3);
    xyplot::setMapAssignment(copy, "YAxisVar", 4);
    xyplot::setMapName(copy, "(Fracture) " + name);
    xyplot::setMapLine(copy, "LinePattern", 0, 3);
    xyplot::setMapLine(copy, "PatternLength", 2.0, 0);
    xyplot::setMapLine(copy, "LineThickness", 0.6, 0);
    return copy;
}

void Field::addComparedCurves(const std::vector<XYEntity*>& entities, int combination, const std::string& legend,
                              int styleSet)
{
    ZQAppLock lock;
    if (VexUtilDataSetIsAvailable() != TRUE)
        return;
    EngineString xText;
    EngineString yText;
    VexUtilVarGetName(1, xText.out());
    VexUtilVarGetName(2, yText.out());
    const std::string xName = xText.str();
    const std::string yName = yText.str();
    std::vector<XYEntity*> matches;
    if (findMatchingEntities(entities, matches) == 0)
        return;
    std::shared_ptr<Collection> combined;
    if (matches.size() > 1 && combination > 0) {
        combined = sumOrAverageEntities(xName, yName, matches, combination >= 2, combination == 3, true);
        if (!combined || combined->countUsedEntities() != 1)
            return;
        matches = {combined->getEntityAt(0)};
    }
    vantrex::toolbox::Set zones;
    int style = 1;
    for (XYEntity* entity : matches) {
        const int before = VexUtilDataSetGetNumZones();
        const int zone = addEntityCurve(entity, xName, yName, legend, style, styleSet);
        if (zone > before)
            zones.add(zone);
        style = style % 9 + 1;
    }
    if (!zones.isEmpty())
        VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(zones.getRef()));
}

int Field::addEntityCurve(XYEntity* entity, const std::string& xName, const std::string& yName,
                          const std::string& legend, int styleNumber, int styleSet)
{
    const int zones = VexUtilDataSetGetNumZones();
    if (!entity || !entity->hasRows() || entity->findVariableOrAlias(xName) < 0 ||
        entity->findVariableOrAlias(yName) < 0)
        return zones;
    const bool alternating = entity->matchesCurrentGrid();
    const int points = alternating ? entity->rowCount() / 2 : entity->rowCount();
    std::string zoneName = entity->displayNameFitted(200);
    if (!legend.empty())
        zoneName += "-" + legend;
    if (VexUtilDataSetAddZone(zoneName.c_str(), points, 1, 1, ZoneType_Ordered, nullptr) != TRUE)
        return zones;
    const VexEntIndex_t zone = zones + 1;
    xyplot::setZoneDataSet(zone, getFileName() + " - " + entity->getName());
    fillEntityZone(zone, *entity, xName, yName);
    std::string curveName = entity->displayNameFitted(128);
    if (!legend.empty())
        curveName += "-" + legend;
    createEntityLineMap(zone, curveName, styleNumber, styleSet, entity->getKind() == OriginRft ? 2 : 1, alternating);
    return zone;
}

void Field::fillEntityZone(VexEntIndex_t zone, const XYEntity& entity, const std::string& xName,
                           const std::string& yName) const
{
    const double xDivisor = xyVariableScale(xName);
    const double yDivisor = xyVariableScale(yName);
    const int x = entity.findVariableOrAlias(xName);
    const int y = entity.findVariableOrAlias(yName);
    entity.writeVariableValues(VexUtilDataValueGetWritableNativeRef(zone, 1), x, 1, xDivisor);
    entity.writeVariableValues(VexUtilDataValueGetWritableNativeRef(zone, 2), y, 1, yDivisor);
    if (entity.matchesCurrentGrid() && VexUtilDataSetGetNumVars() >= 4) {
        entity.writeVariableValues(VexUtilDataValueGetWritableNativeRef(zone, 3), x, 2, xDivisor);
        entity.writeVariableValues(VexUtilDataValueGetWritableNativeRef(zone, 4), y, 2, yDivisor);
    }
}

} // namespace vantrexzq
