// The fault zones of a grid: per geometry and porosity one zone of the
// faces chosen by the active fault constraints, the active named faults and
// the requested connection face lists; and the plain look-ups of the zone
// kind list they register in.
#include <zqgrid/OpGrid.h>

#include <zqgrid/FaultConstraints.h>
#include <zqgrid/FaultData.h>
#include <zqgrid/GridFaceZones.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>

#include <zqcore/EngineLock.h>
#include <zqcore/ZoneKind.h>
#include <zqcore/Zones.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

int faceCount(std::int16_t faces)
{
    int count = 0;
    for (int b = 0; b < 6; ++b)
        count += (faces >> b) & 1;
    return count;
}

} // namespace

FaultData* OpGrid::getFaultData()
{
    if (!faultData)
        faultData = std::make_shared<FaultData>(*this);
    return faultData.get();
}

void OpGrid::activateFaults(const std::vector<std::string>& names)
{
    if (faultData)
        faultData->activateFaults(names);
}

int OpGrid::findZoneByTag(const ZoneTag& tag) const
{
    for (std::size_t n = 0; n < zoneKinds.size(); ++n) {
        const ZoneTag& entry = zoneKinds[n];
        if (entry.zoneType == tag.zoneType && entry.gridNumber == tag.gridNumber && entry.inactive == tag.inactive
            && entry.dualPorosity == tag.dualPorosity && (tag.dataId < 0 || entry.dataId == tag.dataId))
            return static_cast<int>(n) + 1;
    }
    return 0;
}

int OpGrid::getZoneGridIndex(int zone) const
{
    return zoneKinds.at(static_cast<std::size_t>(zone - 1)).gridNumber;
}

int OpGrid::addZoneKind(const ZoneTag& tag)
{
    zoneKinds.push_back(tag);
    return static_cast<int>(zoneKinds.size());
}

int OpGrid::markConstraintFaces(int geometryIndex, int porosity, std::vector<std::int16_t>& masks)
{
    GridGeometry* geometry = getGeometry(geometryIndex);
    if (!geometry)
        return 0;
    const FaultConstraints& constraints = FaultConstraints::getInstance();
    int marked = 0;
    for (int c = 0; c < constraints.getConstraintCount(); ++c) {
        std::string text, name;
        int relOp = 0;
        double value = 0.0;
        std::uint16_t faceCode = 0;
        if (!constraints.getActiveConstraint(c, text, name, relOp, value, faceCode))
            continue;
        if ((gridKind == 2 || gridKind == 4 || gridKind == 10 || gridKind == 11) && faceCode > 4)
            faceCode = static_cast<std::uint16_t>(faceCode / 8);
        // A name without a face direction selects no face.
        if (faceCode == 0)
            continue;
        const int position = findVariableOrAlias(name) - dynamicVariableCount;
        if (position < 0)
            continue;
        std::vector<float> values(static_cast<std::size_t>(std::max(geometry->getCellSlotCount(), 1)), 0.0f);
        const int source = position < staticVariableCount ? getStaticVariableSourceIndex(position) : -1;
        const int read = readStaticValues(geometryIndex, source, porosity, values);
        if (read <= 0)
            std::fill(values.begin(), values.end(), 0.0f);
        else if (static_cast<std::size_t>(read) < values.size())
            values.resize(static_cast<std::size_t>(read));
        geometry->compressToPorosity(values, porosity, nullptr, 0);
        marked += geometry->markValueFaces(values, relOp, static_cast<float>(value), static_cast<std::int16_t>(faceCode),
                                           porosity, masks);
    }
    return marked;
}

int OpGrid::markFaultFaces(int geometryIndex, std::vector<std::int16_t>& masks)
{
    if (!faultData)
        return 0;
    GridGeometry* geometry = getGeometry(geometryIndex);
    const Faults* faults = faultData->getFaults(geometryIndex);
    if (!geometry || !faults)
        return 0;
    const std::vector<std::int32_t>& layerMap = geometry->getLayerMap();
    int marked = 0;
    for (int n = 0; n < faultData->getFaultCount(); ++n) {
        if (!faultData->isFaultActive(n))
            continue;
        const std::shared_ptr<Fault> fault = faults->find(n);
        if (!fault)
            continue;
        for (const FaultFace& face : fault->getFaces()) {
            const auto bits = static_cast<std::int16_t>(face.faceCode & 63);
            if (bits == 0 || face.cellIndex < 0 || static_cast<std::size_t>(face.cellIndex) >= layerMap.size())
                continue;
            const auto slot = static_cast<std::size_t>(face.cellIndex);
            if (layerMap[slot] < 1 || slot >= masks.size())
                continue;
            std::int16_t& set = masks[slot];
            if ((set & bits) != 0)
                continue;
            set = static_cast<std::int16_t>(set | bits);
            marked += faceCount(bits);
        }
    }
    return marked;
}

int OpGrid::markConnectionFaces(int geometryIndex, int porosity, bool first, bool second,
                                std::vector<std::int16_t>& masks)
{
    GridGeometry* geometry = getGeometry(geometryIndex);
    if (!geometry || !dataRecord->hasNncData)
        return 0;
    int added = 0;
    if (first)
        added += geometry->markConnectionFaces(true, porosity, masks);
    if (second)
        added += geometry->markConnectionFaces(false, porosity, masks);
    return added;
}

int OpGrid::addFaultZones(bool firstConnections, bool secondConnections)
{
    ZQAppLock lock;
    deleteZonesOfKind(ZoneKindFault);
    if (VexUtilDataSetIsAvailable() != TRUE)
        return 0;
    std::vector<std::int32_t> types(varDataTypes);
    std::vector<std::int32_t> locations(valueLocations);
    const auto variables = static_cast<std::size_t>(VexUtilDataSetGetNumVars());
    if (types.size() < variables)
        types.resize(variables, FieldDataType_Float);
    if (locations.size() < variables)
        locations.resize(variables, ValueLocation_CellCentered);
    if (types.size() >= 4)
        types[3] = FieldDataType_Int32;
    int zone = static_cast<int>(VexUtilDataSetGetNumZones());
    vantrex::toolbox::Set made;
    const int mask = dualPorosity ? porosityMask : 1;
    for (int g = 0; g < geometryCount; ++g) {
        GridGeometry* geometry = getGeometry(g);
        if (!geometry)
            continue;
        for (const int porosity : {1, 2}) {
            if ((mask & porosity) == 0)
                continue;
            std::vector<std::int16_t> masks(static_cast<std::size_t>(geometry->getCellSlotCount()), 0);
            int count = markConstraintFaces(g, porosity, masks) + markFaultFaces(g, masks);
            count += markConnectionFaces(g, porosity, firstConnections, secondConnections, masks);
            if (count <= 0)
                continue;
            vantrex::toolbox::ArgList args;
            args.appendString("Name", "FAULT:" + geometry->getName());
            args.appendInt("ZoneType", ZoneType_FEQuad);
            args.appendInt("IMax", 4 * count);
            args.appendInt("JMax", count);
            args.appendInt("KMax", 1);
            args.appendArgArray("VarDataType", types.data());
            args.appendArgArray("ValueLocation", locations.data());
            args.appendInt("BuildZoneOptInfo", 0);
            args.appendInt("DeferVarCreation", 1);
            if (VexUtilDataSetAddZoneX(args.getRef()) != TRUE)
                continue;
            ++zone;
            for (int v = 1; v <= getFixedVariableCount(); ++v)
                if (v != 8 && v != 9 && v != 10 && v != 11 && v != 13)
                    VexUtilDataValueAlloc(static_cast<VexEntIndex_t>(zone), static_cast<VexEntIndex_t>(v));
            const ZoneTag tag{ZoneKindFault, g, false, porosity, findZoneByTag({ZoneKindGrid, g, false, porosity, -1})};
            writeZoneTags(static_cast<VexEntIndex_t>(zone), tag);
            addZoneKind(tag);
            fillFaceZoneNodes(*geometry, zone, masks);
            setSequentialNodeMap(zone, 4 * count);
            fillFaceZoneCellVariables(*geometry, zone, masks, porosity);
            made.add(zone);
        }
    }
    if (!made.isEmpty())
        VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(made.getRef()));
    return 0;
}

} // namespace vantrexzq
