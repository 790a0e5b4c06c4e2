// The slices of 3D field plots ("SliceLayers" "Show"): planes normal to the
// X, Y or Z axis ("GlobalSlice" "SliceSurface" 0, 1, 2) through the volume
// zones drawn, at the positions "GlobalSlice" names on that axis: the
// primary slice at "Position1", the start and end slices at "Position1"
// and "Position2", and "NumIntermediateSlices" evenly between them; each in
// the styles of slice group 1 (render/CutSurfaces.h). Slices come from
// volume zones ("SliceAttributes" "SliceSource" 1); the other sources give
// none.
#include "render/CutSurfaces.h"

#include "model/DataSet.h"
#include "model/FrameStyle.h"
#include "model/SliceCut.h"

#include <algorithm>
#include <cstdio>

namespace vx {
namespace field {
namespace {

// The positions of the slices shown, in order, each once.
std::vector<double> slicePositions(const Frame &f, char axis)
{
    const std::string a(1, axis);
    const double first = frameNumber(f, "GlobalSlice/Position1/" + a, -1, 0.0);
    const double last = frameNumber(f, "GlobalSlice/Position2/" + a, -1, 0.0);
    std::vector<double> out;
    if (frameFlag(f, "GlobalSlice/ShowPrimarySlice", -1, true))
        out.push_back(first);
    if (frameFlag(f, "GlobalSlice/ShowStartEndSlice")) {
        out.push_back(first);
        out.push_back(last);
    }
    if (frameFlag(f, "GlobalSlice/ShowIntermediateSlices")) {
        const int n = std::max(1, static_cast<int>(frameNumber(f, "GlobalSlice/NumIntermediateSlices", -1, 1)));
        for (int k = 1; k <= n; ++k)
            out.push_back(first + (last - first) * k / (n + 1));
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace

std::vector<CutDraw> slicesToDraw(FieldPass &p, const std::vector<ZoneDraw> &zones)
{
    std::vector<CutDraw> out;
    const Frame &f = p.frame;
    if (!p.setup.threeD || !frameFlag(f, "SliceLayers/Show"))
        return out;
    if (static_cast<int>(frameNumber(f, "SliceAttributes/SliceSource", 1, SliceSource_VolumeZones)) !=
        SliceSource_VolumeZones)
        return out;
    const int surface = std::max(0, std::min(2, static_cast<int>(frameNumber(f, "GlobalSlice/SliceSurface", -1, 0))));
    const std::vector<double> positions = slicePositions(f, "XYZ"[surface]);
    const CutSurfaceStyle style = cutSurfaceStyle(f, "SliceAttributes", 1);
    std::vector<CutSource> sources = cutSources(p, zones, style.blanking);
    for (size_t k = 0; k < positions.size(); ++k) {
        CutPlane plane;
        double origin[3] = {0, 0, 0}, normal[3] = {0, 0, 0};
        origin[surface] = positions[k];
        normal[surface] = 1.0;
        plane.origin = {origin[0], origin[1], origin[2]};
        plane.normal = {normal[0], normal[1], normal[2]};
        char where[64];
        std::snprintf(where, sizeof where, "%d,%.17g", surface, positions[k]);
        for (CutSource &s : sources) {
            CutDraw d = cutDraw(p, s, style, "slice/" + std::to_string(k), where, [&](CutSurface &cut) {
                cutZoneByPlane(*s.zone->zone, s.coords, plane, *s.shown, cut);
            });
            if (!d.surface->empty())
                out.push_back(std::move(d));
        }
    }
    return out;
}

} // namespace field
} // namespace vx
