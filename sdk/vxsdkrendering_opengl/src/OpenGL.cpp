// The buffer-object functions are called by their exported names.
#define GL_GLEXT_PROTOTYPES 1

#include <vxsdkrendering_opengl/MakeOpenGL.h>

namespace vantrex {
namespace sdk {
namespace rendering {

// Each operation is one call of the OpenGL function of the same name, its
// arguments passed on unchanged and its result returned. No state.
class OpenGL final : public OpenGLInterface {
public:
    void glBindTexture(GLenum target, GLuint texture) override
    {
        ::glBindTexture(target, texture);
    }
    void glBlendFunc(GLenum sfactor, GLenum dfactor) override
    {
        ::glBlendFunc(sfactor, dfactor);
    }
    void glClear(GLbitfield mask) override
    {
        ::glClear(mask);
    }
    void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) override
    {
        ::glClearColor(red, green, blue, alpha);
    }
    void glCullFace(GLenum mode) override
    {
        ::glCullFace(mode);
    }
    void glDeleteTextures(GLsizei n, const GLuint *textures) override
    {
        ::glDeleteTextures(n, textures);
    }
    void glDepthFunc(GLenum func) override
    {
        ::glDepthFunc(func);
    }
    void glDepthMask(GLboolean flag) override
    {
        ::glDepthMask(flag);
    }
    void glDisable(GLenum cap) override
    {
        ::glDisable(cap);
    }
    void glDrawBuffer(GLenum mode) override
    {
        ::glDrawBuffer(mode);
    }
    void glEnable(GLenum cap) override
    {
        ::glEnable(cap);
    }
    void glFinish() override
    {
        ::glFinish();
    }
    void glFlush() override
    {
        ::glFlush();
    }
    void glFrontFace(GLenum mode) override
    {
        ::glFrontFace(mode);
    }
    void glGenTextures(GLsizei n, GLuint *textures) override
    {
        ::glGenTextures(n, textures);
    }
    GLenum glGetError() override
    {
        return ::glGetError();
    }
    void glGetFloatv(GLenum pname, GLfloat *params) override
    {
        ::glGetFloatv(pname, params);
    }
    void glGetIntegerv(GLenum pname, GLint *params) override
    {
        ::glGetIntegerv(pname, params);
    }
    const GLubyte *glGetString(GLenum name) override
    {
        return ::glGetString(name);
    }
    void glHint(GLenum target, GLenum mode) override
    {
        ::glHint(target, mode);
    }
    GLboolean glIsEnabled(GLenum cap) override
    {
        return ::glIsEnabled(cap);
    }
    void glLineWidth(GLfloat width) override
    {
        ::glLineWidth(width);
    }
    void glPixelStorei(GLenum pname, GLint param) override
    {
        ::glPixelStorei(pname, param);
    }
    void glPolygonMode(GLenum face, GLenum mode) override
    {
        ::glPolygonMode(face, mode);
    }
    void glPolygonOffset(GLfloat factor, GLfloat units) override
    {
        ::glPolygonOffset(factor, units);
    }
    void glReadBuffer(GLenum mode) override
    {
        ::glReadBuffer(mode);
    }
    void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                      void *pixels) override
    {
        ::glReadPixels(x, y, width, height, format, type, pixels);
    }
    void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) override
    {
        ::glScissor(x, y, width, height);
    }
    void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width,
                      GLsizei height, GLint border, GLenum format, GLenum type,
                      const void *pixels) override
    {
        ::glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
    }
    void glTexParameteri(GLenum target, GLenum pname, GLint param) override
    {
        ::glTexParameteri(target, pname, param);
    }
    void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width,
                         GLsizei height, GLenum format, GLenum type, const void *pixels) override
    {
        ::glTexSubImage2D(target, level, xoffset, yoffset, width, height, format, type, pixels);
    }
    void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) override
    {
        ::glViewport(x, y, width, height);
    }
    void glBegin(GLenum mode) override
    {
        ::glBegin(mode);
    }
    void glBitmap(GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove,
                  GLfloat ymove, const GLubyte *bitmap) override
    {
        ::glBitmap(width, height, xorig, yorig, xmove, ymove, bitmap);
    }
    void glCallList(GLuint list) override
    {
        ::glCallList(list);
    }
    void glClipPlane(GLenum plane, const GLdouble *equation) override
    {
        ::glClipPlane(plane, equation);
    }
    void glColor3fv(const GLfloat *v) override
    {
        ::glColor3fv(v);
    }
    void glColor4fv(const GLfloat *v) override
    {
        ::glColor4fv(v);
    }
    void glColorMaterial(GLenum face, GLenum mode) override
    {
        ::glColorMaterial(face, mode);
    }
    void glDeleteLists(GLuint list, GLsizei range) override
    {
        ::glDeleteLists(list, range);
    }
    void glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type,
                      const void *pixels) override
    {
        ::glDrawPixels(width, height, format, type, pixels);
    }
    void glEnd() override
    {
        ::glEnd();
    }
    void glEndList() override
    {
        ::glEndList();
    }
    void glFogf(GLenum pname, GLfloat param) override
    {
        ::glFogf(pname, param);
    }
    void glFogfv(GLenum pname, const GLfloat *params) override
    {
        ::glFogfv(pname, params);
    }
    void glFogi(GLenum pname, GLint param) override
    {
        ::glFogi(pname, param);
    }
    void glFrustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearVal,
                   GLdouble farVal) override
    {
        ::glFrustum(left, right, bottom, top, nearVal, farVal);
    }
    GLuint glGenLists(GLsizei range) override
    {
        return ::glGenLists(range);
    }
    void glLightModelf(GLenum pname, GLfloat param) override
    {
        ::glLightModelf(pname, param);
    }
    void glLightModelfv(GLenum pname, const GLfloat *params) override
    {
        ::glLightModelfv(pname, params);
    }
    void glLightfv(GLenum light, GLenum pname, const GLfloat *params) override
    {
        ::glLightfv(light, pname, params);
    }
    void glLineStipple(GLint factor, GLushort pattern) override
    {
        ::glLineStipple(factor, pattern);
    }
    void glLoadIdentity() override
    {
        ::glLoadIdentity();
    }
    void glMaterialfv(GLenum face, GLenum pname, const GLfloat *params) override
    {
        ::glMaterialfv(face, pname, params);
    }
    void glMateriali(GLenum face, GLenum pname, GLint param) override
    {
        ::glMateriali(face, pname, param);
    }
    void glMatrixMode(GLenum mode) override
    {
        ::glMatrixMode(mode);
    }
    void glNewList(GLuint list, GLenum mode) override
    {
        ::glNewList(list, mode);
    }
    void glNormal3d(GLdouble nx, GLdouble ny, GLdouble nz) override
    {
        ::glNormal3d(nx, ny, nz);
    }
    void glNormal3dv(const GLdouble *v) override
    {
        ::glNormal3dv(v);
    }
    void glNormal3f(GLfloat nx, GLfloat ny, GLfloat nz) override
    {
        ::glNormal3f(nx, ny, nz);
    }
    void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearVal,
                 GLdouble farVal) override
    {
        ::glOrtho(left, right, bottom, top, nearVal, farVal);
    }
    void glPixelTransferf(GLenum pname, GLfloat param) override
    {
        ::glPixelTransferf(pname, param);
    }
    void glPopAttrib() override
    {
        ::glPopAttrib();
    }
    void glPopClientAttrib() override
    {
        ::glPopClientAttrib();
    }
    void glPopMatrix() override
    {
        ::glPopMatrix();
    }
    void glPushAttrib(GLbitfield mask) override
    {
        ::glPushAttrib(mask);
    }
    void glPushClientAttrib(GLbitfield mask) override
    {
        ::glPushClientAttrib(mask);
    }
    void glPushMatrix() override
    {
        ::glPushMatrix();
    }
    void glRasterPos2f(GLfloat x, GLfloat y) override
    {
        ::glRasterPos2f(x, y);
    }
    void glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) override
    {
        ::glRotated(angle, x, y, z);
    }
    void glScaled(GLdouble x, GLdouble y, GLdouble z) override
    {
        ::glScaled(x, y, z);
    }
    void glShadeModel(GLenum mode) override
    {
        ::glShadeModel(mode);
    }
    void glTexCoord2f(GLfloat s, GLfloat t) override
    {
        ::glTexCoord2f(s, t);
    }
    void glTexEnvi(GLenum target, GLenum pname, GLint param) override
    {
        ::glTexEnvi(target, pname, param);
    }
    void glTranslated(GLdouble x, GLdouble y, GLdouble z) override
    {
        ::glTranslated(x, y, z);
    }
    void glTranslatef(GLfloat x, GLfloat y, GLfloat z) override
    {
        ::glTranslatef(x, y, z);
    }
    void glVertex2d(GLdouble x, GLdouble y) override
    {
        ::glVertex2d(x, y);
    }
    void glVertex2i(GLint x, GLint y) override
    {
        ::glVertex2i(x, y);
    }
    void glVertex3d(GLdouble x, GLdouble y, GLdouble z) override
    {
        ::glVertex3d(x, y, z);
    }
    void glVertex2f(GLfloat x, GLfloat y) override
    {
        ::glVertex2f(x, y);
    }
    void glVertex3f(GLfloat x, GLfloat y, GLfloat z) override
    {
        ::glVertex3f(x, y, z);
    }
    void glBindBuffer(GLenum target, GLuint buffer) override
    {
        ::glBindBuffer(target, buffer);
    }
    void glBufferData(GLenum target, GLsizeiptr size, const void *data, GLenum usage) override
    {
        ::glBufferData(target, size, data, usage);
    }
    void glDeleteBuffers(GLsizei n, const GLuint *buffers) override
    {
        ::glDeleteBuffers(n, buffers);
    }
    void glDrawArrays(GLenum mode, GLint first, GLsizei count) override
    {
        ::glDrawArrays(mode, first, count);
    }
    void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void *indices) override
    {
        ::glDrawElements(mode, count, type, indices);
    }
    void glGenBuffers(GLsizei n, GLuint *buffers) override
    {
        ::glGenBuffers(n, buffers);
    }
    void glColorPointer(GLint size, GLenum type, GLsizei stride, const void *pointer) override
    {
        ::glColorPointer(size, type, stride, pointer);
    }
    void glDisableClientState(GLenum array) override
    {
        ::glDisableClientState(array);
    }
    void glEnableClientState(GLenum array) override
    {
        ::glEnableClientState(array);
    }
    void glNormalPointer(GLenum type, GLsizei stride, const void *pointer) override
    {
        ::glNormalPointer(type, stride, pointer);
    }
    void glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const void *pointer) override
    {
        ::glTexCoordPointer(size, type, stride, pointer);
    }
    void glVertexPointer(GLint size, GLenum type, GLsizei stride, const void *pointer) override
    {
        ::glVertexPointer(size, type, stride, pointer);
    }

    ~OpenGL() override;
};

OpenGL::~OpenGL() = default;

std::unique_ptr<OpenGLInterface> makeOpenGL()
{
    return std::make_unique<OpenGL>();
}

} // namespace rendering
} // namespace sdk
} // namespace vantrex
