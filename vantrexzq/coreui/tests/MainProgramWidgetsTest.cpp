// The main program's small Qt widgets: the fixed action group, the style
// adapter, the engine spin box, the sidebar dock and the key-frame dock.

#include <zqcore_testsupport/EngineFixture.h>
#include <zqcore_testsupport/FakeServices.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore/VexGUIVoidCallbackScheduler.h>
#include <zqcoreui/KeyFrameDockWidget.h>
#include <zqcoreui/QFixedActionGroup.h>
#include <zqcoreui/QStyleAdapter.h>
#include <zqcoreui/VantrexDockWidget.h>
#include <zqcoreui/VantrexSpinBox.h>

#include <vxsdkintegrationmanager/EventManagerInterface.h>

#include <vxsdkbase/VexUtil.h>

#include <QAction>
#include <QApplication>
#include <QCommonStyle>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QTest>

using namespace vantrexzq;

namespace {

std::vector<std::string> g_ran;
void up()
{
    g_ran.push_back("up");
}
void down()
{
    g_ran.push_back("down");
}

// The idle listeners of an event manager, served when the test says so.
class IdleEvents : public vantrex::sdk::integration::EventManagerInterface {
public:
    void addOnIdleListener(vantrex::sdk::integration::OnIdleListenerInterface* l) override { listeners.push_back(l); }
    void removeOnIdleListener(vantrex::sdk::integration::OnIdleListenerInterface* l) override
    {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), l), listeners.end());
    }
    bool isBusy() const override { return false; }
    void registerStopButton(const boost::shared_ptr<const vantrex::sdk::integration::StopButtonInterface>&) override {}
    void unRegisterStopButton(const boost::shared_ptr<const vantrex::sdk::integration::StopButtonInterface>&) override {}
    void idle()
    {
        const auto snapshot = listeners;
        for (auto* l : snapshot)
            l->onIdle(*this);
    }
    std::vector<vantrex::sdk::integration::OnIdleListenerInterface*> listeners;
};

class MainProgramWidgetsTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        g_ran.clear();
    }
};

struct FakePanel : KeyFrameAnimationPanelInterface {
    explicit FakePanel(QWidget& parent) : editor(new QWidget(&parent)) {}
    QWidget* widget() override { return editor; }
    void setKeyFrameCollection(const std::shared_ptr<KeyFrameCollection>& c) override { collections.push_back(c); }
    void storeTimelineTimes() override { ++stored; }
    boost::signals2::connection connectPlaybackStarted(const std::function<void()>& slot) override
    {
        return started.connect(slot);
    }
    boost::signals2::connection connectPlaybackEnded(const std::function<void()>& slot) override
    {
        return ended.connect(slot);
    }
    QWidget* editor;
    std::vector<std::shared_ptr<KeyFrameCollection>> collections;
    int stored = 0;
    boost::signals2::signal<void()> started, ended;
};

struct FakeFactory : KeyFrameAnimationFactoryInterface {
    std::unique_ptr<KeyFrameAnimationPanelInterface> createPanel(QWidget& parent) override
    {
        auto panel = std::make_unique<FakePanel>(parent);
        last = panel.get();
        return panel;
    }
    FakePanel* last = nullptr;
};

} // namespace

TEST_F(MainProgramWidgetsTest, AFixedActionGroupCanEndWithNoCheckedAction)
{
    QFixedActionGroup group(nullptr);
    group.setExclusive(true);
    QAction* measure = group.addAction("Measure");
    QAction* probe = group.addAction("Probe");
    measure->setCheckable(true);
    probe->setCheckable(true);
    group.setActionChecked(probe, true);
    EXPECT_EQ(group.checkedAction(), probe);
    group.setActionChecked(probe, false);
    EXPECT_EQ(group.checkedAction(), nullptr);
    EXPECT_EQ(group.actions().size(), 2) << "the action is back in the group";
    group.setActionChecked(measure, true);
    EXPECT_TRUE(group.isExclusive());
    EXPECT_EQ(group.checkedAction(), measure);
}

TEST_F(MainProgramWidgetsTest, TheStyleAdapterForwardsAndOwnsTheWrappedStyle)
{
    QPointer<QStyle> wrapped = new QCommonStyle;
    {
        QStyleAdapter adapter(wrapped);
        for (const auto metric : {QStyle::PM_DefaultFrameWidth, QStyle::PM_ScrollBarExtent, QStyle::PM_TabBarTabHSpace})
            EXPECT_EQ(adapter.pixelMetric(metric), wrapped->pixelMetric(metric)) << metric;
    }
    EXPECT_TRUE(wrapped.isNull());
}

TEST_F(MainProgramWidgetsTest, TheSpinBoxRunsItsCallbacksInsteadOfStepping)
{
    QDialog dialog;
    dialog.setModal(true);
    auto* spin = new VantrexSpinBox(&dialog);
    spin->setRange(0, 100);
    spin->setValue(10);
    EXPECT_FALSE(spin->keyboardTracking());
    EXPECT_TRUE(spin->runsCallbacksAtOnce()) << "a modal dialog";
    spin->stepBy(1);
    EXPECT_TRUE(g_ran.empty()) << "no callback set yet";
    spin->setUpCallback(&up);
    spin->setDownCallback(&down);
    for (const int steps : {1, 3, 0, -1})
        spin->stepBy(steps);
    EXPECT_EQ(g_ran, (std::vector<std::string>{"up", "up", "down", "down"}));
    EXPECT_EQ(spin->value(), 10) << "the callbacks decide what a step means";
}

TEST_F(MainProgramWidgetsTest, OnIdleTheCallbackRunsAfterAnInterruptRequest)
{
    initEngine();
    IdleEvents events;
    VexGUIVoidCallbackOnIdle scheduler(events);
    scheduler.schedule(&down);
    scheduler.schedule(&up); // replaces the waiting one
    EXPECT_EQ(VexUtilInterruptIsSet(), TRUE);
    EXPECT_TRUE(g_ran.empty());
    EXPECT_EQ(events.listeners.size(), 1u);
    events.idle();
    EXPECT_EQ(g_ran, std::vector<std::string>{"up"});
    EXPECT_TRUE(events.listeners.empty());
    scheduler.schedule(nullptr);
    EXPECT_TRUE(events.listeners.empty());
    {
        VexGUIVoidCallbackOnIdle dropped(events);
        dropped.schedule(&down);
    }
    EXPECT_TRUE(events.listeners.empty()) << "a scheduler that goes withdraws its callback";
    VexGUIVoidCallbackImmediate immediate;
    immediate.schedule(&down);
    EXPECT_EQ(g_ran, (std::vector<std::string>{"up", "down"}));
}

TEST_F(MainProgramWidgetsTest, TheSidebarDockTriggersItsToggleOncePerDrag)
{
    initEngine();
    QMainWindow window;
    auto* dock = new VantrexDockWidget(&window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    QAction toggle(nullptr);
    int triggered = 0;
    QObject::connect(&toggle, &QAction::triggered, [&] { ++triggered; });
    dock->setToggleAction(&toggle);
    window.show();

    // Floating while the button is held: nothing until the release.
    QTest::mousePress(dock, Qt::LeftButton);
    dock->setFloating(true);
    EXPECT_EQ(triggered, 0);
    QTest::mouseRelease(dock, Qt::LeftButton);
    EXPECT_EQ(triggered, 1);
    // Docking it back by dragging triggers as soon as it docks.
    QTest::mousePress(dock, Qt::LeftButton);
    dock->setFloating(false);
    EXPECT_EQ(triggered, 2);
    QTest::mouseRelease(dock, Qt::LeftButton);
    EXPECT_EQ(triggered, 2);
    // Floating without a held button triggers nothing.
    dock->setFloating(true);
    EXPECT_EQ(triggered, 2);
    dock->setFloating(false);
    EXPECT_EQ(triggered, 3);

    // After the engine quits, the dock triggers nothing.
    VexUtilStateChanged(StateChange_QuitEngine, 0);
    dock->setFloating(true);
    dock->setFloating(false);
    EXPECT_EQ(triggered, 3);
}

TEST_F(MainProgramWidgetsTest, ADockThatGoesBeforeTheQuitLeavesTheNotifier)
{
    initEngine();
    {
        QMainWindow window;
        new VantrexDockWidget(&window);
    }
    EXPECT_NO_FATAL_FAILURE(VexUtilStateChanged(StateChange_QuitEngine, 0));
}

TEST_F(MainProgramWidgetsTest, TheKeyFrameDockFollowsThePlot)
{
    zqcoretest::FakeGridData grids;
    zqcoretest::FakePlotFrameModes modes;
    zqcoretest::FakeGuiManagerEvents gui;
    FakeFactory factory;
    zqcoretest::Registered<GridDataInterface> r1(&grids);
    zqcoretest::Registered<PlotFrameModesInterface> r2(&modes);
    zqcoretest::Registered<GuiManagerEventsInterface> r3(&gui);
    zqcoretest::Registered<KeyFrameAnimationFactoryInterface> r4(&factory);

    QMainWindow window;
    auto* dock = new KeyFrameDockWidget(&window);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    window.show();
    ASSERT_NE(factory.last, nullptr);
    EXPECT_EQ(dock->widget(), factory.last->editor);
    EXPECT_EQ(dock->widget()->objectName(), "keyFrameDocWidgetContents");

    struct Case {
        std::function<void()> notify;
        bool visibleAfter;
    };
    const Case cases[] = {
        {[&] { gui.plotTypeChanged(11); }, true},        {[&] { gui.plotTypeChanged(10); }, false},
        {[&] { modes.changed(0, 2); }, true},            {[&] { modes.changed(0, 1); }, false},
        {[&] { grids.multipleGridsChanged(false); }, true}, {[&] { grids.multipleGridsChanged(true); }, false},
        {[&] { gui.dialogsClosed(); }, false},
    };
    for (const Case& c : cases) {
        dock->show();
        c.notify();
        EXPECT_EQ(dock->isVisible(), c.visibleAfter);
    }

    auto collection = std::shared_ptr<KeyFrameCollection>();
    grids.keyFramesChanged(collection);
    EXPECT_EQ(factory.last->collections.size(), 1u);
    grids.gridChanged();
    EXPECT_EQ(factory.last->stored, 1);
    factory.last->started();
    factory.last->ended();
    EXPECT_EQ(gui.busy, (std::vector<std::pair<bool, int>>{{true, 1}, {false, 1}}));
}

TEST_F(MainProgramWidgetsTest, KeyFrameAnimationNeedsOneLoaded3DGridInTheNormalLayout)
{
    EXPECT_FALSE(KeyFrameDockWidget::isKeyFrameAnimationAvailable()) << "no grid data controller";
    zqcoretest::FakeGridData grids;
    zqcoretest::FakePlotFrameModes modes;
    zqcoretest::Registered<GridDataInterface> r1(&grids);
    zqcoretest::Registered<PlotFrameModesInterface> r2(&modes);
    struct Case {
        int layout, special;
        bool multiple, loaded;
        int plotKind;
        bool available;
    };
    const Case cases[] = {
        {2, 0, false, true, 11, true}, {1, 0, false, true, 11, false}, {2, 1, false, true, 11, false},
        {2, 2, false, true, 11, false}, {2, 3, false, true, 11, true}, {2, 0, true, true, 11, false},
        {2, 0, false, false, 11, false}, {2, 0, false, true, 10, false},
    };
    for (const Case& c : cases) {
        modes.layoutMode = c.layout;
        modes.specialMode = c.special;
        grids.multipleGrids = c.multiple;
        grids.currentGrid = c.loaded;
        setCurrentPlotKind(c.plotKind);
        EXPECT_EQ(KeyFrameDockWidget::isKeyFrameAnimationAvailable(), c.available)
            << c.layout << " " << c.special << " " << c.multiple << " " << c.loaded << " " << c.plotKind;
    }
    setCurrentPlotKind(0);
}

TEST_F(MainProgramWidgetsTest, WithoutAnEditorTheKeyFrameDockHoldsAnEmptyWidget)
{
    KeyFrameDockWidget dock;
    EXPECT_EQ(dock.panel(), nullptr);
    ASSERT_NE(dock.widget(), nullptr);
    EXPECT_EQ(dock.widget()->objectName(), "keyFrameDocWidgetContents");
}
