#include "model/CutSurface.h"

#include "model/DataSet.h"
#include "model/Elements.h"

#include <algorithm>
#include <limits>

namespace vx {

bool ZoneCoordinates::open(Zone &zone, const VexEntIndex_t vars[3])
{
    for (int k = 0; k < 3; ++k)
        if (!axis[k].open(zone, vars[k]) || !axis[k].nodal() || axis[k].count() < zone.nodeCount()) {
            axis[k] = ZoneValues();
            return false;
        }
    return true;
}

bool NodalValues::open(Zone &zone, VexEntIndex_t var)
{
    *this = NodalValues();
    if (!values_.open(zone, var))
        return false;
    if (values_.nodal())
        return true;
    values_ = ZoneValues();
    FieldSlot *slot = zone.slot(var);
    derived_ = slot ? slot->derived() : nullptr;
    return derived_ != nullptr;
}

uint32_t CutBuilder::vertex(LgIndex_t a, LgIndex_t b, double t)
{
    // At an end the vertex is that node.
    if (t <= 0.0) {
        b = a;
        t = 0.0;
    } else if (t >= 1.0) {
        a = b;
        t = 0.0;
    }
    if (a > b) {
        std::swap(a, b);
        t = 1.0 - t;
    }
    const uint64_t key = (static_cast<uint64_t>(a) << 32) | static_cast<uint64_t>(b);
    const auto found = byEdge_.find(key);
    if (found != byEdge_.end())
        return found->second;
    const auto index = static_cast<uint32_t>(surface_.vertices.size());
    surface_.vertices.push_back({a, b, t});
    const Vec3 pa = coords_.at(a), pb = coords_.at(b);
    surface_.points.push_back(pa + (pb - pa) * t);
    byEdge_.emplace(key, index);
    return index;
}

void CutBuilder::polygon(const uint32_t *vertices, int count, LgIndex_t element, LgIndex_t cell)
{
    surface_.corners.insert(surface_.corners.end(), vertices, vertices + count);
    surface_.starts.push_back(static_cast<uint32_t>(surface_.corners.size()));
    surface_.elements.push_back(element);
    surface_.cells.push_back(cell);
}

bool cuttable(const Zone &zone)
{
    return hasVolumeCells(zone) && zone.nodeCount() < static_cast<LgIndex_t>(std::numeric_limits<uint32_t>::max());
}

bool cutVertexValues(Zone &zone, VexEntIndex_t var, const CutSurface &surface, std::vector<double> &out)
{
    NodalValues values;
    if (!values.open(zone, var))
        return false;
    out.resize(surface.vertices.size());
    for (size_t k = 0; k < surface.vertices.size(); ++k) {
        const CutVertex &v = surface.vertices[k];
        const double a = values(v.a);
        out[k] = v.a == v.b ? a : a + v.t * (values(v.b) - a);
    }
    return true;
}

bool cutPolygonValues(Zone &zone, VexEntIndex_t var, const CutSurface &surface, std::vector<double> &out)
{
    ZoneValues values;
    if (!values.open(zone, var))
        return false;
    out.resize(surface.polygonCount());
    if (!values.nodal()) {
        for (size_t p = 0; p < out.size(); ++p)
            out[p] = values(surface.cells[p]);
        return true;
    }
    LgIndex_t corners[8], cell = 0;
    for (size_t p = 0; p < out.size(); ++p) {
        const int n = elementCorners(zone, surface.elements[p], corners, cell);
        double sum = 0.0;
        for (int c = 0; c < n; ++c)
            sum += values(corners[c]);
        out[p] = n > 0 ? sum / n : 0.0;
    }
    return true;
}

} // namespace vx
