#include <sr3access/core/Exceptions.h>
#include <sr3access/core/HybridRings.h>
#include <sr3access/core/NodeTable.h>
#include <sr3access/core/StructuralProperties.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace SR3Core;

namespace {

TEST(NodeTableTest, CornersWithinATenThousandthOfAMillimetreMerge)
{
    struct Case {
        std::vector<std::array<double, 3>> corners;
        std::vector<uint32_t> indexes;
        std::vector<double> coordinates;
    };
    const Case cases[] = {
        {{{1.0, 2.0, 3.0}, {1.0, 2.0, 3.0}}, {0, 0}, {1, 2, 3}},
        {{{0.000004, 0, 0}, {0.000009, 0, 0}, {0.00001, 0, 0}}, {0, 0, 1}, {0.000004, 0, 0, 0.00001, 0, 0}},
        {{{0.000009, 0, 0}, {-0.000009, 0, 0}}, {0, 0}, {0.000009, 0, 0}},
        {{{5, 5, 5}, {5.000001, 5, 5}, {0, 0, 0}, {5, 5, 5.000002}}, {0, 0, 1, 0}, {5, 5, 5, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        NodeTable table;
        std::vector<uint32_t> indexes;
        for (const auto& corner : c.corners)
            indexes.push_back(table.addNode(corner.data()));
        EXPECT_EQ(indexes, c.indexes);
        EXPECT_EQ(table.coordinates(), c.coordinates);
        EXPECT_EQ(table.count(), c.coordinates.size() / 3);
    }
}

TEST(NodeTableTest, IndexesAreDense)
{
    NodeTable table;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 1000; ++i) {
            const double p[3] = {i * 0.5, -i * 0.25, 1e6 + i};
            EXPECT_EQ(table.addNode(p), static_cast<uint32_t>(i));
        }
    EXPECT_EQ(table.count(), 1000u);
    EXPECT_EQ(table.coordinates().size(), 3000u);
}

std::vector<double> box(double sx, double sy, double sz, bool upsideDown = false)
{
    std::vector<double> nodes;
    const double z0 = upsideDown ? sz : 0, z1 = upsideDown ? 0 : sz;
    for (double z : {z0, z1})
        for (auto [x, y] : {std::pair{0.0, 0.0}, {sx, 0.0}, {sx, sy}, {0.0, sy}})
            nodes.insert(nodes.end(), {x, y, z});
    return nodes;
}

TEST(StructuralPropertiesTest, BoxesGiveTheirTopsThicknessesCentroidsAndVolumes)
{
    const uint32_t octet[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    struct Case {
        std::vector<double> nodes;
        float values[7]; // top, bottom, mid, thickness, centroid x, y, volume
    };
    const Case cases[] = {
        {box(1, 1, 1), {0, 1, 0.5f, 1, 0.5f, 0.5f, 1}},
        {box(2, 3, 5), {0, 5, 2.5f, 5, 1, 1.5f, 30}},
        {box(2, 3, 5, true), {5, 0, 2.5f, 5, 1, 1.5f, 30}},
    };
    for (const Case& c : cases) {
        const auto values = computeStructuralProperties(1, octet, 8, c.nodes.data());
        for (size_t p = 0; p < structuralPropertyCount; ++p)
            EXPECT_FLOAT_EQ(values[p].at(0), c.values[p]) << derivedGridPropertyTable()[p].keyword;
    }
    const auto none = computeStructuralProperties(0, nullptr, 0, nullptr);
    for (const std::vector<float>& v : none)
        EXPECT_TRUE(v.empty());
    const uint32_t outside[8] = {0, 1, 2, 3, 4, 5, 6, 99};
    const std::vector<double> nodes = box(1, 1, 1);
    EXPECT_EQ(computeStructuralProperties(1, outside, 8, nodes.data())[6].at(0), 0.0f);
}

TEST(StructuralPropertiesTest, VolumeOfASlantedCell)
{
    // A parallelepiped: the unit cube sheared by 0.5 in x over its height.
    std::vector<double> nodes = box(1, 1, 1);
    for (size_t n = 4; n < 8; ++n)
        nodes[3 * n] += 0.5;
    std::array<const double*, 8> corners;
    for (size_t n = 0; n < 8; ++n)
        corners[n] = &nodes[3 * n];
    EXPECT_NEAR(hexahedronVolume(corners), 1.0, 1e-12);
}

TEST(HybridRingsTest, RectanglesAroundAWellAlongK)
{
    const RingRectangles r = hybridRingRectangles(0, 100, 0, 100, 10, 20, {1, 2, 3}, {1, 3});
    ASSERT_EQ(r.first.size(), 3u * 12u);
    const double half[3] = {50.0 / 6, 150.0 / 6, 50};
    for (size_t m = 0; m < 3; ++m) {
        EXPECT_NEAR(r.first[m], 50 + half[m], 1e-12);      // (a+, b-)
        EXPECT_NEAR(r.second[m], 50 - half[m], 1e-12);
        EXPECT_NEAR(r.second[3 + m], 50 + half[m], 1e-12); // (a+, b+)
        EXPECT_NEAR(r.first[6 + m], 50 - half[m], 1e-12);  // (a-, b+)
        EXPECT_NEAR(r.second[9 + m], 50 - half[m], 1e-12); // (a-, b-)
    }
    EXPECT_EQ(r.level[0], 10);
    EXPECT_EQ(r.level[12], 12.5);
    EXPECT_EQ(r.level[24], 20);
}

TEST(HybridRingsTest, RingWidths)
{
    const double re = std::sqrt(10000 / 3.141592653589793);
    struct Case {
        double rw, b, c;
        uint32_t rings;
        bool result;
        double firstWidth; // rw + first ring width
    };
    const Case cases[] = {
        {0.25, 100, 100, 5, true, re / 6},     // square: the first ring radius is rw * alpha
        {0.25, 100, 100, 1, true, 49.75},      // one ring fills the block
        {0.25, 100, 100, 0, false, -1},        // no rings
        {0, 100, 100, 3, false, -1},           // no well radius
        {100, 100, 100, 3, false, -1},         // well as wide as the block
        {0.25, 100, 50, 4, true, std::nan("")}, // elongated
    };
    for (const Case& c : cases) {
        std::vector<double> widths = {-1};
        EXPECT_EQ(hybridRingWidths(7, c.rings, c.rw, c.b, c.c, widths), c.result);
        if (!c.result) {
            EXPECT_EQ(widths, std::vector<double>{-1});
            continue;
        }
        ASSERT_EQ(widths.size(), c.rings);
        double total = 0;
        for (double w : widths) {
            EXPECT_GT(w, 0);
            total += w;
        }
        if (!std::isnan(c.firstWidth)) {
            EXPECT_NEAR(widths[0], c.firstWidth, 1e-9);
        }
        EXPECT_NEAR(total, c.rings == 1 ? c.b / 2 - c.rw : c.b / 2, 1e-9); // the rings fill half the extent
    }
}

TEST(HybridRingsTest, TooFewRingsForTheRadiusRaiseTheRatioError)
{
    std::vector<double> widths;
    try {
        // re / (rw (n + 1)) is below 1: the ring spacing cannot grow outward.
        hybridRingWidths(12, 30, 5.5, 100, 100, widths);
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("ALPHAI must exceed 1.0. The supplied value (0.0) and calculated value (",
                                              0),
                  0u);
        EXPECT_NE(std::string(e.what()).find("are both too small (ParentBlock=12)."), std::string::npos);
    }
}

} // namespace
