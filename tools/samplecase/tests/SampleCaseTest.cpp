// The sample case opens in OPM's own readers: its grid (a faulted, tilted
// dome with inactive flanks), its initial arrays, its report steps with the
// wells, and its summary vectors.
#include "SampleCase.h"

#include <zqgridreaders/EclipseGrid.h>
#include <zqgridreaders/EclipseRestartIndex.h>
#include <zqgridreaders/FileEclipseRST.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridLoaderFactory.h>
#include <zqgrid/WellStates.h>

#include <opm/io/eclipse/EGrid.hpp>
#include <opm/io/eclipse/EInit.hpp>
#include <opm/io/eclipse/ERst.hpp>
#include <opm/io/eclipse/ESmry.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

class SampleCase : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zqsamplecase-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::string failed;
        ASSERT_EQ(samplecase::writeSampleCase(folder, "SAMPLE", failed), 0) << failed;
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string file(const std::string& extension) const { return folder + "/SAMPLE." + extension; }

    std::string folder;
};

} // namespace

TEST_F(SampleCase, GridIsAFaultedTiltedDome)
{
    Opm::EclIO::EGrid grid(file("EGRID"));
    EXPECT_EQ(grid.dimension(), (std::array<int, 3>{samplecase::nx, samplecase::ny, samplecase::nz}));
    const int cells = samplecase::nx * samplecase::ny * samplecase::nz;
    EXPECT_GT(grid.activeCells(), cells / 2);
    EXPECT_LT(grid.activeCells(), cells);
    std::array<double, 8> x{}, y{}, z{};
    // Across the fault the cells on the east side lie deeper on the shared
    // pillars.
    grid.getCellCorners({15, 10, 0}, x, y, z);
    const double westDepth = z[1];
    grid.getCellCorners({16, 10, 0}, x, y, z);
    EXPECT_GT(z[0] - westDepth, 20.0);
    // The crest lies above both flanks.
    grid.getCellCorners({13, 10, 0}, x, y, z);
    const double crest = z[0];
    grid.getCellCorners({0, 10, 0}, x, y, z);
    EXPECT_GT(z[0], crest + 20.0);
    grid.getCellCorners({29, 10, 0}, x, y, z);
    EXPECT_GT(z[0], crest + 20.0);
}

TEST_F(SampleCase, InitialArraysCoverTheActiveCells)
{
    Opm::EclIO::EGrid grid(file("EGRID"));
    Opm::EclIO::EInit init(file("INIT"));
    const auto active = static_cast<std::size_t>(grid.activeCells());
    EXPECT_EQ(init.getInitData<float>("PORO").size(), active);
    EXPECT_EQ(init.getInitData<float>("PERMX").size(), active);
    EXPECT_EQ(init.getInitData<float>("PORV").size(), static_cast<std::size_t>(grid.totalNumberOfCells()));
    const std::vector<float>& poro = init.getInitData<float>("PORO");
    EXPECT_GT(*std::min_element(poro.begin(), poro.end()), 0.05f);
    EXPECT_LT(*std::max_element(poro.begin(), poro.end()), 0.3f);
}

TEST_F(SampleCase, ReportStepsCarrySolutionAndWells)
{
    Opm::EclIO::EGrid grid(file("EGRID"));
    Opm::EclIO::ERst restart(file("UNRST"));
    EXPECT_EQ(restart.listOfReportStepNumbers(), (std::vector<int>{1, 2, 3, 4}));
    for (const int step : restart.listOfReportStepNumbers()) {
        for (const char* name : {"PRESSURE", "SWAT", "SGAS"})
            EXPECT_EQ(restart.getRestartData<float>(name, step).size(), static_cast<std::size_t>(grid.activeCells()));
        EXPECT_EQ(restart.getRestartData<std::string>("ZWEL", step),
                  (std::vector<std::string>{"PROD-1", "", "", "PROD-2", "", "", "INJ-1", "", ""}));
    }
    // Water spreads from the injector between the first and the last step.
    const std::vector<float>& first = restart.getRestartData<float>("SWAT", 1);
    const std::vector<float>& last = restart.getRestartData<float>("SWAT", 4);
    double sumFirst = 0, sumLast = 0;
    for (std::size_t n = 0; n < first.size(); ++n) {
        sumFirst += first[n];
        sumLast += last[n];
    }
    EXPECT_GT(sumLast, sumFirst);

    // Our own reader sees the same wells.
    vantrexzq::FileEclipseRST ours;
    int order = 0;
    ASSERT_EQ(ours.openRestart(file("UNRST"), order), 0);
    EXPECT_EQ(ours.header().wellCount, 3);
}

TEST_F(SampleCase, SummaryHasMonthlyVectors)
{
    Opm::EclIO::ESmry summary(file("SMSPEC"));
    EXPECT_EQ(summary.numberOfTimeSteps(), samplecase::summarySteps);
    for (const char* vector : {"TIME", "FOPR", "FOPT", "FWCT", "FPR", "WOPR:PROD-1", "WOPR:PROD-2", "WBHP:INJ-1",
                               "WWIR:INJ-1"})
        EXPECT_TRUE(summary.hasKey(vector)) << vector;
    const std::vector<float>& time = summary.get("TIME");
    ASSERT_EQ(time.size(), static_cast<std::size_t>(samplecase::summarySteps));
    EXPECT_EQ(time.front(), 31.0f);
    EXPECT_EQ(time.back(), 365.0f);
    const std::vector<float>& fopt = summary.get("FOPT");
    EXPECT_TRUE(std::is_sorted(fopt.begin(), fopt.end()));
}

TEST_F(SampleCase, OpensAsAGrid)
{
    vantrexzq::GridLoaderFactory factory;
    vantrexzq::registerEclipseGridTypes(factory);
    int kind = -1;
    std::unique_ptr<vantrexzq::OpGrid> grid = factory.createGridForPath(file("EGRID"), kind);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->loadGrid(vantrexzq::GridLoadOptions(file("EGRID"), {file("INIT"), file("UNRST")})), 0);
    Opm::EclIO::EGrid opmGrid(file("EGRID"));
    Opm::EclIO::ERst restart(file("UNRST"));
    vantrexzq::GridGeometry& geometry = *grid->getGeometry(0);
    EXPECT_EQ(geometry.getDimension(1), samplecase::nx);
    EXPECT_EQ(geometry.getDimension(2), samplecase::ny);
    EXPECT_EQ(geometry.getDimension(3), samplecase::nz);
    EXPECT_EQ(geometry.getCellCount(), opmGrid.activeCells());
    EXPECT_EQ(grid->getTimeStepCount(), samplecase::reportSteps);
    EXPECT_EQ(grid->getSimWellNames(), (std::vector<std::string>{"PROD-1", "PROD-2", "INJ-1"}));
    const auto& eclipse = dynamic_cast<vantrexzq::EclipseGrid&>(*grid);
    const int swat = eclipse.getRestartIndex()->findVariable("SWAT");
    std::vector<float> values(static_cast<std::size_t>(geometry.getCellSlotCount()));
    ASSERT_EQ(grid->readDynamicValues(3, 0, swat, 1, values), opmGrid.activeCells());
    values.resize(static_cast<std::size_t>(opmGrid.activeCells()));
    EXPECT_EQ(values, restart.getRestartData<float>("SWAT", 4));
    auto states = vantrexzq::WellStates::create();
    ASSERT_TRUE(grid->loadWellStates(3, states));
    EXPECT_EQ(states->getNumberOfWells(), 3);
}
