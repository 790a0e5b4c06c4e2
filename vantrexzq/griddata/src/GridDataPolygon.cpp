// The region of a geometry drawn in a grid frame, as the point test the grid
// model's cell selection asks for every cell corner.
#include <zqgriddata/GridData.h>

#include <zqgriddata/PolyBoundary.h>

#include <memory>

namespace vantrexzq {

std::function<bool(double, double)> GridData::readPolygon(int geometryId) const
{
    auto region = std::make_shared<PolyBoundary>();
    if (!region->setFromGeometry(geometryId))
        return {};
    return [region](double x, double y) { return region->contains(x, y); };
}

} // namespace vantrexzq
