#include "WellGridFixtures.h"

#include <zqgrid/BubbleDataInterface.h>
#include <zqgrid/WellStates.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/Zones.h>
#include <zqcore_testsupport/EngineFixture.h>
#include <zqcore_testsupport/FakeServices.h>

#include <gtest/gtest.h>

#include <map>

using namespace vantrexzq;
using gridtest::TestGrid;

TEST(BubbleSize, RelativeSizes)
{
    struct Case {
        double value, maximum;
        int scale;
        double size;
    } cases[] = {{50, 100, 0, 0.5},  {25, 100, 1, 0.5}, {500, 100, 0, 1.0}, {-500, 100, 1, 1.0},
                 {0, 100, 0, 0.0},   {5, 0, 0, 0.0},    {1e-7, 100, 0, 0.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.size, relativeBubbleSize(c.value, c.maximum, c.scale)) << c.value << " " << c.scale;
}

namespace {

// Well series with constant values per entity and variable ("TIME" is
// variable 0).
struct FakeWells : BubbleWellsInterface {
    std::vector<std::string> variables{"TIME"};
    std::map<std::string, std::map<int, double>> values;
    int findVariable(const std::string& name) const override
    {
        for (std::size_t n = 0; n < variables.size(); ++n)
            if (variables[n] == name)
                return static_cast<int>(n);
        return -1;
    }
    int findVariableOrAlias(const std::string& name) const override { return findVariable(name); }
    bool hasEntity(const std::string& name) const override { return values.count(name) > 0; }
    double getValueAt(const std::string& entity, int variable, int, double) const override
    {
        const auto& row = values.at(entity);
        const auto it = row.find(variable);
        return it == row.end() ? 0.0 : it->second;
    }
};

struct FakeField : BubbleFieldInterface {
    FakeWells wells;
    std::map<int, int> wedgeVariables;
    std::map<int, double> multipliers;
    double deltaMaximum = 100.0;
    int maximaComputed = 0;
    const BubbleWellsInterface* getWells() const override { return &wells; }
    int getWedgeVariable(int wedge) const override
    {
        const auto it = wedgeVariables.find(wedge);
        return it == wedgeVariables.end() ? 0 : it->second;
    }
    double getWedgeMultiplier(int wedge) const override
    {
        const auto it = multipliers.find(wedge);
        return it == multipliers.end() ? 1.0 : it->second;
    }
    std::string getWedgeVariableName(int wedge) const override
    {
        const int variable = getWedgeVariable(wedge);
        return variable > 0 && variable < static_cast<int>(wells.variables.size()) ? wells.variables[variable] : "";
    }
    double getDeltaMaximum() const override { return deltaMaximum; }
    void computeBubbleMaxima(double& production, double& injection) const override
    {
        ++const_cast<FakeField*>(this)->maximaComputed;
        production = 200.0;
        injection = 400.0;
    }
};

struct FakeBubbleData : BubbleDataInterface {
    FakeField* field = nullptr;
    FakeField* reference = nullptr;
    bool delta = false;
    bool normalised = false;
    const BubbleFieldInterface* getBubbleField() const override { return field; }
    bool isDeltaBubbles() const override { return delta; }
    bool isNormalisedDelta() const override { return normalised; }
    const BubbleFieldInterface* getDeltaReference() const override { return reference; }
};

class BubblePlotTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
        options.initialise();
        gridtest::buildGrid(grid, 2, 2, 1, 100.0, 100.0, 10.0);
        grid.setTimes({0.0, 10.0});
        {
            testsupport::EngineLock lock;
            std::vector<std::string> names{"X", "Y", "Z (Depth)", "WELL/CELL", "I", "J", "K", "BLANK", "CHILD",
                                           "R", "THETA", "PIEWEDGE", "PIESIZE"};
            StringList_s* list = VexUtilStringListAlloc();
            for (const auto& name : names)
                VexUtilStringListAppendString(list, name.c_str());
            VexUtilDataSetCreate("Grid", list, TRUE);
            VexUtilStringListDealloc(&list);
            VexUtilDataSetAddZone("MATRX:GLOBAL", 2, 2, 2, ZoneType_Ordered, nullptr);
        }
        field.wells.variables = {"TIME", "OPR", "WPR", "WIR"};
        field.wells.values["W1"] = {{1, 50.0}, {2, 30.0}, {3, 80.0}};
        field.wells.values["W3"] = {{1, 100.0}, {2, 0.0}, {3, 0.0}};
        field.wedgeVariables = {{1, 1}, {2, 2}, {5, 3}};
        field.multipliers = {{2, 2.0}};
        data.field = &field;
        for (const char* name : {"W1", "W2", "W3", "W4"}) {
            auto well = wells->findOrCreateWell(name, 1);
            well->getWellhead()->setPosition(10.0, 20.0, 5.0);
            well->getWellhead()->markPositionSet();
            well->getWellhead()->setIJK(2, 1, 1);
            if (std::string(name) != "W4") // a well without a path takes no part
                well->addNewNode()->setIJK(1, 1, 1);
        }
    }
    void TearDown() override
    {
        PlotOptionsXY::getInstance().initialise();
        zqcoretest::EngineTest::TearDown();
    }
    static void expectNear(const std::vector<double>& expected, const std::vector<double>& actual)
    {
        ASSERT_EQ(expected.size(), actual.size());
        for (std::size_t n = 0; n < expected.size(); ++n)
            EXPECT_NEAR(expected[n], actual[n], 1e-6) << n;
    }
    static std::vector<double> values(int zone, int variable)
    {
        std::vector<double> out;
        const FieldData_s* f = VexUtilDataValueGetReadableRef(zone, variable);
        LgIndex_t i = 0, j = 0, k = 0;
        VexUtilZoneGetIJK(zone, &i, &j, &k);
        for (LgIndex_t n = 1; f && n <= i; ++n)
            out.push_back(VexUtilDataValueGetByRef(f, n));
        return out;
    }

    PlotOptionsXY& options = PlotOptionsXY::getInstance();
    TestGrid grid;
    FakeField field;
    FakeBubbleData data;
    zqcoretest::Registered<BubbleDataInterface> registered{&data};
    std::shared_ptr<WellStates> wells = WellStates::create();
};

} // namespace

TEST_F(BubblePlotTest, ProductionInjectionAndRangeZones)
{
    options.setBlockItem(0, 1);  // wedge 1 shown
    options.setBlockItem(1, 1);  // wedge 2 shown
    options.setBlockItem(26, 1); // wedges 1 and 2 count into the size
    options.setBlockItem(27, 1);
    options.setBlockItem(4, 1);  // wedge 5 shown, not counted
    options.setBlockItem(22, 0); // sizes by value
    options.setBlockItem(35, 1); // range bubbles
    grid.createBubbleZones(wells, 1, 3, false);
    ASSERT_EQ(4, VexUtilDataSetGetNumZones());
    EXPECT_EQ("Prod Bubbles", zoneName(2));
    EXPECT_EQ("Inj Bubbles", zoneName(3));
    EXPECT_EQ("Range Bubbles", zoneName(4));
    EXPECT_EQ(1, field.maximaComputed);
    EXPECT_EQ(200.0, grid.getProductionBubbleMax());

    // W2 has no series and W4 no path: their numbers are used up.
    EXPECT_EQ((std::vector<double>{1, 3}), values(2, 4));
    EXPECT_EQ((std::vector<double>{50, 100}), values(2, 5));
    EXPECT_EQ((std::vector<double>{60, 0}), values(2, 6));
    expectNear({110.0 / 200.0, 100.0 / 200.0}, values(2, 13));
    EXPECT_EQ((std::vector<double>{80, 0}), values(3, 9));
    EXPECT_EQ((std::vector<double>{1, 1}), values(3, 13)); // no injection wedge counted: full size
    EXPECT_EQ((std::vector<double>{10, 10}), values(2, 1));
    EXPECT_EQ((std::vector<double>{grid.computeLabelDepth(5.0), grid.computeLabelDepth(5.0)}), values(2, 3));
    EXPECT_EQ((std::vector<double>{1, 1}), values(4, 13));

    ZoneTag tag;
    ASSERT_TRUE(readZoneTagRecord(2, tag));
    EXPECT_EQ(7, tag.zoneType);
    EXPECT_EQ(1, tag.dualPorosity);
    EXPECT_EQ(0, tag.dataId);
    ASSERT_TRUE(readZoneTagRecord(4, tag));
    EXPECT_EQ(3, tag.dataId);
    ASSERT_EQ(3u, grid.getZoneKinds().size());
    EXPECT_EQ(7, grid.getZoneKinds()[0].zoneType);
}

TEST_F(BubblePlotTest, FixedSizeBubblesAndNoZoneWithoutPoints)
{
    options.setBlockItem(0, 1);
    options.setBlockItem(22, 1); // one fixed size: no range bubbles either
    options.setBlockItem(35, 1);
    grid.createBubbleZones(wells, 2, 3, false);
    ASSERT_EQ(2, VexUtilDataSetGetNumZones());
    EXPECT_EQ((std::vector<double>{1, 1}), values(2, 13));

    field.wells.values.clear(); // no well has series: the zone goes again
    grid.createBubbleZones(wells, 2, 3, false);
    EXPECT_EQ(2, VexUtilDataSetGetNumZones());

    data.field = nullptr;
    grid.createBubbleZones(wells, 2, 3, false);
    EXPECT_EQ(2, VexUtilDataSetGetNumZones());
}

TEST_F(BubblePlotTest, NormalisedDeltaBubbles)
{
    FakeField reference;
    reference.wells.variables = {"TIME", "OPR"};
    reference.wells.values["W1"] = {{1, 40.0}};
    reference.wells.values["W3"] = {{1, 100.0}};
    field.wells.values["W3"] = {{1, 0.0}};
    data.reference = &reference;
    data.normalised = true;
    EXPECT_EQ(2, grid.createDeltaBubbleZone(wells, 1, 3, false));
    EXPECT_EQ("Delta Bubbles", zoneName(2));
    // (50 - 40) / 50 and, with a current value of 0, 1.
    expectNear({0.2, 1.0}, values(2, 5));
    EXPECT_EQ((std::vector<double>{0.0, 0.0}), values(2, 6));
    expectNear({0.2, 1.0}, values(2, 13));
    ZoneTag tag;
    ASSERT_TRUE(readZoneTagRecord(2, tag));
    EXPECT_EQ(2, tag.dataId);

    data.reference = &field; // the reference must be another data set
    EXPECT_EQ(0, grid.createDeltaBubbleZone(wells, 1, 3, false));
}

TEST_F(BubblePlotTest, WedgeLabelsAndColours)
{
    options.setBlockItem(0, 1);
    options.setBlockItem(8, 27); // wedge 1 coloured by its variable (OPR: green)
    options.setBlockItem(17, 1); // values in the labels
    options.setBlockItem(21, 1); // and the variable names
    options.setBlockItem(36, 1); // no decimals
    grid.setExtents(0, 200, 0, 200, 0, 10);
    grid.applyBubbleStyle(3, false, false);
    const auto entries = vxsdkbase::testing::styleStoreEntries();
    const auto has = [&](const std::string& entry) {
        return std::any_of(entries.begin(), entries.end(), [&](const std::string& stored) {
            return stored.size() >= entry.size() && stored.compare(stored.size() - entry.size(), entry.size(), entry) == 0;
        });
    };
    EXPECT_TRUE(has("GlobalScatter/NumCirclePoints = int 30"));
    EXPECT_TRUE(has("GlobalScatter/PieCharts/LabelTextColor = int 8")); // Gray
    EXPECT_TRUE(has("GlobalScatter/PieCharts/Wedge/Color#1 = int 2"));
    EXPECT_TRUE(has("GlobalScatter/PieCharts/Wedge/LabelText#1 = text 'OPR\n&VV:0&'"));
    EXPECT_TRUE(has("GlobalScatter/PieCharts/Wedge/Include#2 = int 0"));
    EXPECT_TRUE(has("GlobalScatter/PieCharts/Wedge/Var#8 = int 12"));
    EXPECT_TRUE(has("GlobalScatter/RelativeSize = double 20")); // grid units: 200 x 10 x 0.01
    grid.applyBubbleStyle(3, false, true);
    const auto delta = vxsdkbase::testing::styleStoreEntries();
    EXPECT_TRUE(std::find(delta.begin(), delta.end(),
                          "page1/frame1 GlobalScatter/PieCharts/Wedge/Color#2 = int 7") != delta.end());
}
