#include <vxsdkintegrationmanager_qt/services/ManagerMiscService.h>

#include <vxsdkintegrationmanager/PageInterface.h>
#include <vxsdkintegrationmanager/PageManagerInterface.h>
#include <vxsdkintegrationmanager_qt/Manager.h>

#include <vxsdkbase/VexEng.h>

#include <QApplication>
#include <QGLWidget>
#include <QGuiApplication>
#include <QScreen>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

ManagerMiscService::ManagerMiscService() = default;
ManagerMiscService::~ManagerMiscService() = default;

int ManagerMiscService::keyboardModifiers() const
{
    return static_cast<int>((static_cast<unsigned int>(QGuiApplication::keyboardModifiers()) >> 25) & 7u);
}

int16_t ManagerMiscService::translateNonPrintableKeyboardCode(int keyCode) const
{
    switch (keyCode) {
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Delete:
        return 127;
    case Qt::Key_Left:
        return 29;
    case Qt::Key_Up:
        return 11;
    case Qt::Key_Right:
        return 30;
    case Qt::Key_Down:
        return 10;
    default:
        return 31;
    }
}

void ManagerMiscService::getDotPitchPerCm(double* dotsPerCmX, double* dotsPerCmY) const
{
    double factor = 1.0;
    PageManagerInterface& pages = Manager::getInstance().getPageManager();
    if (pages.getPageCount() > 0) {
        if (PageInterface* page = pages.getCurrentPage())
            factor = page->getDevicePixelRatio();
    }
    double dpiX = 96.0;
    double dpiY = 96.0;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        dpiX = screen->logicalDotsPerInchX();
        dpiY = screen->logicalDotsPerInchY();
    }
    if (dotsPerCmX)
        *dotsPerCmX = dpiX * factor / 2.54;
    if (dotsPerCmY)
        *dotsPerCmY = dpiY * factor / 2.54;
}

bool ManagerMiscService::mouseButtonState(MouseEventInterface::MouseButton_e button) const
{
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    switch (button) {
    case MouseEventInterface::MouseButton_Left:
        return buttons.testFlag(Qt::LeftButton);
    case MouseEventInterface::MouseButton_Middle:
        return buttons.testFlag(Qt::MiddleButton);
    case MouseEventInterface::MouseButton_Right:
        return buttons.testFlag(Qt::RightButton);
    default:
        return false;
    }
}

const char* ManagerMiscService::openGLGetString(unsigned int name) const
{
    QGLWidget widget(nullptr, nullptr, Qt::WindowFlags());
    widget.makeCurrent();
    const char* result = widget.isValid() ? VexEngOpenGLGetString(name) : nullptr;
    widget.doneCurrent();
    return result;
}

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
