#include <zqcorebase/PathUtils.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <tuple>
#include <unistd.h>
#include <string>
#include <vector>

using namespace vantrexzq;

TEST(PathUtils, NameBaseAndFolder)
{
    struct Case {
        std::string path;
        std::string fileName;
        std::string baseName;
        std::string directory;
    };
    const std::vector<Case> cases = {
        {"C:\\dir\\file.txt", "file.txt", "file", "C:\\dir"},
        {"C:\\dir.old\\file", "file", "file", "C:\\dir.old"},
        {"/home/u/case.tar.gz", "case.tar.gz", "case.tar", "/home/u"},
        {"dir/.cfg", ".cfg", "", "dir"},
        {"C:", "", "", "C"},
        {"C:file", "file", "file", "C"},
        {"name", "name", "name", ""},
        {"", "", "", ""},
        {"mixed/a\\b.c", "b.c", "b", "mixed/a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.fileName, fileNameOf(c.path));
        EXPECT_EQ(c.baseName, baseNameOf(c.path));
        EXPECT_EQ(c.directory, directoryOf(c.path));
    }
}

TEST(PathUtils, SplitPathAndUpperCaseExtension)
{
    std::string folder = "stale";
    std::string name = "stale";
    splitPath("C:\\a\\b.txt", folder, name);
    EXPECT_EQ("C:\\a\\", folder);
    EXPECT_EQ("b.txt", name);
    splitPath("C:b", folder, name);
    EXPECT_EQ("C:", folder);
    EXPECT_EQ("b", name);
    splitPath("plain", folder, name);
    EXPECT_EQ("", folder);
    EXPECT_EQ("plain", name);

    const std::vector<std::pair<std::string, std::string>> extensions = {
        {"C:\\a\\model.epc", "EPC"}, {"a.b/file", ""}, {"a.b\\file", ""}, {".profile", ""},
        {"x.tar.Gz", "GZ"},         {"name.", ""},     {"..", ""},         {"", ""},
    };
    for (const auto& [path, extension] : extensions)
        EXPECT_EQ(extension, upperCaseExtension(path)) << path;

    EXPECT_TRUE(isEpcFile("D:\\res\\Model.Epc"));
    EXPECT_FALSE(isEpcFile("model.epcx"));
    EXPECT_FALSE(isEpcFile("epc"));
    EXPECT_FALSE(isEpcFile("dir.epc/file"));
}

TEST(PathUtils, SplitVdbPath)
{
    struct Case {
        std::string path;
        bool inner;
        std::string database;
        std::string innerPath;
    };
    const std::vector<Case> cases = {
        {"D:\\runs\\CASE.VDB\\grid\\main", true, "D:\\runs\\CASE.VDB", "grid\\main"},
        {"a.vdb", false, "a.vdb", ""},
        {"a.vdb\\", false, "a.vdb", ""},
        {"x.vdb\\y.VDB\\z", true, "x.vdb\\y.VDB", "z"},
        {"no/database/here", false, "", ""},
        {"vdb", false, "", ""},
        {".vdb", false, ".vdb", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string database = "stale";
        std::string inner = "stale";
        EXPECT_EQ(c.inner, splitVdbPath(c.path, database, inner));
        EXPECT_EQ(c.database, database);
        EXPECT_EQ(c.innerPath, inner);
    }
}

TEST(PathUtils, SplitVdbDatabasePath)
{
    struct Case {
        std::string path;
        std::string database;
        std::string fileName;
    };
    const std::vector<Case> cases = {
        {"D:\\runs\\CASE.vdb", "D:\\runs\\CASE.vdb", ""},
        {"D:\\runs\\CASE.VDB\\main.sr3", "D:\\runs\\CASE.VDB", "main.sr3"},
        {"D:\\runs\\CASE.VDB\\sub\\main", "D:\\runs\\CASE.VDB\\sub\\main", ""},
        {"/data/plain.dat", "/data/plain.dat", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string database = "stale";
        std::string fileName = "stale";
        splitVdbDatabasePath(c.path, database, fileName);
        EXPECT_EQ(c.database, database);
        EXPECT_EQ(c.fileName, fileName);
    }
}

TEST(PathUtils, Extensions)
{
    const std::vector<std::tuple<std::string, std::string, std::string>> replaced = {
        {"C:\\a\\b.txt", "cpg", "C:\\a\\b.cpg"},
        {"C:\\a.d\\b", "cpg", "C:\\a.d\\b.cpg"},
        {"x.tar.gz", "zip", "x.tar.zip"},
        {".profile", "txt", ".txt"},
        {"name.dat", "", "name."},
        {"C:\\dir\\", "cpg", "C:\\dir\\.cpg"},
    };
    for (const auto& [path, extension, expected] : replaced)
        EXPECT_EQ(expected, replaceExtension(path, extension)) << path;

    EXPECT_EQ("old\\file", fileExtension("C:\\dir.old\\file", false));
    EXPECT_EQ(".gz", fileExtension("x.tar.gz", true));
    EXPECT_EQ("", fileExtension("noext", true));
    EXPECT_EQ(".GZ", fileExtensionUpper("x.tar.gz", true));
    EXPECT_EQ("EGRID", fileExtensionUpper("case.egrid", false));

    const std::string text = "a.b.c";
    EXPECT_EQ(text.data() + 3, lastDot(text));
    EXPECT_EQ(nullptr, lastDot("abc"));

    EXPECT_EQ("a.b", pathWithoutExtension("a.b.c"));
    EXPECT_EQ("abc", pathWithoutExtension("abc"));
    EXPECT_EQ("", pathWithoutExtension(""));
    EXPECT_EQ("C:\\dir", pathWithoutExtension("C:\\dir.old\\file"));

    std::string path = "case.grid.cache";
    stripExtension(path);
    EXPECT_EQ("case.grid", path);
    EXPECT_EQ(4, stripExtensionInPlace(path));
    EXPECT_EQ("case", path);
    EXPECT_EQ(-1, stripExtensionInPlace(path));
    EXPECT_EQ("case", path);

    path = "a/b\\c/d";
    toBackslashes(path);
    EXPECT_EQ("a\\b\\c\\d", path);
}

TEST(PathUtils, ElidePath)
{
    struct Case {
        std::string path;
        std::size_t maximum;
        std::string expected;
    };
    const std::string path40 = "C:\\aaaaaaaa\\bbbbbbbb\\cccccccc\\dddddd.txt";
    ASSERT_EQ(40u, path40.size());
    const std::vector<Case> cases = {
        {"C:\\Users\\name\\Documents\\Projects\\case1\\model.data", 30, "C:/Users/.../case1/model.data"},
        {"C:\\dir\\file.txt", 5, "C:/.../file.txt"},
        {path40, 35, "C:/aaaaaaaa/bbbbbbbb/cccccccc/dddddd.txt"},
        {"/usr/local/share/vantrex/data/model.data", 20, "/usr/.../data/model.data"},
        {"//server/share/projects/2020/case/model.data", 25, "//server/.../case/model.data"},
        {"averyveryverylongfilenamewithoutanyseparators.txt", 10,
         "averyveryverylongfilenamewithoutanyseparators.txt"},
        {"first/second", 2, "first/second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.maximum));
        EXPECT_EQ(c.expected, elidePath(c.path, c.maximum));
    }
}

TEST(PathUtils, FileModificationTime)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path()
        / ("zqcorebase_mtime_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "stamp.txt";
    std::ofstream(file) << "x";

    const std::string stamp = fileModificationTime(file.string());
    ASSERT_EQ(24u, stamp.size()) << stamp;
    EXPECT_TRUE(std::regex_match(stamp, std::regex(R"([A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\d \d\d:\d\d:\d\d \d{4})")))
        << stamp;
    EXPECT_EQ("", fileModificationTime((folder / "missing.txt").string()));

    std::filesystem::remove_all(folder);
}
