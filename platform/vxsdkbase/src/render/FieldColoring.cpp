// The values that flood a zone and the colour map as a texture: bands take
// equal parts of the texture, a continuous map spans it.
#include "render/FieldParts.h"

#include "model/Model.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace field {
namespace {

// The texture coordinate of a value: bands take equal parts of the texture
// (a value between two levels lies between their parts' borders), a
// continuous map spans it.
float texCoordOf(const ContourColoring &c, double v)
{
    if (!c.stepped()) {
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
    while (c.stepped() && w < c.bandCount() && w < 4096)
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

} // namespace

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
            const Rgb8 color = c.stepped() ? c.bandColor(t * c.bandCount() / w) : c.mapColor(static_cast<double>(t) / (w - 1));
            texels[4 * t] = color.r;
            texels[4 * t + 1] = color.g;
            texels[4 * t + 2] = color.b;
            texels[4 * t + 3] = 255;
        }
        gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        const GLint filter = c.stepped() ? GL_NEAREST : GL_LINEAR;
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        e.signature = sig;
    }
    gl.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    gl.glEnable(GL_TEXTURE_2D);
}

float texelCoord(const ContourColoring &c, double v)
{
    const float f = texCoordOf(c, v);
    if (c.stepped())
        return f;
    const float w = static_cast<float>(textureWidth(c));
    return (0.5f + f * (w - 1.0f)) / w;
}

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

} // namespace field
} // namespace vx
