#pragma once
// The network side of the automation status server: a TCP server on
// 127.0.0.1 in a worker thread of its own. It cuts what the client sends
// into requests, hands each to the status server, writes the status
// server's replies back unchanged (no terminator) and logs its activity.
// One client at a time, from the loopback interface only.
//
// A client cannot hold the server or the process hostage: a request must
// arrive complete within a bounded time of its first byte, a connection
// that is quiet for long while no reply is owed to it is closed, and the
// server stops reading from a client while what it sent still waits on the
// GUI thread or its replies are not being read (the socket buffers are
// bounded, so the client's writes then block).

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

    struct Limits {
        // A request must be complete this long after its first byte.
        int requestMilliseconds = 10000;
        // A connection with no traffic for this long, while no request of
        // it waits and no reply is owed, is closed.
        int idleMilliseconds = 120000;
        // Reading stops while the requests and log entries of this many
        // reads wait on the GUI thread...
        int readsInFlight = 4;
        // ...or this many reply bytes wait to be sent.
        qint64 unsentReplyBytes = 64 * 1024;
        // Kernel buffer sizes of a client's socket (both directions).
        int socketBufferBytes = 64 * 1024;
    };

    // Moves itself to its worker thread; start() begins listening there.
    AUTStatusTCPServer(AUTStatusServer* statusServer, quint16 port);
    AUTStatusTCPServer(AUTStatusServer* statusServer, quint16 port, Limits limits);
    // Stops serving in the worker thread, then ends the thread. Main
    // thread.
    ~AUTStatusTCPServer() override;

    // Starts the worker thread, which listens as soon as it runs. Connect
    // to the signals first.
    void start();

    // Whether the status server owes the client a later reply (an on-idle
    // request or a data-change watch). Any thread.
    void setReplyPending(bool pending);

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
    void readAvailable();
    bool holdingBack() const;
    void readHandled();
    void replyPendingChanged(bool pending);
    void updateTimers();
    void closeClient(const QString& reason);
    void shutdown();
    void handOn(const std::vector<intern::RequestFramer::Frame>& frames);
    void writeToClient(const QString& reply);
    void writeServerLogEntry(const QString& entry, bool isRequestFromClient);
    static QString socketIdentifier(const QObject* socket);

    AUTStatusServer* m_statusServer;
    quint16 m_port;
    Limits m_limits;
    QThread m_workerThread;
    QTcpSocket* m_clientSocket = nullptr;
    QTimer* m_pauseTimer = nullptr;
    QTimer* m_requestTimer = nullptr;
    QTimer* m_idleTimer = nullptr;
    std::unique_ptr<intern::RequestFramer> m_framer;
    // Reads whose requests and log entries the GUI thread has not handled
    // yet.
    int m_readsInFlight = 0;
    bool m_replyPending = false;
};

} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
