// The summary reader on real simulator output: every vector of every case
// against OPM's own reader (ESmry), unified and separate files; the
// formatted twins against the binary files; and the project's sample case.
#include "OpmOracle.h"
#include "ReaderTestSupport.h"

#include <zqxyreaders/FileEclipseSummary.h>

#include <SampleCase.h>

#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vantrexzq;
using namespace xyreaderstest;

namespace {

struct RunCase {
    const char* folder;
    const char* base;
    // The files copied; the first is the SMSPEC file.
    std::vector<std::string> files;
    // The name the reader is given.
    const char* loaded;
};

std::vector<std::string> numbered(const std::string& base, int count)
{
    std::vector<std::string> names = {base + ".SMSPEC"};
    char suffix[8];
    for (int n = 1; n <= count; ++n) {
        std::snprintf(suffix, sizeof suffix, ".S%04d", n);
        names.push_back(base + suffix);
    }
    return names;
}

std::vector<RunCase> runCases()
{
    return {
        {"spe1", "SPE1CASE1", {"SPE1CASE1.SMSPEC", "SPE1CASE1.UNSMRY"}, "SPE1CASE1.UNSMRY"},
        {"spe5", "SPE5CASE1", {"SPE5CASE1.SMSPEC", "SPE5CASE1.UNSMRY"}, "SPE5CASE1.UNSMRY"},
        {"spe1rft", "SPE1RFT", {"SPE1RFT.SMSPEC", "SPE1RFT.UNSMRY"}, "SPE1RFT.UNSMRY"},
        // No unified file: the numbered ones are read in their order.
        {"spe1sep", "SPE1CASE1_SEP", numbered("SPE1CASE1_SEP", 99), "SPE1CASE1_SEP.UNSMRY"},
    };
}

void PrintTo(const RunCase& c, std::ostream* out)
{
    *out << c.folder;
}

class SummaryRealData : public ReaderTest, public ::testing::WithParamInterface<RunCase> {
protected:
    void loadInto(Field& target, const std::string& name, FileEclipseSummary& reader)
    {
        XYLoadOptions options;
        options.path = path(name);
        ASSERT_NO_THROW(reader.load(options, &target)) << name;
    }

    // The entity and variable an ESmry key names; null when the key is of a
    // kind these cases do not hold.
    XYEntity* locate(const std::string& key, int& variable) const
    {
        std::vector<std::string> parts;
        for (std::size_t at = 0, end; at <= key.size(); at = end + 1) {
            end = std::min(key.find(':', at), key.size());
            parts.push_back(key.substr(at, end - at));
        }
        const std::string& keyword = parts[0];
        const std::string name = keyword.substr(1);
        XYEntity* found = nullptr;
        switch (keyword[0]) {
        case 'W': found = entity(OriginWells, parts.at(1)); break;
        case 'G': found = entity(OriginGroups, parts.at(1) == "FIELD" ? "FIELD_GROUP" : parts.at(1)); break;
        case 'F': found = entity(OriginFields, "FIELD"); break;
        case 'R': found = entity(OriginRegions, "REGION " + parts.at(1)); break;
        case 'B': {
            std::string cell = parts.at(1);
            for (std::size_t comma = cell.find(','); comma != std::string::npos; comma = cell.find(',', comma + 2))
                cell.insert(comma + 1, " ");
            found = entity(OriginBlocks, "BLOCK " + cell);
            break;
        }
        default: break;
        }
        variable = found ? found->findVariable(name) : -1;
        return found;
    }
};

std::string caseName(const ::testing::TestParamInfo<RunCase>& info)
{
    return info.param.folder;
}

} // namespace

TEST_P(SummaryRealData, EveryVectorEqualsOpm)
{
    const RunCase& c = GetParam();
    if (!std::filesystem::is_directory(sharedEclipseFolder()))
        GTEST_SKIP() << "no shared data";
    copyShared(c.folder, c.files);
    const auto reference = opmDump("summary", path(c.files.front()), path("opm.txt"));
    ASSERT_FALSE(reference.empty()) << "OPM's reader gave nothing";
    FileEclipseSummary reader;
    loadInto(*store, c.loaded, reader);

    const std::vector<double>& start = reference.front().numbers;
    ASSERT_EQ(reference.front().label, "STARTDATE");
    const double startDay = julianDayFromDate(static_cast<int>(start[2]), static_cast<int>(start[1]),
                                              static_cast<int>(start[0])) +
                            (start[3] + start[4] / 60.0 + start[5] / 3600.0) / 24.0;
    std::vector<double> times;
    int compared = 0;
    for (const auto& block : reference) {
        if (block.label == "TIME")
            times = block.numbers;
    }
    ASSERT_FALSE(times.empty());
    EXPECT_EQ(reader.stepCount(), static_cast<int>(times.size()));
    for (const auto& block : reference) {
        if (block.label == "STARTDATE" || block.label == "TIME" || block.label == "YEARS")
            continue;
        int variable = -1;
        const XYEntity* e = locate(block.label, variable);
        ASSERT_TRUE(e) << block.label;
        ASSERT_GE(variable, 2) << block.label;
        ASSERT_EQ(e->rowCount(), static_cast<int>(block.numbers.size())) << block.label;
        for (std::size_t s = 0; s < block.numbers.size(); ++s) {
            ASSERT_EQ(e->valueAt(static_cast<int>(s), variable), block.numbers[s]) << block.label << " step " << s;
            ASSERT_EQ(e->valueAt(static_cast<int>(s), 0), times[s]) << block.label << " step " << s;
            ASSERT_NEAR(e->valueAt(static_cast<int>(s), 1), startDay + times[s], 1e-6) << block.label;
        }
        ++compared;
    }
    int loaded = 0;
    for (const FileEclipseSummary::VectorEntry& entry : reader.vectors())
        loaded += entry.entity ? 1 : 0;
    EXPECT_EQ(loaded, compared) << "every vector the reader loaded is one of OPM's";
    EXPECT_GT(compared, 30);
}

INSTANTIATE_TEST_SUITE_P(Runs, SummaryRealData, ::testing::ValuesIn(runCases()), caseName);

namespace {

// Half a unit of the last of `digits` significant digits of the value, and
// the spacing of single precision at it.
double printedTolerance(double value, int digits)
{
    if (value == 0.0)
        return 0.0;
    const double magnitude = std::fabs(value);
    const double lastDigit = std::pow(10.0, std::floor(std::log10(magnitude)) + 1 - digits);
    const float single = static_cast<float>(magnitude);
    return 0.5 * lastDigit + (std::nextafter(single, std::numeric_limits<float>::infinity()) - single);
}

class SummaryTwins : public ReaderTest {};

} // namespace

TEST_F(SummaryTwins, FormattedFilesAgreeWithTheBinaryOnes)
{
    if (!std::filesystem::is_directory(sharedEclipseFolder()))
        GTEST_SKIP() << "no shared data";
    copyShared("spe1", {"SPE1CASE1.SMSPEC", "SPE1CASE1.UNSMRY", "SPE1CASE1.FSMSPEC", "SPE1CASE1.FUNSMRY"});
    FileEclipseSummary binaryReader;
    FileEclipseSummary formattedReader;
    XYLoadOptions options;
    options.path = path("SPE1CASE1.UNSMRY");
    binaryReader.load(options, store.get());
    Field formatted(manager.get());
    options.path = path("SPE1CASE1.FUNSMRY");
    formattedReader.load(options, &formatted);

    ASSERT_EQ(formattedReader.stepCount(), binaryReader.stepCount());
    ASSERT_EQ(formattedReader.vectors().size(), binaryReader.vectors().size());
    int compared = 0;
    for (std::size_t v = 0; v < binaryReader.vectors().size(); ++v) {
        const auto& a = binaryReader.vectors()[v];
        const auto& b = formattedReader.vectors()[v];
        ASSERT_EQ(a.kind, b.kind);
        ASSERT_EQ(a.variable, b.variable);
        ASSERT_EQ(!a.entity, !b.entity);
        if (!a.entity)
            continue;
        EXPECT_EQ(a.entity->getName(), b.entity->getName());
        for (int s = 0; s < binaryReader.stepCount(); ++s) {
            for (int variable : {0, a.variable}) {
                const double x = a.entity->valueAt(s, variable);
                ASSERT_NEAR(b.entity->valueAt(s, variable), x, printedTolerance(x, 8))
                    << a.entity->getName() << " variable " << variable << " step " << s;
            }
        }
        ++compared;
    }
    EXPECT_GT(compared, 30);
}

TEST_F(SummaryTwins, TheSampleCaseLoads)
{
    std::string failed;
    ASSERT_EQ(samplecase::writeSampleCase(folder(), "SAMPLE", failed), 0) << failed;
    FileEclipseSummary reader;
    XYLoadOptions options;
    options.path = path("SAMPLE.UNSMRY");
    ASSERT_NO_THROW(reader.load(options, store.get()));
    EXPECT_EQ(reader.stepCount(), samplecase::summarySteps);
    for (const samplecase::SampleWell& well : samplecase::sampleWells())
        EXPECT_TRUE(entity(OriginWells, well.name)) << well.name;
    ASSERT_TRUE(entity(OriginFields, "FIELD"));
    EXPECT_GT(value(entity(OriginFields, "FIELD"), 0, "OPR"), 0.0);
    EXPECT_EQ(collection(OriginBlocks)->countUsedEntities(), 1);
    EXPECT_TRUE(messages.empty());
}
