// The values an Eclipse grid reads on request: whole arrays, single cells,
// NNC arrays, well states and the grids of a step; a value that cannot be
// read is missing and reported once.
#include "EclipseGridSupport.h"

#include <zqgrid/GridGeometry.h>
#include <zqgrid/WellStates.h>

#include <zqcorebase/FileMessages.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrexzq;
using namespace zqgridreaderstest;

namespace {

// The file messages while it lives.
class Messages {
public:
    Messages()
    {
        m_previous = setFileMessageHandler([this](int, const std::string& text) { texts.push_back(text); });
    }
    ~Messages() { setFileMessageHandler(std::move(m_previous)); }
    std::vector<std::string> texts;

private:
    FileMessageHandler m_previous;
};

// Natural positions (0-based) of the active cells of the run.
std::vector<std::size_t> activePositions(const RunSpec& run)
{
    std::vector<std::size_t> positions;
    const std::vector<std::int32_t> actnum = runActnum(run);
    for (std::size_t n = 0; n < actnum.size(); ++n)
        if (actnum[n] != 0)
            positions.push_back(n);
    return positions;
}

} // namespace

TEST(EclipseGridValues, ArraysAndCellsOfTheInitAndRestartFiles)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    int result = -1;
    auto grid = openRun(folder, "CASE.EGRID", {"CASE.INIT", "CASE.UNRST"}, result);
    ASSERT_EQ(result, 0);
    const int porv = 0, poro = 1, pressure = 0;
    std::vector<float> values(12);
    ASSERT_EQ(grid->readStaticValues(0, poro, 1, values), 10);
    for (std::size_t n = 0; n < 10; ++n)
        EXPECT_EQ(values[n], fixturePoro(n));
    values.assign(12, 0.0f);
    ASSERT_EQ(grid->readStaticValues(0, porv, 1, values), 12);
    values.assign(12, 0.0f);
    ASSERT_EQ(grid->readDynamicValues(1, 0, pressure, 1, values), 10);
    EXPECT_EQ(values[9], fixturePressure(2, 9));

    const std::vector<std::size_t> active = activePositions(run);
    for (std::size_t n = 0; n < active.size(); ++n) {
        const int i = static_cast<int>(active[n] % 3) + 1;
        const int j = static_cast<int>(active[n] / 3 % 2) + 1;
        const int k = static_cast<int>(active[n] / 6) + 1;
        EXPECT_EQ(grid->getCellValue(2, 0, i, j, k, pressure, 1), fixturePressure(3, n)) << i << j << k;
        EXPECT_EQ(grid->getCellValue2(0, i, j, k, poro), fixturePoro(n));
        EXPECT_EQ(grid->getCellValue2(0, i, j, k, porv), 1000.0f) << "a full array by natural position";
    }
    // An inactive cell has no value in an array of the active cells.
    EXPECT_TRUE(std::isnan(grid->getCellValue(0, 0, 1, 2, 1, pressure, 1)));
    EXPECT_TRUE(std::isnan(grid->getCellValue(0, 0, 4, 1, 1, pressure, 1))) << "outside the grid";
    EXPECT_EQ(grid->getCellValue2(0, 1, 2, 1, porv), 0.0f);
}

TEST(EclipseGridValues, PoreVolumesDecideActivity)
{
    TempFolder folder;
    RunSpec run;
    run.porv = std::vector<float>(12, 500.0f);
    run.porv[0] = 0.0f;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    int result = -1;
    auto withInit = openRun(folder, "CASE.EGRID", {"CASE.INIT"}, result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(withInit->getGeometry(0)->getCellCount(), 11) << "PORV, not ACTNUM";
    EXPECT_FALSE(withInit->getGeometry(0)->getCell(1, 1, 1));

    TempFolder plain;
    ASSERT_EQ(writeRun(plain, "CASE", run), 0);
    auto withoutInit = openRun(plain, "CASE.EGRID", {}, result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(withoutInit->getGeometry(0)->getCellCount(), 10) << "ACTNUM";
}

TEST(EclipseGridValues, WellStatesAndLocalGridsOfAStep)
{
    TempFolder folder;
    RunSpec run;
    run.localGrid = true;
    run.localGridMissingAt = 2;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    int result = -1;
    auto grid = openRun(folder, "CASE.EGRID", {"CASE.INIT", "CASE.UNRST"}, result);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(grid->getGeometryCount(), 2);
    EXPECT_EQ(grid->getGeometry(1)->getName(), "LGR1");
    std::vector<float> values(4);
    ASSERT_EQ(grid->readDynamicValues(2, 1, 0, 1, values), 4);
    EXPECT_EQ(values, (std::vector<float>{3, 6, 9, 12}));
    values.assign(4, 0.0f);
    EXPECT_EQ(grid->readStaticValues(1, 1, 1, values), 4);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 0.6f, 0.7f, 0.8f}));

    EclipseGrid& eclipse = eclipseOf(*grid);
    const bool presence[3] = {true, false, true};
    for (int step = 0; step < 3; ++step) {
        grid->setTimeStepIndex(step);
        EXPECT_TRUE(eclipse.isGridPresent(0));
        EXPECT_EQ(eclipse.isGridPresent(1), presence[step]) << step;
    }

    auto states = WellStates::create();
    ASSERT_TRUE(grid->loadWellStates(1, states));
    ASSERT_EQ(states->getNumberOfWells(), 1);
    const std::shared_ptr<WellNodes> well = states->getWellAt(0);
    EXPECT_EQ(well->getName(), "PROD");
    std::int32_t i = 0, j = 0, k = 0, g = -1;
    well->getWellhead()->getCell(i, j, k, g);
    EXPECT_EQ((std::array<std::int32_t, 4>{i, j, k, g}), (std::array<std::int32_t, 4>{1, 1, 1, 0}));
    ASSERT_EQ(well->getPathNodeCount(), 1);
    well->getNode(1)->getCell(i, j, k, g);
    EXPECT_EQ((std::array<std::int32_t, 4>{i, j, k, g}), (std::array<std::int32_t, 4>{2, 2, 1, 0}));
    EXPECT_EQ(well->getNode(1)->getMatrixState(), WellStateOpenNode);
    EXPECT_FALSE(grid->loadWellStates(7, WellStates::create()));
}

TEST(EclipseGridValues, NncArraysOfTheInitFile)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run, true, {realKeyword("TRANNNC", {1.5f, 2.5f, 3.5f})}), 0);
    int result = -1;
    auto grid = openRun(folder, "CASE.EGRID", {"CASE.INIT"}, result);
    ASSERT_EQ(result, 0);
    std::vector<float> values;
    ASSERT_EQ(grid->readValues35(0, 0, values), 3);
    EXPECT_EQ(values, (std::vector<float>{1.5f, 2.5f, 3.5f}));
    EXPECT_EQ(grid->readValues35(0, 1, values), 0);
}

TEST(EclipseGridValues, UnreadableValuesAreMissingAndReportedOnce)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    int result = -1;
    auto grid = openRun(folder, "CASE.EGRID", {"CASE.INIT", "CASE.UNRST"}, result);
    ASSERT_EQ(result, 0);
    // The restart file shrinks after the load: the last step's arrays are
    // gone.
    const std::string bytes = readBytes(folder.file("CASE.UNRST"));
    writeBytes(folder.file("CASE.UNRST"), bytes.substr(0, bytes.size() - 200));
    Messages messages;
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::vector<float> values(12, 7.0f);
        EXPECT_EQ(grid->readDynamicValues(2, 0, 0, 1, values), 0);
        EXPECT_TRUE(std::isnan(grid->getCellValue(2, 0, 1, 1, 1, 0, 1)));
    }
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find("PRESSURE of report step 3"), std::string::npos) << messages.texts[0];
    EXPECT_NE(messages.texts[0].find("CASE.UNRST"), std::string::npos);

    std::filesystem::remove(folder.file("CASE.INIT"));
    std::vector<float> values(12);
    EXPECT_EQ(grid->readStaticValues(0, 1, 1, values), 0);
    EXPECT_TRUE(std::isnan(grid->getCellValue2(0, 1, 1, 1, 1)));
    ASSERT_EQ(messages.texts.size(), 2u);
    EXPECT_NE(messages.texts[1].find("cannot be opened"), std::string::npos) << messages.texts[1];
}
