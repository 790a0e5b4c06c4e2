#include <sr3access/core/Exceptions.h>
#include <sr3access/core/GridDefinition.h>

#include "GridTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace SR3Core;
using sr3fixtures::CornerLayout;
using sr3fixtures::GridDefinitionSpec;
using sr3fixtures::GridSpec;

namespace {

struct Geometry {
    std::vector<double> nodes;
    std::vector<uint32_t> octets;
    uint64_t written = 0;
    std::array<double, 3> point(size_t block, int corner) const
    {
        const size_t n = octets[8 * block + static_cast<size_t>(corner)];
        return {nodes[3 * n], nodes[3 * n + 1], nodes[3 * n + 2]};
    }
};

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << i;
}

Geometry load(GridDefinition& grid)
{
    Geometry g;
    uint64_t nodesSize = 0, octetsSize = 0;
    grid.GetGridBufferSizes(nodesSize, octetsSize);
    g.nodes.assign(nodesSize, 0);
    g.octets.assign(octetsSize, 0);
    g.written = grid.LoadGeometry(nodesSize, g.nodes.data(), octetsSize, g.octets.data());
    g.nodes.resize(g.written);
    return g;
}

TEST(GridGeometryTest, OneCartesianBlock)
{
    sr3fixtures::TempFolder folder;
    GridDefinitionSpec spec;
    spec.grids = {GridSpec{1, 1, 1, 1}};
    spec.dx = spec.dy = spec.dz = 1;
    spec.top = 9.5;
    auto grid = openGrid(folder.file("one.sr3"), spec);
    const Geometry g = load(*grid);
    EXPECT_EQ(g.written, 24u);
    EXPECT_EQ(g.octets, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    // (0,0,9.5), (1,0,9.5), (1,1,9.5), (0,1,9.5), (0,0,10.5) ... centred on the origin.
    const std::vector<double> expected = {-0.5, -0.5, -0.5, 0.5, -0.5, -0.5, 0.5, 0.5, -0.5, -0.5, 0.5, -0.5,
                                          -0.5, -0.5, 0.5,  0.5, -0.5, 0.5,  0.5, 0.5, 0.5,  -0.5, 0.5, 0.5};
    EXPECT_EQ(g.nodes, expected);
    EXPECT_EQ(grid->centre(), (std::array<double, 3>{0.5, 0.5, 10}));
    EXPECT_EQ(grid->minimum(), (std::array<double, 3>{-0.5, -0.5, -0.5}));
    EXPECT_EQ(grid->maximum(), (std::array<double, 3>{0.5, 0.5, 0.5}));
    std::vector<float> top, volume;
    grid->GetStructuralProperty("GRIDTOP", top);
    grid->GetStructuralProperty("GRIDBLOCKVOLUME", volume);
    EXPECT_EQ(top, std::vector<float>{9.5f}); // structural properties are taken before centring
    EXPECT_EQ(volume, std::vector<float>{1.0f});
    std::vector<float> other = {42};
    grid->GetStructuralProperty("PRES", other);
    EXPECT_EQ(other, std::vector<float>{42});
}

TEST(GridGeometryTest, CartesianGridSharesNodes)
{
    sr3fixtures::TempFolder folder;
    GridDefinitionSpec spec;
    spec.grids = {GridSpec{3, 2, 2, 1}};
    auto grid = openGrid(folder.file("c.sr3"), spec);
    const Geometry g = load(*grid);
    EXPECT_EQ(g.written, 3u * 4 * 3 * 3); // (ni+1)(nj+1)(nk+1) nodes
    // Block 1 (i = 2) shares its corners 0 and 3 with corners 1 and 2 of block 0.
    EXPECT_EQ(g.octets[8 + 0], g.octets[1]);
    EXPECT_EQ(g.octets[8 + 3], g.octets[2]);
    // Block 6 (k = 2) sits on block 0.
    EXPECT_EQ(g.octets[8 * 6 + 0], g.octets[4]);
    std::vector<float> volume, thickness, centroid;
    grid->GetStructuralProperty("GRIDBLOCKVOLUME", volume);
    grid->GetStructuralProperty("GRIDTHICKNESS", thickness);
    grid->GetStructuralProperty("GRIDCENTROIDX", centroid);
    EXPECT_EQ(volume, std::vector<float>(12, 10 * 20 * 5));
    EXPECT_EQ(thickness, std::vector<float>(12, 5));
    EXPECT_FLOAT_EQ(centroid[0], 5);
}

TEST(GridGeometryTest, GeometryBuffersThatAreTooSmall)
{
    sr3fixtures::TempFolder folder;
    GridDefinitionSpec spec;
    spec.grids = {GridSpec{2, 1, 1, 1}};
    auto grid = openGrid(folder.file("b.sr3"), spec);
    std::vector<double> nodes(100);
    std::vector<uint32_t> octets(16);
    struct Case {
        uint64_t nodes, octets;
        const char* message;
    };
    const Case cases[] = {
        {100, 15, "Insufficient memory allocated for octet buffer"},
        {35, 16, "Insufficient memory allocated for nodes buffer"},
    };
    for (const Case& c : cases) {
        try {
            grid->LoadGeometry(c.nodes, nodes.data(), c.octets, octets.data());
            FAIL() << c.message;
        } catch (const SR3Exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(grid->LoadGeometry(36, nodes.data(), 16, octets.data()), 36u);
}

TEST(GridGeometryTest, RadialGridIsNeitherRotatedNorShiftedSideways)
{
    sr3fixtures::TempFolder folder;
    GridDefinitionSpec spec;
    GridSpec radial{2, 4, 1, 2};
    radial.wellRadius = 0.5;
    spec.grids = {radial};
    // Ring widths 1 and 2; the outer ring's blocks are 3 wide (angle 3 / 2.5).
    for (uint32_t j = 0; j < 4; ++j)
        spec.blockSizes.insert(spec.blockSizes.end(), {1, 1, 4, 2, 3, 4});
    spec.blockDepths.assign(8, 102);
    spec.metaAttributes = {{"GRID-ROTATION", "30"}, {"GRID-XOFFSET", "1000"}};
    auto grid = openGridWithUnits(folder.file("r.sr3"), spec);
    const Geometry g = load(*grid);
    const double step = 3 / 2.5;
    const auto p0 = g.point(0, 0);
    EXPECT_DOUBLE_EQ(p0[0], 0.5);       // the well radius
    EXPECT_DOUBLE_EQ(p0[1], -step / 2); // first angle
    EXPECT_DOUBLE_EQ(p0[2], -2);        // depths 100 .. 104 centred
    EXPECT_DOUBLE_EQ(g.point(1, 1)[0], 3.5);
    EXPECT_DOUBLE_EQ(g.point(7, 2)[1], -step / 2 + 4 * step);
    EXPECT_EQ(grid->centre(), (std::array<double, 3>{0, 0, 102}));
}

TEST(GridGeometryTest, TransformedAndCentred)
{
    sr3fixtures::TempFolder folder;
    GridDefinitionSpec spec;
    spec.grids = {GridSpec{1, 1, 1, 1}};
    spec.dx = spec.dy = spec.dz = 1;
    spec.top = 0;
    spec.metaAttributes = {{"GRID-ROTATION", "90"}, {"GRID-AXES-DIRECTIONS", "1 1 -1"}, {"GRID-XOFFSET", "100"}};
    const std::shared_ptr<GridDefinition> owner = openGridWithUnits(folder.file("t.sr3"), spec);
    GridDefinition& grid = *owner;
    const Geometry g = load(grid);
    // Corner 1 (1, 0, 0) rotated by 90 degrees: x = cos*x + sin*y = 0, y = cos*y - sin*x = -1; plus 100 in x.
    EXPECT_NEAR(grid.centre()[0], 100.5, 1e-12);
    EXPECT_NEAR(grid.centre()[1], -0.5, 1e-12);
    EXPECT_NEAR(grid.centre()[2], -0.5, 1e-12); // z flipped
    EXPECT_NEAR(g.point(0, 1)[1] + grid.centre()[1], -1, 1e-12);
}

TEST(GridGeometryTest, CornerPointLayoutsGiveTheSameCells)
{
    sr3fixtures::TempFolder folder;
    const CornerLayout layouts[] = {CornerLayout::Corner8, CornerLayout::Corners, CornerLayout::CornerPieces,
                                    CornerLayout::NodesAndBlocks, CornerLayout::Lattice};
    std::vector<std::vector<float>> volumes;
    std::vector<std::vector<float>> tops;
    int n = 0;
    for (CornerLayout layout : layouts) {
        GridDefinitionSpec spec;
        spec.grids = {GridSpec{3, 2, 2, 12}};
        spec.cornerPoints = true;
        spec.cornerLayout = layout;
        spec.cornerPieces = 3;
        auto grid = openGrid(folder.file("cp" + std::to_string(n++) + ".sr3"), spec);
        const Geometry g = load(*grid);
        EXPECT_EQ(g.written, 3u * 4 * 3 * 3) << n; // shared corners merge to the lattice
        volumes.emplace_back();
        tops.emplace_back();
        grid->GetStructuralProperty("GRIDBLOCKVOLUME", volumes.back());
        grid->GetStructuralProperty("GRIDTOP", tops.back());
        // The cell is sheared in x by 0.01 per unit of depth.
        EXPECT_NEAR(g.point(0, 4)[0] - g.point(0, 0)[0], 0.05, 1e-9);
    }
    for (size_t i = 1; i < volumes.size(); ++i) {
        EXPECT_EQ(volumes[i], volumes[0]) << i;
        EXPECT_EQ(tops[i], tops[0]) << i;
    }
    EXPECT_NEAR(volumes[0][0], 1000, 1e-3);
}

TEST(GridGeometryTest, CornerPointGridsWithoutCornerData)
{
    sr3fixtures::TempFolder folder;
    GridDefinitionSpec spec;
    spec.grids = {GridSpec{1, 1, 1, 12}}; // block sizes only
    auto grid = openGrid(folder.file("none.sr3"), spec);
    try {
        load(*grid);
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "Unable to read corner points coordinates");
    }
}

TEST(GridGeometryTest, GeometryChecksums)
{
    sr3fixtures::TempFolder folder;
    struct Case {
        CornerLayout layout;
        bool zero;
    };
    const Case cases[] = {{CornerLayout::Lattice, false}, {CornerLayout::NodesAndBlocks, false},
                          {CornerLayout::Corner8, true}};
    int n = 0;
    uint32_t lattice = 0;
    for (const Case& c : cases) {
        GridDefinitionSpec spec;
        spec.grids = {GridSpec{1, 1, 1, 12}};
        spec.cornerPoints = true;
        spec.cornerLayout = c.layout;
        spec.cornerCrc = 500;
        auto grid = openGrid(folder.file("k" + std::to_string(n++) + ".sr3"), spec);
        const uint32_t sum = grid->GetGeometryChecksum();
        EXPECT_EQ(sum == 0, c.zero) << n;
        if (c.layout == CornerLayout::Lattice) {
            lattice = sum;
        } else if (!c.zero) {
            EXPECT_NE(sum, lattice);
        }
    }
}

TEST(GridGeometryTest, RefinedBlocksAreLaidOutInsideTheirParents)
{
    sr3fixtures::TempFolder folder;
    GridDefinitionSpec spec;
    // Block 3 of a 2x2x1 grid refined 2x2x1 with uneven widths (3 and 7 of 10).
    spec.grids = {GridSpec{2, 2, 1, 1}, GridSpec{2, 2, 1, 5, false, 3}};
    for (int b = 0; b < 4; ++b)
        spec.blockSizes.insert(spec.blockSizes.end(), {10, 20, 5});
    for (int b = 0; b < 4; ++b)
        spec.blockSizes.insert(spec.blockSizes.end(), {b % 2 ? 7.0 : 3.0, 10, 5});
    spec.blockDepths.assign(8, 1002.5);
    auto grid = openGrid(folder.file("lgr.sr3"), spec);
    const Geometry g = load(*grid);
    // The refinement starts at node 0 of its parent block (10, 20) before centring.
    const auto parent = g.point(3, 0);
    const auto child = g.point(4, 0);
    EXPECT_EQ(child, parent);
    EXPECT_DOUBLE_EQ(g.point(5, 1)[0] - g.point(4, 0)[0], 10.0);
    const GridInfo refined = grid->GetGridInfoCopy(1);
    expectNear(refined.cumulativeFractions[0], {0.3, 1.0});
    expectNear(refined.cumulativeFractions[1], {0.5, 1.0});
    expectNear(refined.cumulativeFractions[2], {1.0});
    expectNear(refined.mergedLines[0], {0.0, 0.3, 1.0});
    expectNear(refined.ownLines[1], {0.0, 0.5, 1.0});
}

TEST(GridGeometryTest, HybridRingsAroundAVerticalWell)
{
    sr3fixtures::TempFolder folder;
    GridDefinitionSpec spec;
    GridSpec rings{2, 4, 1, 4, false, 0};
    rings.axisCode = 3;
    rings.wellRadius = 0.5;
    spec.grids = {GridSpec{1, 1, 1, 1}, rings};
    spec.kdir = "DOWN";
    spec.blockSizes = {100, 100, 10};
    for (int b = 0; b < 8; ++b)
        spec.blockSizes.insert(spec.blockSizes.end(), {b % 2 ? 3.0 : 1.5, 1, 10});
    spec.blockDepths.assign(9, 1005);
    auto grid = openGrid(folder.file("h.sr3"), spec);
    EXPECT_TRUE(grid->hybridModel());
    const Geometry g = load(*grid);
    // Ring widths 2 and 3 of 5 in half of 100: the inner rectangle reaches 20 from the centre.
    const auto inner = g.point(1, 0); // ring 1, sector 1: its whole rectangle, corner (a-, b-)
    EXPECT_NEAR(inner[0], -20, 1e-9);
    EXPECT_NEAR(inner[1], -20, 1e-9);
    const auto outer = g.point(2, 1); // ring 2, sector 1, corner 1: (a+, b-) of the outer ring
    EXPECT_NEAR(outer[0], 50, 1e-9);
    EXPECT_NEAR(outer[1], -50, 1e-9);
    // K down: corners 0-3 at the top of the parent block.
    EXPECT_NEAR(g.point(1, 0)[2], -5, 1e-9);
    EXPECT_NEAR(g.point(1, 4)[2], 5, 1e-9);
    std::vector<float> volume;
    grid->GetStructuralProperty("GRIDBLOCKVOLUME", volume);
    double rings2 = 0;
    for (size_t b = 1; b < 9; b += 2)
        rings2 += volume[b + 1];
    EXPECT_NEAR(volume[1] + rings2, 100 * 100 * 10, 1e-1); // the rings fill the parent block
}

TEST(GridGeometryTest, UnsupportedLayouts)
{
    sr3fixtures::TempFolder folder;
    struct Case {
        std::vector<GridSpec> grids;
        CornerLayout layout;
        bool corners;
        const char* message;
    };
    GridSpec badAxis{1, 1, 1, 4, false, 0};
    badAxis.axisCode = 5;
    const Case cases[] = {
        {{GridSpec{1, 1, 1, 1}, badAxis}, CornerLayout::Corner8, false,
         "Unsupported ring layout (well axis 5, 1 sectors) found for subgrid [2]"},
        {{GridSpec{1, 1, 1, 1}, GridSpec{1, 1, 1, 4, false, 0}, GridSpec{1, 1, 1, 5, false, 1}},
         CornerLayout::Corner8, false, "Unsupported grid type [5] found for subgrid [3]"},
        {{GridSpec{2, 1, 1, 12}, GridSpec{1, 1, 1, 5, false, 0}}, CornerLayout::Lattice, true,
         "Refined grids are not supported with a connected corner-point lattice"},
    };
    int n = 0;
    for (const Case& c : cases) {
        GridDefinitionSpec spec;
        spec.grids = c.grids;
        spec.cornerPoints = c.corners;
        spec.cornerLayout = c.layout;
        for (GridSpec& grid : spec.grids)
            if (grid.kind == 4 && grid.axisCode == 0)
                grid.axisCode = 3;
        auto grid = openGrid(folder.file("x" + std::to_string(n++) + ".sr3"), spec);
        try {
            load(*grid);
            FAIL() << c.message;
        } catch (const SR3Exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace
