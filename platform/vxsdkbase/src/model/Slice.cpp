#include "model/Slice.h"

#include "core/Messages.h"
#include "model/Blanking.h"
#include "model/DataLinks.h"
#include "model/DataOps.h"
#include "model/DataSet.h"
#include "model/Model.h"

#include <array>
#include <cmath>

namespace vx {
namespace {

void fail(const char *functionName, const std::string &text)
{
    setLastError(std::string(functionName) + ": " + text);
}

// The cut of one zone.
struct ZoneCut {
    VexUniqueID_t zone;
    CutSurface surface;
    LgIndex_t firstNode = 0; // of its vertices in the slice zone
};

} // namespace

Zone *cutSliceZone(Frame &frame, const SlicePlane &slice, const char *functionName)
{
    DataSet *ds = requireDataSet(&frame, functionName);
    if (!ds)
        return nullptr;
    if (!(length(slice.plane.normal) > 0.0) || !allFinite({slice.plane.normal.x, slice.plane.normal.y,
                                                            slice.plane.normal.z, slice.plane.origin.x,
                                                            slice.plane.origin.y, slice.plane.origin.z})) {
        fail(functionName, "the plane needs a finite origin and a normal that is not zero.");
        return nullptr;
    }
    const VexEntIndex_t axes[3] = {axisVariable(frame, 'X'), axisVariable(frame, 'Y'), axisVariable(frame, 'Z')};
    if (!axes[0] || !axes[1] || !axes[2]) {
        fail(functionName, "the frame has no X, Y and Z variables.");
        return nullptr;
    }

    BlankingTest &blanking = frameBlanking(frame);
    std::vector<ZoneCut> cuts;
    for (LgIndex_t number : activeZones(frame)) {
        Zone *z = ds->zone(static_cast<VexEntIndex_t>(number));
        if (!z || !cuttable(*z))
            continue;
        ZoneCoordinates coords;
        if (!coords.open(*z, axes))
            continue;
        ZoneCut cut{z->uid, {}, 0};
        cutZoneByPlane(*z, coords, slice.plane, blanking.zoneMask(*z), cut.surface);
        if (!cut.surface.empty())
            cuts.push_back(std::move(cut));
    }
    // Load callbacks may have changed the data set.
    ds = frameDataSet(&frame);
    if (!ds) {
        fail(functionName, "the data set went away while its values were loaded.");
        return nullptr;
    }
    if (cuts.empty()) {
        fail(functionName, "the plane cuts no element of the active volume zones.");
        return nullptr;
    }

    // Quadrilaterals: a fan 0 1 2 3, 0 3 4 5 over each polygon; each
    // remembers its cut and polygon.
    std::vector<std::array<LgIndex_t, 4>> quads;
    std::vector<std::pair<size_t, size_t>> quadPolygon;
    LgIndex_t nodes = 0;
    for (size_t c = 0; c < cuts.size(); ++c) {
        CutSurface &s = cuts[c].surface;
        cuts[c].firstNode = nodes;
        for (size_t p = 0; p < s.polygonCount(); ++p) {
            const uint32_t *v = s.polygon(p);
            const auto m = static_cast<LgIndex_t>(s.cornerCount(p));
            for (LgIndex_t k = 1; k + 1 < m; k += 2) {
                const LgIndex_t third = k + 2 < m ? k + 2 : k + 1;
                quads.push_back({nodes + v[0], nodes + v[k], nodes + v[k + 1], nodes + v[third]});
                quadPolygon.push_back({c, p});
            }
        }
        nodes += static_cast<LgIndex_t>(s.vertices.size());
    }

    ZoneSpec spec;
    spec.name = "Slice";
    spec.type = ZoneType_FEQuad;
    spec.iMax = nodes;
    spec.jMax = static_cast<LgIndex_t>(quads.size());
    spec.defer = true;
    const Zone *first = findZone(cuts.front().zone);
    if (!first) {
        fail(functionName, "the zones cut went away while their values were loaded.");
        return nullptr;
    }
    for (const auto &slot : first->slots) {
        spec.types.push_back(slot->store()->type());
        spec.locations.push_back(slot->store()->location());
    }
    Zone *sliceZone = addZone(*ds, spec, functionName);
    if (!sliceZone)
        return nullptr;
    const VexUniqueID_t sliceUid = sliceZone->uid;
    for (size_t q = 0; q < quads.size(); ++q)
        for (int c = 0; c < 4; ++c)
            sliceZone->nodeMap->setNode(static_cast<LgIndex_t>(q) * 4 + c, quads[q][static_cast<size_t>(c)]);

    for (size_t v = 0; v < sliceZone->slots.size(); ++v) {
        const VexEntIndex_t var = static_cast<VexEntIndex_t>(v + 1);
        const bool nodalOut = sliceZone->slots[v]->store()->location() == ValueLocation_Nodal;
        if (!nodalOut && !slice.copyCellCentred)
            continue;
        // The values of each cut zone, where it has any.
        std::vector<std::vector<double>> values(cuts.size());
        std::vector<bool> have(cuts.size(), false);
        bool any = false;
        for (size_t c = 0; c < cuts.size(); ++c) {
            Zone *z = findZone(cuts[c].zone);
            FieldSlot *s = z ? z->slot(var) : nullptr;
            if (!s || !(s->store()->hasValues() || s->store()->lodRegistered()))
                continue;
            have[c] = nodalOut ? cutVertexValues(*z, var, cuts[c].surface, values[c])
                               : cutPolygonValues(*z, var, cuts[c].surface, values[c]);
            any = any || have[c];
        }
        sliceZone = findZone(sliceUid); // loading may call out
        if (!sliceZone)
            return nullptr;
        if (!any)
            continue;
        const auto &out = sliceZone->slots[v]->store();
        out->allocate();
        if (nodalOut) {
            for (size_t c = 0; c < cuts.size(); ++c)
                if (have[c])
                    for (size_t k = 0; k < values[c].size(); ++k)
                        out->setValue(nullptr, cuts[c].firstNode + static_cast<LgIndex_t>(k), values[c][k]);
        } else {
            for (size_t q = 0; q < quads.size(); ++q) {
                const auto [c, p] = quadPolygon[q];
                if (have[c])
                    out->setValue(nullptr, static_cast<LgIndex_t>(q), values[c][p]);
            }
        }
        out->changed();
    }
    return sliceZone;
}

} // namespace vx
