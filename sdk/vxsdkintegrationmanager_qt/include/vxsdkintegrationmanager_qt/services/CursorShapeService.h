#pragma once
// The cursor-shape service on Qt: the wait cursor and the cursor of a
// page's drawing area. Applications may derive their own.

#include <vxsdkintegrationmanager_qt/vxsdkintegrationmanager_qt_export.h>

#include <vxsdkintegrationmanager/services/CursorShapeService.h>

#include <QCursor>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

class VXSDKINTEGRATIONMANAGER_QT_EXPORT CursorShapeService : public CursorShapeServiceAbstract {
public:
    CursorShapeService();
    ~CursorShapeService() override;

    // Each true pushes the wait cursor, each false pops Qt's override stack.
    void activateWaitCursor(bool activate) override;
    // Nothing unless the page's area is a GLDrawArea whose widget exists.
    void setBaseCursorStyle(PageInterface* page, CursorStyle_e style) override;

    // The cursor of an engine cursor style.
    static QCursor cursorOfStyle(int style);
};

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
