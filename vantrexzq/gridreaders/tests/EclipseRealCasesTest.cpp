// Real simulator output opened as grids through the factory, against what
// OPM's own readers give for the same files: the cache built and then
// reused, the active cells and their corners, PORO and PERMX, PRESSURE,
// SWAT and SGAS of every report step, the wells, and the formatted twins
// giving the same values to their printed digits.
#include "EclipseGridSupport.h"
#include "OpmReference.h"

#include <zqgridreaders/EclipseRestartIndex.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/WellStates.h>

#include <zqcorebase/StringUtils.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

using namespace vantrexzq;
using namespace zqgridreaderstest;

namespace {

struct RealRun {
    const char* folder;
    const char* base;
    // The restart file attached; empty for a run without one.
    const char* restart;
};

const RealRun kRuns[] = {
    {"spe1", "SPE1CASE1", "UNRST"},
    {"spe1sep", "SPE1CASE1_SEP", "X0001"},
    {"spe5", "SPE5CASE1", "UNRST"},
    {"spe10m1", "SPE10_MODEL1", ""},
};

std::string runName(const ::testing::TestParamInfo<RealRun>& info)
{
    return info.param.folder;
}

class RealRuns : public ::testing::TestWithParam<RealRun> {
protected:
    void SetUp() override
    {
        if (!haveSharedData())
            GTEST_SKIP() << "no simulator output in " << sharedEclipseFolder();
        ASSERT_EQ(runProgram({systemPython, "-c", "import opm.io.ecl"}), 0)
            << "OPM's Python readers are missing (tools/install-deps installs python3-opm-common)";
        const RealRun& run = GetParam();
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(sharedEclipseFolder() + "/" + run.folder)) {
            const std::string name = entry.path().filename().string();
            const std::string extension = name.substr(name.rfind('.') + 1);
            if (extension == "EGRID" || extension == "INIT" || extension == "UNRST" || extension[0] == 'X'
                || extension == "FINIT" || extension == "FUNRST")
                names.push_back(name);
        }
        copyCaseFiles(run.folder, names, folder);
    }
    std::string file(const std::string& extension) const { return std::string(GetParam().base) + "." + extension; }
    std::vector<std::string> loadFiles() const
    {
        std::vector<std::string> files{file("INIT")};
        if (*GetParam().restart)
            files.push_back(file(GetParam().restart));
        return files;
    }
    TempFolder folder;
};

std::string trimmed(const std::string& text)
{
    return trimmedCopy(text, " ");
}

// Half a unit of the last of `digits` significant digits, plus the
// spacing of a float at the value.
double printedTolerance(float value, int digits)
{
    if (value == 0.0f)
        return 0.0;
    const double magnitude = std::fabs(static_cast<double>(value));
    return 0.5 * std::pow(10.0, std::floor(std::log10(magnitude)) + 1 - digits)
           + static_cast<double>(std::nextafter(std::fabs(value), std::numeric_limits<float>::infinity()) - std::fabs(value));
}

std::vector<float> dynamicValues(OpGrid& grid, int step, const std::string& name)
{
    const int variable = eclipseOf(grid).getRestartIndex()->findVariable(name);
    std::vector<float> values(static_cast<std::size_t>(grid.getGeometry(0)->getCellSlotCount()));
    const int read = variable < 0 ? 0 : grid.readDynamicValues(step, 0, variable, 1, values);
    values.resize(static_cast<std::size_t>(std::max(read, 0)));
    return values;
}

std::vector<float> staticValues(OpGrid& grid, const std::string& name)
{
    const int variable = eclipseOf(grid).getInitIndex()->findVariable(name);
    std::vector<float> values(static_cast<std::size_t>(grid.getGeometry(0)->getCellSlotCount()));
    const int read = variable < 0 ? 0 : grid.readStaticValues(0, variable, 1, values);
    values.resize(static_cast<std::size_t>(std::max(read, 0)));
    return values;
}

} // namespace

TEST_P(RealRuns, OpenFromTheirCacheWithOpmsCellsAndValues)
{
    const RealRun& run = GetParam();
    int result = -1;
    auto grid = openRun(folder, file("EGRID"), loadFiles(), result);
    ASSERT_EQ(result, 0);
    ASSERT_TRUE(std::filesystem::exists(folder.file(file("zqgrid"))));
    const auto built = std::filesystem::last_write_time(folder.file(file("zqgrid")));
    grid = openRun(folder, file("EGRID"), loadFiles(), result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(std::filesystem::last_write_time(folder.file(file("zqgrid"))), built) << "the cache was reused";
    EXPECT_TRUE(eclipseOf(*grid).getInitIndex()->wasLoaded());

    // Cells: the active ones with OPM's corners.
    const auto egrid = byLabel(opmDump("egrid", folder.file(file("EGRID")), folder.file("opm-egrid.txt")));
    ASSERT_EQ(egrid.count("CORNERS"), 1u);
    const std::vector<double>& dims = egrid.at("DIMENS").numbers;
    GridGeometry& geometry = *grid->getGeometry(0);
    ASSERT_EQ(geometry.getDimension(1), static_cast<int>(dims[0]));
    ASSERT_EQ(geometry.getDimension(2), static_cast<int>(dims[1]));
    ASSERT_EQ(geometry.getDimension(3), static_cast<int>(dims[2]));
    EXPECT_EQ(static_cast<double>(geometry.getCellCount()), egrid.at("ACTIVE").numbers[0]);
    const std::vector<double>& corners = egrid.at("CORNERS").numbers;
    const std::vector<double>* actnum = egrid.count("ACTNUM") ? &egrid.at("ACTNUM").numbers : nullptr;
    constexpr int slot[8] = {0, 1, 3, 2, 4, 5, 7, 6};
    std::size_t cell = 0;
    for (int k = 1; k <= geometry.getDimension(3); ++k)
        for (int j = 1; j <= geometry.getDimension(2); ++j)
            for (int i = 1; i <= geometry.getDimension(1); ++i, ++cell) {
                const HexCell hex = geometry.getCell(i, j, k);
                const bool active = !actnum || (*actnum)[cell] != 0;
                ASSERT_EQ(static_cast<bool>(hex), active) << i << " " << j << " " << k;
                if (!hex)
                    continue;
                for (int p = 0; p < 8; ++p) {
                    const HexNode node = hex.getCorner(slot[p]);
                    const double ours[3] = {node.x(), node.y(), node.z()};
                    for (int axis = 0; axis < 3; ++axis) {
                        const double expected = corners[24 * cell + 3 * std::size_t(p) + std::size_t(axis)];
                        ASSERT_NEAR(ours[axis], expected, 2e-6 * std::max(1.0, std::fabs(expected)))
                            << "cell " << i << " " << j << " " << k << " corner " << p << " axis " << axis;
                    }
                }
            }

    // Static values: OPM's INIT arrays.
    std::map<std::string, OpmBlock> init;
    for (OpmBlock& block : opmDump("file", folder.file(file("INIT")), folder.file("opm-init.txt")))
        init[block.label.substr(block.label.find(':') + 1)] = std::move(block);
    for (const char* name : {"PORO", "PERMX"}) {
        const std::vector<float> values = staticValues(*grid, name);
        const std::vector<double>& expected = init.at(name).numbers;
        ASSERT_EQ(values.size(), expected.size()) << name;
        for (std::size_t n = 0; n < values.size(); ++n)
            ASSERT_EQ(static_cast<double>(values[n]), expected[n]) << name << " " << n;
    }

    if (!*run.restart) {
        EXPECT_EQ(grid->getTimeStepCount(), 0);
        return;
    }
    // Time-dependent values: OPM's arrays of every report step.
    const bool unified = std::string(run.restart) == "UNRST";
    const auto steps = byLabel(opmDump(unified ? "unrst" : "series", folder.file(file(run.restart)),
                                       folder.file("opm-restart.txt")));
    const std::vector<double>& reportSteps = steps.at("STEPS").numbers;
    ASSERT_EQ(grid->getTimeStepCount(), static_cast<int>(reportSteps.size()));
    int compared = 0;
    for (std::size_t s = 0; s < reportSteps.size(); ++s) {
        for (const char* name : {"PRESSURE", "SWAT", "SGAS"}) {
            const std::string label = std::string(name) + "@" + std::to_string(static_cast<int>(reportSteps[s]));
            const auto found = steps.find(label);
            if (found == steps.end())
                continue;
            const std::vector<float> values = dynamicValues(*grid, static_cast<int>(s), name);
            ASSERT_EQ(values.size(), found->second.numbers.size()) << label;
            for (std::size_t n = 0; n < values.size(); ++n)
                ASSERT_EQ(static_cast<double>(values[n]), found->second.numbers[n]) << label << " " << n;
            ++compared;
        }
    }
    EXPECT_GE(compared, static_cast<int>(2 * reportSteps.size()));

    // One step's cells one by one, and the wells of the last step.
    const int last = grid->getTimeStepCount() - 1;
    const std::vector<float> pressure = dynamicValues(*grid, last, "PRESSURE");
    const int variable = eclipseOf(*grid).getRestartIndex()->findVariable("PRESSURE");
    std::size_t active = 0;
    cell = 0;
    for (int k = 1; k <= geometry.getDimension(3); ++k)
        for (int j = 1; j <= geometry.getDimension(2); ++j)
            for (int i = 1; i <= geometry.getDimension(1); ++i, ++cell) {
                if (actnum && (*actnum)[cell] == 0)
                    continue;
                ASSERT_EQ(grid->getCellValue(last, 0, i, j, k, variable, 1), pressure[active++]);
            }
    auto states = WellStates::create();
    ASSERT_TRUE(grid->loadWellStates(last, states));
    std::vector<std::string> wells;
    for (const auto& well : states->wells())
        wells.push_back(well->getName());
    std::vector<std::string> expectedWells;
    for (const std::string& name : steps.at("ZWEL@" + std::to_string(static_cast<int>(reportSteps.back()))).strings)
        if (!trimmed(name).empty())
            expectedWells.push_back(trimmed(name));
    EXPECT_EQ(wells, expectedWells);
}

INSTANTIATE_TEST_SUITE_P(Opm, RealRuns, ::testing::ValuesIn(kRuns), runName);

TEST(RealRunFormattedTwins, GiveTheGridsValuesToTheirPrintedDigits)
{
    if (!haveSharedData())
        GTEST_SKIP() << "no simulator output in " << sharedEclipseFolder();
    TempFolder folder;
    copyCaseFiles("spe1", {"SPE1CASE1.EGRID", "SPE1CASE1.INIT", "SPE1CASE1.UNRST", "SPE1CASE1.FINIT",
                           "SPE1CASE1.FUNRST"},
                  folder);
    int result = -1;
    auto grid = openRun(folder, "SPE1CASE1.EGRID", {"SPE1CASE1.INIT", "SPE1CASE1.UNRST"}, result);
    ASSERT_EQ(result, 0);
    int read = -1;
    const std::vector<Keyword> finit = readKeywordFile(folder.file("SPE1CASE1.FINIT"), true, read);
    ASSERT_EQ(read, 0);
    const std::vector<Keyword> funrst = readKeywordFile(folder.file("SPE1CASE1.FUNRST"), true, read);
    ASSERT_EQ(read, 0);
    int seqnum = -1;
    for (const Keyword& k : funrst)
        if (trimmed(k.name) == "SEQNUM")
            seqnum = k.ints.at(0);
    ASSERT_EQ(seqnum, 6);
    int compared = 0;
    auto compare = [&](const std::vector<Keyword>& keywords, const std::string& name, const std::vector<float>& ours) {
        for (const Keyword& k : keywords) {
            if (trimmed(k.name) != name)
                continue;
            ASSERT_EQ(k.reals.size(), ours.size()) << name;
            for (std::size_t n = 0; n < ours.size(); ++n)
                ASSERT_LE(std::fabs(k.reals[n] - ours[n]), printedTolerance(ours[n], 8)) << name << " " << n;
            ++compared;
        }
    };
    for (const char* name : {"PORO", "PERMX", "PORV"})
        compare(finit, name, staticValues(*grid, name));
    // Report step 6 is the grid's sixth step.
    for (const char* name : {"PRESSURE", "SWAT", "SGAS"})
        compare(funrst, name, dynamicValues(*grid, 5, name));
    EXPECT_EQ(compared, 6);
}
