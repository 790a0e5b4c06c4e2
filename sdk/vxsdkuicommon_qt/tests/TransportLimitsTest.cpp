// The transport's limits (the times shortened): a client that holds the
// only slot without completing a request is closed, and a client that does
// not read its replies is no longer read from.
#include "AUTStatusTCPServer.h"
#include "StatusServerFixture.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using vantrex::sdk::ui::common::AUTStatusServer;
using vantrex::sdk::ui::common::AUTStatusTCPServer;

namespace {

const std::string replyTail(100, 'r');

// A transport of its own on a free port; every request is answered at once
// with "<request>=" and 100 bytes.
class TransportLimits : public ::testing::Test {
protected:
    void start(const AUTStatusTCPServer::Limits& limits)
    {
        statusServer = std::make_unique<AUTStatusServer>(nullptr, statustest::freePort(), std::string());
        for (int attempt = 0; attempt < 3 && !transport; ++attempt) {
            port = statustest::freePort();
            log.clear();
            transport = std::make_unique<AUTStatusTCPServer>(statusServer.get(), port, limits);
            QObject::connect(
                transport.get(), &AUTStatusTCPServer::newLogEntry, &context,
                [this](const QString& entry, bool) { log.push_back(entry.toStdString()); }, Qt::QueuedConnection);
            QObject::connect(
                transport.get(), &AUTStatusTCPServer::clientRequestReceived, &context,
                [this](const QString& request) {
                    ++requests;
                    Q_EMIT statusServer->replyToClient(request + "=" + QString::fromStdString(replyTail));
                },
                Qt::QueuedConnection);
            transport->start();
            ASSERT_TRUE(statustest::pumpUntil([this] { return logged("listening on"); }, statustest::patienceMs));
            statustest::pumpFor(5);
            if (logged("Failed to listen"))
                transport.reset();
        }
        ASSERT_TRUE(transport);
    }

    void TearDown() override
    {
        transport.reset();
        statusServer.reset();
    }

    bool logged(const std::string& text) const
    {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& entry) { return entry.find(text) != std::string::npos; });
    }

    // Waits until the client's connection is closed by the server.
    static bool closedByServer(statustest::Client& client, int milliseconds)
    {
        return statustest::pumpUntil(
            [&] {
                client.socket().readAll();
                return client.socket().state() == QAbstractSocket::UnconnectedState;
            },
            milliseconds);
    }

    std::unique_ptr<AUTStatusServer> statusServer;
    std::unique_ptr<AUTStatusTCPServer> transport;
    QObject context;
    quint16 port = 0;
    std::vector<std::string> log;
    int requests = 0;
};

AUTStatusTCPServer::Limits shortTimes()
{
    AUTStatusTCPServer::Limits limits;
    // Far beyond the steps of the tests' clients (100 to 150 ms), so that a
    // loaded machine does not run into them by accident.
    limits.requestMilliseconds = 1500;
    limits.idleMilliseconds = 1000;
    return limits;
}

// A client socket with small kernel buffers (set before it connects, so
// little of a flood hides in them), written and read without blocking.
class RawClient {
public:
    explicit RawClient(quint16 port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const int size = 4096;
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    }
    ~RawClient() { close(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return m_connected; }
    // Bytes taken by the kernel; 0 when it takes none now.
    size_t send(const std::string& bytes)
    {
        const ssize_t n = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        return n > 0 ? static_cast<size_t>(n) : 0;
    }
    size_t receive()
    {
        char buffer[65536];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        return n > 0 ? static_cast<size_t>(n) : 0;
    }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    bool m_connected = false;
};

const std::string request = "dataset_exists";
const size_t replyLength = request.size() + 1 + replyTail.size();

// Writes requests without reading the replies until the server has taken
// nothing for half a second (or a megabyte went out).
class Flood {
public:
    explicit Flood(RawClient& client) : m_client(client) {}

    // True when the server stopped taking requests.
    bool run()
    {
        std::string batch;
        for (int i = 0; i < 50; ++i)
            batch += request;
        QElapsedTimer stuck;
        stuck.start();
        while (m_sent < 1024 * 1024) {
            if (m_unsent.empty())
                m_unsent = batch;
            const size_t n = sendSome();
            if (n > 0)
                stuck.restart();
            else if (stuck.elapsed() > 500)
                return true;
            statustest::pumpFor(n > 0 ? 0 : 5);
        }
        return false;
    }

    // Sends what is left of the last batch, as far as the server takes it.
    size_t sendSome()
    {
        const size_t n = m_client.send(m_unsent);
        m_unsent.erase(0, n);
        m_sent += n;
        return n;
    }
    bool allSent() const { return m_unsent.empty(); }
    size_t requestsSent() const { return m_sent / request.size(); }

private:
    RawClient& m_client;
    std::string m_unsent;
    size_t m_sent = 0;
};

} // namespace

TEST_F(TransportLimits, AClientThatSendsNothingIsClosed)
{
    start(shortTimes());
    statustest::Client silent;
    ASSERT_TRUE(silent.connectTo(port));
    EXPECT_TRUE(closedByServer(silent, statustest::patienceMs));
    EXPECT_TRUE(logged("Closed the connection: idle for 1000 ms."));

    // The slot is free again.
    statustest::Client next;
    ASSERT_TRUE(next.connectTo(port));
    next.send("dataset_exists");
    EXPECT_EQ(next.take("dataset_exists=" + replyTail), "dataset_exists=" + replyTail);
}

TEST_F(TransportLimits, ARequestThatNeverCompletesClosesTheConnection)
{
    start(shortTimes());
    statustest::Client dripping;
    ASSERT_TRUE(dripping.connectTo(port));
    // A byte every 100 ms: the stream never pauses and the request never
    // ends.
    dripping.send("play_macro_file(");
    QElapsedTimer clock;
    clock.start();
    bool closed = false;
    while (!closed && clock.elapsed() < statustest::patienceMs) {
        dripping.send("a");
        closed = closedByServer(dripping, 100);
    }
    EXPECT_TRUE(closed);
    EXPECT_TRUE(logged("Closed the connection: a request did not arrive complete within 1500 ms."));
    EXPECT_EQ(requests, 0);
}

TEST_F(TransportLimits, AQuietClientStaysWhileItIsOwedAReplyOrKeepsAsking)
{
    start(shortTimes());
    statustest::Client client;
    ASSERT_TRUE(client.connectTo(port));
    // Requests every 150 ms: never idle.
    for (int i = 0; i < 8; ++i) {
        client.send("dataset_exists");
        EXPECT_EQ(client.take("dataset_exists=" + replyTail), "dataset_exists=" + replyTail);
        statustest::pumpFor(150);
    }
    // A reply is owed: the client may wait for it.
    transport->setReplyPending(true);
    statustest::pumpFor(1500);
    EXPECT_EQ(client.socket().state(), QAbstractSocket::ConnectedState);
    transport->setReplyPending(false);
    EXPECT_TRUE(closedByServer(client, statustest::patienceMs));
}

TEST_F(TransportLimits, AClientThatDoesNotReadItsRepliesIsNotReadFrom)
{
    start(AUTStatusTCPServer::Limits());
    RawClient client(port);
    ASSERT_TRUE(client.connected());
    Flood flood(client);
    EXPECT_TRUE(flood.run()) << flood.requestsSent() << " requests went out";

    // Once the client reads, every request is answered.
    size_t received = 0;
    QElapsedTimer clock;
    clock.start();
    while ((!flood.allSent() || received < flood.requestsSent() * replyLength) && clock.elapsed() < 20000) {
        flood.sendSome();
        const size_t n = client.receive();
        received += n;
        statustest::pumpFor(n > 0 ? 0 : 2);
    }
    EXPECT_TRUE(flood.allSent());
    EXPECT_EQ(received, flood.requestsSent() * replyLength);
    EXPECT_EQ(static_cast<size_t>(requests), flood.requestsSent());
}

TEST_F(TransportLimits, AFloodingClientThatLeavesFreesTheSlot)
{
    start(AUTStatusTCPServer::Limits());
    {
        RawClient client(port);
        ASSERT_TRUE(client.connected());
        EXPECT_TRUE(Flood(client).run());
    }
    statustest::Client next;
    QElapsedTimer clock;
    clock.start();
    bool served = false;
    while (!served && clock.elapsed() < statustest::patienceMs) {
        next.socket().abort();
        if (next.connectTo(port)) {
            next.send("dataset_exists");
            served = next.take("dataset_exists=" + replyTail, false, 500) == "dataset_exists=" + replyTail;
        }
    }
    EXPECT_TRUE(served);
}
