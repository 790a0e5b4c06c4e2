#include "AUTStatusTCPServer.h"

#include "StatusRequestNames.h"
#include "ThreadAssertion.h"

#include <vxsdkuicommon_qt/AUTStatusServer.h>

#include <QHostAddress>
#include <QMetaObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {

namespace {

QString utf8UpToZero(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

} // namespace

AUTStatusTCPServer::AUTStatusTCPServer(AUTStatusServer* statusServer, quint16 port)
    : AUTStatusTCPServer(statusServer, port, Limits())
{
}

AUTStatusTCPServer::AUTStatusTCPServer(AUTStatusServer* statusServer, quint16 port, Limits limits)
    : QTcpServer(nullptr), m_statusServer(statusServer), m_port(port), m_limits(limits)
{
    moveToThread(&m_workerThread);
    setMaxPendingConnections(1);
    connect(this, &QTcpServer::newConnection, this, &AUTStatusTCPServer::connectionHandler, Qt::DirectConnection);
    connect(m_statusServer, &AUTStatusServer::replyToClient, this, &AUTStatusTCPServer::replyHandler,
            Qt::QueuedConnection);
    connect(&m_workerThread, &QThread::started, this, &AUTStatusTCPServer::listenStep, Qt::DirectConnection);
}

AUTStatusTCPServer::~AUTStatusTCPServer()
{
    if (m_workerThread.isRunning()) {
        // Sockets, timer and listening belong to the worker thread: end
        // them there, then stop the thread.
        QMetaObject::invokeMethod(this, [this] { shutdown(); }, Qt::BlockingQueuedConnection);
        m_workerThread.quit();
        m_workerThread.wait();
    }
}

void AUTStatusTCPServer::start()
{
    m_workerThread.start(QThread::InheritPriority);
}

void AUTStatusTCPServer::setReplyPending(bool pending)
{
    QMetaObject::invokeMethod(this, [this, pending] { replyPendingChanged(pending); }, Qt::QueuedConnection);
}

void AUTStatusTCPServer::listenStep()
{
    m_framer = std::make_unique<intern::RequestFramer>(intern::statusRequestNames(),
                                                       intern::statusRequestNamesNeedingArguments(),
                                                       maxRequestLength);
    m_pauseTimer = new QTimer(this);
    m_pauseTimer->setSingleShot(true);
    m_pauseTimer->setInterval(pauseMilliseconds);
    connect(m_pauseTimer, &QTimer::timeout, this, &AUTStatusTCPServer::pauseHandler);
    m_requestTimer = new QTimer(this);
    m_requestTimer->setSingleShot(true);
    m_requestTimer->setInterval(m_limits.requestMilliseconds);
    connect(m_requestTimer, &QTimer::timeout, this, [this] {
        closeClient(QStringLiteral("a request did not arrive complete within %1 ms.").arg(m_limits.requestMilliseconds));
    });
    m_idleTimer = new QTimer(this);
    m_idleTimer->setSingleShot(true);
    m_idleTimer->setInterval(m_limits.idleMilliseconds);
    connect(m_idleTimer, &QTimer::timeout, this,
            [this] { closeClient(QStringLiteral("idle for %1 ms.").arg(m_limits.idleMilliseconds)); });

    const bool listening = listen(QHostAddress::LocalHost, m_port);
    writeServerLogEntry(QStringLiteral("listening on 'localhost:%1' from a non-UI thread.").arg(m_port), false);
    if (!listening)
        writeServerLogEntry(QStringLiteral("Failed to listen on 'localhost:%1': %2").arg(m_port).arg(errorString()),
                            false);
}

void AUTStatusTCPServer::connectionHandler()
{
    intern::assertOffApplicationThread(__FILE__, __LINE__);
    while (QTcpSocket* socket = nextPendingConnection()) {
        writeServerLogEntry(QStringLiteral("Client connection request is received"), true);
        const QHostAddress peer = socket->peerAddress();
        if (peer != QHostAddress(QHostAddress::LocalHost)) {
            writeServerLogEntry(QStringLiteral("Refused a connection from '%1': only 127.0.0.1 may connect.")
                                    .arg(peer.toString()),
                                true);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (m_clientSocket) {
            writeServerLogEntry(QStringLiteral("Refused a second client: socket '%1' is connected.")
                                    .arg(socketIdentifier(m_clientSocket)),
                                true);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_clientSocket = socket;
        writeServerLogEntry(QStringLiteral("Connected socket is '%1'").arg(socketIdentifier(socket)), true);
        socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
        // Bounded buffers: what the server does not read stays with the
        // client.
        socket->setReadBufferSize(2 * maxRequestLength);
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, m_limits.socketBufferBytes);
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, m_limits.socketBufferBytes);
        connect(socket, &QObject::destroyed, this, [this](QObject* object) {
            writeServerLogEntry(QStringLiteral("Connected socket '%1' is being destroyed").arg(socketIdentifier(object)),
                                true);
        });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { dataHandler(socket); },
                Qt::DirectConnection);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { disconnectHandler(socket); },
                Qt::DirectConnection);
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
            // The client reads its replies: reading may go on.
            if (socket == m_clientSocket)
                readAvailable();
        });
        m_idleTimer->start();
    }
}

void AUTStatusTCPServer::dataHandler(QTcpSocket* socket)
{
    if (socket != m_clientSocket)
        return;
    writeServerLogEntry(
        QStringLiteral("Received the 'readyReady' signal on socket '%1'").arg(socketIdentifier(m_clientSocket)), true);
    readAvailable();
}

void AUTStatusTCPServer::readAvailable()
{
    // What has arrived is read, in pieces of at most one request's length,
    // until the GUI thread or the client falls behind.
    bool read = false;
    while (m_clientSocket && m_clientSocket->bytesAvailable() > 0 && !holdingBack()) {
        const QByteArray bytes = m_clientSocket->read(maxRequestLength);
        if (bytes.isEmpty())
            break;
        read = true;
        writeServerLogEntry(QStringLiteral("Received: ") + utf8UpToZero(bytes), true);
        handOn(m_framer->feed(bytes));
        // The GUI thread handles what this read gave it, in order, before
        // this comes back.
        ++m_readsInFlight;
        const QPointer<AUTStatusTCPServer> self(this);
        QMetaObject::invokeMethod(
            m_statusServer,
            [self] {
                if (self)
                    QMetaObject::invokeMethod(self.data(), [self] { self->readHandled(); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }
    if (!m_clientSocket)
        return;
    // A stream held back has not paused.
    if (m_framer->waitingForPause() && !holdingBack() && m_clientSocket->bytesAvailable() == 0)
        m_pauseTimer->start();
    else
        m_pauseTimer->stop();
    if (read)
        m_idleTimer->start();
    updateTimers();
}

bool AUTStatusTCPServer::holdingBack() const
{
    return m_readsInFlight >= m_limits.readsInFlight ||
           (m_clientSocket && m_clientSocket->bytesToWrite() > m_limits.unsentReplyBytes);
}

void AUTStatusTCPServer::readHandled()
{
    --m_readsInFlight;
    readAvailable();
}

void AUTStatusTCPServer::replyPendingChanged(bool pending)
{
    m_replyPending = pending;
    if (m_clientSocket && !pending)
        m_idleTimer->start();
    updateTimers();
}

void AUTStatusTCPServer::updateTimers()
{
    if (!m_clientSocket) {
        m_requestTimer->stop();
        m_idleTimer->stop();
        return;
    }
    // A request's time runs from its first byte while the server reads.
    const bool waiting = m_framer->waitingForPause();
    if (!waiting || holdingBack())
        m_requestTimer->stop();
    else if (!m_requestTimer->isActive())
        m_requestTimer->start();
    // Idle: nothing of the client's waits, nothing is owed to it.
    if (waiting || m_readsInFlight > 0 || m_replyPending)
        m_idleTimer->stop();
    else if (!m_idleTimer->isActive())
        m_idleTimer->start();
}

void AUTStatusTCPServer::closeClient(const QString& reason)
{
    QTcpSocket* socket = m_clientSocket;
    if (!socket)
        return;
    writeServerLogEntry(QStringLiteral("Closed the connection: ") + reason, true);
    socket->abort();
    if (socket == m_clientSocket)
        disconnectHandler(socket);
}

void AUTStatusTCPServer::pauseHandler()
{
    // Bytes held back: the client has not paused.
    if (m_clientSocket && (holdingBack() || m_clientSocket->bytesAvailable() > 0))
        return;
    handOn(m_framer->pause());
    updateTimers();
}

void AUTStatusTCPServer::handOn(const std::vector<intern::RequestFramer::Frame>& frames)
{
    for (const auto& frame : frames) {
        if (frame.kind == intern::RequestFramer::Frame::Request) {
            Q_EMIT clientRequestReceived(QString::fromUtf8(frame.text));
            continue;
        }
        writeServerLogEntry(
            QStringLiteral("A request longer than %1 bytes was dropped.").arg(maxRequestLength), true);
        const QString name = frame.text.isEmpty() ? QStringLiteral("request") : QString::fromUtf8(frame.text);
        const QString reply = name + QStringLiteral("=Request Too Long");
        writeServerLogEntry(QStringLiteral("Replies: %1").arg(reply), false);
        writeToClient(reply);
    }
}

void AUTStatusTCPServer::disconnectHandler(QTcpSocket* socket)
{
    intern::assertOffApplicationThread(__FILE__, __LINE__);
    if (socket != m_clientSocket)
        return;
    writeServerLogEntry(QStringLiteral("Socket '%1' was disconnected.").arg(socketIdentifier(m_clientSocket)), true);
    m_clientSocket = nullptr;
    // What the client left unfinished goes with it.
    m_framer->pause();
    m_pauseTimer->stop();
    updateTimers();
    socket->deleteLater();
}

void AUTStatusTCPServer::replyHandler(const QString& reply)
{
    intern::assertOffApplicationThread(__FILE__, __LINE__);
    writeServerLogEntry(QStringLiteral("Replies: %1").arg(reply), false);
    if (!m_clientSocket) {
        writeServerLogEntry(QStringLiteral("No client is connected; the reply is dropped."), false);
        return;
    }
    writeToClient(reply);
}

void AUTStatusTCPServer::writeToClient(const QString& reply)
{
    if (!m_clientSocket)
        return;
    const QByteArray bytes = reply.toUtf8();
    const int zero = bytes.indexOf('\0');
    m_clientSocket->write(zero < 0 ? bytes : bytes.left(zero));
    if (m_idleTimer->isActive())
        m_idleTimer->start();
}

void AUTStatusTCPServer::shutdown()
{
    for (QTimer** timer : {&m_pauseTimer, &m_requestTimer, &m_idleTimer}) {
        delete *timer;
        *timer = nullptr;
    }
    if (m_clientSocket)
        m_clientSocket->disconnect(this);
    m_clientSocket = nullptr;
    close();
    // Accepted sockets are children of the server; they go in this thread.
    for (QTcpSocket* socket : findChildren<QTcpSocket*>(QString(), Qt::FindDirectChildrenOnly)) {
        socket->disconnect(this);
        delete socket;
    }
}

void AUTStatusTCPServer::writeServerLogEntry(const QString& entry, bool isRequestFromClient)
{
    qWarning("AUTStatusInfoServer::writeServerLogEntry(%s)", qUtf8Printable(entry));
    Q_EMIT newLogEntry(QStringLiteral("AUTStatusTCPServer: ") + entry, isRequestFromClient);
}

QString AUTStatusTCPServer::socketIdentifier(const QObject* socket)
{
    return QString::number(reinterpret_cast<quintptr>(socket));
}

} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
