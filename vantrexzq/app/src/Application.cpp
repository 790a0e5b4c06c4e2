#include <zqapp/Application.h>

#include <zqapp/ApplicationData.h>
#include <zqapp/AppServices.h>
#include <zqapp/CursorShapeService.h>
#include <zqapp/DiagnosticLogging.h>
#include <zqapp/EngineCallbacks.h>
#include <zqapp/GridDataSetup.h>
#include <zqapp/MacroProcessors.h>
#include <zqapp/MacroRunner.h>
#include <zqapp/MainWindow.h>
#include <zqapp/PlotStyleServices.h>
#include <zqapp/StartupEnvironment.h>
#include <zqapp/StartupOptions.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>
#include <zqcore/RuntimeValues.h>

#include <usagestats/DataCollector.h>
#include <vxsdkintegrationmanager_qt/Manager.h>
#include <vxsdkuicommon_qt/QApp.h>

#include <vxsdkbase/VexUtil.h>

#include <QApplication>
#include <QSplashScreen>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

inline void initProgramResources()
{
    Q_INIT_RESOURCE(vantrexzq_icons);
    Q_INIT_RESOURCE(vantrexzq_icons_generated);
    Q_INIT_RESOURCE(toolbar_icons);
    Q_INIT_RESOURCE(application);
}

namespace vantrexzq {

namespace {

using vantrex::sdk::integration::Manager;

// Batch mode shows nothing: without a display it runs on Qt's off-screen
// platform.
void chooseBatchPlatform(const StartupOptions& options)
{
    if (!options.isBatch() || std::getenv("QT_QPA_PLATFORM"))
        return;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// The interactive part between engine start and shutdown. Returns after the
// event loop, or at once when a start-up macro made the engine quit.
void runInteractive(StartupOptions& options, MacroFileRunnerInterface& runner, QApplication& application,
                    std::unique_ptr<QSplashScreen>& splash, std::unique_ptr<MainWindow>& window)
{
    ApplicationOptions& appOptions = ApplicationOptions::getInstance();
    applyFileDialogPreference(options.isEnabled(StartupOptions::Squish));
    window = std::make_unique<MainWindow>(options, &appOptions.quitting, &runner);
    window->setMacroRunner(&runner);
    classicInterface().registerClassicDialogs();
    createFirstPageAndFrame();
    initializeApplicationData(false, options.isExerciser(), options.isEnabled(StartupOptions::ForceTempCacheFiles));
    applyEngineDefaults();

    window->showWelcomeScreen();
    window->restoreWindowState();
    window->show();
    Manager::getInstance().start3DMouse("Vantrex ZQ", *window);
    if (!appOptions.quitting)
        initializeInterfaceState();
    if (splash) {
        splash->finish(window.get());
        splash.reset();
    }
    if (DataCollector::getInstance().isActivated())
        DataCollector::getInstance().promptIfNotSet(*window);
    options.loadFiles(&runner, false);
    if (appOptions.quitting)
        return;

    ZQCursorShapeService cursorService;
    Manager::getInstance().getServiceRepository().setService(&cursorService);
    applySelectionStyleSheet(application);
    installCrashGuard();
    application.exec();
    removeCrashGuard();
}

} // namespace

void registerProgramResources()
{
    initProgramResources();
}

int runApplication(int argc, char** argv)
{
    ApplicationOptions& appOptions = ApplicationOptions::getInstance();
    StartupOptions& options = createStartupOptions();
    try {
        options.parse(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << e.what() << std::endl;
        return 2;
    }
    if (options.printVersion()) {
        std::printf("Build: %s\n", "2022.1.0.18384");
        return 0;
    }
    chooseBatchPlatform(options);
    std::unique_ptr<QCoreApplication> application = vantrex::sdk::ui::common::makeQApp(argc, argv);
    registerProgramResources();
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrex"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("vantrex.example"));
    QCoreApplication::setApplicationName(QStringLiteral("VantrexZQ"));

    const bool batch = options.isBatch();
    const std::string home = engineHomeFolder(options);
    std::unique_ptr<QSplashScreen> splash;
    if (shouldShowSplash(options))
        showSplashScreen(splash);

    Manager& manager = Manager::getInstance();
    const auto initCode =
        manager.init(argc, argv, home, static_cast<StateModernizationLevel_e>(2));
    MacroFileRunnerInterface& runner = macroFileRunner();
    if (initCode != 0) {
        reportStartupError(batch, QStringLiteral("Vantrex ZQ Startup Error"),
                           QStringLiteral("Failed to initialize the Vantrex SDK: ")
                               + QString::fromStdString(manager.returnCodeString(initCode)));
        if (DataCollector::getInstance().isActivated())
            DataCollector::getInstance().stop();
        return static_cast<int>(initCode);
    }

    allocEngineMutex();
    startUsageStatistics(options, runner);
    setDefaultExportFormat();
    registerMacroProcessors();
    registerEngineCallbacks(&runner, batch);
    registerGridDataServices();
    const auto startCode = manager.start();

    std::unique_ptr<MainWindow> window;
    if (startCode == 0) {
        registerXYDataServices();
        auto plotStyles = PlotStyleServices::forProgram();
        if (batch) {
            createFirstPageAndFrame();
            initializeApplicationData(true, options.isExerciser(),
                                      options.isEnabled(StartupOptions::ForceTempCacheFiles));
            applyEngineDefaults();
            options.loadFiles(&runner, false);
        } else {
            runInteractive(options, runner, static_cast<QApplication&>(*application), splash, window);
        }
        releaseApplicationData(batch);
        releaseGridDataServices();
        appOptions.quitting = true;
        plotStyles.reset();
        manager.stop();
        window.reset();
    } else {
        releaseGridDataServices();
        appOptions.quitting = true;
        manager.stop();
    }
    freeEngineMutex();
    if (DataCollector::getInstance().isActivated())
        DataCollector::getInstance().stop();
    splash.reset();
    return static_cast<int>(startCode);
}

} // namespace vantrexzq
