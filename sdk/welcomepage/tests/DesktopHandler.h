#pragma once
// Stands in for the desktop's handlers of the schemes it is registered for.

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace welcometest {

class DesktopHandler : public QObject {
    Q_OBJECT
public:
    explicit DesktopHandler(const QStringList& schemes)
        : schemes_(schemes)
    {
        for (const QString& scheme : schemes_)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~DesktopHandler() override
    {
        for (const QString& scheme : schemes_)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    std::vector<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url); }

private:
    QStringList schemes_;
};

} // namespace welcometest
