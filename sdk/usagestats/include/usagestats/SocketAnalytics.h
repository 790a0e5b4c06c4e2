#pragma once
// A blocking sender of one hit: a raw HTTP/1.1 POST written on a TCP socket.
// No answer is read. Lives for one hit; destruction closes the connection.

#include <usagestats/usagestats_export.h>

#include <QString>
#include <QtGlobal>

#include <memory>

class USAGESTATS_EXPORT SocketAnalytics {
public:
    SocketAnalytics(const QString& host, const QString& path, const QString& contentType, quint16 port = 80);
    virtual ~SocketAnalytics();

    SocketAnalytics(const SocketAnalytics&) = delete;
    SocketAnalytics& operator=(const SocketAnalytics&) = delete;

    // Connects to the host, waiting at most 5 s.
    bool doConnect();
    // Writes the request with the payload as body, waiting at most 30 s.
    void write(const QString& payload);

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};
