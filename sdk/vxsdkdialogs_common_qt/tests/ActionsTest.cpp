// UI actions that follow relevances and report failures, and help actions.

#include <sdkqt_testsupport/QtEngineTest.h>
#include <sdkqt_testsupport/TestRelevance.h>

#include <vxsdkdialogs_common_qt/dialog/LaunchHelpAction.h>
#include <vxsdkdialogs_common_qt/dialog/UIAction.h>

#include <helplaunch/HelpLauncher.h>

#include <boost/make_shared.hpp>

#include <QDesktopServices>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>

#include <stdexcept>

using vantrex::dialogs::common::LaunchHelpAction;
using vantrex::dialogs::common::TabWidgetLaunchHelpAction;

namespace {

using ActionsTest = sdkqttest::QtEngineTest;

// The help pages opened while it lives.
class OpenedPages : public QObject {
    Q_OBJECT
public:
    OpenedPages()
    {
        for (const char* name : {"macro_record.html", "curve_fit_spline.html", "zone_style.html"}) {
            QFile page(folder.filePath(name));
            page.open(QIODevice::WriteOnly);
        }
        QDesktopServices::setUrlHandler("file", this, "open");
        vantrex::HelpLauncher::getInstance().setHelpFolder(folder.path().toStdString());
        vantrex::HelpLauncher::getInstance().setReporter([this](const std::string& m) { reports.push_back(m); });
    }
    ~OpenedPages() override
    {
        QDesktopServices::unsetUrlHandler("file");
        vantrex::HelpLauncher::getInstance().setReporter({});
    }
    std::vector<std::string> names;
    std::vector<std::string> reports;

public slots:
    void open(const QUrl& url) { names.push_back(url.fileName().toStdString()); }

private:
    QTemporaryDir folder;
};

} // namespace

TEST_F(ActionsTest, AnActionWithoutRelevanceIsAlwaysEnabled)
{
    QObject parent;
    int runs = 0;
    UIAction* action = UIAction::createAction("Apply", parent, [&] { ++runs; }, {}, "Select a zone first.");
    EXPECT_TRUE(action->isEnabled());
    EXPECT_TRUE(action->statusTip().isEmpty());
    action->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(action->parent(), &parent);
}

TEST_F(ActionsTest, OffAtOnceAndOnAtIdleWithTheAnswerOfThatTime)
{
    QObject parent;
    auto relevance = boost::make_shared<sdkqttest::TestRelevance>(true);
    UIAction* action = UIAction::createAction("Apply", parent, [] {}, relevance, "Select a zone first.");
    EXPECT_TRUE(action->isEnabled());
    relevance->set(false);
    EXPECT_FALSE(action->isEnabled()) << "at once";
    EXPECT_EQ(action->statusTip(), "Select a zone first.");
    relevance->set(true);
    EXPECT_FALSE(action->isEnabled()) << "on again only at idle";
    EXPECT_TRUE(action->statusTip().isEmpty()) << "the status tip follows at once";
    relevance->set(false);
    relevance->set(true);
    const int asked = relevance->asked;
    idle();
    EXPECT_TRUE(action->isEnabled());
    EXPECT_LE(relevance->asked - asked, 2) << "one evaluation for the burst (plus the status tip's)";
    relevance->set(false);
    relevance->set(true);
    relevance->set(false);
    idle();
    EXPECT_FALSE(action->isEnabled()) << "the answer at idle time counts";
}

TEST_F(ActionsTest, AFailureBecomesOneEngineErrorAndTheActionStaysUsable)
{
    QObject parent;
    int runs = 0;
    UIAction* failing = UIAction::createAction("Apply", parent,
                                               [&] {
                                                   ++runs;
                                                   throw std::runtime_error("the zone is gone");
                                               },
                                               {}, "");
    failing->trigger();
    failing->trigger();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(shownTexts(MessageBoxType_Error),
              std::vector<std::string>(2, "Error while performing the requested operation.\n\nReason: the zone is gone"));

    shown().clear();
    UIAction* empty = UIAction::createAction("Empty", parent, boost::function<void()>(), {}, "");
    empty->trigger();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text.rfind("Error while performing the requested operation.\n\nReason: ", 0), 0u);

    shown().clear();
    UIAction* verbose = UIAction::createAction("Verbose", parent, [] { throw std::runtime_error(std::string(5000, 'x')); },
                                               {}, "");
    verbose->trigger();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text.size(), 4096u);
}

TEST_F(ActionsTest, HelpActionsOpenTheirPage)
{
    OpenedPages pages;
    QObject parent;
    LaunchHelpAction help("macro_record.html", parent);
    help.trigger();
    EXPECT_EQ(pages.names, std::vector<std::string>{"macro_record.html"});

    LaunchHelpAction missing("no_such_page.html", parent);
    missing.trigger();
    EXPECT_EQ(pages.reports, std::vector<std::string>{"The help page \"no_such_page.html\" could not be found."});
}

TEST_F(ActionsTest, TheTabHelpFollowsTheCurrentPageOfItsTabWidget)
{
    OpenedPages pages;
    QObject parent;
    QTabWidget tabs, other;
    QWidget* curve = new QWidget;
    QWidget* zone = new QWidget;
    tabs.addTab(curve, "Curve");
    tabs.addTab(zone, "Zone");
    tabs.setCurrentIndex(1);
    QWidget* otherPage = new QWidget;
    other.addTab(otherPage, "Other");
    other.addTab(new QWidget, "Unlisted");
    TabWidgetLaunchHelpAction help({{curve, "curve_fit_spline.html"}, {zone, "zone_style.html"}, {otherPage, "macro_record.html"}},
                                   &tabs, parent);
    EXPECT_EQ(help.link(), "zone_style.html") << "the current page's link from the start";
    tabs.setCurrentIndex(0);
    help.trigger();
    EXPECT_EQ(pages.names, std::vector<std::string>{"curve_fit_spline.html"});

    help.setTabWidget(&other);
    EXPECT_EQ(help.link(), "macro_record.html");
    tabs.setCurrentIndex(1);
    EXPECT_EQ(help.link(), "macro_record.html") << "the old tab widget no longer counts";
    other.setCurrentIndex(1);
    EXPECT_EQ(help.link(), "macro_record.html") << "a page without a link keeps the last one";
}

#include "ActionsTest.moc"
