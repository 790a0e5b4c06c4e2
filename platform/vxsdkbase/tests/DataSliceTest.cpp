// Value blanking of elements and slices through volume zones, over the
// two-brick fixture (bricks [0,1] and [1,2] along X, W = 1 and 2).
#include "DataFixtures.h"

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <algorithm>
#include <cmath>

using namespace vxtest;

namespace {

class DataSlice : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initWithFrame();
        makeBrickFixture();
    }

    bool slice(double ox, double oy, double nx, double ny, double nz = 0.0, bool copyCells = true, double oz = 0.0)
    {
        ArgList_s *a = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(a, "CopyCellCenteredValues", copyCells ? 1 : 0);
        VexUtilArgListAppendDouble(a, "OriginX", ox);
        VexUtilArgListAppendDouble(a, "OriginY", oy);
        VexUtilArgListAppendDouble(a, "OriginZ", oz);
        VexUtilArgListAppendDouble(a, "NormalX", nx);
        VexUtilArgListAppendDouble(a, "NormalY", ny);
        VexUtilArgListAppendDouble(a, "NormalZ", nz);
        const bool ok = VexUtilCreateSliceZoneFromPlneX(a) == TRUE;
        VexUtilArgListDealloc(&a);
        return ok;
    }

    // Constraint c: VarA relOp cutoff.
    void constrain(int c, VexEntIndex_t varA, int relOp, double cutoff)
    {
        ASSERT_LT(setStyle({"Blanking", "Value", "Include"}, -1, 1), 2);
        ASSERT_LT(setStyle({"Blanking", "Value", "Constraint", "Include"}, c, 1), 2);
        ASSERT_LT(setStyle({"Blanking", "Value", "Constraint", "VarA"}, c, varA), 2);
        ASSERT_LT(setStyle({"Blanking", "Value", "Constraint", "RelOp"}, c, relOp), 2);
        ASSERT_LT(setStyle({"Blanking", "Value", "Constraint", "ConstraintOp2Mode"}, c, 1), 2);
        ASSERT_LT(setStyle({"Blanking", "Value", "Constraint", "ValueCutoff"}, c, cutoff, false), 2);
    }

    std::vector<bool> shown()
    {
        return {VexUtilBlankingCheckFECell(1, 1) == TRUE, VexUtilBlankingCheckFECell(1, 2) == TRUE};
    }
};

// The area of a slice zone: the sum over its quadrilaterals (a triangle
// repeats its last corner).
double sliceArea(VexEntIndex_t zone)
{
    const auto x = getValues(zone, 1), y = getValues(zone, 2), z = getValues(zone, 3);
    NodeMap_s *map = VexUtilDataNodeGetReadableRef(zone);
    LgIndex_t nodes = 0, elements = 0;
    VexUtilZoneGetIJK(zone, &nodes, &elements, nullptr);
    double area = 0.0;
    for (LgIndex_t e = 1; e <= elements; ++e) {
        double p[4][3];
        for (int c = 0; c < 4; ++c) {
            const auto n = static_cast<size_t>(VexUtilDataNodeGetByRef(map, e, c + 1) - 1);
            p[c][0] = x[n];
            p[c][1] = y[n];
            p[c][2] = z[n];
        }
        // Half the cross product of the diagonals.
        const double a[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
        const double b[3] = {p[3][0] - p[1][0], p[3][1] - p[1][1], p[3][2] - p[1][2]};
        const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        area += 0.5 * std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    }
    return area;
}

TEST_F(DataSlice, PlaneThroughTheFirstBrick)
{
    ASSERT_TRUE(slice(0.5, 0.0, 100.0, 0.0));
    ASSERT_EQ(VexUtilDataSetGetNumZones(), 2);
    EXPECT_EQ(VexUtilZoneGetType(2), ZoneType_FEQuad);
    LgIndex_t nodes = 0, elements = 0, corners = 0;
    VexUtilZoneGetInfo(2, &nodes, &elements, &corners, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(nodes, 4);
    EXPECT_EQ(elements, 1);
    EXPECT_EQ(corners, 4);
    EXPECT_EQ(getValues(2, 1), (std::vector<double>{0.5, 0.5, 0.5, 0.5}));
    EXPECT_DOUBLE_EQ(sliceArea(2), 1.0);
    EXPECT_EQ(getValues(2, 4), (std::vector<double>{1}));
    EXPECT_EQ(VexUtilDataValueGetLocation(2, 4), ValueLocation_CellCentered);

    // A diagonal plane cuts brick 1 and only touches an edge of brick 2.
    ASSERT_TRUE(slice(0.0, 0.0, 1.0, -1.0));
    LgIndex_t n3 = 0, e3 = 0;
    VexUtilZoneGetIJK(3, &n3, &e3, nullptr);
    EXPECT_EQ(e3, 1);
}

// Planes of any orientation through the two cells of the brick fixture and
// of the ordered fixture of the same shape (cells [0,1] and [1,2] along X).
TEST_F(DataSlice, PlanesOfAnyOrientationThroughBricksAndOrderedZones)
{
    struct Case {
        const char *what;
        double origin[3];
        double normal[3];
        LgIndex_t nodes, elements;
        double area;
        std::vector<int> cells; // which cells the elements come from
    };
    const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0);
    const Case cases[] = {
        {"across X in the first cell", {0.5, 0, 0}, {1, 0, 0}, 4, 1, 1.0, {0}},
        {"across Z through both cells, nodes shared", {0, 0, 0.5}, {0, 0, 1}, 6, 2, 2.0, {0, 1}},
        {"tilted about Y", {1, 0, 0}, {1, 0, 1}, 4, 1, r2, {0}},
        {"along the face between the cells: the cell in front", {1, 0, 0}, {1, 0, 0}, 4, 1, 1.0, {1}},
        {"along the zone's front face", {2, 0, 0}, {1, 0, 0}, 4, 1, 1.0, {1}},
        {"along the zone's back face", {0, 0, 0}, {1, 0, 0}, 4, 1, 1.0, {0}},
        // A regular hexagon of side 1 / sqrt(2) in the first cell, one of its
        // corners' triangle in the second.
        {"oblique: a hexagon and a triangle", {0.5, 0.5, 0.5}, {1, 1, 1}, 7, 3, 7.0 * r3 / 8.0, {0, 0, 1}},
    };
    struct Fixture {
        const char *what;
        void (*make)();
        double cellValue[2];
    };
    const Fixture fixtures[] = {{"bricks", makeBrickFixture, {1, 2}}, {"ordered", makeOrderedFixture, {10, 11}}};
    for (const Fixture &fx : fixtures)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(fx.what) + ": " + c.what);
            fx.make();
            ASSERT_TRUE(slice(c.origin[0], c.origin[1], c.normal[0], c.normal[1], c.normal[2], true, c.origin[2]))
                << vxsdkbase::testing::lastErrorMessage();
            ASSERT_EQ(VexUtilDataSetGetNumZones(), 2);
            LgIndex_t nodes = 0, elements = 0;
            VexUtilZoneGetIJK(2, &nodes, &elements, nullptr);
            EXPECT_EQ(nodes, c.nodes);
            EXPECT_EQ(elements, c.elements);
            EXPECT_NEAR(sliceArea(2), c.area, 1e-9);
            std::vector<double> expected;
            for (int cell : c.cells)
                expected.push_back(fx.cellValue[cell]);
            auto cells = getValues(2, 4);
            std::sort(cells.begin(), cells.end());
            EXPECT_EQ(cells, expected);
            // Every node lies on the plane.
            const auto x = getValues(2, 1), y = getValues(2, 2), z = getValues(2, 3);
            for (size_t k = 0; k < x.size(); ++k)
                EXPECT_NEAR((x[k] - c.origin[0]) * c.normal[0] + (y[k] - c.origin[1]) * c.normal[1] +
                                (z[k] - c.origin[2]) * c.normal[2],
                            0.0, 1e-9);
        }
}

TEST_F(DataSlice, NodalValuesAreInterpolatedAndCellValuesCopiedWhenAsked)
{
    // Z across the tilted plane x + z = 1 runs from 0 to 1 with X from 1 to 0.
    ASSERT_TRUE(slice(1.0, 0.0, 1.0, 0.0, 1.0));
    const auto x = getValues(2, 1), z = getValues(2, 3);
    for (size_t k = 0; k < x.size(); ++k)
        EXPECT_NEAR(x[k] + z[k], 1.0, 1e-9);
    EXPECT_EQ(*std::min_element(z.begin(), z.end()), 0.0);
    EXPECT_EQ(*std::max_element(z.begin(), z.end()), 1.0);
    // Without the cell values the slice's cell-centred variable has none.
    ASSERT_TRUE(slice(1.5, 0.0, 1.0, 0.0, 0.0, false));
    EXPECT_EQ(VexUtilVarGetStatus(3, 4), 0) << "no values yet";
}

TEST_F(DataSlice, PlanesThatCannotBeCut)
{
    VexUtilLastErrorMessageClear();
    EXPECT_FALSE(slice(std::nan(""), 0, 1, 0, 0)); // no finite origin
    EXPECT_FALSE(slice(0.5, 0, 0, 0, 0));          // no normal
    EXPECT_FALSE(slice(5.0, 0, 1, 0));             // misses the bricks
    EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
    EXPECT_EQ(VexUtilDataSetGetNumZones(), 1);
}

TEST_F(DataSlice, ValueBlankingHidesElementsAndIsNotCut)
{
    EXPECT_EQ(VexUtilBlankingIsActive(), FALSE);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
    constrain(1, 4, 4, 1.0); // W == 1
    EXPECT_EQ(VexUtilBlankingIsActive(), TRUE);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true}));
    EXPECT_FALSE(slice(0.5, 0.0, 1.0, 0.0));
    ASSERT_TRUE(slice(1.5, 0.0, 1.0, 0.0));
    EXPECT_EQ(getValues(2, 4), (std::vector<double>{2}));
    EXPECT_EQ(getValues(2, 1), (std::vector<double>{1.5, 1.5, 1.5, 1.5}));

    // Switched off: everything shows again.
    ASSERT_EQ(setStyle({"Blanking", "Value", "Constraint", "Include"}, 1, 0), SetValueReturnCode_Ok);
    EXPECT_EQ(VexUtilBlankingIsActive(), FALSE);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
}

TEST_F(DataSlice, TheCellCheckFollowsTheValuesTheConstraintsRead)
{
    // "BLANK" as a grid writes it: a float per cell, cells with 1 hidden.
    ArgList_s *a = VexUtilArgListAlloc();
    const int32_t type = FieldDataType_Float, location = ValueLocation_CellCentered;
    VexUtilArgListAppendString(a, "Name", "BLANK");
    VexUtilArgListAppendArray(a, "VarDataType", &type);
    VexUtilArgListAppendArray(a, "ValueLocation", &location);
    ASSERT_EQ(VexUtilDataSetAddVarX(a), TRUE);
    VexUtilArgListDealloc(&a);
    constrain(8, 5, 3, 0.0); // BLANK > 0
    EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
    setValues(1, 5, {0, 1});
    EXPECT_EQ(shown(), (std::vector<bool>{true, false}));

    // Written in place through the raw values and announced.
    FieldDataType_e kind = FieldDataType_Invalid;
    auto *raw = static_cast<float *>(VexUtilDataValueGetWritableRawPtr(VexUtilDataValueGetWritableNativeRef(1, 5), &kind));
    ASSERT_NE(raw, nullptr);
    ASSERT_EQ(kind, FieldDataType_Float);
    raw[0] = 1.0f;
    raw[1] = 0.0f;
    ArgList_s *change = VexUtilArgListAlloc();
    const testsupport::EngineSet zones{1}, vars{5};
    VexUtilArgListAppendInt(change, "StateChange", StateChange_VarsAltered);
    VexUtilArgListAppendInt(change, "ZoneList", reinterpret_cast<LgIndex_t>(zones.get()));
    VexUtilArgListAppendInt(change, "VarList", reinterpret_cast<LgIndex_t>(vars.get()));
    VexUtilStateChangedX(change);
    VexUtilArgListDealloc(&change);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true}));
    // Cells outside the zone are refused.
    EXPECT_EQ(VexUtilBlankingCheckFECell(1, 3), FALSE);
    EXPECT_EQ(VexUtilBlankingCheckFECell(1, 0), FALSE);
}

TEST_F(DataSlice, NodalConstraintsByCellMode)
{
    constrain(2, 1, 3, 1.5); // X > 1.5
    struct Case {
        int mode;
        std::vector<bool> shown;
    };
    // All corners, any corner, the first corner (X = 0 and 1).
    for (const Case &c : {Case{0, {true, true}}, Case{1, {true, false}}, Case{2, {true, true}}}) {
        ASSERT_LT(setStyle({"Blanking", "Value", "ValueBlankCellMode"}, -1, c.mode), 2);
        EXPECT_EQ(shown(), c.shown) << "mode " << c.mode;
    }
    constrain(2, 1, 1, 0.0); // X >= 0: every corner
    ASSERT_LT(setStyle({"Blanking", "Value", "ValueBlankCellMode"}, -1, 0), 2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
}

} // namespace
