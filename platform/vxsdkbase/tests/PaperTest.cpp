// The paper of a page and the frames on it: paper sizes and orientation,
// the bounding box of the frames and fitting them to the paper.
#include "DataFixtures.h"

#include <cmath>

using namespace vxtest;

namespace {

class Paper : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initWithFrame();
    }

    static std::pair<double, double> dimensions()
    {
        double w = -1.0, h = -1.0;
        VexUtilPaperGetDimensions(&w, &h);
        return {w, h};
    }
};

struct PaperCase {
    int size;
    double width; // portrait, inches
    double height;
};

TEST_F(Paper, EachPaperSizeInBothOrientations)
{
    // Custom2 through the page's name of the engine-wide sizes.
    ASSERT_LE(setStyle({"Paper", "PaperSizeInfo", "Custom2", "Width"}, -1, 5.0, false), SetValueReturnCode_DuplicateValue);
    ASSERT_LE(setStyle({"GlobalPaper", "PaperSizeInfo", "Custom2", "Height"}, -1, 7.0, false),
              SetValueReturnCode_DuplicateValue);
    const PaperCase cases[] = {
        {0, 8.5, 11.0},
        {1, 11.0, 17.0},
        {2, 210.0 / 25.4, 297.0 / 25.4},
        {3, 297.0 / 25.4, 420.0 / 25.4},
        {4, 8.5, 11.0},
        {5, 5.0, 7.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("paper size " + std::to_string(c.size));
        ASSERT_LE(setStyle({"Paper", "PaperSize"}, -1, c.size), SetValueReturnCode_DuplicateValue);
        ASSERT_LE(setStyle({"Paper", "OrientPortrait"}, -1, 1), SetValueReturnCode_DuplicateValue);
        auto d = dimensions();
        EXPECT_NEAR(d.first, c.width, 1e-12);
        EXPECT_NEAR(d.second, c.height, 1e-12);
        ASSERT_LE(setStyle({"Paper", "OrientPortrait"}, -1, 0), SetValueReturnCode_DuplicateValue);
        d = dimensions();
        EXPECT_NEAR(d.first, c.height, 1e-12);
        EXPECT_NEAR(d.second, c.width, 1e-12);
    }
    // The sizes read back under both names.
    ArgList_s *a = VexUtilArgListAlloc();
    double width = 0.0;
    VexUtilArgListAppendString(a, "P1", "Paper");
    VexUtilArgListAppendString(a, "P2", "PaperSizeInfo");
    VexUtilArgListAppendString(a, "P3", "Custom2");
    VexUtilArgListAppendString(a, "P4", "Width");
    VexUtilArgListAppendDoublePtr(a, "DValue", &width);
    EXPECT_EQ(VexUtilStyleGetLowLevelX(a), GetValueReturnCode_Ok);
    VexUtilArgListDealloc(&a);
    EXPECT_EQ(width, 5.0);
    // A paper size outside the six is refused and changes nothing.
    EXPECT_GE(setStyle({"Paper", "PaperSize"}, -1, 6), SetValueReturnCode_InvalidCommandOption);
    EXPECT_EQ(dimensions().first, 7.0);
}

TEST_F(Paper, DefaultPaperWithoutAPage)
{
    vxsdkbase::testing::resetEngine();
    initEngine();
    const auto d = dimensions();
    EXPECT_EQ(d.first, 11.0); // Letter, landscape
    EXPECT_EQ(d.second, 8.5);
    double x1 = -1.0;
    EXPECT_EQ(VexUtilGetBoundingBoxOfAllFrames(&x1, nullptr, nullptr, nullptr), FALSE);
    EXPECT_EQ(x1, -1.0);
    EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
    EXPECT_EQ(VexUtilFrameFitAllToPaper(), FALSE);
    EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
}

TEST_F(Paper, BoundingBoxOfAllFrames)
{
    VexUtilFrameSetPosAndSize(1.0, 0.5, 4.0, 3.0);
    ASSERT_EQ(VexUtilFrameCreateNew(TRUE, 6.0, 2.0, 3.0, 5.0), TRUE);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(VexUtilGetBoundingBoxOfAllFrames(&x1, &y1, &x2, &y2), TRUE);
    EXPECT_EQ(x1, 1.0);
    EXPECT_EQ(y1, 7.0); // bottom edge
    EXPECT_EQ(x2, 9.0);
    EXPECT_EQ(y2, 0.5); // top edge
}

TEST_F(Paper, FitAllFramesToPaperKeepsTheirArrangement)
{
    VexUtilFrameSetPosAndSize(1.0, 0.5, 4.0, 3.0);
    ASSERT_EQ(VexUtilFrameCreateNew(TRUE, 6.0, 2.0, 3.0, 5.0), TRUE);
    EventLog log;
    ASSERT_EQ(VexUtilFrameFitAllToPaper(), TRUE);

    // Letter landscape (11 x 8.5) less a quarter inch each side: the 8 x 6.5
    // box grows by 8 / 6.5 and is centred across.
    const double s = 8.0 / 6.5;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(VexUtilGetBoundingBoxOfAllFrames(&x1, &y1, &x2, &y2), TRUE);
    EXPECT_NEAR(y2, 0.25, 1e-12);
    EXPECT_NEAR(y1, 8.25, 1e-12);
    EXPECT_NEAR(x2 - x1, 8.0 * s, 1e-12);
    EXPECT_NEAR(x1 + x2, 11.0, 1e-12);

    // The top frame (made second) keeps its place in the box.
    double x = 0, y = 0, w = 0, h = 0;
    VexUtilFrameGetPosAndSize(&x, &y, &w, &h);
    EXPECT_NEAR(x, x1 + 5.0 * s, 1e-12);
    EXPECT_NEAR(y, 0.25 + 1.5 * s, 1e-12);
    EXPECT_NEAR(w, 3.0 * s, 1e-12);
    EXPECT_NEAR(h, 5.0 * s, 1e-12);

    ASSERT_EQ(log.events.size(), 2u);
    for (const auto &e : log.events) {
        EXPECT_EQ(e.kind, StateChange_Style);
        EXPECT_EQ(e.styleParameters, std::vector<std::string>{"FrameLayout"});
    }
    EXPECT_EQ(VexUtilQueryIsLayoutDirty(), TRUE);
}

TEST_F(Paper, FitFollowsThePaperSize)
{
    ASSERT_LE(setStyle({"Paper", "PaperSize"}, -1, 2), SetValueReturnCode_DuplicateValue); // A4
    ASSERT_LE(setStyle({"Paper", "OrientPortrait"}, -1, 1), SetValueReturnCode_DuplicateValue);
    VexUtilFrameSetPosAndSize(1.0, 1.0, 2.0, 2.0);
    ASSERT_EQ(VexUtilFrameFitAllToPaper(), TRUE);
    double x = 0, y = 0, w = 0, h = 0;
    VexUtilFrameGetPosAndSize(&x, &y, &w, &h);
    const double paperW = 210.0 / 25.4, paperH = 297.0 / 25.4;
    EXPECT_NEAR(w, paperW - 0.5, 1e-12);
    EXPECT_NEAR(h, paperW - 0.5, 1e-12);
    EXPECT_NEAR(x, 0.25, 1e-12);
    EXPECT_NEAR(y + 0.5 * h, 0.5 * paperH, 1e-12);
}

} // namespace
