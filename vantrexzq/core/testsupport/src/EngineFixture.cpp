#include <zqcore_testsupport/EngineFixture.h>

#include <vxsdkbase_testsupport/EngineSpy.h>

#include <cstdint>

namespace zqcoretest {

namespace {

// The engine calls these tests watch.
const bool configured = [] {
    spy::configure({{"VexUtilParentLockStart", "VexUtilParentLockFinish", "VexUtilThreadMutexLock",
                     "VexUtilThreadMutexUnlock", "VexUtilPleaseWait", "VexUtilStatusSetPercentDoneText",
                     "VexUtilWorkAreaSuspend", "VexUtilInterfaceSuspend", "VexUtilDrawGraphics", "VexUtilViewRotate3D",
                     "VexUtilTextCreate", "VexUtilMouseSetMode", "VexUtilDialogMessageBox", "VexUtilPickDeselectAll",
                     "VexUtilLastErrorMessageClear", "VexUtilPickAddAllInRectX", "VexUtilDialogLastMessageBox"}});
    return true;
}();

} // namespace

std::vector<std::string> EngineTest::styleEntries(const std::string& start)
{
    std::vector<std::string> found;
    for (const std::string& entry : vxsdkbase::testing::styleStoreEntries()) {
        // "<owner> <key> = <value>"
        const std::size_t space = entry.find(' ');
        if (space == std::string::npos)
            continue;
        const std::string rest = entry.substr(space + 1);
        if (rest.compare(0, start.size(), start) == 0)
            found.push_back(rest);
    }
    return found;
}

StyleWriteLog::StyleWriteLog()
{
    vxsdkbase::testing::startStyleWriteLog();
}

StyleWriteLog::~StyleWriteLog()
{
    vxsdkbase::testing::stopStyleWriteLog();
}

std::vector<std::string> StyleWriteLog::writes() const
{
    return vxsdkbase::testing::styleWriteLog();
}

} // namespace zqcoretest
