#pragma once
// The application's only top-level window (interactive mode): the form with
// its sidebar and key-frame docks, a central stack with the plot area and
// the welcome page, the status line, the plot-area mouse actions, the
// automation status server (with "-squish"), file drops, the sidebar's
// synchronisation with the current plot kind, the closing rules and the
// persistence of its layout ("mainwindow/state2020",
// "mainwindow/SizeAndPosition2020").

#include <zqapp/MainWindowGenerated.h>
#include <zqapp/WorkareaActions.h>

#include <vxsdkintegrationmanager/OnIdleObservableInterface.h>
#include <vxtoolbox/StateChangeListenerInterface.h>

#include <memory>

class GLDrawAreaFactory;
class MacroPlaybackUIHider;
class QStackedWidget;
class StartupOptions;

namespace vantrex {
namespace sdk {
namespace integration {
class GLDrawArea;
}
} // namespace sdk
namespace ui {
class WelcomeScreenWidget;
}
} // namespace vantrex

namespace vantrexzq {
class KeyFrameDockWidget;
class MacroFileRunnerInterface;
class SelectTextService;
class StatusLine;
} // namespace vantrexzq

class MainWindow : public MainWindowGenerated {
    Q_OBJECT

public:
    // Re-shows the sidebar of the current plot kind at the first engine idle
    // moment without a running macro after the dock was shown again; stops
    // for good at the engine's quit notification.
    class SynchronizeSidebarHandler : public virtual vantrex::toolbox::StateChangeListenerInterface,
                                      public virtual vantrex::sdk::integration::OnIdleListenerInterface {
    public:
        SynchronizeSidebarHandler();
        ~SynchronizeSidebarHandler() override;
        virtual void activate();
        virtual void deactivate();
        virtual void setMacroRunner(vantrexzq::MacroFileRunnerInterface* runner);
        void stateChanged(const vantrex::toolbox::StateChangeEventInterface& event,
                          vantrex::toolbox::StateChangeNotifierInterface& notifier) override;
        void onIdle(vantrex::sdk::integration::OnIdleObservableInterface& source) override;
        bool isEnabled() const { return m_enabled; }

    private:
        vantrex::toolbox::StateChangeNotifierInterface* m_notifier;
        bool m_enabled = true;
        vantrexzq::MacroFileRunnerInterface* m_runner = nullptr;
    };

    MainWindow(const StartupOptions& options, bool* quitting, vantrexzq::MacroFileRunnerInterface* runner);
    ~MainWindow() override;

    void setMacroRunner(vantrexzq::MacroFileRunnerInterface* runner);
    void showWelcomeScreen();
    void showPlotArea();
    // 60 % x 75 % of the available screen, then the stored layout; the
    // sidebar dock shown and the key-frame dock hidden.
    void restoreWindowState();
    void saveWindowState();
    vantrexzq::KeyFrameDockWidget* keyFrameDockWidget() const;
    vantrexzq::StatusLine* statusLine() const;
    QStackedWidget* centralStack() const { return m_centralStack; }
    vantrex::ui::WelcomeScreenWidget* welcomePage() const { return m_welcomePage; }
    QWidget* plotAreaWidget() const;
    QWidget* blankSidebarPage() const { return m_blankSidebarPage; }
    bool hasAutomationServer() const;

signals:
    void keyFrameIsAvailable(bool isAvailable);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void vantrexSidebar_visibilityChanged(bool visible);

private:
    void setWindowIcons();
    void createStatusLine();
    void createPlotArea(QWidget* parent);
    vantrex::ui::WelcomeScreenWidget* createWelcomeScreen(QWidget* parent);

    QStackedWidget* m_centralStack = nullptr;
    vantrex::ui::WelcomeScreenWidget* m_welcomePage = nullptr;
    SynchronizeSidebarHandler m_sidebarHandler;
    bool* m_quitting;
    vantrexzq::MacroFileRunnerInterface* m_runner;
    std::unique_ptr<MacroPlaybackUIHider> m_playbackHider;
    QWidget* m_blankSidebarPage = nullptr;
    std::unique_ptr<GLDrawAreaFactory> m_drawAreaFactory;
    std::unique_ptr<vantrex::sdk::integration::GLDrawArea> m_drawArea;
    std::unique_ptr<vantrexzq::SelectTextService> m_selectTextService;
    vantrexzq::WorkareaActionPerformer m_workareaActions;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
