#include "render/Offscreen.h"

#include "core/Api.h"
#include "core/CoreState.h"
#include "core/Messages.h"
#include "core/Status.h"
#include "model/FrameStyle.h"
#include "render/GlLoader.h"
#include "render/PageDraw.h"

#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

#include <cstdlib>
#include <memory>
#include <vector>

namespace vx {
namespace {

// The picture the engine asked the host's image for, while the image-create
// callback runs.
struct Request {
    int width = 0;
    int height = 0;
    const PictureDraw *draw = nullptr;
    bool drawn = false;
    bool ok = false;
    std::string error;
};

Request *&pending()
{
    static Request *p = nullptr;
    return p;
}

class PendingScope {
public:
    explicit PendingScope(Request &r) : previous_(pending()) { pending() = &r; }
    ~PendingScope() { pending() = previous_; }
    PendingScope(const PendingScope &) = delete;
    PendingScope &operator=(const PendingScope &) = delete;

private:
    Request *previous_;
};

ImageRenderingStrategy_e strategy()
{
    const int s = static_cast<int>(globalNumber("Interface/OpenGLConfig/ImageRenderingStrategy", 0));
    // Automatic: frame buffer objects through OpenGL.
    return s == ImageRenderingStrategy_Auto ? ImageRenderingStrategy_OpenGL : static_cast<ImageRenderingStrategy_e>(s);
}

std::string sizeText(int w, int h)
{
    return std::to_string(w) + " x " + std::to_string(h) + " pixels";
}

// Calls the render-destination callback; false when it refused or threw.
bool renderDest(int32_t destination, VexArbParam_t handle)
{
    const auto reg = coreState().host.renderDest;
    if (!reg)
        return false;
    try {
        return reg.fn(destination, handle, reg.client) == TRUE;
    } catch (...) {
        reportCurrentException("render-destination callback");
        return false;
    }
}

bool drawInto(const PictureDraw &draw, int w, int h, std::string &error)
{
    try {
        if (draw(gl(), w, h))
            return true;
        error = coreState().status.interrupted ? "The drawing was interrupted." : "The picture could not be drawn.";
    } catch (const std::exception &e) {
        error = std::string("The picture could not be drawn: ") + e.what();
    } catch (...) {
        error = "The picture could not be drawn.";
    }
    return false;
}

// Asks the host for an image with the picture drawn into it.
bool hostImage(int w, int h, ExportRegion_e region, const PictureDraw &draw, VexImageHandle_t &image,
               std::string &error)
{
    const HostCallbacks &host = coreState().host;
    const auto create = host.imageCreate;
    if (!host.renderDest) {
        error = "The host's off-screen images cannot be drawn into: it registered no render-destination callback.";
        return false;
    }
    Request request;
    request.width = w;
    request.height = h;
    request.draw = &draw;
    VexBoolean_t answer = FALSE;
    image = 0;
    {
        PendingScope scope(request);
        try {
            answer = create.fn(w, h, region, strategy(), create.client, &image);
        } catch (...) {
            reportCurrentException("off-screen image-create callback");
            answer = FALSE;
        }
    }
    if (answer == TRUE && request.drawn && request.ok)
        return true;
    if (!request.error.empty())
        error = request.error;
    else if (answer == TRUE && !request.drawn)
        error = "The host made the off-screen image but did not have it drawn.";
    else
        error = "The off-screen image of " + sizeText(w, h) + " could not be made or drawn.";
    if (image != 0)
        destroyHostImage(image);
    image = 0;
    return false;
}

bool readHostRows(VexImageHandle_t image, int w, int h, QImage &out, std::string &error)
{
    const auto rows = coreState().host.imageGetRGBRow;
    if (!rows) {
        error = "The host's off-screen image cannot be read back: it registered no row callback.";
        return false;
    }
    QImage picture(w, h, QImage::Format_RGB32);
    if (picture.isNull()) {
        error = "There is not enough memory for an image of " + sizeText(w, h) + ".";
        return false;
    }
    std::vector<unsigned char> r(static_cast<size_t>(w)), g(r.size()), b(r.size());
    for (int y = 0; y < h; ++y) {
        VexBoolean_t ok = FALSE;
        try {
            ok = rows.fn(image, y, rows.client, r.data(), g.data(), b.data());
        } catch (...) {
            reportCurrentException("off-screen image row callback");
            ok = FALSE;
        }
        if (ok != TRUE) {
            error = "Reading the off-screen image back failed at row " + std::to_string(y) + ".";
            return false;
        }
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb(r[static_cast<size_t>(x)], g[static_cast<size_t>(x)], b[static_cast<size_t>(x)]);
    }
    out = picture;
    return true;
}

// The engine's own image: surface, context and frame buffer object of Qt,
// the previous context made current again afterwards; out null: the
// pixels are not read back.
bool ownImage(int w, int h, const PictureDraw &draw, QImage *out, std::string &error)
{
    if (!ensureGuiApplication(error))
        return false;
    QOpenGLContext *previous = QOpenGLContext::currentContext();
    QSurface *previousSurface = previous ? previous->surface() : nullptr;
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(format);
    surface->create();
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(format);
    bool ok = false;
    if (!context->create() || !context->makeCurrent(surface.get())) {
        error = "The engine could not make an OpenGL context for an off-screen image (is there a display with "
                "OpenGL?).";
    } else {
        ok = true;
        std::unique_ptr<QOpenGLFramebufferObject> fbo;
        try {
            OpenGLInterface &g = gl();
            GLint maxSize = 0, viewport[2] = {0, 0};
            g.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
            g.glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
            const int limit = std::min(maxSize > 0 ? maxSize : 4096, std::min(viewport[0], viewport[1]) > 0
                                                                          ? std::min(viewport[0], viewport[1])
                                                                          : 4096);
            if (w > limit || h > limit) {
                error = "An off-screen image of " + sizeText(w, h) + " is larger than the OpenGL driver allows (" +
                        std::to_string(limit) + " pixels a side).";
                ok = false;
            }
            if (ok) {
                QOpenGLFramebufferObjectFormat fboFormat;
                fboFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
                fbo = std::make_unique<QOpenGLFramebufferObject>(w, h, fboFormat);
                if (!fbo->isValid() || !fbo->bind()) {
                    error = "The engine could not make a frame buffer object of " + sizeText(w, h) + ".";
                    ok = false;
                }
            }
            if (ok)
                ok = drawInto(draw, w, h, error);
            if (ok && out) {
                g.glFinish();
                for (int k = 0; k < 32 && g.glGetError() != GL_NO_ERROR; ++k) {
                }
                std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
                g.glPixelStorei(GL_PACK_ALIGNMENT, 1);
                g.glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
                g.glPixelStorei(GL_PACK_ALIGNMENT, 4);
                if (g.glGetError() != GL_NO_ERROR) {
                    error = "Reading the off-screen image back failed.";
                    ok = false;
                } else {
                    QImage picture(w, h, QImage::Format_RGB32);
                    for (int y = 0; y < h; ++y) {
                        const unsigned char *src = pixels.data() + static_cast<size_t>(h - 1 - y) * w * 4;
                        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
                        for (int x = 0; x < w; ++x, src += 4)
                            line[x] = qRgb(src[0], src[1], src[2]);
                    }
                    *out = picture;
                }
            }
        } catch (const std::bad_alloc &) {
            error = "There is not enough memory for an image of " + sizeText(w, h) + ".";
            ok = false;
        } catch (const std::exception &e) {
            error = std::string("The off-screen image could not be drawn: ") + e.what();
            ok = false;
        }
        if (fbo)
            fbo->release();
        fbo.reset();
        context->doneCurrent();
    }
    context.reset();
    surface.reset();
    if (previous && previousSurface)
        previous->makeCurrent(previousSurface);
    return ok;
}

} // namespace

bool ensureGuiApplication(std::string &error)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app) {
        if (qobject_cast<QGuiApplication *>(app))
            return true;
        error = "Off-screen images need a graphical application object (QGuiApplication).";
        return false;
    }
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const char *display = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(platform && *platform) && !(display && *display) && !(wayland && *wayland)) {
        error = "Off-screen images need a display with OpenGL (none is set).";
        return false;
    }
    // Kept for the life of the process, as Qt expects of its application
    // object; its arguments must outlive it.
    static int argc = 1;
    static char name[] = "vxsdkbase";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    return true;
}

bool hostHasOffscreenImages()
{
    return static_cast<bool>(coreState().host.imageCreate);
}

void destroyHostImage(VexImageHandle_t image)
{
    const auto reg = coreState().host.imageDestroy;
    if (!reg || image == 0)
        return;
    try {
        reg.fn(image, reg.client);
    } catch (...) {
        reportCurrentException("off-screen image-destroy callback");
    }
}

bool renderOffscreen(int width, int height, ExportRegion_e region, const PictureDraw &draw, QImage &out,
                     std::string &error)
{
    if (width < 1 || height < 1) {
        error = "An off-screen image needs a size of at least one pixel.";
        return false;
    }
    if (!hostHasOffscreenImages())
        return ownImage(width, height, draw, &out, error);
    VexImageHandle_t image = 0;
    if (!hostImage(width, height, region, draw, image, error))
        return false;
    const bool ok = readHostRows(image, width, height, out, error);
    destroyHostImage(image);
    if (!ok)
        out = QImage();
    return ok;
}

bool renderInOwnContext(int width, int height, const PictureDraw &draw, std::string &error)
{
    if (width < 1 || height < 1) {
        error = "An off-screen image needs a size of at least one pixel.";
        return false;
    }
    return ownImage(width, height, draw, nullptr, error);
}

bool renderHostImage(int width, int height, ExportRegion_e region, const PictureDraw &draw, VexImageHandle_t &image,
                     std::string &error)
{
    if (!hostHasOffscreenImages()) {
        error = "The host has no off-screen images.";
        return false;
    }
    if (width < 1 || height < 1) {
        error = "An off-screen image needs a size of at least one pixel.";
        return false;
    }
    return hostImage(width, height, region, draw, image, error);
}

bool renderIntoHostImage(ExportRegion_e region, VexImageHandle_t image)
{
    Request *request = pending();
    PictureDraw started;
    int w = 0, h = 0;
    const PictureDraw *draw = nullptr;
    if (request && !request->drawn) {
        request->drawn = true;
        w = request->width;
        h = request->height;
        draw = request->draw;
    } else {
        // Started by the host: the export region at the export width.
        PictureSpec spec;
        std::string error;
        const int width = static_cast<int>(globalNumber("ExportSetup/ImageWidth", 1024));
        if (!regionPicture(region, width, spec, error)) {
            setLastError("VexEngRenderOffscreenImage: " + error);
            return false;
        }
        w = spec.width;
        h = spec.height;
        started = [spec](OpenGLInterface &g, int, int) { return drawPicture(g, spec); };
        draw = &started;
    }
    std::string error;
    bool ok = false;
    BusyScope busy;
    if (!renderDest(RenderDest_OffscreenImage, image)) {
        error = "The off-screen image could not be made the render destination.";
    } else {
        ok = drawInto(*draw, w, h, error);
        renderDest(RenderDest_Release, image);
    }
    if (request && draw == request->draw) {
        request->ok = ok;
        request->error = error;
    }
    if (!ok)
        setLastError("VexEngRenderOffscreenImage: " + error);
    return ok;
}

} // namespace vx
