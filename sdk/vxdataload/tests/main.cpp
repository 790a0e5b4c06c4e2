// One engine for the test program, started through the integration
// manager in batch mode (loaders hold back interrupts through its event
// manager) over a temporary home folder.
#include <vxsdkintegrationmanager_qt/Manager.h>

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);

    const testsupport::TempDir home("vxdataload-home");
    if (home.path().empty()) {
        std::fprintf(stderr, "no temporary home folder\n");
        return 1;
    }
    auto& manager = vantrex::sdk::integration::Manager::getInstance();
    const char* engineArgs[] = {"vxdataload_tests", "-b"};
    if (manager.init(2, engineArgs, home.path()) !=
            vantrex::sdk::integration::ManagerInterface::ManagerStartReturnCode_Ok ||
        manager.start() != vantrex::sdk::integration::ManagerInterface::ManagerStartReturnCode_Ok) {
        std::fprintf(stderr, "the engine did not start\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    manager.stop();
    return result;
}
