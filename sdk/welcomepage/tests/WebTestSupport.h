#pragma once
// Waiting helpers for tests that drive a web page.

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <ostream>

class QWebEnginePage;

namespace welcometest {

// How long a test waits for what a loaded machine shows late: only a
// condition that never comes true waits this long.
constexpr int patienceMs = 30000;

// Processes events until the condition holds or the time is up.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = patienceMs);

// Processes events for the given time.
void pause(int ms);

// Loads the URL into the page and waits for the load to finish.
bool loadPage(QWebEnginePage* page, const QUrl& url);
bool loadHtml(QWebEnginePage* page, const QString& html);

// Runs the script on the page and returns its result.
QVariant runScript(QWebEnginePage* page, const QString& script);
QString scriptText(QWebEnginePage* page, const QString& script);

} // namespace welcometest

// Readable QString and QUrl values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QUrl& url, std::ostream* os)
{
    *os << '"' << url.toString().toStdString() << '"';
}
