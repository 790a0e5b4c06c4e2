#include <zqapp/InterfaceLock.h>

#include <zqcoreui/WidgetHelpers.h>

#include <vxsdkbase/VexUtil.h>

#include <QDialog>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace vantrexzq {

namespace {

int g_depth = 0;

template <typename T>
void enableFirst(QMainWindow& window, bool enabled)
{
    if (T* widget = window.findChild<T*>())
        widget->setEnabled(enabled);
}

QMainWindow* windowToSwitch()
{
    if (VexUtilMacroIsBatchModeActive() == TRUE)
        return nullptr;
    return getQtMainWindow();
}

} // namespace

InterfaceLock::InterfaceLock()
{
    if (g_depth == 0)
        setInterfaceEnabled(false);
    ++g_depth;
}

InterfaceLock::~InterfaceLock()
{
    if (--g_depth == 0)
        setInterfaceEnabled(true);
}

int InterfaceLock::depth()
{
    return g_depth;
}

void setInterfaceEnabled(bool enabled)
{
    QMainWindow* window = windowToSwitch();
    if (!window)
        return;
    window->setAcceptDrops(enabled);
    enableFirst<QMenuBar>(*window, enabled);
    enableFirst<QToolBar>(*window, enabled);
    enableFirst<QDockWidget>(*window, enabled);
    if (QWidget* central = window->centralWidget())
        central->setEnabled(enabled);
    for (QDialog* dialog : window->findChildren<QDialog*>())
        dialog->setEnabled(enabled);
}

void setToolBarEnabled(bool enabled)
{
    if (QMainWindow* window = windowToSwitch())
        enableFirst<QToolBar>(*window, enabled);
}

void setMenuBarEnabled(bool enabled)
{
    if (QMainWindow* window = windowToSwitch())
        enableFirst<QMenuBar>(*window, enabled);
}

} // namespace vantrexzq
