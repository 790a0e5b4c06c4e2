#include "model/IsoSurface.h"

#include "model/DataSet.h"
#include "model/Elements.h"

#include <cmath>

namespace vx {
namespace {

// Six tetrahedra of a brick around its diagonal 0-6.
constexpr int kBrickTetras[6][4] = {{0, 5, 1, 6}, {0, 1, 2, 6}, {0, 2, 3, 6},
                                    {0, 3, 7, 6}, {0, 7, 4, 6}, {0, 4, 5, 6}};
constexpr int kTetra[1][4] = {{0, 1, 2, 3}};

} // namespace

void isoSurface(Zone &zone, const ZoneCoordinates &coords, const NodalValues &values, double value,
                const std::vector<uint8_t> &shown, CutSurface &out)
{
    if (!cuttable(zone) || !coords.valid() || !values.valid() || !std::isfinite(value))
        return;
    CutBuilder build(out, coords);
    forEachVolumeCell(zone, shown, [&](LgIndex_t e, const LgIndex_t *corner, int count, LgIndex_t cell) {
        double f[8];
        bool above = false, below = false;
        for (int c = 0; c < count; ++c) {
            f[c] = values(corner[c]);
            (f[c] >= value ? above : below) = true;
        }
        if (!above || !below)
            return;
        const int(*tetras)[4] = count == 8 ? kBrickTetras : kTetra;
        const int tetraCount = count == 8 ? 6 : 1;
        for (int q = 0; q < tetraCount; ++q) {
            const int *t = tetras[q];
            int in[4], outside[4], ni = 0, no = 0;
            for (int c = 0; c < 4; ++c)
                (f[t[c]] >= value ? in[ni++] : outside[no++]) = t[c];
            if (ni == 0 || no == 0)
                continue;
            auto crossing = [&](int a, int b) {
                const double fa = f[a], fb = f[b];
                return build.vertex(corner[a], corner[b], fa == fb ? 0.0 : (value - fa) / (fb - fa));
            };
            uint32_t polygon[4];
            int m = 0;
            if (ni == 1 || no == 1) {
                // One corner apart from the other three: a triangle.
                const int apart = ni == 1 ? in[0] : outside[0];
                const int *rest = ni == 1 ? outside : in;
                for (int k = 0; k < 3; ++k)
                    polygon[m++] = crossing(apart, rest[k]);
            } else {
                // Two and two: a quadrilateral around the four crossed edges.
                polygon[m++] = crossing(in[0], outside[0]);
                polygon[m++] = crossing(in[0], outside[1]);
                polygon[m++] = crossing(in[1], outside[1]);
                polygon[m++] = crossing(in[1], outside[0]);
            }
            // Corners that fell on the same node make a smaller polygon.
            int k = 0;
            for (int j = 0; j < m; ++j) {
                bool repeated = false;
                for (int i = 0; i < k; ++i)
                    repeated = repeated || polygon[i] == polygon[j];
                if (!repeated)
                    polygon[k++] = polygon[j];
            }
            if (k >= 3)
                build.polygon(polygon, k, e, cell);
        }
    });
}

} // namespace vx
