// Layer positions and grid thickening, the transforms that refresh the
// coordinates of the grid zones afterwards, and the average cell size.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridGeometry.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Zones.h>

#include <zqcorebase/NumericUtils.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

using vantrex::toolbox::Set;

namespace {

constexpr int kPlotKind2D = 10;

} // namespace

void OpGrid::prepareGeometry()
{
    for (int g = 0; g < geometryCount; ++g)
        if (GridGeometry* geometry = getGeometry(g))
            geometry->computeLayerTable();
    GridGeometry* main = getGeometry(0);
    if (main && main->getTotalThickness() < 5e-6) {
        double reference = 1.0;
        for (int g = 1; g < geometryCount; ++g)
            if (GridGeometry* geometry = getGeometry(g); geometry && geometry->getTotalThickness() > 5e-6) {
                reference = geometry->getTotalThickness();
                break;
            }
        main->setTotalThickness(reference);
    }
    // Refinements take their parent's share of the layers, parents first.
    for (int pass = 0; pass <= geometryCount; ++pass) {
        bool waiting = false;
        for (int g = 0; g < geometryCount; ++g) {
            GridGeometry* geometry = getGeometry(g);
            if (!geometry || geometry->isLayerTableReady())
                continue;
            GridGeometry* parent = geometry->getParent();
            if (!parent) {
                geometry->setLayerTableReady(true);
                continue;
            }
            if (!parent->isLayerTableReady()) {
                waiting = true;
                continue;
            }
            const std::vector<float>& above = parent->getLayerTable();
            std::int32_t k1 = 0, k2 = 0;
            geometry->getParentRange(3, k1, k2);
            double d = 0.0;
            double e = 1.0;
            if (parent->isParentGrid() && above.size() >= 2) {
                d = above[0];
                e = above[1];
            } else if (k1 >= 1 && static_cast<std::size_t>(k2) < above.size()) {
                d = above[static_cast<std::size_t>(k1 - 1)];
                e = above[static_cast<std::size_t>(k2)];
            }
            std::vector<float> table = geometry->getLayerTable();
            for (float& position : table)
                position = static_cast<float>(d + (e - d) * position);
            geometry->setLayerTable(std::move(table));
            geometry->setLayerTableReady(true);
        }
        if (!waiting)
            break;
    }
}

float OpGrid::thickeningShift() const
{
    const GridGeometry* main = getGeometry(0);
    auto shift = static_cast<float>((zScale - 1.0) * (main ? main->getTotalThickness() : 0.0));
    return zIsDepth ? shift : -shift;
}

bool OpGrid::setZScale(double factor)
{
    if (std::fabs(zScale - factor) <= 5e-6)
        return false;
    zScale = factor;
    const float shift = thickeningShift();
    for (int g = 0; g < geometryCount; ++g) {
        if (GridGeometry* geometry = getGeometry(g))
            geometry->applyLayerSpacing(shift);
        if (inactiveLoaded)
            if (GridGeometry* geometry = getGeometry(g, true))
                geometry->applyLayerSpacing(shift);
    }
    computeExtents();
    return true;
}

void OpGrid::applyZScaleToInactive()
{
    if (!inactiveLoaded)
        return;
    const float shift = thickeningShift();
    for (int g = 0; g < geometryCount; ++g)
        if (GridGeometry* geometry = getGeometry(g, true))
            geometry->applyLayerSpacing(shift);
}

bool OpGrid::refreshZones(int view, bool coordinates)
{
    BusyLock busy;
    if (VexUtilDataSetIsAvailable() != TRUE)
        return false;
    const PlotType_e plotType = VexUtilFrameGetPlotType();
    if (plotType != PlotType_Cartesian3D && plotType != PlotType_Cartesian2D)
        return false;
    const bool plane = getController().getCurrentPlotKind() == kPlotKind2D;
    std::shared_ptr<LgrMap> state;
    if (plane) {
        if (view >= 4 && view <= 6)
            return false;
        state = getPlaneState((view <= 3 ? view : (view - 4) % 3 + 1) - 1);
    }
    Set zones;
    const auto zoneTotal = static_cast<int>(VexUtilDataSetGetNumZones());
    for (int z = 1; z <= zoneTotal; ++z) {
        int index = -1;
        int porosity = 1;
        bool inactive = false;
        GridGeometry* geometry = findInactiveZone(zoneName(static_cast<VexEntIndex_t>(z)), 3, index, porosity, inactive);
        if (!geometry)
            continue;
        if (porosity == 2 && dualPorosity && porosityMask == 3)
            continue;
        zones.add(z);
        const bool shown = state && index < state->getEntryCount()
                        && state->entries[static_cast<std::size_t>(index)].active
                        && state->entries[static_cast<std::size_t>(index)].position > 0;
        if (plane && !shown)
            continue;
        if (coordinates)
            plane ? geometry->fillPlaneCoordinateVariables(z) : geometry->fillCoordinateVariables(z);
        else
            plane ? geometry->fillPlaneDepthVariable(z) : geometry->fillDepthVariable(z);
        if (!geometry->getParent())
            writeDisplayBoxPoints(z, plane ? geometry->getPlaneNodeCount() : geometry->getNodeCount());
    }
    if (!zones.isEmpty()) {
        Set variables;
        for (VexEntIndex_t v = coordinates ? 1 : 3; v <= 3; ++v)
            variables.add(v);
        notifyVariablesAltered(zones, variables);
        updateZoneVariableRanges(zones, variables);
    }
    return true;
}

bool OpGrid::refreshZoneZ(int view)
{
    return refreshZones(view, false);
}

bool OpGrid::refreshZoneCoordinates(int view)
{
    return refreshZones(view, true);
}

bool OpGrid::setZScaleAndRefresh(double factor, int view)
{
    BusyLock busy;
    return setZScale(factor) && refreshZoneZ(view);
}

bool OpGrid::scaleAndRefresh(double sx, double sy, double sz, int view)
{
    BusyLock busy;
    if (!scale(sx, sy, sz))
        return false;
    computeExtents();
    return refreshZoneCoordinates(view);
}

bool OpGrid::translateAndRefresh(bool fromExtents, double& dx, double& dy, double& dz, int view)
{
    BusyLock busy;
    if (fromExtents) {
        dx = translateX - xMin;
        dy = translateY - yMin;
        dz = translateZ;
    }
    if (!translate(dx, dy, dz))
        return false;
    computeExtents();
    refreshZoneCoordinates(view);
    dx = translateX;
    dy = translateY;
    dz = translateZ;
    return true;
}

bool OpGrid::setOrientation(int mode, double& angle, double& originX, double& originY, int view)
{
    BusyLock busy;
    bool changed = false;
    switch (mode) {
    case 1:
        changed = rotate(angle);
        break;
    case 3: {
        double target = rotationAngle;
        double targetX = translateX;
        double targetY = translateY;
        if (referenceAxes.present) {
            const auto& second = referenceAxes.points[1];
            const auto& third = referenceAxes.points[2];
            const double dx = double(third[0]) - second[0];
            const double dy = double(third[1]) - second[1];
            const double length = dx * dx + dy * dy;
            if (length > 5e-6) {
                const double norm = std::sqrt(length);
                angleFromUnitVector(dy / norm, dx / norm, target);
                targetX = second[0];
                targetY = second[1];
            }
        }
        changed = rotate(target);
        if (referenceAxes.present)
            changed = translate(targetX, targetY, translateZ) || changed;
        break;
    }
    case 4:
        changed = rotate(0.0);
        break;
    case 2:
        changed = rotate(getIAxisAzimuth());
        break;
    default:
        changed = rotate(rotationAngle);
        break;
    }
    if (!changed)
        return false;
    computeExtents();
    refreshZoneCoordinates(view);
    originX = translateX;
    originY = translateY;
    angle = rotationAngle;
    return true;
}

double OpGrid::getAverageCellSize() const
{
    const GridGeometry* main = getGeometry(0);
    if (!main)
        return 0.0;
    double bounds[6];
    const_cast<GridGeometry*>(main)->getBounds(bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5]);
    if (!(bounds[1] > bounds[0]))
        return 50.0;
    const double size = ((bounds[1] - bounds[0]) / main->getDimension(1) + (bounds[3] - bounds[2]) / main->getDimension(2)
                         + (bounds[5] - bounds[4]) / main->getDimension(3))
                      / 3.0;
    return size <= 0.0 ? 50.0 : std::min(size, 50.0);
}

} // namespace vantrexzq
