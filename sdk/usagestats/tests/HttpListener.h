#pragma once
// A small HTTP/1.1 listener on 127.0.0.1 that records every request and
// answers each with a fixed status. Runs on the test's event loop.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>

#include <functional>

struct HttpRequest {
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    QByteArray raw;
};

class HttpListener : public QTcpServer {
    Q_OBJECT
public:
    explicit HttpListener(int status = 200);
    quint16 port() const { return serverPort(); }
    const QList<HttpRequest>& requests() const { return m_requests; }
    QList<QByteArray> bodies() const;
    // Runs the event loop until count requests arrived or the time is up.
    bool waitForRequests(int count, int timeoutMs = 10000);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);

    int m_status;
    QList<HttpRequest> m_requests;
    QMap<QTcpSocket*, QByteArray> m_buffers;
};

// Runs the event loop until done() or the time is up.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 10000);
