// Value blanking of elements and vertical slices through brick zones, over
// the two-brick fixture (bricks [0,1] and [1,2] along X, W = 1 and 2).
#include "DataFixtures.h"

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

    bool slice(double ox, double oy, double nx, double ny, double nz = 0.0, bool copyCells = true)
    {
        ArgList_s *a = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(a, "CopyCellCenteredValues", copyCells ? 1 : 0);
        VexUtilArgListAppendDouble(a, "OriginX", ox);
        VexUtilArgListAppendDouble(a, "OriginY", oy);
        VexUtilArgListAppendDouble(a, "OriginZ", 0.0);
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
    const auto y = getValues(2, 2), z = getValues(2, 3);
    double area = 0; // the corners span the unit square in Y and Z
    for (size_t k = 0; k < 4; ++k)
        area += y[k] * z[(k + 1) % 4] - y[(k + 1) % 4] * z[k];
    EXPECT_DOUBLE_EQ(std::fabs(area) / 2, 1.0);
    EXPECT_EQ(getValues(2, 4), (std::vector<double>{1}));
    EXPECT_EQ(VexUtilDataValueGetLocation(2, 4), ValueLocation_CellCentered);

    // A diagonal plane cuts brick 1 and only touches an edge of brick 2.
    ASSERT_TRUE(slice(0.0, 0.0, 1.0, -1.0));
    LgIndex_t n3 = 0, e3 = 0;
    VexUtilZoneGetIJK(3, &n3, &e3, nullptr);
    EXPECT_EQ(e3, 1);
}

TEST_F(DataSlice, PlanesThatCannotBeCut)
{
    VexUtilLastErrorMessageClear();
    EXPECT_FALSE(slice(0.5, 0, 1, 0, 1));      // not vertical
    EXPECT_FALSE(slice(0.5, 0, 0, 0, 0));      // no normal
    EXPECT_FALSE(slice(5.0, 0, 1, 0));         // misses the bricks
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
