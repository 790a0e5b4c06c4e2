#pragma once
// Actions that open a page of the product help (through HelpLauncher): a
// dialog hands one to QtDialogAbstract::setHelpAction for its Help button.
// TabWidgetLaunchHelpAction opens the page of the tab widget's current page.

#include <vxsdkdialogs_common_qt/vxsdkdialogs_common_qt_export.h>

#include <QAction>
#include <QMetaObject>

#include <map>
#include <string>

class QTabWidget;

namespace vantrex {
namespace dialogs {
namespace common {

class VXSDKDIALOGS_COMMON_QT_EXPORT LaunchHelpAction : public QAction {
    Q_OBJECT
public:
    // The link names a help page ("macro_record.html").
    LaunchHelpAction(const std::string& helpLink, QObject& parent);
    ~LaunchHelpAction() override;

    const std::string& link() const { return m_link; }

protected:
    void setLink(std::string link);

private slots:
    // Opens the page of the current link.
    virtual void perform();

private:
    std::string m_link;
};

class VXSDKDIALOGS_COMMON_QT_EXPORT TabWidgetLaunchHelpAction : public LaunchHelpAction {
    Q_OBJECT
public:
    // The link of each page; the tab widget must outlive the action. A
    // current page without an entry keeps the link before.
    TabWidgetLaunchHelpAction(const std::map<QWidget*, std::string>& pageLinks, QTabWidget* tabWidget, QObject& parent);
    ~TabWidgetLaunchHelpAction() override;

    // Follows another tab widget from now on.
    void setTabWidget(QTabWidget* tabWidget);

private slots:
    virtual void onQTabWidgetCurrentChanged(int index);

private:
    std::map<QWidget*, std::string> m_pageLinks;
    QTabWidget* m_tabWidget;
    QMetaObject::Connection m_tabConnection;
};

} // namespace common
} // namespace dialogs
} // namespace vantrex
