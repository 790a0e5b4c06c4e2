// Time and date axis formats: which axes are formatted, date values handed
// to the engine's day count once, the ranges of date-only axes lowered.
#include "PlotFixture.h"

#include <zqplot/TimeDateAxisManager.h>

#include <zqcore/StyleSetters.h>

#include <vxtoolbox/Set.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace plottest;

namespace {

class TimeDateAxes : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initWithFrame();
    }

    // A data set TIME, DATE, OPR of one zone, line maps of the assignments.
    void buildPlot(const std::vector<std::pair<VexEntIndex_t, int>>& xVarAndAxis, const char* dateName = "DATE")
    {
        testsupport::EngineLock lock;
        buildDataSet({"TIME", dateName, "OPR"}, {{"W", 3, 1, 1, ZoneType_Ordered}}, PlotType_XYLine);
        setValues(1, 1, {0, 31, 59});
        setValues(1, 2, {2451911, 2451942, -999999});
        setValues(1, 3, {5, 6, 7});
        for (const auto& [xVar, xAxis] : xVarAndAxis) {
            VexUtilLineMapCreate();
            vantrex::toolbox::Set map(VexUtilLineMapGetCount());
            VexUtilLineMapSetAssignment("Zone", map.getRef(), 1, 1);
            VexUtilLineMapSetAssignment("XAxisVar", map.getRef(), xVar, xVar);
            VexUtilLineMapSetAssignment("YAxisVar", map.getRef(), 3, 3);
            VexUtilLineMapSetAssignment("XAxis", map.getRef(), xAxis, xAxis);
        }
    }
    static int formatting(char letter, int axis)
    {
        int value = -1;
        getStyleValue({"XYLineAxis", letter == 'X' ? "XDetail" : "YDetail", "TickLabel", "NumFormat", "Formatting"},
                      value, axis);
        return value;
    }
    static std::string format(char letter, int axis)
    {
        vantrex::toolbox::StyleValue style("XYLineAxis", letter == 'X' ? "XDetail" : "YDetail", "TickLabel",
                                           "NumFormat", "TimeDateFormat");
        std::string value;
        style.getValue(value, axis, -1, vantrex::toolbox::RawArray<long long>());
        return value;
    }

    TimeDateAxisManager manager;
};

} // namespace

TEST_F(TimeDateAxes, FormatsAreStoredLowerCased)
{
    manager.setDateFormat("DD/MM/YYYY");
    EXPECT_EQ(manager.getDateFormat(), "dd/mm/yyyy");
    EXPECT_FALSE(manager.getUseTimeFormat());
    manager.setTimeFormat("[D] HH:MM");
    EXPECT_EQ(manager.getTimeFormat(), "[d] hh:mm");
    EXPECT_TRUE(manager.getUseTimeFormat());
}

TEST_F(TimeDateAxes, WithoutADataSetNothingHappens)
{
    int emitted = 0;
    manager.dateFormatChanged.connect([&emitted](const std::string&) { ++emitted; });
    manager.refresh();
    EXPECT_EQ(emitted, 0);
}

TEST_F(TimeDateAxes, DateAxesAreFormattedAndTheirValuesConvertedOnce)
{
    buildPlot({{2, 1}, {1, 2}}, "date");
    {
        testsupport::EngineLock lock;
        setStyleValue({"XYLineAxis", "YDetail", "TickLabel", "NumFormat", "Formatting"}, 9, 1);
        setXYAxisRange('X', 1, 2451911.0, 2451970.0);
    }
    manager.setDateFormat("dd/mm/yyyy");
    std::vector<std::string> emitted;
    manager.dateFormatChanged.connect([&emitted](const std::string& text) { emitted.push_back(text); });
    manager.refresh();
    EXPECT_EQ(emitted, (std::vector<std::string>{"dd/mm/yyyy"}));
    EXPECT_EQ(formatting('X', 1), 9);
    EXPECT_EQ(format('X', 1), "dd/mm/yyyy");
    EXPECT_EQ(formatting('X', 2), 3) << "elapsed time keeps its numbers";
    EXPECT_EQ(formatting('Y', 1), 3) << "an axis formatted by an earlier plot returns to numbers";
    // The name differs in case: formatted and converted, but the range only
    // of an axis whose variable is exactly "DATE" is lowered.
    EXPECT_EQ(zoneValues(1, 2), (std::vector<double>{36892, 36923, -999999})) << "a missing value stays missing";
    EXPECT_EQ(axisMinimum('X', 1), 2451911.0);

    manager.refresh();
    EXPECT_EQ(zoneValues(1, 2), (std::vector<double>{36892, 36923, -999999})) << "never shifted twice";
}

TEST_F(TimeDateAxes, DateOnlyAxesAreLoweredOnce)
{
    buildPlot({{2, 1}, {2, 3}, {1, 3}});
    {
        testsupport::EngineLock lock;
        setXYAxisRange('X', 1, 2451911.0, 2451911.0 + 3652.0);
        setStyleValue({"XYLineAxis", "XDetail", "GRSpacing"}, 1217.33, 1);
        setXYAxisRange('X', 3, 2451911.0, 2451970.0);
    }
    manager.setTimeFormat("hh:mm");
    manager.refresh();
    EXPECT_DOUBLE_EQ(axisMinimum('X', 1), 36892.0);
    EXPECT_DOUBLE_EQ(axisMaximum('X', 1), 36892.0 + 3652.0);
    double spacing = 0.0, anchor = 0.0;
    getStyleValue({"XYLineAxis", "XDetail", "GRSpacing"}, spacing, 1);
    getStyleValue({"XYLineAxis", "XDetail", "GRAnchor"}, anchor, 1);
    EXPECT_DOUBLE_EQ(spacing, 1461.0);
    EXPECT_DOUBLE_EQ(anchor, 36892.0);
    EXPECT_EQ(axisMinimum('X', 3), 2451911.0) << "an axis shared by DATE and TIME keeps its range";
    EXPECT_EQ(format('X', 3), "hh:mm") << "an axis carrying both gets the time format";

    manager.refresh();
    EXPECT_DOUBLE_EQ(axisMinimum('X', 1), 36892.0) << "already in the engine's day count";
}

TEST(DateSpacingTest, FourYearsForSpacingsAroundThreeYears)
{
    struct Case {
        double spacing;
        double kept;
    };
    for (const Case& c : {Case{1217.33, 1461.0}, Case{1058.5, 1461.0}, Case{1861.4999999999998, 1461.0},
                          Case{1861.5, 1861.5}, Case{365.25, 365.25}, Case{1058.0, 1058.0}})
        EXPECT_NEAR(shiftedDateSpacing(2451911.0, 2451911.0 + 3652.0, c.spacing), c.kept, 1e-6) << c.spacing;
}
