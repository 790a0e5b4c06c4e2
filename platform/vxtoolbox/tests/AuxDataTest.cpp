// Auxiliary-data items by location: writes, lookups by name and typed reads
// that leave the out value alone when the item is absent or unreadable.
#include "EngineFixture.h"

#include <vxtoolbox/AuxData.h>

#include <string>

using namespace vantrex::toolbox;
namespace {
class AuxDataTest : public vxtoolboxtest::EngineTest {};
} // namespace

TEST_F(AuxDataTest, FrameItemsAreWrittenLookedUpAndReadByType)
{
    AuxData aux(AuxDataLocation_Frame, 1);
    ASSERT_NE(aux.getRef(), nullptr);
    EXPECT_TRUE(aux.set("Internal.Flag", true, false));
    EXPECT_TRUE(aux.set("Common.UVar", std::string(" 12 "), true));
    EXPECT_TRUE(aux.set("Title", "A frame", true));

    struct Case {
        const char* name;
        bool found;
        bool isBoolean;
        bool booleanValue;
        bool isInteger;
        long long integerValue;
    };
    const Case cases[] = {
        {"Internal.Flag", true, true, true, false, 0},
        {"Common.UVar", true, false, false, true, 12},
        {"Title", true, false, false, false, 0},
        {"Absent", false, false, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LgIndex_t index = -5;
        ASSERT_EQ(aux.findItemByName(c.name, &index), c.found);
        if (!c.found) {
            EXPECT_EQ(index, -5) << "index untouched when absent";
            continue;
        }
        bool b = false;
        EXPECT_EQ(aux.getItemAsBoolean(index, &b), c.isBoolean);
        EXPECT_EQ(b, c.isBoolean && c.booleanValue);
        long long i = -1;
        EXPECT_EQ(aux.getItemAsInteger(index, &i), c.isInteger);
        EXPECT_EQ(i, c.isInteger ? c.integerValue : -1);
    }

    LgIndex_t index = 0;
    ASSERT_TRUE(aux.findItemByName("Title", &index));
    std::string title;
    AuxDataType_e type = static_cast<AuxDataType_e>(-1);
    bool retain = false;
    EXPECT_TRUE(aux.getItemAsString(index, &title, &type, &retain));
    EXPECT_EQ(title, "A frame");
    EXPECT_EQ(type, AuxDataType_String);
    EXPECT_TRUE(retain);

    EXPECT_TRUE(aux.set("Internal.Flag", false, false));
    bool flag = true;
    ASSERT_TRUE(aux.findItemByName("Internal.Flag", &index));
    EXPECT_TRUE(aux.getItemAsBoolean(index, &flag, nullptr, &retain));
    EXPECT_FALSE(flag);
    EXPECT_FALSE(retain);

    bool untouched = true;
    EXPECT_FALSE(aux.getItemAsBoolean(0, &untouched));
    EXPECT_FALSE(aux.getItemAsBoolean(99, &untouched));
    EXPECT_TRUE(untouched);
}

TEST_F(AuxDataTest, LocationsWithoutAnEngineReferenceReadAsAbsent)
{
    // The data set's items exist only once there is a data set.
    for (AuxDataLocation_e location : {AuxDataLocation_DataSet, AuxDataLocation_Var, AuxDataLocation_Page}) {
        AuxData aux(location, 1);
        EXPECT_EQ(aux.getRef(), nullptr);
        EXPECT_FALSE(aux.set("Item", true, false));
        LgIndex_t index = 3;
        EXPECT_FALSE(aux.findItemByName("Item", &index));
        EXPECT_EQ(index, 3);
    }
}

namespace {

// A data set with variables X and Y and one 2 x 1 x 1 ordered zone.
void makeDataSetWithOneZone()
{
    StringList_s* names = VexUtilStringListAlloc();
    VexUtilStringListAppendString(names, "X");
    VexUtilStringListAppendString(names, "Y");
    ASSERT_EQ(VexUtilDataSetCreate("data", names, TRUE), TRUE);
    VexUtilStringListDealloc(&names);
    const FieldDataType_e types[] = {FieldDataType_Double, FieldDataType_Double};
    ASSERT_EQ(VexUtilDataSetAddZone("zone 1", 2, 1, 1, ZoneType_Ordered, types), TRUE);
}

} // namespace

TEST_F(AuxDataTest, ZoneItemsFollowTheZoneNumber)
{
    VXTEST_SKIP_UNLESS_REAL("VexUtilDataSetCreate");
    VXTEST_SKIP_UNLESS_REAL("VexUtilDataSetAddZone");
    VXTEST_SKIP_UNLESS_REAL("VexUtilAuxDataZoneGetRef");
    makeDataSetWithOneZone();

    AuxData zone(AuxDataLocation_Zone, 1);
    ASSERT_NE(zone.getRef(), nullptr);
    EXPECT_TRUE(zone.set("GridNum", "3", true));
    LgIndex_t index = 0;
    ASSERT_TRUE(zone.findItemByName("GridNum", &index));
    long long gridNum = 0;
    EXPECT_TRUE(zone.getItemAsInteger(index, &gridNum));
    EXPECT_EQ(gridNum, 3);

    AuxData missing(AuxDataLocation_Zone, 2);
    EXPECT_EQ(missing.getRef(), nullptr);
    EXPECT_FALSE(missing.set("GridNum", "1", true));
}

TEST_F(AuxDataTest, DataSetItemsBelongToTheCurrentDataSet)
{
    makeDataSetWithOneZone();

    AuxData dataSet(AuxDataLocation_DataSet, 1);
    ASSERT_NE(dataSet.getRef(), nullptr);
    EXPECT_TRUE(dataSet.set("Common.UVar", "2", true));
    LgIndex_t index = 0;
    ASSERT_TRUE(dataSet.findItemByName("Common.UVar", &index));
    long long var = 0;
    EXPECT_TRUE(dataSet.getItemAsInteger(index, &var));
    EXPECT_EQ(var, 2);
    // Items of the data set are not those of its zones.
    EXPECT_FALSE(AuxData(AuxDataLocation_Zone, 1).findItemByName("Common.UVar", &index));
}

TEST_F(AuxDataTest, LineMapItemsFollowTheMapNumber)
{
    VXTEST_SKIP_UNLESS_REAL("VexUtilDataSetCreate");
    VXTEST_SKIP_UNLESS_REAL("VexUtilDataSetAddZone");
    VXTEST_SKIP_UNLESS_REAL("VexUtilLineMapCreate");
    VXTEST_SKIP_UNLESS_REAL("VexUtilAuxDataLineMapGetRef");
    makeDataSetWithOneZone();
    ASSERT_EQ(VexUtilLineMapCreate(), TRUE);

    AuxData map(AuxDataLocation_LineMap, 1);
    ASSERT_NE(map.getRef(), nullptr);
    EXPECT_TRUE(map.set("ZQCollType", "Well", true));
    LgIndex_t index = 0;
    ASSERT_TRUE(map.findItemByName("ZQCollType", &index));
    std::string type;
    EXPECT_TRUE(map.getItemAsString(index, &type));
    EXPECT_EQ(type, "Well");
    EXPECT_EQ(AuxData(AuxDataLocation_LineMap, 2).getRef(), nullptr);
}
