// The planes of the 2D views across local refinements: per direction, the
// plane chosen in each geometry and which geometries show it; planes carried
// from parents into children and back.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/WellNodes.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

int directionOfView(int view)
{
    return view <= 3 ? view : (view - 4) % 3 + 1;
}

} // namespace

OpGrid::LgrMap* OpGrid::planeMap(int direction) const
{
    return direction >= 1 && direction <= 3 ? planeStates[static_cast<std::size_t>(direction - 1)].get() : nullptr;
}

void OpGrid::initPlaneStates()
{
    for (int direction = 1; direction <= 3; ++direction) {
        auto map = std::make_shared<LgrMap>(geometryCount);
        for (int g = 0; g < geometryCount; ++g)
            if (const GridGeometry* geometry = getGeometry(g))
                map->entries[static_cast<std::size_t>(g)].size = geometry->getDimension(direction);
        if (!map->entries.empty())
            map->entries[0].active = true;
        map->selected = 0;
        planeStates[static_cast<std::size_t>(direction - 1)] = map;
        markShownGeometries(direction);
    }
}

void OpGrid::markShownGeometries(int direction)
{
    LgrMap* map = planeMap(direction);
    if (!map || map->entries.empty())
        return;
    map->clearActive();
    map->entries[0].active = true;
    const int count = std::min(map->getEntryCount(), geometryCount);
    for (int p = 0; p < count; ++p) {
        if (!map->entries[static_cast<std::size_t>(p)].active)
            continue;
        const GridGeometry* parent = getGeometry(p);
        const std::int32_t position = map->entries[static_cast<std::size_t>(p)].position;
        for (int c = p + 1; c < count; ++c) {
            const GridGeometry* child = getGeometry(c);
            if (!child || child->getParent() != parent)
                continue;
            std::int32_t first = 0;
            std::int32_t last = 0;
            child->getParentRange(direction, first, last);
            if (first <= position && position <= last)
                map->entries[static_cast<std::size_t>(c)].active = true;
        }
    }
}

void OpGrid::showOnlyGeometry(int direction, int g)
{
    LgrMap* map = planeMap(direction);
    if (!map)
        return;
    map->clearActive();
    if (g >= 0 && g < geometryCount && g < map->getEntryCount()) {
        map->entries[static_cast<std::size_t>(g)].active = true;
        map->selected = g;
    }
}

void OpGrid::propagatePlaneToChildren(int g, int direction, int skip)
{
    LgrMap* map = planeMap(direction);
    if (!map || g < 0 || g >= map->getEntryCount())
        return;
    const std::int32_t a = map->entries[static_cast<std::size_t>(g)].position;
    const GridGeometry* parent = getGeometry(g);
    for (int i = 0; i < geometryCount && i < map->getEntryCount(); ++i) {
        if (i == g || i == skip)
            continue;
        const GridGeometry* child = getGeometry(i);
        if (!child || child->getParent() != parent)
            continue;
        std::int32_t first = 0;
        std::int32_t last = 0;
        child->getParentRange(direction, first, last);
        if (a < first || a > last)
            continue;
        const int n = child->getDimension(direction);
        map->entries[static_cast<std::size_t>(i)].position =
            static_cast<std::int32_t>(std::floor(double(n) / (last - first + 1) * (a - first))) + 1;
        propagatePlaneToChildren(i, direction, -1);
    }
}

void OpGrid::propagatePlaneToParents(int g, int direction)
{
    LgrMap* map = planeMap(direction);
    if (!map)
        return;
    int child = g;
    for (int guard = 0; guard <= geometryCount; ++guard) {
        const GridGeometry* geometry = getGeometry(child);
        if (!geometry || !geometry->getParent())
            return;
        int parentIndex = -1;
        for (int p = 0; p < geometryCount; ++p)
            if (getGeometry(p) == geometry->getParent())
                parentIndex = p;
        if (parentIndex < 0 || parentIndex >= map->getEntryCount())
            return;
        std::int32_t first = 0;
        std::int32_t last = 0;
        geometry->getParentRange(direction, first, last);
        const int n = std::max(geometry->getDimension(direction), 1);
        const std::int32_t b = map->entries[static_cast<std::size_t>(child)].position;
        const auto plane = static_cast<std::int32_t>(std::min<double>(
            last, first + std::max(0.0, std::floor(double(last - first + 1) * (b - 1) / n + 0.49))));
        LgrMap::Entry& entry = map->entries[static_cast<std::size_t>(parentIndex)];
        if (entry.position == plane)
            return;
        entry.position = plane;
        propagatePlaneToChildren(parentIndex, direction, child);
        child = parentIndex;
    }
}

bool OpGrid::setPlane(int view, int plane, int g)
{
    if (g < 0 || g >= geometryCount)
        return false;
    const int direction = directionOfView(view);
    LgrMap* map = planeMap(direction);
    if (!map || g >= map->getEntryCount())
        return false;
    if (plane > map->entries[static_cast<std::size_t>(g)].size) {
        map->clearActive();
        return false;
    }
    map->entries[static_cast<std::size_t>(g)].position = plane;
    propagatePlaneToChildren(g, direction, -1);
    if (getController().getDisplaySettings().moveParents)
        propagatePlaneToParents(g, direction);
    if (view >= 4 && view <= 6)
        showOnlyGeometry(direction, g);
    else
        markShownGeometries(direction);
    return true;
}

bool OpGrid::changePlane(int view, int g, int plane)
{
    const bool set = setPlane(view, plane, g);
    fillPlaneZones(view);
    if (set) {
        const bool reprobe =
            VexUtilMouseGetCurrentMode() == MouseMode_Probe && getController().isProbeDialogVisible();
        refreshZoneValues(true, true, false, false, false, false, reprobe);
    }
    return set;
}

void OpGrid::showGeometryPlane(int view, int g)
{
    showOnlyGeometry(directionOfView(view), g);
    fillPlaneZones(view);
    refreshZoneValues(true, true, false, false, false, false, false);
}

bool OpGrid::hasSameDimensions(const OpGrid& other) const
{
    if (geometryCount != other.geometryCount)
        return false;
    for (int g = 0; g < geometryCount; ++g) {
        const GridGeometry* a = getGeometry(g);
        const GridGeometry* b = other.getGeometry(g);
        if (!a || !b)
            return false;
        for (int axis = 1; axis <= 3; ++axis)
            if (a->getDimension(axis) != b->getDimension(axis))
                return false;
    }
    return true;
}

void OpGrid::copyPlanesFrom(const OpGrid& other)
{
    const int copied = hasSameDimensions(other) ? geometryCount : std::min(geometryCount, 1);
    for (int direction = 1; direction <= 3; ++direction)
        for (int g = 0; g < copied; ++g)
            setPlane(direction, other.getPlane(direction, g), g);
}

int OpGrid::getPlaneGeometry(int direction) const
{
    const LgrMap* map = planeMap(direction);
    return map ? map->selected : 0;
}

int OpGrid::getPlane(int direction, int g) const
{
    const LgrMap* map = planeMap(direction);
    return map && g >= 0 && g < map->getEntryCount() ? map->entries[static_cast<std::size_t>(g)].position : 0;
}

int OpGrid::getPlaneAndCount(int direction, int g, int* plane) const
{
    const LgrMap* map = planeMap(direction);
    if (!map || g < 0 || g >= map->getEntryCount()) {
        if (plane)
            *plane = 0;
        return 0;
    }
    if (plane)
        *plane = map->entries[static_cast<std::size_t>(g)].position;
    return map->entries[static_cast<std::size_t>(g)].size;
}

std::string OpGrid::getCurrentPlane(int direction, int* plane) const
{
    const int g = getPlaneGeometry(direction);
    if (plane)
        *plane = getPlane(direction, g);
    return getGeometryName(g);
}

int OpGrid::countShownRefinements(int direction) const
{
    const LgrMap* map = planeMap(direction);
    if (!map)
        return 0;
    int count = 0;
    for (int g = 1; g < map->getEntryCount(); ++g)
        count += map->entries[static_cast<std::size_t>(g)].active ? 1 : 0;
    return count;
}

int OpGrid::getShownGeometry(int direction, int n) const
{
    const LgrMap* map = planeMap(direction);
    if (!map)
        return 0;
    std::vector<std::int32_t> order = geometryOrder;
    if (order.empty())
        for (int g = 0; g < geometryCount; ++g)
            order.push_back(g);
    int found = 0;
    for (std::size_t at = 1; at < order.size(); ++at) {
        const int g = order[at];
        if (g >= 0 && g < map->getEntryCount() && map->entries[static_cast<std::size_t>(g)].active && ++found == n)
            return g;
    }
    return 0;
}

std::string OpGrid::getShownGeometryLabel(int direction, int n) const
{
    const int g = getShownGeometry(direction, n);
    int indentation = 0;
    for (std::size_t at = 0; at < geometryOrder.size() && at < geometryDepth.size(); ++at)
        if (geometryOrder[at] == g)
            indentation = geometryDepth[at];
    // " ", then a blank left-justified in the indentation width, then the name.
    return " " + std::string(static_cast<std::size_t>(std::max(indentation, 1)), ' ') + getGeometryName(g);
}

bool OpGrid::markRefinedCells(int g, std::vector<short>& flags)
{
    GridGeometry* geometry = getGeometry(g);
    flags.assign(geometry ? static_cast<std::size_t>(geometry->getCellSlotCount()) : 0, 0);
    if (!geometry)
        return false;
    const int ni = geometry->getDimension(1);
    const int nj = geometry->getDimension(2);
    const int nk = geometry->getDimension(3);
    bool hasChild = false;
    for (int c = 1; c < geometryCount; ++c) {
        const GridGeometry* child = getGeometry(c);
        if (c == g || !child || child->getParent() != geometry)
            continue;
        hasChild = true;
        std::int32_t box[3][2];
        for (int axis = 0; axis < 3; ++axis) {
            child->getParentRange(axis + 1, box[axis][0], box[axis][1]);
            if (box[axis][0] > box[axis][1])
                std::swap(box[axis][0], box[axis][1]);
        }
        const short enabled = isGeometryEnabled(c) ? 1 : 0;
        for (int k = std::max(box[2][0], 1); k <= std::min(box[2][1], nk); ++k)
            for (int j = std::max(box[1][0], 1); j <= std::min(box[1][1], nj); ++j)
                for (int i = std::max(box[0][0], 1); i <= std::min(box[0][1], ni); ++i) {
                    if (hasFlaggedCells) {
                        const HexCell cell = geometry->getCell(i, j, k);
                        if (!cell.isNull() && cell.isFlagged())
                            continue;
                    }
                    flags[static_cast<std::size_t>((k - 1) * ni * nj + (j - 1) * ni + i - 1)] = enabled;
                }
    }
    return hasChild;
}

bool OpGrid::isNodeOnPlane(const WellNode& node, int direction) const
{
    const LgrMap* map = planeMap(direction);
    const int g = node.getGrid();
    if (!map || g < 0 || g >= map->getEntryCount())
        return false;
    const LgrMap::Entry& entry = map->entries[static_cast<std::size_t>(g)];
    return entry.active && node.getIJKComponent(direction) == entry.position;
}

bool OpGrid::hasWellNodeOnPlane(const std::shared_ptr<WellNodes>& well, int direction)
{
    if (!well)
        return false;
    for (int n = 1; n < well->getNodeCount(); ++n) {
        const WellNode& node = *well->nodeAt(n);
        if (node.isVisible() && isNodeOnPlane(node, direction))
            return true;
    }
    well->setVisible(false);
    return false;
}

int OpGrid::filterWellNodesToPlane(const std::shared_ptr<WellNodes>& well, int direction)
{
    if (!well)
        return 0;
    int count = 0;
    for (int n = 1; n < well->getNodeCount(); ++n) {
        WellNode& node = *well->nodeAt(n);
        if (!node.isVisible())
            continue;
        if (isNodeOnPlane(node, direction))
            ++count;
        else
            node.setVisible(false);
    }
    return count;
}

} // namespace vantrexzq
