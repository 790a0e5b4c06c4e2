#include <uicore_qt/MainWindow.h>

#include <QApplication>
#include <QMainWindow>

namespace vantrex {
namespace ui {

QMainWindow* findMainWindow(bool visibleOnly)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    QMainWindow* hidden = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<QMainWindow*>(widget);
        if (!window)
            continue;
        if (window->isVisible())
            return window;
        if (!hidden)
            hidden = window;
    }
    return visibleOnly ? nullptr : hidden;
}

} // namespace ui
} // namespace vantrex
