#include <sdkqt_testsupport/QtEngineTest.h>

#include <vxsdkintegrationmanager_qt/Manager.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <QCoreApplication>
#include <QEvent>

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

} // namespace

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

QtEngineTest::QtEngineTest(bool batch) : m_batch(batch) {}

QtEngineTest::~QtEngineTest() = default;

void QtEngineTest::SetUp()
{
    shown().clear();
    m_home = std::make_unique<testsupport::TempDir>("sdkqt-home");
    home_ = m_home->path();
    ASSERT_FALSE(home_.empty());
    std::vector<const char*> argv = {"vantrexzq"};
    if (m_batch)
        argv.push_back("-b");
    ASSERT_EQ(manager().init(static_cast<int>(argv.size()), argv.data(), home_),
              vantrex::sdk::integration::ManagerInterface::ManagerStartReturnCode_Ok);
    ASSERT_EQ(manager().start(), vantrex::sdk::integration::ManagerInterface::ManagerStartReturnCode_Ok);
    VexEngDialogMessageBoxRegisterCallback(&recordMessage, 0);
}

void QtEngineTest::TearDown()
{
    settle();
    manager().stop();
    flushDeletes();
    m_home.reset();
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
