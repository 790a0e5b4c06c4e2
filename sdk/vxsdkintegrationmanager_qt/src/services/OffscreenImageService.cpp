#include <vxsdkintegrationmanager_qt/services/OffscreenImageService.h>

#include <vxsdkintegrationmanager_qt/Manager.h>
#include <vxsdkintegrationmanager_qt/intern/OffscreenImageFBO.h>
#include <vxsdkintegrationmanager_qt/intern/OpenGLSupport.h>

#include <exception/ExceptionBase.h>
#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>

#include <vxsdkbase/VexUtil.h>

#include <QCoreApplication>

#include <algorithm>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {
namespace {

const char* const kNoImage = "Failed to create an offscreen image.";

const char* const kNoFramebufferObjects =
    "Graphics drivers do not support OpenGL Frame Buffer Objects required for rendering or the application is "
    "running in a headless environment. Please ensure the latest graphics drivers are installed.\n\n"
    "Alternatively, when not running in a headless environment, Mesa's software OpenGL drivers can be used: "
    "install them (on Debian the package libgl1-mesa-dri) and start the application with the environment "
    "variable LIBGL_ALWAYS_SOFTWARE=1. Without a display, run the application under a virtual X server "
    "(for example xvfb-run). Note that software drivers do not leverage 3D graphics hardware.";

const char* const kReadBackFailed =
    "The rendered image could not be read back from the graphics driver; nothing was written.";

} // namespace

OffscreenImageService::OffscreenImageService()
    : m_rowAccess(false), m_cachedWidth(0), m_cachedHeight(0), m_readBackFailureReported(false),
      m_idleClearer(new ui::common::OnIdleActionPerformerSingleShot([this] { clearCache(); }))
{
}

OffscreenImageService::~OffscreenImageService()
{
    // After the application object is gone (a manager never stopped, torn
    // down at exit) the image's OpenGL objects cannot be deleted any more.
    if (!QCoreApplication::instance())
        (void)m_cachedImage.release();
    m_cachedImage.reset();
    m_cachedWidth = 0;
    m_cachedHeight = 0;
    m_rowImage = QImage();
    m_rowAccess = false;
    m_idleClearer.reset();
}

OffscreenImageInterface* OffscreenImageService::imageCreate(int width, int height, ImageRenderingStrategy_e strategy)
{
    if (m_cachedImage) {
        if (width == m_cachedWidth && height == m_cachedHeight)
            return m_cachedImage.get();
        clearCache();
    }
    if (strategy != ImageRenderingStrategy_OpenGL)
        throw ExceptionBase(kNoImage, false);
    if (!integration::intern::isFramebufferRenderingSupported())
        throw ExceptionBase(kNoFramebufferObjects, false);
    // The image's construction throws when it gets no context.
    std::unique_ptr<OffscreenImageInterface> image(new integration::intern::OffscreenImageFBO(width, height));
    if (!Manager::getInstance().isInBatchMode())
        m_idleClearer->enableNotification();
    m_cachedImage = std::move(image);
    m_cachedWidth = width;
    m_cachedHeight = height;
    m_readBackFailureReported = false;
    return m_cachedImage.get();
}

void OffscreenImageService::imageDestroy(OffscreenImageInterface*)
{
    m_rowAccess = false;
}

bool OffscreenImageService::imageGetRGBRow(OffscreenImageInterface* const image, int row, unsigned char* red,
                                           unsigned char* green, unsigned char* blue)
{
    // Only the image held here can be read: an older handle is gone.
    if (!image || image != m_cachedImage.get() || !red || !green || !blue)
        return false;
    if (!m_rowAccess) {
        auto* exportable = dynamic_cast<integration::intern::ExportableImageInterface*>(image);
        m_rowImage = exportable ? exportable->toImage() : QImage();
        m_rowAccess = !m_rowImage.isNull();
    }
    if (!m_rowAccess) {
        if (!m_readBackFailureReported) {
            m_readBackFailureReported = true;
            VexUtilDialogErrMsg(kReadBackFailed);
        }
        return false;
    }
    if (row < 0 || row >= m_rowImage.height())
        return false;
    const int width = std::min(m_cachedWidth, m_rowImage.width());
    const auto* pixels = reinterpret_cast<const QRgb*>(m_rowImage.constScanLine(row));
    for (int i = 0; i < width; ++i) {
        const QRgb pixel = pixels[i];
        red[i] = static_cast<unsigned char>((pixel >> 16) & 0xFF);
        green[i] = static_cast<unsigned char>((pixel >> 8) & 0xFF);
        blue[i] = static_cast<unsigned char>(pixel & 0xFF);
    }
    return true;
}

void OffscreenImageService::clearCache()
{
    m_cachedImage.reset();
    m_cachedWidth = 0;
    m_cachedHeight = 0;
    m_rowImage = QImage();
    m_rowAccess = false;
}

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
