#pragma once
// The dock widget of the main window's plot-control sidebar. Undocking it
// by dragging triggers its toggle action once, when the mouse button is
// released; docking it again triggers the action once as soon as it docks
// (unless the release has triggered it since the last press). After the
// engine quits, moving the dock triggers nothing.

#include <QDockWidget>
#include <QMetaObject>

class QAction;

namespace vantrexzq {

class VantrexDockWidget : public QDockWidget {
    Q_OBJECT
public:
    explicit VantrexDockWidget(QWidget* parent = nullptr);
    ~VantrexDockWidget() override;

    // The sidebar's toggle action (not owned; null: nothing is triggered).
    void setToggleAction(QAction* action);

    void connectDocking();
    void disconnectDocking();

protected:
    bool event(QEvent* event) override;

private slots:
    void handleSidebarDockingUndocking();

private:
    class QuitStateChangeListener;

    void triggerToggleAction();

    QAction* m_toggleAction = nullptr;
    bool m_dragging = false;
    bool m_alreadyTriggered = false;
    QMetaObject::Connection m_dockingConnection;
    QMetaObject::Connection m_updateConnection;
    QuitStateChangeListener* m_quitListener = nullptr;
};

} // namespace vantrexzq
