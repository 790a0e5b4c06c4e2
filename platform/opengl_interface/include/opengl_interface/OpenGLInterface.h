// The OpenGL 1.x functions the plotting engine draws with: one operation per
// function, named after it, with its parameters and result. The engine calls
// the operations by their slot, so the order of the declarations is fixed:
// slots 0-31 hold the functions still in the core profile, alphabetical;
// slots 32-80 the fixed-function and display-list functions, alphabetical up
// to glVertex3d, then glVertex2f and glVertex3f; the destructor follows in
// slot 81 (two entries of the virtual table, 81 and 82). Operations added
// since go after it: slots 83-88 the buffer-object and array-drawing
// functions of the core profile (OpenGL 1.5), alphabetical; slots 89-94 the
// fixed-function vertex-array functions, alphabetical. Never insert, remove
// or reorder an operation; a new one goes at the end.
//
// Header-only, so that the engine reaches it without the SDK: a library that
// derives from the class keeps its own copy of the special members and the
// virtual table, with the library's visibility. The SDK's library
// vxsdkrendering_gl defines OPENGL_INTERFACE_EXPORT_MEMBERS before including
// this header; it then holds and exports them even though nothing in it
// calls them.
#pragma once

#include <GL/gl.h>

#ifdef OPENGL_INTERFACE_EXPORT_MEMBERS
#define OPENGL_INTERFACE_CLASS __attribute__((visibility("default")))
#define OPENGL_INTERFACE_MEMBER __attribute__((used, visibility("default")))
#else
#define OPENGL_INTERFACE_CLASS
#define OPENGL_INTERFACE_MEMBER
#endif

namespace vantrex {
namespace sdk {
namespace rendering {

class OPENGL_INTERFACE_CLASS OpenGLInterface {
public:
    OPENGL_INTERFACE_MEMBER OpenGLInterface() {}
    OPENGL_INTERFACE_MEMBER OpenGLInterface(const OpenGLInterface &) {}
    OPENGL_INTERFACE_MEMBER OpenGLInterface &operator=(const OpenGLInterface &) { return *this; }

    // Slots 0-31.
    virtual void glBindTexture(GLenum target, GLuint texture) = 0;
    virtual void glBlendFunc(GLenum sfactor, GLenum dfactor) = 0;
    virtual void glClear(GLbitfield mask) = 0;
    virtual void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) = 0;
    virtual void glCullFace(GLenum mode) = 0;
    virtual void glDeleteTextures(GLsizei n, const GLuint *textures) = 0;
    virtual void glDepthFunc(GLenum func) = 0;
    virtual void glDepthMask(GLboolean flag) = 0;
    virtual void glDisable(GLenum cap) = 0;
    virtual void glDrawBuffer(GLenum mode) = 0;
    virtual void glEnable(GLenum cap) = 0;
    virtual void glFinish() = 0;
    virtual void glFlush() = 0;
    virtual void glFrontFace(GLenum mode) = 0;
    virtual void glGenTextures(GLsizei n, GLuint *textures) = 0;
    virtual GLenum glGetError() = 0;
    virtual void glGetFloatv(GLenum pname, GLfloat *params) = 0;
    virtual void glGetIntegerv(GLenum pname, GLint *params) = 0;
    virtual const GLubyte *glGetString(GLenum name) = 0;
    virtual void glHint(GLenum target, GLenum mode) = 0;
    virtual GLboolean glIsEnabled(GLenum cap) = 0;
    virtual void glLineWidth(GLfloat width) = 0;
    virtual void glPixelStorei(GLenum pname, GLint param) = 0;
    virtual void glPolygonMode(GLenum face, GLenum mode) = 0;
    virtual void glPolygonOffset(GLfloat factor, GLfloat units) = 0;
    virtual void glReadBuffer(GLenum mode) = 0;
    virtual void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                              GLenum type, void *pixels) = 0;
    virtual void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) = 0;
    virtual void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width,
                              GLsizei height, GLint border, GLenum format, GLenum type,
                              const void *pixels) = 0;
    virtual void glTexParameteri(GLenum target, GLenum pname, GLint param) = 0;
    virtual void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset,
                                 GLsizei width, GLsizei height, GLenum format, GLenum type,
                                 const void *pixels) = 0;
    virtual void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) = 0;

    // Slots 32-80.
    virtual void glBegin(GLenum mode) = 0;
    virtual void glBitmap(GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig,
                          GLfloat xmove, GLfloat ymove, const GLubyte *bitmap) = 0;
    virtual void glCallList(GLuint list) = 0;
    virtual void glClipPlane(GLenum plane, const GLdouble *equation) = 0;
    virtual void glColor3fv(const GLfloat *v) = 0;
    virtual void glColor4fv(const GLfloat *v) = 0;
    virtual void glColorMaterial(GLenum face, GLenum mode) = 0;
    virtual void glDeleteLists(GLuint list, GLsizei range) = 0;
    virtual void glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type,
                              const void *pixels) = 0;
    virtual void glEnd() = 0;
    virtual void glEndList() = 0;
    virtual void glFogf(GLenum pname, GLfloat param) = 0;
    virtual void glFogfv(GLenum pname, const GLfloat *params) = 0;
    virtual void glFogi(GLenum pname, GLint param) = 0;
    virtual void glFrustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top,
                           GLdouble nearVal, GLdouble farVal) = 0;
    virtual GLuint glGenLists(GLsizei range) = 0;
    virtual void glLightModelf(GLenum pname, GLfloat param) = 0;
    virtual void glLightModelfv(GLenum pname, const GLfloat *params) = 0;
    virtual void glLightfv(GLenum light, GLenum pname, const GLfloat *params) = 0;
    virtual void glLineStipple(GLint factor, GLushort pattern) = 0;
    virtual void glLoadIdentity() = 0;
    virtual void glMaterialfv(GLenum face, GLenum pname, const GLfloat *params) = 0;
    virtual void glMateriali(GLenum face, GLenum pname, GLint param) = 0;
    virtual void glMatrixMode(GLenum mode) = 0;
    virtual void glNewList(GLuint list, GLenum mode) = 0;
    virtual void glNormal3d(GLdouble nx, GLdouble ny, GLdouble nz) = 0;
    virtual void glNormal3dv(const GLdouble *v) = 0;
    virtual void glNormal3f(GLfloat nx, GLfloat ny, GLfloat nz) = 0;
    virtual void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top,
                         GLdouble nearVal, GLdouble farVal) = 0;
    virtual void glPixelTransferf(GLenum pname, GLfloat param) = 0;
    virtual void glPopAttrib() = 0;
    virtual void glPopClientAttrib() = 0;
    virtual void glPopMatrix() = 0;
    virtual void glPushAttrib(GLbitfield mask) = 0;
    virtual void glPushClientAttrib(GLbitfield mask) = 0;
    virtual void glPushMatrix() = 0;
    virtual void glRasterPos2f(GLfloat x, GLfloat y) = 0;
    virtual void glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) = 0;
    virtual void glScaled(GLdouble x, GLdouble y, GLdouble z) = 0;
    virtual void glShadeModel(GLenum mode) = 0;
    virtual void glTexCoord2f(GLfloat s, GLfloat t) = 0;
    virtual void glTexEnvi(GLenum target, GLenum pname, GLint param) = 0;
    virtual void glTranslated(GLdouble x, GLdouble y, GLdouble z) = 0;
    virtual void glTranslatef(GLfloat x, GLfloat y, GLfloat z) = 0;
    virtual void glVertex2d(GLdouble x, GLdouble y) = 0;
    virtual void glVertex2i(GLint x, GLint y) = 0;
    virtual void glVertex3d(GLdouble x, GLdouble y, GLdouble z) = 0;
    virtual void glVertex2f(GLfloat x, GLfloat y) = 0;
    virtual void glVertex3f(GLfloat x, GLfloat y, GLfloat z) = 0;

    // Slot 81 (entries 81 and 82).
    OPENGL_INTERFACE_MEMBER virtual ~OpenGLInterface() {}

    // Slots 83-88.
    virtual void glBindBuffer(GLenum target, GLuint buffer) = 0;
    virtual void glBufferData(GLenum target, GLsizeiptr size, const void *data, GLenum usage) = 0;
    virtual void glDeleteBuffers(GLsizei n, const GLuint *buffers) = 0;
    virtual void glDrawArrays(GLenum mode, GLint first, GLsizei count) = 0;
    virtual void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void *indices) = 0;
    virtual void glGenBuffers(GLsizei n, GLuint *buffers) = 0;

    // Slots 89-94.
    virtual void glColorPointer(GLint size, GLenum type, GLsizei stride, const void *pointer) = 0;
    virtual void glDisableClientState(GLenum array) = 0;
    virtual void glEnableClientState(GLenum array) = 0;
    virtual void glNormalPointer(GLenum type, GLsizei stride, const void *pointer) = 0;
    virtual void glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const void *pointer) = 0;
    virtual void glVertexPointer(GLint size, GLenum type, GLsizei stride, const void *pointer) = 0;
};

} // namespace rendering
} // namespace sdk
} // namespace vantrex

#undef OPENGL_INTERFACE_CLASS
#undef OPENGL_INTERFACE_MEMBER
