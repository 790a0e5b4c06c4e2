#include <sdkqt_testsupport/QtEngineTest.h>

#include <vxsdkintegrationmanager_qt/Manager.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <QCoreApplication>
#include <QEvent>

#include <memory>

namespace sdkqttest {

namespace {

MessageBoxReply_e recordMessage(const char* message, MessageBoxType_e type, VexArbParam_t)
{
    QtEngineTest::shown().push_back({message ? message : "", type});
    return MessageBoxReply_Ok;
}

vantrex::sdk::integration::Manager& manager()
{
    return vantrex::sdk::integration::Manager::getInstance();
}

std::unique_ptr<testsupport::TempDir>& engineHome()
{
    static std::unique_ptr<testsupport::TempDir> home;
    return home;
}

// Reaches the manager's protected lifecycle signal.
struct LifecycleSignals : vantrex::sdk::integration::ManagerInterface {
    static void shutdownInitiated(vantrex::sdk::integration::ManagerInterface& m)
    {
        (m.*(&LifecycleSignals::m_signalEngineShutdownInitiated))();
    }
};

} // namespace

void stopEngine()
{
    if (!engineHome())
        return;
    manager().stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engineHome().reset();
}

std::vector<ShownMessage>& QtEngineTest::shown()
{
    static std::vector<ShownMessage> messages;
    return messages;
}

std::vector<std::string> QtEngineTest::shownTexts(MessageBoxType_e type)
{
    std::vector<std::string> texts;
    for (const ShownMessage& m : shown())
        if (m.type == type)
            texts.push_back(m.text);
    return texts;
}

QtEngineTest::QtEngineTest() = default;

QtEngineTest::~QtEngineTest() = default;

void QtEngineTest::SetUp()
{
    shown().clear();
    if (!engineHome()) {
        engineHome() = std::make_unique<testsupport::TempDir>("sdkqt-home");
        ASSERT_FALSE(engineHome()->path().empty());
        const char* argv[] = {"vantrexzq"};
        ASSERT_EQ(manager().init(1, argv, engineHome()->path()),
                  vantrex::sdk::integration::ManagerInterface::ManagerStartReturnCode_Ok);
        ASSERT_EQ(manager().start(), vantrex::sdk::integration::ManagerInterface::ManagerStartReturnCode_Ok);
    }
    VexEngDialogMessageBoxRegisterCallback(&recordMessage, 0);
    VexUtilLastErrorMessageClear();
}

void QtEngineTest::TearDown()
{
    settle();
    {
        testsupport::EngineLock lock;
        VexUtilNewLayout();
        while (VexUtilPageGetCount() > 0 && VexUtilPageDelete() == TRUE) {
        }
    }
    settle();
    shown().clear();
}

void QtEngineTest::announceEngineShutdown()
{
    LifecycleSignals::shutdownInitiated(manager());
}

void QtEngineTest::addPageAndFrame()
{
    testsupport::EngineLock lock;
    testsupport::addPageAndFrame();
}

void QtEngineTest::idle()
{
    VexEngProcessTasksOnIdle();
}

size_t QtEngineTest::idleEntries()
{
    return vxsdkbase::testing::idleQueueSize();
}

void QtEngineTest::flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtEngineTest::settle()
{
    for (int round = 0; round < 5 && idleEntries() > 0; ++round) {
        idle();
        flushDeletes();
    }
    flushDeletes();
}

} // namespace sdkqttest
