#include "HttpListener.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

HttpListener::HttpListener(int status)
    : m_status(status)
{
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, &HttpListener::onNewConnection);
}

QList<QByteArray> HttpListener::bodies() const
{
    QList<QByteArray> result;
    for (const HttpRequest& r : m_requests)
        result.append(r.body);
    return result;
}

bool HttpListener::waitForRequests(int count, int timeoutMs)
{
    return waitFor([&] { return m_requests.size() >= count; }, timeoutMs);
}

void HttpListener::onNewConnection()
{
    while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            onReadyRead(socket);
            m_buffers.remove(socket);
            socket->deleteLater();
        });
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void HttpListener::onReadyRead(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        HttpRequest request;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
        request.method = start.value(0);
        request.path = start.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const int length = request.headers.value("content-length", "0").toInt();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        request.raw = buffer.left(headerEnd + 4 + length);
        buffer.remove(0, headerEnd + 4 + length);
        m_requests.append(request);
        if (socket->state() == QAbstractSocket::ConnectedState) {
            const QByteArray reason = m_status == 200 ? "OK" : "Error";
            socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " " + reason
                          + "\r\nContent-Length: 0\r\nConnection: keep-alive\r\n\r\n");
        }
    }
}
