#pragma once
// The automation status server: an automated interface-test client on the
// same machine connects to 127.0.0.1 at the given port, sends requests
// ("name" or "name(key=value,...)") and gets replies "name=value", at once
// or when the engine next becomes idle. A status panel (a dock widget with
// a log view and a self-test button) can be shown in the main window; every
// log entry is also appended to the log file. The view keeps the newest
// lines and the file is rotated, so neither grows without bound.
//
// Replies besides those of the requests themselves: "Unknown Request" for a
// name it does not know, "Malformed Request" for more than one pair of
// parentheses, "Missing Argument: <key>" and "Malformed Argument: <key>"
// for an argument a request needs, and "Request Too Long" for a request or
// other text longer than 2048 bytes (dropped with what follows it until the
// client pauses). A reply echoes a bounded prefix of the request's name.
//
// Create, use and destroy it on the GUI thread, while the engine runs.

#include <vxsdkuicommon_qt/vxsdkuicommon_qt_export.h>

#include <QObject>
#include <QString>

#include <memory>
#include <string>

class QMainWindow;

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {

class VXSDKUICOMMON_QT_EXPORT AUTStatusServer : public QObject {
    Q_OBJECT

public:
    // Starts listening on 127.0.0.1:port in a worker thread of its own.
    // logFile is an 8-bit (UTF-8) path; entries are appended to it.
    AUTStatusServer(QMainWindow* mainWindow, unsigned short port, std::string logFile);
    ~AUTStatusServer() override;

Q_SIGNALS:
    // One finished reply on its way to the client.
    void replyToClient(const QString& reply) const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
