// A status server on a free port of 127.0.0.1 with a main window and a log
// file in a temporary folder, a test client connected to it, and a new
// engine layout. Waiting is bounded everywhere: the GUI
// thread's events are processed, and the engine is idle only when asked.
#pragma once

#include <vxsdkuicommon_qt/AUTStatusServer.h>

#include <QByteArray>
#include <QMainWindow>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace statustest {

// A port nothing listens on right now.
quint16 freePort();

// How long a test waits for what a loaded machine does late: only a
// condition that never comes true waits this long.
constexpr int patienceMs = 30000;

// Processes the GUI thread's events (and the engine's idle queue when
// idle is set) until done() holds or the time is up; true when it held.
bool pumpUntil(const std::function<bool()>& done, int milliseconds, bool idle = false);
void pumpFor(int milliseconds, bool idle = false);

// A client on the GUI thread.
class Client {
public:
    // Connects, retrying while the server starts listening.
    bool connectTo(quint16 port);
    void send(const QByteArray& bytes);
    // Waits for exactly as many bytes as the expected text has and returns
    // what arrived (more bytes are kept for the next call).
    std::string take(const std::string& expected, bool idle = false, int milliseconds = patienceMs);
    // What arrives within the time (nothing is expected).
    std::string takeAll(int milliseconds, bool idle = false);
    void close();
    QTcpSocket& socket() { return m_socket; }

private:
    void readAvailable();
    QTcpSocket m_socket;
    QByteArray m_received;
};

class StatusServerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new layout: one page with one empty frame, nothing to save.
    static void freshFrame();
    // Adds a zone to the current frame's data set (a data-related change).
    static void createZone();
    // A macro file in the test's folder that sets the macro variable to
    // the file's path (which it returns).
    std::string writeMacro(const std::string& fileName, const std::string& variable);
    static bool macroVariableIs(const std::string& variable, const std::string& value);
    std::vector<std::string> logLines() const;

    QTemporaryDir folder;
    std::string logFile;
    quint16 port = 0;
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<vantrex::sdk::ui::common::AUTStatusServer> server;
    Client client;
};

} // namespace statustest
