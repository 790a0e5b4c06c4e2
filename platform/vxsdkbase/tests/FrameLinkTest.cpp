// Linking between the frames of a page: each frame's link group and
// switches, what a change in a linked frame gives the others, what a frame
// starting to link takes, and what stays apart.
#include "DataFixtures.h"
#include "TestSupport.h"

#include <functional>

using vxtest::EngineTest;
using vxtest::EventLog;

namespace {

class FrameLinking : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initWithFrame();
        frames_.push_back(VexUtilFrameGetUniqueID());
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
            frames_.push_back(VexUtilFrameGetUniqueID());
        }
    }

    void activate(int frame) { ASSERT_EQ(VexUtilFramePopByUniqueID(frames_[frame]), TRUE); }

    // A linking value of a frame ("LinkGroup", "LinkContourLevels", ...).
    void link(int frame, const char *name, int value = 1)
    {
        activate(frame);
        EXPECT_LE(VexUtilLinkingSetValue("BetweenFrames", name, value, value), SetValueReturnCode_DuplicateValue)
            << name;
    }
    void linkAll(const char *name, int value = 1)
    {
        for (size_t k = 0; k < frames_.size(); ++k)
            link(static_cast<int>(k), name, value);
    }

    void setLevels(int frame, std::vector<double> values, LgIndex_t group = 1)
    {
        activate(frame);
        ArgList_s *args = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(args, "ContourLevelAction", ContourLevelAction_New);
        VexUtilArgListAppendInt(args, "ContourGroup", group);
        VexUtilArgListAppendInt(args, "NumValues", static_cast<LgIndex_t>(values.size()));
        VexUtilArgListAppendArray(args, "RawData", values.data());
        EXPECT_EQ(VexUtilContourLevelX(args), TRUE);
        VexUtilArgListDealloc(&args);
    }
    std::vector<double> levels(int frame, int group = 1) const
    {
        return vxsdkbase::testing::contourLevels(frames_[frame], group);
    }

    // A style value of a frame, read through the low-level getter.
    double value(int frame, const std::vector<const char *> &path, LgIndex_t offset = -1)
    {
        ArgList_s *args = VexUtilArgListAlloc();
        static const char *const keys[] = {"P1", "P2", "P3", "P4", "P5", "P6"};
        for (size_t k = 0; k < path.size(); ++k)
            VexUtilArgListAppendString(args, keys[k], path[k]);
        if (offset > 0)
            VexUtilArgListAppendInt(args, "Offset1", offset);
        VexUtilArgListAppendInt(args, "UniqueID", static_cast<LgIndex_t>(frames_[frame]));
        double d = -12345.0;
        VexUtilArgListAppendDoublePtr(args, "DValue", &d);
        EXPECT_EQ(VexUtilStyleGetLowLevelX(args), GetValueReturnCode_Ok) << path.front();
        VexUtilArgListDealloc(&args);
        return d;
    }

    std::vector<VexUniqueID_t> frames_;
};

} // namespace

TEST_F(FrameLinking, LinkingValuesAreEachFramesOwn)
{
    EXPECT_EQ(value(0, {"GlobalLinking", "BetweenFrames", "LinkGroup"}), 1.0) << "group 1 by default";
    EXPECT_EQ(value(0, {"GlobalLinking", "BetweenFrames", "LinkContourLevels"}), 0.0);
    link(1, "LinkGroup", 2);
    link(1, "LinkContourLevels");
    EXPECT_EQ(value(1, {"GlobalLinking", "BetweenFrames", "LinkGroup"}), 2.0);
    EXPECT_EQ(value(1, {"GlobalLinking", "BetweenFrames", "LinkContourLevels"}), 1.0);
    EXPECT_EQ(value(0, {"GlobalLinking", "BetweenFrames", "LinkGroup"}), 1.0);
    EXPECT_EQ(value(0, {"GlobalLinking", "BetweenFrames", "LinkContourLevels"}), 0.0);
    activate(0);
    EXPECT_EQ(VexUtilLinkingSetValue("BetweenFrames", "LinkGroup", 0, 0), SetValueReturnCode_ValueRangeError);
    // The engine-wide colour-map linking stays engine-wide.
    EXPECT_EQ(VexUtilLinkingSetValue("LinkColorMaps", nullptr, 1, 1), SetValueReturnCode_Ok);
    activate(2);
    EXPECT_EQ(VexUtilLinkingSetValue("LinkColorMaps", nullptr, 1, 1), SetValueReturnCode_DuplicateValue);
}

// Levels set in frame 0 reach frame 1 only when both link them in one
// group.
TEST_F(FrameLinking, ContourLevelsGoToTheFramesOfTheGroupThatLinkThem)
{
    struct Case {
        const char *what;
        bool sourceLinks, targetLinks;
        int targetGroup;
        bool follows;
    };
    const Case cases[] = {
        {"both linked", true, true, 1, true},
        {"target not linked", true, false, 1, false},
        {"source not linked", false, true, 1, false},
        {"another group", true, true, 2, false},
    };
    for (const Case &c : cases) {
        link(0, "LinkContourLevels", c.sourceLinks);
        link(1, "LinkGroup", c.targetGroup);
        link(1, "LinkContourLevels", c.targetLinks);
        setLevels(1, {7});
        setLevels(0, {1, 2, 3});
        setLevels(0, {1, 2, 3}, 4);
        EXPECT_EQ(levels(1), c.follows ? std::vector<double>({1, 2, 3}) : std::vector<double>({7})) << c.what;
        EXPECT_EQ(levels(1, 4), c.follows ? std::vector<double>({1, 2, 3}) : std::vector<double>()) << c.what;
        EXPECT_TRUE(levels(2).empty()) << c.what << ": frame 2 links nothing";
        setLevels(1, {}, 4);
        link(1, "LinkContourLevels", 0);
        link(1, "LinkGroup", 1);
    }
}

// The frames of a comparison: frame 0 gets its levels, the others take them
// through the link, also when they start linking after the levels were set;
// a frame that stops linking keeps levels of its own.
TEST_F(FrameLinking, FramesStartingToLinkTakeTheLevelsOfTheGroup)
{
    link(0, "LinkContourLevels");
    setLevels(0, {10, 20, 30});
    setLevels(1, {5});
    EventLog log;
    link(1, "LinkContourLevels");
    link(2, "LinkContourLevels");
    EXPECT_EQ(levels(1), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(levels(2), (std::vector<double>{10, 20, 30}));
    bool told = false;
    for (const auto &e : log.events)
        told = told || (e.kind == StateChange_Style && e.uniqueID == frames_[1] &&
                        e.styleParameters == std::vector<std::string>{"GlobalContour", "Levels"} && e.integer == 1);
    EXPECT_TRUE(told) << "frame 1 announces its new levels";

    // Frame 2 stops linking and takes levels of its own (a delta display).
    link(2, "LinkContourLevels", 0);
    setLevels(2, {-1, 0, 1});
    EXPECT_EQ(levels(0), (std::vector<double>{10, 20, 30}));
    setLevels(0, {15, 25});
    EXPECT_EQ(levels(1), (std::vector<double>{15, 25}));
    EXPECT_EQ(levels(2), (std::vector<double>{-1, 0, 1}));
    // A frame joining another group takes that group's levels.
    link(1, "LinkContourLevels", 1);
    link(2, "LinkGroup", 3);
    link(2, "LinkContourLevels", 1);
    EXPECT_EQ(levels(2), (std::vector<double>{-1, 0, 1})) << "alone in group 3";
    link(1, "LinkGroup", 3);
    EXPECT_EQ(levels(1), (std::vector<double>{-1, 0, 1}));
}

// Each link shares its own values, written in frame 0, with frame 1; the
// values of other links stay each frame's own.
TEST_F(FrameLinking, EachLinkSharesItsOwnValues)
{
    struct Case {
        const char *link;
        std::vector<const char *> path;
        LgIndex_t offset;
        double value, another;
    };
    const Case cases[] = {
        {"Link3DView", {"ThreeDView", "PSIAngle"}, -1, 12.5, 13.5},
        {"Link3DView", {"ThreeDView", "ViewWidth"}, -1, 7.0, 8.0},
        {"LinkValueBlanking", {"Blanking", "Value", "Include"}, -1, 1, 0},
        {"LinkValueBlanking", {"Blanking", "Value", "Constraint", "ValueCutoff"}, 3, 0.25, 0.5},
        {"LinkSlicePositions", {"GlobalSlice", "Position1", "X"}, -1, 2.5, 3.5},
        {"LinkSlicePositions", {"GlobalSlice", "Position2", "Z"}, -1, -4, -5},
        {"LinkIsoSurfaceValues", {"IsoSurfaceAttributes", "Isovalue2"}, 5, 0.75, 0.5},
        {"LinkXAxisRange", {"TwoDAxis", "XDetail", "RangeMin"}, -1, -50, -60},
        {"LinkYAxisRange", {"TwoDAxis", "YDetail", "RangeMax"}, -1, 80, 90},
    };
    for (const Case &c : cases) {
        link(0, c.link);
        link(1, c.link);
        const double before = value(1, c.path, c.offset);
        activate(0);
        ASSERT_EQ(vxtest::setStyle(c.path, c.offset, c.value, false), SetValueReturnCode_Ok) << c.link;
        EXPECT_EQ(value(1, c.path, c.offset), c.value) << c.link << ": " << c.path.back();
        EXPECT_EQ(value(2, c.path, c.offset), before) << c.link << ": frame 2 links nothing";
        // Every other link leaves it alone.
        for (const char *other : {"LinkContourLevels", "Link3DView", "LinkValueBlanking", "LinkSlicePositions",
                                  "LinkIsoSurfaceValues", "LinkXAxisRange", "LinkYAxisRange"}) {
            if (std::string(other) == c.link)
                continue;
            link(2, other);
            link(0, other);
        }
        link(0, c.link, 0);
        activate(0);
        ASSERT_EQ(vxtest::setStyle(c.path, c.offset, c.another, false), SetValueReturnCode_Ok) << c.link;
        EXPECT_EQ(value(2, c.path, c.offset), before) << c.link << " off: other links share nothing of it";
        EXPECT_EQ(value(1, c.path, c.offset), c.value) << c.link << " off";
        for (const char *name : {"LinkContourLevels", "Link3DView", "LinkValueBlanking", "LinkSlicePositions",
                                 "LinkIsoSurfaceValues", "LinkXAxisRange", "LinkYAxisRange"})
            for (int k = 0; k < 3; ++k)
                link(k, name, 0);
    }
}

// Views turned, fitted or zoomed in a linked frame turn the others with it;
// 2D plots share the linked axis ranges.
TEST_F(FrameLinking, ViewsOfLinkedFramesChangeTogether)
{
    // Every frame shows a unit cube in 3D.
    for (int k = 0; k < 3; ++k) {
        activate(k);
        ASSERT_TRUE(vxtest::createDataSet("Cube", {"X", "Y", "Z"}));
        ASSERT_TRUE(vxtest::addZoneX("Cube", ZoneType_Ordered, 2, 2, 2, {1, 1, 1}, {1, 1, 1}));
        vxtest::setValues(1, 1, {0, 1, 0, 1, 0, 1, 0, 1});
        vxtest::setValues(1, 2, {0, 0, 1, 1, 0, 0, 1, 1});
        vxtest::setValues(1, 3, {0, 0, 0, 0, 1, 1, 1, 1});
        ASSERT_LE(VexUtilFrameSetPlotType(PlotType_Cartesian3D), SetValueReturnCode_DuplicateValue);
    }
    link(0, "Link3DView");
    link(1, "Link3DView");
    activate(0);
    EventLog log;
    ASSERT_EQ(VexUtilRotateToSpecificAngles(40, 70, 5), TRUE);
    auto angles = [&](int frame) {
        activate(frame);
        double psi = 0, theta = 0, alpha = 0;
        VexUtilThreeDViewGetViewerAngle(&psi, &theta, &alpha);
        return std::vector<double>{psi, theta, alpha};
    };
    bool told = false;
    for (const auto &e : log.events)
        told = told || (e.kind == StateChange_View && e.uniqueID == frames_[1]);
    EXPECT_TRUE(told) << "frame 1 announces its new view";
    const std::vector<double> turned = angles(0);
    EXPECT_EQ(angles(1), turned);
    EXPECT_NE(angles(2), turned) << "frame 2 keeps its view";
    activate(1);
    ASSERT_EQ(VexUtilViewRotate3D(RotateAxis_Theta, 10, 0, 0, 0, 0), TRUE);
    EXPECT_EQ(angles(0), angles(1)) << "linked both ways";

    // 2D: the X range follows a zoom; the Y range only with its own link.
    for (int k = 0; k < 2; ++k) {
        activate(k);
        ASSERT_LE(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_DuplicateValue);
        ASSERT_EQ(VexUtilViewFit(), TRUE);
    }
    link(0, "LinkXAxisRange");
    link(1, "LinkXAxisRange");
    activate(0);
    ASSERT_EQ(VexUtilViewTranslate(0.25, 0.5), TRUE);
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0, ox0 = 0, ox1 = 0, oy0 = 0, oy1 = 0;
    VexUtilAxisGetRange('X', 1, &x0, &x1);
    VexUtilAxisGetRange('Y', 1, &y0, &y1);
    activate(1);
    VexUtilAxisGetRange('X', 1, &ox0, &ox1);
    VexUtilAxisGetRange('Y', 1, &oy0, &oy1);
    EXPECT_EQ(ox0, x0);
    EXPECT_EQ(ox1, x1);
    EXPECT_NE(oy0, y0) << "the Y range is not linked";
}

TEST_F(FrameLinking, FramesOfAnotherPageAreNotLinked)
{
    link(0, "LinkContourLevels");
    ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    const VexUniqueID_t other = VexUtilFrameGetUniqueID();
    EXPECT_EQ(VexUtilLinkingSetValue("BetweenFrames", "LinkContourLevels", 1, 1), SetValueReturnCode_Ok);
    ArgList_s *args = VexUtilArgListAlloc();
    const double values[] = {4, 5};
    VexUtilArgListAppendInt(args, "ContourLevelAction", ContourLevelAction_New);
    VexUtilArgListAppendInt(args, "NumValues", 2);
    VexUtilArgListAppendArray(args, "RawData", values);
    EXPECT_EQ(VexUtilContourLevelX(args), TRUE);
    VexUtilArgListDealloc(&args);
    EXPECT_EQ(vxsdkbase::testing::contourLevels(other, 1), (std::vector<double>{4, 5}));
    EXPECT_TRUE(levels(0).empty());
}
