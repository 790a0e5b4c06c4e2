// The arbitrary slices of a grid: drawing, selection, visibility, their
// "Data" elements and macro commands, and their engine zones: the vertical
// plane through each slice cut from copies of the grid zones.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridGeometry.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Services.h>
#include <zqcore/ZoneKind.h>
#include <zqcore/Zones.h>

#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cstdio>

namespace vantrexzq {

namespace {

void recordSlices(const std::string& keyword, const std::vector<std::string>& values)
{
    if (MacroEngineInterface* macro = Service<MacroEngineInterface>::find())
        macro->recordCommandWithLists("ARBSLICES", {{keyword, values}});
}

} // namespace

void OpGrid::addSlicePoint(const std::string& pointName, double x, double y, double z)
{
    const int mode = getController().getSliceSettings().drawingMode;
    slicePointNaming->addPoint(pointName);
    const int points = slicePointNaming->getPointCount();
    if (!sliceInProgress) {
        sliceInProgress = std::make_shared<SliceDef>();
        sliceInProgress->shown = 1;
    }
    SliceDef& slice = *sliceInProgress;
    if (!slice.hasFirstPoint && (points == 1 || mode == 2)) {
        slice.setFirstPoint(x, y, z);
    } else {
        if (mode == 1) {
            if (radialSliceAnchor)
                slice.setFirstPoint(radialSliceAnchor->x1, radialSliceAnchor->y1, radialSliceAnchor->z1);
        } else if (mode != 2 && points > 2 && !arbSlices.isEmpty()) {
            const SliceDef& last = *arbSlices.getSlices().back();
            slice.setFirstPoint(last.x2, last.y2, last.z2);
        }
        slice.setSecondPoint(x, y, z);
        {
            ZQAppLock lock;
            const VexGeomID_t segment = VexUtilGeom3DLineSegmentCreate(slice.x1, slice.y1, slice.z1, slice.x2,
                                                                       slice.y2, slice.z2);
            if (segment != 0)
                sliceSegmentGeometries.push_back(segment);
        }
        slice.name = slicePointNaming->getSliceName();
        slice.shown = 1;
        recordSliceCreate(slice);
        const std::shared_ptr<SliceDef> completed = sliceInProgress;
        sliceInProgress.reset();
        arbSlices.addSliceCopy(*completed);
    }
    if (points == 1 && mode == 1)
        radialSliceAnchor = sliceInProgress;
}

void OpGrid::addSlice(const std::string& name, double x1, double y1, double x2, double y2, bool shown, bool selected)
{
    arbSlices.addSlice(name, x1, y1, x2, y2, shown, selected);
}

void OpGrid::addSliceCopy(const SliceDef& slice)
{
    arbSlices.addSliceCopy(slice);
}

void OpGrid::deleteSliceSegments()
{
    ZQAppLock lock;
    for (VexGeomID_t segment : sliceSegmentGeometries)
        VexUtilGeomDelete(segment);
    sliceSegmentGeometries.clear();
}

void OpGrid::selectSlicesByIndex(const std::vector<int>& indices)
{
    const auto& slices = arbSlices.getSlices();
    for (const auto& slice : slices)
        slice->selected = 0;
    for (int index : indices)
        if (index >= 0 && static_cast<std::size_t>(index) < slices.size())
            slices[static_cast<std::size_t>(index)]->selected = 1;
}

void OpGrid::selectSlicesByName(const std::set<std::string>& names)
{
    for (const auto& slice : arbSlices.getSlices())
        slice->selected = names.count(slice->name) ? 1 : 0;
}

bool OpGrid::isSliceSelected(int index) const
{
    const auto& slices = arbSlices.getSlices();
    return index >= 0 && static_cast<std::size_t>(index) < slices.size()
           && slices[static_cast<std::size_t>(index)]->selected != 0;
}

void OpGrid::showSelectedSlices()
{
    for (const auto& slice : arbSlices.getSlices())
        if (slice->selected)
            slice->shown = 1;
    applySliceVisibility();
}

void OpGrid::hideSelectedSlices()
{
    for (const auto& slice : arbSlices.getSlices())
        if (slice->selected)
            slice->shown = 0;
    applySliceVisibility();
}

void OpGrid::applySliceVisibility()
{
    ZQAppLock lock;
    vantrex::toolbox::Set shown;
    vantrex::toolbox::Set hidden;
    for (const auto& slice : arbSlices.getSlices())
        if (slice->zone > 0)
            (slice->shown ? shown : hidden).add(slice->zone);
    if (!shown.isEmpty())
        VexUtilFieldMapSetActive(shown.getRef(), AssignOp_PlusEquals);
    if (!hidden.isEmpty())
        VexUtilFieldMapSetActive(hidden.getRef(), AssignOp_MinusEquals);
}

void OpGrid::writeSlices(FileAbstract& file, int elementId) const
{
    if (arbSlices.isEmpty())
        return;
    writeXMLOpenTag(file, elementId);
    for (const auto& slice : arbSlices.getSlices()) {
        char numbers[256];
        if (elementId == XmlArbSlices)
            std::snprintf(numbers, sizeof(numbers), ", %.2f, %.2f, %.2f, %.2f, %d", slice->x1, slice->y1, slice->x2,
                          slice->y2, slice->shown ? 1 : 0);
        else
            std::snprintf(numbers, sizeof(numbers), ", %.2f, %.2f, %.2f, %.2f, %d, %d", slice->x1, slice->y1,
                          slice->x2, slice->y2, slice->shown ? 1 : 0, slice->selected ? 1 : 0);
        writeXMLCData(file, XmlData, (slice->name + numbers).c_str());
    }
    writeXMLCloseTag(file, elementId);
}

void OpGrid::recordSliceCreate(const SliceDef& slice) const
{
    recordSlices("CREATE", slice.getTextList());
}

void OpGrid::recordSliceDelete() const
{
    const std::set<std::string> names = arbSlices.getSelectedNames();
    recordSlices("DELETE", std::vector<std::string>(names.begin(), names.end()));
}

void OpGrid::recordSliceVisibility(bool show, const std::set<std::string>& names) const
{
    recordSlices(show ? "SELECT" : "HIDE", std::vector<std::string>(names.begin(), names.end()));
}

} // namespace vantrexzq

// --- slice zones ---------------------------------------------------------------

namespace vantrexzq {

int OpGrid::createSliceZones(bool clip, bool floodFlag)
{
    ZQAppLock lock;
    if (VexUtilDataSetIsAvailable() != TRUE)
        return 0;
    deleteZonesOfKind(ZoneKindArbitrarySlice);
    deleteSliceSegments();
    Set_s* saved = VexUtilSetAlloc(TRUE);
    VexUtilZoneGetActive(&saved);
    clearBlankVariable();
    GridControllerInterface& controller = getController();
    vantrex::toolbox::Set made;
    int count = 0;
    for (const int porosity : {1, 2}) {
        if ((porosityMask & porosity) == 0)
            continue;
        vantrex::toolbox::Set copies;
        addZoneCopies(porosity, copies);
        if (copies.isEmpty())
            continue;
        for (int k = 0; k < static_cast<int>(arbSlices.getSlices().size()); ++k) {
            std::uint8_t shown = 0;
            const int zone = createSliceZone(k, clip, porosity, shown);
            if (zone < 1)
                break;
            made.add(zone);
            ++count;
        }
        if (clip) {
            controller.setSliceBlankingCondition(false);
            controller.applyValueBlankingToCurrentFrame();
        }
        if (count > 0) {
            VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(made.getRef()));
            setSliceFloodColoring(PlotOptionsXY::getInstance(), floodFlag, made, 1);
        }
        VexUtilDataSetDeleteZone(copies.getRef());
    }
    if (saved) {
        VexUtilFieldMapSetActive(saved, AssignOp_PlusEquals);
        VexUtilSetDealloc(&saved);
    }
    rebuildZoneKinds();
    return count;
}

int OpGrid::createSliceZone(int sliceIndex, bool clip, int porosity, std::uint8_t& shownOut)
{
    shownOut = 0;
    if (sliceIndex < 0 || static_cast<std::size_t>(sliceIndex) >= arbSlices.getSlices().size())
        return 0;
    const std::shared_ptr<SliceDef> slice = arbSlices.getSlices()[static_cast<std::size_t>(sliceIndex)];
    const double normalX = (slice->y2 - slice->y1) * 100.0;
    const double normalY = (slice->x2 - slice->x1) * -100.0;
    if (normalX == 0.0 && normalY == 0.0)
        return 0;
    ZQAppLock lock;
    if (clip) {
        blankOutsideXYBox(std::min(slice->x1, slice->x2), std::max(slice->x1, slice->x2),
                          std::min(slice->y1, slice->y2), std::max(slice->y1, slice->y2));
        GridControllerInterface& controller = getController();
        controller.setSliceBlankingCondition(true);
        controller.applyValueBlankingToCurrentFrame();
    }
    vantrex::toolbox::ArgList args;
    args.appendInt("CopyCellCenteredValues", 1);
    args.appendDouble("OriginX", slice->x1);
    args.appendDouble("OriginY", slice->y1);
    args.appendDouble("OriginZ", 0.0);
    args.appendDouble("NormalX", normalX);
    args.appendDouble("NormalY", normalY);
    args.appendDouble("NormalZ", 0.0);
    if (VexUtilCreateSliceZoneFromPlneX(args.getRef()) != TRUE)
        return 0;
    const auto zone = static_cast<int>(VexUtilDataSetGetNumZones());
    char name[64];
    std::snprintf(name, sizeof(name), porosity == 2 ? "ARBSLICE_FRACT:%03d" : "ARBSLICE_MATRX:%03d", sliceIndex);
    VexUtilZoneRename(static_cast<VexEntIndex_t>(zone), name);
    shownOut = slice->shown;
    const ZoneTag tag{ZoneKindArbitrarySlice, 0, slice->shown != 0, porosity, sliceIndex};
    writeZoneTags(static_cast<VexEntIndex_t>(zone), tag);
    zoneKinds.push_back(tag);
    slice->zone = static_cast<std::int32_t>(zoneKinds.size());
    return zone;
}

void OpGrid::blankOutsideXYBox(double xmin, double xmax, double ymin, double ymax)
{
    ZQAppLock lock;
    if (VexUtilDataSetIsAvailable() != TRUE)
        return;
    vantrex::toolbox::Set zones;
    const auto blank = [&](GridGeometry* geometry) {
        if (!geometry)
            return;
        for (const int porosity : {1, 2}) {
            if (porosity == 2 && !dualPorosity)
                continue;
            const int zone = geometry->getZoneNumber(porosity);
            if (zone <= 0)
                continue;
            geometry->blankOutsideXYBox(xmin, xmax, ymin, ymax, zone, porosity);
            zones.add(zone);
        }
    };
    for (int g = 0; g < geometryCount; ++g) {
        blank(getGeometry(g));
        if (inactiveLoaded)
            blank(getGeometry(g, true));
    }
    if (!zones.isEmpty())
        notifyVariablesAltered(zones, vantrex::toolbox::Set(8));
}

void OpGrid::deleteSelectedSlices()
{
    ZQAppLock lock;
    vantrex::toolbox::Set zones;
    for (const std::shared_ptr<SliceDef>& slice : arbSlices.getSlices())
        if (slice->selected && slice->zone > 0)
            zones.add(slice->zone);
    arbSlices.removeSlicesByName(arbSlices.getSelectedNames());
    if (!zones.isEmpty())
        VexUtilDataSetDeleteZone(zones.getRef());
    rebuildZoneKinds();
}

} // namespace vantrexzq
