// The grid plots' bubble data over the XY data manager (XYBubbleData):
// nothing without an XY store, the active store's wells series, wedges,
// delta maximum and bubble maxima, the delta switches and reference; and the
// grid's production bubbles drawn from a loaded XY store.
#include "GridDataFixture.h"
#include "OverlayZones.h"
#include "XYSide.h"

#include <zqgriddata/XYBubbleData.h>

#include <zqplotoptions/PlotOptionNumbers.h>

#include <zqcore/ZoneKind.h>

#include <gtest/gtest.h>

#include <memory>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

// The wells series of xytest::wellsText: TIME DATE OPR WPR COP, P1 and P2 at
// days 0, 31, 59 from 1 January 2001 (day number 2451911).
constexpr int kTime = 0;
constexpr int kDate = 1;
constexpr int kOpr = 2;
constexpr int kWpr = 3;

class XYBubbles : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        side = std::make_unique<XYSide>();
        xy = side->manager.get();
        bubbles = std::make_unique<XYBubbleData>(*xy);
    }
    void TearDown() override
    {
        bubbles.reset();
        side.reset();
        PlotOptionsXY::getInstance().initialise();
        GridDataTest::TearDown();
    }

    Field* loadWells(const std::string& name) { return side->loadWells(file(name)); }

    std::unique_ptr<XYSide> side;
    XYData* xy = nullptr;
    std::unique_ptr<XYBubbleData> bubbles;
};

TEST_F(XYBubbles, NothingWithoutAnXYStore)
{
    EXPECT_EQ(nullptr, bubbles->getBubbleField());
    EXPECT_EQ(nullptr, bubbles->getDeltaReference());
    EXPECT_FALSE(bubbles->isDeltaBubbles());
}

TEST_F(XYBubbles, TheActiveStoresWellsSeries)
{
    ASSERT_TRUE(loadWells("A.txt"));
    const BubbleFieldInterface* field = bubbles->getBubbleField();
    ASSERT_TRUE(field);
    const BubbleWellsInterface* wells = field->getWells();
    ASSERT_TRUE(wells);
    EXPECT_EQ(kDate, wells->findVariable("DATE"));
    EXPECT_EQ(kOpr, wells->findVariableOrAlias("OPR"));
    EXPECT_EQ(-1, wells->findVariable("GPR"));
    EXPECT_TRUE(wells->hasEntity("P1"));
    EXPECT_FALSE(wells->hasEntity("FIELD")) << "another collection";
    EXPECT_FALSE(wells->hasEntity("P9"));

    struct Case {
        const char* entity;
        int variable;
        int timeVariable;
        double time;
        double value;
    };
    const Case cases[] = {
        {"P1", kOpr, kTime, 0.0, 100.0},
        {"P1", kOpr, kTime, 15.5, 90.0},           // halfway between rows 1 and 2
        {"P2", kWpr, kTime, 45.0, 12.5},           // halfway between rows 2 and 3
        {"P1", kOpr, kDate, 2451942.0, 80.0},      // a row's date
        {"P1", kOpr, kTime, 59.0005, 60.0},        // within 0.001 after the last row
        {"P1", kOpr, kTime, 60.0, 0.0},            // beyond the last row
        {"P9", kOpr, kTime, 0.0, 0.0},             // no such well
        {"P1", -1, kTime, 0.0, 0.0},               // no variable
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.value, wells->getValueAt(c.entity, c.variable, c.timeVariable, c.time))
            << c.entity << " " << c.variable << " at " << c.time;
}

TEST_F(XYBubbles, WedgesAndMaximaOfTheStore)
{
    Field* store = loadWells("A.txt");
    ASSERT_TRUE(store);
    store->setBubbleVariable(1, "OPR");
    store->setBubbleScale(1, 2.0);
    store->setBubbleVariable(5, "WPR");
    store->setDeltaMax(40.0);
    const BubbleFieldInterface* field = bubbles->getBubbleField();
    ASSERT_TRUE(field);
    EXPECT_EQ(kOpr, field->getWedgeVariable(1));
    EXPECT_EQ("OPR", field->getWedgeVariableName(1));
    EXPECT_DOUBLE_EQ(2.0, field->getWedgeMultiplier(1));
    EXPECT_EQ(kWpr, field->getWedgeVariable(5));
    EXPECT_DOUBLE_EQ(1.0, field->getWedgeMultiplier(5));
    EXPECT_DOUBLE_EQ(40.0, field->getDeltaMaximum());

    double production = -1.0;
    double injection = -1.0;
    field->computeBubbleMaxima(production, injection);
    EXPECT_EQ(0.0, production) << "no wedge sizes the bubbles";
    EXPECT_EQ(0.0, injection);
    side->style.options[OptionBubbleSizeFlagFirst] = 1;     // wedge 1
    side->style.options[OptionBubbleSizeFlagFirst + 4] = 1; // wedge 5
    field->computeBubbleMaxima(production, injection);
    EXPECT_DOUBLE_EQ(200.0, production) << "P1's first OPR, doubled";
    EXPECT_DOUBLE_EQ(30.0, injection) << "P1's last WPR";
}

TEST_F(XYBubbles, DeltaSwitchesAndReference)
{
    Field* first = loadWells("A.txt");
    ASSERT_TRUE(loadWells("B.txt"));
    ASSERT_TRUE(first);
    first->setBubbleVariable(1, "COP");
    xy->setShowDelta(true);
    xy->setNormalizeDelta(false);
    EXPECT_TRUE(bubbles->isDeltaBubbles());
    EXPECT_FALSE(bubbles->isNormalisedDelta());
    xy->setDeltaReferenceIndex(0);
    const BubbleFieldInterface* reference = bubbles->getDeltaReference();
    ASSERT_TRUE(reference);
    EXPECT_EQ("COP", reference->getWedgeVariableName(1)) << "the first data set";
    EXPECT_NE(reference, bubbles->getBubbleField()) << "the bubble data set has its own view";
}

// The grid's production bubbles of a run dated like the XY rows: wedge 1
// is each listed well's OPR at the grid's first step times its scale.
TEST_F(XYBubbles, TheGridDrawsTheStoresBubbles)
{
    OpGrid* grid = loadRun(writeGenericRun(dir.path(), "RUN", 3, 3, 2, 2, 366), "run");
    ASSERT_TRUE(grid);
    ASSERT_TRUE(grid->addSurveyWells({surveyWell("P1", 1, 1), surveyWell("X1", 2, 2), surveyWell("P2", 3, 3)}, true));
    data->create3DPlot();
    Field* store = loadWells("A.txt");
    ASSERT_TRUE(store);
    store->setBubbleVariable(1, "OPR");
    store->setBubbleScale(1, 2.0);
    zqcoretest::Registered<BubbleDataInterface> registered(bubbles.get());
    PlotOptionsXY::getInstance().setBlockItem(0, 1); // wedge 1 drawn
    data->setShowWells(true, true);
    data->setShowBubbles(true, true);

    frames->activateFrame(1);
    ASSERT_EQ(1, countZonesOfKind(ZoneKindBubble));
    int zone = 0;
    {
        ZQAppLock lock;
        for (VexEntIndex_t z = 1; z <= VexUtilDataSetGetNumZones() && zone == 0; ++z)
            if (readZoneTypeTag(z, nullptr, nullptr) == ZoneKindBubble)
                zone = static_cast<int>(z);
    }
    const std::vector<double> wedge1 = values(zone, 5);
    ASSERT_GE(wedge1.size(), 2u);
    EXPECT_DOUBLE_EQ(200.0, wedge1[0]) << "P1";
    EXPECT_DOUBLE_EQ(100.0, wedge1[1]) << "P2; X1 has no XY series";
}

} // namespace
