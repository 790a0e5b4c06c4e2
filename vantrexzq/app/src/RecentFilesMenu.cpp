#include <zqapp/RecentFilesMenu.h>

#include <zqcorebase/PathUtils.h>

#include <QAction>
#include <QVariant>
#include <QWidget>

RecentFilesMenuListenerInterface::~RecentFilesMenuListenerInterface() = default;
RecentFilesMenuInterface::~RecentFilesMenuInterface() = default;

namespace {

QString qtext(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

} // namespace

RecentFilesMenu::RecentFilesMenu(QObject* parent) : QObject(nullptr)
{
    for (int i = 0; i < kEntryCount; ++i) {
        QAction* action = new QAction(this);
        action->setVisible(false);
        connect(action, SIGNAL(triggered(bool)), this, SLOT(actionTriggered(bool)));
        m_entries.push_back(action);
    }
    setParent(parent);
}

RecentFilesMenu::~RecentFilesMenu() = default;

void RecentFilesMenu::addActionsTo(QWidget* menu) const
{
    for (QAction* action : m_entries)
        menu->addAction(action);
}

void RecentFilesMenu::addFile(const std::string& fileName)
{
    if (fileName.empty())
        return;
    std::list<std::string> list = files();
    list.remove(fileName);
    list.push_front(fileName);
    while (list.size() > static_cast<std::size_t>(kEntryCount))
        list.pop_back();
    layOut(list);
}

void RecentFilesMenu::removeFile(const std::string& fileName)
{
    std::list<std::string> list = files();
    list.remove(fileName);
    layOut(list);
    signalFileRemoved();
}

void RecentFilesMenu::clear()
{
    layOut({});
}

void RecentFilesMenu::setListener(RecentFilesMenuListenerInterface* listener)
{
    m_listener = listener;
}

std::list<std::string> RecentFilesMenu::files() const
{
    std::list<std::string> list;
    for (QAction* action : m_entries) {
        const QVariant data = action->data();
        if (data.isValid() && !data.isNull())
            list.push_back(data.toString().toUtf8().toStdString());
    }
    return list;
}

std::string RecentFilesMenu::file(int index) const
{
    const std::list<std::string> list = files();
    if (index < 0 || index >= static_cast<int>(list.size()))
        return {};
    auto it = list.begin();
    std::advance(it, index);
    return *it;
}

void RecentFilesMenu::layOut(const std::list<std::string>& list)
{
    int i = 1;
    auto name = list.begin();
    for (QAction* action : m_entries) {
        if (name == list.end()) {
            action->setData(QVariant());
            action->setVisible(false);
            continue;
        }
        QString prefix;
        if (i <= 9)
            prefix = QStringLiteral("&%1 ").arg(i);
        else if (i == 10)
            prefix = QStringLiteral("1&0 ");
        const QString full = qtext(*name);
        action->setText(QStringLiteral("%1%2").arg(prefix, qtext(vantrexzq::elidePath(*name, 30))));
        action->setData(full);
        action->setStatusTip(full);
        action->setVisible(true);
        ++name;
        ++i;
    }
}

void RecentFilesMenu::actionTriggered(bool)
{
    const QAction* action = qobject_cast<const QAction*>(sender());
    if (!action || !m_listener)
        return;
    m_listener->recentFileSelected(action->data().toString().toUtf8().toStdString());
}
