// One engine for the whole test program, initialised over a temporary home
// folder and never reset (the SDK's state-change observable subscribes to
// it once). The engine's idle moments come only when a test asks for them.
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/testing.h>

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

    std::string pattern = (std::filesystem::temp_directory_path() / "vxsdkuicommon_qt-home-XXXXXX").string();
    std::vector<char> home(pattern.begin(), pattern.end());
    home.push_back('\0');
    if (!mkdtemp(home.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const char* engineArgs[] = {"vxsdkuicommon_qt_tests", "-h", home.data()};
    if (VexEngInit(3, engineArgs, StateModernizationLevel_Latest) != VexEngInitReturnCode_Ok) {
        std::fprintf(stderr, "the engine did not initialise\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(home.data(), ec);
    return result;
}
