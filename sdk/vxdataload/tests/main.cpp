// One engine for the test program, started through the integration
// manager in batch mode (loaders hold back interrupts through its event
// manager) over a temporary home folder.
#include <vxsdkintegrationmanager_qt/Manager.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);

    std::string pattern = (std::filesystem::temp_directory_path() / "vxdataload-home-XXXXXX").string();
    std::vector<char> home(pattern.begin(), pattern.end());
    home.push_back('\0');
    if (!mkdtemp(home.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    auto& manager = vantrex::sdk::integration::Manager::getInstance();
    const char* engineArgs[] = {"vxdataload_tests", "-b"};
    if (manager.init(2, engineArgs, home.data()) != vantrex::sdk::integration::ManagerInterface::ManagerStartReturnCode_Ok ||
        manager.start() != vantrex::sdk::integration::ManagerInterface::ManagerStartReturnCode_Ok) {
        std::fprintf(stderr, "the engine did not start\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    manager.stop();
    std::error_code ec;
    std::filesystem::remove_all(home.data(), ec);
    return result;
}
