// The controller's equation list on a loaded grid: the data-alter call with
// its grid-name prefixes, the classification, check and application of the
// list, the variables of references to other time steps, and whether the
// active grid can be plotted.
#include "GridDataFixture.h"

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>

#include <zqdatacore/EquationRecord.h>

#include <zqcore/EngineLock.h>
#include <zqcore/RuntimeValues.h>

#include <vxtoolbox/Set.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

constexpr int kCells = 2;
constexpr int kSteps = 3;

VexEntIndex_t variableNumber(const std::string& name)
{
    ZQAppLock lock;
    return VexUtilVarGetNumByName(name.c_str());
}

} // namespace

class GridEquationList : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        grid = loadRun(writeGenericRun(dir.path(), "RUN", kCells, 1, 1, kSteps));
        ASSERT_TRUE(grid);
        data->create3DPlot();
        shown().clear();
        const GridGeometry* main = grid->getGeometry(0);
        ASSERT_TRUE(main);
        mainZone = main->getZoneNumber(1);
        ASSERT_GT(mainZone, 0);
    }
    std::vector<double> mainValues(const std::string& variable) const
    {
        return values(static_cast<VexEntIndex_t>(mainZone), variableNumber(variable));
    }
    // The values of every zone but the main grid's that holds the variable.
    std::vector<double> otherZoneValues(const std::string& variable) const
    {
        std::vector<double> out;
        ZQAppLock lock;
        for (VexEntIndex_t zone = 1; zone <= VexUtilDataSetGetNumZones(); ++zone)
            if (zone != mainZone)
                for (const double value : values(zone, variableNumber(variable)))
                    out.push_back(value);
        return out;
    }
    void append(const std::vector<std::string>& texts)
    {
        for (const std::string& text : texts)
            ASSERT_TRUE(data->appendEquation(EquationRecord(text))) << text;
    }
    const EquationRecord& record(int n) { return data->equationAt(n); }

    OpGrid* grid = nullptr;
    VexEntIndex_t mainZone = 0;
};

TEST_F(GridEquationList, ACheckReportsTheEngineCodeAndPositionAndChangesNothing)
{
    data->addEquationVariables({"TWICE"});
    struct Case {
        const char* text;
        int code;
        bool positioned;
    };
    const Case cases[] = {
        {"{TWICE} = 2 * {PERMX}", 0, false},
        {"{TWICE} = 2 * {NOSUCH}", 2, true}, // unknown variable
        {"{TWICE} = (2 *", 1, true},         // syntax error
        {"{TWICE} 2", EquationRecord::kNotSent, false},
    };
    ZQAppLock lock;
    for (const Case& c : cases) {
        int position = -5;
        EXPECT_EQ(c.code, EquationRecord(c.text).checkWithGridNames(nullptr, &position)) << c.text;
        EXPECT_EQ(c.positioned, position > 0) << c.text;
        EXPECT_EQ(c.code, EquationRecord(c.text).checkVerbatim(false, &position)) << c.text;
    }
    for (const double value : mainValues("TWICE"))
        EXPECT_EQ(0.0, value);
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridEquationList, VerbatimAltersEveryZoneAndAZoneSetOnlyItsZones)
{
    data->addEquationVariables({"SEVEN", "NINE"});
    ASSERT_FALSE(otherZoneValues("SEVEN").empty()) << "the plot has more zones than the grid's";
    ZQAppLock lock;
    ASSERT_TRUE(EquationRecord("{SEVEN} = 7").applyVerbatim(false));
    vantrex::toolbox::Set main;
    main.add(mainZone);
    ASSERT_TRUE(EquationRecord("{NINE} = 9").applyWithGridNames(main.getRef()));
    for (const double value : mainValues("SEVEN"))
        EXPECT_EQ(7.0, value);
    for (const double value : otherZoneValues("SEVEN"))
        EXPECT_EQ(7.0, value);
    for (const double value : mainValues("NINE"))
        EXPECT_EQ(9.0, value);
    for (const double value : otherZoneValues("NINE"))
        EXPECT_EQ(0.0, value);
}

TEST_F(GridEquationList, AGridNamePrefixAltersOnlyThatGridsZones)
{
    data->addEquationVariables({"FIVE"});
    ZQAppLock lock;
    // Grid names compare without regard to case.
    ASSERT_TRUE(EquationRecord("<main>: {FIVE} = 5").applyWithGridNames(nullptr));
    for (const double value : mainValues("FIVE"))
        EXPECT_EQ(5.0, value);
    for (const double value : otherZoneValues("FIVE"))
        EXPECT_EQ(0.0, value);
    EXPECT_TRUE(shown().empty());

    const EquationRecord unknown("<MAIN, LGR9>: {FIVE} = 6");
    int position = 0;
    EXPECT_EQ(EquationRecord::kNotSent, unknown.checkWithGridNames(nullptr, &position));
    EXPECT_TRUE(shown().empty()) << "a check shows nothing";
    EXPECT_FALSE(unknown.applyWithGridNames(nullptr));
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ(MessageBoxType_Error, shown()[0].type);
    EXPECT_EQ("The following grid names specified in the equation were not found:\nLGR9\n", shown()[0].text);
    for (const double value : mainValues("FIVE"))
        EXPECT_EQ(5.0, value);

    // Verbatim texts are sent as written: the engine refuses the prefix.
    EXPECT_FALSE(EquationRecord("<MAIN>: {FIVE} = 6").applyVerbatim(false));
}

TEST_F(GridEquationList, BracedNamesKeepTheirInnerBlanks)
{
    data->addEquationVariables({"MY VALUE", "TWICE"});
    ZQAppLock lock;
    ASSERT_TRUE(EquationRecord("{ MY VALUE } = 3 + { PERMX }").applyWithGridNames(nullptr));
    ASSERT_TRUE(EquationRecord("{TWICE} = 2 * {MY VALUE}").applyWithGridNames(nullptr));
    const std::vector<double> twice = mainValues("TWICE");
    ASSERT_EQ(static_cast<std::size_t>(kCells), twice.size());
    for (int c = 0; c < kCells; ++c)
        EXPECT_DOUBLE_EQ(2.0 * (3.0 + staticValue(0, c)), twice[static_cast<std::size_t>(c)]) << "cell " << c;
}

TEST_F(GridEquationList, ClassifyingNamesTheNewTargetsOnce)
{
    append({"{SUM} = {PERMX} + {PORO}", "V20 = 1", "{X} = 1", "{ SUM } = 2", "{PERMX} = 1", "{HALF} = {SUM} / 2"});
    std::vector<std::string> targets{"stale"};
    data->classifyEquations(targets);
    EXPECT_EQ((std::vector<std::string>{"SUM", "HALF"}), targets);
    // No target in braces: 4; a fixed variable of the grid: 3; the grid's
    // own variables are no fixed ones.
    const int details[] = {0, 4, 3, 0, 0, 0};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(details[n], record(n).detail) << record(n).text;
}

TEST_F(GridEquationList, CheckingMarksEveryRecordAndDropsTheTargetsItMade)
{
    append({"{SUM} = {PERMX} + {PORO}", "{BAD} = {NOSUCH} + 1", "{OLD} = {PRESSURE[1]}", "{T} = {PRESSURE[9]}",
            "{T} = {NOSUCH[1]}", "{PRESSURE[1]} = 1", "{T} = (1 +"});
    const VexEntIndex_t before = VexUtilDataSetGetNumVars();
    data->applyEquations(1);
    struct Expected {
        int detail;
        int errorCode;
        bool positioned;
    };
    const Expected expected[] = {
        {1, 0, false}, {2, 2, true}, {1, 0, false}, {9, 255, false}, {8, 255, false}, {7, 255, false}, {2, 1, true},
    };
    for (int n = 0; n < 7; ++n) {
        EXPECT_EQ(expected[n].detail, record(n).detail) << record(n).text;
        EXPECT_EQ(expected[n].errorCode, record(n).errorCode) << record(n).text;
        EXPECT_EQ(expected[n].positioned, record(n).resultValue > 0) << record(n).text;
        EXPECT_EQ(0, record(n).state) << record(n).text;
    }
    for (const char* target : {"SUM", "BAD", "OLD", "T"})
        EXPECT_EQ(0, variableNumber(target)) << target;
    // The time-step variable the list refers to stays.
    EXPECT_GT(variableNumber("PRESSURE[1]"), 0);
    EXPECT_EQ(before + 1, VexUtilDataSetGetNumVars());
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridEquationList, ApplyingKeepsTheTargetsAndSkipsFailedChecks)
{
    data->addEquationVariables({"ONE"});
    const std::string one = "V" + std::to_string(variableNumber("ONE"));
    append({"{SUM} = {PERMX} + {PORO}", "{BAD} = {NOSUCH}", "{HALF} = {SUM} / 2", one + " = 1", "V999 = 1"});
    data->applyEquations(1);
    ASSERT_EQ(2, record(1).detail);
    data->applyEquations(0);
    EXPECT_EQ(1, record(0).state);
    EXPECT_EQ(0, record(1).state) << "a failed check is not applied";
    EXPECT_EQ(1, record(2).state);
    // Without braces the target is classified but still sent.
    EXPECT_EQ(4, record(3).detail);
    EXPECT_EQ(1, record(3).state);
    for (const double value : mainValues("ONE"))
        EXPECT_EQ(1.0, value);
    EXPECT_EQ(4, record(4).detail);
    EXPECT_EQ(2, record(4).state) << "no variable 999";
    const std::vector<double> sum = mainValues("SUM");
    const std::vector<double> half = mainValues("HALF");
    ASSERT_EQ(static_cast<std::size_t>(kCells), sum.size());
    ASSERT_EQ(static_cast<std::size_t>(kCells), half.size());
    for (int c = 0; c < kCells; ++c) {
        const double expected = staticValue(0, c) + staticValue(1, c);
        EXPECT_DOUBLE_EQ(expected, sum[static_cast<std::size_t>(c)]) << "cell " << c;
        EXPECT_DOUBLE_EQ(expected / 2, half[static_cast<std::size_t>(c)]) << "cell " << c;
    }
    EXPECT_GT(variableNumber("BAD"), 0) << "an application keeps the targets it made";
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridEquationList, EquationsReachOtherTimeSteps)
{
    append({"{GAIN} = {PRESSURE[3]} - {pressure[1]}", "{T} = {TEMP[2]} + {PRESSURE[3]}", "{X2} = {PRESSURE[4]}"});
    EXPECT_EQ((std::set<std::string>{"PRESSURE[1]", "PRESSURE[3]", "TEMP[2]"}),
              data->collectTimeStepEquationVariables(*grid));
    data->applyEquations(0);
    EXPECT_EQ(1, record(0).state);
    EXPECT_EQ(1, record(1).state);
    const std::vector<double> gain = mainValues("GAIN");
    const std::vector<double> sum = mainValues("T");
    const std::vector<double> third = mainValues("PRESSURE[3]");
    ASSERT_EQ(static_cast<std::size_t>(kCells), gain.size());
    ASSERT_EQ(static_cast<std::size_t>(kCells), sum.size());
    ASSERT_EQ(static_cast<std::size_t>(kCells), third.size());
    for (int c = 0; c < kCells; ++c) {
        const std::size_t at = static_cast<std::size_t>(c);
        EXPECT_DOUBLE_EQ(dynamicValue(2, 0, c), third[at]) << "cell " << c;
        EXPECT_DOUBLE_EQ(dynamicValue(2, 0, c) - dynamicValue(0, 0, c), gain[at]) << "cell " << c;
        EXPECT_DOUBLE_EQ(dynamicValue(1, 1, c) + dynamicValue(2, 0, c), sum[at]) << "cell " << c;
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridEquationList, PlotBuildsAndRefreshesMakeTheTimeStepVariables)
{
    append({"{GAIN} = {PRESSURE[3]} - {PRESSURE[1]}"});
    data->create3DPlot();
    ASSERT_GT(variableNumber("PRESSURE[1]"), 0);
    ASSERT_GT(variableNumber("PRESSURE[3]"), 0);
    grid->collectDerivedVariables();
    grid->refreshZoneValues(true, true, false, false, false, false, false);
    const std::vector<double> gain = mainValues("GAIN");
    ASSERT_EQ(static_cast<std::size_t>(kCells), gain.size());
    for (int c = 0; c < kCells; ++c)
        EXPECT_DOUBLE_EQ(dynamicValue(2, 0, c) - dynamicValue(0, 0, c), gain[static_cast<std::size_t>(c)])
            << "cell " << c;
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridEquationList, WithoutAGridFrameEveryRecordIsMarked)
{
    append({"{SUM} = {PERMX} + {PORO}", "{TWICE} = 2"});
    setPlotType(PlotType_XYLine);
    data->applyEquations(1);
    data->applyEquations(0);
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(5, record(n).detail) << record(n).text;
        EXPECT_EQ(2, record(n).state) << record(n).text;
    }
    EXPECT_EQ(0, variableNumber("SUM"));
    std::vector<std::string> targets{"stale"};
    data->classifyEquations(targets);
    EXPECT_TRUE(targets.empty());
}

TEST_F(GridEquationList, TheActiveGridIsPlottableWhereItCanBeDrawn)
{
    struct Case {
        int plotKind;
        bool threeD;
        bool plottable;
    };
    const Case cases[] = {{GridData::kPlotKind3D, true, true},
                          {GridData::kPlotKind3D, false, false},
                          {GridData::kPlotKind2D, false, true},
                          {0, false, true}};
    for (const Case& c : cases) {
        setCurrentPlotKind(c.plotKind);
        grid->getDataRecord().threeD = c.threeD;
        EXPECT_EQ(c.plottable, data->isActiveGridPlottable()) << c.plotKind << " " << c.threeD;
    }
    data->unloadAllDataSets();
    EXPECT_FALSE(data->isActiveGridPlottable());
}
