#pragma once
// OpenGL support shared by the drawing areas and the off-screen images: the
// multisampling settings, frame buffer objects made, reused and resolved, the
// rendering context with what the driver offers, and the driver probes.
//
// Exported for the library's own tests; not part of its interface.

#include <vxsdkintegrationmanager_qt/vxsdkintegrationmanager_qt_export.h>

#include <QSize>

#include <functional>
#include <string>
#include <vector>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLWidget;

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

// Purposes for which OpenGL settings exist.
enum RenderingPurpose { RenderingPurpose_Image = 0, RenderingPurpose_Screen = 1 };

// "Interface", "OpenGLConfig", the purpose's name, "MaxMultiSamples"; empty
// for an unknown purpose.
VXSDKINTEGRATIONMANAGER_QT_EXPORT std::vector<std::string> multiSamplesSettingPath(int purpose);
// The sample count of the purpose (the low 8 bits of the setting); 0 for
// images while super-sampling is on and for any other purpose.
VXSDKINTEGRATIONMANAGER_QT_EXPORT unsigned char maxMultiSamples(int purpose);
VXSDKINTEGRATIONMANAGER_QT_EXPORT bool useSuperSampleAntiAliasing();
VXSDKINTEGRATIONMANAGER_QT_EXPORT bool useFramebufferObjects();

// A new, created surface (with the widget's format when one is given).
VXSDKINTEGRATIONMANAGER_QT_EXPORT void createOffscreenSurface(QOffscreenSurface*& surface,
                                                              QOpenGLWidget* widget = nullptr);
// A new surface and context (sharing with the widget's when one is given),
// left current. Throws ExceptionBase "Rendering with OpenGL frame buffer
// objects is not supported." when the context cannot be made current or has
// no frame buffer objects; surface and context then keep their objects.
VXSDKINTEGRATIONMANAGER_QT_EXPORT void createRenderingContext(QOpenGLWidget* widget, QOffscreenSurface*& surface,
                                                              QOpenGLContext*& context,
                                                              bool& multisamplingSupported);
// Keeps a frame buffer of the size (and, multisampled, of the sample count),
// else makes a new one and writes its granted samples back; binds it.
VXSDKINTEGRATIONMANAGER_QT_EXPORT bool ensureFramebuffer(QOpenGLFramebufferObject*& framebuffer, const QSize& size,
                                                         bool multisampled, unsigned char& samples);
// Copies a multisampled source into a single-sample target (left bound);
// true without doing anything when there is nothing to resolve.
VXSDKINTEGRATIONMANAGER_QT_EXPORT bool resolveFramebuffer(QOpenGLFramebufferObject* source,
                                                          QOpenGLFramebufferObject*& target,
                                                          bool multisamplingSupported);
VXSDKINTEGRATIONMANAGER_QT_EXPORT bool glStringContains(QOpenGLContext& context, unsigned int name,
                                                        const std::string& text);
VXSDKINTEGRATIONMANAGER_QT_EXPORT bool isMesaContext(QOpenGLContext& context);
// Runs the check on a temporary context; false when none can be made. No
// context is current afterwards.
VXSDKINTEGRATIONMANAGER_QT_EXPORT bool probeTemporaryContext(const std::function<bool(QOpenGLContext&)>& check);
VXSDKINTEGRATIONMANAGER_QT_EXPORT bool isMesaOpenGL();
// False without a GUI application, or when a temporary context lacks frame
// buffer objects or cannot make a shader program.
VXSDKINTEGRATIONMANAGER_QT_EXPORT bool isFramebufferRenderingSupported();

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
