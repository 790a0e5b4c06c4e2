#include "render/FieldPlot.h"

#include "core/Messages.h"
#include "core/Status.h"
#include "core/VecMath.h"
#include "model/Blanking.h"
#include "model/DataLinks.h"
#include "model/DataSet.h"
#include "model/FrameStyle.h"
#include "model/Maps.h"
#include "model/Model.h"
#include "model/ModelState.h"
#include "render/Axes.h"
#include "render/Canvas.h"
#include "render/ColorMaps.h"
#include "render/ContourLegend.h"
#include "render/FieldPlotValues.h"
#include "render/PickBuffer.h"
#include "render/ZoneGeometry.h"
#include "style/StyleSchema.h"

#include <opengl_interface/OpenGLInterface.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

namespace vx {

using GL = vantrex::sdk::rendering::OpenGLInterface;

// ---- display lists ------------------------------------------------------------------------

unsigned DisplayListCache::prepare(GL &gl, VexUniqueID_t frameID, const std::string &key, const std::string &signature,
                                   bool &compile)
{
    compile = false;
    Entry &e = entries_[key];
    e.frame = frameID;
    e.lastUse = tick_;
    if (e.name != 0 && e.signature == signature)
        return e.name;
    if (e.name == 0)
        e.name = gl.glGenLists(1);
    if (e.name == 0) {
        entries_.erase(key);
        return 0;
    }
    e.signature = signature;
    gl.glNewList(e.name, GL_COMPILE);
    compile = true;
    ++compiles_;
    return e.name;
}

void DisplayListCache::discard(GL &gl, const std::string &key)
{
    auto it = entries_.find(key);
    if (it == entries_.end())
        return;
    gl.glDeleteLists(it->second.name, 1);
    entries_.erase(it);
}

void DisplayListCache::beginFrame(VexUniqueID_t)
{
    ++tick_;
}

void DisplayListCache::endFrame(GL &gl, VexUniqueID_t frameID)
{
    // The lists of this frame it no longer asked for, and those of frames
    // that are gone.
    std::map<VexUniqueID_t, bool> alive;
    auto gone = [&alive](VexUniqueID_t frame) {
        auto it = alive.find(frame);
        if (it == alive.end())
            it = alive.emplace(frame, model().findFrame(frame) != nullptr).first;
        return !it->second;
    };
    for (auto it = entries_.begin(); it != entries_.end();) {
        if ((it->second.frame == frameID && it->second.lastUse != tick_) || gone(it->second.frame)) {
            gl.glDeleteLists(it->second.name, 1);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void DisplayListCache::clear(GL &gl)
{
    for (auto &e : entries_)
        gl.glDeleteLists(e.second.name, 1);
    entries_.clear();
}

DisplayListCache &currentDisplayLists()
{
    return currentContextStore().slot<DisplayListCache>("vx.FieldPlot.DisplayListCache");
}

namespace {

constexpr float kCreaseCosine = 0.70710678f; // edges between faces meeting at more than 45 degrees

// Where a field plot is drawn: the frame's rectangle in GL window
// coordinates (origin at the bottom left of the target).
struct FieldTarget {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Canvas *canvas = nullptr;
    // Lists kept in the current context; null in the pick pass.
    DisplayListCache *lists = nullptr;
    PickIds *pick = nullptr;
};

// ---- style values -------------------------------------------------------------------------------

double mapValue(const FieldMap *m, const char *path)
{
    static const StyleBag kNone;
    return bagNumber(m ? m->styles : kNone, path);
}

bool mapFlag(const FieldMap *m, const char *path)
{
    return mapValue(m, path) != 0.0;
}

struct ZoneStyle {
    bool flood = false;
    int coloring = 1; // contour group 1..8, 0 RGB
    int contourType = ContourType_Flood;
    bool shade = false;
    int shadeColor = 7;
    bool floodLight = true;
    bool shadeLight = true;
    int effect = LightingEffect_Paneled;
    float alpha = 1.0f;
    bool mesh = false;
    int meshColor = 0;
    double meshThickness = 0.1;
    int meshPattern = 0;
    double meshPatternLength = 2.0;
    bool edge = false;
    int edgeType = EdgeType_Borders;
    int edgeColor = 0;
    double edgeThickness = 0.1;
    bool scatter = false;
    int scatterShape = GeomShape_Square;
    int scatterColor = 0;
    int scatterFillMode = FillMode_None;
    int scatterFillColor = 0;
    double scatterSize = 1.5;
    double scatterThickness = 0.1;
    int points = PointsToPlot_SurfaceNodes;
    bool blanking = true;
    int surfaces = SurfacesToPlot_BoundaryFaces;

    std::string text() const
    {
        std::ostringstream s;
        s.precision(17);
        s << flood << ',' << coloring << ',' << contourType << ',' << shade << ',' << shadeColor << ',' << floodLight
          << shadeLight << ',' << effect << ',' << alpha << ',' << mesh << ',' << meshColor << ',' << edge << ','
          << edgeType << ',' << edgeColor << ',' << blanking << ',' << surfaces;
        return s.str();
    }
};

ZoneStyle zoneStyle(const Frame &f, const FieldMap *m)
{
    ZoneStyle s;
    s.flood = frameFlag(f, "FieldLayers/ShowContour") && mapFlag(m, "FieldMap/Contour/Show") &&
              static_cast<int>(mapValue(m, "FieldMap/Contour/ContourType")) != ContourType_Lines;
    s.coloring = static_cast<int>(mapValue(m, "FieldMap/Contour/FloodColoring"));
    s.contourType = static_cast<int>(mapValue(m, "FieldMap/Contour/ContourType"));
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
    s.points = static_cast<int>(mapValue(m, "FieldMap/Points/PointsToPlot"));
    s.blanking = mapFlag(m, "FieldMap/Effects/UseValueBlanking");
    s.surfaces = static_cast<int>(mapValue(m, "FieldMap/Surfaces/SurfacesToPlot"));
    return s;
}

// ---- what one zone draws ----------------------------------------------------------------------

struct ZoneDraw {
    Zone *zone = nullptr;
    VexEntIndex_t number = 0;
    const FieldMap *map = nullptr;
    ZoneStyle style;
    std::shared_ptr<const ZoneTopology> topo;
    ZoneValues coord[3];
    bool hasCoord[3] = {false, false, false};
    double anchor[3] = {0, 0, 0};
    std::string coordKey;

    Vec3f at(LgIndex_t n) const
    {
        Vec3f p;
        if (hasCoord[0])
            p.x = static_cast<float>(coord[0](n) - anchor[0]);
        if (hasCoord[1])
            p.y = static_cast<float>(coord[1](n) - anchor[1]);
        if (hasCoord[2])
            p.z = static_cast<float>(coord[2](n) - anchor[2]);
        return p;
    }
};

// Colouring of the zones by the contour groups used in this drawing.
struct Colorings {
    Frame &frame;
    std::map<int, std::unique_ptr<ContourColoring>> groups;
    explicit Colorings(Frame &f) : frame(f) {}
    const ContourColoring &of(int group)
    {
        auto &p = groups[group];
        if (!p)
            p = std::make_unique<ContourColoring>(frame, group);
        return *p;
    }
};

// The values a zone is flooded by, or none.
struct FloodValues {
    const ContourColoring *coloring = nullptr;
    ZoneValues value;      // the contour variable
    ZoneValues channel[3]; // RGB
    bool nodal = false;
    bool average = false;
    // Nodal values go through the colour map as a texture, so that colours
    // between the corners follow the map (and its bands).
    bool textured = false;
    std::string key;

    bool active() const { return coloring != nullptr; }
};

FloodValues floodValues(ZoneDraw &z, Colorings &colorings)
{
    FloodValues fv;
    if (!z.style.flood)
        return fv;
    const int group = z.style.coloring;
    if (group < 0 || group > 8)
        return fv;
    const ContourColoring &c = colorings.of(group);
    if (!c.valid())
        return fv;
    if (c.isRGB()) {
        for (int k = 0; k < 3; ++k)
            if (!fv.channel[k].open(*z.zone, c.channel(k)))
                return fv;
        fv.nodal = fv.channel[0].nodal();
        if (fv.channel[1].nodal() != fv.nodal || fv.channel[2].nodal() != fv.nodal)
            return fv;
        fv.key = c.signature() + std::to_string(valuesVersion(*z.zone, c.channel(0))) + ',' +
                 std::to_string(valuesVersion(*z.zone, c.channel(1))) + ',' +
                 std::to_string(valuesVersion(*z.zone, c.channel(2)));
    } else {
        if (!fv.value.open(*z.zone, c.variable()))
            return fv;
        fv.nodal = fv.value.nodal();
        fv.key = c.signature() + std::to_string(valuesVersion(*z.zone, c.variable()));
    }
    fv.average = z.style.contourType == ContourType_AverageCell;
    fv.textured = fv.nodal && !fv.average && !c.isRGB();
    fv.coloring = &c;
    return fv;
}

// ---- the colour map as a texture -------------------------------------------------------------------

// The texture coordinate of a value: bands take equal parts of the texture
// (a value between two levels lies between their parts' borders), a
// continuous map spans it.
float texCoordOf(const ContourColoring &c, double v)
{
    if (!c.banded()) {
        const double span = c.rangeMax() - c.rangeMin();
        const double f = span > 0.0 ? (v - c.rangeMin()) / span : 0.5;
        return static_cast<float>(std::max(0.0, std::min(1.0, std::isnan(f) ? 0.0 : f)));
    }
    const auto &levels = c.levels();
    const double bands = static_cast<double>(levels.size() + 1);
    if (!(v >= levels.front()))
        return static_cast<float>(0.5 / bands);
    if (v >= levels.back())
        return static_cast<float>((bands - 0.5) / bands);
    const size_t k = static_cast<size_t>(std::upper_bound(levels.begin(), levels.end(), v) - levels.begin()) - 1;
    const double frac = (v - levels[k]) / (levels[k + 1] - levels[k]);
    return static_cast<float>((static_cast<double>(k) + 1.0 + frac) / bands);
}

int textureWidth(const ContourColoring &c)
{
    int w = 256;
    while (c.banded() && w < c.bandCount() && w < 4096)
        w *= 2;
    return w;
}

// The textures of the colourings, per context.
struct ColoringTextures {
    struct Entry {
        GLuint name = 0;
        std::string signature;
    };
    std::map<int, Entry> byGroup;
};

void bindColoringTexture(GL &gl, const ContourColoring &c)
{
    auto &store = currentContextStore().slot<ColoringTextures>("vx.FieldPlot.ColoringTextures");
    ColoringTextures::Entry &e = store.byGroup[c.group()];
    if (e.name == 0)
        gl.glGenTextures(1, &e.name);
    gl.glBindTexture(GL_TEXTURE_2D, e.name);
    const std::string sig = c.signature();
    if (e.signature != sig) {
        const int w = textureWidth(c);
        std::vector<unsigned char> texels(static_cast<size_t>(w) * 4);
        for (int t = 0; t < w; ++t) {
            const Rgb8 color = c.banded() ? c.bandColor(t * c.bandCount() / w) : c.mapColor(static_cast<double>(t) / (w - 1));
            texels[4 * t] = color.r;
            texels[4 * t + 1] = color.g;
            texels[4 * t + 2] = color.b;
            texels[4 * t + 3] = 255;
        }
        gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        const GLint filter = c.banded() ? GL_NEAREST : GL_LINEAR;
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        e.signature = sig;
    }
    gl.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    gl.glEnable(GL_TEXTURE_2D);
}

// The texture coordinate within the texture's texels (a continuous map
// reaches its end colours at the ends).
float texelCoord(const ContourColoring &c, double v)
{
    const float f = texCoordOf(c, v);
    if (c.banded())
        return f;
    const float w = static_cast<float>(textureWidth(c));
    return (0.5f + f * (w - 1.0f)) / w;
}

// Colour and cut-off of one value position.
struct Shade {
    Rgb8 color;
    bool cut = false;
};

Shade shadeAt(const FloodValues &fv, LgIndex_t index0)
{
    Shade s;
    if (fv.coloring->isRGB()) {
        const double r = fv.channel[0](index0), g = fv.channel[1](index0), b = fv.channel[2](index0);
        s.color = fv.coloring->rgbOf(r, g, b);
        s.cut = std::isnan(r) || std::isnan(g) || std::isnan(b);
        return s;
    }
    const double v = fv.value(index0);
    s.color = fv.coloring->colorOf(v);
    s.cut = fv.coloring->cutOff(v);
    return s;
}

double floodScalar(const FloodValues &fv, LgIndex_t index0)
{
    return fv.coloring->isRGB() ? 0.0 : fv.value(index0);
}

// ---- line styles ---------------------------------------------------------------------------------

float thicknessPixels(double framePercent, int frameHeightPixels)
{
    return std::max(1.0f, static_cast<float>(framePercent / 100.0 * frameHeightPixels));
}

void applyPattern(Canvas &canvas, int pattern, double patternLength, int frameHeightPixels)
{
    canvas.linePattern(static_cast<LinePattern_e>(pattern), patternLength / 100.0 * frameHeightPixels);
}

void setColor(GL &gl, Rgb8 c, float alpha)
{
    const GLfloat v[4] = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha};
    gl.glColor4fv(v);
}

void setPickColor(GL &gl, uint32_t id)
{
    GLfloat v[4] = {0, 0, 0, 1};
    PickIds::color(id, v);
    gl.glColor4fv(v);
}

// ---- faces ------------------------------------------------------------------------------------------

// The unnormalised normal of a face (Newell), turned outwards for faces of
// volume elements.
Vec3f faceNormal(const ZoneDraw &z, const ZoneFace &f, const Vec3f *p, bool &flipped)
{
    Vec3f n;
    for (int k = 0; k < f.count; ++k) {
        const Vec3f &a = p[k], &b = p[(k + 1) % f.count];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    flipped = false;
    if (f.volume) {
        LgIndex_t corners[8], cell = 0;
        const int count = elementCorners(*z.zone, f.element, corners, cell);
        if (count > 0) {
            Vec3f centre, faceCentre;
            for (int k = 0; k < count; ++k) {
                const Vec3f q = z.at(corners[k]);
                centre.x += q.x / count;
                centre.y += q.y / count;
                centre.z += q.z / count;
            }
            for (int k = 0; k < f.count; ++k) {
                faceCentre.x += p[k].x / f.count;
                faceCentre.y += p[k].y / f.count;
                faceCentre.z += p[k].z / f.count;
            }
            if (dot(n, faceCentre - centre) < 0.0f) {
                n = {-n.x, -n.y, -n.z};
                flipped = true;
            }
        }
    }
    return n;
}

// Whether a face is drawn: in 2D only the faces of volumes that look up.
bool faceDrawn(bool threeD, const ZoneDraw &z, const ZoneFace &f, const Vec3f &normal)
{
    if (threeD || !f.volume || !z.hasCoord[2])
        return true;
    return normal.z > 0.0f;
}

LgIndex_t cellIndexOf(const Zone &zone, LgIndex_t element)
{
    LgIndex_t corners[8], cell = 0;
    elementCorners(zone, element, corners, cell);
    return cell;
}

// Node normals averaged over the shown faces (for Gouraud light).
std::vector<float> nodeNormals(const ZoneDraw &z, bool threeD)
{
    std::vector<float> normals(static_cast<size_t>(z.topo->nodes) * 3, 0.0f);
    Vec3f p[4];
    for (const ZoneFace &f : z.topo->faces) {
        for (int k = 0; k < f.count; ++k)
            p[k] = z.at(f.node[k]);
        bool flipped = false;
        const Vec3f n = faceNormal(z, f, p, flipped);
        if (!faceDrawn(threeD, z, f, n))
            continue;
        for (int k = 0; k < f.count; ++k) {
            float *q = &normals[static_cast<size_t>(f.node[k]) * 3];
            q[0] += n.x;
            q[1] += n.y;
            q[2] += n.z;
        }
    }
    return normals;
}

// Which faces a pass draws.
enum class FaceSet { All, Flooded, CutOff };

// Draws the faces of a zone: flooded, shaded, or (pick) in the colours of
// their elements. Textured flooding draws the flooded faces with texture
// coordinates and leaves the cut-off ones to a pass of their own.
void emitFaces(GL &gl, const ZoneDraw &z, bool threeD, const FloodValues *fv, bool light, bool gouraud,
               const Rgb8 &shadeColor, bool shade, uint32_t pickFirst, FaceSet which = FaceSet::All)
{
    const bool pick = pickFirst != 0;
    std::vector<float> normals;
    if (light && gouraud && !pick)
        normals = nodeNormals(z, threeD);
    const float alpha = z.style.alpha;
    const bool textured = fv && fv->active() && fv->textured;
    Vec3f p[4];
    gl.glBegin(GL_QUADS);
    for (const ZoneFace &f : z.topo->faces) {
        for (int k = 0; k < f.count; ++k)
            p[k] = z.at(f.node[k]);
        bool flipped = false;
        const Vec3f n = faceNormal(z, f, p, flipped);
        if (!faceDrawn(threeD, z, f, n))
            continue;
        // Corner order: outward faces keep a counter-clockwise winding.
        static const int forward[2][4] = {{0, 1, 2, 2}, {0, 1, 2, 3}};
        static const int backward[2][4] = {{2, 1, 0, 0}, {3, 2, 1, 0}};
        const int *order = (flipped ? backward : forward)[f.count == 4 ? 1 : 0];
        if (pick) {
            setPickColor(gl, pickFirst + f.element - 1);
            for (int k = 0; k < 4; ++k) {
                const Vec3f &q = p[order[k]];
                gl.glVertex3f(q.x, q.y, q.z);
            }
            continue;
        }
        // Colours: per element, per corner, or texture coordinates.
        Rgb8 colors[4];
        float coords[4] = {0, 0, 0, 0};
        bool perCorner = false;
        bool flooded = fv && fv->active();
        if (flooded) {
            if (!fv->nodal) {
                const Shade s = shadeAt(*fv, cellIndexOf(*z.zone, f.element));
                flooded = !s.cut;
                colors[0] = s.color;
            } else if (fv->average || fv->coloring->isRGB()) {
                double sum = 0.0;
                for (int k = 0; k < f.count; ++k)
                    sum += floodScalar(*fv, f.node[k]);
                const double mean = sum / f.count;
                if (fv->coloring->isRGB() && !fv->average) {
                    for (int k = 0; k < f.count; ++k)
                        colors[k] = shadeAt(*fv, f.node[k]).color;
                    perCorner = true;
                } else if (fv->coloring->isRGB()) {
                    double rgb[3] = {0, 0, 0};
                    for (int k = 0; k < f.count; ++k)
                        for (int c = 0; c < 3; ++c)
                            rgb[c] += fv->channel[c](f.node[k]) / f.count;
                    colors[0] = fv->coloring->rgbOf(rgb[0], rgb[1], rgb[2]);
                } else {
                    flooded = !fv->coloring->cutOff(mean);
                    colors[0] = fv->coloring->colorOf(mean);
                }
            } else {
                double sum = 0.0;
                for (int k = 0; k < f.count; ++k) {
                    const double v = floodScalar(*fv, f.node[k]);
                    coords[k] = texelCoord(*fv->coloring, v);
                    sum += v;
                }
                flooded = !fv->coloring->cutOff(sum / f.count);
            }
        }
        if (which == FaceSet::Flooded && !flooded)
            continue;
        if (which == FaceSet::CutOff && flooded)
            continue;
        const bool useTexture = textured && flooded;
        if (!flooded) {
            if (!shade)
                continue;
            colors[0] = shadeColor;
            perCorner = false;
        }
        if (!gouraud || !light) {
            const Vec3f u = unit(n);
            gl.glNormal3f(u.x, u.y, u.z);
        }
        if (useTexture)
            setColor(gl, {255, 255, 255}, alpha);
        else if (!perCorner)
            setColor(gl, colors[0], alpha);
        for (int k = 0; k < 4; ++k) {
            const int c = order[k];
            if (useTexture)
                gl.glTexCoord2f(coords[c], 0.5f);
            else if (perCorner)
                setColor(gl, colors[c], alpha);
            if (gouraud && light) {
                const float *q = &normals[static_cast<size_t>(f.node[c]) * 3];
                const Vec3f u = unit(Vec3f{q[0], q[1], q[2]});
                gl.glNormal3f(u.x, u.y, u.z);
            }
            gl.glVertex3f(p[c].x, p[c].y, p[c].z);
        }
    }
    gl.glEnd();
}

// Draws the segments of a line zone.
void emitSegments(GL &gl, const ZoneDraw &z, const FloodValues *fv, const Rgb8 &lineColor, uint32_t pickFirst)
{
    gl.glBegin(GL_LINES);
    for (const ZoneSegment &s : z.topo->segments) {
        const Vec3f a = z.at(s.a), b = z.at(s.b);
        if (pickFirst) {
            setPickColor(gl, pickFirst + s.element - 1);
        } else if (fv && fv->active()) {
            if (fv->textured) {
                setColor(gl, {255, 255, 255}, 1.0f);
                gl.glTexCoord2f(texelCoord(*fv->coloring, floodScalar(*fv, s.a)), 0.5f);
                gl.glVertex3f(a.x, a.y, a.z);
                gl.glTexCoord2f(texelCoord(*fv->coloring, floodScalar(*fv, s.b)), 0.5f);
                gl.glVertex3f(b.x, b.y, b.z);
                continue;
            }
            if (fv->nodal) {
                setColor(gl, shadeAt(*fv, s.a).color, 1.0f);
                gl.glVertex3f(a.x, a.y, a.z);
                setColor(gl, shadeAt(*fv, s.b).color, 1.0f);
                gl.glVertex3f(b.x, b.y, b.z);
                continue;
            }
            setColor(gl, shadeAt(*fv, cellIndexOf(*z.zone, s.element)).color, 1.0f);
        } else {
            setColor(gl, lineColor, 1.0f);
        }
        gl.glVertex3f(a.x, a.y, a.z);
        gl.glVertex3f(b.x, b.y, b.z);
    }
    gl.glEnd();
}

// The mesh: every edge of the drawn faces once.
void emitMesh(GL &gl, const ZoneDraw &z, bool threeD)
{
    const auto &faces = z.topo->faces;
    std::vector<uint8_t> drawn(faces.size(), 1);
    if (!threeD) {
        Vec3f p[4];
        for (size_t k = 0; k < faces.size(); ++k) {
            for (int c = 0; c < faces[k].count; ++c)
                p[c] = z.at(faces[k].node[c]);
            bool flipped = false;
            drawn[k] = faceDrawn(false, z, faces[k], faceNormal(z, faces[k], p, flipped)) ? 1 : 0;
        }
    }
    gl.glBegin(GL_LINES);
    for (const ZoneEdge &e : z.topo->edges()) {
        if (!drawn[static_cast<size_t>(e.face1)] && (e.face2 < 0 || !drawn[static_cast<size_t>(e.face2)]))
            continue;
        const Vec3f a = z.at(e.a), b = z.at(e.b);
        gl.glVertex3f(a.x, a.y, a.z);
        gl.glVertex3f(b.x, b.y, b.z);
    }
    gl.glEnd();
}

// The zone's edges: borders of surfaces and creases of volumes.
void emitEdges(GL &gl, const ZoneDraw &z)
{
    const auto &faces = z.topo->faces;
    std::vector<Vec3f> normals(faces.size());
    Vec3f p[4];
    for (size_t k = 0; k < faces.size(); ++k) {
        for (int c = 0; c < faces[k].count; ++c)
            p[c] = z.at(faces[k].node[c]);
        bool flipped = false;
        normals[k] = unit(faceNormal(z, faces[k], p, flipped));
    }
    const bool volume = z.topo->rank == 3;
    const int type = z.style.edgeType;
    // Volumes have no borders: their outline is where the faces fold.
    const bool borders = !volume && type != EdgeType_Creases;
    const bool creases = volume || type != EdgeType_Borders;
    gl.glBegin(GL_LINES);
    for (const ZoneEdge &e : z.topo->edges()) {
        bool take = false;
        if (e.face2 < 0) {
            take = borders;
        } else if (creases) {
            const Vec3f &a = normals[static_cast<size_t>(e.face1)], &b = normals[static_cast<size_t>(e.face2)];
            // Faces of a surface may be wound either way: compare unsigned.
            const float c = dot(a, b);
            take = (volume ? c : std::abs(c)) < kCreaseCosine;
        }
        if (!take)
            continue;
        const Vec3f a = z.at(e.a), b = z.at(e.b);
        gl.glVertex3f(a.x, a.y, a.z);
        gl.glVertex3f(b.x, b.y, b.z);
    }
    gl.glEnd();
}

// ---- the frame's transform ----------------------------------------------------------------------

struct FrameSetup {
    bool threeD = false;
    FieldProjection proj;
    double zCentre = 0.0;
    double zScale = 1.0; // 2D: Z to depth units
    double nearDist = 0.1, farDist = 10.0;
};

bool fieldRange(Frame &frame, VexEntIndex_t var, double &lo, double &hi)
{
    return var > 0 && fieldDataRange(frame, var, lo, hi);
}

void loadProjection(GL &gl, const FrameSetup &s)
{
    gl.glMatrixMode(GL_PROJECTION);
    gl.glLoadIdentity();
    if (!s.threeD) {
        gl.glOrtho(0.0, 100.0, 0.0, 100.0, -1.0, 1.0);
    } else {
        const ViewGeometry3D &v = s.proj.view;
        const double halfW = 0.5 * v.shownWidth, halfH = halfW / s.proj.aspect;
        if (v.perspective) {
            const double k = s.nearDist / std::max(v.originDistance, 1e-12);
            gl.glFrustum(-halfW * k, halfW * k, -halfH * k, halfH * k, s.nearDist, s.farDist);
        } else {
            gl.glOrtho(-halfW, halfW, -halfH, halfH, s.nearDist, s.farDist);
        }
    }
    gl.glMatrixMode(GL_MODELVIEW);
}

// The model-view matrix for vertices given relative to anchor.
void loadModelView(GL &gl, const FrameSetup &s, const double anchor[3])
{
    gl.glLoadIdentity();
    if (!s.threeD) {
        const FieldProjection &p = s.proj;
        const double sx = (p.area2D[0][1] - p.area2D[0][0]) / (p.range2D[0][1] - p.range2D[0][0]);
        const double sy = (p.area2D[1][1] - p.area2D[1][0]) / (p.range2D[1][1] - p.range2D[1][0]);
        gl.glTranslated(p.area2D[0][0], p.area2D[1][0], 0.0);
        gl.glScaled(sx, sy, s.zScale);
        gl.glTranslated(anchor[0] - p.range2D[0][0], anchor[1] - p.range2D[1][0], anchor[2] - s.zCentre);
        return;
    }
    const ViewGeometry3D &v = s.proj.view;
    gl.glRotated(v.alpha, 0.0, 0.0, 1.0);
    gl.glRotated(-v.psi, 1.0, 0.0, 0.0);
    gl.glRotated(-v.theta, 0.0, 0.0, 1.0);
    gl.glScaled(v.scale[0], v.scale[1], v.scale[2]);
    gl.glTranslated(anchor[0] - v.viewer[0] / v.scale[0], anchor[1] - v.viewer[1] / v.scale[1],
                    anchor[2] - v.viewer[2] / v.scale[2]);
}

// Depth range over the corners of the zones' extents and the axis box.
void depthRange(Frame &frame, FrameSetup &s, const std::vector<ZoneDraw> &zones)
{
    double lo = 1e300, hi = -1e300;
    auto consider = [&](double x, double y, double z) {
        const double p[3] = {x, y, z};
        double fx = 0, fy = 0, d = 0;
        s.proj.toFrame(p, fx, fy, d);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    };
    auto box = [&](const double b[3][2]) {
        for (int c = 0; c < 8; ++c)
            consider(b[0][c & 1], b[1][(c >> 1) & 1], b[2][(c >> 2) & 1]);
    };
    box(s.proj.view.box);
    for (const ZoneDraw &z : zones) {
        double b[3][2];
        for (int k = 0; k < 3; ++k) {
            b[k][0] = b[k][1] = 0.0;
            if (z.hasCoord[k])
                zoneVarRange(frame, z.number, s.proj.var(k), b[k][0], b[k][1]);
        }
        box(b);
    }
    const double pad = 0.02 * std::max(hi - lo, 1e-9) + 1e-9;
    s.nearDist = lo - pad;
    s.farDist = hi + pad;
    if (s.proj.view.perspective) {
        s.farDist = std::max(s.farDist, 1e-6);
        s.nearDist = std::max(s.nearDist, s.farDist * 1e-4);
    }
}

// ---- scatter symbols --------------------------------------------------------------------------------

// The positions scatter symbols go to.
std::vector<LgIndex_t> scatterNodes(const ZoneDraw &z)
{
    std::vector<LgIndex_t> nodes;
    const ZoneTopology &t = *z.topo;
    if (z.style.points == PointsToPlot_AllNodes || t.rank == 0) {
        nodes.reserve(static_cast<size_t>(t.nodes));
        for (LgIndex_t n = 0; n < t.nodes; ++n)
            nodes.push_back(n);
        return nodes;
    }
    std::vector<uint8_t> used(static_cast<size_t>(t.nodes), 0);
    for (const ZoneFace &f : t.faces)
        for (int k = 0; k < f.count; ++k)
            used[f.node[k]] = 1;
    for (const ZoneSegment &s : t.segments)
        used[s.a] = used[s.b] = 1;
    for (LgIndex_t n = 0; n < t.nodes; ++n)
        if (used[static_cast<size_t>(n)])
            nodes.push_back(n);
    return nodes;
}

// The outline of a symbol shape, in units of its half size.
std::vector<std::pair<float, float>> shapeOutline(int shape)
{
    switch (shape) {
    case GeomShape_Del:
        return {{-1.0f, -0.8f}, {1.0f, -0.8f}, {0.0f, 1.0f}};
    case GeomShape_Grad:
        return {{-1.0f, 0.8f}, {0.0f, -1.0f}, {1.0f, 0.8f}};
    case GeomShape_RTri:
        return {{-0.8f, -1.0f}, {1.0f, 0.0f}, {-0.8f, 1.0f}};
    case GeomShape_LTri:
        return {{0.8f, -1.0f}, {0.8f, 1.0f}, {-1.0f, 0.0f}};
    case GeomShape_Diamond:
    case GeomShape_Octahedron:
        return {{0.0f, -1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}};
    case GeomShape_Circle:
    case GeomShape_Sphere:
    case GeomShape_PieChart: {
        std::vector<std::pair<float, float>> c;
        for (int k = 0; k < 20; ++k)
            c.push_back({static_cast<float>(std::cos(2 * kPi * k / 20)), static_cast<float>(std::sin(2 * kPi * k / 20))});
        return c;
    }
    case GeomShape_Point:
        return {{-0.25f, -0.25f}, {0.25f, -0.25f}, {0.25f, 0.25f}, {-0.25f, 0.25f}};
    default:
        return {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
    }
}

// Draws the zone's scatter symbols, facing the viewer, in the zone's
// model-view matrix. halfRight and halfUp are half a symbol along the
// screen's right and up directions in the zone's (unscaled) coordinates.
void drawScatter(GL &gl, const ZoneDraw &z, const Vec3f &halfRight, const Vec3f &halfUp, int frameHeightPixels,
                 const Rgb8 &background, uint32_t pickFirst)
{
    const std::vector<LgIndex_t> nodes = scatterNodes(z);
    const auto outline = shapeOutline(z.style.scatterShape);
    auto corner = [&](const Vec3f &c, const std::pair<float, float> &o) {
        gl.glVertex3f(c.x + halfRight.x * o.first + halfUp.x * o.second, c.y + halfRight.y * o.first + halfUp.y * o.second,
                      c.z + halfRight.z * o.first + halfUp.z * o.second);
    };
    const bool fill = pickFirst != 0 || z.style.scatterFillMode != FillMode_None;
    if (fill) {
        Rgb8 fillColor = basicColorOr(z.style.scatterFillColor);
        if (z.style.scatterFillMode == FillMode_UseLineColor)
            fillColor = basicColorOr(z.style.scatterColor);
        else if (z.style.scatterFillMode == FillMode_UseBackgroundColor)
            fillColor = background;
        if (!pickFirst)
            setColor(gl, fillColor, 1.0f);
        for (LgIndex_t n : nodes) {
            if (pickFirst)
                setPickColor(gl, pickFirst + static_cast<uint32_t>(n));
            const Vec3f c = z.at(n);
            gl.glBegin(GL_POLYGON);
            for (const auto &o : outline)
                corner(c, o);
            gl.glEnd();
        }
    }
    if (pickFirst)
        return;
    gl.glLineWidth(thicknessPixels(z.style.scatterThickness, frameHeightPixels));
    setColor(gl, basicColorOr(z.style.scatterColor), 1.0f);
    for (LgIndex_t n : nodes) {
        const Vec3f c = z.at(n);
        gl.glBegin(GL_LINE_LOOP);
        for (const auto &o : outline)
            corner(c, o);
        gl.glEnd();
    }
}

// ---- the zones of the frame -------------------------------------------------------------------------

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
        z.topo = zoneTopology(frame, *zone, z.style.blanking);
        if (!z.topo->supported)
            continue;
        out.push_back(std::move(z));
    }
    return out;
}

std::string listKey(const Frame &frame, const ZoneDraw &z, const char *layer)
{
    return std::to_string(frame.id) + '/' + std::to_string(z.zone->uid) + '/' + layer;
}

std::string baseSignature(const ZoneDraw &z, bool threeD)
{
    std::string s = std::to_string(z.topo->generation) + '|' + z.coordKey + '|' + (threeD ? "3" : "2");
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "|%.17g,%.17g,%.17g", z.anchor[0], z.anchor[1], z.anchor[2]);
    return s + buffer;
}

// Calls a list made by build, or runs build directly without a cache.
template <class Build>
void drawList(GL &gl, DisplayListCache *lists, const Frame &frame, const std::string &key, const std::string &signature,
              Build &&build)
{
    if (lists) {
        const unsigned name = lists->list(gl, frame.id, key, signature, build);
        if (name) {
            gl.glCallList(name);
            return;
        }
    }
    build();
}

void setupLight(GL &gl, const Frame &frame)
{
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glLoadIdentity();
    const float dx = static_cast<float>(frameNumber(frame, "GlobalThreeD/LightSource/XYZDirection/X", -1, -0.2));
    const float dy = static_cast<float>(frameNumber(frame, "GlobalThreeD/LightSource/XYZDirection/Y", -1, -0.2));
    const float dz = static_cast<float>(frameNumber(frame, "GlobalThreeD/LightSource/XYZDirection/Z", -1, 0.9));
    const float intensity =
        static_cast<float>(frameNumber(frame, "GlobalThreeD/LightSource/Intensity", -1, 65.0) / 100.0);
    const float background =
        static_cast<float>(frameNumber(frame, "GlobalThreeD/LightSource/BackgroundLight", -1, 45.0) / 100.0);
    const Vec3f d = unit(Vec3f{dx, dy, dz});
    const GLfloat position[4] = {d.x, d.y, d.z, 0.0f};
    const GLfloat diffuse[4] = {intensity, intensity, intensity, 1.0f};
    const GLfloat ambient[4] = {background, background, background, 1.0f};
    const GLfloat none[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    gl.glLightfv(GL_LIGHT0, GL_POSITION, position);
    gl.glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    gl.glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    gl.glLightfv(GL_LIGHT0, GL_SPECULAR, none);
    gl.glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    gl.glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
    gl.glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
    gl.glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    gl.glEnable(GL_COLOR_MATERIAL);
    gl.glEnable(GL_LIGHT0);
    gl.glEnable(GL_NORMALIZE);
}

struct Pass {
    GL &gl;
    Frame &frame;
    const FieldTarget &target;
    FrameSetup &setup;
    Colorings &colorings;
    Rgb8 background;
};

// The surfaces (or lines) of one zone.
void drawZoneBody(Pass &p, ZoneDraw &z, bool translucentPass)
{
    GL &gl = p.gl;
    const bool threeD = p.setup.threeD;
    const bool pick = p.target.pick != nullptr;
    FloodValues fv = floodValues(z, p.colorings);
    const ZoneTopology &t = *z.topo;
    loadModelView(gl, p.setup, z.anchor);
    if (!t.segments.empty()) {
        if (translucentPass)
            return;
        const Rgb8 lineColor = basicColorOr(z.style.meshColor);
        if (pick) {
            const uint32_t first = p.target.pick->allocate(PickObject_Zone, z.number, t.elements);
            gl.glLineWidth(static_cast<GLfloat>(kPickLineWidth));
            if (first)
                emitSegments(gl, z, nullptr, lineColor, first);
            return;
        }
        gl.glDisable(GL_LIGHTING);
        gl.glLineWidth(thicknessPixels(z.style.meshThickness, p.target.height));
        applyPattern(*p.target.canvas, z.style.meshPattern, z.style.meshPatternLength, p.target.height);
        const std::string sig = baseSignature(z, threeD) + '|' + z.style.text() + '|' + fv.key + '|' +
                                std::to_string(z.style.meshColor);
        if (fv.active() && fv.textured)
            bindColoringTexture(gl, *fv.coloring);
        drawList(gl, p.target.lists, p.frame, listKey(p.frame, z, "lines"), sig,
                 [&] { emitSegments(gl, z, fv.active() ? &fv : nullptr, lineColor, 0); });
        gl.glDisable(GL_TEXTURE_2D);
        gl.glDisable(GL_LINE_STIPPLE);
        return;
    }
    if (t.faces.empty() || z.style.surfaces == SurfacesToPlot_None)
        return;
    if (pick) {
        if (translucentPass)
            return;
        const uint32_t first = p.target.pick->allocate(PickObject_Zone, z.number, t.elements);
        if (first)
            emitFaces(gl, z, threeD, nullptr, false, false, Rgb8(), false, first);
        return;
    }
    const bool flood = fv.active();
    if (!flood && !z.style.shade)
        return;
    const bool translucent = z.style.alpha < 1.0f;
    if (translucent != translucentPass)
        return;
    const bool light = threeD && (flood ? z.style.floodLight : z.style.shadeLight);
    const bool gouraud = z.style.effect == LightingEffect_Gouraud;
    if (light)
        gl.glEnable(GL_LIGHTING);
    else
        gl.glDisable(GL_LIGHTING);
    const Rgb8 shadeColor = basicColorOr(z.style.shadeColor, {255, 255, 255});
    const std::string sig = baseSignature(z, threeD) + '|' + z.style.text() + '|' + fv.key + '|' +
                            (light ? "L" : "-") + (gouraud ? "G" : "P");
    if (flood && fv.textured) {
        bindColoringTexture(gl, *fv.coloring);
        drawList(gl, p.target.lists, p.frame, listKey(p.frame, z, "faces"), sig, [&] {
            emitFaces(gl, z, threeD, &fv, light, gouraud, shadeColor, false, 0, FaceSet::Flooded);
        });
        gl.glDisable(GL_TEXTURE_2D);
        if (z.style.shade)
            drawList(gl, p.target.lists, p.frame, listKey(p.frame, z, "cut-faces"), sig, [&] {
                emitFaces(gl, z, threeD, &fv, light, gouraud, shadeColor, true, 0, FaceSet::CutOff);
            });
    } else {
        drawList(gl, p.target.lists, p.frame, listKey(p.frame, z, "faces"), sig, [&] {
            emitFaces(gl, z, threeD, flood ? &fv : nullptr, light, gouraud, shadeColor, z.style.shade, 0);
        });
    }
    gl.glDisable(GL_LIGHTING);
}

void drawZoneLines(Pass &p, ZoneDraw &z)
{
    GL &gl = p.gl;
    const bool threeD = p.setup.threeD;
    if (z.topo->faces.empty())
        return;
    loadModelView(gl, p.setup, z.anchor);
    gl.glDisable(GL_LIGHTING);
    const std::string sig = baseSignature(z, threeD);
    if (z.style.mesh) {
        gl.glLineWidth(thicknessPixels(z.style.meshThickness, p.target.height));
        applyPattern(*p.target.canvas, z.style.meshPattern, z.style.meshPatternLength, p.target.height);
        setColor(gl, basicColorOr(z.style.meshColor), 1.0f);
        drawList(gl, p.target.lists, p.frame, listKey(p.frame, z, "mesh"), sig, [&] { emitMesh(gl, z, threeD); });
        gl.glDisable(GL_LINE_STIPPLE);
    }
    if (z.style.edge) {
        gl.glLineWidth(thicknessPixels(z.style.edgeThickness, p.target.height));
        setColor(gl, basicColorOr(z.style.edgeColor), 1.0f);
        drawList(gl, p.target.lists, p.frame, listKey(p.frame, z, "edges"),
                 sig + '|' + std::to_string(z.style.edgeType), [&] { emitEdges(gl, z); });
    }
}

// Half a scatter symbol along the screen's right and up directions, in a
// zone's unscaled grid coordinates.
void symbolAxes(const FrameSetup &s, const ZoneStyle &style, Vec3f &halfRight, Vec3f &halfUp)
{
    const FieldProjection &p = s.proj;
    const double halfPercent = 0.5 * style.scatterSize; // of the frame height
    if (!s.threeD) {
        const double sx = (p.area2D[0][1] - p.area2D[0][0]) / (p.range2D[0][1] - p.range2D[0][0]);
        const double sy = (p.area2D[1][1] - p.area2D[1][0]) / (p.range2D[1][1] - p.range2D[1][0]);
        halfRight = {static_cast<float>(halfPercent / p.aspect / sx), 0.0f, 0.0f};
        halfUp = {0.0f, static_cast<float>(halfPercent / sy), 0.0f};
        return;
    }
    const ViewGeometry3D &v = p.view;
    const double half = halfPercent / 100.0 * v.shownWidth / p.aspect;
    halfRight = {static_cast<float>(v.r[0] * half / v.scale[0]), static_cast<float>(v.r[1] * half / v.scale[1]),
                 static_cast<float>(v.r[2] * half / v.scale[2])};
    halfUp = {static_cast<float>(v.u[0] * half / v.scale[0]), static_cast<float>(v.u[1] * half / v.scale[1]),
              static_cast<float>(v.u[2] * half / v.scale[2])};
}

void drawZoneScatter(Pass &p, ZoneDraw &z)
{
    if (!z.style.scatter)
        return;
    GL &gl = p.gl;
    loadModelView(gl, p.setup, z.anchor);
    gl.glDisable(GL_LIGHTING);
    Vec3f right, up;
    symbolAxes(p.setup, z.style, right, up);
    uint32_t first = 0;
    if (p.target.pick) {
        first = p.target.pick->allocate(PickObject_ScatterSymbol, z.number, z.topo->nodes);
        if (!first)
            return;
    }
    // Symbols sit on the surfaces: drawn in front of them.
    gl.glDepthFunc(GL_ALWAYS);
    drawScatter(gl, z, right, up, p.target.height, p.background, first);
    gl.glDepthFunc(GL_LEQUAL);
}

// Back to the canvas's pixel space (FrameDraw.h) for what is drawn flat
// over the frame.
void canvasPixels(GL &gl, Canvas &canvas)
{
    gl.glDisable(GL_DEPTH_TEST);
    gl.glDisable(GL_LIGHTING);
    gl.glDisable(GL_TEXTURE_2D);
    gl.glDisable(GL_POLYGON_OFFSET_FILL);
    gl.glViewport(0, 0, canvas.width(), canvas.height());
    gl.glMatrixMode(GL_PROJECTION);
    gl.glLoadIdentity();
    gl.glOrtho(0.0, canvas.width(), canvas.height(), 0.0, -1.0, 1.0);
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glLoadIdentity();
}

// The axes of a 2D plot ("TwoDAxis"), over its grid area.
struct Axes2D {
    PixelRect grid;
    XYAxis x, y;
};

Axes2D axes2D(FrameDrawContext &c, const FieldProjection &proj)
{
    Axes2D a;
    const auto &area = proj.area2D;
    const double left = c.toPixelX(std::min(area[0][0], area[0][1])), right = c.toPixelX(std::max(area[0][0], area[0][1]));
    const double top = c.toPixelY(std::max(area[1][0], area[1][1])), bottom = c.toPixelY(std::min(area[1][0], area[1][1]));
    a.grid = {left, top, right - left, bottom - top};
    auto name = [&](VexEntIndex_t var) {
        const DataSet *ds = frameDataSet(&c.frame);
        const std::string *n = ds ? ds->varName(var) : nullptr;
        return n ? *n : std::string();
    };
    a.x = makeAxis(c, "TwoDAxis", 'X', 1, a.grid, 0, name(proj.var(0)));
    a.y = makeAxis(c, "TwoDAxis", 'Y', 1, a.grid, 0, name(proj.var(1)));
    return a;
}

} // namespace

// ---- projection ----------------------------------------------------------------------------------

bool FieldProjection::init(const Frame &frame, double frameAspect)
{
    aspect = frameAspect > 0.0 ? frameAspect : 1.0;
    const PlotType_e type = framePlotType(frame);
    if (type != PlotType_Cartesian2D && type != PlotType_Cartesian3D)
        return false;
    threeD_ = type == PlotType_Cartesian3D;
    vars_[0] = axisVariable(frame, 'X');
    vars_[1] = axisVariable(frame, 'Y');
    vars_[2] = axisVariable(frame, 'Z');
    if (threeD_)
        return view3DGeometry(frame, view) && view.shownWidth > 0.0;
    const char *ranges[2][2] = {{"TwoDAxis/XDetail/RangeMin", "TwoDAxis/XDetail/RangeMax"},
                                {"TwoDAxis/YDetail/RangeMin", "TwoDAxis/YDetail/RangeMax"}};
    const char *areas[2][2] = {{"TwoDAxis/ViewportPosition/X1", "TwoDAxis/ViewportPosition/X2"},
                               {"TwoDAxis/ViewportPosition/Y1", "TwoDAxis/ViewportPosition/Y2"}};
    for (int k = 0; k < 2; ++k)
        for (int m = 0; m < 2; ++m) {
            range2D[k][m] = frameNumber(frame, ranges[k][m], -1, m);
            area2D[k][m] = frameNumber(frame, areas[k][m], -1, m ? 90.0 : 10.0);
        }
    return range2D[0][1] != range2D[0][0] && range2D[1][1] != range2D[1][0] && area2D[0][1] != area2D[0][0] &&
           area2D[1][1] != area2D[1][0];
}

void FieldProjection::toFrame(const double p[3], double &fx, double &fy, double &depth) const
{
    if (!threeD_) {
        fx = area2D[0][0] + (p[0] - range2D[0][0]) / (range2D[0][1] - range2D[0][0]) * (area2D[0][1] - area2D[0][0]);
        fy = area2D[1][0] + (p[1] - range2D[1][0]) / (range2D[1][1] - range2D[1][0]) * (area2D[1][1] - area2D[1][0]);
        depth = -p[2];
        return;
    }
    const ViewGeometry3D &v = view;
    double rel[3];
    for (int k = 0; k < 3; ++k)
        rel[k] = p[k] * v.scale[k] - v.viewer[k];
    depth = -(rel[0] * v.e[0] + rel[1] * v.e[1] + rel[2] * v.e[2]);
    double sx = rel[0] * v.r[0] + rel[1] * v.r[1] + rel[2] * v.r[2];
    double sy = rel[0] * v.u[0] + rel[1] * v.u[1] + rel[2] * v.u[2];
    if (v.perspective) {
        const double k = depth > 1e-12 ? v.originDistance / depth : 0.0;
        sx *= k;
        sy *= k;
    }
    fx = 50.0 + sx / v.shownWidth * 100.0;
    fy = 50.0 + sy / v.shownWidth * 100.0 * aspect;
}

void FieldProjection::ray(double fx, double fy, double origin[3], double direction[3]) const
{
    if (!threeD_) {
        origin[0] = range2D[0][0] + (fx - area2D[0][0]) / (area2D[0][1] - area2D[0][0]) * (range2D[0][1] - range2D[0][0]);
        origin[1] = range2D[1][0] + (fy - area2D[1][0]) / (area2D[1][1] - area2D[1][0]) * (range2D[1][1] - range2D[1][0]);
        origin[2] = 0.0;
        direction[0] = direction[1] = 0.0;
        direction[2] = -1.0;
        return;
    }
    const ViewGeometry3D &v = view;
    const double x = (fx - 50.0) / 100.0 * v.shownWidth;
    const double y = (fy - 50.0) / 100.0 * v.shownWidth / aspect;
    for (int k = 0; k < 3; ++k) {
        if (v.perspective) {
            origin[k] = v.viewer[k] / v.scale[k];
            direction[k] = (x * v.r[k] + y * v.u[k] - v.originDistance * v.e[k]) / v.scale[k];
        } else {
            origin[k] = (v.viewer[k] + x * v.r[k] + y * v.u[k]) / v.scale[k];
            direction[k] = -v.e[k] / v.scale[k];
        }
    }
}

// ---- the frame --------------------------------------------------------------------------------------

void drawFieldPlot(FrameDrawContext &context)
{
    Frame &frame = context.frame;
    Canvas &canvas = context.canvas;
    GL &gl = canvas.gl();
    FieldTarget target;
    canvas.glRect(context.rect, target.x, target.y, target.width, target.height);
    target.canvas = &canvas;
    if (context.pickPass)
        target.pick = context.pickIds;
    else if (globalNumber("Interface/UseDisplayLists", 1) != 0.0)
        target.lists = &currentDisplayLists();
    if (target.width <= 0 || target.height <= 0 || (context.pickPass && !target.pick))
        return;
    FrameSetup setup;
    if (!setup.proj.init(frame, static_cast<double>(target.width) / target.height))
        return;
    setup.threeD = setup.proj.threeD();
    std::vector<ZoneDraw> zones = zonesToDraw(frame, setup.proj);
    if (!setup.threeD) {
        double lo = 0.0, hi = 0.0;
        if (fieldRange(frame, setup.proj.var(2), lo, hi) && hi > lo) {
            setup.zCentre = 0.5 * (lo + hi);
            setup.zScale = 1.0 / (hi - lo);
        }
    } else {
        depthRange(frame, setup, zones);
    }

    // The page drawing brackets the plot with pushes and pops of the
    // attribute and matrix stacks; the legends draw in its pixel space.
    gl.glViewport(target.x, target.y, target.width, target.height);
    gl.glEnable(GL_SCISSOR_TEST);
    if (setup.threeD) {
        gl.glScissor(target.x, target.y, target.width, target.height);
    } else {
        // The grid area.
        const auto &a = setup.proj.area2D;
        const int x0 = target.x + static_cast<int>(std::floor(std::min(a[0][0], a[0][1]) / 100.0 * target.width));
        const int x1 = target.x + static_cast<int>(std::ceil(std::max(a[0][0], a[0][1]) / 100.0 * target.width));
        const int y0 = target.y + static_cast<int>(std::floor(std::min(a[1][0], a[1][1]) / 100.0 * target.height));
        const int y1 = target.y + static_cast<int>(std::ceil(std::max(a[1][0], a[1][1]) / 100.0 * target.height));
        gl.glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    }
    gl.glClear(GL_DEPTH_BUFFER_BIT);
    gl.glEnable(GL_DEPTH_TEST);
    gl.glDepthFunc(GL_LEQUAL);
    gl.glDepthMask(GL_TRUE);
    gl.glDisable(GL_CULL_FACE);
    gl.glDisable(GL_TEXTURE_2D);
    gl.glDisable(GL_LIGHTING);
    gl.glDisable(GL_LINE_STIPPLE);
    gl.glShadeModel(GL_SMOOTH);
    gl.glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    const bool pick = target.pick != nullptr;
    if (pick) {
        gl.glDisable(GL_BLEND);
        gl.glDisable(GL_DITHER);
        gl.glDisable(GL_LINE_SMOOTH);
        gl.glDisable(GL_POLYGON_SMOOTH);
        gl.glDisable(0x809D); // GL_MULTISAMPLE
    } else {
        gl.glEnable(GL_BLEND);
        gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    // Lines in front of the faces they lie on.
    gl.glEnable(GL_POLYGON_OFFSET_FILL);
    gl.glPolygonOffset(1.0f, 1.0f);
    if (setup.threeD && !pick)
        setupLight(gl, frame);
    loadProjection(gl, setup);

    // 2D: the grid lines under the plot.
    Axes2D axes;
    const bool showAxes = !setup.threeD && !context.pickPass;
    if (showAxes) {
        axes = axes2D(context, setup.proj);
        canvasPixels(gl, canvas);
        canvas.setClip(axes.grid.intersected(context.rect));
        drawGridLines(context, axes.x, axes.grid);
        drawGridLines(context, axes.y, axes.grid);
        gl.glViewport(target.x, target.y, target.width, target.height);
        gl.glEnable(GL_DEPTH_TEST);
        gl.glEnable(GL_POLYGON_OFFSET_FILL);
        loadProjection(gl, setup);
    }

    Colorings colorings(frame);
    Pass pass{gl, frame, target, setup, colorings,
              basicColorOr(static_cast<int>(frameNumber(frame, "FrameLayout/BackgroundColor", -1, 7)), {255, 255, 255})};
    if (target.lists)
        target.lists->beginFrame(frame.id);
    struct EndFrame {
        GL &gl;
        DisplayListCache *lists;
        VexUniqueID_t frame;
        ~EndFrame()
        {
            if (lists)
                lists->endFrame(gl, frame);
        }
    } endFrame{gl, target.lists, frame.id};
    // A stop asked for between zones cuts the picture short (the page
    // drawing then leaves the page damaged); the pick pass runs whole.
    auto stop = [pick] { return !pick && pollInterrupt(); };
    bool stopped = false;
    for (ZoneDraw &z : zones) {
        if ((stopped = stopped || stop()))
            break;
        drawZoneBody(pass, z, false);
    }
    if (!pick) {
        for (ZoneDraw &z : zones) {
            if ((stopped = stopped || stop()))
                break;
            drawZoneLines(pass, z);
        }
    }
    for (ZoneDraw &z : zones) {
        if ((stopped = stopped || stop()))
            break;
        drawZoneScatter(pass, z);
    }
    if (!pick && !stopped) {
        // Translucent surfaces last, over everything else, without hiding
        // one another.
        gl.glDepthMask(GL_FALSE);
        for (ZoneDraw &z : zones)
            drawZoneBody(pass, z, true);
        gl.glDepthMask(GL_TRUE);
    }

    // Axes and the legends of the contour groups that flood, over the plot,
    // in the canvas's pixel space and clipped to the frame.
    canvasPixels(gl, canvas);
    canvas.setClip(context.rect);
    if (showAxes) {
        drawAxis(context, axes.x);
        drawAxis(context, axes.y);
    }
    std::set<int> groups;
    for (const ZoneDraw &z : zones)
        if (z.style.flood && z.style.coloring >= 1 && z.style.coloring <= 8)
            groups.insert(z.style.coloring);
    gl.glShadeModel(GL_SMOOTH);
    for (int g : groups)
        drawContourLegend(context, colorings.of(g));
}

} // namespace vx
