// The picture being drawn: a target of a size in pixels, drawn through the
// engine's OpenGL interface only, with the helpers every renderer shares
// (colours, lines and their patterns, shapes, clipping, text) and the GL
// objects kept per OpenGL context (text atlases, images, display lists).
//
// Pixel coordinates have their origin at the top left of the target and y
// downwards.
#pragma once

#include "render/GlLoader.h"

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vx {

class TextRenderer;

struct Rgb {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

struct Pt {
    double x = 0.0;
    double y = 0.0;
};

struct PixelRect {
    double x = 0.0;
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool empty() const { return !(w > 0.0 && h > 0.0); }
    PixelRect intersected(const PixelRect &o) const;
    PixelRect inflated(double d) const { return {x - d, y - d, w + 2 * d, h + 2 * d}; }
};

// The basic colour (0 to 63) as the engine defines it, style overrides
// included; black for indices out of range.
Rgb basicColor(VexColorIndex_t index);

// GL objects of one OpenGL context. The store of the context current now is
// kept while that context lives (Qt contexts; the store is dropped, without
// GL calls, when the context goes); without a Qt context a store lives for
// one picture only.
class ContextStore {
public:
    ContextStore() = default;
    ~ContextStore();
    ContextStore(const ContextStore &) = delete;
    ContextStore &operator=(const ContextStore &) = delete;

    // A value kept under key for the life of the store, made with new T on
    // first use. The caller chooses keys that name T uniquely.
    template <class T>
    T &slot(const std::string &key)
    {
        auto &entry = slots_[key];
        if (!entry)
            entry = std::shared_ptr<void>(new T, [](void *p) { delete static_cast<T *>(p); });
        return *static_cast<T *>(entry.get());
    }
    void drop(const std::string &key) { slots_.erase(key); }

private:
    std::map<std::string, std::shared_ptr<void>> slots_;
};

// The store of the context current on this thread.
ContextStore &currentContextStore();

class Canvas {
public:
    // A picture of width x height pixels at pixelsPerInch of paper. The GL
    // context must be current and stay current while the canvas draws.
    Canvas(OpenGLInterface &gl, int width, int height, double pixelsPerInch);
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    OpenGLInterface &gl() const { return gl_; }
    int width() const { return width_; }
    int height() const { return height_; }
    double pixelsPerInch() const { return pixelsPerInch_; }
    PixelRect bounds() const { return {0.0, 0.0, static_cast<double>(width_), static_cast<double>(height_)}; }

    // Sets up the state FrameDraw.h describes (without the scissor).
    void begin();
    // Finishes the picture: every pixel opaque, glFlush; the state stays as
    // begin left it.
    void end();

    // The scissor rectangle in pixels (clipped to the target); the scissor
    // test is on after setClip and off after clearClip.
    void setClip(const PixelRect &rect);
    void clearClip();
    const PixelRect &clip() const { return clip_; }
    // The rectangle in GL window coordinates (origin bottom left), whole
    // pixels, for glScissor and glViewport.
    void glRect(const PixelRect &rect, int &x, int &y, int &w, int &h) const;

    void color(const Rgb &c, float alpha = 1.0f);
    void color(VexColorIndex_t basicIndex, float alpha = 1.0f);
    void clear(const Rgb &c);
    // Line width in pixels (at least one pixel).
    void lineWidth(double pixels);
    // A line pattern whose period is about patternPixels long; solid lines
    // switch the stipple off.
    void linePattern(LinePattern_e pattern, double patternPixels);

    void line(double x0, double y0, double x1, double y1);
    void polyline(const std::vector<Pt> &points, bool closed = false);
    void fillRect(const PixelRect &rect);
    void strokeRect(const PixelRect &rect);
    // Convex polygons, filled as a fan.
    void fillPolygon(const std::vector<Pt> &points);
    // The points of an ellipse, counter-clockwise on screen.
    static std::vector<Pt> ellipsePoints(double cx, double cy, double rx, double ry, int segments);

    TextRenderer &text();

private:
    OpenGLInterface &gl_;
    int width_;
    int height_;
    double pixelsPerInch_;
    PixelRect clip_;
    std::unique_ptr<TextRenderer> text_;
};

} // namespace vx
