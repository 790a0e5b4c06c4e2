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
    // "/" alone separates folders: backslashes and colons are name characters.
    struct Case {
        std::string path;
        std::string fileName;
        std::string baseName;
        std::string directory;
    };
    const std::vector<Case> cases = {
        {"/home/u/case.tar.gz", "case.tar.gz", "case.tar", "/home/u"},
        {"/runs/CASE.X0001.UNRST", "CASE.X0001.UNRST", "CASE.X0001", "/runs"},
        {"dir.old/file", "file", "file", "dir.old"},
        {"dir/.cfg", ".cfg", "", "dir"},
        {"C:\\dir\\file.txt", "C:\\dir\\file.txt", "C:\\dir\\file", ""},
        {"D:name", "D:name", "D:name", ""},
        {"mixed/a\\b.c", "a\\b.c", "a\\b", "mixed"},
        {"/", "", "", ""},
        {"name", "name", "name", ""},
        {"", "", "", ""},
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
    struct Split {
        std::string path;
        std::string folder;
        std::string name;
    };
    const std::vector<Split> splits = {
        {"/a/b.txt", "/a/", "b.txt"},
        {"a:b/c\\d", "a:b/", "c\\d"},
        {"C:\\runs\\CASE.EGRID", "", "C:\\runs\\CASE.EGRID"},
        {"plain", "", "plain"},
        {"dir/", "dir/", ""},
    };
    for (const Split& c : splits) {
        SCOPED_TRACE(c.path);
        std::string folder = "stale";
        std::string name = "stale";
        splitPath(c.path, folder, name);
        EXPECT_EQ(c.folder, folder);
        EXPECT_EQ(c.name, name);
    }

    const std::vector<std::pair<std::string, std::string>> extensions = {
        {"/a/model.epc", "EPC"}, {"a.b/file", ""}, {"a.b\\file", "B\\FILE"}, {".profile", ""},
        {"x.tar.Gz", "GZ"},     {"name.", ""},     {"..", ""},                 {"", ""},
    };
    for (const auto& [path, extension] : extensions)
        EXPECT_EQ(extension, upperCaseExtension(path)) << path;

    EXPECT_TRUE(isEpcFile("/res/Model.Epc"));
    EXPECT_FALSE(isEpcFile("model.epcx"));
    EXPECT_FALSE(isEpcFile("epc"));
    EXPECT_FALSE(isEpcFile("dir.epc/file"));
}

TEST(PathUtils, SplitFilePathExtensionAtFirstDot)
{
    struct Case {
        std::string path;
        std::string folder;
        std::string base;
        std::string extension;
    };
    const std::vector<Case> cases = {
        {"/runs/CASE.X0001.UNRST", "/runs/", "CASE", "X0001.UNRST"},
        {"model.data", "", "model", "data"},
        {"noextension", "", "noextension", ""},
        {"/a.b/c", "/a.b/", "c", ""},
        {"run/.hidden", "run/", "", "hidden"},
        {"dir/name.", "dir/", "name", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string folder = "stale";
        std::string base = "stale";
        std::string extension = "stale";
        splitFilePathExtension(c.path, folder, base, extension);
        EXPECT_EQ(c.folder, folder);
        EXPECT_EQ(c.base, base);
        EXPECT_EQ(c.extension, extension);
    }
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
        {"/runs/CASE.VDB/grid/main", true, "/runs/CASE.VDB", "grid/main"},
        {"a.vdb", false, "a.vdb", ""},
        {"a.vdb/", false, "a.vdb", ""},
        {"x.vdb/y.VDB/z", true, "x.vdb/y.VDB", "z"},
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
        {"/runs/CASE.vdb", "/runs/CASE.vdb", ""},
        {"/runs/CASE.VDB/main.sr3", "/runs/CASE.VDB", "main.sr3"},
        {"/runs/CASE.VDB/sub/main", "/runs/CASE.VDB/sub/main", ""},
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
        {"/a/b.txt", "cpg", "/a/b.cpg"},
        {"/a.d/b", "cpg", "/a.d/b.cpg"},
        {"x.tar.gz", "zip", "x.tar.zip"},
        {".profile", "txt", ".txt"},
        {"name.dat", "", "name."},
        {"/dir/", "cpg", "/dir/.cpg"},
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
