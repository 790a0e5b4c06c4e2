#pragma once
// The main window's form: an empty central widget, the sidebar dock
// "VantrexSidebar" ("Plot Controls") with a stack of eleven sidebar pages
// (one per XY plot type and a blank page) and the key-frame dock. Each page
// is the Qt face of a classic sidebar: its controls are named
// Role_KIND_S<n> and registered with the widget-id layer, and their signals
// reach the layer's callbacks: buttons at once (after a text field that has
// the focus finished its editing), option menus and lists at the engine's
// next idle moment (one callback with the latest state), toggles, text
// fields and tabs as the page's direct actions. Nothing runs while the
// program itself changes the widgets.

#include <QMainWindow>

#include <map>
#include <memory>
#include <vector>

class QStackedWidget;
class QWidget;

namespace vantrexzq {
class KeyFrameDockWidget;
class VantrexDockWidget;
} // namespace vantrexzq

// The form's named objects. Every control of the pages is found by its
// object name; pages() and controls() keep the order in which the
// widget-id layer registers them.
struct MainWindowForm {
    QWidget* centralwidget = nullptr;
    vantrexzq::VantrexDockWidget* VantrexSidebar = nullptr;
    QWidget* dockWidgetContents = nullptr;
    QStackedWidget* sidebarStackedWidget = nullptr;
    vantrexzq::KeyFrameDockWidget* key_frame_dock_widget = nullptr;
    // The eleven pages in stack order (Sidebar10_CustomEntities ...
    // Sidebar0_BlankPage).
    std::vector<QWidget*> pages;
    // The named controls of each page, in layout order.
    std::vector<std::vector<QWidget*>> controls;

    // The control (or page) of that object name, null for none.
    QWidget* widget(const char* objectName) const;
};

class MainWindowGenerated : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kSidebarPageCount = 11;
    static constexpr int kBlankPageIndex = 10;
    // Capacity the widget-id layer's list gets before the form registers.
    static constexpr int kWidgetListCapacity = 1899;

    MainWindowGenerated();
    ~MainWindowGenerated() override;

    std::unique_ptr<MainWindowForm> ui;

    // The index of the page whose enter callback ran last (-1 before).
    int currentSidebarPage() const { return m_currentSidebarPage; }

private slots:
    void on_sidebarStackedWidget_currentChanged(int index);

private:
    struct Dispatch;
    void connectControls();

    int m_currentSidebarPage = -1;
    std::map<int, void (*)(int)> m_pageEnterCallbacks;
    std::map<int, void (*)(int)> m_pageLeaveCallbacks;
    std::unique_ptr<Dispatch> m_dispatch;
};
