// The readers on real simulator output, against what OPM's own readers give
// for the same files: every array of every binary file, the corners and
// active cells of each grid, the solution arrays and well names of every
// report step (unified and separate restart files), and the formatted twins
// against their binary files.
#include "CollectingCellSink.h"
#include "EGridWalk.h"
#include "OpmReference.h"

#include <zqgridreaders/FileEclipseRST.h>

#include <zqcorebase/StringUtils.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace vantrexzq;
using namespace zqgridreaderstest;

namespace {

struct RunCase {
    const char* folder;
    const char* base;
    // Binary files compared array by array (extensions).
    std::vector<std::string> files;
    bool unified;
};

const std::vector<RunCase>& runCases()
{
    static const std::vector<RunCase> cases = {
        {"spe1", "SPE1CASE1", {"EGRID", "INIT", "UNRST", "SMSPEC", "UNSMRY"}, true},
        {"spe1sep", "SPE1CASE1_SEP", {"EGRID", "INIT", "SMSPEC", "X0001", "X0050", "X0099", "S0001", "S0099"}, false},
        {"spe5", "SPE5CASE1", {"EGRID", "INIT", "UNRST", "SMSPEC", "UNSMRY"}, true},
        {"spe1rft", "SPE1RFT", {"EGRID", "INIT", "RFT", "SMSPEC", "UNSMRY"}, false},
        {"spe10m1", "SPE10_MODEL1", {"EGRID", "INIT"}, false},
    };
    return cases;
}

void PrintTo(const RunCase& c, std::ostream* out)
{
    *out << c.folder;
}

std::vector<RunCase> restartCases()
{
    std::vector<RunCase> cases;
    for (const RunCase& c : runCases()) {
        if (c.unified || std::string(c.folder) == "spe1sep")
            cases.push_back(c);
    }
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<RunCase>& info)
{
    return info.param.folder;
}

std::string trimmed(const std::string& text)
{
    return trimmedCopy(text, " ");
}

// Half a unit of the last of `digits` significant digits of the value, plus
// the spacing of the type at the value.
template <typename T>
double printedTolerance(T value, int digits)
{
    if (value == 0)
        return 0.0;
    const double magnitude = std::fabs(static_cast<double>(value));
    const double lastDigit = std::pow(10.0, std::floor(std::log10(magnitude)) + 1 - digits);
    return 0.5 * lastDigit + static_cast<double>(std::nextafter(std::fabs(value), std::numeric_limits<T>::infinity()) - std::fabs(value));
}

class RealCases : public ::testing::TestWithParam<RunCase> {
protected:
    void SetUp() override
    {
        if (!haveSharedData())
            GTEST_SKIP() << "no simulator output in " << sharedEclipseFolder();
        ASSERT_EQ(runProgram({systemPython, "-c", "import opm.io.ecl"}), 0)
            << "OPM's Python readers are missing (tools/install-deps installs python3-opm-common)";
    }
    std::string fileOf(const std::string& extension) const
    {
        return std::string(GetParam().base) + "." + extension;
    }
    TempFolder folder;
};

} // namespace

TEST_P(RealCases, EveryArrayOfTheBinaryFilesIsOpms)
{
    const RunCase& c = GetParam();
    for (const std::string& extension : c.files) {
        const std::string name = fileOf(extension);
        copyCaseFiles(c.folder, {name}, folder);
        int result = -1;
        std::vector<Keyword> ours = readKeywordFile(folder.file(name), false, result);
        ASSERT_EQ(result, 0) << name;
        ours.erase(std::remove_if(ours.begin(), ours.end(), [](const Keyword& k) { return k.type == EclMess; }),
                   ours.end());
        const std::vector<OpmBlock> opm = opmDump("file", folder.file(name), folder.file("opm.txt"));
        ASSERT_FALSE(opm.empty()) << name;
        ASSERT_EQ(ours.size(), opm.size()) << name;
        for (std::size_t n = 0; n < ours.size(); ++n) {
            const Keyword& k = ours[n];
            const OpmBlock& o = opm[n];
            const std::string label = name + " " + o.label;
            ASSERT_EQ(o.label.substr(o.label.find(':') + 1), trimmed(k.name)) << label;
            ASSERT_EQ(k.count, static_cast<std::int32_t>(std::max(o.numbers.size(), o.strings.size()))) << label;
            switch (k.type) {
            case EclInte:
            case EclLogi:
                for (std::size_t i = 0; i < k.ints.size(); ++i)
                    ASSERT_EQ(k.ints[i], o.numbers[i]) << label << " [" << i << "]";
                break;
            case EclReal:
                for (std::size_t i = 0; i < k.reals.size(); ++i)
                    ASSERT_EQ(static_cast<double>(k.reals[i]), o.numbers[i]) << label << " [" << i << "]";
                break;
            case EclDoub:
                for (std::size_t i = 0; i < k.doubles.size(); ++i)
                    ASSERT_EQ(k.doubles[i], o.numbers[i]) << label << " [" << i << "]";
                break;
            default:
                for (std::size_t i = 0; i < k.strings.size(); ++i)
                    ASSERT_EQ(trimmed(k.strings[i]), trimmed(o.strings[i])) << label << " [" << i << "]";
                break;
            }
        }
    }
}

TEST_P(RealCases, CellCornersAndActiveCellsAreOpms)
{
    const RunCase& c = GetParam();
    const std::string name = fileOf("EGRID");
    copyCaseFiles(c.folder, {name}, folder);
    CollectingCellSink sink;
    std::vector<std::int32_t> actnum;
    ASSERT_EQ(walkEGrid(folder.file(name), sink, actnum), 0);
    const auto opm = byLabel(opmDump("egrid", folder.file(name), folder.file("opm.txt")));
    ASSERT_EQ(opm.count("CORNERS"), 1u);
    const std::vector<double>& dims = opm.at("DIMENS").numbers;
    const auto cells = static_cast<std::size_t>(dims[0] * dims[1] * dims[2]);
    ASSERT_EQ(sink.cells.size(), cells);
    const auto active = std::count_if(actnum.begin(), actnum.end(), [](std::int32_t a) { return a > 0; });
    EXPECT_EQ(static_cast<double>(active), opm.at("ACTIVE").numbers[0]);
    const std::vector<double>& corners = opm.at("CORNERS").numbers;
    ASSERT_EQ(corners.size(), 24 * cells);
    constexpr int slot[8] = {0, 1, 3, 2, 4, 5, 7, 6};
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const SunkCell& ours = sink.cells[cell];
        EXPECT_EQ(ours.activity, actnum[cell]);
        for (int p = 0; p < 8; ++p) {
            for (int axis = 0; axis < 3; ++axis) {
                const double expected = corners[24 * cell + 3 * static_cast<std::size_t>(p) + static_cast<std::size_t>(axis)];
                const double value = ours.corners[static_cast<std::size_t>(3 * slot[p] + axis)];
                ASSERT_NEAR(value, expected, 2e-6 * std::max(1.0, std::fabs(expected)))
                    << name << " cell " << cell << " corner " << p << " axis " << axis;
            }
        }
    }
}

TEST_P(RealCases, InitArraysReadAsTheRestartReaderReadsThem)
{
    const RunCase& c = GetParam();
    const std::string name = fileOf("INIT");
    copyCaseFiles(c.folder, {name}, folder);
    std::map<std::string, const OpmBlock*> opmArrays;
    const std::vector<OpmBlock> opm = opmDump("file", folder.file(name), folder.file("opm.txt"));
    for (const OpmBlock& block : opm)
        opmArrays[block.label.substr(block.label.find(':') + 1)] = &block;
    FileEclipseRST init;
    int order = 0;
    ASSERT_EQ(init.openInit(folder.file(name), order), 0);
    EXPECT_EQ(order, ByteOrderBigEndian);
    int found = 0;
    while (true) {
        int code = 0;
        std::int32_t count = 0;
        int type = 0;
        std::string keyword;
        ASSERT_EQ(init.readRecordHeader(code, count, type, &keyword), 0);
        if (code == EclNoHeader)
            break;
        keyword = trimmed(keyword);
        if (keyword == "PORO" || keyword == "PERMX") {
            std::vector<float> values;
            ASSERT_EQ(init.readValuesAsFloat(values, count, type), count);
            ASSERT_EQ(values.size(), opmArrays.at(keyword)->numbers.size());
            for (std::size_t i = 0; i < values.size(); ++i)
                ASSERT_EQ(static_cast<double>(values[i]), opmArrays.at(keyword)->numbers[i]) << keyword << " " << i;
            ++found;
        } else {
            ASSERT_EQ(init.skipData(count, type), 0);
        }
    }
    EXPECT_EQ(found, 2);
}

class RealRestarts : public RealCases {};

TEST_P(RealRestarts, EveryReportStepGivesOpmsSolutionAndWells)
{
    const RunCase& c = GetParam();
    std::map<std::string, OpmBlock> opm;
    FileEclipseRST restart;
    int order = 0;
    if (std::string(c.folder) == "spe1sep") {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(sharedEclipseFolder() + "/" + c.folder)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".X") != std::string::npos)
                names.push_back(name);
        }
        copyCaseFiles(c.folder, names, folder);
        opm = byLabel(opmDump("series", folder.file(fileOf("X0001")), folder.file("opm.txt")));
        ASSERT_EQ(restart.openRestart(folder.file(fileOf("X0001")), order), 0);
        EXPECT_FALSE(restart.isUnified());
    } else {
        copyCaseFiles(c.folder, {fileOf("UNRST")}, folder);
        opm = byLabel(opmDump("unrst", folder.file(fileOf("UNRST")), folder.file("opm.txt")));
        ASSERT_EQ(restart.openRestart(folder.file(fileOf("UNRST")), order), 0);
        EXPECT_TRUE(restart.isUnified());
    }
    ASSERT_EQ(opm.count("STEPS"), 1u);
    const std::vector<double>& steps = opm.at("STEPS").numbers;
    ASSERT_FALSE(steps.empty());

    // One walk notes where each step starts; then each step is selected by
    // its position, as an index would do, in reverse order.
    std::vector<std::pair<int, std::int64_t>> starts;
    do {
        const int fileStep = restart.isUnified() ? 0 : restart.fileNumber();
        while (true) {
            const std::int64_t at = restart.tell();
            int code = 0;
            std::int32_t count = 0;
            int type = 0;
            ASSERT_EQ(restart.readRecordHeader(code, count, type), 0);
            if (code == EclNoHeader)
                break;
            if (code == EclSEQNUM) {
                std::int32_t step = 0;
                ASSERT_EQ(restart.readSeqnum(count, step), 0);
                starts.emplace_back(restart.isUnified() ? step : fileStep, at);
            } else if (code == EclINTEHEAD && !restart.isUnified() && count >= 67 && (starts.empty() || starts.back().first != fileStep)) {
                starts.emplace_back(fileStep, at);
                ASSERT_EQ(restart.skipData(count, type), 0);
            } else {
                ASSERT_EQ(restart.skipData(count, type), 0);
            }
        }
    } while (!restart.isUnified() && restart.openNextStepFile() == 0);
    ASSERT_EQ(starts.size(), steps.size());

    for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
        const int step = start->first;
        ASSERT_EQ(restart.selectReportStep(start->second, restart.isUnified() ? static_cast<int>(start - starts.rbegin()) : step), 0);
        int arrays = 0;
        while (true) {
            int code = 0;
            std::int32_t count = 0;
            int type = 0;
            std::string keyword;
            ASSERT_EQ(restart.readRecordHeader(code, count, type, &keyword), 0);
            if (code == EclNoHeader || (code == EclSEQNUM && arrays > 0))
                break;
            keyword = trimmed(keyword);
            ++arrays;
            const std::string label = keyword + "@" + std::to_string(step);
            if (code == EclINTEHEAD) {
                ASSERT_EQ(restart.readIntehead(count), 0);
            } else if (code == EclZWEL) {
                ASSERT_EQ(restart.readZwel(count, type), 0);
                std::vector<std::string> expected;
                for (const std::string& name : opm.at(label).strings) {
                    if (!trimmed(name).empty())
                        expected.push_back(trimmed(name));
                }
                EXPECT_EQ(restart.wellNames(), expected) << label;
            } else if (opm.count(label) != 0 && type == EclReal) {
                std::vector<float> values;
                ASSERT_EQ(restart.readValuesAsFloat(values, count, type), count) << label;
                const std::vector<double>& expected = opm.at(label).numbers;
                ASSERT_EQ(values.size(), expected.size()) << label;
                for (std::size_t i = 0; i < values.size(); ++i)
                    ASSERT_EQ(static_cast<double>(values[i]), expected[i]) << label << " [" << i << "]";
            } else {
                ASSERT_EQ(restart.skipData(count, type), 0) << label;
            }
        }
        EXPECT_GT(arrays, 10) << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Opm, RealCases, ::testing::ValuesIn(runCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Opm, RealRestarts, ::testing::ValuesIn(restartCases()), caseName);

namespace {

// The keywords of the binary file from the first SEQNUM holding step up to
// the next SEQNUM (the whole file when step is 0).
std::vector<Keyword> keywordsOfStep(std::vector<Keyword> keywords, int step)
{
    if (step == 0)
        return keywords;
    std::vector<Keyword> section;
    bool inside = false;
    for (Keyword& k : keywords) {
        if (trimmed(k.name) == "SEQNUM")
            inside = !k.ints.empty() && k.ints[0] == step;
        if (inside)
            section.push_back(std::move(k));
    }
    return section;
}

} // namespace

TEST(FormattedTwins, GiveTheBinaryValuesToTheirPrintedDigits)
{
    if (!haveSharedData())
        GTEST_SKIP() << "no simulator output in " << sharedEclipseFolder();
    TempFolder folder;
    const struct {
        const char* folder;
        const char* formatted;
        const char* binary;
        int step;
    } twins[] = {
        {"spe1", "SPE1CASE1.FEGRID", "SPE1CASE1.EGRID", 0},   {"spe1", "SPE1CASE1.FINIT", "SPE1CASE1.INIT", 0},
        {"spe1", "SPE1CASE1.FSMSPEC", "SPE1CASE1.SMSPEC", 0}, {"spe1", "SPE1CASE1.FUNSMRY", "SPE1CASE1.UNSMRY", 0},
        {"spe1", "SPE1CASE1.FUNRST", "SPE1CASE1.UNRST", 6},   {"spe1rft", "SPE1RFT.FRFT", "SPE1RFT.RFT", 0},
    };
    for (const auto& t : twins) {
        copyCaseFiles(t.folder, {t.formatted, t.binary}, folder);
        int formattedResult = -1;
        int binaryResult = -1;
        const std::vector<Keyword> formatted = readKeywordFile(folder.file(t.formatted), true, formattedResult);
        const std::vector<Keyword> binary =
            keywordsOfStep(readKeywordFile(folder.file(t.binary), false, binaryResult), t.step);
        ASSERT_EQ(formattedResult, 0) << t.formatted;
        ASSERT_EQ(binaryResult, 0) << t.binary;
        ASSERT_EQ(formatted.size(), binary.size()) << t.formatted;
        for (std::size_t n = 0; n < binary.size(); ++n) {
            const Keyword& f = formatted[n];
            const Keyword& b = binary[n];
            const std::string label = std::string(t.formatted) + " " + b.name;
            ASSERT_EQ(f.name, b.name) << label;
            ASSERT_EQ(f.type, b.type) << label;
            ASSERT_EQ(f.count, b.count) << label;
            EXPECT_EQ(f.ints, b.ints) << label;
            EXPECT_EQ(f.strings, b.strings) << label;
            ASSERT_EQ(f.reals.size(), b.reals.size()) << label;
            for (std::size_t i = 0; i < b.reals.size(); ++i)
                ASSERT_LE(std::fabs(f.reals[i] - b.reals[i]), printedTolerance(b.reals[i], 8)) << label << " [" << i << "]";
            ASSERT_EQ(f.doubles.size(), b.doubles.size()) << label;
            for (std::size_t i = 0; i < b.doubles.size(); ++i)
                ASSERT_LE(std::fabs(f.doubles[i] - b.doubles[i]), printedTolerance(b.doubles[i], 14))
                    << label << " [" << i << "]";
        }
    }
}
