#pragma once
// The off-screen image service: images the engine renders exports into.

#include <vxsdkintegrationmanager/OffscreenImageInterface.h>
#include <vxsdkintegrationmanager/services/ServiceInterface.h>

#include <vxsdkbase/VexTypes.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

class VXSDKINTEGRATIONMANAGER_EXPORT OffscreenImageServiceInterface {
public:
    OffscreenImageServiceInterface() = default;
    OffscreenImageServiceInterface(const OffscreenImageServiceInterface&) {}
    OffscreenImageServiceInterface& operator=(const OffscreenImageServiceInterface&) { return *this; }

    // A new image, or null.
    virtual OffscreenImageInterface* imageCreate(int width, int height, ImageRenderingStrategy_e strategy) = 0;
    virtual void imageDestroy(OffscreenImageInterface* image) = 0;
    virtual bool imageGetRGBRow(OffscreenImageInterface* const image, int row, unsigned char* red,
                                unsigned char* green, unsigned char* blue) = 0;
    virtual void clearCache() = 0;
    virtual ~OffscreenImageServiceInterface();
};

// With no current instance image creation and row reads answer FALSE and
// destruction does nothing. Destroying any instance also withdraws the
// registration flag, so the next makeCurrent registers the three callbacks
// again.
class VXSDKINTEGRATIONMANAGER_EXPORT OffscreenImageServiceAbstract : public virtual ServiceInterface,
                                                                     public virtual OffscreenImageServiceInterface {
public:
    OffscreenImageServiceAbstract();
    ~OffscreenImageServiceAbstract() override;

    // Registers the create, destroy and row callbacks, in that order.
    void registerCallbacks() override;
    void makeCurrent() override;

protected:
    // Creates the image and renders the region into it; the handle is the
    // image's address (0 when none was made). Failures are shown as engine
    // error messages and never reach the engine as exceptions.
    static VexBoolean_t static_ImageCreateCallback(int32_t width, int32_t height, ExportRegion_e region,
                                                   ImageRenderingStrategy_e strategy, VexArbParam_t clientData,
                                                   VexImageHandle_t* imageHandle);
    static void static_ImageDestroyCallback(VexImageHandle_t imageHandle, VexArbParam_t clientData);
    static VexBoolean_t static_ImageGetRGBRowCallback(VexImageHandle_t imageHandle, int32_t row,
                                                      VexArbParam_t clientData, unsigned char* red,
                                                      unsigned char* green, unsigned char* blue);

private:
    static bool m_callbacksRegistered;
    static OffscreenImageServiceInterface* m_currentInstance;
};

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
