#include "StatusServerFixture.h"

#include <vxsdkcommon/AppLock.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QThread>

#include <fstream>

namespace statustest {

quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

bool pumpUntil(const std::function<bool()>& done, int milliseconds, bool idle)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (idle)
            VexEngProcessTasksOnIdle();
        if (done())
            return true;
        if (timer.elapsed() >= milliseconds)
            return false;
        QThread::msleep(1);
    }
}

void pumpFor(int milliseconds, bool idle)
{
    pumpUntil([] { return false; }, milliseconds, idle);
}

bool Client::connectTo(quint16 port)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < patienceMs) {
        m_socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
        if (m_socket.waitForConnected(200))
            return true;
        m_socket.abort();
        pumpFor(10);
    }
    return false;
}

void Client::send(const QByteArray& bytes)
{
    m_socket.write(bytes);
    m_socket.waitForBytesWritten(1000);
}

void Client::readAvailable()
{
    m_received += m_socket.readAll();
}

std::string Client::take(const std::string& expected, bool idle, int milliseconds)
{
    const int wanted = static_cast<int>(expected.size());
    pumpUntil(
        [&] {
            readAvailable();
            return m_received.size() >= wanted;
        },
        milliseconds, idle);
    const QByteArray taken = m_received.left(wanted);
    m_received.remove(0, taken.size());
    return taken.toStdString();
}

std::string Client::takeAll(int milliseconds, bool idle)
{
    pumpUntil(
        [&] {
            readAvailable();
            return false;
        },
        milliseconds, idle);
    const QByteArray taken = m_received;
    m_received.clear();
    return taken.toStdString();
}

void Client::close()
{
    m_socket.disconnectFromHost();
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.waitForDisconnected(1000);
}

void StatusServerTest::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    freshFrame();
    logFile = folder.filePath("aut.log").toStdString();
    window = std::make_unique<QMainWindow>();
    // Another program may take the free port before the server listens on
    // it: then the server says so in its log, and another port is tried.
    for (int attempt = 0; attempt < 3 && !server; ++attempt) {
        port = freePort();
        ASSERT_NE(port, 0);
        QFile::remove(QString::fromStdString(logFile));
        server = std::make_unique<vantrex::sdk::ui::common::AUTStatusServer>(window.get(), port, logFile);
        bool failed = false;
        ASSERT_TRUE(pumpUntil(
            [&] {
                for (const std::string& line : logLines()) {
                    failed = failed || line.find("Failed to listen") != std::string::npos;
                    if (line.find("listening on") != std::string::npos)
                        return true;
                }
                return false;
            },
            patienceMs));
        pumpFor(5);
        for (const std::string& line : logLines())
            failed = failed || line.find("Failed to listen") != std::string::npos;
        if (failed)
            server.reset();
    }
    ASSERT_TRUE(server);
    ASSERT_TRUE(client.connectTo(port));
}

void StatusServerTest::TearDown()
{
    client.close();
    server.reset();
    window.reset();
    // Idle work left by the test (a pending watch) goes with the server.
    VexEngProcessTasksOnIdle();
}

void StatusServerTest::freshFrame()
{
    vantrex::sdk::AppLock lock(vantrex::sdk::AppLock::ImplicitMacroRecording::Suppress);
    ASSERT_EQ(VexUtilNewLayout(), TRUE);
}

void StatusServerTest::createZone()
{
    vantrex::sdk::AppLock lock(vantrex::sdk::AppLock::ImplicitMacroRecording::Suppress);
    ASSERT_EQ(VexUtilCreateRectangularZone(3, 3, 3, 0, 0, 0, 1, 1, 1, FieldDataType_Float), TRUE);
    // The engine leaves announcing the new zone to its creator.
    VexEntIndex_t zoneCount = 0;
    ASSERT_EQ(VexUtilDataSetGetInfo(nullptr, &zoneCount, nullptr), TRUE);
    const vantrex::toolbox::Set zones(zoneCount);
    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(zones.getRef()));
}

std::string StatusServerTest::writeMacro(const std::string& fileName, const std::string& variable)
{
    const std::string path = folder.filePath(QString::fromStdString(fileName)).toStdString();
    std::ofstream out(path);
    out << "#!MC 1000\n$!MACROVARIABLE NAME = '" << variable << "' VALUE = '" << path << "'\n";
    return path;
}

bool StatusServerTest::macroVariableIs(const std::string& variable, const std::string& value)
{
    char* expanded = nullptr;
    const std::string reference = "|" + variable + "|";
    const bool defined = VexAppMacroExpandMacroVariables(reference.c_str(), &expanded) == TRUE;
    const std::string text = expanded ? expanded : "";
    VexUtilStringDealloc(&expanded);
    return defined && text == value;
}

std::vector<std::string> StatusServerTest::logLines() const
{
    std::vector<std::string> lines;
    std::ifstream in(logFile);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace statustest
