// The display transform of a grid (translation, rotation about the rotation
// origin, scale) applied to the nodes of every geometry, the extents that
// follow, and the accessors of the transform and the extents.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

constexpr double kUnsetOrigin = 9.99e15;
constexpr double kDegree = 57.29577951308232;

} // namespace

void OpGrid::computeExtents()
{
    xMin = yMin = zMin = 9.99e99;
    xMax = yMax = zMax = -9.99e99;
    for (int g = 0; g < geometryCount; ++g) {
        GridGeometry* geometry = getGeometry(g);
        if (!geometry || geometry->getActiveCellCount() <= 0)
            continue;
        geometry->computeBounds();
        double bounds[6];
        geometry->getBounds(bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5]);
        xMin = std::min(xMin, bounds[0]);
        xMax = std::max(xMax, bounds[1]);
        yMin = std::min(yMin, bounds[2]);
        yMax = std::max(yMax, bounds[3]);
        zMin = std::min(zMin, bounds[4]);
        zMax = std::max(zMax, bounds[5]);
    }
    computeDisplayBox();
    if (rotationOriginX > kUnsetOrigin || rotationOriginY > kUnsetOrigin) {
        rotationOriginX = (xMin + xMax) * 0.5;
        rotationOriginY = (yMin + yMax) * 0.5;
    }
}

template <typename Apply>
void OpGrid::forEachGeometry(bool withInactive, Apply apply)
{
    for (int g = 0; g < geometryCount; ++g) {
        if (GridGeometry* geometry = getGeometry(g))
            apply(*geometry);
        if (withInactive && inactiveLoaded)
            if (GridGeometry* geometry = getGeometry(g, true))
                apply(*geometry);
    }
}

bool OpGrid::scale(double sx, double sy, double sz)
{
    const double fx = sx / scaleX;
    const double fy = sy / scaleY;
    const double fz = sz / scaleZ;
    if (std::fabs(fx - 1.0) <= 5e-4 && std::fabs(fy - 1.0) <= 5e-4 && std::fabs(fz - 1.0) <= 5e-4)
        return false;
    forEachGeometry(true, [&](GridGeometry& geometry) {
        geometry.scale(fx, fy, fz, translateX, translateY, translateZ);
    });
    scaleX = sx;
    scaleY = sy;
    scaleZ = sz;
    rotationOriginX = translateX + (rotationOriginX - translateX) * fx;
    rotationOriginY = translateY + (rotationOriginY - translateY) * fy;
    return true;
}

bool OpGrid::rotate(double degrees)
{
    const double change = std::fmod(degrees - rotationAngle, 360.0);
    if (std::fabs(change) <= 0.005)
        return false;
    const double sine = std::sin(change / kDegree);
    const double cosine = std::cos(change / kDegree);
    forEachGeometry(true, [&](GridGeometry& geometry) {
        geometry.rotate(rotationOriginX, rotationOriginY, sine, cosine);
    });
    rotationAngle = std::fmod(degrees, 360.0);
    rotationSin = std::sin(rotationAngle / kDegree);
    rotationCos = std::cos(rotationAngle / kDegree);
    return true;
}

bool OpGrid::translate(double x, double y, double z)
{
    const double dx = x - translateX;
    const double dy = y - translateY;
    const double dz = z - translateZ;
    if (std::fabs(dx) <= 0.005 && std::fabs(dy) <= 0.005 && std::fabs(dz) <= 0.005)
        return false;
    forEachGeometry(true, [&](GridGeometry& geometry) { geometry.translate(dx, dy, dz); });
    rotationOriginX += dx;
    rotationOriginY += dy;
    translateX = x;
    translateY = y;
    translateZ = z;
    return true;
}

void OpGrid::computeLabelRange()
{
    labelZMin = std::min(computeLabelDepth(zMin), zMin);
    labelZMax = std::max(computeLabelDepth(zMax), zMax);
}

bool OpGrid::rotateInactiveGeometries()
{
    rotationAngle = std::fmod(rotationAngle, 360.0);
    if (std::fabs(rotationAngle) <= 0.005)
        return false;
    const double t = rotationAngle / kDegree;
    for (int g = 0; g < geometryCount && inactiveLoaded; ++g)
        if (GridGeometry* geometry = getGeometry(g, true))
            geometry->rotate(rotationOriginX, rotationOriginY, std::sin(t), std::cos(t));
    return true;
}

bool OpGrid::applyTranslationToInactive()
{
    if (translateX == 0.0 && translateY == 0.0 && translateZ == 0.0)
        return false;
    for (int g = 0; g < geometryCount && inactiveLoaded; ++g)
        if (GridGeometry* geometry = getGeometry(g, true))
            geometry->translate(translateX, translateY, translateZ);
    return true;
}

bool OpGrid::applyScaleToInactive()
{
    if (scaleX == 1.0 && scaleY == 1.0 && scaleZ == 1.0)
        return false;
    for (int g = 0; g < geometryCount && inactiveLoaded; ++g)
        if (GridGeometry* geometry = getGeometry(g, true))
            geometry->scale(scaleX, scaleY, scaleZ, 0.0, 0.0, 0.0);
    return true;
}

void OpGrid::saveInactiveNodeDepths()
{
    for (int g = 0; g < geometryCount && inactiveLoaded; ++g)
        if (GridGeometry* geometry = getGeometry(g, true))
            geometry->saveOriginalDepths();
}

void OpGrid::getExtents(double& x0, double& x1, double& y0, double& y1, double& z0, double& z1) const
{
    x0 = xMin;
    x1 = xMax;
    y0 = yMin;
    y1 = yMax;
    z0 = zMin;
    z1 = zMax;
}

void OpGrid::getXYExtents(double& x0, double& x1, double& y0, double& y1) const
{
    x0 = xMin;
    x1 = xMax;
    y0 = yMin;
    y1 = yMax;
}

double OpGrid::getEffectiveZScale() const
{
    return userZScale != 0.0 ? userZScale : proposedZScale;
}

bool OpGrid::setUserZScale(double value)
{
    const double stored = std::clamp(value, 0.0, 100.0);
    const bool changed = std::fabs(value - userZScale) > 5e-6;
    userZScale = stored;
    return changed;
}

void OpGrid::getQuickRange(double* minimum, double* maximum) const
{
    if (minimum)
        *minimum = quickRangeMin;
    if (maximum)
        *maximum = quickRangeMax;
}

void OpGrid::getDimensions(int g, int* ni, int* nj, int* nk) const
{
    const GridGeometry* geometry = getGeometry(g);
    if (ni)
        *ni = geometry ? geometry->getDimension(1) : 0;
    if (nj)
        *nj = geometry ? geometry->getDimension(2) : 0;
    if (nk)
        *nk = geometry ? geometry->getDimension(3) : 0;
}

int OpGrid::getLayerCount() const
{
    const GridGeometry* geometry = getGeometry(0);
    return geometry ? geometry->getDimension(3) : 0;
}

void OpGrid::getPlaneSize(int direction, int* cells, int* nodes) const
{
    int ni = 0, nj = 0, nk = 0;
    getDimensions(0, &ni, &nj, &nk);
    const GridGeometry* geometry = getGeometry(0);
    if (cells)
        *cells = direction == 1 ? nj * nk : direction == 2 ? nk * ni : nj * ni;
    if (nodes)
        *nodes = geometry ? geometry->getNodeCount() : 0;
}

int OpGrid::getMaxCellCount() const
{
    int largest = 0;
    for (int g = 0; g < geometryCount; ++g)
        if (const GridGeometry* geometry = getGeometry(g))
            largest = std::max(largest, geometry->getCellCount());
    return largest;
}

int OpGrid::getNncPropertyCount() const
{
    return static_cast<int>(dataRecord->nncProperties.names.size());
}

int OpGrid::getCurrentNncPropertyIndex() const
{
    const NncPropertyRecord& record = dataRecord->nncProperties;
    if (record.currentName.empty())
        return 0;
    const auto found = std::find(record.names.begin(), record.names.end(), record.currentName);
    return found == record.names.end() ? -1 : static_cast<int>(found - record.names.begin());
}

std::string OpGrid::getGeometryName(int g) const
{
    return g >= 0 && static_cast<std::size_t>(g) < geometryNames.size() ? geometryNames[static_cast<std::size_t>(g)]
                                                                           : std::string();
}

std::string OpGrid::getGeometryAlias(int g) const
{
    return g >= 0 && static_cast<std::size_t>(g) < geometryAliases.size()
             ? geometryAliases[static_cast<std::size_t>(g)]
             : std::string();
}

void OpGrid::renameGeometry(const std::string& oldName, const std::string& newName)
{
    const auto found = std::find(geometryNames.begin(), geometryNames.end(), oldName);
    if (found != geometryNames.end())
        *found = newName;
}

void OpGrid::getTranslation(double& x, double& y, double& z) const
{
    x = translateX;
    y = translateY;
    z = translateZ;
}

void OpGrid::getScale(double& x, double& y, double& z) const
{
    x = scaleX;
    y = scaleY;
    z = scaleZ;
}

} // namespace vantrexzq
