#include <vxsdkuicommon_qt/QApp.h>

#include <signals/SignalConnectionCollection.h>

#include <vxsdkintegrationmanager_qt/Manager.h>

#include <vxtoolbox/StyleValue.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLocale>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <locale>
#include <stdexcept>
#include <string>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {

namespace {

namespace fs = std::filesystem;

// Holds tool tips back until the engine has started, then while the
// engine's "ShowToolTips" reads 0.
class GUIApplication : public QApplication {
public:
    GUIApplication(int& argc, char** argv) : QApplication(argc, argv)
    {
        m_connections.add(integration::Manager::getInstance().connectEngineStarted([this] { m_engineStarted = true; }));
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QApplication::notify(receiver, event);
        if (!m_engineStarted)
            return true;
        int showToolTips = 1;
        const vantrex::toolbox::StyleValue setting("Interface", "ShowToolTips");
        if (vantrex::toolbox::StyleValue::returnCodeOk(setting.getValue(showToolTips)) && showToolTips == 0) {
            event->ignore();
            return true;
        }
        return QApplication::notify(receiver, event);
    }

private:
    bool m_engineStarted = false;
    SignalConnectionCollection m_connections;
};

// The whole argument equals the option, each character upper-cased with
// the program's global locale.
bool isOption(const char* argument, const char* option)
{
    if (!argument)
        return false;
    const std::locale locale;
    const std::string a(argument);
    const std::string o(option);
    if (a.size() != o.size())
        return false;
    for (std::string::size_type i = 0; i < a.size(); ++i) {
        if (std::toupper(a[i], locale) != std::toupper(o[i], locale))
            return false;
    }
    return true;
}

bool isFolder(const fs::path& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

fs::path libraryFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&makeQApp), &info) == 0 || !info.dli_fname || !*info.dli_fname)
        return {};
    std::error_code ec;
    const fs::path library = fs::absolute(fs::path(info.dli_fname), ec);
    return ec ? fs::path() : library.parent_path();
}

fs::path pluginFolder(int argc, char** argv)
{
    fs::path candidate;
    for (int i = 0; i + 1 < argc; ++i) {
        if (isOption(argv[i], "-h")) {
            if (argv[i + 1])
                candidate = fs::path(argv[i + 1]) / "bin" / "plugins";
            break;
        }
    }
    if (!isFolder(candidate)) {
        const fs::path folder = libraryFolder();
        if (!folder.empty())
            candidate = folder / "plugins";
    }
    return isFolder(candidate) ? candidate : fs::path();
}

void switchWebViewSandboxOffForRoot()
{
    if (geteuid() != 0)
        return;
    if (setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1) != 0)
        throw std::runtime_error("Unable to set environment variable 'QTWEBENGINE_DISABLE_SANDBOX' to support "
                                 "launching from a UNC path.");
    std::cerr << "Running as root: the web view runs without its sandbox (QTWEBENGINE_DISABLE_SANDBOX=1)."
              << std::endl;
}

} // namespace

std::unique_ptr<QCoreApplication> makeQApp(int& argc, char** argv)
{
    if (!std::getenv("QT_PLUGIN_PATH")) {
        const fs::path folder = pluginFolder(argc, argv);
        if (!folder.empty())
            QCoreApplication::addLibraryPath(QString::fromStdString(folder.generic_string()));
    }

    switchWebViewSandboxOffForRoot();

    bool batch = false;
    for (int i = 0; i < argc; ++i)
        batch = batch || isOption(argv[i], "-b");
    if (!batch) {
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
        QLocale::setDefault(QLocale::c());
    }

    return std::unique_ptr<QCoreApplication>(new GUIApplication(argc, argv));
}

} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
