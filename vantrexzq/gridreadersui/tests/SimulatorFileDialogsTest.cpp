#include <zqgridreadersui/SimulatorFileDialogs.h>
#include <zqgridreadersui/SimulatorFileFilters.h>
#include <zqgridreadersui/SimulatorFileUtilities.h>

#include <zqgrid/GridCacheHeader.h>

#include <zqcorebase/FileAbstract.h>

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <QApplication>
#include <QByteArray>
#include <QMessageBox>
#include <QTimer>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace vantrexzq;
using testsupport::TempDir;

namespace {

// Scripted answers for the dialogs while the object lives.
class ScriptedAnswers {
public:
    explicit ScriptedAnswers(const std::string& answers)
    {
        qputenv("ZQ_TEST_FILE_DIALOG_ANSWERS", QByteArray::fromStdString(answers));
    }
    ~ScriptedAnswers() { qunsetenv("ZQ_TEST_FILE_DIALOG_ANSWERS"); }
};

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A grid cache of the kind at path.
void writeCache(const std::string& path, int kind)
{
    FileAbstract file;
    ASSERT_TRUE(file.open(path, "wb"));
    GridCacheHeader header;
    header.gridKind = kind;
    ASSERT_TRUE(writeGridFileHeader(file, header));
}

} // namespace

TEST(SimulatorFileFilters, KindsChooseTheFilterShownFirst)
{
    std::vector<std::string> patterns, names;
    const std::pair<int, int> xyKinds[] = {{1, 1}, {2, 1}, {5, 1}, {21, 1}, {3, 7}, {6, 7}, {10, 7}, {7, 2},
                                           {13, 2}, {9, 6}, {14, 3}, {15, 5}, {18, 5}, {19, 8}, {23, 4},
                                           {255, 9}, {11, 9}};
    for (const auto& [kind, filter] : xyKinds) {
        EXPECT_EQ(filter, buildXYFileFilters(patterns, names, kind, false)) << "XY kind " << kind;
        EXPECT_EQ(10u, names.size());
    }
    EXPECT_EQ("Sensor/TETRAD files", names[3]);
    EXPECT_EQ("*.irf *.sr3", patterns[8]);
    EXPECT_EQ(std::string::npos, patterns[0].find("xymulti"));
    buildXYFileFilters(patterns, names, 1, true);
    EXPECT_EQ("*.txt *.prn *.csv *.xymulti", patterns[7]) << "the multi-file chooser offers list files";
    EXPECT_NE(std::string::npos, patterns[0].find(" *.xymulti"));

    const std::pair<int, int> gridKinds[] = {{1, 2}, {2, 3}, {5, 4}, {8, 5}, {9, 6}, {6, 7},  {13, 8},
                                             {14, 9}, {15, 1}, {16, 0}, {4, 0}, {7, 0}, {-1, 0}};
    for (const auto& [kind, filter] : gridKinds) {
        EXPECT_EQ(filter, buildGridFileFilters(patterns, names, kind)) << "grid kind " << kind;
        EXPECT_EQ(11u, names.size());
    }
    EXPECT_EQ("*.*gr* *.map *.*71 INPUT *.vexgrid *.irf *.sr3 *.data *.grdecl *.afi *.epc *.cn1 *.gc1", patterns[0]);
    EXPECT_EQ(std::string::npos, patterns[0].find("plt")) << "engine files are no grid filter";

    std::vector<std::string> extraPatterns, extraNames;
    for (int simulator : {1, 5, 6, 0})
        addSimulatorXYFilter(extraPatterns, extraNames, simulator);
    EXPECT_EQ((std::vector<std::string>{"Eclipse(SLB)/Chears files", "ZRM files"}), extraNames);
}

TEST(SimulatorFileFilters, FilterTextWithOneFilterFirst)
{
    const std::vector<std::string> patterns = {"*.a", "*.b *.c", "*"};
    const std::vector<std::string> names = {"A", "B", "All"};
    EXPECT_EQ("A (*.a);;", formatFileFilter("A", "*.a"));
    EXPECT_EQ("B (*.b *.c);;A (*.a);;All (*);;", buildFilterString(patterns, names, 1));
    EXPECT_EQ("A (*.a);;B (*.b *.c);;All (*);;", buildFilterString(patterns, names, -1));
    EXPECT_THROW(buildFilterString(patterns, names, 3), std::out_of_range);
    EXPECT_THROW(buildFilterString(patterns, {"A"}, 1), std::out_of_range);
}

TEST(SimulatorFileDialogs, OpenDialogTakesScriptedAnswers)
{
    TempDir folder("dialogs");
    std::vector<std::string> patterns, names, paths = {"stale"};
    buildGridFileFilters(patterns, names, 5);
    {
        ScriptedAnswers answers("A.71|B.71\ncancel\n");
        EXPECT_TRUE(showOpenFileDialog(true, folder.path(), patterns, names, 4, paths));
        EXPECT_EQ((std::vector<std::string>{folder.file("A.71"), folder.file("B.71")}), paths);
        EXPECT_FALSE(showOpenFileDialog(false, folder.path(), patterns, names, 4, paths));
        EXPECT_TRUE(paths.empty());
    }
}

TEST(SimulatorFileDialogs, VdbCaseFolders)
{
    TempDir folder("dialogs");
    namespace fs = std::filesystem;
    fs::create_directories(folder.file("ONE.vdb/CASE1"));
    fs::create_directories(folder.file("Two.VDB/A"));
    fs::create_directories(folder.file("Two.VDB/B"));
    fs::create_directories(folder.file("plain/sub"));
    struct Case {
        std::string answer;
        int expected;
        std::string path;
    };
    const Case cases[] = {
        {folder.file("ONE.vdb"), 1, folder.file("ONE.vdb/CASE1")},
        {folder.file("Two.VDB"), -1, "start"},
        {folder.file("Two.VDB/B"), 1, folder.file("Two.VDB/B")},
        {folder.file("ONE.vdb/CASE1/"), 1, folder.file("ONE.vdb/CASE1")},
        {folder.file("plain/sub"), -2, "start"},
        {"cancel", 0, "start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        ScriptedAnswers answers(c.answer + "\n");
        std::string path = "start";
        EXPECT_EQ(c.expected, chooseVdbCaseFolder(path));
        EXPECT_EQ(c.path, path);
    }
}

TEST(SimulatorFileDialogs, GridFileChoosers)
{
    TempDir folder("dialogs");
    writeText(folder.file("BASE.EGRID"), "x");
    writeCache(folder.file("BASE.zqgrid"), 1);
    writeText(folder.file("BASE.zqgridi"), "x");
    writeText(folder.file("RUN.71"), "x");
    writeText(folder.file("NOTES.txt"), "x");
    writeText(folder.file("CASE.vdb"), "x");
    struct Case {
        const char* answer;
        bool withParent;
        int result;
        int kind;
        std::string path;
    };
    const Case cases[] = {
        {"BASE.zqgridi", false, 1, 1, folder.file("BASE.EGRID")},
        {"BASE.zqgridi", true, 1, 1, folder.file("BASE.EGRID")},
        {"RUN.71", false, 1, 5, folder.file("RUN.71")},
        {"NOTES.txt", false, -1, -1, folder.file("NOTES.txt")},
        {"NOTES.txt", true, -1, -1, folder.file("NOTES.txt")},
        {"CASE.vdb", false, -1, 4, folder.file("CASE.vdb")},
        {"CASE.vdb", true, 1, 4, folder.file("CASE.vdb")},
        {"MISSING.71", false, 0, -1, folder.path()},
        {"cancel", false, 0, -1, folder.path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.withParent ? " with parent" : ""));
        ScriptedAnswers answers(std::string(c.answer) + "\n");
        int kind = -1;
        std::string path = folder.path();
        EXPECT_EQ(c.result, c.withParent ? chooseGridFileWithParent(kind, path, nullptr) : chooseGridFile(kind, path));
        EXPECT_EQ(c.kind, kind);
        EXPECT_EQ(c.path, path);
    }
}

TEST(SimulatorFileDialogs, XyFileChoosers)
{
    TempDir folder("dialogs");
    {
        ScriptedAnswers answers("CASE.UNSMRY\nCASE.unknown\ncancel\nA.txt|B.hist\n");
        int kind = 14;
        std::string path = folder.path();
        EXPECT_EQ(1, chooseXyFile(kind, path, nullptr));
        EXPECT_EQ(folder.file("CASE.UNSMRY"), path);
        EXPECT_EQ(1, kind);
        EXPECT_EQ(-1, chooseXyFile(kind, path, nullptr));
        EXPECT_EQ(255, kind);
        EXPECT_EQ(0, chooseXyFile(kind, path, nullptr));
        std::vector<std::string> paths;
        EXPECT_EQ(2, chooseXyFiles(1, folder.path(), paths, nullptr));
        EXPECT_EQ(folder.file("B.hist"), paths[1]);
    }
}

TEST(SimulatorFileUtilities, CommaSeparatedTablesAndTextLines)
{
    TempDir folder("dialogs");
    const std::string rows = folder.file("rows.csv");
    ASSERT_TRUE(writeCsvRows(rows, "extra", {{"a", "b"}, {"c", "d"}}));
    EXPECT_EQ("a,b,extra\nc,d\n", readText(rows));
    ASSERT_TRUE(writeCsvRows(rows, "", {{"a", "b"}, {"c"}}));
    EXPECT_EQ("a,b\nc\n", readText(rows));
    const std::string table = folder.file("table.csv");
    ASSERT_TRUE(writeCsvTable(table, "note", {{"1", "2"}, {"3", "4"}}, {"Well", "Q1", "Q2"}, {"P1", "P2"}));
    EXPECT_EQ("Well,Q1,Q2\nP1,1,2,note\nP2,3,4\n", readText(table));
    EXPECT_FALSE(writeCsvRows(folder.file("missing/rows.csv"), "", {{"a"}}));
    EXPECT_EQ("/x/y", copyPathString("/x/y"));

    const std::string lines = folder.file("wells.txt");
    ASSERT_TRUE(writeTextLines(lines, {"A", "B"}));
    EXPECT_EQ("AB", readText(lines)) << "the caller gives the line ends";
    QString text, detail;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            detail = box->detailedText();
            box->accept();
        }
    });
    const std::string missing = folder.file("missing/wells.txt");
    EXPECT_FALSE(writeTextLines(missing, {"A"}));
    EXPECT_EQ(QString::fromStdString("Error writing file " + missing), text);
    EXPECT_EQ("Error opening or writing file.", detail);
}
