#include <vxsdkintegrationmanager/services/OffscreenImageService.h>

#include "ReportException.h"

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <exception>
#include <new>

namespace vantrex {
namespace sdk {
namespace integration {

OffscreenImageInterface::~OffscreenImageInterface() = default;

namespace services {
namespace {

const char* const kDriverHint =
    "Please confirm that your graphics drivers are up to date. Try exporting without the batch mode flag (-b).";

void showError(const char* text)
{
    VexUtilDialogErrMsg(text);
}

// In batch mode an exception without a text points at the drivers;
// interactively its own text is shown.
void reportRenderFailure(const char* what)
{
    const bool hasText = what && *what;
    if (VexUtilMacroIsBatchModeActive() == TRUE)
        showError(hasText ? what : kDriverHint);
    else
        showError(what ? what : "");
}

} // namespace

bool OffscreenImageServiceAbstract::m_callbacksRegistered = false;
OffscreenImageServiceInterface* OffscreenImageServiceAbstract::m_currentInstance = nullptr;

OffscreenImageServiceInterface::~OffscreenImageServiceInterface() = default;

OffscreenImageServiceAbstract::OffscreenImageServiceAbstract() = default;

OffscreenImageServiceAbstract::~OffscreenImageServiceAbstract()
{
    m_currentInstance = nullptr;
    m_callbacksRegistered = false;
}

void OffscreenImageServiceAbstract::registerCallbacks()
{
    VexEngOffscreenImageCreateRegisterCallback(&OffscreenImageServiceAbstract::static_ImageCreateCallback, 0);
    VexEngOffscreenImageDestroyRegisterCallback(&OffscreenImageServiceAbstract::static_ImageDestroyCallback, 0);
    VexEngOffscreenImageGetRGBRowRegisterCallback(&OffscreenImageServiceAbstract::static_ImageGetRGBRowCallback, 0);
}

void OffscreenImageServiceAbstract::makeCurrent()
{
    if (!m_callbacksRegistered) {
        registerCallbacks();
        m_callbacksRegistered = true;
    }
    m_currentInstance = this;
}

VexBoolean_t OffscreenImageServiceAbstract::static_ImageCreateCallback(int32_t width, int32_t height,
                                                                       ExportRegion_e region,
                                                                       ImageRenderingStrategy_e strategy,
                                                                       VexArbParam_t, VexImageHandle_t* imageHandle)
{
    if (!m_currentInstance)
        return FALSE;
    bool result = false;
    try {
        OffscreenImageInterface* image = m_currentInstance->imageCreate(width, height, strategy);
        if (imageHandle)
            *imageHandle = reinterpret_cast<VexImageHandle_t>(image);
        result = image != nullptr;
        if (image)
            result = image->render(region);
    } catch (const std::bad_alloc&) {
        showError("Insufficient memory resources to render the image.");
    } catch (const std::exception& e) {
        reportRenderFailure(e.what());
    } catch (...) {
        showError(kDriverHint);
    }
    return result ? TRUE : FALSE;
}

void OffscreenImageServiceAbstract::static_ImageDestroyCallback(VexImageHandle_t imageHandle, VexArbParam_t)
{
    if (!m_currentInstance || imageHandle == 0)
        return;
    try {
        m_currentInstance->imageDestroy(reinterpret_cast<OffscreenImageInterface*>(imageHandle));
    } catch (...) {
        integration::intern::reportCurrentException("image-destroy callback");
    }
}

VexBoolean_t OffscreenImageServiceAbstract::static_ImageGetRGBRowCallback(VexImageHandle_t imageHandle, int32_t row,
                                                                          VexArbParam_t, unsigned char* red,
                                                                          unsigned char* green, unsigned char* blue)
{
    if (!m_currentInstance || imageHandle == 0)
        return FALSE;
    try {
        return m_currentInstance->imageGetRGBRow(reinterpret_cast<OffscreenImageInterface*>(imageHandle), row, red,
                                                 green, blue)
                   ? TRUE
                   : FALSE;
    } catch (...) {
        integration::intern::reportCurrentException("image-row callback");
        return FALSE;
    }
}

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
