#pragma once
// A web page that keeps link clicks of its main frame away from the view: the
// clicked URL goes to a callback and the navigation is refused. Every other
// navigation (sub-frames, typed, reload, redirects...) takes place.

#include <welcomepage/welcomepage_export.h>

#include <QWebEnginePage>

#include <functional>

namespace vantrex {
namespace webenginehelper {

class WELCOMEPAGE_EXPORT LinkDelegatingWebPage : public QWebEnginePage {
    Q_OBJECT
public:
    using LinkCallback = std::function<void(const QUrl&)>;

    LinkDelegatingWebPage(QObject* parent, const LinkCallback& callback);
    ~LinkDelegatingWebPage() override;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    LinkCallback callback_;
};

} // namespace webenginehelper
} // namespace vantrex
