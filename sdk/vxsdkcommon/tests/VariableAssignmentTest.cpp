// Variable candidates and assignments over data sets built in the engine,
// and the layer questions.
#include "DataSetFixture.h"
#include <vxsdkbase_testsupport/EngineSpy.h>

#include <vxsdkcommon/VariableAssignment.h>

#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/testing.h>

using namespace vantrex::sdk;
using sdkcommontest::ShownMessage;
using Calls = std::vector<std::string>;
using Names = std::vector<std::string>;
using Triple = std::vector<int>;

namespace {

class AssignmentTest : public sdkcommontest::DataSetTest {
protected:
    // One ordered zone over the given variables.
    void build(const Names& names, PlotType_e plotType)
    {
        buildDataSet(names, {{"zone", 2, 2, 2, ZoneType_Ordered}}, plotType);
    }
    Triple vectorStyle(const char* group)
    {
        return {readInt(group, "UVar"), readInt(group, "VVar"), readInt(group, "WVar")};
    }
    Triple rgbStyle()
    {
        return {readInt("GlobalRGB", "RedChannelVar"), readInt("GlobalRGB", "GreenChannelVar"),
                readInt("GlobalRGB", "BlueChannelVar")};
    }
    int contourVar(int group) { return readInt("GlobalContour", "Var", nullptr, group); }
};

std::string label(const Names& names)
{
    std::string text;
    for (const std::string& n : names)
        text += n + " ";
    return text;
}

} // namespace

TEST_F(AssignmentTest, VectorCandidatesByPlotTypeAndNames)
{
    struct Case {
        PlotType_e plotType;
        Names names;
        Triple expected;
    };
    const Case cases[] = {
        {PlotType_Cartesian3D, {"X", "Y", "Z", "P", "VX", "VY", "VZ"}, {5, 6, 7}},
        {PlotType_Cartesian3D, {"X", "Y", "Z", "UVEL", "VVEL", "WVEL"}, {4, 5, 6}},
        {PlotType_Cartesian3D, {"X", "Y", "Z", "P", "VelocityX", "VelocityY", "VelocityZ"}, {5, 6, 7}},
        {PlotType_Cartesian3D, {"X", "Y", "Z", "A", "B", "C"}, {4, 5, 6}},
        {PlotType_Cartesian3D, {"X", "Y", "Z", "P"}, {1, 2, 3}},
        // A two-component family; W follows V, or is V itself at the end.
        {PlotType_Cartesian3D, {"X", "Y", "Z", "P", "Q", "VX", "VY"}, {6, 7, 7}},
        {PlotType_Cartesian2D, {"X", "Y", "U", "V"}, {3, 4, 0}},
        {PlotType_Cartesian2D, {"X", "Y", "P", "UX", "VY"}, {4, 5, 0}},
        {PlotType_Cartesian2D, {"X", "Y"}, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.plotType) + ": " + label(c.names));
        vxsdkbase::testing::resetEngine();
        initEngine();
        addPageAndFrame();
        build(c.names, c.plotType);
        Triple got(3, -1);
        EXPECT_TRUE(getValidVectorVarCandidates(c.plotType, got[0], got[1], got[2]));
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
    }
}

TEST_F(AssignmentTest, VectorCandidatesKeepACompleteAssignmentOrTakeTheOtherDimension)
{
    build({"X", "Y", "Z", "A", "B", "C", "D"}, PlotType_Cartesian3D);
    writeInt(7, "GlobalThreeDVector", "UVar");
    writeInt(6, "GlobalThreeDVector", "VVar");
    writeInt(5, "GlobalThreeDVector", "WVar");
    Triple got(3, -1);
    EXPECT_TRUE(getValidVectorVarCandidates(PlotType_Cartesian3D, got[0], got[1], got[2]));
    EXPECT_EQ(got, (Triple{7, 6, 5}));

    // The 2D style is empty: its plot takes U and V of the 3D style.
    setPlotType(PlotType_Cartesian2D);
    EXPECT_TRUE(getValidVectorVarCandidates(PlotType_Cartesian2D, got[0], got[1], got[2]));
    EXPECT_EQ(got, (Triple{7, 6, 0}));
}

TEST_F(AssignmentTest, VectorLayerCheckClearsComponentsThatAreNotEnabled)
{
    build({"X", "Y", "U", "V"}, PlotType_Cartesian2D);
    writeInt(3, "GlobalTwoDVector", "UVar");
    writeInt(9, "GlobalTwoDVector", "VVar");
    EXPECT_FALSE(okToTurnOnVectorLayer(PlotType_Cartesian2D));
    EXPECT_EQ(readInt("GlobalTwoDVector", "UVar"), 3);
    EXPECT_EQ(readInt("GlobalTwoDVector", "VVar"), 0);
    writeInt(4, "GlobalTwoDVector", "VVar");
    EXPECT_TRUE(okToTurnOnVectorLayer(PlotType_Cartesian2D));
    EXPECT_FALSE(okToTurnOnVectorLayer(PlotType_Sketch));
}

TEST_F(AssignmentTest, AutoAssignVectorsWritesOnceInOneUndoStep)
{
    build({"X", "Y", "Z", "P", "VX", "VY", "VZ"}, PlotType_Cartesian3D);
    spy::Recording rec;
    EXPECT_TRUE(autoAssignVectorVariables(PlotType_Cartesian3D));
    EXPECT_EQ(vectorStyle("GlobalThreeDVector"), (Triple{5, 6, 7}));
    EXPECT_EQ(rec.startingWith("VexUtilUndoState"), (Calls{"VexUtilUndoStateBegin 11", "VexUtilUndoStateEnd 0 1"}));
    EXPECT_EQ(rec.startingWith("VexUtilPleaseWait"), (Calls{"VexUtilPleaseWait null 1", "VexUtilPleaseWait null 0"}));
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);

    rec.clear();
    EXPECT_TRUE(autoAssignVectorVariables(PlotType_Cartesian3D));
    EXPECT_TRUE(rec.startingWith("VexUtilUndoState").empty());
}

TEST_F(AssignmentTest, AutoAssignVectorsWritesNothingWhenTheCandidatesAreTheCurrentOnes)
{
    build({"X"}, PlotType_Cartesian2D);
    writeInt(0, "TwoDAxis", "YDetail", "VarNum");
    writeInt(1, "GlobalTwoDVector", "UVar");
    writeInt(0, "GlobalTwoDVector", "VVar");
    spy::Recording rec;
    EXPECT_TRUE(autoAssignVectorVariables(PlotType_Cartesian2D));
    EXPECT_TRUE(rec.startingWith("VexUtilUndoState").empty());
    EXPECT_TRUE(rec.startingWith("VexUtilPleaseWait").empty());
}

TEST_F(AssignmentTest, RGBCandidates)
{
    struct Case {
        PlotType_e plotType;
        Names names;
        Triple expected;
    };
    const Case cases[] = {
        {PlotType_Cartesian2D, {"X", "Y", "RED", "GREEN", "BLUE"}, {3, 4, 5}},
        {PlotType_Cartesian2D, {"X", "Y", "P"}, {3, 3, 3}},
        {PlotType_Cartesian2D, {"X", "Y"}, {2, 2, 2}},
        {PlotType_Cartesian3D, {"X", "Y", "Z", "blue", "green", "red"}, {6, 5, 4}},
        {PlotType_Cartesian3D, {"X", "Y", "Z", "Red", "P"}, {4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.plotType) + ": " + label(c.names));
        vxsdkbase::testing::resetEngine();
        initEngine();
        addPageAndFrame();
        build(c.names, c.plotType);
        Triple got(3, -1);
        getValidRGBVarCandidates(c.plotType, got[0], got[1], got[2]);
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(AssignmentTest, AutoAssignRGBWritesTheChannelsInOneUndoStep)
{
    build({"X", "Y", "R", "G", "B"}, PlotType_Cartesian2D);
    EXPECT_FALSE(okToTurnOnRGBColoring());
    spy::Recording rec;
    EXPECT_TRUE(autoAssignRGBVariables());
    EXPECT_EQ(rgbStyle(), (Triple{3, 4, 5}));
    EXPECT_EQ(rec.startingWith("VexUtilUndoState"), (Calls{"VexUtilUndoStateBegin 11", "VexUtilUndoStateEnd 0 1"}));
    EXPECT_TRUE(okToTurnOnRGBColoring());
    EXPECT_TRUE(checkRGBChannelVars(vantrex::toolbox::StyleValue("GlobalRGB")));
    EXPECT_FALSE(checkRGBChannelVars(3, 4, 0));
    rec.clear();
    EXPECT_TRUE(autoAssignRGBVariables());
    EXPECT_TRUE(rec.startingWith("VexUtilUndoState").empty());
}

TEST_F(AssignmentTest, ScatterAndErrorCandidates)
{
    build({"X", "Y", "Z", "XCOORD", "P"}, PlotType_Cartesian3D);
    EXPECT_EQ(getValidScatterVarCandidate(), 5);
    EXPECT_EQ(getValidErrorVarCandidate(), 4);
    EXPECT_TRUE(autoAssignScatterVariable());
    EXPECT_EQ(readInt("GlobalScatter", "Var"), 5);
    writeInt(4, "GlobalScatter", "Var");
    EXPECT_TRUE(autoAssignScatterVariable());
    EXPECT_EQ(readInt("GlobalScatter", "Var"), 4);
    EXPECT_TRUE(autoAssignErrorVariable());
}

TEST_F(AssignmentTest, ScatterAndErrorFallBackToTheLastVariable)
{
    build({"X", "Y", "Z", "Y2"}, PlotType_Cartesian3D);
    EXPECT_EQ(getValidScatterVarCandidate(), 4);
    EXPECT_EQ(getValidErrorVarCandidate(), 4);
    writeInt(4, "ThreeDAxis", "ZDetail", "VarNum");
    EXPECT_EQ(getValidScatterVarCandidate(), 4);
}

TEST_F(AssignmentTest, ContourCandidatesSkipSpatialReservedAndUsedVariables)
{
    build({"X", "Y", "Z", "IBLANK", "P", "Q"}, PlotType_Cartesian3D);
    writeInt(5, "GlobalContour", "Var", nullptr, 2);
    EXPECT_EQ(getValidContourVarCandidate(1), 6);
    EXPECT_EQ(getValidContourVarCandidate(2), 5);
    writeInt(6, "GlobalContour", "Var", nullptr, 3);
    // Every candidate is excluded: group 1's own variable, else the last.
    EXPECT_EQ(getValidContourVarCandidate(1), 6);
    writeInt(4, "GlobalContour", "Var", nullptr, 1);
    EXPECT_EQ(getValidContourVarCandidate(1), 4);
}

TEST_F(AssignmentTest, ContourAssignment)
{
    build({"X", "Y", "Z", "P", "Q"}, PlotType_Cartesian3D);
    SDKC_SKIP_UNLESS_CONTOURS_SEE_DATA();
    EXPECT_FALSE(checkContourVarAssignment(false, 1, ContourLevelsInitializationMode_DontResetLevels));
    EXPECT_EQ(contourVar(1), 0);
    EXPECT_TRUE(checkContourVarAssignment(true, 1, ContourLevelsInitializationMode_DontResetLevels));
    EXPECT_EQ(contourVar(1), 4);
    EXPECT_TRUE(checkContourVarAssignment(false, 1, ContourLevelsInitializationMode_DontResetLevels));

    EXPECT_TRUE(autoAssignAllContourGroupVariables(ContourLevelsInitializationMode_DontResetLevels));
    EXPECT_EQ(contourVar(1), 4);
    EXPECT_EQ(contourVar(2), 5);
    EXPECT_EQ(contourVar(3), 4); // nothing left: group 1's variable
    EXPECT_EQ(contourVar(8), 4);

    setPlotType(PlotType_Sketch);
    EXPECT_FALSE(checkContourVarAssignment(true, 1, ContourLevelsInitializationMode_DontResetLevels));
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
}

TEST_F(AssignmentTest, ContourGroupOrRGBByColoringAndColor)
{
    build({"X", "Y", "Z", "P", "Q", "R", "G", "B"}, PlotType_Cartesian3D);
    SDKC_SKIP_UNLESS_CONTOURS_SEE_DATA();
    spy::Recording rec;
    EXPECT_TRUE(autoAssignContourGroupOrRGBVars(ContourType_Flood, ContourColoring_Group2, 7, -99));
    EXPECT_EQ(contourVar(2), 4);
    EXPECT_EQ(contourVar(1), 0);
    EXPECT_EQ(rec.startingWith("VexUtilUndoState"), (Calls{"VexUtilUndoStateBegin 11", "VexUtilUndoStateEnd 0 1"}));

    EXPECT_TRUE(autoAssignContourGroupOrRGBVars(ContourType_Lines, ContourColoring_Group1, 1, -4));
    EXPECT_EQ(contourVar(3), 5);
    EXPECT_EQ(contourVar(1), 0);
    EXPECT_TRUE(autoAssignContourGroupOrRGBVars(ContourType_Lines, ContourColoring_Group1, 1, -6));
    EXPECT_EQ(rgbStyle(), (Triple{6, 7, 8}));
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
}

TEST(ContourGroupTest, FromColoringAndColorValue)
{
    for (int c = 0; c <= 10; ++c)
        EXPECT_EQ(getContourGroupFromContourColoring(static_cast<ContourColoring_e>(c)), (c >= 1 && c <= 8) ? c : -1);
    const std::pair<int, int> colors[] = {{-1, 1}, {-3, 2},  {-4, 3},  {-5, 4},  {-7, 5}, {-8, 6},
                                          {-9, 7}, {-10, 8}, {-2, -1}, {-6, -1}, {0, -1}, {5, -1}};
    for (const auto& c : colors)
        EXPECT_EQ(getContourGroupFromMultiColor(c.first), c.second) << c.first;
}

TEST_F(AssignmentTest, ActivateLayerAsksOnlyForAnInactiveKnownLayer)
{
    build({"X", "Y", "Z"}, PlotType_Cartesian3D);
    EXPECT_TRUE(queryToActivateSidebarLayer("Lines", {}));
    EXPECT_TRUE(queryToActivateSidebarLayer("Contour", {}));
    EXPECT_TRUE(shown().empty());

    const ShownMessage question{"The Mesh layer is not active. Activate?", MessageBoxType_YesNo};
    reply() = MessageBoxReply_No;
    EXPECT_FALSE(queryToActivateSidebarLayer("Mesh", {}));
    EXPECT_EQ(VexUtilFieldLayerIsActive("ShowMesh"), FALSE);

    reply() = MessageBoxReply_Yes;
    std::vector<PlotType_e> asked;
    EXPECT_FALSE(queryToActivateSidebarLayer("Mesh", [&asked](PlotType_e t) {
        asked.push_back(t);
        return false;
    }));
    EXPECT_EQ(VexUtilFieldLayerIsActive("ShowMesh"), FALSE);
    EXPECT_EQ(asked, std::vector<PlotType_e>{PlotType_Cartesian3D});
    EXPECT_TRUE(queryToActivateSidebarLayer("Mesh", [](PlotType_e) { return true; }));
    EXPECT_EQ(VexUtilFieldLayerIsActive("ShowMesh"), TRUE);
    EXPECT_EQ(shown(), (std::vector<ShownMessage>{question, question, question}));

    shown().clear();
    ASSERT_LE(VexUtilFieldLayerSetIsActive("ShowEdge", FALSE), SetValueReturnCode_DuplicateValue);
    EXPECT_TRUE(queryToActivateSidebarLayer("EdgeLayer", {}));
    EXPECT_EQ(VexUtilFieldLayerIsActive("ShowEdge"), TRUE);
    EXPECT_EQ(shown(), (std::vector<ShownMessage>{{"The Edgelayer layer is not active. Activate?",
                                                   MessageBoxType_YesNo}}));
}

TEST_F(AssignmentTest, SurfaceQuestionNamesTheLayer)
{
    build({"X", "Y", "Z"}, PlotType_Cartesian3D);
    reply() = MessageBoxReply_No;
    queryToEnableSurfacePlotLayer("Contour");
    queryToEnableSurfacePlotLayer("Vector");
    const char* base = "All active zones are volume zones with Surfaces to Plot set to None%s. The %s layer will "
                       "not be visible for these zones.\n\nDo you want to turn on surfaces for active zones?";
    char contour[512], vector[512];
    std::snprintf(contour, sizeof contour, base, "", "Contour");
    std::snprintf(vector, sizeof vector, base, " and Points to Plot set to Surface Nodes", "Vector");
    EXPECT_EQ(shown(), (std::vector<ShownMessage>{{contour, MessageBoxType_YesNo}, {vector, MessageBoxType_YesNo}}));
}

TEST_F(AssignmentTest, SurfaceQuestionTurnsOnSurfacesOfTheActiveFieldMaps)
{
    VXTEST_SKIP_UNLESS_REAL("VexUtilFieldMapGetActive");
    buildDataSet({"X", "Y", "Z"}, {{"a", 2, 2, 2, ZoneType_Ordered}, {"b", 2, 2, 2, ZoneType_Ordered}});
    reply() = MessageBoxReply_Yes;
    queryToEnableSurfacePlotLayer("Scatter");
    EXPECT_EQ(shown().size(), 1u);
    for (LgIndex_t map : {1, 2})
        EXPECT_EQ(readInt("FieldMap", "Surfaces", "SurfacesToPlot", map), 0);
}

TEST_F(AssignmentTest, ErrorReportingSwitch)
{
    build({"X"}, PlotType_Cartesian2D);
    EXPECT_TRUE(interfaceEnableErrors());
    vantrex::toolbox::StyleValue("Interface", "Enableerrors").setValue(false);
    EXPECT_FALSE(interfaceEnableErrors());
}
