#include <welcomepage/LinkDelegatingWebPage.h>

#include <QtDebug>

#include <exception>

namespace vantrex {
namespace webenginehelper {

LinkDelegatingWebPage::LinkDelegatingWebPage(QObject* parent, const LinkCallback& callback)
    : QWebEnginePage(parent)
    , callback_(callback)
{
}

LinkDelegatingWebPage::~LinkDelegatingWebPage() = default;

bool LinkDelegatingWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type,
                                                    bool isMainFrame)
{
    if (type != NavigationTypeLinkClicked || !isMainFrame)
        return true;
    if (callback_) {
        try {
            callback_(url);
        } catch (const std::exception& e) {
            qWarning("Link '%s' failed: %s", qUtf8Printable(url.toString()), e.what());
        }
    }
    return false;
}

} // namespace webenginehelper
} // namespace vantrex
