#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);

    std::string pattern = (std::filesystem::temp_directory_path() / "vxsdkuicommon-home-XXXXXX").string();
    std::vector<char> home(pattern.begin(), pattern.end());
    home.push_back('\0');
    if (!mkdtemp(home.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    vxsdkbase::testing::resetEngine();
    const char* engineArgs[] = {"vxsdkuicommon_tests", "-h", home.data()};
    if (VexEngInit(3, engineArgs, StateModernizationLevel_Latest) != VexEngInitReturnCode_Ok) {
        std::fprintf(stderr, "the engine did not initialise\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(home.data(), ec);
    return result;
}
