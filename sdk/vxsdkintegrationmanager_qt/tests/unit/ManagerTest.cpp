// The manager singleton over the engine: return codes, life-cycle signals,
// its default services, the printing manager's span, interrupt suspenders
// and the 3D mouse without a driver.
#include "../TestSupport.h"

#include <vxsdkintegrationmanager/EventManagerInterface.h>
#include <vxsdkintegrationmanager/PageManagerInterface.h>
#include <vxsdkintegrationmanager_qt/Printing.h>
#include <vxsdkintegrationmanager_qt/services/ManagerMiscService.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace qtest;

class QtManagerTest : public ManagerTest {};

TEST_F(QtManagerTest, OneManagerThatStartsShutDown)
{
    // The manager's state before its first use.
    if (!testsupport::inFreshProcess())
        return;
    vsi::Manager& first = vsi::Manager::getInstance();
    EXPECT_EQ(&first, &vsi::Manager::getInstance());
    EXPECT_FALSE(first.isInBatchMode());
    EXPECT_FALSE(first.isEngineInitialized());
    EXPECT_EQ(first.getPageManager().getPageCount(), 0);
    first.stop();
    EXPECT_THROW(first.getPrintingManager(), std::exception);
    EXPECT_EQ(first.start(), Code::ManagerStartReturnCode_EngineNotInitialized);
}

TEST_F(QtManagerTest, LifeCycleCodesAndSignals)
{
    // The manager keeps batch mode, once seen, for the life of the process.
    if (!testsupport::inFreshProcess())
        return;
    std::vector<std::string> heard;
    // The manager outlives the test: the slots go with it.
    const boost::signals2::scoped_connection started =
        manager().connectEngineStarted([&] { heard.push_back("started"); });
    const boost::signals2::scoped_connection initiated =
        manager().connectEngineShutdownInitiated([&] { heard.push_back("shutdown initiated"); });
    const boost::signals2::scoped_connection finished =
        manager().connectEngineShutdownFinished([&] { heard.push_back("shutdown finished"); });

    const char* noHome[] = {"vantrexzq"};
    EXPECT_EQ(manager().init(1, noHome, ""), Code::ManagerStartReturnCode_HomeDirectoryNotSpecified);
    EXPECT_FALSE(manager().isEngineInitialized());

    ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
    EXPECT_FALSE(manager().isInBatchMode());
    EXPECT_TRUE(manager().isEngineInitialized());
    EXPECT_EQ(init(), Code::ManagerStartReturnCode_InternalInitializationError) << "a second init is refused";
    EXPECT_NO_THROW(manager().getPrintingManager());
    EXPECT_EQ(manager().start(), Code::ManagerStartReturnCode_Ok);
    manager().stop();
    manager().stop();
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "shutdown initiated", "shutdown finished"}));
    EXPECT_THROW(manager().getPrintingManager(), std::exception);
    EXPECT_THROW(manager().getEventManager(), std::exception);
}

TEST_F(QtManagerTest, BatchModeIsSeenAndTheServicesAreTheQtOnes)
{
    ASSERT_EQ(init({"-b"}), Code::ManagerStartReturnCode_Ok);
    EXPECT_TRUE(manager().isInBatchMode());
    auto* misc = vsi::services::ManagerMiscServiceAbstract::getCurrentInstance();
    ASSERT_NE(misc, nullptr);
    EXPECT_NE(dynamic_cast<vsi::services::ManagerMiscService*>(misc), nullptr);
    // The miscellaneous service answers the engine's key translations.
    EXPECT_EQ(misc->translateNonPrintableKeyboardCode(Qt::Key_Escape), 27);
    manager().stop();
    EXPECT_EQ(vsi::services::ManagerMiscServiceAbstract::getCurrentInstance(), nullptr);
}

TEST_F(QtManagerTest, SuspendersHoldInterruptsBackUntilTheLastIsGone)
{
    // The manager keeps batch mode, once seen, for the life of the process.
    if (!testsupport::inFreshProcess())
        return;
    ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
    ASSERT_EQ(manager().start(), Code::ManagerStartReturnCode_Ok);
    RecordingWidget widget;
    // A press during a busy pass asks for an interrupt.
    auto pressDuringWork = [&] {
        VexEngClearInterruptedIfNotBusy();
        vxsdkbase::testing::beginBusy();
        QCoreApplication::postEvent(&widget, new QMouseEvent(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton,
                                                             Qt::LeftButton, Qt::NoModifier));
        std::this_thread::sleep_for(std::chrono::milliseconds(110));
        vxsdkbase::testing::busyTick();
        const bool interrupted = VexUtilInterruptIsSet() == TRUE;
        vxsdkbase::testing::endBusy();
        VexEngClearInterruptedIfNotBusy();
        QCoreApplication::processEvents();
        return interrupted;
    };
    ASSERT_TRUE(pressDuringWork()) << "without a suspender the press interrupts";
    {
        vsi::InterruptSuspender outer;
        {
            vsi::InterruptSuspender inner;
            EXPECT_FALSE(pressDuringWork());
        }
        EXPECT_FALSE(pressDuringWork());
    }
    EXPECT_TRUE(pressDuringWork());
}

TEST_F(QtManagerTest, WithoutADriverThe3DMouseStartsQuietly)
{
    // Before the first init there is no event monitor; once made it stays.
    if (!testsupport::inFreshProcess())
        return;
    ::setenv("ZQ_SPNAV_LIBRARY", "/nonexistent/libspnav.so", 1);
    QWidget window;
    EXPECT_THROW(manager().start3DMouse("Vantrex ZQ", window), std::exception) << "needs init";
    ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
    EXPECT_NO_THROW(manager().start3DMouse("Vantrex ZQ", window));
    EXPECT_EQ(engineCalls().count("VexUtilDialogErrMsg"), 0u);
}
