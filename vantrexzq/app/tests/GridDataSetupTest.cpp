// The program's grid data controller: its services registered and released
// by the start-up, and the grid factory it loads with.

#include <zqapp/AppServices.h>
#include <zqapp/GridDataSetup.h>

#include <zqgriddata/GridData.h>
#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/GridFactoryInterface.h>
#include <zqgrid/OpGrid.h>

#include <zqplot/GridPlotServices.h>

#include <zqcore_testsupport/EngineFixture.h>

#include <gtest/gtest.h>

namespace {

using namespace vantrexzq;

class GridDataSetup : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
    }
};

TEST_F(GridDataSetup, TheControllerServesTheStartUpTheCoreAndTheGridModel)
{
    registerGridDataServices();
    GridData& data = GridData::getInstance();
    EXPECT_EQ(&data, Service<GridDataInterface>::find());
    EXPECT_EQ(&data, dynamic_cast<GridData*>(Service<GridDataInterface>::find()));
    ASSERT_NE(nullptr, Service<GridFrameOptionsInterface>::find());
    ASSERT_NE(nullptr, Service<GridPlotHostInterface>::find());
    data.showStamps = true;
    EXPECT_TRUE(Service<GridPlotHostInterface>::find()->stampsShown());
    data.showStamps = false;
    gridData().resetToDefaults();
    EXPECT_EQ("KID", data.preprocess.inactiveVariable);
    data.showBubbles = true;
    EXPECT_TRUE(gridData().showBubbles());
    data.showBubbles = false;
    ASSERT_NE(nullptr, data.getFactory());
    int role = 255;
    EXPECT_EQ(13, data.getFactory()->getGridFileType("deck.GRDECL", role));
    // Every grid type the program links: generic, GRDECL, Eclipse, SENSOR,
    // the engine's data files and UTCHEM.
    for (int kind : {9, 13, 1, 5, 7, 8})
        EXPECT_NE(nullptr, data.getFactory()->createGrid(kind)) << "grid type " << kind;

    gridData().unloadAll();
    releaseGridDataServices();
    EXPECT_EQ(nullptr, Service<GridDataInterface>::find());
    EXPECT_EQ(nullptr, Service<GridFrameOptionsInterface>::find());
    EXPECT_EQ(nullptr, Service<GridPlotHostInterface>::find());
    EXPECT_FALSE(gridData().showBubbles()) << "the stand-in answers again";
}

} // namespace
