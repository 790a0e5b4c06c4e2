#include <zqapp/MainWindow.h>

#include <zqapp/AppServices.h>
#include <zqapp/DrawAreaFactory.h>
#include <zqapp/MacroRunner.h>
#include <zqapp/ProductVersion.h>
#include <zqapp/StartupFiles.h>
#include <zqapp/StartupOptions.h>
#include <zqapp/StatusLine.h>
#include <zqapp/WelcomeScreen.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Progress.h>
#include <zqcore/SelectTextService.h>

#include <zqcoreui/KeyFrameDockWidget.h>
#include <zqcoreui/VantrexDockWidget.h>

#include <signals/SignalConnectionCollection.h>
#include <vxsdkintegrationmanager/EventManagerInterface.h>
#include <vxsdkintegrationmanager/PageManagerInterface.h>
#include <vxsdkintegrationmanager_qt/GLDrawArea.h>
#include <vxsdkintegrationmanager_qt/Manager.h>
#include <vxsdkpropertymanager/StateChangeEventObservable.h>
#include <vxsdkuicommon_qt/AUTStatusServer.h>
#include <welcomepage/WelcomeScreenWidget.h>

#include <vxtoolbox/StateChangeEventInterface.h>

#include <vxsdkbase/VexUtil.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopWidget>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMimeData>
#include <QPointer>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include <exception>
#include <iostream>

namespace {

using vantrex::sdk::integration::Manager;
using vantrex::sdk::integration::OnIdleListenerInterface;
using vantrex::sdk::integration::OnIdleObservableInterface;

const char kStateKey[] = "mainwindow/state2020";
const char kGeometryKey[] = "mainwindow/SizeAndPosition2020";

// Loads dropped files at the engine's next idle moment, once; owns itself.
class DragAndDropExecutor : public OnIdleListenerInterface {
public:
    DragAndDropExecutor(OnIdleObservableInterface& observable, vantrexzq::MacroFileRunnerInterface* runner,
                        std::vector<std::string> files)
        : m_runner(runner), m_files(std::move(files))
    {
        observable.addOnIdleListener(this);
    }
    void onIdle(OnIdleObservableInterface& source) override
    {
        source.removeOnIdleListener(this);
        try {
            vantrexzq::loadStartupFiles(m_files, m_runner, true);
        } catch (const std::exception& e) {
            std::cerr << "Loading dropped files failed: " << e.what() << std::endl;
        }
        delete this;
    }

private:
    vantrexzq::MacroFileRunnerInterface* m_runner;
    std::vector<std::string> m_files;
};

// The stack lays out only its current page: while another page covers the
// plot area, the plot area still takes the stack's size, so that the engine
// lays out a page loaded meanwhile for the size it will be shown at.
class HiddenPlotAreaSizer : public QObject {
public:
    HiddenPlotAreaSizer(QStackedWidget* stack, QWidget* plotArea)
        : QObject(stack), m_stack(stack), m_plotArea(plotArea)
    {
        stack->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_stack && event->type() == QEvent::Resize && m_plotArea
            && m_stack->currentWidget() != m_plotArea)
            m_plotArea->setGeometry(m_stack->contentsRect());
        return QObject::eventFilter(watched, event);
    }

private:
    QStackedWidget* m_stack;
    QPointer<QWidget> m_plotArea;
};

} // namespace

// ---- sidebar synchronisation ---------------------------------------------

MainWindow::SynchronizeSidebarHandler::SynchronizeSidebarHandler()
    : m_notifier(&vantrex::sdk::integration::StateChangeEventObservable::getInstance())
{
    m_notifier->addListener(this);
}

MainWindow::SynchronizeSidebarHandler::~SynchronizeSidebarHandler()
{
    if (m_enabled) {
        try {
            Manager::getInstance().getEventManager().removeOnIdleListener(this);
        } catch (const std::exception&) {
            // The engine has stopped; nothing is registered any more.
        }
    }
    m_notifier->removeListener(this);
}

void MainWindow::SynchronizeSidebarHandler::activate()
{
    if (m_enabled)
        Manager::getInstance().getEventManager().addOnIdleListener(this);
}

void MainWindow::SynchronizeSidebarHandler::deactivate()
{
    if (m_enabled)
        Manager::getInstance().getEventManager().removeOnIdleListener(this);
}

void MainWindow::SynchronizeSidebarHandler::setMacroRunner(vantrexzq::MacroFileRunnerInterface* runner)
{
    m_runner = runner;
}

void MainWindow::SynchronizeSidebarHandler::stateChanged(const vantrex::toolbox::StateChangeEventInterface& event,
                                                         vantrex::toolbox::StateChangeNotifierInterface&)
{
    if (event.stateChange() != 15)
        return;
    deactivate();
    m_enabled = false;
}

void MainWindow::SynchronizeSidebarHandler::onIdle(OnIdleObservableInterface&)
{
    if (m_runner && m_runner->isRunning())
        return;
    deactivate();
    vantrexzq::classicInterface().activateCurrentSidebar();
}

// ---- main window ------------------------------------------------------------

struct MainWindow::Impl {
    MainWindow* window;
    SignalConnectionCollection connections;
    std::unique_ptr<vantrexzq::StatusLine> statusLine;
    std::unique_ptr<vantrex::sdk::ui::common::AUTStatusServer> automationServer;
};

MainWindow::MainWindow(const StartupOptions& options, bool* quitting, vantrexzq::MacroFileRunnerInterface* runner)
    : m_quitting(quitting),
      m_runner(runner),
      m_selectTextService(std::make_unique<vantrexzq::SelectTextService>()),
      m_impl(std::make_unique<Impl>())
{
    m_impl->window = this;
    if (options.isEnabled(StartupOptions::Squish))
        m_impl->automationServer =
            std::make_unique<vantrex::sdk::ui::common::AUTStatusServer>(this, options.autPort(), options.autLogFile());
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setAcceptDrops(true);
    setWindowTitle(QString::fromStdString(ProductVersion().productTitle()));
    setWindowIcons();
    createStatusLine();
    connect(ui->VantrexSidebar, &QDockWidget::visibilityChanged, this, &MainWindow::vantrexSidebar_visibilityChanged);
    m_blankSidebarPage = new QWidget(this);
    ui->sidebarStackedWidget->addWidget(m_blankSidebarPage);
    vantrexzq::registerWorkareaActions(m_workareaActions, this);
    m_centralStack = new QStackedWidget(this);
    createPlotArea(m_centralStack);
    m_welcomePage = createWelcomeScreen(m_centralStack);
    m_welcomePage->showMaximized();
    setCentralWidget(m_centralStack);
    m_centralStack->addWidget(m_drawArea->getWidget());
    m_centralStack->addWidget(m_welcomePage);
    new HiddenPlotAreaSizer(m_centralStack, m_drawArea->getWidget());
    m_impl->connections.add(vantrexzq::projectSession().connectDataLoaded([this] { showPlotArea(); }));
    Manager::getInstance().getServiceRepository().setService(m_selectTextService.get());

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(ui->dockWidgetContents);
    ui->VantrexSidebar->setWidget(scroll);
}

MainWindow::~MainWindow()
{
    // The dock reports itself hidden while the widget base hides the
    // children, when this object is no MainWindow any more.
    disconnect(ui->VantrexSidebar, &QDockWidget::visibilityChanged, this,
               &MainWindow::vantrexSidebar_visibilityChanged);
    m_impl.reset();
    // The page manager outlives the window: it must not keep the factory.
    Manager::getInstance().getPageManager().setGLDrawAreaFactory(nullptr);
}

void MainWindow::setWindowIcons()
{
    QIcon icon;
    for (const char* size : {"16x16", "32x32", "48x48", "128x128", "256x256", "512x512"})
        icon.addFile(QStringLiteral(":/vantrexzq_icons/VNTRX_Icon_ZQ_%1.png").arg(QLatin1String(size)), QSize(),
                     QIcon::Normal, QIcon::Off);
    icon.addFile(QStringLiteral(":/vantrexzq_icons/VNTRX_Icon_ZQ.svg"), QSize(), QIcon::Normal, QIcon::Off);
    setWindowIcon(icon);
}

void MainWindow::createStatusLine()
{
    m_impl->statusLine = std::make_unique<vantrexzq::StatusLine>(this);
    setStatusBar(m_impl->statusLine->statusBar());
    Manager::getInstance().getServiceRepository().setService(m_impl->statusLine.get());
    vantrexzq::setStatusLineForProgress(m_impl->statusLine.get());
}

void MainWindow::createPlotArea(QWidget* parent)
{
    m_drawArea = std::make_unique<vantrex::sdk::integration::GLDrawArea>(parent);
    m_drawAreaFactory = std::make_unique<GLDrawAreaFactory>(m_drawArea.get());
    Manager::getInstance().getPageManager().setGLDrawAreaFactory(m_drawAreaFactory.get());
}

vantrex::ui::WelcomeScreenWidget* MainWindow::createWelcomeScreen(QWidget* parent)
{
    auto* action = new vantrex::WelcomeScreenAction(this, parent);
    auto manager = std::make_shared<WelcomeScreenManager>(action);
    return new vantrex::ui::WelcomeScreenWidget(parent, manager);
}

void MainWindow::setMacroRunner(vantrexzq::MacroFileRunnerInterface* runner)
{
    m_runner = runner;
    std::vector<QWidget*> widgets{ui->VantrexSidebar};
    for (QToolBar* bar : findChildren<QToolBar*>())
        widgets.push_back(bar);
    m_playbackHider.reset();
    if (runner)
        m_playbackHider = std::make_unique<MacroPlaybackUIHider>(widgets, *runner, m_quitting);
    m_sidebarHandler.setMacroRunner(runner);
}

void MainWindow::showWelcomeScreen()
{
    m_welcomePage->refreshHtmlPage();
    m_centralStack->setCurrentWidget(m_welcomePage);
}

void MainWindow::showPlotArea()
{
    m_centralStack->setCurrentWidget(m_drawArea->getWidget());
}

QWidget* MainWindow::plotAreaWidget() const
{
    return m_drawArea->getWidget();
}

void MainWindow::restoreWindowState()
{
    const QRect area = QApplication::desktop()->availableGeometry(this);
    resize(static_cast<int>((area.right() - area.left() + 1) * 0.6),
           static_cast<int>((area.bottom() - area.top() + 1) * 0.75));
    QSettings settings;
    restoreState(settings.value(QLatin1String(kStateKey)).toByteArray(), 0);
    restoreGeometry(settings.value(QLatin1String(kGeometryKey)).toByteArray());
    if (QApplication::desktop()->screenNumber(this) == -1)
        move(0, 0);
    ui->VantrexSidebar->show();
    ui->key_frame_dock_widget->hide();
}

void MainWindow::saveWindowState()
{
    {
        QSettings settings;
        settings.setValue(QLatin1String(kStateKey), saveState(0));
    }
    QSettings settings;
    settings.setValue(QLatin1String(kGeometryKey), saveGeometry());
}

vantrexzq::KeyFrameDockWidget* MainWindow::keyFrameDockWidget() const
{
    return ui->key_frame_dock_widget;
}

vantrexzq::StatusLine* MainWindow::statusLine() const
{
    return m_impl->statusLine.get();
}

bool MainWindow::hasAutomationServer() const
{
    return m_impl->automationServer != nullptr;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!*m_quitting) {
        vantrexzq::classicInterface().closeDialogsForNewData();
        if (!vantrexzq::projectSession().askToSaveProject()) {
            event->ignore();
            return;
        }
    }
    *m_quitting = true;
    {
        vantrexzq::ZQAppLock lock;
        saveWindowState();
    }
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    std::vector<std::string> files;
    for (const QUrl& url : urls)
        files.push_back(url.toLocalFile().toUtf8().toStdString());
    new DragAndDropExecutor(Manager::getInstance().getEventManager(), m_runner, std::move(files));
    event->accept();
}

void MainWindow::vantrexSidebar_visibilityChanged(bool visible)
{
    if (*m_quitting)
        return;
    if (visible)
        m_sidebarHandler.activate();
    else
        ui->sidebarStackedWidget->setCurrentWidget(ui->pages[kBlankPageIndex]);
}
