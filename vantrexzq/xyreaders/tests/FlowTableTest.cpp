// Flow-table files, the MULTIPARAM and SINGLEPARAM setups, and the plot.
#include "ReaderTestSupport.h"

#include <zqxyreaders/FlowTable.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <vxsdkbase/VexUtil.h>

#include <gtest/gtest.h>

#include <filesystem>

using namespace vantrexzq;
using namespace xyreaderstest;

namespace {

// Table 3 of a producer: BHP over LIQ (3 values) and WHP (2 values).
const char* const kTable = "* a producer\n"
                           "  3 prd LIQ whp BHP extra\n"
                           "3 2\n"
                           "100 200\n"
                           "300\n"
                           "50 100.0 surplus\n"
                           "1000 1100 1200\n"
                           "2000 2100 2200\n";

class FlowTableTest : public ReaderTest {
protected:
    bool load(const std::string& name, const std::string& text)
    {
        return tables.loadFile(writeText(name, text));
    }
    std::vector<std::string> shownTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : shown())
            texts.push_back(m.text);
        return texts;
    }
    FlowTableStore tables;
};

} // namespace

TEST(FlowTableIndex, FirstParameterFastest)
{
    const int counts[] = {3, 2, 4};
    const int positions[] = {2, 1, 3};
    EXPECT_EQ(FlowTable::linearIndex(3, counts, positions), 2 + 3 * (1 + 2 * 3));
    EXPECT_EQ(FlowTable::linearIndex(1, counts, positions), 2);
}

TEST_F(FlowTableTest, ATable)
{
    ASSERT_TRUE(load("a.flot", kTable));
    FlowTable* table = tables.findTable(3);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->type, 0);
    ASSERT_EQ(table->parameters.size(), 2u);
    EXPECT_EQ(table->parameters[1].name, "whp");
    EXPECT_EQ(table->parameters[0].values.size(), 3u);
    EXPECT_EQ(table->parameters[1].values[1].text, "100.0");
    EXPECT_EQ(table->values, (std::vector<double>{1000, 1100, 1200, 2000, 2100, 2200}));
    EXPECT_EQ(table->fileBaseName, "a");
    EXPECT_EQ(table->label(true), "3 [a]");
    EXPECT_EQ(tables.displayName("WHP"), "Wellhead Pressure");
    EXPECT_EQ(tables.displayName("whp"), "whp");
    EXPECT_TRUE(shown().empty());
}

TEST_F(FlowTableTest, IncludesRelativeToTheIncludingFile)
{
    std::filesystem::create_directories(path("deck/tables"));
    writeText("deck/tables/t3.flot", kTable);
    writeText("deck/tables/t4.flot", std::string("INCLUDE \"t3.flot\"\n") + "4 inj OIL BHP\n1\n7\n70\n");
    EXPECT_TRUE(load("deck/main.flot", "INCLUDE \"tables/t4.flot\"\n"));
    EXPECT_TRUE(tables.findTable(3));
    ASSERT_TRUE(tables.findTable(4));
    EXPECT_EQ(tables.findTable(4)->type, 1);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"No flow tables found in this file."}))
        << "the file that only includes others has no table of its own";
}

TEST_F(FlowTableTest, CyclesAndDepthAreRefused)
{
    EXPECT_FALSE(load("self.flot", "INCLUDE \"self.flot\"\n"));
    ASSERT_FALSE(shown().empty());
    EXPECT_NE(shown().front().text.find("includes itself"), std::string::npos) << shown().front().text;
    shown().clear();
    const int files = FlowTableStore::kMaxIncludeDepth + 3;
    for (int n = 0; n < files; ++n)
        writeText("d" + std::to_string(n) + ".flot", "INCLUDE \"d" + std::to_string(n + 1) + ".flot\"\n");
    writeText("d" + std::to_string(files) + ".flot", kTable);
    EXPECT_FALSE(tables.loadFile(path("d0.flot")));
    EXPECT_FALSE(tables.findTable(3));
}

TEST_F(FlowTableTest, ParseErrors)
{
    const std::string prefix = "Error reading flow table file at line ";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"INCLUDE nothing\n", prefix + "1:\nMissing filename after INCLUDE statement"},
        {"INCLUDE \"open\n", prefix + "1:\nMissing ending double quote in INCLUDE filename"},
        {"INCLUDE \"none.flot\"\n", "Cannot open INCLUDE file \"none.flot\" for reading."},
        {"\n* c\nTABLE 1\n", prefix + "3:\nInvalid line"},
        {"1 PRD LIQ BHP\n", prefix + "1:\nMissing record 2"},
        {"1 PRD LIQ WHP BHP\n3\n", prefix + "2:\nNot enough values found for record 2"},
        {"1 PRD LIQ BHP\n3\n1 2\n", prefix + "3:\nNot enough values found in array record header lines"},
        {"1 PRD LIQ BHP\n3\n1 2 3\n10 20\n", "Expected to find 3 data values, but only found 2"},
    };
    for (const auto& c : cases) {
        shown().clear();
        EXPECT_FALSE(load("e.flot", c.first)) << c.first;
        ASSERT_FALSE(shown().empty()) << c.first;
        EXPECT_EQ(shown().front().text, c.second) << c.first;
        EXPECT_EQ(shown().back().text, "No flow tables found in this file.");
    }
    shown().clear();
    EXPECT_TRUE(load("empty.flot", "* only comments\n"));
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"No flow tables found in this file."}));
    ASSERT_TRUE(load("a.flot", kTable));
    shown().clear();
    EXPECT_TRUE(load("b.flot", kTable));
    EXPECT_EQ(shownTexts(),
              (std::vector<std::string>{"Flow table 3 is already loaded.", "No flow tables found in this file."}));
}

TEST_F(FlowTableTest, Setups)
{
    ASSERT_TRUE(load("a.flot", kTable));
    FlowTable& table = *tables.findTable(3);
    EXPECT_TRUE(table.setMultiParameter({"whp", "100.0", "50"}));
    EXPECT_EQ(table.multiParameterName, "whp");
    EXPECT_EQ(table.parameters[1].multiSelection, (std::vector<int>{2, 1}));
    EXPECT_TRUE(table.setSingleParameters({"LIQ", "200.0", "WHP", "50", "liq"}));
    EXPECT_EQ(table.parameters[0].singleSelection, 2);
    EXPECT_EQ(table.summary, "LIQ=200") << "the multi parameter is passed over";
    shown().clear();
    EXPECT_FALSE(table.setMultiParameter({}));
    EXPECT_FALSE(table.setMultiParameter({"GOR"}));
    EXPECT_FALSE(table.setMultiParameter({"LIQ", "150"}));
    EXPECT_FALSE(table.setSingleParameters({"WHP", "7"}));
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Not enough arguments for FLOWTABLESETUP MULTIPARAM command",
                                                       "Invalid variable name: GOR",
                                                       "Invalid value for FLOWTABLESETUP MULTIPARAM command",
                                                       "Invalid value for FLOWTABLESETUP SINGLEPARAM command"}));
}

TEST_F(FlowTableTest, PlotZonesAndLineMaps)
{
    ASSERT_TRUE(load("a.flot", kTable));
    FlowTable& table = *tables.findTable(3);
    // The plot reads display names from the program's store.
    table.setupAndPlot({"LIQ", "300", "100"}, {"WHP", "100"});
    EXPECT_EQ(VexUtilDataSetGetNumZones(), 2);
    EXPECT_EQ(VexUtilLineMapGetCount(), 2);
    testsupport::EngineText name;
    ASSERT_TRUE(VexUtilZoneGetName(1, name.out()));
    EXPECT_EQ(name.str(), "Liquid Surface Rate = 300");
    // Zone 1: LIQ fixed at 300 (position 3), WHP running over 50 and 100.
    const FieldData_s* x = VexUtilDataValueGetReadableNativeRef(1, 1);
    const FieldData_s* y = VexUtilDataValueGetReadableNativeRef(1, 2);
    EXPECT_EQ(VexUtilDataValueGetByRef(x, 2), 100.0);
    EXPECT_EQ(VexUtilDataValueGetByRef(y, 1), 1200.0);
    EXPECT_EQ(VexUtilDataValueGetByRef(y, 2), 2200.0);
    EXPECT_EQ(table.summary, "WHP=100.0");
    shown().clear();
    table.setupAndPlot({}, {});
    EXPECT_EQ(VexUtilDataSetGetNumZones(), 2) << "nothing new is drawn without a multi parameter";
}
