#include "render/ZoneGeometry.h"

#include "model/Blanking.h"
#include "model/DataSet.h"
#include "model/Model.h"
#include "model/ModelState.h"
#include "model/ZoneValues.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace vx {
namespace {

constexpr LgIndex_t kMaxIndex = std::numeric_limits<uint32_t>::max() - 1;

uint64_t g_generation = 0;

struct Dims {
    LgIndex_t I, J, K;    // nodes per direction
    LgIndex_t ci, cj, ck; // cells per direction (at least one)
};

Dims dimsOf(const Zone &z)
{
    return {z.iMax, z.jMax, z.kMax, std::max<LgIndex_t>(z.iMax - 1, 1), std::max<LgIndex_t>(z.jMax - 1, 1),
            std::max<LgIndex_t>(z.kMax - 1, 1)};
}

// Adds a face, dropping repeated corners; faces of fewer than three
// distinct corners are dropped.
void addFace(ZoneTopology &t, const LgIndex_t *nodes, int count, LgIndex_t element, bool volume)
{
    uint32_t n[4];
    int m = 0;
    for (int k = 0; k < count; ++k) {
        const auto v = static_cast<uint32_t>(nodes[k]);
        bool repeated = false;
        for (int q = 0; q < m; ++q)
            repeated = repeated || n[q] == v;
        if (!repeated)
            n[m++] = v;
    }
    if (m < 3)
        return;
    ZoneFace f;
    f.node[0] = n[0];
    f.node[1] = n[1];
    f.node[2] = n[2];
    f.node[3] = m == 4 ? n[3] : n[2];
    f.count = static_cast<uint8_t>(m);
    f.element = static_cast<uint32_t>(element);
    f.volume = volume;
    t.faces.push_back(f);
}

// The I, J or K planes a choice shows through an ordered volume zone: each
// plane at a node index of its direction, one face per cell of the plane,
// shown when a cell on either side is (the face takes that cell's values,
// the cell after the plane first).
void planeTopology(ZoneTopology &t, const Dims &d, const SurfaceChoice &choice)
{
    auto shown = [&](LgIndex_t e0) { return t.shown.empty() || t.shown[static_cast<size_t>(e0)] != 0; };
    auto node = [&](const LgIndex_t at[3]) { return at[0] + at[1] * d.I + at[2] * d.I * d.J; };
    const LgIndex_t nodes[3] = {d.I, d.J, d.K};
    const LgIndex_t cells[3] = {d.ci, d.cj, d.ck};
    for (int dir = 0; dir < 3; ++dir) {
        if (!choice.showsPlanes(dir))
            continue;
        const int a = (dir + 1) % 3, b = (dir + 2) % 3;
        for (LgIndex_t p : choice.planeIndices(dir, nodes[dir])) {
            for (LgIndex_t v = 0; v < cells[b]; ++v)
                for (LgIndex_t u = 0; u < cells[a]; ++u) {
                    LgIndex_t cell[3] = {0, 0, 0};
                    cell[a] = u;
                    cell[b] = v;
                    LgIndex_t element = 0;
                    for (const LgIndex_t side : {p, p - 1}) {
                        if (side < 0 || side >= cells[dir])
                            continue;
                        cell[dir] = side;
                        const LgIndex_t e0 = cell[0] + cell[1] * d.ci + cell[2] * d.ci * d.cj;
                        if (shown(e0)) {
                            element = e0 + 1;
                            break;
                        }
                    }
                    if (element == 0)
                        continue;
                    LgIndex_t q[4];
                    LgIndex_t corner[3];
                    corner[dir] = p;
                    static const int kSteps[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                    for (int c = 0; c < 4; ++c) {
                        corner[a] = u + kSteps[c][0];
                        corner[b] = v + kSteps[c][1];
                        q[c] = node(corner);
                    }
                    addFace(t, q, 4, element, false);
                }
        }
    }
}

void orderedTopology(ZoneTopology &t, const Zone &z, const SurfaceChoice &choice)
{
    const Dims d = dimsOf(z);
    const int rank = z.rank();
    t.rank = rank;
    auto shown = [&](LgIndex_t e0) { return t.shown.empty() || t.shown[static_cast<size_t>(e0)] != 0; };
    auto node = [&](LgIndex_t i, LgIndex_t j, LgIndex_t k) { return i + j * d.I + k * d.I * d.J; };
    if (rank == 3 && choice.planes()) {
        planeTopology(t, d, choice);
        return;
    }
    if (rank == 3) {
        // Exposed faces: the six faces of each shown cell whose neighbour
        // across is missing or blanked. With every surface, the faces
        // between shown cells too, each once (taken by the cell after it).
        const bool all = choice.surfaces == SurfacesToPlot_All;
        for (LgIndex_t k = 0; k < d.ck; ++k)
            for (LgIndex_t j = 0; j < d.cj; ++j)
                for (LgIndex_t i = 0; i < d.ci; ++i) {
                    const LgIndex_t e0 = i + j * d.ci + k * d.ci * d.cj;
                    if (!shown(e0))
                        continue;
                    const LgIndex_t e = e0 + 1;
                    auto open = [&](LgIndex_t ni, LgIndex_t nj, LgIndex_t nk) {
                        if (ni < 0 || nj < 0 || nk < 0 || ni >= d.ci || nj >= d.cj || nk >= d.ck)
                            return true;
                        if (all && (ni < i || nj < j || nk < k))
                            return true;
                        return !shown(ni + nj * d.ci + nk * d.ci * d.cj);
                    };
                    LgIndex_t q[4];
                    if (open(i - 1, j, k)) {
                        q[0] = node(i, j, k), q[1] = node(i, j + 1, k), q[2] = node(i, j + 1, k + 1), q[3] = node(i, j, k + 1);
                        addFace(t, q, 4, e, true);
                    }
                    if (open(i + 1, j, k)) {
                        q[0] = node(i + 1, j, k), q[1] = node(i + 1, j + 1, k), q[2] = node(i + 1, j + 1, k + 1),
                        q[3] = node(i + 1, j, k + 1);
                        addFace(t, q, 4, e, true);
                    }
                    if (open(i, j - 1, k)) {
                        q[0] = node(i, j, k), q[1] = node(i + 1, j, k), q[2] = node(i + 1, j, k + 1), q[3] = node(i, j, k + 1);
                        addFace(t, q, 4, e, true);
                    }
                    if (open(i, j + 1, k)) {
                        q[0] = node(i, j + 1, k), q[1] = node(i + 1, j + 1, k), q[2] = node(i + 1, j + 1, k + 1),
                        q[3] = node(i, j + 1, k + 1);
                        addFace(t, q, 4, e, true);
                    }
                    if (open(i, j, k - 1)) {
                        q[0] = node(i, j, k), q[1] = node(i + 1, j, k), q[2] = node(i + 1, j + 1, k), q[3] = node(i, j + 1, k);
                        addFace(t, q, 4, e, true);
                    }
                    if (open(i, j, k + 1)) {
                        q[0] = node(i, j, k + 1), q[1] = node(i + 1, j, k + 1), q[2] = node(i + 1, j + 1, k + 1),
                        q[3] = node(i, j + 1, k + 1);
                        addFace(t, q, 4, e, true);
                    }
                }
        return;
    }
    // Steps between the lattice points of the dimensions that have more
    // than one node.
    const LgIndex_t di = d.I > 1 ? 1 : 0, dj = d.J > 1 ? 1 : 0, dk = d.K > 1 ? 1 : 0;
    if (rank == 2) {
        // The two directions of the surface, in I, J, K order.
        LgIndex_t a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
        if (di && dj) {
            a[0] = 1, b[1] = 1;
        } else if (di && dk) {
            a[0] = 1, b[2] = 1;
        } else {
            a[1] = 1, b[2] = 1;
        }
        for (LgIndex_t k = 0; k < d.ck; ++k)
            for (LgIndex_t j = 0; j < d.cj; ++j)
                for (LgIndex_t i = 0; i < d.ci; ++i) {
                    const LgIndex_t e0 = i + j * d.ci + k * d.ci * d.cj;
                    if (!shown(e0))
                        continue;
                    const LgIndex_t q[4] = {node(i, j, k), node(i + a[0], j + a[1], k + a[2]),
                                            node(i + a[0] + b[0], j + a[1] + b[1], k + a[2] + b[2]),
                                            node(i + b[0], j + b[1], k + b[2])};
                    addFace(t, q, 4, e0 + 1, false);
                }
        return;
    }
    if (rank == 1) {
        for (LgIndex_t k = 0; k < d.ck; ++k)
            for (LgIndex_t j = 0; j < d.cj; ++j)
                for (LgIndex_t i = 0; i < d.ci; ++i) {
                    const LgIndex_t e0 = i + j * d.ci + k * d.ci * d.cj;
                    if (!shown(e0))
                        continue;
                    t.segments.push_back({static_cast<uint32_t>(node(i, j, k)),
                                          static_cast<uint32_t>(node(i + di, j + dj, k + dk)),
                                          static_cast<uint32_t>(e0 + 1)});
                }
    }
}

void finiteElementTopology(ZoneTopology &t, Zone &z, const SurfaceChoice &choice)
{
    t.rank = z.rank();
    if (!z.nodeMap || (z.type != ZoneType_FETriangle && z.type != ZoneType_FEQuad && z.type != ZoneType_FETetra &&
                       z.type != ZoneType_FEBrick && z.type != ZoneType_FELineSeg)) {
        t.supported = false;
        return;
    }
    const NodeMapStore &map = *z.nodeMap;
    const int32_t npe = map.nodesPerElement;
    const LgIndex_t elements = std::min(map.elements, z.elementCount());
    auto shown = [&](LgIndex_t e0) { return t.shown.empty() || t.shown[static_cast<size_t>(e0)] != 0; };
    auto valid = [&](LgIndex_t n) { return n >= 0 && n < t.nodes; };
    LgIndex_t corners[8];
    if (z.type == ZoneType_FELineSeg) {
        for (LgIndex_t e0 = 0; e0 < elements; ++e0) {
            if (!shown(e0))
                continue;
            const LgIndex_t a = map.node(e0 * npe), b = map.node(e0 * npe + 1);
            if (valid(a) && valid(b))
                t.segments.push_back({static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(e0 + 1)});
        }
        return;
    }
    if (t.rank == 2) {
        for (LgIndex_t e0 = 0; e0 < elements; ++e0) {
            if (!shown(e0))
                continue;
            bool ok = true;
            for (int32_t c = 0; c < npe && c < 4; ++c) {
                corners[c] = map.node(e0 * npe + c);
                ok = ok && valid(corners[c]);
            }
            if (ok)
                addFace(t, corners, std::min(npe, 4), e0 + 1, false);
        }
        return;
    }
    // Volumes: the faces without a shown neighbour; with every surface also
    // the faces between shown elements, each once (taken by the element of
    // the lower number).
    const bool all = choice.surfaces == SurfacesToPlot_All;
    const auto &faces = elementFaceCorners(z.type);
    const FaceNbrStore *nbrs = z.neighbours();
    const int32_t fpe = static_cast<int32_t>(faces.size());
    const bool haveNbrs = nbrs && nbrs->facesPerElement == fpe &&
                          nbrs->neighbours.size() >= static_cast<size_t>(elements * fpe);
    for (LgIndex_t e0 = 0; e0 < elements; ++e0) {
        if (!shown(e0))
            continue;
        bool ok = true;
        for (int32_t c = 0; c < npe && c < 8; ++c) {
            corners[c] = map.node(e0 * npe + c);
            ok = ok && valid(corners[c]);
        }
        if (!ok)
            continue;
        for (int32_t f = 0; f < fpe; ++f) {
            if (haveNbrs) {
                const int32_t nb = nbrs->neighbours[static_cast<size_t>(e0 * fpe + f)];
                if (nb >= 1 && nb <= elements && shown(nb - 1) && (!all || nb - 1 < e0))
                    continue;
            }
            LgIndex_t q[4];
            int m = 0;
            for (int c : faces[static_cast<size_t>(f)])
                if (c < npe)
                    q[m++] = corners[c];
            addFace(t, q, m, e0 + 1, true);
        }
    }
}

struct CacheEntry {
    std::string key;
    std::shared_ptr<const ZoneTopology> topology;
};

struct TopologyCache {
    std::map<std::tuple<VexUniqueID_t, VexUniqueID_t, bool>, CacheEntry> entries;
    // Sweeping costs a pass over the entries: only when they have doubled
    // since the last sweep.
    size_t sweepAt = 256;
};

TopologyCache &topologyCache()
{
    static auto *c = new TopologyCache;
    return *c;
}

// Drops the entries of frames and zones that are gone.
void sweep()
{
    auto &c = topologyCache().entries;
    for (auto it = c.begin(); it != c.end();) {
        if (!model().findFrame(std::get<0>(it->first)) || !findZone(std::get<1>(it->first)))
            it = c.erase(it);
        else
            ++it;
    }
}

} // namespace

void ZoneTopology::forEachEdge(const std::function<void(const ZoneEdge &)> &visit) const
{
    struct Side {
        uint32_t a, b, face;
    };
    if (faces.size() >= std::numeric_limits<uint32_t>::max())
        return;
    std::vector<Side> sides;
    sides.reserve(faces.size() * 4);
    for (size_t f = 0; f < faces.size(); ++f) {
        const ZoneFace &q = faces[f];
        for (int c = 0; c < q.count; ++c) {
            uint32_t a = q.node[c], b = q.node[(c + 1) % q.count];
            if (a > b)
                std::swap(a, b);
            sides.push_back({a, b, static_cast<uint32_t>(f)});
        }
    }
    std::sort(sides.begin(), sides.end(), [](const Side &x, const Side &y) {
        return x.a != y.a ? x.a < y.a : x.b != y.b ? x.b < y.b : x.face < y.face;
    });
    for (size_t k = 0; k < sides.size();) {
        size_t end = k + 1;
        while (end < sides.size() && sides[end].a == sides[k].a && sides[end].b == sides[k].b)
            ++end;
        visit({sides[k].a, sides[k].b, sides[k].face, end - k >= 2 ? static_cast<int64_t>(sides[k + 1].face) : -1});
        k = end;
    }
}

std::shared_ptr<const ZoneTopology> zoneTopology(const Frame &frame, Zone &zone, bool useBlanking,
                                                 const SurfaceChoice &choice)
{
    BlankingTest *blanking = nullptr;
    std::string key = std::to_string(zone.version) + ':' +
                      std::to_string(zone.nodeMap ? zone.nodeMap->version : 0) + ':' +
                      std::to_string(reinterpret_cast<uintptr_t>(zone.faceNbrs.get())) + ':' + choice.key();
    if (useBlanking) {
        BlankingTest &b = frameBlanking(frame);
        if (b.active()) {
            blanking = &b;
            key += '|' + b.signature();
            for (VexEntIndex_t v : b.variables())
                key += ',' + std::to_string(valuesVersion(zone, v));
        }
    }
    const auto id = std::make_tuple(frame.id, zone.uid, useBlanking);
    TopologyCache &cache = topologyCache();
    auto &c = cache.entries;
    auto it = c.find(id);
    if (it != c.end() && it->second.key == key)
        return it->second.topology;
    if (c.size() > cache.sweepAt) {
        sweep();
        cache.sweepAt = std::max<size_t>(256, 2 * c.size());
    }

    auto t = std::make_shared<ZoneTopology>();
    t->generation = ++g_generation;
    t->nodes = zone.nodeCount();
    t->elements = zone.elementCount();
    if (t->nodes > kMaxIndex || t->elements > kMaxIndex || t->nodes <= 0) {
        t->supported = t->nodes > 0 ? false : t->supported;
    } else {
        if (blanking)
            t->shown = blanking->zoneMask(zone);
        if (zone.ordered())
            orderedTopology(*t, zone, choice);
        else
            finiteElementTopology(*t, zone, choice);
    }
    c[id] = {key, t};
    return t;
}

bool SurfaceChoice::planes() const
{
    return surfaces >= SurfacesToPlot_IPlanes && surfaces <= SurfacesToPlot_IJKPlanes;
}

bool SurfaceChoice::showsPlanes(int direction) const
{
    static const int kPlanes[3][4] = {{SurfacesToPlot_IPlanes, SurfacesToPlot_IJPlanes, SurfacesToPlot_IKPlanes,
                                       SurfacesToPlot_IJKPlanes},
                                      {SurfacesToPlot_JPlanes, SurfacesToPlot_IJPlanes, SurfacesToPlot_JKPlanes,
                                       SurfacesToPlot_IJKPlanes},
                                      {SurfacesToPlot_KPlanes, SurfacesToPlot_JKPlanes, SurfacesToPlot_IKPlanes,
                                       SurfacesToPlot_IJKPlanes}};
    if (direction < 0 || direction > 2)
        return false;
    const int *p = kPlanes[direction];
    return std::find(p, p + 4, surfaces) != p + 4;
}

std::vector<LgIndex_t> SurfaceChoice::planeIndices(int direction, LgIndex_t nodes) const
{
    std::vector<LgIndex_t> out;
    if (direction < 0 || direction > 2 || nodes < 1)
        return out;
    // 1-based; 0 and below count back from the last node.
    auto place = [nodes](LgIndex_t v) { return v >= 1 ? std::min(v, nodes) : std::max<LgIndex_t>(nodes + v, 1); };
    const LgIndex_t first = place(range[direction][0]), last = place(range[direction][1]);
    const LgIndex_t step = std::max<LgIndex_t>(range[direction][2], 1);
    for (LgIndex_t p = first; p <= last; p += step)
        out.push_back(p - 1);
    return out;
}

std::string SurfaceChoice::key() const
{
    std::string k = std::to_string(surfaces);
    if (planes())
        for (const auto &r : range)
            k += ',' + std::to_string(r[0]) + ',' + std::to_string(r[1]) + ',' + std::to_string(r[2]);
    return k;
}

void clearZoneTopologies()
{
    topologyCache() = TopologyCache();
}

} // namespace vx
