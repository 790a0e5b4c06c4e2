// The set and query functions over the engine: the "none" answers without
// frame or data, and the answers over a small data set.
#include "DataSetFixture.h"
#include <vxsdkbase_testsupport/EngineHelpers.h>
#include <vxsdkbase_testsupport/EngineSpy.h>

#include <vxsdkcommon/AppLock.h>
#include <vxsdkcommon/EngineQueries.h>

#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/testing.h>

#include <boost/bind/bind.hpp>

#include <new>
#include <set>

using namespace vantrex::sdk;
using sdkcommontest::ShownMessage;
using Members = std::set<int>;
using Calls = std::vector<std::string>;

namespace {

class QueriesWithoutDataTest : public sdkcommontest::EngineTest {};
class QueriesTest : public sdkcommontest::DataSetTest {
protected:
    // X, Y, Z, P and a name with a line feed; a line of 10 points, a 3 x 4 x
    // 5 volume, an FE quad surface and an FE brick volume.
    void buildStandard(PlotType_e plotType = PlotType_Cartesian3D)
    {
        buildDataSet({"X", "Y", "Z", "P", "Oil\nRate"},
                     {{"line", 10, 1, 1, ZoneType_Ordered},
                      {"volume", 3, 4, 5, ZoneType_Ordered},
                      {"quads", 8, 6, 0, ZoneType_FEQuad},
                      {"bricks", 8, 1, 0, ZoneType_FEBrick}},
                     plotType);
    }
};

Members members(const Set& set)
{
    return set.toStdSet();
}

} // namespace

TEST_F(QueriesWithoutDataTest, SetQueriesWithoutAFrameAnswerEmptyWithoutAskingTheEngine)
{
    initEngine();
    spy::Recording rec;
    EXPECT_TRUE(getEnabledZones().isEmpty());
    EXPECT_TRUE(getEnabledVars().isEmpty());
    EXPECT_TRUE(getActiveZones().isEmpty());
    EXPECT_TRUE(getActiveFieldMaps().isEmpty());
    EXPECT_TRUE(getActiveLineMaps().isEmpty());
    EXPECT_TRUE(getEnabledLineMaps().isEmpty());
    EXPECT_TRUE(getActiveFieldVolumeZones().isEmpty());
    EXPECT_TRUE(getNonSpatialEnabledVars().isEmpty());
    EXPECT_TRUE(getZonesFromActiveLineMaps().isEmpty());
    EXPECT_EQ(rec.startingWith("VexUtilZoneGet").size() + rec.startingWith("VexUtilVarGet").size() +
                  rec.startingWith("VexUtilFieldMapGet").size() + rec.startingWith("VexUtilLineMapGet").size(),
              0u);
    EXPECT_FALSE(frameIsAvailable());
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
}

TEST_F(QueriesWithoutDataTest, PredicatesWithoutDataAnswerNo)
{
    initEngine();
    EXPECT_FALSE(okToProbe());
    EXPECT_FALSE(okToQueryForVarInfo(1));
    addPageAndFrame();
    EXPECT_TRUE(frameIsAvailable());
    EXPECT_FALSE(dataSetAndFrameAreAvailable());
    EXPECT_FALSE(okToProbe());
    EXPECT_FALSE(okToQueryForVarInfo(1));
    EXPECT_FALSE(isOkToInterpolate());
    EXPECT_TRUE(IsOkToMake3DZone());
    EXPECT_TRUE(getEnabledZones().isEmpty());
    EXPECT_TRUE(getEnabledZonesForFrame(VexUtilFrameGetUniqueID()).isEmpty());
    EXPECT_TRUE(getEnabledLineMaps().isEmpty());
    EXPECT_FALSE(frameHasGeom());
    EXPECT_FALSE(frameHasText());
    EXPECT_FALSE(frameHasNonImageGeom());
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
}

TEST_F(QueriesWithoutDataTest, GetSetRunsTheQueryUnderASuppressingLockAndFilters)
{
    initEngine();
    EXPECT_THROW(getSet(SetQueryFunction()), boost::bad_function_call);
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);

    auto threeMembers = [](Set_s** raw) -> VexBoolean_t {
        EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 1);
        EXPECT_TRUE(vxsdkbase::testing::implicitRecordingSuppressed());
        *raw = testsupport::newSet({2, 5, 9});
        return TRUE;
    };
    const size_t liveSets = vxsdkbase::testing::liveHandleCounts().sets;
    EXPECT_EQ(members(getSet(threeMembers)), (Members{2, 5, 9}));
    EXPECT_EQ(members(getSet(threeMembers, [](LgIndex_t m) { return m > 3; })), (Members{5, 9}));
    EXPECT_TRUE(getSet([](Set_s**) -> VexBoolean_t { return FALSE; }).isEmpty());
    EXPECT_EQ(vxsdkbase::testing::liveHandleCounts().sets, liveSets);
}

TEST_F(QueriesWithoutDataTest, FileNameExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Case.SR3", "sr3"}, {"case", ""},     {"case.", ""},           {"a.b.GRDECL", "grdecl"},
        {"dir.old/file", "old/file"}, {".hidden", "hidden"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getFileNameExtension(c.first), c.second) << c.first;
}

TEST_F(QueriesWithoutDataTest, CopyingNoLineMapsCreatesNothing)
{
    initEngine();
    addPageAndFrame();
    spy::Recording rec;
    EXPECT_FALSE(copyLineMaps(Set()));
    EXPECT_EQ(rec.calls(), (Calls{"VexUtilParentLockStart 0", "VexUtilUndoStateBegin 6", "VexUtilUndoStateEnd 0 1",
                                  "VexUtilParentLockFinish"}));
}

TEST_F(QueriesTest, EnabledAndActiveSets)
{
    buildStandard();
    const VexUniqueID_t frame = VexUtilFrameGetUniqueID();
    EXPECT_EQ(members(getEnabledZones()), (Members{1, 2, 3, 4}));
    EXPECT_EQ(members(getEnabledVars()), (Members{1, 2, 3, 4, 5}));
    EXPECT_EQ(members(getActiveZones()), (Members{1, 2, 3, 4}));
    EXPECT_EQ(members(getEnabledZonesForFrame(frame)), (Members{1, 2, 3, 4}));
    EXPECT_EQ(members(getEnabledVarsForFrame(frame)), (Members{1, 2, 3, 4, 5}));
    EXPECT_EQ(members(getActiveZonesForFrame(frame)), (Members{1, 2, 3, 4}));
    EXPECT_TRUE(getEnabledZonesForFrame(frame + 1000).isEmpty());
    EXPECT_EQ(members(getActiveFieldVolumeZones()), (Members{2, 4}));
    EXPECT_EQ(members(getNonLinearEnabledZones()), (Members{2, 3, 4}));
    EXPECT_EQ(members(getOrderedLinearZonesForFrame(frame)), (Members{1}));
    EXPECT_EQ(members(getOrderedZones(VexUtilDataSetGetUniqueID(), getEnabledZones())), (Members{1, 2}));
    EXPECT_TRUE(getOrderedZones(VexUtilDataSetGetUniqueID() + 1000, getEnabledZones()).isEmpty());
    EXPECT_TRUE(getNotLoadedVariablesForZone(1).isEmpty());
    EXPECT_FALSE(zoneVariablesAreNotLoaded(2));
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
}

TEST_F(QueriesTest, NonSpatialVariablesOnlyInFieldPlots)
{
    buildStandard(PlotType_Cartesian3D);
    EXPECT_EQ(members(getNonSpatialEnabledVars()), (Members{4, 5}));
    writeInt(4, "ThreeDAxis", "ZDetail", "VarNum");
    EXPECT_EQ(members(getNonSpatialEnabledVars()), (Members{3, 5}));
    setPlotType(PlotType_Cartesian2D);
    EXPECT_EQ(members(getNonSpatialEnabledVarsForFrame(VexUtilFrameGetUniqueID())), (Members{3, 5}));
    setPlotType(PlotType_Sketch);
    EXPECT_TRUE(getNonSpatialEnabledVars().isEmpty());
    EXPECT_FALSE(isOkToInterpolate());
    setPlotType(PlotType_Cartesian3D);
    EXPECT_TRUE(isOkToInterpolate());
}

TEST_F(QueriesTest, ZoneKindsAndOrders)
{
    buildDataSet({"X", "Y", "Z"}, {{"i", 10, 1, 1, ZoneType_Ordered},
                                   {"j", 1, 20, 1, ZoneType_Ordered},
                                   {"k", 1, 1, 7, ZoneType_Ordered},
                                   {"ij", 4, 5, 1, ZoneType_Ordered},
                                   {"ik", 5, 1, 7, ZoneType_Ordered},
                                   {"jk", 1, 5, 7, ZoneType_Ordered},
                                   {"ijk", 2, 3, 4, ZoneType_Ordered},
                                   {"point", 1, 1, 1, ZoneType_Ordered},
                                   {"quads", 8, 6, 0, ZoneType_FEQuad},
                                   {"bricks", 8, 1, 0, ZoneType_FEBrick},
                                   {"segments", 5, 4, 0, ZoneType_FELineSeg}});
    const ZoneOrder_e orders[] = {ZoneOrder_I,  ZoneOrder_J,  ZoneOrder_K,   ZoneOrder_IJ,
                                  ZoneOrder_IK, ZoneOrder_JK, ZoneOrder_IJK, ZoneOrder_I};
    for (VexEntIndex_t zone = 1; zone <= 8; ++zone)
        EXPECT_EQ(getZoneOrder(zone), orders[zone - 1]) << "zone " << zone;

    struct Kind {
        VexEntIndex_t zone;
        bool surface, volume, orderedVolume, problematic;
    };
    const Kind kinds[] = {{1, false, false, false, false}, {4, true, false, false, false},
                          {7, false, true, true, false},   {9, true, false, false, true},
                          {10, false, true, false, true},  {11, false, false, false, false}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.zone);
        EXPECT_EQ(isSurfaceZone(k.zone), k.surface);
        EXPECT_EQ(isVolumeZone(k.zone), k.volume);
        EXPECT_EQ(isOrderedVolumeZone(k.zone), k.orderedVolume);
        EXPECT_EQ(isProblematicZoneForXYPlotting(k.zone), k.problematic);
    }
    EXPECT_FALSE(anyZoneIsVolume(Set(std::set<int>{1, 4, 9})));
    EXPECT_TRUE(anyZoneIsVolume(Set(std::set<int>{1, 10})));
    EXPECT_FALSE(anyZoneIsVolume(Set()));
}

TEST_F(QueriesTest, ZoneSetDimensionsTakeKFromOrderedZonesOnly)
{
    buildStandard();
    LgIndex_t i = 0, j = 0, k = 0;
    getZoneSetIJK(Set(std::set<int>{1, 4}), i, j, k);
    EXPECT_EQ(std::vector<LgIndex_t>({i, j, k}), std::vector<LgIndex_t>({10, 1, 1}));
    getZoneSetIJK(Set(), i, j, k);
    EXPECT_EQ(std::vector<LgIndex_t>({i, j, k}), std::vector<LgIndex_t>({1, 1, 1}));
    getDataSetIJK(i, j, k);
    EXPECT_EQ(std::vector<LgIndex_t>({i, j, k}), std::vector<LgIndex_t>({10, 6, 5}));
    EXPECT_EQ(GetFirstEnabledZone(), 1);
}

TEST_F(QueriesTest, DataExtentsByPlotType)
{
    buildDataSet({"X", "Y", "Z"}, {{"a", 3, 1, 1, ZoneType_Ordered}, {"b", 2, 1, 1, ZoneType_Ordered}});
    setValues(1, 1, {1, 2, 3});
    setValues(1, 2, {-5, 0, 5});
    setValues(1, 3, {10, 11, 12});
    setValues(2, 1, {-1, 0});
    setValues(2, 2, {7, 8});
    setValues(2, 3, {0, 100});
    double e[6] = {42, 42, 42, 42, 42, 42};
    GetDataExtents(e[0], e[1], e[2], e[3], e[4], e[5]);
    EXPECT_EQ(std::vector<double>(e, e + 6), std::vector<double>({-1, -5, 0, 3, 8, 100}));

    setPlotType(PlotType_Cartesian2D);
    std::fill(e, e + 6, 42.0);
    GetDataExtents(e[0], e[1], e[2], e[3], e[4], e[5]);
    EXPECT_EQ(std::vector<double>(e, e + 6), std::vector<double>({-1, -5, 0, 3, 8, 0}));

    setPlotType(PlotType_Sketch);
    GetDataExtents(e[0], e[1], e[2], e[3], e[4], e[5]);
    EXPECT_EQ(std::vector<double>(e, e + 6), std::vector<double>({0, 0, 0, 1, 1, 1}));

    setPlotType(PlotType_XYLine);
    std::fill(e, e + 6, 42.0);
    GetDataExtents(e[0], e[1], e[2], e[3], e[4], e[5]);
    EXPECT_EQ(std::vector<double>(e, e + 6), std::vector<double>(6, 42.0));
}

TEST_F(QueriesTest, VariableRanges)
{
    buildDataSet({"X", "P"}, {{"a", 3, 1, 1, ZoneType_Ordered}, {"b", 2, 1, 1, ZoneType_Ordered}});
    setValues(1, 2, {4, -2, 9});
    setValues(2, 2, {20, 1});
    double lo = 0, hi = 0;
    EXPECT_TRUE(getVarMinMaxForZone(1, 2, false, lo, hi));
    EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(-2.0, 9.0));
    EXPECT_TRUE(getVarMinMaxForZoneSet(2, Set(std::set<int>{1, 2}), false, lo, hi));
    EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(-2.0, 20.0));
    EXPECT_TRUE(getVarMinMaxForZoneSet(2, Set(), false, lo, hi));
    EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(0.0, 0.0));
    // A zone the engine does not know stops the walk and is reported.
    EXPECT_FALSE(getVarMinMaxForZoneSet(2, Set(std::set<int>{1, 7}), false, lo, hi));
    EXPECT_FALSE(isVarRangeEstimatedForAnyActiveZones(2));
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
}

TEST_F(QueriesTest, VariableInfoAndZoneCreationChecks)
{
    buildStandard();
    EXPECT_TRUE(dataSetAndFrameAreAvailable());
    EXPECT_TRUE(okToQueryForVarInfo(4));
    EXPECT_FALSE(okToQueryForVarInfo(9));
    EXPECT_TRUE(IsOkToMake3DZone());
    setPlotType(PlotType_Cartesian2D);
    EXPECT_FALSE(IsOkToMake3DZone());
}

TEST_F(QueriesTest, DisplayNames)
{
    buildStandard();
    const VexUniqueID_t frame = VexUtilFrameGetUniqueID();
    EXPECT_EQ(variableNameFormattedForAliases(5), "Oil;Rate");
    EXPECT_EQ(variableNameFormattedForAliasesForFrame(frame, 4), "P");
    EXPECT_EQ(variableNameWithIndexFormattedForAliasesForFrame(frame, 5), "5: Oil;Rate");
    EXPECT_EQ(zoneNameWithIndexFormattedForFrame(frame, 2), "2: volume");
    EXPECT_EQ(nameFromVexUtil(1, &VexUtilVarGetName), "X");
    EXPECT_EQ(nameFromVexUtilForFrame(frame, 3, &VexUtilZoneGetNameForFrame), "quads");

    const size_t liveStrings = vxsdkbase::testing::liveHandleCounts().strings;
    EXPECT_THROW(variableNameFormattedForAliases(99), std::bad_alloc);
    EXPECT_THROW(zoneNameWithIndexFormattedForFrame(frame, 99), std::bad_alloc);
    EXPECT_THROW(variableNameWithIndexFormattedForAliasesForFrame(frame + 1000, 1), std::bad_alloc);
    EXPECT_EQ(vxsdkbase::testing::liveHandleCounts().strings, liveStrings);
}

TEST_F(QueriesTest, LineMapZoneSelectionAsksOnlyForSlowZones)
{
    buildStandard();
    EXPECT_TRUE(confirmLineMapZoneSelection(1));
    EXPECT_TRUE(shown().empty());
    const ShownMessage question{"The zone selected is not linear or ordered and could take a long time to plot.  Are "
                                "you sure you want to use this zone in the line plot?",
                                MessageBoxType_YesNo};
    reply() = MessageBoxReply_No;
    EXPECT_FALSE(confirmLineMapZoneSelection(3));
    reply() = MessageBoxReply_Yes;
    EXPECT_TRUE(confirmLineMapZoneSelection(4));
    EXPECT_EQ(shown(), (std::vector<ShownMessage>{question, question}));
}

TEST_F(QueriesTest, LowestAxisOutsideLinePlotsIsOne)
{
    buildStandard(PlotType_Cartesian2D);
    EXPECT_EQ(getLowestNumberedActiveAxis('Y'), 1);
    EXPECT_EQ(getLowestNumberedActiveAxis('X'), 1);
}

TEST_F(QueriesTest, LineMapQueries)
{
    VXTEST_SKIP_UNLESS_REAL("VexUtilLineMapGetActive");
    VXTEST_SKIP_UNLESS_REAL("VexUtilLineMapCreate");
    buildStandard(PlotType_XYLine);
    const VexUniqueID_t frame = VexUtilFrameGetUniqueID();
    ASSERT_EQ(VexUtilLineMapGetCount(), 0);
    EXPECT_TRUE(getEnabledLineMapsForFrame(frame).isEmpty());
    EXPECT_TRUE(getEnabledLineMaps().isEmpty());
    EXPECT_EQ(getLowestNumberedActiveAxis('Y'), 5);
    EXPECT_FALSE(lineMapAxisIsActive('Y', 1));

    {
        AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
        for (int m = 0; m < 3; ++m)
            ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
        const vantrex::toolbox::StyleValue yAxis("LineMap", "Assign", "YAxis");
        ASSERT_EQ(vantrex::toolbox::StyleValue("ActiveLineMaps").setValue(Set(std::set<int>{2, 3})),
                  SetValueReturnCode_Ok);
        ASSERT_EQ(yAxis.setValue(2, Set(2)), SetValueReturnCode_Ok);
        ASSERT_EQ(yAxis.setValue(3, Set(3)), SetValueReturnCode_Ok);
        ASSERT_EQ(vantrex::toolbox::StyleValue("LineMap", "Assign", "Zone").setValue(2, Set(3)),
                  SetValueReturnCode_Ok);
    }
    EXPECT_EQ(members(getEnabledLineMapsForFrame(frame)), (Members{1, 2, 3}));
    EXPECT_EQ(members(getEnabledLineMaps()), (Members{1, 2, 3}));
    EXPECT_EQ(members(getActiveLineMaps()), (Members{2, 3}));
    EXPECT_EQ(getLowestNumberedActiveAxis('Y'), 2);
    EXPECT_EQ(getLowestNumberedActiveAxis('X'), 1);
    EXPECT_EQ(getLowestNumberedActiveAxis('T'), 1);
    EXPECT_TRUE(lineMapAxisIsActive('Y', 3));
    EXPECT_FALSE(lineMapAxisIsActive('Y', 4));
    EXPECT_FALSE(lineMapAxisIsActive('X', 2));
    EXPECT_EQ(members(getZonesFromActiveLineMaps()), (Members{1, 2}));
    EXPECT_TRUE(okToProbe());
    EXPECT_FALSE(isVarRangeEstimatedForAnyActiveZones(2));

    setPlotType(PlotType_PolarLine);
    EXPECT_TRUE(lineMapAxisIsActive('R', 4));
    EXPECT_EQ(getLowestNumberedActiveAxis('Y'), 1);
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
}

TEST_F(QueriesTest, CopyLineMapsInOneUndoStepAndDropAFailedCopy)
{
    VXTEST_SKIP_UNLESS_REAL("VexUtilLineMapCopy");
    buildStandard(PlotType_XYLine);
    {
        AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
        ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
        ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
    }
    spy::Recording rec;
    EXPECT_TRUE(copyLineMaps(Set(std::set<int>{1, 2})));
    EXPECT_EQ(VexUtilLineMapGetCount(), 4);
    EXPECT_EQ(rec.startingWith("VexUtilUndoState"), (Calls{"VexUtilUndoStateBegin 6", "VexUtilUndoStateEnd 0 1"}));

    // Map 9 does not exist: the map made for its copy is deleted again, and
    // copies made before stay.
    EXPECT_FALSE(copyLineMaps(Set(9)));
    EXPECT_EQ(VexUtilLineMapGetCount(), 4);
    EXPECT_FALSE(copyLineMaps(Set(std::set<int>{1, 9})));
    EXPECT_EQ(VexUtilLineMapGetCount(), 5);
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
}

TEST_F(QueriesTest, FieldMapQueries)
{
    VXTEST_SKIP_UNLESS_REAL("VexUtilFieldMapGetActive");
    buildStandard(PlotType_Cartesian3D);
    EXPECT_FALSE(getActiveFieldMaps().isEmpty());
    EXPECT_EQ(members(getRelevantZones(getEnabledZones())), (Members{1, 2, 3, 4}));
    EXPECT_EQ(members(getActiveFieldZonesWithVisibleStyle()), (Members{1, 2, 3, 4}));
    {
        AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
        for (const char* layer : {"ShowMesh", "ShowContour", "ShowVector", "ShowScatter", "ShowShade", "ShowEdge"})
            ASSERT_LE(VexUtilFieldLayerSetIsActive(layer, FALSE), SetValueReturnCode_DuplicateValue);
    }
    EXPECT_TRUE(getActiveFieldZonesWithVisibleStyle().isEmpty());
    EXPECT_TRUE(okToProbe());
    setPlotType(PlotType_Sketch);
    EXPECT_FALSE(okToProbe());
}
