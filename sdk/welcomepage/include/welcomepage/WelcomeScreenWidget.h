#pragma once
// The welcome page: a web view showing the page document, filled by the
// application's manager once loaded. Links clicked on the page go to the
// manager (menu options, recent items, close), end the application ("exit"),
// open a documentation file or go to the desktop's handler (http, https,
// mailto).

#include <welcomepage/welcomepage_export.h>

#include <QWidget>

#include <memory>

class QPoint;
class QUrl;

namespace Ui {
class WelcomeScreen;
}

namespace vantrex {
namespace ui {

class WelcomeScreenManagerAbstract;

class WELCOMEPAGE_EXPORT WelcomeScreenWidget : public QWidget {
    Q_OBJECT
public:
    // Loads the page and lets the manager fill it before returning.
    WelcomeScreenWidget(QWidget* parent, const std::shared_ptr<WelcomeScreenManagerAbstract>& manager);
    ~WelcomeScreenWidget() override;

    // Asks the manager to fill the page again; the document is not reloaded.
    void refreshHtmlPage();

    // Published to the page's scripts on the web channel as "welcomeScreen";
    // only public slots are callable from there.
public slots:
    void htmlLinkClicked(const QUrl& url);
    void noContextMenu(const QPoint& position);

private:
    void loadWebPage();
    void openUrl(const QUrl& url);
    QString errorForUrl(const QUrl& url) const;
    void routeLink(const QUrl& url);

    std::shared_ptr<WelcomeScreenManagerAbstract> manager_;
    Ui::WelcomeScreen* ui_;
};

} // namespace ui
} // namespace vantrex
