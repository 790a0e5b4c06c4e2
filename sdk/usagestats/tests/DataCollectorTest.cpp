#include "HttpListener.h"
#include "TraceFile.h"

#include <usagestats/DataCollector.h>
#include <usagestats/MessageLog.h>

#include <aboutbox/ProductVersionAbstract.h>
#include <aboutbox/RuntimeEnvironmentAbstract.h>
#include <appsettings/ApplicationSettings.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

namespace {

const std::string kConsent = "COLLECT_USAGE_DATA";
const std::string kClientId = "COLLECT_USAGE_DATA_UUID";

class Product : public vantrex::ProductVersionAbstract {
public:
    std::string productName() const override { return "Vantrex ZQ"; }
    std::string productEdition() const override { return "2022"; }
    std::string productRelease() const override { return "R1"; }
    std::string productVersionNumber() const override { return "2022.1.0.18384"; }
};

class Environment : public vantrex::RuntimeEnvironmentAbstract {
public:
    std::string deviceInfo() const override
    {
        return "Screen: 1920x1200\nOpenGL driver:\n  Vendor: Mesa\n  Renderer: llvmpipe\n  Version: 2.1\n";
    }
};

// Answers the next consent questions with the given button.
class PromptAnswerer {
public:
    explicit PromptAnswerer(QMessageBox::StandardButton answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == m_last)
                return;
            m_last = box;
            ++shown;
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            box->button(answer)->click();
        });
        m_timer.start(10);
    }
    int shown = 0;
    QString title, text;
    QMessageBox::StandardButtons buttons;

private:
    QTimer m_timer;
    QMessageBox* m_last = nullptr;
};

class DataCollectorTest : public ::testing::Test {
protected:
    DataCollectorTest()
        : settings(ApplicationSettings::getInstance())
        , collector(DataCollector::getInstance())
    {
        collector.stop();
        settings.removeKey(kConsent);
        settings.removeKey(kClientId);
        settings.depositValue("COLLECT_USAGE_DATA_HOST", "127.0.0.1");
        settings.depositValue("COLLECT_USAGE_DATA_PORT", std::to_string(server.port()));
    }
    ~DataCollectorTest() override { collector.stop(); }

    void initialize(bool collectByDefault, bool askUser)
    {
        collector.initialize(boost::make_shared<Product>(), boost::make_shared<Environment>(), "UA-9-1", false,
                             collectByDefault, askUser);
    }

    QString base() const
    {
        return "v=1&tid=UA-9-1&cid=" + QString::fromStdString(settings.getStringValue(kClientId))
               + "&an=Vantrex%20ZQ%202022%20R1%20%28Linux%2064-bit%29&av=2022.1.0.18384";
    }
    QString event(const QString& fields) const { return base() + "&t=event" + fields; }

    // Consent on without a question, and the start-up hits done.
    void startCollecting()
    {
        initialize(true, false);
        collector.promptIfNotSet(parent);
        ASSERT_TRUE(collector.isCollecting());
    }

    HttpListener server;
    TraceFile trace;
    ApplicationSettings& settings;
    DataCollector& collector;
    QWidget parent;
};

void release(QObject* target)
{
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

} // namespace

// These two need a process in which the collector was never initialised and
// no start-up information was sent: ctest runs every test in a process of its
// own, and they come first in the file for a run of the whole program.
TEST_F(DataCollectorTest, PromptBeforeInitializeStoresFalseWithoutAsking)
{
    if (collector.isActivated())
        GTEST_SKIP() << "needs a fresh process";
    PromptAnswerer answerer(QMessageBox::Yes);
    collector.promptIfNotSet(parent);
    EXPECT_EQ(0, answerer.shown);
    EXPECT_EQ("false", settings.getStringValue(kConsent));
    EXPECT_FALSE(collector.isCollecting());
}

TEST_F(DataCollectorTest, StartupInfoIsSentOncePerProcess)
{
    startCollecting();
    const QString startup = event("&ec=Startup%20Info&ea=OpenGL&el=Vendor%3A%20Mesa%3B%20Renderer%3A%20llvmpipe%3B%20"
                                  "Version%3A%202.1");
    EXPECT_EQ(QStringList({startup, base() + "&sc=start"}), trace.posts());

    collector.enableCollecting(false);
    collector.enableCollecting(true);
    collector.recordStartupInfo();
    EXPECT_EQ(1, trace.posts().count(startup));
    EXPECT_TRUE(server.waitForRequests(trace.posts().size()));
}

TEST_F(DataCollectorTest, FirstStartAsksOnceAndNoIsKept)
{
    initialize(true, true);
    PromptAnswerer answerer(QMessageBox::No);
    collector.promptIfNotSet(parent);
    EXPECT_EQ(1, answerer.shown);
    EXPECT_EQ("Collect Usage Data", answerer.title);
    EXPECT_EQ("Would you like to help improve Vantrex ZQ by sending anonymous usage information to Vantrex?  "
              "This option may be enabled or disabled at any time by selecting 'Collect Anonymous Usage Data' "
              "on the Help menu.",
              answerer.text);
    EXPECT_EQ(QMessageBox::Yes | QMessageBox::No, answerer.buttons);
    EXPECT_EQ("false", settings.getStringValue(kConsent));

    initialize(true, true); // a later start
    collector.promptIfNotSet(parent);
    EXPECT_EQ(1, answerer.shown);
    collector.recordEvent("Cat", "Act", "Label");
    MessageLog::getInstance().logMessage(Optional, "Grid", "Loader", "EGRID");
    EXPECT_TRUE(trace.posts().isEmpty());
    EXPECT_FALSE(collector.isCollecting());
}

TEST_F(DataCollectorTest, YesStartsRecordingAndForwardsMessages)
{
    initialize(false, true);
    PromptAnswerer answerer(QMessageBox::Yes);
    collector.promptIfNotSet(parent);
    EXPECT_EQ(1, answerer.shown);
    EXPECT_EQ("true", settings.getStringValue(kConsent));
    EXPECT_TRUE(collector.isCollecting());
    EXPECT_TRUE(trace.posts().contains(base() + "&sc=start"));

    const int before = trace.posts().size();
    collector.recordEvent("Plot", "Type", "3D");
    MessageLog& log = MessageLog::getInstance();
    log.logMessage(Optional, "Grid", "Loader", "EGRID");
    log.logMessage(Mandatory, "Grid", "Cells Total", 1200);
    log.logMessage(None, "Grid", "Hidden", "x");
    EXPECT_EQ(QStringList({event("&ec=Plot&ea=Type&el=3D"), event("&ec=Grid&ea=Loader&el=EGRID"),
                           event("&ec=Grid&ea=Cells%20Total&el=1200")}),
              trace.posts().mid(before));

    // What the trace shows is what the listener got.
    ASSERT_TRUE(server.waitForRequests(trace.posts().size()));
    QStringList received;
    for (const QByteArray& body : server.bodies())
        received.append(QString::fromUtf8(body));
    QStringList posted = trace.posts();
    received.sort();
    posted.sort();
    EXPECT_EQ(posted, received);
}

TEST_F(DataCollectorTest, NotAskingTakesTheDefault)
{
    struct Case {
        bool collectByDefault;
        const char* stored;
    };
    for (const Case& c : {Case{true, "true"}, Case{false, "false"}}) {
        settings.removeKey(kConsent);
        PromptAnswerer answerer(QMessageBox::No);
        initialize(c.collectByDefault, false);
        collector.promptIfNotSet(parent);
        EXPECT_EQ(0, answerer.shown);
        EXPECT_EQ(c.stored, settings.getStringValue(kConsent));
        EXPECT_EQ(c.collectByDefault, collector.isCollecting());
        EXPECT_EQ(c.collectByDefault, trace.posts().contains(base() + "&sc=start"));
    }
}

TEST_F(DataCollectorTest, ClientIdIsCreatedOnceAndSent)
{
    const QRegularExpression uuid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    initialize(false, false);
    const std::string first = settings.getStringValue(kClientId);
    EXPECT_TRUE(uuid.match(QString::fromStdString(first)).hasMatch()) << first;
    EXPECT_TRUE(collector.isActivated());

    initialize(false, false);
    EXPECT_EQ(first, settings.getStringValue(kClientId));

    settings.removeKey(kClientId);
    initialize(false, false);
    const std::string second = settings.getStringValue(kClientId);
    EXPECT_TRUE(uuid.match(QString::fromStdString(second)).hasMatch()) << second;
    EXPECT_NE(first, second);

    settings.depositValue(kConsent, "true");
    collector.recordEvent("Cat", "Act", "L");
    EXPECT_TRUE(trace.posts().value(0).contains("&cid=" + QString::fromStdString(second) + "&"));
}

TEST_F(DataCollectorTest, StoredConsentTexts)
{
    initialize(false, false);
    struct Case {
        const char* text;
        bool on;
    };
    for (const Case& c : {Case{"true", true}, Case{"FALSE", false}, Case{"False", false}, Case{"false", false},
                          Case{"0", false}, Case{"", false}, Case{"no", true}, Case{"1", true}}) {
        settings.depositValue(kConsent, c.text);
        EXPECT_EQ(c.on, collector.isCollecting()) << c.text;
    }
    settings.removeKey(kConsent);
    EXPECT_FALSE(collector.isCollecting());
}

TEST_F(DataCollectorTest, SwitchingCollectionOff)
{
    startCollecting();
    int before = trace.posts().size();
    collector.enableCollecting(true); // already on: nothing
    EXPECT_EQ(before, trace.posts().size());

    collector.enableCollecting(false);
    EXPECT_EQ(QStringList({base() + "&sc=end"}), trace.posts().mid(before));
    EXPECT_EQ("false", settings.getStringValue(kConsent));
    EXPECT_FALSE(collector.isCollecting());

    before = trace.posts().size();
    QWidget widget;
    widget.setWindowTitle("after off");
    release(&widget);
    MessageLog::getInstance().logMessage(Optional, "Grid", "Loader", "after off");
    collector.recordEvent("Cat", "Act", "after off");
    EXPECT_EQ(before, trace.posts().size());

    collector.enableCollecting(true);
    EXPECT_EQ("true", settings.getStringValue(kConsent));
    release(&widget);
    EXPECT_TRUE(trace.posts().contains(event("&ec=Mouse&ea=MouseButtonRelease&el=after%20off")));
}

TEST_F(DataCollectorTest, EmptyLabelStillGivesTheLabelField)
{
    startCollecting();
    collector.recordEvent("Cat", "Act", "");
    EXPECT_EQ(event("&ec=Cat&ea=Act&el="), trace.posts().last());
}

TEST_F(DataCollectorTest, NothingIsSentAfterStop)
{
    startCollecting();
    const int before = trace.posts().size();
    collector.stop();
    collector.recordEvent("Cat", "Act", "after stop");
    MessageLog::getInstance().logMessage(Mandatory, "Grid", "Loader", "after stop");
    QWidget widget;
    release(&widget);
    EXPECT_EQ(before, trace.posts().size());
    EXPECT_TRUE(collector.isActivated());
    EXPECT_TRUE(collector.isCollecting());
}

TEST_F(DataCollectorTest, SocketSenderReachesTheConfiguredPort)
{
    settings.depositValue(kConsent, "true");
    collector.initialize(boost::make_shared<Product>(), boost::make_shared<Environment>(), "UA-9-1", true, false,
                         false);
    collector.recordEvent("Batch", "Run", "macro.mcr");
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(event("&ec=Batch&ea=Run&el=macro.mcr").toUtf8(), server.requests().last().body);
}
