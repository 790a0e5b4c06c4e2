#include <sr3access/core/Exceptions.h>
#include <sr3access/core/GridDefinition.h>

#include "GridTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace SR3Core;
using sr3fixtures::GridDefinitionSpec;
using sr3fixtures::GridSpec;

namespace {

template <class F>
std::string messageOf(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no failure";
}

// A 3x2x1 grid with block 4 inactive and two connections.
GridDefinitionSpec smallGrid()
{
    GridDefinitionSpec spec;
    spec.grids = {GridSpec{3, 2, 1, 1}};
    spec.active = {true, true, true, true, false, true};
    spec.connections = {{1, 2}, {3, 5}};
    spec.blockCodes = {1, 2, 0, 3, 0, 0};
    spec.packedTypes = {9, 9, 7, 9, 300};
    spec.poreVolumes = {1, 2, 3, 4, 5};
    return spec;
}

TEST(GridStorageTest, StorageTablesIntoBuffers)
{
    sr3fixtures::TempFolder folder;
    auto grid = openGrid(folder.file("s.sr3"), smallGrid());
    std::vector<int32_t> packed(5, 99);
    EXPECT_EQ(grid->GetPackedToCompleteStorageTable(5, packed.data()), 5u);
    EXPECT_EQ(packed, (std::vector<int32_t>{0, 1, 2, 3, 5}));
    std::vector<int32_t> prefix(3, 99);
    EXPECT_EQ(grid->GetPackedToCompleteStorageTable(2, prefix.data()), 5u);
    EXPECT_EQ(prefix, (std::vector<int32_t>{0, 1, 99}));

    std::vector<int32_t> complete(6, 99);
    EXPECT_EQ(grid->GetCompleteToPackedStorageTable(6, complete.data()), 6u);
    EXPECT_EQ(complete, (std::vector<int32_t>{0, 1, 2, 3, -1, 4}));
    std::vector<int32_t> wrong(5, 99);
    grid->GetCompleteToPackedStorageTable(5, wrong.data()); // a wrong count copies nothing
    EXPECT_EQ(wrong, std::vector<int32_t>(5, 99));

    std::vector<int32_t> matrix(6, 99);
    grid->GetSpatialToPackedStorageTables(matrix.data(), 6, nullptr, 0);
    EXPECT_EQ(matrix, complete);
    EXPECT_EQ(messageOf([&] { grid->GetSpatialToPackedStorageTables(matrix.data(), 5, nullptr, 0); }),
              "GetSpatialToPackedStorageTables: buffer size incompatible. Given 5, required 6");
}

TEST(GridStorageTest, DualPorositySpatialToPackedTables)
{
    sr3fixtures::TempFolder folder;
    GridDefinitionSpec spec;
    spec.grids = {GridSpec{2, 1, 1, 1, true}};
    spec.active = {true, false, true, true};
    auto grid = openGrid(folder.file("d.sr3"), spec);
    std::vector<int32_t> matrix(2, 99), fracture(2, 99);
    grid->GetSpatialToPackedStorageTables(matrix.data(), 2, fracture.data(), 2);
    EXPECT_EQ(matrix, (std::vector<int32_t>{0, -1}));
    EXPECT_EQ(fracture, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(messageOf([&] { grid->GetSpatialToPackedStorageTables(matrix.data(), 2, fracture.data(), 1); }),
              "GetSpatialToPackedStorageTables: buffer size incompatible. Given 1, required 2");
}

TEST(GridStorageTest, ConnectionsBlockTypesAndPoreVolumes)
{
    sr3fixtures::TempFolder folder;
    auto grid = openGrid(folder.file("c.sr3"), smallGrid());
    EXPECT_TRUE(grid->hasConnectionData());
    std::vector<uint32_t> first(2), second(2);
    grid->GetConnections(2, first.data(), second.data());
    EXPECT_EQ(first, (std::vector<uint32_t>{0, 2}));
    EXPECT_EQ(second, (std::vector<uint32_t>{1, 5})); // packed 5 is complete block 5
    try {
        grid->GetConnections(1, first.data(), second.data());
        FAIL();
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "Invalid buffer size for connections");
    }

    std::vector<uint8_t> types(6);
    grid->GetBlockTypes(6, types.data());
    // Zero codes take the packed block type (low byte); the inactive block 255.
    EXPECT_EQ(types, (std::vector<uint8_t>{1, 2, 7, 3, 255, 300 & 0xFF}));

    std::vector<double> volumes(5);
    grid->GetBlockPoreVolume(5, volumes.data());
    EXPECT_EQ(volumes, (std::vector<double>{1, 2, 3, 4, 5})); // no unit table: factor 1

    struct Case {
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {[&] { grid->GetBlockTypes(5, types.data()); }, "GetBlockTypes: buffer size incompatible. Given 5, required 6"},
        {[&] { grid->GetBlockPoreVolume(6, volumes.data()); },
         "GetBlockPoreVolume: buffer size incompatible. Given 6, required 5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messageOf(c.call), c.message);
}

TEST(GridStorageTest, GridsWithoutConnectionsOrPackedTypes)
{
    sr3fixtures::TempFolder folder;
    GridDefinitionSpec spec;
    spec.grids = {GridSpec{2, 1, 1, 1}};
    spec.blockCodes = {0, 4};
    auto grid = openGrid(folder.file("n.sr3"), spec);
    EXPECT_FALSE(grid->hasConnectionData());
    EXPECT_EQ(grid->connectionCount(), 0u);
    grid->GetConnections(0, nullptr, nullptr);
    std::vector<uint8_t> types(2);
    grid->GetBlockTypes(2, types.data());
    EXPECT_EQ(types, (std::vector<uint8_t>{0, 4}));
}

TEST(GridStorageTest, ConnectionsNamingMissingBlocksAreRefused)
{
    sr3fixtures::TempFolder folder;
    GridDefinitionSpec spec = smallGrid();
    spec.connections = {{1, 6}};
    auto grid = openGrid(folder.file("m.sr3"), spec);
    std::vector<uint32_t> first(1), second(1);
    EXPECT_EQ(messageOf([&] { grid->GetConnections(1, first.data(), second.data()); }),
              "Connection 1 names the packed block 6, which the grid does not have");
}

TEST(GridStorageTest, BlockAddressesAndIndexConversions)
{
    sr3fixtures::TempFolder folder;
    GridDefinitionSpec spec;
    // 2x2x1 (spatial 0-3), block 3 refined 2x1x2 (spatial 4-7), whose block 4
    // is refined again 1x1x2 (spatial 8-9).
    spec.grids = {GridSpec{2, 2, 1, 1}, GridSpec{2, 1, 2, 5, false, 3}, GridSpec{1, 1, 2, 5, false, 4}};
    auto grid = openGrid(folder.file("u.sr3"), spec);
    struct Case {
        std::vector<BlockTriple> triples;
        int32_t spatial;
    };
    const Case cases[] = {
        {{}, -1},
        {{{1, 1, 1}}, 0},
        {{{2, 2, 1}}, 3},
        {{{3, 1, 1}}, -1},          // i = ni + 1
        {{{0, 1, 1}}, -1},          // addresses are 1-based
        {{{2, 2, 1}, {2, 1, 2}}, 7},
        {{{2, 2, 1}, {1, 1, 1}, {1, 1, 2}}, 9},
        {{{1, 1, 1}, {2, 2, 1}}, 3}, // block 0 is not refined: the second triple is read in the fundamental grid
        {{{2, 2, 1}, {3, 1, 1}}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid->SpatialIndexFromUba(c.triples), c.spatial);

    const GridInfo second = grid->GetGridInfoCopy(1);
    EXPECT_EQ(second.firstSpatialIndex, 4u);
    EXPECT_EQ(second.children.at(4), 2);
    EXPECT_EQ(grid->GetGridInfoCopy(3).gridNumber, 0u);
    EXPECT_EQ(grid->GetGridInfoCopy(3).firstSpatialIndex, noIndex);
}

TEST(GridStorageTest, CompleteAndSpatialIndexes)
{
    sr3fixtures::TempFolder folder;
    struct Case {
        std::vector<GridSpec> grids;
        int32_t complete;
        int32_t spatial;
        bool matrix;
    };
    const Case cases[] = {
        {{GridSpec{10, 1, 1, 1}}, 7, 7, true},
        {{GridSpec{10, 1, 1, 1, true}}, 13, 3, false},
        {{GridSpec{10, 1, 1, 1, true}}, 3, 3, true},
        {{GridSpec{10, 10, 1, 1}, GridSpec{2, 1, 1, 5, false, 5}}, 100, 100, true},
        {{GridSpec{10, 10, 1, 1}, GridSpec{2, 1, 1, 5, false, 5}}, 99, 99, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        GridDefinitionSpec spec;
        spec.grids = c.grids;
        auto grid = openGrid(folder.file("i" + std::to_string(n++) + ".sr3"), spec);
        bool matrix = !c.matrix;
        EXPECT_EQ(grid->CompleteToSpatialIndexWithMatrixFlag(c.complete, matrix), c.spatial);
        EXPECT_EQ(matrix, c.matrix);
        matrix = true;
        EXPECT_EQ(grid->CompleteToSpatialIndexWithMatrixFlag(-1, matrix), -1);
        EXPECT_TRUE(matrix);
        EXPECT_EQ(grid->SpatialToCompleteIndex(-1), -1);
    }
    GridDefinitionSpec dual;
    dual.grids = {GridSpec{10, 1, 1, 1, true}};
    EXPECT_EQ(openGrid(folder.file("dual.sr3"), dual)->SpatialToCompleteIndex(3), 13);
    GridDefinitionSpec single;
    single.grids = {GridSpec{10, 1, 1, 1}};
    // Without fracture blocks the fracture start lies one past the grid's blocks.
    EXPECT_EQ(openGrid(folder.file("single.sr3"), single)->SpatialToCompleteIndex(3), 13);
}

} // namespace
