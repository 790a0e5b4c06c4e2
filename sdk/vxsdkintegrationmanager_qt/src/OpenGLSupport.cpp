#include <vxsdkintegrationmanager_qt/intern/OpenGLSupport.h>

#include "StyleReads.h"

#include <exception/ExceptionBase.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFramebufferObjectFormat>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <map>
#include <memory>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {
namespace {

const std::map<int, std::string>& purposeNames()
{
    static const std::map<int, std::string> names = {{RenderingPurpose_Image, "ImageRendering"},
                                                     {RenderingPurpose_Screen, "ScreenRendering"}};
    return names;
}

const char* const kNoFramebufferObjects = "Rendering with OpenGL frame buffer objects is not supported.";

bool hasFramebufferObjects(QOpenGLContext& context)
{
    return context.hasExtension(QByteArrayLiteral("GL_EXT_framebuffer_object"));
}

unsigned char readSamples(const char* purposeName)
{
    const LgIndex_t value = readStyleInteger(0, "Interface", "OpenGLConfig", purposeName, "MaxMultiSamples");
    return static_cast<unsigned char>(value & 0xFF);
}

} // namespace

std::vector<std::string> multiSamplesSettingPath(int purpose)
{
    const auto found = purposeNames().find(purpose);
    if (found == purposeNames().end())
        return {};
    return {"Interface", "OpenGLConfig", found->second, "MaxMultiSamples"};
}

unsigned char maxMultiSamples(int purpose)
{
    if (purpose == RenderingPurpose_Screen)
        return readSamples("ScreenRendering");
    if (purpose == RenderingPurpose_Image)
        return useSuperSampleAntiAliasing() ? 0 : readSamples("ImageRendering");
    return 0;
}

bool useSuperSampleAntiAliasing()
{
    return readStyle(false, "ExportSetup", "UseSuperSampleAntiAliasing");
}

bool useFramebufferObjects()
{
    return readStyle(true, "Interface", "OpenGLConfig", "UsingFBOs");
}

void createOffscreenSurface(QOffscreenSurface*& surface, QOpenGLWidget* widget)
{
    auto* made = new QOffscreenSurface(nullptr);
    if (widget)
        made->setFormat(widget->format());
    made->create();
    surface = made;
}

void createRenderingContext(QOpenGLWidget* widget, QOffscreenSurface*& surface, QOpenGLContext*& context,
                            bool& multisamplingSupported)
{
    QOffscreenSurface* newSurface = nullptr;
    createOffscreenSurface(newSurface, widget);
    std::unique_ptr<QOffscreenSurface> surfaceOwner(newSurface);
    std::unique_ptr<QOpenGLContext> newContext(new QOpenGLContext);
    if (widget) {
        newContext->setFormat(widget->format());
        if (QOpenGLContext* own = widget->context())
            newContext->setShareContext(own->shareContext() ? own->shareContext() : own);
    }
    bool framebuffers = false;
    if (newContext->create() && newContext->makeCurrent(newSurface))
        framebuffers = hasFramebufferObjects(*newContext);
    multisamplingSupported = framebuffers && !isMesaContext(*newContext) &&
                             newContext->hasExtension(QByteArrayLiteral("GL_EXT_framebuffer_blit")) &&
                             newContext->hasExtension(QByteArrayLiteral("GL_EXT_framebuffer_multisample"));
    if (!framebuffers) {
        if (QOpenGLContext::currentContext() == newContext.get())
            newContext->doneCurrent();
        throw ExceptionBase(kNoFramebufferObjects, false);
    }
    delete context;
    delete surface;
    context = newContext.release();
    surface = surfaceOwner.release();
}

bool ensureFramebuffer(QOpenGLFramebufferObject*& framebuffer, const QSize& size, bool multisampled,
                       unsigned char& samples)
{
    const bool keep = framebuffer && framebuffer->size() == size &&
                      (!multisampled || framebuffer->format().samples() == static_cast<int>(samples));
    if (!keep) {
        if (framebuffer)
            framebuffer->release();
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        format.setTextureTarget(0x0DE1); // GL_TEXTURE_2D
        if (multisampled)
            format.setSamples(samples);
        auto* made = new QOpenGLFramebufferObject(size, format);
        delete framebuffer;
        framebuffer = made;
        const int granted = framebuffer->format().samples();
        samples = static_cast<unsigned char>(granted < 0 ? 0 : granted);
    }
    return framebuffer->bind();
}

bool resolveFramebuffer(QOpenGLFramebufferObject* source, QOpenGLFramebufferObject*& target,
                        bool multisamplingSupported)
{
    if (!multisamplingSupported || !source || source->format().samples() <= 0)
        return true;
    unsigned char none = 0;
    const bool bound = ensureFramebuffer(target, source->size(), false, none);
    if (bound)
        QOpenGLFramebufferObject::blitFramebuffer(target, QRect(QPoint(0, 0), source->size()), source,
                                                  QRect(QPoint(0, 0), source->size()), 0x4000, 0x2600);
    return bound;
}

bool glStringContains(QOpenGLContext& context, unsigned int name, const std::string& text)
{
    QOpenGLFunctions* functions = context.functions();
    if (!functions)
        return false;
    const GLubyte* value = functions->glGetString(name);
    if (!value)
        return false;
    const QByteArray haystack = QByteArray(reinterpret_cast<const char*>(value)).toUpper();
    return haystack.contains(QByteArray::fromStdString(text).toUpper());
}

bool isMesaContext(QOpenGLContext& context)
{
    if (!context.functions())
        return false;
    return glStringContains(context, 0x1F00, "MESA") || glStringContains(context, 0x1F02, "MESA");
}

bool probeTemporaryContext(const std::function<bool(QOpenGLContext&)>& check)
{
    QOffscreenSurface* surface = nullptr;
    createOffscreenSurface(surface);
    std::unique_ptr<QOffscreenSurface> surfaceOwner(surface);
    bool result = false;
    {
        QOpenGLContext context;
        if (context.create() && context.makeCurrent(surface)) {
            result = check(context);
            context.doneCurrent();
        }
    }
    return result;
}

bool isMesaOpenGL()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return probeTemporaryContext([](QOpenGLContext& context) { return isMesaContext(context); });
}

bool isFramebufferRenderingSupported()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return probeTemporaryContext([](QOpenGLContext& context) {
        if (!hasFramebufferObjects(context))
            return false;
        QOpenGLFunctions* functions = context.functions();
        const GLuint program = functions->glCreateProgram();
        if (program == 0)
            return false;
        functions->glDeleteProgram(program);
        return true;
    });
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
