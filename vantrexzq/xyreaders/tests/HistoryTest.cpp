// The history line splitter's table of lines, and the history and observed
// history readers on small files.
#include "ReaderTestSupport.h"

#include <zqxyreaders/FileHist.h>
#include <zqxyreaders/FileObsh.h>
#include <zqxyreaders/HistoryLineSplitter.h>

#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace xyreaderstest;

TEST(HistoryLineSplitter, LineTable)
{
    struct Case {
        int columns;
        int name;
        int date;
        int form;
        const char* line;
        bool ok;
        std::vector<std::string> tokens;
    };
    using S = HistoryLineSplitter;
    const Case cases[] = {
        {3, 0, 1, S::YearOrDate, "\"WELL A\" 01-JAN-1995 1500.", true, {"WELL A", "01-JAN-1995", "1500."}},
        {3, 0, 1, S::YearOrDate, "WELL A 01-JAN-1995 1500.", true, {"WELL A", "01-JAN-1995", "1500."}},
        {3, 0, 1, S::YearOrDate, "P1 1995.5", true, {"P1", "1995.5", "0."}},
        {3, 0, 1, S::YearOrDate, "P1 1995.5 7 8", false, {}},
        {3, 0, 1, S::YearOrDate, "P1 1995 100.0", false, {}},
        {3, 0, 1, S::YearOrDate, "P1 01/15/1995 100.0", false, {}},
        {3, 0, 1, S::YearOrDate, "P1,1995.5,,100.0", true, {"P1", "1995.5", "100.0"}},
        {3, 0, 1, S::YearOrDate, "  'A B' 1995.5 3.", true, {"A B", "1995.5", "3."}},
        {3, 0, 1, S::YearOrDate, "\"A, B\" 1995.5 3.", true, {"A B", "1995.5", "3."}},
        {3, 0, 1, S::YearOrDate, "\"never closed 1995.5 3.", false, {}},
        {3, 0, 1, S::SplitDayMonthYear, "P1 15 JAN 1995 12:00:00 100.", true, {"P1", "15 JAN 1995 12:00:00", "100."}},
        {3, 0, 1, S::SplitDayMonthYear, "P1 15-JAN-1995 100.", false, {}},
        {3, 0, 1, S::DecimalYear, "P1 15-JAN-1995 100.", false, {}},
        {4, 0, 2, S::YearOrDate, "WELL 7 2.5 1995.5", true, {"WELL 7", "2.5", "1995.5", "0."}},
        {5, 0, 2, S::YearOrDate, "P1 WELL 1995.0 0 0", true, {"P1", "WELL", "1995.0", "0", "0"}},
        {5, 0, 2, S::DecimalYear, "P1 7 1995.5 10 2000", true, {"P1", "7", "1995.5", "10", "2000"}},
        {4, 0, 2, S::YearOrDate, "WELL A 7 1995.5 1.", true, {"WELL A", "7", "1995.5", "1."}},
        {3, 0, -1, S::YearOrDate, "WELL A 10 100.", true, {"WELL A", "10", "100."}},
        {3, 0, 1, 7, "P1 1995.5 1.", false, {}},
    };
    for (const Case& c : cases) {
        const HistoryLineSplitter splitter(c.columns, c.name, c.date, c.form);
        std::vector<std::string> tokens;
        const bool ok = splitter.split(c.line, tokens);
        EXPECT_EQ(ok, c.ok) << c.line;
        if (ok && c.ok) {
            EXPECT_EQ(tokens, c.tokens) << c.line;
        }
    }
    EXPECT_EQ(HistoryLineSplitter::joinQuotedTokens({"'", "x"}), (std::vector<std::string>{"", "x"}));
    EXPECT_TRUE(HistoryLineSplitter::isTimeOfDay("06:00:00"));
    EXPECT_FALSE(HistoryLineSplitter::isTimeOfDay("6:00:00"));
    EXPECT_TRUE(HistoryLineSplitter::isDecimalYear("1995.0"));
    EXPECT_FALSE(HistoryLineSplitter::isDecimalYear("1995"));
    EXPECT_FALSE(HistoryLineSplitter::isDecimalYear("99.5"));
}

namespace {

class HistoryTest : public ReaderTest {
protected:
    template <typename Reader>
    std::string load(Reader& reader, const std::string& name, const std::string& text)
    {
        newStore();
        XYLoadOptions options;
        options.path = writeText(name, text);
        try {
            reader.load(options, store.get());
        } catch (const FileIOError& error) {
            lastCode = error.code();
            return error.what();
        }
        lastCode = 0;
        return "";
    }
    int lastCode = 0;
};

} // namespace

TEST_F(HistoryTest, HistHeaderVariablesAndUnits)
{
    FileHist reader;
    ASSERT_EQ(load(reader, "a.hist", "*NAME DATE CUMOILP CUMWATP\nNAME DATE CUMOILP CUMWATP\n"), "");
    EXPECT_EQ(reader.variableNames(),
              (std::vector<std::string>{"DATE", "OPC", "OPR", "WPC", "WPR", "OCT", "WCT", "WOR"}));
    EXPECT_EQ(reader.variableUnits(),
              (std::vector<std::string>{"", "STB", "STB/DAY", "BBL", "BBL/DAY", "", "", ""}));
    ASSERT_EQ(load(reader, "b.hist", "wellname time Date pressure cumgasp\nP1 0 01-JAN-1995 10 0\n"), "");
    EXPECT_EQ(reader.variableNames(), (std::vector<std::string>{"TIME", "DATE", "pressure", "GPC", "GPR", "GOR"}));
    EXPECT_TRUE(collection(OriginWells)->isVariableFlagged(0));
    EXPECT_TRUE(collection(OriginWells)->isVariableFlagged(1));
    EXPECT_FALSE(collection(OriginFields)) << "two time columns: no FIELD totals";
    EXPECT_EQ(FileHist::columnCodeOf("cumoilp"), 0);
    EXPECT_EQ(FileHist::columnCodeOf("MAXBHPINJ"), 16);
    EXPECT_EQ(FileHist::columnCodeOf("ANYTHING"), 9);
}

TEST_F(HistoryTest, HistRatesRatiosCompletionsAndFieldTotals)
{
    FileHist reader;
    const std::string text = "# history\nNAME ENTITYTYPE DATE CUMOILP CUMWATP\n"
                             "P1 WELL 1995.0 0 0\n"
                             "P1 WELL 11-JAN-1995 100 100\n"
                             "P2 WELL 06-JAN-1995 50 0\n"
                             "P1:C2 COMPLETION 01-JAN-1995 5 6\n"
                             "A1 AQUIFER 01-JAN-1995 1 1\n"
                             "P1 WELL bad line\n";
    ASSERT_EQ(load(reader, "c.hist", text), "");
    XYEntity* p1 = entity(OriginWells, "P1");
    ASSERT_TRUE(p1);
    ASSERT_EQ(p1->rowCount(), 2);
    EXPECT_EQ(value(p1, 0, "DATE"), julianDayFromDate(1, 1, 1995));
    EXPECT_EQ(value(p1, 1, "OPR"), 10.0);
    EXPECT_EQ(value(p1, 1, "WCT"), 0.5);
    EXPECT_EQ(value(p1, 1, "OCT"), 0.5);
    EXPECT_EQ(value(p1, 1, "WOR"), 1.0);
    XYEntity* completion = entity(OriginCompletions, "P1");
    ASSERT_TRUE(completion);
    ASSERT_TRUE(completion->getChainMemberAt(2));
    EXPECT_EQ(value(completion->getChainMemberAt(2), 0, "OPC"), 5.0);
    EXPECT_FALSE(collection(OriginAquifers));
    // FIELD: one row per distinct date; P2 contributes 0 before its first
    // sample and its last value after it, P1 its interpolated values.
    XYEntity* field = entity(OriginFields, "FIELD");
    ASSERT_TRUE(field);
    ASSERT_EQ(field->rowCount(), 3);
    EXPECT_EQ(value(field, 0, "OPC"), 0.0);
    EXPECT_EQ(value(field, 1, "OPC"), 50.0 + 50.0);
    EXPECT_EQ(value(field, 2, "OPC"), 100.0 + 50.0);
    EXPECT_EQ(value(field, 2, "OPR"), 10.0) << "the field's rates come from its totals";
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "1 lines had formatting that did not match the header.\nThese lines were skipped.");
    EXPECT_EQ(shown()[0].type, MessageBoxType_Warning);
}

TEST_F(HistoryTest, HistFailures)
{
    FileHist reader;
    const std::string missing =
        "File header was missing required item\n(TIME/DATE, NAME, and at least one variable). ";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"* only\n# comments\n\n", "Empty file"},
        {"NAME CUMOILP\n", missing},
        {"TIME CUMOILP\n", missing},
        {"NAME TIME ENTITYTYPE\n", missing},
    };
    for (const auto& c : cases) {
        shown().clear();
        EXPECT_EQ(load(reader, "d.hist", c.first), c.second);
        EXPECT_EQ(lastCode, 32);
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].type, MessageBoxType_Error);
    }
    newStore();
    XYLoadOptions options;
    options.path = path("none.hist");
    try {
        reader.load(options, store.get());
        ADD_FAILURE();
    } catch (const FileIOError& error) {
        EXPECT_EQ(std::string(error.what()), "Error opening file " + options.path + " for reading. Check permissions");
    }
}

TEST_F(HistoryTest, ObshMetricDmyFile)
{
    FileObsh reader;
    const std::string text = "eclipse_metric\ndmy\nNAME DATE OIL_PRODUCTION_CUML WATER_PRODUCTION_CUML\n"
                             "P1 1 JAN 1995 0 0\n"
                             "P1 31 JAN 1995 300 300\n"
                             "P1 15 JAN 1995 12:00:00 100 0\n"
                             "* a line with no date\n";
    ASSERT_EQ(load(reader, "a.obsh", text), "");
    EXPECT_EQ(reader.variableNames(),
              (std::vector<std::string>{"TIME", "DATE", "OPC", "OPR", "WPC", "WPR", "OCT", "WCT", "WOR"}));
    EXPECT_EQ(reader.variableUnits()[2], "SM3");
    EXPECT_EQ(reader.variableUnits()[3], "SM3/DAY");
    XYEntity* p1 = entity(OriginWells, "P1");
    ASSERT_TRUE(p1);
    ASSERT_EQ(p1->rowCount(), 3);
    EXPECT_EQ(value(p1, 1, "TIME"), 30.0);
    EXPECT_DOUBLE_EQ(value(p1, 2, "DATE"), julianDayFromDate(15, 1, 1995) + 0.5);
    EXPECT_EQ(value(p1, 1, "OPR"), 10.0);
    ASSERT_TRUE(entity(OriginFields, "FIELD"));
    EXPECT_EQ(value(entity(OriginFields, "FIELD"), 1, "TIME"), 14.5);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "1 lines had formatting that did not match the header.  \nThese lines were skipped.");
}

TEST_F(HistoryTest, ObshDecimalYearsAndSingleRows)
{
    FileObsh reader;
    ASSERT_EQ(load(reader, "b.obsh", "CHEARS_FIELD\nYFR\nWELL TIME DATE GAS_PRODUCTION_CUML BOTTOM_HOLE_PRESSURE\n"
                                     "P1 7 1995.5 10 2000\n"),
              "");
    EXPECT_EQ(reader.variableUnits()[2], "MSCF");
    EXPECT_EQ(reader.variableUnits()[4], "PSI");
    XYEntity* p1 = entity(OriginWells, "P1");
    EXPECT_EQ(value(p1, 0, "TIME"), 7.0) << "a single row keeps its TIME";
    EXPECT_NEAR(value(p1, 0, "DATE"), julianDayFromDecimalYear(1995.5), 1.0);
    EXPECT_EQ(value(p1, 0, "BHP"), 2000.0);
}

TEST_F(HistoryTest, ObshFailures)
{
    FileObsh reader;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"# nothing\n", "Empty file"},
        {"METRIC\nDMY\n", "Unit system definition is missing"},
        {"ECLIPSE_FIELD\n", "Date format definition is missing"},
        {"ECLIPSE_FIELD\nDMY\nNAME DATE\n",
         "File header was missing required item\n(TIME/DATE, NAME, and at least one variable). "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(load(reader, "c.obsh", c.first), c.second);
        EXPECT_EQ(lastCode, 24);
    }
}
