#pragma once
// Finds the application's main window among the top-level widgets.

#include <uicore_qt/uicore_qt_export.h>

class QMainWindow;

namespace vantrex {
namespace ui {

// The first top-level QMainWindow, preferring a visible one. With
// visibleOnly a hidden main window does not count. Null when there is none
// (or no application object).
UICORE_QT_EXPORT QMainWindow* findMainWindow(bool visibleOnly = false);

} // namespace ui
} // namespace vantrex
