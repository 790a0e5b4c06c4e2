#include "WebTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>

#include <memory>

namespace welcometest {

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

namespace {

bool waitForLoad(QWebEnginePage* page, const std::function<void()>& start)
{
    auto result = std::make_shared<int>(-1);
    const QMetaObject::Connection connection = QObject::connect(
        page, &QWebEnginePage::loadFinished, [result](bool ok) { *result = ok ? 1 : 0; });
    start();
    const bool finished = waitUntil([result] { return *result >= 0; });
    QObject::disconnect(connection);
    return finished && *result == 1;
}

} // namespace

bool loadPage(QWebEnginePage* page, const QUrl& url)
{
    return waitForLoad(page, [&] { page->load(url); });
}

bool loadHtml(QWebEnginePage* page, const QString& html)
{
    return waitForLoad(page, [&] { page->setHtml(html, QUrl(QStringLiteral("qrc:/test.html"))); });
}

QVariant runScript(QWebEnginePage* page, const QString& script)
{
    auto done = std::make_shared<bool>(false);
    auto value = std::make_shared<QVariant>();
    page->runJavaScript(script, [done, value](const QVariant& v) {
        *value = v;
        *done = true;
    });
    waitUntil([done] { return *done; });
    return *value;
}

QString scriptText(QWebEnginePage* page, const QString& script)
{
    return runScript(page, script).toString();
}

} // namespace welcometest
