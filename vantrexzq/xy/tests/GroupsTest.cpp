// Derived entity groups: user groups from selection sets (members on the
// same times and on different ones), well patterns from allocation
// factors, and branches of segmented wells from a restart file's segment
// table, with the manager's messages.
#include "XYFixture.h"

#include <zqxy/RestartSegments.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

#include <cstdint>

using namespace vantrexzq;
using xytest::XYFixture;

namespace {

std::vector<double> column(const XYEntity& entity, const std::string& variable)
{
    std::vector<double> values;
    const int index = entity.getOwner()->findVariable(variable);
    for (int row = 0; index >= 0 && row < entity.rowCount(); ++row)
        values.push_back(entity.valueAt(row, index));
    return values;
}

void put32(std::string& out, std::int32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xFF));
}

// One big-endian keyword with its integer items, as restart files hold them.
void keyword(std::string& out, const std::string& name, const std::vector<std::int32_t>& items)
{
    std::string padded = name;
    padded.resize(8, ' ');
    put32(out, 16);
    out += padded;
    put32(out, static_cast<std::int32_t>(items.size()));
    out += "INTE";
    put32(out, 16);
    if (items.empty())
        return;
    const auto bytes = static_cast<std::int32_t>(4 * items.size());
    put32(out, bytes);
    for (std::int32_t item : items)
        put32(out, item);
    put32(out, bytes);
}

// A restart file of two report steps; the last one numbers the segment
// slots of one segmented well with the given branches (0: slot unused).
std::string restartText(const std::vector<int>& branches)
{
    std::vector<std::int32_t> header(180, 0);
    header[175] = 1;                                      // NSWLMX
    header[176] = static_cast<std::int32_t>(branches.size()); // NSEGMX
    header[178] = 4;                                      // NISEGZ
    std::vector<std::int32_t> segments;
    for (std::size_t slot = 0; slot < branches.size(); ++slot)
        segments.insert(segments.end(), {0, static_cast<std::int32_t>(slot), 0, branches[slot]});
    std::string text;
    keyword(text, "SEQNUM", {1});
    keyword(text, "INTEHEAD", header);
    keyword(text, "ISEG", std::vector<std::int32_t>(segments.size(), 0));
    keyword(text, "SEQNUM", {2});
    keyword(text, "INTEHEAD", header);
    keyword(text, "ISEG", segments);
    return text;
}

bool shownContaining(const std::string& text)
{
    for (const testsupport::ShownMessage& message : zqcoretest::EngineTest::shown())
        if (message.text.find(text) != std::string::npos)
            return true;
    return false;
}

const char* const kWells = "KIND 1 AXES 2\nVARS TIME DATE OPR WPR COP\n"
                           "ENTITY P1\n0 2451911 100 10 0\n31 2451942 80 20 3100\n59 2451970 60 30 5340\n"
                           "ENTITY P2\n0 2451911 50 5 0\n31 2451942 40 10 1550\n59 2451970 30 15 2670\n"
                           "ENTITY P3\n0 2451911 10 1 0\n45 2451956 30 3 900\n";

} // namespace

class XYGroups : public XYFixture {
protected:
    // Loads the text as a data set and makes it the active one.
    Field* load(const std::string& text, const std::string& name = "GROUPS.txt")
    {
        EXPECT_TRUE(loadText(name, text));
        data->setActiveDataSet(data->getDataSetCount() - 1);
        return data->getActiveDataSet();
    }
};

TEST_F(XYGroups, UserGroupsOnCommonAndOnDifferentTimes)
{
    Field& store = *load(kWells);
    project.sets["SAME"] = {{"P1", 0}, {"P2", 0}, {"NOSUCH", 0}};
    project.sets["MIXED"] = {{"P1", 0}, {"P3", 0}};
    data->setUserGroupDefinitions({"OPR", "WPR"}, {"COP"}, {"WCT"}, {"SAME", "MIXED", "UNDEFINED"}, true);
    EXPECT_EQ(data->makeUserGroups(false), "2 user groups created for file GROUPS.txt");
    const Collection* groups = store.findCollection(OriginUserGroup);
    ASSERT_TRUE(groups);

    const XYEntity& same = *groups->findEntity("SAME");
    EXPECT_EQ(column(same, "TIME"), (std::vector<double>{0, 31, 59}));
    EXPECT_EQ(column(same, "OPR"), (std::vector<double>{150, 120, 90}));
    EXPECT_EQ(column(same, "COP"), (std::vector<double>{0, 2325, 4005})) << "averaged";
    const std::vector<double> cut = column(same, "WCT");
    const std::vector<double> expected{15.0 / 165.0, 30.0 / 150.0, 45.0 / 135.0};
    ASSERT_EQ(cut.size(), expected.size());
    for (std::size_t i = 0; i < cut.size(); ++i)
        EXPECT_NEAR(cut[i], expected[i], 1e-12);

    const XYEntity& mixed = *groups->findEntity("MIXED");
    EXPECT_EQ(column(mixed, "TIME"), (std::vector<double>{0, 31, 45, 59}));
    EXPECT_EQ(column(mixed, "DATE"), (std::vector<double>{2451911, 2451942, 2451956, 2451970}));
    const std::vector<double> oil = column(mixed, "OPR");
    const std::vector<double> sums{110, 80 + 10 + 20.0 * 31 / 45, 70 + 30, 60 + 30};
    ASSERT_EQ(oil.size(), sums.size());
    for (std::size_t i = 0; i < oil.size(); ++i)
        EXPECT_NEAR(oil[i], sums[i], 1e-9) << "interpolated, the last value held";
    EXPECT_GE(store.workingVariables().find("WCT"), 0) << "the working lists follow the groups";

    data->setUserGroupDefinitions({}, {}, {}, {"SAME"}, true);
    EXPECT_EQ(data->makeUserGroups(false), "0 user groups created for file GROUPS.txt") << "nothing to sum";
}

TEST_F(XYGroups, WellPatternsFromAllocationFactors)
{
    Field& store = *load(std::string(kWells) +
                         "KIND 32768 AXES 1\nVARS DATE WAF\nENTITY PROD : P1\nMEMBER 1 P2\nTAG 0\n"
                         "2451911 40\n2451970 40\n");
    project.sets["SET1"] = {{"P1", 0}, {"P2", 0}};
    data->makeWellPatterns({"OPR"}, {"COP"}, {}, {"SET1"});
    EXPECT_TRUE(shownContaining("1 Well patterns created"));
    const Collection* patterns = store.findCollection(OriginWellPatterns);
    ASSERT_TRUE(patterns);
    const XYEntity& pattern = *patterns->findEntity("WP:SET1");
    EXPECT_EQ(column(pattern, "OPR"), (std::vector<double>{0.4 * 100 + 50, 0.4 * 80 + 40, 0.4 * 60 + 30}));
    EXPECT_EQ(column(pattern, "COP"), (std::vector<double>{0, 0.4 * 3100 + 1550, 0.4 * 5340 + 2670}))
        << "cumulatives allocated step by step";
    ASSERT_EQ(pattern.chainLength(), 3);
    EXPECT_EQ(pattern.getChainMemberAt(2)->getName(), "PROD : P1");
    EXPECT_EQ(pattern.getChainMemberAt(3)->getName(), "P2") << "the partner's whole production";
}

TEST_F(XYGroups, RestartSegmentTableOfTheLastReportStep)
{
    const std::string path = writeData("CASE.UNRST", restartText({1, 1, 2}));
    RestartSegmentTable table;
    ASSERT_TRUE(readRestartSegmentTable(path, table));
    EXPECT_EQ(table.maxSegmentedWells, 1);
    EXPECT_EQ(table.maxSegmentsPerWell, 3);
    EXPECT_EQ(table.segments, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {2, 2}}));
    EXPECT_FALSE(readRestartSegmentTable(folder() + "/none.UNRST", table));
    std::string broken = restartText({1});
    broken.resize(broken.size() - 3);
    EXPECT_FALSE(readRestartSegmentTable(writeData("BROKEN.UNRST", broken), table));
}

TEST_F(XYGroups, BranchesOfSegmentedWells)
{
    Field& store = *load("KIND 2048 AXES 2\nVARS TIME DATE SOFR SPR\nENTITY W1\n0 2451911 10 200\n31 2451942 8 190\n"
                         "MEMBER 2\n0 2451911 20 210\n31 2451942 16 200\nMEMBER 3\n0 2451911 5 220\n31 2451942 4 210\n");
    const std::string restart = writeData("CASE.UNRST", restartText({1, 1, 2}));
    EXPECT_EQ(data->makeBranches({"SOFR"}, {"SPR"}, {}, restart), 0);
    const Collection* branches = store.findCollection(OriginBranches);
    ASSERT_TRUE(branches);
    const XYEntity& branch = *branches->getEntityAt(0);
    ASSERT_EQ(branch.chainLength(), 2);
    EXPECT_EQ(branch.getName(), "B-W1");
    EXPECT_EQ(column(branch, "SOFR"), (std::vector<double>{30, 24})) << "segments 1 and 2";
    EXPECT_EQ(column(branch, "SPR"), (std::vector<double>{205, 195}));
    EXPECT_EQ(column(*branch.getChainMemberAt(2), "SOFR"), (std::vector<double>{5, 4})) << "segment 3";

    struct Case {
        std::string restart;
        std::vector<std::string> summed;
        int code;
        std::string message;
    };
    const std::vector<Case> cases = {
        {folder() + "/none.UNRST", {"SOFR"}, 1, "Problem reading restart or .zqrst file"},
        {writeData("TWO.UNRST", restartText({1, 2, 0})), {"SOFR"}, 3, "Restart and XY data don't match"},
        {restart, {}, 4, "No solution variables selected"},
    };
    for (const Case& c : cases) {
        zqcoretest::EngineTest::shown().clear();
        EXPECT_EQ(data->makeBranches(c.summed, {}, {}, c.restart), c.code) << c.message;
        EXPECT_TRUE(shownContaining(c.message)) << c.code;
        EXPECT_EQ(store.findCollection(OriginBranches), branches) << "no half-built branches: the old ones stay";
        EXPECT_EQ(column(branch, "SOFR"), (std::vector<double>{30, 24}));
    }
    Field& wells = *load(kWells, "WELLS.txt");
    zqcoretest::EngineTest::shown().clear();
    EXPECT_EQ(data->makeBranches({"SOFR"}, {}, {}, restart), 2);
    EXPECT_TRUE(shownContaining("No segment entities exist in this file"));
    EXPECT_FALSE(wells.findCollection(OriginBranches));
}
