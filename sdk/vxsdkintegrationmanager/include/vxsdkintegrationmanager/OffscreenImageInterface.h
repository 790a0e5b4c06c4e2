#pragma once
// An image the engine renders into without a window. Its engine handle is
// the object's address.

#include <vxsdkintegrationmanager/GLContextInterface.h>

#include <vxsdkbase/VexTypes.h>

namespace vantrex {
namespace sdk {
namespace integration {

class VXSDKINTEGRATIONMANAGER_EXPORT OffscreenImageInterface {
public:
    OffscreenImageInterface() = default;
    OffscreenImageInterface(const OffscreenImageInterface&) = delete;
    OffscreenImageInterface& operator=(const OffscreenImageInterface&) = delete;

    // True when the engine rendered the region into this image.
    virtual bool render(ExportRegion_e region) = 0;
    virtual GLContextInterface& getGLContext() = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    // The pixels as a 24-bit bottom-up bitmap in a new buffer, owned by the
    // caller until freeDIBBits.
    virtual unsigned char* getDIBBits() = 0;
    virtual void freeDIBBits(unsigned char* bits) = 0;
    virtual ~OffscreenImageInterface();
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
