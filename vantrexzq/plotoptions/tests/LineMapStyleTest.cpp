#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore_testsupport/EngineFixture.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <gtest/gtest.h>

#include <string>

using namespace vantrexzq;

namespace {

class LineMapStyleTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
        options.initialise();
        buildDataSet({"TIME", "OPR"}, {{"Z", 4, 1, 1, ZoneType_Ordered}}, PlotType_XYLine);
        testsupport::EngineLock lock;
        VexUtilLineMapCreate();
    }

    static VexArbParam_t mapValue(const char* group, const char* name)
    {
        VexArbParam_t value = 0;
        VexUtilLineMapStyleGetArbValue(1, group, name, nullptr, &value);
        return value;
    }

    PlotOptionsXY options;
};

} // namespace

TEST_F(LineMapStyleTest, CurveTakesTheStyleOfItsVariable)
{
    const int entry = options.findVariable("OPR", false); // a built-in variable
    ASSERT_GT(entry, 0);
    vantrex::toolbox::Set map(1);
    EXPECT_TRUE(options.applyLineMapStyle("OPR", map.getRef(), 1));

    testsupport::EngineText name;
    ASSERT_TRUE(VexUtilLineMapGetNameForFrame(VexUtilFrameGetUniqueID(), 1, name.out()));
    EXPECT_EQ("OPR", name.str());
    testsupport::EngineText set;
    ASSERT_TRUE(VexUtilAuxDataGetStrItemByName(VexUtilAuxDataLineMapGetRef(1), "ZQStyleSet", set.out()));
    EXPECT_EQ("1", set.str());
    testsupport::EngineText variable;
    ASSERT_TRUE(VexUtilAuxDataGetStrItemByName(VexUtilAuxDataLineMapGetRef(1), "ZQStyleVar", variable.out()));
    EXPECT_EQ("OPR", variable.str());

    EXPECT_EQ(options.showLines(entry, 1) ? 1 : 0, mapValue("Lines", "Show"));
    EXPECT_EQ(options.lineColorCode(entry, 1), mapValue("Lines", "Color"));
    EXPECT_EQ(options.getVariableLineColour(entry), options.lineColorCode(entry, 1)); // "Default": the variable's
    EXPECT_EQ(options.showSymbols(entry, 1) ? 1 : 0, mapValue("Symbols", "Show"));
}

TEST_F(LineMapStyleTest, AnUnknownVariableTakesTheDefaultEntry)
{
    vantrex::toolbox::Set map(1);
    options.applyLineMapStyle("NOSUCH", map.getRef(), 3);
    testsupport::EngineText name;
    ASSERT_TRUE(VexUtilLineMapGetNameForFrame(VexUtilFrameGetUniqueID(), 1, name.out()));
    EXPECT_EQ("NOSUCH", name.str());
    EXPECT_EQ(options.lineColorCode(0, 3), mapValue("Lines", "Color"));
    // An empty set of maps styles nothing and tags nothing.
    vantrex::toolbox::Set none;
    EXPECT_NO_THROW(options.applyLineMapStyle("FOPR", none.getRef(), 1));
}
