#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore_testsupport/EngineFixture.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace vantrexzq;

namespace {

const char* const kVariables = "\xEF\xBB\xBF# variables of the tests\r\n"
                               "Oil Production Rate,FOPR,Green,Solid,Green,Circle,WOPR,OPR\r\n"
                               "\n"
                               "Water Cut, FWCT ,blue,dotted,Red,delta\n"
                               "Oil Production Rate again,FOPR,Red,Solid,Red,Square\n"
                               "Gas Rate,FGPR,NoSuchColour,NoSuchPattern,Gold,NoSuchShape\n"
                               "Lonely\n";

class VariablesFileTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        path = dir.file("zqvariables.txt");
        std::ofstream(path, std::ios::binary) << kVariables;
    }

    static std::string contentsOf(const std::string& file)
    {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testsupport::TempDir dir{"zqvariables"};
    std::string path;
    PlotOptionsXY options;
};

} // namespace

TEST_F(VariablesFileTest, LinesBecomeTableEntries)
{
    // Three variables of the file, then the nine entities and the time of
    // flight it lacks.
    ASSERT_EQ(13, options.readVariablesFile(path, 0));
    EXPECT_FALSE(options.usesBuiltInVariables());
    EXPECT_EQ(path, options.getVariablesFilePath());
    EXPECT_EQ(0, options.getLoadedVariablesKind());

    struct Case {
        const char* name;
        const char* shortName;
        const char* longName;
        int lineColour, linePattern, symbolColour, symbolShape;
    };
    const Case cases[] = {
        {"fopr", "FOPR", "Oil Production Rate", 2, 0, 2, 6},
        {"OPR", "FOPR", "Oil Production Rate", 2, 0, 2, 6}, // an alias
        {"FWCT", "FWCT", "Water Cut", 3, 3, 1, 1},           // trimmed; words in any case
        {"FGPR", "FGPR", "Gas Rate", 0, 0, 18, 6},           // unknown words: black, solid, circle
        {"ST4", "ST4", "Entity 4", 4, 0, 1, 0},
        {"TOF", "TOF", "Time of Flight", 3, 0, 3, 3},
    };
    for (const Case& c : cases) {
        const int entry = options.findVariable(c.name, false);
        ASSERT_GT(entry, 0) << c.name;
        EXPECT_EQ(c.shortName, options.getVariableShortName(entry)) << c.name;
        EXPECT_EQ(c.longName, options.getVariableLongName(entry)) << c.name;
        EXPECT_EQ(c.lineColour, options.getVariableLineColour(entry)) << c.name;
        EXPECT_EQ(c.linePattern, options.getVariableLinePattern(entry)) << c.name;
        EXPECT_EQ(c.symbolColour, options.getVariableSymbolColour(entry)) << c.name;
        EXPECT_EQ(c.symbolShape, options.getVariableSymbolShape(entry)) << c.name;
    }
    EXPECT_EQ(0, options.findVariable("Lonely", false)); // a line of one field is no variable
    EXPECT_EQ("Water Cut", options.getVariableLongName("fwct"));
    EXPECT_EQ("UNKNOWN", options.getVariableLongName(" UNKNOWN "));

    // The second FOPR is reported, not read.
    EXPECT_NE(std::string::npos, options.getDuplicateReport().find("Duplicate variable names"));
    EXPECT_NE(std::string::npos, options.getDuplicateReport().find("FOPR"));
}

TEST_F(VariablesFileTest, AnUnreadableFileEmptiesTheTable)
{
    EXPECT_EQ(0, options.readVariablesFile(dir.file("missing.txt"), 0));
    EXPECT_EQ(0, options.getVariableCount());
}

TEST_F(VariablesFileTest, WrittenBackOnlyAfterAChangeAndReadAlike)
{
    ASSERT_EQ(13, options.readVariablesFile(path, 0));
    const std::string before = contentsOf(path);
    EXPECT_TRUE(options.writeVariablesFile());
    EXPECT_EQ(before, contentsOf(path)); // nothing changed: the file is left alone

    options.markVariablesChanged();
    ASSERT_TRUE(options.writeVariablesFile());
    EXPECT_FALSE(std::ifstream(path + ".tmp").good());

    PlotOptionsXY again;
    ASSERT_EQ(13, again.readVariablesFile(path, 0));
    EXPECT_TRUE(again.getDuplicateReport().empty());
    for (int entry = 1; entry <= 13; ++entry) {
        EXPECT_EQ(options.getVariableShortName(entry), again.getVariableShortName(entry));
        EXPECT_EQ(options.getVariableLongName(entry), again.getVariableLongName(entry));
        EXPECT_EQ(options.getVariableLineColour(entry), again.getVariableLineColour(entry));
        EXPECT_EQ(options.getVariableLinePattern(entry), again.getVariableLinePattern(entry));
        EXPECT_EQ(options.getVariableSymbolColour(entry), again.getVariableSymbolColour(entry));
        EXPECT_EQ(options.getVariableSymbolShape(entry), again.getVariableSymbolShape(entry));
        for (int alias = 1; alias <= 3; ++alias)
            EXPECT_EQ(options.getVariableAlias(entry, alias), again.getVariableAlias(entry, alias));
    }
    EXPECT_EQ(again.findVariable("OPR", false), again.findVariable("FOPR", false));
}
