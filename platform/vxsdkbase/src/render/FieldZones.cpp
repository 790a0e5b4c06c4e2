// Which zones a field plot draws and with which styles: the zones of the
// active field maps, by the styles of their field map and the frame's layer
// switches.
#include "render/FieldParts.h"

#include "model/DataLinks.h"
#include "model/DataSet.h"
#include "model/FrameStyle.h"
#include "model/Model.h"

#include <algorithm>

namespace vx {
namespace field {
namespace {

double mapValue(const FieldMap *m, const char *path)
{
    return fieldMapValue(m, path);
}

bool mapFlag(const FieldMap *m, const char *path)
{
    return mapValue(m, path) != 0.0;
}

} // namespace

double fieldMapValue(const FieldMap *m, const char *path)
{
    static const StyleBag kNone;
    return bagNumber(m ? m->styles : kNone, path);
}

ZoneStyle zoneStyle(const Frame &f, const FieldMap *m)
{
    ZoneStyle s;
    const bool contour = frameFlag(f, "FieldLayers/ShowContour") && mapFlag(m, "FieldMap/Contour/Show");
    s.contourType = static_cast<int>(mapValue(m, "FieldMap/Contour/ContourType"));
    s.flood = contour && s.contourType != ContourType_Lines;
    s.coloring = static_cast<int>(mapValue(m, "FieldMap/Contour/FloodColoring"));
    s.lines = contour && (s.contourType == ContourType_Lines || s.contourType == ContourType_Overlay);
    if (s.lines) {
        s.lineGroup = static_cast<int>(mapValue(m, "FieldMap/Contour/LineContourGroup"));
        s.lineColor = static_cast<int>(mapValue(m, "FieldMap/Contour/Color"));
        s.lineThickness = mapValue(m, "FieldMap/Contour/LineThickness");
        s.linePattern = static_cast<int>(mapValue(m, "FieldMap/Contour/LinePattern"));
        s.linePatternLength = mapValue(m, "FieldMap/Contour/PatternLength");
    }
    s.shade = frameFlag(f, "FieldLayers/ShowShade") && mapFlag(m, "FieldMap/Shade/Show");
    s.shadeColor = static_cast<int>(mapValue(m, "FieldMap/Shade/Color"));
    const bool light = frameFlag(f, "FieldLayers/UseLightingEffect");
    s.effect = static_cast<int>(mapValue(m, "FieldMap/Effects/LightingEffect"));
    s.floodLight = light && mapFlag(m, "FieldMap/Contour/UseLightingEffect") && s.effect != LightingEffect_None;
    s.shadeLight = light && mapFlag(m, "FieldMap/Shade/UseLightingEffect") && s.effect != LightingEffect_None;
    if (frameFlag(f, "FieldLayers/UseTranslucency") && mapFlag(m, "FieldMap/Effects/UseTranslucency")) {
        const double t = std::max(0.0, std::min(100.0, mapValue(m, "FieldMap/Effects/SurfaceTranslucency")));
        s.alpha = static_cast<float>(1.0 - t / 100.0);
    }
    s.mesh = frameFlag(f, "FieldLayers/ShowMesh") && mapFlag(m, "FieldMap/Mesh/Show");
    s.meshColor = static_cast<int>(mapValue(m, "FieldMap/Mesh/Color"));
    s.meshThickness = mapValue(m, "FieldMap/Mesh/LineThickness");
    s.meshPattern = static_cast<int>(mapValue(m, "FieldMap/Mesh/LinePattern"));
    s.meshPatternLength = mapValue(m, "FieldMap/Mesh/PatternLength");
    s.edge = frameFlag(f, "FieldLayers/ShowEdge") && mapFlag(m, "FieldMap/EdgeLayer/Show");
    s.edgeType = static_cast<int>(mapValue(m, "FieldMap/EdgeLayer/EdgeType"));
    s.edgeColor = static_cast<int>(mapValue(m, "FieldMap/EdgeLayer/Color"));
    s.edgeThickness = mapValue(m, "FieldMap/EdgeLayer/LineThickness");
    s.scatter = frameFlag(f, "FieldLayers/ShowScatter") && mapFlag(m, "FieldMap/Scatter/Show");
    s.scatterShape = static_cast<int>(mapValue(m, "FieldMap/Scatter/SymbolShape/GeomShape"));
    s.scatterColor = static_cast<int>(mapValue(m, "FieldMap/Scatter/Color"));
    s.scatterFillMode = static_cast<int>(mapValue(m, "FieldMap/Scatter/FillMode"));
    s.scatterFillColor = static_cast<int>(mapValue(m, "FieldMap/Scatter/FillColor"));
    s.scatterSize = mapValue(m, "FieldMap/Scatter/FrameSize");
    s.scatterThickness = mapValue(m, "FieldMap/Scatter/LineThickness");
    s.scatterFilled = mapFlag(m, "FieldMap/Scatter/SymbolShape/IsFilled");
    s.scatterSizeByVar = mapFlag(m, "FieldMap/Scatter/SizeByVariable");
    s.points = static_cast<int>(mapValue(m, "FieldMap/Points/PointsToPlot"));
    s.blanking = mapFlag(m, "FieldMap/Effects/UseValueBlanking");
    s.surfaces = static_cast<int>(mapValue(m, "FieldMap/Surfaces/SurfacesToPlot"));
    s.surfaceChoice.surfaces = s.surfaces;
    static const char *const kRanges[3][3] = {
        {"FieldMap/Surfaces/IRange/Min", "FieldMap/Surfaces/IRange/Max", "FieldMap/Surfaces/IRange/Skip"},
        {"FieldMap/Surfaces/JRange/Min", "FieldMap/Surfaces/JRange/Max", "FieldMap/Surfaces/JRange/Skip"},
        {"FieldMap/Surfaces/KRange/Min", "FieldMap/Surfaces/KRange/Max", "FieldMap/Surfaces/KRange/Skip"}};
    if (s.surfaceChoice.planes())
        for (int d = 0; d < 3; ++d)
            for (int k = 0; k < 3; ++k)
                s.surfaceChoice.range[d][k] = static_cast<LgIndex_t>(mapValue(m, kRanges[d][k]));
    return s;
}

std::vector<ZoneDraw> zonesToDraw(Frame &frame, const FieldProjection &proj)
{
    std::vector<ZoneDraw> out;
    DataSet *ds = frameDataSet(&frame);
    if (!ds)
        return out;
    syncFieldMaps(frame);
    for (LgIndex_t number : activeZones(frame)) {
        Zone *zone = ds->zone(static_cast<VexEntIndex_t>(number));
        if (!zone)
            continue;
        ZoneDraw z;
        z.zone = zone;
        z.number = static_cast<VexEntIndex_t>(number);
        z.map = fieldMapOf(frame, fieldMapOfZone(frame, z.number));
        z.style = zoneStyle(frame, z.map);
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            const VexEntIndex_t var = proj.var(k);
            if (var == 0) {
                ok = ok && k == 2; // a missing Z is flat
                continue;
            }
            if (!z.coord[k].open(*zone, var) || !z.coord[k].nodal() || z.coord[k].count() < zone->nodeCount()) {
                // 2D plots use Z only to put what is higher in front.
                if (k < 2 || proj.threeD())
                    ok = false;
                z.coord[k] = ZoneValues();
                continue;
            }
            z.hasCoord[k] = true;
            double lo = 0.0, hi = 0.0;
            if (zoneVarRange(frame, z.number, var, lo, hi))
                z.anchor[k] = 0.5 * (lo + hi);
            z.coordKey += std::to_string(var) + ':' + std::to_string(valuesVersion(*zone, var)) + ',';
        }
        if (!ok)
            continue; // coordinates that cannot be drawn
        // 2D plots show volumes from above: their exposed faces.
        z.topo = zoneTopology(frame, *zone, z.style.blanking,
                              proj.threeD() ? z.style.surfaceChoice : SurfaceChoice());
        if (!z.topo->supported)
            continue;
        Hash key;
        key.value(z.topo->generation);
        key.text(z.coordKey);
        key.value(z.anchor);
        key.value(proj.threeD());
        z.geometryKey = key.h;
        out.push_back(std::move(z));
    }
    return out;
}

} // namespace field
} // namespace vx
