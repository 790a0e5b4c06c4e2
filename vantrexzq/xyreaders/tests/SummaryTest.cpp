// The summary reader on small files written here: file names, vector
// classification and entity naming, dates, and the errors and partial loads.
#include "SummaryFixtures.h"

#include <zqxyreaders/FileEclipseSummary.h>

#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace xyreaderstest;

namespace {

const std::string kDummy = ":+:+:+:+";

class SummaryTest : public ReaderTest {
protected:
    // Loads into the store; the load's error code, 0 on success.
    int load(const std::string& dataPath)
    {
        FileEclipseSummary reader;
        try {
            XYLoadOptions options;
            options.path = dataPath;
            reader.load(options, store.get());
        } catch (const FileIOError& error) {
            return error.code();
        }
        steps = reader.stepCount();
        return 0;
    }
    int steps = 0;
};

} // namespace

TEST(SummaryFiles, SmspecBesideTheData)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/r/RUN.UNSMRY", "/r/RUN.SMSPEC"}, {"/r/run.unsmry", "/r/run.smspec"}, {"/r/RUN.USY", "/r/RUN.SMS"},
        {"/r/Run.Usy", "/r/Run.sms"},       {"/r/RUN.FUNSMRY", "/r/RUN.FSMSPEC"}, {"/r/a.b/Run.UnSmRy", "/r/a.b/Run.smspec"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileEclipseSummary::smspecPathFor(c.first), c.second) << c.first;
}

TEST(SummaryFiles, NumberedFilesOfARunWithoutUnifiedOutput)
{
    testsupport::TempDir dir;
    for (const char* name : {"RUN.SMSPEC", "RUN.S0002", "RUN.S0001", "RUN.S0010", "RUN.X0001", "OTHER.S0001"})
        writeFile(dir.file(name), "x");
    const FileEclipseSummary::Files missingUnified = FileEclipseSummary::locateFiles(dir.file("RUN.UNSMRY"));
    const std::vector<std::string> expected = {dir.file("RUN.S0001"), dir.file("RUN.S0002"), dir.file("RUN.S0010")};
    EXPECT_EQ(missingUnified.data, expected);
    EXPECT_TRUE(missingUnified.separate);
    EXPECT_EQ(missingUnified.smspec, dir.file("RUN.SMSPEC"));
    const FileEclipseSummary::Files named = FileEclipseSummary::locateFiles(dir.file("RUN.S0002"));
    EXPECT_EQ(named.data, expected);
    EXPECT_EQ(named.smspec, dir.file("RUN.SMSPEC"));
    writeFile(dir.file("RUN.UNSMRY"), "x");
    const FileEclipseSummary::Files unified = FileEclipseSummary::locateFiles(dir.file("RUN.UNSMRY"));
    EXPECT_EQ(unified.data, std::vector<std::string>{dir.file("RUN.UNSMRY")});
    EXPECT_FALSE(unified.separate);
}

TEST(SummaryClassification, KeywordTable)
{
    struct Case {
        const char* keyword;
        bool loaded;
        const char* variable;
        int kind;
        int flag;
    };
    const Case cases[] = {
        {"WOPR", true, "OPR", OriginWells, 0},      {"LWOPR", true, "OPR", OriginWells, 1},
        {"WBHP", true, "BHP", OriginWells, 0},      {"FOPT", true, "OPT", OriginFields, 0},
        {"GOPR", true, "OPR", OriginGroups, 0},     {"RPR", true, "PR", OriginRegions, 0},
        {"ROFT", true, "OFT", OriginFlow, 2},       {"RGFT", true, "GFT", OriginFlow, 2},
        {"RORFR", true, "ORFR", OriginRegions, 0},  {"RCGM", true, "CGM", OriginRegions, 3},
        {"BPR", true, "PR", OriginBlocks, 0},       {"LBPR", true, "PR", OriginBlocks, 1},
        {"COPR", true, "OPR", OriginCompletions, 0}, {"LCOPR", true, "OPR", OriginCompletions, 1},
        {"AAQP", true, "AQP", OriginAquifers, 0},   {"SOFR", true, "OFR", OriginSegments, 0},
        {"QXYZ", true, "XYZ", OriginQuality, 0},    {"PPR", true, "PR", OriginConnections, 0},
        {"NPR", true, "PR", OriginNodes, 0},        {"XYZ", true, "XYZ", OriginOther, 0},
        {"TCPU", true, "TCPU", OriginOther, 0},     {"ELAPSED", true, "ELAPSED", OriginOther, 0},
        {"NEWTON", true, "NEWTON", OriginOther, 0}, {"NLINEARS", true, "NLINEARS", OriginOther, 0},
        {"LXOPR", false, "", 0, 0},                 {"DATE", false, "", 0, 0},
        {"YEARS", false, "", 0, 0},                 {"TIME", false, "", 0, 0},
        {"W", false, "", 0, 0},                     {"LW", false, "", 0, 0},
    };
    for (const Case& c : cases) {
        std::string variable;
        int category = -1;
        int kind = 0;
        int flag = -1;
        const bool loaded = FileEclipseSummary::classifyKeyword(c.keyword, variable, category, kind, flag);
        EXPECT_EQ(loaded, c.loaded) << c.keyword;
        if (!c.loaded || !loaded)
            continue;
        EXPECT_EQ(variable, c.variable) << c.keyword;
        EXPECT_EQ(kind, c.kind) << c.keyword;
        EXPECT_EQ(kind, 1 << category) << c.keyword;
        EXPECT_EQ(flag, c.flag) << c.keyword;
    }
}

TEST(SummaryClassification, CellNumbers)
{
    int i = 0, j = 0, k = 0;
    FileEclipseSummary::cellFromNumber(1 + 10 + 100, 10, 10, i, j, k);
    EXPECT_EQ((std::vector<int>{i, j, k}), (std::vector<int>{1, 2, 2}));
    FileEclipseSummary::cellFromNumber(300, 10, 10, i, j, k);
    EXPECT_EQ((std::vector<int>{i, j, k}), (std::vector<int>{10, 10, 3}));
    FileEclipseSummary::cellFromNumber(7, 0, 10, i, j, k);
    EXPECT_EQ((std::vector<int>{i, j, k}), (std::vector<int>{7, 1, 1}));
}

TEST_F(SummaryTest, VectorsOfEveryKindBecomeEntitiesAndVariables)
{
    const std::int32_t nx = 10, nxy = 100;
    const std::vector<SummaryVector> vectors = {
        {"WOPR", "P1", 0, "STB/DAY"},
        {"WBHP", "P1", 0, "PSIA"},
        {"WOPR", "P2", 0, "STB/DAY"},
        {"WOPR", kDummy, 0, "STB/DAY"},
        {"FOPT", kDummy, 0, "STB"},
        {"FOPR", kDummy, 0, "STB/DAY"},
        {"GOPR", "FIELD", 0, "STB/DAY"},
        {"GOPR", "G1", 0, "STB/DAY"},
        {"RPR", kDummy, 3, "PSIA"},
        {"ROFT", kDummy, 2 + 32768 * (5 + 10), "STB"},
        {"BPR", kDummy, 1 + nx + nxy, "PSIA"},
        {"AAQP", kDummy, 4, "PSIA"},
        {"SOFR", "P1", 7, "STB/DAY"},
        {"SOFR", "P1", 8, "STB/DAY"},
        {"COPR", "P1", 1 + 2 * nx, "STB/DAY"},
        {"COPR", "P1", 1 + 2 * nx + 2 * nxy, "STB/DAY"},
        {"CWPR", "P1", 1 + 2 * nx + 2 * nxy, "STB/DAY"},
        {"LCOPR", "P1", 0, "STB/DAY"},
        {"LBPR", kDummy, 0, "PSIA"},
        {"LWOPR", "P1", 0, "STB/DAY"},
        {"LXOPR", "P1", 0, ""},
        {"TCPU", kDummy, 0, "SECONDS"},
        {"ELAPSED", "FIELD", 0, "SECONDS"},
        {"NEWTON", kDummy, 0, ""},
        {"DATE", kDummy, 0, ""},
    };
    SummaryCase c = summaryOf(vectors, {0.0f, 10.5f, 31.0f}, [](std::size_t v, float t) { return 100.0f * v + t; });
    // Local-grid lists: LG1 cell (2, 3, 1) for the local vectors, 0 elsewhere.
    std::vector<std::string> lgrs(c.vectors.size(), "");
    std::vector<std::int32_t> lx(c.vectors.size(), 0), ly(c.vectors.size(), 0), lz(c.vectors.size(), 0);
    for (std::size_t v = 0; v < c.vectors.size(); ++v)
        if (c.vectors[v].keyword[0] == 'L') {
            lgrs[v] = "LG1";
            lx[v] = 2;
            ly[v] = 3;
            lz[v] = 1;
        }
    c.extraSmspec = {charKeyword("LGRS", lgrs), intKeyword("NUMLX", lx), intKeyword("NUMLY", ly),
                            intKeyword("NUMLZ", lz)};
    ASSERT_EQ(load(writeSummaryCase(path("RUN"), c)), 0);
    EXPECT_EQ(steps, 3);
    const auto valueOf = [&](const char* keyword, const char* name, std::int32_t number) {
        for (std::size_t v = 0; v < c.vectors.size(); ++v)
            if (c.vectors[v].keyword == keyword && c.vectors[v].name == name && c.vectors[v].number == number)
                return static_cast<double>(c.steps[1][v]);
        ADD_FAILURE() << keyword;
        return 0.0;
    };

    XYEntity* p1 = entity(OriginWells, "P1");
    ASSERT_TRUE(p1);
    EXPECT_EQ(value(p1, 1, "OPR"), valueOf("WOPR", "P1", 0));
    EXPECT_EQ(value(p1, 1, "BHP"), valueOf("WBHP", "P1", 0));
    EXPECT_EQ(collection(OriginWells)->getUnitsAt(collection(OriginWells)->findVariable("BHP")), "PSIA");
    EXPECT_EQ(variables(OriginWells), (std::vector<std::string>{"TIME", "DATE", "OPR", "BHP"}));
    EXPECT_EQ(collection(OriginWells)->countUsedEntities(), 3) << "P1, P2 and the local well LG1 : P1";
    EXPECT_TRUE(entity(OriginWells, "LG1 : P1"));
    EXPECT_EQ(value(entity(OriginWells, "LG1 : P1"), 1, "OPR"), valueOf("LWOPR", "P1", 0));

    XYEntity* field = entity(OriginFields, "FIELD");
    ASSERT_TRUE(field);
    EXPECT_EQ(value(field, 2, "OPT"), c.steps[2][6]);
    EXPECT_TRUE(entity(OriginGroups, "FIELD_GROUP"));
    EXPECT_TRUE(entity(OriginGroups, "G1"));
    EXPECT_EQ(value(entity(OriginRegions, "REGION 3"), 1, "PR"), valueOf("RPR", kDummy.c_str(), 3));
    EXPECT_TRUE(entity(OriginFlow, "RGN 2 TO 5"));
    EXPECT_TRUE(entity(OriginBlocks, "BLOCK 1, 2, 2"));
    EXPECT_TRUE(entity(OriginBlocks, "LG1   2, 3, 1"));
    EXPECT_TRUE(entity(OriginAquifers, "AQUIFER 4"));

    XYEntity* segments = entity(OriginSegments, "P1");
    ASSERT_TRUE(segments);
    EXPECT_EQ(segments->getSubName(), "7");
    ASSERT_TRUE(segments->findSubEntity("8"));
    EXPECT_EQ(value(segments->findSubEntity("8"), 1, "OFR"), valueOf("SOFR", "P1", 8));

    XYEntity* completion = entity(OriginCompletions, "P1");
    ASSERT_TRUE(completion);
    EXPECT_EQ(completion->chainLength(), 3) << "two global cells and the local one";
    XYEntity* second = completion->findByCell(1, 3, 3);
    ASSERT_TRUE(second);
    EXPECT_EQ(value(second, 1, "WPR"), valueOf("CWPR", "P1", 1 + 2 * nx + 2 * nxy));
    EXPECT_EQ(second->getDepth(), 3.0) << "the K index without LENGTHS";
    XYEntity* local = completion->findByCell(2, 3, 1);
    ASSERT_TRUE(local);
    EXPECT_EQ(local->getKey0(), 1) << "grid 1: the first local grid";

    XYEntity* perform = entity(OriginOther, "PERFORM1");
    ASSERT_TRUE(perform);
    EXPECT_EQ(variables(OriginOther), (std::vector<std::string>{"TIME", "DATE", "TCPU", "ELAPSED", "NEWTON"}));
    EXPECT_EQ(collection(OriginOther)->countUsedEntities(), 1) << "ELAPSED of FIELD goes to PERFORM1 too";

    // Rows: TIME, and the date from STARTDAT 1 Jan 2000 plus TIME.
    EXPECT_EQ(p1->rowCount(), 3);
    EXPECT_EQ(p1->valueAt(1, 0), 10.5);
    EXPECT_DOUBLE_EQ(p1->valueAt(1, 1), julianDayFromDate(1, 1, 2000) + 10.5);
    EXPECT_TRUE(collection(OriginWells)->isVariableFlagged(0));
    EXPECT_TRUE(collection(OriginWells)->isVariableFlagged(1));
    EXPECT_FALSE(collection(OriginWells)->isVariableFlagged(2));
}

TEST_F(SummaryTest, FieldCountsTheWellsOnline)
{
    SummaryCase c = summaryOf({{"WOPR", "P1", 0, ""}, {"WOPR", "P2", 0, ""}, {"FOPR", kDummy, 0, ""}}, {0.0f, 1.0f},
                              [](std::size_t v, float t) { return v == 1 && t < 0.5f ? 0.0f : 10.0f; });
    ASSERT_EQ(load(writeSummaryCase(path("RUN"), c)), 0);
    XYEntity* field = entity(OriginFields, "FIELD");
    ASSERT_TRUE(field);
    EXPECT_EQ(value(field, 0, "ONLINE"), 1.0);
    EXPECT_EQ(value(field, 1, "ONLINE"), 2.0);
}

TEST_F(SummaryTest, DatesFromYearsWithoutAStartDate)
{
    SummaryCase c = summaryOf({{"WOPR", "P1", 0, ""}}, {0.0f, 182.625f}, [](std::size_t, float) { return 1.0f; });
    c.startDate.clear();
    c.steps[1][1] = 2005.5f;
    ASSERT_EQ(load(writeSummaryCase(path("RUN"), c)), 0);
    EXPECT_NEAR(entity(OriginWells, "P1")->valueAt(1, 1), julianDayFromDecimalYear(2005.5), 1e-3);
}

TEST_F(SummaryTest, StartDateWithTheTimeOfDay)
{
    SummaryCase c = summaryOf({{"WOPR", "P1", 0, ""}}, {0.0f}, [](std::size_t, float) { return 1.0f; });
    c.startDate = {15, 3, 2010, 6, 30, 0};
    ASSERT_EQ(load(writeSummaryCase(path("RUN"), c)), 0);
    EXPECT_DOUBLE_EQ(entity(OriginWells, "P1")->valueAt(0, 1), julianDayFromDate(15, 3, 2010) + 6.5 / 24.0);
}

TEST_F(SummaryTest, TimeAndYearsAreFoundWhereverTheyStand)
{
    SummaryCase c;
    c.vectors = {{"WOPR", "P1", 0, "STB/DAY"}, {"YEARS", kDummy, 0, "YEARS"}, {"FOPR", kDummy, 0, ""},
                 {"TIME", kDummy, 0, "HOURS"}};
    c.steps = {{5.0f, 2000.0f, 7.0f, 0.0f}, {6.0f, 2000.1f, 8.0f, 2.5f}};
    ASSERT_EQ(load(writeSummaryCase(path("RUN"), c)), 0);
    XYEntity* p1 = entity(OriginWells, "P1");
    ASSERT_TRUE(p1);
    EXPECT_EQ(p1->valueAt(1, 0), 2.5);
    EXPECT_EQ(value(p1, 1, "OPR"), 6.0);
    EXPECT_EQ(collection(OriginWells)->getUnitsAt(0), "HOURS");
    EXPECT_DOUBLE_EQ(p1->valueAt(1, 1), julianDayFromDate(1, 1, 2000) + 2.5);
    EXPECT_EQ(value(entity(OriginFields, "FIELD"), 1, "OPR"), 8.0);
}

TEST_F(SummaryTest, LittleEndianFilesReadTheSame)
{
    SummaryCase c = summaryOf({{"WOPR", "P1", 0, ""}}, {0.0f, 5.0f}, [](std::size_t, float t) { return 2 * t; });
    c.byteOrder = ByteOrderLittleEndian;
    ASSERT_EQ(load(writeSummaryCase(path("RUN"), c)), 0);
    EXPECT_EQ(value(entity(OriginWells, "P1"), 1, "OPR"), 10.0);
}

TEST_F(SummaryTest, TimeGoingBackKeepsTheStepsBeforeAndWarns)
{
    SummaryCase c = summaryOf({{"WOPR", "P1", 0, ""}}, {0.0f, 10.0f, 20.0f, 15.0f, 30.0f},
                              [](std::size_t, float t) { return t; });
    ASSERT_EQ(load(writeSummaryCase(path("RUN"), c)), 0);
    EXPECT_EQ(entity(OriginWells, "P1")->rowCount(), 3);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, FileMessageWarning);
    EXPECT_NE(messages[0].text.find("TIME goes back"), std::string::npos) << messages[0].text;
}

TEST_F(SummaryTest, ParamsOfAnotherLengthArePassedOver)
{
    SummaryCase c = summaryOf({{"WOPR", "P1", 0, ""}}, {0.0f, 10.0f}, [](std::size_t, float t) { return t; });
    writeKeywords(path("RUN.SMSPEC"), smspecKeywords(c));
    writeKeywords(path("RUN.UNSMRY"), {intKeyword("SEQHDR", {0}),
                                       intKeyword("MINISTEP", {0}), realKeyword("PARAMS", c.steps[0]),
                                       intKeyword("MINISTEP", {1}), realKeyword("PARAMS", {1.0f, 2.0f}),
                                       intKeyword("MINISTEP", {2}), realKeyword("PARAMS", c.steps[1])});
    ASSERT_EQ(load(path("RUN.UNSMRY")), 0);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SummaryTest, DataThatBreaksAfterSomeStepsKeepsThemAndWarns)
{
    SummaryCase c = summaryOf({{"WOPR", "P1", 0, ""}}, {0.0f, 10.0f, 20.0f}, [](std::size_t, float t) { return t; });
    const std::string data = writeSummaryCase(path("RUN"), c);
    const std::string bytes = readFile(data);
    writeFile(data, bytes.substr(0, bytes.size() - 6));
    ASSERT_EQ(load(data), 0);
    EXPECT_EQ(steps, 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("the first 2 steps were loaded"), std::string::npos) << messages[0].text;
}

TEST_F(SummaryTest, Failures)
{
    const SummaryCase good =
        summaryOf({{"WOPR", "P1", 0, ""}}, {0.0f, 10.0f}, [](std::size_t, float t) { return t; });
    struct Case {
        const char* what;
        std::function<void(const std::string& stem)> write;
        int code;
    };
    const std::vector<Case> cases = {
        {"no SMSPEC file", [&](const std::string& stem) { writeKeywords(stem + ".UNSMRY", dataKeywords(good)); }, 3},
        {"no data file",
         [&](const std::string& stem) { writeKeywords(stem + ".SMSPEC", smspecKeywords(good)); }, 1},
        {"KEYWORDS before DIMENS",
         [&](const std::string& stem) {
             std::vector<Keyword> spec = smspecKeywords(good);
             std::swap(spec[1], spec[2]);
             writeKeywords(stem + ".SMSPEC", spec);
             writeKeywords(stem + ".UNSMRY", dataKeywords(good));
         },
         2},
        {"only TIME and YEARS",
         [&](const std::string& stem) {
             SummaryCase c = summaryOf({}, {0.0f}, [](std::size_t, float) { return 0.0f; });
             writeSummaryCase(stem, c);
         },
         2},
        {"NUMS of reals",
         [&](const std::string& stem) {
             std::vector<Keyword> spec = smspecKeywords(good);
             spec[4] = realKeyword("NUMS", {0, 0, 0});
             writeKeywords(stem + ".SMSPEC", spec);
             writeKeywords(stem + ".UNSMRY", dataKeywords(good));
         },
         2},
        {"UNITS of another length",
         [&](const std::string& stem) {
             std::vector<Keyword> spec = smspecKeywords(good);
             spec[5] = charKeyword("UNITS", {"DAYS"});
             writeKeywords(stem + ".SMSPEC", spec);
             writeKeywords(stem + ".UNSMRY", dataKeywords(good));
         },
         2},
        {"an SMSPEC file that starts like no SMSPEC file",
         [&](const std::string& stem) {
             writeKeywords(stem + ".SMSPEC", {intKeyword("SEQHDR", {0})});
             writeKeywords(stem + ".UNSMRY", dataKeywords(good));
         },
         34},
        {"a data file that starts like no data file",
         [&](const std::string& stem) {
             writeKeywords(stem + ".SMSPEC", smspecKeywords(good));
             writeKeywords(stem + ".UNSMRY", smspecKeywords(good));
         },
         34},
        {"a data file that breaks in its first step",
         [&](const std::string& stem) {
             writeKeywords(stem + ".SMSPEC", smspecKeywords(good));
             const std::string bytes = [&] {
                 writeKeywords(stem + ".UNSMRY", dataKeywords(good));
                 return readFile(stem + ".UNSMRY");
             }();
             writeFile(stem + ".UNSMRY", bytes.substr(0, 70));
         },
         2},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string stem = path("CASE" + std::to_string(n++));
        c.write(stem);
        newStore();
        EXPECT_EQ(load(stem + ".UNSMRY"), c.code) << c.what;
    }
}
