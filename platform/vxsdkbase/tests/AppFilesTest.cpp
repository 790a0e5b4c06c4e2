// Variable-name lists and start-up files of the VexApp interface.
#include "TestSupport.h"

#include <cstdio>
#include <fstream>

using namespace vxtest;
namespace fs = std::filesystem;

namespace {

StringList_s *list(const std::vector<std::string> &items)
{
    StringList_s *l = VexUtilStringListAlloc();
    for (const auto &s : items)
        VexUtilStringListAppendString(l, s.c_str());
    return l;
}

std::vector<std::string> items(const StringList_s *l)
{
    std::vector<std::string> out;
    for (LgIndex_t k = 1; k <= VexUtilStringListGetCount(l); ++k)
        out.push_back(VexUtilStringListGetRawStringPtr(l, k));
    return out;
}

class VarNameList : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initEngine();
    }
};

TEST_F(VarNameList, OffsetOfANameAmongTheNamesOfEachVariable)
{
    StringList_s *l = list({"X", "PRESSURE\nPRES", "", "SWAT\nSW"});
    struct Case {
        const char *name;
        LgIndex_t offset;
    };
    const Case cases[] = {
        {"X", 0}, {"PRES", 1}, {"PRESSURE", 1}, {"SW", 3}, {"pres", -1}, {"", -1}, {"PRESS", -1},
        {"Q\nSW", 3}, // a text of several names: the first variable holding one of them
    };
    for (const auto &c : cases)
        EXPECT_EQ(VexAppVarNameListGetVarOffset(l, c.name), c.offset) << c.name;
    EXPECT_EQ(VexAppVarNameListGetVarOffset(nullptr, "X"), -1);
    EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
    EXPECT_EQ(VexAppVarNameListGetVarOffset(l, nullptr), -1);
    VexUtilStringListDealloc(&l);
}

TEST_F(VarNameList, AddingAnAlias)
{
    StringList_s *l = list({"X", "PRESSURE", ""});
    EXPECT_EQ(VexAppVarNameListAddVarName(l, 1, "PRES"), TRUE);
    EXPECT_EQ(VexAppVarNameListAddVarName(l, 1, "PRES"), TRUE); // already there
    EXPECT_EQ(VexAppVarNameListAddVarName(l, 2, "SW"), TRUE);   // an empty entry takes it as its name
    EXPECT_EQ(items(l), (std::vector<std::string>{"X", "PRESSURE\nPRES", "SW"}));
    EXPECT_EQ(VexAppVarNameListGetVarOffset(l, "PRES"), 1);

    struct Refused {
        LgIndex_t offset;
        const char *name;
    };
    const Refused refused[] = {{3, "Q"}, {-1, "Q"}, {0, ""}, {0, nullptr}, {0, "A\nB"}};
    for (const auto &r : refused) {
        VexUtilLastErrorMessageClear();
        EXPECT_EQ(VexAppVarNameListAddVarName(l, r.offset, r.name), FALSE) << r.offset;
        EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
    }
    EXPECT_EQ(items(l), (std::vector<std::string>{"X", "PRESSURE\nPRES", "SW"}));
    EXPECT_EQ(VexAppVarNameListAddVarName(nullptr, 0, "Q"), FALSE);
    VexUtilStringListDealloc(&l);
}

TEST_F(VarNameList, DefaultListKeepsTheExistingEntriesFirst)
{
    StringList_s *existing = list({"X", "Y\nYY", "P"});
    StringList_s *fileA = list({"X", "Q", "YY", "", "R"});
    StringList_s *fileB = list({"R", "S\nP", "T"});
    StringList_s *const incoming[] = {fileA, fileB};

    StringList_s *appended = VexAppVarNameListCreateDefault(existing, incoming, 2, TRUE);
    ASSERT_NE(appended, nullptr);
    EXPECT_EQ(items(appended), (std::vector<std::string>{"X", "Y\nYY", "P", "Q", "R", "T"}));
    StringList_s *kept = VexAppVarNameListCreateDefault(existing, incoming, 2, FALSE);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(items(kept), items(existing));
    // Nothing loaded yet: the incoming names alone.
    StringList_s *first = VexAppVarNameListCreateDefault(nullptr, incoming, 1, TRUE);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(items(first), (std::vector<std::string>{"X", "Q", "YY", "R"}));
    // The inputs are the caller's and stay as they were.
    EXPECT_EQ(items(existing), (std::vector<std::string>{"X", "Y\nYY", "P"}));

    EXPECT_EQ(VexAppVarNameListCreateDefault(existing, nullptr, 1, TRUE), nullptr);
    EXPECT_EQ(VexAppVarNameListCreateDefault(existing, incoming, -1, TRUE), nullptr);
    for (StringList_s **l : {&existing, &fileA, &fileB, &appended, &kept, &first})
        VexUtilStringListDealloc(l);
    EXPECT_EQ(vxsdkbase::testing::liveHandleCounts().stringLists, 0u);
}

class StartupFile : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initEngine({"-b"}); // messages printed, never asked
    }

    std::string write(const std::string &name, const std::string &text)
    {
        const std::string path = (fs::path(home_) / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(StartupFile, PathInTheHomeFolderOrNone)
{
    EngineText path;
    EXPECT_EQ(VexAppStartupFileGetPath("Variable Aliases", "variable_aliases.txt", path.out()), FALSE);
    EXPECT_EQ(path.get(), nullptr);
    EXPECT_NE(vxsdkbase::testing::lastErrorMessage().find("variable_aliases.txt"), std::string::npos);

    const std::string written = write("variable_aliases.txt", "#!VA 1\nPRES;PRESSURE\n");
    EXPECT_EQ(VexAppStartupFileGetPath("Variable Aliases", "variable_aliases.txt", path.out()), TRUE);
    EXPECT_EQ(path.str(), written);
    EXPECT_EQ(VexAppStartupFileGetPath("Variable Aliases", "variable_aliases.txt", nullptr), FALSE);
}

TEST_F(StartupFile, HeaderChecks)
{
    struct Case {
        const char *text;
        bool opens;
        int32_t version;
        const char *rest; // what the reader gets after the header
    };
    const Case cases[] = {
        {"#!VA 1\nA;B\n", true, 1, "A;B\n"},
        {"#!VA 2\r\nA;B\r\n", true, 2, "A;B\r\n"},
        {"\xEF\xBB\xBF#!VA 1 \n", true, 1, ""},
        {"#!VA 1", true, 1, ""},
        {"#!VB 1\nA;B\n", false, 0, nullptr},
        {"#!VA\nA;B\n", false, 0, nullptr},
        {"#!VA one\n", false, 0, nullptr},
        {"#!VA -1\n", false, 0, nullptr},
        {"A;B\n", false, 0, nullptr},
        {"", false, 0, nullptr},
        {"#!VA 1234567890\n", false, 0, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = write("aliases.txt", c.text);
        int32_t version = -7;
        VexUtilLastErrorMessageClear();
        FILE *f = VexAppStartupFileOpen("Variable Aliases", path.c_str(), "VA", &version, TRUE);
        if (!c.opens) {
            EXPECT_EQ(f, nullptr);
            EXPECT_EQ(version, -7);
            EXPECT_NE(vxsdkbase::testing::lastErrorMessage().find("Variable Aliases"), std::string::npos);
            continue;
        }
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(version, c.version);
        std::string rest;
        for (int ch; (ch = std::fgetc(f)) != EOF;)
            rest += static_cast<char>(ch);
        std::fclose(f);
        EXPECT_EQ(rest, c.rest);
    }
}

TEST_F(StartupFile, MissingFileOrFolderGivesNoFile)
{
    int32_t version = 0;
    const std::string missing = (fs::path(home_) / "none.txt").string();
    EXPECT_EQ(VexAppStartupFileOpen("Variable Aliases", missing.c_str(), "VA", &version, FALSE), nullptr);
    EXPECT_NE(vxsdkbase::testing::lastErrorMessage().find("none.txt"), std::string::npos);
    EXPECT_EQ(VexAppStartupFileOpen("Variable Aliases", home_.c_str(), "VA", &version, FALSE), nullptr);
    EXPECT_EQ(VexAppStartupFileOpen("Variable Aliases", nullptr, "VA", &version, FALSE), nullptr);
    const std::string path = write("aliases.txt", "#!VA 1\n");
    EXPECT_EQ(VexAppStartupFileOpen("Variable Aliases", path.c_str(), nullptr, &version, FALSE), nullptr);
}

} // namespace
