// The page document's script, driven through runJavaScript on a shown view
// (hidden pages get their timers slowed down).

#include "WebTestSupport.h"

#include <welcomepage/LinkDelegatingWebPage.h>

#include <QJsonDocument>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <vector>

using namespace welcometest;
using vantrex::webenginehelper::LinkDelegatingWebPage;

namespace {

// Answers the page's prompts from a list and keeps its alerts.
class DialogPage : public LinkDelegatingWebPage {
public:
    using LinkDelegatingWebPage::LinkDelegatingWebPage;

    QStringList answers;
    QStringList prompts;
    QStringList alerts;

protected:
    void javaScriptAlert(const QUrl&, const QString& message) override { alerts << message; }
    bool javaScriptPrompt(const QUrl&, const QString& message, const QString&, QString* result) override
    {
        prompts << message;
        if (answers.isEmpty())
            return false;
        *result = answers.takeFirst();
        return true;
    }
};

class Dashboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        page = new DialogPage(&view, [this](const QUrl& url) { links.push_back(url); });
        page->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
        view.setPage(page);
        view.resize(900, 720);
        view.show();
    }

    void open(const QString& fragment = QString())
    {
        QUrl url(QStringLiteral("qrc:/dashboard.html"));
        if (!fragment.isEmpty()) {
            // The journal's delayed fragment write is a navigation of its
            // own that would cut the next load short: drop it first.
            js("if (typeof recordTimer !== 'undefined' && recordTimer !== null)"
               " { clearTimeout(recordTimer); recordTimer = null; }");
            // A new fragment alone would not load the document again.
            ASSERT_TRUE(loadPage(page, QUrl(QStringLiteral("about:blank"))));
            url.setFragment(fragment);
        }
        ASSERT_TRUE(loadPage(page, url));
    }

    // Keeps the page's timers of the given delay from ever firing, so a
    // state the page shows only for that long can be checked on a slow machine.
    void holdTimersOf(int ms)
    {
        QWebEngineScript script;
        script.setName(QStringLiteral("holdTimers"));
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setSourceCode(QStringLiteral("(function () { var original = window.setTimeout;"
                                            " window.setTimeout = function (f, delay) {"
                                            " return delay === %1 ? 0 : original.apply(window, arguments); }; })();")
                                 .arg(ms));
        page->scripts().insert(script);
    }

    QString js(const QString& script) { return scriptText(page, script); }
    QString json(const QString& expression) { return js("JSON.stringify(" + expression + ")"); }

    QWebEngineView view;
    DialogPage* page = nullptr;
    std::vector<QUrl> links;
};

TEST_F(Dashboard, ItemOfANewListCreatesTheListButJournalsOnlyTheItem)
{
    open();
    js("addMRUItem('Recent Projects', 'north.zqp', '', 'internallist1:///1')");
    EXPECT_EQ(json("journal"), R"([["i","Recent Projects","north.zqp","","internallist1:///1"]])");
    EXPECT_EQ(js("document.getElementById('Recent Projects_listTitle').textContent"), "Recent Projects");
    EXPECT_EQ(js("document.getElementById('Recent Projects').children.length"), "1");
    EXPECT_EQ(js("getComputedStyle(document.getElementById('Recent Projects_noneYetMsg')).display"), "none");
    EXPECT_EQ(js("getComputedStyle(document.getElementById('mru-list')).display"), "block");
}

TEST_F(Dashboard, ClearingCompactsTheJournal)
{
    struct Case {
        const char* calls;
        const char* journal;
    };
    const Case cases[] = {
        // Items of the list go, one creation entry stays in place.
        {"addMRUList('A'); addMRUItem('A', 'x', '', 'l1'); addMRUList('B');"
         "addMRUItem('A', 'y', 'tip', 'l2'); clearMRUList('A')",
         R"([["t","A"],["t","B"]])"},
        // An item met before any creation entry stands in for it.
        {"addMRUItem('A', 'x', '', 'l1'); addMRUItem('B', 'z', '', 'l3'); addMRUItem('A', 'y', '', 'l2');"
         "clearMRUList('A')",
         R"([["t","A"],["i","B","z","","l3"]])"},
        // Clearing twice leaves one creation entry.
        {"addMRUItem('A', 'x', '', 'l1'); clearMRUList('A'); clearMRUList('A')", R"([["t","A"]])"},
        // Clearing a list that never existed creates it.
        {"clearMRUList('C')", R"([["t","C"]])"},
        // Empty titles are ignored.
        {"clearMRUList(''); addMRUList(''); addMRUItem('', 'x', '', 'l')", "[]"},
        // All lists at once.
        {"addMRUItem('A', 'x', '', 'l1'); addMRUItem('B', 'y', '', 'l2'); setProduct('P ZQ');"
         "clearMRULists()",
         R"([["t","A"],["t","B"],["p","P ZQ"]])"},
    };
    open();
    for (const Case& c : cases) {
        js("noremote(); replay([]); document.getElementById('mru-list').textContent = ''");
        js(c.calls);
        EXPECT_EQ(json("journal"), c.journal) << c.calls;
    }
}

TEST_F(Dashboard, ReplayingAClearedListShowsItEmpty)
{
    open();
    js("addMRUItem('Recent Projects', 'a.zqp', '', 'l1'); clearMRUList('Recent Projects');"
       "clearMRUList('Recent Projects')");
    const QString journal = js("encodeURIComponent(JSON.stringify(journal))");
    ASSERT_EQ(journal, QUrl::toPercentEncoding(R"([["t","Recent Projects"]])"));

    holdTimersOf(1500); // the reload notice hides itself after 1.5 s
    open(QUrl::fromPercentEncoding(journal.toUtf8()));
    EXPECT_EQ(json("journal"), R"([["t","Recent Projects"]])");
    EXPECT_EQ(js("document.getElementById('Recent Projects').children.length"), "0");
    EXPECT_EQ(js("document.getElementById('Recent Projects_noneYetMsg').textContent"),
              "No recent projects yet.");
    EXPECT_EQ(js("getComputedStyle(document.getElementById('Recent Projects_noneYetMsg')).display"),
              "block");
    EXPECT_EQ(js("getComputedStyle(document.getElementById('reload')).display"), "block");
}

TEST_F(Dashboard, ReplayRebuildsThePage)
{
    open();
    js("noremote(); setProduct('Vantrex ZQ'); addMenuItem('Open', 'Open a file', 'internalmenuoption:///1');"
       "addMRUItem('Recent Files', 'a.egrid', 'a.egrid', 'internallist2:///1');"
       "addMRUItem('Recent Files', 'b.egrid', '/d/b.egrid', 'internallist2:///2');"
       "banner('Hello', 'news'); setInfoPanel('1.0')");
    const QString journal = json("journal");
    EXPECT_EQ(journal, R"([["p","Vantrex ZQ"],["m","Open","Open a file","internalmenuoption:///1"],)"
                       R"(["i","Recent Files","a.egrid","","internallist2:///1"],)"
                       R"(["i","Recent Files","b.egrid","/d/b.egrid","internallist2:///2"],)"
                       R"(["b","Hello","news","#46F"],["n","1.0"]])");
    // The online resources are not journalled: noremote is a setting of the run.
    const QString shown = "['headers', 'mru-list', 'version', 'banner2'].map(id => document.getElementById(id).innerText)"
                          ".concat(Array.from(document.querySelectorAll('#whole-page a')).map(a => [a.href, a.title]))";
    const QString before = json(shown);

    open(journal);
    EXPECT_EQ(json("journal"), journal);
    EXPECT_EQ(json(shown), before);
    EXPECT_EQ(json("Array.from(document.querySelectorAll('#mru-list a')).map(a => a.title)"),
              "[\"a.\u200Begrid\",\"\u200B/d\u200B/b.\u200Begrid\"]");
    EXPECT_EQ(js("document.getElementById('banner2-news').textContent"), "\u25A0\u00A0\u00A0Hello");
}

TEST_F(Dashboard, WritesTheJournalIntoTheFragment)
{
    open();
    // The fragment is written 250 ms after the last change: read it in the
    // same script as the change, before that timer can run.
    EXPECT_FALSE(js("noremote(); setProduct('Vantrex ZQ'); addMRUList('Recent Files'); location.hash")
                     .contains("Recent"));
    ASSERT_TRUE(waitUntil([this] { return js("location.hash").contains("Recent"); }));
    EXPECT_EQ(js("JSON.stringify(JSON.parse(decodeURIComponent(location.hash.substring(1))))"),
              R"([["p","Vantrex ZQ"],["t","Recent Files"]])");
}

TEST_F(Dashboard, AFragmentThatIsNotJsonReplaysNothing)
{
    open(QStringLiteral("[[\"t\",\"A\"],"));
    EXPECT_EQ(json("journal"), "[]");
    EXPECT_EQ(js("document.getElementById('mru-list').children.length"), "0");
    EXPECT_EQ(js("getComputedStyle(document.getElementById('reload')).display"), "none");
}

TEST_F(Dashboard, AddsBreakOpportunitiesWithoutChangingTheText)
{
    open();
    js("addMRUItem('Recent Projects', 'Field_model.v2', 'C:\\\\Users\\\\JohnSmith\\\\myProjects\\\\field_model.zqp', 'l')");
    const QString z(QChar(0x200B));
    EXPECT_EQ(js("document.querySelector('#mru-list a').title"),
              "C:" + z + "\\Users" + z + "\\John" + z + "Smith" + z + "\\my" + z + "Projects" + z + "\\field_" + z + "model."
                  + z + "zqp");
    EXPECT_EQ(js("document.querySelector('#mru-list a').innerHTML"), "Field_<wbr>model.<wbr>v2");
    EXPECT_EQ(js("document.querySelector('#mru-list a').textContent"), "Field_model.v2");
    EXPECT_EQ(json("[addBreaks('camelCaseWordsABCDefGh', '|'), addBreaks('a/b\\\\c_d.e', '|')]"),
              R"(["camel|Case|WordsABCDef|Gh","a|/b|\\c_|d.|e"])");
}

TEST_F(Dashboard, InsertsTextsAsText)
{
    open();
    const QString nasty = R"(<img src=x onerror="window.hit=1">&amp; 'q' "d")";
    const QString literal = "'" + QString(nasty).replace("\"", "\\\"").replace("'", "\\'") + "'";
    js("noremote(); setProduct(" + literal + "); addMenuItem(" + literal + ", " + literal + ", 'l');"
       "addMRUItem(" + literal + ", " + literal + ", " + literal + ", 'l'); setInfoPanel(" + literal + ")");
    pause(50);
    EXPECT_EQ(js("document.querySelectorAll('img[src=x]').length"), "0");
    EXPECT_EQ(js("typeof window.hit"), "undefined");
    EXPECT_EQ(js("document.querySelector('#headers a').textContent"), nasty);
    EXPECT_EQ(js("document.querySelector('#headers a').title"), nasty);
    EXPECT_EQ(js("document.querySelector('#mru-list h3').textContent"), nasty);
    EXPECT_EQ(js("document.querySelector('#mru-list a').textContent"), nasty);
    EXPECT_TRUE(js("document.getElementById('version').textContent").contains("Version " + nasty));

    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"a & b", "a &amp; b"},
        {"<i>", "&lt;i&gt;"},
        {"\"x\"", "&quot;x&quot;"},
        {"it's", "it&#39;s"},
        {"&amp;", "&amp;amp;"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text).replace("\"", "\\\"").replace("'", "\\'");
        EXPECT_EQ(js("escapeHTML('" + text + "')"), c.escaped) << c.text;
    }
}

TEST_F(Dashboard, BannerTextIsShownAsText)
{
    open();
    js("banner('<b>New Version</b> out<BR>ask support@vantrex.com or <script>x()</script>')");
    EXPECT_EQ(json("journal"),
              R"([["b","<b>New Version</b> out<BR>ask support@vantrex.com or <script>x()</script>","update","#080"]])");
    EXPECT_EQ(js("document.querySelectorAll('#banner2 b, #banner2 script').length"), "0");
    EXPECT_EQ(js("document.querySelector('#banner2-update .banner-text').textContent"),
              "<b>New Version</b> out ask support@vantrex.com or <script>x()</script>");
    EXPECT_EQ(js("document.querySelector('#banner2-update a').href"), "mailto:support@vantrex.com");
    EXPECT_EQ(js("document.querySelector('#banner2-update span').style.color"), "rgb(0, 136, 0)");
    EXPECT_EQ(js("document.getElementById('banner2').nextElementSibling.tagName"), "H3");

    // Tags, colours and removal.
    js("banner('Release notes', 'news'); banner('Other text'); banner('Custom', 'x', '#123456')");
    EXPECT_EQ(json("Array.from(document.querySelectorAll('#banner2 > div')).map(d => d.id)"),
              R"(["banner2-update","banner2-news","banner2-other","banner2-x"])");
    EXPECT_EQ(js("document.querySelector('#banner2-other span').style.color"), "rgb(153, 153, 153)");
    js("banner('', 'update'); banner('Second', 'news')");
    EXPECT_EQ(json("journal"),
              R"([["b","Other text","other","#999"],["b","Custom","x","#123456"],["b","Second","news","#46F"]])");
    EXPECT_EQ(json("Array.from(document.querySelectorAll('#banner2 > div')).map(d => d.id)"),
              R"(["banner2-other","banner2-x","banner2-news"])");
}

TEST_F(Dashboard, StoresValuesUnderNormalisedKeys)
{
    open();
    js("localStorage.clear()");
    struct Case {
        const char* key;
        const char* stored;
    };
    const Case cases[] = {
        {"x", "zq.x"},
        {".x", "global.x"},
        {"a.x", "a.x"},
        {"debug.logging", "debug.logging"},
        {"x.", "x."},
        {"..x", "global..x"},
    };
    for (const Case& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(js("store('" + key + "', {v: [1, 'two']}); localStorage.getItem('" + c.stored + "')"),
                  R"({"v":[1,"two"]})") << c.key;
        EXPECT_EQ(json("[exists('" + key + "'), retrieve('" + key + "', 'none').v[1]]"), "[true,\"two\"]");
        EXPECT_EQ(json("remove('" + key + "').v[0]"), "1");
        EXPECT_EQ(json("[exists('" + key + "'), retrieve('" + key + "', 'none')]"), "[false,\"none\"]");
    }
    EXPECT_EQ(json("[store('u', undefined), exists('u')]"), "[null,false]");
    EXPECT_EQ(json("[storenew('n'), storenew('n', 1), storenew('n', 2), storenew('n'), retrieve('n')]"),
              "[null,1,1,1,1]");
}

TEST_F(Dashboard, AccumulatesLists)
{
    open();
    js("localStorage.clear()");
    EXPECT_EQ(json("[accum('seen', 'a', false, 3), accum('seen', 'b', false, 3), accum('seen', 'c', false, 3)]"),
              R"([["a"],["a","b"],["a","b","c"]])");
    EXPECT_EQ(json("accum('seen', 'd', false, 3)"), R"(["b","c","d"])");
    EXPECT_EQ(json("accum('seen', 'c', false, 3)"), R"(["b","c","d"])");
    EXPECT_EQ(json("accum('seen', 'c', true, 3)"), R"(["c","d","c"])");
    EXPECT_EQ(json("accum('seen')"), R"(["c","d","c"])");
    EXPECT_EQ(js("localStorage.getItem('zq.seen')"), R"(["c","d","c"])");
    EXPECT_EQ(js("for (var i = 0; i < 105; ++i) accum('many', i); retrieve('many').length + ':' + retrieve('many')[0]"),
              "100:5");
}

TEST_F(Dashboard, NoRemoteShowsTheSitePolicyMessageAndReadsNothing)
{
    open();
    js("noremote(); setProduct('Vantrex ZQ')");
    ASSERT_TRUE(waitUntil([this] {
        return js("getComputedStyle(document.getElementById('resources0')).display") == "block";
    }));
    EXPECT_EQ(js("document.getElementById('resources0').textContent"),
              "The online resources are not available due to site policy.");
    EXPECT_EQ(js("String(resourcesRequested)"), "false");
    EXPECT_EQ(js("getComputedStyle(document.getElementById('resources-text')).display"), "none");
    EXPECT_EQ(js("getComputedStyle(document.getElementById('doc-zq')).display"), "block");
    EXPECT_EQ(js("String(document.getElementById('product-select'))"), "null");
}

TEST_F(Dashboard, OnlineResourcesAreShownAsTextNotRun)
{
    open();
    const QString title = js("document.title");
    js("setProduct('Vantrex ZQ')");
    ASSERT_TRUE(waitUntil([this] {
        return js("getComputedStyle(document.getElementById('resources-text')).display") == "block";
    }));
    EXPECT_TRUE(js("document.getElementById('resources-text').textContent")
                    .contains("window.resourcesScriptRan = true;"));
    EXPECT_EQ(js("typeof resourcesScriptRan"), "undefined");
    EXPECT_EQ(js("document.title"), title);
    EXPECT_EQ(js("document.querySelectorAll('script').length"), "1");
    EXPECT_EQ(js("String(resourcesTimer)"), "null");
}

TEST_F(Dashboard, InfoPanelShowsProductVersionAndPlatform)
{
    open();
    js("noremote(); setProduct('Vantrex ZQ'); window.checked = 0; window.checkForUpdate = function () { ++checked; };"
       "setInfoPanel('2025.1')");
    EXPECT_EQ(js("document.getElementById('version').innerText"),
              "\nVantrex ZQ\nVersion 2025.1\nLinux 64-bit\n");
    EXPECT_EQ(js("String(checked)"), "1");

    struct Case {
        const char* agent;
        const char* text;
    };
    const Case cases[] = {
        {"Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36", "Linux 64-bit"},
        {"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) Safari", "Mac OS X 64-bit"},
        {"Mozilla/5.0 (Windows NT 10.0; Win64; x64) (linux)", "Windows 64-bit"},
        {"no parentheses linux", "Windows 64-bit"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(js(QString("platformText('%1')").arg(c.agent)), c.text) << c.agent;
}

TEST_F(Dashboard, ScriptLinksTakeTheLinkRouting)
{
    open();
    const QUrl before = page->url();
    js("openURL('close:///1'); exit(4); exit(); openURL('https://example.com/a b');"
       "document.querySelector('#doc-zq a').click()");
    ASSERT_TRUE(waitUntil([this] { return links.size() >= 5; }));
    // Links of different schemes may arrive in any order.
    QStringList got;
    for (const QUrl& url : links)
        got << url.toString();
    got.sort();
    EXPECT_EQ(got, (QStringList{"close:///1", "exit:0", "exit:4", "file:///doc/release.pdf",
                                "https://example.com/a b"}));
    EXPECT_EQ(page->url(), before);
}

TEST_F(Dashboard, LinksInsideAFrameNavigateTheFrame)
{
    ASSERT_TRUE(loadHtml(page, "<iframe id='f' srcdoc=\"<a id='l' href='qrc:/dashboard.html'>go</a>\"></iframe>"
                               "<a id='main' href='https://example.com/'>main</a>"));
    ASSERT_TRUE(waitUntil([this] {
        return js("String(document.getElementById('f').contentDocument.getElementById('l'))") != "null";
    }));
    js("document.getElementById('f').contentDocument.getElementById('l').click()");
    ASSERT_TRUE(waitUntil([this] {
        return js("document.getElementById('f').contentWindow.location.href") == "qrc:/dashboard.html";
    }));
    EXPECT_TRUE(links.empty());

    js("document.getElementById('main').click()");
    ASSERT_TRUE(waitUntil([this] { return !links.empty(); }));
    EXPECT_EQ(links, std::vector<QUrl>{QUrl("https://example.com/")});
    EXPECT_EQ(js("String(document.getElementById('main'))"), "https://example.com/");
}

TEST_F(Dashboard, DeveloperScriptsAndExpressionsAreShownNotRun)
{
    open();
    // A modifier click first reads the developer script, as text.
    EXPECT_EQ(js("String(debug({shiftKey: true}))"), "false");
    ASSERT_TRUE(waitUntil([this] { return js("document.getElementById('debugcell').textContent").contains("debuggerScriptRan"); }));
    EXPECT_EQ(js("typeof debuggerScriptRan"), "undefined");
    EXPECT_TRUE(js("document.getElementById('debugcell').textContent").startsWith("qrc:/debugger.js\n"));

    // Released versions ignore the developer keys and follow the link.
    js("setInfoPanel('2025.1')");
    EXPECT_EQ(js("String(debug({shiftKey: true, ctrlKey: true}))"), "true");
    EXPECT_TRUE(page->prompts.isEmpty());

    // Beta versions echo what is typed at the prompt without evaluating it.
    page->answers = QStringList{"1 + 1", "window.evaluated = true"};
    js("setInfoPanel('2025.2 BETA')");
    EXPECT_EQ(js("String(debug({shiftKey: true, ctrlKey: true}))"), "false");
    EXPECT_EQ(page->prompts, (QStringList{"Enter an expression to evaluate:", "Enter an expression to evaluate:",
                                          "Enter an expression to evaluate:"}));
    EXPECT_EQ(page->alerts, (QStringList{"Result: 1 + 1", "Result: window.evaluated = true"}));
    EXPECT_EQ(js("typeof evaluated"), "undefined");
}

TEST_F(Dashboard, AlternativeDocumentsAreLocalFilesOnly)
{
    open();
    struct Case {
        const char* typed;
        const char* address;
    };
    const Case cases[] = {
        {"C:\\\\Work\\\\page", "file:///C:/Work/page/dashboard.html"},
        {"/home/me//dash/dashboard.htm", "file:////home/me/dash/dashboard.htm"},
        {"qrc:/dashboard.html", "qrc:/dashboard.html"},
        {"https://example.com//x", "https://example.com/x/dashboard.html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(js(QString("altpath('%1')").arg(c.typed)), c.address) << c.typed;

    js("loadalt('https://example.com/dashboard.html', true)");
    EXPECT_EQ(page->alerts, QStringList{"Only local files can be loaded: https://example.com/dashboard.html"});
    EXPECT_EQ(js("String(exists('debug.htmlfile'))"), "false");
    EXPECT_EQ(page->url(), QUrl("qrc:/dashboard.html"));
}

TEST_F(Dashboard, LoggingWrapsThePageFunctions)
{
    open();
    js("logging(true)");
    open(QStringLiteral("[]"));
    js("noremote(); setProduct('P ZQ'); addMRUItem('L', 'a', '', 'l'); VAL('count', 2)");
    EXPECT_EQ(js("logtext"), "ENTER setProduct(\"P ZQ\")\n"
                             "EXIT setProduct = undefined\n"
                             "ENTER addMRUItem(\"L\", \"a\", \"\", \"l\")\n"
                             "  ENTER addMRUList(\"L\")\n"
                             "  EXIT addMRUList = undefined\n"
                             "EXIT addMRUItem = undefined\n"
                             "count = 2\n");
    js("logging(false)");
}

TEST_F(Dashboard, FillsAListWithSampleItems)
{
    open();
    js("fillMRUList(undefined, 4, 3)");
    EXPECT_EQ(js("document.querySelectorAll('#mru-list li').length"), "4");
    EXPECT_EQ(js("document.querySelectorAll('#mru-list a')[3].title"), "Test Item 4");
    EXPECT_TRUE(js("document.querySelectorAll('#mru-list a')[3].textContent").endsWith(" (4)"));
    EXPECT_EQ(js("document.querySelectorAll('#mru-list a')[3].textContent.split(' ').length"), "4");
    EXPECT_EQ(js("document.getElementById('Test Items_listTitle').textContent"), "Test Items");
}

TEST(LinkDelegatingWebPage, WithoutACallbackLinksStillDoNotNavigate)
{
    QWebEngineView view;
    auto* page = new LinkDelegatingWebPage(&view, {});
    view.setPage(page);
    view.show();
    ASSERT_TRUE(loadHtml(page, "<a id='a' href='https://example.com/'>a</a>"));
    const QUrl before = page->url();
    scriptText(page, "document.getElementById('a').click()");
    pause(200);
    EXPECT_EQ(page->url(), before);
    EXPECT_EQ(scriptText(page, "String(document.getElementById('a'))"), "https://example.com/");
}

} // namespace
