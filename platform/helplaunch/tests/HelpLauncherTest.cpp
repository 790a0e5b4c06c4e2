#include <helplaunch/HelpLauncher.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes the URLs the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

class HelpLauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile page(folder.filePath("macro_record.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
        for (const char* scheme : {"file", "https"})
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        launcher().setHelpFolder(folder.path().toStdString());
        launcher().setReporter([this](const std::string& m) { reports.push_back(m); });
    }
    void TearDown() override
    {
        for (const char* scheme : {"file", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
        launcher().setReporter({});
    }
    static vantrex::HelpLauncher& launcher() { return vantrex::HelpLauncher::getInstance(); }

    QTemporaryDir folder;
    UrlCatcher catcher;
    std::vector<std::string> reports;
};

} // namespace

TEST_F(HelpLauncherTest, APageOfTheHelpFolderOpensWithItsAnchor)
{
    EXPECT_TRUE(launcher().launchHelp("macro_record.html#start"));
    ASSERT_EQ(catcher.opened.size(), 1u);
    EXPECT_EQ(catcher.opened[0].toLocalFile(), folder.filePath("macro_record.html"));
    EXPECT_EQ(catcher.opened[0].fragment(), "start");
    EXPECT_TRUE(reports.empty());
}

TEST_F(HelpLauncherTest, AMissingPageIsReportedAndNotOpened)
{
    for (const char* link : {"curve_fit_spline.html", ""}) {
        EXPECT_FALSE(launcher().launchHelp(link));
        EXPECT_TRUE(catcher.opened.empty());
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"The help page \"curve_fit_spline.html\" could not be found.",
                                                  "The help page \"\" could not be found."}));
}

TEST_F(HelpLauncherTest, AFullAddressOpensAsItIs)
{
    EXPECT_TRUE(launcher().launchHelp("https://help.example/zq/index.html"));
    ASSERT_EQ(catcher.opened.size(), 1u);
    EXPECT_EQ(catcher.opened[0].toString(), "https://help.example/zq/index.html");
    EXPECT_EQ(launcher().pageFile("https://help.example/zq/index.html"), "");
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

#include "HelpLauncherTest.moc"
