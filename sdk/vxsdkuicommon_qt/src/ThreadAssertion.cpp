#include "ThreadAssertion.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
namespace intern {

namespace {

qint64 threadIdentifier(const QThread* thread)
{
    return static_cast<qint64>(reinterpret_cast<quintptr>(thread));
}

void check(const char* file, int line, bool wantApplicationThread)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QThread* current = QThread::currentThread();
    QThread* appThread = app->thread();
    if ((current == appThread) == wantApplicationThread)
        return;
    const QString text =
        QStringLiteral("Failed assertion: File: %1, Line: %2, Condition: [QThread::currentThread:%3, "
                       "QCoreApp_thread_id : %4]")
            .arg(QString::fromUtf8(file))
            .arg(line)
            .arg(threadIdentifier(current))
            .arg(threadIdentifier(appThread));
    if (current == appThread && qobject_cast<const QApplication*>(app))
        QMessageBox::critical(nullptr, QStringLiteral("Error"), text, QMessageBox::Ok, QMessageBox::NoButton);
    else
        qCritical("%s", qUtf8Printable(text));
}

} // namespace

void assertOnApplicationThread(const char* file, int line)
{
    check(file, line, true);
}

void assertOffApplicationThread(const char* file, int line)
{
    check(file, line, false);
}

} // namespace intern
} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
