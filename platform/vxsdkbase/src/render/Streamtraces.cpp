#include "render/Streamtraces.h"

#include "model/DataSet.h"
#include "model/StreamIntegration.h"
#include "render/RenderState.h"

#include <cstdio>

namespace vx {
namespace field {
namespace {

constexpr double kLinePercent = 0.2;

struct StreamPath {
    std::vector<Vec3f> points; // relative to the zone's anchor
};

} // namespace

void drawStreamtraces(FieldPass &p, const std::vector<ZoneDraw> &zones)
{
    const auto &traces = p.frame.streamtraces.traces;
    if (!p.setup.threeD || traces.empty())
        return;
    VexEntIndex_t vars[3];
    vectorVariables(p.frame, vars);
    if (!vars[0] || !vars[1] || !vars[2])
        return;
    GL &gl = p.gl;
    for (size_t k = 0; k < traces.size(); ++k) {
        const Streamtrace &t = traces[k];
        const ZoneDraw *z = nullptr;
        for (const ZoneDraw &candidate : zones)
            if (candidate.zone->uid == t.zone)
                z = &candidate;
        if (!z)
            continue;
        char seed[128];
        std::snprintf(seed, sizeof seed, "|%.17g,%.17g,%.17g,%lld", t.seed.x, t.seed.y, t.seed.z,
                      static_cast<long long>(t.element));
        std::string key = std::to_string(z->zone->version) + ':' +
                          std::to_string(z->zone->nodeMap ? z->zone->nodeMap->version : 0) + ':' + z->coordKey + seed;
        for (VexEntIndex_t v : vars)
            key += ',' + std::to_string(v) + ':' + std::to_string(valuesVersion(*z->zone, v));
        const std::string name = "stream/" + std::to_string(k);
        auto path = renderState().geometry.get<StreamPath>(p.frame.id, name, key, [&] {
            auto out = std::make_shared<StreamPath>();
            ZoneCoordinates coords;
            for (int a = 0; a < 3; ++a)
                coords.axis[a] = z->coord[a];
            NodalValues vector[3];
            for (int a = 0; a < 3; ++a)
                if (!vector[a].open(*z->zone, vars[a]))
                    return out;
            for (const Vec3 &q : streamPath(*z->zone, coords, vector, t.element, t.seed))
                out->points.push_back({static_cast<float>(q.x - z->anchor[0]), static_cast<float>(q.y - z->anchor[1]),
                                       static_cast<float>(q.z - z->anchor[2])});
            return out;
        });
        if (path->points.size() < 2)
            continue;
        loadModelView(gl, p.setup, z->anchor);
        gl.glDisable(GL_LIGHTING);
        gl.glDisable(GL_TEXTURE_2D);
        gl.glLineWidth(thicknessPixels(kLinePercent, p.target.height));
        setColor(gl, Rgb8{0, 0, 0}, 1.0f);
        gl.glBegin(GL_LINE_STRIP);
        for (const Vec3f &q : path->points)
            gl.glVertex3f(q.x, q.y, q.z);
        gl.glEnd();
    }
}

} // namespace field
} // namespace vx
