// The geometry of a grid definition: nodes and the eight nodes of every
// spatial block, from block sizes and depths (Cartesian and radial grids),
// node lists, corner arrays or connected corner-point lattices; then the
// output coordinates, the structural properties, the refinement fractions and
// the centring on the origin.

#include <sr3access/core/GridDefinition.h>

#include <sr3access/core/Exceptions.h>
#include <sr3access/core/GridMetaInformation.h>
#include <sr3access/core/NodeTable.h>
#include <sr3access/core/SR3DataFile.h>
#include <sr3access/core/StructuralProperties.h>

#include "Format.h"
#include "GridDataChecks.h"
#include "GridLines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace SR3Core {

namespace {

// Stored corner of each octet corner in the corner arrays.
constexpr int storedCorner[8] = {0, 1, 3, 2, 4, 5, 7, 6};

} // namespace

void GridDefinition::readBlockSizesAndDepths(std::vector<double>& sizes, std::vector<double>& depths)
{
    sizes = dataFile_->readOneDimDataSet<double>(fileId_, groupPath_ + "BLOCKSIZE");
    depths = dataFile_->readOneDimDataSet<double>(fileId_, groupPath_ + "BLOCKDEPTH");
}

void GridDefinition::checkOctets(const GridInfo& info, uint64_t capacity) const
{
    if ((static_cast<uint64_t>(info.firstSpatialIndex) + info.blockCount) * 8 > capacity)
        throw SR3Exception("Insufficient memory allocated for octet buffer");
}

uint64_t GridDefinition::copyNodes(const NodeTable& table, uint64_t capacity, double* nodes)
{
    const std::vector<double>& coordinates = table.coordinates();
    if (coordinates.size() > capacity)
        throw SR3Exception("Insufficient memory allocated for nodes buffer");
    std::copy(coordinates.begin(), coordinates.end(), nodes);
    return coordinates.size();
}

uint64_t GridDefinition::LoadGeometry(uint64_t nodesCapacity, double* nodes, uint64_t octetsCapacity, uint32_t* octets)
{
    LoadDimensions();
    if (grids_.empty())
        throw SR3Exception(format("Grid type %d is unsupported for the fundamental grid", 0));
    const std::vector<std::string> members = dataFile_->getGroupContents(fileId_, groupPath_);
    const uint32_t kind = grids_.front().kind;
    uint64_t written = 0;
    switch (kind) {
    case 1:
        written = hybridModel_ ? HandleRefinedHybridGrid(nodesCapacity, nodes, octetsCapacity, octets)
                               : CalculateCartesianCoords(nodesCapacity, nodes, octetsCapacity, octets);
        break;
    case 2:
        written = CalculateCartesianCoords(nodesCapacity, nodes, octetsCapacity, octets);
        break;
    case 12:
        written = std::find(members.begin(), members.end(), "XCORNCRCN") != members.end()
                      ? HandleCartesianConnectCornerPoint(nodesCapacity, nodes, octetsCapacity, octets)
                      : HandleCornerPointGrid(nodesCapacity, nodes, octetsCapacity, octets);
        break;
    default:
        throw SR3Exception(format("Grid type %d is unsupported for the fundamental grid", static_cast<int>(kind)));
    }
    const uint64_t nodeCount = written / 3;
    if (kind != 2)
        TransformCoordinates(nodeCount, nodes);
    CalculateStructuralProperties(nodeCount, nodes, octets);
    DetermineGridPercentages(nodeCount, nodes, octets);
    TranslateToCenter(nodeCount, nodes, kind == 2);
    geometryLoaded_ = true;
    return written;
}

uint64_t GridDefinition::CalculateCartesianCoords(uint64_t nodesCapacity, double* nodes, uint64_t octetsCapacity,
                                                  uint32_t* octets)
{
    std::vector<double> sizes, depths;
    readBlockSizesAndDepths(sizes, depths);
    NodeTable table;
    table.reserve(static_cast<size_t>(spatialSize_) + 8);
    for (const GridInfo& info : grids_) {
        checkOctets(info, octetsCapacity);
        if (info.blockCount == 0)
            continue;
        requireBlockData(info, sizes.size(), depths.size());
        const GridLines lines = info.kind == 2 ? radialLines(info, sizes.data(), depths.data())
                                               : cartesianLines(info, sizes.data(), depths.data(),
                                                                parentOrigin(info, table, octets));
        addCartesianCorners(info, lines, table, octets);
    }
    return copyNodes(table, nodesCapacity, nodes);
}

uint64_t GridDefinition::HandleCornerPointGrid(uint64_t nodesCapacity, double* nodes, uint64_t octetsCapacity,
                                               uint32_t* octets)
{
    uint64_t count = ReadNodeBasedGrid(nodesCapacity, nodes, octetsCapacity, octets);
    if (count == 0)
        count = ReadNodeTableFromCorners(nodesCapacity, nodes, octetsCapacity, octets);
    std::printf("HandleCornerPointGrid: read %d coord values\n", static_cast<int>(count));
    return count;
}

uint64_t GridDefinition::ReadNodeBasedGrid(uint64_t nodesCapacity, double* nodes, uint64_t octetsCapacity,
                                           uint32_t* octets)
{
    uint64_t nodesHeld = 0;
    uint64_t octetsHeld = 0;
    try {
        if (!dataFile_->hasDataSet(fileId_, groupPath_ + "NODES") || !dataFile_->hasDataSet(fileId_, groupPath_ + "BLOCKS"))
            return 0;
        nodesHeld = dataFile_->readOneDimDataSet<double>(fileId_, groupPath_ + "NODES", nodes, nodesCapacity);
        octetsHeld = dataFile_->readOneDimDataSet<uint32_t>(fileId_, groupPath_ + "BLOCKS", octets, octetsCapacity);
    } catch (const SR3Exception&) {
        return 0;
    }
    if (nodesHeld > nodesCapacity)
        throw SR3Exception("Insufficient memory allocated for nodes buffer");
    if (octetsHeld > octetsCapacity)
        throw SR3Exception("Insufficient memory allocated for octet buffer");
    // Node numbers are 1-based on file.
    for (uint64_t i = 0; i < octetsHeld; ++i)
        octets[i] -= 1;
    return hasDroppedGrids_ ? 3 * (nodesHeld / 3) : nodesHeld;
}

bool GridDefinition::readQuietly(const std::string& name, std::vector<double>& values)
{
    try {
        values = dataFile_->readOneDimDataSet<double>(fileId_, groupPath_ + name);
    } catch (const SR3Exception&) {
        values.clear();
    }
    return !values.empty();
}

uint64_t GridDefinition::ReadNodeTableFromCorners(uint64_t nodesCapacity, double* nodes, uint64_t octetsCapacity,
                                                  uint32_t* octets)
{
    std::vector<double> corners;
    if (!readQuietly("CORNERS", corners)) {
        for (int piece = 1; piece <= 8; ++piece) {
            std::vector<double> part;
            if (readQuietly(format("CORNERS%d", piece), part))
                corners.insert(corners.end(), part.begin(), part.end());
        }
    }
    if (corners.empty()) {
        std::vector<double> xs, ys, zs;
        if (readQuietly("XCORN8", xs) && readQuietly("YCORN8", ys) && readQuietly("ZCORN8", zs)) {
            const size_t n = std::min({xs.size(), ys.size(), zs.size()});
            corners.reserve(3 * n);
            for (size_t i = 0; i < n; ++i)
                corners.insert(corners.end(), {xs[i], ys[i], zs[i]});
        }
    }
    if (corners.empty())
        throw SR3Exception("Unable to read corner points coordinates");
    NodeTable table;
    table.reserve(static_cast<size_t>(spatialSize_) + 8);
    for (const GridInfo& info : grids_) {
        checkOctets(info, octetsCapacity);
        requireGridEntries("CORNERS", corners.size(), 24 * (static_cast<size_t>(info.firstSpatialIndex) + info.blockCount));
        for (uint32_t k = 0; k < info.nk; ++k)
            for (uint32_t j = 0; j < info.nj; ++j)
                for (uint32_t i = 0; i < info.ni; ++i) {
                    const size_t s = i + static_cast<size_t>(info.ni) * (static_cast<size_t>(k) * info.nj + j)
                                     + info.firstSpatialIndex;
                    for (int c = 0; c < 8; ++c)
                        octets[8 * s + static_cast<size_t>(c)] =
                            table.addNode(&corners[24 * s + 3 * static_cast<size_t>(storedCorner[c])]);
                }
    }
    return copyNodes(table, nodesCapacity, nodes);
}

uint64_t GridDefinition::HandleCartesianConnectCornerPoint(uint64_t nodesCapacity, double* nodes,
                                                           uint64_t octetsCapacity, uint32_t* octets)
{
    const std::vector<double> xs = dataFile_->readOneDimDataSet<double>(fileId_, groupPath_ + "XCORNCRCN");
    const std::vector<double> ys = dataFile_->readOneDimDataSet<double>(fileId_, groupPath_ + "YCORNCRCN");
    const std::vector<double> zs = dataFile_->readOneDimDataSet<double>(fileId_, groupPath_ + "ZCORNCRCN");
    const size_t n = xs.size();
    requireGridEntries("YCORNCRCN", ys.size(), n);
    requireGridEntries("ZCORNCRCN", zs.size(), n);
    if (3 * static_cast<uint64_t>(n) > nodesCapacity)
        throw SR3Exception("Insufficient memory allocated for nodes buffer");
    // The lattice numbers the nodes of one grid; refinements would overwrite it.
    if (grids_.size() > 1)
        throw SR3Exception("Refined grids are not supported with a connected corner-point lattice");
    const GridInfo& info = grids_.front();
    if (static_cast<uint64_t>(info.blockCount) * 8 > octetsCapacity)
        throw SR3Exception("Insufficient memory allocated for octet buffer");
    const uint64_t ni = info.ni, nj = info.nj, nk = info.nk;
    requireGridEntries("XCORNCRCN", n, static_cast<size_t>((ni + 1) * (nj + 1) * (nk + 1)));
    for (size_t q = 0; q < n; ++q) {
        nodes[3 * q] = xs[q];
        nodes[3 * q + 1] = ys[q];
        nodes[3 * q + 2] = zs[q];
    }
    const uint64_t plane = (ni + 1) * (nj + 1);
    for (uint64_t k = 0; k < nk; ++k)
        for (uint64_t j = 0; j < nj; ++j)
            for (uint64_t i = 0; i < ni; ++i) {
                const uint64_t base = k * plane + j * (ni + 1) + i;
                uint32_t* o = octets + 8 * (i + ni * (k * nj + j));
                const uint64_t corner[8] = {base,         base + 1,         base + ni + 2,         base + ni + 1,
                                            base + plane, base + plane + 1, base + plane + ni + 2, base + plane + ni + 1};
                for (int c = 0; c < 8; ++c)
                    o[c] = static_cast<uint32_t>(corner[c]);
            }
    return 3 * static_cast<uint64_t>(n);
}

void GridDefinition::TransformCoordinates(uint64_t nodeCount, double* nodes)
{
    if (!meta_)
        return;
    meta_->refreshLengthGain();
    for (uint64_t q = 0; q < nodeCount; ++q)
        meta_->transform(nodes[3 * q], nodes[3 * q + 1], nodes[3 * q + 2]);
}

void GridDefinition::CalculateStructuralProperties(uint64_t nodeCount, const double* nodes, const uint32_t* octets)
{
    structuralProperties_.clear();
    std::array<std::vector<float>, structuralPropertyCount> values =
        computeStructuralProperties(spatialSize_, octets, nodeCount, nodes);
    const std::vector<DerivedGridProperty>& table = derivedGridPropertyTable();
    for (size_t p = 0; p < structuralPropertyCount; ++p)
        structuralProperties_[table[p].keyword] = std::move(values[p]);
}

void GridDefinition::TranslateToCenter(uint64_t nodeCount, double* nodes, bool radial)
{
    if (nodeCount == 0)
        return;
    std::array<double, 3> low, high;
    low.fill(std::numeric_limits<double>::max());
    high.fill(-std::numeric_limits<double>::max());
    for (uint64_t q = 0; q < nodeCount; ++q)
        for (size_t a = 0; a < 3; ++a) {
            low[a] = std::min(low[a], nodes[3 * q + a]);
            high[a] = std::max(high[a], nodes[3 * q + a]);
        }
    std::array<double, 3> centre;
    for (size_t a = 0; a < 3; ++a)
        centre[a] = low[a] + (high[a] - low[a]) / 2;
    if (radial)
        centre[0] = centre[1] = 0;
    for (uint64_t q = 0; q < nodeCount; ++q)
        for (size_t a = 0; a < 3; ++a)
            nodes[3 * q + a] -= centre[a];
    for (size_t a = 0; a < 3; ++a) {
        low[a] -= centre[a];
        high[a] -= centre[a];
    }
    centre_ = centre;
    minimum_ = low;
    maximum_ = high;
}

void GridDefinition::DetermineGridPercentages(uint64_t nodeCount, const double* nodes, const uint32_t* octets)
{
    // The I, J and K edge lengths of spatial block b.
    auto edges = [&](uint64_t b) {
        std::array<double, 3> e{0, 0, 0};
        if (b >= spatialSize_)
            return e;
        const uint32_t* o = octets + 8 * b;
        const uint32_t ends[3] = {o[1], o[3], o[4]};
        if (o[0] >= nodeCount)
            return e;
        const double* p0 = nodes + 3 * static_cast<uint64_t>(o[0]);
        for (size_t a = 0; a < 3; ++a) {
            if (ends[a] >= nodeCount)
                continue;
            const double* p = nodes + 3 * static_cast<uint64_t>(ends[a]);
            e[a] = std::sqrt((p[0] - p0[0]) * (p[0] - p0[0]) + (p[1] - p0[1]) * (p[1] - p0[1])
                             + (p[2] - p0[2]) * (p[2] - p0[2]));
        }
        return e;
    };
    for (GridInfo& info : grids_) {
        if (info.parent < 0)
            continue;
        const std::array<double, 3> parentEdges = edges(info.parentSpatialIndex);
        const uint64_t f = info.firstSpatialIndex;
        const uint64_t counts[3] = {info.ni, info.nj, info.nk};
        const uint64_t strides[3] = {1, info.ni, static_cast<uint64_t>(info.ni) * info.nj};
        for (size_t a = 0; a < 3; ++a) {
            std::vector<double>& fractions = info.cumulativeFractions[a];
            fractions.assign(counts[a], 1.0);
            if (parentEdges[a] == 0)
                continue;
            double sum = 0;
            for (uint64_t m = 0; m < counts[a]; ++m) {
                sum += edges(f + m * strides[a])[a] / parentEdges[a];
                fractions[m] = sum;
            }
        }
    }
    if (grids_.empty())
        return;
    for (const auto& [spatial, child] : grids_.front().children)
        for (int axis = 0; axis < 3; ++axis)
            placeLines(static_cast<size_t>(child), axis, 0.0, 1.0);
}

void GridDefinition::placeLines(size_t g, int axis, double start, double width)
{
    GridInfo& info = grids_[g];
    const std::vector<double>& fractions = info.cumulativeFractions[static_cast<size_t>(axis)];
    std::vector<double>& merged = info.mergedLines[static_cast<size_t>(axis)];
    insertSortedUnique(merged, start);
    for (double fraction : fractions)
        insertSortedUnique(merged, start + width * fraction);
    info.ownLines[static_cast<size_t>(axis)] = merged;
    const uint64_t ni = info.ni, plane = static_cast<uint64_t>(info.ni) * info.nj;
    const std::map<uint32_t, int32_t> children = info.children;
    for (const auto& [spatial, child] : children) {
        if (spatial < info.firstSpatialIndex || child < 0 || static_cast<size_t>(child) >= grids_.size())
            continue;
        const uint64_t index = spatial - info.firstSpatialIndex;
        uint64_t c = axis == 2 ? index / std::max<uint64_t>(plane, 1)
                               : axis == 1 ? (index % std::max<uint64_t>(plane, 1)) / std::max<uint64_t>(ni, 1)
                                           : index % std::max<uint64_t>(ni, 1);
        c += 1;
        if (c > fractions.size())
            continue;
        const double low = c == 1 ? 0.0 : fractions[c - 2];
        placeLines(static_cast<size_t>(child), axis, start + width * low, width * (fractions[c - 1] - low));
        const std::vector<double> childLines = grids_[static_cast<size_t>(child)].mergedLines[static_cast<size_t>(axis)];
        std::vector<double>& own = grids_[g].mergedLines[static_cast<size_t>(axis)];
        for (double v : childLines)
            insertSortedUnique(own, v);
    }
}

} // namespace SR3Core
