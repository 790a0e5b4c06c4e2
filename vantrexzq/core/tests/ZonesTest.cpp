#include <zqcore_testsupport/EngineFixture.h>

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>
#include <zqcore/Zones.h>

#include <vxtoolbox/Set.h>

using namespace vantrexzq;
using vantrex::toolbox::Set;
using zqcoretest::ZoneSpec;

namespace {

// A variable number held in the property itself.
class VariableChoice : public vantrex::PropertyAbstract<int> {
public:
    int signals = 0;
    VariableChoice() { connectSignalValueChanged([this](const int&) { ++signals; }); }

private:
    void storeValue(const int& value) override { m_value = value; }
    int retrieveValue() const override { return m_value; }
    int m_value = 0;
};

class Zones : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initEngine();
        addPageAndFrame();
        buildDataSet({"X", "Y", "SOIL", "PRESSURE"},
                     {{"Grid 1", 2, 2, 2, ZoneType_Ordered},
                      {"bricks", 8, 1, 0, ZoneType_FEBrick},
                      {"quads", 4, 1, 0, ZoneType_FEQuad},
                      {"well", 2, 1, 0, ZoneType_FELineSeg}},
                     PlotType_Cartesian2D);
    }
    std::string auxText(VexEntIndex_t zone, const char* name)
    {
        EngineString value;
        VexUtilAuxDataGetStrItemByName(VexUtilAuxDataZoneGetRef(zone), name, value.out());
        return value.str();
    }
    ZQAppLock lock;
};

// The state changes of variables with their zone and variable lists.
struct VariableNotices {
    VariableNotices() { VexUtilStateChangeAddListener(&listen, reinterpret_cast<VexArbParam_t>(this)); }
    ~VariableNotices() { VexUtilStateChangeRemoveListener(&listen, reinterpret_cast<VexArbParam_t>(this)); }
    static std::string members(const Set_s* set)
    {
        std::string text;
        for (LgIndex_t m = VexUtilSetGetNextMember(set, 0); set && m != 0; m = VexUtilSetGetNextMember(set, m))
            text += std::to_string(m) + " ";
        return text;
    }
    static void listen(const VexStateChangeEvent_s* event, VexArbParam_t client)
    {
        if (event->stateChange == StateChange_VarsAltered)
            reinterpret_cast<VariableNotices*>(client)->seen.push_back("zones " + members(event->zoneList) + "vars "
                                                                       + members(event->varList));
    }
    std::vector<std::string> seen;
};

} // namespace

TEST_F(Zones, TagsAreStoredAsTextsAndReadBack)
{
    ZoneTag tag;
    tag.zoneType = 2;
    tag.gridNumber = 3;
    tag.inactive = true;
    tag.dualPorosity = 2;
    tag.dataId = 7;
    writeZoneTags(1, tag);
    EXPECT_EQ(auxText(1, "ZqZoneType"), "2");
    EXPECT_EQ(auxText(1, "GridNum"), "3");
    EXPECT_EQ(auxText(1, "GridActive"), "Inactive");
    EXPECT_EQ(auxText(1, "DualPorosity"), "2");
    EXPECT_EQ(auxText(1, "DataId"), "7");

    ZoneTag read;
    ASSERT_TRUE(readZoneTagRecord(1, read));
    EXPECT_EQ(read.zoneType, 2);
    EXPECT_EQ(read.gridNumber, 3);
    EXPECT_TRUE(read.inactive);
    EXPECT_EQ(read.dualPorosity, 2);
    EXPECT_EQ(read.dataId, 7);

    int dualPorosity = 0, dataId = 0;
    EXPECT_EQ(readZoneTypeTag(1, &dualPorosity, &dataId), 2);
    EXPECT_EQ(dataId, 7);
    EXPECT_EQ(vxsdkbase::testing::liveHandleCounts().strings, 0u);
}

TEST_F(Zones, AZoneWithoutItsTypeTagIsUntagged)
{
    setZoneAuxText(2, "GridNum", "5");
    setZoneGridActiveTag(2, "Inactive");
    int zoneType = -1, grid = -1, dualPorosity = -1, dataId = -1;
    bool inactive = true;
    EXPECT_FALSE(readZoneTags(2, &zoneType, &grid, &inactive, &dualPorosity, &dataId));
    EXPECT_EQ(zoneType, 0);
    EXPECT_EQ(grid, 0);
    EXPECT_FALSE(inactive);
    EXPECT_EQ(dualPorosity, 1);
    EXPECT_EQ(dataId, 0);
    EXPECT_EQ(readZoneTypeTag(2, nullptr, nullptr), 0);

    setZoneAuxText(3, "ZqZoneType", "x9"); // not a number reads as 0
    ZoneTag tag;
    EXPECT_TRUE(readZoneTagRecord(3, tag));
    EXPECT_EQ(tag.zoneType, 0);
}

TEST_F(Zones, AuxTexts)
{
    std::string text = "old";
    EXPECT_FALSE(getZoneAuxText(1, "Source", text));
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(setZoneAuxText(1, "Source", "CASE.EGRID"));
    EXPECT_TRUE(getZoneAuxText(1, "Source", text));
    EXPECT_EQ(text, "CASE.EGRID");
    EXPECT_FALSE(setZoneAuxText(99, "Source", "x"));
    EXPECT_FALSE(getZoneAuxText(99, "Source", text));
}

TEST_F(Zones, LookUpsAndZoneKinds)
{
    EXPECT_EQ(findZoneByName("bricks"), 2);
    EXPECT_EQ(findZoneByName("Bricks"), 0);
    EXPECT_EQ(findZoneByName("none"), 0);

    struct Case {
        VexEntIndex_t zone;
        bool volume, surface, nonLineFE;
    };
    for (const Case& c : {Case{1, false, false, false}, Case{2, true, false, true}, Case{3, false, true, true},
                          Case{4, false, false, false}, Case{5, false, false, false}}) {
        EXPECT_EQ(isVolumeZone(c.zone), c.volume) << c.zone;
        EXPECT_EQ(isSurfaceZone(c.zone), c.surface) << c.zone;
        EXPECT_EQ(isNonLineFEZone(c.zone), c.nonLineFE) << c.zone;
    }

    EXPECT_EQ(variableName(3), "SOIL");
    EXPECT_EQ(variableName(9), "");
    EXPECT_EQ(zoneName(1), "Grid 1");
    EXPECT_EQ(variableNames(), (std::vector<std::string>{"X", "Y", "SOIL", "PRESSURE"}));
    EXPECT_TRUE(variableExists("PRESSURE"));
    EXPECT_FALSE(variableExists("SWAT"));
    EXPECT_TRUE(isValidVariableNumber(4));
    EXPECT_FALSE(isValidVariableNumber(5));
    EXPECT_FALSE(isValidVariableNumber(0));

    VexUtilDataSetSetTitle("t"); // the Y axis shows variable 2
    EXPECT_EQ(upperCaseYAxisVariableName(), "Y");
}

TEST_F(Zones, AddedVariablesLoseSurroundingBlanks)
{
    const std::vector<FieldDataType_e> types(4, FieldDataType_Float);
    const std::vector<ValueLocation_e> locations(4, ValueLocation_Nodal);
    EXPECT_TRUE(addVariable("  SWAT \t", types, locations, false));
    EXPECT_TRUE(variableExists("SWAT"));
    EXPECT_FALSE(addVariable("SGAS", {FieldDataType_Float}, locations, false)); // fewer types than zones
    EXPECT_FALSE(variableExists("SGAS"));
}

TEST_F(Zones, FirstZoneValuesOfSinglePrecisionVariables)
{
    setValues(1, 3, {1, 2, 3, 4, 5, 6, 7, 8});
    std::vector<std::string> names;
    std::vector<std::vector<float>> arrays;
    ASSERT_TRUE(readFirstZoneFloatValues(0, names, arrays));
    EXPECT_EQ(names.size(), 4u);
    ASSERT_EQ(arrays.size(), 4u);
    EXPECT_EQ(arrays[2], (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8}));

    const std::vector<FieldDataType_e> doubles(4, FieldDataType_Double);
    ASSERT_TRUE(addVariable("PORO", doubles, std::vector<ValueLocation_e>(4, ValueLocation_Nodal), false));
    arrays.clear();
    EXPECT_FALSE(readFirstZoneFloatValues(0, names, arrays));
    EXPECT_EQ(arrays.size(), 4u); // stopped at the double variable
}

TEST_F(Zones, ValueRangesLeaveOutTheNullValue)
{
    setValues(1, 3, {-999999, 2, 5, -999999.01, 3, 4, 2.5, 3});
    double minimum = 0, maximum = 0;
    EXPECT_TRUE(getValueRangeSkippingNull(VexUtilDataValueGetReadableNativeRef(1, 3), &minimum, &maximum));
    EXPECT_DOUBLE_EQ(minimum, 2);
    EXPECT_DOUBLE_EQ(maximum, 5);

    setValues(1, 4, std::vector<double>(8, -999999));
    EXPECT_FALSE(getValueRangeSkippingNull(VexUtilDataValueGetReadableNativeRef(1, 4), &minimum, &maximum));
    ASSERT_TRUE(addVariable("PORO", std::vector<FieldDataType_e>(4, FieldDataType_Double),
                            std::vector<ValueLocation_e>(4, ValueLocation_Nodal), false));
    setValues(1, 5, {-999999, 0.25, 0.125, -999999, 0.5, 0.3, 0.2, 0.1});
    EXPECT_TRUE(getValueRangeSkippingNull(VexUtilDataValueGetReadableNativeRef(1, 5), &minimum, &maximum));
    EXPECT_DOUBLE_EQ(minimum, 0.1);
    EXPECT_DOUBLE_EQ(maximum, 0.5);

    EXPECT_TRUE(isNullValue(-999999.01));
    EXPECT_FALSE(isNullValue(-999998.9));
}

TEST_F(Zones, ChangeNoticesNameTheZonesAndVariables)
{
    VariableNotices notices;
    notifyZoneVariableAltered(2, 3);
    Set variables;
    variables.add(1);
    variables.add(4);
    notifyZoneVariablesAltered(1, variables);
    notifyVariablesAltered(Set(), variables);
    const std::vector<std::string> expected = {"zones 2 vars 3 ", "zones 1 vars 1 4 ", "zones vars 1 4 "};
    EXPECT_EQ(notices.seen, expected);
}

TEST_F(Zones, TheSelectionCacheKeepsTwoPropertiesOnOneVariable)
{
    VariableChoice first, second;
    VariableSelectionCache cache(first, second);
    first.setValue(4);
    EXPECT_EQ(second.value(), 4);
    EXPECT_EQ(first.signals, 1);
    EXPECT_EQ(second.signals, 1);
    EXPECT_EQ(cache.rememberedName(), "PRESSURE");

    second.setValue(3);
    EXPECT_EQ(first.value(), 3);
    EXPECT_EQ(first.signals, 2);
    EXPECT_EQ(cache.rememberedName(), "SOIL");

    // The data set loses X: SOIL is now variable 2.
    ASSERT_EQ(VexUtilDataSetDeleteVar(Set(1).getRef()), TRUE);
    cache.refresh();
    EXPECT_EQ(first.value(), 2);
    EXPECT_EQ(second.value(), 2);

    ASSERT_EQ(VexUtilDataSetDeleteVar(Set(2).getRef()), TRUE);
    cache.refresh();
    EXPECT_EQ(first.value(), 0);
}
