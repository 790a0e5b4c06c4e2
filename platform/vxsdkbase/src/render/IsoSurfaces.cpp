// The iso-surfaces of 3D field plots ("IsoSurfaceLayers" "Show"): for each
// iso-surface group 1 to 8 shown ("IsoSurfaceAttributes" "ShowGroup"),
// where the variable of contour group "DefinitionContourGroup" takes the
// group's values ("IsoSurfaceSelection" 0: every level of that contour
// group; 1 to 3: "Isovalue1" to "Isovalue3"), through the volume zones
// drawn, in the group's styles (render/CutSurfaces.h).
#include "render/CutSurfaces.h"

#include "model/DataSet.h"
#include "model/FrameStyle.h"
#include "model/IsoSurface.h"

#include <algorithm>
#include <cstdio>

namespace vx {
namespace field {
namespace {

const std::string kGroup = "IsoSurfaceAttributes";

std::vector<double> isoValues(const Frame &f, int group, int definition)
{
    const int selection = static_cast<int>(frameNumber(f, kGroup + "/IsoSurfaceSelection", group, 1));
    if (selection == 0)
        return f.maps.contourLevels[definition - 1];
    std::vector<double> out;
    static const char *const kValues[3] = {"/Isovalue1", "/Isovalue2", "/Isovalue3"};
    for (int k = 0; k < std::min(3, selection); ++k)
        out.push_back(frameNumber(f, kGroup + kValues[k], group, 0.0));
    return out;
}

} // namespace

std::vector<CutDraw> isoSurfacesToDraw(FieldPass &p, const std::vector<ZoneDraw> &zones)
{
    std::vector<CutDraw> out;
    const Frame &f = p.frame;
    if (!p.setup.threeD || !frameFlag(f, "IsoSurfaceLayers/Show"))
        return out;
    const DataSet *ds = frameDataSet(&f);
    for (int g = 1; g <= 8; ++g) {
        if (!frameFlag(f, kGroup + "/ShowGroup", g))
            continue;
        const int definition =
            std::max(1, std::min(8, static_cast<int>(frameNumber(f, kGroup + "/DefinitionContourGroup", g, 1))));
        const auto var = static_cast<VexEntIndex_t>(frameNumber(f, "GlobalContour/Var", definition, 0));
        if (!ds || var < 1 || var > ds->varCount())
            continue;
        const std::vector<double> values = isoValues(f, g, definition);
        const CutSurfaceStyle style = cutSurfaceStyle(f, kGroup, g);
        std::vector<CutSource> sources = cutSources(p, zones, style.blanking);
        for (CutSource &s : sources) {
            NodalValues nodal;
            bool opened = false;
            const std::string varKey = std::to_string(var) + ':' + std::to_string(valuesVersion(*s.zone->zone, var));
            for (size_t k = 0; k < values.size(); ++k) {
                char at[64];
                std::snprintf(at, sizeof at, "|%.17g", values[k]);
                    CutDraw d = cutDraw(p, s, style, "iso/" + std::to_string(g) + '/' + std::to_string(k), varKey + at,
                                    [&](CutSurface &cut) {
                                        if (!opened) {
                                            nodal.open(*s.zone->zone, var);
                                            opened = true;
                                        }
                                        isoSurface(*s.zone->zone, s.coords, nodal, values[k],
                                                   *s.shown, cut);
                                    });
                if (!d.surface->empty())
                    out.push_back(std::move(d));
            }
        }
    }
    return out;
}

} // namespace field
} // namespace vx
