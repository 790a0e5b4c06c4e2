#include <zqcorebase/LoaderErrors.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace vantrexzq;
namespace fs = std::filesystem;

namespace {

// Clears whatever an earlier test left pending.
class LoaderErrors : public ::testing::Test {
protected:
    void SetUp() override { clearPending(); }
    void TearDown() override { clearPending(); }

    static void clearPending()
    {
        std::string ignored;
        appendLoadErrorDetail(ignored);
        appendUnwritableFileName(ignored);
        setLoaderReaderMessage("");
    }
};

// A private temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder()
        : path(fs::temp_directory_path() / ("zqcorebase_loader_" + std::to_string(::getpid()) + "_"
                                            + std::to_string(counter++)))
    {
        fs::create_directories(path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path, ignored);
    }
    std::string withSeparator() const { return path.string() + "/"; }

    const fs::path path;

private:
    static inline int counter = 0;
};

} // namespace

TEST_F(LoaderErrors, MessagesByCode)
{
    struct Case {
        int code;
        std::string message;
    };
    const std::vector<Case> cases = {
        {0, ""},
        {1, "Unable to open file."},
        {13, "File load was canceled by the user."},
        {18, "Unable to open cached or temp file for writing.\nYou must have write permissions for this folder."},
        {32, ""},
        {33, "Internal error when reading the file. Please contact Vantrex support."},
        {36, ".MRF file not found.\nZRM Sr2 requires a sibling .MRF file."},
        {37, "Error writing Eclipse data. Please contact Vantrex support."},
        {38, "Error writing data. Check disk space."},
        {6, "Error when reading the file"},
        {8, "Error when reading the file"},
        {31, "Error when reading the file"},
        {40, "Error when reading the file"},
        {-1, "Error when reading the file"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.message, loaderErrorMessage(c.code)) << c.code;

    EXPECT_EQ(0u, loaderErrorMessage(22).find("No grid cells could be loaded.  There are two likely reasons"));
    EXPECT_EQ(0u, loaderErrorMessage(29).find("\nOne or more required post-processed files for ZRM SR2"));
    for (int code = 1; code <= 39; ++code) {
        if (code == 24 || code == 32)
            continue;
        EXPECT_FALSE(loaderErrorMessage(code).empty()) << code;
    }
}

TEST_F(LoaderErrors, ReaderMessageIsTheTextOfCode24)
{
    setLoaderReaderMessage("Date format definition is missing");
    EXPECT_EQ("Date format definition is missing", loaderErrorMessage(24));
    EXPECT_EQ("Date format definition is missing", loaderErrorMessage(24)); // not consumed
}

TEST_F(LoaderErrors, DetailAndUnwritableNameAreConsumedOnce)
{
    setLoadErrorDetail("D");
    EXPECT_EQ("Error during file read.\nD\n", loaderErrorMessage(2));
    EXPECT_EQ("Error during file read.", loaderErrorMessage(2));

    setUnwritableFileName("/out/N.cache");
    EXPECT_EQ("Error writing data. Check disk space.\n\n\"/out/N.cache\" could not be opened for writing.",
              loaderErrorMessage(38));
    EXPECT_EQ("Error writing data. Check disk space.", loaderErrorMessage(38));

    // Code 0 leaves them pending; code 32 consists of them alone.
    setLoadErrorDetail("D");
    setUnwritableFileName("%s%n.txt");
    EXPECT_EQ("", loaderErrorMessage(0));
    EXPECT_EQ("\nD\n\n\n\"%s%n.txt\" could not be opened for writing.", loaderErrorMessage(32));
}

TEST_F(LoaderErrors, IsLoadError)
{
    EXPECT_FALSE(isLoadError(0));
    EXPECT_FALSE(isLoadError(6));
    EXPECT_TRUE(isLoadError(13));
    EXPECT_TRUE(isLoadError(-1));
}

TEST_F(LoaderErrors, FileUtilities)
{
    EXPECT_FALSE(tempDirectoryPath().empty());

    TempFolder folder;
    EXPECT_TRUE(canWriteToFolder(folder.withSeparator()));
    EXPECT_TRUE(fs::is_empty(folder.path)); // the probe is gone

    const fs::path readOnly = folder.path / "locked";
    fs::create_directories(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    if (::geteuid() != 0) { // root writes anyway
        EXPECT_FALSE(canWriteToFolder(readOnly.string() + "/"));
        EXPECT_TRUE(fs::is_empty(readOnly));
    }
    fs::permissions(readOnly, fs::perms::owner_all);
    EXPECT_FALSE(canWriteToFolder((folder.path / "missing" / "").string()));

    const fs::path file = folder.path / "data.cache";
    std::ofstream(file) << "x";
    EXPECT_TRUE(removeFile(file.string()));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(removeFile(file.string())); // already gone counts as removed

    const fs::path nonEmpty = folder.path / "full";
    fs::create_directories(nonEmpty / "inner");
    EXPECT_FALSE(removeFile(nonEmpty.string()));
}

TEST_F(LoaderErrors, FileExistsOnlyForThingsThatAreNotFolders)
{
    TempFolder folder;
    const fs::path file = folder.path / "a.txt";
    std::ofstream(file) << "x";
    EXPECT_TRUE(fileExists(file.string()));
    EXPECT_FALSE(fileExists(folder.path.string()));
    EXPECT_FALSE(fileExists((folder.path / "missing").string()));
    EXPECT_FALSE(fileExists(""));
}

TEST_F(LoaderErrors, MachineByteOrder)
{
    const std::uint16_t probe = 0x0102;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&probe);
    EXPECT_EQ(nativeByteOrderCode(), bytes[0] == 0x02 ? ByteOrderLittleEndian : ByteOrderBigEndian);
    const int before = machineByteOrder();
    setMachineByteOrder(ByteOrderBigEndian);
    EXPECT_EQ(machineByteOrder(), 3);
    setMachineByteOrder(before);
}
