#include "model/Slice.h"

#include "core/Messages.h"
#include "model/Blanking.h"
#include "model/DataLinks.h"
#include "model/DataOps.h"
#include "model/DataSet.h"
#include "model/Model.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vx {
namespace {

bool fail(const char *functionName, const std::string &text)
{
    setLastError(std::string(functionName) + ": " + text);
    return false;
}

// A node of the slice: a point on the edge a-b of a source element.
struct CutPoint {
    size_t zone;     // index into the cut zones
    LgIndex_t element; // 0-based element of the source zone
    LgIndex_t a, b;  // 0-based source nodes
    double t;        // position from a (0) to b (1)
};

struct CutZone {
    Zone *zone;
    std::shared_ptr<FieldStore> coords[3];
};

constexpr int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                               {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

} // namespace

Zone *cutVerticalSlice(Frame &frame, const SlicePlane &plane, const char *functionName)
{
    DataSet *ds = requireDataSet(&frame, functionName);
    if (!ds)
        return nullptr;
    const double nx = plane.normal[0], ny = plane.normal[1], nz = plane.normal[2];
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (!(length > 0.0) || std::fabs(nz) > 1e-12 * length) {
        fail(functionName, "only vertical planes (NormalZ 0, a normal that is not zero) can be cut.");
        return nullptr;
    }
    const double n[3] = {nx / length, ny / length, 0.0};
    // In-plane axes: u horizontal along the plane, v up.
    const double u[3] = {-n[1], n[0], 0.0};
    const VexEntIndex_t axes[3] = {axisVariable(frame, 'X'), axisVariable(frame, 'Y'), axisVariable(frame, 'Z')};
    if (!axes[0] || !axes[1] || !axes[2]) {
        fail(functionName, "the frame has no X, Y and Z variables.");
        return nullptr;
    }

    std::vector<CutZone> zones;
    for (LgIndex_t number : activeZones(frame)) {
        Zone *z = ds->zone(static_cast<VexEntIndex_t>(number));
        if (!z || z->type != ZoneType_FEBrick || !z->nodeMap)
            continue;
        CutZone cz{z, {}};
        bool usable = true;
        for (int c = 0; c < 3; ++c) {
            cz.coords[c] = z->slot(axes[c])->store();
            usable = usable && cz.coords[c]->location() == ValueLocation_Nodal && ensureValues(cz.coords[c]);
        }
        if (usable)
            zones.push_back(cz);
    }
    // Load callbacks may have changed the data set.
    ds = frameDataSet(&frame);
    if (!ds) {
        fail(functionName, "the data set went away while its values were loaded.");
        return nullptr;
    }

    BlankingTest &blanking = frameBlanking(frame);
    const bool blank = blanking.active();
    std::vector<CutPoint> points;
    std::vector<std::array<LgIndex_t, 4>> quads;
    for (size_t zi = 0; zi < zones.size(); ++zi) {
        Zone &z = *zones[zi].zone;
        const NodeMapStore &map = *z.nodeMap;
        const LgIndex_t nodes = z.nodeCount();
        FieldData_s *refs[3];
        for (int c = 0; c < 3; ++c)
            refs[c] = zones[zi].coords[c]->users.empty() ? zones[zi].coords[c]->boundRef()
                                                          : zones[zi].coords[c]->users.front()->ref(
                                                                FieldData_s::Kind::Readable);
        for (LgIndex_t e = 0; e < map.elements; ++e) {
            if (blank && !blanking.shown(z, e + 1))
                continue;
            LgIndex_t corner[8];
            double p[8][3], d[8];
            bool valid = true;
            for (int c = 0; c < 8; ++c) {
                corner[c] = map.node(e * 8 + c);
                if (corner[c] < 0 || corner[c] >= nodes) {
                    valid = false;
                    break;
                }
                for (int k = 0; k < 3; ++k)
                    p[c][k] = zones[zi].coords[k]->value(refs[k], corner[c]);
                d[c] = (p[c][0] - plane.origin[0]) * n[0] + (p[c][1] - plane.origin[1]) * n[1];
            }
            if (!valid)
                continue;
            if (std::all_of(d, d + 8, [](double v) { return v > 0; }) ||
                std::all_of(d, d + 8, [](double v) { return v < 0; }))
                continue;
            struct Found {
                CutPoint cut;
                double pos[3];
            };
            std::vector<Found> found;
            auto add = [&](LgIndex_t a, LgIndex_t b, double t, const double *pa, const double *pb) {
                Found f{{zi, e, a, b, t}, {}};
                for (int k = 0; k < 3; ++k)
                    f.pos[k] = pa[k] + t * (pb[k] - pa[k]);
                for (const auto &g : found)
                    if (std::fabs(g.pos[0] - f.pos[0]) + std::fabs(g.pos[1] - f.pos[1]) +
                            std::fabs(g.pos[2] - f.pos[2]) <
                        1e-12)
                        return;
                found.push_back(f);
            };
            for (const auto &edge : kEdges) {
                const int a = edge[0], b = edge[1];
                if (d[a] == 0.0)
                    add(corner[a], corner[a], 0.0, p[a], p[a]);
                if (d[b] == 0.0)
                    add(corner[b], corner[b], 0.0, p[b], p[b]);
                if ((d[a] < 0.0 && d[b] > 0.0) || (d[a] > 0.0 && d[b] < 0.0))
                    add(corner[a], corner[b], d[a] / (d[a] - d[b]), p[a], p[b]);
            }
            if (found.size() < 3)
                continue;
            double cu = 0.0, cv = 0.0;
            for (const auto &f : found) {
                cu += f.pos[0] * u[0] + f.pos[1] * u[1];
                cv += f.pos[2];
            }
            cu /= static_cast<double>(found.size());
            cv /= static_cast<double>(found.size());
            std::sort(found.begin(), found.end(), [&](const Found &x, const Found &y) {
                return std::atan2(x.pos[2] - cv, x.pos[0] * u[0] + x.pos[1] * u[1] - cu) <
                       std::atan2(y.pos[2] - cv, y.pos[0] * u[0] + y.pos[1] * u[1] - cu);
            });
            const auto base = static_cast<LgIndex_t>(points.size());
            for (const auto &f : found)
                points.push_back(f.cut);
            const auto m = static_cast<LgIndex_t>(found.size());
            // A fan of quadrilaterals: 0 1 2 3, 0 3 4 5, ...
            for (LgIndex_t k = 1; k + 1 < m; k += 2) {
                const LgIndex_t third = k + 2 < m ? k + 2 : k + 1;
                quads.push_back({base, base + k, base + k + 1, base + third});
            }
        }
    }
    if (quads.empty()) {
        fail(functionName, "the plane cuts no element of the active brick zones.");
        return nullptr;
    }

    // Variables keep the type and location they have in the first cut zone.
    ZoneSpec spec;
    spec.name = "Slice";
    spec.type = ZoneType_FEQuad;
    spec.iMax = static_cast<LgIndex_t>(points.size());
    spec.jMax = static_cast<LgIndex_t>(quads.size());
    spec.defer = true;
    const Zone &first = *zones.front().zone;
    for (const auto &slot : first.slots) {
        spec.types.push_back(slot->store()->type());
        spec.locations.push_back(slot->store()->location());
    }
    std::vector<VexUniqueID_t> sourceUids;
    for (const auto &cz : zones)
        sourceUids.push_back(cz.zone->uid);
    Zone *slice = addZone(*ds, spec, functionName);
    if (!slice)
        return nullptr;
    for (size_t q = 0; q < quads.size(); ++q)
        for (int c = 0; c < 4; ++c)
            slice->nodeMap->setNode(static_cast<LgIndex_t>(q) * 4 + c, quads[q][static_cast<size_t>(c)]);

    for (size_t v = 0; v < slice->slots.size(); ++v) {
        const auto &out = slice->slots[v]->store();
        const bool nodalOut = out->location() == ValueLocation_Nodal;
        if (!nodalOut && !plane.copyCellCentred)
            continue;
        // Sources: the variable in each cut zone, when it has values.
        std::vector<std::shared_ptr<FieldStore>> sources(zones.size());
        bool any = false;
        for (size_t zi = 0; zi < zones.size(); ++zi) {
            Zone *z = findZone(sourceUids[zi]);
            FieldSlot *s = z ? z->slot(static_cast<VexEntIndex_t>(v + 1)) : nullptr;
            if (s && (s->store()->hasValues() || s->store()->lodRegistered()) && ensureValues(s->store())) {
                sources[zi] = s->store();
                any = true;
            }
        }
        if (!any)
            continue;
        out->allocate();
        auto valueAt = [&](const CutPoint &cp) {
            const auto &src = sources[cp.zone];
            if (!src)
                return 0.0;
            FieldData_s *r = src->users.empty() ? src->boundRef() : src->users.front()->ref(FieldData_s::Kind::Readable);
            auto at = [&](LgIndex_t i) { return i >= 0 && i < src->count() ? src->value(r, i) : 0.0; };
            if (src->location() == ValueLocation_CellCentered)
                return at(cp.element);
            return at(cp.a) + cp.t * (at(cp.b) - at(cp.a));
        };
        if (nodalOut) {
            for (size_t k = 0; k < points.size(); ++k)
                out->setValue(nullptr, static_cast<LgIndex_t>(k), valueAt(points[k]));
        } else {
            for (size_t q = 0; q < quads.size(); ++q)
                out->setValue(nullptr, static_cast<LgIndex_t>(q), valueAt(points[static_cast<size_t>(quads[q][0])]));
        }
        out->changed();
    }
    return slice;
}

} // namespace vx
