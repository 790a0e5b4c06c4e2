// Field maps and line maps over data sets, the zone style setters, the plot
// queries and the fits of views to the data.
#include "DataFixtures.h"

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <cmath>
#include <cstring>

using vxtest::EngineText;
using vxtest::EngineTest;
using vxtest::EventLog;
using testsupport::newSet;
using testsupport::pickZonesInGridRect;
using testsupport::setMembers;

namespace {

bool addStrandZone(const std::string &name, ZoneType_e type, int32_t strand, double time)
{
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendString(a, "Name", name.c_str());
    VexUtilArgListAppendInt(a, "ZoneType", type);
    VexUtilArgListAppendInt(a, "IMax", type == ZoneType_Ordered ? 2 : 4);
    VexUtilArgListAppendInt(a, "JMax", type == ZoneType_Ordered ? 2 : 1);
    VexUtilArgListAppendInt(a, "KMax", type == ZoneType_Ordered ? 2 : 1);
    VexUtilArgListAppendInt(a, "StrandID", strand);
    VexUtilArgListAppendDouble(a, "SolutionTime", time);
    const bool ok = VexUtilDataSetAddZoneX(a) == TRUE;
    VexUtilArgListDealloc(&a);
    return ok;
}

std::vector<LgIndex_t> activeZones()
{
    Set_s *s = nullptr;
    if (VexUtilZoneGetActive(&s) != TRUE)
        return {};
    auto out = setMembers(s);
    VexUtilSetDealloc(&s);
    return out;
}

std::vector<LgIndex_t> activeFieldMaps()
{
    Set_s *s = nullptr;
    if (VexUtilFieldMapGetActive(&s) != TRUE)
        return {};
    auto out = setMembers(s);
    VexUtilSetDealloc(&s);
    return out;
}

std::vector<LgIndex_t> activeLineMaps()
{
    Set_s *s = nullptr;
    if (VexUtilLineMapGetActive(&s) != TRUE)
        return {};
    auto out = setMembers(s);
    VexUtilSetDealloc(&s);
    return out;
}

// A set-taking call with a temporary set.
template <typename F>
auto withSet(std::initializer_list<LgIndex_t> m, F &&call)
{
    Set_s *s = newSet(m);
    auto result = call(s);
    VexUtilSetDealloc(&s);
    return result;
}

std::string mapName(VexEntIndex_t map)
{
    EngineText s;
    return VexUtilLineMapGetNameForFrame(VexUtilFrameGetUniqueID(), map, s.out()) == TRUE ? s.str() : "<none>";
}

LgIndex_t mapInt(VexEntIndex_t map, const char *s1, const char *s2)
{
    VexArbParam_t v = -99;
    EXPECT_EQ(VexUtilLineMapStyleGetArbValue(map, s1, s2, nullptr, &v), GetValueReturnCode_Ok) << s1 << "/" << s2;
    return v;
}

LgIndex_t fieldMapInt(VexEntIndex_t map, const char *layer, const char *leaf)
{
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendString(a, "P1", "FieldMap");
    VexUtilArgListAppendString(a, "P2", layer);
    VexUtilArgListAppendString(a, "P3", leaf);
    VexUtilArgListAppendInt(a, "Offset1", map);
    VexArbParam_t value = -99;
    VexUtilArgListAppendArbParamPtr(a, "IValue", &value);
    EXPECT_EQ(VexUtilStyleGetLowLevelX(a), GetValueReturnCode_Ok);
    VexUtilArgListDealloc(&a);
    return value;
}

int count(const EventLog &log, int kind)
{
    int n = 0;
    for (int k : log.kinds())
        n += k == kind;
    return n;
}

// Data set with the 3 x 2 x 2 block as zone 1 and a line zone of four
// points (X = 0..3, Y = 1, 4, 9, 16) as zone 2.
void makeXYFixture()
{
    vxtest::makeOrderedFixture();
    ASSERT_TRUE(vxtest::addZoneX("Curve", ZoneType_Ordered, 4, 1, 1, {1, 1, 1, 2}, {1, 1, 1, 1}));
    vxtest::setValues(2, 1, {0, 1, 2, 3});
    vxtest::setValues(2, 4, {1, 4, 9, 16});
}

} // namespace

TEST_F(EngineTest, FieldMapsGroupZonesByStrand)
{
    initWithFrame();
    ASSERT_TRUE(vxtest::createDataSet("Times", {"X", "Y", "Z"}));
    struct Case {
        const char *zone;
        ZoneType_e type;
        int32_t strand;
        double time;
        VexEntIndex_t expectedMap;
    };
    const Case cases[] = {
        {"static", ZoneType_Ordered, 0, 0.0, 1},   {"t1", ZoneType_Ordered, 7, 1.0, 2},
        {"t2", ZoneType_Ordered, 7, 2.0, 2},       {"other", ZoneType_FEQuad, 0, 0.0, 3},
        {"second strand", ZoneType_Ordered, 8, 1.0, 4},
    };
    for (const Case &c : cases)
        ASSERT_TRUE(addStrandZone(c.zone, c.type, c.strand, c.time));
    const VexUniqueID_t frame = VexUtilFrameGetUniqueID();
    EXPECT_EQ(VexUtilFieldMapGetCountForFrame(frame), 4);
    for (size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(VexUtilZoneGetFieldMap(static_cast<VexEntIndex_t>(k + 1)), cases[k].expectedMap) << cases[k].zone;
    EXPECT_EQ(VexUtilFieldMapGetStrandID(frame, 2), 7);
    EXPECT_EQ(VexUtilFieldMapGetStrandID(frame, 1), 0);
    EXPECT_EQ(VexUtilFieldMapGetModeForFrame(frame, 2), 1);
    EXPECT_EQ(VexUtilFieldMapGetModeForFrame(frame, 1), 0);
    EXPECT_EQ(VexUtilFieldMapHasOrderedZonesForFrame(frame, 1), TRUE);
    EXPECT_EQ(VexUtilFieldMapHasOrderedZonesForFrame(frame, 3), FALSE);
    EXPECT_EQ(VexUtilFieldMapHasVolumeZones(2), TRUE);
    EXPECT_EQ(VexUtilFieldMapHasVolumeZonesForFrame(frame, 3), FALSE);
    EXPECT_EQ(VexUtilFieldMapHasIJKOrderedZonesForFrame(frame, 1), TRUE);

    // The zone of a strand follows the solution time.
    struct Time {
        double t;
        VexEntIndex_t candidate;
    };
    for (const Time &t : {Time{0.5, 0}, Time{1.0, 2}, Time{1.5, 2}, Time{7.0, 3}}) {
        ASSERT_LT(VexUtilSolutionTimeSetCurrent(t.t), 2);
        EXPECT_EQ(VexUtilFieldMapGetCandidateZoneForFrame(frame, 2), t.candidate) << t.t;
        EXPECT_EQ(VexUtilFieldMapIsRelevant(2), t.candidate != 0 ? TRUE : FALSE) << t.t;
    }
    EXPECT_EQ(activeZones(), (std::vector<LgIndex_t>{1, 3, 4, 5})) << "one zone per strand is shown";
    EXPECT_EQ(VexUtilFieldMapGetCandidateZoneForFrame(frame, 1), 1);
    EXPECT_EQ(VexUtilFrameManagesTransientData(), TRUE);
    EXPECT_EQ(VexAppAnimationGetNumSteps(), 2);
}

TEST_F(EngineTest, ActiveFieldMapsAreSetAddedAndRemoved)
{
    initWithFrame();
    EXPECT_EQ(withSet({1}, [](Set_s *s) { return VexUtilFieldMapSetActive(s, AssignOp_SetAll); }),
              SetValueReturnCode_NoAttachedDatasetError);
    ASSERT_TRUE(vxtest::createDataSet("Three", {"X", "Y"}));
    for (const char *z : {"a", "b", "c"})
        ASSERT_TRUE(addStrandZone(z, ZoneType_Ordered, 0, 0));
    EXPECT_EQ(activeFieldMaps(), (std::vector<LgIndex_t>{1, 2, 3})) << "new zones are shown";
    EventLog log;
    EXPECT_EQ(withSet({2}, [](Set_s *s) { return VexUtilFieldMapSetActive(s, AssignOp_MinusEquals); }),
              SetValueReturnCode_Ok);
    EXPECT_EQ(activeFieldMaps(), (std::vector<LgIndex_t>{1, 3}));
    EXPECT_EQ(activeZones(), (std::vector<LgIndex_t>{1, 3}));
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0].kind, StateChange_Style);
    EXPECT_EQ(log.events[0].styleParameters, (std::vector<std::string>{"ActiveFieldMaps"}));
    EXPECT_EQ(withSet({2}, [](Set_s *s) { return VexUtilFieldMapSetActive(s, AssignOp_MinusEquals); }),
              SetValueReturnCode_DuplicateValue);
    EXPECT_EQ(withSet({2}, [](Set_s *s) { return VexUtilFieldMapSetActive(s, AssignOp_PlusEquals); }),
              SetValueReturnCode_Ok);
    EXPECT_EQ(withSet({3}, [](Set_s *s) { return VexUtilFieldMapSetActive(s, AssignOp_SetAll); }),
              SetValueReturnCode_Ok);
    EXPECT_EQ(activeFieldMaps(), (std::vector<LgIndex_t>{3}));
    EXPECT_EQ(withSet({4}, [](Set_s *s) { return VexUtilFieldMapSetActive(s, AssignOp_SetAll); }),
              SetValueReturnCode_InvalidVarOrZone);
    EXPECT_EQ(VexUtilFieldMapSetActive(nullptr, AssignOp_SetAll), SetValueReturnCode_InvalidVarOrZone);
    EXPECT_EQ(VexUtilFieldMapIsActiveForFrame(VexUtilFrameGetUniqueID(), 3), TRUE);
    EXPECT_EQ(VexUtilFieldMapIsActiveForFrame(VexUtilFrameGetUniqueID(), 1), FALSE);

    // The style path reads the same set.
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendString(a, "P1", "ActiveFieldMaps");
    VexArbParam_t set = 0;
    VexUtilArgListAppendArbParamPtr(a, "SetValue", &set);
    ASSERT_EQ(VexUtilStyleGetLowLevelX(a), GetValueReturnCode_Ok);
    VexUtilArgListDealloc(&a);
    Set_s *read = reinterpret_cast<Set_s *>(set);
    EXPECT_EQ(setMembers(read), (std::vector<LgIndex_t>{3}));
    VexUtilSetDealloc(&read);
}

TEST_F(EngineTest, FieldMapStylesFollowTheirZonesThroughDeletions)
{
    initWithFrame();
    ASSERT_TRUE(vxtest::createDataSet("Three", {"X", "Y"}));
    for (const char *z : {"a", "b", "c"})
        ASSERT_TRUE(addStrandZone(z, ZoneType_Ordered, 0, 0));
    EXPECT_EQ(withSet({3}, [](Set_s *s) { return VexUtilZoneSetMesh("Color", s, 0, 5); }), SetValueReturnCode_Ok);
    EXPECT_EQ(withSet({3}, [](Set_s *s) { return VexUtilZoneSetMesh("Color", s, 0, 5); }),
              SetValueReturnCode_DuplicateValue);
    EXPECT_EQ(withSet({1}, [](Set_s *s) { return VexUtilZoneSetContour("Show", s, 0, 0); }), SetValueReturnCode_Ok);
    EXPECT_EQ(fieldMapInt(3, "Mesh", "Color"), 5);
    EXPECT_EQ(fieldMapInt(2, "Mesh", "Color"), 0) << "other maps keep the default";

    EXPECT_EQ(withSet({1}, [](Set_s *s) { return VexUtilDataSetDeleteZone(s); }), TRUE);
    EXPECT_EQ(VexUtilFieldMapGetCountForFrame(VexUtilFrameGetUniqueID()), 2);
    EXPECT_EQ(VexUtilZoneGetFieldMap(2), 2);
    EXPECT_EQ(fieldMapInt(2, "Mesh", "Color"), 5) << "zone c, now zone 2, keeps its style";
    EXPECT_EQ(fieldMapInt(1, "Contour", "Show"), 1) << "the deleted zone's style went with it";

    // Bad calls.
    EXPECT_EQ(withSet({9}, [](Set_s *s) { return VexUtilZoneSetShade("Color", s, 0, 1); }),
              SetValueReturnCode_InvalidVarOrZone);
    EXPECT_EQ(withSet({1}, [](Set_s *s) { return VexUtilZoneSetVector(nullptr, s, 0, 1); }),
              SetValueReturnCode_InvalidCommandOption);
    EXPECT_EQ(withSet({1}, [](Set_s *s) { return VexUtilZoneSetScatter("Show", s, 0, 7); }),
              SetValueReturnCode_InvalidValue)
        << "a Boolean takes 0 or 1";
    EXPECT_EQ(VexUtilZoneSetBoundary("Show", nullptr, 0, 1), SetValueReturnCode_InvalidVarOrZone);
}

TEST_F(EngineTest, PlotQueriesLookAtTheShownZones)
{
    initWithFrame();
    EXPECT_EQ(VexUtilQueryLayoutHasStyle(), FALSE) << "one empty sketch frame";
    ASSERT_TRUE(vxtest::createDataSet("Mixed", {"X", "Y", "Z"}));
    ASSERT_TRUE(addStrandZone("block", ZoneType_Ordered, 0, 0));   // 2 x 2 x 2: a volume
    ASSERT_TRUE(vxtest::addZoneX("plane", ZoneType_FEQuad, 4, 1, 1)); // a surface
    EXPECT_EQ(VexUtilQueryLayoutHasStyle(), TRUE);
    EXPECT_EQ(VexUtilQueryPlotContainsVolumeZones(), FALSE) << "a sketch frame shows no zones";
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian3D), SetValueReturnCode_Ok);
    EXPECT_EQ(VexUtilQueryPlotContainsVolumeZones(), TRUE);
    EXPECT_EQ(VexUtilQueryPlotContainsSurfaceZones(), TRUE);
    ASSERT_LT(withSet({1}, [](Set_s *s) { return VexUtilFieldMapSetActive(s, AssignOp_MinusEquals); }), 2);
    EXPECT_EQ(VexUtilQueryPlotContainsVolumeZones(), FALSE);
    EXPECT_EQ(VexUtilQueryCanPlotVolumeStreamtraces(), FALSE);
    EXPECT_EQ(VexAppUISliceGroupGet(), 0);

    // A zone's field style is visible while its map is shown and a layer
    // that its map shows is on.
    EXPECT_EQ(VexUtilQueryZoneHasVisibleFieldStyle(1), FALSE) << "map 1 is not shown";
    EXPECT_EQ(VexUtilQueryZoneHasVisibleFieldStyle(2), TRUE);
    for (const char *layer : {"ShowMesh", "ShowContour", "ShowVector", "ShowScatter", "ShowShade", "ShowEdge"})
        ASSERT_LT(VexUtilFieldLayerSetIsActive(layer, FALSE), 2);
    EXPECT_EQ(VexUtilQueryZoneHasVisibleFieldStyle(2), FALSE);
    ASSERT_LT(VexUtilFieldLayerSetIsActive("ShowShade", TRUE), 2);
    EXPECT_EQ(VexUtilQueryZoneHasVisibleFieldStyle(2), TRUE);
    EXPECT_EQ(withSet({2}, [](Set_s *s) { return VexUtilZoneSetShade("Show", s, 0, 0); }), SetValueReturnCode_Ok);
    EXPECT_EQ(VexUtilQueryZoneHasVisibleFieldStyle(2), FALSE);
    EXPECT_EQ(VexUtilQueryZoneHasVisibleFieldStyle(7), FALSE);

    // Vector variables must name variables of the data set.
    EXPECT_EQ(VexUtilVectorCheckVariableAssignments(), FALSE);
    for (const char *var : {"UVar", "VVar", "WVar"})
        ASSERT_LT(vxtest::setStyle({"GlobalThreeDVector", var}, -1, 2), 2);
    EXPECT_EQ(VexUtilVectorCheckVariableAssignments(), TRUE);
    ASSERT_LT(vxtest::setStyle({"GlobalThreeDVector", "WVar"}, -1, 4), 2);
    EXPECT_EQ(VexUtilVectorCheckVariableAssignments(), FALSE);
}

TEST_F(EngineTest, LineMapsAreMadeCopiedShiftedAndDeleted)
{
    initWithFrame();
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_XYLine), SetValueReturnCode_Ok);
    EXPECT_EQ(VexUtilLineMapCreate(), FALSE) << "line maps need data";
    makeXYFixture();
    EventLog log;
    for (int k = 0; k < 3; ++k)
        ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
    EXPECT_EQ(VexUtilLineMapGetCount(), 3);
    EXPECT_EQ(VexUtilLineMapGetCountForFrame(VexUtilFrameGetUniqueID()), 3);
    EXPECT_EQ(count(log, StateChange_LineMapAssignment), 3);
    EXPECT_NE(mapInt(1, "Lines", "Color"), mapInt(2, "Lines", "Color")) << "each map has a colour of its own";

    // Assignment through the setter and read back.
    log.clear();
    EXPECT_EQ(withSet({2, 3}, [](Set_s *s) { return VexUtilLineMapSetAssignment("Zone", s, 2, 2); }),
              SetValueReturnCode_Ok);
    EXPECT_EQ(withSet({3}, [](Set_s *s) { return VexUtilLineMapSetAssignment("YAxisVar", s, 4, 4); }),
              SetValueReturnCode_Ok);
    EXPECT_EQ(withSet({3}, [](Set_s *s) { return VexUtilLineMapSetAssignment("YAxis", s, 2, 2); }),
              SetValueReturnCode_Ok);
    EXPECT_EQ(count(log, StateChange_Style), 3);
    EXPECT_EQ(count(log, StateChange_LineMapAssignment), 3);
    ASSERT_FALSE(log.events.empty());
    EXPECT_EQ(log.events[0].styleParameters, (std::vector<std::string>{"LineMap", "Assign", "Zone"}));
    VexEntIndex_t zone = 0, x = 0, y = 0;
    int32_t xAxis = 0, yAxis = 0;
    FunctionDependency_e dependency = FunctionDependency_YIndependent;
    VexUtilLineMapGetAssignment(3, &zone, &x, &y, &xAxis, &yAxis, &dependency);
    EXPECT_EQ(zone, 2);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(xAxis, 1);
    EXPECT_EQ(yAxis, 2);
    EXPECT_EQ(dependency, FunctionDependency_XIndependent);
    VexUtilLineMapGetAssignment(1, &zone, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(zone, 1);

    // Values naming nothing are refused.
    struct Bad {
        const char *attribute;
        double value;
    };
    for (const Bad &b : {Bad{"Zone", 3}, Bad{"Zone", 0}, Bad{"XAxisVar", 5}, Bad{"YAxis", 6}}) {
        EXPECT_GE(withSet({1},
                          [&](Set_s *s) {
                              return VexUtilLineMapSetAssignment(b.attribute, s, b.value,
                                                                 static_cast<VexArbParam_t>(b.value));
                          }),
                  2)
            << b.attribute << " " << b.value;
    }
    EXPECT_EQ(withSet({4}, [](Set_s *s) { return VexUtilLineMapSetAssignment("Zone", s, 1, 1); }),
              SetValueReturnCode_InvalidVarOrZone);

    // Names keep their placeholders and show them resolved.
    ASSERT_EQ(withSet({1, 2, 3}, [](Set_s *s) { return VexUtilLineMapSetName(s, "&DV& of &ZN& (&M#&)"); }),
              SetValueReturnCode_Ok);
    EXPECT_EQ(mapName(1), "Y of Block (1)");
    EXPECT_EQ(mapName(3), "P of Curve (3)");
    VexArbParam_t raw = 0;
    ASSERT_EQ(VexUtilLineMapStyleGetArbValueForFrame(VexUtilFrameGetUniqueID(), 3, "Name", nullptr, nullptr, &raw),
              GetValueReturnCode_Ok);
    char *rawName = reinterpret_cast<char *>(raw);
    EXPECT_STREQ(rawName, "&DV& of &ZN& (&M#&)");
    VexUtilStringDealloc(&rawName);
    struct Placeholder {
        const char *raw;
        const char *shown;
    };
    for (const Placeholder &p : {Placeholder{"&ZN&", "Curve"}, Placeholder{"&Z#&", "2"}, Placeholder{"&DV&", "P"},
                                 Placeholder{"&D#&", "4"}, Placeholder{"&IV&", "X"}, Placeholder{"&I#&", "1"},
                                 Placeholder{"&M#&", "3"}, Placeholder{"&X#& &Y#&", "1 2"},
                                 Placeholder{"&&ZN&&", "&Curve&"}, Placeholder{"&ZZ&", "&ZZ&"}}) {
        EngineText s;
        ASSERT_EQ(VexAppLineMapGetIntermediateName(3, p.raw, s.out()), TRUE);
        EXPECT_EQ(s.str(), p.shown) << p.raw;
    }

    // Copy, shift and delete.
    log.clear();
    ASSERT_EQ(withSet({2}, [](Set_s *s) { return VexUtilLineMapSetName(s, "second"); }), SetValueReturnCode_Ok);
    AuxData_s *aux = VexUtilAuxDataLineMapGetRef(3);
    ASSERT_NE(aux, nullptr);
    ASSERT_EQ(VexUtilAuxDataSetStrItem(aux, "ZQCollType", "wells"), TRUE);
    ASSERT_EQ(VexUtilLineMapCopy(3, 1), TRUE);
    EXPECT_EQ(mapName(1), "P of Curve (1)");
    EngineText copied;
    ASSERT_EQ(VexUtilAuxDataGetStrItemByName(VexUtilAuxDataLineMapGetRef(1), "ZQCollType", copied.out()), TRUE);
    EXPECT_EQ(copied.str(), "wells");
    EXPECT_EQ(VexUtilLineMapCopy(3, 7), FALSE);

    ASSERT_EQ(withSet({3}, [](Set_s *s) { return VexUtilLineMapShiftToTop(s); }), TRUE);
    EXPECT_EQ(mapName(1), "P of Curve (1)");
    EXPECT_EQ(mapName(3), "second");
    ASSERT_EQ(withSet({1}, [](Set_s *s) { return VexUtilLineMapShiftToBottom(s); }), TRUE);
    EXPECT_EQ(mapName(2), "second");
    ASSERT_EQ(withSet({2}, [](Set_s *s) { return VexUtilLineMapDelete(s); }), TRUE);
    EXPECT_EQ(VexUtilLineMapGetCount(), 2);
    EXPECT_EQ(withSet({5}, [](Set_s *s) { return VexUtilLineMapDelete(s); }), FALSE);
    EXPECT_EQ(VexUtilLineMapGetCount(), 2) << "a bad set deletes nothing";
    EXPECT_EQ(count(log, StateChange_LineMapAssignment), 4);
    EXPECT_EQ(VexUtilAuxDataLineMapGetRef(9), nullptr);
}

TEST_F(EngineTest, ActiveLineMapsAndTheirZones)
{
    initWithFrame();
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_XYLine), SetValueReturnCode_Ok);
    makeXYFixture();
    for (int k = 0; k < 3; ++k)
        ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
    EXPECT_TRUE(activeLineMaps().empty());
    EXPECT_EQ(withSet({1, 3}, [](Set_s *s) { return VexUtilLineMapSetActive(s, AssignOp_PlusEquals); }),
              SetValueReturnCode_Ok);
    EXPECT_EQ(activeLineMaps(), (std::vector<LgIndex_t>{1, 3}));
    EXPECT_EQ(VexUtilLineMapIsActive(3), TRUE);
    EXPECT_EQ(VexUtilLineMapIsActiveForFrame(VexUtilFrameGetUniqueID(), 2), FALSE);
    EXPECT_EQ(withSet({1}, [](Set_s *s) { return VexUtilLineMapSetActive(s, AssignOp_MinusEquals); }),
              SetValueReturnCode_Ok);
    EXPECT_EQ(activeLineMaps(), (std::vector<LgIndex_t>{3}));
    EXPECT_EQ(withSet({2}, [](Set_s *s) { return VexUtilLineMapSetActive(s, static_cast<AssignOp_e>(0)); }),
              SetValueReturnCode_Ok);
    EXPECT_EQ(activeLineMaps(), (std::vector<LgIndex_t>{2}));
    EXPECT_EQ(withSet({8}, [](Set_s *s) { return VexUtilLineMapSetActive(s, AssignOp_PlusEquals); }),
              SetValueReturnCode_InvalidVarOrZone);

    // Deleting a zone takes its line maps with it; the others follow the
    // zone's new number.
    ASSERT_EQ(withSet({3}, [](Set_s *s) { return VexUtilLineMapSetAssignment("Zone", s, 2, 2); }),
              SetValueReturnCode_Ok);
    ASSERT_EQ(withSet({1}, [](Set_s *s) { return VexUtilDataSetDeleteZone(s); }), TRUE);
    ASSERT_EQ(VexUtilLineMapGetCount(), 1);
    VexEntIndex_t zone = 0;
    VexUtilLineMapGetAssignment(1, &zone, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(zone, 1);
    EXPECT_EQ(VexUtilLineMapIsActive(1), FALSE);

    // Animation shows each map alone and restores the active set.
    ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
    ASSERT_EQ(withSet({2}, [](Set_s *s) { return VexUtilLineMapSetActive(s, AssignOp_SetAll); }),
              SetValueReturnCode_Ok);
    EventLog log;
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendInt(a, "Start", 1);
    VexUtilArgListAppendInt(a, "End", 2);
    VexUtilArgListAppendInt(a, "Skip", 1);
    EXPECT_EQ(VexUtilAnimateLineMapsX(a), TRUE);
    VexUtilArgListDealloc(&a);
    ASSERT_EQ(log.events.size(), 2u);
    EXPECT_EQ(log.events[0].kind, StateChange_AnimationStart);
    EXPECT_EQ(log.events[0].integer, 0);
    EXPECT_EQ(log.events[1].kind, StateChange_AnimationEnd);
    EXPECT_EQ(activeLineMaps(), (std::vector<LgIndex_t>{2}));
    ArgList_s *bad = VexUtilArgListAlloc();
    VexUtilArgListAppendInt(bad, "End", 5);
    EXPECT_EQ(VexUtilAnimateLineMapsX(bad), FALSE);
    VexUtilArgListDealloc(&bad);

    // The "ForFrame" queries answer for the frame named, current or not.
    const VexUniqueID_t xyFrame = VexUtilFrameGetUniqueID();
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    EXPECT_EQ(VexUtilLineMapGetCount(), 0);
    EXPECT_EQ(VexUtilLineMapGetCountForFrame(xyFrame), 2);
    EXPECT_EQ(VexUtilLineMapIsActiveForFrame(xyFrame, 2), TRUE);
    EngineText name, none;
    EXPECT_EQ(VexUtilLineMapGetNameForFrame(xyFrame, 1, name.out()), TRUE);
    EXPECT_EQ(name.str(), "Curve");
    EXPECT_EQ(VexUtilLineMapGetNameForFrame(0, 1, none.out()), FALSE);
    EXPECT_EQ(VexUtilFieldMapGetCountForFrame(xyFrame), 1);
    EXPECT_EQ(VexUtilFieldMapGetCountForFrame(VexUtilFrameGetUniqueID()), 0);
}

TEST_F(EngineTest, ViewsFitTheBlockFixture)
{
    initWithFrame();
    vxtest::makeOrderedFixture();
    // 2D, independent axes: the data fit is the exact X and Y range.
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_Ok);
    ASSERT_LT(vxtest::setStyle({"TwoDAxis", "AxisMode"}, -1, 0), 2);
    ASSERT_EQ(VexUtilViewDataFit(), TRUE);
    double lo = 0, hi = 0;
    VexUtilAxisGetRange('X', 1, &lo, &hi);
    EXPECT_DOUBLE_EQ(lo, 0);
    EXPECT_DOUBLE_EQ(hi, 2);
    VexUtilAxisGetRange('Y', 1, &lo, &hi);
    EXPECT_DOUBLE_EQ(lo, 0);
    EXPECT_DOUBLE_EQ(hi, 1);
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    VexUtilAxisGetRange('X', 1, &lo, &hi);
    EXPECT_DOUBLE_EQ(lo, -0.1) << "a fit leaves a margin of 5 %";
    EXPECT_DOUBLE_EQ(hi, 2.1);
    ASSERT_EQ(VexUtilViewNiceFit(), TRUE);
    VexUtilAxisGetRange('Y', 1, &lo, &hi);
    EXPECT_DOUBLE_EQ(lo, 0);
    EXPECT_DOUBLE_EQ(hi, 1);
    // Equal scales: the grid area of the default frame (7.2 x 6.4 inches)
    // shows the Y range widened to keep X and Y alike.
    ASSERT_LT(vxtest::setStyle({"TwoDAxis", "AxisMode"}, -1, 1), 2);
    ASSERT_EQ(VexUtilViewDataFit(), TRUE);
    VexUtilAxisGetRange('X', 1, &lo, &hi);
    EXPECT_DOUBLE_EQ(hi - lo, 2);
    VexUtilAxisGetRange('Y', 1, &lo, &hi);
    EXPECT_NEAR(hi - lo, 2 * 6.4 / 7.2, 1e-12);
    EXPECT_NEAR(0.5 * (lo + hi), 0.5, 1e-12);
    double m = 0;
    ASSERT_EQ(VexUtilViewGetMagnification(&m), TRUE);
    EXPECT_DOUBLE_EQ(m, 1);
    ASSERT_EQ(VexUtilViewAxisFit('X', 1), TRUE);
    ASSERT_EQ(VexUtilViewCenter(), TRUE);
    VexEntIndex_t x = 0, y = 0, z = -1;
    VexUtilAxisGetVarAssignments(&x, &y, &z);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 0) << "a 2D plot has no Z axis";

    // 3D: the axis box follows the data; the fit shows it whole.
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian3D), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilReset3DAxes(), TRUE);
    for (char axis : {'X', 'Y', 'Z'}) {
        VexUtilAxisGetRange(axis, 1, &lo, &hi);
        EXPECT_EQ(lo, 0) << axis;
        EXPECT_EQ(hi, axis == 'X' ? 2 : 1) << axis;
    }
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    ASSERT_EQ(VexUtilViewGetMagnification(&m), TRUE);
    EXPECT_NEAR(m, 1, 1e-12);
    double sx = 0, sy = 0, depth = 0;
    ASSERT_EQ(VexUtilConvertGridTo3DPosition(1, 0.5, 0.5, &sx, &sy, &depth), TRUE);
    EXPECT_NEAR(sx, 50, 1e-9);
    EXPECT_NEAR(sy, 50, 1e-9);
    EXPECT_NEAR(VexUtilThreeDViewGetMedianAxisRange(), 1, 1e-12);
    VexUtilAxisGetVarAssignments(&x, &y, &z);
    EXPECT_EQ(z, 3);

    // With value blanking the fit keeps to the cells left shown: the block
    // has two cells, P 10 (X 0 to 1) and P 11 (X 1 to 2); blanking P >= 11
    // leaves the first.
    ASSERT_LT(vxtest::setStyle({"Blanking", "Value", "Include"}, -1, 1), 2);
    ASSERT_LT(vxtest::setStyle({"Blanking", "Value", "Constraint", "Include"}, 1, 1), 2);
    ASSERT_LT(vxtest::setStyle({"Blanking", "Value", "Constraint", "VarA"}, 1, 4), 2);
    ASSERT_LT(vxtest::setStyle({"Blanking", "Value", "Constraint", "RelOp"}, 1, 1), 2);
    ASSERT_LT(vxtest::setStyle({"Blanking", "Value", "Constraint", "ValueCutoff"}, 1, 11, false), 2);
    for (int consider : {1, 0}) {
        ArgList_s *args = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(args, "ViewOP", 17);
        VexUtilArgListAppendInt(args, "ConsiderBlanking", consider);
        ASSERT_EQ(VexUtilViewX(args), TRUE);
        VexUtilArgListDealloc(&args);
        VexUtilAxisGetRange('X', 1, &lo, &hi);
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, consider ? 1 : 2);
    }
}

TEST_F(EngineTest, XYViewsFitWhatTheActiveLineMapsShow)
{
    initWithFrame();
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_XYLine), SetValueReturnCode_Ok);
    makeXYFixture();
    ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
    ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
    ASSERT_EQ(withSet({1, 2}, [](Set_s *s) { return VexUtilLineMapSetAssignment("Zone", s, 2, 2); }),
              SetValueReturnCode_Ok);
    ASSERT_EQ(withSet({1, 2}, [](Set_s *s) { return VexUtilLineMapSetAssignment("YAxisVar", s, 4, 4); }),
              SetValueReturnCode_Ok);
    ASSERT_EQ(withSet({2}, [](Set_s *s) { return VexUtilLineMapSetAssignment("YAxis", s, 2, 2); }),
              SetValueReturnCode_Ok);
    ASSERT_EQ(withSet({1}, [](Set_s *s) { return VexUtilLineMapSetActive(s, AssignOp_SetAll); }),
              SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilViewDataFit(), TRUE);
    double lo = 0, hi = 0;
    VexUtilAxisGetRange('X', 1, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 3);
    VexUtilAxisGetRange('Y', 1, &lo, &hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 16);
    VexUtilAxisGetRange('Y', 2, &lo, &hi);
    EXPECT_EQ(hi, 1) << "axis Y2 shows no active map";
    EXPECT_EQ(VexUtilViewAxisFit('Y', 2), FALSE);
    ASSERT_EQ(withSet({2}, [](Set_s *s) { return VexUtilLineMapSetActive(s, AssignOp_PlusEquals); }),
              SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilViewAxisNiceFit('Y', 2), TRUE);
    VexUtilAxisGetRange('Y', 2, &lo, &hi);
    EXPECT_EQ(lo, 0) << "1 to 16 rounded out to steps of 5";
    EXPECT_EQ(hi, 20);
    VexEntIndex_t x = 0, y = 0, z = 0;
    VexUtilAxisGetVarAssignments(&x, &y, &z);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 4);
}

TEST_F(EngineTest, ContourVariableResetsItsLevelsInsideTheRange)
{
    initWithFrame();
    vxtest::makeOrderedFixture();
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_Ok);
    auto setVariable = [](LgIndex_t group, LgIndex_t var) {
        ArgList_s *args = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(args, "ContourGroup", group);
        VexUtilArgListAppendInt(args, "Var", var);
        VexUtilArgListAppendInt(args, "LevelInitMode", ContourLevelsInitializationMode_ResetLevelsForNewVar);
        const SetValueReturnCode_e code = VexUtilContourSetVariableX(args);
        VexUtilArgListDealloc(&args);
        return code;
    };
    EventLog log;
    EXPECT_EQ(setVariable(3, 4), SetValueReturnCode_Ok);
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendString(a, "P1", "GlobalContour");
    VexUtilArgListAppendString(a, "P2", "Var");
    VexUtilArgListAppendInt(a, "Offset1", 3);
    VexArbParam_t var = 0;
    VexUtilArgListAppendArbParamPtr(a, "IValue", &var);
    ASSERT_EQ(VexUtilStyleGetLowLevelX(a), GetValueReturnCode_Ok);
    VexUtilArgListDealloc(&a);
    EXPECT_EQ(var, 4);
    // The variable change and new levels for group 3.
    ASSERT_EQ(log.events.size(), 2u);
    EXPECT_EQ(log.events[1].styleParameters, (std::vector<std::string>{"GlobalContour", "Levels"}));
    EXPECT_EQ(log.events[1].integer, 3);
    EXPECT_EQ(setVariable(3, 4), SetValueReturnCode_DuplicateValue);
    EXPECT_EQ(setVariable(3, 5), SetValueReturnCode_InvalidVarOrZone);
    EXPECT_EQ(setVariable(0, 1), SetValueReturnCode_InvalidOffset);
}

TEST_F(EngineTest, ARectangleAroundAZonePicksIt)
{
    initWithFrame();
    vxtest::makeOrderedFixture();
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    // The block spans X 0 to 2 and Y 0 to 1.
    ASSERT_EQ(pickZonesInGridRect(-0.05, -0.05, 2.05, 1.05), 1);
    EXPECT_EQ(VexUtilPickListGetType(1), PickObject_Zone);
    EXPECT_EQ(VexUtilPickListGetZoneNumber(1), 1);
    EXPECT_EQ(pickZonesInGridRect(0.5, -0.05, 2.05, 1.05), 0) << "a rectangle over part of the zone";
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian3D), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilReset3DAxes(), TRUE);
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    // In 3D the rectangle is taken in frame coordinates: the whole frame.
    VexUtilPickDeselectAll();
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendDouble(a, "X1", VexUtilConvertXPosition(CoordSys_Frame, CoordSys_Paper, 0));
    VexUtilArgListAppendDouble(a, "Y1", VexUtilConvertYPosition(CoordSys_Frame, CoordSys_Paper, 0));
    VexUtilArgListAppendDouble(a, "X2", VexUtilConvertXPosition(CoordSys_Frame, CoordSys_Paper, 100));
    VexUtilArgListAppendDouble(a, "Y2", VexUtilConvertYPosition(CoordSys_Frame, CoordSys_Paper, 100));
    VexUtilArgListAppendInt(a, "SelectZones", 1);
    EXPECT_EQ(VexUtilPickAddAllInRectX(a), TRUE);
    VexUtilArgListDealloc(&a);
    EXPECT_EQ(VexUtilPickListGetZoneNumber(1), 1);
}
