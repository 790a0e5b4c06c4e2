#pragma once
// The application's side of the welcome page. A derived class fills the page
// through the protected operations and answers the selections through the
// hooks; this base turns each operation into a call of the page document's
// script and each link the page hands back into a hook call.

#include <welcomepage/welcomepage_export.h>

#include <QUrl>

#include <memory>
#include <string>
#include <vector>

class QString;
class QWebEnginePage;

namespace vantrex {
namespace ui {

// Link schemes of the links the manager puts on the page.
WELCOMEPAGE_EXPORT extern const char* const welcomeMenuOptionScheme; // "internalmenuoption"
WELCOMEPAGE_EXPORT extern const char* const welcomeListScheme;       // "internallist"

class WELCOMEPAGE_EXPORT WelcomeScreenManagerAbstract {
public:
    WelcomeScreenManagerAbstract();
    virtual ~WelcomeScreenManagerAbstract();

    WelcomeScreenManagerAbstract(const WelcomeScreenManagerAbstract&) = delete;
    WelcomeScreenManagerAbstract& operator=(const WelcomeScreenManagerAbstract&) = delete;

    // The page that runs the calls; not owned.
    virtual void setWebPage(QWebEnginePage* page);

    // The local file a "file" link of the page names: the files directory
    // followed by the link's path. An empty URL when the link leads outside
    // the files directory, through a symbolic link that leads outside or
    // nowhere, or when no directory is set.
    virtual QUrl getFileFullUrl(const QUrl& url) const;

    // Whether the link is a menu option or a recent item that this manager
    // put on the page (a number it offered and has not cleared since).
    virtual bool isControlledUrl(const QUrl& url) const;
    // Calls menuOptionSelected or mruItemSelected for a controlled link,
    // reportError otherwise.
    virtual void urlSelected(const QUrl& url);

    virtual void initProduct() = 0;
    virtual void initMenuOptions() = 0;
    virtual void initMRULists() = 0;
    virtual void initInfo() = 0;
    virtual void refreshPage() = 0;
    virtual void menuOptionSelected(int option) = 0;
    virtual void mruItemSelected(int list, int item) = 0;
    virtual void closeRequested() = 0;
    virtual void reportError(const std::string& message) = 0;

    // Runs the script on the page as it is; does nothing before a page is set.
    void executeJavaScript(const QString& script);

protected:
    virtual void setFilesDirectory(const std::string& folder);
    virtual void setProduct(const std::string& product);
    virtual void setInfo(std::string version);
    virtual void addMenuOption(const std::string& text);
    // Items are "link text" or "link text<TAB>tooltip".
    virtual void setMRU1List(const std::string& title, const std::vector<std::string>& items);
    virtual void setMRU2List(const std::string& title, const std::vector<std::string>& items);
    virtual void clearMRU1List();
    virtual void clearMRU2List();

private:
    struct Private;
    std::unique_ptr<Private> d_;

    void callPage(const char* function, const std::vector<QString>& arguments);
    bool isOfferedListItem(const QUrl& url) const;
    bool isOfferedMenuOption(const QUrl& url) const;
    void addListItems(int list, const std::vector<std::string>& items);
};

} // namespace ui
} // namespace vantrex
