#include "RecordingManager.h"
#include "WebTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QWebEnginePage>

#include <gtest/gtest.h>

using welcometest::RecordingManager;

namespace {

// A page whose document functions only record their arguments.
const char* const recorderPage = R"(<!DOCTYPE html><html><body><script>
var calls = [];
['setProduct', 'setInfoPanel', 'addMenuItem', 'addMRUList', 'addMRUItem', 'clearMRUList']
  .forEach(function (name) {
    window[name] = function () { calls.push([name].concat(Array.prototype.slice.call(arguments))); };
  });
</script></body></html>)";

using Call = QStringList;

class ManagerOnPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(welcometest::loadHtml(&page, QString::fromUtf8(recorderPage)));
        manager.setWebPage(&page);
    }

    // Every call the page received so far, as [function, arguments...].
    std::vector<Call> calls()
    {
        const QString json = welcometest::scriptText(&page, "JSON.stringify(calls.splice(0))");
        std::vector<Call> result;
        for (const QJsonValue& call : QJsonDocument::fromJson(json.toUtf8()).array()) {
            Call c;
            for (const QJsonValue& part : call.toArray())
                c << part.toString();
            result.push_back(c);
        }
        return result;
    }

    QWebEnginePage page;
    RecordingManager manager;
};

TEST_F(ManagerOnPage, TextsReachThePageUnchanged)
{
    const std::vector<std::string> texts = {
        "plain",
        "it's \"quoted\"",
        "back\\slash \\n not a newline",
        "two\nlines\r\nand CR",
        "separators \xE2\x80\xA8 and \xE2\x80\xA9 here",
        "100%1 %2 %% stays",
        "</script><b>markup</b>&amp;",
        "Gr\xC3\xBC\xC3\x9F""e \xE6\xB2\xB9\xE7\x94\xB0 \xF0\x9F\x9B\xA2",
        "",
    };
    for (const std::string& text : texts) {
        manager.setProduct(text);
        manager.setInfo(text);
        const std::vector<Call> got = calls();
        ASSERT_EQ(got.size(), 2u) << text;
        const QString expected = QString::fromStdString(text);
        EXPECT_EQ(got[0], (Call{"setProduct", expected})) << text;
        EXPECT_EQ(got[1], (Call{"setInfoPanel", expected})) << text;
    }
}

TEST_F(ManagerOnPage, MenuOptionsAreNumberedOnAcrossRefreshes)
{
    manager.addMenuOption("Open Data");
    manager.addMenuOption("Open Project");
    manager.setMRU1List("Recent Projects", {});
    manager.addMenuOption("It's new");
    const std::vector<Call> got = calls();
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0], (Call{"addMenuItem", "Open Data", "", "internalmenuoption:///1"}));
    EXPECT_EQ(got[1], (Call{"addMenuItem", "Open Project", "", "internalmenuoption:///2"}));
    EXPECT_EQ(got[4], (Call{"addMenuItem", "It's new", "", "internalmenuoption:///3"}));
}

TEST_F(ManagerOnPage, SettingAListClearsItAndNumbersItsItemsFromOne)
{
    manager.setMRU2List("Recent Files", {"a.egrid", "b.egrid", "c.egrid"});
    manager.setMRU2List("Recent Cases", {"d.sr3"});
    const std::vector<Call> got = calls();
    const std::vector<Call> expected = {
        {"clearMRUList", ""},
        {"addMRUList", "Recent Files"},
        {"addMRUItem", "Recent Files", "a.egrid", "a.egrid", "internallist2:///1"},
        {"addMRUItem", "Recent Files", "b.egrid", "b.egrid", "internallist2:///2"},
        {"addMRUItem", "Recent Files", "c.egrid", "c.egrid", "internallist2:///3"},
        {"clearMRUList", "Recent Files"},
        {"addMRUList", "Recent Cases"},
        {"addMRUItem", "Recent Cases", "d.sr3", "d.sr3", "internallist2:///1"},
    };
    EXPECT_EQ(got, expected);
}

TEST_F(ManagerOnPage, ItemsSplitAtTheFirstTab)
{
    manager.setMRU1List("Recent Projects",
                        {"model.zqp\tC:\\Data\\Field A\\model.zqp", "a\tb\tc", "\tonly tooltip"});
    const std::vector<Call> got = calls();
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[2], (Call{"addMRUItem", "Recent Projects", "model.zqp",
                            "C:\\Data\\Field A\\model.zqp", "internallist1:///1"}));
    EXPECT_EQ(got[3], (Call{"addMRUItem", "Recent Projects", "a", "b\tc", "internallist1:///2"}));
    EXPECT_EQ(got[4], (Call{"addMRUItem", "Recent Projects", "", "only tooltip", "internallist1:///3"}));
}

TEST_F(ManagerOnPage, ClearingUsesTheStoredTitleAndForgetsIt)
{
    manager.clearMRU1List();
    manager.setMRU1List("Recent Projects", {"x"});
    manager.clearMRU1List();
    manager.clearMRU1List();
    const std::vector<Call> got = calls();
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0], (Call{"clearMRUList", ""}));
    EXPECT_EQ(got[1], (Call{"clearMRUList", ""}));
    EXPECT_EQ(got[4], (Call{"clearMRUList", "Recent Projects"}));
    EXPECT_EQ(got[5], (Call{"clearMRUList", ""}));
}

TEST_F(ManagerOnPage, ExecuteJavaScriptRunsTheScriptAsItIs)
{
    manager.executeJavaScript("calls.push(['custom', 'a' + 1]);");
    EXPECT_EQ(calls(), (std::vector<Call>{{"custom", "a1"}}));
}

TEST(WelcomeScreenManager, CallsWithoutAPageAreDropped)
{
    RecordingManager manager;
    manager.addMenuOption("Open Data");
    manager.setMRU1List("Recent Projects", {"x", "y"});

    QWebEnginePage page;
    ASSERT_TRUE(welcometest::loadHtml(&page, QString::fromUtf8(recorderPage)));
    manager.setWebPage(&page);
    manager.addMenuOption("Open Project");
    const QString json = welcometest::scriptText(&page, "JSON.stringify(calls)");
    EXPECT_EQ(json, R"([["addMenuItem","Open Project","","internalmenuoption:///2"]])");
}

struct LinkCase {
    const char* url;
    bool controlled;
    const char* selection;
};

// A manager that offered three menu options, seven items in list 1 and
// one in list 2.
void offerSome(RecordingManager& manager)
{
    for (const char* option : {"Open Data", "Open Project", "Exit"})
        manager.addMenuOption(option);
    manager.setMRU1List("Recent Projects", {"a", "b", "c", "d", "e", "f", "g"});
    manager.setMRU2List("Recent Files", {"x"});
}

TEST(WelcomeScreenManager, DecodesLinksToWhatThePageOffered)
{
    const char* const refused = "reportError Unexpected selection!";
    const LinkCase cases[] = {
        {"internallist1:///7", true, "mruItemSelected 1 7"},
        {"internallist2:///1", true, "mruItemSelected 2 1"},
        {"InternalList1:///4", true, "mruItemSelected 1 4"},
        {"internalmenuoption:///3", true, "menuOptionSelected 3"},
        {"internalmenuoption:///1", true, "menuOptionSelected 1"},
        {"internallist1:///8", false, refused},
        {"internallist2:///2", false, refused},
        {"internallist1:///0", false, refused},
        {"internallist1:///-1", false, refused},
        {"internallist1:///x", false, refused},
        {"internallist1:///4294967297", false, refused},
        {"internallist3:///1", false, refused},
        {"internallist-1:///1", false, refused},
        {"internallist:///7", false, refused},
        {"internallist0:///7", false, refused},
        {"internallistx:///1", false, refused},
        {"internalmenuoption:///4", false, refused},
        {"internalmenuoption:///0", false, refused},
        {"internalmenuoption:///-1", false, refused},
        {"internalmenuoption:///-2", false, refused},
        {"internalmenuoption:///x", false, refused},
        {"close:///1", false, refused},
        {"https://example.com/1", false, refused},
    };
    for (const LinkCase& c : cases) {
        RecordingManager manager;
        offerSome(manager);
        const QUrl url(QString::fromLatin1(c.url));
        EXPECT_EQ(manager.isControlledUrl(url), c.controlled) << c.url;
        manager.urlSelected(url);
        EXPECT_EQ(manager.events, std::vector<std::string>{c.selection}) << c.url;
    }
}

TEST(WelcomeScreenManager, ALinkCountsOnlyWhileItsItemIsOffered)
{
    RecordingManager manager;
    manager.setMRU1List("Recent Projects", {"a", "b"});
    EXPECT_TRUE(manager.isControlledUrl(QUrl("internallist1:///2")));
    manager.setMRU1List("Recent Projects", {"a"});
    EXPECT_FALSE(manager.isControlledUrl(QUrl("internallist1:///2")));
    EXPECT_TRUE(manager.isControlledUrl(QUrl("internallist1:///1")));
    manager.clearMRU1List();
    EXPECT_FALSE(manager.isControlledUrl(QUrl("internallist1:///1")));
    manager.urlSelected(QUrl("internallist1:///1"));
    EXPECT_EQ(manager.lastEvent(), "reportError Unexpected selection!");
}

struct FileCase {
    const char* link;
    const char* expected; // relative to the files directory; null: refused
};

TEST(WelcomeScreenManager, ResolvesFileLinksInsideTheFilesDirectory)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString files = root.filePath("install");
    ASSERT_TRUE(QDir().mkpath(files + "/doc"));
    ASSERT_TRUE(QDir().mkpath(root.filePath("outside")));
    QFile secret(root.filePath("outside/secret.pdf"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.close();
    ASSERT_TRUE(QFile::link(root.filePath("outside"), files + "/doc/linked"));
    // Dangling links, out of the folder and into it.
    ASSERT_TRUE(QFile::link(root.filePath("outside/later.pdf"), files + "/doc/dangling.pdf"));
    ASSERT_TRUE(QFile::link(files + "/doc/gone.pdf", files + "/doc/dangling-inside.pdf"));
    ASSERT_TRUE(QFile::link(root.filePath("outside/gone"), files + "/doc/danglingdir"));

    const FileCase cases[] = {
        {"file:///doc/zqum.pdf", "/doc/zqum.pdf"},
        {"file:///doc/User%20Manual.pdf", "/doc/User Manual.pdf"},
        {"file:///doc/a%23b.pdf", "/doc/a#b.pdf"},
        {"file:///doc/sub/../zqum.pdf", "/doc/zqum.pdf"},
        {"file:///doc/..%2F..%2Foutside%2Fsecret.pdf", nullptr},
        {"file:///doc/%2e%2e/%2e%2e/outside/secret.pdf", nullptr},
        {"file:///../outside/secret.pdf", nullptr},
        {"file:///doc/linked/secret.pdf", nullptr},
        {"file:///doc/dangling.pdf", nullptr},
        {"file:///doc/dangling-inside.pdf", nullptr},
        {"file:///doc/danglingdir/x.pdf", nullptr},
        {"file:///doc/missing/x.pdf", "/doc/missing/x.pdf"},
        {"file:///", nullptr},
    };
    RecordingManager manager;
    manager.setFilesDirectory(files.toStdString());
    for (const FileCase& c : cases) {
        const QUrl resolved = manager.getFileFullUrl(QUrl(QString::fromLatin1(c.link)));
        if (c.expected)
            EXPECT_EQ(resolved, QUrl::fromLocalFile(files + QString::fromLatin1(c.expected))) << c.link;
        else
            EXPECT_TRUE(resolved.isEmpty()) << c.link << " gave " << resolved.toString().toStdString();
    }

    RecordingManager unset;
    EXPECT_TRUE(unset.getFileFullUrl(QUrl("file:///doc/zqum.pdf")).isEmpty());
}

} // namespace
