#pragma once
// The SDK's main-window status bar: the engine's status text, its running
// coordinates, a progress bar while a monitored operation runs, and a "Stop"
// button that interrupts the engine (a registered stop button, so that its
// press reaches the engine while it is busy). The engine's style values
// "Interface" "ShowStatusLine" / "ShowCoordinates" decide what shows (see
// StatusLinePropertiesManager). When a widget's status tip is taken away,
// the engine's status text comes back. One per process, made by the first
// getInstance; installing it into the window is the host's. (The main
// program has a status line of its own.) GUI thread only.

#include <vxsdkdialogs_common_qt/vxsdkdialogs_common_qt_export.h>

#include <QStatusBar>

class QMainWindow;

namespace vantrex {
namespace dialogs {
namespace common {

class StatusLinePropertiesManager;

class VXSDKDIALOGS_COMMON_QT_EXPORT StatusLine : public QStatusBar {
    Q_OBJECT
public:
    // The status line of the process, made for the window on the first
    // call; later calls return the same one whatever window they name.
    static StatusLine* getInstance(QMainWindow& mainWindow);
    ~StatusLine() override;

    StatusLinePropertiesManager& propertiesManager() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onStopButtonPress();

private:
    explicit StatusLine(QMainWindow& mainWindow);

    class Impl;
    Impl* m_impl;
};

} // namespace common
} // namespace dialogs
} // namespace vantrex
