// What keeps a careless or hostile client from growing the status server
// without end: bounded replies to long text, a log view and a log file of
// bounded size.
#include "StatusLog.h"
#include "StatusRequest.h"
#include "StatusServerFixture.h"

#include <QDockWidget>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <fstream>

using statustest::StatusServerTest;
using vantrex::sdk::ui::common::intern::StatusLog;

namespace {

// Drops Qt's messages while it lives: every log entry is also a warning and
// a debug message, far too many for the test output.
class QuietMessages {
public:
    QuietMessages() : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
    ~QuietMessages() { qInstallMessageHandler(m_previous); }

private:
    QtMessageHandler m_previous;
};

QTextEdit* logViewOf(QMainWindow& window)
{
    for (QDockWidget* dock : window.findChildren<QDockWidget*>())
        if (dock->windowTitle() == "AUT Status Info Server")
            return dock->findChild<QTextEdit*>();
    return nullptr;
}

std::vector<std::string> linesOf(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST_F(StatusServerTest, LongTextGetsOneShortReply)
{
    using vantrex::sdk::ui::common::intern::maxEchoedNameLength;
    const std::string echoed(maxEchoedNameLength, 'y');
    const struct {
        const char* what;
        QByteArray request;
        std::string reply;
    } cases[] = {
        {"unknown text longer than a request", QByteArray(3000, 'x'), "request=Request Too Long"},
        {"unknown text longer than a read", QByteArray(2 * 2048 + 10, 'x'), "request=Request Too Long"},
        {"a long unknown name", QByteArray(100, 'y') + QByteArray(1, '\0'), echoed + "=Unknown Request"},
        {"a long unknown name with arguments", QByteArray(100, 'y') + "(a=1)", echoed + "=Unknown Request"},
        {"a long malformed request", QByteArray(100, 'y') + "((a=1)", echoed + "=Unknown Request"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        client.send(c.request);
        EXPECT_EQ(client.take(c.reply), c.reply);
        EXPECT_EQ(client.takeAll(2 * 200 + 100), "");
    }
}

TEST_F(StatusServerTest, TheLogViewKeepsTheNewestLines)
{
    QuietMessages quiet;
    QTextEdit* view = logViewOf(*window);
    ASSERT_TRUE(view);
    const int requests = StatusLog::maxViewLines + 200;
    QByteArray flood;
    for (int i = 0; i < requests; ++i)
        flood += "dataset_exists";
    client.send(flood);
    std::string expected;
    for (int i = 0; i < requests; ++i)
        expected += "dataset_exists=0";
    EXPECT_EQ(client.take(expected, false, 20000).size(), expected.size());
    const std::string last = "AUTStatusTCPServer: Replies: dataset_exists=0";
    ASSERT_TRUE(statustest::pumpUntil(
        [&] {
            const auto lines = logLines();
            return std::count(lines.begin(), lines.end(), last) == requests;
        },
        statustest::patienceMs));
    EXPECT_EQ(view->document()->blockCount(), StatusLog::maxViewLines);
    EXPECT_EQ(view->document()->lastBlock().text().toStdString(), last);
    // The file keeps everything.
    EXPECT_EQ(logLines().front().rfind("AUTStatusTCPServer: listening on", 0), 0u);
}

TEST_F(StatusServerTest, TheLogFileIsRotatedAtItsBound)
{
    QuietMessages quiet;
    // Each read of the over-long text is logged whole.
    client.send(QByteArray(StatusLog::maxFileBytes + 1024 * 1024, 'g'));
    EXPECT_EQ(client.take("request=Request Too Long", false, 60000), "request=Request Too Long");
    const std::string last = "AUTStatusTCPServer: Replies: request=Request Too Long";
    ASSERT_TRUE(statustest::pumpUntil([&] { return logLines().back() == last; }, statustest::patienceMs));

    const std::string rotated = logFile + ".1";
    EXPECT_LE(QFileInfo(QString::fromStdString(logFile)).size(), StatusLog::maxFileBytes);
    EXPECT_LE(QFileInfo(QString::fromStdString(rotated)).size(), StatusLog::maxFileBytes);
    EXPECT_GT(QFileInfo(QString::fromStdString(rotated)).size(), StatusLog::maxFileBytes / 2);
    // The oldest entries moved to the rotated file; the newest stay.
    const auto older = linesOf(rotated);
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(older.front().rfind("AUTStatusTCPServer: listening on", 0), 0u);
    EXPECT_EQ(logLines().back(), last);

    // Then the client is served at once.
    client.send("dataset_exists");
    EXPECT_EQ(client.take("dataset_exists=0"), "dataset_exists=0");
}
