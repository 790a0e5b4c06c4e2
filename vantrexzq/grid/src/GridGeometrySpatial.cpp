// Bounds, node transforms and the layer table of a geometry.
#include <zqgrid/GridGeometry.h>

#include <zqgrid/NodeCoordinates.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

void GridGeometry::computeBounds()
{
    xMin = yMin = zMin = kEmptyMinimum;
    xMax = yMax = zMax = kEmptyMaximum;
    const std::uint32_t cells = pool.cellCount();
    for (std::uint32_t n = 0; n < cells; ++n) {
        const HexCell cell = pool.cell(n);
        if (cell.getActivity() <= 0)
            continue;
        for (int c = 0; c < 8; ++c) {
            const HexNode node = cell.getCorner(c);
            if (node.isNull() || isUnsetCoordinate(node.x()) || isUnsetCoordinate(node.y())
                || isUnsetCoordinate(node.z()))
                continue;
            double x = 0.0;
            double y = 0.0;
            float z = 0.0f;
            node.getCartesian(x, y, z);
            xMin = std::min(xMin, x);
            xMax = std::max(xMax, x);
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
            zMin = std::min(zMin, double(z));
            zMax = std::max(zMax, double(z));
        }
    }
    boundsValid = true;
}

void GridGeometry::getBounds(double& x0, double& x1, double& y0, double& y1, double& z0, double& z1)
{
    if (!boundsValid)
        computeBounds();
    x0 = xMin;
    x1 = xMax;
    y0 = yMin;
    y1 = yMax;
    z0 = zMin;
    z1 = zMax;
}

namespace {

// Every node moved to move(x, y, z) of its Cartesian position; the nodes
// become Cartesian.
template <typename Move>
void moveNodes(HexCellPool& pool, Move move)
{
    const std::uint32_t nodes = pool.nodeCount();
    for (std::uint32_t n = 0; n < nodes; ++n) {
        HexNode node = pool.node(n);
        double x = 0.0;
        double y = 0.0;
        float z = 0.0f;
        node.getCartesian(x, y, z);
        double depth = z;
        move(x, y, depth);
        node.setCartesian(x, y, depth);
    }
}

} // namespace

void GridGeometry::scale(double sx, double sy, double sz, double cx, double cy, double cz)
{
    moveNodes(pool, [&](double& x, double& y, double& z) {
        x = (x - cx) * sx + cx;
        y = (y - cy) * sy + cy;
        z = (z - cz) * sz + cz;
    });
    boundsValid = false;
}

void GridGeometry::rotate(double cx, double cy, double sine, double cosine)
{
    moveNodes(pool, [&](double& x, double& y, double&) {
        const double dx = x - cx;
        const double dy = y - cy;
        if (dx * dx + dy * dy > 5e-6) {
            x = cx + dx * cosine + dy * sine;
            y = cy - dx * sine + dy * cosine;
        }
    });
    boundsValid = false;
}

void GridGeometry::translate(double dx, double dy, double dz)
{
    moveNodes(pool, [&](double& x, double& y, double& z) {
        x += dx;
        y += dy;
        z += dz;
    });
    boundsValid = false;
}

void GridGeometry::flipDepthSign()
{
    const std::uint32_t nodes = pool.nodeCount();
    for (std::uint32_t n = 0; n < nodes; ++n)
        pool.node(n).negateZ();
    boundsValid = false;
}

void GridGeometry::saveOriginalDepths()
{
    const std::uint32_t nodes = pool.nodeCount();
    for (std::uint32_t n = 0; n < nodes; ++n)
        pool.node(n).saveZ();
}

void GridGeometry::computeLayerTable()
{
    if (!layerTable.empty())
        return;
    saveOriginalDepths();
    layerTable.assign(static_cast<std::size_t>(std::max(nk, 0)) + 1, 0.0f);
    if (nk <= 0)
        return;
    // Mean cell thickness of each layer.
    std::vector<double> sums(static_cast<std::size_t>(nk) + 1, 0.0);
    std::vector<std::int64_t> counts(static_cast<std::size_t>(nk) + 1, 0);
    const std::uint32_t cells = pool.cellCount();
    for (std::uint32_t n = 0; n < cells; ++n) {
        const HexCell cell = pool.cell(n);
        const std::int32_t k = cell.getIJK().k;
        if (k < 1 || k > nk || !cell.hasAllCorners())
            continue;
        sums[static_cast<std::size_t>(k)] += cell.getThickness();
        ++counts[static_cast<std::size_t>(k)];
    }
    std::vector<double> thickness(static_cast<std::size_t>(nk) + 1, 0.0);
    int filled = 0;
    double total = 0.0;
    for (int k = 1; k <= nk; ++k)
        if (counts[k] > 0) {
            thickness[k] = sums[k] / double(counts[k]);
            ++filled;
            total += thickness[k];
        }
    if (filled > 0 && filled < nk) {
        const double mean = total / filled;
        for (int k = 1; k <= nk; ++k)
            if (counts[k] == 0) {
                thickness[k] = mean;
                total += mean;
            }
    }
    if (total > 5e-6) {
        double position = 0.0;
        for (int k = 1; k <= nk; ++k) {
            position += thickness[k] / total;
            layerTable[static_cast<std::size_t>(k)] = static_cast<float>(position);
        }
        totalThickness = total;
    } else {
        for (int k = 1; k <= nk; ++k)
            layerTable[static_cast<std::size_t>(k)] = static_cast<float>(double(k) / nk);
        totalThickness = 0.0;
    }
}

void GridGeometry::applyLayerSpacing(float factor)
{
    const std::uint32_t nodes = pool.nodeCount();
    if (factor == 0.0f || layerTable.empty()) {
        for (std::uint32_t n = 0; n < nodes; ++n)
            pool.node(n).restoreZ();
        boundsValid = false;
        return;
    }
    std::vector<bool> moved(nodes, false);
    const std::uint32_t cells = pool.cellCount();
    for (std::uint32_t n = 0; n < cells; ++n) {
        const HexCell cell = pool.cell(n);
        const std::int32_t k = cell.getIJK().k;
        if (k < 1 || static_cast<std::size_t>(k) >= layerTable.size())
            continue;
        for (int c = 0; c < 8; ++c) {
            const std::uint32_t index = cell.getCornerIndex(c);
            if (index == HexCellPool::kNoNode || moved[index])
                continue;
            moved[index] = true;
            const float position = layerTable[static_cast<std::size_t>(c < 4 ? k - 1 : k)];
            pool.node(index).setZFromBase(factor * position);
        }
    }
    boundsValid = false;
}

} // namespace vantrexzq
