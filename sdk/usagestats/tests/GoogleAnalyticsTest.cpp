#include "HttpListener.h"
#include "TraceFile.h"

#include <usagestats/GoogleAnalytics.h>
#include <usagestats/SocketAnalytics.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kAppName = "Product 2022 R1";
const QString kAppPiece = "&an=Product%202022%20R1%20%28Linux%2064-bit%29";

QStringList lastMessages;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    lastMessages.append(message);
}

class GoogleAnalyticsTest : public ::testing::Test {
protected:
    GoogleAnalyticsTest()
    {
        // A client id of its own per test: payloads equal to an earlier
        // test's last one would be dropped as repeats.
        clientId = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    std::unique_ptr<GoogleAnalytics> make(bool useSocket = false)
    {
        AnalyticsEndpoint endpoint;
        endpoint.host = "127.0.0.1";
        endpoint.port = server.port();
        return std::make_unique<GoogleAnalytics>(kAppName, "2022.1.0.18384", useSocket, "UA-1-2", clientId,
                                                 endpoint);
    }

    QString base() const { return "v=1&tid=UA-1-2&cid=" + clientId + kAppPiece + "&av=2022.1.0.18384"; }
    QString event(const QString& fields) const { return base() + "&t=event" + fields; }

    HttpListener server;
    TraceFile trace;
    QString clientId;
};

void release(QObject* target)
{
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void keyPress(QObject* target)
{
    QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(target, &e);
}

} // namespace

TEST_F(GoogleAnalyticsTest, EventHitsEncodeEveryField)
{
    struct Case {
        const char* category;
        const char* action;
        const char* label;
        QString fields;
    };
    const Case cases[] = {
        {"Grid", "Loader", "EGRID", "&ec=Grid&ea=Loader&el=EGRID"},
        {"Grid", "Loader", nullptr, "&ec=Grid&ea=Loader"},
        {"Grid", "Loader", "", "&ec=Grid&ea=Loader&el="},
        {"Plot Type", "3D", "Title & more=x&tid=evil", "&ec=Plot%20Type&ea=3D&el=Title%20%26%20more%3Dx%26tid%3Devil"},
        {"Grid", "Size", "Gr\xc3\xb6\xc3\x9f" "e 100%", "&ec=Grid&ea=Size&el=Gr%C3%B6%C3%9Fe%20100%25"},
        {"Files", "Open", "/data/case.sr3", "&ec=Files&ea=Open&el=/data/case.sr3"},
    };
    auto sender = make();
    QStringList expected;
    for (const Case& c : cases) {
        sender->recordDataEvent(c.category, c.action, c.label);
        expected.append(event(c.fields));
    }
    EXPECT_EQ(expected, trace.posts());

    ASSERT_TRUE(server.waitForRequests(expected.size()));
    QStringList received;
    for (const HttpRequest& r : server.requests()) {
        EXPECT_EQ("POST", r.method);
        EXPECT_EQ("/collect", r.path);
        EXPECT_EQ("application/x-www-form-urlencoded", r.headers.value("content-type"));
        received.append(QString::fromUtf8(r.body));
    }
    received.sort();
    expected.sort();
    EXPECT_EQ(expected, received); // replies may arrive in any order
}

TEST_F(GoogleAnalyticsTest, SessionStartAndEndFrameTheEventFilter)
{
    auto sender = make();
    QWidget widget;
    widget.setObjectName("panel");
    widget.setWindowTitle("Panel");

    release(&widget);
    EXPECT_TRUE(trace.posts().isEmpty());

    sender->startDataRecording();
    release(&widget);
    sender->stopDataRecording();
    release(&widget);

    EXPECT_EQ(QStringList({base() + "&sc=start", event("&ec=Mouse&ea=MouseButtonRelease&el=/panelPanel"),
                           base() + "&sc=end"}),
              trace.posts());
    EXPECT_TRUE(server.waitForRequests(3));
}

TEST_F(GoogleAnalyticsTest, RepeatedPayloadIsSentOnceThroughTheNetworkManager)
{
    auto sender = make();
    for (const char* label : {"A", "A", "B", "A"})
        sender->recordDataEvent("Cat", "Act", label);
    EXPECT_EQ(QStringList({event("&ec=Cat&ea=Act&el=A"), event("&ec=Cat&ea=Act&el=B"), event("&ec=Cat&ea=Act&el=A")}),
              trace.posts());
    EXPECT_TRUE(server.waitForRequests(3));
}

TEST_F(GoogleAnalyticsTest, SocketSenderWritesTheRawRequestEveryTime)
{
    auto sender = make(true);
    sender->recordDataEvent("Cat", "Act", "A");
    sender->recordDataEvent("Cat", "Act", "A");
    EXPECT_EQ(2, trace.posts().size());
    ASSERT_TRUE(server.waitForRequests(2));

    const QByteArray body = event("&ec=Cat&ea=Act&el=A").toUtf8();
    const QByteArray expected = "POST /collect HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                "Content-Length: "
                                + QByteArray::number(body.size()) + "\r\nHost: 127.0.0.1:"
                                + QByteArray::number(server.port()) + "\r\n\r\n" + body;
    for (const HttpRequest& r : server.requests())
        EXPECT_EQ(expected, r.raw);
}

TEST_F(GoogleAnalyticsTest, EventFilterHits)
{
    QMainWindow window;
    window.setObjectName("MainWindow");
    window.setWindowTitle("Main & Title");
    auto* central = new QWidget(&window); // unnamed
    window.setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    auto* ok = new QPushButton("OK", central);
    ok->setObjectName("okButton");
    layout->addWidget(ok);
    auto* panel = new QWidget(&window);
    panel->setObjectName("okPanel");
    auto* inner = new QWidget(panel); // unnamed, no title
    auto* zoom = new QToolButton(central);
    zoom->setObjectName("zoomButton");
    auto* zoomAction = new QAction(zoom);
    zoomAction->setToolTip("Zoom");
    zoom->setDefaultAction(zoomAction);
    auto* menu = new QMenu("&File", &window);
    menu->setObjectName("fileMenu");
    QObject model(&window);
    model.setObjectName("model");
    auto* dialog = new QDialog(&window);
    dialog->setObjectName("Export Dialog");
    auto* dock = new QDockWidget("Layers", &window);
    dock->setObjectName("layersDock");

    auto sender = make();
    sender->startDataRecording();

    struct Case {
        const char* what;
        std::function<void()> act;
        QString hit; // the first hit the action makes; empty: none
    };
    const QString mouse = "&ec=Mouse&ea=MouseButtonRelease";
    const QString key = "&ec=Key&ea=KeyPress";
    // A release that nobody takes travels up to the window, whose hit is then
    // the last one posted: the window's own case comes first.
    const Case cases[] = {
        {"window title", [&] { release(&window); }, event(mouse + "&el=/MainWindowMain%20%26%20Title")},
        {"button", [&] { release(ok); }, event(mouse + "&el=/MainWindow//okButtonOK")},
        {"unnamed child", [&] { release(inner); }, event(mouse + "&el=/MainWindow/okPanel")},
        {"tool tip of the default action", [&] { keyPress(zoom); }, event(key + "&el=/MainWindow//zoomButtonZoom")},
        {"menu action", [&] { release(menu); }, event(mouse + "&el=/MainWindow/fileMenu%26File")},
        {"not a widget", [&] { release(&model); }, event(mouse)},
        {"dialog shown", [&] { dialog->show(); }, base() + "&t=screenview&cd=/MainWindow/Export%20Dialog"},
        {"dock restacked",
         [&] {
             QEvent e(QEvent::ZOrderChange);
             QApplication::sendEvent(dock, &e);
         },
         base() + "&t=screenview&cd=/MainWindow/layersDock"},
        {"widget shown", [&] { panel->show(); }, QString()},
        {"other event",
         [&] {
             QEvent e(QEvent::ZOrderChange);
             QApplication::sendEvent(panel, &e);
         },
         QString()},
    };
    for (const Case& c : cases) {
        const int before = trace.posts().size();
        c.act();
        const QStringList after = trace.posts().mid(before);
        if (c.hit.isEmpty())
            EXPECT_TRUE(after.isEmpty()) << c.what << ": " << after.join('\n').toStdString();
        else
            EXPECT_EQ(c.hit, after.value(0)) << c.what;
    }
    dialog->hide();
    sender->stopDataRecording();
}

TEST_F(GoogleAnalyticsTest, NetworkErrorStopsInterfaceHitsOnly)
{
    HttpListener failing(500);
    AnalyticsEndpoint endpoint;
    endpoint.host = "127.0.0.1";
    endpoint.port = failing.port();
    GoogleAnalytics sender(kAppName, "1.0", false, "UA-1-2", clientId, endpoint);
    sender.startDataRecording();

    QWidget widget;
    int n = 0;
    // Each release has its own title, so no hit is dropped as a repeat.
    auto clickMakesHit = [&] {
        widget.setWindowTitle(QString::number(++n));
        const int before = trace.posts().size();
        release(&widget);
        return trace.posts().size() > before;
    };
    ASSERT_TRUE(waitFor([&] { return !clickMakesHit(); })) << "the filter stayed after the error";
    EXPECT_FALSE(clickMakesHit());

    const int before = trace.posts().size();
    sender.recordDataEvent("Cat", "Act", "after error");
    EXPECT_EQ(before + 1, trace.posts().size());
}

TEST_F(GoogleAnalyticsTest, NoErrorKeepsTheEventFilter)
{
    auto sender = make();
    sender->startDataRecording();
    ASSERT_TRUE(server.waitForRequests(1));
    waitFor([] { return false; }, 200);
    QWidget widget;
    widget.setWindowTitle("still watched");
    const int before = trace.posts().size();
    release(&widget);
    EXPECT_EQ(before + 1, trace.posts().size());
    sender->stopDataRecording();
}

TEST_F(GoogleAnalyticsTest, TraceSettings)
{
    struct Case {
        const char* flag;
        bool withFile;
        bool toFile;
        bool toStdout;
    };
    const Case cases[] = {
        {"YES", true, true, false},
        {"yes", true, false, false},
        {"Yes", false, false, false},
        {"YES", false, false, true},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath("t.txt");
        qputenv("TRACE_ANALYTICS", c.flag);
        qputenv("TRACE_ANALYTICS_FILENAME", c.withFile ? file.toUtf8() : QByteArray());
        clientId = QString("trace-") + c.flag + (c.withFile ? "-file" : "");
        ::testing::internal::CaptureStdout();
        {
            auto sender = make();
            sender->recordDataEvent("Cat", "Act", "traced");
        }
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string line = "Analytics Post: " + event("&ec=Cat&ea=Act&el=traced").toStdString() + "\n";
        EXPECT_EQ(c.toStdout ? line : std::string(), out) << c.flag;
        QFile f(file);
        EXPECT_EQ(c.toFile, f.exists()) << c.flag;
        if (c.toFile && f.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(line, f.readAll().toStdString());
        }
    }
}

TEST_F(GoogleAnalyticsTest, TraceFileIsTruncatedAndUnopenableFileTurnsTracingOff)
{
    {
        QFile f(trace.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old line\n");
    }
    make()->recordDataEvent("Cat", "Act", "fresh");
    EXPECT_EQ(QStringList({event("&ec=Cat&ea=Act&el=fresh")}), trace.posts());

    qputenv("TRACE_ANALYTICS_FILENAME", "/nonexistent-folder/trace.txt");
    ::testing::internal::CaptureStdout();
    make()->recordDataEvent("Cat", "Act", "untraced");
    EXPECT_EQ("", ::testing::internal::GetCapturedStdout());
}

TEST(SocketAnalytics, FailuresAreReportedToTheDebugLog)
{
    quint16 closedPort;
    {
        HttpListener gone;
        closedPort = gone.port();
    }
    lastMessages.clear();
    QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    {
        SocketAnalytics sender("127.0.0.1", "collect", "application/x-www-form-urlencoded", closedPort);
        EXPECT_FALSE(sender.doConnect());
        sender.write("v=1");
    }
    qInstallMessageHandler(previous);
    ASSERT_EQ(2, lastMessages.size());
    EXPECT_TRUE(lastMessages[0].startsWith("doConnect: Error: ")) << lastMessages[0].toStdString();
    EXPECT_GT(lastMessages[0].size(), 18);
    EXPECT_EQ("SocketAnalytics::write:  not connected", lastMessages[1]);
}

TEST(GoogleAnalytics, NetworkSourceName)
{
    EXPECT_TRUE(GoogleAnalytics::isNetworkSource("VantrexGoogleAnalytics"));
    EXPECT_FALSE(GoogleAnalytics::isNetworkSource("vantrexgoogleanalytics"));
    EXPECT_FALSE(GoogleAnalytics::isNetworkSource(""));
    EXPECT_EQ(QString("www.google-analytics.com"), AnalyticsEndpoint().host);
    EXPECT_EQ(80, AnalyticsEndpoint().port);
}
