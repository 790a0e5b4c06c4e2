#include <welcomepage/WelcomeScreenManagerAbstract.h>

#include "JavaScriptText.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QWebEnginePage>
#include <QtDebug>

namespace vantrex {
namespace ui {

const char* const welcomeMenuOptionScheme = "internalmenuoption";
const char* const welcomeListScheme = "internallist";

namespace {

QString menuOptionLink(int option)
{
    return QLatin1String(welcomeMenuOptionScheme) + QLatin1String(":///") + QString::number(option);
}

QString listItemLink(int list, int item)
{
    return QLatin1String(welcomeListScheme) + QString::number(list) + QLatin1String(":///")
         + QString::number(item);
}

// List number of an "internallist<n>" scheme; 0 for any other scheme.
int listNumber(const QUrl& url)
{
    const QString scheme = url.scheme();
    const QLatin1String prefix(welcomeListScheme);
    if (!scheme.startsWith(prefix))
        return 0;
    bool ok = false;
    const int number = scheme.mid(prefix.size()).toInt(&ok, 10);
    return ok ? number : 0;
}

// The number after the path's leading slash; 0 when it is not a number.
int itemNumber(const QUrl& url)
{
    bool ok = false;
    const int number = url.path(QUrl::FullyDecoded).mid(1).toInt(&ok, 10);
    return ok ? number : 0;
}

bool isInside(const QString& folder, const QString& path)
{
    return path.startsWith(folder.endsWith('/') ? folder : folder + '/');
}

// Whether a link followed into the path would fail at a symbolic link that
// leads nowhere (on the path itself or on one of its folders).
bool passesDanglingLink(const QString& folder, const QString& path)
{
    for (QString at = path; at.size() > folder.size(); at = QFileInfo(at).path()) {
        const QFileInfo info(at);
        if (info.isSymLink())
            return !info.exists();
        if (info.exists())
            return false;
    }
    return false;
}

} // namespace

struct WelcomeScreenManagerAbstract::Private {
    QWebEnginePage* page = nullptr;
    std::string list1Title;
    std::string list2Title;
    std::string filesDirectory;
    int menuOptionCount = 0;
    int list1Count = 0;
    int list2Count = 0;
};

WelcomeScreenManagerAbstract::WelcomeScreenManagerAbstract()
    : d_(new Private)
{
}

WelcomeScreenManagerAbstract::~WelcomeScreenManagerAbstract() = default;

void WelcomeScreenManagerAbstract::setWebPage(QWebEnginePage* page)
{
    d_->page = page;
}

QUrl WelcomeScreenManagerAbstract::getFileFullUrl(const QUrl& url) const
{
    if (d_->filesDirectory.empty()) {
        qWarning("No documentation folder for '%s'", qUtf8Printable(url.toString()));
        return QUrl();
    }
    const QString folder = QDir::cleanPath(QString::fromStdString(d_->filesDirectory));
    const QString path = QDir::cleanPath(folder + url.path(QUrl::FullyDecoded));
    bool inside = isInside(folder, path);
    if (inside) {
        // Links may not reach outside through symbolic links either, nor
        // through one whose target does not exist (yet).
        const QString realFolder = QFileInfo(folder).canonicalFilePath();
        const QString realPath = QFileInfo(path).canonicalFilePath();
        if (!realFolder.isEmpty() && !realPath.isEmpty())
            inside = isInside(realFolder, realPath);
        else if (passesDanglingLink(folder, path))
            inside = false;
    }
    if (!inside) {
        qWarning("Link outside the documentation folder: '%s'", qUtf8Printable(url.toString()));
        return QUrl();
    }
    const QUrl full = QUrl::fromLocalFile(path);
    if (!full.isValid())
        qWarning("Invalid URL; Error= '%s'", qUtf8Printable(full.errorString()));
    return full;
}

bool WelcomeScreenManagerAbstract::isControlledUrl(const QUrl& url) const
{
    return isOfferedListItem(url) || isOfferedMenuOption(url);
}

void WelcomeScreenManagerAbstract::urlSelected(const QUrl& url)
{
    // Only numbers the page was given reach the hooks.
    if (isOfferedListItem(url))
        mruItemSelected(listNumber(url), itemNumber(url));
    else if (isOfferedMenuOption(url))
        menuOptionSelected(itemNumber(url));
    else
        reportError("Unexpected selection!");
}

bool WelcomeScreenManagerAbstract::isOfferedListItem(const QUrl& url) const
{
    const int list = listNumber(url);
    const int item = itemNumber(url);
    const int count = list == 1 ? d_->list1Count : list == 2 ? d_->list2Count : 0;
    return item >= 1 && item <= count;
}

bool WelcomeScreenManagerAbstract::isOfferedMenuOption(const QUrl& url) const
{
    const int option = itemNumber(url);
    return url.scheme() == QLatin1String(welcomeMenuOptionScheme) && option >= 1 && option <= d_->menuOptionCount;
}

void WelcomeScreenManagerAbstract::executeJavaScript(const QString& script)
{
    if (d_->page)
        d_->page->runJavaScript(script);
}

void WelcomeScreenManagerAbstract::setFilesDirectory(const std::string& folder)
{
    d_->filesDirectory = folder;
}

void WelcomeScreenManagerAbstract::setProduct(const std::string& product)
{
    callPage("setProduct", {QString::fromStdString(product)});
}

void WelcomeScreenManagerAbstract::setInfo(std::string version)
{
    callPage("setInfoPanel", {QString::fromStdString(version)});
}

void WelcomeScreenManagerAbstract::addMenuOption(const std::string& text)
{
    const int option = ++d_->menuOptionCount;
    callPage("addMenuItem", {QString::fromStdString(text), QString(), menuOptionLink(option)});
}

void WelcomeScreenManagerAbstract::setMRU1List(const std::string& title,
                                               const std::vector<std::string>& items)
{
    clearMRU1List();
    d_->list1Title = title;
    callPage("addMRUList", {QString::fromStdString(title)});
    addListItems(1, items);
}

void WelcomeScreenManagerAbstract::setMRU2List(const std::string& title,
                                               const std::vector<std::string>& items)
{
    clearMRU2List();
    d_->list2Title = title;
    callPage("addMRUList", {QString::fromStdString(title)});
    addListItems(2, items);
}

void WelcomeScreenManagerAbstract::clearMRU1List()
{
    callPage("clearMRUList", {QString::fromStdString(d_->list1Title)});
    d_->list1Title.clear();
    d_->list1Count = 0;
}

void WelcomeScreenManagerAbstract::clearMRU2List()
{
    callPage("clearMRUList", {QString::fromStdString(d_->list2Title)});
    d_->list2Title.clear();
    d_->list2Count = 0;
}

void WelcomeScreenManagerAbstract::addListItems(int list, const std::vector<std::string>& items)
{
    const QString title = QString::fromStdString(list == 1 ? d_->list1Title : d_->list2Title);
    int& count = list == 1 ? d_->list1Count : d_->list2Count;
    for (const std::string& entry : items) {
        const QString item = QString::fromStdString(entry);
        const int tab = item.indexOf('\t');
        const QString text = tab < 0 ? item : item.left(tab);
        const QString tooltip = tab < 0 ? item : item.mid(tab + 1);
        ++count;
        callPage("addMRUItem", {title, text, tooltip, listItemLink(list, count)});
    }
}

void WelcomeScreenManagerAbstract::callPage(const char* function,
                                            const std::vector<QString>& arguments)
{
    executeJavaScript(javaScriptCall(QLatin1String(function), arguments));
}

} // namespace ui
} // namespace vantrex
