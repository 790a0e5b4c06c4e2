// The OpenGL interface as the engine uses it: every operation in its slot,
// X(slot, result, name, (parameters), (arguments)); slots 81 and 82 are the
// destructor's. The order must match OpenGLInterface; a test compares the
// two.
#pragma once

#include <opengl_interface/OpenGLInterface.h>

#define VX_GL_SLOTS(X) \
    X(0, void, glBindTexture, (GLenum target, GLuint texture), (target, texture)) \
    X(1, void, glBlendFunc, (GLenum sfactor, GLenum dfactor), (sfactor, dfactor)) \
    X(2, void, glClear, (GLbitfield mask), (mask)) \
    X(3, void, glClearColor, \
      (GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha), \
      (red, green, blue, alpha)) \
    X(4, void, glCullFace, (GLenum mode), (mode)) \
    X(5, void, glDeleteTextures, (GLsizei n, const GLuint *textures), (n, textures)) \
    X(6, void, glDepthFunc, (GLenum func), (func)) \
    X(7, void, glDepthMask, (GLboolean flag), (flag)) \
    X(8, void, glDisable, (GLenum cap), (cap)) \
    X(9, void, glDrawBuffer, (GLenum mode), (mode)) \
    X(10, void, glEnable, (GLenum cap), (cap)) \
    X(11, void, glFinish, (), ()) \
    X(12, void, glFlush, (), ()) \
    X(13, void, glFrontFace, (GLenum mode), (mode)) \
    X(14, void, glGenTextures, (GLsizei n, GLuint *textures), (n, textures)) \
    X(15, GLenum, glGetError, (), ()) \
    X(16, void, glGetFloatv, (GLenum pname, GLfloat *params), (pname, params)) \
    X(17, void, glGetIntegerv, (GLenum pname, GLint *params), (pname, params)) \
    X(18, const GLubyte *, glGetString, (GLenum name), (name)) \
    X(19, void, glHint, (GLenum target, GLenum mode), (target, mode)) \
    X(20, GLboolean, glIsEnabled, (GLenum cap), (cap)) \
    X(21, void, glLineWidth, (GLfloat width), (width)) \
    X(22, void, glPixelStorei, (GLenum pname, GLint param), (pname, param)) \
    X(23, void, glPolygonMode, (GLenum face, GLenum mode), (face, mode)) \
    X(24, void, glPolygonOffset, (GLfloat factor, GLfloat units), (factor, units)) \
    X(25, void, glReadBuffer, (GLenum mode), (mode)) \
    X(26, void, glReadPixels, \
      (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void *pixels), \
      (x, y, width, height, format, type, pixels)) \
    X(27, void, glScissor, \
      (GLint x, GLint y, GLsizei width, GLsizei height), \
      (x, y, width, height)) \
    X(28, void, glTexImage2D, \
      (GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const void *pixels), \
      (target, level, internalFormat, width, height, border, format, type, pixels)) \
    X(29, void, glTexParameteri, \
      (GLenum target, GLenum pname, GLint param), \
      (target, pname, param)) \
    X(30, void, glTexSubImage2D, \
      (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLenum type, const void *pixels), \
      (target, level, xoffset, yoffset, width, height, format, type, pixels)) \
    X(31, void, glViewport, \
      (GLint x, GLint y, GLsizei width, GLsizei height), \
      (x, y, width, height)) \
    X(32, void, glBegin, (GLenum mode), (mode)) \
    X(33, void, glBitmap, \
      (GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove, GLfloat ymove, const GLubyte *bitmap), \
      (width, height, xorig, yorig, xmove, ymove, bitmap)) \
    X(34, void, glCallList, (GLuint list), (list)) \
    X(35, void, glClipPlane, (GLenum plane, const GLdouble *equation), (plane, equation)) \
    X(36, void, glColor3fv, (const GLfloat *v), (v)) \
    X(37, void, glColor4fv, (const GLfloat *v), (v)) \
    X(38, void, glColorMaterial, (GLenum face, GLenum mode), (face, mode)) \
    X(39, void, glDeleteLists, (GLuint list, GLsizei range), (list, range)) \
    X(40, void, glDrawPixels, \
      (GLsizei width, GLsizei height, GLenum format, GLenum type, const void *pixels), \
      (width, height, format, type, pixels)) \
    X(41, void, glEnd, (), ()) \
    X(42, void, glEndList, (), ()) \
    X(43, void, glFogf, (GLenum pname, GLfloat param), (pname, param)) \
    X(44, void, glFogfv, (GLenum pname, const GLfloat *params), (pname, params)) \
    X(45, void, glFogi, (GLenum pname, GLint param), (pname, param)) \
    X(46, void, glFrustum, \
      (GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearVal, GLdouble farVal), \
      (left, right, bottom, top, nearVal, farVal)) \
    X(47, GLuint, glGenLists, (GLsizei range), (range)) \
    X(48, void, glLightModelf, (GLenum pname, GLfloat param), (pname, param)) \
    X(49, void, glLightModelfv, (GLenum pname, const GLfloat *params), (pname, params)) \
    X(50, void, glLightfv, \
      (GLenum light, GLenum pname, const GLfloat *params), \
      (light, pname, params)) \
    X(51, void, glLineStipple, (GLint factor, GLushort pattern), (factor, pattern)) \
    X(52, void, glLoadIdentity, (), ()) \
    X(53, void, glMaterialfv, \
      (GLenum face, GLenum pname, const GLfloat *params), \
      (face, pname, params)) \
    X(54, void, glMateriali, (GLenum face, GLenum pname, GLint param), (face, pname, param)) \
    X(55, void, glMatrixMode, (GLenum mode), (mode)) \
    X(56, void, glNewList, (GLuint list, GLenum mode), (list, mode)) \
    X(57, void, glNormal3d, (GLdouble nx, GLdouble ny, GLdouble nz), (nx, ny, nz)) \
    X(58, void, glNormal3dv, (const GLdouble *v), (v)) \
    X(59, void, glNormal3f, (GLfloat nx, GLfloat ny, GLfloat nz), (nx, ny, nz)) \
    X(60, void, glOrtho, \
      (GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearVal, GLdouble farVal), \
      (left, right, bottom, top, nearVal, farVal)) \
    X(61, void, glPixelTransferf, (GLenum pname, GLfloat param), (pname, param)) \
    X(62, void, glPopAttrib, (), ()) \
    X(63, void, glPopClientAttrib, (), ()) \
    X(64, void, glPopMatrix, (), ()) \
    X(65, void, glPushAttrib, (GLbitfield mask), (mask)) \
    X(66, void, glPushClientAttrib, (GLbitfield mask), (mask)) \
    X(67, void, glPushMatrix, (), ()) \
    X(68, void, glRasterPos2f, (GLfloat x, GLfloat y), (x, y)) \
    X(69, void, glRotated, (GLdouble angle, GLdouble x, GLdouble y, GLdouble z), (angle, x, y, z)) \
    X(70, void, glScaled, (GLdouble x, GLdouble y, GLdouble z), (x, y, z)) \
    X(71, void, glShadeModel, (GLenum mode), (mode)) \
    X(72, void, glTexCoord2f, (GLfloat s, GLfloat t), (s, t)) \
    X(73, void, glTexEnvi, (GLenum target, GLenum pname, GLint param), (target, pname, param)) \
    X(74, void, glTranslated, (GLdouble x, GLdouble y, GLdouble z), (x, y, z)) \
    X(75, void, glTranslatef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z)) \
    X(76, void, glVertex2d, (GLdouble x, GLdouble y), (x, y)) \
    X(77, void, glVertex2i, (GLint x, GLint y), (x, y)) \
    X(78, void, glVertex3d, (GLdouble x, GLdouble y, GLdouble z), (x, y, z)) \
    X(79, void, glVertex2f, (GLfloat x, GLfloat y), (x, y)) \
    X(80, void, glVertex3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z)) \
    X(83, void, glBindBuffer, (GLenum target, GLuint buffer), (target, buffer)) \
    X(84, void, glBufferData, \
      (GLenum target, GLsizeiptr size, const void *data, GLenum usage), \
      (target, size, data, usage)) \
    X(85, void, glDeleteBuffers, (GLsizei n, const GLuint *buffers), (n, buffers)) \
    X(86, void, glDrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count)) \
    X(87, void, glDrawElements, \
      (GLenum mode, GLsizei count, GLenum type, const void *indices), \
      (mode, count, type, indices)) \
    X(88, void, glGenBuffers, (GLsizei n, GLuint *buffers), (n, buffers)) \
    X(89, void, glColorPointer, \
      (GLint size, GLenum type, GLsizei stride, const void *pointer), \
      (size, type, stride, pointer)) \
    X(90, void, glDisableClientState, (GLenum array), (array)) \
    X(91, void, glEnableClientState, (GLenum array), (array)) \
    X(92, void, glNormalPointer, \
      (GLenum type, GLsizei stride, const void *pointer), \
      (type, stride, pointer)) \
    X(93, void, glTexCoordPointer, \
      (GLint size, GLenum type, GLsizei stride, const void *pointer), \
      (size, type, stride, pointer)) \
    X(94, void, glVertexPointer, \
      (GLint size, GLenum type, GLsizei stride, const void *pointer), \
      (size, type, stride, pointer))
