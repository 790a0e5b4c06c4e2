// The difference file of two runs of one Eclipse grid: the paired steps'
// headers copied, the common cell arrays differenced, and a file that could
// not be completed never taking the output's place.
#include "EclipseGridSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vantrexzq;
using namespace zqgridreaderstest;

namespace {

// The run's restart with each PRESSURE raised by shift, an INTE cell array
// IFLAG of the value flag and a DOUB cell array RSD; SWAT over every cell
// when swatOverAllCells.
std::vector<Keyword> restartWith(const RunSpec& run, float shift, std::int32_t flag, bool swatOverAllCells)
{
    std::vector<Keyword> keywords;
    for (int step = 1; step <= run.steps; ++step) {
        for (Keyword k : runStep(run, step)) {
            if (k.name == "PRESSURE")
                for (float& value : k.reals)
                    value += shift;
            if (k.name == "SWAT" && swatOverAllCells)
                k = realKeyword("SWAT", std::vector<float>(12, 0.5f));
            const bool end = k.name == "ENDSOL";
            keywords.push_back(std::move(k));
            if (end) {
                keywords.insert(keywords.end() - 1, intKeyword("IFLAG", std::vector<std::int32_t>(10, flag)));
                keywords.insert(keywords.end() - 1, doubleKeyword("RSD", std::vector<double>(10, 1.0)));
            }
        }
    }
    return keywords;
}

std::unique_ptr<OpGrid> openWithComparison(const TempFolder& folder, const std::vector<std::string>& files,
                                           const std::vector<std::string>& comparisonFiles)
{
    int result = -1;
    auto grid = openRun(folder, "CASE.EGRID", files, result);
    EXPECT_EQ(result, 0);
    std::vector<std::string> paths;
    for (const std::string& name : comparisonFiles)
        paths.push_back(folder.file(name));
    GridLoadOptions comparison(folder.file("CASE.EGRID"), paths);
    comparison.reload = true;
    comparison.deltaPass = true;
    EXPECT_EQ(grid->loadGrid(comparison), 0);
    return grid;
}

const Keyword* find(const std::vector<Keyword>& keywords, const std::string& name, int occurrence = 0)
{
    for (const Keyword& k : keywords)
        if (k.name == name && occurrence-- == 0)
            return &k;
    return nullptr;
}

} // namespace

TEST(EclipseDeltaFile, RestartDifferencesOfThePairedSteps)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    ASSERT_EQ(writeKeywordFile(folder.file("CASE.UNRST"), restartWith(run, 0.0f, 4, false)), 0);
    ASSERT_EQ(writeKeywordFile(folder.file("COMP.UNRST"), restartWith(run, 5.0f, 1, true)), 0);
    auto grid = openWithComparison(folder, {"CASE.INIT", "CASE.UNRST"}, {"COMP.UNRST"});
    ASSERT_EQ(grid->createPreprocessedGrid(folder.file("DELTA.X"), 1, false), 0);
    ASSERT_TRUE(std::filesystem::exists(folder.file("DELTA.unrst")));

    int read = -1;
    const std::vector<Keyword> delta = readKeywordFile(folder.file("DELTA.unrst"), false, read);
    ASSERT_EQ(read, 0);
    std::vector<std::string> firstStep;
    for (const Keyword& k : delta) {
        if (k.name == "SEQNUM  " && !firstStep.empty())
            break;
        firstStep.push_back(k.name);
    }
    EXPECT_EQ(firstStep, (std::vector<std::string>{"SEQNUM  ", "INTEHEAD", "LOGIHEAD", "DOUBHEAD", "IWEL    ",
                                                   "ZWEL    ", "ICON    ", "dPRESSUR", "dIFLAG  "}))
        << "SWAT of another length and the DOUB array are left out";
    for (int step = 0; step < 3; ++step) {
        const Keyword* seqnum = find(delta, "SEQNUM  ", step);
        ASSERT_NE(seqnum, nullptr);
        EXPECT_EQ(seqnum->ints, (std::vector<std::int32_t>{step + 1}));
        const Keyword* pressure = find(delta, "dPRESSUR", step);
        ASSERT_NE(pressure, nullptr);
        EXPECT_EQ(pressure->reals, std::vector<float>(10, -5.0f));
        const Keyword* flag = find(delta, "dIFLAG  ", step);
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->type, EclReal) << "an INTE array's differences are reals";
        EXPECT_EQ(flag->reals, std::vector<float>(10, 3.0f));
    }
    const Keyword* doubhead = find(delta, "DOUBHEAD", 1);
    ASSERT_NE(doubhead, nullptr);
    EXPECT_EQ(doubhead->doubles[0], 20.0);

    // The other way round, as magnitudes.
    ASSERT_EQ(eclipseOf(*grid).writeDeltaFile(folder.file("DELTA.X"), 2, true), 0);
    const std::vector<Keyword> magnitudes = readKeywordFile(folder.file("DELTA.unrst"), false, read);
    EXPECT_EQ(find(magnitudes, "dPRESSUR")->reals, std::vector<float>(10, 5.0f));
}

TEST(EclipseDeltaFile, InitDifferencesAndRunsWithNothingInCommon)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    std::vector<Keyword> init = runInit(run);
    for (Keyword& k : init)
        if (k.name == "PORO")
            for (float& value : k.reals)
                value *= 2.0f;
    ASSERT_EQ(writeKeywordFile(folder.file("COMP.INIT"), init), 0);
    auto grid = openWithComparison(folder, {"CASE.INIT"}, {"COMP.INIT"});
    ASSERT_EQ(eclipseOf(*grid).writeDeltaFile(folder.file("DELTA"), 1, false), 0);
    int read = -1;
    const std::vector<Keyword> delta = readKeywordFile(folder.file("DELTA.init"), false, read);
    ASSERT_EQ(read, 0);
    ASSERT_NE(find(delta, "dPORO   "), nullptr);
    EXPECT_FLOAT_EQ(find(delta, "dPORO   ")->reals[3], -fixturePoro(3));
    EXPECT_EQ(find(delta, "dPORV   ")->reals, std::vector<float>(12, 0.0f));

    // A comparison without a common variable: 19, and the file written
    // before stays as it was.
    const std::string before = readBytes(folder.file("DELTA.init"));
    std::vector<Keyword> renamed = runInit(run);
    for (Keyword& k : renamed)
        if (k.name == "PORV" || k.name == "PORO" || k.name == "PERMX")
            k.name = "X" + k.name;
    ASSERT_EQ(writeKeywordFile(folder.file("NONE.INIT"), renamed), 0);
    auto unrelated = openWithComparison(folder, {"CASE.INIT"}, {"NONE.INIT"});
    EXPECT_EQ(eclipseOf(*unrelated).writeDeltaFile(folder.file("DELTA"), 1, false), 19);
    EXPECT_EQ(readBytes(folder.file("DELTA.init")), before);
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files += entry.path().filename().string().rfind("DELTA", 0) == 0 ? 1 : 0;
    EXPECT_EQ(files, 1u) << "no partly written file is left beside it";

    // Without a comparison set nothing is written.
    int result = -1;
    auto alone = openRun(folder, "CASE.EGRID", {"CASE.INIT"}, result);
    EXPECT_EQ(alone->createPreprocessedGrid(folder.file("ALONE"), 1, false), 19);
    EXPECT_FALSE(std::filesystem::exists(folder.file("ALONE.init")));
}
