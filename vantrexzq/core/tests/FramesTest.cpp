#include <zqcore_testsupport/EngineFixture.h>
#include <vxsdkbase_testsupport/EngineSpy.h>
#include <zqcore_testsupport/FakeServices.h>

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>
#include <zqcore/Frames.h>
#include <zqcore/StyleSetters.h>

#include <cmath>
#include <stdexcept>

using namespace vantrexzq;
using zqcoretest::FakeGuiManager;
using zqcoretest::FakePlotOptions;
using zqcoretest::Registered;

namespace {

struct Geometry {
    double x, y, width, height;
};

Geometry frameGeometry()
{
    Geometry g{};
    VexUtilFrameGetPosAndSize(&g.x, &g.y, &g.width, &g.height);
    return g;
}

// What the plot style options keep of a user's text or geometry.
struct KeptText {
    explicit KeptText(VexTextID_t id) : text(id)
    {
        EngineString string;
        VexUtilTextGetString(id, string.out());
        value = string.str();
    }
    VexTextID_t text;
    std::string value;
};

struct KeptGeometry {
    explicit KeptGeometry(VexGeomID_t id) : geometry(id) {}
    VexGeomID_t geometry;
};

class Frames : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initEngine();
        addPageAndFrame();
    }
    void build3D()
    {
        buildDataSet({"X", "Y", "Z"}, {{"block", 2, 2, 2, ZoneType_Ordered}}, PlotType_Cartesian3D);
        std::vector<double> x, y, z;
        for (int k = 0; k < 2; ++k)
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    x.push_back(i);
                    y.push_back(j * 2.0);
                    z.push_back(k * 3.0);
                }
        setValues(1, 1, x);
        setValues(1, 2, y);
        setValues(1, 3, z);
    }
    ZQAppLock lock;
    FakePlotOptions options;
    Registered<PlotOptionsInterface> registeredOptions{&options};
};

} // namespace

TEST_F(Frames, CreateFrameSelectsAndNamesTheProgramAsLineArtProvider)
{
    spy::Recording recording;
    EXPECT_TRUE(createFrame(true, 1.0, 1.5, 4.0, 3.0));
    EXPECT_EQ(recording.startingWith("VexUtilMouseSetMode"), std::vector<std::string>{"VexUtilMouseSetMode 1"});
    EXPECT_EQ(VexUtilFrameGetCount(), 2);
    const Geometry g = frameGeometry();
    EXPECT_DOUBLE_EQ(g.x, 1.0);
    EXPECT_DOUBLE_EQ(g.width, 4.0);
    EXPECT_EQ(styleEntries("GlobalScatter/LineArtProvider"),
              std::vector<std::string>{"GlobalScatter/LineArtProvider = text 'Vantrex ZQ'"});
}

TEST_F(Frames, ReplacingTheOnlyFrameKeepsItsGeometry)
{
    VexUtilFrameSetPosAndSize(2.0, 1.0, 5.0, 4.0);
    const VexUniqueID_t before = VexUtilFrameGetUniqueID();
    replaceTopFrame(); // no interface manager needed
    EXPECT_EQ(VexUtilFrameGetCount(), 1);
    EXPECT_NE(VexUtilFrameGetUniqueID(), before);
    const Geometry g = frameGeometry();
    EXPECT_DOUBLE_EQ(g.x, 2.0);
    EXPECT_DOUBLE_EQ(g.y, 1.0);
    EXPECT_DOUBLE_EQ(g.width, 5.0);
    EXPECT_DOUBLE_EQ(g.height, 4.0);
}

TEST_F(Frames, ReplacingOneOfSeveralFramesMakesANewOneInItsPlace)
{
    ASSERT_TRUE(createFrame(true, 3.0, 2.0, 6.0, 5.0));
    EXPECT_THROW(replaceTopFrame(), std::logic_error); // no interface manager: nothing changes
    EXPECT_EQ(VexUtilFrameGetCount(), 2);

    FakeGuiManager gui;
    Registered<GuiManagerInterface> registeredGui(&gui);
    const VexUniqueID_t before = VexUtilFrameGetUniqueID();
    replaceTopFrame();
    EXPECT_EQ(VexUtilFrameGetCount(), 2);
    EXPECT_NE(VexUtilFrameGetUniqueID(), before);
    const Geometry g = frameGeometry();
    EXPECT_DOUBLE_EQ(g.x, 3.0);
    EXPECT_DOUBLE_EQ(g.height, 5.0);
    EXPECT_EQ(gui.modes, std::vector<int>{1});
}

TEST_F(Frames, AspectFactor)
{
    VexUtilFrameSetPosAndSize(0.0, 0.0, 8.0, 4.0);
    EXPECT_DOUBLE_EQ(frameAspectFactor(1.0), 2.0);
    EXPECT_DOUBLE_EQ(frameAspectFactor(4.0), 1.25);
}

TEST_F(Frames, MessageTexts)
{
    spy::Recording recording;
    addTextToPlotFrame(3, "No data");
    showWrappedMessageInPlotFrame("The grid could not be loaded because the restart file is missing");
    EXPECT_EQ(options.activated, (std::vector<int>{3, -5}));
    const std::vector<std::string> expected = {
        "VexUtilTextCreate 1 5 50 1 5 \"No data\"",
        "VexUtilTextCreate 1 5 50 2 14 \"The grid could not be loaded because the\nrestart file is missing\""};
    EXPECT_EQ(recording.startingWith("VexUtilTextCreate"), expected);
    EXPECT_EQ(recording.startingWith("VexUtilPleaseWait").size(), 2u); // the busy section of the first
    EXPECT_EQ(countFrameTexts(), 2u);

    addTextToNewFrame("Fresh");
    EXPECT_EQ(countFrameTexts(), 1u);
    EXPECT_EQ(VexUtilFrameGetCount(), 1);
}

TEST_F(Frames, OnlyTheUsersOwnTextsAndGeometriesAreCollected)
{
    const VexTextID_t user = VexUtilTextCreate(CoordSys_Frame, 10, 10, Units_Frame, 3, "Well A-1");
    VexUtilTextCreate(CoordSys_Frame, 10, 20, Units_Frame, 3, "&(AUXFRAME:ZQ_TITLE)");
    const VexTextID_t macro = VexUtilTextCreate(CoordSys_Frame, 10, 30, Units_Frame, 3, "Click me");
    VexUtilTextSetMacroFunctionCmd(macro, "RUN1");
    VexUtilTextCreate(CoordSys_Frame, 10, 40, Units_Frame, 3, "Kept by the options");
    options.storedTexts.insert("Kept by the options");

    const VexGeomID_t circle = VexUtilGeomCircleCreate(CoordSys_Frame, 50, 50, 5);
    const VexGeomID_t stored = VexUtilGeomSquareCreate(CoordSys_Frame, 20, 20, 5);
    const VexGeomID_t button = VexUtilGeomRectangleCreate(CoordSys_Frame, 60, 60, 5, 5);
    VexUtilGeomSetMacroFunctionCmd(button, "RUN2");
    options.storedGeometries.insert(stored);

    EXPECT_EQ(countFrameTexts(), 4u);
    EXPECT_EQ(countFrameGeometries(), 3u);
    EXPECT_TRUE(textHasMacroFunction(macro));
    EXPECT_FALSE(textHasMacroFunction(user));
    EXPECT_TRUE(geomHasMacroFunction(button));

    std::vector<std::unique_ptr<KeptText>> texts;
    texts.push_back(std::make_unique<KeptText>(user)); // already held: the list grows
    EXPECT_EQ(collectFrameTexts(texts), 2u);
    EXPECT_EQ(texts[1]->value, "Well A-1");

    std::vector<std::unique_ptr<KeptGeometry>> geometries;
    EXPECT_EQ(collectFrameGeometries(geometries), 1u);
    EXPECT_EQ(geometries[0]->geometry, circle);

    // Another frame kind does not match the stored annotations.
    options.frameKind = 2;
    std::vector<std::unique_ptr<KeptText>> others;
    EXPECT_EQ(collectFrameTexts(others), 2u);
    EXPECT_EQ(vxsdkbase::testing::liveHandleCounts().strings, 0u);
}

TEST_F(Frames, The3DViewSurvivesARebuild)
{
    build3D();
    ThreeDViewState saved;
    ASSERT_TRUE(capture3DView(saved));
    rotate3DViewTo(40.0, 120.0, 10.0);
    setStyleValue({"GlobalThreeD", "AxisScaleFact", "Z"}, 5.0);
    ThreeDViewState changed;
    capture3DView(changed);
    EXPECT_NEAR(changed.psi * 57.29577951308232, 40.0, 1e-6);
    EXPECT_DOUBLE_EQ(changed.zScaleFactor, 5.0);

    ASSERT_TRUE(apply3DView(saved));
    ThreeDViewState restored;
    capture3DView(restored);
    EXPECT_NEAR(restored.psi, saved.psi, 1e-9);
    EXPECT_NEAR(restored.theta, saved.theta, 1e-9);
    EXPECT_NEAR(restored.alpha, saved.alpha, 1e-9);
    EXPECT_NEAR(restored.viewerX, saved.viewerX, 1e-9);
    EXPECT_NEAR(restored.viewerZ, saved.viewerZ, 1e-9);
    EXPECT_DOUBLE_EQ(restored.zScaleFactor, saved.zScaleFactor);
    EXPECT_EQ(restored.drawInPerspective, saved.drawInPerspective);
    EXPECT_DOUBLE_EQ(restored.viewWidth, saved.viewWidth);
}

TEST_F(Frames, RotatingToTheCurrentAnglesTurnsByNothing)
{
    build3D();
    ThreeDViewState current;
    capture3DView(current);
    spy::Recording recording;
    const double degrees = 57.29577951308232;
    ASSERT_TRUE(rotate3DViewTo(current.psi * degrees, current.theta * degrees, current.alpha * degrees));
    const std::vector<std::string> expected = {"VexUtilViewRotate3D 3 0", "VexUtilViewRotate3D 5 0",
                                               "VexUtilViewRotate3D 4 0"};
    EXPECT_EQ(recording.startingWith("VexUtilViewRotate3D"), expected);
}

TEST_F(Frames, ViewsOfAnotherPlotTypeAreLeftAlone)
{
    buildDataSet({"X", "Y"}, {{"plane", 2, 2, 1, ZoneType_Ordered}}, PlotType_Cartesian2D);
    ThreeDViewState state;
    state.psi = 1.25;
    EXPECT_FALSE(capture3DView(state));
    EXPECT_DOUBLE_EQ(state.psi, 1.25);
    EXPECT_FALSE(apply3DView(state));
    EXPECT_FALSE(rotate3DViewTo(1, 2, 3));
    EXPECT_TRUE(isCartesianPlot());
    EXPECT_FALSE(is3DCartesianPlot());

    setPlotType(PlotType_Cartesian3D);
    TwoDViewState flat;
    flat.xMax = 7;
    EXPECT_FALSE(capture2DView(flat));
    EXPECT_DOUBLE_EQ(flat.xMax, 7);
    EXPECT_FALSE(apply2DView(flat));
}

TEST_F(Frames, The2DViewSurvivesARebuild)
{
    buildDataSet({"X", "Y"}, {{"plane", 2, 2, 1, ZoneType_Ordered}}, PlotType_Cartesian2D);
    set2DAxisMode(2, 1.5);
    set2DAxisRange('X', 10, 20);
    set2DAxisRange('Y', -4, 4);
    TwoDViewState saved;
    ASSERT_TRUE(capture2DView(saved));
    EXPECT_EQ(saved.axisMode, 2);
    EXPECT_DOUBLE_EQ(saved.xToYRatio, 1.5);
    EXPECT_DOUBLE_EQ(saved.xMin, 10);
    EXPECT_DOUBLE_EQ(saved.yMax, 4);

    set2DAxisMode(0, 1.0);
    set2DAxisRange('X', 0, 1);
    ASSERT_TRUE(apply2DView(saved));
    TwoDViewState restored;
    capture2DView(restored);
    EXPECT_EQ(restored.axisMode, 2);
    EXPECT_DOUBLE_EQ(restored.xMin, 10);
    EXPECT_DOUBLE_EQ(restored.xMax, 20);
    EXPECT_DOUBLE_EQ(restored.yMin, -4);
    bool autoGrid = false;
    ASSERT_EQ(getStyleValue({"TwoDAxis", "XDetail", "AutoGrid"}, autoGrid), GetValueReturnCode_Ok);
    EXPECT_TRUE(autoGrid);
}
