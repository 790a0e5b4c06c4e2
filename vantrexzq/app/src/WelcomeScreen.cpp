#include <zqapp/WelcomeScreen.h>

#include <zqapp/AppServices.h>
#include <zqapp/MainWindow.h>
#include <zqapp/ProductVersion.h>
#include <zqapp/RecentFilesMenu.h>

#include <zqcore/Messages.h>
#include <zqcorebase/PathUtils.h>

#include <QCoreApplication>

#include <boost/filesystem.hpp>

namespace vantrex {

WelcomeScreenActionInterface::~WelcomeScreenActionInterface() = default;

WelcomeScreenAction::WelcomeScreenAction(QObject* mainWindow, QObject* parentWidget)
    : m_mainWindow(mainWindow), m_parentWidget(parentWidget)
{
}

WelcomeScreenAction::~WelcomeScreenAction() = default;

const std::vector<std::string>& WelcomeScreenAction::getMenuOptions()
{
    if (m_menuOptions.empty())
        m_menuOptions = {"Open Project\u2026", "Load XY\u2026", "Load Grid\u2026", "Load VDB\u2026"};
    return m_menuOptions;
}

bool WelcomeScreenAction::executeMenuOption(int option)
{
    vantrexzq::StartActionsInterface& actions = vantrexzq::startActions();
    switch (option) {
    case 1:
        actions.openProject();
        break;
    case 2:
        actions.loadXY();
        break;
    case 3:
        actions.loadGrid();
        break;
    case 4:
        actions.loadVdb();
        break;
    default:
        break;
    }
    return true;
}

bool WelcomeScreenAction::openMRUItem(int, const std::string& path)
{
    return vantrexzq::projectSession().openProject(path);
}

void WelcomeScreenAction::closeWelcomeScreen()
{
    if (auto* window = qobject_cast<MainWindow*>(m_mainWindow))
        window->showPlotArea();
}

} // namespace vantrex

WelcomeScreenManager::WelcomeScreenManager(vantrex::WelcomeScreenActionInterface* action) : m_action(action)
{
    setFilesDirectory(QCoreApplication::applicationDirPath().toUtf8().toStdString() + "/..");
}

WelcomeScreenManager::~WelcomeScreenManager() = default;

void WelcomeScreenManager::initProduct()
{
    setProduct(ProductVersion().productTitle());
}

void WelcomeScreenManager::initMenuOptions()
{
    for (const std::string& text : m_action->getMenuOptions())
        addMenuOption(text);
}

std::vector<std::string> WelcomeScreenManager::recentProjectItems(const std::list<std::string>& files)
{
    std::vector<std::string> items;
    for (const std::string& entry : files) {
        if (entry.empty())
            continue;
        boost::system::error_code error;
        const boost::filesystem::path canonical = boost::filesystem::canonical(entry, error);
        if (error)
            continue;
        const std::string full = canonical.generic_string();
        items.push_back(vantrexzq::elidePath(full, 45) + "\t" + full);
    }
    return items;
}

void WelcomeScreenManager::initMRULists()
{
    std::vector<std::string> items;
    if (auto* menu = dynamic_cast<RecentFilesMenu*>(vantrexzq::startActions().recentProjectsMenu())) {
        items = recentProjectItems(menu->files());
        m_menuConnection = menu->signalFileRemoved.connect([this] { refreshPage(); });
    }
    m_shownPaths.clear();
    for (const std::string& item : items)
        m_shownPaths.push_back(item.substr(item.find('\t') + 1));
    setMRU1List("Recent Projects", items);
}

void WelcomeScreenManager::initInfo() {}

void WelcomeScreenManager::refreshPage()
{
    clearMRU1List();
    initMRULists();
}

void WelcomeScreenManager::menuOptionSelected(int option)
{
    m_action->executeMenuOption(option);
}

void WelcomeScreenManager::mruItemSelected(int list, int item)
{
    if (item < 1 || item > static_cast<int>(m_shownPaths.size()))
        return;
    if (!m_action->openMRUItem(list, m_shownPaths[static_cast<std::size_t>(item - 1)]))
        reportError(std::string());
}

void WelcomeScreenManager::closeRequested()
{
    m_action->closeWelcomeScreen();
}

void WelcomeScreenManager::reportError(const std::string& message)
{
    if (!message.empty())
        vantrexzq::showMessageBox(message, vantrexzq::MessageWarning);
    refreshPage();
}
