// Test support for the OpenGL interface: the slot table, a current OpenGL
// context drawing into a frame buffer object, and a check that every
// operation of an implementation reaches the OpenGL function of its name.
#pragma once

#include <opengl_interface/OpenGLInterface.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace gltest {

// The operations of OpenGLInterface in slot order: X(slot, name).
#define GLTEST_SLOTS(X) \
    X(0, glBindTexture) \
    X(1, glBlendFunc) \
    X(2, glClear) \
    X(3, glClearColor) \
    X(4, glCullFace) \
    X(5, glDeleteTextures) \
    X(6, glDepthFunc) \
    X(7, glDepthMask) \
    X(8, glDisable) \
    X(9, glDrawBuffer) \
    X(10, glEnable) \
    X(11, glFinish) \
    X(12, glFlush) \
    X(13, glFrontFace) \
    X(14, glGenTextures) \
    X(15, glGetError) \
    X(16, glGetFloatv) \
    X(17, glGetIntegerv) \
    X(18, glGetString) \
    X(19, glHint) \
    X(20, glIsEnabled) \
    X(21, glLineWidth) \
    X(22, glPixelStorei) \
    X(23, glPolygonMode) \
    X(24, glPolygonOffset) \
    X(25, glReadBuffer) \
    X(26, glReadPixels) \
    X(27, glScissor) \
    X(28, glTexImage2D) \
    X(29, glTexParameteri) \
    X(30, glTexSubImage2D) \
    X(31, glViewport) \
    X(32, glBegin) \
    X(33, glBitmap) \
    X(34, glCallList) \
    X(35, glClipPlane) \
    X(36, glColor3fv) \
    X(37, glColor4fv) \
    X(38, glColorMaterial) \
    X(39, glDeleteLists) \
    X(40, glDrawPixels) \
    X(41, glEnd) \
    X(42, glEndList) \
    X(43, glFogf) \
    X(44, glFogfv) \
    X(45, glFogi) \
    X(46, glFrustum) \
    X(47, glGenLists) \
    X(48, glLightModelf) \
    X(49, glLightModelfv) \
    X(50, glLightfv) \
    X(51, glLineStipple) \
    X(52, glLoadIdentity) \
    X(53, glMaterialfv) \
    X(54, glMateriali) \
    X(55, glMatrixMode) \
    X(56, glNewList) \
    X(57, glNormal3d) \
    X(58, glNormal3dv) \
    X(59, glNormal3f) \
    X(60, glOrtho) \
    X(61, glPixelTransferf) \
    X(62, glPopAttrib) \
    X(63, glPopClientAttrib) \
    X(64, glPopMatrix) \
    X(65, glPushAttrib) \
    X(66, glPushClientAttrib) \
    X(67, glPushMatrix) \
    X(68, glRasterPos2f) \
    X(69, glRotated) \
    X(70, glScaled) \
    X(71, glShadeModel) \
    X(72, glTexCoord2f) \
    X(73, glTexEnvi) \
    X(74, glTranslated) \
    X(75, glTranslatef) \
    X(76, glVertex2d) \
    X(77, glVertex2i) \
    X(78, glVertex3d) \
    X(79, glVertex2f) \
    X(80, glVertex3f) \
    X(83, glBindBuffer) \
    X(84, glBufferData) \
    X(85, glDeleteBuffers) \
    X(86, glDrawArrays) \
    X(87, glDrawElements) \
    X(88, glGenBuffers) \
    X(89, glColorPointer) \
    X(90, glDisableClientState) \
    X(91, glEnableClientState) \
    X(92, glNormalPointer) \
    X(93, glTexCoordPointer) \
    X(94, glVertexPointer)

// The operations, and their names in declaration order.
constexpr int kSlotCount = 93;
extern const char *const kSlotNames[kSlotCount];
// The destructor's place in the virtual table (two entries: complete and
// deleting object, Itanium C++ ABI), between the first 81 operations and
// those added after them.
constexpr int kDestructorSlot = 81;
// Entries of the virtual table.
constexpr int kTableEntries = kSlotCount + 2;

// The slot of a virtual operation, read from its member-function pointer
// (Itanium C++ ABI: one plus the byte offset in the virtual table); -1 when
// the operation is not virtual.
template <typename F>
int slotOf(F vantrex::sdk::rendering::OpenGLInterface::*op)
{
    static_assert(sizeof(op) == 2 * sizeof(std::uintptr_t), "Itanium member-function pointer");
    std::uintptr_t words[2];
    std::memcpy(words, &op, sizeof words);
    if ((words[0] & 1u) == 0)
        return -1;
    return static_cast<int>((words[0] - 1) / sizeof(void *));
}

// A current OpenGL context drawing into a frame buffer object of the given
// size. Needs a QGuiApplication and a display with OpenGL (Xvfb with Mesa);
// throws std::runtime_error without one.
class GlContext {
public:
    GlContext(int width, int height);
    ~GlContext();
    GlContext(const GlContext &) = delete;
    GlContext &operator=(const GlContext &) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // RGBA of a pixel, read with the system OpenGL library (origin bottom left).
    std::array<std::uint8_t, 4> pixel(int x, int y) const;
    void makeCurrent();
    void doneCurrent();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int width_;
    int height_;
};

struct ForwardingReport {
    std::vector<std::string> failures; // "glName: what went wrong"
    std::vector<std::string> untested; // slots no check called
};

// Calls every operation of gl and checks, by querying the system OpenGL
// library, that each reached the OpenGL function of its name with its
// arguments and returned its result. The context must be current.
ForwardingReport checkForwarding(vantrex::sdk::rendering::OpenGLInterface &gl,
                                 const GlContext &context);

} // namespace gltest
