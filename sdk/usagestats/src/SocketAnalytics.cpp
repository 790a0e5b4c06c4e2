#include <usagestats/SocketAnalytics.h>

#include <QByteArray>
#include <QTcpSocket>
#include <QtDebug>

class SocketAnalytics::Impl {
public:
    Impl(const QString& host, const QString& path, const QString& contentType, quint16 port, SocketAnalytics* owner)
        : host(host), path(path), contentType(contentType), port(port), owner(owner)
    {
    }

    QString host;
    QString path;
    QString contentType;
    quint16 port;
    SocketAnalytics* owner;
    QTcpSocket socket;
};

SocketAnalytics::SocketAnalytics(const QString& host, const QString& path, const QString& contentType,
                                 quint16 port)
    : m_impl(new Impl(host, path, contentType, port, this))
{
}

SocketAnalytics::~SocketAnalytics()
{
    QTcpSocket& socket = m_impl->socket;
    if (socket.state() != QAbstractSocket::UnconnectedState) {
        socket.disconnectFromHost();
        if (socket.state() != QAbstractSocket::UnconnectedState)
            socket.waitForDisconnected(1000);
    }
}

bool SocketAnalytics::doConnect()
{
    QTcpSocket& socket = m_impl->socket;
    socket.connectToHost(m_impl->host, m_impl->port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (socket.waitForConnected(5000))
        return true;
    qDebug().noquote() << "doConnect: Error: " + socket.errorString();
    return false;
}

void SocketAnalytics::write(const QString& payload)
{
    QTcpSocket& socket = m_impl->socket;
    if (socket.state() != QAbstractSocket::ConnectedState) {
        qDebug().noquote() << "SocketAnalytics::write:  not connected";
        return;
    }
    const QByteArray body = payload.toUtf8();
    QString hostHeader = m_impl->host;
    if (m_impl->port != 80)
        hostHeader += ":" + QString::number(m_impl->port);
    QByteArray request = "POST /" + m_impl->path.toUtf8() + " HTTP/1.1\r\nContent-Type: "
                         + m_impl->contentType.toUtf8() + "\r\nContent-Length: " + QByteArray::number(body.size())
                         + "\r\nHost: " + hostHeader.toUtf8() + "\r\n\r\n" + body;
    socket.write(request);
    socket.waitForBytesWritten(30000);
}
