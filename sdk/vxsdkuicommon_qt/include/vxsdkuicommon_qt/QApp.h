#pragma once
// Creation of the main program's Qt application.

#include <vxsdkuicommon_qt/vxsdkuicommon_qt_export.h>

#include <QCoreApplication>

#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {

// Call once, before any other Qt object exists. In this order:
// - unless QT_PLUGIN_PATH is set, adds the program's plug-in folder to
//   Qt's library paths: <home>/bin/plugins for the argument after "-h"
//   (any case), else "plugins" next to this library, when it exists;
// - when the process runs as root, switches the web view's sandbox off
//   (QTWEBENGINE_DISABLE_SANDBOX=1; the web engine does not start as root
//   otherwise) and says so on standard error;
// - unless an argument is "-b" (any case): high-DPI scaling with
//   pass-through rounding, high-DPI pixmaps and the C locale as default;
// - creates the application. It holds every tool tip back until the
//   engine has started, and afterwards while the engine's interface
//   setting "ShowToolTips" reads 0.
// Throws std::runtime_error when the sandbox variable cannot be set.
VXSDKUICOMMON_QT_EXPORT std::unique_ptr<QCoreApplication> makeQApp(int& argc, char** argv);

} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
