#include "io/VectorExport.h"

#include "core/Status.h"
#include "io/StagingFile.h"
#include "render/ForwardingGl.h"
#include "render/Offscreen.h"
#include "render/PageDraw.h"
#include "render/TextRenderer.h"
#include "render/VectorSink.h"

#include <gl2ps.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

namespace vx {
namespace {

using OpenGLInterface = vantrex::sdk::rendering::OpenGLInterface;

// Scissor rectangles become these user clipping planes (the engine uses
// none of its own).
constexpr GLenum kFirstClipPlane = GL_CLIP_PLANE2;

constexpr GLint kFirstBuffer = 1 << 22;  // floats of feedback
constexpr GLint kLargestBuffer = 1 << 28;

// A texture as the recording saw it made: single-row RGBA textures are
// colour maps, looked up per vertex; any other texture shows pictures or
// glyphs, which the recording takes as such (VectorSink).
struct TextureCopy {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba; // single-row colour maps only
    GLint magFilter = GL_LINEAR;
    bool colorMap() const { return height == 1 && width > 0 && rgba.size() == static_cast<size_t>(width) * 4; }
};

// The textures of the context as the recordings saw them made, by name. The
// context keeps its textures from one recording to the next, and the
// renderer makes a texture only once per context: a recording made again
// (a larger buffer) must know those the first one saw.
using TextureCopies = std::map<GLuint, TextureCopy>;

std::string latin1(const std::string &utf8)
{
    const QString text = QString::fromStdString(utf8);
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (const QChar c : text)
        out += c.unicode() < 256 ? static_cast<char>(c.unicode()) : '?';
    return out;
}

const char *postScriptFont(Font_e font)
{
    switch (font) {
    case Font_HelveticaBold:
        return "Helvetica-Bold";
    case Font_Greek:
        return "Symbol";
    case Font_Times:
        return "Times-Roman";
    case Font_TimesItalic:
        return "Times-Italic";
    case Font_TimesBold:
        return "Times-Bold";
    case Font_TimesItalicBold:
        return "Times-BoldItalic";
    case Font_Courier:
        return "Courier";
    case Font_CourierBold:
        return "Courier-Bold";
    default:
        return "Helvetica";
    }
}

// The OpenGL calls of a drawing on their way into gl2ps's feedback
// recording, and the texts, pictures and 3D plots of the drawing.
class VectorRecorder final : public ForwardingGl, public VectorSink {
public:
    VectorRecorder(OpenGLInterface &next, int width, int height, TextureCopies &textures)
        : ForwardingGl(next), width_(width), height_(height), textures_(textures)
    {
        // A recording made again starts with what the one before left bound.
        GLint bound = 0;
        next.glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        bound_ = static_cast<GLuint>(bound);
    }

    // ---- OpenGL ----

    void glBindTexture(GLenum target, GLuint texture) override
    {
        if (target == GL_TEXTURE_2D)
            bound_ = texture;
        next().glBindTexture(target, texture);
    }

    void glDeleteTextures(GLsizei n, const GLuint *textures) override
    {
        for (GLsizei k = 0; k < n && textures; ++k)
            textures_.erase(textures[k]);
        next().glDeleteTextures(n, textures);
    }

    void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                      GLenum format, GLenum type, const void *pixels) override
    {
        if (target == GL_TEXTURE_2D && level == 0) {
            TextureCopy &t = textures_[bound_];
            t.width = width;
            t.height = height;
            t.rgba.clear();
            if (height == 1 && format == GL_RGBA && type == GL_UNSIGNED_BYTE && pixels) {
                const auto *p = static_cast<const unsigned char *>(pixels);
                t.rgba.assign(p, p + static_cast<size_t>(width) * 4);
            }
        }
        next().glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
    }

    void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height,
                         GLenum format, GLenum type, const void *pixels) override
    {
        auto it = textures_.find(bound_);
        if (target == GL_TEXTURE_2D && level == 0 && it != textures_.end() && it->second.colorMap() && yoffset == 0 &&
            height == 1 && format == GL_RGBA && type == GL_UNSIGNED_BYTE && pixels && xoffset >= 0 &&
            xoffset + width <= it->second.width) {
            const auto *p = static_cast<const unsigned char *>(pixels);
            std::copy(p, p + static_cast<size_t>(width) * 4, it->second.rgba.begin() + xoffset * 4);
        }
        next().glTexSubImage2D(target, level, xoffset, yoffset, width, height, format, type, pixels);
    }

    void glTexParameteri(GLenum target, GLenum pname, GLint param) override
    {
        if (target == GL_TEXTURE_2D && pname == GL_TEXTURE_MAG_FILTER)
            textures_[bound_].magFilter = param;
        next().glTexParameteri(target, pname, param);
    }

    // A cleared picture: a rectangle of the clear colour over the viewport.
    void glClear(GLbitfield mask) override
    {
        next().glClear(mask);
        if (!(mask & GL_COLOR_BUFFER_BIT))
            return;
        GLfloat color[4] = {1, 1, 1, 1};
        GLint viewport[4] = {0, 0, width_, height_}, mode = GL_MODELVIEW;
        next().glGetFloatv(GL_COLOR_CLEAR_VALUE, color);
        next().glGetIntegerv(GL_VIEWPORT, viewport);
        next().glGetIntegerv(GL_MATRIX_MODE, &mode);
        next().glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
        for (GLenum cap : {GL_TEXTURE_2D, GL_LIGHTING, GL_DEPTH_TEST, GL_BLEND, GL_SCISSOR_TEST})
            next().glDisable(cap);
        disableClipPlanes();
        next().glMatrixMode(GL_PROJECTION);
        next().glPushMatrix();
        next().glLoadIdentity();
        next().glMatrixMode(GL_MODELVIEW);
        next().glPushMatrix();
        next().glLoadIdentity();
        next().glColor4fv(color);
        // Far behind everything in depth-ordered plots.
        next().glBegin(GL_QUADS);
        next().glVertex3f(-1, -1, 0.999f);
        next().glVertex3f(1, -1, 0.999f);
        next().glVertex3f(1, 1, 0.999f);
        next().glVertex3f(-1, 1, 0.999f);
        next().glEnd();
        next().glPopMatrix();
        next().glMatrixMode(GL_PROJECTION);
        next().glPopMatrix();
        next().glMatrixMode(static_cast<GLenum>(mode));
        next().glPopAttrib();
    }

    void glBegin(GLenum mode) override
    {
        prepare();
        if (dropping_)
            return;
        next().glBegin(mode);
    }

    void glEnd() override
    {
        if (dropping_) {
            dropping_ = false;
            return;
        }
        next().glEnd();
    }

    void glColor3fv(const GLfloat *v) override
    {
        color_[0] = v[0];
        color_[1] = v[1];
        color_[2] = v[2];
        color_[3] = 1.0f;
        next().glColor3fv(v);
    }

    void glColor4fv(const GLfloat *v) override
    {
        std::copy(v, v + 4, color_);
        next().glColor4fv(v);
    }

    // Inside a primitive flooded through a colour map: the map's colour
    // (times the current colour when the texture modulates) for the vertex.
    void glTexCoord2f(GLfloat s, GLfloat t) override
    {
        if (mapping_) {
            GLfloat c[4];
            sample(*mapping_, s, c);
            if (modulate_)
                for (int k = 0; k < 4; ++k)
                    c[k] *= color_[k];
            next().glColor4fv(c);
            return;
        }
        next().glTexCoord2f(s, t);
    }

#define VX_DROPPABLE(name, params, args) \
    void name params override            \
    {                                    \
        if (!dropping_)                  \
            next().name args;            \
    }
    VX_DROPPABLE(glVertex2d, (GLdouble x, GLdouble y), (x, y))
    VX_DROPPABLE(glVertex2i, (GLint x, GLint y), (x, y))
    VX_DROPPABLE(glVertex3d, (GLdouble x, GLdouble y, GLdouble z), (x, y, z))
    VX_DROPPABLE(glVertex2f, (GLfloat x, GLfloat y), (x, y))
    VX_DROPPABLE(glVertex3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))
    VX_DROPPABLE(glNormal3d, (GLdouble x, GLdouble y, GLdouble z), (x, y, z))
    VX_DROPPABLE(glNormal3dv, (const GLdouble *v), (v))
    VX_DROPPABLE(glNormal3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))
#undef VX_DROPPABLE

    // ---- texts, pictures and 3D plots ----

    void text(double x, double y, const std::string &utf8, const TextStyle &style, int horizontal) override
    {
        const GLint align = horizontal == 1 ? GL2PS_TEXT_B : horizontal == 2 ? GL2PS_TEXT_BR : GL2PS_TEXT_BL;
        GL2PSrgba rgba = {style.color.r, style.color.g, style.color.b, style.alpha};
        const auto size = static_cast<GLshort>(std::max(1L, std::min(32000L, std::lround(style.pixelHeight))));
        atPixel(x, y);
        gl2psTextOptColor(latin1(utf8).c_str(), postScriptFont(style.font), size, align,
                          static_cast<GLfloat>(style.angle), rgba);
    }

    void image(double left, double top, double width, double height, const QImage &picture) override
    {
        const int w = static_cast<int>(std::lround(width)), h = static_cast<int>(std::lround(height));
        if (w < 1 || h < 1)
            return;
        // Bottom row first, as OpenGL's pixels come.
        const QImage rgb = picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB888)
                               .mirrored();
        std::vector<GLfloat> pixels(static_cast<size_t>(w) * h * 3);
        for (int y = 0; y < h; ++y) {
            const uchar *line = rgb.constScanLine(y);
            for (int k = 0; k < w * 3; ++k)
                pixels[static_cast<size_t>(y) * w * 3 + k] = line[k] / 255.0f;
        }
        atPixel(left, top + height);
        gl2psDrawPixels(w, h, 0, 0, GL_RGB, GL_FLOAT, pixels.data());
    }

    void plotBegin(bool threeD) override
    {
        if (!threeD)
            return;
        // The plot's primitives go out ordered by depth: a viewport of
        // their own, sorted when it ends.
        endViewport();
        gl2psSorting(GL2PS_BSP_SORT);
        beginViewport();
        inDepthPlot_ = true;
        depthDrawn_ = false;
    }

    void plotEnd() override
    {
        if (!inDepthPlot_)
            return;
        ::glDepthRange(0.0, 1.0);
        endViewport();
        gl2psSorting(GL2PS_NO_SORT);
        beginViewport();
        inDepthPlot_ = false;
    }

    // The recording runs in viewports of the whole picture, one after the
    // other; each writes its primitives when it ends.
    void beginViewport()
    {
        GLint viewport[4] = {0, 0, width_, height_};
        gl2psBeginViewport(viewport);
    }

    void endViewport()
    {
        const GLint state = gl2psEndViewport();
        if (state == GL2PS_OVERFLOW || (state != GL2PS_SUCCESS && state != GL2PS_NO_FEEDBACK && state_ == GL2PS_SUCCESS))
            state_ = state;
    }

    // GL2PS_SUCCESS, or the first trouble of a viewport (overflow first).
    GLint state() const { return state_; }

private:
    // The state a primitive is drawn with, read before it begins: texture,
    // line width and stipple, scissor, blending, depth.
    void prepare()
    {
        mapping_ = nullptr;
        dropping_ = false;
        OpenGLInterface &gl = next();
        gl.glGetFloatv(GL_CURRENT_COLOR, color_);

        // The opaque-alpha pass over the finished picture adds black: no
        // picture of its own.
        if (gl.glIsEnabled(GL_BLEND)) {
            GLint src = 0, dst = 0;
            gl.glGetIntegerv(GL_BLEND_SRC, &src);
            gl.glGetIntegerv(GL_BLEND_DST, &dst);
            if (src == GL_ONE && dst == GL_ONE) {
                dropping_ = true;
                return;
            }
        }
        if (gl.glIsEnabled(GL_TEXTURE_2D)) {
            auto it = textures_.find(bound_);
            if (it == textures_.end() || !it->second.colorMap()) {
                // Glyphs and pictures come through the sink.
                dropping_ = true;
                return;
            }
            mapping_ = &it->second;
            GLint env = GL_MODULATE;
            ::glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
            modulate_ = env == GL_MODULATE;
        }

        GLfloat width = 1.0f;
        gl.glGetFloatv(GL_LINE_WIDTH, &width);
        if (width != lineWidth_) {
            lineWidth_ = width;
            gl2psLineWidth(width);
        }
        GLint pattern = 0xFFFF, factor = 1;
        const bool stipple = gl.glIsEnabled(GL_LINE_STIPPLE);
        if (stipple) {
            gl.glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &pattern);
            gl.glGetIntegerv(GL_LINE_STIPPLE_REPEAT, &factor);
        }
        if (stipple != stipple_ || (stipple && (pattern != pattern_ || factor != factor_))) {
            if (stipple_)
                gl2psDisable(GL2PS_LINE_STIPPLE);
            if (stipple)
                gl2psEnable(GL2PS_LINE_STIPPLE);
            stipple_ = stipple;
            pattern_ = pattern;
            factor_ = factor;
        }
        clipToScissor();
        if (inDepthPlot_) {
            // Unsorted parts of a 3D plot stay behind it until its first
            // depth-tested primitive, in front of it afterwards.
            if (gl.glIsEnabled(GL_DEPTH_TEST)) {
                depthDrawn_ = true;
                ::glDepthRange(0.0, 1.0);
            } else {
                ::glDepthRange(depthDrawn_ ? 0.0 : 1.0, depthDrawn_ ? 0.0 : 1.0);
            }
        }
    }

    // The scissor test does not reach feedback: clipping planes in eye
    // space, made from the projection and viewport now in force, stand for
    // the scissor rectangle.
    void clipToScissor()
    {
        OpenGLInterface &gl = next();
        if (!gl.glIsEnabled(GL_SCISSOR_TEST)) {
            disableClipPlanes();
            return;
        }
        GLint box[4] = {0, 0, width_, height_}, viewport[4] = {0, 0, width_, height_}, mode = GL_MODELVIEW;
        GLfloat p[16];
        gl.glGetIntegerv(GL_SCISSOR_BOX, box);
        gl.glGetIntegerv(GL_VIEWPORT, viewport);
        gl.glGetFloatv(GL_PROJECTION_MATRIX, p);
        gl.glGetIntegerv(GL_MATRIX_MODE, &mode);
        auto row = [&p](int r, double k[4]) {
            for (int c = 0; c < 4; ++c)
                k[c] = p[c * 4 + r];
        };
        double rx[4], ry[4], rw[4];
        row(0, rx);
        row(1, ry);
        row(3, rw);
        // Window x >= a  <=>  clip.x - ndc(a) clip.w >= 0, and so on.
        auto ndc = [](double window, int origin, int size) { return 2.0 * (window - origin) / std::max(1, size) - 1.0; };
        const double left = ndc(box[0], viewport[0], viewport[2]), right = ndc(box[0] + box[2], viewport[0], viewport[2]);
        const double bottom = ndc(box[1], viewport[1], viewport[3]), top = ndc(box[1] + box[3], viewport[1], viewport[3]);
        double planes[4][4];
        for (int c = 0; c < 4; ++c) {
            planes[0][c] = rx[c] - left * rw[c];
            planes[1][c] = -rx[c] + right * rw[c];
            planes[2][c] = ry[c] - bottom * rw[c];
            planes[3][c] = -ry[c] + top * rw[c];
        }
        gl.glMatrixMode(GL_MODELVIEW);
        gl.glPushMatrix();
        gl.glLoadIdentity();
        for (int k = 0; k < 4; ++k) {
            gl.glClipPlane(kFirstClipPlane + static_cast<GLenum>(k), planes[k]);
            gl.glEnable(kFirstClipPlane + static_cast<GLenum>(k));
        }
        gl.glPopMatrix();
        gl.glMatrixMode(static_cast<GLenum>(mode));
    }

    void disableClipPlanes()
    {
        for (int k = 0; k < 4; ++k)
            next().glDisable(kFirstClipPlane + static_cast<GLenum>(k));
    }

    static void sample(const TextureCopy &t, GLfloat s, GLfloat out[4])
    {
        const int w = t.width;
        const double u = std::max(0.0, std::min(1.0, static_cast<double>(s))) * w;
        auto texel = [&t, w](int i, int c) {
            return t.rgba[static_cast<size_t>(std::max(0, std::min(w - 1, i))) * 4 + static_cast<size_t>(c)] / 255.0;
        };
        if (t.magFilter == GL_NEAREST) {
            const int i = static_cast<int>(std::floor(u));
            for (int c = 0; c < 4; ++c)
                out[c] = static_cast<GLfloat>(texel(i, c));
            return;
        }
        const double v = u - 0.5;
        const int i = static_cast<int>(std::floor(v));
        const double f = v - i;
        for (int c = 0; c < 4; ++c)
            out[c] = static_cast<GLfloat>((1.0 - f) * texel(i, c) + f * texel(i + 1, c));
    }

    // Moves the raster position to a pixel of the picture (top-left
    // origin), whatever the matrices in force.
    void atPixel(double x, double y)
    {
        OpenGLInterface &gl = next();
        GLint mode = GL_MODELVIEW;
        gl.glGetIntegerv(GL_MATRIX_MODE, &mode);
        gl.glMatrixMode(GL_PROJECTION);
        gl.glPushMatrix();
        gl.glLoadIdentity();
        gl.glOrtho(0.0, width_, height_, 0.0, -1.0, 1.0);
        gl.glMatrixMode(GL_MODELVIEW);
        gl.glPushMatrix();
        gl.glLoadIdentity();
        gl.glRasterPos2f(static_cast<GLfloat>(x), static_cast<GLfloat>(y));
        gl.glPopMatrix();
        gl.glMatrixMode(GL_PROJECTION);
        gl.glPopMatrix();
        gl.glMatrixMode(static_cast<GLenum>(mode));
    }

    const int width_;
    const int height_;
    TextureCopies &textures_;
    GLuint bound_ = 0;
    const TextureCopy *mapping_ = nullptr;
    bool modulate_ = true;
    bool dropping_ = false;
    GLfloat color_[4] = {1, 1, 1, 1};
    GLfloat lineWidth_ = 1.0f;
    bool stipple_ = false;
    GLint pattern_ = 0xFFFF;
    GLint factor_ = 1;
    bool inDepthPlot_ = false;
    bool depthDrawn_ = false;
    GLint state_ = GL2PS_SUCCESS;
};

// One recording of the picture into the open file, with the textures the
// recordings before it in this context saw made; GL2PS_OVERFLOW asks for a
// larger buffer.
GLint record(OpenGLInterface &gl, const PictureSpec &spec, GLint format, GLint buffer, FILE *file,
             TextureCopies &textures, bool &drawn)
{
    GLint viewport[4] = {0, 0, spec.width, spec.height};
    const GLint options = GL2PS_SILENT | GL2PS_BEST_ROOT | GL2PS_NO_BLENDING;
    GLint state = gl2psBeginPage("Vantrex ZQ", "Vantrex ZQ", viewport, format, GL2PS_NO_SORT, options, GL_RGBA, 0,
                                 nullptr, 0, 0, 0, buffer, file, "picture");
    if (state != GL2PS_SUCCESS)
        return state;
    VectorRecorder recorder(gl, spec.width, spec.height, textures);
    {
        VectorSinkScope scope(recorder);
        recorder.beginViewport();
        drawn = drawPicture(recorder, spec);
        recorder.endViewport();
    }
    state = gl2psEndPage();
    return recorder.state() != GL2PS_SUCCESS ? recorder.state() : state;
}

} // namespace

bool writeVectorPicture(ExportRegion_e region, ExportFormat_e format, const std::string &fileName, std::string &error)
{
    PictureSpec spec;
    if (!regionPicture(region, 0, spec, error))
        return false;
    if (region != ExportRegion_WorkArea) {
        // One pixel a point: 72 pixels per inch of paper.
        const int width = std::max(1, static_cast<int>(std::lround(spec.width * 72.0 / spec.scale)));
        if (!regionPicture(region, width, spec, error))
            return false;
    }
    std::string staging;
    if (!reserveStagingFile(fileName, staging, error))
        return false;
    const GLint kind = format == ExportFormat_EPS ? GL2PS_EPS : GL2PS_PS;
    bool written = false;
    BusyScope busy;
    const PictureDraw draw = [&](OpenGLInterface &gl, int, int) {
        TextureCopies textures;
        for (GLint buffer = kFirstBuffer; buffer <= kLargestBuffer; buffer *= 2) {
            FILE *file = std::fopen(staging.c_str(), "wb");
            if (!file) {
                error = "Cannot write " + fileName + ".";
                return false;
            }
            bool drawn = false;
            const GLint state = record(gl, spec, kind, buffer, file, textures, drawn);
            const bool closed = std::fclose(file) == 0;
            if (state == GL2PS_OVERFLOW)
                continue;
            if (!drawn) {
                error = "The picture could not be drawn.";
                return false;
            }
            if (state != GL2PS_SUCCESS && state != GL2PS_NO_FEEDBACK) {
                error = "The vector recording of the picture failed (gl2ps code " + std::to_string(state) + ").";
                return false;
            }
            if (!closed) {
                error = "Cannot write " + fileName + ".";
                return false;
            }
            written = true;
            return true;
        }
        error = "The picture holds too many primitives for a vector export; export it as an image instead.";
        return false;
    };
    const bool ok = renderInOwnContext(spec.width, spec.height, draw, error) && written;
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(staging, fileName, ec);
        if (!ec)
            return true;
        error = "Cannot write " + fileName + ": " + ec.message() + ".";
    }
    std::filesystem::remove(staging, ec);
    return false;
}

} // namespace vx
