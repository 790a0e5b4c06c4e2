#include "DesktopHandler.h"
#include "RecordingManager.h"
#include "WebTestSupport.h"

#include <welcomepage/WelcomeScreenWidget.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>

using namespace welcometest;
using vantrex::ui::WelcomeScreenWidget;

namespace {

// Hides every program the desktop could open a link with.
class NoDesktopPrograms {
public:
    NoDesktopPrograms()
        : path_(qgetenv("PATH"))
        , browser_(qgetenv("BROWSER"))
        , defaultBrowser_(qgetenv("DEFAULT_BROWSER"))
    {
        qputenv("PATH", empty_.path().toLocal8Bit());
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }
    ~NoDesktopPrograms()
    {
        qputenv("PATH", path_);
        if (!browser_.isEmpty())
            qputenv("BROWSER", browser_);
        if (!defaultBrowser_.isEmpty())
            qputenv("DEFAULT_BROWSER", defaultBrowser_);
    }

private:
    QTemporaryDir empty_;
    QByteArray path_;
    QByteArray browser_;
    QByteArray defaultBrowser_;
};

class WelcomeWidget : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(files.isValid());
        ASSERT_TRUE(QDir().mkpath(files.filePath("doc")));
        manager = std::make_shared<RecordingManager>();
        manager->fill = true;
        manager->setFilesDirectory(files.path().toStdString());
        widget = std::make_unique<WelcomeScreenWidget>(nullptr, manager);
        widget->resize(900, 720);
        widget->show();
        view = widget->findChild<QWebEngineView*>(QStringLiteral("webView"));
        ASSERT_NE(view, nullptr);
        manager->events.clear();
    }

    QString js(const QString& script) { return scriptText(view->page(), script); }

    void click(const QUrl& url)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(widget.get(), "htmlLinkClicked", Qt::DirectConnection,
                                              Q_ARG(QUrl, url)));
    }

    QTemporaryDir files;
    std::shared_ptr<RecordingManager> manager;
    std::unique_ptr<WelcomeScreenWidget> widget;
    QWebEngineView* view = nullptr;
};

TEST(WelcomeScreenWidget, LoadsThePageAndLetsTheManagerFillIt)
{
    auto manager = std::make_shared<RecordingManager>();
    WelcomeScreenWidget widget(nullptr, manager);
    EXPECT_EQ(manager->events, (std::vector<std::string>{"setWebPage", "initProduct", "initMenuOptions",
                                                         "initMRULists", "initInfo"}));
    EXPECT_EQ(qgetenv("QT_QUICK_BACKEND"), "software");

    auto* view = widget.findChild<QWebEngineView*>(QStringLiteral("webView"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->url(), QUrl("qrc:/dashboard.html"));
    EXPECT_EQ(widget.objectName(), "WelcomeScreen");
    EXPECT_EQ(widget.windowTitle(), "Welcome");
    EXPECT_EQ(view->minimumSize(), QSize(100, 0));
    EXPECT_FALSE(view->acceptDrops());
    EXPECT_EQ(view->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(view->sizePolicy().horizontalStretch(), 1);
    auto* layout = widget.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->contentsMargins(), QMargins());
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    layout->getItemPosition(layout->indexOf(view), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(QRect(column, row, columnSpan, rowSpan), QRect(0, 0, 1, 2));
    EXPECT_EQ(view->page()->parent(), &widget);

    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString storage = QDir::cleanPath(appData + "/../WelcomeScreenPersistence");
    EXPECT_TRUE(QDir(storage).exists()) << storage.toStdString();
    EXPECT_EQ(QWebEngineProfile::defaultProfile()->persistentStoragePath(), storage);
    EXPECT_EQ(scriptText(view->page(), "store('k', 5); retrieve('k')"), "5");
}

TEST_F(WelcomeWidget, ShowsWhatTheManagerFilledIn)
{
    EXPECT_EQ(js("document.getElementById('version').innerText"),
              "\nVantrex ZQ 2025.1\nVersion 2025.1.0 Beta\nLinux 64-bit\n");
    EXPECT_EQ(js("JSON.stringify(Array.from(document.querySelectorAll('#headers a')).map(a => [a.textContent, a.href]))"),
              R"([["Open Data","internalmenuoption:///1"],["Open Project","internalmenuoption:///2"]])");
    EXPECT_EQ(js("JSON.stringify(Array.from(document.querySelectorAll('#mru-list a')).map(a => [a.textContent, a.href]))"),
              R"([["north.zqp","internallist1:///1"]])");
    EXPECT_EQ(js("getComputedStyle(document.getElementById('Recent Files_noneYetMsg')).display"), "block");
}

TEST_F(WelcomeWidget, RoutesLinks)
{
    struct Case {
        const char* url;
        const char* event; // empty: nothing happens
    };
    const Case cases[] = {
        {"close:///1", "closeRequested"},
        {"internallist1:///1", "mruItemSelected 1 1"},
        {"internalmenuoption:///2", "menuOptionSelected 2"},
        // Numbers the page did not offer.
        {"internallist1:///7", "reportError Unable to load internallist1:///7."},
        {"internallist3:///1", "reportError Unable to load internallist3:///1."},
        {"internalmenuoption:///-1", "reportError Unable to load internalmenuoption:///-1."},
        {"internalmenuoption:///0", "reportError Unable to load internalmenuoption:///0."},
        {"qrc:/images/globe.png", ""},
        {"foo:bar", "reportError Unable to load foo:bar."},
        {"javascript:alert(1)", "reportError Unable to load javascript:alert(1)."},
        {"ftp://example.com/file.pdf", "reportError Unable to load ftp://example.com/file.pdf."},
        {"file:///doc/..%2F..%2Fsecret.pdf", "reportError Unable to load file:///doc/..%2F..%2Fsecret.pdf."},
        {"file:///doc/%2e%2e/%2e%2e/secret.pdf", "reportError Unable to load file:///doc/../../secret.pdf."},
    };
    for (const Case& c : cases) {
        manager->events.clear();
        click(QUrl(QString::fromLatin1(c.url)));
        const std::vector<std::string> expected =
            *c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{};
        EXPECT_EQ(manager->events, expected) << c.url;
    }
}

TEST_F(WelcomeWidget, HandsWebMailAndDocumentationLinksToTheDesktop)
{
    DesktopHandler desktop({"http", "https", "mailto", "file"});
    click(QUrl("http://example.com/a"));
    click(QUrl("https://example.com/b?c=d"));
    click(QUrl("mailto:someone@example.com"));
    click(QUrl("file:///doc/zqum.pdf"));
    click(QUrl("file:///doc/User%20Manual.pdf"));
    const std::vector<QUrl> expected = {
        QUrl("http://example.com/a"),
        QUrl("https://example.com/b?c=d"),
        QUrl("mailto:someone@example.com"),
        QUrl::fromLocalFile(files.filePath("doc/zqum.pdf")),
        QUrl::fromLocalFile(files.filePath("doc/User Manual.pdf")),
    };
    EXPECT_EQ(desktop.opened, expected);
    EXPECT_TRUE(manager->events.empty());
}

TEST_F(WelcomeWidget, ReportsLinksTheDesktopCannotOpen)
{
    NoDesktopPrograms none;
    struct Case {
        const char* url;
        const char* message;
    };
    const Case cases[] = {
        {"mailto:someone@example.com", "No default e-mail client available."},
        {"file:///doc/zqum.pdf", "No PDF viewer available."},
        {"https://example.com/a", "Unable to load https://example.com/a."},
    };
    for (const Case& c : cases) {
        manager->events.clear();
        click(QUrl(QString::fromLatin1(c.url)));
        EXPECT_EQ(manager->events, std::vector<std::string>{std::string("reportError ") + c.message}) << c.url;
    }
}

TEST_F(WelcomeWidget, PageLinksReachTheManagerAndNeverNavigate)
{
    js("document.querySelector('#headers li:nth-child(2) a').click();"
       "document.querySelector('#mru-list a').click();"
       "document.querySelector('#top-right-corner a').click()");
    ASSERT_TRUE(waitUntil([this] { return manager->events.size() >= 3; }));
    std::vector<std::string> events = manager->events;
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"closeRequested", "menuOptionSelected 2", "mruItemSelected 1 1"}));
    // The page keeps its journal in the fragment; the document stays.
    EXPECT_EQ(view->url().adjusted(QUrl::RemoveFragment), QUrl("qrc:/dashboard.html"));
}

TEST_F(WelcomeWidget, ExitLinksEndTheEventLoopWithTheirCode)
{
    struct Case {
        const char* script;
        int code;
    };
    const Case cases[] = {{"exit(3)", 3}, {"openURL('exit:x')", 0}, {"openURL('exit:%32')", 2}};
    for (const Case& c : cases) {
        QWebEnginePage* page = view->page();
        const QString script = QString::fromLatin1(c.script);
        QTimer::singleShot(0, page, [page, script] { page->runJavaScript(script); });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-99); });
        guard.start(patienceMs);
        EXPECT_EQ(QCoreApplication::exec(), c.code) << c.script;
    }
}

TEST_F(WelcomeWidget, PublishesItselfOnTheWebChannel)
{
    QFile script(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    runScript(view->page(), QString::fromUtf8(script.readAll()));
    js("new QWebChannel(qt.webChannelTransport, function (channel) {"
       "  window.published = Object.keys(channel.objects);"
       "  window.welcome = channel.objects.welcomeScreen;"
       "})");
    ASSERT_TRUE(waitUntil([this] { return js("typeof published") != "undefined"; }));
    EXPECT_EQ(js("JSON.stringify(published)"), R"(["welcomeScreen"])");
    EXPECT_EQ(js("typeof welcome.htmlLinkClicked + ' ' + typeof welcome.noContextMenu"), "function function");

    js("welcome.htmlLinkClicked('internallist1:///1')");
    ASSERT_TRUE(waitUntil([this] { return !manager->events.empty(); }));
    EXPECT_EQ(manager->events, std::vector<std::string>{"mruItemSelected 1 1"});
}

TEST_F(WelcomeWidget, RightClickShowsNoMenu)
{
    int requests = 0;
    QObject::connect(view, &QWidget::customContextMenuRequested, [&requests] { ++requests; });
    QWidget* surface = view->focusProxy();
    ASSERT_NE(surface, nullptr);
    const QPoint at(300, 300);
    QMouseEvent press(QEvent::MouseButtonPress, at, surface->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, surface->mapToGlobal(at), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &press);
    QApplication::sendEvent(surface, &release);
    EXPECT_TRUE(waitUntil([&requests] { return requests > 0; }));
    pause(100);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(widget->findChildren<QMenu*>().size(), 0);
}

TEST_F(WelcomeWidget, RefreshAsksTheManagerWithoutReloading)
{
    int loads = 0;
    QObject::connect(view, &QWebEngineView::loadStarted, [&loads] { ++loads; });
    js("window.marker = 1");
    widget->refreshHtmlPage();
    pause(100);
    EXPECT_EQ(manager->events, std::vector<std::string>{"refreshPage"});
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(js("String(window.marker)"), "1");
}

TEST_F(WelcomeWidget, SavesAScreenshot)
{
    ASSERT_TRUE(waitUntil([this] { return js("document.getElementById('whole-page').style.height") == "610px"; }));
    // Grey around the page, the light right column, the dark top bar.
    const auto drawn = [](const QImage& image) {
        const QPoint page((image.width() - 687) / 2, (image.height() - 612) / 2);
        return QColor(image.pixel(5, 5)).name() == "#999999" &&
               QColor(image.pixel(page + QPoint(600, 300))).name() == "#eeeeee" &&
               QColor(image.pixel(page + QPoint(100, 10))).lightness() < 100;
    };
    // The view paints the laid-out page a little later: wait for it.
    EXPECT_TRUE(waitUntil([&] { return drawn(widget->grab().toImage()); }));
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString file = out.filePath("welcome.png");
    ASSERT_TRUE(widget->grab().save(file));

    QImage image(file);
    ASSERT_EQ(image.size(), widget->size());
    EXPECT_TRUE(drawn(image));
    if (const char* keep = std::getenv("ZQ_SCREENSHOT_DIR"))
        image.save(QDir(QString::fromLocal8Bit(keep)).filePath("welcome.png"));
}

} // namespace
