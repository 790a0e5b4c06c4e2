#include <zqcore/FileUtils.h>

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using namespace vantrexzq;

std::size_t entries(const std::string& folder)
{
    std::size_t count = 0;
    for (auto it = std::filesystem::directory_iterator(folder); it != std::filesystem::directory_iterator(); ++it)
        ++count;
    return count;
}

TEST(FileUtils, OpenRenameRemoveAndSizeByUtf8Names)
{
    testsupport::TempDir dir("zqfiles");
    const std::string name = dir.file("b\xc3\xa4r \xe6\xb2\xb9.txt");
    std::FILE* file = openFileUtf8(name.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("12345", file);
    std::fclose(file);
    std::int64_t size = -1;
    EXPECT_TRUE(fileSizeUtf8(name, size));
    EXPECT_EQ(size, 5);
    EXPECT_TRUE(isExistingFile(name));
    EXPECT_FALSE(isExistingDirectory(name));
    EXPECT_TRUE(isExistingDirectory(dir.path()));

    const std::string moved = dir.file("\xc3\xa9t\xc3\xa9.txt");
    EXPECT_EQ(renameFileUtf8(name.c_str(), moved.c_str()), 0);
    EXPECT_EQ(removeFileUtf8(moved.c_str()), 0);
    std::int64_t untouched = 77;
    EXPECT_FALSE(fileSizeUtf8(moved.c_str(), untouched));
    EXPECT_EQ(untouched, 77);
    EXPECT_NE(removeFileUtf8(moved.c_str()), 0);
}

TEST(FileUtils, HomeFolderFromTheEnvironmentThenTheAccount)
{
    const char* saved = std::getenv("HOME");
    const std::string old = saved ? saved : "";
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(homeFolder(), "/home/someone");
    ::setenv("HOME", "", 1);
    EXPECT_FALSE(homeFolder().empty()); // the account's folder
    ::unsetenv("HOME");
    EXPECT_FALSE(homeFolder().empty());
    if (saved)
        ::setenv("HOME", old.c_str(), 1);
}

TEST(FileUtils, WritableLocationLeavesNothingBehindAndDeletesNothingItDidNotMake)
{
    testsupport::TempDir dir("zqwrite");
    EXPECT_TRUE(isWritableLocation(dir.path()));
    EXPECT_EQ(entries(dir.path()), 0u);

    const std::string missing = dir.file("new.txt");
    EXPECT_TRUE(isWritableLocation(missing));
    EXPECT_FALSE(std::filesystem::exists(missing));

    const std::string existing = dir.file("keep.txt");
    std::ofstream(existing) << "data";
    EXPECT_TRUE(isWritableLocation(existing));
    std::ifstream in(existing);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "data");

    EXPECT_FALSE(isWritableLocation(dir.file("no/such/folder/x.txt")));
    if (::geteuid() != 0) {
        ::chmod(existing.c_str(), 0444);
        EXPECT_FALSE(isWritableLocation(existing));
        EXPECT_TRUE(std::filesystem::exists(existing));
    }
}

TEST(FileUtils, UniqueNameModel)
{
    EXPECT_EQ(uniqueNameModel().string(), "%%%%-%%%%-%%%%-%%%%");
}

} // namespace
