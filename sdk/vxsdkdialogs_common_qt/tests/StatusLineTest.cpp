// The SDK status line: what shows when, the texts, the stop button and the
// status tip. The status line is one per process: every test uses the same
// window and leaves the status line as it found it.

#include <sdkqt_testsupport/QtEngineTest.h>

#include <vxsdkdialogs_common_qt/statusline/StatusLine.h>
#include <vxsdkdialogs_common_qt/statusline/StatusLinePropertiesManager.h>

#include <vxsdkintegrationmanager/services/ProgressStatusService.h>
#include <vxsdkintegrationmanager/services/RunningCoordsService.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusTipEvent>

using vantrex::dialogs::common::StatusLine;

namespace {

namespace services = vantrex::sdk::integration::services;

// The engine's callbacks of the current progress and coordinates services.
struct EngineProgress : services::ProgressStatusServiceAbstract {
    static void start(bool bar, bool interruptible)
    {
        static_ProgressMonitorStartCallback(bar ? TRUE : FALSE, interruptible ? TRUE : FALSE, 0);
    }
    static void update(int percent) { static_ProgressMonitorCallback(percent, 0); }
    static void finish() { static_ProgressMonitorFinishCallback(0); }
    static void status(const char* text) { static_StatusLineCallback(text, 0); }
};
struct EngineCoordinates : services::RunningCoordsServiceAbstract {
    static void show(const char* first, const char* second) { static_StatusLineCoordsCallback(first, second, 0); }
};

// The window lives as long as the test program (its status line is the
// process's): it is never deleted.
QMainWindow& window()
{
    static QMainWindow* w = [] {
        auto* made = new QMainWindow;
        made->setStatusBar(StatusLine::getInstance(*made));
        return made;
    }();
    return *w;
}

class StatusLineTest : public sdkqttest::QtEngineTest {
protected:
    void SetUp() override
    {
        sdkqttest::QtEngineTest::SetUp();
        line = StatusLine::getInstance(window());
        labels = line->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        progress = line->findChild<QProgressBar*>();
        stop = line->findChild<QPushButton*>();
    }
    void TearDown() override
    {
        EngineProgress::finish();
        setInterface("ShowStatusLine", true);
        setInterface("ShowCoordinates", true);
        VexEngClearInterruptedIfNotBusy();
        sdkqttest::QtEngineTest::TearDown();
    }
    static void setInterface(const char* name, bool on)
    {
        testsupport::EngineLock lock;
        vantrex::toolbox::StyleValue("Interface", name).setValue(on);
    }
    // Status line, coordinates, progress bar, stop button: shown or not.
    std::vector<bool> parts() const
    {
        return {!line->isHidden(), !labels.at(0)->isHidden() && !labels.at(1)->isHidden(), !progress->isHidden(),
                !stop->isHidden()};
    }

    StatusLine* line = nullptr;
    QList<QLabel*> labels;
    QProgressBar* progress = nullptr;
    QPushButton* stop = nullptr;
};

} // namespace

TEST_F(StatusLineTest, TheProgressBarAndTheStopButtonTakeTheCoordinatesPlace)
{
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->width(), 150);
    EXPECT_EQ(parts(), (std::vector<bool>{true, true, false, false}));
    struct Case {
        std::function<void()> engine;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {[] { EngineProgress::start(true, false); }, {true, false, true, false}},
        {[] { EngineProgress::update(40); }, {true, false, true, false}},
        {[] { EngineProgress::finish(); }, {true, true, false, false}},
        {[] { EngineProgress::start(false, true); }, {true, false, false, true}},
        {[] { EngineProgress::finish(); }, {true, true, false, false}},
        {[] { EngineProgress::update(20); }, {true, false, true, false}}, // an update without a start
    };
    for (const Case& c : cases) {
        c.engine();
        EXPECT_EQ(parts(), c.shown);
    }
    EXPECT_EQ(progress->value(), 20);
    EngineProgress::finish();
    EXPECT_EQ(progress->value(), 0);
}

TEST_F(StatusLineTest, WithoutShowStatusLineNothingShowsWhateverTheEngineReports)
{
    setInterface("ShowStatusLine", false);
    EngineProgress::start(true, true);
    EXPECT_EQ(parts(), (std::vector<bool>{false, false, false, false}));
    setInterface("ShowStatusLine", true);
    EXPECT_EQ(parts(), (std::vector<bool>{true, false, true, true}));
    EngineProgress::finish();
    setInterface("ShowCoordinates", false);
    EXPECT_EQ(parts(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(StatusLineTest, TextsAndCoordinatesAreShownAsTheEngineSendsThem)
{
    QSignalSpy messages(line, &QStatusBar::messageChanged);
    {
        testsupport::EngineLock lock;
        VexUtilPleaseWait("Loading grid", TRUE);
    }
    EXPECT_EQ(line->currentMessage(), "Loading grid");
    EngineProgress::status("Loading grid");
    EXPECT_EQ(messages.count(), 1) << "the same text twice is shown once";
    {
        testsupport::EngineLock lock;
        VexUtilPleaseWait(nullptr, FALSE);
    }
    EXPECT_EQ(line->currentMessage(), "");
    EXPECT_EQ(messages.count(), 2);
    EngineCoordinates::show("X = 1.5", "Y = 2");
    EXPECT_EQ(labels[0]->text(), "X = 1.5");
    EXPECT_EQ(labels[1]->text(), "Y = 2");
    EngineCoordinates::show("", "");
}

TEST_F(StatusLineTest, StopInterruptsTheEngineOncePerClick)
{
    EngineProgress::start(false, true);
    stop->click();
    EXPECT_EQ(VexUtilInterruptIsSet(), TRUE);
}

TEST_F(StatusLineTest, AClearedStatusTipBringsTheEngineStatusBack)
{
    {
        testsupport::EngineLock lock;
        VexUtilPleaseWait("Ready", TRUE);
    }
    line->showMessage("A tool tip's help");
    QStatusTipEvent cleared{QString()};
    QCoreApplication::sendEvent(&window(), &cleared);
    QCoreApplication::processEvents();
    EXPECT_EQ(line->currentMessage(), "Ready");
    {
        testsupport::EngineLock lock;
        VexUtilPleaseWait(nullptr, FALSE);
    }
    EngineProgress::status("");
    line->showMessage("A tool tip's help");
    QCoreApplication::sendEvent(&window(), &cleared);
    QCoreApplication::processEvents();
    EXPECT_EQ(line->currentMessage(), "") << "no engine status: nothing posted";
}
