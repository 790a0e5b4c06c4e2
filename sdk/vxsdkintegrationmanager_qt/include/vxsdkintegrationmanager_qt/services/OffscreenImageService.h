#pragma once
// The off-screen image service on Qt: one cached frame-buffer-object image,
// handed back while the size asked for stays the same and dropped at the
// next idle time (kept in batch mode).

#include <vxsdkintegrationmanager_qt/vxsdkintegrationmanager_qt_export.h>

#include <vxsdkintegrationmanager/services/OffscreenImageService.h>

#include <QImage>

#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
class OnIdleActionPerformerSingleShot;
}
} // namespace ui
namespace integration {
namespace services {

class VXSDKINTEGRATIONMANAGER_QT_EXPORT OffscreenImageService : public OffscreenImageServiceAbstract {
public:
    OffscreenImageService();
    ~OffscreenImageService() override;

protected:
    // Throws ExceptionBase for a strategy other than 1, without frame buffer
    // support, or when the image cannot be made.
    OffscreenImageInterface* imageCreate(int width, int height, ImageRenderingStrategy_e strategy) override;
    void imageDestroy(OffscreenImageInterface* image) override;
    // False (reported once per image) when the pixels cannot be read back,
    // for an image this service does not hold and for a row outside it.
    bool imageGetRGBRow(OffscreenImageInterface* const image, int row, unsigned char* red, unsigned char* green,
                        unsigned char* blue) override;
    void clearCache() override;

private:
    QImage m_rowImage;
    bool m_rowAccess;
    std::unique_ptr<OffscreenImageInterface> m_cachedImage;
    int m_cachedWidth;
    int m_cachedHeight;
    bool m_readBackFailureReported;
    std::unique_ptr<ui::common::OnIdleActionPerformerSingleShot> m_idleClearer;
};

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
