// The zone tags of a grid's data set: the list kept in zone order, look-ups
// by tag, the sets of zones by kind, deleting the zones of one kind, and the
// checks that the data set and a probe belong to the grid.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridGeometry.h>

#include <zqcore/EngineLock.h>
#include <zqcore/ZoneKind.h>

#include <zqcorebase/StringUtils.h>

#include <vxsdkbase/VexUtil.h>

#include <cmath>
#include <cstdlib>

namespace vantrexzq {

using vantrex::toolbox::Set;

namespace {

bool sameTag(const ZoneTag& a, const ZoneTag& b)
{
    return a.zoneType == b.zoneType && a.gridNumber == b.gridNumber && a.inactive == b.inactive
        && a.dualPorosity == b.dualPorosity && a.dataId == b.dataId;
}

bool hasDataSet()
{
    return VexUtilDataSetIsAvailable() == TRUE;
}

VexEntIndex_t zoneCount()
{
    return hasDataSet() ? VexUtilDataSetGetNumZones() : 0;
}

} // namespace

void OpGrid::rebuildZoneKinds()
{
    ZQAppLock lock;
    zoneKinds.clear();
    const VexEntIndex_t zones = zoneCount();
    for (VexEntIndex_t z = 1; z <= zones; ++z) {
        ZoneTag tag;
        readZoneTagRecord(z, tag);
        zoneKinds.push_back(tag);
    }
}

int OpGrid::getZoneKind(int zone) const
{
    if (zone < 1 || static_cast<std::size_t>(zone) > zoneKinds.size())
        return 0;
    return zoneKinds[static_cast<std::size_t>(zone - 1)].zoneType;
}

ZoneTag OpGrid::getZoneTag(int zone) const
{
    if (zone >= 1 && static_cast<std::size_t>(zone) <= zoneKinds.size())
        return zoneKinds[static_cast<std::size_t>(zone - 1)];
    ZoneTag tag;
    if (zone >= 1)
        readZoneTagRecord(static_cast<VexEntIndex_t>(zone), tag);
    return tag;
}

int OpGrid::findZone(const ZoneTag& tag)
{
    ZQAppLock lock;
    const VexEntIndex_t zones = zoneCount();
    for (VexEntIndex_t z = 1; z <= zones; ++z)
        if (sameTag(getZoneTag(static_cast<int>(z)), tag))
            return static_cast<int>(z);
    return 0;
}

int OpGrid::findZoneFromEnd(const ZoneTag& tag)
{
    ZQAppLock lock;
    for (auto z = static_cast<int>(zoneCount()); z >= 1; --z) {
        const ZoneTag found = getZoneTag(z);
        if (sameTag(found, tag))
            return z;
        if (found.zoneType == ZoneKindGrid && tag.zoneType != ZoneKindGrid)
            return 0;
    }
    return 0;
}

int OpGrid::getGridZones(Set& zones, bool withBoundary) const
{
    zones = Set();
    if (!hasDataSet())
        return 0;
    for (std::size_t z = 0; z < zoneKinds.size(); ++z) {
        const ZoneTag& tag = zoneKinds[z];
        const bool kind = tag.zoneType == ZoneKindGrid || tag.zoneType == ZoneKindFault
                       || (withBoundary && tag.zoneType == ZoneKindBoundary);
        if (kind && !tag.inactive)
            zones.add(static_cast<LgIndex_t>(z + 1));
    }
    return static_cast<int>(zones.size());
}

int OpGrid::getInactiveZones(Set& zones, int mask) const
{
    zones = Set();
    if (!hasDataSet())
        return 0;
    const auto zoneTotal = static_cast<int>(VexUtilDataSetGetNumZones());
    for (int z = 1; z <= zoneTotal; ++z) {
        const ZoneTag tag = getZoneTag(z);
        if (tag.zoneType == ZoneKindGrid && tag.inactive && (tag.dualPorosity & mask))
            zones.add(z);
    }
    return static_cast<int>(zones.size());
}

int OpGrid::listActiveGridZones(std::vector<int>& zones, int porosity) const
{
    if (!hasDataSet())
        return 0;
    int added = 0;
    for (std::size_t z = 0; z < zoneKinds.size(); ++z) {
        const ZoneTag& tag = zoneKinds[z];
        if (tag.zoneType == ZoneKindGrid && !tag.inactive && (porosity == 3 || tag.dualPorosity == porosity)) {
            zones.push_back(static_cast<int>(z + 1));
            ++added;
        }
    }
    return added;
}

void OpGrid::collectMatrixZones(Set& zones)
{
    zones = Set();
    if (!hasDataSet())
        return;
    const VexEntIndex_t zoneTotal = VexUtilDataSetGetNumZones();
    for (VexEntIndex_t z = 1; z <= zoneTotal; ++z) {
        int index = -1;
        if (findMatrixZone(zoneName(z), index))
            zones.add(z);
    }
}

int OpGrid::getArbSliceZones(Set& zones) const
{
    zones = Set();
    if (!hasDataSet())
        return 0;
    for (std::size_t z = 0; z < zoneKinds.size(); ++z)
        if (zoneKinds[z].zoneType == ZoneKindArbitrarySlice)
            zones.add(static_cast<LgIndex_t>(z + 1));
    return static_cast<int>(zones.size());
}

void OpGrid::addZoneToSets(int zone, ZoneSets& sets)
{
    if (zone < 1 || static_cast<std::size_t>(zone) > zoneKinds.size())
        return;
    const ZoneTag& tag = zoneKinds[static_cast<std::size_t>(zone - 1)];
    switch (tag.zoneType) {
    case ZoneKindGrid:
        (tag.inactive ? sets.inactiveGrid : sets.activeGrid).add(zone);
        break;
    case ZoneKindArbitrarySlice:
        sets.arbSlices.add(zone);
        break;
    case ZoneKindConnection:
        (tag.dataId == 1 ? sets.connectionsUp : sets.connectionsDown).add(zone);
        break;
    case ZoneKindBoundary:
        sets.boundary.add(zone);
        break;
    case ZoneKindFault:
        sets.faults.add(zone);
        break;
    case ZoneKindStreamline:
        sets.streamlines.add(zone);
        break;
    default:
        break;
    }
}

void OpGrid::classifyZones(ZoneSets& sets)
{
    sets = ZoneSets();
    if (!hasDataSet())
        return;
    const auto zoneTotal = static_cast<int>(VexUtilDataSetGetNumZones());
    for (int z = 1; z <= zoneTotal; ++z)
        addZoneToSets(z, sets);
    // Inactive grid zones belong to none of the sets the controller switches.
    sets.inactiveGrid = Set();
}

bool OpGrid::hasBoundaryZone()
{
    return findZone(ZoneTag{ZoneKindBoundary, 0, false, 1, 0}) > 0;
}

bool OpGrid::deleteZonesOfKind(int kind)
{
    ZQAppLock lock;
    if (!hasDataSet())
        return true;
    if (static_cast<std::size_t>(VexUtilDataSetGetNumZones()) != zoneKinds.size())
        rebuildZoneKinds();
    Set doomed;
    for (auto z = static_cast<int>(zoneKinds.size()); z >= 1; --z) {
        const int entryKind = zoneKinds[static_cast<std::size_t>(z - 1)].zoneType;
        if (entryKind == kind) {
            zoneKinds.erase(zoneKinds.begin() + (z - 1));
            doomed.add(z);
        }
        if (entryKind == ZoneKindGrid)
            break;
    }
    if (doomed.isEmpty())
        return true;
    return VexUtilDataSetDeleteZone(doomed.getRef()) == TRUE;
}

bool OpGrid::deleteStreamlineZones(const std::function<bool(int)>& predicate)
{
    ZQAppLock lock;
    if (!hasDataSet())
        return true;
    Set doomed;
    for (auto z = static_cast<int>(zoneKinds.size()); z >= 1; --z) {
        const ZoneTag tag = zoneKinds[static_cast<std::size_t>(z - 1)];
        if (tag.zoneType == ZoneKindStreamline && predicate(tag.gridNumber)) {
            zoneKinds.erase(zoneKinds.begin() + (z - 1));
            doomed.add(z);
        }
        if (tag.zoneType == ZoneKindGrid)
            break;
    }
    if (doomed.isEmpty())
        return true;
    return VexUtilDataSetDeleteZone(doomed.getRef()) == TRUE;
}

int OpGrid::findStreamlineZone(int streamlineSet)
{
    ZQAppLock lock;
    for (auto z = static_cast<int>(zoneKinds.size()); z >= 1; --z) {
        const ZoneTag& tag = zoneKinds[static_cast<std::size_t>(z - 1)];
        if (tag.zoneType == ZoneKindStreamline && tag.gridNumber == streamlineSet)
            return z;
        if (tag.zoneType == ZoneKindGrid)
            return 0;
    }
    return 0;
}

bool OpGrid::zoneMatchesGeometry(int mode)
{
    ZQAppLock lock;
    if (!hasDataSet())
        return false;
    if (VexUtilDataSetGetNumVars() < gridVariableCount + derivedVariableCount + getFixedVariableCount())
        return false;
    ZoneTag tag;
    readZoneTagRecord(1, tag);
    if (tag.zoneType != ZoneKindGrid || tag.gridNumber < 0 || tag.gridNumber >= geometryCount)
        return false;
    if (tag.inactive && !inactiveLoaded)
        return false;
    GridGeometry* geometry = getGeometry(tag.gridNumber, tag.inactive);
    if (!geometry)
        return false;
    if (mode != 1)
        return true;
    const int nodes = std::max(geometry->getNodeCount() + (tag.gridNumber == 0 ? 2 : 0), 1);
    const int cells = std::max(geometry->getPorosityCellCount(tag.dualPorosity), 1);
    LgIndex_t iMax = 0;
    LgIndex_t jMax = 0;
    LgIndex_t kMax = 0;
    VexUtilZoneGetIJK(1, &iMax, &jMax, &kMax);
    return iMax >= nodes && jMax == cells;
}

int OpGrid::getProbedWell()
{
    ZQAppLock lock;
    const VexEntIndex_t zone = VexUtilProbeFieldGetZone();
    if (zone < 1)
        return 0;
    const ZoneTag tag = getZoneTag(static_cast<int>(zone));
    const int kind = tag.zoneType;
    if (isWellZoneKind(kind) || isWellNodeZoneKind(kind))
        return static_cast<int>(std::fabs(VexUtilProbeFieldGetValue(4)));
    if (kind != ZoneKindGrid && kind != ZoneKindBoundary && kind != ZoneKindFault)
        return 0;
    if (VexUtilProbeFieldGetCell() < 1)
        return 0;
    const auto i = static_cast<int>(VexUtilProbeFieldGetValue(5));
    const auto j = static_cast<int>(VexUtilProbeFieldGetValue(6));
    GridGeometry* geometry = getGeometry(tag.gridNumber);
    if (!geometry)
        return 0;
    HexCellPool& cells = geometry->cells();
    for (std::uint32_t n = 0; n < cells.cellCount(); ++n) {
        const HexCell cell = cells.cell(n);
        const int well = cell.getPrimaryWellTag();
        const CellIJK c = cell.getIJK();
        if (well != 0 && std::abs(c.i - i) < 2 && std::abs(c.j - j) < 2)
            return well;
    }
    return 0;
}

int OpGrid::indexOfName(const std::string& name) const
{
    const std::string trimmed = trimmedCopy(name, " \t\r\n");
    for (std::size_t index = 0; index < geometryNames.size(); ++index)
        if (geometryNames[index] == trimmed)
            return static_cast<int>(index);
    return -1;
}

} // namespace vantrexzq
