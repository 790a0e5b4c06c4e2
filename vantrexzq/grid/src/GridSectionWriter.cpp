#include <zqgrid/GridSectionWriter.h>

#include <zqgrid/GridCacheHeader.h>
#include <zqgrid/NodeCoordinates.h>

#include <zqcorebase/FileAbstract.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vantrexzq {

namespace {

// A node used by the second layer and not written yet (during a flush).
constexpr std::int32_t kUsedByNextLayer = std::numeric_limits<std::int32_t>::min();
// Records copied between files per block.
constexpr std::size_t kCopyValues = 1 << 16;

// Copies count values from one file to another, the reader and writer each
// swapping for its own byte order.
template <typename T, typename Read, typename Write>
bool copyValues(std::int64_t count, Read read, Write write)
{
    std::vector<T> buffer(static_cast<std::size_t>(std::min<std::int64_t>(count, kCopyValues)));
    while (count > 0) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(count, kCopyValues));
        if (!read(buffer.data(), n) || !write(buffer.data(), n))
            return false;
        count -= static_cast<std::int64_t>(n);
    }
    return true;
}

} // namespace

GridSectionWriter::GridSectionWriter() = default;

GridSectionWriter::~GridSectionWriter() = default;

bool GridSectionWriter::initialize(std::int32_t ni, std::int32_t nj, std::int32_t nk, double xyTolerance,
                                   double zTolerance, bool dualPorosity, bool activePass)
{
    m_cells.clear();
    m_slots.clear();
    m_xyz.clear();
    m_numbers.clear();
    m_ni = m_nj = m_nk = 0;
    m_layerSize = 0;
    if (ni < 1 || nj < 1 || nk < 1)
        return false;
    const std::int64_t layer = std::int64_t(ni) * nj;
    // Two layers of cells with eight nodes each, and as many spare nodes.
    const std::int64_t nodes = 16 * layer;
    if (nodes > std::numeric_limits<std::int32_t>::max())
        return false;
    m_ni = ni;
    m_nj = nj;
    m_nk = nk;
    m_layerSize = layer;
    m_xyTolerance = xyTolerance;
    m_zTolerance = zTolerance;
    m_dual = dualPorosity;
    m_activePass = activePass;
    m_firstLayer = 0;
    m_started = false;
    m_nodesWritten = 0;
    m_cellsWritten = 0;
    m_cells.resize(static_cast<std::size_t>(2 * layer));
    m_slots.resize(m_cells.size());
    for (std::size_t c = 0; c < m_cells.size(); ++c) {
        Cell& cell = m_cells[c];
        for (int n = 0; n < 8; ++n)
            cell.corners[n] = static_cast<std::uint32_t>(8 * c + n);
        cell.i = cell.j = cell.k = 0;
        cell.type = 0;
        cell.flags = 0;
        m_slots[c] = static_cast<std::uint32_t>(c);
    }
    m_xyz.assign(static_cast<std::size_t>(3 * nodes), 0.0f);
    m_numbers.assign(static_cast<std::size_t>(nodes), 0);
    resetFaultFlags();
    return true;
}

void GridSectionWriter::setParentBox(const std::int32_t box[6])
{
    std::copy(box, box + 6, m_parentBox);
}

void GridSectionWriter::resetFaultFlags()
{
    m_faultFlags.assign(static_cast<std::size_t>(m_layerSize), 0);
}

void GridSectionWriter::setFaultFlags(const std::vector<std::int32_t>& flags)
{
    resetFaultFlags();
    const std::size_t n = std::min(flags.size(), m_faultFlags.size());
    for (std::size_t c = 0; c < n; ++c)
        m_faultFlags[c] = static_cast<std::int16_t>(flags[c] & 0xFFFF);
}

bool GridSectionWriter::readFaultFlags(FileAbstract& file)
{
    resetFaultFlags();
    if (!file.fitsInRemaining(m_layerSize, 4))
        return false;
    std::vector<std::int32_t> values(static_cast<std::size_t>(m_layerSize));
    if (!file.readInt32Array(values.data(), values.size()))
        return false;
    setFaultFlags(values);
    return true;
}

void GridSectionWriter::markFaultColumns(const std::vector<std::int32_t>& firstCells,
                                         const std::vector<std::int32_t>& secondCells)
{
    if (m_faultFlags.empty())
        resetFaultFlags();
    const std::int64_t slots = m_layerSize * m_nk;
    const std::size_t pairs = std::min(firstCells.size(), secondCells.size());
    for (std::size_t p = 0; p < pairs; ++p) {
        std::int64_t a = firstCells[p];
        std::int64_t b = secondCells[p];
        if (a <= 0 || b <= 0 || (a > slots) != (b > slots))
            continue;
        a = (a - 1) % slots;
        b = (b - 1) % slots;
        const std::int64_t ia = a % m_ni, ja = (a / m_ni) % m_nj;
        const std::int64_t ib = b % m_ni, jb = (b / m_ni) % m_nj;
        if (ia == ib && std::llabs(ja - jb) == 1)
            m_faultFlags[static_cast<std::size_t>(ia + std::min(ja, jb) * m_ni)] |= 2;
        else if (ja == jb && std::llabs(ia - ib) == 1)
            m_faultFlags[static_cast<std::size_t>(std::min(ia, ib) + ja * m_ni)] |= 1;
    }
}

GridSectionWriter::Cell* GridSectionWriter::windowCell(std::int32_t i, std::int32_t j, std::int32_t k)
{
    const std::int32_t layer = k - m_firstLayer;
    if (i < 1 || i > m_ni || j < 1 || j > m_nj || layer < 0 || layer > 1)
        return nullptr;
    const std::int64_t slot = (i - 1) + std::int64_t(j - 1) * m_ni + layer * m_layerSize;
    return &m_cells[m_slots[static_cast<std::size_t>(slot)]];
}

bool GridSectionWriter::advanceTo(std::int32_t k, int mergeMode, FileAbstract& nodes, FileAbstract& cells)
{
    if (!m_started) {
        m_started = true;
        m_firstLayer = k - 1;
        return true;
    }
    bool ok = true;
    while (k > m_firstLayer + 1)
        ok = writeLayer(mergeMode, nodes, cells) && ok;
    return ok && k >= m_firstLayer;
}

bool GridSectionWriter::placeCell(std::int32_t i, std::int32_t j, std::int32_t k, int type, const double corners[24])
{
    Cell* cell = windowCell(i, j, k);
    if (!cell)
        return false;
    cell->i = i;
    cell->j = j;
    cell->k = k;
    cell->type = static_cast<std::int16_t>(type);
    for (int n = 0; n < 8; ++n) {
        float* xyz = &m_xyz[3 * std::size_t(cell->corners[n])];
        for (int c = 0; c < 3; ++c)
            xyz[c] = clampCoordinate(corners[3 * n + c]);
    }
    return true;
}

bool GridSectionWriter::placeCell(std::int32_t i, std::int32_t j, std::int32_t k, int type, const float corners[24])
{
    double values[24];
    std::copy(corners, corners + 24, values);
    return placeCell(i, j, k, type, values);
}

void GridSectionWriter::cartesian(std::uint32_t node, double& x, double& y, double& z) const
{
    const float* xyz = &m_xyz[3 * std::size_t(node)];
    if (m_radial)
        cylindricalToCartesian(xyz[0], xyz[1], x, y);
    else {
        x = xyz[0];
        y = xyz[1];
    }
    z = xyz[2];
}

bool GridSectionWriter::nodesMatch(std::uint32_t a, std::uint32_t b, bool checkZ) const
{
    if (a == b)
        return true;
    double xa, ya, za, xb, yb, zb;
    cartesian(a, xa, ya, za);
    cartesian(b, xb, yb, zb);
    return std::fabs(xa - xb) <= m_xyTolerance && std::fabs(ya - yb) <= m_xyTolerance
           && (!checkZ || std::fabs(za - zb) <= m_zTolerance);
}

bool GridSectionWriter::cellsCompatible(const Cell& a, const Cell& b) const
{
    if ((a.type == 0) == (b.type == 0))
        return true;
    const auto measures = [this](const Cell& cell, double& thickness, double& depth) {
        double top = 0.0, bottom = 0.0;
        for (int n = 0; n < 4; ++n) {
            top += m_xyz[3 * std::size_t(cell.corners[n]) + 2];
            bottom += m_xyz[3 * std::size_t(cell.corners[n + 4]) + 2];
        }
        thickness = std::fabs(top / 4.0 - bottom / 4.0);
        depth = (top + bottom) / 8.0;
    };
    double ta, da, tb, db;
    measures(a, ta, da);
    measures(b, tb, db);
    const double limit = 10.0 * std::max(std::min(ta, tb), 5.0);
    if (std::max(std::max(ta, tb), 5.0) > limit)
        return false;
    return std::fabs(da - db) <= limit;
}

bool GridSectionWriter::selected(const Cell& cell) const
{
    if (cell.i <= 0)
        return false;
    if (m_activePass)
        return cell.type != 0;
    return m_dual ? cell.type != 3 : cell.type == 0;
}

void GridSectionWriter::mergeLateral(bool force, bool smooth, std::int32_t first, std::int32_t last)
{
    // Shares (or, smoothing, averages into) b's node for a's corner.
    const auto share = [&](Cell& a, int ca, const Cell& b, int cb) {
        if (smooth && a.corners[ca] != b.corners[cb]) {
            float& zb = m_xyz[3 * std::size_t(b.corners[cb]) + 2];
            zb = 0.5f * (m_xyz[3 * std::size_t(a.corners[ca]) + 2] + zb);
        }
        a.corners[ca] = b.corners[cb];
    };
    const auto matches = [&](const Cell& a, const Cell& b, const int (&pairs)[4][2]) {
        if (force || smooth)
            return true;
        for (const auto& p : pairs)
            if (!nodesMatch(a.corners[p[0]], b.corners[p[1]], true))
                return false;
        return true;
    };
    static const int iPairs[4][2] = {{1, 0}, {2, 3}, {5, 4}, {6, 7}};
    static const int jPairs[4][2] = {{2, 1}, {3, 0}, {6, 5}, {7, 4}};
    for (std::int32_t k = first; k <= last; ++k) {
        for (std::int32_t j = 1; j <= m_nj; ++j)
            for (std::int32_t i = 1; i < m_ni; ++i) {
                Cell* a = windowCell(i, j, k);
                Cell* b = windowCell(i + 1, j, k);
                if (!placed(a) || !placed(b) || (m_faultFlags[std::size_t(i - 1 + (j - 1) * m_ni)] & 1)
                    || !cellsCompatible(*b, *a) || !matches(*a, *b, iPairs))
                    continue;
                for (const auto& p : iPairs)
                    share(*a, p[0], *b, p[1]);
                if ((a->type == 0) == (b->type == 0)) {
                    a->flags |= 2;
                    b->flags |= 1;
                }
            }
        bool repair = false;
        for (std::int32_t i = 1; i <= m_ni; ++i)
            for (std::int32_t j = 1; j < m_nj; ++j) {
                Cell* a = windowCell(i, j, k);
                Cell* b = windowCell(i, j + 1, k);
                if (!placed(a) || !placed(b))
                    continue;
                if (m_faultFlags[std::size_t(i - 1 + (j - 1) * m_ni)] & 2) {
                    repair = true;
                    continue;
                }
                if (!cellsCompatible(*b, *a) || !matches(*a, *b, jPairs))
                    continue;
                for (const auto& p : jPairs)
                    share(*a, p[0], *b, p[1]);
                if ((a->type == 0) == (b->type == 0)) {
                    a->flags |= 8;
                    b->flags |= 4;
                }
            }
        if (!repair)
            continue;
        for (std::int32_t j = 1; j <= m_nj; ++j)
            for (std::int32_t i = 1; i < m_ni; ++i) {
                Cell* a = windowCell(i, j, k);
                Cell* b = windowCell(i + 1, j, k);
                if (!placed(a) || !placed(b) || !(a->flags & 2))
                    continue;
                for (const auto& p : iPairs)
                    b->corners[p[1]] = a->corners[p[0]];
            }
    }
}

void GridSectionWriter::mergeVertical(bool checkZ, std::int32_t first, std::int32_t last)
{
    for (std::int32_t k = first; k < last; ++k)
        for (std::int32_t j = 1; j <= m_nj; ++j)
            for (std::int32_t i = 1; i <= m_ni; ++i) {
                Cell* a = windowCell(i, j, k);
                Cell* b = windowCell(i, j, k + 1);
                if (!placed(a) || !placed(b))
                    continue;
                bool match = true;
                for (int n = 0; n < 4 && match; ++n)
                    match = nodesMatch(a->corners[n + 4], b->corners[n], checkZ);
                if (!match)
                    continue;
                for (int n = 0; n < 4; ++n)
                    a->corners[n + 4] = b->corners[n];
                if ((a->type == 0) == (b->type == 0)) {
                    a->flags |= 32;
                    b->flags |= 16;
                }
            }
}

bool GridSectionWriter::writeFirstLayer(FileAbstract& nodes, FileAbstract& cells)
{
    const std::size_t layer = static_cast<std::size_t>(m_layerSize);
    for (std::size_t s = 0; s < layer; ++s) {
        const Cell& cell = m_cells[m_slots[s]];
        if (selected(cell))
            for (std::uint32_t node : cell.corners)
                if (m_numbers[node] == 0)
                    m_numbers[node] = 1;
    }
    bool ok = true;
    m_nodeBuffer.clear();
    for (std::size_t node = 0; node < m_numbers.size(); ++node) {
        if (m_numbers[node] <= 0)
            continue;
        if (m_nodesWritten == std::numeric_limits<std::int32_t>::max()) {
            ok = false;
            break;
        }
        m_numbers[node] = static_cast<std::int32_t>(++m_nodesWritten);
        m_nodeBuffer.insert(m_nodeBuffer.end(), &m_xyz[3 * node], &m_xyz[3 * node] + 3);
    }
    ok = nodes.writeFloatArray(m_nodeBuffer.data(), m_nodeBuffer.size()) && ok;

    m_recordBuffer.clear();
    for (std::size_t s = 0; s < layer; ++s) {
        const Cell& cell = m_cells[m_slots[s]];
        if (selected(cell)) {
            ++m_cellsWritten;
            const std::int32_t type =
                m_activePass ? cell.type : static_cast<std::int32_t>((m_dual ? 3 : 1) - cell.type);
            m_recordBuffer.insert(m_recordBuffer.end(), {cell.i, cell.j, cell.k});
            for (std::uint32_t node : cell.corners)
                m_recordBuffer.push_back(std::abs(m_numbers[node]));
            m_recordBuffer.insert(m_recordBuffer.end(), {type, static_cast<std::int32_t>(cell.flags)});
        }
        for (int n = 0; n < 4; ++n)
            m_numbers[cell.corners[n]] = std::abs(m_numbers[cell.corners[n]]);
    }
    return cells.writeInt32Array(m_recordBuffer.data(), m_recordBuffer.size()) && ok;
}

void GridSectionWriter::recycleLayers()
{
    const std::size_t layer = static_cast<std::size_t>(m_layerSize);
    for (std::size_t s = layer; s < 2 * layer; ++s)
        for (std::uint32_t node : m_cells[m_slots[s]].corners) {
            std::int32_t& number = m_numbers[node];
            if (number == 0)
                number = kUsedByNextLayer;
            else if (number > 0)
                number = -number;
        }
    // Fresh nodes for the first layer's cells, which become the new second
    // layer.
    std::size_t cursor = 0;
    const std::size_t pool = m_numbers.size();
    for (std::size_t s = 0; s < layer && cursor < pool; ++s) {
        Cell& cell = m_cells[m_slots[s]];
        for (std::uint32_t& corner : cell.corners) {
            while (cursor < pool && m_numbers[cursor] < 0)
                ++cursor;
            if (cursor == pool)
                break;
            corner = static_cast<std::uint32_t>(cursor);
            m_numbers[cursor++] = 0;
        }
    }
    for (std::size_t s = 0; s < layer; ++s) {
        std::swap(m_slots[s], m_slots[s + layer]);
        Cell& reset = m_cells[m_slots[s + layer]];
        reset.i = reset.j = reset.k = 0;
        reset.type = 0;
        reset.flags = 0;
    }
    for (std::int32_t& number : m_numbers)
        if (number > 0 || number == kUsedByNextLayer)
            number = 0;
}

bool GridSectionWriter::writeLayer(int mergeMode, FileAbstract& nodes, FileAbstract& cells)
{
    if (m_cells.empty())
        return false;
    const std::int32_t lo = std::max(m_firstLayer, 1);
    const std::int32_t hi = std::min(m_firstLayer + 1, m_nk);
    switch (mergeMode) {
    case 1:
        mergeLateral(false, false, lo, hi);
        mergeVertical(true, lo, hi);
        break;
    case 2:
        mergeLateral(true, false, lo, hi);
        mergeVertical(false, lo, hi);
        break;
    case 3:
        mergeLateral(false, true, lo, hi);
        mergeVertical(false, lo, hi);
        break;
    default:
        break;
    }
    const bool ok = writeFirstLayer(nodes, cells);
    recycleLayers();
    ++m_firstLayer;
    return ok;
}

bool GridSectionWriter::finishLayers(int mergeMode, FileAbstract& nodes, FileAbstract& cells)
{
    const bool ok = writeLayer(mergeMode, nodes, cells);
    return writeLayer(mergeMode, nodes, cells) && ok;
}

void GridSectionWriter::attach(FileAbstract& nodes, FileAbstract& cells, int mergeMode)
{
    m_nodesFile = &nodes;
    m_cellsFile = &cells;
    m_mergeMode = mergeMode;
}

bool GridSectionWriter::advanceTo(std::int32_t k)
{
    return m_nodesFile && advanceTo(k, m_mergeMode, *m_nodesFile, *m_cellsFile);
}

bool GridSectionWriter::writeLayer()
{
    return m_nodesFile && writeLayer(m_mergeMode, *m_nodesFile, *m_cellsFile);
}

bool GridSectionWriter::finishLayers()
{
    return m_nodesFile && finishLayers(m_mergeMode, *m_nodesFile, *m_cellsFile);
}

GridSectionWriter::SectionResult GridSectionWriter::writeGridFile(FileAbstract& nodes, FileAbstract& cells,
                                                                  FileAbstract& cache)
{
    const std::int32_t cellCount = static_cast<std::int32_t>(m_cellsWritten);
    const std::int32_t counts[12] = {m_ni,
                                     m_nj,
                                     m_nk,
                                     cellCount,
                                     cellCount,
                                     m_parentBox[0],
                                     m_parentBox[1],
                                     m_parentBox[2],
                                     m_parentBox[3],
                                     m_parentBox[4],
                                     m_parentBox[5],
                                     static_cast<std::int32_t>(m_nodesWritten)};
    bool ok = m_cellsWritten <= std::numeric_limits<std::int32_t>::max();
    ok = writeGridNamePair(cache, m_name, m_parentName) && ok;
    ok = cache.writeInt32Array(counts, 12) && ok;
    nodes.rewind();
    cells.rewind();
    ok = ok
         && copyValues<float>(
             3 * m_nodesWritten, [&](float* v, std::size_t n) { return nodes.readFloatArray(v, n); },
             [&](const float* v, std::size_t n) { return cache.writeFloatArray(v, n); });
    ok = ok
         && copyValues<std::int32_t>(
             kCellRecordWords * m_cellsWritten,
             [&](std::int32_t* v, std::size_t n) { return cells.readInt32Array(v, n); },
             [&](const std::int32_t* v, std::size_t n) { return cache.writeInt32Array(v, n); });
    nodes.rewind();
    cells.rewind();
    if (!ok || nodes.hasWriteError() || cells.hasWriteError())
        return SectionResult::WriteFailed;
    return m_cellsWritten == std::int64_t(m_ni) * m_nj * m_nk ? SectionResult::Complete
                                                              : SectionResult::MissingCells;
}

} // namespace vantrexzq
