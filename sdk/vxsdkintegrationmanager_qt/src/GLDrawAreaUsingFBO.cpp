#include <vxsdkintegrationmanager_qt/GLDrawAreaUsingFBO.h>

#include "DrawAreaSupport.h"
#include "QtInput.h"

#include <vxsdkintegrationmanager/PageManagerInterface.h>
#include <vxsdkintegrationmanager/ScopedExitAction.h>
#include <vxsdkintegrationmanager/intern/KeyEvent.h>
#include <vxsdkintegrationmanager/intern/MouseEvent.h>
#include <vxsdkintegrationmanager_qt/Manager.h>
#include <vxsdkintegrationmanager_qt/intern/OpenGLSupport.h>

#include <vxsdkuicommon/StateChangeActionPerformer.h>
#include <vxsdkuicommon/StateChangePredicates.h>

#include <vxsdkbase/VexUtil.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

namespace vantrex {
namespace sdk {
namespace integration {
namespace {

// Two triangles over the whole viewport: x, y, z, s, t per vertex.
const float kQuad[30] = {-1.0f, -1.0f, 0.0f, 0.0f, 0.0f, 1.0f,  -1.0f, 0.0f, 1.0f, 0.0f,
                         -1.0f, 1.0f,  0.0f, 0.0f, 1.0f, -1.0f, 1.0f,  0.0f, 0.0f, 1.0f,
                         1.0f,  -1.0f, 0.0f, 1.0f, 0.0f, 1.0f,  1.0f,  0.0f, 1.0f, 1.0f};

const char* const kCoreVertexShader = "#version 150\nin vec3 vertex;\nin vec2 vertTexCoord;\nout vec2 "
                                      "fragTexCoord;\nvoid main() {\n    fragTexCoord = vertTexCoord;\n    "
                                      "gl_Position = vec4(vertex, 1);\n}\n";
const char* const kCoreFragmentShader = "#version 150\nuniform sampler2D displayTexture;\nin vec2 fragTexCoord;\nout "
                                        "vec4 finalColor;\nvoid main() {\n    finalColor = "
                                        "texture2D(displayTexture, fragTexCoord);\n}\n";
const char* const kVertexShader = "attribute vec3 vertex;\nattribute vec2 vertTexCoord;\nvarying vec2 "
                                  "fragTexCoord;\nvoid main() {\n    fragTexCoord = vertTexCoord;\n    gl_Position = "
                                  "vec4(vertex, 1);\n}\n";
const char* const kFragmentShader = "uniform sampler2D displayTexture;\nvarying vec2 fragTexCoord;\nvoid main() {\n  "
                                    "  gl_FragColor = texture2D(displayTexture, fragTexCoord);\n}\n";

const char* const kFramebufferHint =
    "\nOpenGL frame buffer objects are not supported. They can be disabled by supplying the --disable-FBOs "
    "command line flag.";

int64_t nowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool wantsCoreShaders(const QSurfaceFormat& format)
{
    if (format.profile() == QSurfaceFormat::CoreProfile)
        return true;
    const bool openGL = format.renderableType() != QSurfaceFormat::OpenGLES;
    const bool version3x = format.majorVersion() == 3 && (format.minorVersion() == 0 || format.minorVersion() == 1);
    return openGL && version3x && !format.testOption(QSurfaceFormat::DeprecatedFunctions);
}

PageManagerInterface& pageManager()
{
    return Manager::getInstance().getPageManager();
}

} // namespace

GLDrawAreaUsingFBO::GLDrawAreaUsingFBO(QWidget* parent, const SizeProvider& sizeProvider)
    : QOpenGLWidget(parent, Qt::WindowFlags()), m_offscreenSurface(nullptr), m_offscreenContext(nullptr),
      m_backFramebuffer(nullptr), m_frontFramebuffer(nullptr), m_resolveFramebuffer(nullptr),
      m_displayProgram(nullptr), m_vertexBuffer(nullptr), m_sizeProvider(sizeProvider), m_displayedTexture(0),
      m_displayTimer(new QTimer(this)), m_newFrame(false), m_framebuffersUsable(false),
      m_multisamplingSupported(false), m_samples(intern::maxMultiSamples(intern::RenderingPurpose_Screen)),
      m_lastDisplayTime(0)
{
    m_sampleSettingListener.reset(new ui::common::StateChangeActionPerformer(
        [this] { m_samples = intern::maxMultiSamples(intern::RenderingPurpose_Screen); },
        ui::common::StyleStateChangePredicate(intern::multiSamplesSettingPath(intern::RenderingPurpose_Screen))));
    m_glContext.reset(new GLContext(*this));
    setObjectName(QStringLiteral("GLDrawArea"));

    if (VexUtilInternalIsPrintDebugOn() == TRUE) {
        const QSurfaceFormat f = format();
        std::printf("GL alpha Buffer Size = %ld\n", static_cast<long>(f.alphaBufferSize()));
        std::printf("GL depth Buffer Size = %ld\n", static_cast<long>(f.depthBufferSize()));
        std::printf("GL stencil Buffer Sz = %ld\n", static_cast<long>(f.stencilBufferSize()));
        std::printf("GL double Buffer On  = %ld\n", static_cast<long>(f.swapBehavior()));
        std::printf("GL red Buffer Size   = %ld\n", static_cast<long>(f.redBufferSize()));
        std::printf("GL green Buffer Size = %ld\n", static_cast<long>(f.greenBufferSize()));
        std::printf("GL blue Buffer Size  = %ld\n", static_cast<long>(f.blueBufferSize()));
        std::printf("GL major Version     = %ld\n", static_cast<long>(f.majorVersion()));
        std::printf("GL minor Version     = %ld\n", static_cast<long>(f.minorVersion()));
        std::printf("GL swap Interval     = %ld\n", static_cast<long>(f.swapInterval()));
    }

    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking, true);
    setAttributesForPerformance();
    connect(this, SIGNAL(destroyed(QObject*)), this, SLOT(onDestroyed()));
    connect(m_displayTimer, SIGNAL(timeout()), this, SLOT(updateDisplayWithNewTexture()));
    m_displayTimer->setSingleShot(true);
    m_displayTimer->setInterval(16);
}

GLDrawAreaUsingFBO::~GLDrawAreaUsingFBO()
{
    // The destructor tells the observers itself; the Qt destroyed() signal
    // comes when this object is gone.
    disconnect(this, SIGNAL(destroyed(QObject*)), this, SLOT(onDestroyed()));

    // With Mesa drivers deleting the offscreen context is not safe: it is
    // left in place.
    if (intern::isMesaOpenGL()) {
        m_offscreenContext = nullptr;
    } else {
        delete m_offscreenContext;
        m_offscreenContext = nullptr;
    }
    makeCurrent();
    delete m_backFramebuffer;
    m_backFramebuffer = nullptr;
    delete m_frontFramebuffer;
    m_frontFramebuffer = nullptr;
    delete m_resolveFramebuffer;
    m_resolveFramebuffer = nullptr;
    delete m_displayProgram;
    m_displayProgram = nullptr;
    delete m_vertexBuffer;
    m_vertexBuffer = nullptr;
    doneCurrent();
    if (m_displayTimer->isActive())
        m_displayTimer->stop();
    m_signalDrawAreaDestroyed();
    m_glContext.reset();
    m_sampleSettingListener.reset();
    m_sizeProvider = nullptr;
    delete m_offscreenSurface;
    m_offscreenSurface = nullptr;
}

bool GLDrawAreaUsingFBO::isVisible() const
{
    return m_framebuffersUsable && QWidget::isVisible();
}

void GLDrawAreaUsingFBO::getSize(int&, int&) const {}

double GLDrawAreaUsingFBO::getDevicePixelRatio() const
{
    return 1.0;
}

GLContextInterface& GLDrawAreaUsingFBO::getGLContext()
{
    return *m_glContext;
}

void GLDrawAreaUsingFBO::setPageManager(PageManagerInterface&) {}

bool GLDrawAreaUsingFBO::isDisplayTimerActive() const
{
    return m_displayTimer->isActive();
}

void GLDrawAreaUsingFBO::setAttributesForPerformance()
{
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setAutoFillBackground(false);
    intern::samePaletteForAllGroups(*this);
}

void GLDrawAreaUsingFBO::reportFrameBufferError(const char* message)
{
    const std::string text = std::string(message ? message : "") + kFramebufferHint;
    std::fprintf(stderr, "%s\n", text.c_str());
    VexUtilDialogErrMsg(text.c_str());
}

// ---- input -----------------------------------------------------------------

void GLDrawAreaUsingFBO::mousePressEvent(QMouseEvent* event)
{
    intern::MouseEvent mouse = intern::mouseEventInDevicePixels(*event, devicePixelRatioF());
    m_signalButtonPressed(mouse);
}

void GLDrawAreaUsingFBO::mouseReleaseEvent(QMouseEvent* event)
{
    intern::MouseEvent mouse = intern::mouseEventInDevicePixels(*event, devicePixelRatioF());
    m_signalButtonReleased(mouse);
}

void GLDrawAreaUsingFBO::mouseDoubleClickEvent(QMouseEvent* event)
{
    intern::MouseEvent mouse = intern::mouseEventInDevicePixels(*event, devicePixelRatioF());
    m_signalButtonDoublePressed(mouse);
}

void GLDrawAreaUsingFBO::mouseMoveEvent(QMouseEvent* event)
{
    intern::MouseEvent mouse = intern::mouseEventInDevicePixels(*event, devicePixelRatioF());
    m_signalMouseMoved(mouse);
}

void GLDrawAreaUsingFBO::keyPressEvent(QKeyEvent* event)
{
    intern::KeyEvent key(event->key(), intern::engineModifiers(event->modifiers()));
    m_signalKeyPressed(key);
}

void GLDrawAreaUsingFBO::keyReleaseEvent(QKeyEvent* event)
{
    intern::KeyEvent key(event->key(), intern::engineModifiers(event->modifiers()));
    m_signalKeyReleased(key);
}

void GLDrawAreaUsingFBO::focusInEvent(QFocusEvent*)
{
    m_signalDrawAreaFocusGained();
}

void GLDrawAreaUsingFBO::onDestroyed()
{
    m_signalDrawAreaDestroyed();
}

// ---- drawing ---------------------------------------------------------------

void GLDrawAreaUsingFBO::initializeGL()
{
    initializeOpenGLFunctions();
    QOpenGLContext* own = context();
    m_framebuffersUsable = own && own->hasExtension(QByteArrayLiteral("GL_EXT_framebuffer_object"));
    if (m_framebuffersUsable) {
        const bool core = wantsCoreShaders(own->format());
        delete m_displayProgram;
        m_displayProgram = new QOpenGLShaderProgram(nullptr);
        m_framebuffersUsable =
            m_displayProgram->addShaderFromSourceCode(QOpenGLShader::Vertex, core ? kCoreVertexShader : kVertexShader);
        if (m_framebuffersUsable)
            m_framebuffersUsable = m_displayProgram->addShaderFromSourceCode(
                QOpenGLShader::Fragment, core ? kCoreFragmentShader : kFragmentShader);
        if (m_framebuffersUsable) {
            m_displayProgram->bindAttributeLocation("vertex", 0);
            m_displayProgram->bindAttributeLocation("vertTexCoord", 1);
            m_framebuffersUsable = m_displayProgram->link();
        }
        if (m_framebuffersUsable) {
            m_displayProgram->bind();
            delete m_vertexBuffer;
            m_vertexBuffer = new QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
            m_vertexBuffer->create();
            m_vertexBuffer->bind();
            m_vertexBuffer->allocate(kQuad, static_cast<int>(sizeof(kQuad)));
            m_displayProgram->release();
            return;
        }
    }
    reportFrameBufferError("Failed to create a drawing area using OpenGL frame buffer objects.");
}

void GLDrawAreaUsingFBO::paintGL()
{
    if (m_framebuffersUsable && m_displayedTexture != 0)
        renderTexture();
    else
        clearViewport();
}

void GLDrawAreaUsingFBO::clearViewport()
{
    glClearColor(0.6f, 0.6f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GLDrawAreaUsingFBO::renderTexture()
{
    m_vertexBuffer->bind();
    m_displayProgram->bind();
    ScopedExitAction leave([this] {
        m_displayProgram->release();
        m_vertexBuffer->release();
        glBindTexture(GL_TEXTURE_2D, 0);
    });
    clearViewport();
    glEnable(GL_TEXTURE_2D);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 20, nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<const void*>(12));
    glBindTexture(GL_TEXTURE_2D, m_displayedTexture);
    m_displayProgram->setUniformValue("displayTexture", 0);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

void GLDrawAreaUsingFBO::updateDisplayWithNewTexture()
{
    if (m_resolveFramebuffer && m_samples == 0) {
        delete m_resolveFramebuffer;
        m_resolveFramebuffer = nullptr;
    }
    if (m_resolveFramebuffer)
        m_displayedTexture = m_resolveFramebuffer->texture();
    else
        m_displayedTexture = m_frontFramebuffer ? m_frontFramebuffer->texture() : 0;
    repaint();
    m_lastDisplayTime = nowNanoseconds();
    m_newFrame = false;
}

// ---- the engine's context ---------------------------------------------------

bool GLDrawAreaUsingFBO::GLContext::makeCurrent()
{
    GLDrawAreaUsingFBO& area = m_area;
    if (!area.m_framebuffersUsable)
        return false;
    m_renderDestination = pageManager().getRenderDestination();
    if (!area.m_offscreenContext) {
        try {
            intern::createRenderingContext(&area, area.m_offscreenSurface, area.m_offscreenContext,
                                           area.m_multisamplingSupported);
        } catch (const std::exception& e) {
            area.m_framebuffersUsable = false;
            area.reportFrameBufferError(e.what());
        }
    }
    if (!area.m_offscreenContext)
        return false;
    area.m_offscreenContext->makeCurrent(area.m_offscreenSurface);
    const QSize size = area.m_sizeProvider();
    QOpenGLFramebufferObject*& target = m_renderDestination == 1 ? area.m_backFramebuffer : area.m_frontFramebuffer;
    return intern::ensureFramebuffer(target, size, area.m_multisamplingSupported, area.m_samples);
}

void GLDrawAreaUsingFBO::GLContext::swapBuffers()
{
    GLDrawAreaUsingFBO& area = m_area;
    if (!area.m_framebuffersUsable)
        return;
    PageManagerInterface& pages = pageManager();
    PageInterface* page = pages.getCurrentPage();
    const bool swap = !page || pages.getPageRenderDecider()->shouldOpenGLBuffersBeSwapped(*page);
    if (swap) {
        if (m_renderDestination == 1)
            std::swap(area.m_backFramebuffer, area.m_frontFramebuffer);
        if (area.m_frontFramebuffer)
            area.m_frontFramebuffer->release();
    } else {
        QOpenGLFramebufferObject* drawn = m_renderDestination == 1 ? area.m_backFramebuffer : area.m_frontFramebuffer;
        if (drawn)
            drawn->release();
    }
    area.m_newFrame = true;
}

bool GLDrawAreaUsingFBO::GLContext::doneCurrent()
{
    GLDrawAreaUsingFBO& area = m_area;
    if (!area.m_framebuffersUsable || !area.m_offscreenContext)
        return false;
    if (m_renderDestination == 2)
        area.m_newFrame = true;
    m_renderDestination = 255;
    if (!area.m_newFrame) {
        area.m_offscreenContext->doneCurrent();
        return true;
    }
    const bool resolved =
        intern::resolveFramebuffer(area.m_frontFramebuffer, area.m_resolveFramebuffer, area.m_multisamplingSupported);
    area.m_offscreenContext->doneCurrent();
    if (!resolved)
        return false;
    const int64_t elapsed = nowNanoseconds() - area.m_lastDisplayTime;
    const int64_t sixtieths = elapsed * 3 / 50000000;
    if (sixtieths >= 1) {
        if (area.m_displayTimer->isActive())
            area.m_displayTimer->stop();
        area.updateDisplayWithNewTexture();
    } else if (!area.m_displayTimer->isActive()) {
        area.m_displayTimer->start();
    }
    return true;
}

} // namespace integration
} // namespace sdk
} // namespace vantrex
