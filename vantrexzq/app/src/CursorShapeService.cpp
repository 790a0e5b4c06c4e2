#include <zqapp/CursorShapeService.h>

#include <zqcore/EngineLock.h>

#include <vxsdkintegrationmanager/PageInterface.h>
#include <vxsdkintegrationmanager_qt/GLDrawArea.h>

#include <vxsdkbase/VexUtil.h>

#include <QPixmap>
#include <QWidget>

namespace vantrexzq {

namespace {

int g_probeTarget = 0;

QCursor centredCursor(const char* file)
{
    const QPixmap pixmap(QStringLiteral(":/toolbar_icons/ui/icons/other/") + QLatin1String(file));
    return QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
}

} // namespace

void setProbeTarget(int target)
{
    g_probeTarget = target;
}

int probeTarget()
{
    return g_probeTarget;
}

struct ZQCursorShapeService::Cursors {
    QCursor lightSource = centredCursor("lightsourcecursor.png");
    QCursor probeCell = centredCursor("probe_cell_cursor.png");
    QCursor probeWell = centredCursor("probe_well_cursor.png");
};

ZQCursorShapeService::ZQCursorShapeService() : m_cursors(std::make_unique<Cursors>()) {}

ZQCursorShapeService::~ZQCursorShapeService() = default;

const QCursor* ZQCursorShapeService::programCursor(int mouseMode, int target) const
{
    if (mouseMode == 30)
        return &m_cursors->lightSource;
    if (mouseMode == 5 && target == 1)
        return &m_cursors->probeCell;
    if (mouseMode == 5 && target == 2)
        return &m_cursors->probeWell;
    return nullptr;
}

void ZQCursorShapeService::activateWaitCursor(bool activate)
{
    ZQAppLock lock;
    if (VexUtilMouseGetCurrentMode() == 30)
        return;
    CursorShapeService::activateWaitCursor(activate);
}

void ZQCursorShapeService::setBaseCursorStyle(vantrex::sdk::integration::PageInterface* page, CursorStyle_e style)
{
    ZQAppLock lock;
    const QCursor* cursor = programCursor(VexUtilMouseGetCurrentMode(), g_probeTarget);
    if (!cursor) {
        CursorShapeService::setBaseCursorStyle(page, style);
        return;
    }
    auto* area = page ? dynamic_cast<vantrex::sdk::integration::GLDrawArea*>(page->getGLDrawArea()) : nullptr;
    if (area && area->getWidget())
        area->getWidget()->setCursor(*cursor);
}

} // namespace vantrexzq
