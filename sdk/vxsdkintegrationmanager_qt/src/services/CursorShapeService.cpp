#include <vxsdkintegrationmanager_qt/services/CursorShapeService.h>

#include <vxsdkintegrationmanager/PageInterface.h>
#include <vxsdkintegrationmanager_qt/GLDrawArea.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {
namespace {

QCursor pixmapCursor(const char* path, int hotX, int hotY)
{
    return QCursor(QPixmap(QString::fromLatin1(path)), hotX, hotY);
}

} // namespace

CursorShapeService::CursorShapeService() = default;
CursorShapeService::~CursorShapeService() = default;

void CursorShapeService::activateWaitCursor(bool activate)
{
    if (activate)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

QCursor CursorShapeService::cursorOfStyle(int style)
{
    switch (style) {
    case 1:
        return QCursor(Qt::ArrowCursor);
    case 2:
        return pixmapCursor(":/cursors/adjustor", 1, 1);
    case 3:
        return pixmapCursor(":/cursors/translate", 10, 10);
    case 4:
        return pixmapCursor(":/cursors/rotate", 10, 10);
    case 5:
        return pixmapCursor(":/cursors/zoom-in", 7, 7);
    case 6:
        return pixmapCursor(":/cursors/cross", -1, -1);
    case 7:
    case 11:
        return QCursor(Qt::SizeFDiagCursor);
    case 8:
    case 10:
        return QCursor(Qt::SizeBDiagCursor);
    case 9:
    case 12:
    case 16:
        return QCursor(Qt::SizeHorCursor);
    case 13:
    case 14:
    case 15:
        return QCursor(Qt::SizeVerCursor);
    case 18:
        return pixmapCursor(":/cursors/lightsource", -1, -1);
    case 19:
        return QCursor(Qt::OpenHandCursor);
    case 20:
        return QCursor(Qt::ClosedHandCursor);
    default:
        return QCursor();
    }
}

void CursorShapeService::setBaseCursorStyle(PageInterface* page, CursorStyle_e style)
{
    if (!page)
        return;
    auto* area = dynamic_cast<GLDrawArea*>(page->getGLDrawArea());
    if (!area)
        return;
    if (QWidget* widget = area->getWidget())
        widget->setCursor(cursorOfStyle(static_cast<int>(style)));
}

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
