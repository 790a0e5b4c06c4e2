#include "TestSupport.h"

#include <zqapp/Application.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>

#include <vxsdkintegrationmanager_qt/Manager.h>

#include <QEvent>

#include <vxsdkbase/VexEng.h>

#include <QCoreApplication>

#include <algorithm>

namespace zqapptest {

Arguments::Arguments(std::vector<std::string> words) : m_words(std::move(words))
{
    for (std::string& word : m_words)
        m_pointers.push_back(word.data());
    m_pointers.push_back(nullptr);
    m_argc = static_cast<int>(m_words.size());
}

std::vector<std::string> Arguments::left() const
{
    std::vector<std::string> result;
    for (int i = 0; i < m_argc; ++i)
        result.push_back(m_pointers[static_cast<std::size_t>(i)] ? m_pointers[static_cast<std::size_t>(i)] : "(null)");
    return result;
}

int FakeXYData::loadFolder(const std::string& folder)
{
    calls.push_back("folder " + folder);
    return folderResult;
}

int FakeXYData::loadFileList(const std::vector<std::string>& names, const std::string& prefix, bool append)
{
    std::string call = "list";
    for (const std::string& name : names)
        call += " " + name;
    call += " prefix='" + prefix + "' append=" + (append ? "1" : "0");
    calls.push_back(call);
    return listResult;
}

int FakeXYData::loadVdbPlotData(const std::string& database, const std::string& caseName, int selector)
{
    calls.push_back("vdb " + database + " " + caseName + " " + std::to_string(selector));
    return vdbResult;
}

void ManagerTest::SetUp()
{
    // The integration manager is started once per test program and runs
    // until the program ends: its event monitor does not start again after a
    // stop.
    static std::unique_ptr<testsupport::TempDir> home;
    vantrexzq::ApplicationOptions::getInstance().quitting = false;
    if (home)
        return;
    home = std::make_unique<testsupport::TempDir>("zqapp");
    vantrexzq::registerProgramResources();
    auto& manager = vantrex::sdk::integration::Manager::getInstance();
    const char* argv[] = {"zqapp_window_tests", nullptr};
    ASSERT_EQ(manager.init(1, argv, home->path()), 0);
    vantrexzq::allocEngineMutex();
    ASSERT_EQ(manager.start(), 0);
}

void ManagerTest::TearDown()
{
    vantrexzq::ApplicationOptions::getInstance().quitting = false;
    QCoreApplication::processEvents();
}

void ManagerTest::runIdle()
{
    // Any event starts the application event monitor's idle timer; its
    // expiry queues the idle listeners on the engine's idle queue.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::User));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        VexEngProcessTasksOnIdle();
    }
}

} // namespace zqapptest
