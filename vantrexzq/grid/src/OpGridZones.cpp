// The "Grid" data set of a grid and its grid zones: volume zones for the 3D
// plot, placeholders filled with one plane per geometry for the 2D plot, and
// the boundary zones.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridPlotOptionsInterface.h>

#include "ZoneValueAccess.h"

#include <zqcore/EngineLock.h>
#include <zqcore/ZoneKind.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/Set.h>
#include <vxtoolbox/StringList.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

using vantrex::toolbox::ArgList;
using vantrex::toolbox::Set;

namespace {

constexpr std::int32_t kFloat = FieldDataType_Float;
constexpr std::int32_t kShort = FieldDataType_Int16;
constexpr std::int32_t kCell = ValueLocation_CellCentered;
constexpr std::int32_t kNode = ValueLocation_Nodal;

std::string zoneNameOf(int porosity, const std::string& geometryName, bool inactive)
{
    return (porosity == 2 ? "FRACT:" : "MATRX:") + geometryName + (inactive ? "_INACT" : "");
}

} // namespace

int OpGrid::shownPorosityMask() const
{
    return dualPorosity ? porosityMask : 1;
}

void OpGrid::resizeVariableTypeLists()
{
    const auto count = static_cast<std::size_t>(std::max<VexEntIndex_t>(VexUtilDataSetGetNumVars(), 0));
    varDataTypes.resize(count, kFloat);
    valueLocations.resize(count, kCell);
}

bool OpGrid::createDataSet()
{
    ZQAppLock lock;
    if (GridPlotOptionsInterface* options = gridPlotOptions())
        options->selectPlotFrame(0);
    const int fixed = getFixedVariableCount();
    vantrex::toolbox::StringList names;
    for (int n = 1; n <= fixed; ++n)
        names.append(getFixedVariableName(n));
    for (const std::string& name : dynamicVariableNames)
        names.append(name);
    for (const std::string& name : staticVariableNames)
        names.append(name);
    zoneKinds.clear();
    if (VexUtilDataSetCreate("Grid", names.getRef(), TRUE) != TRUE)
        return false;
    resizeVariableTypeLists();
    const std::size_t described =
        std::min(varDataTypes.size(), static_cast<std::size_t>(fixed + dynamicVariableCount + staticVariableCount));
    for (std::size_t v = 0; v < described; ++v) {
        const int number = static_cast<int>(v) + 1;
        if (number <= 3) {
            varDataTypes[v] = kFloat;
            valueLocations[v] = kNode;
        } else if (number <= 9) {
            varDataTypes[v] = kShort;
            valueLocations[v] = kCell;
        } else if (number <= 11) {
            varDataTypes[v] = kFloat;
            valueLocations[v] = isRadial ? kNode : kCell;
        } else {
            varDataTypes[v] = kFloat;
            valueLocations[v] = kCell;
        }
    }
    return true;
}

void OpGrid::resetGeometryZoneNumbers()
{
    for (const auto* list : {&geometries, &inactiveGeometries})
        for (const auto& geometry : *list)
            if (geometry)
                geometry->clearZoneNumbers();
}

bool OpGrid::addGridZones(bool volume)
{
    ZQAppLock lock;
    resetGeometryZoneNumbers();
    if (!createDataSet())
        return false;
    bool result = true;
    Set added;
    auto zone = static_cast<int>(VexUtilDataSetGetNumZones());
    const int mask = shownPorosityMask();
    for (int pass = 0; pass < (inactiveLoaded ? 2 : 1); ++pass)
        for (int g = 0; g < geometryCount; ++g) {
            GridGeometry* geometry = getGeometry(g, pass == 1);
            if (!geometry)
                continue;
            int matrixZone = 0;
            for (int porosity = 1; porosity <= 2; ++porosity) {
                if (!(mask & porosity))
                    continue;
                const std::string name = zoneNameOf(porosity, geometryNames[static_cast<std::size_t>(g)], pass == 1);
                ArgList args;
                args.appendString("Name", name);
                args.appendInt("ZoneType", volume ? ZoneType_FEBrick : ZoneType_FEQuad);
                const int nodes = geometry->getNodeCount() + (g == 0 ? 2 : 0);
                const int cells = geometry->getPorosityCellCount(porosity);
                if (volume) {
                    args.appendInt("BuildZoneOptInfo", 0);
                    args.appendInt("IMax", std::max(nodes, 2));
                    args.appendInt("JMax", std::max(cells, 1));
                    args.appendInt("KMax", 1);
                    args.appendArgArray("VarDataType", varDataTypes.data());
                    args.appendArgArray("ValueLocation", valueLocations.data());
                    args.appendInt("DeferVarCreation", 1);
                    args.appendInt("AutoAssignFN", 0);
                } else {
                    args.appendInt("IMax", 2);
                    args.appendInt("JMax", 1);
                    args.appendInt("KMax", 1);
                    args.appendArgArray("VarDataType", varDataTypes.data());
                    args.appendArgArray("ValueLocation", valueLocations.data());
                    args.appendInt("BuildZoneOptInfo", 0);
                    args.appendInt("DeferVarCreation", 1);
                }
                if (VexUtilDataSetAddZoneX(args.getRef()) != TRUE) {
                    result = false;
                    break;
                }
                ++zone;
                added.add(zone);
                const auto z = static_cast<VexEntIndex_t>(zone);
                if (volume) {
                    for (int v = 1; v <= getGeometryVariableCount(); ++v)
                        VexUtilDataValueAlloc(z, static_cast<VexEntIndex_t>(v));
                    geometry->fillNodeVariables(zone, porosity == 2 && mask == 3 ? matrixZone : 0);
                    if (g == 0 || geometry->getNodeCount() == 0)
                        writeDisplayBoxPoints(zone, geometry->getNodeCount());
                    geometry->fillVolumeZone(zone, porosity);
                }
                const ZoneTag tag{ZoneKindGrid, g, pass == 1, porosity, g};
                writeZoneTags(z, tag);
                zoneKinds.push_back(tag);
                geometry->setZoneNumber(porosity, zone);
                if (porosity == 1)
                    matrixZone = zone;
            }
        }
    if (!added.isEmpty())
        VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(added.getRef()));
    return result;
}

bool OpGrid::addVolumeZones()
{
    return addGridZones(true);
}

bool OpGrid::addPlaneZones()
{
    return addGridZones(false);
}

void OpGrid::addBoundaryZones()
{
    if (VexUtilDataSetIsAvailable() != TRUE)
        return;
    const auto zonesAtStart = static_cast<int>(VexUtilDataSetGetNumZones());
    int copies = 0;
    for (int porosity = 1; porosity <= (dualPorosity ? 2 : 1); ++porosity) {
        const ZoneTag boundary{ZoneKindBoundary, 0, false, porosity, 0};
        if (findZone(boundary) > 0)
            continue;
        const int source = findZone(ZoneTag{ZoneKindGrid, 0, false, porosity, 0});
        if (source <= 0)
            continue;
        ZQAppLock lock;
        if (VexUtilZoneCopy(static_cast<VexEntIndex_t>(source), 1, 0, 1, 1, 0, 1, 1, 0, 1) != TRUE)
            continue;
        ++copies;
        const auto copy = static_cast<VexEntIndex_t>(zonesAtStart + copies);
        VexUtilZoneRename(copy, porosity == 2 ? "BND_FRACTURE" : "BND_MATRIX");
        writeZoneTags(copy, boundary);
        zoneKinds.push_back(boundary);
    }
}

void OpGrid::fillPlaneZones(int view)
{
    ZQAppLock lock;
    const int direction = view <= 3 ? view : (view - 4) % 3 + 1;
    const std::shared_ptr<LgrMap> state = getPlaneState(direction - 1);
    const int mask = shownPorosityMask();
    const bool cellBlanking = getController().getDisplaySettings().cellBlanking;
    int ordinal = 0;
    for (int pass = 0; pass < (inactiveLoaded ? 2 : 1); ++pass)
        for (int g = 0; g < geometryCount; ++g) {
            GridGeometry* geometry = getGeometry(g, pass == 1);
            int matrixOrdinal = 0;
            bool firstKind = true;
            for (int porosity = 1; porosity <= 2; ++porosity) {
                if (!(mask & porosity))
                    continue;
                const int zone = ++ordinal;
                if (!geometry)
                    continue;
                const LgrMap::Entry* entry = state && g < state->getEntryCount()
                                               ? &state->entries[static_cast<std::size_t>(g)]
                                               : nullptr;
                const bool shown = entry && entry->position != 0 && entry->active;
                if (shown) {
                    setGeometrySelected(g, true);
                    resizeVariableTypeLists();
                    const double coordinate = geometry->createPlaneZone(
                        zone, porosity == 2 && mask == 3 ? matrixOrdinal : 0,
                        zoneNameOf(porosity, geometry->getName(), pass == 1), varDataTypes, valueLocations, view,
                        entry->position, porosity, cellBlanking);
                    if (g == 0)
                        planeCoordinate = coordinate;
                } else {
                    setGeometrySelected(g, false);
                }
                if (porosity == 1)
                    matrixOrdinal = zone;
                if (pass != 0 || !firstKind)
                    continue;
                firstKind = false;
                const int up = findZoneFromEnd(ZoneTag{ZoneKindConnection, g, false, 3, 1});
                const int down = findZoneFromEnd(ZoneTag{ZoneKindConnection, g, false, 3, 2});
                if (up <= 0 || down <= 0 || geometry->getFaceCount() <= 0)
                    continue;
                if (shown) {
                    geometry->fillConnectionFaceZone(direction, entry->position, up, zone, true);
                    geometry->fillConnectionFaceZone(direction, entry->position, down, zone, false);
                } else {
                    std::vector<std::int16_t>& upward = geometry->getFaceFlags(true);
                    std::vector<std::int16_t>& downward = geometry->getFaceFlags(false);
                    for (std::size_t p = 0; p < downward.size() && p < upward.size(); ++p) {
                        downward[p] = static_cast<std::int16_t>(downward[p] & ~0x40);
                        upward[p] = downward[p];
                    }
                    makeZoneEmpty(up);
                    makeZoneEmpty(down);
                }
            }
        }
}

int OpGrid::addConnectionZones(int mode)
{
    ZQAppLock lock;
    if (!dataRecord->hasNncData || VexUtilDataSetIsAvailable() != TRUE)
        return 0;
    const auto zones = static_cast<int>(VexUtilDataSetGetNumZones());
    const auto variables = static_cast<int>(VexUtilDataSetGetNumVars());
    if (static_cast<std::size_t>(zones) != zoneKinds.size())
        rebuildZoneKinds();
    std::vector<std::int32_t> nodeLocated(static_cast<std::size_t>(variables), 0);
    for (int v = 0; v < variables; ++v)
        nodeLocated[static_cast<std::size_t>(v)] =
            VexUtilDataValueGetLocation(1, static_cast<VexEntIndex_t>(v + 1)) == ValueLocation_Nodal ? 1 : 0;
    Set upward;
    Set downward;
    int zone = zones;
    int added = 0;
    const int perGeometry = shownPorosityMask() == 3 ? 2 : 1;
    for (int g = 0; g < geometryCount; ++g) {
        GridGeometry* geometry = getGeometry(g);
        if (!geometry)
            continue;
        const int shareZone = (g + 1) * perGeometry;
        std::vector<std::int32_t> shareList(nodeLocated);
        for (std::int32_t& entry : shareList)
            if (entry != 0)
                entry = shareZone;
        const int iMax = mode == 1 ? geometry->getNodeCount() + (g == 0 ? 2 : 0) : 2;
        const int jMax = mode == 1 ? geometry->getFaceCount() : 1;
        if (jMax <= 0)
            continue;
        for (const bool up : {true, false}) {
            ArgList args;
            args.appendString("Name", std::string(up ? "NNC_UP_" : "NNC_DN_") + geometryNames[static_cast<std::size_t>(g)]);
            args.appendInt("IMax", iMax);
            args.appendInt("JMax", jMax);
            args.appendInt("KMax", 1);
            args.appendArgArray("VarShareZoneList", shareList.data());
            args.appendInt("ZoneType", ZoneType_FEQuad);
            if (VexUtilDataSetAddZoneX(args.getRef()) != TRUE)
                continue;
            ++zone;
            const ZoneTag tag{ZoneKindConnection, g, false, 3, up ? 1 : 2};
            writeZoneTags(static_cast<VexEntIndex_t>(zone), tag);
            zoneKinds.push_back(tag);
            ++added;
            (up ? upward : downward).add(zone);
            if (mode == 1)
                geometry->fillConnectionFaceZone(0, 0, zone, shareZone, up);
        }
    }
    if (added > 0) {
        VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(upward.getRef()));
        VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(downward.getRef()));
    }
    return added;
}

} // namespace vantrexzq
