#pragma once
// The network side of the automation status server: a TCP server on
// 127.0.0.1 in a worker thread of its own. It cuts what the client sends
// into requests, hands each to the status server, writes the status
// server's replies back unchanged (no terminator) and logs its activity.
// One client at a time, from the loopback interface only.

#include "RequestFramer.h"

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <QThread>

#include <memory>

class QTcpSocket;
class QTimer;

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {

class AUTStatusServer;

class AUTStatusTCPServer : public QTcpServer {
    Q_OBJECT

public:
    // Longest request accepted, in bytes.
    static constexpr int maxRequestLength = 2048;
    // How long a request that may still grow waits for more bytes.
    static constexpr int pauseMilliseconds = 200;

    // Moves itself to its worker thread; start() begins listening there.
    AUTStatusTCPServer(AUTStatusServer* statusServer, quint16 port);
    // Stops serving in the worker thread, then ends the thread. Main
    // thread.
    ~AUTStatusTCPServer() override;

    // Starts the worker thread, which listens as soon as it runs. Connect
    // to the signals first.
    void start();

Q_SIGNALS:
    void newLogEntry(const QString& logEntry, bool isRequestFromClient);
    void clientRequestReceived(const QString& request);

private:
    void listenStep();
    void connectionHandler();
    void dataHandler(QTcpSocket* socket);
    void disconnectHandler(QTcpSocket* socket);
    void replyHandler(const QString& reply);
    void pauseHandler();
    void shutdown();
    void handOn(const std::vector<intern::RequestFramer::Frame>& frames);
    void writeToClient(const QString& reply);
    void writeServerLogEntry(const QString& entry, bool isRequestFromClient);
    static QString socketIdentifier(const QObject* socket);

    AUTStatusServer* m_statusServer;
    quint16 m_port;
    QThread m_workerThread;
    QTcpSocket* m_clientSocket = nullptr;
    QTimer* m_pauseTimer = nullptr;
    std::unique_ptr<intern::RequestFramer> m_framer;
};

} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
