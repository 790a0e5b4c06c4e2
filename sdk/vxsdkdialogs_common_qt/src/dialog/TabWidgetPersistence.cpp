#include <vxsdkdialogs_common_qt/dialog/TabWidgetPersistence.h>

#include <QTabWidget>

#include <unordered_map>

namespace {

std::unordered_map<std::string, std::string>& tabTable()
{
    static std::unordered_map<std::string, std::string> table;
    return table;
}

std::string keyOf(const QTabWidget& tabWidget)
{
    std::string key = tabWidget.objectName().toStdString();
    for (const QWidget* ancestor = tabWidget.parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        key = ancestor->objectName().toStdString() + "/" + key;
    return key;
}

} // namespace

TabWidgetPersistence::TabWidgetPersistence(QTabWidget& tabWidget)
    : QObject(nullptr), m_tabWidget(&tabWidget), m_key(keyOf(tabWidget))
{
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &TabWidgetPersistence::save);
}

TabWidgetPersistence::~TabWidgetPersistence() = default;

void TabWidgetPersistence::save() const
{
    const QWidget* page = m_tabWidget->currentWidget();
    if (!page)
        return;
    tabTable()[m_key] = page->objectName().toStdString();
}

void TabWidgetPersistence::restore() const
{
    const auto found = tabTable().find(m_key);
    if (found == tabTable().end())
        return;
    QWidget* page = m_tabWidget->findChild<QWidget*>(QString::fromStdString(found->second));
    if (page)
        m_tabWidget->setCurrentWidget(page);
}
