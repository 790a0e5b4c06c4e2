// Values loaded on demand: the engine pulls a zone's values of a variable
// from the grid, with time deltas, deltas between compared grids and the
// matrix-minus-fracture delta; failures reach the engine as failures.
#include "GridFixtures.h"

#include <zqgrid/CompanionVariableRegistry.h>
#include <zqgrid/GridDataRecord.h>

#include <zqcore/EngineText.h>
#include <zqcore/ZoneKind.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrexzq;
using gridtest::TestController;
using gridtest::ValueGrid;
using Values = std::vector<double>;

namespace {

// 3 x 1 x 1 cells, "PRESSURE" (engine 14), "PORO" (engine 15), 3 steps;
// volume zones with value requests, loaded in the controller.
void buildValueGrid(ValueGrid& grid, TestController& controller, int ni = 3, int nk = 1)
{
    grid.setController(&controller);
    controller.loaded.push_back(&grid);
    controller.plotKind = 11;
    grid.lattice(0, ni, 1, nk);
    grid.addDynamicVariable("PRESSURE", 0, 3000, 0, 0);
    grid.addStaticVariable("PORO", 0, 1);
    for (int step = 0; step < 3; ++step)
        grid.addTimeStep(step, 2450000.0 + 10 * step);
    grid.finishLoad("");
}

std::string frameMessage()
{
    ZQAppLock lock;
    EngineString text;
    VexUtilAuxDataGetStrItemByName(VexUtilAuxDataFrameGetRef(), "ZQ_ERRORMESSAGE", text.out());
    return text.str();
}

bool loads(VexEntIndex_t zone, VexEntIndex_t variable)
{
    ZQAppLock lock;
    return VexUtilDataValueGetReadableNativeRef(zone, variable) != nullptr;
}

} // namespace

class GridValues : public gridtest::GridEngineTest {};

TEST_F(GridValues, ValuesLoadWhenTheEngineNeedsThemForTheCurrentStep)
{
    ValueGrid grid;
    TestController controller;
    buildValueGrid(grid, controller);
    ASSERT_TRUE(grid.addVolumeZones());
    grid.registerAllZoneLoads(false, false);
    grid.dynamicReads.clear();
    EXPECT_EQ(0, grid.staticReads);

    EXPECT_EQ((Values{0, 1, 2}), values(1, 14));
    EXPECT_EQ((Values{0, 1, 2}), values(1, 15));
    EXPECT_EQ(1u, grid.dynamicReads.size());
    EXPECT_EQ((Values{0, 1, 2}), values(1, 14));
    EXPECT_EQ(1u, grid.dynamicReads.size()) << "loaded values are not read again";

    // A new step drops the values; the next use reads that step.
    grid.setTimeStep(3);
    grid.refreshZoneValues(true, false, false, false, false, false, false);
    EXPECT_EQ((Values{2000, 2001, 2002}), values(1, 14));
    EXPECT_EQ(1, controller.equationRebuilds);

    // The selected variables are loaded at once.
    grid.refreshZoneValues(true, false, false, false, false, false, false);
    grid.dynamicReads.clear();
    grid.selectVariablesByName({"PRESSURE"});
    grid.loadSelectedVariables();
    EXPECT_EQ(1u, grid.dynamicReads.size());
}

TEST_F(GridValues, TimeDeltasBetweenSteps)
{
    ValueGrid grid;
    TestController controller;
    buildValueGrid(grid, controller);
    controller.delta.timeDelta = true;
    controller.delta.deltaKind = 1;
    grid.setDeltaFromStep(0);
    grid.setStep(2);
    ASSERT_TRUE(grid.addVolumeZones());
    grid.registerAllZoneLoads(false, false);
    EXPECT_EQ((Values{2000, 2000, 2000}), values(1, 14));
    // A static variable shows its plain values.
    EXPECT_EQ((Values{0, 1, 2}), values(1, 15));

    // From the current step: zeros without a read.
    grid.setDeltaFromStep(2);
    grid.refreshZoneValues(true, false, false, false, false, false, false);
    grid.dynamicReads.clear();
    EXPECT_EQ((Values{0, 0, 0}), values(1, 14));
    EXPECT_TRUE(grid.dynamicReads.empty());
}

TEST_F(GridValues, AStepPinnedVariableShowsItsOwnStep)
{
    ValueGrid grid;
    TestController controller;
    buildValueGrid(grid, controller);
    ASSERT_TRUE(grid.addVolumeZones());
    {
        ZQAppLock lock;
        ASSERT_TRUE(addVariable("PRESSURE [3]", {FieldDataType_Float}, {ValueLocation_CellCentered}, true));
    }
    ASSERT_TRUE(grid.registerVariableLoad(1, 0, false, false, 16, 0, 3, 1));
    grid.setStep(0);
    // A comparison does not reach a pinned variable.
    ValueGrid other;
    other.lattice(0, 5, 1, 1);
    controller.active = &other;
    controller.delta.compareOn = controller.delta.gridDelta = true;
    EXPECT_EQ((Values{2000, 2001, 2002}), values(1, 16));
}

TEST_F(GridValues, LoadsThatCannotCompleteFail)
{
    ValueGrid grid;
    TestController controller;
    buildValueGrid(grid, controller);
    ASSERT_TRUE(grid.addVolumeZones());
    grid.registerAllZoneLoads(false, false);
    // Nothing read is no value, not zeros.
    grid.unreadable = {0};
    EXPECT_FALSE(loads(1, 14));
    // A reader that disagrees on the count gives nothing.
    grid.unreadable.clear();
    grid.extraValues = 1;
    EXPECT_FALSE(loads(1, 14));
    grid.extraValues = 0;
    EXPECT_TRUE(loads(1, 14));
    // A request of a geometry the grid does not have.
    ASSERT_TRUE(grid.registerVariableLoad(1, 4, false, false, 15, 0, 1, 1));
    EXPECT_FALSE(loads(1, 15));
    // The time delta from a step that cannot be read.
    grid.registerAllZoneLoads(false, false);
    controller.delta.timeDelta = true;
    grid.setDeltaFromStep(1);
    grid.unreadable = {0};
    EXPECT_FALSE(loads(1, 14));
}

TEST_F(GridValues, DeltasAgainstTheReferenceGrid)
{
    ValueGrid reference;
    ValueGrid grid;
    TestController controller;
    buildValueGrid(reference, controller);
    buildValueGrid(grid, controller);
    grid.bias = 5.0f;
    controller.active = &reference;
    controller.delta.compareOn = controller.delta.gridDelta = true;
    grid.buildDeltaVariableMaps(reference);
    grid.buildDeltaTimeMap(reference);
    ASSERT_TRUE(grid.addVolumeZones());
    grid.registerAllZoneLoads(false, false);
    for (int kind : {1, 2}) {
        controller.delta.deltaKind = kind;
        grid.refreshZoneValues(true, false, false, false, false, false, false);
        EXPECT_EQ(kind == 1 ? Values(3, 5.0) : Values(3, -5.0), values(1, 14)) << kind;
        EXPECT_EQ(kind == 1 ? Values(3, 5.0) : Values(3, -5.0), values(1, 15)) << kind;
    }
    EXPECT_EQ("", frameMessage());

    // A reference grid of another size: the values are missing, with the
    // message in the frame.
    ValueGrid wider;
    buildValueGrid(wider, controller, 4);
    controller.active = &wider;
    grid.refreshZoneValues(true, false, false, false, false, false, false);
    const Values missing = values(1, 14);
    ASSERT_EQ(3u, missing.size());
    for (double value : missing)
        EXPECT_TRUE(std::isnan(value));
    EXPECT_EQ("Cell count mismatch.\nUnable to calculate deltas.", frameMessage());
    // An unmatched variable is a mismatch too; the message clears once the
    // deltas work again.
    controller.active = &reference;
    ValueGrid renamed;
    renamed.addDynamicVariable("PRESSURE", 0, 1, 0, 0);
    renamed.addStaticVariable("PERMX", 0, 1);
    grid.buildDeltaVariableMaps(renamed);
    grid.refreshZoneValues(true, false, false, false, false, false, false);
    EXPECT_TRUE(std::isnan(values(1, 15)[0]));
    EXPECT_EQ(Values(3, -5.0), values(1, 14));
    grid.buildDeltaVariableMaps(reference);
    controller.delta.deltaKind = 1;
    grid.refreshZoneValues(true, false, false, false, false, false, false);
    EXPECT_EQ(Values(3, 5.0), values(1, 15));
    EXPECT_EQ("", frameMessage());
}

TEST_F(GridValues, MatrixMinusFracture)
{
    ValueGrid grid;
    TestController controller;
    grid.setDualPorosity(true);
    buildValueGrid(grid, controller);
    GridGeometry* geometry = grid.getGeometry(0);
    geometry->cells().cell(0).setActivity(3);
    geometry->cells().cell(1).setActivity(1);
    geometry->cells().cell(2).setActivity(3);
    geometry->countCells();
    grid.setPorositySelection(4);
    EXPECT_TRUE(grid.isPorosityCombined());
    ASSERT_TRUE(grid.addVolumeZones());
    EXPECT_EQ(1, grid.getGeometry(0)->getZoneNumber(1));
    EXPECT_EQ(2, grid.getGeometry(0)->getZoneNumber(2));
    grid.registerAllZoneLoads(false, false);
    // The matrix values less the fracture value of the same cell (0.5 more);
    // the matrix-only cell keeps its value.
    EXPECT_EQ((Values{-0.5, 1, -0.5}), values(1, 14));
    // The fracture zone shows the fracture values.
    EXPECT_EQ((Values{0.5, 2.5}), values(2, 14));
}

TEST_F(GridValues, ReleasedRequestsOfALoadedGridAreRegisteredAgain)
{
    TestController controller;
    ValueGrid grid;
    buildValueGrid(grid, controller);
    ASSERT_TRUE(grid.addVolumeZones());
    grid.registerAllZoneLoads(false, true);
    EXPECT_EQ((std::set<int>{14, 15}), grid.getPendingVariables());
    grid.refreshZoneValues(false, false, false, false, false, false, false);
    EXPECT_TRUE(grid.getPendingVariables().empty());

    grid.registerAllZoneLoads(false, false);
    grid.registerAllZoneLoads(false, false); // replaces the requests: the old ones are released
    EXPECT_EQ((std::set<int>{14, 15}), grid.getPendingVariables());

    // A grid that is gone: its requests are freed, nothing else happens.
    auto gone = std::make_unique<ValueGrid>();
    TestController other;
    buildValueGrid(*gone, other);
    {
        ZQAppLock lock;
        ASSERT_TRUE(gone->registerVariableLoad(1, 0, false, false, 14, 0, 0, 1));
    }
    gone.reset();
    EXPECT_FALSE(loads(1, 14));
    ASSERT_TRUE(grid.addVolumeZones()); // a new data set cleans the old requests up
}
