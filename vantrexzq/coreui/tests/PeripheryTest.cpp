// Usage events of plot-type switches and the file error box.

#include <zqcore_testsupport/EngineFixture.h>

#include <zqcoreui/FileErrorBox.h>
#include <zqcoreui/UsageEvents.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vantrexzq;

namespace {

struct RecordingSink : UsageEventSinkInterface {
    bool collecting = true;
    std::vector<std::vector<std::string>> events;
    bool isCollecting() const override { return collecting; }
    void record(const std::string& c, const std::string& a, const std::string& l) override { events.push_back({c, a, l}); }
};

} // namespace

TEST(UsageEvents, ASwitchSendsThePlotTypeThenTheSource)
{
    RecordingSink sink;
    recordGuiActionUsage(11, GuiActionSource_Sidebar, sink);
    EXPECT_EQ(sink.events, (std::vector<std::vector<std::string>>{{"ChangePlotType", "3DGrid", ""},
                                                                   {"GUI Action: Sidebar", "ChangePlotType", ""}}));
    sink.events.clear();
    sink.collecting = false;
    recordGuiActionUsage(10, GuiActionSource_Menu, sink);
    EXPECT_TRUE(sink.events.empty()) << "nothing without consent";
}

TEST(UsageEvents, NamesOfPlotTypesAndSources)
{
    const std::pair<int, const char*> types[] = {{1, "XYVariables"}, {2, "XYEntites"}, {9, "CompletionProfiles"},
                                                 {10, "2DGrid"},     {13, "PaperLayout"}, {0, "Unknown"},
                                                 {14, "Unknown"},    {-2, "Unknown"}};
    for (const auto& t : types)
        EXPECT_EQ(plotTypeUsageName(t.first), t.second) << t.first;
    const std::pair<int, const char*> sources[] = {
        {0, "GUI Action: Sidebar"}, {1, "GUI Action: Menu"}, {2, "GUI Action: Toolbar"}, {3, "GUI Action: Unknown"}};
    for (const auto& s : sources)
        EXPECT_EQ(guiActionCategory(s.first), s.second) << s.first;
    EXPECT_EQ(changePlotTypeEventName(), "ChangePlotType");
}

TEST(UsageEvents, TheDefaultSinkIsTheCollectorWhichIsOffUntilStarted)
{
    EXPECT_FALSE(usageDataCollector().isCollecting());
    EXPECT_NO_THROW(recordGuiActionUsage(11, GuiActionSource_Menu));
}

class FileErrorBoxTest : public zqcoretest::EngineTest {};

TEST_F(FileErrorBoxTest, InBatchModeTheReportGoesToTheOutput)
{
    initEngine({"-b"});
    ::testing::internal::CaptureStdout();
    showFileWriteError("b.csv", "disk full");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "File I/O Error: Error writing file b.csv\ndisk full\n");
}

TEST(FileErrorBox, AWriteErrorNamesTheFileWithOneOKButton)
{
    QString title, text, detail;
    int buttons = -1;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            detail = box->detailedText();
            buttons = box->buttons().size();
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            box->accept();
        }
    });
    showFileWriteError("a.csv", "Error opening or writing file.");
    EXPECT_EQ(title, "File I/O Error");
    EXPECT_EQ(text, "Error writing file a.csv");
    EXPECT_EQ(detail, "Error opening or writing file.");
    EXPECT_EQ(buttons, 2) << "OK and the show-details button";
}
