#include <sr3access/core/Exceptions.h>
#include <sr3access/core/GridDefinition.h>
#include <sr3access/core/StatusHistory.h>
#include <sr3access/core/Well.h>

#include "GridTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace SR3Core;

namespace {

WellLayer layer(int32_t number, int32_t connectTo, const std::string& address = "1,1,1")
{
    WellLayer l;
    l.number = number;
    l.connectTo = connectTo;
    l.address = parseBlockAddress(address);
    return l;
}

std::vector<int32_t> numbers(const WellPath& path)
{
    std::vector<int32_t> result;
    for (const WellLayer& l : path.layers)
        result.push_back(l.number);
    return result;
}

TEST(WellPathTest, PathsAreChainedFromTheLayerThatConnectsToNothing)
{
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> layers; // (number, connect to)
        std::vector<int32_t> order;                      // empty: the path is dropped
    };
    const Case cases[] = {
        {{{3, -1}, {1, 3}, {2, 1}}, {3, 1, 2}},
        {{{2, 1}, {1, 3}, {3, -1}}, {3, 1, 2}},
        {{{1, 3}, {2, 1}, {3, -1}}, {3, 1, 2}},
        {{{3, -1}, {1, 3}, {1, 3}, {2, 1}}, {3, 1, 2}}, // the repeated layer is dropped
        {{{1, 2}, {2, 1}}, {}},                         // no layer connects to nothing
        {{{5, -1}, {6, 9}}, {5, 6}},                    // a broken chain keeps its order
    };
    for (const Case& c : cases) {
        Well well(0, "W", 0, 1.0);
        for (const auto& [number, connectTo] : c.layers)
            well.addLayer(7, layer(number, connectTo));
        well.orderPaths();
        if (c.order.empty()) {
            EXPECT_TRUE(well.getPathTimesteps().empty());
            continue;
        }
        EXPECT_EQ(numbers(well.getPathAtTimestep(7)), c.order);
    }
}

TEST(WellPathTest, AConnectionOverrideTakesThePlaceOfConnectTo)
{
    Well well(0, "W", 0, 1.0);
    WellLayer first = layer(1, 5);
    first.connectionOverride = -1;
    well.addLayer(0, layer(2, 1));
    well.addLayer(0, first);
    well.orderPaths();
    EXPECT_EQ(numbers(well.getPathAtTimestep(0)), (std::vector<int32_t>{1, 2}));
}

TEST(WellPathTest, BoundingBoxLookUpsAndStatus)
{
    Well well(0, "W", 0, 1.0);
    well.addLayer(0, layer(1, -1, "10,5,1"));
    well.addLayer(0, layer(2, 1, "12 3 7 / 1 1 1"));
    well.addParent(0, "G1");
    well.addParent(10, "G2");
    const WellPath& path = well.getPathAtTimestep(0);
    EXPECT_EQ(std::vector<uint32_t>(path.minimum, path.minimum + 3), (std::vector<uint32_t>{10, 3, 1}));
    EXPECT_EQ(std::vector<uint32_t>(path.maximum, path.maximum + 3), (std::vector<uint32_t>{12, 5, 7}));
    EXPECT_EQ(well.getParentAtTimestep(10), "G2");
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {[&] { well.getParentAtTimestep(5); }, "GetParentAtTimestep: unknown timestep [5]"},
        {[&] { well.getPathAtTimestep(5); }, "GetWellPathAtTimestep: unknown timestep [5]"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            FAIL() << c.message;
        } catch (const SR3Exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_FALSE(well.getStatusAtTimestep(5));
    EXPECT_TRUE(well.getStatusChangeTimesteps().empty());
    well.setStatusChanges({StatusHistory::entry(2, 1), StatusHistory::entry(5, 3), StatusHistory::entry(9, 0)});
    EXPECT_EQ(well.getStatusChangeTimesteps(), (std::vector<uint32_t>{2, 5, 9}));
    const std::pair<uint32_t, std::optional<int32_t>> statuses[] = {{1, {}}, {2, 1}, {4, 1}, {5, 3}, {8, 3}, {100, 0}};
    for (const auto& [t, status] : statuses)
        EXPECT_EQ(well.getStatusAtTimestep(t), status) << t;
    Well empty(1, "E", 0, 1.0);
    empty.addLayer(0, layer(1, -1, ""));
    EXPECT_EQ(std::vector<uint32_t>(empty.getPathAtTimestep(0).minimum, empty.getPathAtTimestep(0).minimum + 3),
              (std::vector<uint32_t>{0, 0, 0}));
}

TEST(WellPathTest, BindingFindsBlocksAndMovesPointsIntoGridCoordinates)
{
    sr3fixtures::TempFolder folder;
    sr3fixtures::GridDefinitionSpec spec;
    // 3x2x1 (spatial 0-5) with block 5 refined 1x1x2 (spatial 6-7).
    spec.grids = {sr3fixtures::GridSpec{3, 2, 1, 1}, sr3fixtures::GridSpec{1, 1, 2, 5, false, 5}};
    spec.metaAttributes = {{"GRID-ROTATION", "90"}, {"GRID-XOFFSET", "100"}};
    auto grid = openGridWithUnits(folder.file("g.sr3"), spec, "ft");
    struct Case {
        const char* address;
        int32_t completeStorageIndex;
        int32_t block;
    };
    const Case cases[] = {
        {"2,1,1", 0, 1},           // by address
        {"2,1,1", 5, 4},           // complete index 4
        {"2,1,1", 100, 1},         // no such complete block: by address
        {"2,1,1", -1, 1},
        {"3,2,1 / 1,1,2", 0, 7},   // into the refinement
        {"4,1,1", 0, -1},          // not in the grid
    };
    Well well(0, "W", 0, 1.0);
    int32_t number = 1;
    for (const Case& c : cases) {
        WellLayer l = layer(number, number - 1 == 0 ? -1 : number - 1, c.address);
        l.completeStorageIndex = c.completeStorageIndex;
        ++number;
        well.addLayer(3, l);
    }
    WellLayer withPoints = layer(number, number - 1);
    withPoints.hasGeometry = true;
    withPoints.entry[0] = 1;
    withPoints.entry[2] = 2;
    withPoints.exit[1] = 1;
    well.addLayer(3, withPoints);
    well.orderPaths();
    well.bindPath(3, grid);
    const WellPath& path = well.getPathAtTimestep(3);
    EXPECT_EQ(path.grid, grid);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(path.layers[i].block, cases[i].block) << cases[i].address << " " << cases[i].completeStorageIndex;
    // Internal metres to output feet, rotated by 90 degrees, 100 ft east.
    const WellLayer& moved = path.layers.back();
    const double feet = 1 / 0.3048;
    EXPECT_NEAR(moved.entry[0], 100, 1e-9);
    EXPECT_NEAR(moved.entry[1], -feet, 1e-9);
    EXPECT_NEAR(moved.entry[2], 2 * feet, 1e-9);
    EXPECT_NEAR(moved.exit[0], 100 + feet, 1e-9);
    EXPECT_NEAR(moved.exit[1], 0, 1e-9);
    // A layer without geometry is left as it is.
    EXPECT_EQ(path.layers[0].entry[0], 0);
}

} // namespace
