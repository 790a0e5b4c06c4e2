// Comparing data sets: the compare options, the legend label and its text
// form, and the compare order set by index or by name.
#include "XYFixture.h"

#include <zqxy/CompareOptions.h>

#include <zqcore/RuntimeValues.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using xytest::XYFixture;

TEST(CompareOptions, DeltaTypesAndStyleIndices)
{
    XYDataSetCompareOptions options;
    options.setDeltaType(2);
    EXPECT_EQ(options.getDeltaType(), 2);
    EXPECT_FALSE(options.getNormalize());
    options.setDeltaType(3);
    EXPECT_EQ(options.getDeltaType(), 1);
    EXPECT_TRUE(options.getNormalize()) << "a type above 2 asks for relative differences";
    options.setDelta(true);
    options.clearDelta();
    EXPECT_FALSE(options.getDelta());

    struct Case {
        int styleSet;
        std::vector<int> expected; // indices 99.. after raising
    };
    for (const Case& c : std::vector<Case>{{1, {100, 2, 3}}, {2, {100, 100, 100}}}) {
        options.setStyleSet(c.styleSet);
        int index = 1;
        options.nextStyleIndex(index);
        EXPECT_EQ(index, 2) << "the first compared data set draws with style 2";
        index = 99;
        std::vector<int> run;
        for (int n = 0; n < 3; ++n) {
            options.nextStyleIndex(index);
            run.push_back(index);
        }
        EXPECT_EQ(run, c.expected) << "style set " << c.styleSet;
    }
    EXPECT_EQ(XYDataSetCompareOptions::styleSetValueWord(1), "CYCLE");
    EXPECT_EQ(XYDataSetCompareOptions::styleSetValueWord(2), "REPEAT");
}

TEST(CompareOptions, LegendLabels)
{
    struct Case {
        bool fileName;
        bool extension;
        int format;
        std::string baseName;
        std::string displayName;
        std::string label;
    };
    const std::vector<Case> cases = {
        {true, true, 0, "case1.unsmry", "CASE1.UNSMRY", "CASE1.UNSMRY"},
        {true, false, 0, "case1.unsmry", "CASE1.UNSMRY", "CASE1"},
        {true, false, 0, "run2.unsmry", "Run 2", "Run 2"},
        {true, true, 0, "run2.unsmry", "Run 2", "Run 2"},
        {true, false, 0, "run2.unsmry", "Run.2", "Run.2"},
        {true, false, 1, "a.b.csv", "Shown", "a.b"},
        {true, true, 1, "a.b.csv", "Shown", "a.b.csv"},
        {true, false, 1, "noext", "Shown", "noext"},
        {false, true, 0, "a.csv", "a.csv", ""},
    };
    for (const Case& c : cases) {
        CompareLegendFormat format;
        format.setIncludeFileName(c.fileName);
        format.setIncludeFileExt(c.extension);
        format.setFileNameFormat(c.format);
        EXPECT_EQ(format.makeDataSetLabel(c.baseName, c.displayName), c.label) << c.baseName << " " << c.displayName;
    }
}

TEST(CompareOptions, LegendTextFormAndPresets)
{
    CompareLegendFormat format;
    EXPECT_EQ(format.toString(), "1;1;1;1;0");
    struct Case {
        std::string text;
        bool accepted;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"1;0;1;0;1", true, "1;0;1;0;1"},
        {"0;1;1;1;0", false, "1;0;1;0;1"},   // version 0
        {"1;1;1;1", false, "1;0;1;0;1"},     // four parts
        {"1;1;1;1;2", false, "1;0;1;0;1"},   // format 2
        {"1;1;1;1;-1", false, "1;0;1;0;1"},  // as unsigned, above 1
        {"2;5;0;;0;extra", true, "1;1;0;0;0"}, // empty parts read 0, later parts ignored
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format.fromString(c.text), c.accepted) << c.text;
        EXPECT_EQ(format.toString(), c.after) << c.text;
    }
    struct Preset {
        int style;
        std::string text;
    };
    for (const Preset& p : std::vector<Preset>{{1, "1;1;1;1;0"}, {2, "1;1;1;1;1"}, {3, "1;1;0;1;0"}}) {
        format.fromString("1;0;0;0;0");
        format.setLegendStyle(p.style);
        EXPECT_EQ(format.toString(), p.text) << p.style;
    }
    format.setLegendStyle(4);
    EXPECT_EQ(format.toString(), "1;1;0;1;0") << "other styles change nothing";

    XYDataSetCompareOptions options;
    EXPECT_TRUE(options.legendFromString("1;1;1;0;1"));
    EXPECT_EQ(options.legendToString(), "1;1;1;0;1");
    EXPECT_EQ(options.makeDataSetLabel("case.unsmry", "Shown"), "case");
    options.getLegendFormatField() = std::make_unique<CompareLegendFormat>();
    EXPECT_EQ(options.legendToString(), "1;1;1;1;0") << "the record is replaced through the field";
}

class XYCompare : public XYFixture {
protected:
    void loadThree()
    {
        for (const char* name : {"a.unsmry", "b.unsmry", "c.unsmry"})
            ASSERT_TRUE(loadText(name, wellsText()));
        data->setDataSetDisplayName(2, "Run 3");
        ASSERT_TRUE(data->setActiveDataSet(1));
    }
    std::vector<std::string> comparedNames()
    {
        std::vector<std::string> list;
        for (int position = 0; position < data->getComparedDataSetCount(); ++position)
            list.push_back(data->getComparedDataSetName(position));
        return list;
    }
};

TEST_F(XYCompare, OrderByIndexNumberAndName)
{
    loadThree();
    struct Case {
        std::vector<int> indices;
        bool valid;
        std::vector<int> order;
    };
    const std::vector<Case> cases = {
        {{2, 0}, true, {2, 0, 1}},
        {{0, 1, 2}, true, {1, 0, 2}},    // the active data set is skipped
        {{0, 2, 0}, true, {3, 0, 2}},    // an index given twice keeps the later number
        {{2, 5, 0}, false, {0, 0, 1}},   // stops at the bad index
        {{}, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data->setComparedDataSets(c.indices), c.valid);
        EXPECT_EQ(data->getCompareOrder(), c.order);
    }
    ASSERT_TRUE(data->setComparedDataSets({2, 0}));
    EXPECT_EQ(comparedNames(), (std::vector<std::string>{"Run 3", "a.unsmry"}));
    EXPECT_EQ(data->getComparedDataSet(0), data->getDataSetAt(2));
    EXPECT_EQ(data->getComparedDataSet(2), nullptr);
    std::vector<int> numbers;
    EXPECT_EQ(data->getComparedDataSetNumbers(numbers), 2);
    EXPECT_EQ(numbers, (std::vector<int>{1, 3}));
    EXPECT_TRUE(data->setComparedDataSetNumbers({1}));
    EXPECT_EQ(data->getCompareOrder(), (std::vector<int>{1, 0, 0}));

    struct Named {
        std::vector<std::string> names;
        bool valid;
        std::vector<int> order;
    };
    const std::vector<Named> named = {
        {{"b.unsmry"}, true, {0, 0, 0}},                     // the active one: nothing
        {{"Run 3", "a.unsmry", "Run 3"}, true, {2, 0, 1}},   // display name, repeated name ignored
        {{folder() + "/a.unsmry"}, true, {1, 0, 0}},         // by source path
        {{"c.unsmry", "nothing", "a.unsmry"}, false, {0, 0, 1}},
        {{"RUN 3"}, false, {0, 0, 0}},                       // case-sensitive
    };
    for (const Named& c : named) {
        EXPECT_EQ(data->setComparedDataSetsByName(c.names), c.valid);
        EXPECT_EQ(data->getCompareOrder(), c.order);
    }
}

TEST_F(XYCompare, LegendsAndCompareMode)
{
    loadThree();
    data->setComparedDataSets({2});
    EXPECT_EQ(data->getActiveCompareLegend(), "b.unsmry");
    EXPECT_EQ(data->getComparedLegend(0), "Run 3");
    data->setCompareLegendSettings(true, true, false, 1);
    EXPECT_EQ(data->getComparedLegend(0), "c");
    data->setCompareLegendSettings(true, false, false, 1);
    EXPECT_EQ(data->getComparedLegend(0), "");

    data->setCompareEnabled(true);
    EXPECT_TRUE(data->getCompareEnabled());
    data->setComparedDataSets({});
    data->setCompareEnabled(false);
    XYData alone;
    alone.setCompareEnabled(true);
    EXPECT_FALSE(alone.getCompareEnabled()) << "nothing else loaded to compare with";
}

TEST_F(XYCompare, DifferencesAgainstTheActiveEntity)
{
    ASSERT_TRUE(loadText("A.txt", wellsText()));
    ASSERT_TRUE(loadText("B.txt", wellsText(2.0)));
    Field& active = *data->getDataSetAt(0);
    Field& compared = *data->getDataSetAt(1);
    const XYEntity& well = *active.findEntityByLevel("P1", 0);
    struct Case {
        bool delta;
        int type;
        bool normalize;
        bool magnitude;
        std::vector<double> values;
    };
    const std::vector<Case> cases = {
        {false, 1, false, false, {200, 160, 120}}, // the compared curve itself
        {true, 1, false, false, {-100, -80, -60}}, // active - compared
        {true, 2, false, false, {100, 80, 60}},
        {true, 1, true, false, {-1, -1, -1}},      // relative to the active value
        {true, 1, false, true, {100, 80, 60}},
    };
    for (const Case& c : cases) {
        std::vector<int> indices;
        const auto difference =
            compared.computeDifferenceEntity(well, {"TIME", "OPR"}, indices, c.type, c.delta, c.normalize, c.magnitude);
        ASSERT_TRUE(difference);
        std::vector<double> values;
        for (int row = 0; row < difference->rowCount(); ++row)
            values.push_back(difference->valueAt(row, 1));
        EXPECT_EQ(values, c.values) << c.delta << c.type << c.normalize << c.magnitude;
    }

    // An active entity of one row compares only at its own time.
    Collection& wells = *active.findCollection(OriginWells);
    bool added = false;
    XYEntity* single = wells.findOrAddEntity("P2", added);
    single->clearRows();
    XYValueRow row = single->appendRow();
    row.setValue(0, 31);
    row.setValue(2, 45);
    std::vector<int> indices;
    const auto difference = compared.computeDifferenceEntity(*single, {"TIME", "OPR"}, indices, 1, true, false, false);
    ASSERT_TRUE(difference);
    ASSERT_EQ(difference->rowCount(), 1);
    EXPECT_EQ(difference->valueAt(0, 0), 31);
    EXPECT_EQ(difference->valueAt(0, 1), 45 - 80);
}

TEST_F(XYCompare, ComparedCurvesJoinThePlot)
{
    loadThree();
    data->setActiveDataSet(0);
    Field& store = *data->getActiveDataSet();
    store.setXVariableByName("TIME");
    store.setAxisVariables({"OPR"}, 'Y', 1);
    data->setComparedDataSets({2});
    data->setCompareEnabled(true);
    setCurrentPlotKind(PlotKindXYVariables);
    data->setFirstEntityIndex(store.getSelectedPosition("P1", 0));
    data->plotXYVariables();
    EXPECT_EQ(VexUtilDataSetGetNumZones(), 2) << "the entity of the compared data set joins";
    ASSERT_EQ(VexUtilLineMapGetCount(), 2);
    testsupport::EngineText name;
    VexUtilLineMapGetNameForFrame(VexUtilFrameGetUniqueID(), 2, name.out());
    EXPECT_EQ(name.str(), "OPR-Run 3");
}
