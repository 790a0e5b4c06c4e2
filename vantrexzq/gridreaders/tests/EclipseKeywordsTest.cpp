// Keyword and type codes, file kinds and the summary name tests.
#include <zqgridreaders/EclipseKeywords.h>

#include <gtest/gtest.h>

#include <string>

using namespace vantrexzq;

TEST(EclipseKeywords, NamesAndCodesMatchBothWays)
{
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"NNCHEADA", EclNNCHEADA}, {"INTEHEAD", EclINTEHEAD}, {"ZCORN   ", EclZCORN}, {"COORD   ", EclCOORD},
        {"COORDS  ", EclCOORD},    {"SEQNUM  ", EclSEQNUM},   {"LGR     ", EclLGR},   {"MFTAG   ", EclMFTAG},
        {"zcorn   ", EclUnknown},  {"ZCORN", EclUnknown},     {"ZCORN  X", EclUnknown}, {"PRESSURE", EclUnknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eclipseKeywordCode(c.name), c.code) << c.name;
    // Every code but the no-header code has a name that maps back to it.
    for (int code = 0; code <= EclMFTAG; ++code) {
        const std::string_view name = eclipseKeywordName(code);
        if (code == EclNoHeader) {
            EXPECT_TRUE(name.empty());
            continue;
        }
        ASSERT_EQ(name.size(), 8u) << code;
        EXPECT_EQ(eclipseKeywordCode(name), code) << name;
    }
}

TEST(EclipseKeywords, TypeTextsAndWidths)
{
    const struct {
        const char* text;
        bool accepted;
        int code;
        std::int64_t width;
    } cases[] = {
        {"INTE", true, EclInte, 0}, {"REAL", true, EclReal, 0}, {"LOGI", true, EclLogi, 0},
        {"DOUB", true, EclDoub, 0}, {"CHAR", true, EclChar, 0}, {"MESS", true, EclMess, 0},
        {"C099", true, EclCharN, 99}, {"C012", true, EclCharN, 12}, {"CO12", true, EclCharN, 12},
        {"C0AB", false, 0, 0},      {"C000", false, 0, 0},      {"C0-1", false, 0, 0},
        {"inte", false, 0, 0},      {"XXXX", false, 0, 0},
    };
    for (const auto& c : cases) {
        int code = -7;
        std::int64_t width = 0;
        EXPECT_EQ(eclipseTypeCode(c.text, code, width), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(code, c.code) << c.text;
            EXPECT_EQ(width, c.width) << c.text;
        }
    }
    char text[4];
    ASSERT_TRUE(eclipseTypeText(EclCharN, 8, text));
    EXPECT_EQ(std::string(text, 4), "C008");
    ASSERT_TRUE(eclipseTypeText(EclCharN, 99, text));
    EXPECT_EQ(std::string(text, 4), "C099");
    EXPECT_FALSE(eclipseTypeText(EclCharN, 100, text));
    EXPECT_FALSE(eclipseTypeText(EclCharN, 0, text));
    EXPECT_FALSE(eclipseTypeText(17, 8, text));
    ASSERT_TRUE(eclipseTypeText(EclDoub, 0, text));
    EXPECT_EQ(std::string(text, 4), "DOUB");
    EXPECT_EQ(eclipseElementSize(EclDoub, 0), 8);
    EXPECT_EQ(eclipseElementSize(EclCharN, 12), 12);
    EXPECT_EQ(eclipseElementSize(EclMess, 0), 0);
    EXPECT_EQ(eclipseElementSize(99, 0), -1);
}

TEST(EclipseKeywords, FileKindsAcceptTheirFirstKeywordInItsCountRange)
{
    const struct {
        int kind;
        int code;
        std::int64_t count;
        int expected;
    } cases[] = {
        {EclKindEGrid, EclFILEHEAD, 100, 0},     {EclKindEGrid, EclFILEHEAD, 101, 1},
        {EclKindEGrid, EclFILEHEAD, 5, 1},       {EclKindEGrid, EclDIMENS, 3, -1},
        {EclKindGrid, EclDIMENS, 3, 0},          {EclKindGrid, EclDIMENS, 2, 1},
        {EclKindRestart, EclINTEHEAD, 66, 1},    {EclKindRestart, EclINTEHEAD, 67, 0},
        {EclKindRestart, EclSEQNUM, 1, 0},       {EclKindInit, EclINTEHEAD, 12, 0},
        {EclKindInit, EclINTEHEAD, 501, 1},      {EclKindSummarySpec, EclDIMENS, 6, 0},
        {EclKindSummarySpec, EclRESTART, 10, 1}, {EclKindSummaryData, EclSEQHDR, 100, 0},
        {EclKindSummaryData, EclMINISTEP, 2, 1}, {EclKindRft, EclDATE, 3, 0},
        {EclKindRft, EclTIME, 2, 1},             {EclKindStreamlineData, EclEXTENT, 6, 0},
        {EclKindStreamlineSpec, EclINTEHEAD, 10, 0}, {EclKindStreamlineSpec, EclINTEHEAD, 11, 1},
        {0, EclINTEHEAD, 100, -1},               {10, EclINTEHEAD, 100, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eclipseKindAccepts(c.kind, c.code, c.count), c.expected) << c.kind << " " << c.code << " " << c.count;
}

TEST(EclipseKeywords, SummaryNameTests)
{
    const struct {
        const char* name;
        bool performance;
        bool dateOrTime;
        bool data;
    } cases[] = {
        {"NEWTON", true, false, true},   {"STEPTYPE", true, false, true}, {"STEP", true, false, true},
        {"TCPU", true, false, true},     {"TIMESTEP", true, false, true}, {"  ELAPSED ", true, false, true},
        {"newton", false, false, true},  {"WOPR", false, false, true},    {"", false, false, false},
        {"TIME", false, true, false},    {"years", false, true, false},   {"TIME    ", false, true, false},
        {"DATE", false, false, false},   {"W", false, false, false},      {"MONTH", false, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isPerformanceKeyword(c.name), c.performance) << c.name;
        EXPECT_EQ(isDateOrTimeName(c.name), c.dateOrTime) << c.name;
        EXPECT_EQ(isSummaryDataName(c.name), c.data) << c.name;
    }
}
