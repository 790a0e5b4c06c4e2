// The main window under a display: its first size and layout memory, the
// central stack, the sidebar pages and their deferred callbacks, file drops,
// the interface lock, the status line and the small window helpers.

#include "TestSupport.h"

#include <zqapp/Adapters.h>
#include <zqapp/ApplicationData.h>

#include <vxtoolbox/StringList.h>
#include <zqapp/DrawAreaFactory.h>
#include <zqapp/EventFilterAction.h>
#include <zqapp/InterfaceLock.h>
#include <zqapp/MainWindow.h>
#include <zqapp/StartupOptions.h>
#include <zqapp/StatusLine.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>
#include <zqcore/Progress.h>

#include <zqcoreui/KeyFrameDockWidget.h>
#include <zqcoreui/VantrexDockWidget.h>
#include <zqcoreui/VantrexSpinBox.h>

#include <vxsdkintegrationmanager/EventManagerInterface.h>
#include <vxsdkintegrationmanager/intern/MouseEvent.h>
#include <vxsdkintegrationmanager_qt/Manager.h>

#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <welcomepage/WelcomeScreenWidget.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopWidget>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using namespace vantrexzq;
using zqapptest::FakeProject;
using zqapptest::FakeRunner;
using zqapptest::FakeXYData;
using zqapptest::Registered;
using Words = std::vector<std::string>;

// Records the calls of the classic dialog layer.
struct FakeClassic : ClassicInterfaceInterface {
    Words calls;
    bool updating = false;
    // The object that had the keyboard focus when the last button callback ran.
    QString focusAtButton;
    void registerClassicDialogs() override {}
    void initTimerAndMainWindow() override {}
    void activateCurrentSidebar() override { calls.push_back("activate sidebar"); }
    void refreshCurrentPlotKind() override {}
    void syncSidebarWithFrame(bool) override {}
    void syncMouseModeControls() override {}
    void closeDialogsForNewData() override { calls.push_back("close dialogs"); }
    void clearGeometryBuffer() override {}
    void processDrawnGeometry() override {}
    void afterXyDataLoad() override { calls.push_back("after xy load"); }
    void launchCompareDialog() override {}
    void restrictMappingStyleTabs() override {}
    bool isListSelectionCallbackActive() const override { return false; }
    bool isWidgetUpdateInProgress() const override { return updating; }
    void enterSidebarPage(int index) override { calls.push_back("enter " + std::to_string(index)); }
    void leaveSidebarPage(int index) override { calls.push_back("leave " + std::to_string(index)); }
    void buttonCallback(const std::string& control) override
    {
        calls.push_back("button " + control);
        focusAtButton = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    void optionCallback(const std::string& control, int item) override
    {
        calls.push_back("option " + control + " " + std::to_string(item));
    }
    void listCallback(const std::string& control, const std::vector<int>& rows) override
    {
        std::string call = "list " + control;
        for (int row : rows)
            call += " " + std::to_string(row);
        calls.push_back(call);
    }
};

class WindowTest : public zqapptest::ManagerTest {
protected:
    void SetUp() override
    {
        zqapptest::ManagerTest::SetUp();
        QSettings().clear();
        window = std::make_unique<MainWindow>(options, &ApplicationOptions::getInstance().quitting, &runner);
        window->setMacroRunner(&runner);
    }
    void TearDown() override
    {
        window.reset();
        zqapptest::ManagerTest::TearDown();
    }
    template <typename T>
    T* control(const char* name)
    {
        return qobject_cast<T*>(window->ui->widget(name));
    }

    StartupOptions options;
    FakeRunner runner;
    FakeXYData xy;
    FakeProject project;
    FakeClassic classic;
    Registered<XYDataManagerInterface> r1{&xy};
    Registered<ProjectSessionInterface> r2{&project};
    Registered<ClassicInterfaceInterface> r3{&classic};
    std::unique_ptr<MainWindow> window;
};

TEST_F(WindowTest, FirstStartSizeAndDocks)
{
    window->restoreWindowState();
    window->show();
    const QRect area = QApplication::desktop()->availableGeometry(window.get());
    EXPECT_EQ(window->width(), static_cast<int>(area.width() * 0.6));
    EXPECT_EQ(window->height(), static_cast<int>(area.height() * 0.75));
    EXPECT_TRUE(window->ui->VantrexSidebar->isVisible());
    EXPECT_FALSE(window->keyFrameDockWidget()->isVisible());
    EXPECT_EQ(window->windowTitle(), "Vantrex ZQ 2022 R1");
    EXPECT_FALSE(window->hasAutomationServer());
}

TEST_F(WindowTest, WelcomePageFirstThenThePlotAreaAfterALoad)
{
    EXPECT_EQ(window->centralStack()->currentWidget(), window->plotAreaWidget());
    window->showWelcomeScreen();
    EXPECT_EQ(window->centralStack()->currentWidget(), window->welcomePage());
    project.updateAfterLoad();
    EXPECT_EQ(window->centralStack()->currentWidget(), window->plotAreaWidget());
}

TEST_F(WindowTest, LayoutIsWrittenOnCloseAndRestoredOnTheNextStart)
{
    window->restoreWindowState();
    window->show();
    window->resize(900, 800);
    project.saveAnswer = false;
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(ApplicationOptions::getInstance().quitting);
    EXPECT_FALSE(QSettings().contains("mainwindow/SizeAndPosition2020"));
    EXPECT_EQ(project.calls, (Words{"ask to save"}));

    project.saveAnswer = true;
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(ApplicationOptions::getInstance().quitting);
    EXPECT_TRUE(QSettings().contains("mainwindow/state2020"));
    ApplicationOptions::getInstance().quitting = false;

    MainWindow next(options, &ApplicationOptions::getInstance().quitting, &runner);
    next.restoreWindowState();
    EXPECT_EQ(next.size(), QSize(900, 800));
    EXPECT_TRUE(next.ui->VantrexSidebar->isVisibleTo(&next));
    EXPECT_FALSE(next.keyFrameDockWidget()->isVisibleTo(&next));
}

// Opens the drag and drop handlers to the test.
struct DropTarget : MainWindow {
    using MainWindow::MainWindow;
    using MainWindow::dragEnterEvent;
    using MainWindow::dropEvent;
};

TEST_F(WindowTest, DroppedFilesReachTheLoaderAtTheNextIdleMoment)
{
    window.reset();
    DropTarget target(options, &ApplicationOptions::getInstance().quitting, &runner);
    QMimeData text;
    text.setText("plain text");
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    refused.ignore();
    target.dragEnterEvent(&refused);
    EXPECT_FALSE(refused.isAccepted());

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/data/b.usy"), QUrl::fromLocalFile("/data/run.mcr"),
                   QUrl(QStringLiteral("https://example.org/x"))});
    QDragEnterEvent accepted(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    accepted.ignore();
    target.dragEnterEvent(&accepted);
    EXPECT_TRUE(accepted.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    target.dropEvent(&drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_TRUE(xy.calls.empty());
    runIdle();
    EXPECT_EQ(xy.calls, (Words{"folder ", "list /data/b.usy prefix='' append=0"}));
    EXPECT_TRUE(runner.runs.empty());
    xy.calls.clear();
    runIdle();
    EXPECT_TRUE(xy.calls.empty());
}

TEST_F(WindowTest, PageChangesRunLeaveThenEnter)
{
    QStackedWidget* stack = window->ui->sidebarStackedWidget;
    EXPECT_EQ(window->currentSidebarPage(), -1);
    stack->setCurrentIndex(0);
    stack->setCurrentIndex(5);
    stack->setCurrentIndex(5);
    stack->setCurrentIndex(0);
    EXPECT_EQ(classic.calls, (Words{"enter 0", "leave 0", "enter 5", "leave 5", "enter 0"}));
}

TEST_F(WindowTest, HidingTheSidebarShowsTheBlankPageAndShowingItResyncsAtIdle)
{
    window->show();
    window->ui->sidebarStackedWidget->setCurrentIndex(5);
    classic.calls.clear();
    window->ui->VantrexSidebar->hide();
    EXPECT_EQ(window->ui->sidebarStackedWidget->currentIndex(), MainWindowGenerated::kBlankPageIndex);
    EXPECT_EQ(classic.calls, (Words{"leave 5", "enter 10"}));
    classic.calls.clear();
    runner.running = true;
    window->ui->VantrexSidebar->show();
    window->ui->VantrexSidebar->hide();
    window->ui->VantrexSidebar->show();
    runIdle();
    EXPECT_TRUE(std::find(classic.calls.begin(), classic.calls.end(), "activate sidebar") == classic.calls.end());
    runner.running = false;
    runIdle();
    runIdle();
    EXPECT_EQ(std::count(classic.calls.begin(), classic.calls.end(), "activate sidebar"), 1);
}

TEST_F(WindowTest, OptionMenusAndListsAnswerOnceAtIdle)
{
    QComboBox* type = control<QComboBox>("PlotType_OPT_S2");
    ASSERT_NE(type, nullptr);
    type->addItems({"XY Variables", "XY Entities", "XY Subsets"});
    classic.calls.clear();
    type->setCurrentIndex(1);
    type->setCurrentIndex(2);
    EXPECT_TRUE(classic.calls.empty());
    runIdle();
    EXPECT_EQ(classic.calls, (Words{"option PlotType_OPT_S2 3"}));

    classic.calls.clear();
    type->clear(); // index -1: nothing scheduled
    classic.updating = true;
    type->addItem("XY Variables"); // the program's own change
    classic.updating = false;
    runIdle();
    EXPECT_TRUE(classic.calls.empty());

    QListWidget* entities = control<QListWidget>("Entities_MLST_S2");
    entities->addItems({"P1", "P2", "I1", "I2"});
    entities->item(1)->setSelected(true);
    entities->item(3)->setSelected(true);
    runIdle();
    EXPECT_EQ(classic.calls, (Words{"list Entities_MLST_S2 2 4 0"}));
}

TEST_F(WindowTest, ButtonsFinishTheTextFieldFirstAndTogglesActInPlace)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    control<VantrexSpinBox>("Page_TFS_S12")->setValue(1);
    const struct {
        int page;
        const char* field;
        const char* button;
    } cases[] = {{2, "Height1_TF_S9", "Style1_BTN_S9"}, {4, "Page_TFS_S12", "NewPage_BTN_S12"}};
    for (const auto& c : cases) {
        QWidget* field = window->ui->widget(c.field);
        auto* button = control<QAbstractButton>(c.button);
        ASSERT_TRUE(field && button) << c.field;
        window->ui->sidebarStackedWidget->setCurrentIndex(c.page);
        field->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), field) << c.field;
        classic.calls.clear();
        emit button->released();
        EXPECT_EQ(classic.calls.back(), std::string("button ") + c.button);
        EXPECT_EQ(classic.focusAtButton, c.button) << "the field gave up the focus while the button's callback ran";
        EXPECT_EQ(QApplication::focusWidget(), field) << c.field;
    }

    classic.calls.clear();
    control<QAbstractButton>("ShowSource_TOG_S8")->setChecked(true);
    EXPECT_EQ(classic.calls, (Words{"option ShowSource_TOG_S8 1"}));
}

int g_upSteps = 0;
int g_downSteps = 0;

TEST_F(WindowTest, TheFreestyleNumberFieldsStepThroughTheirCallbacksAtIdle)
{
    for (const char* name : {"Page_TFS_S12", "FrameNum_TFS_S12", "MapNum_TFS_S12"}) {
        auto* field = control<VantrexSpinBox>(name);
        ASSERT_NE(field, nullptr) << name;
        EXPECT_FALSE(field->keyboardTracking()) << name;
        EXPECT_FALSE(field->runsCallbacksAtOnce()) << name;
        EXPECT_EQ(field->decimals(), 0) << name;
        EXPECT_EQ(field->maximum(), 1.79769e+308) << name;
    }
    auto* page = control<VantrexSpinBox>("Page_TFS_S12");
    page->setValue(2);
    page->stepBy(1); // no callback yet: nothing happens
    runIdle();
    g_upSteps = g_downSteps = 0;
    page->setUpCallback([] { ++g_upSteps; });
    page->setDownCallback([] { ++g_downSteps; });
    page->stepBy(1);
    EXPECT_EQ(g_upSteps, 0) << "the step waits for the engine's next idle moment";
    runIdle();
    page->stepBy(-3);
    runIdle();
    EXPECT_EQ(g_upSteps, 1);
    EXPECT_EQ(g_downSteps, 1);
    EXPECT_EQ(page->value(), 2.0) << "the callbacks decide what a step means";
}

TEST_F(WindowTest, TheSidebarDockTogglesWhenItDocksAgainAndTheKeyFrameDockBuildsItsContents)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    int toggled = 0;
    QAction toggle;
    QObject::connect(&toggle, &QAction::triggered, [&toggled] { ++toggled; });
    window->ui->VantrexSidebar->setToggleAction(&toggle);
    window->ui->VantrexSidebar->setFloating(true);
    EXPECT_EQ(toggled, 0) << "undocking without a drag triggers nothing";
    window->ui->VantrexSidebar->setFloating(false);
    EXPECT_EQ(toggled, 1);
    window->ui->VantrexSidebar->setToggleAction(nullptr);
    ASSERT_NE(window->keyFrameDockWidget()->widget(), nullptr);
    EXPECT_EQ(window->keyFrameDockWidget()->widget()->objectName(), "keyFrameDocWidgetContents");
}

TEST_F(WindowTest, TheFormHasItsPagesAndNamedControls)
{
    ASSERT_EQ(window->ui->pages.size(), 11u);
    const char* pages[] = {"Sidebar10_CustomEntities", "Sidebar3_XYCustom", "Sidebar9_PaperLayout", "Sidebar6_RFT",
                           "Sidebar12_XYFreestyle",    "Sidebar2_XYEntities", "Sidebar13_HistoryMatch",
                           "Sidebar8_FlowTables",      "Sidebar7_Completions", "Sidebar11_XYSubsets",
                           "Sidebar0_BlankPage"};
    for (std::size_t i = 0; i < 11; ++i)
        EXPECT_EQ(window->ui->pages[i]->objectName(), pages[i]);
    std::size_t controls = 0;
    for (const auto& page : window->ui->controls)
        controls += page.size();
    EXPECT_GT(controls, 250u);
    for (const char* name : {"Lines_TOG_S10", "Entities_SLST_S3", "Width2_TF_S9", "RftText_BB_S6", "MapNum_TFS_S12",
                             "ZoomLock_BB_S11", "Multi_TAB_S13", "DepVar_LBL_S8", "ShowPercent_TOG_S7",
                             "SubEntities_SLST_S11", "BBHelp_BB_S2"})
        EXPECT_NE(window->ui->widget(name), nullptr) << name;
    EXPECT_EQ(window->ui->VantrexSidebar->windowTitle(), "Plot Controls");
    EXPECT_EQ(window->ui->VantrexSidebar->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    EXPECT_EQ(window->keyFrameDockWidget()->allowedAreas(), Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
}

TEST_F(WindowTest, InterfaceLockNestsAndSwitchesOnlyAtTheOutermostLevel)
{
    window->show();
    QWidget* central = window->centralWidget();
    {
        InterfaceLock outer;
        EXPECT_FALSE(central->isEnabled());
        EXPECT_FALSE(window->acceptDrops());
        {
            InterfaceLock inner;
            EXPECT_EQ(InterfaceLock::depth(), 2);
        }
        EXPECT_FALSE(central->isEnabled());
    }
    EXPECT_TRUE(central->isEnabled());
    EXPECT_TRUE(window->acceptDrops());
    EXPECT_TRUE(window->ui->VantrexSidebar->isEnabled());
}

TEST_F(WindowTest, StatusLineProgressAndCancel)
{
    StatusLine& line = *window->statusLine();
    line.setStatusLine("engine status");
    line.beginProgress(true, true, true);
    EXPECT_TRUE(line.progressActive());
    line.setProgressText("Loading");
    EXPECT_EQ(line.progressText(), "Loading... ");
    line.setStatusLine("dropped while the program's progress runs");
    EXPECT_EQ(line.statusMessage(), "");
    line.cancel();
    line.cancel();
    EXPECT_TRUE(line.isCancelRequested());
    EXPECT_TRUE(isCancelRequested());
    line.setProgressText("Still loading");
    EXPECT_EQ(line.progressText(), "Canceling, please wait...");
    line.endProgress();
    EXPECT_FALSE(line.progressActive());
    EXPECT_FALSE(line.isCancelRequested());
    line.cancel(); // no progress: nothing
    EXPECT_FALSE(line.isCancelRequested());
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(WindowTest, TaskProgressShowsInTheStatusLine)
{
    StatusLine& line = *window->statusLine();
    {
        std::unique_ptr<vantrex::ui::TaskProgress> task = makeTaskProgress("Reading", 4);
        EXPECT_TRUE(line.progressActive());
        EXPECT_EQ(line.progressText(), "Reading... ");
    }
    EXPECT_FALSE(line.progressActive());
}

TEST_F(WindowTest, PlaybackHidesTheSidebarAndToolBarsAndGivesBackTheirVisibility)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* shownBar = new QToolBar(window.get());
    auto* hiddenBar = new QToolBar(window.get());
    window->addToolBar(shownBar);
    window->addToolBar(hiddenBar);
    shownBar->show();
    hiddenBar->hide();
    window->setMacroRunner(&runner);
    ASSERT_FALSE(runner.listeners.empty());
    ASSERT_TRUE(window->ui->VantrexSidebar->isVisible());
    ASSERT_TRUE(shownBar->isVisible());
    runner.listeners.back()->beforeMacroRun("x.mcr");
    EXPECT_FALSE(window->ui->VantrexSidebar->isVisible());
    EXPECT_FALSE(shownBar->isVisible());
    EXPECT_NE(std::find(classic.calls.begin(), classic.calls.end(), "close dialogs"), classic.calls.end());
    runner.listeners.back()->afterMacroRun();
    EXPECT_TRUE(window->ui->VantrexSidebar->isVisible());
    EXPECT_TRUE(shownBar->isVisible());
    EXPECT_FALSE(hiddenBar->isVisible());
}

TEST(DrawAreaFactory, AnswersItsOneDrawArea)
{
    GLDrawAreaFactory none(nullptr);
    EXPECT_EQ(none.createGLDrawArea(vantrex::toolbox::StringList()), nullptr);
    EXPECT_NE(qobject_cast<vantrex::sdk::integration::GLDrawAreaFactoryInterface*>(&none), nullptr);
}

TEST(EventFilterAction, TheActionDecidesWhetherAnEventIsConsumed)
{
    QLineEdit edit;
    bool consume = true;
    auto* filter = new ui::EventFilterAction(
        [&consume](QObject*, QEvent* event) { return event->type() == QEvent::KeyPress && consume; }, &edit);
    edit.installEventFilter(filter);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&edit, &a);
    EXPECT_EQ(edit.text(), "");
    consume = false;
    QApplication::sendEvent(&edit, &a);
    EXPECT_EQ(edit.text(), "a");
    ui::EventFilterAction empty({}, nullptr);
    EXPECT_FALSE(empty.eventFilter(&edit, &a));
}

TEST(MessageBoxDialog, ReturnsTheButtonPressed)
{
    for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::NoToAll}) {
        MessageBoxDialog box(QMessageBox::Question, "Append the file?",
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::NoToAll);
        EXPECT_EQ(box.windowTitle(), "Vantrex ZQ");
        QTimer::singleShot(0, [&box, button] { box.button(button)->click(); });
        EXPECT_EQ(box.exec(), button);
    }
}

} // namespace

namespace {

class StatusLineCoordinates : public WindowTest {};

TEST_F(StatusLineCoordinates, ShownForTwoDimensionalPlotsInTheCoordinateModes)
{
    // The test's page draws into this window: it goes before the window.
    createFirstPageAndFrame();
    struct PageRemover {
        ~PageRemover()
        {
            ZQAppLock lock;
            VexUtilPageDelete();
        }
    } remover;
    StatusLine& line = *window->statusLine();
    {
        ZQAppLock lock;
        vantrex::toolbox::StyleValue("Interface", "ShowStatusLine").setValue(true);
        vantrex::toolbox::StyleValue("Interface", "ShowCoordinates").setValue(true);
    }
    const struct {
        PlotType_e plotType;
        MouseMode_e mode;
        bool shown;
    } cases[] = {{PlotType_XYLine, MouseMode_Zoom, true},      {PlotType_XYLine, MouseMode_Probe, true},
                 {PlotType_XYLine, MouseMode_Translate, false}, {PlotType_Cartesian2D, MouseMode_Text, true},
                 {PlotType_Cartesian3D, MouseMode_Zoom, false}};
    for (const auto& c : cases) {
        ZQAppLock lock;
        VexUtilFrameSetPlotType(c.plotType);
        VexUtilMouseSetMode(MouseMode_Select);
        VexUtilMouseSetMode(c.mode);
        EXPECT_EQ(line.coordinatesShown(), c.shown) << c.plotType << " " << c.mode;
    }
    {
        ZQAppLock lock;
        vantrex::toolbox::StyleValue("Interface", "ShowCoordinates").setValue(false);
    }
    EXPECT_FALSE(line.coordinatesShown());
}

} // namespace

namespace {

using vantrex::sdk::integration::MouseEventInterface;

// Sends the event manager's mouse signals as the plot area does.
struct MouseSignals : vantrex::sdk::integration::EventManagerInterface {
    static void doublePress(MouseEventInterface& event)
    {
        EventManagerInterface& events = vantrex::sdk::integration::Manager::getInstance().getEventManager();
        (events.*(&MouseSignals::m_signalButtonDoublePressed))(event);
    }
};

struct RecordedDialogs : PlotDialogsInterface {
    Words calls;
    void openZoneStyleDialog(const std::string&) override { calls.push_back("zone style"); }
    void openPlotOptionsPage(PlotOptionsPage page) override { calls.push_back("page " + std::to_string(page)); }
    void refreshPlotOptionsPage(PlotOptionsPage) override {}
    void showXyAxesPage(const std::string&) override { calls.push_back("xy axes"); }
    void openPieChartsDialog() override { calls.push_back("pie charts"); }
    void openGeometryDetails(VexGeomID_t) override { calls.push_back("geometry"); }
    void createTextAt(double, double) override { calls.push_back("new text"); }
    void editText(VexTextID_t) override { calls.push_back("edit text"); }
    void openProbeDialog() override { calls.push_back("probe"); }
};

// A window over a page with one frame holding a text and a rectangle.
class PlotAreaTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        createFirstPageAndFrame();
        ZQAppLock lock;
        text = VexUtilTextCreate(CoordSys_Frame, 40, 60, Units_Point, 14, "label");
        VexUtilGeomRectangleCreate(CoordSys_Frame, 20, 20, 10, 10);
    }
    void TearDown() override
    {
        {
            ZQAppLock lock;
            VexUtilPageDelete();
        }
        WindowTest::TearDown();
    }
    static int pickCount()
    {
        ZQAppLock lock;
        return VexUtilPickListGetCount();
    }

    VexTextID_t text = 0;
};

TEST_F(PlotAreaTest, ARubberBandPicksTheTextsInsideOnly)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    {
        ZQAppLock lock;
        VexUtilPickDeselectAll();
        VexUtilDispatchWorkAreaEvent(1, 1, 1, WorkAreaEvent_ButtonPress, FALSE, FALSE, FALSE);
        VexUtilDispatchWorkAreaEvent(4000, 4000, 1, WorkAreaEvent_Motion, FALSE, FALSE, FALSE);
        VexUtilDispatchWorkAreaEvent(4000, 4000, 1, WorkAreaEvent_ButtonRelease, FALSE, FALSE, FALSE);
    }
    ZQAppLock lock;
    ASSERT_EQ(VexUtilPickListGetCount(), 1) << "the text; the rectangle stays unpicked";
    EXPECT_EQ(VexUtilPickListGetType(1), PickObject_Text);
    EXPECT_EQ(VexUtilPickListGetText(1), text);
}

TEST_F(PlotAreaTest, ADoubleClickOnAPickedTextOpensItsEditorAtTheNextIdleMoment)
{
    RecordedDialogs dialogs;
    Registered<PlotDialogsInterface> registered{&dialogs};
    {
        ZQAppLock lock;
        ASSERT_EQ(VexUtilPickText(text, FALSE), TRUE);
    }
    vantrex::sdk::integration::intern::MouseEvent right(MouseEventInterface::MouseButton_Right, 5, 5, 0);
    MouseSignals::doublePress(right);
    runIdle();
    EXPECT_TRUE(dialogs.calls.empty()) << "only the left button edits";
    vantrex::sdk::integration::intern::MouseEvent left(MouseEventInterface::MouseButton_Left, 5, 5, 0);
    MouseSignals::doublePress(left);
    EXPECT_TRUE(dialogs.calls.empty());
    runIdle();
    EXPECT_EQ(dialogs.calls, (Words{"edit text"}));
    ASSERT_EQ(pickCount(), 1);
}

} // namespace
