// Each case calls some operations through the interface and reads the state
// they should have changed back from the system OpenGL library directly.
// The buffer-object queries are called by their exported names.
#define GL_GLEXT_PROTOTYPES 1

#include "GlTestKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <sstream>

namespace gltest {

namespace {

using vantrex::sdk::rendering::OpenGLInterface;

// Failures of one case, joined.
class Check {
public:
    void expect(bool ok, const std::string &what)
    {
        if (ok)
            return;
        if (!text_.empty())
            text_ += "; ";
        text_ += what;
    }
    const std::string &text() const { return text_; }

private:
    std::string text_;
};

template <typename T>
std::string show(const std::vector<T> &values)
{
    std::ostringstream out;
    out << '{';
    for (size_t i = 0; i < values.size(); ++i)
        out << (i ? ", " : "") << values[i];
    out << '}';
    return out.str();
}

std::vector<float> floats(GLenum pname, int count)
{
    std::vector<float> values(count, -12345.0f);
    ::glGetFloatv(pname, values.data());
    return values;
}

std::vector<int> ints(GLenum pname, int count)
{
    std::vector<int> values(count, -12345);
    ::glGetIntegerv(pname, values.data());
    return values;
}

bool close(const std::vector<float> &a, const std::vector<float> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 1e-4f)
            return false;
    return true;
}

void expectFloats(Check &check, const char *what, const std::vector<float> &got,
                  const std::vector<float> &want)
{
    check.expect(close(got, want), std::string(what) + " is " + show(got) + ", not " + show(want));
}

void expectInts(Check &check, const char *what, const std::vector<int> &got,
                const std::vector<int> &want)
{
    check.expect(got == want, std::string(what) + " is " + show(got) + ", not " + show(want));
}

std::vector<int> pixelOf(const GlContext &context, int x, int y)
{
    const auto rgba = context.pixel(x, y);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

const std::vector<float> kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Back to a known state between cases: identity matrices, no capabilities,
// default values for what the cases change, no pending error.
void resetState(const GlContext &context)
{
    for (GLenum mode : {GL_TEXTURE, GL_PROJECTION, GL_MODELVIEW}) {
        ::glMatrixMode(mode);
        ::glLoadIdentity();
    }
    ::glViewport(0, 0, context.width(), context.height());
    for (GLenum cap : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_LIGHTING, GL_TEXTURE_2D, GL_FOG,
                       GL_SCISSOR_TEST, GL_LINE_STIPPLE, GL_COLOR_MATERIAL, GL_CLIP_PLANE0})
        ::glDisable(cap);
    ::glColor4f(1, 1, 1, 1);
    ::glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    ::glPixelStorei(GL_PACK_ALIGNMENT, 4);
    ::glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    ::glPixelTransferf(GL_RED_SCALE, 1);
    ::glShadeModel(GL_SMOOTH);
    ::glDepthMask(GL_TRUE);
    ::glLineWidth(1);
    ::glClearColor(0, 0, 0, 1);
    ::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (int i = 0; i < 16 && ::glGetError() != GL_NO_ERROR; ++i) {
    }
}

struct Case {
    std::vector<std::string> slots;
    std::function<void(OpenGLInterface &, const GlContext &, Check &)> run;
};

// A matrix operation gives the same matrix through the interface as called
// directly, and that matrix is not the identity.
Case matrixCase(const char *slot, GLenum mode, std::function<void(OpenGLInterface &)> via,
                std::function<void()> direct)
{
    return {{slot}, [=](OpenGLInterface &gl, const GlContext &, Check &check) {
                const GLenum query =
                    mode == GL_PROJECTION ? GL_PROJECTION_MATRIX : GL_MODELVIEW_MATRIX;
                ::glMatrixMode(mode);
                ::glLoadIdentity();
                direct();
                const std::vector<float> want = floats(query, 16);
                ::glLoadIdentity();
                via(gl);
                expectFloats(check, "matrix", floats(query, 16), want);
                check.expect(!close(want, kIdentity), "the direct call left the identity");
            }};
}

std::vector<Case> cases()
{
    std::vector<Case> all;

    all.push_back({{"glClearColor", "glClear", "glReadPixels"},
                   [](OpenGLInterface &gl, const GlContext &context, Check &check) {
                       gl.glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
                       expectFloats(check, "clear colour", floats(GL_COLOR_CLEAR_VALUE, 4),
                                    {0, 1, 0, 1});
                       gl.glClear(GL_COLOR_BUFFER_BIT);
                       expectInts(check, "pixel after clear",
                                  pixelOf(context, context.width() / 2, context.height() / 2),
                                  {0, 255, 0, 255});
                       std::uint8_t rgba[4] = {};
                       gl.glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
                       expectInts(check, "pixel read", {rgba[0], rgba[1], rgba[2], rgba[3]},
                                  {0, 255, 0, 255});
                   }});

    all.push_back({{"glEnable", "glDisable", "glIsEnabled"},
                   [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       gl.glEnable(GL_BLEND);
                       check.expect(::glIsEnabled(GL_BLEND) == GL_TRUE, "not enabled");
                       check.expect(gl.glIsEnabled(GL_BLEND) == GL_TRUE, "enabled not seen");
                       gl.glDisable(GL_BLEND);
                       check.expect(::glIsEnabled(GL_BLEND) == GL_FALSE, "not disabled");
                       check.expect(gl.glIsEnabled(GL_BLEND) == GL_FALSE, "disabled not seen");
                   }});

    all.push_back({{"glBlendFunc"}, [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                       expectInts(check, "blend factors",
                                  {ints(GL_BLEND_SRC, 1)[0], ints(GL_BLEND_DST, 1)[0]},
                                  {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
                   }});

    all.push_back({{"glCullFace", "glFrontFace", "glDepthFunc", "glShadeModel"},
                   [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       gl.glCullFace(GL_FRONT);
                       gl.glFrontFace(GL_CW);
                       gl.glDepthFunc(GL_GEQUAL);
                       gl.glShadeModel(GL_FLAT);
                       expectInts(check, "modes",
                                  {ints(GL_CULL_FACE_MODE, 1)[0], ints(GL_FRONT_FACE, 1)[0],
                                   ints(GL_DEPTH_FUNC, 1)[0], ints(GL_SHADE_MODEL, 1)[0]},
                                  {GL_FRONT, GL_CW, GL_GEQUAL, GL_FLAT});
                       ::glCullFace(GL_BACK);
                       ::glFrontFace(GL_CCW);
                       ::glDepthFunc(GL_LESS);
                   }});

    all.push_back({{"glDepthMask"}, [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       gl.glDepthMask(GL_FALSE);
                       GLboolean mask = GL_TRUE;
                       ::glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
                       check.expect(mask == GL_FALSE, "depth writes still on");
                   }});

    all.push_back({{"glDrawBuffer", "glReadBuffer"},
                   [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       const int draw = ints(GL_DRAW_BUFFER, 1)[0];
                       const int read = ints(GL_READ_BUFFER, 1)[0];
                       gl.glDrawBuffer(GL_NONE);
                       gl.glReadBuffer(GL_NONE);
                       expectInts(check, "buffers",
                                  {ints(GL_DRAW_BUFFER, 1)[0], ints(GL_READ_BUFFER, 1)[0]},
                                  {GL_NONE, GL_NONE});
                       ::glDrawBuffer(static_cast<GLenum>(draw));
                       ::glReadBuffer(static_cast<GLenum>(read));
                   }});

    // Nothing to observe but that they run without an error.
    all.push_back({{"glFinish", "glFlush"}, [](OpenGLInterface &gl, const GlContext &, Check &) {
                       gl.glFlush();
                       gl.glFinish();
                   }});

    all.push_back({{"glGenTextures", "glBindTexture", "glTexImage2D", "glTexSubImage2D",
                    "glTexParameteri", "glDeleteTextures"},
                   [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       GLuint texture = 0;
                       gl.glGenTextures(1, &texture);
                       check.expect(texture != 0, "no texture name");
                       gl.glBindTexture(GL_TEXTURE_2D, texture);
                       expectInts(check, "bound texture", ints(GL_TEXTURE_BINDING_2D, 1),
                                  {static_cast<int>(texture)});
                       const std::uint8_t zeros[16] = {};
                       gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA,
                                       GL_UNSIGNED_BYTE, zeros);
                       GLint width = 0;
                       ::glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
                       check.expect(width == 2, "texture width " + std::to_string(width));
                       const std::uint8_t texel[4] = {10, 20, 30, 40};
                       gl.glTexSubImage2D(GL_TEXTURE_2D, 0, 1, 1, 1, 1, GL_RGBA,
                                          GL_UNSIGNED_BYTE, texel);
                       std::uint8_t image[16] = {};
                       ::glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image);
                       expectInts(check, "texel (1, 1)",
                                  {image[12], image[13], image[14], image[15]}, {10, 20, 30, 40});
                       gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
                       GLint filter = 0;
                       ::glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
                       check.expect(filter == GL_NEAREST, "minifying filter not set");
                       gl.glDeleteTextures(1, &texture);
                       check.expect(::glIsTexture(texture) == GL_FALSE, "texture not deleted");
                   }});

    all.push_back({{"glGetError"}, [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       ::glMatrixMode(GL_BLEND); // not a matrix: GL_INVALID_ENUM
                       const GLenum first = gl.glGetError();
                       const GLenum second = gl.glGetError();
                       expectInts(check, "errors", {static_cast<int>(first), static_cast<int>(second)},
                                  {GL_INVALID_ENUM, GL_NO_ERROR});
                   }});

    all.push_back({{"glGetFloatv", "glGetIntegerv"},
                   [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       ::glLineWidth(3);
                       GLfloat width = 0;
                       gl.glGetFloatv(GL_LINE_WIDTH, &width);
                       expectFloats(check, "line width", {width}, {3});
                       ::glViewport(1, 2, 30, 40);
                       GLint viewport[4] = {};
                       gl.glGetIntegerv(GL_VIEWPORT, viewport);
                       expectInts(check, "viewport",
                                  {viewport[0], viewport[1], viewport[2], viewport[3]},
                                  {1, 2, 30, 40});
                   }});

    all.push_back({{"glGetString"}, [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       for (GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
                           const GLubyte *direct = ::glGetString(name);
                           check.expect(direct != nullptr, "the driver has no string");
                           check.expect(gl.glGetString(name) == direct,
                                        "not the driver's own pointer");
                       }
                       check.expect(gl.glGetString(0) == nullptr, "a string for name 0");
                       ::glGetError(); // GL_INVALID_ENUM of name 0
                   }});

    all.push_back({{"glHint", "glLineWidth", "glPixelStorei", "glPolygonMode", "glPolygonOffset",
                    "glScissor", "glViewport", "glPixelTransferf"},
                   [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       gl.glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
                       expectInts(check, "hint", ints(GL_LINE_SMOOTH_HINT, 1), {GL_NICEST});
                       gl.glLineWidth(2);
                       expectFloats(check, "line width", floats(GL_LINE_WIDTH, 1), {2});
                       gl.glPixelStorei(GL_PACK_ALIGNMENT, 1);
                       expectInts(check, "pack alignment", ints(GL_PACK_ALIGNMENT, 1), {1});
                       gl.glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
                       expectInts(check, "polygon mode", ints(GL_POLYGON_MODE, 2),
                                  {GL_LINE, GL_LINE});
                       gl.glPolygonOffset(1.5f, 2.5f);
                       expectFloats(check, "polygon offset",
                                    {floats(GL_POLYGON_OFFSET_FACTOR, 1)[0],
                                     floats(GL_POLYGON_OFFSET_UNITS, 1)[0]},
                                    {1.5f, 2.5f});
                       gl.glScissor(1, 2, 3, 4);
                       expectInts(check, "scissor box", ints(GL_SCISSOR_BOX, 4), {1, 2, 3, 4});
                       gl.glViewport(2, 3, 20, 10);
                       expectInts(check, "viewport", ints(GL_VIEWPORT, 4), {2, 3, 20, 10});
                       gl.glPixelTransferf(GL_RED_SCALE, 0.5f);
                       expectFloats(check, "red scale", floats(GL_RED_SCALE, 1), {0.5f});
                   }});

    // The left half of the viewport drawn with each vertex operation in its
    // own colour: a pixel in the upper left shows that colour, one in the
    // lower right stays black. A quad beyond the far plane draws nothing.
    all.push_back(
        {{"glBegin", "glEnd", "glColor3fv", "glVertex2d", "glVertex2i", "glVertex3d", "glVertex2f",
          "glVertex3f"},
         [](OpenGLInterface &gl, const GlContext &context, Check &check) {
             using Vertex = std::function<void(OpenGLInterface &, int, int, int)>;
             struct Drawer {
                 const char *name;
                 GLfloat colour[3];
                 bool hasDepth;
                 Vertex vertex;
             };
             const Drawer drawers[] = {
                 {"glVertex2d", {1, 0, 0}, false,
                  [](OpenGLInterface &g, int x, int y, int) { g.glVertex2d(x, y); }},
                 {"glVertex2i", {0, 1, 0}, false,
                  [](OpenGLInterface &g, int x, int y, int) { g.glVertex2i(x, y); }},
                 {"glVertex3d", {0, 0, 1}, true,
                  [](OpenGLInterface &g, int x, int y, int z) { g.glVertex3d(x, y, z); }},
                 {"glVertex2f", {1, 1, 0}, false,
                  [](OpenGLInterface &g, int x, int y, int) { g.glVertex2f(x, y); }},
                 {"glVertex3f", {0, 1, 1}, true,
                  [](OpenGLInterface &g, int x, int y, int z) { g.glVertex3f(x, y, z); }},
             };
             const int w = context.width();
             const int h = context.height();
             const std::vector<int> black = {0, 0, 0, 255};
             for (const Drawer &d : drawers) {
                 for (int z : {0, 2}) {
                     if (z != 0 && !d.hasDepth)
                         continue;
                     ::glClear(GL_COLOR_BUFFER_BIT);
                     gl.glColor3fv(d.colour);
                     gl.glBegin(GL_QUADS);
                     d.vertex(gl, -1, -1, z);
                     d.vertex(gl, 0, -1, z);
                     d.vertex(gl, 0, 1, z);
                     d.vertex(gl, -1, 1, z);
                     gl.glEnd();
                     const std::vector<int> colour = {static_cast<int>(d.colour[0] * 255),
                                                      static_cast<int>(d.colour[1] * 255),
                                                      static_cast<int>(d.colour[2] * 255), 255};
                     const std::vector<int> inside = pixelOf(context, w / 4, 3 * h / 4);
                     const std::vector<int> outside = pixelOf(context, 3 * w / 4, h / 4);
                     const std::string what =
                         std::string("quad drawn with ") + d.name + " at depth " + std::to_string(z);
                     check.expect(inside == (z == 0 ? colour : black),
                                  what + ": inside " + show(inside));
                     check.expect(outside == black, what + ": outside " + show(outside));
                 }
             }
         }});

    all.push_back({{"glColor4fv", "glTexCoord2f", "glNormal3d", "glNormal3dv", "glNormal3f"},
                   [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       const GLfloat colour[4] = {0.25f, 0.5f, 0.75f, 0.5f};
                       gl.glColor4fv(colour);
                       expectFloats(check, "colour", floats(GL_CURRENT_COLOR, 4),
                                    {0.25f, 0.5f, 0.75f, 0.5f});
                       gl.glTexCoord2f(0.25f, 0.75f);
                       expectFloats(check, "texture coordinates",
                                    floats(GL_CURRENT_TEXTURE_COORDS, 4), {0.25f, 0.75f, 0, 1});
                       gl.glNormal3d(1, 0, 0);
                       expectFloats(check, "glNormal3d", floats(GL_CURRENT_NORMAL, 3), {1, 0, 0});
                       const GLdouble normal[3] = {0, 1, 0};
                       gl.glNormal3dv(normal);
                       expectFloats(check, "glNormal3dv", floats(GL_CURRENT_NORMAL, 3), {0, 1, 0});
                       gl.glNormal3f(0, 0, -1);
                       expectFloats(check, "glNormal3f", floats(GL_CURRENT_NORMAL, 3), {0, 0, -1});
                   }});

    all.push_back({{"glRasterPos2f", "glBitmap"},
                   [](OpenGLInterface &gl, const GlContext &context, Check &check) {
                       gl.glRasterPos2f(0.5f, 0.5f);
                       const float x = 0.75f * context.width();
                       const float y = 0.75f * context.height();
                       std::vector<float> position = floats(GL_CURRENT_RASTER_POSITION, 4);
                       expectFloats(check, "raster position", {position[0], position[1]}, {x, y});
                       gl.glBitmap(0, 0, 0, 0, 5, 3, nullptr);
                       position = floats(GL_CURRENT_RASTER_POSITION, 4);
                       expectFloats(check, "raster position after the bitmap",
                                    {position[0], position[1]}, {x + 5, y + 3});
                   }});

    all.push_back({{"glDrawPixels"}, [](OpenGLInterface &gl, const GlContext &context, Check &check) {
                       ::glRasterPos2f(-1, -1);
                       const std::uint8_t blue[4] = {0, 0, 255, 255};
                       gl.glDrawPixels(1, 1, GL_RGBA, GL_UNSIGNED_BYTE, blue);
                       expectInts(check, "drawn pixel", pixelOf(context, 0, 0), {0, 0, 255, 255});
                       expectInts(check, "its neighbour", pixelOf(context, 1, 0), {0, 0, 0, 255});
                   }});

    all.push_back({{"glGenLists", "glNewList", "glEndList", "glCallList", "glDeleteLists"},
                   [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       const GLuint list = gl.glGenLists(1);
                       check.expect(list != 0, "no list name");
                       gl.glNewList(list, GL_COMPILE);
                       expectInts(check, "list being compiled",
                                  {ints(GL_LIST_INDEX, 1)[0], ints(GL_LIST_MODE, 1)[0]},
                                  {static_cast<int>(list), GL_COMPILE});
                       ::glColor4f(0.5f, 0.25f, 1, 1);
                       gl.glEndList();
                       expectInts(check, "list after the end", ints(GL_LIST_INDEX, 1), {0});
                       check.expect(::glIsList(list) == GL_TRUE, "no list made");
                       ::glColor4f(0, 0, 0, 1);
                       gl.glCallList(list);
                       expectFloats(check, "colour set by the list", floats(GL_CURRENT_COLOR, 4),
                                    {0.5f, 0.25f, 1, 1});
                       gl.glDeleteLists(list, 1);
                       check.expect(::glIsList(list) == GL_FALSE, "list not deleted");
                   }});

    all.push_back({{"glClipPlane"}, [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       const GLdouble plane[4] = {1, 2, 3, 4};
                       gl.glClipPlane(GL_CLIP_PLANE0, plane);
                       GLdouble got[4] = {};
                       ::glGetClipPlane(GL_CLIP_PLANE0, got);
                       expectFloats(check, "clip plane",
                                    {float(got[0]), float(got[1]), float(got[2]), float(got[3])},
                                    {1, 2, 3, 4});
                   }});

    all.push_back({{"glColorMaterial"}, [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       gl.glColorMaterial(GL_BACK, GL_SPECULAR);
                       expectInts(check, "colour material",
                                  {ints(GL_COLOR_MATERIAL_FACE, 1)[0],
                                   ints(GL_COLOR_MATERIAL_PARAMETER, 1)[0]},
                                  {GL_BACK, GL_SPECULAR});
                       ::glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
                   }});

    all.push_back({{"glFogf", "glFogfv", "glFogi"},
                   [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       gl.glFogf(GL_FOG_DENSITY, 0.5f);
                       const GLfloat colour[4] = {0.1f, 0.2f, 0.3f, 0.4f};
                       gl.glFogfv(GL_FOG_COLOR, colour);
                       gl.glFogi(GL_FOG_MODE, GL_LINEAR);
                       expectFloats(check, "fog density", floats(GL_FOG_DENSITY, 1), {0.5f});
                       expectFloats(check, "fog colour", floats(GL_FOG_COLOR, 4),
                                    {0.1f, 0.2f, 0.3f, 0.4f});
                       expectInts(check, "fog mode", ints(GL_FOG_MODE, 1), {GL_LINEAR});
                   }});

    all.push_back({{"glLightModelf", "glLightModelfv", "glLightfv"},
                   [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       gl.glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
                       expectInts(check, "two-sided lighting", ints(GL_LIGHT_MODEL_TWO_SIDE, 1),
                                  {1});
                       const GLfloat ambient[4] = {0.1f, 0.2f, 0.3f, 1};
                       gl.glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
                       expectFloats(check, "ambient light", floats(GL_LIGHT_MODEL_AMBIENT, 4),
                                    {0.1f, 0.2f, 0.3f, 1});
                       const GLfloat diffuse[4] = {0.3f, 0.4f, 0.5f, 1};
                       gl.glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
                       GLfloat got[4] = {};
                       ::glGetLightfv(GL_LIGHT1, GL_DIFFUSE, got);
                       expectFloats(check, "diffuse light", {got[0], got[1], got[2], got[3]},
                                    {0.3f, 0.4f, 0.5f, 1});
                       ::glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 0.0f);
                   }});

    all.push_back({{"glLineStipple"}, [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       gl.glLineStipple(3, 0xAAAA);
                       expectInts(check, "stipple",
                                  {ints(GL_LINE_STIPPLE_REPEAT, 1)[0],
                                   ints(GL_LINE_STIPPLE_PATTERN, 1)[0]},
                                  {3, 0xAAAA});
                   }});

    all.push_back({{"glMaterialfv", "glMateriali"},
                   [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       const GLfloat ambient[4] = {0.1f, 0.2f, 0.3f, 1};
                       gl.glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
                       GLfloat got[4] = {};
                       ::glGetMaterialfv(GL_FRONT, GL_AMBIENT, got);
                       expectFloats(check, "ambient material", {got[0], got[1], got[2], got[3]},
                                    {0.1f, 0.2f, 0.3f, 1});
                       gl.glMateriali(GL_FRONT, GL_SHININESS, 64);
                       GLint shininess = 0;
                       ::glGetMaterialiv(GL_FRONT, GL_SHININESS, &shininess);
                       check.expect(shininess == 64, "shininess " + std::to_string(shininess));
                   }});

    all.push_back({{"glTexEnvi"}, [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       gl.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
                       GLint mode = 0;
                       ::glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
                       check.expect(mode == GL_DECAL, "texture environment not set");
                       ::glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
                   }});

    all.push_back({{"glMatrixMode", "glLoadIdentity", "glPushMatrix", "glPopMatrix"},
                   [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       gl.glMatrixMode(GL_PROJECTION);
                       expectInts(check, "matrix mode", ints(GL_MATRIX_MODE, 1), {GL_PROJECTION});
                       gl.glMatrixMode(GL_MODELVIEW);
                       ::glTranslatef(1, 2, 3);
                       gl.glLoadIdentity();
                       expectFloats(check, "after glLoadIdentity", floats(GL_MODELVIEW_MATRIX, 16),
                                    kIdentity);
                       gl.glPushMatrix();
                       expectInts(check, "stack depth after the push",
                                  ints(GL_MODELVIEW_STACK_DEPTH, 1), {2});
                       ::glTranslatef(1, 0, 0);
                       gl.glPopMatrix();
                       expectInts(check, "stack depth after the pop",
                                  ints(GL_MODELVIEW_STACK_DEPTH, 1), {1});
                       expectFloats(check, "matrix after the pop", floats(GL_MODELVIEW_MATRIX, 16),
                                    kIdentity);
                   }});

    all.push_back(matrixCase(
        "glFrustum", GL_PROJECTION, [](OpenGLInterface &gl) { gl.glFrustum(-1, 2, -3, 4, 1, 10); },
        [] { ::glFrustum(-1, 2, -3, 4, 1, 10); }));
    all.push_back(matrixCase(
        "glOrtho", GL_PROJECTION, [](OpenGLInterface &gl) { gl.glOrtho(-1, 2, -3, 4, -5, 6); },
        [] { ::glOrtho(-1, 2, -3, 4, -5, 6); }));
    all.push_back(matrixCase(
        "glRotated", GL_MODELVIEW, [](OpenGLInterface &gl) { gl.glRotated(30, 1, 2, 3); },
        [] { ::glRotated(30, 1, 2, 3); }));
    all.push_back(matrixCase(
        "glScaled", GL_MODELVIEW, [](OpenGLInterface &gl) { gl.glScaled(2, 3, 4); },
        [] { ::glScaled(2, 3, 4); }));
    all.push_back(matrixCase(
        "glTranslated", GL_MODELVIEW, [](OpenGLInterface &gl) { gl.glTranslated(1, 2, 3); },
        [] { ::glTranslated(1, 2, 3); }));
    all.push_back(matrixCase(
        "glTranslatef", GL_MODELVIEW, [](OpenGLInterface &gl) { gl.glTranslatef(4, 5, 6); },
        [] { ::glTranslatef(4, 5, 6); }));

    all.push_back({{"glPushAttrib", "glPopAttrib"},
                   [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       gl.glPushAttrib(GL_LINE_BIT);
                       expectInts(check, "depth after the push", ints(GL_ATTRIB_STACK_DEPTH, 1),
                                  {1});
                       ::glLineWidth(4);
                       gl.glPopAttrib();
                       expectInts(check, "depth after the pop", ints(GL_ATTRIB_STACK_DEPTH, 1), {0});
                       expectFloats(check, "restored line width", floats(GL_LINE_WIDTH, 1), {1});
                   }});

    all.push_back({{"glGenBuffers", "glBindBuffer", "glBufferData", "glDeleteBuffers"},
                   [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       GLuint buffers[2] = {};
                       gl.glGenBuffers(2, buffers);
                       check.expect(buffers[0] != 0 && buffers[1] != 0 && buffers[0] != buffers[1],
                                    "no two buffer names");
                       gl.glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
                       expectInts(check, "bound buffer", ints(GL_ARRAY_BUFFER_BINDING, 1),
                                  {static_cast<int>(buffers[1])});
                       const GLfloat data[4] = {1, 2, 3, 4};
                       gl.glBufferData(GL_ARRAY_BUFFER, sizeof data, data, GL_STREAM_DRAW);
                       GLint size = 0, usage = 0;
                       ::glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
                       ::glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_USAGE, &usage);
                       expectInts(check, "size and usage", {size, usage},
                                  {static_cast<int>(sizeof data), GL_STREAM_DRAW});
                       GLfloat back[4] = {};
                       ::glGetBufferSubData(GL_ARRAY_BUFFER, 0, sizeof back, back);
                       expectFloats(check, "stored data", {back[0], back[1], back[2], back[3]},
                                    {1, 2, 3, 4});
                       gl.glDeleteBuffers(2, buffers);
                       check.expect(::glIsBuffer(buffers[0]) == GL_FALSE &&
                                        ::glIsBuffer(buffers[1]) == GL_FALSE,
                                    "buffers not deleted");
                       expectInts(check, "binding after the deletion", ints(GL_ARRAY_BUFFER_BINDING, 1),
                                  {0});
                   }});

    all.push_back({{"glVertexPointer", "glNormalPointer", "glColorPointer", "glTexCoordPointer",
                    "glEnableClientState", "glDisableClientState"},
                   [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       static const GLfloat data[16] = {};
                       auto pointer = [](GLenum name) {
                           void *p = nullptr;
                           ::glGetPointerv(name, &p);
                           return p;
                       };
                       gl.glVertexPointer(3, GL_FLOAT, 24, data);
                       expectInts(check, "vertex array",
                                  {ints(GL_VERTEX_ARRAY_SIZE, 1)[0], ints(GL_VERTEX_ARRAY_TYPE, 1)[0],
                                   ints(GL_VERTEX_ARRAY_STRIDE, 1)[0]},
                                  {3, GL_FLOAT, 24});
                       check.expect(pointer(GL_VERTEX_ARRAY_POINTER) == data, "vertex pointer");
                       gl.glNormalPointer(GL_FLOAT, 12, data + 1);
                       expectInts(check, "normal array",
                                  {ints(GL_NORMAL_ARRAY_TYPE, 1)[0], ints(GL_NORMAL_ARRAY_STRIDE, 1)[0]},
                                  {GL_FLOAT, 12});
                       check.expect(pointer(GL_NORMAL_ARRAY_POINTER) == data + 1, "normal pointer");
                       gl.glColorPointer(4, GL_UNSIGNED_BYTE, 8, data + 2);
                       expectInts(check, "colour array",
                                  {ints(GL_COLOR_ARRAY_SIZE, 1)[0], ints(GL_COLOR_ARRAY_TYPE, 1)[0],
                                   ints(GL_COLOR_ARRAY_STRIDE, 1)[0]},
                                  {4, GL_UNSIGNED_BYTE, 8});
                       check.expect(pointer(GL_COLOR_ARRAY_POINTER) == data + 2, "colour pointer");
                       gl.glTexCoordPointer(1, GL_FLOAT, 4, data + 3);
                       expectInts(check, "texture coordinate array",
                                  {ints(GL_TEXTURE_COORD_ARRAY_SIZE, 1)[0],
                                   ints(GL_TEXTURE_COORD_ARRAY_TYPE, 1)[0],
                                   ints(GL_TEXTURE_COORD_ARRAY_STRIDE, 1)[0]},
                                  {1, GL_FLOAT, 4});
                       check.expect(pointer(GL_TEXTURE_COORD_ARRAY_POINTER) == data + 3,
                                    "texture coordinate pointer");
                       for (GLenum array : {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY,
                                            GL_TEXTURE_COORD_ARRAY}) {
                           gl.glEnableClientState(array);
                           check.expect(::glIsEnabled(array) == GL_TRUE, "array not enabled");
                           gl.glDisableClientState(array);
                           check.expect(::glIsEnabled(array) == GL_FALSE, "array not disabled");
                       }
                   }});

    // The left half of the viewport drawn from arrays: a pixel in the upper
    // left shows the colour, one in the lower right stays black. Indices
    // come from client memory and from a buffer object (offset 0).
    all.push_back({{"glDrawArrays", "glDrawElements"},
                   [](OpenGLInterface &gl, const GlContext &context, Check &check) {
                       static const GLfloat corners[8] = {-1, -1, 0, -1, 0, 1, -1, 1};
                       static const GLubyte order[6] = {0, 1, 3, 1, 2, 3};
                       const int w = context.width(), h = context.height();
                       ::glEnableClientState(GL_VERTEX_ARRAY);
                       ::glVertexPointer(2, GL_FLOAT, 0, corners);
                       auto expectDrawn = [&](const char *what, std::vector<int> colour) {
                           expectInts(check, what, pixelOf(context, w / 4, 3 * h / 4), colour);
                           expectInts(check, what, pixelOf(context, 3 * w / 4, h / 4), {0, 0, 0, 255});
                           ::glClear(GL_COLOR_BUFFER_BIT);
                       };
                       ::glColor3f(1, 0, 0);
                       gl.glDrawArrays(GL_QUADS, 0, 4);
                       expectDrawn("quad from an array", {255, 0, 0, 255});
                       // Vertices 1 to 3 still cover the upper left.
                       ::glColor3f(1, 1, 0);
                       gl.glDrawArrays(GL_TRIANGLES, 1, 3);
                       expectDrawn("triangle from the second vertex", {255, 255, 0, 255});
                       ::glColor3f(0, 1, 0);
                       gl.glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_BYTE, order);
                       expectDrawn("triangles by client indices", {0, 255, 0, 255});
                       GLuint buffer = 0;
                       ::glGenBuffers(1, &buffer);
                       ::glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
                       ::glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof order, order, GL_STATIC_DRAW);
                       ::glColor3f(0, 0, 1);
                       gl.glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_BYTE, nullptr);
                       expectDrawn("triangles by buffered indices", {0, 0, 255, 255});
                       ::glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
                       ::glDeleteBuffers(1, &buffer);
                       ::glDisableClientState(GL_VERTEX_ARRAY);
                   }});

    all.push_back({{"glPushClientAttrib", "glPopClientAttrib"},
                   [](OpenGLInterface &gl, const GlContext &, Check &check) {
                       gl.glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
                       expectInts(check, "depth after the push",
                                  ints(GL_CLIENT_ATTRIB_STACK_DEPTH, 1), {1});
                       ::glPixelStorei(GL_PACK_ALIGNMENT, 1);
                       gl.glPopClientAttrib();
                       expectInts(check, "depth after the pop",
                                  ints(GL_CLIENT_ATTRIB_STACK_DEPTH, 1), {0});
                       expectInts(check, "restored alignment", ints(GL_PACK_ALIGNMENT, 1), {4});
                   }});

    return all;
}

} // namespace

ForwardingReport checkForwarding(OpenGLInterface &gl, const GlContext &context)
{
    ForwardingReport report;
    std::set<std::string> called;
    for (const Case &c : cases()) {
        resetState(context);
        Check check;
        c.run(gl, context, check);
        const GLenum error = ::glGetError();
        if (error != GL_NO_ERROR) {
            char code[16];
            std::snprintf(code, sizeof code, "0x%04x", error);
            check.expect(false, std::string("OpenGL error ") + code + " left behind");
        }
        if (!check.text().empty())
            report.failures.push_back(c.slots.front() + ": " + check.text());
        called.insert(c.slots.begin(), c.slots.end());
    }
    resetState(context);
    for (const char *name : kSlotNames)
        if (!called.erase(name))
            report.untested.push_back(name);
    for (const std::string &name : called)
        report.failures.push_back(name + ": checked, but not an operation of the interface");
    return report;
}

} // namespace gltest
