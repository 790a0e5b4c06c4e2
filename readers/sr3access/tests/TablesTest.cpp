#include <sr3access/core/ComponentTable.h>
#include <sr3access/core/HistoryTable.h>
#include <sr3access/core/ResultTables.h>
#include <sr3access/core/WellTables.h>

#include "SR3Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

#include <cstring>

using namespace SR3Core;

namespace {

class TableFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        file_ = std::make_unique<H5::H5File>(folder_.file("tables.h5"), H5F_ACC_TRUNC);
        group_ = std::make_shared<H5::Group>(file_->createGroup("General"));
    }
    hsize_t records(const char* name)
    {
        hsize_t fields = 0;
        hsize_t count = 0;
        H5TBget_table_info(group_->getId(), name, &fields, &count);
        return count;
    }
    bool exists(const char* name) { return H5Lexists(group_->getId(), name, H5P_DEFAULT) > 0; }

    sr3fixtures::TempFolder folder_;
    std::unique_ptr<H5::H5File> file_;
    GroupPtr group_;
};

StatisticsTableStruct statistics(const std::string& keyword, float minimum, float maximum)
{
    StatisticsTableStruct row(keyword);
    row.minimum = minimum;
    row.maximum = maximum;
    return row;
}

TEST_F(TableFileTest, WritesCreateOverwriteAndAppendOnlyWhatChanged)
{
    SpatPropStatisticsTable table;
    table.write(group_); // nothing held: no data set
    EXPECT_FALSE(exists("Statistics"));
    for (size_t i = 1; i <= 10; ++i)
        table.setRow(i, statistics("K" + std::to_string(i), 0.0f, static_cast<float>(i)));
    EXPECT_TRUE(table.isModified());
    table.write(group_);
    EXPECT_FALSE(table.isModified());
    EXPECT_EQ(records("Statistics"), 10u);
    table.write(group_); // unchanged
    table.setRow(11, statistics("K11", 0.0f, 11.0f));
    table.write(group_);
    EXPECT_EQ(table.rowsOnFile(), 11u);
    EXPECT_EQ(records("Statistics"), 11u);
    table.setRow(2, statistics("K2", -1.0f, 2.0f));
    table.write(group_); // same count: overwritten

    SpatPropStatisticsTable read;
    read.read(group_);
    ASSERT_EQ(read.rowCount(), 11u);
    EXPECT_EQ(read.getRow(2).minimum, -1.0f);
    EXPECT_EQ(read.getRow(11).getKeyword(), "K11");
    EXPECT_TRUE(read.wasRead());
    EXPECT_FALSE(read.isModified());
}

TEST_F(TableFileTest, RowAccessBoundsAndGrowth)
{
    WellTable table;
    table.setRow(1, WellStruct());
    table.setRow(4, WellStruct());
    ASSERT_EQ(table.rowCount(), 4u);
    EXPECT_EQ(table.getRow(3).number, 0xFFFFFFFFu); // default rows in between
    EXPECT_EQ(table.getRow(3).fraction, 1.0);
    for (size_t bad : {size_t(0), size_t(5)}) {
        try {
            table.getRow(bad);
            FAIL();
        } catch (const SR3Exception& e) {
            EXPECT_STREQ(e.what(), "Row number out of range");
        }
    }
    EXPECT_THROW(table.setRow(0, WellStruct()), SR3Exception);
    const LayerStruct layer;
    EXPECT_EQ(layer.connectTo, 0xFFFFFFFFu);
    EXPECT_EQ(layer.csIndex, 0xFFFFFFFFu);
    EXPECT_TRUE(std::isnan(layer.xEntry));
}

TEST_F(TableFileTest, MissingAndEmptyDataSets)
{
    HistoryTable history;
    history.read(group_);
    EXPECT_EQ(history.rowCount(), 0u);
    EXPECT_TRUE(history.wasRead());

    SpatPropStatisticsTable mustExist;
    mustExist.setMustExist(true);
    try {
        mustExist.read(group_);
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "Table does not exist");
        EXPECT_NE(e.code(), 0);
    }

    sr3fixtures::FixtureWriter writer(folder_.file("empty.sr3"));
    writer.statistics({});
    writer.file().close();
    H5::H5File file(folder_.file("empty.sr3"), H5F_ACC_RDONLY);
    SpatPropStatisticsTable empty;
    empty.read(std::make_shared<H5::Group>(file.openGroup("SpatialProperties")));
    EXPECT_EQ(empty.rowCount(), 0u);
}

TEST_F(TableFileTest, MoreRowsOnFileThanInMemoryAreLeftAsTheyAre)
{
    GroupTable table;
    for (size_t i = 1; i <= 3; ++i)
        table.setRow(i, GroupStruct());
    table.write(group_);
    GroupTable shrunk;
    shrunk.read(group_);
    GroupTable parent;
    GroupStruct row;
    row.number = 7;
    parent.setRow(1, row);
    shrunk.mergeParentRows(parent, 5); // three step-0 rows give way to one
    ASSERT_EQ(shrunk.rowCount(), 1u);
    shrunk.setRow(1, row);
    shrunk.write(group_);
    EXPECT_FALSE(shrunk.isModified());
    EXPECT_EQ(shrunk.rowsOnFile(), 1u);
    EXPECT_EQ(records("GroupTable"), 3u);
}

TEST(ResultTablesTest, StatisticsLookUpIsExact)
{
    SpatPropStatisticsTable table;
    table.setRow(1, statistics("PRESS", 1, 2));
    table.setRow(2, statistics("PRES", 3, 4));
    table.setRow(3, statistics("PRES", 5, 6));
    EXPECT_EQ(table.find("PRES").minimum, 3.0f);
    EXPECT_EQ(table.find("PRESS").maximum, 2.0f);
    const StatisticsTableStruct missing = table.find("SW");
    EXPECT_EQ(static_cast<double>(missing.minimum), 3.4028234663852886e+38);
    EXPECT_EQ(static_cast<double>(missing.maximum), -3.4028234663852886e+38);
    EXPECT_EQ(StatisticsTableStruct(std::string(45, 'k')).getKeyword(), std::string(39, 'k'));
}

template <class Table, class Row>
std::vector<uint32_t> mergedSteps(const std::vector<uint32_t>& own, const std::vector<uint32_t>& parent,
                                  uint32_t restartStep)
{
    Table child;
    Table parentTable;
    for (size_t i = 0; i < own.size(); ++i) {
        Row row;
        row.timestep = own[i];
        row.number = static_cast<uint32_t>(100 + i);
        child.setRow(i + 1, row);
    }
    for (size_t i = 0; i < parent.size(); ++i) {
        Row row;
        row.timestep = parent[i];
        row.number = static_cast<uint32_t>(200 + i);
        parentTable.setRow(i + 1, row);
    }
    child.mergeParentRows(parentTable, restartStep);
    std::vector<uint32_t> numbers;
    for (const Row& r : child.rows())
        numbers.push_back(r.number);
    return numbers;
}

TEST(ResultTablesTest, ParentRowsMergeAtTheRestartStep)
{
    struct Case {
        std::vector<uint32_t> own;
        std::vector<uint32_t> parent;
        uint32_t step;
        std::vector<uint32_t> expected; // row numbers: 1xx own, 2xx parent
    };
    const Case cases[] = {
        {{0, 0, 12}, {0, 0, 7, 15}, 7, {200, 201, 202, 102}},
        {{0, 0, 12}, {0, 5, 12}, 10, {200, 201, 102}},
        {{0, 0, 12}, {0, 5}, 0, {100, 101, 102}},         // restart step 0
        {{0, 0, 12}, {11, 12}, 10, {100, 101, 102}},      // parent starts after the step
        {{0, 0}, {0, 3}, 4, {200, 201}},                  // all own rows at step 0 go
        {{0, 0, 5}, {0, 3, 9}, 4, {200, 201, 102}},       // the group-table example
        {{0, 0, 12}, {0, 5, 12}, 0xFFFFFFFFu, {200, 201, 202, 102}}, // empty own time table
    };
    for (const Case& c : cases) {
        EXPECT_EQ((mergedSteps<WellTable, WellStruct>(c.own, c.parent, c.step)), c.expected);
        EXPECT_EQ((mergedSteps<LayerTable, LayerStruct>(c.own, c.parent, c.step)), c.expected);
        EXPECT_EQ((mergedSteps<GroupTable, GroupStruct>(c.own, c.parent, c.step)), c.expected);
    }
}

TEST(HistoryTableTest, RowsForTimeSeriesTakeTheOriginTypeFromThePath)
{
    EXPECT_EQ(makeHistoryRow(3, "TimeSeries/WELLS/", ActionAddSource).getContext(), "WELLS");
    EXPECT_EQ(makeHistoryRow(0, "TimeSeries/SPECIAL HISTORY/", ActionAddData).getContext(), "SPECIAL HISTORY");
    EXPECT_EQ(makeHistoryRow(0, "TimeSeries/" + std::string(40, 'X') + "/", ActionAddData).getContext(),
              std::string(32, 'X'));
    EXPECT_EQ(makeHistoryRow(0, "Other", ActionAddData).getContext(), "Other");
    const HistoryStruct row = makeHistoryRow(9, "TimeSeries/GROUPS/", ActionAddData);
    EXPECT_EQ(row.timestep, 9u);
    EXPECT_EQ(row.category, CategoryTimeSeries);
    EXPECT_EQ(row.action, ActionAddData);
}

TEST(HistoryTableTest, IsReadOnce)
{
    sr3fixtures::TempFolder folder;
    {
        sr3fixtures::FixtureWriter writer(folder.file("h.sr3"));
        writer.historyTable({{0, sr3fixtures::GridCategory, sr3fixtures::AddGrid, "GRID"},
                             {5, sr3fixtures::SpatPropCategory, sr3fixtures::AddData, "PRES"}});
    }
    H5::H5File file(folder.file("h.sr3"), H5F_ACC_RDWR);
    auto general = std::make_shared<H5::Group>(file.openGroup("General"));
    HistoryTable table;
    table.read(general);
    ASSERT_EQ(table.rowCount(), 2u);
    EXPECT_EQ(table.getRow(1).category, CategoryGrid);
    EXPECT_EQ(table.getRow(1).action, ActionAddGrid);
    EXPECT_EQ(table.getRow(2).getContext(), "PRES");
    general->unlink("HistoryTable");
    table.read(general);
    EXPECT_EQ(table.rowCount(), 2u);
    EXPECT_THROW(HistoryTable().getRow(1), SR3Exception);
}

TEST(ComponentTableTest, ComponentNamesFollowTheirNumbering)
{
    sr3fixtures::TempFolder folder;
    {
        sr3fixtures::FixtureWriter writer(folder.file("c.sr3"));
        writer.componentTable({"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"}, "x 0 y 3");
    }
    H5::H5File file(folder.file("c.sr3"), H5F_ACC_RDONLY);
    ComponentTable table;
    table.read(std::make_shared<H5::Group>(file.openGroup("General")));
    EXPECT_EQ(table.numo(), 3);
    EXPECT_EQ(table.nsold(), 0);
    struct Case {
        int64_t n;
        const char* kind;
        const char* name;
    };
    const Case cases[] = {{2, "numo", "C5"}, {2, "nsold", "C2"}, {2, "numw", "C2"}, {7, "numo", "C7"}};
    for (const Case& c : cases)
        EXPECT_EQ(table.getComponentName(c.n, c.kind), c.name) << c.n << c.kind;
    try {
        table.getComponentName(9, "numo");
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "Invalid component number requested (9)");
    }
    EXPECT_EQ(table.getComponentNames().size(), 8u);
}

TEST(ComponentTableTest, DimensionTokensAndMissingAttribute)
{
    sr3fixtures::TempFolder folder;
    struct Case {
        const char* dimensions;
        int64_t nsold;
        int64_t numo;
    };
    const Case cases[] = {{"a 2 b 5", 2, 5}, {"a  2 b 5", 0, 0}, {"a 2", 2, 0}, {"", 0, 0}};
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = folder.file("c" + std::to_string(n++) + ".sr3");
        {
            sr3fixtures::FixtureWriter writer(path);
            writer.componentTable({"A"}, c.dimensions);
        }
        H5::H5File file(path, H5F_ACC_RDONLY);
        ComponentTable table;
        table.read(std::make_shared<H5::Group>(file.openGroup("General")));
        EXPECT_EQ(table.nsold(), c.nsold) << c.dimensions;
        EXPECT_EQ(table.numo(), c.numo) << c.dimensions;
    }
}

} // namespace
