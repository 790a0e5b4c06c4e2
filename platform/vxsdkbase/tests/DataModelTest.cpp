// Data sets, zones and variables: creation, queries, renumbering on
// deletion, references that outlive their zone, bad calls.
#include "DataFixtures.h"
#include "EnumCallers.h"

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <cmath>
#include <functional>

using namespace vxtest;

namespace {

class DataModel : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initWithFrame();
    }

    std::string lastError() { return vxsdkbase::testing::lastErrorMessage(); }

    std::string zoneName(VexEntIndex_t zone)
    {
        EngineText name;
        return VexUtilZoneGetName(zone, name.out()) == TRUE ? name.str() : "<none>";
    }
};

TEST_F(DataModel, NoDataSetAnswersEmptyWithoutError)
{
    EXPECT_EQ(VexUtilDataSetIsAvailable(), FALSE);
    EXPECT_EQ(VexUtilDataSetGetNumZones(), 0);
    EXPECT_EQ(VexUtilDataSetGetNumVars(), 0);
    EXPECT_EQ(VexUtilDataSetGetUniqueID(), 0);
    EXPECT_EQ(VexUtilDataSetIsAvailableForFrame(VexUtilFrameGetUniqueID()), FALSE);
    EXPECT_EQ(VexUtilVarGetNumByName("X"), 0);
    EXPECT_EQ(VexUtilDataSetAddZone("z", 2, 1, 1, ZoneType_Ordered, nullptr), FALSE);
    EXPECT_NE(lastError().find("no data set"), std::string::npos) << lastError();
}

TEST_F(DataModel, CreationBelongsToTheCurrentFrameAndAnnouncesNothing)
{
    EventLog log;
    ASSERT_TRUE(createDataSet("Wells", {"Time", "Rate"}));
    ASSERT_EQ(VexUtilDataSetAddZone("W1", 4, 1, 1, ZoneType_Ordered, nullptr), TRUE);
    ASSERT_EQ(VexUtilDataSetAddZone(nullptr, 5, 1, 1, ZoneType_Ordered, nullptr), TRUE);
    EXPECT_TRUE(log.kinds().empty());

    const VexUniqueID_t frame = VexUtilFrameGetUniqueID();
    EXPECT_EQ(VexUtilDataSetIsAvailable(), TRUE);
    EXPECT_EQ(VexUtilDataSetIsAvailableForFrame(frame), TRUE);
    EXPECT_EQ(VexUtilDataSetGetNumZonesForFrame(frame), 2);
    EXPECT_EQ(VexUtilDataSetGetNumVarsForFrame(frame), 2);
    EXPECT_NE(VexUtilDataSetGetUniqueID(), 0);
    EXPECT_EQ(VexUtilDataSetJournalIsValid(), FALSE);

    EngineText title;
    VexEntIndex_t zones = 0, vars = 0;
    ASSERT_EQ(VexUtilDataSetGetInfo(title.out(), &zones, &vars), TRUE);
    EXPECT_EQ(title.str(), "Wells");
    EXPECT_EQ(zones, 2);
    EXPECT_EQ(vars, 2);
    EXPECT_EQ(VexUtilDataSetGetInfo(nullptr, nullptr, nullptr), TRUE);

    EngineText var;
    ASSERT_EQ(VexUtilVarGetNameForFrame(frame, 2, var.out()), TRUE);
    EXPECT_EQ(var.str(), "Rate");
    EXPECT_EQ(VexUtilVarGetNumByName("Rate"), 2);
    EXPECT_EQ(zoneName(1), "W1");
    EXPECT_EQ(zoneName(2), "Zone 2");
    EXPECT_EQ(VexUtilDataValueGetType(1, 1), FieldDataType_Float);
    EXPECT_EQ(VexUtilDataValueGetLocation(1, 1), ValueLocation_Nodal);

    // Another frame has no data set; a new one replaces the old.
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    EXPECT_EQ(VexUtilDataSetIsAvailable(), FALSE);
    EXPECT_EQ(VexUtilDataSetIsAvailableForFrame(frame), TRUE);
    EXPECT_EQ(VexUtilDataSetIsUsedInLayout(), TRUE);
}

TEST_F(DataModel, OrderedFixtureAnswersItsShapeAndValues)
{
    makeOrderedFixture();
    LgIndex_t i = 0, j = 0, k = 0;
    VexUtilZoneGetIJK(1, &i, &j, &k);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(j, 2);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(VexUtilZoneGetType(1), ZoneType_Ordered);
    EXPECT_EQ(VexUtilZoneIsOrdered(1), TRUE);
    EXPECT_EQ(VexUtilZoneIsFiniteElement(1), FALSE);
    EXPECT_EQ(VexUtilZoneIsLinear(1), FALSE);
    EXPECT_EQ(VexUtilQueryGetZoneRank(1), 3);
    EXPECT_EQ(VexUtilDataValueGetByZoneVar(1, 1, 2), 1.0);  // X of (1, 0, 0)
    EXPECT_EQ(VexUtilDataValueGetByZoneVar(1, 3, 7), 1.0);  // Z of (0, 0, 1)
    EXPECT_EQ(VexUtilDataValueGetByZoneVar(1, 4, 12), 21.0); // P, last entry
    EXPECT_EQ(VexUtilDataValueGetLocation(1, 4), ValueLocation_CellCentered);
    EXPECT_EQ(VexUtilDataValueGetType(1, 4), FieldDataType_Double);

    double lo = 0, hi = 0;
    ASSERT_EQ(VexUtilDataValueGetMinMaxByZoneVar(1, 1, &lo, &hi), TRUE);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 2.0);
    ASSERT_EQ(VexUtilVarGetMinMax(4, &lo, &hi), TRUE);
    EXPECT_EQ(lo, 10.0);
    EXPECT_EQ(hi, 21.0);

    // Derived cell values of X: the mean of each cell's eight corners,
    // kept at the index of the cell's lowest corner.
    FieldData_s *cc = VexUtilDataValueGetReadableCCRef(1, 1);
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(VexUtilDataValueGetCountByRef(cc), 12);
    EXPECT_DOUBLE_EQ(VexUtilDataValueGetByRef(cc, 1), 0.5);
    EXPECT_DOUBLE_EQ(VexUtilDataValueGetByRef(cc, 2), 1.5);
    EXPECT_EQ(VexUtilDataValueGetRefType(cc), FieldDataType_Double);
    EXPECT_EQ(VexUtilDataValueGetReadableRawPtr(cc, nullptr), nullptr);
    // A cell-centred variable's own values are its CC reference.
    EXPECT_EQ(VexUtilDataValueGetReadableCCRef(1, 4), VexUtilDataValueGetReadableNativeRef(1, 4));

    // The axis assignment defaults to variables 1, 2, 3.
    EXPECT_EQ(VexUtilVarGetNumByAssignment('X'), 1);
    EXPECT_EQ(VexUtilVarGetNumByAssignment('z'), 3);
    EXPECT_EQ(VexUtilVarGetNumByAssignment('Q'), 0);
    EXPECT_EQ(VexUtilVarIsSpatial(2), TRUE);
    EXPECT_EQ(VexUtilVarIsSpatial(4), FALSE);

    LgIndex_t info[3] = {0, 0, 0};
    FieldData_s *x = nullptr;
    NodeMap_s *map = reinterpret_cast<NodeMap_s *>(1);
    VexUtilZoneGetInfo(1, &info[0], &info[1], &info[2], &x, nullptr, nullptr, &map);
    EXPECT_EQ(info[2], 2);
    EXPECT_EQ(x, VexUtilDataValueGetReadableNativeRef(1, 1));
    EXPECT_EQ(map, nullptr);
}

TEST_F(DataModel, EnabledAndActiveSetsAndFieldMaps)
{
    makeOrderedFixture();
    ASSERT_TRUE(addZoneX("Second", ZoneType_Ordered, 2, 1, 1));
    Set_s *set = nullptr;
    ASSERT_EQ(VexUtilZoneGetEnabled(&set), TRUE);
    EXPECT_EQ(testsupport::setMembers(set), (std::vector<LgIndex_t>{1, 2}));
    // The handle must be null: a set is never overwritten.
    EXPECT_EQ(VexUtilZoneGetEnabled(&set), FALSE);
    VexUtilSetDealloc(&set);
    ASSERT_EQ(VexUtilVarGetEnabledForFrame(VexUtilFrameGetUniqueID(), &set), TRUE);
    EXPECT_EQ(testsupport::setMembers(set), (std::vector<LgIndex_t>{1, 2, 3, 4}));
    VexUtilSetDealloc(&set);
    ASSERT_EQ(VexUtilZoneGetActive(&set), TRUE);
    EXPECT_EQ(testsupport::setMembers(set), (std::vector<LgIndex_t>{1, 2}));
    VexUtilSetDealloc(&set);
    EXPECT_EQ(VexUtilZoneIsActive(2), TRUE);
    EXPECT_EQ(VexUtilZoneIsEnabled(2), TRUE);
    EXPECT_EQ(VexUtilZoneIsEnabled(3), FALSE);
    EXPECT_EQ(VexUtilZoneGetFieldMap(2), 2);
    EXPECT_EQ(VexUtilZoneIsLinear(2), TRUE);
    EXPECT_EQ(VexUtilVarIsEnabled(4), TRUE);
    EXPECT_EQ(VexUtilVarIsEnabled(5), FALSE);
}

TEST_F(DataModel, BadCallsFailWithAnErrorText)
{
    makeOrderedFixture();
    struct Case {
        const char *what;
        std::function<bool()> fails;
    };
    const std::vector<Case> cases = {
        {"zone 0 type", [] { return VexUtilZoneGetType(0) == ZoneType_Invalid; }},
        {"zone 2 name", [] {
             char *name = nullptr;
             return VexUtilZoneGetName(2, &name) == FALSE && name == nullptr;
         }},
        {"variable 0 name", [] {
             char *name = nullptr;
             return VexUtilVarGetName(0, &name) == FALSE && name == nullptr;
         }},
        {"variable 5 reference", [] { return VexUtilDataValueGetReadableNativeRef(1, 5) == nullptr; }},
        {"zone -1 reference", [] { return VexUtilDataValueGetWritableNativeRef(-1, 1) == nullptr; }},
        {"null reference", [] { return VexUtilDataValueGetCountByRef(nullptr) == 0; }},
        {"foreign reference", [] {
             static char junk[64];
             return VexUtilDataValueGetByRef(reinterpret_cast<FieldData_s *>(junk), 1) == 0.0;
         }},
        {"position 0", [] { return VexUtilDataValueGetByZoneVar(1, 1, 0) == 0.0; }},
        {"position past the end", [] { return VexUtilDataValueGetByZoneVar(1, 1, 13) == 0.0; }},
        {"null zone set", [] { return VexUtilDataSetDeleteZone(nullptr) == FALSE; }},
        {"null variable set", [] { return VexUtilDataSetDeleteVar(nullptr) == FALSE; }},
        {"zone 9 in the set", [] {
             Set_s *s = VexUtilSetAlloc(TRUE);
             VexUtilSetAddMember(s, 9, TRUE);
             const bool failed = VexUtilDataSetDeleteZone(s) == FALSE;
             VexUtilSetDealloc(&s);
             return failed && VexUtilDataSetGetNumZones() == 1;
         }},
        {"ordered zone node map", [] { return VexUtilDataNodeGetReadableRef(1) == nullptr; }},
        {"null node map", [] { return VexUtilDataNodeGetByRef(nullptr, 1, 1) == 0; }},
        {"zone type 9", [] { return enumCallDataSetAddZone(9, FieldDataType_Float) == FALSE; }},
        {"IMax 0", [] { return VexUtilDataSetAddZone("bad", 0, 1, 1, ZoneType_Ordered, nullptr) == FALSE; }},
        {"field data type 7", [] {
             const FieldDataType_e types[4] = {FieldDataType_Float, FieldDataType_Float, FieldDataType_Float,
                                               static_cast<FieldDataType_e>(7)};
             return VexUtilDataSetAddZone("bad", 2, 1, 1, ZoneType_Ordered, types) == FALSE;
         }},
        {"no face assignment open", [] {
             const int32_t n[6] = {0, 0, 0, 0, 0, 0};
             return VexUtilDataFaceNbrArrayAssign(1, 6, n) == FALSE && VexUtilDataFaceNbrEndAssign() == FALSE;
         }},
        {"range of zone 3", [] {
             double lo = 5, hi = 6;
             return VexUtilDataValueGetMinMaxByZoneVar(3, 1, &lo, &hi) == FALSE && lo == 5 && hi == 6;
         }},
        {"aux data of zone 0", [] { return VexUtilAuxDataZoneGetRef(0) == nullptr; }},
        {"blanking of cell 3", [] { return VexUtilBlankingCheckFECell(1, 3) == FALSE; }},
    };
    for (const auto &c : cases) {
        VexUtilLastErrorMessageClear();
        EXPECT_TRUE(c.fails()) << c.what;
        EXPECT_FALSE(lastError().empty()) << c.what;
    }
    LgIndex_t i = 0, j = 0, k = 0;
    VexUtilZoneGetInfo(7, &i, &j, &k, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(j, -1);
    EXPECT_EQ(k, -1);
}

TEST_F(DataModel, DeletingZoneTwoOfFourRenumbersAndKillsItsReferences)
{
    ASSERT_TRUE(createDataSet("Four", {"V"}));
    for (int z = 1; z <= 4; ++z) {
        ASSERT_TRUE(addZoneX("Z" + std::to_string(z), ZoneType_Ordered, 2, 1, 1));
        setValues(z, 1, {z * 10.0, z * 10.0 + 1});
    }
    FieldData_s *second = VexUtilDataValueGetReadableNativeRef(2, 1);
    FieldData_s *third = VexUtilDataValueGetWritableNativeRef(3, 1);
    AuxData_s *aux = VexUtilAuxDataZoneGetRef(2);
    ASSERT_EQ(VexUtilAuxDataSetStrItem(aux, "GridNum", "2"), TRUE);

    EventLog log;
    Set_s *doomed = VexUtilSetAlloc(TRUE);
    VexUtilSetAddMember(doomed, 2, TRUE);
    ASSERT_EQ(VexUtilDataSetDeleteZone(doomed), TRUE);
    VexUtilSetDealloc(&doomed);

    EXPECT_EQ(VexUtilDataSetGetNumZones(), 3);
    EXPECT_EQ(zoneName(2), "Z3");
    EXPECT_EQ(zoneName(3), "Z4");
    EXPECT_EQ(VexUtilDataValueGetByZoneVar(2, 1, 1), 30.0);

    // The deleted zone's handles are recognised as dead.
    VexUtilLastErrorMessageClear();
    EXPECT_EQ(VexUtilDataValueGetByRef(second, 1), 0.0);
    EXPECT_NE(lastError().find("deleted"), std::string::npos) << lastError();
    VexEntIndex_t zone = 0, var = 0;
    EXPECT_EQ(VexUtilDataValueGetZoneVarByRef(second, &zone, &var), FALSE);
    EXPECT_EQ(VexUtilAuxDataSetStrItem(aux, "GridNum", "3"), FALSE);
    // A reference to a zone that moved follows it.
    ASSERT_EQ(VexUtilDataValueGetZoneVarByRef(third, &zone, &var), TRUE);
    EXPECT_EQ(zone, 2);
    EXPECT_EQ(var, 1);
    EXPECT_EQ(VexUtilDataValueGetByRef(third, 2), 31.0);

    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0].kind, StateChange_ZonesDeleted);
}

TEST_F(DataModel, DeletingVariablesRenumbersAndAnnouncesThem)
{
    makeOrderedFixture();
    FieldData_s *y = VexUtilDataValueGetReadableNativeRef(1, 2);
    FieldData_s *p = VexUtilDataValueGetReadableNativeRef(1, 4);
    EventLog log;
    Set_s *vars = VexUtilSetAlloc(TRUE);
    VexUtilSetAddMember(vars, 2, TRUE);
    VexUtilSetAddMember(vars, 3, TRUE);
    ASSERT_EQ(VexUtilDataSetDeleteVar(vars), TRUE);
    VexUtilSetDealloc(&vars);
    EXPECT_EQ(VexUtilDataSetGetNumVars(), 2);
    EXPECT_EQ(VexUtilVarGetNumByName("P"), 2);
    EXPECT_EQ(VexUtilDataValueGetCountByRef(y), 0);
    VexEntIndex_t zone = 0, var = 0;
    ASSERT_EQ(VexUtilDataValueGetZoneVarByRef(p, &zone, &var), TRUE);
    EXPECT_EQ(var, 2);
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0].kind, StateChange_VarsChanged);
}

TEST_F(DataModel, AddedVariableComesLastWithPerZoneTypesAndLocations)
{
    makeOrderedFixture();
    ASSERT_TRUE(addZoneX("Line", ZoneType_Ordered, 4, 1, 1));
    ArgList_s *a = VexUtilArgListAlloc();
    const int32_t types[2] = {FieldDataType_Int32, FieldDataType_Double};
    const int32_t locations[2] = {ValueLocation_CellCentered, ValueLocation_Nodal};
    VexUtilArgListAppendString(a, "Name", "Sw");
    VexUtilArgListAppendArray(a, "VarDataType", types);
    VexUtilArgListAppendArray(a, "ValueLocation", locations);
    VexUtilArgListAppendInt(a, "DeferVarCreation", 1);
    ASSERT_EQ(VexUtilDataSetAddVarX(a), TRUE);
    VexUtilArgListDealloc(&a);
    EXPECT_EQ(VexUtilDataSetGetNumVars(), 5);
    EXPECT_EQ(VexUtilVarGetNumByName("Sw"), 5);
    EXPECT_EQ(VexUtilDataValueGetType(1, 5), FieldDataType_Int32);
    EXPECT_EQ(VexUtilDataValueGetLocation(1, 5), ValueLocation_CellCentered);
    EXPECT_EQ(VexUtilDataValueGetType(2, 5), FieldDataType_Double);
    // Deferred: no values until first use, then zeros.
    EXPECT_EQ(VexUtilDataValueIsLoaded(2, 5), FALSE);
    EXPECT_EQ(VexUtilVarGetStatus(2, 5), 0);
    ASSERT_EQ(VexUtilDataValueAlloc(2, 5), TRUE);
    EXPECT_EQ(VexUtilDataValueIsLoaded(2, 5), TRUE);
    EXPECT_EQ(getValues(2, 5), (std::vector<double>{0, 0, 0, 0}));
}

TEST_F(DataModel, BrickFixtureHasNodeMapAndFaceNeighbours)
{
    makeBrickFixture();
    LgIndex_t i = 0, j = 0, k = 0;
    VexUtilZoneGetInfo(1, &i, &j, &k, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(i, 12); // nodes
    EXPECT_EQ(j, 2);  // elements
    EXPECT_EQ(k, 8);  // nodes per element
    EXPECT_EQ(VexUtilZoneIsFiniteElement(1), TRUE);
    EXPECT_EQ(VexUtilQueryGetZoneRank(1), 3);

    NodeMap_s *map = VexUtilDataNodeGetReadableRef(1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(VexUtilDataNodeGetByRef(map, 2, 2), latticeNode(2, 0, 0));
    VexBoolean_t wide = TRUE;
    const auto *raw = static_cast<const int32_t *>(VexUtilDataNodeGetRawPtrByRef(map, &wide));
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(wide, FALSE);
    EXPECT_EQ(raw[8 + 1], latticeNode(2, 0, 0) - 1); // 0-based
    VexUtilDataNodeSetByRef(map, 1, 1, 13); // no node 13
    EXPECT_EQ(VexUtilDataNodeGetByRef(map, 1, 1), 1);
    EXPECT_EQ(VexUtilDataNodeGetByRef(map, 3, 1), 0);

    // Cell values derived from nodal X: the mean of the corners.
    FieldData_s *xcc = VexUtilDataValueGetReadableCCRef(1, 1);
    EXPECT_DOUBLE_EQ(VexUtilDataValueGetByRef(xcc, 2), 1.5);
    // Nodal values derived from W: the mean of the bricks around a node.
    FieldData_s *wn = VexUtilDataValueGetReadableDerivedRef(1, 4);
    EXPECT_EQ(VexUtilDataValueGetCountByRef(wn), 12);
    EXPECT_DOUBLE_EQ(VexUtilDataValueGetByRef(wn, latticeNode(1, 0, 0)), 1.5);
    EXPECT_DOUBLE_EQ(VexUtilDataValueGetByRef(wn, latticeNode(2, 1, 1)), 2.0);

    // Found from the node map: the shared face, I+ of brick 1, I- of brick 2.
    EXPECT_EQ(vxsdkbase::testing::faceNeighbours(1),
              (std::vector<int32_t>{0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
    // Assigned: here only brick 2 knows its neighbour.
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendInt(a, "Zone", 1);
    VexUtilArgListAppendInt(a, "AutoAssignFN", 0);
    ASSERT_EQ(VexUtilDataFaceNbrBeginAssignX(a), TRUE);
    VexUtilArgListDealloc(&a);
    const int32_t neighbours[12] = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(VexUtilDataFaceNbrArrayAssign(1, 5, neighbours), FALSE); // not whole elements
    const int32_t wrong[6] = {3, 0, 0, 0, 0, 0};
    EXPECT_EQ(VexUtilDataFaceNbrArrayAssign(1, 6, wrong), FALSE);      // no element 3
    ASSERT_EQ(VexUtilDataFaceNbrArrayAssign(1, 12, neighbours), TRUE);
    ASSERT_EQ(VexUtilDataFaceNbrEndAssign(), TRUE);
    EXPECT_EQ(vxsdkbase::testing::faceNeighbours(1), std::vector<int32_t>(neighbours, neighbours + 12));
    EXPECT_EQ(VexUtilDataFaceNbrGetModeByRef(VexUtilDataFaceNbrGetReadableRef(1)), 0);
    EXPECT_TRUE(vxsdkbase::testing::faceNeighbours(2).empty());

    // A copy made the way zone copies are: same mode, the node map shared.
    a = VexUtilArgListAlloc();
    VexUtilArgListAppendString(a, "Name", "Copy");
    VexUtilArgListAppendInt(a, "ZoneType", ZoneType_FEBrick);
    VexUtilArgListAppendInt(a, "IMax", 12);
    VexUtilArgListAppendInt(a, "JMax", 2);
    VexUtilArgListAppendInt(a, "KMax", 1);
    VexUtilArgListAppendInt(a, "DeferVarCreation", 1);
    VexUtilArgListAppendInt(a, "FaceNeighborMode", 2);
    VexUtilArgListAppendInt(a, "ConnectShareZone", 1);
    ASSERT_EQ(VexUtilDataSetAddZoneX(a), TRUE);
    VexUtilArgListDealloc(&a);
    EXPECT_EQ(VexUtilDataFaceNbrGetModeByRef(VexUtilDataFaceNbrGetReadableRef(2)), 2);
    EXPECT_EQ(VexUtilDataNodeGetByRef(VexUtilDataNodeGetReadableRef(2), 2, 7), latticeNode(2, 1, 1));
    EXPECT_EQ(vxsdkbase::testing::faceNeighbours(2), std::vector<int32_t>(neighbours, neighbours + 12));
    VexUtilLastErrorMessageClear();
    EXPECT_EQ(VexUtilDataFaceNbrGetModeByRef(nullptr), 0);
    EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
}

TEST_F(DataModel, ZoneCopyAndReallocKeepValues)
{
    makeOrderedFixture();
    // I from 2 to the maximum, J and K whole.
    ASSERT_EQ(VexUtilZoneCopy(1, 2, 0, 1, 1, 0, 1, 1, 0, 1), TRUE);
    ASSERT_EQ(VexUtilDataSetGetNumZones(), 2);
    LgIndex_t i = 0, j = 0, k = 0;
    VexUtilZoneGetIJK(2, &i, &j, &k);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(j, 2);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(getValues(2, 1), (std::vector<double>{1, 2, 1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(VexUtilZoneCopy(1, 3, 2, 1, 1, 0, 1, 1, 0, 1), FALSE); // from above to

    makeBrickFixture();
    ASSERT_EQ(VexUtilZoneCopy(1, 1, 0, 1, 1, 0, 1, 1, 0, 1), TRUE);
    EXPECT_EQ(getValues(2, 4), (std::vector<double>{1, 2}));
    EXPECT_EQ(VexUtilDataNodeGetByRef(VexUtilDataNodeGetReadableRef(2), 2, 7), latticeNode(2, 1, 1));

    ASSERT_EQ(VexUtilZoneRealloc(2, 12, 1, 1), TRUE);
    VexUtilZoneGetIJK(2, &i, &j, &k);
    EXPECT_EQ(j, 1);
    EXPECT_EQ(getValues(2, 4), (std::vector<double>{1}));
    EXPECT_EQ(VexUtilDataNodeGetByRef(VexUtilDataNodeGetReadableRef(2), 1, 8), latticeNode(0, 1, 1));
    EXPECT_EQ(getValues(1, 4), (std::vector<double>{1, 2}));
}

TEST_F(DataModel, SharedValuesAreOneArray)
{
    makeOrderedFixture();
    ASSERT_TRUE(addZoneX("Twin", ZoneType_Ordered, 3, 2, 2, {1, 1, 1, 2}, {1, 1, 1, 0}));
    ASSERT_TRUE(addZoneX("Line", ZoneType_Ordered, 5, 1, 1));
    EXPECT_EQ(VexUtilDataValueIsSharingOk(1, 2, 1), TRUE);
    EXPECT_EQ(VexUtilDataValueIsSharingOk(1, 3, 1), FALSE); // 12 and 5 values
    EXPECT_EQ(VexUtilDataValueIsSharingOk(1, 1, 1), FALSE);
    ASSERT_EQ(VexUtilDataValueShare(1, 2, 1), TRUE);
    EXPECT_EQ(getValues(2, 1), getValues(1, 1));
    VexUtilDataValueSetByRef(VexUtilDataValueGetWritableNativeRef(2, 1), 1, -5.0);
    EXPECT_EQ(VexUtilDataValueGetByZoneVar(1, 1, 1), -5.0);
    EXPECT_EQ(VexUtilDataValueGetReadableRawPtr(VexUtilDataValueGetReadableNativeRef(1, 1), nullptr),
              VexUtilDataValueGetReadableRawPtr(VexUtilDataValueGetReadableNativeRef(2, 1), nullptr));

    // Sharing named when the zone is made.
    ArgList_s *a = VexUtilArgListAlloc();
    const int32_t share[4] = {1, 1, 0, 0};
    VexUtilArgListAppendString(a, "Name", "Third");
    VexUtilArgListAppendInt(a, "IMax", 3);
    VexUtilArgListAppendInt(a, "JMax", 2);
    VexUtilArgListAppendInt(a, "KMax", 2);
    VexUtilArgListAppendArray(a, "VarShareZoneList", share);
    ASSERT_EQ(VexUtilDataSetAddZoneX(a), TRUE);
    VexUtilArgListDealloc(&a);
    EXPECT_EQ(VexUtilDataValueGetByZoneVar(4, 1, 1), -5.0);
    EXPECT_EQ(VexUtilDataValueGetByZoneVar(4, 2, 4), 1.0);
    EXPECT_EQ(VexUtilDataValueGetByZoneVar(4, 3, 12), 0.0);
}

TEST_F(DataModel, AddZoneXReplacesAnExistingZoneInPlace)
{
    makeOrderedFixture();
    ASSERT_TRUE(addZoneX("Line", ZoneType_Ordered, 5, 1, 1));
    FieldData_s *old = VexUtilDataValueGetReadableNativeRef(1, 1);
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendString(a, "Name", "Plane");
    VexUtilArgListAppendInt(a, "Zone", 1);
    VexUtilArgListAppendInt(a, "ZoneType", ZoneType_FEQuad);
    VexUtilArgListAppendInt(a, "IMax", 2);
    VexUtilArgListAppendInt(a, "JMax", 1);
    VexUtilArgListAppendInt(a, "KMax", 1);
    ASSERT_EQ(VexUtilDataSetAddZoneX(a), TRUE);
    VexUtilArgListClear(a);
    VexUtilArgListAppendInt(a, "Zone", 5);
    EXPECT_EQ(VexUtilDataSetAddZoneX(a), FALSE); // neither a zone nor the next one
    VexUtilArgListDealloc(&a);
    EXPECT_EQ(VexUtilDataSetGetNumZones(), 2);
    EXPECT_EQ(zoneName(1), "Plane");
    EXPECT_EQ(VexUtilZoneGetType(1), ZoneType_FEQuad);
    EXPECT_EQ(VexUtilDataValueGetCountByRef(old), 0); // the replaced zone's reference is dead
    NodeMap_s *map = VexUtilDataNodeGetReadableRef(1);
    const LgIndex_t ones[4] = {1, 1, 1, 1};
    VexUtilDataNodeArraySetByRef(map, 1, 4, ones);
    EXPECT_EQ(VexUtilDataNodeGetByRef(map, 1, 4), 1);
}

TEST_F(DataModel, StrandsAndSolutionTimes)
{
    ASSERT_TRUE(createDataSet("Steps", {"X"}));
    const double times[3] = {2.0, 0.5, 1.0};
    for (int s = 0; s < 3; ++s) {
        ArgList_s *a = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(a, "IMax", 2);
        VexUtilArgListAppendInt(a, "StrandID", 1);
        VexUtilArgListAppendDouble(a, "SolutionTime", times[s]);
        ASSERT_EQ(VexUtilDataSetAddZoneX(a), TRUE);
        VexUtilArgListDealloc(&a);
    }
    EXPECT_EQ(VexUtilZoneGetStrandID(2), 1);
    EXPECT_EQ(VexUtilZoneGetSolutionTime(3), 1.0);
    EXPECT_EQ(VexUtilSolutionTimeGetMin(), 0.5);
    EventLog log;
    EXPECT_EQ(VexUtilSolutionTimeSetCurrent(1.0), SetValueReturnCode_Ok);
    EXPECT_EQ(VexUtilSolutionTimeSetCurrent(1.0), SetValueReturnCode_DuplicateValue);
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0].kind, StateChange_SolutionTime);
    EXPECT_EQ(log.events[0].uniqueID, VexUtilFrameGetUniqueID());
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    EXPECT_EQ(VexUtilSolutionTimeSetCurrent(1.0), SetValueReturnCode_NoAttachedDatasetError);
}

TEST_F(DataModel, ZoneAuxDataAndRenaming)
{
    makeOrderedFixture();
    AuxData_s *aux = VexUtilAuxDataZoneGetRef(1);
    ASSERT_NE(aux, nullptr);
    ASSERT_EQ(VexUtilAuxDataSetStrItem(aux, "ZqZoneType", "2"), TRUE);
    EngineText value;
    ASSERT_EQ(VexUtilAuxDataGetStrItemByName(VexUtilAuxDataZoneGetRef(1), "ZqZoneType", value.out()), TRUE);
    EXPECT_EQ(value.str(), "2");
    ASSERT_EQ(VexUtilZoneRename(1, "BND_MATRIX"), TRUE);
    EXPECT_EQ(zoneName(1), "BND_MATRIX");
    EXPECT_EQ(VexUtilZoneRename(1, nullptr), FALSE);
    ASSERT_EQ(VexUtilDataSetSetTitle("Renamed"), TRUE);
    EngineText title;
    VexUtilDataSetGetInfo(title.out(), nullptr, nullptr);
    EXPECT_EQ(title.str(), "Renamed");
}

TEST_F(DataModel, RectangularZoneSpansItsBox)
{
    ASSERT_EQ(VexUtilCreateRectangularZone(3, 2, 2, 0, 0, 0, 1, 1, 1, FieldDataType_Float), TRUE);
    EXPECT_EQ(VexUtilDataSetGetNumVars(), 3);
    EXPECT_EQ(getValues(1, 1), (std::vector<double>{0, 0.5, 1, 0, 0.5, 1, 0, 0.5, 1, 0, 0.5, 1}));
    double lo = 0, hi = 0;
    ASSERT_EQ(VexUtilVarGetMinMax(3, &lo, &hi), TRUE);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 1.0);
    EXPECT_EQ(VexUtilCreateRectangularZone(2, 2, 2, 0, 0, 0, 1, 1, 1, static_cast<FieldDataType_e>(0)), FALSE);
}

TEST_F(DataModel, NewLayoutAndFrameDeletionDropTheData)
{
    makeOrderedFixture();
    FieldData_s *ref = VexUtilDataValueGetReadableNativeRef(1, 1);
    ASSERT_EQ(VexUtilNewLayout(), TRUE);
    EXPECT_EQ(VexUtilDataSetIsAvailable(), FALSE);
    EXPECT_EQ(VexUtilDataValueGetCountByRef(ref), 0);
}

} // namespace
