// The titles written into the grid frames: the title slots of the plot
// style options and each frame's aux data for a single grid, a comparison
// and the porosities of a dual-porosity grid, the NNC line, the kinds
// of title updates, and the current frame kept.
#include "GridDataFixture.h"

#include <zqgrid/GridDataRecord.h>

#include <zqdatacore/DataSetCompareManager.h>

#include <gtest/gtest.h>

#include <fstream>

using namespace vantrexzq;
using namespace griddatatest;

class GridFrameTitles : public GridDataTest {
protected:
    // Title slot n of the options (null: empty).
    std::string slot(int n)
    {
        const std::string* text = options->getTitleText(n);
        return text ? *text : "<none>";
    }
    // The aux data item of grid frame n.
    std::string frameAux(int n, const char* name)
    {
        ZQAppLock lock;
        EXPECT_TRUE(frames->activateFrame(n));
        char* text = nullptr;
        VexUtilAuxDataGetStrItemByName(VexUtilAuxDataFrameGetRef(), name, &text);
        const std::string result = text ? text : "<none>";
        VexUtilStringDealloc(&text);
        return result;
    }
};

TEST_F(GridFrameTitles, SingleGridTitlesGoIntoTheFrame)
{
    OpGrid* grid = loadRun(writeGenericRun(dir.path(), "RUN", 3, 2, 2, 3), "run");
    ASSERT_TRUE(grid);
    data->setFrameVariable(0, "PRESSURE");
    data->setFrameVariable(1, "PRESSURE");
    data->create3DPlot();
    setCurrentPlotKind(GridData::kPlotKind3D);
    data->updateAllTitles();
    EXPECT_EQ("PRESSURE", slot(4));
    EXPECT_EQ(data->getFrameVariableTitle(1), slot(1));
    EXPECT_EQ(data->getValueTitle(), slot(2));
    EXPECT_EQ(" ", slot(3)) << "no plane label in 3D";
    EXPECT_EQ(" ", slot(5)) << "no NNC line without the NNC legend";
    EXPECT_EQ("PRESSURE", frameAux(1, "ZQ_VARIABLE"));
    EXPECT_EQ(data->getFrameVariableTitle(1), frameAux(1, "ZQ_FRAMETITLE"));
    EXPECT_EQ(data->getValueTitle(), frameAux(1, "ZQ_PLOTTITLE"));
    EXPECT_EQ("run", frameAux(1, "ZQ_FILENAME"));
    EXPECT_EQ(" ", frameAux(1, "ZQ_ENTITY"));

    // The variable slot: saturations, the long name with option 116.
    data->showOWG = true;
    data->updateTitles(1, 1);
    EXPECT_EQ("SATURATIONS", frameAux(1, "ZQ_VARIABLE"));
    data->showOWG = false;
    data->setFrameVariable(1, "APR");
    options->setOption(116, 1);
    data->updateTitles(1, 1);
    EXPECT_EQ("Average Pressure", frameAux(1, "ZQ_VARIABLE"));
    options->setOption(116, 0);
    data->updateTitles(1, 1);
    EXPECT_EQ("APR", frameAux(1, "ZQ_VARIABLE"));

    // The 2D plot labels its plane.
    data->create2DPlot();
    setCurrentPlotKind(GridData::kPlotKind2D);
    data->updateTitles(2, 1);
    EXPECT_EQ(data->getPlaneLabel(), frameAux(1, "ZQ_ENTITY"));
    EXPECT_NE(" ", data->getPlaneLabel());
}

TEST_F(GridFrameTitles, ComparisonFramesTitleTheirOwnDataSet)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "A", 2, 1, 1, 3), "first"));
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "B", 2, 1, 1, 3, 1), "second"));
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "C", 2, 1, 1, 3, 2), "third"));
    const auto manager = data->getCompareManager();
    manager->setIncluded(1, true);
    manager->setIncluded(2, true);
    data->setCompareMode(true);
    data->updateComparisonCompatibility();
    data->setFrameVariable(0, "TEMP");
    data->create3DPlot();
    setCurrentPlotKind(GridData::kPlotKind3D);
    ASSERT_EQ(3, data->frameCount);
    data->updateAllTitles();
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(data->getFrameTitle(frame), frameAux(frame, "ZQ_FRAMETITLE"));
        EXPECT_EQ("TEMP", frameAux(frame, "ZQ_VARIABLE"));
        EXPECT_EQ(data->getLegendTitle(), frameAux(frame, "ZQ_PLOTTITLE"));
    }
    EXPECT_EQ(0u, frameAux(2, "ZQ_FRAMETITLE").find("second\n"));
    EXPECT_EQ(0u, frameAux(3, "ZQ_FRAMETITLE").find("third\n"));

    // Kind 3 renews only each frame's own title.
    data->setFrameVariable(0, "PRESSURE");
    data->updateTitles(3, 0);
    EXPECT_EQ("TEMP", frameAux(2, "ZQ_VARIABLE"));
    data->updateTitles(2, 0);
    EXPECT_EQ("PRESSURE", frameAux(2, "ZQ_VARIABLE"));
}

TEST_F(GridFrameTitles, BothPorositiesTitleMatrixAndFracture)
{
    GenericRun run = writeGenericRun(dir.path(), "DUAL", 2, 1, 1, 2);
    {
        std::fstream file(run.grid, std::ios::in | std::ios::out | std::ios::binary);
        const std::int32_t one = 1;
        file.seekp(4 * sizeof(std::int32_t));
        file.write(reinterpret_cast<const char*>(&one), sizeof one);
    }
    ASSERT_TRUE(loadRun(run, "dual"));
    ASSERT_TRUE(data->isDualPorosity());
    data->setPorosityDisplay(3);
    data->setFrameVariable(1, "PRESSURE");
    data->create3DPlot();
    setCurrentPlotKind(GridData::kPlotKind3D);
    data->updateFrameTitle(1);
    EXPECT_EQ("PRESSURE (Matrix Grid)", frameAux(1, "ZQ_FRAMETITLE"));
    data->setPorosityDisplay(4);
    data->updateFrameTitle(1);
    EXPECT_EQ("PRESSURE (Delta Grid)", frameAux(1, "ZQ_FRAMETITLE"));
    EXPECT_EQ("PRESSURE", frameAux(1, "ZQ_VARIABLE"));

    data->setPorosityDisplay(2);
    data->updateSingleGridTitles();
    EXPECT_EQ("PRESSURE (Fracture Grid)", slot(4));
}

TEST_F(GridFrameTitles, NncLineOnlyWithTheNncLegendOfThe3DPlot)
{
    OpGrid* grid = loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 1), "run");
    ASSERT_TRUE(grid);
    data->create3DPlot();
    grid->getConnectionValueList().currentName = "TRANX";
    options->setOption(52, 3);
    data->plotContext->legendMode = 0;
    struct Case {
        int plotKind;
        int legendMode;
        int option52;
        const char* expected;
    };
    const Case cases[] = {{GridData::kPlotKind3D, 0, 3, "NNC: TRANX"},
                          {GridData::kPlotKind3D, 2, 3, "NNC: TRANX"},
                          {GridData::kPlotKind3D, 1, 3, " "},
                          {GridData::kPlotKind3D, 0, 2, " "},
                          {GridData::kPlotKind2D, 0, 3, " "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        setCurrentPlotKind(c.plotKind);
        data->plotContext->legendMode = c.legendMode;
        options->setOption(52, c.option52);
        data->updateNncTitle();
        EXPECT_EQ(c.expected, frameAux(1, "ZQ_NNCVAR"));
    }
    setCurrentPlotKind(GridData::kPlotKind3D);
    data->plotContext->legendMode = 0;
    options->setOption(52, 3);
    data->updateNncTitle();
    grid->getConnectionValueList().currentName.clear();
    data->updateNncTitle();
    EXPECT_EQ("NNC: TRANX", frameAux(1, "ZQ_NNCVAR")) << "an empty name leaves the line";
    grid->getConnectionValueList().currentName = "APR";
    options->setOption(117, 1);
    data->updateNncTitle();
    EXPECT_EQ("NNC: Average Pressure", frameAux(1, "ZQ_NNCVAR"));
}

TEST_F(GridFrameTitles, TheCurrentFrameStaysCurrent)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "A", 2, 1, 1, 3), "first"));
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "B", 2, 1, 1, 3, 1), "second"));
    data->getCompareManager()->setIncluded(1, true);
    data->setCompareMode(true);
    data->updateComparisonCompatibility();
    data->create3DPlot();
    setCurrentPlotKind(GridData::kPlotKind3D);
    ASSERT_EQ(2, data->frameCount);
    {
        ZQAppLock lock;
        ASSERT_TRUE(frames->activateFrame(2));
    }
    data->updateComparisonTitles();
    data->updateComparisonFrameTitle(1);
    data->updateTitles(3, 0);
    EXPECT_EQ(2, frames->getCurrentFrameIndex());
}

TEST_F(GridFrameTitles, WithoutAGridOrFramesNothingIsWritten)
{
    data->updateAllTitles();
    data->updateFrameTitle(0);
    data->updateFrameTitle(GridData::kMaxFrames + 1);
    Service<GridFrameOptionsInterface>::setInstance(nullptr);
    data->updateAllTitles();
    data->updateNncTitle();
    Service<GridFrameOptionsInterface>::setInstance(frames.get());
    SUCCEED();
}
