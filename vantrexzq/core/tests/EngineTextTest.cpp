#include <zqcore_testsupport/EngineFixture.h>

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>

#include <vxtoolbox/Set.h>
#include <vxtoolbox/StyleValue.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace vantrexzq;
using vantrex::toolbox::Set;
using vantrex::toolbox::StyleValue;

namespace {

class EngineTexts : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initEngine();
        addPageAndFrame();
    }
    // An XY frame with one line map per horizontal variable, all active.
    void buildLineMaps(const std::vector<std::string>& names, const std::vector<VexEntIndex_t>& xVariables)
    {
        buildDataSet(names, {{"series", 3, 1, 1, ZoneType_Ordered}}, PlotType_XYLine);
        std::set<int> maps;
        for (std::size_t m = 0; m < xVariables.size(); ++m) {
            ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
            const int map = static_cast<int>(m + 1);
            ASSERT_LE(StyleValue("LineMap", "Assign", "XAxisVar").setValue(xVariables[m], Set(map)),
                      SetValueReturnCode_DuplicateValue);
            maps.insert(map);
        }
        ASSERT_LE(StyleValue("ActiveLineMaps").setValue(Set(maps)), SetValueReturnCode_DuplicateValue);
    }
    ZQAppLock lock;
};

} // namespace

TEST_F(EngineTexts, EngineStringsAreCopiedAndFreed)
{
    EXPECT_EQ(takeEngineString(nullptr), "");
    char* text = VexUtilStringAlloc(6, "test");
    std::strcpy(text, "SWAT");
    EXPECT_EQ(takeEngineString(text), "SWAT");
    {
        EngineString holder;
        VexUtilVarGetName(1, holder.out()); // no data set: stays null
        EXPECT_TRUE(holder.isNull());
        EXPECT_EQ(holder.str(), "");
    }
    EXPECT_EQ(vxsdkbase::testing::liveHandleCounts().strings, 0u);
}

TEST_F(EngineTexts, MacroVariablesAreExpandedOnlyInTextsWithABar)
{
    ASSERT_EQ(VexUtilMacroSetMacroVar("RUNDIR", "/data/run1"), TRUE);
    EXPECT_EQ(expandMacroVariables("|RUNDIR|/grid.egrid"), "/data/run1/grid.egrid");
    EXPECT_EQ(expandMacroVariables("/plain/path.egrid"), "/plain/path.egrid");
    EXPECT_EQ(expandMacroVariables("|UNDEFINED|/x"), "|UNDEFINED|/x"); // the engine fails: kept
    EXPECT_EQ(vxsdkbase::testing::liveHandleCounts().strings, 0u);
}

TEST_F(EngineTexts, DatesInEngineFormats)
{
    // 15 March 2020, 06:00 is serial day 43905.25.
    EXPECT_EQ(formatTimeDate(43905.25, "yyyy-mm-dd hh:mm"), "2020-03-15 06:00");
    EXPECT_EQ(formatTimeDate(std::numeric_limits<double>::quiet_NaN(), "yyyy"), "#ERROR");
}

TEST_F(EngineTexts, TheFirstActiveLineMapWithADateOrTimeVariableDecides)
{
    EXPECT_EQ(xAxisDateTimeKind(), 2); // no data set
    buildLineMaps({"Time", "Date", "Rate"}, {3, 1, 2});
    EXPECT_EQ(xAxisDateTimeKind(), 0); // map 1 plots Rate, map 2 Time
    {
        ASSERT_LE(StyleValue("ActiveLineMaps").setValue(Set(std::set<int>{1, 3})), SetValueReturnCode_DuplicateValue);
    }
    EXPECT_EQ(xAxisDateTimeKind(), 1);
    ASSERT_LE(StyleValue("ActiveLineMaps").setValue(Set(1)), SetValueReturnCode_DuplicateValue);
    EXPECT_EQ(xAxisDateTimeKind(), 2);
    setPlotType(PlotType_Cartesian3D);
    EXPECT_EQ(xAxisDateTimeKind(), 2);
}
