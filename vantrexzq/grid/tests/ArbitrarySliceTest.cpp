#include "WellGridFixtures.h"

#include <zqcore_testsupport/EngineFixture.h>
#include <zqcore_testsupport/FakeServices.h>

#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace vantrexzq;
using gridtest::TestGrid;

TEST(SliceDef, PointNumbersCopiesAndTexts)
{
    struct Case {
        const char* name;
        int number;
    } cases[] = {{"P2 - P10", 10}, {"p7 - Well", 7}, {"Well - Well2", 0}, {"", 0}, {"XP12P3", 12}};
    for (const Case& c : cases)
        EXPECT_EQ(c.number, SliceDef::pointNumberOf(c.name)) << c.name;

    SliceDef slice("P1 - P2");
    slice.setFirstPoint(1.23456, 2, 3);
    EXPECT_TRUE(slice.hasFirstPoint);
    slice.setSecondPoint(4, 5.5, 6);
    EXPECT_FALSE(slice.hasFirstPoint);
    EXPECT_TRUE(slice.hasSecondPoint);
    slice.zone = 9;
    slice.shown = 1;
    const SliceDef copy(slice);
    EXPECT_EQ(0, copy.zone);
    EXPECT_GT(copy.getSequence(), slice.getSequence());
    EXPECT_EQ(1, copy.shown);
    EXPECT_EQ((std::vector<std::string>{"P1 - P2", "1.235", "2.000", "4.000", "5.500"}), copy.getTextList());

    ArbSliceManager slices;
    slices.addSlice("P2 - P10", 0, 0, 1, 1, true, false);
    slices.addSlice("p7 - Well", 0, 0, 1, 1, false, true);
    EXPECT_EQ(10, slices.getMaxPointNumber());
    EXPECT_EQ((std::set<std::string>{"p7 - Well"}), slices.getSelectedNames());
    EXPECT_EQ((std::set<std::string>{"P2 - P10"}), slices.getNamesByShown(true));
    slices.removeSlicesByName({});
    EXPECT_EQ(2u, slices.getSlices().size());
    slices.removeSlicesByName({"P2 - P10"});
    EXPECT_EQ("p7 - Well", slices.getSlices()[0]->name);
}

TEST(SlicePointNaming, NamesByDrawingMode)
{
    SlicePointNaming naming;
    naming.reset(0, 5);
    naming.addPoint("");
    EXPECT_EQ("", naming.getSliceName());
    naming.addPoint("WELL1");
    naming.addPoint("");
    EXPECT_EQ("WELL1 - P7", naming.getSliceName());
    naming.reset(1, 1);
    for (int n = 0; n < 3; ++n)
        naming.addPoint("");
    EXPECT_EQ("P1 - P3", naming.getSliceName());
    naming.reset(7, 1);
    naming.addPoint("");
    naming.addPoint("");
    EXPECT_EQ("", naming.getSliceName());
}

namespace {

class SliceDrawingTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
    }
    std::vector<std::string> drawSlices(int mode, int picks)
    {
        grid.detached().slices.drawingMode = mode;
        grid.getSlicePointNaming().reset(mode, grid.getArbSlices().getMaxPointNumber() + 1);
        for (int n = 1; n <= picks; ++n)
            grid.addSlicePoint("", 10.0 * n, 5.0 * n, n);
        std::vector<std::string> names;
        for (const auto& slice : grid.getArbSlices().getSlices())
            names.push_back(slice->name);
        return names;
    }

    TestGrid grid;
    zqcoretest::FakeMacroEngine macro;
    zqcoretest::Registered<MacroEngineInterface> registered{&macro};
};

} // namespace

TEST_F(SliceDrawingTest, ChainRadialAndPairs)
{
    struct Case {
        int mode, picks;
        std::vector<std::string> names;
        bool inProgress;
    } cases[] = {
        {0, 4, {"P1 - P2", "P2 - P3", "P3 - P4"}, false},
        {1, 4, {"P1 - P2", "P1 - P3", "P1 - P4"}, false},
        {2, 5, {"P1 - P2", "P3 - P4"}, true},
    };
    for (const Case& c : cases) {
        TestGrid fresh;
        std::swap(grid.detached().slices, fresh.detached().slices);
        grid.getArbSlices().clear();
        grid.clearSliceInProgress();
        EXPECT_EQ(c.names, drawSlices(c.mode, c.picks)) << c.mode;
        EXPECT_EQ(c.inProgress, grid.getSliceInProgress() != nullptr) << c.mode;
    }
    // Radial: every slice starts at the first pick, Z included.
    for (const auto& slice : grid.getArbSlices().getSlices()) {
        if (slice->name.rfind("P1", 0) == 0) {
            EXPECT_EQ(1.0, slice->z1);
        }
    }
}

TEST_F(SliceDrawingTest, CompletedSlicesAreDrawnRecordedAndAnnounced)
{
    std::vector<std::string> announced;
    grid.getArbSlices().sliceAdded.connect([&](const SliceDef& slice) { announced.push_back(slice.name); });
    drawSlices(0, 3);
    EXPECT_EQ((std::vector<std::string>{"P1 - P2", "P2 - P3"}), announced);
    const auto& second = *grid.getArbSlices().getSlices()[1];
    EXPECT_EQ(20.0, second.x1);
    EXPECT_EQ(2.0, second.z1);
    EXPECT_EQ(30.0, second.x2);
    EXPECT_EQ(1, second.shown);
    EXPECT_EQ(2u, grid.getSliceSegmentGeometries().size());
    ASSERT_EQ(2u, macro.recorded.size());
    EXPECT_EQ("ARBSLICES CREATE = 'P2 - P3' '20.000' '10.000' '30.000' '15.000'", macro.recorded[1]);
    grid.deleteSliceSegments();
    EXPECT_TRUE(grid.getSliceSegmentGeometries().empty());

    // A new drawing continues the point numbers.
    drawSlices(2, 2);
    EXPECT_EQ("P4 - P5", grid.getArbSlices().getSlices().back()->name);
}

TEST_F(SliceDrawingTest, SelectionVisibilityAndRecording)
{
    grid.addSlice("A", 0, 0, 1, 1, true, false);
    grid.addSlice("B", 0, 0, 1, 1, true, false);
    grid.addSlice("C", 0, 0, 1, 1, true, false);
    grid.selectSlicesByIndex({2, 7, -1, 0});
    EXPECT_TRUE(grid.isSliceSelected(0));
    EXPECT_FALSE(grid.isSliceSelected(1));
    EXPECT_TRUE(grid.isSliceSelected(2));
    EXPECT_FALSE(grid.isSliceSelected(3));
    grid.hideSelectedSlices();
    EXPECT_EQ(0, grid.getArbSlices().getSlices()[0]->shown);
    EXPECT_EQ(1, grid.getArbSlices().getSlices()[1]->shown);
    grid.selectSlicesByName({"B"});
    EXPECT_FALSE(grid.isSliceSelected(0));
    grid.recordSliceDelete();
    grid.recordSliceVisibility(false, {"C", "A"});
    EXPECT_EQ((std::vector<std::string>{"ARBSLICES DELETE = 'B'", "ARBSLICES HIDE = 'A' 'C'"}), macro.recorded);
}

TEST_F(SliceDrawingTest, SlicesAsDataElements)
{
    testsupport::TempDir dir("slices");
    const std::string path = dir.file("slices.xml");
    grid.addSlice("P1 - P2", 1.005, 2, 3.25, 4, true, false);
    grid.addSlice("W, 1 - P3", -1, -2, -3, -4, false, true);
    {
        XMLFile file;
        ASSERT_TRUE(file.open(path.c_str(), "w"));
        grid.writeSlices(file, XmlArbSlicesX);
        grid.writeSlices(file, XmlArbSlices);
        TestGrid empty;
        empty.writeSlices(file, XmlArbSlices);
        file.close();
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ("<ArbSlicesX>\n<Data><![CDATA[P1 - P2, 1.00, 2.00, 3.25, 4.00, 1, 0]]></Data>\n"
              "<Data><![CDATA[W, 1 - P3, -1.00, -2.00, -3.00, -4.00, 0, 1]]></Data>\n</ArbSlicesX>\n"
              "<ArbSlices>\n<Data><![CDATA[P1 - P2, 1.00, 2.00, 3.25, 4.00, 1]]></Data>\n"
              "<Data><![CDATA[W, 1 - P3, -1.00, -2.00, -3.00, -4.00, 0]]></Data>\n</ArbSlices>\n",
              text.str());
}
