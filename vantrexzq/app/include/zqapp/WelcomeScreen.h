#pragma once
// The main program's side of the welcome page: the product title, the four
// first actions and the recent projects, and what the page's links do
// (open a project, load data, return to the plot area). Texts reach the page
// as text, never as markup; errors of the page are shown to the user.

#include <welcomepage/WelcomeScreenManagerAbstract.h>

#include <boost/signals2/connection.hpp>

#include <list>
#include <memory>
#include <string>
#include <vector>

class QObject;
class RecentFilesMenuInterface;

namespace vantrex {

class WelcomeScreenActionInterface {
public:
    virtual ~WelcomeScreenActionInterface();
    virtual const std::vector<std::string>& getMenuOptions() = 0;
    virtual bool executeMenuOption(int option) = 0;
    virtual bool openMRUItem(int list, const std::string& path) = 0;
    virtual void closeWelcomeScreen() = 0;
};

class WelcomeScreenAction : public WelcomeScreenActionInterface {
public:
    // The main window (a MainWindow) and its central stack.
    WelcomeScreenAction(QObject* mainWindow, QObject* parentWidget);
    ~WelcomeScreenAction() override;
    // "Open Project…", "Load XY…", "Load Grid…", "Load VDB…".
    const std::vector<std::string>& getMenuOptions() override;
    // Options 1 to 4; others do nothing. True.
    bool executeMenuOption(int option) override;
    bool openMRUItem(int list, const std::string& path) override;
    void closeWelcomeScreen() override;

private:
    QObject* m_mainWindow;
    QObject* m_parentWidget;
    std::vector<std::string> m_menuOptions;
};

} // namespace vantrex

class WelcomeScreenManager : public virtual vantrex::ui::WelcomeScreenManagerAbstract {
public:
    // Takes the action over.
    explicit WelcomeScreenManager(vantrex::WelcomeScreenActionInterface* action);
    ~WelcomeScreenManager() override;

    void initProduct() override;
    void initMenuOptions() override;
    void initMRULists() override;
    void initInfo() override;
    void refreshPage() override;
    void menuOptionSelected(int option) override;
    void mruItemSelected(int list, int item) override;
    void closeRequested() override;
    // Shows a non-empty message to the user, then refreshes the page.
    void reportError(const std::string& message) override;

    // The items of recent list 1: "<shortened path>\t<full path>" for each
    // recent project that still exists, most recent first.
    static std::vector<std::string> recentProjectItems(const std::list<std::string>& files);

private:
    std::unique_ptr<vantrex::WelcomeScreenActionInterface> m_action;
    // One connection to the recent-projects menu, replaced on each refresh.
    boost::signals2::scoped_connection m_menuConnection;
    std::vector<std::string> m_shownPaths;
};
