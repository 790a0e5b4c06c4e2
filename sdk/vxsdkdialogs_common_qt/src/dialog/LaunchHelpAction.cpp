#include <vxsdkdialogs_common_qt/dialog/LaunchHelpAction.h>

#include <helplaunch/HelpLauncher.h>

#include <QTabWidget>

namespace vantrex {
namespace dialogs {
namespace common {

LaunchHelpAction::LaunchHelpAction(const std::string& helpLink, QObject& parent)
    : QAction(QString(), &parent), m_link(helpLink)
{
    connect(this, &QAction::triggered, this, &LaunchHelpAction::perform);
}

LaunchHelpAction::~LaunchHelpAction() = default;

void LaunchHelpAction::setLink(std::string link)
{
    m_link = std::move(link);
}

void LaunchHelpAction::perform()
{
    vantrex::HelpLauncher::getInstance().launchHelp(m_link);
}

TabWidgetLaunchHelpAction::TabWidgetLaunchHelpAction(const std::map<QWidget*, std::string>& pageLinks,
                                                     QTabWidget* tabWidget, QObject& parent)
    : LaunchHelpAction(std::string(), parent), m_pageLinks(pageLinks), m_tabWidget(nullptr)
{
    setTabWidget(tabWidget);
}

TabWidgetLaunchHelpAction::~TabWidgetLaunchHelpAction() = default;

void TabWidgetLaunchHelpAction::setTabWidget(QTabWidget* tabWidget)
{
    disconnect(m_tabConnection);
    m_tabWidget = tabWidget;
    if (!m_tabWidget)
        return;
    onQTabWidgetCurrentChanged(m_tabWidget->currentIndex());
    m_tabConnection = connect(m_tabWidget, &QTabWidget::currentChanged, this,
                              &TabWidgetLaunchHelpAction::onQTabWidgetCurrentChanged);
}

void TabWidgetLaunchHelpAction::onQTabWidgetCurrentChanged(int index)
{
    if (!m_tabWidget || index < 0 || index >= m_tabWidget->count())
        return;
    const auto found = m_pageLinks.find(m_tabWidget->widget(index));
    if (found != m_pageLinks.end())
        setLink(found->second);
}

} // namespace common
} // namespace dialogs
} // namespace vantrex
