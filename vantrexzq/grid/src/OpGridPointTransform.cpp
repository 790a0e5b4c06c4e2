// A point of the source placed over the transformed grid, and the azimuth of
// the grid's I axis.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridGeometry.h>

#include <cmath>

namespace vantrexzq {

void OpGrid::transformPoint(double& x, double& y, double& z) const
{
    x = scaleX * x + translateX;
    y = scaleY * y + translateY;
    z = scaleZ * z + translateZ;
    const double dx = x - rotationOriginX;
    const double dy = y - rotationOriginY;
    if (dx * dx + dy * dy > 5e-6) {
        x = rotationOriginX + rotationCos * dx + rotationSin * dy;
        y = rotationOriginY + rotationCos * dy - rotationSin * dx;
    }
}

double OpGrid::getIAxisAzimuth() const
{
    GridGeometry* main = getGeometry(0);
    if (!main || main->cells().cellCount() == 0)
        return 0.0;
    HexCellPool& pool = main->cells();
    const HexCell first = pool.cell(0);
    const CellIJK start = first.getIJK();
    // The cell of the row (J, K) with the largest I within the geometry; the
    // first cell itself at the latest.
    HexCell last = first;
    std::int32_t lastI = start.i;
    const std::int32_t ni = main->getDimension(1);
    for (std::uint32_t n = 0; n < pool.cellCount(); ++n) {
        const HexCell cell = pool.cell(n);
        const CellIJK ijk = cell.getIJK();
        if (ijk.j == start.j && ijk.k == start.k && ijk.i > lastI && ijk.i <= ni) {
            last = cell;
            lastI = ijk.i;
        }
    }
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    float z = 0.0f;
    if (first.getCorner(0).isNull() || last.getCorner(1).isNull())
        return 0.0;
    first.getCorner(0).getCartesian(x0, y0, z);
    last.getCorner(1).getCartesian(x1, y1, z);
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double lengthSquared = dx * dx + dy * dy;
    double angle = 0.0;
    if (lengthSquared > 5e-6) {
        const double length = std::sqrt(lengthSquared);
        const double ux = dx / length;
        const double uy = dy / length;
        if (std::fabs(ux * ux + uy * uy - 1.0) <= 5e-6) {
            angle = std::acos(ux) * 180.0 / M_PI;
            if (dy < 0.0)
                angle = 360.0 - angle;
        }
    }
    return std::fmod(angle + rotationAngle, 360.0);
}

} // namespace vantrexzq
